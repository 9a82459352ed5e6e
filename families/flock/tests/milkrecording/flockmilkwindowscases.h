/*
 * Turns a program's suite and its traits type P into gtest cases that drive the windows and then
 * read the database back. Each case puts rows in place through the suite's helpers, opens a window
 * by name with callWindow, acts on it inside the lambda, and checks the form, the shown messages
 * or the rows column() returns. The macro bodies use the suite's members by plain name (session,
 * windows, folder, female, pairing, select), so a suite must offer them all under these names.
 * Being TEST_P cases, they run only for a suite that is also instantiated with parameters. Small
 * templates supply defaults for optional members of P.
 */
#pragma once
// The milk recording's window cases both flock programs test alike, for a
// program's suite over its milk windows fixture (flockmilktest::MilkWindowTest):
// the import window's retroactive mode, the refused lines' list and the
// pairing form's mark of a tattoo that names no female of the owner, or two.
// FLOCK_MILK_WINDOWS_CASES(Suite, P) declares them; P names the program's
// milk runs (runs(): their window state and failure table's fill),
// the tattoo of its refused lines and the class of the unbooked line 100, its
// pairings' record type (Pairings) and the letter of its females' tattoos
// (letter), and retroactiveShown where the import window offers its
// retroactive mode from the start (none: only after Ctrl+L); the suite gives
// the pairing form's identifier (idOf(form)).
//
// FLOCK_MILK_PAIRING_FORM_CASE(Suite, P) declares the pairing form's samples of
// owner 0001 on 20 March 2024: after the program's samples (pairedBefore(), a
// span of PairedSample) and those it removes again (removedBefore, a query or
// empty), the first and second females found by their tattoos, the first
// sample saved with the form left open, and the rows then stored (pairedRows,
// "BCODE|IDG|TETOVIR|SH_VLASNIKA|DATUM|RB|STATUS_L|MLEKO" with %1 the day),
// and the female's pick button beside her tattoo in a new and a viewed form.

#include "common/laboratory/laboratoryimport.h"
#include "platform/ui/tests/support/besidecheck.h"
#include "families/flock/laboratory/seasonwindows.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/windowcontroller.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtGui/QColor>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <span>

namespace flockmilktest {

// Gives the import window case the visibility it expects of the "retroactive" check box just after
// opening, before any key is pressed. P need not declare the member: a P without it gets false, so
// the case expects the box hidden at first and visible after Ctrl+L. A P that sets it to true
// expects the box from the start, and the same Ctrl+L must then leave it visible, because the
// check after the key is the same for both programs.
template<class P>
constexpr bool retroactiveShown()
{
    // The requires expression asks only whether the name exists in P, not what it holds, so
    // P::retroactiveShown = false gives the same result as leaving it out. The test has to be `if
    // constexpr` inside a template: the branch not taken is then never instantiated, and a P
    // without the member still compiles. With a plain `if`, the return below would name a member
    // that is not there.
    if constexpr (requires { P::retroactiveShown; })
        return P::retroactiveShown;
    else
        return false;
}

// A sample of owner 0001 paired before a test: its bar code, female, tattoo and number.
struct PairedSample
{
    // Borrowed pointers that are handed unchanged to the suite's pairing(), so they must outlive
    // the loop over pairedBefore(); string literals do. The order matters where P fills the struct
    // by position: bar code, then the female's identifier, then her tattoo, as in {"B1",
    // "RS0000000001", "A1", 1}. Three members of one type in a row mean that the compiler does not
    // notice two of them swapped.
    const char *barcode, *id, *tattoo;
    // Goes to pairing() as its last argument. The owner 0001, the day of 20 March 2024 and the
    // value 1 before it are the same for each sample of the list, so the samples differ only in
    // this number and the three strings above. The rows are compared in the order of RB, so P has
    // to list its pairedRows in that order as well, not in the order the samples were added.
    int number;
};

// Counts the times a watched widget is shown.
struct ShownCount : QObject
{
    // Only ever goes up and is not reset anywhere, so a count belongs to one object. The lamp case
    // therefore makes a new ShownCount for each request: with one object for both, the count of
    // the view would carry over into that of the change, and the expected 0 and 1 would no longer
    // be independent.
    int shown = 0;
    // Works only once installed with installEventFilter() on the widget to be watched, and counts
    // from that moment on: whatever was shown before is not in the number. The lamp case installs
    // it when the form is already open and just before OK is pressed, so the count covers the
    // press alone. The object does not look at `watched`, so one installed on two widgets would
    // add their shows together. It has to live as long as the form it watches, which is why the
    // case declares it before callWindow.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Qt sends Show when a widget really becomes visible, so a lamp that is lit and put out
        // again within one press of OK is still counted, although a look at isVisible() afterwards
        // would find it hidden. Calling show() on a widget that is already visible sends no
        // further event and adds nothing. Hiding sends another event type and leaves the count as
        // it is: lit, put out and lit again gives 2.
        if (event->type() == QEvent::Show)
            ++shown;
        // The base class returns false, which lets the event go on to the watched widget.
        // Returning true here would stop it, and the lamp would no longer get its own show event,
        // so the filter would change the behaviour it is meant to observe.
        return QObject::eventFilter(watched, event);
    }
};

} // namespace flockmilktest

// Tattoo 1 is given to a second female, so typing it finds two; 3 belongs to the other owner, so
// it finds none. Typing 1, 3, 2, 1 thus leaves the messages several, none, several, in that order.
// The file none.txt is not created: a readable date is proved by the run getting as far as the
// message about the file, while 31/02/24 leaves controlDate 0. Refused lines go in as 100, 2, 10
// and must come out as 2, 10, 100, where sorting as text would give 10, 100, 2. P::unbookedClass
// must be a class shown in black, neither 1 nor 2.
#define FLOCK_MILK_WINDOWS_CASES(Suite, P)                                                                                    \
    TEST_P(Suite, ATattooThatNamesNoFemaleOrTwoGivesTheMark)                                                                 \
    {                                                                                                                        \
        const auto tattoo = [](int n) { return QString(QLatin1Char(P::letter)) + QString::number(n); };                      \
        female("RS0000000004", tattoo(1).toLatin1().constData(), "0001", 0); /* a second of the owner's tattoo 1 */          \
        callWindow<ui::FormWindow>(QStringLiteral("UpdateUPARENO"), ui::RequestCode::Insert, [&](ui::FormWindow &form) {     \
            type(form, P::Pairings::F::TETOVIR, tattoo(1));                                                                  \
            EXPECT_EQ(idOf(form), QStringLiteral("! ID"));                                                                   \
            type(form, P::Pairings::F::TETOVIR, tattoo(3)); /* the other owner's female */                                   \
            EXPECT_EQ(idOf(form), QStringLiteral("! ID"));                                                                   \
            type(form, P::Pairings::F::TETOVIR, tattoo(2));                                                                  \
            EXPECT_EQ(idOf(form), QStringLiteral("RS0000000002"));                                                           \
            /* The shared tattoo's female named by her identifier keeps it, and her sample is saved. */                     \
            type(form, P::Pairings::F::TETOVIR, tattoo(1));                                                                  \
            EXPECT_EQ(idOf(form), QStringLiteral("! ID"));                                                                   \
            type(form, P::Pairings::F::IDG, QStringLiteral("RS0000000004"));                                                 \
            type(form, P::Pairings::F::BCODE, QStringLiteral("B200"));                                                       \
            EXPECT_FALSE(form.pressOk()); /* saved, and the form stays open for the next sample */                           \
        });                                                                                                                  \
        EXPECT_EQ(column(QStringLiteral("SELECT BCODE, IDG, TETOVIR FROM {UPARENO} WHERE BCODE = 'B200'")),                   \
                  QStringList{QStringLiteral("B200|RS0000000004|") + tattoo(1)});                                            \
        /* Each mark says what is wrong with the tattoo and how the female is named instead. */                             \
        const QString several = QString::fromUtf8("Vlasnik ima više grla sa tetovirom „%1“. Izaberite grlo dugmetom „...“ "  \
                                                  "ili upišite njegov ID.").arg(tattoo(1));                                  \
        const QString none = QString::fromUtf8("Vlasnik nema grlo sa tetovirom „%1“. Upišite tetovir grla vlasnika, ili "    \
                                               "izaberite grlo dugmetom „...“.").arg(tattoo(3));                             \
        EXPECT_EQ(shownMessages(), (QStringList{several, none, several}));                                                   \
    }                                                                                                                        \
                                                                                                                             \
    TEST_P(Suite, TheImportWindowsRetroactiveModeShowsAsTheProgramOffersItAndNeedsItsDate)                                    \
    {                                                                                                                         \
        P::runs().windowState().controlDate = flockmilktest::day(2024, 3, 20);                                                \
        callWindow<ui::WindowController>(QStringLiteral("PreuzmiIzKvirna"), ui::RequestCode::None, [&](ui::WindowController &w) { \
            /* Opening empties the date and the options. */                                                                   \
            EXPECT_EQ(P::runs().windowState().controlDate, 0);                                                                \
            auto *retro = w.window()->findChild<QCheckBox *>(QStringLiteral("retroactive"));                                  \
            auto *date = w.window()->findChild<QLineEdit *>(QStringLiteral("controlDate"));                                   \
            ASSERT_TRUE(retro && date);                                                                                       \
            EXPECT_EQ(retro->isVisibleTo(w.window()), flockmilktest::retroactiveShown<P>());                                  \
            /* A window's shortcut needs its window active. */                                                                \
            w.window()->window()->activateWindow();                                                                           \
            EXPECT_TRUE(QTest::qWaitForWindowActive(w.window()->window(), 120000));                                           \
            QTest::keyClick(w.window()->findChild<QLineEdit *>(QStringLiteral("file")), Qt::Key_L, Qt::ControlModifier);      \
            EXPECT_TRUE(retro->isVisibleTo(w.window()));                                                                      \
            EXPECT_FALSE(date->isVisibleTo(w.window()));                                                                      \
            retro->setChecked(true);                                                                                          \
            EXPECT_TRUE(date->isVisibleTo(w.window()));                                                                       \
            w.window()->findChild<QLineEdit *>(QStringLiteral("file"))->setText(folder.filePath(QStringLiteral("none.txt"))); \
            w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();                                              \
            EXPECT_TRUE(w.isOpen());                                                                                          \
        });                                                                                                                   \
        EXPECT_EQ(shownMessages(), QStringList{QStringLiteral("Unesite datum kontrole!")});                                   \
    }                                                                                                                         \
                                                                                                                              \
    /* The control date is read as its entry shows dates (day/month/two-digit */                                         \
    /* year); one that does not read is refused naming it, the window kept open */                                           \
    /* with what was typed and nothing imported. */                                                                          \
    TEST_P(Suite, TheImportWindowsControlDateIsReadAsTyped)                                                                   \
    {                                                                                                                         \
        const struct { const char *typed; qint32 day; } cases[] = {{"20/03/24", flockmilktest::day(2024, 3, 20)},           \
                                                                   {"31/02/24", 0}};                                         \
        for (const auto &c : cases) {                                                                                         \
            SCOPED_TRACE(c.typed);                                                                                            \
            bool open = false;                                                                                                \
            callWindow<ui::WindowController>(QStringLiteral("PreuzmiIzKvirna"), ui::RequestCode::None, [&](ui::WindowController &w) { \
                w.window()->findChild<QCheckBox *>(QStringLiteral("retroactive"))->setChecked(true);                          \
                w.window()->findChild<QLineEdit *>(QStringLiteral("controlDate"))->setText(QString::fromLatin1(c.typed));     \
                w.window()->findChild<QLineEdit *>(QStringLiteral("file"))->setText(folder.filePath(QStringLiteral("none.txt"))); \
                w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();                                          \
                open = w.isOpen();                                                                                            \
                EXPECT_EQ(w.window()->findChild<QLineEdit *>(QStringLiteral("controlDate"))->text(), QString::fromLatin1(c.typed)); \
            });                                                                                                               \
            EXPECT_EQ(P::runs().windowState().controlDate, c.day);                                                            \
            const QStringList shown = shownMessages();                                                                        \
            ASSERT_FALSE(shown.isEmpty());                                                                                    \
            if (c.day == 0) {                                                                                                 \
                EXPECT_TRUE(open);                                                                                            \
                EXPECT_EQ(shown.last(), QString::fromUtf8("Datum kontrole: „31/02/24“ nije ispravan datum. Upišite datum "   \
                                                          "kao 15/10/25."));                                                  \
            } else {                                                                                                          \
                EXPECT_TRUE(shown.last().startsWith(QString::fromUtf8("Datoteka sa rezultatima „"))) << shown.last().toStdString(); \
            }                                                                                                                 \
        }                                                                                                                     \
    }                                                                                                                         \
                                                                                                                              \
    TEST_P(Suite, AResultFileThatCannotBeOpenedIsToldOnceInSerbianAndWhatToDo)                                                \
    {                                                                                                                         \
        const QString missing = folder.filePath(QStringLiteral("nema/rezultati.txt"));                                        \
        callWindow<ui::WindowController>(QStringLiteral("PreuzmiIzKvirna"), ui::RequestCode::None, [&](ui::WindowController &w) { \
            w.window()->findChild<QLineEdit *>(QStringLiteral("file"))->setText(missing);                                     \
            w.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();                                              \
        });                                                                                                                   \
        const QStringList shown = shownMessages();                                                                            \
        ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();                                                         \
        const QStringList lines = shown.first().split(u'\n');                                                                \
        EXPECT_EQ(lines.first(), QString::fromUtf8("Datoteka sa rezultatima „%1“ ne može da se otvori, pa ništa nije "       \
                                                   "preuzeto. Proverite ime datoteke i folder (ili je izaberite dugmetom "     \
                                                   "„...“), pa pokušajte ponovo.").arg(QDir::toNativeSeparators(missing)))    \
            << shown.first().toStdString();                                                                                   \
        ASSERT_EQ(lines.size(), 2) << "the engine's words after: " << shown.first().toStdString();                          \
        EXPECT_FALSE(lines.at(1).isEmpty());                                                                                  \
    }                                                                                                                         \
                                                                                                                              \
    TEST_P(Suite, TheRefusedLinesAreListedInLineOrderClassOneRedAndTwoGrey)                                                   \
    {                                                                                                                         \
        namespace lab = common::laboratory;                                                                                   \
        QList<lab::Failure> rows;                                                                                             \
        for (const auto &[line, kind] : {std::pair{100, P::unbookedClass}, std::pair{2, 1}, std::pair{10, 2}})                \
            rows.append({lab::failureLineNumber(line), QStringLiteral("B%1").arg(line), P::tattoo, QStringLiteral("razlog"),  \
                         kind, QString()});                                                                                   \
        ASSERT_TRUE(P::runs().fillFailureTable(*windows, rows));                                                              \
        QStringList order, colours;                                                                                           \
        QString count;                                                                                                        \
        callWindow<ui::ListWindow>(QStringLiteral("vidi_nk"), ui::RequestCode::None, [&](ui::ListWindow &list) {              \
            ui::RecordListView &view = *list.list();                                                                          \
            count = list.widget()->findChild<QLabel *>(QStringLiteral("count"))->text();                                      \
            EXPECT_EQ(list.button(QStringLiteral("help"))->isVisibleTo(list.widget()), P::failuresHelpShown);                 \
            for (int i = 0; i < view.rowCount(); ++i) {                                                                       \
                const QModelIndex cell = view.table()->model()->index(i, 1);                                                  \
                order << cell.data().toString().trimmed();                                                                    \
                colours << cell.data(Qt::ForegroundRole).value<QColor>().name();                                              \
            }                                                                                                                 \
        });                                                                                                                   \
        EXPECT_EQ(order, (QStringList{QStringLiteral("B2"), QStringLiteral("B10"), QStringLiteral("B100")}));                 \
        EXPECT_EQ(colours, (QStringList{QStringLiteral("#ff0000"), QStringLiteral("#808080"), QStringLiteral("#000000")}));   \
        EXPECT_EQ(count, QStringLiteral("Ukupno uzoraka: 3"));                                                                \
    }

// The test-day form both programs test alike, for the suite `Suite` over a
// milk windows fixture: a typed test day of the first female's selected
// lactation has the day's milk the evening's and the morning's, the owner
// code and tattoo the program gives it (her own, or both empty where P sets
// `unowned`) and a bar code "R" + day + clock of its own. P names the test
// days' record type (TestDays), the female's tattoo (tattoo), the morning's
// milk typed (morning) and the day's milk the form shows (shownTotal) and
// stores (storedTotal).
namespace flockmilktest {
// Builds the middle of the row the test day case expects, the columns SH_VLASNIKA and TETOVIR,
// joined by "|" as column() joins the selected fields. The caller puts "…|2024|" before it and "|"
// with the stored total after it, so the result carries the one separator between the two values
// and none at its ends. For a tattoo A1 it gives "0001|A1", and the whole row ends in
// "|2024|0001|A1|" and the total. A change to the case's SELECT list has to be made here too.
template<class P>
QString typedTestDayOwnerAndTattoo()
{
    // Two steps are needed: the outer `if constexpr` keeps P::unowned from being named where P
    // does not declare it, and the inner `if` reads its value. A P that declares unowned as false
    // therefore falls through to the last return, just like one without it. With unowned true both
    // columns are empty but their separator stays, so the stored row reads "…|2024|||" followed by
    // the total: one bar after the year, one between the empty fields and one before the total.
    if constexpr (requires { P::unowned; })
        if (P::unowned)
            return QStringLiteral("|");
    // 0001 is the owner code expected for the first female, RS0000000001, so the fixture must
    // register her under that owner. P::tattoo is the same value the case writes into KPROIZ
    // before it selects the lactation, and it has to be a QString, since the cases also pass it to
    // arg() and call toLatin1() on it.
    return QStringLiteral("0001|") + P::tattoo;
}
} // namespace flockmilktest

// The clock is fixed at 1 June 2024, 10:00, while the typed test day is 1 March 2024. The two days
// differ on purpose of the check: the bar code must hold the clock's day, not the typed one. It is
// "R", the day number padded with zeros to five digits and the clock value padded to seven, 13
// characters when neither is longer. Each field is accepted after typing, and the total is read
// before OK, so P::shownTotal is what the form worked out from 1.20 and P::morning. The SELECT has
// no WHERE: exactly one test day may exist afterwards.
#define FLOCK_MILK_TEST_DAY_CASE(Suite, P)                                                                                    \
    TEST_P(Suite, ATypedTestDayHasItsDaysMilkTheOwnerAndTattooItsProgramGivesAndABarcodeOfItsOwn)                             \
    {                                                                                                                         \
        core::FixedClock at(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));                                                      \
        core::Clock::setCurrent(&at);                                                                                         \
        lactation("RS0000000001", 2024, 1, "A");                                                                              \
        data::Statement tattoo(*session, QStringLiteral("UPDATE {KPROIZ} SET TETOVIR = '%1'").arg(P::tattoo));                \
        ASSERT_TRUE(tattoo.exec());                                                                                           \
        select("RS0000000001", 2024, 1);                                                                                      \
        QString shown;                                                                                                        \
        callWindow<ui::FormWindow>(QStringLiteral("UpdateKMLEKO"), ui::RequestCode::Insert, [&](ui::FormWindow &form) {       \
            using F = P::TestDays::F;                                                                                \
            form.field(F::DATUM.index)->typeText(QStringLiteral("01.03.24"));                                                 \
            (void)form.field(F::DATUM.index)->accept();                                                                       \
            for (const auto &[f, text] : {std::pair{F::VECE.index, QStringLiteral("1.20")}, std::pair{F::JUTRO.index, P::morning}}) { \
                form.field(f)->typeText(text);                                                                                \
                (void)form.field(f)->accept();                                                                                \
            }                                                                                                                 \
            shown = form.field(F::SVEGA.index)->widget()->property("text").toString().trimmed();                              \
            form.pressOk();                                                                                                   \
        });                                                                                                                   \
        core::Clock::setCurrent(nullptr);                                                                                     \
        EXPECT_EQ(shown, P::shownTotal);                                                                                      \
        const QString barcode = QStringLiteral("R%1%2")                                                                       \
                                    .arg(core::dayNumber(2024, 6, 1), 5, 10, QLatin1Char('0'))                                \
                                    .arg(core::clockValue(10, 0), 7, 10, QLatin1Char('0'));                                   \
        EXPECT_EQ(column(QStringLiteral("SELECT BCODE, ID, GODINA, SH_VLASNIKA, TETOVIR, SVEGA FROM {KMLEKO}")),              \
                  QStringList{barcode + QStringLiteral("|RS0000000001|2024|") + flockmilktest::typedTestDayOwnerAndTattoo<P>() \
                              + QStringLiteral("|")                                                                   \
                              + P::storedTotal});                                                                             \
    }

// The test-day and lactation forms of the suite `Suite` show "&Help" where
// the program's forms have one (P::formHelpShown).
#define FLOCK_MILK_FORMS_HELP_CASE(Suite, P)                                                                                  \
    TEST_P(Suite, TheTestDayAndLactationFormsShowHelpWhereTheProgramHasIt)                                                    \
    {                                                                                                                         \
        lactation("RS0000000001", 2024, 1, "A");                                                                              \
        for (const char *name : {"UpdateKMLEKO", "UpdateKPROIZ"}) {                                                           \
            select("RS0000000001", 2024, 1);                                                                                  \
            bool opened = false;                                                                                              \
            callWindow<ui::FormWindow>(QString::fromLatin1(name), ui::RequestCode::Insert, [&](ui::FormWindow &form) {        \
                opened = true;                                                                                                \
                EXPECT_EQ(form.helpButton()->isVisibleTo(form.widget()), P::formHelpShown) << name;                          \
                form.pressCancel();                                                                                           \
            });                                                                                                               \
            EXPECT_TRUE(opened) << name;                                                                                      \
        }                                                                                                                     \
    }

// OK on a new sample saves it and returns false with the form still open, so the first case ends
// in Cancelled although both samples are stored. OK of a view or change returns true and closes,
// which the lamp case relies on. That case clears the record before each fetch, so only the bar
// code B1 decides what is loaded, and looks at the view first, expecting 0 shows, then the change,
// expecting 1. The refusal case allows statements again before it counts the rows, and its
// expected 0 needs a fixture that starts without pairings. %1 in P::pairedRows becomes the day
// number.
#define FLOCK_MILK_PAIRING_FORM_CASE(Suite, P)                                                                                \
    TEST_P(Suite, ThePairingFormFindsTheFemaleByHerTattooAndNumbersTheOwnersSamples)                                         \
    {                                                                                                                        \
        using U = P::Pairings::F;                                                                                            \
        const qint32 d = day(2024, 3, 20);                                                                                   \
        for (const flockmilktest::PairedSample &s : P::pairedBefore())                                                       \
            pairing(s.barcode, s.id, s.tattoo, "0001", d, 1, s.number);                                                      \
        if (!P::removedBefore.isEmpty()) {                                                                                   \
            data::Statement removed(*session, P::removedBefore);                                                             \
            ASSERT_TRUE(removed.exec());                                                                                     \
        }                                                                                                                    \
        const QString first = QString(QLatin1Char(P::letter)) + QStringLiteral("1");                                         \
        const QString second = QString(QLatin1Char(P::letter)) + QStringLiteral("2");                                        \
        const ui::ResponseCode r =                                                                                           \
            callWindow<ui::FormWindow>(QStringLiteral("UpdateUPARENO"), ui::RequestCode::Insert, [&](ui::FormWindow &form) { \
                type(form, U::TETOVIR, first);                                                                               \
                EXPECT_EQ(idOf(form), QStringLiteral("RS0000000001"));                                                       \
                type(form, U::BCODE, QStringLiteral("B100"));                                                                \
                type(form, U::MLEKO, QStringLiteral("0.85"));                                                                \
                EXPECT_FALSE(form.pressOk()); /* saved, and the form stays open for the next sample */                       \
                EXPECT_TRUE(form.isOpen());                                                                                  \
                type(form, U::TETOVIR, second);                                                                              \
                type(form, U::BCODE, QStringLiteral("B101"));                                                                \
                form.pressOk();                                                                                              \
            });                                                                                                              \
        EXPECT_EQ(r, ui::ResponseCode::Cancelled);                                                                           \
        QStringList rows;                                                                                                    \
        for (const QString &row : P::pairedRows)                                                                             \
            rows << row.arg(d);                                                                                              \
        EXPECT_EQ(column(QStringLiteral("SELECT BCODE, IDG, TETOVIR, SH_VLASNIKA, DATUM, RB, STATUS_L, MLEKO FROM {UPARENO} " \
                                        "ORDER BY RB")),                                                                     \
                  rows);                                                                                                     \
    }                                                                                                                        \
    /* A new sample the database refuses with no words of the platform's own is told in Serbian, what to do */           \
    /* and then the engine's words; the form keeps what was typed and nothing is stored. */                                  \
    TEST_P(Suite, ARefusedNewSampleIsToldInSerbianAndKeptInTheForm)                                                         \
    {                                                                                                                        \
        using U = P::Pairings::F;                                                                                            \
        ASSERT_TRUE(session->access<P::Pairings>().open());                                                        \
        refuseStatements(QStringLiteral("UPARENO"), QStringLiteral("INSERT"));                                              \
        const QString first = QString(QLatin1Char(P::letter)) + QStringLiteral("1");                                         \
        callWindow<ui::FormWindow>(QStringLiteral("UpdateUPARENO"), ui::RequestCode::Insert, [&](ui::FormWindow &form) {     \
            type(form, U::TETOVIR, first);                                                                                   \
            type(form, U::BCODE, QStringLiteral("B100"));                                                                    \
            EXPECT_FALSE(form.pressOk());                                                                                    \
            EXPECT_TRUE(form.isOpen());                                                                                      \
            EXPECT_EQ(form.field(U::BCODE)->editValue().toString().trimmed(), QStringLiteral("B100"));                       \
            form.pressCancel();                                                                                              \
        });                                                                                                                  \
        ASSERT_FALSE(shownMessages().isEmpty());                                                                             \
        EXPECT_TRUE(shownMessages().last().startsWith(QStringLiteral(                                                        \
            "Podaci nisu upisani: baza podataka nije prihvatila upis. Ono što ste uneli ostalo je u formi. "                 \
            "Proverite vezu sa bazom i pokušajte ponovo.\n")))                                                               \
            << shownMessages().last().toStdString();                                                                         \
        EXPECT_TRUE(shownMessages().last().contains(QStringLiteral("refused"))) << shownMessages().last().toStdString();     \
        allowStatements(QStringLiteral("UPARENO"));                                                                          \
        EXPECT_EQ(column(QStringLiteral("SELECT COUNT(*) FROM {UPARENO}")), QStringList{QStringLiteral("0")});              \
    }                                                                                                                        \
    TEST_P(Suite, ThePairingsSignalLampLightsAtOkOfAChangeButNotOfAView)                                                 \
    {                                                                                                                    \
        /* A pair read from the register (its read number and bar code set): OK of a change */                          \
        /* lights the lamp while it is written, OK of a view only closes the form. */                                    \
        using U = P::Pairings;                                                                                           \
        pairing("B1", "RS0000000001", P::tattoo.toLatin1().constData(), "0001", day(2024, 3, 20), 1.5, 1);               \
        data::Statement read(*session, QStringLiteral("UPDATE {UPARENO} SET OCITANO = '0000000001'"));                   \
        ASSERT_TRUE(read.exec());                                                                                        \
        for (const auto &[request, lit] : {std::pair{ui::RequestCode::View, 0}, std::pair{ui::RequestCode::Change, 1}}) { \
            SCOPED_TRACE(static_cast<int>(request));                                                                     \
            U &u = windows->record<U>();                                                                                 \
            u = U();                                                                                                     \
            u.BCODE = QStringLiteral("B1");                                                                              \
            ASSERT_TRUE(windows->access<U>().open());                                                                    \
            ASSERT_TRUE(windows->access<U>().fetch(U::Key::PO_BCODE));                                                   \
            flockmilktest::ShownCount lamp;                                                                              \
            bool closed = false;                                                                                         \
            callWindow<ui::FormWindow>(QStringLiteral("UpdateUPARENO"), request, [&](ui::FormWindow &form) {             \
                QWidget *l = form.widget()->findChild<QWidget *>(QStringLiteral("lamp"));                                \
                ASSERT_TRUE(l);                                                                                          \
                l->installEventFilter(&lamp);                                                                            \
                closed = form.pressOk();                                                                                 \
                if (!closed)                                                                                             \
                    form.pressCancel();                                                                                  \
            });                                                                                                          \
            EXPECT_TRUE(closed);                                                                                         \
            EXPECT_EQ(lamp.shown, lit);                                                                                  \
        }                                                                                                                \
    }                                                                                                                    \
    TEST_P(Suite, TheFemalesPickButtonStandsBesideHerTattoo)                                                             \
    {                                                                                                                    \
        /* Right by the tattoo's entry however wide the window; a viewed pairing keeps it disabled. */                   \
        for (const ui::RequestCode request : {ui::RequestCode::Insert, ui::RequestCode::View}) {                         \
            SCOPED_TRACE(static_cast<int>(request));                                                                     \
            callWindow<ui::FormWindow>(QStringLiteral("UpdateUPARENO"), request, [&](ui::FormWindow &form) {             \
                auto *pick = form.widget()->findChild<QAbstractButton *>(QStringLiteral("pickAnimal"));                  \
                ui::FormField *tattoo = form.field(P::Pairings::F::TETOVIR);                                             \
                ASSERT_TRUE(pick && tattoo);                                                                             \
                EXPECT_EQ(pick->isEnabled(), request != ui::RequestCode::View);                                          \
                uitest::expectStandsBeside(tattoo, pick, form.window());                                                 \
                form.pressCancel();                                                                                      \
            });                                                                                                          \
        }                                                                                                                \
    }
