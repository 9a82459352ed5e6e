// The plans' windows: a period's form with its checks and fills, the
// selection list, a period's ewes, the year and quarter dialog, and the
// prints as text.

#include "planfixture.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/workingyear.h"
#include "families/flock/matingplans/planprints.h"
#include "families/flock/matingplans/planyear.h"
#include "families/flock/tests/frame/flocklostanswercases.h"
#include "ovce_dict/tables/AOVCE.h"
#include "ovce_dict/tables/SPAR_OA.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/report/tests/support/checkedpages.h"
#include "reportgolden.h"

#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

#include <gtest/gtest.h>

namespace ovce_plans_test {
namespace {

using namespace Qt::StringLiterals;
using namespace flock::matingplans;
using ui::RequestCode;
using N = ovce::SPARN::Field;

// The tests open a window by its procedure name and hand over a lambda that types and presses in
// it, then check the messages shown and the rows left in SPARN (the periods) and SPARS (their
// ewes). What a window works on comes through shared state, the current animal and the records
// held by windows, so these are set before the call. Messages pile up during a test, which is why
// later checks count them or look from a remembered size. PlanPrints extends this fixture with a
// larger flock and compares rendered text instead. Both suites run on the same set of engines.
class PlanWindows : public flockplantest::PlanWindowFixture<PlanTest>
{
protected:
    const QString ram = u"RS0000000010"_s;

    // A ewe and her lambing by the ram.
    void creationBirth()
    {
        ASSERT_TRUE(animal({"RS0000000951", "C1", "0001", "Ž", day(2020, 1, 1)}));
        // The service day places a lambing in a plan quarter, not the day of birth: 15 October
        // 2024 falls in quarter 1 of plan year 2025, although the lamb came in March. The ewe and
        // ram must stay the ones named in CreationCase::created.
        ASSERT_TRUE(birth(u"A1"_s, u"RS0000000951"_s, ram, day(2024, 10, 15), day(2025, 3, 10), u"J"_s, u"C1"_s));
    }
};

TEST_P(PlanWindows, APeriodsFormFitsItsDaysToTheQuarterAndWarnsOfTheLicence)
{
    // An ASSERT that fails inside this lambda leaves the lambda alone. The test goes on after
    // callWindow, so checks further down can fail as a consequence of the first one.
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        EXPECT_EQ(form.field(N::GODINA)->displayText(), u"2025"_s);
        EXPECT_EQ(form.field(N::SH_VLASNIKA)->displayText().trimmed(), u"0001"_s);
        // Nothing to fill the period with until it is whole.
        EXPECT_FALSE(child<QCheckBox>(form, u"takeAll"_s)->isVisible());
        EXPECT_FALSE(child<QPushButton>(form, u"choose"_s)->isVisible());
        // A quarter that is none is refused with what to type.
        EXPECT_FALSE(typeAndAccept(form, N::KVARTAL, u"5"_s));
        EXPECT_EQ(shownMessages(), QStringList{u"KVARTAL: „5“ nije kvartal. Upišite broj od 1 do 4."_s});
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"1"_s));
        // A plan year starts in October of the calendar year before it, so quarter 1 of 2025 runs
        // from 1 October to 31 December 2024. Accepting the quarter fills both days in without
        // their being typed.
        EXPECT_EQ(form.record<ovce::SPARN>().ODDANA, day(2024, 10, 1));
        EXPECT_EQ(form.record<ovce::SPARN>().DODANA, day(2024, 12, 31));
        EXPECT_TRUE(child<QCheckBox>(form, u"takeAll"_s)->isVisible());
        EXPECT_TRUE(child<QPushButton>(form, u"choose"_s)->isVisible());
        EXPECT_TRUE(typeAndAccept(form, N::ODDANA, u"15.11.24"_s));
        // With the year set back to 2024, quarter 1 means October to December 2023. The same
        // 15.11.24 that was accepted a moment ago is now outside the quarter and must be refused.
        ASSERT_TRUE(typeAndAccept(form, N::GODINA, u"2024"_s));
        EXPECT_FALSE(typeAndAccept(form, N::ODDANA, u"15.11.24"_s));
        // The count is taken over the messages so far, so it also proves that the accepted
        // 15.11.24 under year 2025 gave no such message.
        EXPECT_EQ(shownMessages().count(u"Datum nije odabranom kvartalu!"_s), 1);
        ASSERT_TRUE(typeAndAccept(form, N::GODINA, u"2025"_s));
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"3"_s));
        // Quarter 3 of 2025 is April to June. Its last day, 30.06.25, is still accepted as a
        // from-day, while one day later is refused as a to-day, so the upper bound is inclusive.
        EXPECT_TRUE(typeAndAccept(form, N::ODDANA, u"30.06.25"_s));
        EXPECT_FALSE(typeAndAccept(form, N::DODANA, u"01.07.25"_s));
    });
    // The licence: a number and no end (none), an end before the to-day (the warning).
    const QString warning = u"Ovan nema dozvolu ili mu je istekla"_s;
    EXPECT_FALSE(shownMessages().contains(warning));
    // The licence now ends on 30 March 2025, one day before the to-day typed below. This is the
    // narrowest case in which the licence no longer covers the whole period.
    ASSERT_TRUE(data::exec(*windows, u"UPDATE {Ovce} SET DATUMVAZENJAD = :d WHERE ACS = :a"_s,
                           {{u"d"_s, day(2025, 3, 30)}, {u"a"_s, ram}}));
    currentAnimal(ram);
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
        // The to-day is accepted even though the licence ends before it: the licence message warns
        // and does not hold the user in the field.
        EXPECT_TRUE(typeAndAccept(form, N::DODANA, u"31.03.25"_s));
    });
    EXPECT_EQ(shownMessages().count(warning), 1);
}

// A new period takes the working year; a row that is empty or holds no year
// is told with the row to mend and leaves the year to type, never 0 or 25.
TEST_P(PlanWindows, ANewPeriodWithoutAWorkingYearTellsItAndLeavesTheYearToType)
{
    // Three ways of having no working year: an empty row, a year of two digits, and "2O25" with
    // the letter O where a zero belongs, which looks right on screen but is not a number.
    for (const char *setting : {"", "25", "2O25"}) {
        SCOPED_TRACE(setting);
        state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
        const qsizetype before = messages->messages().size();
        // The checks in the lambda prove nothing if the form never opens, so the flag records that
        // the lambda really ran.
        bool opened = false;
        callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
            opened = true;
            // In the record a year still to be typed is 0. The setting "25" must give 0 here as
            // well: it is not completed to 2025, unlike a "25" typed into the copy fields of the
            // form.
            EXPECT_EQ(form.record<ovce::SPARN>().GODINA, 0);
            ASSERT_TRUE(typeAndAccept(form, N::GODINA, u"2025"_s));
            ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"1"_s));
            EXPECT_EQ(form.record<ovce::SPARN>().ODDANA, day(2024, 10, 1));
        });
        EXPECT_TRUE(opened);
        // This has to be an ASSERT, because the next line reads the message at index before, which
        // exists only if one was added.
        ASSERT_EQ(messages->messages().size(), before + 1);
        EXPECT_EQ(messages->messages().at(before).text, common::workingYearRefusal(QString::fromLatin1(setting)));
    }
}

// A quarter copied into a new period takes the year, quarter and from-day as
// their fields read them ("25" and "2025." are 2025) and copies the ram's
// ewes of that quarter that are still in the flock, with their notes.
TEST_P(PlanWindows, ACopiedQuarterIsTheOneItsFieldsReadWithItsLivingEwes)
{
    // The from-day is part of what identifies a period, so the source quarter, its ewes and the
    // text typed into copyFrom must all mean 1 October 2024.
    const qint32 old = day(2024, 10, 1);
    ASSERT_TRUE(animal({"RS0000000301", "0301", "0001", "Ž", day(2022, 1, 1)}));
    // She was culled on 1 December 2024, inside the source quarter but before the new period
    // starts on 1 January 2025, so she has a row to copy and must still be left behind.
    ASSERT_TRUE(animal({"RS0000000302", "0302", "0001", "Ž", day(2022, 1, 1), "", day(2024, 12, 1)}));
    ASSERT_TRUE(period(ram, 2025, 1, old, day(2024, 12, 31)));
    ASSERT_TRUE(planned(ram, 2025, 1, old, u"RS0000000301"_s, u"0001"_s, u"0301"_s, u"prva"_s));
    ASSERT_TRUE(planned(ram, 2025, 1, old, u"RS0000000302"_s, u"0001"_s, u"0302"_s));
    for (const char *year : {"25", "2025."}) {
        SCOPED_TRACE(year);
        // The second pass stores the same period again, and its key would be refused if the first
        // pass's row were still there. Deleting only quarter 2 keeps the source rows of quarter 1
        // for both passes.
        ASSERT_TRUE(data::exec(*windows, u"DELETE FROM {SPARN} WHERE KVARTAL = 2"_s));
        ASSERT_TRUE(data::exec(*windows, u"DELETE FROM {SPARS} WHERE KVARTAL = 2"_s));
        const qsizetype before = shownMessages().size();
        currentAnimal(ram);
        callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
            ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
            child<QCheckBox>(form, u"copy"_s)->setChecked(true);
            child<QLineEdit>(form, u"copyYear"_s)->setText(QString::fromLatin1(year));
            child<QLineEdit>(form, u"copyQuarter"_s)->setText(u"1"_s);
            child<QLineEdit>(form, u"copyFrom"_s)->setText(u"01.10.24"_s);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_EQ(shownMessages().size(), before + 1) << shownMessages().join(u" / "_s).toStdString();
        // Both spellings of the year must lead to this one text, with the year written out as
        // 2025. It shows that the copy worked from the value read and not from the characters
        // typed.
        EXPECT_EQ(shownMessages().at(before), u"KVARTAL ZA KOPIRANJE: 2025#1#01/10/24"_s);
        EXPECT_EQ(rows(u"SELECT ID, GODINA, KVARTAL, ID_OVCE, TETOVIR, NAPOMENA FROM {SPARS} WHERE KVARTAL = 2"_s),
                  QStringList{u"RS0000000010|2025|2|RS0000000301|0301|prva"_s});
    }
}

TEST_P(PlanWindows, ARamWithoutARegistryKeyGetsNoForm)
{
    ASSERT_TRUE(data::exec(*windows, u"UPDATE {Ovce} SET KLJUC = 0 WHERE ACS = :a"_s, {{u"a"_s, ram}}));
    currentAnimal(ram);
    // The procedure is called directly, not through callWindow, because no window is expected to
    // open for a lambda to act on. The refusal comes back as Cancelled together with the message.
    EXPECT_EQ(registry.call(u"UpdateSPARN"_s, RequestCode::Insert, caller(), frame.get()), ui::ResponseCode::Cancelled);
    EXPECT_EQ(shownMessages(), QStringList{u"Ovan nije povezan sa GOO, unesti mu ključ!"_s});
}

TEST_P(PlanWindows, MarkedEwesAreStoredWithTheirPeriodOrNotAtAll)
{
    // The loop makes RS0000000700 to RS0000000739 with tattoos M0 to M39, the number padded with
    // zeros to ten digits. The byte arrays behind constData() live until the end of the full
    // expression, so animal() must be done with the pointers by then.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(animal({QStringLiteral("RS%1").arg(700 + i, 10, 10, QLatin1Char('0')).toLatin1().constData(),
                           QStringLiteral("M%1").arg(i).toLatin1().constData(), "0001", "Ž", day(2022, 1, 1)}));
    currentAnimal(ram);
    // Fills a new period of quarter 2 and marks every ewe offered. It checks the number twice, as
    // the list's total and as the label in the form after the list has closed, so a loss on the
    // way back would show.
    const auto fill = [&](ui::FormWindow &form, int expected) {
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
        choose(form, [&](ui::ListWindow &list) {
            list.runAction(u"markAll"_s);
            EXPECT_EQ(list.list()->total(u"MARKED"_s).toLongLong(), expected);
            list.finish(ui::ResponseCode::Completed);
        });
        EXPECT_EQ(child<QLabel>(form, u"marked"_s)->text(), QString::number(expected));
        // Marking ewes one by one and taking all of them are alternatives: once there are marks,
        // the check box for taking all is gone.
        EXPECT_FALSE(child<QCheckBox>(form, u"takeAll"_s)->isVisible());
    };
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        fill(form, 40);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARS} WHERE ID = 'RS0000000010' AND KVARTAL = 2"_s), QStringList{u"40"_s})
        << shownMessages().join(u" / "_s).toStdString();
    // The same period again: the key refuses it, and its ewes go with it.
    ASSERT_TRUE(data::exec(*windows, u"DELETE FROM {SPARS}"_s));
    // SPARS has been emptied but the period's row is still in SPARN, so the second insert meets a
    // duplicate key. Ewe rows found afterwards could only come from this refused attempt.
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        fill(form, 40);
        EXPECT_FALSE(form.pressOk());
    });
    // No ewes and one period: the 40 marked ewes were not left behind without their period, and
    // the period stored first is untouched.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARS}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARN}"_s), QStringList{u"1"_s});
}

// A new period the database refuses with no words of the platform's own is
// told in Serbian, what to do and then the engine's words; the form stays open
// with what was typed and nothing is stored.
TEST_P(PlanWindows, ARefusedPeriodIsToldInSerbianAndKeptInTheForm)
{
    currentAnimal(ram);
    ASSERT_TRUE(windows->access<ovce::SPARN>().open());
    // From here the database turns down inserts into SPARN. The block is lifted after the form has
    // closed and before the rows are counted.
    refuseStatements(u"SPARN"_s, u"INSERT"_s);
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
        EXPECT_FALSE(form.pressOk());
        EXPECT_TRUE(form.isOpen());
        EXPECT_EQ(form.field(N::KVARTAL)->editValue().toInt(), 2);
        // A refused insert leaves the form open, so it has to be closed by hand for the call to
        // come back.
        form.pressCancel();
    });
    allowStatements(u"SPARN"_s);
    ASSERT_FALSE(shownMessages().isEmpty());
    // Only the start is compared, because the text after the line break is the engine's own and
    // can differ between engines. The word looked for further down shows that it was passed on.
    EXPECT_TRUE(shownMessages().last().startsWith(u"Period nije upisan: baza podataka nije prihvatila upis. Ono što ste "
                                                  "uneli ostalo je u formi. Proverite vezu sa bazom i pokušajte ponovo.\n"_s))
        << shownMessages().last().toStdString();
    EXPECT_TRUE(shownMessages().last().contains(u"refused"_s)) << shownMessages().last().toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARN}"_s), QStringList{u"0"_s});
}

// A new period the server stored while the lost connection took its answer
// is told at once, in its form, and stored once.
TEST_P(PlanWindows, APeriodFoundStoredIsToldAtOnce)
{
    if (!isPostgres())
        GTEST_SKIP() << "a lost server connection is PostgreSQL's";
    if (!flocktest::hasDblink(*session))
        GTEST_SKIP() << "the server has no dblink: the lost answer's test skipped";
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"1"_s));
        const QString table = form.access().sqlName();
        // From this point the server keeps the inserted row but its answer is lost with the
        // connection. The form therefore cannot tell from the insert itself whether the period was
        // stored.
        ASSERT_TRUE(flocktest::storeThenCutOff(*session, table));
        const qsizetype before = shownMessages().size();
        // OK succeeds although the insert's answer never arrived, and the message compared below
        // is the sole one. The count at the end shows that the insert was not simply repeated into
        // a second row.
        EXPECT_TRUE(form.pressOk());
        EXPECT_TRUE(flocktest::allowAgain(*session, table));
        EXPECT_EQ(shownMessages().mid(before), QStringList{flocktest::foundStored(*windows)});
    });
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARN}"_s), QStringList{u"1"_s});
}

TEST_P(PlanWindows, AnEweAddedByHandIsStoredAfterTheKinshipMessage)
{
    // Her sire is the ram.
    ASSERT_TRUE(animal({"RS0000000801", "K1", "0001", "Ž", day(2022, 1, 1), "PRAMENKA", 0, "R1"}));
    currentAnimal(ram);
    ASSERT_TRUE(period(ram, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));
    // The four fields identify the period stored just above, and fetch() then reads its whole row
    // by that key. The selection called directly has no form to give it a period, so it is
    // prepared here.
    windows->record<ovce::SPARN>().ID = ram;
    windows->record<ovce::SPARN>().GODINA = 2025;
    windows->record<ovce::SPARN>().KVARTAL = 2;
    windows->record<ovce::SPARN>().ODDANA = day(2025, 1, 1);
    ASSERT_TRUE(windows->access<ovce::SPARN>().open());
    ASSERT_TRUE(windows->access<ovce::SPARN>().fetch(ovce::SPARN::Key::PO_ID));
    // The last lambda opens the window and the first one acts on it while it is open. The calls
    // nest, so the form for a single ewe is opened and closed while the list beneath it stays
    // open.
    uitest::callAndAct<ui::ListWindow>(
        u"IzaberiSparivanje"_s,
        [&](ui::ListWindow &list) {
            EXPECT_TRUE(list.list()->isEmpty());
            uitest::callAndAct<ui::FormWindow>(
                u"UpdateT1"_s,
                [&](ui::FormWindow &form) {
                    ASSERT_TRUE(typeAndAccept(form, ovce::T1::Field::ID, u"RS0000000801"_s));
                    // Kinship is a warning for a ewe added by hand: the message appears, yet OK
                    // succeeds. The list was empty before, so the mark counted next is hers.
                    EXPECT_TRUE(form.pressOk());
                },
                [&] { return list.callUpdate(RequestCode::Insert); });
            EXPECT_EQ(list.list()->total(u"MARKED"_s).toLongLong(), 1);
            // A change flips the mark.
            list.list()->first();
            list.callUpdate(RequestCode::Change);
            EXPECT_EQ(list.list()->total(u"MARKED"_s).toLongLong(), 0);
        },
        [&] { return registry.call(u"IzaberiSparivanje"_s, RequestCode::None, caller(), frame.get()); });
    EXPECT_EQ(shownMessages(), QStringList{u"O O - Srodstvo? R1"_s});
}

TEST_P(PlanWindows, AnEwePairedWithAnotherRamInThePeriodIsRefusedByHandNamingThatPairing)
{
    ASSERT_TRUE(animal({"RS0000000802", "K2", "0001", "Ž", day(2022, 1, 1)}));
    // The other ram's pairing starts on 1 February 2025, inside the period of 1 January to 31
    // March tried below. No period row is stored for that ram, so the pairing row alone has to be
    // enough for the refusal.
    ASSERT_TRUE(planned(u"RS0000000011"_s, 2025, 2, day(2025, 2, 1), u"RS0000000802"_s, u"0001"_s, u"K2"_s));
    currentAnimal(ram);
    ASSERT_TRUE(period(ram, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));
    windows->record<ovce::SPARN>().ID = ram;
    windows->record<ovce::SPARN>().GODINA = 2025;
    windows->record<ovce::SPARN>().KVARTAL = 2;
    windows->record<ovce::SPARN>().ODDANA = day(2025, 1, 1);
    ASSERT_TRUE(windows->access<ovce::SPARN>().open());
    ASSERT_TRUE(windows->access<ovce::SPARN>().fetch(ovce::SPARN::Key::PO_ID));
    uitest::callAndAct<ui::ListWindow>(
        u"IzaberiSparivanje"_s,
        [&](ui::ListWindow &list) {
            uitest::callAndAct<ui::FormWindow>(
                u"UpdateT1"_s,
                [&](ui::FormWindow &form) {
                    ASSERT_TRUE(typeAndAccept(form, ovce::T1::Field::ID, u"RS0000000802"_s));
                    // Unlike kinship, a pairing with another ram in the same period stops the
                    // entry. The form stays open and is cancelled, and the list must then still be
                    // empty.
                    EXPECT_FALSE(form.pressOk());
                    form.pressCancel();
                },
                [&] { return list.callUpdate(RequestCode::Insert); });
            EXPECT_TRUE(list.list()->isEmpty());
        },
        [&] { return registry.call(u"IzaberiSparivanje"_s, RequestCode::None, caller(), frame.get()); });
    EXPECT_EQ(shownMessages(),
              QStringList{u"Grlo RS0000000802 je u ovom periodu već spareno sa RS0000000011 od 01.02.2025! Izaberite drugo grlo."_s});
}

// The selection list and the ewe picker narrow their rows to the typed text.
TEST_P(PlanWindows, TheSelectionAndTheEwePickerNarrowToTheTypedText)
{
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(animal({QStringLiteral("RS%1").arg(700 + i, 10, 10, QLatin1Char('0')).toLatin1().constData(),
                           QStringLiteral("M%1").arg(i).toLatin1().constData(), "0001", "Ž", day(2022, 1, 1)}));
    currentAnimal(ram);
    // Events are processed after the tab change and again after the search, so that work the list
    // has queued is done before its rows are counted.
    const auto narrowed = [](ui::ListWindow &list, int tab, const QString &text) {
        list.tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        list.list()->locate(text);
        QApplication::processEvents();
        return list.list()->rowCount();
    };
    callWindow<ui::FormWindow>(u"UpdateSPARN"_s, RequestCode::Insert, [&](ui::FormWindow &form) {
        ASSERT_TRUE(typeAndAccept(form, N::KVARTAL, u"2"_s));
        choose(form, [&](ui::ListWindow &list) {
            EXPECT_EQ(narrowed(list, 0, u"0000709"_s), 1);
            // The text is matched inside the number and not just at its start: "000071" is found
            // in RS0000000710 and RS0000000711 but not in RS0000000701, which gives two rows.
            EXPECT_EQ(narrowed(list, 0, u"000071"_s), 2);
            list.finish(ui::ResponseCode::Cancelled);
        });
        form.pressCancel();
    });
    // The ewe picker is called without a form, so the owner whose ewes it lists is set in the
    // shared record first.
    windows->record<ovce::AVLASNICI>().SH_VLASNIKA = u"0001"_s;
    const struct { int tab; const char *text; int rows; } cases[] = {
        {0, "M1", 3},               // M1, M10, M11
        {0, "m1", 3},               // the case folded
        {1, "RS0000000705", 1},
        {1, "", 12},
    };
    for (const auto &c : cases)
        callWindow<ui::ListWindow>(u"IzaberiAOvcu"_s, RequestCode::Select, [&](ui::ListWindow &list) {
            EXPECT_EQ(narrowed(list, c.tab, QString::fromLatin1(c.text)), c.rows) << c.text;
            list.finish(ui::ResponseCode::Cancelled);
        });
}

TEST_P(PlanWindows, APeriodsEwesHideTheirDeleteAllUntilCtrlD)
{
    // Days are plain numbers, so the birth day can be derived by subtraction: 299 days before 1
    // January 2024 is 8 March 2023, the date and the age expected in columns 4 and 5.
    ASSERT_TRUE(animal({"RS0000000901", "P1", "0001", "Ž", day(2024, 1, 1) - 299}));
    currentAnimal(ram);
    ASSERT_TRUE(period(ram, 2025, 2, day(2024, 1, 1), day(2024, 3, 31)));
    ASSERT_TRUE(planned(ram, 2025, 2, day(2024, 1, 1), u"RS0000000901"_s, u"0001"_s, u"P1"_s));
    windows->record<ovce::SPARN>().ID = ram;
    windows->record<ovce::SPARN>().GODINA = 2025;
    windows->record<ovce::SPARN>().KVARTAL = 2;
    windows->record<ovce::SPARN>().ODDANA = day(2024, 1, 1);
    callWindow<ui::ListWindow>(u"SpareneOvce"_s, RequestCode::None, [&](ui::ListWindow &list) {
        EXPECT_EQ(child<QLabel>(list, u"UKGRLA"_s)->text().trimmed(), u"1"_s);
        // Born 299 days before the from-day, on a two-digit year.
        const QAbstractItemModel *model = list.list()->model();
        EXPECT_EQ(model->index(0, 4).data().toString().trimmed(), u"08/03/23"_s);
        EXPECT_EQ(model->index(0, 5).data().toString().trimmed(), u"299"_s);
        deleteAllAfterCtrlD(list);
        EXPECT_FALSE(list.button(u"print"_s)->isEnabled());
    });
    EXPECT_TRUE(shownMessages().isEmpty());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {SPARS}"_s), QStringList{u"0"_s});
}

TEST_P(PlanWindows, TheYearAndQuarterDialogKeepsItsChoiceOnlyOnOk)
{
    // The remembered year differs from the 2025 the dialog offers, so the test can tell them
    // apart: the quarter is taken from the last choice, the year is not.
    setChosenYearQuarter({2020, 3});
    const auto open = [&](bool ok) {
        return callWindow<ui::WindowController>(u"OdaberiKvartal"_s, RequestCode::None, [&](ui::WindowController &w) {
            EXPECT_EQ(child<QLineEdit>(w, u"year"_s)->text(), u"2025"_s);
            EXPECT_EQ(child<QLineEdit>(w, u"quarter"_s)->text(), u"3"_s);
            EXPECT_EQ(child<QLineEdit>(w, u"copies"_s)->text(), u"1"_s);
            // On the way to Cancel the quarter is changed to 4. The next opening must offer 3
            // again, which shows that the typed value was dropped.
            child<QLineEdit>(w, u"quarter"_s)->setText(ok ? u"3"_s : u"4"_s);
            child<QLineEdit>(w, u"copies"_s)->setText(u"2"_s);
            child<QPushButton>(w, ok ? u"ok"_s : u"cancel"_s)->click();
        });
    };
    EXPECT_EQ(open(false), ui::ResponseCode::Cancelled);
    // The year is the telling value here: the dialog showed 2025, and a Cancel that kept its
    // fields would have replaced 2020.
    EXPECT_EQ(chosenYearQuarter().year, 2020);
    EXPECT_EQ(open(true), ui::ResponseCode::Completed);
    EXPECT_EQ(chosenYearQuarter().year, 2025);
    EXPECT_EQ(chosenYearQuarter().quarter, 3);
    // The copies belong to the call: the next one offers 1 again.
    EXPECT_EQ(open(true), ui::ResponseCode::Completed);
}

TEST_P(PlanWindows, ARamsPeriodsLeaveOutQuarterFiveAndAChangeEditsOnlyTheDescription)
{
    ASSERT_TRUE(period(ram, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));
    ASSERT_TRUE(period(ram, 2025, 5, day(2025, 1, 2), day(2025, 3, 31)));
    ASSERT_TRUE(period(u"RS0000000011"_s, 2025, 2, day(2025, 1, 1), day(2025, 3, 31)));
    callWindow<ui::ListWindow>(u"SparivanjeOvce"_s, RequestCode::None, [&](ui::ListWindow &list) {
        // Of the three periods stored, one belongs to the other ram and one to quarter 5, which
        // leaves a single row.
        EXPECT_EQ(list.list()->rowCount(), 1);
        uitest::callAndAct<ui::FormWindow>(
            u"UpdateSPARN"_s,
            [&](ui::FormWindow &form) {
                for (int field : {N::GODINA, N::KVARTAL, N::ODDANA, N::DODANA, N::SH_VLASNIKA})
                    EXPECT_FALSE(form.field(field)->widget()->isEnabled()) << field;
                EXPECT_FALSE(child<QCheckBox>(form, u"copy"_s)->isVisible());
                form.field(N::OPIS)->typeText(u"jesen"_s);
                EXPECT_TRUE(form.pressOk());
            },
            [&] { return list.callUpdate(RequestCode::Change); });
    });
    // Quarter 5 is missing from the list but still in the table, and its empty description shows
    // that the change reached one period and not all of the ram's.
    EXPECT_EQ(rows(u"SELECT KVARTAL, OPIS FROM {SPARN} WHERE ID = 'RS0000000010' ORDER BY KVARTAL"_s),
              (QStringList{u"2|jesen"_s, u"5|"_s}));
}

struct CreationCase
{
    static inline const QString creationTitle = u"KREIRAJ SPISAK SPARENIH NA OSNOVU UNETIH JAGNJENJA"_s;
    static inline const QString creationQuestion = u"Kreiraj sparivanje na osnovu unetih jagnjenja?"_s;
    static inline const QString creationDone = u"Kreirana su sparivanja na osnovu unetih jagnjenja."_s;
    // The expected row as ram, ewe and note. The "#" is the note on pairings made from lambings,
    // which sets them apart from those entered by hand.
    static inline const QString created = u"RS0000000010|RS0000000951|#"_s;
};

FLOCK_PLAN_CREATION_CASE(PlanWindows, CreationCase)
FLOCK_PLAN_FAILURES_CASE(PlanWindows)
FLOCK_PLAN_SELECTION_FAILURES_CASE(PlanWindows)
FLOCK_PLAN_PRINT_HEADING_CASE(PlanWindows)

TEST_P(PlanWindows, TheUnmatedListAsksTheYearAndQuarterAndCountsItsEwes)
{
    ASSERT_TRUE(animal({"RS0000000961", "N1", "0001", "Ž", day(2022, 1, 1)}));
    ASSERT_TRUE(animal({"RS0000000962", "N2", "0001", "Ž", day(2022, 1, 1)}));
    // N2 is paired in quarter 2 and in no other, so asking for quarter 2 leaves N1 alone and
    // asking for quarter 3 gives both ewes.
    ASSERT_TRUE(planned(ram, 2025, 2, day(2025, 1, 1), u"RS0000000962"_s, u"0001"_s, u"N2"_s));
    // One call leads through two windows: the procedure first asks for year and quarter, and its
    // list opens after OK. The dialog's call is therefore the opener of the list's call.
    const auto open = [&](const QString &quarter, int rowsShown) {
        uitest::callAndAct<ui::ListWindow>(
            u"SpisakNesparenih"_s,
            [&](ui::ListWindow &list) {
                EXPECT_EQ(list.list()->rowCount(), rowsShown);
                EXPECT_EQ(child<QLabel>(list, u"UK"_s)->text().trimmed(), QString::number(rowsShown));
                EXPECT_EQ(list.button(u"print"_s)->isEnabled(), rowsShown > 0);
                // Both ewes have the same birth day, so this holds whichever of them comes first.
                EXPECT_EQ(list.list()->model()->index(0, 2).data().toString().trimmed(), u"01/01/22"_s);
            },
            [&] {
                return uitest::callAndAct<ui::WindowController>(
                    u"OdaberiKvartal"_s,
                    [&](ui::WindowController &w) {
                        child<QLineEdit>(w, u"quarter"_s)->setText(quarter);
                        child<QPushButton>(w, u"ok"_s)->click();
                    },
                    [&] { return registry.call(u"SpisakNesparenih"_s, RequestCode::None, caller(), frame.get()); });
            });
    };
    open(u"2"_s, 1);
    open(u"3"_s, 2);
}

// ---- the prints ----

// The prints name owner 0001 of Beograd; T1 is the ewe whose pairings print.
struct PrintsCase
{
    static inline const PrintOwner owner{u"0001"_s, u"Vlasnik 0001"_s, u"Beograd"_s};
    static constexpr int allQuarter = 1;
    // The number and tattoo must match the first ewe stored in PlanPrints::SetUp, whose pairings
    // and lambings the prints use.
    static inline const QString female = u"RS0000000601"_s;
    static inline const QString femaleTattoo = u"T1"_s;
};

class PlanPrints : public PlanWindows
{
protected:
    void SetUp() override
    {
        PlanWindows::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function only. Without this
        // check the flock would be stored into a fixture that was never made ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(animal({"RS0000000601", "T1", "0001", "Ž", day(2022, 2, 1)}));
        ASSERT_TRUE(animal({"RS0000000602", "T2", "0001", "Ž", 0}));
        ASSERT_TRUE(animal({"RS0000000603", "T3", "0002", "Ž", day(2021, 4, 1), "ROMANOVSKA"}));
        ASSERT_TRUE(animal({"RS0000000604", "T4", "0001", "Ž", day(2020, 6, 1)}));
        const qint32 q1 = day(2024, 10, 1), q2 = day(2025, 1, 1);
        ASSERT_TRUE(period(ram, 2025, 1, q1, day(2024, 12, 31)));
        // A second period of the same ram in the same quarter, told from the first by its from-day
        // alone. A print that looked at ram, year and quarter only would mix T2 into the first
        // period.
        ASSERT_TRUE(period(ram, 2025, 1, day(2024, 11, 1), day(2024, 12, 31)));
        ASSERT_TRUE(period(ram, 2025, 2, q2, day(2025, 3, 31)));
        ASSERT_TRUE(period(u"RS0000000011"_s, 2025, 5, q2, day(2025, 3, 31)));
        ASSERT_TRUE(planned(ram, 2025, 1, q1, u"RS0000000601"_s, u"0001"_s, u"T1"_s));
        ASSERT_TRUE(planned(ram, 2025, 1, day(2024, 11, 1), u"RS0000000602"_s, u"0001"_s, u"T2"_s));
        ASSERT_TRUE(planned(ram, 2025, 1, q1, u"RS0000000603"_s, u"0002"_s, u"T3"_s));
        ASSERT_TRUE(planned(ram, 2025, 2, q2, u"RS0000000604"_s, u"0001"_s, u"T4"_s));
        // T1 has a second pairing, with the other ram in quarter 5, so her own print has two rams
        // to tell apart.
        ASSERT_TRUE(planned(u"RS0000000011"_s, 2025, 5, q2, u"RS0000000601"_s, u"0001"_s, u"T1"_s));
        // T1 lambed before and after the first from-day, T4 only after hers.
        ASSERT_TRUE(birth(u"L1"_s, u"RS0000000601"_s, ram, day(2023, 9, 1), day(2024, 2, 3), u"J"_s, u"T1"_s));
        // This is T1's last lambing before the from-day of 1 October 2024: L1 is older, and L3 in
        // February 2025 comes after it.
        ASSERT_TRUE(birth(u"L2"_s, u"RS0000000601"_s, ram, day(2024, 3, 1), day(2024, 9, 20), u"J"_s, u"T1"_s));
        ASSERT_TRUE(birth(u"L3"_s, u"RS0000000601"_s, ram, day(2024, 10, 5), day(2025, 2, 25), u"J"_s, u"T1"_s));
        ASSERT_TRUE(birth(u"L4"_s, u"RS0000000604"_s, ram, day(2024, 8, 1), day(2025, 1, 5), u"J"_s, u"T4"_s));
    }
};

TEST_P(PlanPrints, APeriodsEwesInTheChosenOrder)
{
    EXPECT_EQ(periodPrintOrders(profile()),
              (QStringList{u"PO TETOVIRU"_s, u"PO ID"_s, u"PO DATUMU RODJENJA"_s}));
    const Period first{ram, 2025, 1, day(2024, 10, 1), day(2024, 12, 31), u"0001"_s};
    // A ewe without a birth day comes first by birth day.
    ASSERT_TRUE(planned(ram, 2025, 1, day(2024, 10, 1), u"RS0000000602"_s, u"0001"_s, u"T2"_s));
    // The order is chosen by its title, which has to be one of those periodPrintOrders() returns.
    // By birth day the ewes stored for this period come as T2 with day 0, T3 from 2021 and T1 from
    // 2022.
    auto print = periodPrint(*windows, profile(), first, u"PO DATUMU RODJENJA"_s, PrintsCase::owner);
    report::testing::CheckedPages text;
    EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    golden(text.text(), u"SpisakSparenihOvaca.txt"_s);
}

TEST_P(PlanPrints, AnEwesPairingsNarrowedOnceByAHandedOverQuery)
{
    // Of T1's two pairings the condition keeps the one in quarter 5, with RS0000000011. The ram of
    // her quarter 1 pairing, RS0000000010, must then be absent from the whole text.
    auto narrowed = femalePrint(*windows, profile(), u"RS0000000601"_s, u"0001"_s, u"T1"_s, u"Vlasnik 0001"_s,
                                u"SSO:KVARTAL = 5"_s);
    const QString text = rendered(*narrowed);
    EXPECT_TRUE(text.contains(u"RS0000000011"_s));
    EXPECT_FALSE(text.contains(u"RS0000000010"_s));
}

FLOCK_PLAN_PRINTS_CASES(PlanPrints, PrintsCase)

INSTANTIATE_TEST_SUITE_P(Engines, PlanWindows, HB_ENGINES);
// PlanPrints is a suite of its own although it derives from PlanWindows: it does not run the
// inherited fixture's tests again, and its own tests would not run without this line.
INSTANTIATE_TEST_SUITE_P(Engines, PlanPrints, HB_ENGINES);

} // namespace
} // namespace ovce_plans_test
