// Goveda's quarterly lists on each engine against hand-made rows: the
// inseminations of a quarter numbered since the cow's last calving (no
// calving: 1 on every row; an earlier insemination since the calving outside
// the quarter), an unknown bull left out; the matings whose bull's stay begins
// in the quarter with an unknown bull kept; the rows numbered in print order,
// sent once under their code and printed back by code, year and quarter.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/reviews/reviewprocedures.h"
#include "families/cattle/tests/extracts/cattleframefixture.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/EIOSEMEN.h"
#include "goveda_dict/tables/EIOSEMEN_L.h"
#include "goveda_dict/tables/EIPRIPUST.h"
#include "goveda_dict/tables/EIPRIPUST_L.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "families/cattle/reproductionreviews/quarterlylists.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/querybyexample.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtCore/QTimer>

#include "reportgolden.h"

namespace {

namespace rv = common::reviews;

// Short form for the many dates below; the tables hold days as numbers, so expected values can be
// computed, as in `on(2024, 7, 10) + 280`.
qint32 on(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

// Prepares one organisation with its place, owner, breed, bull and three cows, and offers helpers
// that add the events. A test adds events, calls `build` to fill the work table of one kind, and
// then checks the table itself or goes on to number, send and print it.
class GovedaQuarterlyListTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The codes link the rows into a chain: a cow names owner 01, the owner names place P1,
        // and the place names organisation 3. Through it the list rows get MATBROJ 1700 and the
        // name RC Sombor.
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) {
            s.SH_SLUZBE = 3;
            s.NAZIV1 = QStringLiteral("RC Sombor");
            s.MATBROJ = QStringLiteral("1700");
        });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) {
            m.SH_MESTA = QStringLiteral("P1");
            m.NAZIV = QStringLiteral("Bezdan");
            m.SH_SLUZBE = 3;
        });
        datatest::insertRow<goveda::VLASNICI>(*session, [](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = QStringLiteral("01");
            v.IME = QStringLiteral("Petrović Marko");
            v.SH_MESTA = QStringLiteral("P1");
            v.BPG = QStringLiteral("123456");
        });
        datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) {
            r.RASA = QStringLiteral("SIMENTALAC");
            r.IDRASE = 5;
        });
        // The bull has two identifiers: inseminations name him by HB "B1", matings by ID "RSB1".
        // Both lists show him as B1 with key 7.
        datatest::insertRow<goveda::BIKOVI>(*session, [](goveda::BIKOVI &b) {
            b.HB = QStringLiteral("B1");
            b.ID = QStringLiteral("RSB1");
            b.IME_BIKA = QStringLiteral("Bik");
            b.KLJUC = 7;
        });
        // The last characters of the identifier supply the other fields: RS0001 gives CS4 "0001"
        // and HB "HB1".
        for (const char *id : {"RS0001", "RS0002", "RS0003"}) {
            datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
                g.IDG = QString::fromLatin1(id);
                g.CS4 = QString::fromLatin1(id).right(4);
                g.HB = QStringLiteral("HB") + QString::fromLatin1(id).right(1);
                g.RASA = QStringLiteral("SIMENTALAC");
                g.SH_VLASNIKA = QStringLiteral("01");
            });
        }
        // A test inserts into some of these tables only, while the list statements and the checks
        // name others as well, so they are all opened up front. A failure tells which table it
        // was.
        for (const char *table : {"EIOSEMEN_L", "EIOSEMEN", "EIPRIPUST_L", "EIPRIPUST", "Promene", "Osemen", "PRIPUST"})
            ASSERT_TRUE(session->access(*session->dictionary().table(table)).open()) << table;
    }

    // `parity` is stored as given and not worked out from earlier calvings, so a test has to pass
    // numbers that fit its dates.
    void calving(const char *id, qint32 day, int parity)
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.IDG = QString::fromLatin1(id);
            p.DATUM_T = day;
            p.PARITET = qint16(parity);
            p.RECID = QStringLiteral("R%1").arg(++events);
        });
    }
    // The finding is stored as "+ steona", yet the list is expected to show "+" in REZULTAT: its
    // first character is enough.
    void insemination(const char *id, qint32 day, const char *bull = "B1")
    {
        datatest::insertRow<goveda::Osemen>(*session, [&](goveda::Osemen &o) {
            o.IDG = QString::fromLatin1(id);
            o.DATUM_O = day;
            o.BIK_OS = QString::fromLatin1(bull);
            o.NALAZ = QStringLiteral("+ steona");
        });
    }
    // Unlike the other event tables, IDG holds the bull here and the cow stands in ID_KRAVE. A
    // `to` of 0 means that the end of the stay is not entered.
    void mating(const char *cow, const char *bull, qint32 from, qint32 to)
    {
        datatest::insertRow<goveda::PRIPUST>(*session, [&](goveda::PRIPUST &p) {
            p.IDG = QString::fromLatin1(bull);
            p.ID_KRAVE = QString::fromLatin1(cow);
            p.DATUM = from;
            p.ODDANA = from;
            p.DODANA = to;
            p.NALAZ = QStringLiteral("-");
        });
    }

    // Builds the list of the fourth quarter of 2024 (July to September) under `code`.
    void build(cattle::reviews::ListKind kind, const QString &code)
    {
        qint32 from = 0, to = 0;
        // A failure here returns from `build` alone; the calling test goes on and finds an empty
        // work table.
        ASSERT_TRUE(cattle::reviews::quarterPeriod(2024, 4, &from, &to));
        const cattle::reviews::ListPeriod period{2024, 4, from, to};
        // Each kind of list has its own work table, so building one does not disturb the rows of
        // the other.
        const QString work = kind == cattle::reviews::ListKind::Matings ? QStringLiteral("EIPRIPUST_L") : QStringLiteral("EIOSEMEN_L");
        const auto statements =
            kind == cattle::reviews::ListKind::Matings
                ? cattle::reviews::matingList(session->dialect(), work, period, code, QStringLiteral("0812345"), goveda::reviewTables(),
                                 QStringLiteral("CL"))
                : cattle::reviews::inseminationList(session->dialect(), work, period, code, QStringLiteral("0812345"), goveda::reviewTables(),
                                       QStringLiteral("CL"));
        // The statements are written for the dialect of the engine under test. Whatever the engine
        // refuses is gathered and printed together, which shows more than the first error would.
        const QStringList failures = rv::runEach(*session, statements);
        EXPECT_TRUE(failures.isEmpty()) << failures.join(QLatin1Char('\n')).toStdString();
    }

    int events = 0;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaQuarterlyListTest, HB_ENGINES);

TEST_P(GovedaQuarterlyListTest, InseminationsAreNumberedSinceTheLastCalving)
{
    // This calving is the starting point for RS0001: both of its listed rows must carry this day
    // and the parity 2.
    calving("RS0001", on(2024, 5, 1), 2);
    // Too early to be listed or to count in VOBROJ, which starts at 1 with July 10. It still has
    // to appear as the previous insemination, DATUMPREVOCL, of the July 10 row.
    insemination("RS0001", on(2024, 6, 20));   // since the calving, the quarter before
    insemination("RS0001", on(2024, 7, 10));
    insemination("RS0001", on(2024, 8, 1));
    insemination("RS0002", on(2024, 7, 15));   // never calved
    // The last day of the quarter belongs to it. Without a calving this second row is numbered 1
    // again, and its previous insemination stays 0 although July 15 comes before it.
    insemination("RS0002", on(2024, 9, 30));
    // The day lies inside the quarter, so the unknown bull alone keeps this row out.
    insemination("RS0003", on(2024, 7, 6), "B9");   // a bull the organisation does not know
    insemination("RS0003", on(2024, 10, 1));        // the next quarter
    build(cattle::reviews::ListKind::Inseminations, QStringLiteral("K1"));
    // DATUMOTCL is expected 280 days after the insemination: July 10, 2024 gives April 16, 2025.
    // The columns ending in CL hold day numbers, with 0 for a missing day.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, DATUMVOCL, DATUMPTELENJACL, RBTELENJA, DATUMPREVOCL, VOBROJ, DATUMOTCL,"
                                  " REZULTAT, OOO, ROO, KOD, GODINA, KVARTAL, BIKHB, BIKIME, BIKKLJUC, IDRASE, BPG, NAZIVROO"
                                  " FROM {EIOSEMEN_L} ORDER BY ID, DATUMVOCL")),
              (QStringList{QStringLiteral("RS0001|%1|%2|2|%3|1|%4|+|0812345|1700|K1|2024|4|B1|Bik|7|5|123456|RC Sombor")
                               .arg(on(2024, 7, 10)).arg(on(2024, 5, 1)).arg(on(2024, 6, 20)).arg(on(2024, 7, 10) + 280),
                           QStringLiteral("RS0001|%1|%2|2|%3|2|%4|+|0812345|1700|K1|2024|4|B1|Bik|7|5|123456|RC Sombor")
                               .arg(on(2024, 8, 1)).arg(on(2024, 5, 1)).arg(on(2024, 7, 10)).arg(on(2024, 8, 1) + 280),
                           QStringLiteral("RS0002|%1|0|0|0|1|%2|+|0812345|1700|K1|2024|4|B1|Bik|7|5|123456|RC Sombor")
                               .arg(on(2024, 7, 15)).arg(on(2024, 7, 15) + 280),
                           QStringLiteral("RS0002|%1|0|0|0|1|%2|+|0812345|1700|K1|2024|4|B1|Bik|7|5|123456|RC Sombor")
                               .arg(on(2024, 9, 30)).arg(on(2024, 9, 30) + 280)}));
    // COUNT of a column skips nulls, so this shows which true dates were filled. All four rows
    // have an insemination and an expected calving; only the two of RS0001 have a last calving and
    // a previous insemination. A day of 0 must leave its date null.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(DATUMVO), COUNT(DATUMOT), COUNT(DATUMPTELENJA), COUNT(DATUMPREVO)"
                                  " FROM {EIOSEMEN_L}")),
              QStringList{"4|4|2|2"});
}

TEST_P(GovedaQuarterlyListTest, MatingsOfTheQuarterKeepAnUnknownBull)
{
    // Superseded by the calving of July 1: the list must take the latest calving up to the start
    // of the stay, with parity 2 and not 1.
    calving("RS0001", on(2024, 3, 1), 1);
    calving("RS0001", on(2024, 7, 1), 2);        // on the first day of the stay: counted
    // The stay of RS0002 begins on August 1, nine days before this calving, so the row must show
    // no last calving and parity 0.
    calving("RS0002", on(2024, 8, 10), 1);       // after the stay began: not counted
    mating("RS0001", "RSB1", on(2024, 7, 1), on(2024, 8, 31));
    mating("RS0002", "RSB9", on(2024, 8, 1), 0);                 // a bull the organisation does not know
    // The bull stays on into July, but the first day of the stay decides, and June 30 belongs to
    // the quarter before.
    mating("RS0003", "RSB1", on(2024, 6, 30), on(2024, 7, 30));  // began the quarter before
    build(cattle::reviews::ListKind::Matings, QStringLiteral("K2"));
    // COALESCE gives the unknown bull the same text on every engine, an empty name and key 0. The
    // expected calving is counted from the first day of the stay, here with 290 days instead of
    // the 280 of an insemination.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, ODDANACL, DODANACL, DATUMPTELENJACL, RBTELENJA, COALESCE(BIKHB, ''),"
                                  " COALESCE(BIKIME, ''), COALESCE(BIKKLJUC, 0), DATUMOTCL, REZULTAT, KOD, GODINA, KVARTAL, IDRASE"
                                  " FROM {EIPRIPUST_L} ORDER BY ID")),
              (QStringList{QStringLiteral("RS0001|%1|%2|%1|2|B1|Bik|7|%3|-|K2|2024|4|5")
                               .arg(on(2024, 7, 1)).arg(on(2024, 8, 31)).arg(on(2024, 7, 1) + 290),
                           QStringLiteral("RS0002|%1|0|0|0|||0|%2|-|K2|2024|4|5")
                               .arg(on(2024, 8, 1)).arg(on(2024, 8, 1) + 290)}));
    // Both matings have a first day and an expected calving. RS0002 has neither an end of the stay
    // nor a counted calving, so those two dates are filled once each.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(ODDANA), COUNT(DODANA), COUNT(DATUMOT), COUNT(DATUMPTELENJA) FROM {EIPRIPUST_L}")),
              QStringList{"2|1|2|1"});
}

TEST_P(GovedaQuarterlyListTest, NumberedListIsSentOnceAndPrintedBackByItsCode)
{
    // Entered out of order on purpose, so that numbers following the insertion would be caught.
    // The two rows of August 1 have to fall in the order of their identifiers.
    insemination("RS0003", on(2024, 9, 2));
    insemination("RS0001", on(2024, 8, 1));
    insemination("RS0002", on(2024, 8, 1));
    insemination("RS0001", on(2024, 7, 3));
    build(cattle::reviews::ListKind::Inseminations, QStringLiteral("K3"));
    const cattle::reviews::QuarterlyListProfile profile = goveda::quarterlyListProfile();
    // `build` leaves the numbering to this step. It has to come before sending, because the
    // central rows take REDBR over from the work table.
    ASSERT_TRUE(cattle::reviews::numberListRows(*session, QStringLiteral("EIOSEMEN_L"), cattle::reviews::ListKind::Inseminations, profile.dayEnding));
    EXPECT_EQ(rows(QStringLiteral("SELECT REDBR, ID, DATUMVOCL FROM {EIOSEMEN_L} ORDER BY REDBR")),
              (QStringList{QStringLiteral("1|RS0001|%1").arg(on(2024, 7, 3)), QStringLiteral("2|RS0001|%1").arg(on(2024, 8, 1)),
                           QStringLiteral("3|RS0002|%1").arg(on(2024, 8, 1)), QStringLiteral("4|RS0003|%1").arg(on(2024, 9, 2))}));

    QStringList told;
    // Collects the messages and answers 1 to each. It refers to the local `told`, so it is taken
    // off again once both sends are done.
    ui::MessageBox::setResponder([&](const ui::MessageRequest &m) {
        told << m.text;
        return 1;
    });
    EXPECT_EQ(cattle::reviews::sendQuarterlyList(*session, profile, cattle::reviews::ListKind::Inseminations, QStringLiteral("K3")), QStringLiteral("K3"));
    EXPECT_EQ(told, QStringList{QStringLiteral("Poslato u GOO pod kodom: K3")});
    // None of these cows has calved, so VOBROJ is 1 on each row, also on the second insemination
    // of RS0001.
    EXPECT_EQ(rows(QStringLiteral("SELECT REDBR, ID, VOBROJ FROM {EIOSEMEN} WHERE KVARTAL = 4 ORDER BY REDBR")),
              (QStringList{"1|RS0001|1", "2|RS0001|1", "3|RS0002|1", "4|RS0003|1"}));
    // A second send says that the list went under its code and adds nothing.
    told.clear();
    // The repeated send still returns the code, so the return value does not tell the two cases
    // apart; the message and the unchanged count of 4 do.
    EXPECT_EQ(cattle::reviews::sendQuarterlyList(*session, profile, cattle::reviews::ListKind::Inseminations, QStringLiteral("K3")), QStringLiteral("K3"));
    EXPECT_EQ(told, QStringList{QStringLiteral("Spisak pod kodom K3 je već poslat.")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIOSEMEN}")), QStringList{"4"});
    ui::MessageBox::setResponder({});

    // Central rows of the same code in another quarter are not printed back.
    const data::Result other = data::exec(*session, QStringLiteral("INSERT INTO {EIOSEMEN} (KOD, SH_SLUZBE, DATUMVOCL, ID4, ID,"
                                                                   " GODINA, KVARTAL, REDBR) VALUES ('K3', 3, 1, '0009', 'RS0009',"
                                                                   " 2024, 3, 1)"));
    // Without this row in the table, the later check that RS0009 is not printed would prove
    // nothing. It shares code K3 and year 2024 with the sent list, so the quarter alone sets it
    // apart.
    ASSERT_TRUE(other) << other.text().toStdString();
    ui::AppState state;
    state.setSetting(QStringLiteral("NAZIVFIRME"), QStringLiteral("PSS Sombor"));
    // The print is not handed a quarter; it uses the one chosen here, which is shared state and
    // therefore has to be set before the print is made.
    cattle::reviews::setChosenQuarter({2024, 4});
    // A fixed time keeps the printed text equal to the stored one on any day. The override refers
    // to `clock` and is declared after it, so it is destroyed first.
    core::FixedClock clock(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
    core::ClockOverride fixed(clock);
    // The `true` asks for the rows already sent, from the central table; the other prints in these
    // tests pass `false` and read the work table.
    auto print = cattle::reviews::quarterlyListPrint(*session, profile, cattle::reviews::ListKind::Inseminations, true, QStringLiteral("K3"));
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    const QString out = text.text();
    EXPECT_TRUE(out.contains(QStringLiteral("СПИСАК ОСЕМЕЊЕНИХ ГРЛА ЗА | 4 | КВАРТАЛ | 2024 | ГОДИНЕ"))) << out.toStdString();
    // The row with the latest day carries the last number, so the print shows the stored numbers
    // in their order.
    EXPECT_TRUE(out.contains(QStringLiteral("| 4 | RS0003"))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("RS0009")));
    // Compares the whole text with the stored print. The single checks above come first because
    // they say more clearly what has gone wrong.
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/quarterly_inseminations.txt"));
}

TEST_P(GovedaQuarterlyListTest, MatingPrintShowsTheStayOfTheBull)
{
    mating("RS0001", "RSB1", on(2024, 7, 1), on(2024, 8, 31));
    build(cattle::reviews::ListKind::Matings, QStringLiteral("K4"));
    const cattle::reviews::QuarterlyListProfile profile = goveda::quarterlyListProfile();
    // Table and kind have to match: the matings are numbered in their own work table.
    ASSERT_TRUE(cattle::reviews::numberListRows(*session, QStringLiteral("EIPRIPUST_L"), cattle::reviews::ListKind::Matings, profile.dayEnding));
    cattle::reviews::setChosenQuarter({2024, 4});
    core::FixedClock clock(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
    core::ClockOverride fixed(clock);
    auto print = cattle::reviews::quarterlyListPrint(*session, profile, cattle::reviews::ListKind::Matings, false, QStringLiteral("K4"));
    report::TextRenderer text;
    report::ReportRequest request;
    ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    const QString out = text.text();
    EXPECT_TRUE(out.contains(QStringLiteral("СПИСАК ПРИПУШТЕНИХ ГРЛА ЗА"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("| 1 | RS0001"))) << out.toStdString();
    // The first and last day of the stay are printed as day, month and two-digit year, so July 1,
    // 2024 becomes 01/07/24.
    EXPECT_TRUE(out.contains(QStringLiteral("01/07/24"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("31/08/24"))) << out.toStdString();
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/quarterly_matings.txt"));
}

// Goveda's identifiers have 14 characters: both prints show them whole.
TEST_P(GovedaQuarterlyListTest, PrintsShowTheWholeIdentifier)
{
    // Two letters and twelve digits, the full 14 characters; a column that is too narrow would cut
    // off the end and the search for the whole text would fail.
    const QString id = QStringLiteral("RS123456789012");
    datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
        g.IDG = id;
        g.CS4 = id.right(4);
        g.RASA = QStringLiteral("SIMENTALAC");
        g.SH_VLASNIKA = QStringLiteral("01");
    });
    insemination("RS123456789012", on(2024, 8, 1));
    mating("RS123456789012", "RSB1", on(2024, 7, 1), on(2024, 8, 31));
    const cattle::reviews::QuarterlyListProfile profile = goveda::quarterlyListProfile();
    cattle::reviews::setChosenQuarter({2024, 4});
    for (const auto kind : {cattle::reviews::ListKind::Inseminations, cattle::reviews::ListKind::Matings}) {
        SCOPED_TRACE(int(kind));
        build(kind, QStringLiteral("K5"));
        // The rows are not numbered here, since this test looks for the identifier and not for the
        // row number.
        auto print = cattle::reviews::quarterlyListPrint(*session, profile, kind, false, QStringLiteral("K5"));
        report::TextRenderer text;
        report::ReportRequest request;
        ASSERT_EQ(print->runTo(text, request), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        EXPECT_TRUE(text.text().contains(id)) << text.text().toStdString();
    }
}

namespace {

// Opens the same lists as windows inside the program's frame. It builds on the list fixture, so
// the cows, the bull and the helpers for events are at hand, and the windows work on `shared`.
class GovedaQuarterlyWindowTest : public cattletest::FrameFixture<GovedaQuarterlyListTest>
{
protected:
    void SetUp() override
    {
        GovedaQuarterlyListTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The organisation's number has trailing blanks on purpose: the code of the list is
        // expected to begin with "0812345-", without them. The year 2024 fills the dialog, where
        // `start` types the quarter alone.
        openFrame(QStringLiteral("Goveda"),
                  {{QStringLiteral("MATICNIBROJ"), QStringLiteral("0812345  ")}, {QStringLiteral("GODINA"), QStringLiteral("2024")}},
                  std::nullopt, &goveda::registerReviewProcedures);
    }

    // Starts the list; `quarters` are typed into the quarter dialog one after
    // the other, each confirmed with OK.
    ui::ListWindow *start(const QString &name, const QStringList &quarters)
    {
        ui::ListWindow *opened = nullptr;
        uitest::callAndAct<ui::WindowController>(
            QStringLiteral("OdrediKvartalOsemen"),
            [&](ui::WindowController &dialog) {
                // A refused quarter leaves the dialog open, so the next one can be typed into the
                // same field. The last one given has to be valid, or the dialog would still be
                // waiting.
                for (const QString &quarter : quarters) {
                    dialog.widget()->findChild<QLineEdit *>(QStringLiteral("quarter"))->setText(quarter);
                    dialog.widget()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                    QApplication::processEvents();
                }
            },
            [&] {
                // The window is passed out through `opened`, because the driver's callback can
                // return only a response code. It may be null, so the tests check it before use.
                opened = FrameFixture::start(name);
                return ui::ResponseCode::Completed;
            });
        return opened;
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaQuarterlyWindowTest, HB_ENGINES);

// Quarter 5 is refused and the dialog stays; the list of quarter 4 is built
// under the code of the organisation, year, quarter, day and clock.
TEST_P(GovedaQuarterlyWindowTest, ListOfTheChosenQuarterUnderItsCode)
{
    insemination("RS0001", on(2024, 7, 10));
    insemination("RS0002", on(2024, 6, 30));   // the quarter before
    // Has to be in force before the list is started, since the day and the time go into its code.
    core::FixedClock clock(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
    core::ClockOverride fixed(clock);
    ui::MessageRecorder messages;
    ui::ListWindow *w = start(QStringLiteral("SpisakOsemenjenih"), {QStringLiteral("5"), QStringLiteral("4")});
    ASSERT_TRUE(w);
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().first().text, QStringLiteral("Kvartal mora biti u intervalu od 0-4"));
    // Exactly one message: quarter 5 is refused once and quarter 4 is accepted without a word.
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(w->list()->rowCount(), 1);
    // The work table is the window's own, on its connection.
    const QString code = QStringLiteral("0812345-2024-4-%1-3600001").arg(on(2025, 1, 15), 5, 10, QLatin1Char('0'));
    data::Statement listed(*shared, QStringLiteral("SELECT ID, KOD, GODINA, KVARTAL FROM {EIOSEMEN_L}"));
    ASSERT_TRUE(listed.exec());
    ASSERT_TRUE(listed.next());
    EXPECT_EQ(listed.value(0).toString().trimmed(), QStringLiteral("RS0001"));
    EXPECT_EQ(listed.value(1).toString().trimmed(), code);
    EXPECT_EQ(listed.value(2).toInt(), 2024);
    EXPECT_EQ(listed.value(3).toInt(), 4);
    // No second row: the insemination of June 30 is not in the list.
    EXPECT_FALSE(listed.next());
    const QImage shot = w->window()->grab().toImage();
    // The whole window has to fit on a screen of 1366 by 768.
    EXPECT_LE(shot.width(), 1366);
    EXPECT_LE(shot.height(), 768);
}

TEST_P(GovedaQuarterlyWindowTest, MatingListOpensWithItsRowsAndThePrintButton)
{
    mating("RS0001", "RSB1", on(2024, 7, 1), on(2024, 8, 31));
    ui::ListWindow *w = start(QStringLiteral("SpisakPripustenih"), {QStringLiteral("4")});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->list()->rowCount(), 1);
    // The button is found by its internal name, so the visible text, with "&" marking the shortcut
    // letter, can be checked by itself.
    QPushButton *print = w->button(QStringLiteral("print"));
    ASSERT_TRUE(print);
    EXPECT_EQ(print->text(), QStringLiteral("&SPISAK PRIPUŠTENIH GRLA"));
    EXPECT_TRUE(print->isEnabled());
}

// Both lists show a 14-character identifier whole.
TEST_P(GovedaQuarterlyWindowTest, BothListsShowTheWholeIdentifier)
{
    const QString id = QStringLiteral("RS123456789012");
    datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
        g.IDG = id;
        g.CS4 = id.right(4);
        g.RASA = QStringLiteral("SIMENTALAC");
        g.SH_VLASNIKA = QStringLiteral("01");
    });
    insemination("RS123456789012", on(2024, 8, 1));
    mating("RS123456789012", "RSB1", on(2024, 7, 1), on(2024, 8, 31));
    for (const char *name : {"SpisakOsemenjenih", "SpisakPripustenih"}) {
        SCOPED_TRACE(name);
        ui::ListWindow *w = start(QString::fromLatin1(name), {QStringLiteral("4")});
        ASSERT_TRUE(w);
        ASSERT_EQ(w->list()->rowCount(), 1);
        // The identifier is the first column of both lists. Blanks around it do not matter, but a
        // missing character does.
        EXPECT_EQ(w->list()->row(0)->texts.value(0).trimmed(), id);
        // The first window is closed, and its events are handled, before the next list is started,
        // so that the passes do not get in each other's way.
        w->window()->close();
        QApplication::processEvents();
    }
}

// Both lists are narrowed by "&UPIT", a button and an entry of the pop-up
// menu; the query asks the list's columns.
TEST_P(GovedaQuarterlyWindowTest, BothListsAreNarrowedByTheirQuery)
{
    insemination("RS0001", on(2024, 7, 10));
    insemination("RS0002", on(2024, 8, 10));
    mating("RS0001", "RSB1", on(2024, 7, 1), on(2024, 8, 31));
    mating("RS0002", "RSB1", on(2024, 7, 2), on(2024, 8, 30));
    for (const char *name : {"SpisakOsemenjenih", "SpisakPripustenih"}) {
        SCOPED_TRACE(name);
        ui::ListWindow *w = start(QString::fromLatin1(name), {QStringLiteral("4")});
        ASSERT_TRUE(w);
        ASSERT_EQ(w->list()->rowCount(), 2);
        QPushButton *query = w->button(QStringLiteral("query"));
        ASSERT_TRUE(query);
        EXPECT_EQ(query->text(), QStringLiteral("&UPIT"));
        EXPECT_TRUE(query->isVisibleTo(w->widget()));
        ASSERT_FALSE(w->queryByExample()->fields().isEmpty());
        EXPECT_EQ(w->queryByExample()->fields().first().title, QStringLiteral("IDG"));
        // Field 0 is the column IDG checked just above. The entry becomes a query text, and
        // applying that must bring the two rows down to the one of RS0002.
        w->queryByExample()->setEntries({{.field = 0, .value = QStringLiteral("RS0002")}});
        ASSERT_TRUE(w->setQuery(w->queryByExample()->text()));
        EXPECT_EQ(w->list()->rowCount(), 1);
        // The pop-up menu, read while it is open and then closed.
        QStringList entries;
        // The menu keeps control while it is open, so the timer is set beforehand and fires inside
        // it. It reads the entries and closes the menu; without that, the request below would not
        // return.
        QTimer::singleShot(0, [&entries] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                for (QAction *a : popup->actions())
                    entries << a->text();
                popup->close();
            }
        });
        QTableView *table = w->list()->table();
        // Asks for the menu directly through the table's signal, so no mouse event has to be
        // simulated.
        emit table->customContextMenuRequested(QPoint(5, 5));
        EXPECT_TRUE(entries.contains(QStringLiteral("&UPIT"))) << entries.join(u'|').toStdString();
        w->window()->close();
        QApplication::processEvents();
    }
}

// The dialog opens with the working year; a row that holds no year ("25" is
// not the year 25) is told and leaves the year for the user to type.
TEST_P(GovedaQuarterlyWindowTest, TheQuarterDialogOpensWithTheWorkingYearOrEmpty)
{
    // `told` is the number of messages expected: none for a real year, one for a setting that is
    // no year, in which case the field stays empty.
    const struct { QString setting; QString shown; int told; } cases[] = {
        {QStringLiteral("2024"), QStringLiteral("2024"), 0},
        {QStringLiteral("25"), QString(), 1},
        {QStringLiteral("2O25"), QString(), 1},
    };
    for (const auto &c : cases) {
        state->setSetting(QStringLiteral("GODINA"), c.setting);
        ui::MessageRecorder messages;
        // A text that the dialog cannot show, so a dialog that never opened is not mistaken for
        // one with an empty year.
        QString shown = QStringLiteral("not opened");
        uitest::callAndAct<ui::WindowController>(
            QStringLiteral("OdrediKvartalOsemen"),
            [&](ui::WindowController &dialog) {
                shown = dialog.widget()->findChild<QLineEdit *>(QStringLiteral("year"))->text();
                // Cancelled at once, because only the state at opening matters; no list is built
                // here.
                dialog.widget()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
            },
            [&] {
                ui::ProcedureCall caller;
                // The dialog is called by itself, with the name of the list that would normally
                // open it.
                caller.name = QStringLiteral("SpisakOsemenjenih");
                caller.session = shared;
                return registry.call(QStringLiteral("OdrediKvartalOsemen"), ui::RequestCode::None, caller, nullptr);
            });
        EXPECT_EQ(shown, c.shown) << c.setting.toStdString();
        ASSERT_EQ(messages.messages().size(), c.told) << c.setting.toStdString();
        if (c.told) {
            EXPECT_TRUE(messages.messages().front().text.startsWith(QStringLiteral("Radna godina „%1“ nije godina.").arg(c.setting)));
        }
    }
}

// Goveda prints and sends the rows' own numbers: when the engine refuses to
// number them the user is told in Serbian, then the engine's words, and the
// list goes neither to the central table nor to paper (its rows would be 0),
// nor is the send offered.
TEST_P(GovedaQuarterlyWindowTest, UnnumberedListIsNeitherSentNorPrinted)
{
    if (std::string(GetParam()) != "sqlite")
        GTEST_SKIP() << "the refusal is a trigger of the embedded engine";
    insemination("RS0001", on(2024, 8, 1));
    ui::ListWindow *w = start(QStringLiteral("SpisakOsemenjenih"), {QStringLiteral("4")});
    ASSERT_TRUE(w);
    ASSERT_EQ(w->list()->rowCount(), 1);
    // Keeps what follows the last dot: "a.b" gives "b". Without a dot the search returns -1, the
    // cut starts at 0 and the whole name stays.
    QString work = shared->access<goveda::EIOSEMEN_L>().sqlName();
    work = work.mid(work.lastIndexOf(QLatin1Char('.')) + 1);
    // Created on the window's own connection, because a temporary trigger of SQLite belongs to the
    // connection that made it. It comes after the list was built and fires on a change of REDBR
    // alone, so just the numbering done by the print button fails.
    ASSERT_TRUE(shared->connection().exec(
        QStringLiteral("CREATE TEMP TRIGGER refuse_number BEFORE UPDATE OF REDBR ON %1"
                       " BEGIN SELECT RAISE(ABORT, 'numbering refused'); END")
            .arg(work)));
    // The copies are asked through the program's registry.
    ui::ProcedureRegistry &program = ui::ProcedureRegistry::program();
    const bool hadCopies = program.find(QStringLiteral("IzborBrojaKopija")) != nullptr;
    program.add(QStringLiteral("IzborBrojaKopija"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    ui::MessageRecorder messages(1);   // "Da", were the send offered
    w->button(QStringLiteral("print"))->click();
    QApplication::processEvents();
    if (!hadCopies)
        program.remove(QStringLiteral("IzborBrojaKopija"));
    // One message in all: the refusal is told, and no question about sending follows it.
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages().front().text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Redni brojevi spiska nisu upisani, pa spisak nije ni poslat u GOO ni odštampan.")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("numbering refused"))) << told.toStdString();
    // The central table has to stay empty, even though the recorder would have agreed to a send.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIOSEMEN}")), QStringList{"0"});
}
