#pragma once
// The pedigree orders ("Pedigrei") and the origin data (Pregledi > Podaci o
// poreklu): PedigreNalozi, UpdatePEDN, PedigreStavke, UpdatePEDS,
// IzvozGrlaPoNalogu, IzluciPedigre, IspisPedigreNS, IspisPedigreBG.

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerPedigreeProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
