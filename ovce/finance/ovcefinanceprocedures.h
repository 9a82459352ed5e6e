#pragma once
// Ovce's finance procedures, the shared ones of common/finance over Ovce's
// traits (ovcefinance.h): the invoices `BrowseSveFakture` with
// `UpdateSveFakture`, their lines `BrowseStavkeFBySTA:Po_Broju` with
// `UpdateStavkeF` and the prints `IspisFakture`, `FakturaUplatnica`,
// `IspisFaktura` (after `SetFakture`) and `IspisSpiskaFaktura`; the slip
// orders `BrowseNUPLAT` with `UpdateNUPLAT`, their slips `BrowseSTUPLAT` with
// `UpdateSTUPLAT` and the prints `IspisUplatnica`, `IspisUplatA4`,
// `IspisFaktUpl`, `Ispis1FaktUpl`, `IspisSpisakUpl`; the financial orders
// `FinansNalozi` with `UpdateFNalog`, `BrowseFPromene`, `UpdateFPromene` and
// `IspisFPromena`; the ledger card `BrowseFKartica` with `UpdateFKartica` and
// `IspisFKarice`, opened from `IzborFinKartice`; the balances `BrowseFStanja`
// with `IspisFStanja`, the letters' `ObjasniPismo1` and `IspisPisma`; and the
// opening balance `SetKreirajPS` with `KreirajPocetnoStanje`.

namespace ui { class ProcedureRegistry; }

namespace ovce {

void registerFinanceProcedures(ui::ProcedureRegistry &registry);

} // namespace ovce
