#pragma once
// The farm hand-off file of the cows' database, declared once for the program
// that writes it and the one that reads it: Krave's owners list writes it for
// one owner into its working folder and copies it into the data root; the
// farm program Torvik reads it from its own folder, and takes that copy while
// it has no farm. The record's layout (its fields, their order and widths, the
// file's format) is the one every farm file has (common/owners/farmhandoff.h);
// what this file adds is its names and the writer's mark.

#include "common/owners/farmhandoff.h"

#include <QtCore/QString>

namespace cattle {

// The file's name in the writer's working folder and in the farm program's
// folder (as "regfarmK.tbl").
inline constexpr char kCowsFarmFile[] = "regfarmK";
// The copy in the data root that the user takes to the farm.
inline constexpr char kCowsFarmCopy[] = "c:\\tolvenk\\regfarmk.tbl";
// The mark of the program that writes it.
inline constexpr char kCowsFarmProgram[] = "Krave";
// The owners list's button that writes it, as the farm program names it.
inline constexpr char kCowsFarmFileButton[] = "KREIRAJ REGISTRACIONI FAJL ZA FARMU";

// The file's record for the farm of `owner` (code and name) in the
// organisation `organisation`, marked as the cows' program's.
inline common::FarmHandOff cowsFarmRecord(int organisation, const QString &owner, const QString &name)
{
    return {.organisation = organisation, .owner = owner, .name = name,
            .program = QString::fromLatin1(kCowsFarmProgram)};
}

// Whether `record` was written by the cows' program (its mark, trailing
// blanks aside).
inline bool isCowsFarmRecord(const common::FarmHandOff &record)
{
    return record.program.trimmed() == QLatin1String(kCowsFarmProgram);
}

} // namespace cattle
