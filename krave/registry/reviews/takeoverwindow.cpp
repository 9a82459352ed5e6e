// UvozGrlaizOOO: the window "Uvoz podataka" of common/registry (the code the
// user was sent, the new owner and the new holding) over Krave's take-over.

#include "reviewwindows.h"

#include "kravetakeover.h"

#include "common/registry/registrywindows.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/VLASNICI.h"

namespace krave::reviews {

ui::ResponseCode takeOverWindow(const ui::ProcedureCall &call)
{
    static const common::TakeOverWindowDeclaration window = [] {
        common::TakeOverWindowDeclaration d;
        d.takeOver = &cowTakeOver();
        d.ownersNameField = VLASNICI::Field::IME;
        d.holdings = &HIDOVI::def();
        d.holdingId = HIDOVI::Field::HID;
        // A holding is the receiving owner's: another owner's, typed, opens the list of his.
        d.holdingOwner = HIDOVI::Field::SH_VLASNIKA;
        d.missingText = QStringLiteral("Morate uneti podatke o novom vlasniku i HIDu!");
        d.run = [](data::Session &session, const common::TakeOverRequest &request) -> common::TakeOverResult {
            return takeOverAnimals(session, request);
        };
        return d;
    }();
    return common::runTakeOverWindow(call, window);
}

} // namespace krave::reviews
