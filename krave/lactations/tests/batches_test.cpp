// The maintenance runs and lists over the closed lactations on each engine:
// the rebuild adds exactly the missing rows by its own rule, the
// recomputation of a period with and without the plausibility test, the
// lactations in progress and their totals, the default entry orders.

#include "lactationstestsupport.h"

#include "krave/lactations/closedbatches.h"
#include "krave/lactations/entryorders.h"
#include "krave/lactations/inprogress.h"
#include "krave_dict/tables/Nalozi.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;

const qint32 kHerdCalving = core::dayNumber(2015, 3, 1);

class BatchesTest : public LactationsTest
{
protected:
    void SetUp() override
    {
        LactationsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cow(u"K1"_s, kHerdCalving - 1094, 2);
        herd.calving(u"K1"_s, kHerdCalving, 1);
        herd.calving(u"K1"_s, kHerdCalving + 400, 2);
    }

    // K1's two closed lactations, each of 250 days with its test days: lactation 1
    // plausible (305-day milk above the whole), lactation 2 not.
    void twoClosedLactations()
    {
        testDay(u"K1"_s, kHerdCalving + 1 + 100, 1, 10, 10);
        testDay(u"K1"_s, closing1, 1, 8, 8, u"Z"_s);
        testDay(u"K1"_s, kHerdCalving + 400 + 1 + 100, 2, 10, 10);
        testDay(u"K1"_s, closing2, 2, 8, 8, u"Z"_s);
        herd.lactation(u"K1"_s, 1, [&](ZLaktac &z) {
            z.DATUM = closing1; z.BRDANA = 250; z.TRAJANJE = 250; z.LIT = 6000; z.LIT_S = 7300; z.MM = 4.1; z.MM_S = 4.1;
            z.PRO_PROC = 3.3; z.PRO_PROC_S = 3.3; z.SH_VLASNIKA = u"0001"_s;
        });
        herd.lactation(u"K1"_s, 2, [&](ZLaktac &z) {
            z.DATUM = closing2; z.BRDANA = 250; z.TRAJANJE = 250; z.LIT = 6000; z.LIT_S = 5900; z.MM = 4.1; z.MM_S = 4.1;
            z.PRO_PROC = 3.3; z.PRO_PROC_S = 3.3; z.SH_VLASNIKA = u"0001"_s;
        });
    }

    const qint32 closing1 = kHerdCalving + 1 + 250;
    const qint32 closing2 = kHerdCalving + 400 + 1 + 250;
};

INSTANTIATE_TEST_SUITE_P(Engines, BatchesTest, KRAVE_ENGINES);

TEST_P(BatchesTest, RebuildAddsExactlyTheMissingRowsByItsOwnRuleAndNothingTwice)
{
    // Lactation 1: 200 days from the calving; noon milk counts, whole sums.
    testDay(u"K1"_s, kHerdCalving + 100, 1, 10, 10, u"A"_s, [](Promene &p) { p.PODNE = 2; });
    testDay(u"K1"_s, kHerdCalving + 200, 1, 11, 11, u"Z"_s);
    // Lactation 2: ordinary test days reach 305 days at day 320.
    testDay(u"K1"_s, kHerdCalving + 400 + 160, 2, 10.5, 10.5);
    testDay(u"K1"_s, kHerdCalving + 400 + 320, 2, 10.5, 10.5);
    testDay(u"K1"_s, kHerdCalving + 400 + 350, 2, 5, 5, u"Z"_s);
    // Lactation 3 is kept already, with other figures.
    herd.calving(u"K1"_s, kHerdCalving + 800, 3);
    testDay(u"K1"_s, kHerdCalving + 900, 3, 10, 10, u"Z"_s);
    herd.lactation(u"K1"_s, 3, [](ZLaktac &z) { z.LIT = 7; });

    const RebuildResult first = rebuildClosedLactations(*session);
    ASSERT_TRUE(first.result) << first.result.text().toStdString();
    EXPECT_EQ(first.closingDays, 3);
    EXPECT_EQ(first.added, 2);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 2200 + 2200);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT_S"_s).toInt(), 4400);
    EXPECT_EQ(closed(u"K1"_s, 1, u"TRAJANJE"_s).toInt(), 200);
    EXPECT_EQ(closed(u"K1"_s, 1, u"DATUM_L"_s).toInt(), kHerdCalving);
    EXPECT_EQ(closed(u"K1"_s, 2, u"LIT_S"_s).toInt(), 6720 * 305 / 320);
    EXPECT_EQ(closed(u"K1"_s, 2, u"LIT"_s).toInt(), 6720 + 300);
    EXPECT_EQ(closed(u"K1"_s, 3, u"LIT"_s).toInt(), 7);

    const RebuildResult second = rebuildClosedLactations(*session);
    ASSERT_TRUE(second.result);
    EXPECT_EQ(second.added, 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {ZLaktac}"_s), 3);
}

TEST_P(BatchesTest, RebuildWindowAsksForAChoiceThenRuns)
{
    testDay(u"K1"_s, kHerdCalving + 200, 1, 11, 11, u"Z"_s);
    const ui::ResponseCode r = run<ui::WindowController>(u"SetZlaktacije"_s, ui::RequestCode::None,
                                                         [&](ui::WindowController &w) {
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        EXPECT_TRUE(texts().contains(u"Izaberi jednu od opcija!"_s));
        EXPECT_TRUE(w.isOpen());
        w.window()->findChild<QRadioButton *>(u"all"_s)->setChecked(true);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {ZLaktac}"_s), 1);
}

TEST_P(BatchesTest, RecomputationTakesThePeriodAndOnlyTheImplausibleWhenAsked)
{
    twoClosedLactations();
    RecomputeResult r = recomputeClosedLactations(*session, {closing1, closing2, true});
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.recomputed, 1);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 6000);
    // 100 days at 20 kg, 150 at 18; carried on 55 days at 16 kg from the closing day.
    EXPECT_EQ(closed(u"K1"_s, 2, u"LIT"_s).toInt(), 4700);
    EXPECT_EQ(closed(u"K1"_s, 2, u"LIT_S"_s).toInt(), 4700 + 55 * 16);
    EXPECT_EQ(closed(u"K1"_s, 2, u"SH_VLASNIKA"_s).toString(), u"0001"_s);

    // The period's last day is in, the day after it is not.
    r = recomputeClosedLactations(*session, {closing1, closing2 - 1, false});
    EXPECT_EQ(r.recomputed, 1);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 4700);
    r = recomputeClosedLactations(*session, {closing2 + 1, closing2 + 100, false});
    EXPECT_EQ(r.recomputed, 0);

    // A lactation reopened meanwhile is neither counted nor changed.
    exec(u"UPDATE {Promene} SET STATUS_L = 'A' WHERE IDG = 'K1' AND RBR = 2"_s);
    exec(u"UPDATE {ZLaktac} SET LIT = 1 WHERE IDG = 'K1' AND RBR = 2"_s);
    r = recomputeClosedLactations(*session, {closing1, closing2, false});
    EXPECT_EQ(r.recomputed, 1);
    EXPECT_EQ(closed(u"K1"_s, 2, u"LIT"_s).toInt(), 1);

    // An animal missing from the register ends the run there.
    herd.lactation(u"NEMA"_s, 1, [&](ZLaktac &z) { z.DATUM = closing1 - 1; });
    r = recomputeClosedLactations(*session, {closing1 - 1, closing2, false});
    EXPECT_TRUE(r.missingAnimal);
    EXPECT_EQ(r.recomputed, 0);
}

// A commit the database refuses (another workstation's read held past the
// run's wait on SQLite, a check made at the commit on PostgreSQL) undoes what
// the run rewrote since its last commit: the run tells the failure and counts
// none of those rows; once the database lets it, the same run rewrites them.
TEST_P(BatchesTest, ARecomputationWhoseCommitIsRefusedTellsItAndKeepsTheRowsAsTheyWere)
{
    twoClosedLactations();
    data::ConnectionSettings quick = session->settings();
    quick.busyTimeoutMs = 300;
    data::Session batch(session->dictionary(), quick);
    ASSERT_TRUE(batch.connect());
    const QString table = data::Statement(*session, u"SELECT 1 FROM {ZLaktac}"_s).sql().section(u" FROM "_s, 1).trimmed();
    const QString schema = table.contains(u'.') ? table.section(u'.', 0, 0) + u'.' : QString();
    std::unique_ptr<data::Session> reader;
    std::unique_ptr<data::Statement> held;
    if (isPostgres()) {
        exec(u"CREATE FUNCTION %1hb_refuse_commit() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
             "LANGUAGE plpgsql"_s.arg(schema));
        exec(u"CREATE CONSTRAINT TRIGGER hb_refuse_commit AFTER UPDATE ON %1 DEFERRABLE INITIALLY DEFERRED "
             "FOR EACH ROW EXECUTE FUNCTION %2hb_refuse_commit()"_s.arg(table, schema));
    } else {
        reader = newSession();
        ASSERT_TRUE(reader->connect());
        held = std::make_unique<data::Statement>(*reader, u"SELECT IDG FROM {ZLaktac}"_s);
        ASSERT_TRUE(held->exec());
        ASSERT_TRUE(held->next());
    }
    RecomputeResult r = recomputeClosedLactations(batch, {closing1, closing2, false});
    EXPECT_FALSE(r.result);
    EXPECT_EQ(r.recomputed, 0);
    held.reset();
    if (isPostgres())
        exec(u"DROP TRIGGER hb_refuse_commit ON %1"_s.arg(table));
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 6000);
    EXPECT_EQ(closed(u"K1"_s, 2, u"LIT"_s).toInt(), 6000);

    r = recomputeClosedLactations(batch, {closing1, closing2, false});
    EXPECT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.recomputed, 2);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 4700);
    EXPECT_EQ(closed(u"K1"_s, 2, u"LIT"_s).toInt(), 4700);
}

TEST_P(BatchesTest, LactationsInProgressAndTheirTotals)
{
    const qint32 today = kHerdCalving + 300;
    // Three cows whose latest test days lie 11, 21 and 32 days back: 10, 20 and 31 days.
    const int back[] = {11, 21, 32};
    for (int i = 0; i < 3; ++i) {
        const QString id = u"C%1"_s.arg(i);
        cow(id, kHerdCalving - 1000, 1);
        herd.calving(id, kHerdCalving, 1);
        testDay(id, today - back[i], 1, 10, 10);
    }
    // Not listed: a closed lactation, a cow that calved again, a culled cow.
    cow(u"ZAK"_s, kHerdCalving - 1000, 1);
    herd.calving(u"ZAK"_s, kHerdCalving, 1);
    testDay(u"ZAK"_s, today - 5, 1, 10, 10, u"Z"_s);
    cow(u"NOVA"_s, kHerdCalving - 1000, 2);
    herd.calving(u"NOVA"_s, kHerdCalving, 1);
    herd.calving(u"NOVA"_s, today - 2, 2);
    testDay(u"NOVA"_s, today - 5, 1, 10, 10);
    cow(u"IZL"_s, kHerdCalving - 1000, 1, [](GRLA &g) { g.STATUS = u"I"_s; });
    herd.calving(u"IZL"_s, kHerdCalving, 1);
    testDay(u"IZL"_s, today - 5, 1, 10, 10);

    ASSERT_TRUE(fillLactationsInProgress(*session, today));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {ZAKLAK}"_s), 3);
    EXPECT_EQ(count(u"SELECT SUM(BRDANA) FROM {ZAKLAK}"_s), 61);
    EXPECT_EQ(count(u"SELECT MIN(DATUM_L) FROM {ZAKLAK}"_s), today - 32 + 1);
    const InProgressTotals t = inProgressTotals(3, 61);
    EXPECT_EQ(t.average, 20);
    EXPECT_EQ(inProgressTotals(0, 0).average, 0);
}

TEST_P(BatchesTest, EntryOrdersAddOnlyWhatIsMissing)
{
    datatest::insertRow<Nalozi>(*session, [](Nalozi &n) { n.NALOG = u"lakt"_s; });
    EntryOrdersResult r = openEntryOrders(*session);
    EXPECT_TRUE(r.failed.isEmpty()) << r.failed.join(u' ').toStdString();
    EXPECT_EQ(r.added, 3);   // "lakt" stands for "LAKT"
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Nalozi}"_s), 2);
    EXPECT_EQ(rows(u"SELECT OPIS, DATUM FROM {Nalozi} WHERE NALOG = 'TELE'"_s).value(0),
              u"TELENJA|%1"_s.arg(core::dayNumber(2005, 1, 1)));
    EXPECT_EQ(rows(u"SELECT NAZIV1 FROM {Knjige} WHERE KNJIGA = ''"_s).value(0), u"."_s);
    r = openEntryOrders(*session);
    EXPECT_EQ(r.added, 0);
    EXPECT_TRUE(r.failed.isEmpty());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Nalozi}"_s) + count(u"SELECT COUNT(*) FROM {Knjige}"_s)
                  + count(u"SELECT COUNT(*) FROM {Rase}"_s),
              4);
}

} // namespace
