/*
 * Fills plain value structs that tell the shared season recording code which table and column
 * labels, messages and limits to work with; nothing here opens a table. The season profile comes
 * first, and the send profile copies its pairings, owners and animals from it, so both read the
 * same columns. The send rules and the result layout stand apart from it and leave every field
 * they don't set at its struct's default.
 */
#include "smallruminantprofile.h"

using namespace Qt::StringLiterals;

namespace flock::laboratory {
using namespace ::common;
using namespace ::common::laboratory;

SeasonProfile smallRuminantSeasonProfile(const QByteArray &animalTable)
{
    SeasonProfile p;
    // A reference, like the other short names below, so that the assignments land in the profile
    // that is returned; a copy would be lost.
    PairingColumns &u = p.pairings;
    u.table = "UPARENO";
    u.barcodeKey = "PO_BCODE";
    u.animalKey = "PO_IDG";
    u.barcode = "BCODE";
    u.animal = "IDG";
    u.date = "DATUM";
    u.milk = "MLEKO";
    u.status = "STATUS_L";
    u.fat = "MM";
    u.protein = "PROTEINI";
    u.taken = "PREUZET";
    u.booked = "UKNJIZEN";
    u.owner = "SH_VLASNIKA";
    u.sequence = "RB";
    p.pairingTattoo = "TETOVIR";

    RecordedAnimalColumns &a = p.animals;
    a.table = animalTable;
    a.identifierKey = "PO_ACS";
    a.identifier = "ACS";
    a.owner = "SH_VLASNIKA";
    a.tattoo = "TETOVIR";

    RecordingOwnerColumns &o = p.owners;
    o.table = "VLASNICI";
    o.codeKey = "PO_SHVLASNIKA";
    o.code = "SH_VLASNIKA";
    o.interval = "INTERVAL";
    o.lastMilking = "POSLEDNJAMUZA";
    o.laboratoryNumber = "SHKVIRN";

    p.births = {"PJAG", "IDM", "DATUM"};

    SeasonTestDayColumns &t = p.testDays;
    t.table = "KMLEKO";
    t.barcodeKey = "PO_BCODE";
    t.barcode = "BCODE";
    t.owner = "SH_VLASNIKA";
    t.tattoo = "TETOVIR";
    t.identifier = "ID";
    t.year = "GODINA";
    t.date = "DATUM";
    t.morning = "JUTRO";
    t.evening = "VECE";
    t.total = "SVEGA";
    t.protein = "PROT_PROC";
    t.fat = "MM_PROC";
    t.fatCorrected = "MMKOR";
    t.milk24 = "MLEKAKG24";
    t.fat24 = "MMKG24";
    t.factor = "FAKTOR";
    t.covariance = "KOVARIJANSA";
    t.fatFactor = "FAKTORMAST";
    t.daysInMilk = "UKDANA";
    t.milking = "JV";
    t.interval = "INTERVAL";

    SeasonLactationColumns &l = p.lactations;
    l.table = "KPROIZ";
    l.owner = "SH_VLASNIKA";
    l.tattoo = "TETOVIR";
    l.identifier = "ID";
    l.year = "GODINA";
    l.number = "RBLAKT";
    l.status = "STATUSL";
    l.remark = "PRIMEDBA";
    l.start = "DATUM";
    l.lastDate = "DATUMZ";
    l.length = "DUZINA_LAK";
    l.milk = "MLEKA_KG";
    l.fatKg = "MMKG";
    l.proteinKg = "PROTKG";
    l.fatPercent = "MM_PROC";
    l.proteinPercent = "PROT_PROC";

    // Both lists are positional. The milk table fills the four middle roles and leaves the last
    // empty, the fat table does the reverse, so each {} holds a place: drop one and "F" slides
    // into another role.
    p.milkFactors = {"FMLEKO", "DINTERVAL", "GINTERVAL", "JF", "JK", "VF", "VK", {}};
    p.fatFactors = {"FMAST", "DINTERVAL", "GINTERVAL", {}, {}, {}, {}, "F"};

    SeasonTexts &x = p.texts;
    x.noBirth = u"Nema podataka o datumu jarenja!"_s;
    x.dateBeforeStart = u"Datum početka laktacije nije dobar! (Proverite datum jarenja)"_s;
    x.notWritten = u"Podaci o laktaciji nisu upisani, pokušajte ponovo! E:"_s;
    x.unpaired = u"Nema barkoda ?"_s;
    x.noAnimal = u"Nema grla ili vlasnika ?"_s;
    x.notComputed = u"Nije preneto, greška pri upisu kontrole!"_s;
    x.closed = u"Lakt. br. %1 je već zaključena!"_s;
    // In the season check's tests a test day 300 days after the birth is accepted and one 301 days
    // after it is refused.
    p.dayLimit = 300;
    p.ownerCodeLength = 4;
    return p;
}

LaboratoryProfile smallRuminantSendProfile(const SeasonProfile &season)
{
    LaboratoryProfile p;
    p.pairings = season.pairings;
    p.owners = season.owners;
    p.animals = season.animals;
    p.sendHeader = u"BARCODE;IDG;MLEKO;KVIRN;DAN;"_s;
    return p;
}

SendFileRules smallRuminantSendRules(const QString &prefix)
{
    SendFileRules r;
    r.prefix = prefix;
    r.everyPairing = true;
    r.orderKey = "PO_BCODE";
    r.noDaysInMilk = true;
    return r;
}

ResultLayout smallRuminantResultLayout()
{
    ResultLayout layout;
    // Columns count from one: in "B1;RS123;;5.10;x;6.20;y;;;1.70;rest" the tenth is 1.70. The
    // minimum may not drop below dayMilk, or a short line would pass without that column.
    layout.minColumns = 10;
    layout.dayMilk = 10;
    layout.columns = 10;
    return layout;
}

} // namespace flock::laboratory
