#pragma once
// Goveda's tables for the bull service of families/cattle/bulls: the bulls' register,
// the central list and the session's copy of it, the bull check's numbers,
// and the columns that name a bull (the sire of an animal, the bull of a
// calving and of an insemination), and how a central bull fills a register
// bull (its fields are named otherwise than the central ones).

#include "goveda_dict/tables/BIKOVI.h"

#include "families/cattle/bulls/bullservice.h"

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace goveda {

struct XXB;

const cattle::BullTables &govedaBulls();

// The bull check's numbers (XXB's layout) and its copy of the central list
// (BIKOVI_GOOC's layout), each a temporary table of the session's connection:
// two workstations checking at once do not empty each other's.
const data::TableDef &bullCheckTable();
const data::TableDef &centralCopyTable();
XXB &bullCheckRow(data::Session &session);

// What a central bull gives a register bull.
enum class TakeOver {
    Form,         // the bull form's take-over: the bull's number only when blank, the birth dates, not DEO
    Correction,   // the bull check's correction: the central number, DEO, the dam's birth date only
};

// Copies central bull `g` (BIKOVI_GOO or its copy) into `b`: HB_GOO cut at the
// central number's first "_", the dam's identifier cut to 14 characters and
// her breed to 19, and the seven keys. Nothing else of the bull changes.
template<class Central>
void takeOverCentralBull(const Central &g, BIKOVI &b, TakeOver kind)
{
    if (kind == TakeOver::Correction || b.HB.trimmed().isEmpty())
        b.HB = g.HB.trimmed();
    b.HB_GOO = cattle::printedHerdBook(b.HB.trimmed(), g.HB.trimmed());
    b.TETOVIR = g.TETOVIR;
    b.ID = g.ID;
    b.IME_BIKA = g.IME_BIKA;
    b.RASA = g.RASA;
    b.G1PR = g.PROC_GEN;
    b.OTAC_ID = g.OTAC_ID;
    b.ODEO = g.OTAC_DEO;
    b.OTAC_HB = g.OTAC_HB;
    b.OTAC_IME = g.OTAC_IME;
    b.MAJKA_ID = g.MAJKA_ID.left(14);
    b.MDEO = g.MAJKA_DEO;
    b.MAJKA_HB = g.MAJKA_HB;
    b.MAJKA_IME = g.MAJKA_IME;
    b.MAJKA_RASA = g.MAJKA_RASA.left(19);
    b.MAJKA_DATUMR = g.MAJKA_DATUM;
    if (kind == TakeOver::Form) {
        b.DATUMR = g.DATUM;
        b.OTAC_DATUMR = g.OTAC_DATUM;
    } else {
        b.DEO = g.DEO;
    }
    b.KLJUC = g.KLJUC;
    b.OKLJUC = g.OKLJUC;
    b.MKLJUC = g.MKLJUC;
    b.MOKLJUC = g.MOKLJUC;
    b.MMKLJUC = g.MMKLJUC;
    b.OOKLJUC = g.OOKLJUC;
    b.OMKLJUC = g.OMKLJUC;
}

} // namespace goveda
