#pragma once
// A failure as Svinje's windows tell it: what happened and what to do in the
// user's words, then the engine's code and text on a line of their own.

#include "platform/data/error.h"

#include <QtCore/QString>

namespace svinje {

inline QString failureText(const QString &whatAndWhatToDo, const QString &engineWords)
{
    return whatAndWhatToDo + QStringLiteral("\n") + engineWords;
}

inline QString failureText(const QString &whatAndWhatToDo, const data::Result &r)
{
    return failureText(whatAndWhatToDo, QStringLiteral("%1# %2").arg(r.code()).arg(r.text()));
}

// A file that could not be written (`engineWords`; empty when it was): the
// one there before is kept, and the user is told where to look. Empty when
// there is nothing to tell.
inline QString notWrittenText(const QString &engineWords)
{
    if (engineWords.isEmpty())
        return {};
    return failureText(QStringLiteral("Datoteka nije upisana, prethodna je ostala kakva je bila. Proverite da li se "
                                      "u fasciklu može upisivati i pokušajte ponovo.\nProverite i da li na disku "
                                      "ima mesta i zatvorite datoteku ako je otvorena u drugom programu."),
                       engineWords);
}

} // namespace svinje
