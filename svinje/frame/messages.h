#pragma once
// A message with the one button "&OK" over a window of the program: an
// exclamation unless told otherwise, without a caption unless given.

#include "platform/ui/messagebox.h"

namespace svinje {

inline int tell(QWidget *parent, const QString &text, ui::MessageIcon icon = ui::MessageIcon::Exclamation,
                const QString &caption = QString())
{
    return ui::MessageBox::show(text, caption, icon, QStringLiteral("&OK"), 1, false, parent);
}

} // namespace svinje
