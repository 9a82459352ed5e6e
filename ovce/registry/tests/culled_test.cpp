// Ovce's culled sheep on every engine: the period's bounds both taken, a
// living sheep never (a from-date 0 too), a sheep without owner or place
// left out; a ewe's lambings counted by litter (three twin rows and a single
// one are two), her live, dead and defective lambs and her last lambing, a
// ram's over the lambs he sired; a sale 31 days before the culling keeps the
// sheep, 30 days or after it removes it; the list counts its rows. The
// yearlings' tattoo correction takes the register's tattoo and leaves a
// yearling that the period's rows name with two tattoos.

#include "sheeprows.h"

#include "ovce/registry/culled.h"

#include "families/flock/registry/culledflock.h"
#include "ovce_dict/tables/IZLUCENO.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace ovce;

class OvceCulled : public ovce_registry_test::SheepRowsTest
{
protected:
    void SetUp() override
    {
        RowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"M1"_s;
            m.NAZIV = u"Mesto"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0001"_s;
            v.IME = u"Vlasnik"_s;
            v.SH_MESTA = u"M1"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"0002"_s;
            v.SH_MESTA = u"M9"_s;   // no such place
        }));
    }
    // A sheep culled on day `culled` (0: living), its tattoo the identifier's last three characters.
    void addCulled(const QString &acs, const QString &sex, qint32 culled, const QString &owner = u"0001"_s,
                   const std::function<void(Ovce &)> &more = {})
    {
        addAnimal(acs, acs.right(3), owner, sex, [&](Ovce &o) {
            o.DATUMIZL = culled;
            if (more)
                more(o);
        });
    }
    int saleItem = 0;
    void addSale(const QString &acs, qint32 day)
    {
        ASSERT_TRUE(datatest::insertRow<PEDO>(*session, [&](PEDO &p) {
            p.BROJ = 1;
            p.RB = qint16(++saleItem);
            p.ID = acs;
            p.DATUM_PROD = day;
        }));
    }
};

TEST_P(OvceCulled, PeriodsCulledSheepWithTheirLambings)
{
    addCulled(u"E1"_s, u"Ž"_s, 100);
    addCulled(u"R1"_s, u"M"_s, 200);
    addCulled(u"X1"_s, u"Ž"_s, 99);
    addCulled(u"X2"_s, u"Ž"_s, 201);
    addCulled(u"X3"_s, u"Ž"_s, 150, u"0002"_s);   // the owner's place is missing
    addCulled(u"X4"_s, u"Ž"_s, 150, u"0009"_s);   // the owner is missing
    addCulled(u"S1"_s, u"Ž"_s, 150);
    addCulled(u"S2"_s, u"Ž"_s, 150);
    addCulled(u"S3"_s, u"Ž"_s, 150);
    addCulled(u"L1"_s, u"Ž"_s, 0);
    addSale(u"S1"_s, 119);
    addSale(u"S2"_s, 120);
    addSale(u"S3"_s, 160);
    // E1: three twin rows and a single lamb, one dead, one with a defect; R1 sired two, one dead.
    addBirth([](PJAG &p) { p.IDM = u"E1"_s; p.TIP = u"B"_s; p.DATUM = 50; p.IDO = u"R1"_s; });
    addBirth([](PJAG &p) { p.IDM = u"E1"_s; p.TIP = u"B"_s; p.DATUM = 50; p.UPOTREBA = u"U"_s; p.IDO = u"R1"_s; });
    addBirth([](PJAG &p) { p.IDM = u"E1"_s; p.TIP = u"B"_s; p.DATUM = 80; p.MANA = u"Sa manom"_s; });
    addBirth([](PJAG &p) { p.IDM = u"E1"_s; p.TIP = u"J"_s; p.DATUM = 70; });

    const QStringList listed{u"E1/2/4/3/1/1/80/Vlasnik/Mesto"_s, u"R1/0/2/1/1/0/0/Vlasnik/Mesto"_s,
                             u"S1/0/0/0/0/0/0/Vlasnik/Mesto"_s};
    // From day 0 the sheep culled before day 100 come in, the living ones do not.
    for (const auto &[from, expected] : {std::pair{100, listed}, std::pair{0, listed + QStringList{u"X1/0/0/0/0/0/0/Vlasnik/Mesto"_s}}}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(common::flock::fillCulledFlock(*session, culledSheep(), from, 200), QStringList{});
        EXPECT_EQ(rows(u"SELECT ID, RB_JAG, UBJ, UBZ, BMJ, BJA, DATUM_PJ, VLASNIK, MESTO FROM {IZLUCENO} ORDER BY ID"_s),
                  expected);
    }
}

TEST_P(OvceCulled, ListCountsItsRowsAndAnEmptyPeriodDisablesThePrint)
{
    addCulled(u"E1"_s, u"Ž"_s, 100);
    addCulled(u"E2"_s, u"Ž"_s, 150);
    registry.add(u"OdDoDatuma"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession,
                 [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    for (const auto &[to, count] : {std::pair{200, 2}, std::pair{90, 0}}) {
        ui::Period p;
        p.from = 90;
        p.to = to;
        ui::AppState::instance().setPeriod(p);
        bool opened = false;
        callWindow<ui::ListWindow>(u"SpisakIzlucenih"_s, RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            EXPECT_EQ(w.window()->windowTitle(), u"SPISAK IZLUČENIH GRLA"_s);
            auto *label = w.window()->findChild<QLabel *>(u"count"_s);
            ASSERT_TRUE(label);
            EXPECT_EQ(label->text().trimmed(), QString::number(count));
            EXPECT_EQ(w.button(u"IspisIzlucenih"_s)->isEnabled(), count > 0);
        });
        EXPECT_TRUE(opened);
    }
}

// The print in culling order, a ram marked, the blank last lambing of a ram
// and the list's query on top.
TEST_P(OvceCulled, PrintListsTheRowsInCullingOrderAsText)
{
    core::FixedClock clock(QDateTime(QDate(2024, 3, 5), QTime(10, 15)));
    core::ClockOverride fixed(clock);
    ui::AppState::instance().setSetting(u"NAZIVFIRME"_s, u"OOO Test"_s);
    addCulled(u"RS0000000001"_s, u"Ž"_s, core::dayNumber(2024, 2, 1), u"0001"_s, [](Ovce &o) {
        o.HB = u"HB-1"_s;
        o.DATUM = core::dayNumber(2019, 3, 1);
        o.UZROK = u"Starost"_s;
    });
    addCulled(u"RS0000000002"_s, u"M"_s, core::dayNumber(2024, 1, 10));
    addBirth([](PJAG &p) { p.IDM = u"RS0000000001"_s; p.TIP = u"J"_s; p.DATUM = core::dayNumber(2023, 2, 2); p.IDO = u"RS0000000002"_s; });
    ui::Period p;
    p.from = core::dayNumber(2024, 1, 1);
    p.to = core::dayNumber(2024, 2, 29);
    ui::AppState::instance().setPeriod(p);
    ASSERT_EQ(common::flock::fillCulledFlock(*session, culledSheep(), p.from, p.to), QStringList{});
    for (const auto &[query, file] : {std::pair{QString(), "culled.txt"}, std::pair{u"UPPER(IZL:POL) = 'M'"_s, "culled_rams.txt"}}) {
        const auto print = common::flock::culledFlockPrint(*session, culledSheep(), query);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

TEST_P(OvceCulled, TattooCorrectionTakesTheRegistersTattooAndLeavesTwoTattoos)
{
    const auto yearling = [](Ovce &o) { o.SILJEZE = 1; };
    addCulled(u"Y00001"_s, u"Ž"_s, 0, u"0001"_s, yearling);
    addCulled(u"Y00002"_s, u"Ž"_s, 0, u"0001"_s, yearling);
    addCulled(u"Y00003"_s, u"Ž"_s, 0, u"0001"_s, yearling);
    addCulled(u"N00004"_s, u"Ž"_s, 0);
    addBirth([](PJAG &p) { p.ACS = u"Y00001"_s; p.TETOVIR = u"T1"_s; p.DATUM = 100; });
    addBirth([](PJAG &p) { p.ACS = u"Y00002"_s; p.TETOVIR = u"T2"_s; p.DATUM = 150; });
    addBirth([](PJAG &p) { p.ACS = u"Y00002"_s; p.TETOVIR = u"T9"_s; p.DATUM = 160; });
    addBirth([](PJAG &p) { p.ACS = u"Y00003"_s; p.TETOVIR = u"T3"_s; p.DATUM = 201; });
    addBirth([](PJAG &p) { p.ACS = u"N00004"_s; p.TETOVIR = u"T4"_s; p.DATUM = 150; });
    ui::Period p;
    p.from = 100;
    p.to = 200;
    ui::AppState::instance().setPeriod(p);
    ui::ProcedureCall caller;
    caller.session = windows;
    EXPECT_EQ(registry.call(u"KorekcijaTetovirBrojeva"_s, RequestCode::None, caller, frame.get()), ui::ResponseCode::Completed);
    EXPECT_EQ(shownMessages(), QStringList{u"Korigovani su tetovir brojevi u maticnoj evidenciju iz registra jagnjenja.\n"
                                           "Promenjeno: 1, ostavljeno (različiti tetoviri u registru): 1"_s});
    EXPECT_EQ(rows(u"SELECT ACS, TETOVIR FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"N00004/004"_s, u"Y00001/T1"_s, u"Y00002/002"_s, u"Y00003/003"_s}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceCulled, HB_ENGINES);

} // namespace
