#pragma once
// UpisKontrolaOsemenjavanja: the inseminations brought in line with the
// recorded calvings of the whole organisation (common/reproduction's checks):
// after "Da" to the first question, missing inseminations are added on a
// second "Da" (one per cow and service date, of the lowest bull named), then
// every insemination without a finding that a calving names is marked "+".

namespace ui { class ProcedureRegistry; }

namespace goveda::reviews {

void registerInseminationChecks(ui::ProcedureRegistry &registry);

} // namespace goveda::reviews
