#pragma once

namespace ui { class ProcedureRegistry; }

namespace ovce {

// The lambing register's procedures: BrowseJagnjenja and UpdateJagnjenja,
// BrowsePJAG and UpdatePJAG, the ram pickers SelektOvan and SelektOvanTet,
// IzborKnjige with OdDoDatumaReg, the duplicate identifiers
// (ProveraDuplihIDRegistar, VidiDuple, ProveraDuplihID), a ram's services
// (BrowsePripust, UpdatePripust, IspisPripusta) and KnjigaPripusta; the
// register's closing, deletion, copy and tattoo windows (SetZakljuciRegistar,
// SetBrisanjeRegistra, SetUpisiRegBr, SetDodelaTetovira, SetBrisanjeTetovira),
// its view VidiRegistarJagnjenja with the prints (IspisRegistra and its three
// layouts) and the export (IzaberiDatoteku, RegJag2TXT), and the extracts for
// tattooing (IzborSpiskaZaTetoviranje, IzvodRegistraNov, IzvodRegistraNov_Skracen).
void registerLambingRegisterProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
