#pragma once
// The dates and numbers that do not read which Ovce and Koze refuse alike,
// naming the field, in the animal form, the first births' marking dialog, the
// registration dialog and the period window (each program's badvalues_test.cpp types them).

#include "badvalues.h"

#include <vector>

namespace flocktest {

inline std::vector<uitest::BadValue> flockBadValues()
{
    return {
        {"UpdateOvce", "Datum poslednje smotre:", "31.02.2024",
         "Datum poslednje smotre: „31.02.2024“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"UpdateOvce", "Redni broj na poslednjoj smotri:", "2 5",
         "Redni broj na poslednjoj smotri: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {"UpdateOvce", "Masa grla (kg):", "1,5",
         "Masa grla (kg): „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {"ObeleziPrvoJagZaDopunu", "ODDATUMA", "31.02.2025",
         "OD DANA: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"ObeleziPrvoJagZaDopunu", "DODATUMA", "x",
         "DO DANA: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"IzborPrijave", "DANAS", "31.02.2025",
         "DATUM PRIJAVE: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"IzborPrijave", "DANAS", "x",
         "DATUM PRIJAVE: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdDoDatuma", "ODDATUMA", "31.02.2025",
         "OD DATUMA: „31.02.2025“ nije ispravan datum. Upišite datum kao 15/10/25."},
        {"OdDoDatuma", "DODATUMA", "x",
         "DO DATUMA: „x“ nije ispravan datum. Upišite datum kao 15/10/25."},
    };
}

} // namespace flocktest
