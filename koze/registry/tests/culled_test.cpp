// Koze's culled goats on every engine: the period's bounds both taken, a
// living goat never (a from-date 0 too), a goat without owner or place left
// out; a doe's kiddings counted by litter (3 single, 4 twin and 3 triplet
// kids are 6 kiddings, 5 twin kids 2), a buck's figures over the kids he
// sired; a sale 31 days before the culling keeps the goat, 30 days removes
// it; the list counts its rows; the print as text, also under a query.

#include "goatrows.h"

#include "koze/registry/culled.h"

#include "families/flock/registry/culledflock.h"
#include "koze_dict/tables/IZLUCENO.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PEDO.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"
#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;
using ui::RequestCode;

namespace {

using namespace koze;

class KozeCulled : public koze_registry_test::GoatRowsTest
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
    void addKids(const QString &dam, const QString &type, int count, const QString &sire = QString())
    {
        for (int i = 0; i < count; ++i)
            addBirth([&](PJAG &p) { p.IDM = dam; p.TIP = type; p.DATUM = 60 + i; p.IDO = sire; });
    }
};

TEST_P(KozeCulled, PeriodsCulledGoatsWithTheirKiddings)
{
    addCulled(u"D1"_s, u"Ž"_s, 100);
    addCulled(u"D2"_s, u"Ž"_s, 120);
    addCulled(u"B1"_s, u"M"_s, 200);
    addCulled(u"X1"_s, u"Ž"_s, 99);
    addCulled(u"X2"_s, u"Ž"_s, 201);
    addCulled(u"X3"_s, u"Ž"_s, 150, u"0002"_s);   // the owner's place is missing
    addCulled(u"X4"_s, u"Ž"_s, 150, u"0009"_s);   // the owner is missing
    addCulled(u"S1"_s, u"Ž"_s, 150);
    addCulled(u"S2"_s, u"Ž"_s, 150);
    addCulled(u"S3"_s, u"Ž"_s, 150);
    addCulled(u"L1"_s, u"Ž"_s, 0);
    addSale(u"S1"_s, 119);   // 31 days before: stays
    addSale(u"S2"_s, 120);   // 30 days before: dropped
    addSale(u"S3"_s, 90);    // before the period: stays
    addKids(u"D1"_s, u"J"_s, 3, u"B1"_s);
    addKids(u"D1"_s, u"B"_s, 4);
    addKids(u"D1"_s, u"T"_s, 3);
    addKids(u"D2"_s, u"B"_s, 5);
    addBirth([](PJAG &p) { p.IDM = u"D2"_s; p.TIP = u"J"_s; p.DATUM = 80; p.UPOTREBA = u"U"_s; p.IDO = u"B1"_s; });
    addBirth([](PJAG &p) { p.IDM = u"D2"_s; p.TIP = u"J"_s; p.DATUM = 70; p.MANA = u"Sa manom"_s; });

    // D2: 5 twins (2) and two singles; B1 sired 3 live kids and a dead one.
    const QStringList listed{u"B1/0/4/3/1/0/0/Vlasnik/Mesto"_s, u"D1/6/10/10/0/0/63/Vlasnik/Mesto"_s,
                             u"D2/4/7/6/1/1/80/Vlasnik/Mesto"_s, u"S1/0/0/0/0/0/0/Vlasnik/Mesto"_s,
                             u"S3/0/0/0/0/0/0/Vlasnik/Mesto"_s};
    for (const auto &[from, expected] : {std::pair{100, listed}, std::pair{0, listed + QStringList{u"X1/0/0/0/0/0/0/Vlasnik/Mesto"_s}}}) {
        SCOPED_TRACE(from);
        EXPECT_EQ(common::flock::fillCulledFlock(*session, culledGoats(), from, 200), QStringList{});
        QStringList got = rows(u"SELECT ID, RB_JAG, UBJ, UBZ, BMJ, BJA, DATUM_PJ, VLASNIK, MESTO FROM {IZLUCENO} ORDER BY ID"_s);
        if (from == 0)
            std::sort(got.begin(), got.end());
        QStringList want = expected;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
    }
}

TEST_P(KozeCulled, ListCountsItsRowsAndAnEmptyPeriodDisablesThePrint)
{
    addCulled(u"D1"_s, u"Ž"_s, 100);
    addCulled(u"D2"_s, u"Ž"_s, 150);
    registry.remove(u"OdDoDatuma"_s);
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

// The print in culling order with its lines numbered, a buck marked, and the
// list's query on top.
TEST_P(KozeCulled, PrintListsTheRowsInCullingOrderAsText)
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
    addCulled(u"RS0000000003"_s, u"Ž"_s, core::dayNumber(2024, 1, 20));
    addBirth([](PJAG &p) { p.IDM = u"RS0000000001"_s; p.TIP = u"J"_s; p.DATUM = core::dayNumber(2023, 2, 2); p.IDO = u"RS0000000002"_s; });
    ui::Period p;
    p.from = core::dayNumber(2024, 1, 1);
    p.to = core::dayNumber(2024, 2, 29);
    ui::AppState::instance().setPeriod(p);
    ASSERT_EQ(common::flock::fillCulledFlock(*session, culledGoats(), p.from, p.to), QStringList{});
    for (const auto &[query, file] : {std::pair{QString(), "culled.txt"}, std::pair{u"UPPER(IZL:POL) <> 'M'"_s, "culled_does.txt"}}) {
        const auto print = common::flock::culledFlockPrint(*session, culledGoats(), query);
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed)
            << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(file));
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeCulled, HB_ENGINES);

} // namespace
