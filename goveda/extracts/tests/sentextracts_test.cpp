// Goveda's sent extracts: the first-calvers of a period (a first calving in it,
// neither culled nor left off), narrowed by the list's query, printed per owner
// in both layouts and sent with the supplement code 9 and the last calving's
// parity; the organisation's extract (herd-book animals or, "Sa RB brojem",
// those with a number, owner "999" left out; a bull's last mating). The run:
// no question without the permission, "Da" sends exactly the printed lines
// under the footer's mark, a cancelled output or a failed row sends none, two
// runs in one second take two marks.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "common/frame/workingyear.h"
#include "families/cattle/tests/extracts/cattleextractreads.h"
#include "goveda/extracts/extractrun.h"
#include "goveda/extracts/govedafirstcalvers.h"
#include "goveda/extracts/organisation.h"
#include "goveda/extracts/extractprocedures.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIIZVODKRAVE.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Knjige.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/OOOSIFRE.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportservices.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/tests/support/shownwindows.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "windowdriver.h"
#include "programprocedures.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
namespace gx = goveda::extracts;
namespace cx = common::extracts;

// Builds a small herd of animals that fall on either side of the selection rules, then reads,
// prints and sends extracts from it and checks the pages, the messages and the rows left in
// EIIZVODKRAVE. The fixture supplies the data, settings, session and a standing clock, so dates
// and marks can be compared exactly. A first-calvers test fills AINC for its period before it
// starts a run, because the run's lines callback reads that table when it is called. The list
// tests put the period into the application state and open the windows through the procedure
// registry, replacing some procedures with stubs.
const qint32 kSentFrom = core::dayNumber(2025, 1, 1);
// Both ends belong to the period: F1 calves on 1 January and F6 on 31 March and both are listed,
// while F5, a day later, is not.
const qint32 kSentTo = core::dayNumber(2025, 3, 31);

// The output as a test chooses it: the printer, or a cancel.
class TestChooser : public report::OutputChooser
{
public:
    explicit TestChooser(bool choose) : m_choose(choose) {}
    // An empty optional stands for the user's cancel; a default OutputChoice lets the run go on to
    // the renderer that the test passed in.
    std::optional<report::OutputChoice> chooseOutput(const QString &) override
    {
        return m_choose ? std::optional<report::OutputChoice>(report::OutputChoice{}) : std::nullopt;
    }

private:
    bool m_choose;
};

// One row of the test herd, with defaults for an ordinary female of owner 0001. The table in SetUp
// uses designated initialisers, which must follow the order of these fields, so moving a field
// here means reordering the rows there.
struct HerdAnimal
{
    // hb and rb are the two numbers an extract can show. Left empty they decide the selection: F6
    // has just an rb, so it is missing from the herd-book extract but present in the one with
    // numbers.
    QString id, owner = u"0001"_s, hb = {}, rb = {};
    QString sex = u"Z"_s;
    int heifer = 0, flag2 = 0;
    QString status = {};
    // The id of another row of the herd; the dam's number on the extract is looked up through it.
    QString dam = {};
};

// Holds what the tests share: a connected session over a freshly inserted herd, the settings the
// extracts print from, and helpers to run an extract or open a list. No permission row is inserted
// here, so a test that wants to send must call permission(1) itself.
class GovedaSentExtractsTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A return in the base's SetUp ends that function alone, so a skipped or failed engine has
        // to be checked here before a session is asked of it.
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        // The same number as IDOOO in permission(); that row is the one that decides whether this
        // organisation may send.
        state->setSetting(u"MATICNIBROJ"_s, u"0812"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
        // Sending needs a valid working year, so this setting is a precondition of the sending
        // tests; one test overwrites it to see the refusal.
        state->setSetting(u"GODINA"_s, u"2025"_s);
        state->setSetting(u"NazivGOO"_s, u"Centar"_s);
        state->setSetting(u"MestoGOO"_s, u"Beograd"_s);
        // From here on the program's time stands at 2025-09-01 09:30:15, which makes the first
        // mark of a test 2025-09-01-093015.
        core::Clock::setCurrent(&clock);
        // Shared, not unique, because the procedure calls in openList carry the session as a
        // shared pointer.
        session = std::shared_ptr<data::Session>(newSession().release());
        ASSERT_TRUE(session->connect());
        ASSERT_TRUE(session->access<EIIZVODKRAVE>().open());   // the central table, empty before any send
        // The first link of a chain that ends in a sent row: owner to place P1, place to service
        // 3, service to ROO-3, which the tests expect in IDROO.
        datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) { s.SH_SLUZBE = 3; s.MATBROJ = u"ROO-3"_s; });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Bogatić"_s; m.SH_SLUZBE = 3; });
        // Owners 0001 and 0002 give the first-calvers' print two extracts. Owner 999 has a
        // numbered animal, R1, so that leaving it out is really put to the test.
        for (const auto &[code, name] : {std::pair{u"0001"_s, u"Petrović Marko"_s}, std::pair{u"0002"_s, u"Jović Ana"_s},
                                         std::pair{u"999"_s, u"Razni"_s}})
            datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = code;
                v.IME = name;
                v.SH_MESTA = u"P1"_s;
                // Gives BPG-0001, BPG-0002 and BPG-999; the sent rows carry this value in
                // IDVLASNIKA, not the owner's code.
                v.BPG = u"BPG-"_s + code;
            });
        // Gives the sire B-1 a name, so the line can show "B-1,Jupiter" and the send can split it
        // into OTAC_HB and OTAC_IME.
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"B-1"_s; b.IME_BIKA = u"Jupiter"_s; });
        const HerdAnimal herd[] = {
            {.id = u"F1"_s, .hb = u"11"_s, .dam = u"D1"_s},                 // first calving in the period, calved again
            {.id = u"F2"_s, .hb = u"12"_s},                                 // first calving before, second inside
            {.id = u"F3"_s, .hb = u"13"_s, .status = u"I"_s},               // culled
            {.id = u"F4"_s, .hb = u"14"_s, .flag2 = 1},                     // left off the extracts
            {.id = u"F5"_s, .hb = u"15"_s},                                 // the day after the period
            {.id = u"F6"_s, .owner = u"0002"_s, .rb = u"7"_s},              // another owner, the last day
            {.id = u"M1"_s, .hb = u"HB9"_s, .sex = u"M"_s},                 // a bull with matings
            {.id = u"H1"_s, .hb = u"16"_s, .heifer = 1},                    // a heifer
            {.id = u"R1"_s, .owner = u"999"_s, .rb = u"8"_s},               // by number, but owner "999"
            {.id = u"D1"_s, .hb = u"."_s, .rb = u"RB5"_s},                  // the dam: HB "." only by number
        };
        // Numbers the animals in table order, F1 as 1 to D1 as 10. The query tests look for 6 and
        // expect F6, so a new animal goes at the end of the table.
        int serial = 0;
        for (const HerdAnimal &a : herd)
            datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
                g.IDG = a.id;
                g.MATBR = ++serial;
                g.CS4 = a.id;
                g.SH_VLASNIKA = a.owner;
                g.HB = a.hb;
                g.RB = a.rb;
                g.POL = a.sex;
                g.JUNICA = quint8(a.heifer);
                g.FLAG2 = quint8(a.flag2);
                g.STATUS = a.status;
                g.IDM = a.dam;
                // An animal without a dam gets no dam's tattoo either; F1, whose dam is D1, gets
                // T-D1.
                g.TM = a.dam.isEmpty() ? QString() : u"T-"_s + a.dam;
                g.OTAC = u"B-1"_s;
                g.VRSTA = u"Tovne"_s;
                g.DEOGME = u"A"_s;
            });
        // One counter for all calls of the lambda, so each calving gets its own RECID.
        int recid = 0;
        // Inserts one calving; the parity is given by the caller and not worked out from earlier
        // rows, so the calls below must keep it in step with the dates.
        const auto calving = [&](const QString &id, qint32 day, int parity) {
            datatest::insertRow<Promene>(*session, [&](Promene &p) {
                p.RECID = QString::number(++recid);
                p.IDG = id;
                p.DATUM_T = day;
                p.PARITET = qint16(parity);
            });
        };
        calving(u"F1"_s, kSentFrom, 1);
        // 10 May 2025, after the period. F1 still counts by its first calving, but its line must
        // show this later date and parity 2.
        calving(u"F1"_s, kSentTo + 40, 2);
        // 7 March 2024. It makes the calving of 11 January 2025 F2's second, so F2 is no
        // first-calver of the period although it calved in it.
        calving(u"F2"_s, kSentFrom - 300, 1);
        calving(u"F2"_s, kSentFrom + 10, 2);
        calving(u"F3"_s, kSentFrom + 5, 1);
        calving(u"F4"_s, kSentFrom + 5, 1);
        calving(u"F5"_s, kSentTo + 1, 1);
        calving(u"F6"_s, kSentTo, 1);
        // Two matings, so that the bull's date can be told apart: the extract must show 2 May, the
        // later one, and not 1 April.
        for (qint32 day : {core::dayNumber(2025, 4, 1), core::dayNumber(2025, 5, 2)})
            datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) { p.IDG = u"M1"_s; p.ID_KRAVE = u"F1"_s; p.DATUM = day; });
    }
    // GoogleTest calls this after a skipped or failed SetUp too, so it must cope with pointers
    // that were never filled; reset() on an empty one does nothing.
    void TearDown() override
    {
        // The clock is a member of this object, so the program must let go of it before the object
        // is destroyed, or it would keep a dangling pointer.
        core::Clock::setCurrent(nullptr);
        // The session is released before the base's TearDown, while the engine the base set up is
        // still there.
        session.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }

    // Inserts the organisation's row with the given flag. It adds and does not update, so a test
    // calls it once; a test that never calls it covers the case of no row at all.
    void permission(int flag)
    {
        datatest::insertRow<OOOSIFRE>(*session, [&](OOOSIFRE &o) {
            o.IDOOO = u"0812"_s;
            o.TOV_IZVOD = quint8(flag);
        });
    }
    // Runs a query and returns its rows as texts joined with "|", such as "F1|1", so a whole table
    // can be compared in one expectation. An SQL error fails the test and gives an empty list.
    QStringList rows(const QString &sql)
    {
        data::Statement s(*session, sql);
        QStringList out;
        bool ok = bool(s.exec());
        // Counts the commas before the first " FROM ": "SELECT REC_ID, R_SHORT" has one, so two
        // columns. A function with a comma among the selected columns would be counted as one
        // column too many.
        EXPECT_TRUE(ok);
        // As many columns as the statement selects.
        const int columns = int(sql.section(u" FROM "_s, 0, 0).count(u',')) + 1;
        // EXPECT_TRUE does not stop the function, so ok keeps the loop from reading a statement
        // that failed.
        while (ok && s.next()) {
            QStringList row;
            for (int i = 0; i < columns; ++i)
                row << s.value(i).toString().trimmed();
            out << row.join(u'|');
        }
        return out;
    }
    QStringList ids(const QList<cx::ExtractLine> &lines) { return cattletest::lineIds(lines); }
    // A run onto text with the given output choice and answers.
    gx::ExtractRunOutcome run(const gx::ExtractRun &r, bool choose, QString *printed = nullptr)
    {
        // The chooser and the renderer live on this stack frame, so the run must be over when the
        // function returns; the text is therefore copied out before.
        TestChooser chooser(choose);
        report::TextRenderer text;
        const gx::ExtractRunOutcome out = gx::runExtract(*session, r, nullptr, &chooser, &text);
        if (printed)
            *printed = text.text();
        return out;
    }
    // Opens the list `name` (registered with the extracts, the period dialog confirmed) and hands it to `act`.
    void openList(const QString &name, const std::function<void(ui::ListWindow &)> &act)
    {
        // Registers the extracts' procedures and is declared first, so it outlives the calls and
        // the clean-up below.
        const uitest::ProgramProcedures procedures(&registerExtractProcedures);
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        // Taken after the extracts are registered and before the stubs are added; the loop at the
        // end removes just the names that are missing from this list.
        const QStringList before = registry.names();
        // Stands in for the period dialog and reports it as confirmed without touching the period,
        // so the list works with whatever the test put into the application state.
        registry.add(u"UnosPerioda"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
        ui::ProcedureCall caller;
        caller.name = u"Test"_s;
        caller.session = session;
        // Guards against a window that never opens: act would then not run, its expectations would
        // be skipped and the test would pass without checking anything.
        bool acted = false;
        // The last argument makes the registry call that opens the list, and the lambda before it
        // works on the window while it is open.
        uitest::callAndAct<ui::ListWindow>(name, [&](ui::ListWindow &w) {
            act(w);
            acted = true;
        }, [&] { return registry.call(name, ui::RequestCode::None, caller, nullptr); });
        EXPECT_TRUE(acted);
        // What the test registered goes again.
        for (const QString &p : registry.names())
            if (!before.contains(p))
                registry.remove(p);
    }
    // The ids in the order the list shows them, so a comparison checks the sorting as well as the
    // selection.
    static QStringList listed(ui::ListWindow &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->view().value(w.list()->row(i)->values(), 0, GRLA::F::IDG.index).toString().trimmed();
        return out;
    }
    // The run as the two first-calver prints use it; the procedure name picks the layout alone.
    // The supplement and the parity flag end up in DOPUNA and PARITET of the sent rows.
    gx::ExtractRun firstCalvers(const QString &procedure)
    {
        gx::ExtractRun r;
        r.layout = gx::firstCalversLayout(procedure);
        r.supplement = 9;
        r.parity = true;
        // Reads when the run calls it, not here, so AINC has to be filled by then. No animals
        // given means no narrowing; a failed read is reported through error.
        r.lines = [this](data::Result *error) { return gx::firstCalverLines(*session, std::nullopt, error); };
        return r;
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::shared_ptr<data::Session> session;
    // It stands still, so a second run in the same test meets the same second as the first.
    core::FixedClock clock{QDateTime(QDate(2025, 9, 1), QTime(9, 30, 15))};
};

// Follows the data from the fill of AINC to finished lines, then narrows them. F1 tests the
// looked-up values, since it has a later calving and a known dam; F6 tests an animal without a
// herd-book number.
TEST_P(GovedaSentExtractsTest, TheFirstCalversOfThePeriodNarrowedByTheQuery)
{
    ASSERT_TRUE(gx::fillFirstCalverTable(*session, kSentFrom, kSentTo));
    EXPECT_EQ(rows(u"SELECT REC_ID, R_SHORT FROM {AINC} ORDER BY REC_ID"_s), (QStringList{u"F1|1"_s, u"F6|1"_s}));
    data::Result r;
    const QList<cx::ExtractLine> lines = gx::firstCalverLines(*session, std::nullopt, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    // An ASSERT, because the checks below index lines[0] and lines[1] and would read past the end
    // of a shorter list.
    ASSERT_EQ(ids(lines), (QStringList{u"F1"_s, u"F6"_s}));
    // The last calving and its parity, the sire as the animal names it, the dam's number.
    EXPECT_EQ(lines[0].lastCalving, kSentTo + 40);
    EXPECT_EQ(lines[0].parity, 2);
    EXPECT_EQ(lines[0].sire, u"B-1,Jupiter"_s);
    EXPECT_EQ(lines[0].sireNumber, u"B-1"_s);
    // D1 has both "." as HB and RB5. The HB wins even when it is just a dot, so the text is "HB-."
    // and not "RB-RB5".
    EXPECT_EQ(lines[0].damNumber, u"HB-."_s);
    EXPECT_EQ(lines[1].number, u"RB-7"_s);
    // The list's query narrows the print to the same animals; a query that fails is told.
    const auto only = gx::queriedAnimals(*session, u"VLA:IME = 'Jović Ana'"_s, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(ids(gx::firstCalverLines(*session, only)), QStringList{u"F6"_s});
    // Without a query the result is no set at all, which firstCalverLines takes as "do not
    // narrow", unlike a set with no animals in it.
    EXPECT_FALSE(gx::queriedAnimals(*session, QString(), &r).has_value());
    gx::queriedAnimals(*session, u"NEMA:POLJA = 1"_s, &r);
    EXPECT_FALSE(r);
    // An empty period lists nobody.
    ASSERT_TRUE(gx::fillFirstCalverTable(*session, kSentTo + 100, kSentTo + 200));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {AINC} WHERE REC_ID NOT IN ('F1', 'F6')"_s), QStringList{u"0"_s});
}

// Prints and sends the same two animals in both layouts, and compares the pages first and the
// stored rows at the end, when both runs are in the table.
TEST_P(GovedaSentExtractsTest, BothFirstCalverLayoutsAreSentWithCodeNine)
{
    permission(1);
    ASSERT_TRUE(gx::fillFirstCalverTable(*session, kSentFrom, kSentTo));
    QStringList marks;
    for (const QString &procedure : {u"IspisIzvodaPrvotelki"_s, u"IspisIzvodaPrvoOOO"_s}) {
        SCOPED_TRACE(procedure.toStdString());
        // Answers 1, "Da", to the question whether to send; 2 would be "Ne".
        ui::MessageRecorder yes(1);
        QString text;
        const gx::ExtractRunOutcome out = run(firstCalvers(procedure), true, &text);
        ASSERT_TRUE(out.sent.sent) << out.sent.error.toStdString();
        marks << out.sent.mark;
        EXPECT_TRUE(text.contains(out.sent.mark));
        // Compared with the procedure name and not just expected, so each dam heading must appear
        // in its own layout and be absent from the other.
        EXPECT_EQ(text.contains(u"Мајка: тетовир број и ХБ"_s), procedure == u"IspisIzvodaPrvotelki"_s);
        EXPECT_EQ(text.contains(u"Мајка: тетовир број и ГМЕ број и део"_s), procedure == u"IspisIzvodaPrvoOOO"_s);
        // Both layouts head the columns in the first-calvers' own words.
        for (const QString &heading : {u"Име грла/Тетовир број"_s, u"Бр. регист. телади"_s, u"Ред.бр. на смотри"_s,
                                       u"Отац:ХБ, име"_s, u"ИД број мајке"_s})
            EXPECT_TRUE(text.contains(heading)) << heading.toStdString();
        // One extract per owner, each with its count and signatures.
        EXPECT_EQ(text.count(u"ЗА 1 ГРЛА ТОВНИХ РАСА ГОВЕДА"_s), 2);
        EXPECT_EQ(text.count(u"Регионална одгајивачка организација"_s), 2);
        EXPECT_EQ(text.count(u"[drawing logo"_s), 2);
        for (const QString &shown : {u"B-1,Jupiter"_s, u"RB-7"_s, u"Jović Ana"_s, u"Bogatić"_s, u"Centar"_s})
            EXPECT_TRUE(text.contains(shown)) << shown.toStdString();
        // The stored page includes the mark, so this layout must stay first in the loop: as the
        // first run it takes 093015, and in second place it would print 093016.
        if (procedure == u"IspisIzvodaPrvotelki"_s)
            report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/firstcalversextract.txt"));
    }
    // Two runs in one second: two marks.
    EXPECT_EQ(marks, (QStringList{u"2025-09-01-093015"_s, u"2025-09-01-093016"_s}));
    // REDBR starts again at 1 under each mark and runs on across owners: F6 is row 2 although it
    // stands on another owner's page. F6 has no dam, hence the empty MAJKA_HB between the two
    // bars.
    EXPECT_EQ(rows(u"SELECT OZNAKA, REDBR, ID, DOPUNA, PARITET, HB, OTAC_HB, OTAC_IME, MAJKA_HB, IDVLASNIKA, IDROO "
                   "FROM {EIIZVODKRAVE} ORDER BY OZNAKA, REDBR"_s),
              (QStringList{u"2025-09-01-093015|1|F1|9|2|HB-11|B-1|Jupiter|HB-.|BPG-0001|ROO-3"_s,
                           u"2025-09-01-093015|2|F6|9|1|RB-7|B-1|Jupiter||BPG-0002|ROO-3"_s,
                           u"2025-09-01-093016|1|F1|9|2|HB-11|B-1|Jupiter|HB-.|BPG-0001|ROO-3"_s,
                           u"2025-09-01-093016|2|F6|9|1|RB-7|B-1|Jupiter||BPG-0002|ROO-3"_s}));
}

// Checks the selection with and without register numbers, then one printed and sent run. F3 is out
// as culled, F4 by its flag and H1 as a heifer; F2 and F5 are in, since no period applies here.
TEST_P(GovedaSentExtractsTest, TheOrganisationsExtractAndItsLines)
{
    data::Result r;
    QList<cx::ExtractLine> lines = gx::organisationExtractLines(*session, false, &r);
    ASSERT_TRUE(r) << r.text().toStdString();
    EXPECT_EQ(ids(lines), (QStringList{u"F1"_s, u"F2"_s, u"F5"_s, u"M1"_s}));
    EXPECT_EQ(lines[3].lastCalving, core::dayNumber(2025, 5, 2));   // the bull's last mating
    // The bull's HB as it is stored; the first-calvers' lines put "HB-" before theirs, as in
    // "HB-11".
    EXPECT_EQ(lines[3].number, u"HB9"_s);
    EXPECT_EQ(lines[3].sex, u"M"_s);
    EXPECT_EQ(lines[0].lastCalving, kSentTo + 40);
    // "Sa RB brojem": "." and register numbers too, owner "999" left out.
    EXPECT_EQ(ids(gx::organisationExtractLines(*session, true)), (QStringList{u"D1"_s, u"F1"_s, u"F2"_s, u"F5"_s, u"F6"_s, u"M1"_s}));

    permission(1);
    ui::MessageRecorder yes(1);
    // Supplement and parity are left at their defaults, so the sent rows must hold 0 in DOPUNA and
    // PARITET, even for F1, whose last parity is 2.
    gx::ExtractRun org;
    // The date is handed to the layout as a day number and printed after the place from the
    // MestoGOO setting.
    org.layout = gx::organisationExtractLayout(core::dayNumber(2025, 9, 1));
    org.lines = [this](data::Result *error) { return gx::organisationExtractLines(*session, false, error); };
    QString text;
    const gx::ExtractRunOutcome out = run(org, true, &text);
    ASSERT_TRUE(out.sent.sent);
    // One extract over all lines, the count of them all, the date after the main organisation's place.
    EXPECT_EQ(text.count(u"ЗА 4 ГРЛА ТОВНИХ РАСА ГОВЕДА"_s), 1);
    EXPECT_TRUE(text.contains(u"Beograd 01.09.2025"_s)) << text.toStdString();
    // One page: the first page's headings only.
    EXPECT_TRUE(text.contains(u"Број краве у ГМЕ"_s));
    EXPECT_FALSE(text.contains(u"Број и део у ГМЕ"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/organisationextract.txt"));
    EXPECT_EQ(rows(u"SELECT ID, DOPUNA, PARITET, POL, OZNAKA FROM {EIIZVODKRAVE} ORDER BY REDBR"_s),
              (QStringList{u"F1|0|0|Z|2025-09-01-093015"_s, u"F2|0|0|Z|2025-09-01-093015"_s, u"F5|0|0|Z|2025-09-01-093015"_s,
                           u"M1|0|0|M|2025-09-01-093015"_s}));
    EXPECT_EQ(out.message, u"Uspešno je poslan i eIzvod pod oznakom:2025-09-01-093015 Ukupno grla:4"_s);
}

// Two ways to have no permission: -1 runs before any row exists, 0 after a row with the flag off.
// The order matters, because the row stays once it is inserted.
TEST_P(GovedaSentExtractsTest, WithoutPermissionNoQuestionAndNothingSent)
{
    ASSERT_TRUE(gx::fillFirstCalverTable(*session, kSentFrom, kSentTo));
    for (int flag : {-1, 0}) {
        if (flag == 0)
            permission(0);
        ui::MessageRecorder messages(1);
        QString text;
        const gx::ExtractRunOutcome out = run(firstCalvers(u"IspisIzvodaPrvotelki"_s), true, &text);
        EXPECT_TRUE(out.printed);
        // The recorder would answer "Da" to a question, so the count is what proves none was
        // asked: a question would make it two messages.
        ASSERT_EQ(messages.messages().size(), 1);   // the closing message alone
        EXPECT_EQ(messages.messages()[0].text, u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s);
        // A mark begins with the clock's date, so its absence shows that the footer carries no
        // mark.
        EXPECT_FALSE(text.contains(u"2025-09-01"_s));
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
}

// The e-extract is sent under the working year: "Da" in a year that is no year
// is told with the row to mend, and the extract printed unsent.
TEST_P(GovedaSentExtractsTest, WithoutAWorkingYearTheExtractIsPrintedUnsent)
{
    permission(1);
    ASSERT_TRUE(gx::fillFirstCalverTable(*session, kSentFrom, kSentTo));
    // The second value has the letter O where a zero belongs, so it looks like a year but cannot
    // be read as one.
    for (const char *setting : {"", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        ui::MessageRecorder yes(1);
        QString text;
        const gx::ExtractRunOutcome out = run(firstCalvers(u"IspisIzvodaPrvotelki"_s), true, &text);
        EXPECT_TRUE(out.printed);
        EXPECT_FALSE(out.sent.sent);
        EXPECT_FALSE(text.contains(u"2025-09-01"_s));
        // Caption and text of the messages in order: the question, the refusal of the year, the
        // closing message. The year is thus checked after "Da", and the run still goes on to
        // print.
        QStringList told;
        for (const ui::MessageRequest &m : yes.messages())
            told << m.caption + u": "_s + m.text;
        EXPECT_EQ(told, (QStringList{u"eIzvod: Konacna vrezija izvoda, zelite li je automatski poslati i u GOO?"_s,
                                     u"RADNA GODINA: "_s + common::workingYearRefusal(QString::fromLatin1(setting)),
                                     u": Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s}));
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
}

// Three ways to end without a send: "Ne" still prints, a cancelled output prints nothing, and a
// refused row prints pages that tell of the failure. The table is counted after the second and
// after the third.
TEST_P(GovedaSentExtractsTest, ACancelOrAFailedRowSendsNone)
{
    permission(1);
    ASSERT_TRUE(gx::fillFirstCalverTable(*session, kSentFrom, kSentTo));
    {
        // "Ne": printed without a mark.
        ui::MessageRecorder no(2);
        QString text;
        const gx::ExtractRunOutcome out = run(firstCalvers(u"IspisIzvodaPrvotelki"_s), true, &text);
        EXPECT_TRUE(out.printed);
        EXPECT_EQ(out.message, u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s);
        EXPECT_FALSE(text.contains(u"2025-09-01"_s));
    }
    {
        // "Da", then the output cancelled: nothing printed, nothing sent, and the message says so.
        ui::MessageRecorder yes(1);
        // The answer is "Da" here, so an empty table afterwards shows that the rows are not
        // written before the output has been chosen.
        const gx::ExtractRunOutcome out = run(firstCalvers(u"IspisIzvodaPrvotelki"_s), false);
        EXPECT_FALSE(out.printed);
        EXPECT_EQ(out.message, u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s);
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
    {
        // The fifth row refused by the central key: none sent, the pages say so.
        gx::ExtractRun failing = firstCalvers(u"IspisIzvodaPrvotelki"_s);
        failing.lines = [this](data::Result *error) {
            // With register numbers the lines are D1, F1, F2, F5, F6 and M1, so index 4 is F6 and
            // four good rows come before it. They must be undone with it, which the final count
            // checks.
            QList<cx::ExtractLine> lines = gx::organisationExtractLines(*session, true, error);
            // F6 takes the id and the holding of D1. Both are copied because F6 belongs to another
            // owner, and the id alone would leave the two rows different in their holding.
            lines[4].id = lines[0].id;
            lines[4].holding = lines[0].holding;
            return lines;
        };
        ui::MessageRecorder yes(1);
        QString text;
        const gx::ExtractRunOutcome out = run(failing, true, &text);
        EXPECT_FALSE(out.sent.sent);
        EXPECT_TRUE(out.printed);
        // The failure stands on the printed pages, so the send has been tried before the print is
        // finished.
        EXPECT_TRUE(text.contains(u"NEUSPELO SLANJE eIZVODA"_s));
        // What happened, what to do, then the engine's words.
        const QStringList told = out.message.split(u'\n');
        // An ASSERT, since told[2] is read below; the split gives two lines of the program's own
        // and at least one from the engine.
        ASSERT_GE(told.size(), 3) << out.message.toStdString();
        EXPECT_EQ(told[0], u"Došlo je do greške prilikom slanja eIzvoda"_s);
        EXPECT_EQ(told[1], u"Nijedno grlo nije poslato u GOO, pa izvod nema kod i ne može se overiti. Proverite vezu sa "
                           u"serverom GOO i odštampajte izvod ponovo sa slanjem."_s);
        // The engine's message may run over several lines, so everything from the third line on is
        // joined again before it is compared.
        EXPECT_EQ(told.mid(2).join(u'\n'), out.sent.error.trimmed());
        EXPECT_FALSE(told[2].isEmpty());
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
}

// Animals that cannot be read print nothing and send nothing, "Da" answered or
// not: the user is told what happened and what to do, then the engine's words.
TEST_P(GovedaSentExtractsTest, AnimalsThatCannotBeReadPrintAndSendNothing)
{
    permission(1);
    ASSERT_TRUE(gx::fillFirstCalverTable(*session, kSentFrom, kSentTo));
    // Makes reading the animals fail in both kinds of extract. It comes after the fill of AINC, so
    // that the fill itself still finds its columns.
    ASSERT_TRUE(data::Statement(*session, u"ALTER TABLE {GRLA} RENAME COLUMN HB TO HB_GONE"_s).exec());
    const struct { const char16_t *procedure; bool organisation; } prints[] = {
        {u"IspisIzvodaPrvotelki", false}, {u"IspisIzvodaPrvoOOO", false}, {u"IzvodZaOOO", true}};
    for (const auto &p : prints) {
        gx::ExtractRun failing = firstCalvers(QString::fromUtf16(p.procedure));
        // The organisation's extract reuses the first-calvers' run and replaces layout,
        // supplement, parity and lines, so nothing of the first-calvers is left in it.
        if (p.organisation) {
            failing.layout = gx::organisationExtractLayout(0);
            failing.supplement = 0;
            failing.parity = false;
            failing.lines = [this](data::Result *error) { return gx::organisationExtractLines(*session, false, error); };
        }
        // Reads once outside the run to get the engine's own words, which differ between engines;
        // the expected message below is built from them.
        data::Result failed;
        (void)failing.lines(&failed);
        ASSERT_FALSE(failed);
        // 1 is "Da" and 2 is "Ne"; the outcome and the last message must be the same for both.
        for (int answer : {1, 2}) {
            ui::MessageRecorder messages(answer);
            QString text;
            const gx::ExtractRunOutcome out = run(failing, true, &text);
            EXPECT_FALSE(out.printed);
            EXPECT_TRUE(text.isEmpty());
            ASSERT_FALSE(messages.messages().isEmpty());
            EXPECT_EQ(messages.messages().last().text,
                      u"Izvod nije ni odštampan ni poslat u GOO: podaci grla nisu pročitani. Pokušajte ponovo; ako se "
                      u"greška ponovi, javite je podršci.\n"_s + failed.error().engineWords())
                << QString::fromUtf16(p.procedure).toStdString();
        }
    }
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EIIZVODKRAVE}"_s), QStringList{u"0"_s});
}

// Works in one open window: the book tab, the locator within a book, then both print buttons. The
// steps build on each other, as the rows changed by one are what the next one lists.
TEST_P(GovedaSentExtractsTest, TheFirstCalversListHandsItsQueryToThePrints)
{
    ui::Period p = state->period();
    p.from = kSentFrom;
    p.to = kSentTo;
    state->setPeriod(p);
    datatest::insertRow<Knjige>(*session, [](Knjige &k) { k.KNJIGA = u"K1"_s; });
    // Puts F1 into book K1 and leaves F6 without one, so the two states of the book tab show
    // different animals.
    data::Statement book(*session, u"UPDATE {GRLA} SET KNJIGA = 'K1' WHERE IDG = 'F1'"_s);
    ASSERT_TRUE(book.exec());
    ui::MessageRecorder messages;
    openList(u"IzvodZaPrvotelke"_s, [&](ui::ListWindow &w) {
        EXPECT_EQ(listed(w), (QStringList{u"F1"_s, u"F6"_s}));
        EXPECT_EQ(w.list()->total(u"UKUPNO"_s).toLongLong(), 2);
        // The book tab: the animals without a book, then the chosen book's.
        w.list()->setOrder(4);
        EXPECT_EQ(listed(w), QStringList{u"F6"_s});
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        // Replaces the list of books: it leaves K1 in the session's Knjige record, as a user's
        // choice would, and reports completion.
        registry.add(u"BrowseKnjige"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [](const ui::ProcedureCall &call) {
                         call.session->record<Knjige>().KNJIGA = u"K1"_s;
                         return ui::ResponseCode::Completed;
                     });
        w.button(u"book"_s)->click();
        EXPECT_EQ(listed(w), QStringList{u"F1"_s});
        // Within the book, what is typed finds the register year.
        ASSERT_TRUE(data::Statement(*session, u"UPDATE {GRLA} SET KNJIGA = 'K1', GODREG = CASE WHEN IDG = 'F1' THEN 2025 "
                                              u"ELSE 2024 END WHERE IDG IN ('F1', 'F6')"_s).exec());
        // The rows were changed by a statement behind the list's back, so it has to read them
        // again.
        w.list()->refresh();
        ASSERT_EQ(listed(w), (QStringList{u"F6"_s, u"F1"_s}));
        auto *locator = w.widget()->findChild<QLineEdit *>(u"locator"_s);
        ASSERT_TRUE(locator);
        QTest::keyClicks(locator, u"2025"_s);
        ASSERT_TRUE(w.list()->current());
        EXPECT_TRUE(w.list()->current()->texts.contains(u"F1"_s));
        // Clears the typed text and goes back to the first tab, so that neither the search nor the
        // book limits the query that follows.
        locator->clear();
        w.list()->setOrder(0);
        // Both prints get the list's query.
        ASSERT_TRUE(w.setQuery(u"VLA:IME = 'Jović Ana'"_s));
        EXPECT_EQ(listed(w), QStringList{u"F6"_s});
        for (const QString &print : {u"IspisIzvodaPrvotelki"_s, u"IspisIzvodaPrvoOOO"_s}) {
            QString handed;
            // The real print is taken out first and a stub put under its name, which keeps the
            // query it is handed instead of printing.
            registry.remove(print);
            registry.add(print, ui::ProcedureKind::Report, ui::SessionUse::CallersSession, [&handed](const ui::ProcedureCall &call) {
                handed = call.handed.query;
                return ui::ResponseCode::Completed;
            });
            w.button(print == u"IspisIzvodaPrvotelki"_s ? u"extract"_s : u"extractOOO"_s)->click();
            EXPECT_EQ(handed, u"VLA:IME = 'Jović Ana'"_s) << print.toStdString();
        }
    });
    // Nothing in this test should raise a message, so any that was recorded is reported with its
    // text.
    for (const ui::MessageRequest &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// Opens the list twice, with rows and without. The buttons must follow the rows: enabled for four
// animals, disabled once no animal is left to print.
TEST_P(GovedaSentExtractsTest, TheOrganisationsListShowsTheHerdBookAnimals)
{
    ui::MessageRecorder messages;
    openList(u"BrowseIzvod"_s, [](ui::ListWindow &w) {
        EXPECT_EQ(listed(w), (QStringList{u"F1"_s, u"F2"_s, u"F5"_s, u"M1"_s}));
        EXPECT_EQ(w.list()->total(u"UKGRLA"_s).toLongLong(), 4);
        for (const char *name : {"extract", "certificates", "extract300"})
            EXPECT_TRUE(w.button(QString::fromLatin1(name))->isEnabled()) << name;
    });
    // The flag that keeps F4 off the extracts is set on the whole herd, so the second opening
    // finds nothing.
    data::Statement none(*session, u"UPDATE {GRLA} SET FLAG2 = 1"_s);
    ASSERT_TRUE(none.exec());
    openList(u"BrowseIzvod"_s, [](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        for (const char *name : {"extract", "certificates", "extract300"})
            EXPECT_FALSE(w.button(QString::fromLatin1(name))->isEnabled()) << name;
    });
}

// The rows a list shows under its query of one field, typed as given.
static int queried(ui::ListWindow &w, const QString &title, const QString &typed)
{
    ui::QueryByExample *q = w.queryByExample();
    EXPECT_TRUE(q);
    if (!q)
        return -1;
    // The field is looked up by the title the user sees, so the tests do not depend on the order
    // of the query's fields.
    int field = -1;
    for (int i = 0; i < q->fields().size(); ++i)
        if (q->fields()[i].title == title)
            field = i;
    EXPECT_GE(field, 0) << title.toStdString();
    QString error;
    // Builds the condition from the field and the typed text as the query form would, so any
    // change of case happens here and not in the test.
    const QString text = q->textOf({{field, ui::QueryByExample::Operator::Equal, typed}}, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_TRUE(w.setQuery(text)) << text.toStdString();
    // Lets pending events run first, so the count is taken from the list after the query has taken
    // effect.
    QApplication::processEvents();
    return w.list()->rowCount();
}

// Both extract lists compare a text in capitals whatever the case typed, and a
// number as a number.
TEST_P(GovedaSentExtractsTest, TheExtractListsQueriesCompareATextInCapitals)
{
    ui::Period p = state->period();
    p.from = kSentFrom;
    p.to = kSentTo;
    state->setPeriod(p);
    // The last number is the count of rows expected. "petrović marko" finds 4 in BrowseIzvod, as
    // F1, F2, F5 and M1 are all of owner 0001; "b-1" finds both first-calvers, who share the sire.
    const struct { const char16_t *list, *title, *typed; int found; } cases[] = {
        {u"IzvodZaPrvotelke", u"ID Grla", u"f6", 1},
        {u"IzvodZaPrvotelke", u"Ime vlasnika", u"jović ana", 1},
        {u"IzvodZaPrvotelke", u"OTAC", u"b-1", 2},
        {u"IzvodZaPrvotelke", u"MATICNI BROJ", u"6", 1},
        {u"BrowseIzvod", u"ID Grla", u"m1", 1},
        {u"BrowseIzvod", u"Ime vlasnika", u"petrović marko", 4},
        {u"BrowseIzvod", u"HB", u"hb9", 1},
        {u"BrowseIzvod", u"MATICNI BROJ", u"1", 1},
    };
    ui::MessageRecorder messages;
    // The list is opened anew for each case, so no query carries over into the next one.
    for (const auto &c : cases)
        openList(QString::fromUtf16(c.list), [&](ui::ListWindow &w) {
            EXPECT_EQ(queried(w, QString::fromUtf16(c.title), QString::fromUtf16(c.typed)), c.found)
                << QString::fromUtf16(c.list).toStdString() << ' ' << QString::fromUtf16(c.title).toStdString();
        });
    for (const ui::MessageRequest &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// The first-calvers of the period are found under the small "Executing query..."
// window, before their list opens.
TEST_P(GovedaSentExtractsTest, TheFirstCalversAreFoundUnderExecutingQuery)
{
    ui::Period p = state->period();
    p.from = kSentFrom;
    p.to = kSentTo;
    state->setPeriod(p);
    ui::MessageRecorder messages;
    // Must exist before the list is opened, since it notes the titles of windows as they are
    // shown.
    uitest::ShownWindows shown;
    openList(u"IzvodZaPrvotelke"_s, [](ui::ListWindow &w) { EXPECT_EQ(listed(w), (QStringList{u"F1"_s, u"F6"_s})); });
    const QString title = u"IZVOD IZ GME ZA KVALITETNE PRIPLODNE PRVOTELKE"_s;
    // Needed beside the order check: indexOf gives -1 for a title that is not there, and -1 would
    // count as earlier than the list's.
    EXPECT_TRUE(shown.titles.contains(u"Executing query..."_s)) << shown.titles.join(u'|').toStdString();
    EXPECT_LT(shown.titles.indexOf(u"Executing query..."_s), shown.titles.indexOf(title)) << shown.titles.join(u'|').toStdString();
    for (const ui::MessageRequest &m : messages.messages())
        ADD_FAILURE() << m.text.toStdString();
}

// Runs the tests above once for each engine in HB_ENGINES, so expected texts and orders must hold
// on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, GovedaSentExtractsTest, HB_ENGINES);

} // namespace
