#pragma once
// Taking over animals that another organisation (or this one) handed over in
// the central transfer tables under a transfer code: their rows and the rows
// of the tables that depend on them, under a new owner and holding.
//
// A program declares its take-over: the animal profile, the central
// counterpart of the animal table, where an owner's place and a place's
// regional office are read, and the dependent tables to copy, each with its
// central counterpart, the field that names the animal and the rule by which
// its rows come over. A central table holds the fields of its local table by
// the same names (in any order, some may be missing: they come in blank) and
// the code.

#include "animalprofile.h"

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>
#include <vector>

namespace data {
class Session;
} // namespace data

namespace common {

// How the rows of a dependent table come over.
enum class TakeOverRule {
    // The rows an earlier take-over of the code brought in (their row
    // identifier begins with "IN" and the code) are deleted, then every row of
    // a handed-over animal comes in with its row identifier so prefixed.
    ReplaceImported,
    // Every animal taken over gets the rows it lacks (looked up by the
    // table's unique key); the rows it has stay as they are.
    AddMissing,
};

struct TakeOverTable
{
    const data::TableDef *table = nullptr;      // the organisation's table
    const data::TableDef *transfer = nullptr;   // its central counterpart
    int transferCode = -1;                      // the code field of the central table
    int animal = -1;                            // the animal's identifier in the organisation's table
    TakeOverRule rule = TakeOverRule::AddMissing;
    int key = -1;                               // AddMissing: the unique key a present row is found by
    int rowId = -1;                             // ReplaceImported: the row identifier
    int owner = -1;                             // given the new owner (-1: kept as sent)
    int place = -1;                             // given the new owner's place
    // When the code is the organisation's own, the rows of the animals get
    // the new owner and his place too.
    bool followsOwnerMove = false;
    // The sending organisation's register reference kept as text: book,
    // number and year written into `formerRegister` (see
    // importedRegisterReference); -1 where the table keeps none.
    int registerBook = -1;
    int registerNumber = -1;
    int registerYear = -1;
    int formerRegister = -1;
    QList<int> cleared;                         // fields emptied on the way in
};

struct TakeOverDeclaration
{
    const AnimalProfile *animals = nullptr;
    const data::TableDef *transferAnimals = nullptr;   // the animal table's central counterpart
    int transferCode = -1;

    // The new owner's place, and that place's regional office.
    const data::TableDef *owners = nullptr;
    int ownersKey = -1;
    int ownerCode = -1;
    int ownerPlace = -1;
    const data::TableDef *places = nullptr;
    int placesKey = -1;
    int placeCode = -1;
    int placeOffice = -1;

    // A culled animal that left its organisation one of these ways (exactly,
    // or beginning so) lives again here; others stay culled.
    QStringList revivingWays;
    QStringList revivingWayBeginnings;

    std::vector<TakeOverTable> tables;

    // Whether an animal already present and kept on "Ne" counts as taken
    // over too (it counts as already present either way).
    bool keptCountsAsTakenOver = true;
};

struct TakeOverRequest
{
    QString transferCode;      // nine characters (transferCodeOf the typed code)
    QString owner;             // the new owner's code (must exist)
    QString holding;           // the new holding identifier
    int organisation = 0;      // this organisation's number
    // Asked for every animal already in the register, before anything is
    // written (no transaction is open while the user answers): true replaces
    // its row with the handed-over one, false keeps it.
    std::function<bool(const QString &id)> replaceExisting;
    // Told the number of animals under the code and of those taken over so far.
    std::function<void(int underCode, int takenOver)> progress;
};

struct TakeOverResult
{
    data::Result result;
    bool ownerMove = false;    // the code was this organisation's own: animals moved in place
    bool refused = false;      // the code was handed to another organisation: nothing read or written
    int underCode = 0;         // animals handed over under the code
    int takenOver = 0;         // animals taken over: written (inserted, replaced, moved), or kept on "Ne" (see the declaration)
    int alreadyPresent = 0;    // animals that were in the register before
    std::vector<int> rows;     // rows copied into each declared table, in declaration order
};

// The value of the code column of the transfer rows: the transfer code, and,
// when the handing side named the organisation that receives the animals
// (recipient > 0), "/" and its number in three digits. Only that organisation
// takes such rows over; rows without a recipient are open to any.
QString addressedTransferCode(const QString &transferCode, int recipient);

// The message shown at the end: "Preuzeto je N grla.  Postoje u bazi od pre M !".
QString takeOverMessage(const TakeOverResult &result);

// The register reference of an imported row: book, "-", number in five
// characters, "/", year in four; empty when the book is empty.
QString importedRegisterReference(const QString &book, qint32 number, int year);

// A code handed to another organisation is refused before anything is read
// or asked. Asks about the animals already present first, then takes the animals over
// in one short transaction: nothing is written unless all is (the counts are
// then 0). Only rows carrying exactly the transfer code are read, and rows of
// the dependent tables only of animals handed over under it. When the code
// was issued by this organisation (and its number is not 1) the animals are
// only moved to the new owner; otherwise they are imported: the
// ReplaceImported tables first, then each animal is inserted (or, existing,
// replaced when the answer is yes, kept when it is no) and gets the rows of
// the AddMissing tables it lacks; a kept animal counts as taken over too.
// An imported animal gets the new owner, his place and its office, the
// holding, its dam moved to the former dam (when that is empty), and comes
// back to life when it left by a reviving way.
TakeOverResult takeOverAnimals(data::Session &session, const TakeOverDeclaration &declaration,
                               const TakeOverRequest &request);

} // namespace common
