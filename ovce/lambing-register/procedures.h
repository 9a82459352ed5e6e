#pragma once

namespace ui { class ProcedureRegistry; }

namespace ovce {

// The lambing register's procedures: BrowseJagnjenja and UpdateJagnjenja,
// BrowsePJAG and UpdatePJAG, the ram pickers SelektOvan and SelektOvanTet,
// IzborKnjige with OdDoDatumaReg, the duplicate identifiers
// (ProveraDuplihIDRegistar, VidiDuple, ProveraDuplihID), a ram's services
// (BrowsePripust, UpdatePripust, IspisPripusta) and KnjigaPripusta.
void registerLambingRegisterProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
