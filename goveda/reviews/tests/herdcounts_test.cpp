// Goveda's herd count per holding on a reference day: bulls culled after the
// day still count, heifers pregnant ("+") or never inseminated past 365 days,
// calves by age (a calf born on the day counts, one born the next day does
// not; 183 days a calf, 184 young cattle, 365 nothing) and mark ("P" out,
// "9" in), inactive owners and culled dams left out; the working year's days
// are added to the calendar. Then the window: the day asked, the list, the
// print of the day.

#include "reviewcalls.h"
#include "windowdriver.h"
#include "programprocedures.h"

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/reviews/reviewprocedures.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/reviews/herdcountfills.h"
#include "families/cattle/herdcounts/herdcount.h"
#include "families/cattle/herdcounts/herdcountprint.h"
#include "families/cattle/herdcounts/healthreview.h"
#include "families/cattle/herdcounts/holdingwindow.h"
#include "families/cattle/herdcounts/officewindow.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QAbstractButton>

#include <functional>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

namespace {

namespace hc = cattle::herdcounts;

const qint32 R = core::dayNumber(2025, 6, 30);

class GovedaHerdCountTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
            m.SH_MESTA = QStringLiteral("P1");
            m.SH_SLUZBE = 1;
        });
        owner("0001", "Petrović Marko", 0);
        owner("0002", "Neaktivni Jova", 1);
        owner("0003", "Jović Ana", 0);
        animal("B1", "M");                                      // a bull
        animal("B2", "M", [](goveda::GRLA &g) { culled(g, R + 1); });   // culled after the day: counted
        animal("B3", "M", [](goveda::GRLA &g) { culled(g, R); });       // culled on the day: not
        animal("C1", "Ž");                                      // the dam of the calves below
        animal("C2", "Ž", [](goveda::GRLA &g) { culled(g, R - 10); });
        calf("C2", R - 5, "M");                                 // a culled dam's calf: not counted
        animal("H1", "Z", heifer(R - 400));                     // pregnant
        inseminated("H1", R - 100, "+");
        animal("H2", "Z", heifer(R - 400));                     // never inseminated
        animal("H3", "Z", heifer(R - 365));                     // not past 365 days yet
        animal("H4", "Z", heifer(R - 400));                     // inseminated, not pregnant: neither
        inseminated("H4", R - 50, "-");
        calf("C1", R, "M");                                     // born on the day: a calf
        calf("C1", R + 1, "Z");                                 // born the next day: not yet
        calf("C1", R - 183, "Z");                               // still a calf
        calf("C1", R - 184, "M");                               // young cattle
        calf("C1", R - 364, "Z");                               // young cattle
        calf("C1", R - 365, "M");                               // past a year: nothing
        calf("C1", R - 10, "M", [](goveda::Promene &p) { p.OZNAKA = QStringLiteral("P"); });
        calf("C1", R - 11, "M", [](goveda::Promene &p) { p.OZNAKA = QStringLiteral("9"); });
        calf("C1", R - 20, "M", [](goveda::Promene &p) { p.STATUS_T = QStringLiteral("M"); });
        calf("C1", R - 21, "M", [](goveda::Promene &p) { p.TOK = QStringLiteral("P"); });
        animal("C3", "Ž", [](goveda::GRLA &g) { g.SH_VLASNIKA = QStringLiteral("0002"); });
        animal("C4", "Ž", [](goveda::GRLA &g) {
            g.SH_VLASNIKA = QStringLiteral("0003");
            g.RASA = QStringLiteral("HEREFORD");
        });
        animal("Y1", "Ž", [](goveda::GRLA &g) {   // only a young heifer: an empty row, dropped
            g.RASA = QStringLiteral("SIM");
            g.JUNICA = 1;
            g.DATUM = R;
        });
        animal("C5", "Ž", [](goveda::GRLA &g) {   // only an inactive owner's cow: no row
            g.RASA = QStringLiteral("LIM");
            g.SH_VLASNIKA = QStringLiteral("0002");
        });
    }

    void owner(const char *code, const char *name, int inactive)
    {
        datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = QString::fromLatin1(code);
            v.IME = QString::fromUtf8(name);
            v.SH_MESTA = QStringLiteral("P1");
            v.NEAKTIVAN = qint16(inactive);
        });
    }
    static void culled(goveda::GRLA &g, qint32 day)
    {
        g.STATUS = QStringLiteral("I");
        g.DATIM_IZLUCENJA = day;
    }
    static std::function<void(goveda::GRLA &)> heifer(qint32 born)
    {
        return [born](goveda::GRLA &g) {
            g.JUNICA = 1;
            g.DATUM = born;
        };
    }
    void animal(const char *id, const char *sexUtf8, const std::function<void(goveda::GRLA &)> &more = {})
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = QString::fromLatin1(id);
            g.SH_VLASNIKA = QStringLiteral("0001");
            g.RASA = QStringLiteral("ANGUS");
            g.POL = QString::fromUtf8(sexUtf8);
            g.STATUS = QStringLiteral("A");
            if (more)
                more(g);
        });
    }
    void calf(const char *dam, qint32 day, const char *sex, const std::function<void(goveda::Promene &)> &more = {})
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.IDG = QString::fromLatin1(dam);
            p.DATUM_T = day;
            p.PARITET = 2;
            p.POL = QString::fromLatin1(sex);
            p.RECID = QStringLiteral("R%1").arg(++events);
            if (more)
                more(p);
        });
    }
    void inseminated(const char *id, qint32 day, const char *finding)
    {
        datatest::insertRow<goveda::Osemen>(*session, [&](goveda::Osemen &o) {
            o.IDG = QString::fromLatin1(id);
            o.DATUM_O = day;
            o.NALAZ = QString::fromLatin1(finding);
        });
    }

    QStringList rows(const QString &sql, int columns)
    {
        data::Statement st(*session, sql);
        EXPECT_TRUE(st.exec()) << sql.toStdString();
        QStringList out;
        while (st.next()) {
            QStringList r;
            for (int i = 0; i < columns; ++i)
                r << st.value(i).toString().trimmed();
            out << r.join(QLatin1Char(' '));
        }
        return out;
    }

    // PregledBrojnoStanje of the working year 2025 opened as the menu opens
    // it, `act` done on its list.
    void onOfficeCount(const std::function<void(ui::ListWindow &)> &act)
    {
        ui::ErrorManager errors;
        ui::AppState state;
        ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
        state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
        std::shared_ptr<data::Session> shared(newSession().release());
        ASSERT_TRUE(shared->connect());
        const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
        uitest::callAndAct<ui::ListWindow>(
            QStringLiteral("PregledBrojnoStanje"), act,
            [&] { return registry.call(QStringLiteral("PregledBrojnoStanje"), ui::RequestCode::None, caller, nullptr); });
    }

    int events = 0;
};

const QString kCounts = QStringLiteral("SELECT RASA, SH_VLASNIKA, BIKOVA, KRAVAPOSLE, JUNICEO, JUNICES, JUNADM, JUNADZ,"
                                       " TELADM, TELADZ, TOV, UKUPNO, SH_SLUZBE, HRDANI FROM {GODOBRG}"
                                       " ORDER BY RASA, SH_VLASNIKA");
const QStringList kExpected = {QStringLiteral("ANGUS 0001 2 1 1 1 1 1 2 1 0 10 0 0"),
                               QStringLiteral("HEREFORD 0003 0 1 0 0 0 0 0 0 0 1 0 0")};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaHerdCountTest, HB_ENGINES);

// The count and health windows refuse options that leave a role empty only in
// a log: Goveda's name every role they need, over tables its dictionary holds.
TEST(GovedaReviewWindows, NameEveryRoleTheyNeed)
{
    const data::Dictionary &dictionary = goveda::dictionary();
    EXPECT_EQ(hc::missingHoldingCountName(goveda::holdingCountOptions(), dictionary), QString());
    EXPECT_EQ(hc::missingOfficeCountName(goveda::officeCountOptions(), dictionary), QString());
    EXPECT_EQ(hc::missingHealthRole(goveda::healthTables(), dictionary), QString());
}

TEST_P(GovedaHerdCountTest, CountsPerHoldingEqualTheHandCount)
{
    hc::HerdCount count(*session, goveda::herdCountProfile());
    // The progress window is told the files' opening, then the work, and each step done.
    QStringList told;
    int done = -1;
    count.setProgress([&](int d, const QString &text) {
        EXPECT_GT(d, done);
        done = d;
        if (!text.isEmpty())
            told << text;
    });
    ASSERT_TRUE(count.countByHolding(R, hc::controlYear(QStringLiteral("2025"), R)))
        << count.errors().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(told, (QStringList{QStringLiteral("Open Files..."), QStringLiteral("Obrada u toku...")}));
    EXPECT_EQ(done, 4);
    count.setProgress({});
    EXPECT_EQ(rows(kCounts, 14).join(QLatin1Char('/')).toStdString(), kExpected.join(QLatin1Char('/')).toStdString());
    // The working year's days are in the calendar, once.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), MIN(DAN), MAX(DAN) FROM {DANI}"), 3),
              QStringList{QStringLiteral("365 %1 %2").arg(core::dayNumber(2024, 10, 1)).arg(core::dayNumber(2025, 9, 30))});
    count.dropWorkTables(true);
    ASSERT_TRUE(count.countByHolding(R, hc::controlYear(QStringLiteral("2025"), R)));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {DANI}"), 1), QStringList{QStringLiteral("365")});
    EXPECT_EQ(rows(kCounts, 14).join(QLatin1Char('/')).toStdString(), kExpected.join(QLatin1Char('/')).toStdString());
}

TEST_P(GovedaHerdCountTest, TheWindowAsksTheDayListsAndPrintsIt)
{
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Mačva"));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    registry.remove(QStringLiteral("IzaberiDan"));
    registry.add(QStringLiteral("IzaberiDan"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &) {
                     ui::Period p = ui::AppState::instance().period();
                     p.to = R;
                     ui::AppState::instance().setPeriod(p);
                     return ui::ResponseCode::Completed;
                 });
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    QString printed;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledBrojnoStanjeGaz"),
        [&](ui::ListWindow &list) {
            EXPECT_EQ(list.list()->rowCount(), 2);
            hc::HerdCountPrint print(*list.session(), goveda::herdCountProfile(), goveda::countNames(),
                                    {QStringLiteral("Poljoprivredna stručna služba Mačva d.o.o. Šabac"),
                                     QStringLiteral("Ulica vojvode Mišića broj 123, ulaz B, sprat 2"),
                                     QStringLiteral("Šabac, Mačvanski upravni okrug, Srbija 15000"), 0, R},
                                    true);
            report::TextRenderer text;
            report::ReportRequest request;
            EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
            printed = text.text();
            // The query's breed and place, typed in small letters, find the
            // rows they name in capitals; its office is a number.
            const QList<ui::QueryField> fields = list.queryByExample()->fields();
            QStringList titles;
            for (const ui::QueryField &f : fields)
                titles << f.title + u' ' + f.picture;
            EXPECT_EQ(titles, (QStringList{"RASA @s3", "SIFRA MESTA @s5", "SIFRA ROO @n02"}));
            const struct { int item; const char *typed; int rows; } cases[] = {
                {0, "hereford", 1}, {1, "p1", 2}, {2, "1", 2}, {2, "2", 0}};
            for (const auto &c : cases) {
                SCOPED_TRACE(c.typed);
                list.queryByExample()->setEntries({{.field = c.item, .value = QString::fromLatin1(c.typed)}});
                ASSERT_TRUE(list.setQuery(list.queryByExample()->text()));
                EXPECT_EQ(list.list()->rowCount(), c.rows);
            }
        },
        [&] { return registry.call(QStringLiteral("PregledBrojnoStanjeGaz"), ui::RequestCode::None, caller, nullptr); });
    registry.remove(QStringLiteral("IzaberiDan"));
    // The organisation's name, address and place in 40 characters each, the
    // whole breed, the owners of the count (not the inactive one), the
    // heifers not yet inseminated before the pregnant ones, the zeros of the
    // bulls, heifers and fattening animals blank.
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/herdcount_holding.txt"));
}

// Per office on 30 September of the working year (92 days after the day
// above): bulls and cows ("Ž") of any owner alive on the day, heifers by any
// "+" or no insemination at all, calves of 1 to 183 days; a pair of zeros is
// dropped, a pair of inactive owners only never gets a row; the cow-days of
// the one cow calved before the year, alive all year.
TEST_P(GovedaHerdCountTest, CountsPerOfficeWithTheTurnoverEqualTheHandCount)
{
    hc::HerdCount count(*session, goveda::herdCountProfile());
    const hc::ControlYear year = hc::controlYear(QStringLiteral("2025"), R);
    QStringList told;
    int done = -1;
    count.setProgress([&](int d, const QString &text) {
        EXPECT_GT(d, done);
        done = d;
        if (!text.isEmpty())
            told << text;
    });
    ASSERT_TRUE(count.countByOffice(year)) << count.errors().join(QLatin1Char('\n')).toStdString();
    // Six statements after the opening: the bar ends within its range of 8.
    EXPECT_EQ(told, (QStringList{QStringLiteral("Open Files..."), QStringLiteral("Obrada u toku...")}));
    EXPECT_EQ(done, 7);
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA, SH_SLUZBE, BIKOVA, KRAVAPOSLE, JUNICEO, JUNICES, JUNADM, JUNADZ,"
                                  " TELADM, TELADZ, TOV, UKUPNO, HRDANI FROM {GODOBR} ORDER BY RASA, SH_SLUZBE"), 13)
                  .join(QLatin1Char('/')).toStdString(),
              "ANGUS 1 1 2 2 1 1 1 2 1 0 11 365/HEREFORD 1 0 1 0 0 0 0 0 0 0 1 0");
    // The day-by-day state: C1 every day, C2 (culled before her calving) none.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*), SUM(STANJE), MIN(STANJE) FROM {OBRTD} WHERE RASA = 'ANGUS'"), 3),
              QStringList{QStringLiteral("365 365 1")});
}

TEST_P(GovedaHerdCountTest, TheOfficeCountListsCorrectsAndPrintsTheWorkingYear)
{
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("2025"));
    datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &o) {
        o.SH_SLUZBE = 1;
        o.NAZIV1 = QStringLiteral("RC Mačva");
        o.MESTO = QStringLiteral("Bogatić");
    });
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    QString printed;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledBrojnoStanje"),
        [&](ui::ListWindow &list) {
            EXPECT_EQ(list.list()->rowCount(), 2);
            data::Session &s = *list.session();
            // A correction in place is printed as it stands.
            ASSERT_TRUE(data::Statement(s, QStringLiteral("UPDATE {GODOBR} SET TOV = 7, UKUPNO = 18 WHERE RASA = 'ANGUS'")).exec());
            hc::HerdCountPrint print(s, goveda::herdCountProfile(), goveda::countNames(),
                                    {QStringLiteral("PSS"), QStringLiteral("Glavna 1"), QStringLiteral("Šabac"), 2025,
                                     core::dayNumber(2025, 9, 30)},
                                    false);
            report::TextRenderer text;
            report::ReportRequest request;
            EXPECT_EQ(print.runTo(text, request), report::ReportOutcome::Completed);
            printed = text.text();
        },
        [&] { return registry.call(QStringLiteral("PregledBrojnoStanje"), ui::RequestCode::None, caller, nullptr); });
    // The organisation at the left, the office at the right, the working
    // year's 30 September, the correction as it stands, every zero blank.
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/herdcount_office.txt"));
}

// A working year that is no year ("25" is not the year 25) is told with the
// row to mend, and the office count is this year's, as for a row left empty.
TEST_P(GovedaHerdCountTest, AWorkingYearThatIsNoYearIsToldAndCountsThisYear)
{
    ui::ErrorManager errors;
    ui::AppState state;
    ui::IniManager ini(folder.filePath(QStringLiteral("Goveda.INI")));
    core::FixedClock clock(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    core::ClockOverride fixed(clock);
    state.setSetting(QStringLiteral("GODINA"), QStringLiteral("25"));
    std::shared_ptr<data::Session> shared(newSession().release());
    ASSERT_TRUE(shared->connect());
    const uitest::ProgramProcedures procedures(&goveda::registerReviewProcedures);
    ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
    ui::ProcedureCall caller = goveda_reviews_test::reviewCaller(shared);
    ui::MessageRecorder messages;
    int listed = -1;
    uitest::callAndAct<ui::ListWindow>(
        QStringLiteral("PregledBrojnoStanje"), [&](ui::ListWindow &list) { listed = list.list()->rowCount(); },
        [&] { return registry.call(QStringLiteral("PregledBrojnoStanje"), ui::RequestCode::None, caller, nullptr); });
    EXPECT_EQ(listed, 2);   // the rows of 30 September 2025, as the count of "2025" gives
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().front().text.startsWith(QStringLiteral("Radna godina „25“ nije godina.")))
        << messages.messages().front().text.toStdString();
}

// "&OBRT STADA" of the current row (ANGUS, office 1): its days of the working
// year as day, month and two-digit year, and the sum of their cows, which is
// the row's cow-days.
TEST_P(GovedaHerdCountTest, TheTurnoverWindowShowsTheRowsDaysAndTheirSum)
{
    int days = -1;
    QString first, total, located;
    onOfficeCount([&](ui::ListWindow &list) {
        ASSERT_EQ(list.list()->rowCount(), 2);
        uitest::callAndAct<ui::ListWindow>(
            QStringLiteral("VidiObrtStadaGO"),
            [&](ui::ListWindow &turnover) {
                days = turnover.list()->totalRows();
                first = turnover.list()->row(0)->texts.value(0).trimmed();
                // The locator is on the day.
                if (turnover.list()->locate(QStringLiteral("15/03/25")))
                    located = turnover.list()->current()->texts.value(0).trimmed();
                if (auto *label = turnover.widget()->window()->findChild<QLabel *>(QStringLiteral("UKUPNO")))
                    total = label->text();
            },
            [&] {
                list.button(QStringLiteral("turnover"))->click();
                return ui::ResponseCode::Completed;
            });
    });
    EXPECT_EQ(days, 365);
    EXPECT_EQ(first, QStringLiteral("01/10/24"));
    EXPECT_EQ(located, QStringLiteral("15/03/25"));
    EXPECT_EQ(total, QStringLiteral("Ukupno: 365"));
}

// A year without a row to list: "&OBRT STADA" is off, "&ISPIS" stays on.
TEST_P(GovedaHerdCountTest, WithoutRowsTheTurnoverIsOff)
{
    ASSERT_TRUE(data::Statement(*session, QStringLiteral("DELETE FROM {GRLA}")).exec());
    onOfficeCount([&](ui::ListWindow &list) {
        EXPECT_EQ(list.list()->rowCount(), 0);
        EXPECT_FALSE(list.button(QStringLiteral("turnover"))->isEnabled());
        EXPECT_TRUE(list.button(QStringLiteral("print"))->isEnabled());
    });
}

// Counts corrected in place: the row's total is the sum of its counts again as
// soon as the edit is written, a total typed by hand included.
TEST_P(GovedaHerdCountTest, ACorrectionInPlaceKeepsTheTotalTheSumOfTheCounts)
{
    QStringList stored;
    onOfficeCount([&](ui::ListWindow &list) {
        ASSERT_EQ(list.list()->rowCount(), 2);
        ASSERT_EQ(list.list()->row(0)->texts.value(0).trimmed(), QStringLiteral("ANGUS"));
        // "Tov" and "Ukupno" of the first row (ANGUS, office 1: 11 counted).
        ASSERT_TRUE(list.list()->setCellText(0, 10, QStringLiteral("7")));
        ASSERT_TRUE(list.list()->setCellText(0, 11, QStringLiteral("99")));
        ASSERT_TRUE(list.list()->commitEdit());
        QApplication::processEvents();
        data::Statement st(*list.session(), QStringLiteral("SELECT TOV, UKUPNO FROM {GODOBR} WHERE RASA = 'ANGUS'"));
        ASSERT_TRUE(st.exec());
        while (st.next())
            stored << st.value(0).toString() + u' ' + st.value(1).toString();
    });
    EXPECT_EQ(stored, QStringList{QStringLiteral("7 18")});
}

// The total of a corrected row cannot be set again (the engine refuses the
// sum): told once, in Serbian with the engine's words, the row as written.
// The refusal is a trigger the window's own connection puts on its work table.
TEST_P(GovedaHerdCountTest, ATotalThatCannotBeSetAgainIsTold)
{
    const QStringList refusal =
        isPostgres()
            ? QStringList{QStringLiteral("CREATE FUNCTION pg_temp.refuse_sum() RETURNS trigger LANGUAGE plpgsql AS"
                                         " 'BEGIN IF NEW.ukupno = 18 THEN RAISE EXCEPTION ''refused''; END IF; RETURN NEW; END'"),
                          QStringLiteral("CREATE TRIGGER refuse_sum BEFORE UPDATE ON {GODOBR} FOR EACH ROW"
                                         " EXECUTE FUNCTION pg_temp.refuse_sum()")}
            : QStringList{QStringLiteral("CREATE TEMP TRIGGER refuse_sum BEFORE UPDATE OF UKUPNO ON {GODOBR}"
                                         " WHEN NEW.UKUPNO = 18 BEGIN SELECT RAISE(ABORT, 'refused'); END")};
    QStringList stored, told;
    onOfficeCount([&](ui::ListWindow &list) {
        ASSERT_EQ(list.list()->rowCount(), 2);
        for (const QString &sql : refusal)
            ASSERT_TRUE(data::Statement(*list.session(), sql).exec()) << sql.toStdString();
        ui::MessageRecorder messages;
        ASSERT_TRUE(list.list()->setCellText(0, 10, QStringLiteral("7")));
        ASSERT_TRUE(list.list()->setCellText(0, 11, QStringLiteral("99")));
        ASSERT_TRUE(list.list()->commitEdit());
        QApplication::processEvents();
        list.list()->refresh();   // told once, not on every reload
        QApplication::processEvents();
        for (const ui::MessageRequest &m : messages.messages())
            told << m.text;
        data::Statement st(*list.session(), QStringLiteral("SELECT TOV, UKUPNO FROM {GODOBR} WHERE RASA = 'ANGUS'"));
        ASSERT_TRUE(st.exec());
        while (st.next())
            stored << st.value(0).toString() + u' ' + st.value(1).toString();
    });
    EXPECT_EQ(stored, QStringList{QStringLiteral("7 99")});
    ASSERT_EQ(told.size(), 1) << told.join(u'|').toStdString();
    EXPECT_TRUE(told.front().startsWith(QStringLiteral("Ukupno goveda nije ponovo sabrano posle ispravke")))
        << told.front().toStdString();
    EXPECT_TRUE(told.front().section(u'\n', 1).contains(QStringLiteral("refused"))) << told.front().toStdString();
}
