// Dates and numbers that do not read, typed into Krave's animal form, the
// window that returns animals culled by mistake, the registration dialog
// "IZBOR PRIJAVE" and a period window: each is refused naming the field, and
// nothing is stored in any table.

#include "kravewindows.h"

#include "badvalues.h"

#include "krave_dict/dictionary.h"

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
    };
    uitest::expectBadValuesRefused(uitest::windowCallOn(session, nullptr), *messages, cases,
                                   [this] { return uitest::rowsOfEveryTable(*session, krave::dictionary()); });
}

} // namespace
