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
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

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
    // a handed-over animal in the register (written, or kept) comes in with
    // its row identifier so prefixed.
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
    int breeder = -1;                           // given the breeder the request names
    // The field given the organisation's breed of the central breed number
    // the row carries in `transferBreed` (a field of `transfer`); see the
    // declaration's breeds.
    int breed = -1;
    int transferBreed = -1;
    // A field whose sent value comes in behind `prefix`, cut to its width.
    int prefixed = -1;
    QString prefix;
    QList<QPair<int, QVariant>> fixed;          // fields given a value of their own
    QList<QPair<int, int>> copied;              // (to, from): a field given the sent value of another
    // Rows whose `maleRowsField` holds `maleRowsMark` are the offspring of the
    // males handed over, sent under a placeholder in the animal's field: all
    // of them come over once when the code hands over a male (none when it
    // hands over none); the other rows come with the animal `animal` names.
    int maleRowsField = -1;
    QString maleRowsMark;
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
    // over too, and whether it counts as already present (one overwritten
    // on "Da" counts as present either way).
    bool keptCountsAsTakenOver = true;
    bool keptCountsAsPresent = true;

    // The transfer code: its length and where the issuing organisation's
    // number stands in it (three digits). With `recipients` the rows may name
    // the organisation they are meant for (addressedTransferCode) and a code
    // of another length is refused; without, the rows of exactly the typed
    // code are read, and a code of another form names no animals (a code
    // whose three characters are not digits is another organisation's).
    int codeLength = 9;
    int issuerPosition = 0;
    bool recipients = true;
    // The organisation numbered 1 imports even the codes it issued.
    bool firstOrganisationImports = true;

    // An owner move appends the previous owner's name and ", " to this
    // field of the animal (cut at its width), the name read from the owners'
    // `ownerName` (his code where he is not there); -1: the history is kept.
    int ownerHistory = -1;
    int ownerName = -1;

    // An import: the animal's field given the breeder the request names; the
    // animal's fields emptied on the way in; whether the dam's identifier
    // moves to the former dam (profile's formerDam) and the dam is emptied.
    int breeder = -1;
    QList<int> cleared;
    bool damMovesToFormerDam = true;
    // An animal the new owner keeps under this key's values of the handed
    // row (the owner being the new one) is another animal: the handed one is
    // not written and none of its rows come over; it is listed as refused
    // (listsRefusedRows), otherwise counted as present.
    int ownerTattooKey = -1;
    // The sex field and the value of a male (for the tables' male rows).
    int sex = -1;
    QString male;
    // The organisation's breeds: the first, in `breedsKey`'s order, whose
    // `breedCentral` equals the central breed number a row carries gives its
    // `breedCode`; with none, the row's breed stays as sent. The animal's
    // breed field and the central number in the transfer table:
    const data::TableDef *breeds = nullptr;
    int breedsKey = -1;
    int breedCode = -1;
    int breedCentral = -1;
    int breed = -1;
    int transferBreed = -1;
    // A handed-over row the organisation's table refuses (a key holding it
    // under other values, a value its field cannot hold) is listed in the
    // result and the take-over goes on; a refused animal's rows do not come
    // over. Without, such a refusal ends the take-over with nothing written.
    bool listsRefusedRows = false;
};

struct TakeOverRequest
{
    QString transferCode;      // nine characters (transferCodeOf the typed code)
    QString owner;             // the new owner's code (must exist)
    QString holding;           // the new holding identifier
    QString breeder;           // the breeder's code (for the declared breeder fields)
    int organisation = 0;      // this organisation's number
    // Asked for every animal already in the register, before anything is
    // written (no transaction is open while the user answers): true replaces
    // its row with the handed-over one, false keeps it.
    std::function<bool(const QString &id)> replaceExisting;
    // Told the number of animals under the code and of those taken over so
    // far (in an owner move, of those gone through).
    std::function<void(int underCode, int takenOver)> progress;
    // Told, by the index of a declared table, the rows it has received so
    // far, as each row comes (in an owner move, once the table's rows are
    // given the new owner).
    std::function<void(int table, int rows)> rowsProgress;
    // Told, before the rows of each animal imported come, whether it is a
    // male (the declaration's sex field).
    std::function<void(bool male)> animalRows;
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
                               // (in an owner move: the rows given the new owner)
    std::vector<int> present;  // rows each declared table held already
    QStringList refusals;      // the rows refused, each "table key: why" (listsRefusedRows)
    QStringList notMoved;      // an owner move with the history kept: the animals under the code the register lacks
};

// The issuing organisation's number in a code of the declaration's form, or -1.
int issuingOrganisation(const TakeOverDeclaration &declaration, const QString &transferCode);
// Whether a take-over of the code only moves the animals to the new owner
// (the code is this organisation's own), rather than importing them.
bool takeOverMovesOwner(const TakeOverDeclaration &declaration, const QString &transferCode, int organisation);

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
// back to life when it left by a reviving way; what else the declaration
// gives it (breeder, breed, emptied fields) comes with it. A declaration
// without recipients reads the rows of exactly the code, and one that lists
// refused rows goes on past them (see TakeOverDeclaration).
TakeOverResult takeOverAnimals(data::Session &session, const TakeOverDeclaration &declaration,
                               const TakeOverRequest &request);

} // namespace common
