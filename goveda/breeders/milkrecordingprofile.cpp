/*
 * Maps the shared milk-recording lists onto Goveda's tables and columns. The profile is built
 * once, on the first call, and then handed out as the same constant object.
 */
#include "milkrecordingprofile.h"

namespace goveda {

namespace {

common::MilkRecordingProfile makeProfile()
{
    common::MilkRecordingProfile p;
    // `a`, like `o` and `w` below, is a reference into `p`, so the assignments fill the profile
    // itself.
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
    // The condition uses the alias g, which the query must give the animal table. A row whose
    // STATUS or NEAKTIVAN is NULL fails the comparison and is left out.
    a.listed = QStringLiteral("g.STATUS <> 'I' AND g.NEAKTIVAN = 0");
    p.state.number = "RBR";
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
    // These braces are filled by position: table, key, name. The order has to follow the members
    // of the struct.
    p.places = {"MESTA", "SH_MESTA", "NAZIV"};
    p.services = {"Osemen", "IDG", "DATUM_O", "BIK_OS", "NALAZ", "BRPOTVRDE"};
    common::MilkRecordingProfile::Schedule &w = p.schedule;
    w.table = "QSpisak";
    w.ownerKey = "po_shvlasnika";
    w.sequence = "RBR";
    w.owner = "SH_VLASNIKA";
    w.count = "UKUPNO";
    w.breed = "RASA";
    // The schedule's other counts, written 0.
    w.zeros = {"KSAHB",    "KBEZHB",   "JSAHB",   "JBEZHB",  "HFKRAVA", "HFJUNICA",    "SIMKRAVA", "SIMJUNICA",
               "BSKRAVA",  "BSJUNICA", "SLOBODNO", "VEZANO", "UKGOVEDA", "MPROSEK",    "UKMLEKA",  "UKLAKTACIJA",
               "SARB",     "PODMLADAK", "UKDANA", "UKMM",    "UKPROT",  "MMPROC",      "PROTPROC"};
    // Unlike `listed`, this condition leaves out animals marked JUNICA and does not test
    // NEAKTIVAN.
    w.animals = QStringLiteral("g.STATUS <> 'I' AND g.JUNICA = 0");
    return p;
}

} // namespace

const common::MilkRecordingProfile &milkRecordingProfile()
{
    static const common::MilkRecordingProfile profile = makeProfile();
    return profile;
}

} // namespace goveda
