// Table 1 of an owner's goats on every engine: the goat categories by flag,
// sex and age, the kids of the kidding register since 30 September a year
// back, the list's query, the four orders, the print whole, and the final
// run's rows in the central table, none after a failed row.

#include "koze/milk/kozetable1.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/HIDOVI.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/T1OVCE.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/shows/flocktable1tables.h"
#include "families/flock/tests/shows/flocktable1run.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/ui/appstate.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace koze;
namespace cs = common::shows;

class KozeTable1 : public kozetest::EngineTest
{
protected:
    const qint32 today = core::dayNumber(2025, 12, 15);
    core::FixedClock clock{QDateTime(QDate(2025, 12, 15), QTime(10, 0, 0))};
    core::ClockOverride fixed{clock};

    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"IDOOO"_s, u"12"_s);
        state->setSetting(u"MATICNIBROJ"_s, u"07654321"_s);
        ASSERT_TRUE(datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) {
            s.SH_SLUZBE = 2;
            s.MATBROJ = u"ROO-2"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"4"_s;
            m.NAZIV = u"Sivac"_s;
            m.SH_SLUZBE = 2;
        }));
        for (const char *code : {"0001", "0002"})
            ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
                v.SH_VLASNIKA = QString::fromLatin1(code);
                v.IME = u"Kozar "_s + QString::fromLatin1(code);
                v.ADRESA = u"Glavna 1"_s;
                v.SH_MESTA = u"4"_s;
                v.BPG = u"BPG"_s + QString::fromLatin1(code);
            }));
        ASSERT_TRUE(datatest::insertRow<HIDOVI>(*session, [](HIDOVI &h) {
            h.SH_VLASNIKA = u"0001"_s;
            h.HID = u"RS-K1"_s;
        }));
        struct Goat
        {
            const char *id, *tattoo;
            qint32 age;
            bool young, male;
            const char *owner = "0001";
        };
        for (const Goat &g : {Goat{"RS-Y200", "T5", 200, true, false}, Goat{"RS-Y400", "T4", 400, true, false},
                              Goat{"RS-Y100", "T3", 100, true, false}, Goat{"RS-BUCK", "T2", 900, false, true},
                              Goat{"RS-DOE", "T1", 900, false, false}, Goat{"RS-KREG", "T9", 100, false, false}})
            ASSERT_TRUE(datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
                o.ACS = QString::fromLatin1(g.id);
                o.TETOVIR = QString::fromLatin1(g.tattoo);
                o.SH_VLASNIKA = QString::fromLatin1(g.owner);
                o.DATUM = today - g.age;
                o.SILJEZE = g.young ? 1 : 0;
                o.POL = g.male ? u"M"_s : u"Ž"_s;
                o.HB = g.male ? u"HB-J1"_s : QString();
                o.RBNASMOTRI = g.male ? 4 : 0;
            }));
        // Kids: born 1 August and 1 February of this year, 1 September of the last, and one in the register already.
        for (const auto &[id, born] : {std::pair{"RS-KAUG", core::dayNumber(2025, 8, 1)},
                                       std::pair{"RS-KFEB", core::dayNumber(2025, 2, 1)},
                                       std::pair{"RS-KSEP", core::dayNumber(2024, 9, 1)},
                                       std::pair{"RS-KREG", core::dayNumber(2025, 8, 1)}})
            ASSERT_TRUE(datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
                p.RECNO = QString::fromLatin1(id);
                p.ACS = QString::fromLatin1(id);
                p.TETOVIR = QString::fromLatin1(id).mid(3);
                p.DATUM = born;
                p.OPIS1 = u"bez mane"_s;
                p.SH_VLASNIKA = u"0001"_s;
            }));
        call.session = newSession();
        ASSERT_TRUE(call.session->connect());
        data::TableAccess &owners = call.session->access<VLASNICI>();
        ASSERT_TRUE(owners.open());
        call.session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
        ASSERT_TRUE(owners.fetch(VLASNICI::Key::PO_SHVLASNIKA));
        data::TableAccess &places = call.session->access<MESTA>();
        ASSERT_TRUE(places.open());
        call.session->record<MESTA>().SH_MESTA = u"4"_s;
        ASSERT_TRUE(places.fetch(MESTA::Key::PO_SIFRI));
    }
    void TearDown() override
    {
        call.session.reset();
        state.reset();
        EngineTest::TearDown();
    }

    cs::FlockTable1Owner owner() const
    {
        return cs::flockTable1Owner(call.session->record<VLASNICI>(), call.session->record<MESTA>());
    }
    // A whole run answering "Da" to both questions (or "Ne" to the send) in the order of `row`.
    QString run(bool send, int row = 0, const QString &query = QString())
    {
        return flocktable1test::run(call, flockTable1Profile(), owner(), {send, true, row, query}, &shown);
    }
    // The identifiers of the printed lines, in print order.
    static QStringList printedIds(const QString &text)
    {
        QStringList ids;
        static const QRegularExpression line(u"\\| \\d+ \\| (RS-[A-Z0-9]+) \\|"_s);
        for (auto it = line.globalMatch(text); it.hasNext();)
            ids << it.next().captured(1);
        return ids;
    }
    QStringList centralIds()
    {
        EXPECT_TRUE(session->access<T1OVCE>().open());
        data::Statement st(*session, u"SELECT RB, ID, KATEGORIJA, OZNAKA, IDROO, IDPKPO FROM {T1OVCE} "
                                     "WHERE IDOOO = '07654321' ORDER BY OZNAKA, RB"_s);
        EXPECT_TRUE(st.exec());
        QStringList rows;
        while (st.next())
            rows << QStringList{st.value(0).toString(), st.value(1).toString(), st.value(2).toString(),
                                st.value(3).toString(), st.value(4).toString(), st.value(5).toString()}
                        .join(u' ');
        return rows;
    }

    std::unique_ptr<ui::AppState> state;
    ui::ProcedureCall call;
    QStringList shown;
};

TEST_P(KozeTable1, TheGoatsAndTheKidsTakeTheirCategoriesAndTheQueryNarrowsTheGoats)
{
    QString error;
    const cs::Table1 t = cs::readFlockTable1(*call.session, flockTable1Profile(), owner(), {today, true, QString()},
                                             nullptr, &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    QHash<QString, QString> got;
    for (const cs::Table1Line &l : t.lines)
        got.insert(l.id, l.category);
    const QHash<QString, QString> expected{{u"RS-Y200"_s, u"šilježe"_s}, {u"RS-Y400"_s, u"dviska"_s},
                                           {u"RS-Y100"_s, u"jare"_s},    {u"RS-BUCK"_s, u"jarac"_s},
                                           {u"RS-DOE"_s, u"koza"_s},     {u"RS-KAUG"_s, u"jare"_s},
                                           {u"RS-KREG"_s, u"koza"_s},
                                           {u"RS-KFEB"_s, u"šilježe"_s}};
    EXPECT_EQ(got, expected);
    EXPECT_EQ(t.counts.value(u"šilježe"_s), 2);
    EXPECT_EQ(t.counts.value(u"jare"_s), 2);
    // The list's query over the goats; the kids stay.
    const QStringList bucks = printedIds(run(false, 2, u"OVC:POL = 'M'"_s));
    EXPECT_EQ(bucks, (QStringList{u"RS-BUCK"_s, u"RS-KAUG"_s, u"RS-KFEB"_s}));
}

TEST_P(KozeTable1, AFinalRunPrintsAndSendsItsRowsInEachOrder)
{
    const QString printed = run(true);
    report::testing::expectMatchesGolden(printed, QStringLiteral(HERDBOOK_TEST_DATA "/table1.txt"));
    const QStringList central = centralIds();
    EXPECT_EQ(central,
              (QStringList{u"1 RS-DOE koza 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"2 RS-BUCK jarac 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"3 RS-Y100 jare 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"4 RS-Y400 dviska 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"5 RS-Y200 šilježe 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"6 RS-KREG koza 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"7 RS-KFEB šilježe 012-2025-12-15-100000 ROO-2 BPG0001"_s,
                           u"8 RS-KAUG jare 012-2025-12-15-100000 ROO-2 BPG0001"_s}));
    const QList<std::pair<int, QStringList>> orders{
        {1, {u"RS-DOE"_s, u"RS-KAUG"_s, u"RS-KFEB"_s, u"RS-KREG"_s, u"RS-Y100"_s, u"RS-Y200"_s, u"RS-Y400"_s,
             u"RS-BUCK"_s}},
        {2, {u"RS-BUCK"_s, u"RS-DOE"_s, u"RS-KAUG"_s, u"RS-KFEB"_s, u"RS-KREG"_s, u"RS-Y100"_s, u"RS-Y200"_s,
             u"RS-Y400"_s}},
        {3, {u"RS-KAUG"_s, u"RS-KFEB"_s, u"RS-DOE"_s, u"RS-BUCK"_s, u"RS-Y100"_s, u"RS-Y400"_s, u"RS-Y200"_s,
             u"RS-KREG"_s}}};
    for (const auto &[row, ids] : orders)
        EXPECT_EQ(printedIds(run(false, row)), ids) << row;
    EXPECT_EQ(centralIds(), central);
}

TEST_P(KozeTable1, AFailedRowLeavesNoCentralRowsAndNoMark)
{
    ASSERT_TRUE(datatest::insertRow<T1OVCE>(*session, [](T1OVCE &t) {
        t.IDOOO = u"other"_s;
        t.OZNAKA = u"012-2025-12-15-100000"_s;
        t.IDPKPO = u"BPG0001"_s;
        t.ID = u"RS-Y200"_s;   // the fifth row read
    }));
    const QString printed = run(true);
    EXPECT_TRUE(shown.contains(u"Greska prilikom slanja u GOO. Pokusajte ponovo."_s));
    EXPECT_FALSE(printed.contains(u"012-2025"_s));
    EXPECT_TRUE(centralIds().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeTable1, HB_ENGINES);

} // namespace
