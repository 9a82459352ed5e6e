#pragma once
// What the cattle extracts' windows tell when a build or a read fails: in
// Serbian what was not done and what to do, then the engine's own words on a
// line of their own.

#include <QtCore/QString>

namespace data { class Result; }

namespace cattle::extracts {

// "IZVOD 300" could not be built for the period asked: the list opens on what
// the work table holds, which is not that period's extract.
QString extract300Unbuilt(const data::Result &failed);

// The subsidy list's rows could not be read: nothing was printed.
QString subsidyListUnread(const data::Result &failed);

// The code's sent extracts could not be counted: nothing was printed.
QString summaryUncounted(const data::Result &failed);

// A print whose animals could not be read: `what` names the print ("Izvod",
// "Izvod 300"); nothing was printed or sent.
QString extractUnread(const QString &what, const QString &engineWords);
QString extractUnread(const QString &what, const data::Result &failed);

// A print whose rows could not be read: `told` says which print was not made, then what to
// do and the engine's words.
QString printUnread(const QString &told, const QString &engineWords);

// After "Došlo je do greške prilikom slanja eIzvoda": none of the rows went, and what to do.
QString sendFailedAdvice(const QString &engineWords);

} // namespace cattle::extracts
