#pragma once
// A failure as Svinje's windows tell it: what happened and what to do in the
// user's words, then the engine's code and text on a line of their own (and
// the data layer's own wording of the failure, where it gave one).

#include "platform/data/error.h"

#include <QtCore/QString>

namespace svinje {

inline QString failureText(const QString &whatAndWhatToDo, const QString &engineWords)
{
    return whatAndWhatToDo + QStringLiteral("\n") + engineWords;
}

// The engine's code and text, as the program's windows have always named a
// failed statement; where the data layer worded the failure itself (a locked
// or full file, a damaged one, a lost server) what it says happened and what
// to do follows on a line of its own, its last line (the engine's words, told
// already) left off.
inline QString failureText(const QString &whatAndWhatToDo, const data::Result &r)
{
    QString engine = QStringLiteral("%1# %2").arg(r.code()).arg(r.text());
    const QString worded = r.error().hasMessage() ? r.error().message().text.trimmed() : QString();
    if (const qsizetype last = worded.lastIndexOf(QLatin1Char('\n')); last > 0)
        engine += QLatin1Char('\n') + worded.left(last).trimmed();
    else if (!worded.isEmpty() && worded != r.text().trimmed())
        engine += QLatin1Char('\n') + worded;
    return failureText(whatAndWhatToDo, engine);
}

// The failure `r` carried on with its code, its text the user's words before
// the engine's (failureText): for a caller that shows the text of what it is
// handed.
inline data::Error toldFailure(const QString &whatAndWhatToDo, const data::Result &r)
{
    return data::Error(r.code(), failureText(whatAndWhatToDo, r), r.error().sqlState());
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
