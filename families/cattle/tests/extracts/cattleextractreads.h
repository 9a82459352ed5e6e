#pragma once
// What the extract tests of both cattle programs read off their windows and
// runs: a check box of a form by its text, and the identifiers of extract
// lines in their order.

#include "common/extracts/extractrows.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QList>
#include <QtCore/QStringList>
#include <QtWidgets/QCheckBox>

namespace cattletest {

// The check box of `form` that reads `text`, or null.
inline QCheckBox *checkBoxOf(ui::FormWindow &form, const QString &text)
{
    for (QCheckBox *b : form.window()->findChildren<QCheckBox *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The animals' identifiers of `lines`, in their order.
inline QStringList lineIds(const QList<common::extracts::ExtractLine> &lines)
{
    QStringList out;
    for (const common::extracts::ExtractLine &l : lines)
        out << l.id;
    return out;
}

} // namespace cattletest
