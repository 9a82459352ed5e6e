#pragma once
// Goveda's finance procedures: the services catalogue `BrowseUsluge` with its
// form `UpdateUsluge`; the invoices of an owner `BrowseFakture` (from the
// owners' register) and of all owners `BrowseSveFakture` with their forms
// `UpdateFakture` and `UpdateSveFakture`, the lines `BrowseStavkeFBySTA:Po_Broju`
// with `UpdateStavkeF` and the prints `IspisFakture`, `SpisakVFaktura`,
// `IspisSpiskaFaktura` and `IspisFaktura` (after its range dialog `SetFakture`); the balances
// `BrowseFStanja` with `IspisFStanja`; the owner's ledger card `BrowseFKartica`
// with `UpdateFKartica` and `IspisFKarice`; the financial orders `FinansNalozi`
// with `UpdateFNalog`, their lines `BrowseFPromene` with `UpdateFPromene` and
// `IspisFPromena`; the payment slip orders `BrowseNUPLAT` with `UpdateNUPLAT`,
// their slips `BrowseSTUPLAT` with `UpdateSTUPLAT` and the prints
// `IspisUplatnica`, `IspisUplatA4`, `IspisFaktUpl`, `Ispis1FaktUpl` and
// `IspisSpisakUpl`; the opening balance
// `SetKreirajPS`;
// and `OtvoriNalogeIDBikova` (the entry orders and the calvings' bull
// identifiers).

namespace ui { class ProcedureRegistry; }

namespace goveda {

void registerFinanceProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
