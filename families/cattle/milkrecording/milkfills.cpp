/*
 * Names the tables and columns behind the roles that the milk-recording lists and the production
 * sheet work with. Both functions return a new map by value, so a program can add to or change its
 * copy without touching another's. A role left unset here counts as unfilled: the lists skip it
 * when it is optional and refuse when they need it.
 */
#include "families/cattle/milkrecording/milkfills.h"

namespace cattle {
using namespace ::common;

common::MilkRecordingProfile milkRecordingProfile()
{
    common::MilkRecordingProfile p;
    common::MilkRecordingProfile::Animals &a = p.animals;
    a.table = "GRLA";
    a.identifier = "IDG";
    a.owner = "SH_VLASNIKA";
    a.place = "SH_MESTA";
    a.tattoo = "TETOVIR_GR";
    a.name = "IME_GRLA";
    a.birth = "DATUM";
    a.breed = "RASA";
    a.herdBook = "HB";
    a.sire = "OTAC";
    a.damTattoo = "TM";
    a.dam = "IDM";
    // SQL over the alias g, so a query using it has to name the animals g.
    a.listed = QStringLiteral("g.STATUS <> 'I' AND g.NEAKTIVAN = 0");
    // The animal's row keeps its recording state.
    p.state.number = "RBR";
    // The state's table and identifier stay empty; that is how showCurrentInsemination() knows no
    // separate table has to be joined.
    p.state.lastCalving = "DATUM_T";
    common::MilkRecordingProfile::Owners &o = p.owners;
    o.table = "VLASNICI";
    o.code = "SH_VLASNIKA";
    o.name = "IME";
    o.place = "SH_MESTA";
    o.inactive = "NEAKTIVAN";
    o.address = "ADRESA";
    o.phone = "TELEFON1";
    o.personalNumber = "JMBG";
    o.holding = "BPG";
    o.laboratoryNumber = "SHKVIRN";
    o.keepsAnimals = "GOVEDA";
    o.placeKey = "Po_ShMesta";
    // Filled by position, as are the services below: table, code, name.
    p.places = {"MESTA", "SH_MESTA", "NAZIV"};
    p.services = {"Osemen", "IDG", "DATUM_O", "BIK_OS", "NALAZ", "BRPOTVRDE"};
    common::MilkRecordingProfile::Schedule &w = p.schedule;
    w.table = "QSpisak";
    w.ownerKey = "po_shvlasnika";
    w.sequence = "RBR";
    w.owner = "SH_VLASNIKA";
    w.count = "UKUPNO";
    // The schedule's other counts, written 0.
    w.zeros = {"KSAHB",    "KBEZHB",   "JSAHB",   "JBEZHB",  "HFKRAVA", "HFJUNICA",    "SIMKRAVA", "SIMJUNICA",
               "BSKRAVA",  "BSJUNICA", "SLOBODNO", "VEZANO", "UKGOVEDA", "MPROSEK",    "UKMLEKA",  "UKLAKTACIJA",
               "SARB",     "PODMLADAK", "UKDANA", "UKMM",    "UKPROT",  "MMPROC",      "PROTPROC"};
    // Not the condition of a.listed: this one tests JUNICA and leaves NEAKTIVAN out, so the
    // schedule's counts can differ from the listed animals.
    w.animals = QStringLiteral("g.STATUS <> 'I' AND g.JUNICA = 0");
    return p;
}

// Owner and place columns repeat those of milkRecordingProfile(); a renamed column has to be
// changed in both.
cattle::ProductionSheetProfile productionSheetProfile()
{
    cattle::ProductionSheetProfile p;
    p.calvings = QStringLiteral("Promene");
    p.calvingsKey = QStringLiteral("Po_IDG_T");
    p.animal = "IDG";
    p.calvingDate = "DATUM_T";
    p.serviceNumber = "RBR_OS";
    p.serviceDate = "DATUM_O";
    p.serviceBull = "BIK_OS";
    p.checkDate = "DATUM_K";
    p.checkFinding = "NALAZ_K";
    p.course = "TOK";
    p.calfSex = "POL";
    p.calfTattoo = "TBRT";
    p.calfIdentifier = "ID_TELETA";
    p.owners = QStringLiteral("VLASNICI");
    p.ownerCode = "SH_VLASNIKA";
    p.ownerPlace = "SH_MESTA";
    p.ownerName = "IME";
    p.ownerAddress = "ADRESA";
    p.ownerPersonalNumber = "JMBG";
    p.ownerHolding = "BPG";
    p.ownerAccount = "RACUN";
    p.ownerPhone = "TELEFON1";
    p.places = QStringLiteral("MESTA");
    p.placeCode = "SH_MESTA";
    p.placeName = "NAZIV";
    return p;
}

} // namespace cattle
