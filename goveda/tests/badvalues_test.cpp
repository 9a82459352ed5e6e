// Dates and numbers that do not read, typed into Goveda's animal, bull,
// outside-animal and owner forms, the window that returns animals culled by
// mistake, the registration dialog "IZBOR PRIJAVE" and a period window, the program started as its main starts
// it: each is refused naming the field, and nothing is stored.

#include "programbadvalues.h"

namespace {

using GovedaBadValues = programtest::ProgramBadValues;

TEST_F(GovedaBadValues, EachIsRefusedNamingTheFieldAndNothingIsStored)
{
    expectRefused({
        {"UpdateGRLA", "Datum smotre:", "31.02.2023",
         "Datum smotre: „31.02.2023“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateGRLA", "Datum smotre:", "15.13.2023",
         "Datum smotre: „15.13.2023“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateGRLA", "RB na smotri", "2 5",
         "RB na smotri: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"UpdateGRLA", "GODINA", "1,5",
         "GODINA: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"UpdateGRLA", "GODINA", "x",
         "GODINA: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"UpdateBIKOVI", "DATUM R.:", "31.02.2023",
         "DATUM R.: „31.02.2023“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateBIKOVI", "BROJ SINOVA:", "1,5",
         "BROJ SINOVA: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"UpdateBIKOVI", "PDP:", "1x", "PDP: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"UpdateMAJPOR", "DATUM R.:", "15.13.2023",
         "DATUM R.: „15.13.2023“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateVLASNICI", "Metod", "x", "Metod: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"VratiIzlucenaGrla", "day", "31.02.2025",
         "Datum izlučenja: „31.02.2025“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {"VratiIzlucenaGrla", "day", "15.13.2025",
         "Datum izlučenja: „15.13.2025“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {"IzborPrijave", "DANAS", "31.02.2025",
         "Datum popunjavanja: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"IzborPrijave", "DANAS", "x",
         "Datum popunjavanja: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UnosPeriodaIns", "ODDATUMA", "31.02.2025",
         "OD DATUMA: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UnosPeriodaIns", "DODATUMA", "x",
         "DO DATUMA: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UnosPeriodaIns", "SH_SLUZBE", "1,5",
         "ŠIFRA ROO: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"UnosPeriodaIns", "RB_BS", "1000000",
         "Poslednji red. br.: „1000000“ nije u dozvoljenom opsegu (od 0 do 999999)."},
    });
}

} // namespace
