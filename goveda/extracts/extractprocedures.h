#pragma once
// Goveda's herd-book extracts: IzborVrsteIzvoda with Ispis1Izvoda2 and
// IspisAUTIzvoda, IspisDOJIzvoda, IzborVrsteDopune with the supplements
// IzvodDopuna, IzvodDopunaAUT, IzvodDopunaDOJ; the batches clearing the
// extract marks UkloniOznakuIzbaci and UkloniOznakuDopune (the menu's
// UkloniOznakuDopuna); the Sarole books' rename PromenaKnjigeSarole; the
// register books OdrediKnjigeRegistra and UpisRegBrojeva (also
// UpisRegBrojevaITetovira); the
// first-calvers' extracts IzvodZaPrvotelke with IspisIzvodaPrvotelki and
// IspisIzvodaPrvoOOO; the organisation's extract BrowseIzvod with IzvodZaOOO.

namespace ui {
class ProcedureRegistry;
}

namespace goveda {

void registerExtractProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
