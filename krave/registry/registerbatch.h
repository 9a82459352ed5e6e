#pragma once
// Set-based changes of the animal register that the registry's small windows
// run: returning the animals culled on one day by mistake, and writing holding
// identifiers into the animals of an owner. Each is one statement (or two) with
// every value bound; they report the rows they changed.

#include <QtCore/QString>

namespace data {
class Result;
class Session;
} // namespace data

namespace krave {

class RegisterBatch
{
public:
    // Every animal culled (STATUS "I") on `day` becomes living ("Ž") with no
    // culling date and no culling way; its culling reason stays.
    static data::Result returnCulled(data::Session &session, qint32 day, int *rows = nullptr);

    enum class HoldingTarget {
        AllAnimals,          // "Za sva grla": every animal of the owner, culled ones too
        AnimalsWithoutOne,   // "Za grla koja nemaju HID": those whose identifier is empty
    };
    // Writes holding identifier `hid` into the owner's animals.
    static data::Result writeHolding(data::Session &session, const QString &owner, const QString &hid,
                                     HoldingTarget target, int *rows = nullptr);

    // Fills missing holding identifiers: (A) every animal without one takes
    // its owner's first identifier (VLA:HID, which may be empty); (B) every
    // owner and identifier pair the animals carry whose identifier is in no
    // HIDOVI row yet becomes a row, with the owner's holding address. Both run
    // in one transaction: when A fails, B is not run (`insert` stays
    // successful); when B (or the commit) fails, A is undone too.
    static void fillMissingHoldings(data::Session &session, data::Result *update, data::Result *insert);
};

} // namespace krave
