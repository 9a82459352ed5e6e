#pragma once
// The farm hand-off file: the record a herd-book program writes for one farm
// (the organisation, the farm's owner code and name) and the farm program reads
// at start to learn which database and which owner's animals are its own. One
// format for every writer: a small SQLite file holding the table REGFARM with
// the single row RB = 1, marked with the name of the program that wrote it.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <optional>

namespace common {

struct FarmHandOff
{
    int organisation = 0;      // the organisation's number (names its database)
    QString owner;             // the farm's owner code, 4 characters
    QString name;              // the farm's name, 50 characters
    QString program;           // the program that wrote the file ("Krave", ...)

    bool operator==(const FarmHandOff &) const = default;
};

// The widths the record keeps; longer texts are cut.
inline constexpr int farmOwnerWidth = 4;
inline constexpr int farmNameWidth = 50;
inline constexpr int farmProgramWidth = 20;

// Writes `record` as the file's only row, replacing what the file held (a file
// of another layout is rewritten). The file is made when missing; its folder
// must exist.
data::Result writeFarmHandOff(const QString &path, const FarmHandOff &record);

// The file's row; nothing when the file is missing or holds no row 1. The
// file is opened read-only and read within a short time; a row whose values
// its columns cannot hold (an organisation past three digits or not a whole
// number, a text longer than its width) is refused, and so is a file that
// takes longer, one without the table REGFARM, a folder in the file's place,
// and a file the engine cannot read (damaged, no database, locked, not to be
// opened): `refusal` then says why, and for the engine's failure `engine`
// holds its words (DatabaseDamaged for a damaged file). A missing file is no
// refusal.
std::optional<FarmHandOff> readFarmHandOff(const QString &path, QString *refusal = nullptr,
                                           data::Error *engine = nullptr);

// Copies the written file to `destination`, replacing an older copy, and checks
// that the copy holds the same bytes; a failure says why.
data::Result copyFarmHandOff(const QString &path, const QString &destination);

// The step of handOffFarm that failed.
enum class FarmHandOffStep {
    Code,    // the owner's code is longer than the file holds: nothing written
    Write,   // the file of the working folder was not written: it stays as it was
    Copy,    // the file was written, but its copy was not made: an older copy stays
};

// A register's farm file: `record` written into `path` and copied to
// `destination`. An owner code longer than farmOwnerWidth is refused (the file
// stays as it was), and a failed write or copy is returned, each saying why;
// `failed` (when given) says which step it was.
data::Result handOffFarm(const QString &path, const QString &destination, const FarmHandOff &record,
                         FarmHandOffStep *failed = nullptr);

} // namespace common
