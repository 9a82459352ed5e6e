// The origin list over the small flock: the sheep of an owner read from Ovce
// by ACS, their sires by TETOVIR_O and their dams by M_ID, the cells named as
// a view of Ovce names them.

#include "families/cattle/owners/originlist.h"

#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/Ovce.h"

#include "enginetest.h"
#include "reportgolden.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/textrenderer.h"

using namespace Qt::StringLiterals;

namespace {

// The same names go into the rows through `originRow` and into the print through its options, so
// the print looks each value up under the name it was stored by.
const cattle::OriginCells kFlockCells{u"OVC:ACS"_s,  u"OVC:TETOVIR"_s, u"OVC:DATUM"_s,    u"OVC:RASA"_s,
                                      u"OVC:KLASA"_s, u"OVC:STATUS"_s,  u"OVC:TETOVIR_O"_s};

// Fills a small flock for each test and reads it back through `lines()`, so that a print is made
// from rows that came out of a real engine's join.
class FlockOriginTest : public datatest::DatabaseTest
{
protected:
    FlockOriginTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The inserts below dereference the session, so without one the flock stays empty.
        if (!session)
            return;
        struct Sheep { const char *acs, *owner, *tattoo, *sire, *dam; };
        // Three generations in one line: E1's dam is D1 and D1's dam is G1. Owner 001 has D1, E1
        // and E2, while G1 belongs to 002 and is reached only as a dam.
        const Sheep flock[] = {
            {"G1", "002", "T-G1", "O-1", ""},     // the dam's dam, of another owner
            {"D1", "001", "T-D1", "O-2", "G1"},
            {"E1", "001", "T-E1", "O-3", "D1"},
            {"E2", "001", "T-E2", "O-3", "X9"},   // her dam is not in the flock
        };
        for (const Sheep &s : flock)
            datatest::insertRow<smallherd::Ovce>(*session, [&](smallherd::Ovce &o) {
                o.ACS = QString::fromUtf8(s.acs); o.SH_VLASNIKA = QString::fromUtf8(s.owner);
                o.TETOVIR = QString::fromUtf8(s.tattoo); o.TETOVIR_O = QString::fromUtf8(s.sire);
                o.M_ID = QString::fromUtf8(s.dam); o.RASA = u"PRAMENKA"_s; o.KLASA = u"I"_s;
                o.DATUM = core::dayNumber(2021, 3, 1);
            });
    }

    // The owner's sheep as the program reads them: each with her dam's sire and dam.
    QList<report::Row> lines(const QString &owner)
    {
        // The left join keeps a sheep whose dam is not in the flock: E2 comes back with nulls for
        // the dam X9, where an inner join would lose her. The owner is asked of `o` only, so D1
        // still finds her dam G1 of owner 002. The order by ACS fixes the rows as D1, E1, E2,
        // which the tests index by position.
        data::Statement st(*session, u"SELECT o.ACS, o.TETOVIR, o.DATUM, o.RASA, o.KLASA, o.STATUS, o.TETOVIR_O, o.M_ID, "
                                     "m.ACS, m.TETOVIR_O, m.M_ID FROM {Ovce} o LEFT JOIN {Ovce} m ON m.ACS = o.M_ID "
                                     "WHERE o.SH_VLASNIKA = :o ORDER BY o.ACS"_s);
        st.bind(u"o"_s, owner);
        QList<report::Row> rows;
        // A failed query gives no rows, which the size check of the golden test then reports.
        if (!st.exec())
            return rows;
        while (st.next()) {
            cattle::OriginAnimal a;
            a.id = st.value(0).toString();
            a.tattoo = st.value(1).toString();
            a.born = st.value(2).toInt();
            a.breed = st.value(3).toString();
            a.grade = st.value(4).toString();
            a.status = st.value(5).toString();
            a.sire = st.value(6).toString();
            a.dam = st.value(7).toString();
            // The joined ACS is null only when no dam matched, so E2 keeps the dam's id X9 but
            // counts as not found.
            a.damFound = !st.value(8).isNull();
            a.damSire = st.value(9).toString();
            a.damDam = st.value(10).toString();
            rows.append(cattle::originRow(a, kFlockCells));
        }
        return rows;
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockOriginTest, HB_ENGINES);

TEST_P(FlockOriginTest, PrintsAnOwnersSheepWithTheirDamsLine)
{
    const QList<report::Row> rows = lines(u"001"_s);
    // An assertion that ends the test, since `rows.at(1)` below needs the rows to be there.
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows.at(1).value(u"OVC:ACS"_s).toString(), u"E1"_s);
    // E1's dam is D1 and D1's dam is G1: the value comes from the joined row, not from E1's own.
    EXPECT_EQ(rows.at(1).value(u"IDMM"_s).toString(), u"G1"_s);
    cattle::OriginListPrint print(u"IspisGrlaRodoslov"_s, rows,
                                  {u"Ovčari"_s, u"Glavna 1"_s, u"Sjenica"_s, u"Ilić Jovan"_s, u"Put 2"_s, u"Kać"_s},
                                  {.cells = kFlockCells});
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    ASSERT_TRUE(print.render(text));
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_origins.txt"));
}

// A layout that leaves a cell unnamed prints nothing and names it.
TEST_P(FlockOriginTest, RefusesALayoutLeavingACellUnnamed)
{
    // A copy, so that the shared names stay whole for the other test.
    cattle::OriginCells cells = kFlockCells;
    cells.sire.clear();
    EXPECT_EQ(cattle::missingOriginCell(cells), u"sire"_s);
    // The rows are still made with the full names; only the print's own cells lack one, so the
    // refusal comes from the layout and not from the data.
    cattle::OriginListPrint print(u"IspisGrlaRodoslov"_s, lines(u"001"_s), {}, {.cells = cells});
    report::TextRenderer text;
    EXPECT_FALSE(print.render(text));
    EXPECT_EQ(print.error(), u"The origin list names no sire cell."_s);
}

} // namespace
