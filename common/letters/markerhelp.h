#pragma once
// The help windows' texts of the markers a template may hold: the contract's
// "UPUTSTVO ZA ISPIS UGOVORA" (ObjasniPismo) and the letter's "KAKO KREIRATI
// PISMO?" (ObjasniPismo1), line by line, as every program shows them.

#include <QtCore/QStringList>

namespace common {

inline constexpr char kContractHelpTitle[] = "UPUTSTVO ZA ISPIS UGOVORA";
QStringList contractMarkerHelp();

inline constexpr char kLetterHelpTitle[] = "KAKO KREIRATI PISMO?";
QStringList letterMarkerHelp();
// The same lines with each marker as the program's merge writes it: a marker
// of `spellings` that equals one of the help's in any case stands in its place
// (a case-sensitive merge shows "P:Saldo" where it matches only that).
QStringList letterMarkerHelp(const QStringList &spellings);

} // namespace common
