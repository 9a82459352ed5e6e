/*
 * Fills a milk-recording profile from scratch with Krave's table names, column names and SQL
 * conditions. The shared cattle and common code builds its queries from these strings, so one
 * instance is made on first use and handed out by reference. A change of a database column has to
 * be repeated here by hand.
 */
#include "milkrecordingprofile.h"

namespace krave {

namespace {

common::MilkRecordingProfile makeProfile()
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
    a.shortNumber = "CS4";
    a.breedNote = "NAPOMRASA";
    a.noRight = "NEMAPRAVO";
    a.listed = QStringLiteral("g.STATUS <> 'I' AND g.NEAKTIVAN = 0");
    // The listed condition without the heifers: an active heifer passes the one above and fails
    // this one. A NULL in a tested column makes either condition unknown, not true.
    a.cows = QStringLiteral("g.STATUS <> 'I' AND g.JUNICA = 0 AND g.NEAKTIVAN = 0");
    // The cow's row keeps her recording state.
    p.state.number = "RBR";
    p.state.lastCalving = "DATUM_T";
    p.state.lastClosed = "ZADNJALAKT";
    common::MilkRecordingProfile::Owners &o = p.owners;
    o.table = "VLASNICI";
    o.code = "SH_VLASNIKA";
    o.name = "IME";
    o.place = "SH_MESTA";
    o.inactive = "NEAKTIVAN";
    o.address = "ADRESA";
    o.phone = "TELEFON1";
    o.secondPhone = "TELEFON2";
    o.personalNumber = "JMBG";
    o.holding = "BPG";
    o.laboratoryNumber = "SHKVIRN";
    o.barcodeNumber = "IDPO_G";
    o.lastMilking = "POSLEDNJAMUZA";
    o.keepsAnimals = "GOVEDA";
    o.placeKey = "Po_ShMesta";
    // Filled by position, like the other brace lists below, so the names must follow the order in
    // which the struct declares its members.
    p.places = {"MESTA", "SH_MESTA", "NAZIV"};
    p.remarks = {"RNAP", "IDG", "NAPOMENA"};
    common::MilkRecordingProfile::Events &e = p.events;
    e.table = "Promene";
    e.identifier = "IDG";
    e.rowId = "RECID";
    e.controlDate = "DATUM_L";
    e.number = "RBR";
    e.milking = "JV";
    e.morning = "JUTRO";
    e.evening = "VECE";
    e.status = "STATUS_L";
    e.calvingDate = "DATUM_T";
    e.parity = "PARITET";
    e.calfSex = "POL";
    e.calfTattoo = "TBRT";
    e.calfIdentifier = "ID_TELETA";
    e.serviceDate = "DAT_OS";
    e.serviceSire = "BIK_OS";
    e.course = "TOK";
    e.calvingStatus = "STATUS_T";
    e.mark = "OZNAKA";
    e.remark = "IME_GRLA";
    p.services = {"Osemen", "IDG", "DATUM_O", "BIK_OS", "NALAZ", "BRPOTVRDE"};
    p.sires = {"BIKOVI", "HB", "IME_BIKA", "RASA", "GR1"};
    p.ownerNotes = {"VLANAPOM", "SH_VLASNIKA", "DATUM", "NAPOMENA"};
    p.journal = {"FPromene", "SH_VLASNIKA", "DATUM", "DUGUJE", "POTRAZUJE"};
    common::MilkRecordingProfile::Schedule &w = p.schedule;
    w.table = "QSpisak";
    w.ownerKey = "po_shvlasnika";
    w.sequence = "RBR";
    w.owner = "SH_VLASNIKA";
    // RBR, the owner, this count and the 23 zeros below are together the 26 columns that
    // perOwnerInsert() names.
    w.count = "UKUPNO";
    // The schedule's other counts, written 0.
    w.zeros = {"KSAHB",    "KBEZHB",   "JSAHB",   "JBEZHB",  "HFKRAVA", "HFJUNICA",    "SIMKRAVA", "SIMJUNICA",
               "BSKRAVA",  "BSJUNICA", "SLOBODNO", "VEZANO", "UKGOVEDA", "MPROSEK",    "UKMLEKA",  "UKLAKTACIJA",
               "SARB",     "PODMLADAK", "UKDANA", "UKMM",    "UKPROT",  "MMPROC",      "PROTPROC"};
    // Does not test NEAKTIVAN, unlike the cows condition, so an inactive cow whose status is not
    // 'I' still counts in the schedule.
    w.animals = QStringLiteral("g.STATUS <> 'I' AND g.JUNICA = 0");
    return p;
}

} // namespace

const common::MilkRecordingProfile &milkRecordingProfile()
{
    static const common::MilkRecordingProfile profile = makeProfile();
    return profile;
}

} // namespace krave
