// The herd counts over the small flock: sheep by ACS, their lambs in the
// lambing register by the dam's IDM, the matings and the counts' work tables
// REQ_*. The flock keeps no young-female mark, no inactive owners and no
// birth marks: the conditions on them fall away. The health review lists and
// prints the flock's treatments HLT_LECENJA; the culled list selects, lists
// and prints the flock's culled sheep in its work table REQ_IZLUCENE.

#include "windowdriver.h"

#include "families/cattle/herdcounts/culledlist.h"
#include "families/cattle/herdcounts/culledprint.h"
#include "families/cattle/herdcounts/healthreview.h"
#include "families/cattle/herdcounts/healthwindow.h"
#include "families/cattle/herdcounts/herdcount.h"
#include "families/cattle/herdcounts/herdcountprint.h"
#include "families/cattle/herdcounts/holdingwindow.h"
#include "families/cattle/herdcounts/officewindow.h"

#include "families/cattle/tests/support/flockreports.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/HLT_LECENJA.h"
#include "smallherd_dict/tables/REQ_PRIPUSTI.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include "enginetest.h"
#include "reportgolden.h"
#include "common/frame/workingyear.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "tools/testmain/warninglog.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;
using namespace cattle::herdcounts;
namespace ce = common::ereports;

namespace {

using herdbooktest::WarningLog;

HerdCountProfile flockProfile()
{
    HerdCountProfile p;
    p.animals = u"Ovce"_s;
    p.owners = u"VLASNICI"_s;
    p.places = u"MESTA"_s;
    p.births = u"PJAG"_s;
    p.services = u"REQ_PRIPUSTI"_s;
    p.calendar = u"REQ_DANI"_s;
    p.officeCount = u"REQ_BROJNO"_s;
    p.turnover = u"REQ_OBRT"_s;
    p.holdingCount = u"REQ_BROJNOV"_s;
    p.animalIdentifier = u"ACS"_s;
    p.animalBreed = u"RASA"_s;
    p.animalOwner = u"SH_VLASNIKA"_s;
    p.animalStatus = u"STATUS"_s;
    p.animalCulled = u"DATUMIZL"_s;
    p.animalBirth = u"DATUM"_s;
    p.animalSex = u"POL"_s;
    p.ownerCode = u"SH_VLASNIKA"_s;
    p.ownerPlace = u"SH_MESTA"_s;
    p.placeCode = u"SH_MESTA"_s;
    p.placeOffice = u"SH_SLUZBE"_s;
    p.birthMother = u"IDM"_s;
    p.birthDate = u"DATUM"_s;
    p.birthSex = u"POL"_s;
    p.serviceAnimal = u"ACS"_s;
    p.serviceFinding = u"NALAZ"_s;
    p.serviceDate = u"DATUM_P"_s;
    p.calendarDay = u"DAN"_s;
    p.culledStatus = u"I"_s;
    p.male = u"M"_s;
    p.female = u"Ž"_s;
    p.pregnantFinding = u"+"_s;
    p.officeTable = u"#req_brojno"_s;
    p.turnoverTable = u"#req_obrt"_s;
    p.holdingTable = u"#req_brojnov"_s;
    p.holdingCountsBulls = true;
    return p;
}

qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class FlockCountTest : public datatest::DatabaseTest
{
protected:
    FlockCountTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!session)
            return;
        datatest::insertRow<smallherd::MESTA>(*session, [](smallherd::MESTA &m) { m.SH_MESTA = u"21000"_s; m.SH_SLUZBE = 3; });
        datatest::insertRow<smallherd::MESTA>(*session, [](smallherd::MESTA &m) { m.SH_MESTA = u"11000"_s; m.SH_SLUZBE = 4; });
        for (const auto &[code, place] : {std::pair{u"001"_s, u"21000"_s}, {u"002"_s, u"21000"_s}, {u"003"_s, u"11000"_s}})
            datatest::insertRow<smallherd::VLASNICI>(*session, [&](smallherd::VLASNICI &v) { v.SH_VLASNIKA = code; v.SH_MESTA = place; });
        struct Sheep { const char *acs, *owner, *sex, *breed; qint32 culled; };
        const Sheep flock[] = {
            {"E1", "001", "Ž", "PRAMENKA", 0},
            {"E2", "001", "Ž", "PRAMENKA", day(2025, 10, 15)},   // culled after the reference day
            {"E3", "002", "Ž", "PRAMENKA", day(2025, 5, 1)},     // culled within the year
            {"R1", "002", "M", "PRAMENKA", 0},
            {"E4", "003", "Ž", "PRAMENKA", 0},
            {"E5", "001", "Ž", "VIRTEMBERG", 0},
        };
        for (const Sheep &s : flock)
            datatest::insertRow<smallherd::Ovce>(*session, [&](smallherd::Ovce &o) {
                o.ACS = QString::fromUtf8(s.acs); o.SH_VLASNIKA = QString::fromUtf8(s.owner); o.POL = QString::fromUtf8(s.sex);
                o.RASA = QString::fromUtf8(s.breed); o.DATUM = day(2020, 3, 1); o.DATUMIZL = s.culled;
                o.STATUS = s.culled ? u"I"_s : QString();
            });
        struct Lamb { const char *dam, *sex; qint32 born; };
        const Lamb lambs[] = {
            {"E1", "Ž", day(2025, 2, 1)},   // young stock on the reference day
            {"E1", "M", day(2025, 8, 1)},   // a lamb
            {"E3", "M", day(2025, 4, 1)},   // of a culled ewe: not counted
            {"E4", "Ž", day(2025, 9, 1)},
        };
        int n = 0;
        for (const Lamb &l : lambs)
            datatest::insertRow<smallherd::PJAG>(*session, [&](smallherd::PJAG &j) {
                j.IDM = QString::fromUtf8(l.dam); j.POL = QString::fromUtf8(l.sex); j.DATUM = l.born;
                j.RECNO = QString::number(++n); j.ACS = u"L"_s + j.RECNO;
            });
        // A mating changes no category of a flock without young-female marks.
        datatest::insertRow<smallherd::REQ_PRIPUSTI>(*session, [](smallherd::REQ_PRIPUSTI &m) {
            m.ACS = u"E5"_s; m.DATUM_P = day(2025, 6, 1); m.NALAZ = u"+"_s;
        });
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockCountTest, HB_ENGINES);

// The control year reads the working year's four digits; a setting that holds
// no year counts the year of today (a "25" was the year 25).
TEST(ControlYearTest, FourDigitsOrTodaysYear)
{
    const qint32 today = day(2027, 3, 5);
    const struct { QString setting; int year; } cases[] = {
        {u"2025"_s, 2025}, {u" 2025 "_s, 2025}, {QString(), 2027}, {u"0"_s, 2027},
        {u"25"_s, 2027},   {u"2O25"_s, 2027},   {u"0025"_s, 2027}, {u"20255"_s, 2027},
    };
    for (const auto &c : cases) {
        const ControlYear y = controlYear(c.setting, today);
        EXPECT_EQ(y.year, c.year) << c.setting.toStdString();
        EXPECT_EQ(y.from, day(c.year - 1, 10, 1)) << c.setting.toStdString();
        EXPECT_EQ(y.to, day(c.year, 9, 30)) << c.setting.toStdString();
    }
}

TEST_P(FlockCountTest, CountsTheFlockPerOfficeAndPerOwnerIntoItsWorkTables)
{
    const ControlYear year = controlYear(u"2025"_s, day(2025, 12, 1));
    ASSERT_EQ(year.to, day(2025, 9, 30));
    // The ewes that lambed are followed from the first lambing to the year's
    // end or their culling.
    const qint32 e1 = year.to - day(2025, 2, 1) + 1, e3 = day(2025, 5, 1) - day(2025, 4, 1) + 1,
                 e4 = year.to - day(2025, 9, 1) + 1;
    struct Case { bool holding; QString sql; QStringList want; };
    const Case cases[] = {
        // Per office the rams count with the grown ewes.
        {false, u"SELECT RASA, SH_SLUZBE, KRAVAPOSLE, BIKOVA, JUNADM, JUNADZ, TELADM, TELADZ, UKUPNO, HRDANI "
                "FROM {REQ_BROJNO} ORDER BY RASA, SH_SLUZBE"_s,
         {u"PRAMENKA|3|3|0|0|1|1|0|5|%1"_s.arg(e1 + e3), u"PRAMENKA|4|1|0|0|0|0|1|2|%1"_s.arg(e4),
          u"VIRTEMBERG|3|1|0|0|0|0|0|1|0"_s}},
        // Per owner the rams are counted apart.
        {true, u"SELECT RASA, SH_VLASNIKA, KRAVAPOSLE, BIKOVA, JUNADZ, TELADM, TELADZ, UKUPNO "
               "FROM {REQ_BROJNOV} ORDER BY RASA, SH_VLASNIKA"_s,
         {u"PRAMENKA|001|2|0|1|1|0|4"_s, u"PRAMENKA|002|0|1|0|0|0|1"_s, u"PRAMENKA|003|1|0|0|0|1|2"_s,
          u"VIRTEMBERG|001|1|0|0|0|0|1"_s}},
    };
    for (const Case &c : cases) {
        HerdCount count(*session, flockProfile());
        const bool ok = c.holding ? count.countByHolding(year.to) : count.countByOffice(year);
        ASSERT_TRUE(ok) << count.errors().join(u'\n').toStdString();
        EXPECT_EQ(rows(c.sql).join(u' ').toStdString(), c.want.join(u' ').toStdString()) << c.holding;
        count.dropWorkTables(c.holding);
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REQ_DANI}"_s), QStringList{QString::number(year.to - year.from + 1)});
}

// A statement the engine refuses is told as the user reads it: what was left
// uncounted, what to do, then the engine's words; the later steps still run.
TEST_P(FlockCountTest, AStatementThatFailsIsToldWithWhatToDoAndTheEngineWords)
{
    HerdCountProfile broken = flockProfile();
    broken.animalStatus = u"NEDOSTUPNA"_s;   // no such column: the counting statements fail
    for (const bool holding : {false, true}) {
        HerdCount count(*session, broken);
        EXPECT_FALSE(holding ? count.countByHolding(controlYear(u"2025"_s, 0).to) : count.countByOffice(controlYear(u"2025"_s, 0)));
        const QStringList told = count.errors();
        ASSERT_FALSE(told.isEmpty()) << holding;
        EXPECT_TRUE(told.front().startsWith(u"Grla po kategorijama nisu izbrojana"_s)) << told.front().toStdString();
        for (const QString &t : told) {
            EXPECT_TRUE(t.contains(u"Zatvorite pregled i otvorite ga ponovo"_s)) << t.toStdString();
            EXPECT_TRUE(t.contains(u"NEDOSTUPNA"_s, Qt::CaseInsensitive)) << t.toStdString();
        }
        count.dropWorkTables(holding);
    }
}

TEST_P(FlockCountTest, AProfileLeavingARoleEmptyCountsNothing)
{
    for (QString HerdCountProfile::*role : {&HerdCountProfile::animalIdentifier, &HerdCountProfile::birthMother,
                                            &HerdCountProfile::officeCount}) {
        HerdCountProfile unfilled = flockProfile();
        unfilled.*role = QString();
        HerdCount count(*session, unfilled);
        EXPECT_FALSE(count.countByOffice(controlYear(u"2025"_s, 0)));
        ASSERT_EQ(count.errors().size(), 1);
        EXPECT_TRUE(count.errors().front().startsWith(u"The herd count profile names no "_s))
            << count.errors().front().toStdString();
    }
}

// The flock's treatments by ACS, its owners' NAZIV and its services' NAZIV;
// no parity or last lambing on the sheep.
HealthTables flockHealth()
{
    HealthTables t;
    t.treatments = {u"HLT_LECENJA"_s, u"ACS"_s,      u"BROJ"_s,   u"DAN"_s,
                    u"DIJAGNOZA"_s,   u"TERAPIJA"_s, u"PO_ACS"_s, u"PO_DANU"_s};
    t.animals = {u"Ovce"_s, u"ACS"_s, u"RASA"_s, u"SH_VLASNIKA"_s, u"HB"_s, u"DATUM"_s};
    t.owners = {u"VLASNICI"_s, u"SH_VLASNIKA"_s, u"NAZIV"_s, u"SH_MESTA"_s};
    t.places = {u"MESTA"_s, u"SH_MESTA"_s, u"NAZIV"_s, u"SH_SLUZBE"_s};
    t.offices = {u"Sluzbe"_s, u"SH_SLUZBE"_s, u"NAZIV"_s};
    return t;
}

// The flock's windows: its service 3 named, an owner and a place named, the
// sheep's herd-book numbers and their treatments.
class FlockWindowTest : public FlockCountTest
{
protected:
    void SetUp() override
    {
        FlockCountTest::SetUp();
        if (!session || HasFatalFailure())
            return;
        datatest::insertRow<smallherd::Sluzbe>(*session, [](smallherd::Sluzbe &s) {
            s.SH_SLUZBE = 3;
            s.NAZIV = u"Novi Sad"_s;
        });
        ASSERT_TRUE(data::exec(*session, u"UPDATE {VLASNICI} SET NAZIV = :n WHERE SH_VLASNIKA = :c"_s,
                               {{u"n"_s, u"Ilić Jovan"_s}, {u"c"_s, u"002"_s}}));
        ASSERT_TRUE(data::exec(*session, u"UPDATE {MESTA} SET NAZIV = :n WHERE SH_MESTA = :c"_s,
                               {{u"n"_s, u"Kać"_s}, {u"c"_s, u"21000"_s}}));
        ASSERT_TRUE(data::exec(*session, u"UPDATE {Ovce} SET HB = ACS || '-HB'"_s));
        struct Treatment { const char *acs; int number; qint32 day; };
        const Treatment treatments[] = {
            {"E1", 1, day(2024, 12, 31)},   // before the period
            {"E1", 2, day(2025, 1, 10)},
            {"E1", 3, day(2025, 3, 31)},
            {"E3", 1, day(2025, 2, 1)},
            {"E4", 1, day(2025, 2, 1)},     // of another service's owner
            {"E5", 1, day(2025, 2, 1)},     // of another breed
        };
        for (const Treatment &t : treatments)
            datatest::insertRow<smallherd::HLT_LECENJA>(*session, [&](smallherd::HLT_LECENJA &l) {
                l.ACS = QString::fromUtf8(t.acs); l.BROJ = quint16(t.number); l.DAN = t.day;
                l.DIJAGNOZA = u"Šap %1"_s.arg(t.number); l.TERAPIJA = u"Kupka"_s;
            });
    }

    // Opens `procedure` as `registerIt` registers it, on a session of its own,
    // with the period dialog answering the period, PRAMENKA and service 3, and
    // acts on its list once open. Both go from the program's registry after.
    void openAfterPeriod(const QString &procedure, const std::function<void(ui::ProcedureRegistry &)> &registerIt,
                         qint32 from, qint32 to, const std::function<void(ui::ListWindow &)> &act)
    {
        ui::ErrorManager errors;
        ui::AppState state;
        ui::IniManager ini(folder.filePath(u"Ovce.INI"_s));
        std::shared_ptr<data::Session> shared(newSession().release());
        ASSERT_TRUE(shared->connect());
        // The window calls the period dialog through the program's registry.
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        const QStringList names{procedure, u"UnosPeriodaIns"_s};
        for (const QString &name : names)
            registry.remove(name);
        registerIt(registry);
        registry.add(u"UnosPeriodaIns"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [from, to](const ui::ProcedureCall &) {
                         ui::Period p = ui::AppState::instance().period();
                         p.from = from;
                         p.to = to;
                         p.breed = u"PRAMENKA"_s;
                         p.regionalOffice = u"3"_s;
                         ui::AppState::instance().setPeriod(p);
                         return ui::ResponseCode::Completed;
                     });
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = shared;
        uitest::callAndAct<ui::ListWindow>(procedure, act, [&] {
            return registry.call(procedure, ui::RequestCode::None, caller, nullptr);
        });
        for (const QString &name : names)
            registry.remove(name);
    }

    const HealthQuery query{day(2025, 1, 1), day(2025, 3, 31), u"PRAMENKA"_s, 3};
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockWindowTest, HB_ENGINES);

// The window lists the period's treatments of the breed and service after the
// period dialog; its print counts each sheep's treatments of the period.
TEST_P(FlockWindowTest, ListsAndPrintsThePeriodsTreatmentsOfTheFlock)
{
    int listed = -1;
    openAfterPeriod(
        u"PregledZdrStanja"_s, [](ui::ProcedureRegistry &r) { registerHealthReview(r, flockHealth()); }, query.from,
        query.to, [&](ui::ListWindow &list) { listed = list.list()->rowCount(); });
    EXPECT_EQ(listed, 3);

    HealthPrint print(*session, flockHealth(), {u"Ovčari"_s, u"Sjenica"_s, u"Novi Sad"_s, query});
    report::TextRenderer text;
    report::ReportRequest request;
    EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_health.txt"));
}

// Tables that leave a needed role empty are named; an empty parity or last
// lambing is not needed.
TEST_P(FlockWindowTest, NamesTheFirstRoleTheHealthTablesLeaveEmpty)
{
    EXPECT_EQ(missingHealthRole(flockHealth(), session->dictionary()), QString());
    HealthTables unfilled = flockHealth();
    unfilled.treatments.animal.clear();
    EXPECT_EQ(missingHealthRole(unfilled, session->dictionary()), u"treatments.animal"_s);
    unfilled = flockHealth();
    unfilled.offices.name.clear();
    EXPECT_EQ(missingHealthRole(unfilled, session->dictionary()), u"offices.name"_s);
    unfilled = flockHealth();
    unfilled.animals.table = u"GRLA"_s;
    EXPECT_EQ(missingHealthRole(unfilled, session->dictionary()), u"GRLA"_s);
}

// The flock's culled sheep into REQ_IZLUCENE: their lambs by the dam's IDM, no
// lactations or listed causes; listed by ACS and printed with their culling
// day, last lambing and lambs, their owner from the work table and their
// herd-book number from the sheep.
CulledListProfile flockCulled()
{
    const cattle::ereports::HerdReportProfile t = smallherd::testing::culledTables();
    CulledListProfile p;
    p.selection = {.workTableName = u"#req_izlucene"_s, .calvingCondition = u"p.DATUM > 0"_s, .reasonRequired = false,
                   .tables = t};
    p.title = u"SPISAK IZLUČENIH OVACA"_s;
    p.yearSetting = u"GODINA"_s;
    p.organisationIdSetting = u"MATICNIBROJ"_s;
    p.staffSetting = u"KADAR"_s;
    p.central = u"REQ_EIIZLUCENE"_s;
    p.officeName = u"NAZIV"_s;
    p.queryFamily = u"SpisakIzlucenih"_s;
    p.columns = [](ui::ListDeclaration &d, const data::TableDef &work, const QString &) {
        d.order(u"&1) ACS"_s, work.keyIndex("PO_ACS"));
        d.column(u"ACS"_s, work.fieldIndex("ACS"), u"@s20"_s);
        d.column(u"DATUM I"_s, work.fieldIndex("DATUMI"), u"@d5"_s);
        d.column(u"JAGNJENJA"_s, work.fieldIndex("JAGNJENJA"), u"@n3"_s);
    };
    p.print = {.work = u"REQ_IZLUCENE"_s, .workAnimal = u"ACS"_s, .animals = u"Ovce"_s, .animalIdentifier = u"ACS"_s,
               .order = u"PO_ACS"_s,
               .titles = {{10, 30, u"ИД број"_s}, {40, 20, u"Датум излучења"_s}, {60, 20, u"Посл. јагњење"_s},
                          {80, 10, u"Јагњади"_s, true}, {90, 20, u"Број у ГМЕ"_s}, {110, 20, u"Власник"_s}},
               .detail = {report::Item::field(11, 1, u"ACS"_s, u"@s20"_s), report::Item::field(41, 1, u"DATUMI"_s, u"@d5"_s),
                          report::Item::field(61, 1, u"POSLEDNJE"_s, u"@d5b"_s),
                          report::Item::field(81, 1, u"JAGNJENJA"_s, u"@n3"_s),
                          report::Item::field(91, 1, u"OVC:HB"_s, u"@s13"_s),
                          report::Item::field(111, 1, u"SH_VLASNIKA"_s, u"@s4"_s)}};
    return p;
}

// The window selects the sheep culled in the period of the breed and office
// into the flock's work table and lists them; its print shows them numbered.
TEST_P(FlockWindowTest, SelectsListsAndPrintsTheFlocksCulledSheep)
{
    int listed = -1;
    QString printed;
    openAfterPeriod(
        u"SpisakIzlucenih"_s, [](ui::ProcedureRegistry &r) { registerCulledList(r, flockCulled()); }, day(2025, 1, 1),
        day(2025, 12, 31), [&](ui::ListWindow &list) {
            listed = list.list()->rowCount();
            CulledPrintValues values;
            values.organisationName = u"Ovčari"_s;
            values.officeName = u"Novi Sad"_s;
            values.breed = u"PRAMENKA"_s;
            values.from = day(2025, 1, 1);
            values.to = day(2025, 12, 31);
            values.lastNumber = 10;
            values.sendCode = u"2025-12-01-101500"_s;
            CulledPrint print(*list.session(), flockCulled().print, values);
            report::TextRenderer text;
            report::ReportRequest request;
            EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
            printed = text.text();
        });
    EXPECT_EQ(listed, 2);
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/flock_culled.txt"));
}

// A culled list's profile that leaves a role the list needs empty is named.
TEST_P(FlockWindowTest, NamesTheFirstRoleTheCulledListLeavesEmpty)
{
    EXPECT_EQ(missingCulledListRole(flockCulled(), session->dictionary()), QString());
    const struct { void (*clear)(CulledListProfile &); const char *role; } cases[] = {
        {[](CulledListProfile &p) { p.title.clear(); }, "title"},
        {[](CulledListProfile &p) { p.central.clear(); }, "central"},
        {[](CulledListProfile &p) { p.columns = nullptr; }, "columns"},
        {[](CulledListProfile &p) { p.print.workAnimal.clear(); }, "workAnimal"},
        {[](CulledListProfile &p) { p.print.order = u"PO_ID4"_s; }, "PO_ID4"},
    };
    for (const auto &c : cases) {
        CulledListProfile p = flockCulled();
        c.clear(p);
        EXPECT_EQ(missingCulledListRole(p, session->dictionary()), QString::fromLatin1(c.role)) << c.role;
    }
}

// The period dialog opens on the control year of the working year: of its
// four digits, or this year's when the row is empty or holds no year, which
// the user is told first with the row to mend ("25" is no year 25).
TEST_P(FlockWindowTest, TheCulledListOffersTheControlYearOfTheWorkingYear)
{
    core::FixedClock clock(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
    core::ClockOverride fixed(clock);
    const struct { const char *setting; qint32 from, to; bool told; } cases[] = {
        {"2025", day(2024, 10, 1), day(2025, 9, 30), false},
        {" 2024 ", day(2023, 10, 1), day(2024, 9, 30), false},
        {"", day(2025, 10, 1), day(2026, 9, 30), false},
        {"25", day(2025, 10, 1), day(2026, 9, 30), true},
        {"2O25", day(2025, 10, 1), day(2026, 9, 30), true},
    };
    for (const auto &c : cases) {
        ui::ErrorManager errors;
        ui::AppState state;
        ui::IniManager ini(folder.filePath(u"Ovce.INI"_s));
        state.setSetting(u"GODINA"_s, QString::fromUtf8(c.setting));
        std::shared_ptr<data::Session> shared(newSession().release());
        ASSERT_TRUE(shared->connect());
        // The window calls the period dialog through the program's registry.
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        for (const QString &name : {u"SpisakIzlucenih"_s, u"UnosPeriodaIns"_s})
            registry.remove(name);
        registerCulledList(registry, flockCulled());
        ui::Period offered;
        registry.add(u"UnosPeriodaIns"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [&offered](const ui::ProcedureCall &) {
                         offered = ui::AppState::instance().period();
                         return ui::ResponseCode::Cancelled;
                     });
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = shared;
        ui::MessageRecorder recorder;
        EXPECT_NE(registry.call(u"SpisakIzlucenih"_s, ui::RequestCode::None, caller, nullptr), ui::ResponseCode::Completed);
        EXPECT_EQ(offered.from, c.from) << c.setting;
        EXPECT_EQ(offered.to, c.to) << c.setting;
        ASSERT_EQ(recorder.messages().size(), c.told ? 1 : 0) << c.setting;
        if (c.told) {
            EXPECT_EQ(recorder.messages().front().text, common::workingYearRefusal(QString::fromUtf8(c.setting)));
        }
        for (const QString &name : {u"SpisakIzlucenih"_s, u"UnosPeriodaIns"_s})
            registry.remove(name);
    }
}

// The count windows' profile: the flock's counts into its work tables in the
// windows' layout (SW2.dict), its services' and owners' NAZIV.
HerdCountProfile flockWindowProfile()
{
    HerdCountProfile p = flockProfile();
    p.officeCount = u"SW2_BROJNO"_s;
    p.turnover = u"SW2_OBRT"_s;
    p.holdingCount = u"SW2_BROJNOV"_s;
    p.officeTable = u"#sw2_brojno"_s;
    p.turnoverTable = u"#sw2_obrt"_s;
    p.holdingTable = u"#sw2_brojnov"_s;
    return p;
}

CountNames flockCountNames()
{
    return {.offices = u"Sluzbe"_s, .officeCode = u"SH_SLUZBE"_s, .officeName = u"NAZIV"_s, .officePlace = u"MESTO"_s,
            .ownerName = u"NAZIV"_s, .nameSetting = u"FIRMA"_s, .addressSetting = u"ADRESA"_s, .placeSetting = u"MESTO"_s};
}

// Both count windows count the flock as they open (the one per holding on
// the day its dialog answers) and list its rows; their print heads the
// service or names the owner from the flock's tables.
TEST_P(FlockWindowTest, TheCountWindowsListAndPrintTheFlocksCounts)
{
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(u"Ovce.INI"_s));
    state.setSetting(u"GODINA"_s, u"2025"_s);
    state.setSetting(u"FIRMA"_s, u"Ovčari"_s);
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    const QStringList names{u"PregledBrojnoStanje"_s, u"PregledBrojnoStanjeGaz"_s, u"DanBrojnogStanja"_s};
    for (const QString &name : names)
        registry.remove(name);
    registerOfficeCount(registry, {.profile = flockWindowProfile(), .names = flockCountNames(), .yearSetting = u"GODINA"_s});
    registerHoldingCount(registry, {.profile = flockWindowProfile(), .names = flockCountNames(),
                                    .dayDialog = u"DanBrojnogStanja"_s, .yearSetting = u"GODINA"_s});
    registry.add(u"DanBrojnogStanja"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession, [](const ui::ProcedureCall &) {
        ui::Period p = ui::AppState::instance().period();
        p.to = day(2025, 9, 30);
        ui::AppState::instance().setPeriod(p);
        return ui::ResponseCode::Completed;
    });
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    const struct { QString procedure; bool holding; int rows; QString from; QString named; } cases[] = {
        {u"PregledBrojnoStanje"_s, false, 3, u"SELECT COUNT(*) FROM {SW2_BROJNO}"_s, u"Novi Sad"_s},
        {u"PregledBrojnoStanjeGaz"_s, true, 4, u"SELECT COUNT(*) FROM {SW2_BROJNOV}"_s, u"Ilić Jovan"_s},
    };
    for (const auto &c : cases) {
        int listed = -1;
        QString counted, printed;
        uitest::callAndAct<ui::ListWindow>(
            c.procedure,
            [&](ui::ListWindow &list) {
                listed = list.list()->rowCount();
                data::Statement count(*list.session(), c.from);
                if (count.exec() && count.next())
                    counted = count.value(0).toString();
                HerdCountPrint print(*list.session(), flockWindowProfile(), flockCountNames(),
                                     {u"Ovčari"_s, u"Sjenica"_s, u"Novi Sad"_s, 2025, day(2025, 9, 30)}, c.holding);
                report::TextRenderer text;
                report::ReportRequest request;
                EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed)
                    << print.controller().errorString().toStdString();
                printed = text.text();
            },
            [&] { return registry.call(c.procedure, ui::RequestCode::None, caller, nullptr); });
        EXPECT_EQ(listed, c.rows) << c.procedure.toStdString();
        EXPECT_EQ(counted, QString::number(c.rows)) << c.procedure.toStdString();
        report::testing::expectMatchesGolden(
            printed, QStringLiteral(HERDBOOK_TEST_DATA "/") + (c.holding ? u"flock_count_holding.txt"_s : u"flock_count.txt"_s));
        EXPECT_TRUE(printed.contains(c.named)) << printed.toStdString();
    }
    for (const QString &name : names)
        registry.remove(name);
}

// The print names the first name it needs that is empty, or a table the
// dictionary lacks; what only the other print needs is not asked.
TEST_P(FlockWindowTest, NamesTheFirstNameTheCountPrintLeavesEmpty)
{
    const auto &dictionary = session->dictionary();
    EXPECT_EQ(missingPrintName(flockWindowProfile(), flockCountNames(), dictionary, false), QString());
    EXPECT_EQ(missingPrintName(flockWindowProfile(), flockCountNames(), dictionary, true), QString());
    const struct { void (*clear)(HerdCountProfile &, CountNames &); bool holding; const char *name; } cases[] = {
        {[](HerdCountProfile &, CountNames &n) { n.officeName.clear(); }, false, "officeName"},
        {[](HerdCountProfile &, CountNames &n) { n.officeName.clear(); }, true, ""},
        {[](HerdCountProfile &, CountNames &n) { n.ownerName.clear(); }, true, "ownerName"},
        {[](HerdCountProfile &p, CountNames &) { p.holdingCount.clear(); }, true, "holdingCount"},
        {[](HerdCountProfile &, CountNames &n) { n.offices = u"SLUZBE2"_s; }, false, "table SLUZBE2"},
    };
    for (const auto &c : cases) {
        HerdCountProfile p = flockWindowProfile();
        CountNames n = flockCountNames();
        c.clear(p, n);
        EXPECT_EQ(missingPrintName(p, n, dictionary, c.holding), QString::fromLatin1(c.name)) << c.name;
    }
}

// A count window's options name, besides the print's names, every role and
// table its count needs: the count's own refusal never reaches the user.
TEST_P(FlockWindowTest, ACountWindowNamesTheRolesAndTablesItsCountNeeds)
{
    const auto &dictionary = session->dictionary();
    const OfficeCountOptions office{.profile = flockWindowProfile(), .names = flockCountNames(), .yearSetting = {}};
    const HoldingCountOptions holding{.profile = flockWindowProfile(), .names = flockCountNames(),
                                      .dayDialog = u"IzaberiDan"_s, .yearSetting = u"GODINA"_s};
    EXPECT_EQ(missingOfficeCountName(office, dictionary), QString());
    EXPECT_EQ(missingHoldingCountName(holding, dictionary), QString());
    const struct { void (*change)(HerdCountProfile &); const char *named; } cases[] = {
        {[](HerdCountProfile &p) { p.services.clear(); }, "services"},
        {[](HerdCountProfile &p) { p.serviceDate.clear(); p.calendarDay.clear(); }, "serviceDate, calendarDay"},
        {[](HerdCountProfile &p) { p.births = u"PJAG2"_s; }, "table PJAG2"},
    };
    for (const auto &c : cases) {
        OfficeCountOptions o = office;
        c.change(o.profile);
        EXPECT_EQ(missingOfficeCountName(o, dictionary), QString::fromLatin1(c.named)) << c.named;
        HoldingCountOptions h = holding;
        c.change(h.profile);
        EXPECT_EQ(missingHoldingCountName(h, dictionary), QString::fromLatin1(c.named)) << c.named;
    }
}

// A count window whose options leave a name it needs empty does not open and
// logs which (a program's fault, no words for its user); the print's names are
// asked too.
TEST_P(FlockWindowTest, ACountWindowMissingANameRefusesToOpenNamingIt)
{
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(u"Ovce.INI"_s));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = shared;
    CountNames unnamed = flockCountNames();
    unnamed.officeName.clear();
    const struct { QString procedure; std::function<void(ui::ProcedureRegistry &)> registerIt; QString told; } cases[] = {
        {u"PregledBrojnoStanjeGaz"_s,
         [](ui::ProcedureRegistry &r) {
             registerHoldingCount(r, {.profile = flockWindowProfile(), .names = flockCountNames(), .dayDialog = {},
                                      .yearSetting = {}});
         },
         u"The holding count's window names no dayDialog."_s},
        {u"PregledBrojnoStanje"_s,
         [&](ui::ProcedureRegistry &r) {
             registerOfficeCount(r, {.profile = flockWindowProfile(), .names = unnamed, .yearSetting = {}});
         },
         u"The office count's window names no officeName."_s},
    };
    for (const auto &c : cases) {
        ui::ProcedureRegistry registry;
        c.registerIt(registry);
        ui::MessageRecorder recorder;
        const WarningLog log;
        bool opened = false;
        uitest::callAndAct<ui::ListWindow>(c.procedure, [&](ui::ListWindow &) { opened = true; }, [&] {
            return registry.call(c.procedure, ui::RequestCode::None, caller, nullptr);
        });
        EXPECT_FALSE(opened) << c.procedure.toStdString();
        EXPECT_TRUE(recorder.messages().isEmpty()) << c.procedure.toStdString();
        EXPECT_TRUE(log.lines().contains(c.told)) << c.procedure.toStdString() << " " << log.lines().join(u" | ").toStdString();
    }
}

} // namespace
