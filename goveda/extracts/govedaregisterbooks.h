#pragma once
// The books of the calving register: every calving outside the register takes
// the book of its breed and of the regional organisation of its owner's place,
// and the books missing are added, named from the organisation's place, all in
// one transaction (OdrediKnjigeRegistra); the register's numbers and tattoos
// copied into the calves' records, each calf from its latest calving
// (UpisRegBrojeva).

#include "common/birthregister/birthregister.h"
#include "platform/ui/procedure.h"

namespace data { class Dialect; class Session; }

namespace goveda::extracts {

// Goveda's register with its book steps: A, U, B, Š ("Š", "S", "C" but not "SAL"), R ("SAL"),
// H, L, P, M, T, D by the first letters of the calving's breed.
common::birthregister::RegisterProfile bookAssignmentProfile(const data::Dialect &dialect);

// The assignment in one transaction: a failure leaves every calving and book as it was.
common::birthregister::AssignmentOutcome assignRegisterBooks(data::Session &session,
                                                             const std::function<void(int done, int total)> &step = {});

ui::ResponseCode assignBooksProcedure(const ui::ProcedureCall &call);
ui::ResponseCode copyRegisterProcedure(const ui::ProcedureCall &call);

} // namespace goveda::extracts
