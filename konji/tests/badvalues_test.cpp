// Dates and numbers that do not read, typed into Rudiv's horse, foaling and owner forms, the
// commission record dialog (its date, mark and office), the registration dialog "IZBOR PRIJAVE",
// the register's closing and clearing dialogs and the period window, the program started as its main
// starts it: each is refused naming the field, and nothing is stored in any table.

#include "programbadvalues.h"

namespace {

using RudivBadValues = programtest::ProgramBadValues;

TEST_F(RudivBadValues, EachIsRefusedNamingTheFieldAndNothingIsStored)
{
    expectRefused({
        {"UpdateVLASNICI", "Datum ugovora:", "31.02.2024",
         "Datum ugovora: „31.02.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateVLASNICI", "Datum raskida ugovora:", "15.13.2024",
         "Datum raskida ugovora: „15.13.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateVLASNICI", "Šifra metode:", "2 5",
         "Šifra metode: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"SetKomisijskiZapisnikROO", "DATUMIZVESTAJA", "31.02.2025",
         "DATUM IZVEŠTAJA: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"SetKomisijskiZapisnikROO", "DATUMIZVESTAJA", "x",
         "DATUM IZVEŠTAJA: „x“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"SetKomisijskiZapisnikROO", "GLOOZNAKA", "x",
         "OZNAKA SMOTRE: „x“ nije ispravan broj."},
        {"SetKomisijskiZapisnikROO", "GLOOZNAKA", "12",
         "OZNAKA SMOTRE: „12“ ne staje u polje (najviše 1 znak, 0 decimala; najveći broj koji polje prima je 9)."},
        {"SetKomisijskiZapisnikROO", "SIFRAROO", "1,5",
         "ŠIFRA ROO: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"SetKomisijskiZapisnikROO", "SIFRAROO", "2 5",
         "ŠIFRA ROO: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"IzborPrijave", "DANAS", "31.02.2025",
         "DATUM PRIJAVE: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"IzborPrijave", "DANAS", "15.13.2025",
         "DATUM PRIJAVE: „15.13.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateKONJI", "DATUM:", "31.02.2024",
         "DATUM: „31.02.2024“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"UpdateKONJI", "KLJUC:", "12a", "KLJUC: „12a“ nije ispravan broj: znak „a“ polje ne prima."},
        {"UpdateKONJI", "REDNI BROJ NA SMOTRI:", "-5",
         "REDNI BROJ NA SMOTRI: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {"UpdateZDREBLJ", "DATUM R:", "31.02.2025",
         "DATUM R: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/2025."},
        {"UpdateZDREBLJ", "PARITET:", "x", "PARITET: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"ZakljuciRegistar", "from", "31.02.2025",
         "OD DATUMA: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"BrisanjeRegistra", "to", "15.13.2025",
         "DO DATUMA: „15.13.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdDoDatuma", "ODDATUMA", "31.02.2025",
         "OD DATUMA: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdDoDatuma", "DODATUMA", "15.13.2025",
         "DO DATUMA: „15.13.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
    });
}

} // namespace
