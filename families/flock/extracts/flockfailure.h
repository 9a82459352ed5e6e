#pragma once
// A failed read or write of the flock's extracts and pedigree orders as the user is told
// it: first, in Serbian, what became of the work and what to do, then the engine's words.

#include "platform/data/error.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QString>

class QWidget;

namespace flock::extracts {

inline QString flockFailureText(const QString &whatAndWhatToDo, const data::Result &failed)
{
    return whatAndWhatToDo + u'\n' + failed.error().engineWords();
}

inline void tellFlockFailure(const QString &whatAndWhatToDo, const data::Result &failed, QWidget *parent)
{
    ui::MessageBox::show(flockFailureText(whatAndWhatToDo, failed), QString(), ui::MessageIcon::Error,
                         QStringLiteral("&OK"), 1, false, parent);
}

} // namespace flock::extracts
