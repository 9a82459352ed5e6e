// The closing of a lactation on each engine, straight and through the
// test-day form: the lock date, the closing test day and the cow's last
// closed lactation, the reopening by an open test day and its restoring,
// the deleted closing test day, a refused save, the assistant's rights and
// the single-milking estimate.

#include "lactationstestsupport.h"

#include "krave/lactations/closing.h"
#include "krave/lactations/testdayform.h"
#include "krave_dict/tables/FMAST.h"
#include "krave_dict/tables/FMLEKO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/core/picture.h"
#include "platform/ui/form/formfield.h"

#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;
using ui::RequestCode;
using ui::ResponseCode;

const qint32 kCowCalving = core::dayNumber(2010, 3, 1);   // before the single-milking recording
const qint32 kCowStart = kCowCalving + 1;
const QString kRemoved = u"Laktacija je obrisana iz zakljucenih laktacija!"_s;
const QString kAdded = u"Uspesno je dopisana zakljucena laktacija!"_s;

class ClosingTest : public LactationsTest
{
protected:
    void SetUp() override
    {
        LactationsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        cow(u"K1"_s, kCowCalving - 1094, 1);
        herd.calving(u"K1"_s, kCowCalving, 1, [](Promene &p) {
            p.DAT_OS = kCowCalving - 280;
            p.BIK_OS = u"BIK-1"_s;
        });
    }

    ClosingResult closeFrom(const QString &recid, bool deleted = false)
    {
        position(recid);
        return closeLactation(*forms, forms->record<Promene>(), forms->record<GRLA>(), deleted);
    }

    static void type(ui::FormField *f, const QString &text)
    {
        ASSERT_TRUE(f);
        f->typeText(text);
        ASSERT_TRUE(f->accept()) << f->prompt().toStdString();
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, ClosingTest, KRAVE_ENGINES);

TEST_P(ClosingTest, ClosingTestDayWritesTheClosedRowOnceAndRefreshesIt)
{
    testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);
    const QString z = testDay(u"K1"_s, kCowStart + 60, 1, 12, 12, u"Z"_s);
    ClosingResult r = closeFrom(z);
    EXPECT_EQ(r.outcome, ClosingOutcome::Closed);
    EXPECT_TRUE(r.added);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 1260);
    EXPECT_EQ(closed(u"K1"_s, 1, u"BRDANA"_s).toInt(), 60);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT_S"_s).toInt(), 1260 + 24 * 245);
    EXPECT_EQ(closed(u"K1"_s, 1, u"GOD_T"_s).toInt(), 2);
    EXPECT_EQ(closed(u"K1"_s, 1, u"MES_T"_s).toInt(), 12);
    EXPECT_EQ(closed(u"K1"_s, 1, u"BIK_OS"_s).toString(), u"BIK-1"_s);
    EXPECT_EQ(closed(u"K1"_s, 1, u"RASA"_s).toString(), u"HF"_s);
    EXPECT_TRUE(texts().contains(kAdded));

    // A stored calf field stays through a re-closing, which says nothing.
    exec(u"UPDATE {ZLaktac} SET POL = 'M', LIT = 1 WHERE IDG = 'K1'"_s);
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    r = closeFrom(z);
    EXPECT_FALSE(r.added);
    EXPECT_TRUE(texts().isEmpty());
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 1260);
    EXPECT_EQ(closed(u"K1"_s, 1, u"POL"_s).toString(), u"M"_s);
}

TEST_P(ClosingTest, LockDateRefusesItsDayAndTakesTheNext)
{
    const QString z = testDay(u"K1"_s, kCowStart + 60, 1, 12, 12, u"Z"_s);
    state->setLockDate(u"LaktacijeZakljucaneDo"_s, kCowStart + 60);
    EXPECT_EQ(closeFrom(z).outcome, ClosingOutcome::Locked);
    EXPECT_FALSE(closed(u"K1"_s, 1, u"LIT"_s).isValid());
    ASSERT_FALSE(texts().isEmpty());
    EXPECT_TRUE(texts().first().startsWith(u"Spisak laktacija je zaključan do "_s));
    state->setLockDate(u"LaktacijeZakljucaneDo"_s, kCowStart + 59);
    EXPECT_EQ(closeFrom(z).outcome, ClosingOutcome::Closed);
}

TEST_P(ClosingTest, MissingCalvingLeavesTheLactationUnclosedAndSaysSo)
{
    const QString z = testDay(u"K1"_s, kCowStart + 400, 2, 12, 12, u"Z"_s);
    EXPECT_EQ(closeFrom(z).outcome, ClosingOutcome::NoCalving);
    EXPECT_FALSE(closed(u"K1"_s, 2, u"LIT"_s).isValid());
    EXPECT_FALSE(texts().isEmpty());
}

TEST_P(ClosingTest, TheLatestOfSeveralClosingTestDaysCloses)
{
    testDay(u"K1"_s, kCowStart + 30, 1, 10, 10, u"Z"_s);
    const QString z = testDay(u"K1"_s, kCowStart + 60, 1, 12, 12, u"Z"_s);
    EXPECT_EQ(closeFrom(z).outcome, ClosingOutcome::Closed);
    EXPECT_EQ(closed(u"K1"_s, 1, u"DATUM"_s).toInt(), kCowStart + 60);
}

// ---- through the form ---------------------------------------------------

TEST_P(ClosingTest, FormSavesAClosingTestDayAndRaisesTheLastClosedLactation)
{
    testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);
    position(u"T000001"_s);
    const qint32 day = kCowStart + 60;   // before the single-milking cut-off: both milkings by hand
    const ResponseCode r = run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"DATUM:"_s), u"%1"_s.arg(core::Picture::cached(u"@d6b"_s).format(day).trimmed()));
        type(f.fieldByPrompt(u"JUTRO:"_s), u"12"_s);
        type(f.fieldByPrompt(u"VECE:"_s), u"12"_s);
        type(f.fieldByPrompt(u"STATUS L"_s), u"Z"_s);
        f.okButton()->click();
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Promene} WHERE IDG = 'K1' AND DATUM_L = :d AND NALOG = 'LAKT'"_s,
                    {{u"d"_s, day}}), 1);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 1260);
    EXPECT_EQ(cowValue(u"K1"_s, u"ZADNJALAKT"_s).toInt(), 1);
    EXPECT_EQ(cowValue(u"K1"_s, u"ZADNJAKONTROLA"_s).toInt(), day);
    EXPECT_EQ(count(u"SELECT POSLEDNJAKONTROLA FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s), day);
}

// A closing test day of a lactation whose calving is not entered is kept, but
// the lactation is not closed: the cow's last closed lactation stays where it
// was, so that the cow is not taken for one whose lactation 2 is closed.
TEST_P(ClosingTest, FormKeepsTheLastClosedLactationWhenTheCalvingIsMissing)
{
    testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);
    position(u"T000001"_s);
    const qint32 day = kCowStart + 400;
    const ResponseCode r = run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"DATUM:"_s), u"%1"_s.arg(core::Picture::cached(u"@d6b"_s).format(day).trimmed()));
        type(f.fieldByPrompt(u"RBR:"_s), u"2"_s);
        type(f.fieldByPrompt(u"JUTRO:"_s), u"12"_s);
        type(f.fieldByPrompt(u"VECE:"_s), u"12"_s);
        type(f.fieldByPrompt(u"STATUS L"_s), u"Z"_s);
        f.okButton()->click();
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Promene} WHERE IDG = 'K1' AND DATUM_L = :d AND RBR = 2"_s,
                    {{u"d"_s, day}}), 1);
    EXPECT_FALSE(closed(u"K1"_s, 2, u"LIT"_s).isValid());
    EXPECT_TRUE(texts().contains(u"Laktacija 2 nije zaključena: nema telenja sa tim paritetom!"_s)) << texts().join(u'|').toStdString();
    EXPECT_EQ(cowValue(u"K1"_s, u"ZADNJALAKT"_s).toInt(), 0);
    EXPECT_EQ(cowValue(u"K1"_s, u"ZADNJAKONTROLA"_s).toInt(), day);
}

// Before the single-milking recording both milkings are measured and nothing
// is corrected: the fat typed is the fat the closing credits.
TEST_P(ClosingTest, FatTypedForATestDayBeforeTheCutOffIsCredited)
{
    testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);   // 4 % fat, corrected the same
    position(u"T000001"_s);
    const qint32 day = kCowStart + 60;
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"DATUM:"_s), core::Picture::cached(u"@d6b"_s).format(day).trimmed());
        type(f.fieldByPrompt(u"JUTRO:"_s), u"12"_s);
        type(f.fieldByPrompt(u"VECE:"_s), u"12"_s);
        type(f.fieldByPrompt(u"MM:"_s), u"4"_s);
        type(f.fieldByPrompt(u"STATUS L"_s), u"Z"_s);
        f.okButton()->click();
    });
    EXPECT_DOUBLE_EQ(forms->record<Promene>().MMKOR, 4.0);
    // 30 days at 800 g, then 30 days at the mean of 800 and 960 g: 50.4 kg.
    EXPECT_EQ(closed(u"K1"_s, 1, u"KGMM"_s).toInt(), 50);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 1260);
    // A stored corrected fat stays when the test day is saved again without its fat typed anew.
    position(testDay(u"K1"_s, kCowStart + 90, 1, 10, 10, u"A"_s, [](Promene &p) { p.MMKOR = 3.5; }));
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Change, [&](UpdateLaktacija &f) { f.okButton()->click(); });
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Promene} WHERE IDG = 'K1' AND DATUM_L = :d AND MMKOR = 3.5"_s,
                    {{u"d"_s, kCowStart + 90}}), 1);
}

// A new test day has no date yet: which milking was sampled is asked only once
// a date of the single-milking recording is typed, and not for an earlier one.
TEST_P(ClosingTest, NewTestDayOffersTheSampledMilkingFromACutOffDateOn)
{
    position(testDay(u"K1"_s, kCowStart + 30, 1, 10, 10));
    QList<bool> enabled, focused;
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        ui::FormField *milking = f.field(Promene::F::JV);
        ui::FormField *date = f.fieldByPrompt(u"DATUM:"_s);
        enabled << milking->widget()->isEnabled();
        // From the cut-off on the cursor goes on to the milking sampled, to
        // confirm or change the one proposed.
        for (const QString &typed : {u"15/10/2011"_s, u"30/09/2011"_s}) {
            date->setFocus();
            type(date, typed);
            enabled << milking->widget()->isEnabled();
            const QWidget *at = f.window()->focusWidget();
            focused << (at && (at == milking->widget() || milking->widget()->isAncestorOf(at)));
        }
        // Typed and left with Enter, as a user does.
        f.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(f.window()));
        date->setFocus();
        auto *edit = qobject_cast<QLineEdit *>(date->widget());
        ASSERT_TRUE(edit);
        edit->selectAll();
        QTest::keyClicks(edit, u"16/10/2011"_s);
        QTest::keyClick(edit, Qt::Key_Return);
        const QWidget *at = f.window()->focusWidget();
        EXPECT_EQ(f.record().DATUM_L, core::dayNumber(2011, 10, 16));
        focused << (at && (at == milking->widget() || milking->widget()->isAncestorOf(at)));
    });
    EXPECT_EQ(enabled, (QList<bool>{false, true, false}));
    EXPECT_EQ(focused, (QList<bool>{true, false, true}));
}

// A test day of the cow's last closed lactation shows the stop sign; one of
// a lactation still open does not.
TEST_P(ClosingTest, TestDayOfTheLastClosedLactationShowsTheStopSign)
{
    const QString day = testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);
    for (const int lastClosed : {1, 0}) {
        SCOPED_TRACE(lastClosed);
        exec(u"UPDATE {GRLA} SET ZADNJALAKT = :z WHERE IDG = 'K1'"_s, {{u"z"_s, lastClosed}});
        position(day);
        bool shown = false;
        run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::View, [&](UpdateLaktacija &f) {
            const QWidget *stop = f.window()->findChild<QWidget *>(u"stop"_s);
            ASSERT_TRUE(stop);
            shown = !stop->isHidden();
        });
        EXPECT_EQ(shown, lastClosed == 1);
    }
}

// The stop sign takes its place in the form whether it shows or not: a form
// opened at the size it was last closed with (on a test day without the sign)
// shows every field on one of the last closed lactation, nothing cut or left
// behind a scroll bar.
TEST_P(ClosingTest, TheStopSignFindsTheFormAsLargeAsItNeeds)
{
    const QString open = testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);
    QList<int> hidden;
    for (const int lastClosed : {0, 1}) {
        SCOPED_TRACE(lastClosed);
        exec(u"UPDATE {GRLA} SET ZADNJALAKT = :z WHERE IDG = 'K1'"_s, {{u"z"_s, lastClosed}});
        position(open);
        run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::View, [&](UpdateLaktacija &f) {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(f.window()));
            QCoreApplication::processEvents();
            auto *area = f.window()->findChild<QScrollArea *>();
            ASSERT_TRUE(area);
            hidden << area->verticalScrollBar()->maximum();
            f.okButton()->click();
        });
    }
    EXPECT_EQ(hidden, (QList<int>{0, 0}));
}

TEST_P(ClosingTest, FormRefusesALockedDateAndTakesTheDayAfter)
{
    position(testDay(u"K1"_s, kCowStart + 30, 1, 10, 10));
    state->setLockDate(u"LaktacijeZakljucaneDo"_s, kCowStart + 60);
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        ui::FormField *date = f.fieldByPrompt(u"DATUM:"_s);
        date->typeText(core::Picture::cached(u"@d6b"_s).format(kCowStart + 60).trimmed());
        EXPECT_FALSE(date->accept());
        date->typeText(core::Picture::cached(u"@d6b"_s).format(kCowStart + 61).trimmed());
        EXPECT_TRUE(date->accept());
    });
    EXPECT_TRUE(texts().contains(u"Spisak laktacija je zaključan do "_s +
                                 core::Picture::cached(u"@d5"_s).format(kCowStart + 60).trimmed()));
    // A locked test day does not open for a change.
    const QString old = testDay(u"K1"_s, kCowStart + 50, 1, 10, 10);
    position(old);
    EXPECT_EQ(call(u"UpdateLaktacija"_s, RequestCode::Change), ResponseCode::Cancelled);
}

TEST_P(ClosingTest, OpenDayReopensSavingAgainRestoresDeletingTheClosingDayRemoves)
{
    const QString a = testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);
    const QString z = testDay(u"K1"_s, kCowStart + 60, 1, 12, 12, u"Z"_s);
    closeFrom(z);
    ASSERT_TRUE(closed(u"K1"_s, 1, u"LIT"_s).isValid());
    const auto saveAsIs = [&](const QString &recid) {
        position(recid);
        return run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Change,
                                    [](UpdateLaktacija &f) { f.okButton()->click(); });
    };
    // Another open day of the closed lactation reopens it; saved again, it closes anew.
    EXPECT_EQ(saveAsIs(a), ResponseCode::Completed);
    EXPECT_FALSE(closed(u"K1"_s, 1, u"LIT"_s).isValid());
    EXPECT_TRUE(texts().contains(kRemoved));
    EXPECT_EQ(saveAsIs(a), ResponseCode::Completed);
    EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 1260);

    // The closing day set back to open reopens it.
    position(z);
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Change, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"STATUS L"_s), u"A"_s);
        f.okButton()->click();
    });
    EXPECT_FALSE(closed(u"K1"_s, 1, u"LIT"_s).isValid());
    exec(u"UPDATE {Promene} SET STATUS_L = 'Z' WHERE RECID = :r"_s, {{u"r"_s, z}});
    closeFrom(z);
    ASSERT_TRUE(closed(u"K1"_s, 1, u"LIT"_s).isValid());

    // Deleting the last closing test day takes the closed row with it.
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    position(z);
    EXPECT_EQ(call(u"UpdateLaktacija"_s, RequestCode::Delete), ResponseCode::Completed);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Promene} WHERE RECID = :r"_s, {{u"r"_s, z}}), 0);
    EXPECT_FALSE(closed(u"K1"_s, 1, u"LIT"_s).isValid());
    EXPECT_TRUE(texts().contains(kRemoved));
}

TEST_P(ClosingTest, RefusedSaveLeavesCowOwnerAndClosedRowsAsTheyWere)
{
    const QString z = testDay(u"K1"_s, kCowStart + 60, 1, 12, 12, u"Z"_s);
    position(z);
    const ResponseCode r = run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Change, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"JUTRO:"_s), u"15"_s);
        // Another workstation changes the row meanwhile: this save is refused.
        exec(u"UPDATE {Promene} SET PROTEINI = 3.5 WHERE RECID = :r"_s, {{u"r"_s, z}});
        f.okButton()->click();
    });
    EXPECT_EQ(r, ResponseCode::Cancelled);
    EXPECT_EQ(cowValue(u"K1"_s, u"ZADNJAKONTROLA"_s).toInt(), 0);
    EXPECT_EQ(cowValue(u"K1"_s, u"ZADNJALAKT"_s).toInt(), 0);
    EXPECT_EQ(count(u"SELECT POSLEDNJAKONTROLA FROM {VLASNICI} WHERE SH_VLASNIKA = '0001'"_s), 0);
    EXPECT_FALSE(closed(u"K1"_s, 1, u"LIT"_s).isValid());
}

// A closing that cannot write or remove its closed row takes the save (or
// the delete) back: the test day, the cow and the closed rows stay as they
// were, and the user is told what failed, what to do and the engine's words.
TEST_P(ClosingTest, FailedClosingTakesTheSaveOrDeleteBack)
{
    const qint32 day = kCowStart + 60;
    const struct {
        const char *name;
        const char *refused;        // the statement the closed-lactations table refuses
        bool closedBefore;          // the lactation has its closed row before
        RequestCode request;
        const char *told;
    } cases[] = {
        {"new closing day, row not added", "INSERT", false, RequestCode::Insert, "Nije zapisana zakljucena laktacija!"},
        {"closing day changed, row not refreshed", "UPDATE", true, RequestCode::Change,
         "Nije zapisana zakljucena laktacija!"},
        {"open day, row not removed", "DELETE", true, RequestCode::Change,
         "Zaključena laktacija ne može se obrisati iz zaključenih laktacija."},
        {"closing day deleted, row not removed", "DELETE", true, RequestCode::Delete,
         "Zaključena laktacija ne može se obrisati iz zaključenih laktacija."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        exec(u"DELETE FROM {ZLaktac}"_s);
        exec(u"DELETE FROM {Promene} WHERE DATUM_L > 0"_s);
        exec(u"UPDATE {GRLA} SET ZADNJALAKT = 0, ZADNJAKONTROLA = 0"_s);
        const QString a = testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);
        QString z;
        if (c.request != RequestCode::Insert)
            z = testDay(u"K1"_s, day, 1, 12, 12, u"Z"_s);
        if (c.closedBefore) {
            closeFrom(z);
            ASSERT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 1260);
        }
        const bool openDay = QByteArray(c.name).startsWith("open");
        position(c.request == RequestCode::Insert || openDay ? a : z);
        refuseStatements(u"ZLaktac"_s, QString::fromLatin1(c.refused), QString(), u"odbijeno"_s);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        ResponseCode r;
        if (c.request == RequestCode::Delete) {
            r = call(u"UpdateLaktacija"_s, RequestCode::Delete);
        } else {
            r = run<UpdateLaktacija>(u"UpdateLaktacija"_s, c.request, [&](UpdateLaktacija &f) {
                if (c.request == RequestCode::Insert) {
                    type(f.fieldByPrompt(u"DATUM:"_s), core::Picture::cached(u"@d6b"_s).format(day).trimmed());
                    type(f.fieldByPrompt(u"JUTRO:"_s), u"12"_s);
                    type(f.fieldByPrompt(u"VECE:"_s), u"12"_s);
                    type(f.fieldByPrompt(u"STATUS L"_s), u"Z"_s);
                } else {
                    type(f.fieldByPrompt(u"JUTRO:"_s), u"14"_s);
                }
                f.okButton()->click();
                // Refused: the form stays open with what was typed.
                EXPECT_TRUE(f.isOpen());
                EXPECT_TRUE(f.fieldByPrompt(u"JUTRO:"_s)->displayText().contains(
                    c.request == RequestCode::Insert ? u"12"_s : u"14"_s));
            });
        }
        allowStatements(u"ZLaktac"_s);
        EXPECT_NE(r, ResponseCode::Completed);
        const QString told = texts().join(u"|"_s);
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << qPrintable(told);
        EXPECT_TRUE(told.contains(u"odbijeno"_s)) << qPrintable(told);
        EXPECT_FALSE(told.contains(kAdded)) << qPrintable(told);
        // Nothing of the save stands.
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Promene} WHERE IDG = 'K1' AND DATUM_L = :d"_s, {{u"d"_s, day}}),
                  c.request == RequestCode::Insert ? 0 : 1);
        EXPECT_EQ(count(u"SELECT COUNT(*) FROM {Promene} WHERE IDG = 'K1' AND JUTRO = 14"_s), 0);
        EXPECT_EQ(cowValue(u"K1"_s, u"ZADNJALAKT"_s).toInt(), 0);
        EXPECT_EQ(cowValue(u"K1"_s, u"ZADNJAKONTROLA"_s).toInt(), 0);
        EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).isValid(), c.closedBefore);
        if (c.closedBefore)
            EXPECT_EQ(closed(u"K1"_s, 1, u"LIT"_s).toInt(), 1260);
    }
}

TEST_P(ClosingTest, AnotherAssistantsCowIsRefused)
{
    const QString a = testDay(u"K1"_s, kCowStart + 30, 1, 10, 10);
    position(a);
    state->setLogin({u"5"_s, u"Pera"_s, false, true, false});
    EXPECT_EQ(call(u"UpdateLaktacija"_s, RequestCode::Change), ResponseCode::Cancelled);
    EXPECT_TRUE(texts().contains(u"Nemate pravo pristupa podacima!"_s));
    messages.reset();
    messages = std::make_unique<ui::MessageRecorder>(1);
    state->setLogin({u"7"_s, u"Mika"_s, false, true, false});
    EXPECT_EQ(run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Change, [](UpdateLaktacija &) {}),
              ResponseCode::Cancelled);
    EXPECT_FALSE(texts().contains(u"Nemate pravo pristupa podacima!"_s));
}

TEST_P(ClosingTest, SingleMorningSampleIsEstimatedToTwentyFourHours)
{
    datatest::insertRow<FMLEKO>(*session, [](FMLEKO &f) {
        f.DINTERVAL = 14;
        f.GINTERVAL = 14.99;
        f.JF = 2.0;
        f.JK = -0.01;
        f.VF = 1.5;
        f.VK = 0;
    });
    datatest::insertRow<FMAST>(*session, [](FMAST &f) {
        f.DINTERVAL = 14;
        f.F_ = 1.1;
    });
    const qint32 calving = core::dayNumber(2011, 8, 19);
    exec(u"UPDATE {GRLA} SET DATUM_T = :d WHERE IDG = 'K1'"_s, {{u"d"_s, calving}});
    const QString previous = testDay(u"K1"_s, calving + 20, 1, 0, 11, u"A"_s,
                                     [](Promene &p) { p.JV = u"Veče"_s; });
    position(previous);
    const qint32 day = calving + 58;   // 16 October 2011
    core::FixedClock clock(QDateTime(QDate(2025, 3, 10), QTime(9, 0)));
    core::ClockOverride useClock(clock);
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"DATUM:"_s), core::Picture::cached(u"@d6b"_s).format(day).trimmed());
        // The last sample was an evening one: a morning one is proposed, 24 - 10 hours after the evening.
        EXPECT_EQ(f.record().JV, u"Jutro"_s);
        EXPECT_DOUBLE_EQ(f.interval(), 14.0);
        EXPECT_EQ(f.record().UKDANA, 58);
        type(f.fieldByPrompt(u"JUTRO:"_s), u"12"_s);
        EXPECT_NEAR(f.record().MLEKAKG24, 25.0, 1e-9);
        EXPECT_NEAR(f.record().VECE, 13.0, 1e-9);
        type(f.fieldByPrompt(u"MM:"_s), u"4"_s);
        EXPECT_NEAR(f.record().MMKOR, 4.4, 1e-9);
        type(f.fieldByPrompt(u"PROTEINI:"_s), u"3.2"_s);
        EXPECT_NEAR(f.record().PROTKG24, 0.8, 1e-9);
        f.okButton()->click();
    });
    const QStringList saved = rows(u"SELECT JUTRO, VECE, JV FROM {Promene} WHERE IDG = 'K1' AND DATUM_L = :d"_s,
                                   {{u"d"_s, day}});
    ASSERT_EQ(saved.size(), 1);
    EXPECT_TRUE(saved.first().endsWith(u"|Jutro"_s)) << saved.first().toStdString();
    EXPECT_NEAR(saved.first().section(u'|', 1, 1).toDouble(), 13.0, 1e-6);
    // The owner and place come from the cow; the row's identifier is today,
    // the clock and a number from 1 to 999, in 5, 7 and 3 digits.
    const QStringList cowsOwner = rows(u"SELECT SH_VLASNIKA, SH_MESTA FROM {GRLA} WHERE IDG = 'K1'"_s);
    ASSERT_EQ(cowsOwner.size(), 1);
    EXPECT_NE(cowsOwner.first(), u"|"_s);
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, SH_MESTA FROM {Promene} WHERE IDG = 'K1' AND DATUM_L = :d"_s, {{u"d"_s, day}}),
              cowsOwner);
    const QString recid =
        data::scalar(*session, u"SELECT RECID FROM {Promene} WHERE IDG = 'K1' AND DATUM_L = :d"_s, {{u"d"_s, day}})
            .toString();
    ASSERT_EQ(recid.size(), 15) << recid.toStdString();
    EXPECT_TRUE(recid.startsWith(u"%1%2"_s.arg(core::dayNumber(2025, 3, 10), 5, 10, QLatin1Char('0')).arg(3240001, 7, 10, QLatin1Char('0'))))
        << recid.toStdString();
    EXPECT_GE(recid.right(3).toInt(), 1);
}

// Without factor tables a single sampled milking gives no estimate: the
// other milking is not made minus the sampled one, nor the day's milk 0, and
// OK stores nothing, saying why and what to do; the form stays open with
// what was typed.
TEST_P(ClosingTest, ATestDayWhoseMilkCannotBeEstimatedIsNotStored)
{
    const qint32 calving = core::dayNumber(2025, 4, 1);
    exec(u"UPDATE {GRLA} SET DATUM_T = :d WHERE IDG = 'K1'"_s, {{u"d"_s, calving}});
    const qint32 day = calving + 50;
    bool stayedOpen = false;
    const ResponseCode r = run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"DATUM:"_s), core::Picture::cached(u"@d6b"_s).format(day).trimmed());
        EXPECT_EQ(f.record().JV, u"Jutro"_s);
        type(f.fieldByPrompt(u"JUTRO:"_s), u"12.50"_s);
        EXPECT_NEAR(f.record().JUTRO, 12.5, 1e-9);
        EXPECT_EQ(f.record().VECE, 0);
        EXPECT_EQ(f.record().MLEKAKG24, 0);
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        f.okButton()->click();
        stayedOpen = f.isOpen();
        EXPECT_EQ(f.fieldByPrompt(u"JUTRO:"_s)->displayText().trimmed(), u"12.50"_s);
        const QString told = texts().value(texts().size() - 1);
        EXPECT_TRUE(told.startsWith(u"Kontrola nije sačuvana: za interval između muža od 24.00 h nema faktora za mleko"_s))
            << told.toStdString();
        EXPECT_TRUE(told.contains(u"Tabele faktora i kovarijansi"_s)) << told.toStdString();
        f.cancelButton()->click();
    });
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(r, ResponseCode::Cancelled);
    EXPECT_EQ(rows(u"SELECT JUTRO, VECE, MLEKAKG24 FROM {Promene} WHERE IDG = 'K1' AND DATUM_L = :d"_s, {{u"d"_s, day}}),
              QStringList());
    EXPECT_EQ(rows(u"SELECT JUTRO, VECE FROM {GRLA} WHERE IDG = 'K1' AND ZADNJAKONTROLA = :d"_s, {{u"d"_s, day}}),
              QStringList());
}

// A factor table that cannot be read is told as such, not as a missing
// factor, and nothing is estimated from factors not read.
TEST_P(ClosingTest, UnreadFactorTableIsToldAndNothingEstimated)
{
    datatest::insertRow<FMLEKO>(*session, [](FMLEKO &f) {
        f.DINTERVAL = 0;
        f.JF = 2.0;
        f.VF = 2.0;
    });
    datatest::insertRow<FMAST>(*session, [](FMAST &f) { f.F_ = 1.0; });
    const qint32 calving = core::dayNumber(2025, 4, 1);
    exec(u"UPDATE {GRLA} SET DATUM_T = :d WHERE IDG = 'K1'"_s, {{u"d"_s, calving}});
    position(testDay(u"K1"_s, calving + 20, 1, 0, 11, u"A"_s, [](Promene &p) { p.JV = u"Veče"_s; }));
    // Each table loses a column its read asks for: the read fails.
    const struct { QString name; const char *column; } tables[] = {{session->access<FMLEKO>().sqlName(), "JF"},
                                                                   {session->access<FMAST>().sqlName(), "F"}};
    for (const auto &t : tables) {
        SCOPED_TRACE(t.name.toStdString());
        if (t.name.contains(u'.'))   // a held lock fails the change instead of stopping the test
            exec(u"SET lock_timeout = '10s'"_s);
        const QString column = QString::fromLatin1(t.column);
        exec(u"ALTER TABLE %1 RENAME COLUMN %2 TO %2_AWAY"_s.arg(t.name, column));
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
            type(f.fieldByPrompt(u"DATUM:"_s), core::Picture::cached(u"@d6b"_s).format(calving + 50).trimmed());
            type(f.fieldByPrompt(u"JUTRO:"_s), u"12"_s);
            type(f.fieldByPrompt(u"Muža"_s), u"Jutro"_s);
            EXPECT_EQ(f.record().FAKTOR, 0);
            EXPECT_EQ(f.record().MLEKAKG24, 0);
        });
        exec(u"ALTER TABLE %1 RENAME COLUMN %2_AWAY TO %2"_s.arg(t.name, column));
        const QString told = texts().join(u"|"_s);
        EXPECT_TRUE(told.contains(u"Tabele faktora za mleko i mast ne mogu se pročitati"_s)) << qPrintable(told);
        EXPECT_FALSE(told.contains(u"Nema podataka o faktoru"_s)) << qPrintable(told);
    }
}

// A cow that never calved has no day in milk: the date, the milking and the
// factors each ask for it, and the user hears once what is missing.
// What the form cannot find or compute it tells, and keeps what was typed: no test day
// before the new one in the lactation (the morning proposed), no factors for the interval,
// a milking changed while both milkings are 0 (nothing estimated), a calving after the date,
// a sampled milking never said.
TEST_P(ClosingTest, TheFormTellsWhatItCannotFindOrCompute)
{
    exec(u"UPDATE {GRLA} SET DATUM_T = :d WHERE IDG = 'K1'"_s, {{u"d"_s, core::dayNumber(2011, 8, 19)}});
    // The cow's one test day lies after the new one.
    position(testDay(u"K1"_s, core::dayNumber(2011, 12, 1), 1, 0, 0));
    const QString noPrevious = u"Nema poslednje kontrole, sami odredite termin muže."_s;
    const QString noMilkFactor = u"Nema podataka o faktoru za mleko za uneti interval!"_s;
    const QString noFatFactor = u"Nema podataka o faktoru za mast za uneti interval!"_s;
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"DATUM:"_s), u"16/10/2011"_s);
        EXPECT_EQ(f.record().JV, u"Jutro"_s);
        EXPECT_EQ(f.record().UKDANA, core::dayNumber(2011, 10, 16) - core::dayNumber(2011, 8, 19));
        type(f.field(Promene::F::JV), u"Veče"_s);
        EXPECT_EQ(f.record().JV, u"Veče"_s);
        EXPECT_EQ(f.record().MLEKAKG24, 0);
        EXPECT_EQ(f.record().JUTRO, 0);
        EXPECT_EQ(f.record().VECE, 0);
        // The lactation's calving after the date of its test day.
        exec(u"UPDATE {GRLA} SET DATUM_T = :d WHERE IDG = 'K1'"_s, {{u"d"_s, core::dayNumber(2011, 11, 1)}});
        type(f.fieldByPrompt(u"DATUM:"_s), u"20/10/2011"_s);
        EXPECT_EQ(f.fieldByPrompt(u"DATUM:"_s)->displayText().trimmed(), u"20/10/2011"_s);
    });
    const QString calvedLater = u"Datum početka laktacije je veći od datuma kontrole!"_s;
    EXPECT_EQ(texts(), (QStringList{noPrevious, noMilkFactor, noFatFactor,            // the date
                                    noMilkFactor, noFatFactor,                        // the milking
                                    calvedLater, noPrevious, noMilkFactor, noFatFactor, calvedLater}));
    // A test day whose sampled milking was never said: asked, the fat factor still looked up.
    exec(u"UPDATE {GRLA} SET DATUM_T = :d WHERE IDG = 'K1'"_s, {{u"d"_s, core::dayNumber(2011, 8, 19)}});
    position(testDay(u"K1"_s, core::dayNumber(2011, 11, 5), 1, 0, 12));
    const qsizetype before = texts().size();
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Change, [&](UpdateLaktacija &f) {
        ASSERT_TRUE(f.record().JV.trimmed().isEmpty());
        EXPECT_TRUE(f.field(Promene::F::JV)->accept());
    });
    EXPECT_EQ(texts().mid(before),
              (QStringList{u"Niste uneli da li se radi o jutarnjoj ili večernjoj muži!"_s, noFatFactor}));
}

TEST_P(ClosingTest, CowThatNeverCalvedGetsNoDayInMilkAndOneMessage)
{
    datatest::insertRow<FMLEKO>(*session, [](FMLEKO &f) {
        f.DINTERVAL = 0;
        f.GINTERVAL = 24;
        f.JF = 2.0;
        f.VF = 2.0;
    });
    datatest::insertRow<FMAST>(*session, [](FMAST &f) {
        f.DINTERVAL = 0;
        f.F_ = 1.0;
    });
    exec(u"UPDATE {GRLA} SET DATUM_T = 0 WHERE IDG = 'K1'"_s);
    position(testDay(u"K1"_s, core::dayNumber(2025, 5, 1), 1, 0, 11));
    const qint32 day = core::dayNumber(2025, 6, 3);
    run<UpdateLaktacija>(u"UpdateLaktacija"_s, RequestCode::Insert, [&](UpdateLaktacija &f) {
        type(f.fieldByPrompt(u"DATUM:"_s), core::Picture::cached(u"@d6b"_s).format(day).trimmed());
        EXPECT_EQ(f.record().UKDANA, 0);
        type(f.fieldByPrompt(u"VECE:"_s), u"10"_s);
        EXPECT_EQ(f.record().UKDANA, 0);
        EXPECT_EQ(f.fieldByPrompt(u"Dan kontrole:"_s)->displayText().trimmed(), u"0"_s);
    });
    const QStringList said = texts().filter(u"nema datum teljenja"_s);
    EXPECT_EQ(said.size(), 1) << texts().join(u'\n').toStdString();
    EXPECT_TRUE(texts().filter(u"faktoru"_s).isEmpty()) << texts().join(u'\n').toStdString();
}

} // namespace
