/*
 * Describes this program's tables to the shared laboratory code as one profile of key and column
 * names. A builder fills the groups in turn, and the accessor builds the profile once and lends it
 * out; importResultFile hands it to each import run. These are plain strings, so a misspelled name
 * still compiles.
 */
#include "laboratoryprofile.h"

#include "krave/lactations/lactationprofile.h"

namespace krave {

namespace {

common::laboratory::LaboratoryProfile makeLaboratoryProfile()
{
    common::laboratory::LaboratoryProfile p;
    p.lactation = lactationProfile();

    // A reference into `p`, as are the groups below: the assignments land in the profile that is
    // returned.
    common::laboratory::PairingColumns &u = p.pairings;
    u.table = "UPARENO";
    u.barcodeKey = "PO_BCODE";
    u.animalKey = "PO_IDG";
    u.barcode = "BCODE";
    u.animal = "IDG";
    u.date = "DATUM";
    u.milk = "MLEKO";
    u.milking = "JV";
    u.status = "STATUS_L";
    u.fat = "MM";
    u.protein = "PROTEINI";
    u.taken = "PREUZET";
    u.booked = "UKNJIZEN";
    u.owner = "SH_VLASNIKA";
    u.shortNumber = "CS4";
    u.sequence = "RB";

    // A column name has meaning only within its group: DATUM is the birth date here but the
    // control date in the pairings.
    common::laboratory::RecordedAnimalColumns &g = p.animals;
    g.table = "GRLA";
    g.identifierKey = "Po_IDG";
    g.identifier = "IDG";
    g.owner = "SH_VLASNIKA";
    g.number = "RBR";
    g.lastCalving = "DATUM_T";
    g.lastControl = "ZADNJAKONTROLA";
    g.lastClosed = "ZADNJALAKT";
    g.morning = "JUTRO";
    g.evening = "VECE";
    g.tattoo = "TETOVIR_GR";
    g.place = "SH_MESTA";
    g.breed = "RASA";
    g.birth = "DATUM";
    // findCowForRead writes CS4 into its own query, so renaming the column means changing both
    // places.
    g.shortNumber = "CS4";

    common::laboratory::RecordingOwnerColumns &o = p.owners;
    o.table = "VLASNICI";
    o.codeKey = "Po_ShVlasnika";
    o.code = "SH_VLASNIKA";
    o.interval = "INTERVAL";
    o.lastMilking = "POSLEDNJAMUZA";
    o.lastControl = "POSLEDNJAKONTROLA";
    o.laboratoryNumber = "SHKVIRN";

    common::laboratory::BookedTestDayColumns &t = p.testDays;
    t.barcodeKey = "PO_BCODE";
    t.barcode = "BCODE";
    t.order = "NALOG";
    t.daysInMilk = "UKDANA";
    t.factor = "FAKTOR";
    t.covariance = "KOVARIJANSA";
    t.fatFactor = "FAKTORMAST";
    t.milk24 = "MLEKAKG24";
    t.fat24 = "MMKG24";
    t.interval = "GPR1";

    p.testDayOrder = QStringLiteral("LAKT");
    // The last name ends with a semicolon too.
    p.sendHeader = QStringLiteral("BARCODE;IDG;MLEKO;KVIRN;DAN;");
    return p;
}

} // namespace

const common::laboratory::LaboratoryProfile &laboratoryProfile()
{
    // Built at the first call and kept until the program ends, so callers may hold the reference.
    static const common::laboratory::LaboratoryProfile profile = makeLaboratoryProfile();
    return profile;
}

} // namespace krave
