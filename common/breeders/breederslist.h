#pragma once
// The breeders of quality breeding stock: one row per active owner in a work
// table, with the owner's animals that are not culled counted by category
// (adult females and young females, with and without a herd-book number), by
// breed group and by way of keeping, and the average standard yields of the
// owner's recent closed lactations. A program names its tables and columns
// and its values in its profile.

#include "platform/data/error.h"
#include "common/roles/rolemap.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data {
class Session;
}

namespace common::breeders {

// The SQL column of a typed field, for the programs' fills.
using common::column;

// A breed group: the work-table columns of its adult and young females and the
// breed code that makes an animal of the group (or the code's beginning).
struct BreedGroup
{
    QString adultColumn;
    QString youngColumn;     // empty: the program keeps no young females apart
    QString breed;           // empty: every breed
    bool prefix = false;     // every breed whose code begins with `breed`
};

// The work table's columns by role; a column left empty is not written.
struct BreedersWork
{
    QString table;           // label; its run-time name set by the caller
    QString serial;          // written 1
    QString owner;           // needed
    QString adultWithBook, adultWithoutBook, youngWithBook, youngWithoutBook;
    QString total;           // every animal of the row
    QString loose, tied;     // by way of keeping
    QString allAnimals;      // every animal again (the species' total)
    QString withRegister;    // without a herd-book number but with a register mark
    // The yields: the recent lactations' sums, then their averages and percentages.
    QString averageYield, yield, lactations, fat, protein, fatPercent, proteinPercent;
    // The row's breed: with one, an empty breed gives one row per owner and
    // breed, `allBreeds` (in any letter case) one row per owner with the
    // column empty, and a breed one row per owner with its name. Without one,
    // an empty breed counts every breed together.
    QString breed;
};

// The animal table's columns by role (empty where the program keeps none).
struct BreedersAnimals
{
    QString table;           // label; needed
    QString identifier;      // needed with lactations
    QString owner;           // needed
    QString breed;           // needed
    QString status;          // compared with the culled status
    QString young;           // 0 or empty: adult female, 1: young female
    QString book;            // the herd-book number
    QString registerMark;    // a register mark of an animal without a book number
};

struct BreedersOwners
{
    QString table;           // label; needed
    QString code;            // needed
    QString keeping;         // the way of keeping (text)
    QString inactive;        // 0: the owner is active
};

// The closed lactations whose standard yields the list averages.
struct BreedersLactations
{
    QString table;           // label; empty: no yields (their columns 0)
    QString animal, milk, fat, protein, days, day;
};

// What a program's breeders list counts and where.
struct BreedersProfile
{
    BreedersWork work;
    BreedersAnimals animals;
    BreedersOwners owners;
    BreedersLactations lactations;
    QList<BreedGroup> breeds;
    QString culledStatus;
    QString tiedHousing;                 // the way of keeping of tied housing begins so
    int shortestLactation = 0;           // a lactation must be longer
    int recentDays = 0;                  // at most this many days before the report date
    QStringList zeroColumns;             // further work-table columns written as 0
    QString allBreeds;                   // the breed asked for that means every breed together
};

// The roles the profile leaves empty that the filling needs (by member name).
QStringList missingRoles(const BreedersProfile &profile);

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
