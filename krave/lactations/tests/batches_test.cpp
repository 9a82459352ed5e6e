// The maintenance runs and lists over the closed lactations on each engine:
// the rebuild adds exactly the missing rows by its own rule, its window with a
// bar for each of its phases, the recomputation of a period with and without
// the plausibility test, the lactations in progress and their totals, the
// default entry orders.

#include "lactationstestsupport.h"

#include "common/frame/dateentry.h"
#include "krave/lactations/closedbatches.h"
#include "krave/lactations/entryorders.h"
#include "krave/lactations/inprogress.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Nalozi.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QProgressBar>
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

// Records the values the rebuild's three bars take, from the moment its window shows.
class PhaseBars : public QObject
{
public:
    struct Step
    {
        int bar;
        int value;
        int maximum;
    };
    QList<Step> steps;
    QList<bool> shown;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Show || !window || window->objectName() != u"processWindow"_s || !shown.isEmpty())
            return false;
        int i = 0;
        for (const char *name : {"progressBar", "secondProgressBar", "thirdProgressBar"}) {
            auto *bar = window->findChild<QProgressBar *>(QString::fromLatin1(name));
            shown << (bar && bar->isVisibleTo(window));
            if (bar)
                connect(bar, &QProgressBar::valueChanged, this, [this, i, bar](int v) { steps.append({i, v, bar->maximum()}); });
            ++i;
        }
        return false;
    }

    // Where bar `bar` first moved, and where it was first full.
    qsizetype firstMoved(int bar) const
    {
        for (qsizetype i = 0; i < steps.size(); ++i)
            if (steps[i].bar == bar && steps[i].value > 0)
                return i;
        return -1;
    }
    qsizetype firstFull(int bar) const
    {
        for (qsizetype i = 0; i < steps.size(); ++i)
            if (steps[i].bar == bar && steps[i].value > 0 && steps[i].value == steps[i].maximum)
                return i;
        return -1;
    }
};

TEST_P(BatchesTest, RebuildWindowAsksForAChoiceThenRunsWithABarPerPhase)
{
    testDay(u"K1"_s, kHerdCalving + 200, 1, 11, 11, u"Z"_s);
    PhaseBars bars;
    qApp->installEventFilter(&bars);
    const ui::ResponseCode r = run<ui::WindowController>(u"SetZlaktacije"_s, ui::RequestCode::None,
                                                         [&](ui::WindowController &w) {
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
        EXPECT_TRUE(texts().contains(u"Izaberi jednu od opcija!"_s));
        EXPECT_TRUE(w.isOpen());
        w.window()->findChild<QRadioButton *>(u"all"_s)->setChecked(true);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    qApp->removeEventFilter(&bars);
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {ZLaktac}"_s), 1);
    EXPECT_TRUE(texts().contains(u"Upisano je 1 zaključenih laktacija."_s));
    // The test days read, the lactations computed, the rows written: each bar
    // fills in its turn, after the one before it.
    EXPECT_EQ(bars.shown, (QList<bool>{true, true, true}));
    for (int bar = 0; bar < 3; ++bar)
        EXPECT_GE(bars.firstFull(bar), 0) << "bar " << bar + 1 << " never filled";
    for (int bar = 1; bar < 3; ++bar)
        EXPECT_GT(bars.firstMoved(bar), bars.firstFull(bar - 1)) << "bar " << bar + 1 << " moved too soon";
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

// Every column a recomputation writes, over cows that take each of its paths:
// a service with its sire, the noon milking, fractional yields, two test days on
// one date, a test day before the calving, a later second closing test day, a
// stored closing date that is not the earliest, a short lactation carried on to
// 305 days; beside them rows it leaves as stored (reopened, no calving, outside
// the period). The whole table after the run, as the run has always stored it.
// The window keeps nothing before 1 October 2013 in "Od datuma:", opens with
// its check box clear, and OK recomputes the period typed and tells the count.
TEST_P(BatchesTest, RecomputeWindowStartsNoEarlierThanOctober2013AndTellsTheCount)
{
    twoClosedLactations();
    ui::Period period = state->period();
    period.from = closing1;
    period.to = closing2;
    state->setPeriod(period);
    bool clearAtOpening = false;
    qint32 kept = 0, keptBlank = 0, beeps = 0;
    const ui::ResponseCode r = run<ui::WindowController>(u"Ispravi305"_s, ui::RequestCode::None,
                                                         [&](ui::WindowController &w) {
        auto *from = w.window()->findChild<common::DateEntry *>(u"from"_s);
        auto *only = w.window()->findChild<QCheckBox *>(u"only"_s);
        ASSERT_TRUE(from && only);
        clearAtOpening = !only->isChecked();
        const int before = ui::MessageBox::beepCount();
        from->setDay(core::dayNumber(2013, 9, 15));
        emit from->editingFinished();
        beeps = ui::MessageBox::beepCount() - before;
        kept = from->day();
        // A cleared entry would reach back past the earliest date as well.
        from->clear();
        emit from->editingFinished();
        beeps = ui::MessageBox::beepCount() - before;
        keptBlank = from->day();
        from->setDay(closing1);
        only->setChecked(true);
        w.window()->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_TRUE(clearAtOpening);
    EXPECT_EQ(beeps, 2);
    EXPECT_EQ(kept, core::dayNumber(2013, 10, 1));
    EXPECT_EQ(keptBlank, core::dayNumber(2013, 10, 1));
    EXPECT_EQ(r, ui::ResponseCode::Completed);
    EXPECT_EQ(state->period().from, closing1);
    // Only the implausible second lactation.
    EXPECT_EQ(texts().value(texts().size() - 1), u"Korigovano je    1 laktacija"_s);
}

TEST_P(BatchesTest, RecomputationStoresEveryFigureOfEachLactation)
{
    twoClosedLactations();
    const qint32 h = kHerdCalving;
    const auto closedRow = [&](const QString &id, int number, qint32 date) {
        herd.lactation(id, number, [&](ZLaktac &z) {
            z.DATUM = date; z.BRDANA = 1; z.TRAJANJE = 1; z.LIT = 1; z.LIT_S = 1; z.MM = 1; z.MM_S = 1;
            z.PRO_PROC = 1; z.PRO_PROC_S = 1; z.RASA = u"X"_s; z.SH_VLASNIKA = u"0001"_s;
        });
    };
    cow(u"K2"_s, h - 800, 1, [](GRLA &g) { g.RASA = u"SIM"_s; });
    herd.calving(u"K2"_s, h + 10, 1, [&](Promene &p) { p.DAT_OS = h - 270; p.BIK_OS = u"BIK 7"_s; });
    testDay(u"K2"_s, h + 5, 1, 20, 20);
    testDay(u"K2"_s, h + 41, 1, 14.6, 12.9, u"A"_s, [](Promene &p) { p.PODNE = 2.5; p.MM = 3.87; p.MMKOR = 3.91; p.PROTEINI = 3.18; });
    testDay(u"K2"_s, h + 81, 1, 13.3, 11.7, u"A"_s, [](Promene &p) { p.MM = 4.05; p.PROTEINI = 3.27; });
    testDay(u"K2"_s, h + 81, 1, 9, 8, u"A"_s, [](Promene &p) { p.MM = 4.44; p.PROTEINI = 3.41; });
    testDay(u"K2"_s, h + 200, 1, 10.15, 9.85, u"A"_s, [](Promene &p) { p.MM = 4.21; p.PROTEINI = 3.36; });
    testDay(u"K2"_s, h + 318, 1, 7.45, 6.8, u"A"_s, [](Promene &p) { p.MM = 4.5; p.PROTEINI = 3.52; });
    testDay(u"K2"_s, h + 360, 1, 6.2, 5.95, u"Z"_s, [](Promene &p) { p.MM = 4.62; p.PROTEINI = 3.6; });
    testDay(u"K2"_s, h + 390, 1, 5, 5, u"Z"_s);
    closedRow(u"K2"_s, 1, h + 370);
    cow(u"K3"_s, h - 700, 1, [](GRLA &g) { g.RASA = u"BS"_s; });
    herd.calving(u"K3"_s, h + 20, 1);
    testDay(u"K3"_s, h + 60, 1, 12.35, 11.15, u"A"_s, [](Promene &p) { p.MM = 3.66; p.PROTEINI = 3.05; });
    testDay(u"K3"_s, h + 150, 1, 10.05, 9.4, u"Z"_s, [](Promene &p) { p.MM = 3.98; p.PROTEINI = 3.22; });
    closedRow(u"K3"_s, 1, h + 150);
    cow(u"K4"_s, h - 700, 1);
    herd.calving(u"K4"_s, h + 20, 1);
    testDay(u"K4"_s, h + 90, 1, 10, 10);
    closedRow(u"K4"_s, 1, h + 90);
    cow(u"K5"_s, h - 700, 1);
    testDay(u"K5"_s, h + 90, 1, 10, 10, u"Z"_s);
    closedRow(u"K5"_s, 1, h + 90);
    cow(u"K6"_s, h - 700, 1);
    herd.calving(u"K6"_s, h + 20, 1);
    testDay(u"K6"_s, h + 1200, 1, 10, 10, u"Z"_s);
    closedRow(u"K6"_s, 1, h + 1200);

    const RecomputeResult r = recomputeClosedLactations(*session, {h, h + 1000, false});
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(r.recomputed, 4);

    // Days counted from the herd's calving, per cents to four places, NULL told from an empty text;
    // a calving without its insemination date gives no age at the insemination (0 and 0).
    const QStringList dates{u"DATUM_O"_s, u"DATUM_T"_s, u"DATUM_L"_s, u"DATUM"_s};
    const QStringList reals{u"MM"_s, u"PRO_PROC"_s, u"MM_S"_s, u"PRO_PROC_S"_s};
    const QStringList columns{u"IDG"_s, u"RBR"_s, u"SH_VLASNIKA"_s, u"RASA"_s, u"BIK_OS"_s, u"DATUM_O"_s,
                              u"GOD_O"_s, u"MES_O"_s, u"DATUM_T"_s, u"GOD_T"_s, u"MES_T"_s, u"DATUM_L"_s,
                              u"BRDANA"_s, u"LIT"_s, u"MM"_s, u"KGMM"_s, u"PRO_PROC"_s, u"KGPRO"_s, u"DATUM"_s,
                              u"TRAJANJE"_s, u"LIT_S"_s, u"MM_S"_s, u"KGMM_S"_s, u"PRO_PROC_S"_s, u"KGPRO_S"_s};
    data::Statement st(*session, u"SELECT %1 FROM {ZLaktac} ORDER BY IDG, RBR"_s.arg(columns.join(u", "_s)));
    ASSERT_TRUE(st.exec());
    QStringList stored{columns.join(u'|')};
    while (st.next()) {
        QStringList line;
        for (int c = 0; c < columns.size(); ++c) {
            const QVariant v = st.value(c);
            if (v.isNull())
                line << u"NULL"_s;
            else if (dates.contains(columns[c]))
                line << (v.toInt() ? QString::number(v.toInt() - h) : u"0"_s);
            else if (reals.contains(columns[c]))
                line << QString::number(v.toDouble(), 'f', 4);
            else
                line << v.toString().trimmed();
        }
        stored << line.join(u'|');
    }
    const QStringList expected{
        u"IDG|RBR|SH_VLASNIKA|RASA|BIK_OS|DATUM_O|GOD_O|MES_O|DATUM_T|GOD_T|MES_T|DATUM_L|BRDANA|LIT|MM|KGMM|PRO_PROC|KGPRO|DATUM|TRAJANJE|LIT_S|MM_S|KGMM_S|PRO_PROC_S|KGPRO_S"_s,
        u"K1|1|0001|HF||0|0|0|0|2|12|1|250|4700|4.0000|188|3.0000|141|251|250|5580|4.0000|223|3.0000|167"_s,
        u"K1|2|0001|HF||0|0|0|400|4|1|401|250|4700|4.0000|188|3.0000|141|651|250|5580|4.0000|223|3.0000|167"_s,
        u"K2|1|0001|SIM|BIK 7|-270|1|5|10|2|2|11|349|7134|3.9809|284|3.3361|238|360|305|6219|3.9847|247|3.3236|206"_s,
        u"K3|1|0001|BS||0|0|0|20|1|11|21|129|2850|4.0000|114|3.0877|88|150|129|6273|3.9996|250|3.1662|198"_s,
        u"K4|1|0001|X||0|0|0|0|0|0|0|1|1|1.0000|0|1.0000|0|90|1|1|1.0000|0|1.0000|0"_s,
        u"K5|1|0001|X||0|0|0|0|0|0|0|1|1|1.0000|0|1.0000|0|90|1|1|1.0000|0|1.0000|0"_s,
        u"K6|1|0001|X||0|0|0|0|0|0|0|1|1|1.0000|0|1.0000|0|1200|1|1|1.0000|0|1.0000|0"_s};
    EXPECT_EQ(stored.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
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

// An order that cannot be added is told with the database's words, never
// passed over as if the orders were open.
TEST_P(BatchesTest, EntryOrdersTellAnOrderThatCouldNotBeAdded)
{
    if (isPostgres())
        GTEST_SKIP() << "the refusing trigger is written for the embedded database";
    ASSERT_TRUE(session->access<Nalozi>().open());   // the table is made as it is first opened
    session->access<Nalozi>().close();
    exec(u"CREATE TRIGGER hb_refuse_order BEFORE INSERT ON {Nalozi} BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    const EntryOrdersResult r = openEntryOrders(*session);
    EXPECT_EQ(r.added, 2);   // the book and the breed
    ASSERT_EQ(r.failed.size(), 2) << r.failed.join(u' ').toStdString();
    EXPECT_TRUE(r.failed[0].startsWith(u"LAKT: "_s)) << r.failed[0].toStdString();
    EXPECT_TRUE(r.failed[1].startsWith(u"TELE: "_s)) << r.failed[1].toStdString();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Nalozi}"_s), 0);
}

} // namespace
