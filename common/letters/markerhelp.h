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

} // namespace common
