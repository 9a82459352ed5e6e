// The breeding reviews on each engine, with a fixed clock: which
// inseminations rules A, B and C select (the lists' filter and bounds), the
// service-period statement's two work tables, and the prints as text.

#include "kravetestsupport.h"

#include "krave/breeding/breedingprints.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/SPERIOD.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"

#include "families/cattle/breeding/duerules.h"
#include "common/breeding/labelledstatements.h"
#include "families/cattle/breeding/serviceperiod.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/filterexpression.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/querybyexample.h"


namespace {

using namespace krave;
using namespace Qt::StringLiterals;
namespace br = common::breeding;

// Ages in the tests count back from this day, which is also the last day of the periods that end
// on 31 December 2025.
const qint32 kBreedingToday = core::dayNumber(2025, 12, 31);

// Fixture run once per engine. It fixes the clock, gives the test its own application state and
// prepares two places and two owners, so a test adds just its animals, calvings and inseminations.
class BreedingTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A return from the base SetUp does not stop this one, so a skipped or failed engine must
        // be caught here before the herd writes through the session.
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        clockGuard = std::make_unique<core::ClockOverride>(clock);
        // The herd receives a callable instead of a session, so the fixture's session is looked up
        // when the callable runs.
        herd = kravetest::Herd([this]() -> data::Session & { return *session; });
        // Animals start with the status that the rules accept. Tests of culled animals overwrite
        // it with "I" through their own callback.
        herd.animalDefaults = [](GRLA &g) { g.STATUS = QStringLiteral("Ž"); };
        // The names are chosen for the order tests: owner 0002 lives in Aleksinac, which sorts
        // before the Čačak of owner 0001, so the order by place differs from the order by owner
        // code.
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak"))
            .place(QStringLiteral("00002"), QStringLiteral("Aleksinac"))
            .owner(QStringLiteral("0001"), QStringLiteral("Zoran Zorić"), QStringLiteral("00001"))
            .owner(QStringLiteral("0002"), QStringLiteral("Ana Anić"), QStringLiteral("00002"));
    }

    void TearDown() override
    {
        // The clock override and the state are released before the base closes down. After an
        // early return from SetUp both pointers are null and reset() does nothing.
        clockGuard.reset();
        state.reset();
        EngineTest::TearDown();
    }

    void period(qint32 from, qint32 to)
    {
        // Works on a copy of the current period and changes its two ends, so a breed or office
        // already set there is kept.
        ui::Period p = state->period();
        p.from = from;
        p.to = to;
        state->setPeriod(p);
    }

    // The identifiers a rule selects, as the lists and prints filter them.
    QStringList selected(cattle::breeding::DueRule rule)
    {
        data::View view(*session, Osemen::def());
        // The outer join keeps an insemination in the view even without an animal record; the
        // rule's filter then decides. The join order also fixes the table numbers used for the
        // scope below: 0 is the insemination, 1 the animal.
        view.join(GRLA::def(), data::View::Join::LeftOuter, {{Osemen::F::IDG, GRLA::F::IDG}});
        const ui::Period p = state->period();
        // Today is passed in explicitly. Rule A draws on the period's ends, while rules B and C
        // measure ages back from today.
        const cattle::breeding::DueBounds b = cattle::breeding::dueBounds(rule, krave::breeding::dueWindows(), p.from, p.to, kBreedingToday);
        data::FilterScope scope;
        scope.addTable(0, Osemen::def());
        scope.addTable(1, GRLA::def());
        // The three names are the parameters that the filter text may refer to, so they must be in
        // the scope before it is parsed. The bounds are captured by value, so each callable
        // carries its own copy.
        scope.addValue(QStringLiteral("OSEM_OD"), [b] { return QVariant(b.inseminatedFrom); });
        scope.addValue(QStringLiteral("OSEM_DO"), [b] { return QVariant(b.inseminatedTo); });
        scope.addValue(QStringLiteral("TELENJE_DO"), [b] { return QVariant(b.calvedBefore); });
        const data::FilterExpression f = data::FilterExpression::parse(cattle::breeding::dueFilter(rule, krave::breeding::dueWindows(), krave::breeding::dueTables(),
                                                                                        krave::dictionary()), scope);
        EXPECT_TRUE(f.isValid()) << f.errorText().toStdString();
        view.setFilter(f.condition(session->dialect()));
        // Reads by animal identifier. An animal with two matching inseminations appears twice in
        // the result.
        view.orderByKey(Osemen::Key::Po_IDG);
        QStringList out;
        EXPECT_TRUE(view.open());
        (void)view.first(1000);
        // Reads the one page requested above; its 1000 rows are far more than these tests insert.
        // Identifiers are trimmed so that padding from the column does not break the comparisons.
        for (const data::ViewRow &r : view.page())
            out << view.value(r, 0, Osemen::F::IDG).toString().trimmed();
        return out;
    }

    QString printed(std::unique_ptr<report::ViewReport> print, const QString &query = QString())
    {
        report::TextRenderer text;
        report::ReportRequest request;
        // The query takes the same way as a filter typed in the list. With the default empty
        // string the print covers all the rows its rule selects.
        request.pendingFilter = query;
        EXPECT_EQ(print->runTo(text, request), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        return text.text();
    }

    // An animal of owner 0001 inseminated `age` days before today.
    void inseminated(const QString &id, int age, const QString &finding = QString(),
                     const kravetest::Herd::More<GRLA> &more = {})
    {
        herd.animal(id, QStringLiteral("0001"), more);
        // Age becomes a date by subtraction: 255 days before 31 December 2025 is 20 April 2025.
        herd.insemination(id, kBreedingToday - age, [&](Osemen &o) { o.NALAZ = finding; });
    }

    // Declared before clockGuard because members are destroyed in reverse order: the clock
    // outlives the override built on it.
    core::FixedClock clock{QDateTime(core::dateOf(kBreedingToday), QTime(10, 0))};
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::AppState> state;
    kravetest::Herd herd;
};

INSTANTIATE_TEST_SUITE_P(Engines, BreedingTest, KRAVE_ENGINES);

// Rule A: 1 March + 280 days is 6 December; the period must reach it.
TEST_P(BreedingTest, RuleAFollowsThePeriodEnds)
{
    herd.animal(QStringLiteral("MARCH"), QStringLiteral("0001"));
    herd.insemination(QStringLiteral("MARCH"), core::dayNumber(2025, 3, 1));
    EXPECT_EQ(cattle::breeding::expectedCalving(core::dayNumber(2025, 3, 1), krave::breeding::dueWindows()), core::dayNumber(2025, 12, 6));
    // The period's last day counts. Ending on the 6th includes the cow, while ending on the 5th
    // would need an insemination by 28 February.
    const struct { int lastDay; bool listed; } cases[] = {{31, true}, {6, true}, {5, false}};
    for (const auto &c : cases) {
        period(core::dayNumber(2025, 12, 1), core::dayNumber(2025, 12, c.lastDay));
        EXPECT_EQ(selected(cattle::breeding::DueRule::CalvingInPeriod).contains(QStringLiteral("MARCH")), c.listed) << c.lastDay;
    }
    // The lower end is tested too: a period that starts one day after the expected calving no
    // longer lists her.
    period(core::dayNumber(2025, 12, 7), core::dayNumber(2025, 12, 31));
    EXPECT_TRUE(selected(cattle::breeding::DueRule::CalvingInPeriod).isEmpty());
}

// Rules B and C on the insemination's age, the last calving, the finding,
// the culled status and (C) the lactation test.
TEST_P(BreedingTest, RulesBAndCWindows)
{
    // The first letter of an id names the rule a case is aimed at, but both flags are checked for
    // every case. Pairs such as 254/255 and 240/241 sit on either side of a window's edge. A
    // finding that starts with a dash excludes the cow from both rules, while "NEG" excludes her
    // from B and not from C. For C, a heifer is out, and so is a cow whose parity equals her last
    // closed lactation (2 and 2); parity 3 over closed lactation 2 stays in.
    const struct Case {
        const char *id;
        int age;
        const char *finding;
        bool inB;
        bool inC;
        kravetest::Herd::More<GRLA> more;
    } cases[] = {
        {"B254", 254, "", false, false, {}},
        {"B255", 255, "", true, false, {}},
        {"B330", 330, "+", true, false, {}},
        {"B331", 331, "", false, false, {}},
        {"BNEG", 300, "NEG", false, false, {}},
        {"BDASH", 300, "-X", false, false, {}},
        {"BCALVED100", 300, "", false, false, [](GRLA &g) { g.DATUM_T = kBreedingToday - 100; }},
        {"BCALVED101", 300, "", true, false, [](GRLA &g) { g.DATUM_T = kBreedingToday - 101; }},
        {"BCULLED", 300, "", false, false, [](GRLA &g) { g.STATUS = QStringLiteral("I"); }},
        {"C199", 199, "", false, false, {}},
        {"C200", 200, "", false, true, {}},
        {"C240", 240, "NEG", false, true, {}},
        {"C241", 241, "", false, false, {}},
        {"CDASH", 220, "-", false, false, {}},
        {"CHEIFER", 220, "", false, false, [](GRLA &g) { g.JUNICA = 1; }},
        {"CCLOSED", 220, "", false, false, [](GRLA &g) { g.RBR = 2; g.ZADNJALAKT = 2; }},
        {"COPEN", 220, "", false, true, [](GRLA &g) { g.RBR = 3; g.ZADNJALAKT = 2; }},
        {"CCALVED", 220, "", false, false, [](GRLA &g) { g.DATUM_T = kBreedingToday - 50; }},
    };
    for (const Case &c : cases)
        inseminated(QString::fromLatin1(c.id), c.age, QString::fromLatin1(c.finding), [&c](GRLA &g) {
            // Parity 1 is set before the case's own callback, so that CCLOSED and COPEN can
            // replace it. Without a parity above the closed lactation, C200 and C240 would fail
            // the lactation test for a reason they do not mean to check.
            g.RBR = 1;
            // Most cases leave the callback empty, and calling an empty one would fail.
            if (c.more)
                c.more(g);
        });
    // Both rules run over the complete herd, so a case must be kept out by its own data and not by
    // the absence of the others.
    const QStringList b = selected(cattle::breeding::DueRule::CalvingSoon);
    const QStringList dry = selected(cattle::breeding::DueRule::DryOff);
    for (const Case &c : cases) {
        const QString id = QString::fromLatin1(c.id);
        EXPECT_EQ(b.contains(id), c.inB) << c.id;
        EXPECT_EQ(dry.contains(id), c.inC) << c.id;
    }
}

// The query of the cows due to calve compares codes in capitals: a breed
// typed in small letters finds the cow, in the list and in its print.
TEST_P(BreedingTest, DueCalvingQueryComparesInCapitals)
{
    // The order callable is left empty because the test reads nothing but the declared query
    // fields.
    const ui::ListDeclaration list = breeding::dueListDeclaration(true, {});
    QStringList declared;
    for (const ui::QueryField &f : list.queryFields)
        declared << f.field + u" / "_s + f.title + u" / "_s + f.picture;
    // The position in this list matters as well as the text: the query below addresses the breed
    // as field 0. The numeric fields are wrapped in UPPER like the others.
    EXPECT_EQ(declared, (QStringList{u"UPPER(GRL:RASA) / RASA / @s25"_s, u"UPPER(GRL:SH_VLASNIKA) / SIFRA VLASNIKA / @s4"_s,
                                     u"UPPER(GRL:OTAC) / OTAC / @s15"_s, u"UPPER(GRL:SH_MESTA) / SIFRA MESTA / @s5"_s,
                                     u"UPPER(MES:SH_SLUZBE) / SIFRA SLUZBE / @n02"_s, u"UPPER(GRL:RBR) / PARITET / @n2"_s}));

    // Both cows share the owner and the insemination date, so the breed alone can separate them in
    // the print.
    herd.animal(u"HOLSTEIN"_s, u"0001"_s, [](GRLA &g) { g.RASA = u"HF"_s; });
    herd.insemination(u"HOLSTEIN"_s, core::dayNumber(2025, 3, 1));
    herd.animal(u"SIMMENTAL"_s, u"0001"_s, [](GRLA &g) { g.RASA = u"SIM"_s; });
    herd.insemination(u"SIMMENTAL"_s, core::dayNumber(2025, 3, 1));
    period(core::dayNumber(2025, 12, 1), core::dayNumber(2025, 12, 31));

    const ui::QueryByExample query(u"PredTelenje"_s, list.queryFields, data::FilterScope());
    QString error;
    const QString text = query.textOf({{.field = 0, .op = ui::QueryByExample::Operator::Equal, .value = u"hf"_s}}, &error);
    // Stops the test here, because an empty text would mean an unfiltered print and the checks
    // after it would tell nothing about the query.
    ASSERT_FALSE(text.isEmpty()) << error.toStdString();
    const QString queried = printed(breeding::duePrint(*session, cattle::breeding::DueRule::CalvingInPeriod, u"PO ID"_s), text);
    EXPECT_TRUE(queried.contains(u"HOLSTEIN"_s)) << text.toStdString() << "\n" << queried.toStdString();
    EXPECT_FALSE(queried.contains(u"SIMMENTAL"_s));
}

// A cow inseminated twice within the window stands twice; "NEG" is out of
// rule A only; the print counts both rows and orders by place, then owner.
TEST_P(BreedingTest, DuePrintsAsText)
{
    herd.animal(QStringLiteral("TWICE"), QStringLiteral("0001"), [](GRLA &g) { g.IME_GRLA = QStringLiteral("Mica"); });
    herd.insemination(QStringLiteral("TWICE"), core::dayNumber(2025, 3, 1));
    herd.insemination(QStringLiteral("TWICE"), core::dayNumber(2025, 3, 10));
    herd.animal(QStringLiteral("OTHER"), QStringLiteral("0002"));
    herd.insemination(QStringLiteral("OTHER"), core::dayNumber(2025, 3, 20));
    herd.animal(QStringLiteral("NEGATIVE"), QStringLiteral("0002"));
    // Expected on 10 December, well inside the period, so the finding is what keeps this cow off
    // the print.
    herd.insemination(QStringLiteral("NEGATIVE"), core::dayNumber(2025, 3, 5), [](Osemen &o) { o.NALAZ = QStringLiteral("NEG"); });
    period(core::dayNumber(2025, 12, 1), core::dayNumber(2025, 12, 31));

    const QString byId = printed(breeding::duePrint(*session, cattle::breeding::DueRule::CalvingInPeriod, QStringLiteral("PO ID")));
    EXPECT_TRUE(byId.contains(QStringLiteral("SPISAK GRLA PRED TELENJE")));
    EXPECT_TRUE(byId.contains(QStringLiteral("06/12/25"))) << byId.toStdString();   // 1 March + 280
    EXPECT_FALSE(byId.contains(QStringLiteral("NEGATIVE")));
    // Rows are counted, not animals: two inseminations of TWICE and one of OTHER.
    EXPECT_TRUE(byId.contains(QStringLiteral("Ukupno: | 3\n"))) << byId.toStdString();
    // The second insemination has its own row and its own expected day: 10 March + 280 days is 15
    // December.
    EXPECT_TRUE(byId.contains(QStringLiteral("TWICE | Mica | 10/03/25 | Zoran Zorić | Čačak | 15/12/25")));
    EXPECT_LT(byId.indexOf(QStringLiteral("OTHER")), byId.indexOf(QStringLiteral("TWICE")));

    const QString byDate = printed(breeding::duePrint(*session, cattle::breeding::DueRule::CalvingInPeriod, QStringLiteral("PO DATUMU")));
    // By date the order turns round: the first insemination of TWICE is on 1 March, that of OTHER
    // on 20 March.
    EXPECT_LT(byDate.indexOf(QStringLiteral("TWICE")), byDate.indexOf(QStringLiteral("OTHER")));
    // Aleksinac (Ana Anić) before Čačak (Zoran Zorić).
    const QString byPlace = printed(breeding::duePrint(*session, cattle::breeding::DueRule::CalvingInPeriod, QStringLiteral("PO MESTU")));
    EXPECT_LT(byPlace.indexOf(QStringLiteral("OTHER")), byPlace.indexOf(QStringLiteral("TWICE")));
    // The list's query narrows the print.
    const QString queried = printed(breeding::duePrint(*session, cattle::breeding::DueRule::CalvingInPeriod, QStringLiteral("PO ID")),
                                    QStringLiteral("GRL:SH_VLASNIKA = '0002'"));
    EXPECT_FALSE(queried.contains(QStringLiteral("TWICE")));
    EXPECT_TRUE(queried.contains(QStringLiteral("OTHER")));

    // Dry-off: "NEG" stays, the last column is the parity.
    herd.animal(QStringLiteral("DRY"), QStringLiteral("0001"), [](GRLA &g) { g.RBR = 4; g.ZADNJALAKT = 3; });
    // At 210 days the insemination lies within 200 to 240, and parity 4 is above closed lactation
    // 3, so the cow passes the lactation test as well.
    herd.insemination(QStringLiteral("DRY"), kBreedingToday - 210, [](Osemen &o) { o.NALAZ = QStringLiteral("NEG"); });
    const QString dry = printed(breeding::duePrint(*session, cattle::breeding::DueRule::DryOff, QStringLiteral("PO ID")));
    EXPECT_TRUE(dry.contains(QStringLiteral("SPISAK GRLA PRED ZASUŠENJE")));
    EXPECT_TRUE(dry.contains(QStringLiteral("LAKTACIJA")));
    EXPECT_TRUE(dry.contains(QStringLiteral("DRY")));
    // By today the inseminations of TWICE are 305 and 296 days old, past the 240 days of the
    // dry-off window.
    EXPECT_FALSE(dry.contains(QStringLiteral("TWICE")));
}

// ---- service periods ----

class ServicePeriodTest : public BreedingTest
{
protected:
    // Fills the work table of one kind and reads it back, by animal.
    QMap<QString, QString> serviceRows(cattle::breeding::Pregnancy which, qint32 from, qint32 to)
    {
        // The work table's name is a session variable, so it must be set before the table is
        // dropped, opened or filled. Each kind has its own name, and a print run afterwards reads
        // the table chosen here.
        session->setName(data::NameVar{SPERIOD::def().nameVariable},
                         which == cattle::breeding::Pregnancy::Pregnant ? QStringLiteral("#tmp_speriods") : QStringLiteral("#tmp_nesteone"));
        (void)session->access<SPERIOD>().drop();
        // The drop before this clears rows left by an earlier call in the same test; its result is
        // ignored because there may be no table yet.
        EXPECT_TRUE(session->access<SPERIOD>().open());
        const br::StatementsOutcome out = br::runLabelledStatements(
            *session, {cattle::breeding::servicePeriodStatement(session->dialect(), {.from = from, .to = to, .which = which},
                                                  krave::breeding::servicePeriodTables())});
        EXPECT_TRUE(out.ok()) << out.message.toStdString();
        QMap<QString, QString> rows;
        data::Statement st(*session, QStringLiteral("SELECT IDG, DATUMT, TEL, DATUMO, OSEM, DATUMSP, DANASP, HBOSEM FROM {SPERIOD}"));
        EXPECT_TRUE(st.exec());
        // Dates are written as days from the period's start, which keeps the expected texts free
        // of calendar dates; a missing insemination date becomes -1. The map holds one entry per
        // animal, sorted by identifier, so a second row for the same animal would replace the
        // first.
        while (st.next())
            rows.insert(st.value(0).toString().trimmed(),
                        QStringLiteral("%1|%2|%3|%4|%5|%6|%7").arg(st.value(1).toInt() - from).arg(st.value(2).toInt())
                            .arg(st.value(3).toInt() ? st.value(3).toInt() - from : -1).arg(st.value(4).toInt())
                            .arg(st.value(5).toInt() - from).arg(st.value(6).toInt()).arg(st.value(7).toString().trimmed()));
        return rows;
    }

    // These ends are 364 days apart, since both days belong to the year.
    const qint32 from = core::dayNumber(2025, 1, 1);
    const qint32 to = core::dayNumber(2025, 12, 31);
};

// Parameterised tests belong to their fixture by name, so the derived fixture needs its own
// instantiation; the tests of BreedingTest are not repeated under it.
INSTANTIATE_TEST_SUITE_P(Engines, ServicePeriodTest, KRAVE_ENGINES);

// Fields: calving day, parity, insemination day (from the period's start),
// inseminations after the calving, the day closing the period, its length,
// the bull (15 characters).
TEST_P(ServicePeriodTest, PregnantAndNotPregnantCows)
{
    const auto cow = [&](const char *id, const QString &owner = QStringLiteral("0001"),
                         const kravetest::Herd::More<GRLA> &more = {}) { herd.animal(QString::fromLatin1(id), owner, more); };
    // Two calvings: the later one, with the top parity of the period.
    cow("TWO");
    // Day 100 with parity 3 must win over day 10 with parity 2. Both inseminations of the cow that
    // fall in the period come after the later calving, so both are counted.
    herd.calving(QStringLiteral("TWO"), from + 10, 2).calving(QStringLiteral("TWO"), from + 100, 3);
    herd.insemination(QStringLiteral("TWO"), from + 150, [](Osemen &o) { o.BIK_OS = QStringLiteral("HF1234567890123456"); });
    herd.insemination(QStringLiteral("TWO"), from + 190);
    // If this one were taken into account, its dash would move the cow to the non-pregnant list.
    herd.insemination(QStringLiteral("TWO"), to + 5, [](Osemen &o) { o.NALAZ = QStringLiteral("-"); });   // after T: ignored
    // Findings of the last insemination decide; an earlier one does not matter.
    cow("EMPTY");
    // The finding "N" stands on day 80, but the last insemination, on day 120, has none, so the
    // cow counts as pregnant.
    herd.calving(QStringLiteral("EMPTY"), from + 20, 1).insemination(QStringLiteral("EMPTY"), from + 80,
                                                                       [](Osemen &o) { o.NALAZ = QStringLiteral("N"); });
    herd.insemination(QStringLiteral("EMPTY"), from + 120);
    cow("NEGATIVE");
    herd.calving(QStringLiteral("NEGATIVE"), from + 30, 1).insemination(QStringLiteral("NEGATIVE"), from + 90,
                                                                          [](Osemen &o) { o.NALAZ = QStringLiteral("NEG"); });
    cow("DASH");
    herd.calving(QStringLiteral("DASH"), from + 40, 1).insemination(QStringLiteral("DASH"), from + 95,
                                                                      [](Osemen &o) { o.NALAZ = QStringLiteral("-"); });
    // Left out: not inseminated after the calving, culled, an inactive owner, a missing place.
    cow("UNSERVED");
    // The insemination on day 40 precedes the calving on day 50, so it does not open a service
    // period that either list could show.
    herd.calving(QStringLiteral("UNSERVED"), from + 50, 1).insemination(QStringLiteral("UNSERVED"), from + 40);
    cow("CULLED", QStringLiteral("0001"), [](GRLA &g) { g.STATUS = QStringLiteral("I"); });
    herd.calving(QStringLiteral("CULLED"), from + 50, 1).insemination(QStringLiteral("CULLED"), from + 60);
    herd.owner(QStringLiteral("0003"), QStringLiteral("Neaktivan"), QStringLiteral("00001"), [](VLASNICI &v) { v.NEAKTIVAN = 1; });
    cow("INACTIVE", QStringLiteral("0003"));
    herd.calving(QStringLiteral("INACTIVE"), from + 50, 1).insemination(QStringLiteral("INACTIVE"), from + 60);
    // Place 99999 is never added to the herd's places, so the owner's place cannot be found.
    herd.owner(QStringLiteral("0004"), QStringLiteral("Bez mesta"), QStringLiteral("99999"));
    cow("NOPLACE", QStringLiteral("0004"));
    herd.calving(QStringLiteral("NOPLACE"), from + 50, 1).insemination(QStringLiteral("NOPLACE"), from + 60);

    const QMap<QString, QString> pregnant = serviceRows(cattle::breeding::Pregnancy::Pregnant, from, to);
    EXPECT_EQ(pregnant.keys(), (QStringList{QStringLiteral("EMPTY"), QStringLiteral("TWO")}));
    // Calving on day 100, parity 3, last insemination on day 190, two inseminations, closed on day
    // 190, so 190 - 100 = 90 days. The bull is empty because it is taken from the last
    // insemination; the one entered on day 150 does not show.
    EXPECT_EQ(pregnant.value(QStringLiteral("TWO")), QStringLiteral("100|3|190|2|190|90|"));
    EXPECT_EQ(pregnant.value(QStringLiteral("EMPTY")), QStringLiteral("20|1|120|2|120|100|"));
    const QMap<QString, QString> open = serviceRows(cattle::breeding::Pregnancy::NotPregnant, from, to);
    EXPECT_EQ(open.keys(), (QStringList{QStringLiteral("DASH"), QStringLiteral("NEGATIVE")}));
    // A cow that is not pregnant has no closing insemination, so the period's end closes her
    // count: day 364, and 364 - 30 = 334 days.
    EXPECT_EQ(open.value(QStringLiteral("NEGATIVE")), QStringLiteral("30|1|90|1|%1|%2|").arg(to - from).arg(to - from - 30));
}

// The bull is cut to 15 characters; the 1500-day guard of each list.
TEST_P(ServicePeriodTest, BullWidthAndTheGuard)
{
    // Starts the period 1600 days before its end, which leaves room for lengths on both sides of
    // the guard.
    const qint32 longFrom = to - 1600;
    herd.animal(QStringLiteral("OLD"), QStringLiteral("0001"));
    herd.calving(QStringLiteral("OLD"), longFrom, 1);
    // Calving to insemination is 1501 days, one more than the guard lets through.
    herd.insemination(QStringLiteral("OLD"), longFrom + 1501, [](Osemen &o) { o.BIK_OS = QStringLiteral("HF1234567890123456"); });
    herd.animal(QStringLiteral("GUARD"), QStringLiteral("0001"));
    herd.calving(QStringLiteral("GUARD"), longFrom + 1, 1);
    // The calving is one day later than that of OLD, so the same insemination day gives exactly
    // 1500 days, which is still listed.
    herd.insemination(QStringLiteral("GUARD"), longFrom + 1501, [](Osemen &o) { o.BIK_OS = QStringLiteral("HF1234567890123456"); });
    const QMap<QString, QString> pregnant = serviceRows(cattle::breeding::Pregnancy::Pregnant, longFrom, to);
    EXPECT_EQ(pregnant.keys(), QStringList{QStringLiteral("GUARD")});
    // The text entered has 18 characters; the last three, "456", are gone.
    EXPECT_TRUE(pregnant.value(QStringLiteral("GUARD")).endsWith(QStringLiteral("|1500|HF1234567890123")));
    // This later insemination with a dash makes GUARD a candidate for the non-pregnant list, so
    // that the guard is what has to keep her out. OLD has no such finding and would not be listed
    // there anyway.
    herd.insemination(QStringLiteral("GUARD"), longFrom + 1502, [](Osemen &o) { o.NALAZ = QStringLiteral("-"); });
    // T - calving = 1599 > 1500: out of the non-pregnant list too.
    EXPECT_TRUE(serviceRows(cattle::breeding::Pregnancy::NotPregnant, longFrom, to).isEmpty());
}

// A failing statement is told with its mark.
TEST_P(ServicePeriodTest, FailureCarriesItsMark)
{
    // The column does not exist, so the engine rejects the statement. The failure comes back in
    // the outcome, whose message starts with the result code and carries the statement's label
    // after a "#".
    const br::StatementsOutcome out =
        br::runLabelledStatements(*session, {{QStringLiteral("A"), QStringLiteral("SELECT NOPE FROM {GRLA}")}});
    EXPECT_FALSE(out.ok());
    EXPECT_TRUE(out.message.contains(QStringLiteral("#A "))) << out.message.toStdString();
    EXPECT_TRUE(out.message.startsWith(QString::number(out.result.code())));
}

// The reports: the running number, the total and the average with two
// decimals (100.5 days); the non-pregnant one shows the closing day.
TEST_P(ServicePeriodTest, ReportsTotalsAndAverage)
{
    herd.animal(QStringLiteral("A1"), QStringLiteral("0001"), [](GRLA &g) {
        g.IDM = QStringLiteral("M1");
        g.OTAC = QStringLiteral("HB-OTAC-1");
        g.DATUM = core::dayNumber(2021, 3, 14);
    });
    // Days 10 to 110 make 100 days for A1, and days 10 to 111 make 101 for A2: the total is 201
    // and the average 100.50, a value that would expose whole-number division.
    herd.calving(QStringLiteral("A1"), from + 10, 1).insemination(QStringLiteral("A1"), from + 110, [](Osemen &o) {
        o.BIK_OS = QStringLiteral("HB-BIK-7");
    });
    herd.animal(QStringLiteral("A2"), QStringLiteral("0002"));
    herd.calving(QStringLiteral("A2"), from + 10, 1).insemination(QStringLiteral("A2"), from + 111);
    period(from, to);
    // The heading: the organisation, the chosen office and the breed.
    state->setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("OOO Mačva"));
    state->setSetting(QStringLiteral("ADRESA"), QStringLiteral("Glavna 1"));
    state->setSetting(QStringLiteral("MESTO"), QStringLiteral("Bogatić"));
    // A reference to the session's own record buffer, so filling its fields is enough for the
    // heading and no office needs to be stored in the table.
    Sluzbe &office = session->record<Sluzbe>();
    office.SH_SLUZBE = 7;
    office.NAZIV1 = QStringLiteral("PSS Šabac");
    office.ADRESA = QStringLiteral("Pop Lukina 2");
    office.MESTO = QStringLiteral("Šabac");
    // Read back after period() has set the ends, so adding the breed does not lose them.
    ui::Period p = state->period();
    p.breed = QStringLiteral("HF");
    state->setPeriod(p);
    (void)serviceRows(cattle::breeding::Pregnancy::Pregnant, from, to);
    // The print reads the work table and does not fill it, so serviceRows() has to run first with
    // the same kind.
    const QString text = printed(breeding::servicePeriodPrint(*session, cattle::breeding::Pregnancy::Pregnant));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/service_periods_pregnant.txt"));
    EXPECT_TRUE(text.contains(QStringLiteral("PREGLED TRAJANJA SERVIS PERIODA (SP) KOD STEONIH KRAVA")));
    EXPECT_TRUE(text.contains(QStringLiteral("Prosek: | 100.50"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ukupno: | 201"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("| 2 | A2 | 11.01.2025 | 1 | 22.04.2025 | 1 | 101 | Ana Anić | Aleksinac")));
    const int first = text.indexOf(QStringLiteral("A1"));
    EXPECT_GT(first, 0);
    EXPECT_LT(first, text.indexOf(QStringLiteral("A2")));
    // The list's query restricts the print.
    const QString queried = printed(breeding::servicePeriodPrint(*session, cattle::breeding::Pregnancy::Pregnant),
                                    QStringLiteral("SPE:SH_VLASNIKA = '0002'"));
    EXPECT_FALSE(queried.contains(QStringLiteral("A1")));
    // The running number belongs to the printed rows: A2 is number 2 in the full print and number
    // 1 once the query leaves A1 out.
    EXPECT_TRUE(queried.contains(QStringLiteral("| 1 | A2 |"))) << queried.toStdString();

    // Being later than day 110, this insemination becomes A1's last one, and its finding moves her
    // from the pregnant to the non-pregnant cows.
    herd.insemination(QStringLiteral("A1"), from + 120, [](Osemen &o) { o.NALAZ = QStringLiteral("NEG"); });
    (void)serviceRows(cattle::breeding::Pregnancy::NotPregnant, from, to);
    const QString open = printed(breeding::servicePeriodPrint(*session, cattle::breeding::Pregnancy::NotPregnant));
    report::testing::expectMatchesGolden(open, QStringLiteral(HERDBOOK_TEST_DATA "/service_periods_open.txt"));
    EXPECT_TRUE(open.contains(QStringLiteral("KOD NESTEONIH KRAVA")));
    // The closing day shown is the period's end, not the day of the negative insemination.
    EXPECT_TRUE(open.contains(QStringLiteral("31.12.2025")));
}

} // namespace
