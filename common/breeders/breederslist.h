#pragma once
// The breeders of quality breeding stock: one row per active owner in a work
// table, with the owner's animals that are not culled counted by category
// (adult females and young females, with and without a herd-book number), by
// breed group and by way of keeping, and the average standard yields of the
// owner's recent closed lactations. A species differs by its profile.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data {
class Session;
}

namespace common::breeders {

// A breed group: the work-table columns of its adult and young females and the
// breed code that makes an animal of the group (or the code's beginning).
struct BreedGroup
{
    QString adultColumn;     // "HFKRAVA"
    QString youngColumn;     // "HFJUNICA"
    QString breed;           // "HF"; empty: every breed
    bool prefix = false;     // every breed whose code begins with `breed` ("B": BS, BSS ...)
};

// What a species' breeders list counts and where; the labels are the
// dictionary's, the columns those of the animal, owner and lactation tables.
struct BreedersProfile
{
    QString animals = QStringLiteral("GRLA");
    QString owners = QStringLiteral("VLASNICI");
    QString lactations = QStringLiteral("ZLaktac");  // empty: no yields (their columns 0)
    QString work = QStringLiteral("QSpisak");
    QString youngField = QStringLiteral("JUNICA");        // 0: adult female, 1: young female
    QList<BreedGroup> breeds;
    QString tiedHousing = QStringLiteral("VEZ");         // the way of keeping of tied housing begins so
    int shortestLactation = 210;                          // a lactation must be longer
    int recentDays = 1825;                                // at most this many days before the report date
    QStringList zeroColumns;                              // further work-table columns written as 0
    // The work table's breed column: with one, an empty breed gives one row per
    // owner and breed, `allBreeds` (in any letter case) one row per owner with
    // the column empty, and a breed one row per owner with its name. Without
    // one, an empty breed counts every breed together.
    QString breedColumn;
    QString allBreeds = QStringLiteral("SVE");
};

struct BreedersRequest
{
    qint32 reportDate = 0;
    QString breed;            // empty: every breed
};

// Which statement failed: 'A' the counts, 'B' the averages, 'C' the
// percentages, 'D' the zeros of owners without a yield; 0 when none did.
struct FillOutcome
{
    data::Result result;
    char step = 0;
    explicit operator bool() const { return bool(result); }
};

// Makes the work table anew (its run-time name set by the caller) and fills it.
// A failed statement stops the filling: the table then holds no usable counts.
FillOutcome fillBreedersList(data::Session &session, const BreedersProfile &profile, const BreedersRequest &request);

// The error message of a failed filling: the driver's code, "#A " and its text.
QString fillFailureText(const FillOutcome &outcome);

} // namespace common::breeders
