/*
 * Starts from the cattle family's milk-recording profile and writes over it the table and column
 * names and the condition that hold for Krave. Whatever is not set here keeps the family's value.
 * The names are plain strings that the compiler cannot check against the database.
 */
#include "kravemilkrecordingprofile.h"

#include "families/cattle/milkrecording/milkfills.h"

namespace krave {

namespace {

// The cattle layout's fill, with the work list's print, the cows it takes,
// the remarks, test days and calvings, the bulls, the owners' notes and journal.
common::MilkRecordingProfile makeMilkRecordingProfile()
{
    common::MilkRecordingProfile p = cattle::milkRecordingProfile();
    common::MilkRecordingProfile::Animals &a = p.animals;
    a.shortNumber = "CS4";
    a.breedNote = "NAPOMRASA";
    a.noRight = "NEMAPRAVO";
    // The condition needs the animal table under the alias g. Heifers (JUNICA = 1) fail it, and so
    // does a row with NULL in one of the three columns.
    a.cows = QStringLiteral("g.STATUS <> 'I' AND g.JUNICA = 0 AND g.NEAKTIVAN = 0");
    p.state.lastClosed = "ZADNJALAKT";
    common::MilkRecordingProfile::Owners &o = p.owners;
    o.secondPhone = "TELEFON2";
    o.barcodeNumber = "IDPO_G";
    o.lastMilking = "POSLEDNJAMUZA";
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
    p.sires = {"BIKOVI", "HB", "IME_BIKA", "RASA", "GR1"};
    p.ownerNotes = {"VLANAPOM", "SH_VLASNIKA", "DATUM", "NAPOMENA"};
    p.journal = {"FPromene", "SH_VLASNIKA", "DATUM", "DUGUJE", "POTRAZUJE"};
    return p;
}

} // namespace

const common::MilkRecordingProfile &milkRecordingProfile()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const common::MilkRecordingProfile profile = makeMilkRecordingProfile();
    return profile;
}

} // namespace krave
