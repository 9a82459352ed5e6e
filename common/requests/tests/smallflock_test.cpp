// A herd-book request over the small flock: sheep keyed on ACS, their lambings
// in the lambing register by the dam's IDM, the request's tables REQ_*. The
// fill, the owner rows, the last lambing, the holdings, the send in one
// transaction and the take-over land in the flock's own tables; the request
// windows' animal picker and line form read the flock's sheep and write its
// lines (the head as its windows keep it, RQW.dict).

#include "common/frame/profile.h"
#include "common/requests/centralexchange.h"
#include "common/requests/holdingsfill.h"
#include "common/requests/lineprofile.h"
#include "common/requests/requestwindows.h"

#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/REQ_GAZDINSTVA.h"
#include "smallherd_dict/tables/REQ_CENTRALNI.h"
#include "smallherd_dict/tables/REQ_STAVKE.h"
#include "smallherd_dict/tables/REQ_VLASNICI.h"
#include "smallherd_dict/tables/REQ_ZAHTEV.h"
#include "smallherd_dict/tables/RQW_ZAHTEV.h"
#include "smallherd_dict/tables/Rase.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/tabledef.h"
#include "platform/ui/form/formfield.h"
#include "procedurewindows.h"

#include <QtCore/QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace common::requests;
using RequestOutcome = common::requests::SendOutcome;
using RequestStep = common::requests::SendStep;

namespace {

// Bound as :org_id when lines are filled; the window tests store the same number as a program
// setting and expect it back in the lines' IDOOO.
const QString kOrg = u"1234"_s;

// The flock's request: a line per ewe with its owner, tattoo, birth and breed,
// the holding left for the holdings' fill; ewes without a number, live, of the
// office and breed asked; a first lambing in the period when asked.
RequestProfile flockProfile(const data::Dialect &d)
{
    // Nearly every role is named here because the flock's tables are keyed and named differently
    // from the cattle programs' tables.
    RequestProfile p;
    p.head = u"REQ_ZAHTEV"_s;
    p.owners = u"REQ_VLASNICI"_s;
    p.lines = u"REQ_STAVKE"_s;
    p.centralLines = u"REQ_CENTRALNI"_s;
    p.centralStatus = u"REQ_STATUS"_s;
    p.animals = u"Ovce"_s;
    p.events = u"PJAG"_s;
    p.lineAnimal = u"ACS"_s;
    p.lineOwner = u"SH_VLASNIKA"_s;
    p.animalIdentifier = u"ACS"_s;
    p.animalHolding = u"HID"_s;
    // The lambing rows have an ACS of their own, which the test data fills with L1, L2 and so on,
    // so the ewe must be looked up through IDM.
    p.eventAnimal = u"IDM"_s;
    p.eventDate = u"DATUM"_s;
    // These two columns hold the ewe's last lambing, despite the role's name; her own birth goes
    // into DATUMR.
    p.lineBirthDay = u"DATUM_T"_s;
    p.lineBirthDate = u"DATUM_T1"_s;
    p.holdingNumber = u"HID"_s;
    p.holdingAddress = u"HIDADRESA"_s;
    p.holdingPlace = u"HIDMESTO"_s;
    p.holdingOwner = u"SH_VLASNIKA"_s;
    // Must be the alias the source below gives to Ovce, since the copied columns are prefixed with
    // it.
    p.animalAlias = u"o"_s;
    // The office is reached through the owner's place, so a ewe's office changes with her owner's
    // place.
    p.source = u"{Ovce} o LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = o.SH_VLASNIKA "
               "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"_s;
    p.sourceTables = {u"Ovce"_s, u"VLASNICI"_s, u"MESTA"_s};
    // HID and HB also exist in Ovce. Naming them here keeps the register's values out of the new
    // line, so the holding stays empty until fillMissingHoldings looks it up.
    const QList<LineColumn> named{
        {u"BROJ"_s, u":broj"_s},
        {u"IDOOO"_s, u":org_id"_s},
        {u"DATUMR"_s, numberOrZero(u"o.DATUM"_s), true},
        {u"HID"_s, u"''"_s},
        {u"DATUM_T"_s, u"0"_s},
        {u"DATUM_T1"_s, d.dayToDate(u"0"_s)},
        {u"HB"_s, u"''"_s},
        {u"ODBIJEN"_s, u"0"_s},
        {u"KOD"_s, u"''"_s},
    };
    // ACS, SH_VLASNIKA, TETOVIR and RASA are not named above; they reach the line from the columns
    // of the same name in Ovce.
    p.lineColumns = lineColumnsInOrder(named, *smallherd::dictionary().table("REQ_STAVKE"),
                                       *smallherd::dictionary().table("Ovce"), p.animalAlias);
    // An empty or NULL status counts as live. A ewe whose owner has no known place has a NULL
    // office and is left out.
    p.eligibility = u"COALESCE(o.HB, '') = '' AND COALESCE(o.STATUS, '') <> 'I' AND o.POL = 'Ž' "
                    "AND m.SH_SLUZBE = :sluzba AND o.RASA = :rasa"_s;
    // First lambing is judged by dates: none before the period and at least one in it. For 1
    // January to 30 June 2025, RS100 passes with 10 February 2025, while RS101 fails because of 1
    // February 2024.
    p.firstCalver = u"NOT EXISTS (SELECT 1 FROM {PJAG} j WHERE j.IDM = o.ACS AND j.DATUM < :od) "
                    "AND EXISTS (SELECT 1 FROM {PJAG} j WHERE j.IDM = o.ACS AND j.DATUM BETWEEN :od AND :do)"_s;
    p.takeOverSet = {{u"HB"_s, u"c.HB"_s}};
    p.takeOverCentral = u"COALESCE(c.HB, '') <> '' AND COALESCE(c.ODBIJEN, 0) = 0"_s;
    p.takeOverAnimal = u"COALESCE(a.HB, '') = ''"_s;
    return p;
}

// Seeds request 1 and eight sheep: the first three satisfy the eligibility rules, and each of the
// other five breaks exactly one. A change to this data shifts the counts expected in the tests
// below.
class FlockRequestTest : public datatest::DatabaseTest
{
protected:
    FlockRequestTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // Without a session there is nothing to seed, and the lines below would dereference a null
        // pointer.
        if (!session)
            return;
        // Built here because the dialect is known only once the session exists.
        profile = flockProfile(session->dialect());
        // Office 3 is the one the selection asks for; office 4 exists so that owner 003 falls
        // outside it.
        datatest::insertRow<smallherd::MESTA>(*session, [](smallherd::MESTA &m) { m.SH_MESTA = u"21000"_s; m.SH_SLUZBE = 3; });
        datatest::insertRow<smallherd::MESTA>(*session, [](smallherd::MESTA &m) { m.SH_MESTA = u"11000"_s; m.SH_SLUZBE = 4; });
        for (const auto &[code, place] : {std::pair{u"001"_s, u"21000"_s}, {u"002"_s, u"21000"_s}, {u"003"_s, u"11000"_s}})
            datatest::insertRow<smallherd::VLASNICI>(*session, [&](smallherd::VLASNICI &v) { v.SH_VLASNIKA = code; v.SH_MESTA = place; });
        // The one holding on record. Sheep of the other owners stand on H2, which has no row, so
        // the holdings' fill finds nothing for them.
        datatest::insertRow<smallherd::REQ_GAZDINSTVA>(*session, [](smallherd::REQ_GAZDINSTVA &h) {
            h.SH_VLASNIKA = u"001"_s; h.HID = u"H1"_s; h.HIDADRESA = u"Salaš 5"_s; h.HIDMESTO = u"Kać"_s;
        });
        struct Ewe { const char *acs, *owner, *sex, *breed, *status, *hb; };
        const Ewe ewes[] = {
            {"RS100", "001", "Ž", "PRAMENKA", "", ""},     // first lambing in the period
            {"RS101", "001", "Ž", "PRAMENKA", "", ""},     // lambed before the period too
            {"RS102", "002", "Ž", "PRAMENKA", "", ""},     // no lambing
            {"RS103", "002", "M", "PRAMENKA", "", ""},     // a ram
            {"RS104", "002", "Ž", "PRAMENKA", "I", ""},    // culled
            {"RS105", "002", "Ž", "PRAMENKA", "", "HB9"},  // has a number
            {"RS106", "003", "Ž", "PRAMENKA", "", ""},     // another office
            {"RS107", "001", "Ž", "VIRTEMBERG", "", ""},   // another breed
        };
        for (const Ewe &e : ewes)
            datatest::insertRow<smallherd::Ovce>(*session, [&](smallherd::Ovce &o) {
                // The tattoo is the last three characters of the ACS, RS100 giving 100, so
                // expected rows can be read off the number.
                o.ACS = QString::fromUtf8(e.acs); o.TETOVIR = o.ACS.right(3); o.SH_VLASNIKA = QString::fromUtf8(e.owner);
                o.POL = QString::fromUtf8(e.sex); o.RASA = QString::fromUtf8(e.breed); o.STATUS = QString::fromUtf8(e.status);
                // All sheep share one birth date, which lets the line form's test compare against
                // a single day.
                o.HB = QString::fromUtf8(e.hb); o.HID = o.SH_VLASNIKA == u"001"_s ? u"H1"_s : u"H2"_s; o.DATUM = core::dayNumber(2023, 3, 1);
            });
        int n = 0;
        // RS100's second lambing, in September, lies after the request date and must not appear as
        // her last one. RS101's lambing of 2024 lies before the period and costs her the
        // first-lambing rule.
        for (const auto &[dam, day] : {std::pair{"RS100", core::dayNumber(2025, 2, 10)}, {"RS100", core::dayNumber(2025, 9, 1)},
                                       {"RS101", core::dayNumber(2024, 2, 1)}, {"RS101", core::dayNumber(2025, 3, 1)}})
            datatest::insertRow<smallherd::PJAG>(*session, [&](smallherd::PJAG &j) {
                // The running number keeps RECNO and the lamb's ACS distinct from row to row.
                j.IDM = QString::fromUtf8(dam); j.DATUM = day; j.RECNO = QString::number(++n); j.ACS = u"L"_s + j.RECNO;
            });
        datatest::insertRow<smallherd::REQ_ZAHTEV>(*session, [&](smallherd::REQ_ZAHTEV &h) { h.BROJ = 1; h.DATUM = requestDate; });
    }

    // The period is passed in both cases, but without firstOnly it excludes nobody: RS102, who has
    // no lambing at all, is still taken.
    Selection selection(bool firstOnly) const
    {
        return {.service = 3, .breed = u"PRAMENKA"_s, .withoutLinear = false, .firstCalversOnly = firstOnly,
                .from = core::dayNumber(2025, 1, 1), .to = core::dayNumber(2025, 6, 30)};
    }

    RequestProfile profile;
    // Lies between RS100's two lambings. Moving it past 1 September 2025 would change the last
    // lambing expected for her.
    const qint32 requestDate = core::dayNumber(2025, 8, 1);
};

// Runs the tests of this fixture once for each database engine in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, FlockRequestTest, HB_ENGINES);

// Fills the same request twice, without and with the first-lambing rule, and compares both the
// lines and the owner rows with the expected ones.
TEST_P(FlockRequestTest, FillTakesTheEwesOfTheRulesIntoTheFlocksLines)
{
    struct Case { bool firstOnly; QStringList lines; QStringList owners; };
    const Case cases[] = {
        // A line carries the last lambing up to the request date (NULL, shown -1, without one).
        {false, {u"RS100|001|100|PRAMENKA|"_s + QString::number(core::dayNumber(2025, 2, 10)),
                 u"RS101|001|101|PRAMENKA|"_s + QString::number(core::dayNumber(2025, 3, 1)), u"RS102|002|102|PRAMENKA|-1"_s},
         {u"001|2|0"_s, u"002|1|0"_s}},
        {true, {u"RS100|001|100|PRAMENKA|"_s + QString::number(core::dayNumber(2025, 2, 10))}, {u"001|1|0"_s}},
    };
    for (const Case &c : cases) {
        // Empties the request first, so the second case is not measured against lines left by the
        // first.
        ASSERT_TRUE(clearRequest(*session, profile, 1).ok());
        const StepResult r = fillRequest(*session, profile, kOrg, 1, requestDate, selection(c.firstOnly), false);
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
        EXPECT_EQ(r.rows, c.lines.size());
        // The -1 makes a NULL lambing day distinguishable from a stored 0.
        EXPECT_EQ(rows(u"SELECT ACS, SH_VLASNIKA, TETOVIR, RASA, COALESCE(DATUM_T, -1) FROM {REQ_STAVKE} WHERE BROJ = 1 ORDER BY ACS"_s)
                      .join(u' ').toStdString(),
                  c.lines.join(u' ').toStdString());
        // The owner rows follow from the lines: RS100 and RS101 give owner 001 the count 2. In the
        // second case owner 002 has no line left and so no row.
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA, GOTOV FROM {REQ_VLASNICI} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s), c.owners);
    }
    // Request 1 is the highest head on file, so the next free number is 2.
    EXPECT_EQ(nextRequestNumber(*session, profile), 2);
}

TEST_P(FlockRequestTest, LinesTakeTheirHoldingAndOneEweIsReplaced)
{
    // The unfiltered fill gives three lines with an empty holding, the state the next step starts
    // from.
    ASSERT_TRUE(fillRequest(*session, profile, kOrg, 1, requestDate, selection(false), false).ok());
    const StepResult h = fillMissingHoldings(*session, profile, 1, u"REQ_GAZDINSTVA"_s);
    ASSERT_TRUE(h.ok()) << h.message().toStdString();
    EXPECT_EQ(h.rows, 2);   // the ewe of owner 002 stands on a holding the table does not know
    EXPECT_EQ(rows(u"SELECT ACS, HID, HIDADRESA, HIDMESTO FROM {REQ_STAVKE} ORDER BY ACS"_s),
              (QStringList{u"RS100|H1|Salaš 5|Kać"_s, u"RS101|H1|Salaš 5|Kać"_s, u"RS102|||"_s}));

    // RS106 belongs to office 4 and the fill passed it over, but an animal named outright is taken
    // regardless of the office. It had no line before; the call adds one together with the row of
    // owner 003.
    ASSERT_TRUE(replaceAnimalLine(*session, profile, kOrg, 1, requestDate, u"RS106"_s).ok());
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA FROM {REQ_VLASNICI} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"001|2"_s, u"002|1"_s, u"003|1"_s}));
}

// Tries the send three times on one request: stopped before the totals, cut off at the commit,
// then let through. The numbers of the centre are then played in by hand and taken over.
TEST_P(FlockRequestTest, SendWritesEveryCentralRowInOneTransactionAndTheNumbersComeBack)
{
    ASSERT_TRUE(fillRequest(*session, profile, kOrg, 1, requestDate, selection(false), false).ok());
    // A failure before the head's totals leaves no central row, no status and no code.
    const RequestOutcome failed = sendRequest(*session, profile, 1, {kOrg, requestDate, 7, [](RequestStep step) -> data::Result {
        // The hook is told the step about to be done; an error returned from it makes the send
        // fail there, while an empty result lets it go on.
        if (step == RequestStep::HeadTotals)
            return data::Error(data::BackEndError, u"stop"_s);
        return {};
    }});
    EXPECT_EQ(failed.status, RequestOutcome::Failed);
    // What became of the request and what to do first, the engine's words after.
    EXPECT_EQ(failed.message, u"Zahtev nije poslat u GOO: ništa od zahteva nije upisano ni u GOO ni u zahtev, sve je "
                              "ostalo kao pre slanja. Proverite vezu sa serverom GOO i pošaljite zahtev ponovo.\n"
                              "Transaction Error - 90 # stop"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REQ_CENTRALNI}"_s), QStringList{u"0"_s});
    // The connection gone while the send committed: the rows may have reached the server.
    const RequestOutcome lost = sendRequest(*session, profile, 1, {kOrg, requestDate, 7, [](RequestStep step) -> data::Result {
        // The same hook at the last step, with the code for a lost connection. The outcome is
        // again Failed, but the message must say the result is unknown instead of promising that
        // nothing was written.
        if (step == RequestStep::Commit)
            return data::Error(data::ConnectionLost, u"gone"_s);
        return {};
    }});
    EXPECT_EQ(lost.status, RequestOutcome::Failed);
    EXPECT_EQ(lost.message, u"Veza sa serverom GOO je prekinuta dok je slanje zahteva završavano, pa se ne zna da li "
                            "je zahtev stigao u GOO. Kada se veza uspostavi, pogledajte poslato i po potrebi pošaljite "
                            "zahtev ponovo.\nTransaction Error - 92 # gone"_s);
    // In this simulated loss nothing was kept, so the central rows, the status and the lines'
    // codes are all checked to be absent.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REQ_CENTRALNI}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REQ_STATUS}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REQ_STAVKE} WHERE KOD <> ''"_s), QStringList{u"0"_s});

    // No hook this time. That the same request goes through shows the two failed attempts left it
    // fit to be sent.
    const RequestOutcome sent = sendRequest(*session, profile, 1, {kOrg, requestDate, 7, {}});
    ASSERT_EQ(sent.status, RequestOutcome::Sent) << sent.message.toStdString();
    EXPECT_EQ(sent.lines, 3);
    // The code is made during the send, so the expected rows are built from sent.code; every
    // central row has to carry that one code.
    EXPECT_EQ(rows(u"SELECT ACS, KOD FROM {REQ_CENTRALNI} ORDER BY ACS"_s),
              (QStringList{u"RS100|"_s + sent.code, u"RS101|"_s + sent.code, u"RS102|"_s + sent.code}));
    // The head receives the totals, three ewes of two owners, and the same code as the central
    // rows.
    EXPECT_EQ(rows(u"SELECT UKGRLA, UKVLASNIKA, KOD FROM {REQ_ZAHTEV}"_s), QStringList{u"3|2|"_s + sent.code});

    // The centre issues RS100 a number, refuses RS101 and leaves RS102 without one.
    exec(u"UPDATE {REQ_CENTRALNI} SET HB = CASE WHEN ACS = 'RS102' THEN '' ELSE 'HB1' END, "
         "ODBIJEN = CASE WHEN ACS = 'RS101' THEN 1 ELSE 0 END"_s);
    // Stands in for the centre finishing its work; the last check of the test looks for the same
    // mark on the flock's own head.
    exec(u"UPDATE {REQ_STATUS} SET OBRADJEN = 1"_s);
    bool found = false;
    ASSERT_TRUE(checkStatus(*session, profile, kOrg, 1, &found));
    EXPECT_TRUE(found);
    // Takes the code of the successful send, which ties the central rows to this request.
    const StepResult taken = takeOverNumbers(*session, profile, kOrg, 1, sent.code, false);
    ASSERT_TRUE(taken.ok()) << taken.message().toStdString();
    // RS101 holds HB1 in its central row too, but its refusal outweighs the number, and RS102 has
    // an empty one. That leaves RS100.
    EXPECT_EQ(taken.rows, 1);
    EXPECT_EQ(rows(u"SELECT ACS FROM {Ovce} WHERE HB = 'HB1'"_s), QStringList{u"RS100"_s});
    EXPECT_EQ(rows(u"SELECT OBRADJEN FROM {REQ_ZAHTEV}"_s), QStringList{u"1"_s});
}

// Each of the four roles is emptied in turn; the fill must answer BadDeclaration, name the role,
// and write nothing.
TEST_P(FlockRequestTest, AProfileLeavingARoleEmptyIsRefusedBeforeAnyRow)
{
    // A pointer to member lets one loop blank a different role in each case.
    struct Case { QString RequestProfile::*role; const char *name; };
    const Case cases[] = {
        {&RequestProfile::lineAnimal, "lineAnimal"},
        {&RequestProfile::animalIdentifier, "animalIdentifier"},
        {&RequestProfile::eventAnimal, "eventAnimal"},
        {&RequestProfile::animalAlias, "animalAlias"},
    };
    ASSERT_TRUE(clearRequest(*session, profile, 1).ok());   // the tables are there
    for (const Case &c : cases) {
        // Works on a fresh copy, so one role is empty at a time and the message can be tied to it.
        RequestProfile unfilled = profile;
        // The member access binds tighter than the pointer-to-member operator, so this reads
        // c.role first and then applies it to the copy.
        unfilled.*c.role = QString();
        const StepResult r = fillRequest(*session, unfilled, kOrg, 1, requestDate, selection(false), false);
        EXPECT_EQ(r.result.code(), data::BadDeclaration) << c.name;
        EXPECT_TRUE(r.result.text().contains(QLatin1String(c.name))) << r.result.text().toStdString();
    }
    // Counts lines of any request, so a row written under a wrong number would show as well.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REQ_STAVKE}"_s), QStringList{u"0"_s});
    // The send has the same guard: without a table for the central rows it fails instead of going
    // ahead.
    RequestProfile noCentral = profile;
    noCentral.centralLines.clear();
    EXPECT_EQ(sendRequest(*session, noCentral, 1, {kOrg, requestDate, 7, {}}).status, RequestOutcome::Failed);
}

// The flock's request windows: its record types, its head as the windows keep
// it, and its columns by name (the flock's owners keep a name and a place only).
struct FlockWindows
{
    using ZAHTEVHB = smallherd::RQW_ZAHTEV;
    using ZAHTEVHBV = smallherd::REQ_VLASNICI;
    using ZAHTEVHBS = smallherd::REQ_STAVKE;
    using HBBROJ = smallherd::REQ_CENTRALNI;
    using VLASNICI = smallherd::VLASNICI;
    using MESTA = smallherd::MESTA;
    using Rase = smallherd::Rase;
    using Sluzbe = smallherd::Sluzbe;

    static RequestProfile profile(const data::Dialect &d)
    {
        RequestProfile p = flockProfile(d);
        // The engine must work on the head the windows show. With the inherited REQ_ZAHTEV the
        // windows and the engine would use two different request rows.
        p.head = u"RQW_ZAHTEV"_s;
        return p;
    }
    static RequestWindowFields windowFields()
    {
        // Columns and keys are given as text, so a misspelt one still compiles; fieldNamed answers
        // -1 for a name the table lacks.
        RequestWindowFields w;
        w.lineColumns = {{u"ACS"_s, u"ACS"_s, u"@s20"_s}, {u"TETOVIR"_s, u"TETOVIR"_s, u"@s12"_s},
                         {u"RASA"_s, u"RASA"_s, u"@s25"_s}, {u"HB"_s, u"HB"_s, u"@s13"_s}};
        // One assignment fills both lists, giving the lines of one owner and the lines of all
        // owners the same tab.
        w.ownerLineOrders = w.allLineOrders = {{u"&1) ACS"_s, u"PO_ACS"_s, u"ACS"_s}};
        w.headWithoutLinear = u"BEZLO"_s;
        w.headFirstCalversOnly = u"SAMOPRVOTELKE"_s;
        w.identifierPrompt = u"ACS:"_s;
        w.lineTattoo = w.animalTattoo = u"TETOVIR"_s;
        // The birth day has different names on the two sides: DATUMR in the line, DATUM in the
        // register.
        w.lineBirth = u"DATUMR"_s;
        w.animalBirth = u"DATUM"_s;
        w.lineBreed = w.animalBreed = u"RASA"_s;
        w.animalKey = u"PO_ACS"_s;
        w.pickerOrders = {{u"&1) ACS"_s, u"PO_VL_ACS"_s, u"ACS"_s}};
        w.pickerColumns = {{u"ACS"_s, u"ACS"_s, u"@s20"_s}, {u"TETOVIR"_s, u"TETOVIR"_s, u"@s13"_s},
                           {u"RASA"_s, u"RASA"_s, u"@s25"_s}};
        // The picker narrows its list by these three: sheep of the current owner whose status is
        // not the culled one.
        w.animalOwner = u"SH_VLASNIKA"_s;
        w.animalStatus = u"STATUS"_s;
        w.culledStatus = u"I"_s;
        w.centralOrders = {{u"&1) ACS"_s, u"PO_KODU"_s}};
        w.centralColumns = {{u"ACS"_s, u"ACS"_s, u"@s20"_s}, {u"HB"_s, u"HB"_s, u"@s13"_s}};
        w.centralRefused = u"ODBIJEN"_s;
        // Designated initialisers have to follow the order in which the members are declared, so a
        // new entry cannot be put just anywhere.
        w.codes = {.ownerCode = u"SH_VLASNIKA"_s, .ownerName = u"NAZIV"_s, .ownerPlace = u"SH_MESTA"_s,
                   .ownerKey = u"PO_SHVLASNIKA"_s, .placeCode = u"SH_MESTA"_s, .placeName = u"NAZIV"_s,
                   .placeOffice = u"SH_SLUZBE"_s, .officeCode = u"SH_SLUZBE"_s, .officeName = u"NAZIV"_s,
                   .officeKey = u"PO_SHSLUZBE"_s, .breedCode = u"RASA"_s, .breedNumber = u"IDRASE"_s,
                   .breedKey = u"PO_RASI"_s};
        return w;
    }
    // The registration calls T::print, so the hook must exist even though these tests print
    // nothing.
    static void print(data::Session &, RequestPrint, const data::FilterExpression &, QWidget *) {}
    // FillHoldings works with the table label in holdings below. The registration takes that label
    // only if it is declared, so leaving it out would still compile and give an empty label.
    static constexpr OwnersTool ownersTool = OwnersTool::FillHoldings;
    static constexpr const char *holdings = "REQ_GAZDINSTVA";
};

// Adds to the flock what the windows need around them: a session of their own, the registered
// procedures, the organisation's setting, and a current request and owner.
class FlockRequestWindowsTest : public FlockRequestTest
{
protected:
    void SetUp() override
    {
        FlockRequestTest::SetUp();
        // A skip or a fatal failure in the base set-up returns from that function alone, so it has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        // A second head row, in the table FlockWindows names; its breed is what the line form
        // compares a chosen sheep with.
        datatest::insertRow<smallherd::RQW_ZAHTEV>(*session, [&](smallherd::RQW_ZAHTEV &h) {
            h.BROJ = 1;
            h.DATUM = requestDate;
            h.RASA = u"PRAMENKA"_s;
        });
        datatest::insertRow<smallherd::REQ_VLASNICI>(*session, [](smallherd::REQ_VLASNICI &v) {
            v.BROJ = 1;
            v.SH_VLASNIKA = u"001"_s;
        });
        // The windows read the current request and owner from the record buffers of this session;
        // the seeding above goes through the other one.
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        procedures = std::make_unique<uitest::ProcedureWindows>(
            folder.filePath(u"Ovce.INI"_s), [](ui::ProcedureRegistry &r) { registerRequestWindows<FlockWindows>(r); });
        // The program's profile names the setting that holds the organisation's number.
        common::Profile profile;
        // This local is the program's profile and hides the fixture's request profile of the same
        // name. It names the setting, and the value stored under that name below is what the
        // windows use as the organisation's number.
        profile.registrationSetting = u"MATICNIBROJ"_s;
        common::setProfile(profile);
        procedures->state.setSetting(u"MATICNIBROJ"_s, kOrg);
        // A reference to the session's own buffer: setting the number and fetching by PO_BROJU
        // loads the rest of the row, breed and date included, into the place the windows read.
        smallherd::RQW_ZAHTEV &head = windows->record<smallherd::RQW_ZAHTEV>();
        head.BROJ = 1;
        ASSERT_TRUE(windows->access<smallherd::RQW_ZAHTEV>().open());
        ASSERT_TRUE(windows->access<smallherd::RQW_ZAHTEV>().fetch(smallherd::RQW_ZAHTEV::Key::PO_BROJU));
        // The owner's code is left out here; the picker's test sets it for each case.
        windows->record<smallherd::REQ_VLASNICI>().BROJ = 1;
    }
    void TearDown() override
    {
        // The procedures go first because their windows work on the session, and the profile is
        // put back so that later tests do not inherit the setting's name.
        procedures.reset();
        windows.reset();
        common::setProfile(common::Profile{});
        FlockRequestTest::TearDown();
    }

    // The first column of every row of the list `name`, opened on the windows' session.
    QStringList listed(const QString &name)
    {
        // The texts are copied out while the window is open, as its rows are not available after
        // the call. A window that does not open is reported with its name, and the list stays
        // empty.
        QStringList out;
        EXPECT_TRUE(procedures->call<ui::ListWindow>(name, ui::RequestCode::None, windows, [&](ui::ListWindow &w) {
            for (int i = 0; i < w.list()->rowCount(); ++i)
                out << w.list()->row(i)->texts.value(0).trimmed();
        })) << name.toStdString();
        return out;
    }

    // Declared before the procedures that use a file in it, and members are destroyed in reverse
    // order, so the folder outlives them.
    QTemporaryDir folder;
    std::shared_ptr<data::Session> windows;
    std::unique_ptr<uitest::ProcedureWindows> procedures;
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockRequestWindowsTest, HB_ENGINES);

// The picker lists the owner's sheep that are not culled, by the flock's own key.
TEST_P(FlockRequestWindowsTest, AnimalPickerListsTheOwnersLiveSheep)
{
    // The fill's rules do not apply to the picker: RS107 of another breed, the ram RS103 and RS105
    // with its number are all offered.
    const struct { const char *owner; QStringList sheep; } cases[] = {
        {"001", {u"RS100"_s, u"RS101"_s, u"RS107"_s}},
        {"002", {u"RS102"_s, u"RS103"_s, u"RS105"_s}},   // RS104 is culled
    };
    for (const auto &c : cases) {
        // The picker takes its owner from this buffer, so changing the code is enough to switch
        // cases.
        windows->record<smallherd::REQ_VLASNICI>().SH_VLASNIKA = QString::fromLatin1(c.owner);
        EXPECT_EQ(listed(u"SelectGrlaVlasnik"_s), c.sheep) << c.owner;
    }
}

// A sheep chosen by its ACS becomes a line of the flock's request, whole from
// the flock's register; one of another breed is warned about and kept.
TEST_P(FlockRequestWindowsTest, LineFormWritesTheSheepIntoTheFlocksLines)
{
    const struct { const char *acs; QStringList warned; } cases[] = {
        {"RS100", {}},
        {"RS107", {u"Na ovom zahtevu mogu biti samo grla rase PRAMENKA!"_s}},
    };
    // The form addresses its entry fields by the field's position in the record.
    const int acs = smallherd::REQ_STAVKE::def().fieldIndex("ACS");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.acs);
        // The message texts pile up over both cases, so the count taken here separates this case's
        // warnings from earlier ones.
        const qsizetype before = procedures->texts().size();
        smallherd::REQ_STAVKE &line = windows->record<smallherd::REQ_STAVKE>();
        // Clears the values left by the previous case; the assignment goes into the session's
        // buffer, which is where the form takes its starting row from.
        line = smallherd::REQ_STAVKE();
        line.BROJ = 1;
        line.SH_VLASNIKA = u"001"_s;
        EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Insert, windows,
                                                     [&](ui::FormWindow &f) {
                                                         // Typed and accepted as a user would, then
                                                         // confirmed. For RS107 both steps must succeed
                                                         // despite the breed warning.
                                                         f.field(acs)->typeText(QString::fromLatin1(c.acs));
                                                         EXPECT_TRUE(f.field(acs)->accept());
                                                         EXPECT_TRUE(f.pressOk());
                                                     }));
        EXPECT_EQ(procedures->texts().mid(before), c.warned);
    }
    // The form's own row takes the request and the owner shown, and the
    // engine's complete line replaces it: no line is left outside the request.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REQ_STAVKE}"_s), QStringList{u"2"_s});
    const qint32 born = core::dayNumber(2023, 3, 1);
    // Only the ACS was typed; tattoo, breed and birth must have come from the register, and IDOOO
    // from the setting.
    EXPECT_EQ(rows(u"SELECT ACS, TETOVIR, RASA, SH_VLASNIKA, IDOOO, DATUMR FROM {REQ_STAVKE} WHERE BROJ = 1 ORDER BY ACS"_s),
              (QStringList{u"RS100|100|PRAMENKA|001|1234|%1"_s.arg(born), u"RS107|107|VIRTEMBERG|001|1234|%1"_s.arg(born)}));
    // The owner row was seeded without a count, so the 2 shows that saving the lines also brings
    // it up to date.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA FROM {REQ_VLASNICI} WHERE BROJ = 1"_s), QStringList{u"001|2"_s});
    EXPECT_EQ(listed(u"BrowseHBS"_s), (QStringList{u"RS100"_s, u"RS107"_s}));
}

} // namespace
