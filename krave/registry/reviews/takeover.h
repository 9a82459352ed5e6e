#pragma once
// Taking over animals that another organisation (or this one) handed over in
// the central transfer tables under a transfer code: their rows, events,
// inseminations and closed lactations, under a new owner and holding.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>

namespace data { class Session; }

namespace krave::reviews {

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
    int underCode = 0;         // animals handed over under the code
    int takenOver = 0;         // animals taken over: written (inserted, replaced, moved) or kept on "Ne"
    int alreadyPresent = 0;    // animals that were in the register before
    int events = 0;            // events copied
    int inseminations = 0;     // inseminations added
    int lactations = 0;        // closed lactations added
};

// The message shown at the end: "Preuzeto je N grla.  Postoje u bazi od pre M !".
QString takeOverMessage(const TakeOverResult &result);

// The REGISTAR2 text of an imported event: book, "-", number in five
// characters, "/", year in four; empty when the book is empty.
QString importedRegisterReference(const QString &book, qint32 number, int year);

// Asks about the animals already present first, then takes the animals over
// in one short transaction: nothing is written unless all is.
// Only rows carrying exactly the transfer code are read, and events,
// inseminations and lactations only of animals handed over under it. When the
// code was issued by this organisation (and its number is not 1) the animals
// are only moved to the new owner; otherwise they are imported: earlier
// imported events of the code are replaced, each animal is inserted (or,
// existing, replaced when the answer is yes, kept when it is no), and the
// inseminations and lactations it lacks are added; a kept animal counts as
// taken over too.
TakeOverResult takeOverAnimals(data::Session &session, const TakeOverRequest &request);

} // namespace krave::reviews
