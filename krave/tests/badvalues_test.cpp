// Dates and numbers that do not read, typed into Krave's animal form, the
// window that returns animals culled by mistake, the registration dialog
// "IZBOR PRIJAVE", a period window, the calving register's windows and the
// show batches' dialogs: each is
// refused naming the field, and nothing is stored in any table.

#include "kravewindows.h"

#include "badvalues.h"

#include "krave_dict/dictionary.h"
#include "platform/ui/appstate.h"

#include <vector>

namespace {

using KraveBadValues = kravetest::KraveWindows;

TEST_F(KraveBadValues, EachIsRefusedNamingTheFieldAndNothingIsStored)
{
    const std::vector<uitest::BadValue> cases{
        {"UpdateGRLA", "Datum smotre:", "31.02.2023",
         "Datum smotre: „31.02.2023“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"UpdateGRLA", "RB na smotri", "2 5",
         "RB na smotri: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"UpdateGRLA", "GODINA", "1,5",
         "GODINA: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"VratiIzlucenaGrla", "day", "31.02.2025",
         "Datum izlučenja: „31.02.2025“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {"VratiIzlucenaGrla", "day", "x",
         "Datum izlučenja: „x“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {"IzborPrijave", "DANAS", "31.02.2025",
         "Datum popunjavanja: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"IzborPrijave", "DANAS", "x",
         "Datum popunjavanja: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UnosPeriodaIns", "ODDATUMA", "15.13.2025",
         "OD DATUMA: „15.13.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UnosPeriodaIns", "SH_SLUZBE", "2 5",
         "ŠIFRA ROO: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        // The calving register's windows: a mistyped period or number runs nothing
        // (a deletion from a date that does not read took out every number before).
        {"ZakljuciRegistar", "from", "32/01/24", "Od datuma: „32/01/24“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"ZakljuciRegistar", "to", "x", "Do datuma: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"ZakljuciRegistar", "year", "2O24", "Godina registra: „2O24“ nije ispravan broj."},
        {"ZakljuciRegistar", "number", "1-2", "Broj registra: „1-2“ nije ispravan broj."},
        {"SetBrisanjeRegistra", "from", "31/02/24", "OD DATUMA: „31/02/24“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"SetDodelaTetovira", "first", "5OO",
         "UNESITE PRVI TETOVIR BROJ: „5OO“ nije ispravan broj."},
        {"SetDodelaTetovira", "to", "15/13/24",
         "UNESITE DATUM DO KOJEG DODELJUJETE TETOVIRE: „15/13/24“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"ObrisiTetovireIzRegistra", "from", "x", "OD DATUMA: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"SetKreiranjaJunica", "until", "31/04/24",
         "KREIRAJ ZAKLJUČNO SA: „31/04/24“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"DopisiOsemen", "office", "O3",
         "Sifra regionalne odgajivacke organizacije: „O3“ nije ispravan broj."},
        {"DopisiOsemen", "until", "30/02/25", "Do datuma: „30/02/25“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdrediKvartalOsemen", "year", "2O25", "GODINA: „2O25“ nije ispravan broj."},
        // The show batches' dialogs ran for the period's old day in place of a mistyped one.
        {"OceniGrla", "day", "31/02/25", "Datum: „31/02/25“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"DopisiOcenjvacaSet", "from", "x", "Od datuma: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"DopisiOcenjvacaSet", "to", "15/13/24", "Do datuma: „15/13/24“ nije ispravan datum. Upišite datum kao 15/10/25."},
        // The pedigree file's dialog printed the old report date in place of a mistyped one.
        {"SetPedigreFajl", "DANAS", "31/02/25",
         "Datum izveštaja: „31/02/25“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdrediKvartalOsemen", "quarter", "x", "KVARTAL: „x“ nije ispravan broj."},
    };
    // "IZBOR PRIJAVE" makes today the report date as it opens, before anything
    // is typed: the period compared is the one its opening leaves.
    ui::AppState &state = ui::AppState::instance();
    ui::Period period = state.period();
    period.reportDate = state.today();
    state.setPeriod(period);
    uitest::expectBadValuesRefused(uitest::windowCallOn(session, nullptr), *messages, cases,
                                   [this] { return uitest::rowsOfEveryTable(*session, krave::dictionary()); });
}

} // namespace
