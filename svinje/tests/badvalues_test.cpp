// Dates and numbers that do not read, typed into Svinje's mating, pig, litter and owner forms, the MUS
// forms' dialog, the period windows and the register closings, the program started as its main starts
// it: each is refused naming the field, nothing is stored in any table and no period is kept.

#include "programbadvalues.h"

namespace {

using SvinjeBadValues = programtest::ProgramBadValues;

TEST_F(SvinjeBadValues, EachIsRefusedNamingTheFieldAndNothingIsStored)
{
    expectRefused({
        {"UpdatePripustK", "DATUM:", "31.02.2024",
         "DATUM: „31.02.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdatePripustK", "PRASADI", "2 5",
         "PRASADI: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"UpdatePripustK", "RB PRAŠENJA", "1,5",
         "RB PRAŠENJA: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"OdrediMUS", "from", "31.02.2025",
         "od datuma: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdrediMUS", "office", "x",
         "SIFRA R.O.O.: „x“ nije ispravan broj."},
        {"OdrediPeriod", "ODDATUMA", "15.13.2025",
         "od datuma: „15.13.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        // The register closings and deletion run nothing over a mistyped day, and the
        // period dialogs keep none.
        {"SetZakljuciReg", "ODDATUMA", "31.02.2025",
         "od datuma: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"SetBrisiReg", "DODATUMA", "45.01.2025",
         "do datuma: „45.01.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdrediPeriodROO", "ODDATUMA", "0.1.2025",
         "od datuma: „0.1.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdrediPeriodXML", "DODATUMA", "x", "do datuma: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdrediPeriodOR", "OdDatuma", "30.2.2024",
         "od datuma: „30.2.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdrediPeriodOR", "ShSluzbe", "a1", "Regionalna odgajivačka organizacija: „a1“ nije ispravan broj."},
        {"OdrediPeriodDo", "DATUMIZVESTAJA", "31.11.2025",
         "datum izveštaja: „31.11.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdrediPeriodXN", "DODATUMAOS", "32.12.2024",
         "Pripusti do datuma: „32.12.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},
        // The register's own forms: a pig, a litter, an owner.
        {"UpdateSVINJE", "DATUM:", "31.04.2024",
         "DATUM: „31.04.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateSVINJE", "KLJUČ:", "12a", "KLJUČ: „12a“ nije ispravan broj: znak „a“ polje ne prima."},
        {"UpdateSPRAS", "ZIVIH:", "deset", "ZIVIH: „deset“ nije ispravan broj: znak „d“ polje ne prima."},
        {"UpdateVLASNICI", "Datum ugovora", "12.2024",
         "Datum ugovora: „12.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},
    });
}

} // namespace
