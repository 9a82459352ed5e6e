// Koze's show windows on every engine: the offices of the working year with
// the take of an office's show and the rows no goat took, an office's owners
// and rows; the heads of a year in the goats' words, a new head taking the
// owner's goats and a changed one numbering them with the missing goat told;
// a record's items with their order's caption; the show year typed whole; the heads' form from the
// keys, the pop-up menu and the toolbar; the item form refusing a finished record and a goat of
// another breed; the typed holding of "UPIS HIDOVA"; the record's print
// asking the copies first.

#include "windowsfixture.h"

#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/KZAPO_N_NS.h"
#include "koze_dict/tables/Rase.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "codelistdriver.h"
#include "families/flock/tests/shows/flockrecordsfixture.h"
#include "families/flock/tests/shows/flockrecordwindowsfixture.h"
#include "families/flock/tests/shows/flockshortcut.h"

#include "platform/core/workingyear.h"
#include "platform/ui/calendardialog.h"
#include "platform/ui/toolbardispatcher.h"
#include "platform/ui/tests/support/progresswindows.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtTest/QTest>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using flockshowstest::press;
using namespace koze_shows_test;

// Koze's heads and items: owner V1's SANSKA goats of 2024, the heads carrying nothing besides.
struct RecordWindowsTraits
{
    using Heads = KZAPO_N_NS;
    using Items = KZAPO_NS;
    static constexpr int year = 2024;
    static inline const QString breed = u"SANSKA"_s;
    static void fillHead(KZAPO_N_NS &) {}
};

class KozeShowWindows : public flockshowstest::RecordWindowsFixture<ShowWindowsTest, RecordWindowsTraits>
{
protected:
    void SetUp() override
    {
        RecordWindowsFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const char *breed : {"SANSKA", "ALPINA"})
            ASSERT_TRUE(datatest::insertRow<Rase>(*session, [&](Rase &r) { r.RASA = QString::fromLatin1(breed); }));
    }
};

TEST_P(KozeShowWindows, TakesTheOfficesShowOfTheWorkingYearAndTellsTheRowsNoGoatTook)
{
    addGoat(u"RS001"_s, u"T1"_s, u"V1"_s);
    addGoat(u"RS003"_s, u"T3"_s, u"V3"_s);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS001"_s, u"T1"_s, 0, show, 1);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS999"_s, u"T9"_s, 0, show, 2);
    addRow(u"R1"_s, 2024, u"B3"_s, u"RS003"_s, u"T3"_s, 123456789, show, 3);
    addRow(u"R2"_s, 2023, u"B3"_s, u"RS003"_s, u"T3"_s, 0, day(2023, 5, 1), 1);
    addRow(u"R1"_s, 2023, u"B1"_s, u"RS001"_s, u"T1"_s, 0, day(2023, 5, 2), 4);   // the office's year before
    // A list's columns as declared: group, heading and picture; each list
    // sorts by a clicked heading and keeps the tab chosen.
    const auto declared = [](const ui::ListWindow &w) {
        EXPECT_TRUE(w.declaration().headerSorting) << w.window()->windowTitle().toStdString();
        EXPECT_TRUE(w.declaration().storeSortOrder) << w.window()->windowTitle().toStdString();
        QStringList out;
        for (const ui::ListColumn &c : w.declaration().columns)
            out << (c.group.isEmpty() ? QString() : c.group + u" / "_s) + c.header + u'|' + c.picture;
        return out;
    };
    // The summaries are counted under the small window that says the work is on.
    uitest::ProgressWindows progress;
    callList(u"SmotreROO"_s, [&](ui::ListWindow &w) {
        EXPECT_EQ(uitest::ProgressWindows::lines(progress.closed), QStringList{u"Executing query...|Obrada u toku..."_s});
        EXPECT_EQ(w.window()->windowTitle(), u"SMOTRE ROO"_s);
        EXPECT_EQ(declared(w), (QStringList{u"ID ROO|@s19"_s, u"SIFRA|@n02"_s, u"NAZIV ROO|@s30"_s,
                                            u"OZNAKA PERIODA|@s7"_s, u"U K U P N O / VLASNIKA|@n-14"_s,
                                            u"U K U P N O / GRLA|@n-14"_s}));
        EXPECT_EQ(column(w, 0), QStringList{u"R1"_s});
        EXPECT_EQ(w.list()->total(u"GRLAT"_s).toLongLong(), 3);
        EXPECT_TRUE(w.button(u"take"_s)->isVisible());
        openFrom(w, u"owners"_s, u"SmotreVLA"_s, [&](ui::ListWindow &owners) {
            EXPECT_EQ(declared(owners), (QStringList{u"ID VLASNIKA|@s19"_s, u"SIFRA|@s4"_s, u"NAZIV VLASNIKA|@s30"_s,
                                                     u"UKUPNO GRLA|@n-14"_s}));
            EXPECT_EQ(column(owners, 0), (QStringList{u"B1"_s, u"B3"_s}));
            EXPECT_TRUE(owners.button(u"take"_s)->isVisible());
            // The holding's rows are those of the office's period in both orders.
            openFrom(owners, u"rows"_s, u"SmotraGrlaVLA"_s, [&](ui::ListWindow &rows) {
                EXPECT_EQ(declared(rows),
                          (QStringList{u"RED.BR.|@n7"_s, u"DATUM SMOTRE|@d6."_s, u"ID|@s19"_s, u"TETOVIR|@s19"_s,
                                       u"KLJUC|@n-14"_s, u"ID RASE|@n02"_s, u"MASA|@n10.2B"_s, u"MLEKO|@n10.2B"_s,
                                       u"KLASA|@s3"_s, u"O C E N E / TIP|@n4.1b"_s, u"O C E N E / OBLIK|@n4.1b"_s}));
                for (int order : {1, 0}) {
                    SCOPED_TRACE(order);
                    rows.list()->setOrder(order);
                    EXPECT_EQ(rows.list()->totalRows(), 2);
                }
                // The text typed on "&1) ID" keeps the rows whose identifier holds it.
                const int idColumn = int(uitest::listHeadings(rows).indexOf(u"ID"_s));
                ASSERT_GE(idColumn, 0);
                const QString first = rows.list()->row(0)->texts.value(idColumn).trimmed();
                ASSERT_NE(first, rows.list()->row(1)->texts.value(idColumn).trimmed());
                rows.locator()->setText(first);
                emit rows.locator()->textEdited(first);
                EXPECT_EQ(rows.list()->totalRows(), 1);
            });
        });
        openFrom(w, u"rows"_s, u"SmotraGrlaROO"_s, [&](ui::ListWindow &rows) {
            EXPECT_EQ(declared(rows),
                      (QStringList{u"RED.BR.|@n7"_s, u"DATUM SMOTRE|@d6."_s, u"ID VLASNIKA|@s19"_s, u"ID GRLA|@s19"_s,
                                   u"TETOVIR|@s19"_s, u"KLJUC|@n-14"_s, u"ID RASE|@n02"_s, u"MASA|@n10.2B"_s,
                                   u"MLEKO|@n10.2B"_s, u"KLASA|@s3"_s, u"O C E N E / TIP|@n4.1b"_s,
                                   u"O C E N E / OBLIK|@n4.1b"_s}));
            // Every period of the office, in both orders.
            for (int order : {1, 0}) {
                SCOPED_TRACE(order);
                rows.list()->setOrder(order);
                EXPECT_EQ(rows.list()->totalRows(), 4);
            }
            EXPECT_TRUE(uitest::listHeadings(rows).contains(u"MLEKO"_s));
            EXPECT_TRUE(uitest::listHeadings(rows).contains(u"OBLIK"_s));
            // A key of nine digits shows whole.
            const int keyColumn = int(uitest::listHeadings(rows).indexOf(u"KLJUC"_s));
            QStringList keys;
            for (int i = 0; i < rows.list()->rowCount(); ++i)
                keys << rows.list()->row(i)->texts.value(keyColumn).trimmed();
            EXPECT_TRUE(keys.contains(u"123,456,789"_s)) << keys.join(u' ').toStdString();
            // The period mark typed narrows the rows.
            rows.locator()->setText(u"2023"_s);
            emit rows.locator()->textEdited(u"2023"_s);
            EXPECT_EQ(rows.list()->totalRows(), 1);
            rows.locator()->setText(u"24"_s);
            emit rows.locator()->textEdited(u"24"_s);
            EXPECT_EQ(rows.list()->totalRows(), 3);
        });
        // The take's window counts the goats written, not the rows read.
        uitest::ProgressWindows progress;
        w.runAction(u"take"_s);
        EXPECT_TRUE(uitest::ProgressWindows::lines(progress.closed).contains(u"UPIS SMOTRE...|UKUPNO: 3 PREUZETO: 2"_s))
            << uitest::ProgressWindows::lines(progress.closed).join(u'\n').toStdString();
        w.window()->findChild<QSpinBox *>(u"year"_s)->setValue(2023);
        EXPECT_EQ(column(w, 0), (QStringList{u"R1"_s, u"R2"_s}));
        EXPECT_FALSE(w.button(u"take"_s)->isVisible()) << "only the working year's show is taken";
    });
    EXPECT_EQ(storedAnimal(u"RS001"_s).DATUMSMOTRE, show);
    EXPECT_EQ(storedAnimal(u"RS003"_s).RBNASMOTRI, 3);
    const QStringList shown = shownMessages();
    EXPECT_TRUE(shown.contains(u"Preuzimanje podataka smotre za izabranu ROO?"_s));
    for (const ui::MessageRequest &m : messages->messages())
        if (m.caption == u"UPIS SMOTRE"_s) {
            EXPECT_EQ(m.icon, ui::MessageIcon::Question);
            EXPECT_EQ(m.defaultButton, 2) << "\"Ne\" by default";
        }
    EXPECT_TRUE(shown.contains(u"Greska smotra nije upisana za grlo. ID:RS999 TETOVIR:T9"_s)) << shown.join(u'\n').toStdString();
}

// The central rows that cannot be read take nothing, and say so: what
// happened, what to do and the engine's words; no goat is written.
TEST_P(KozeShowWindows, ATakeWhoseCentralRowsDoNotReadIsToldAndWritesNothing)
{
    addGoat(u"RS001"_s, u"T1"_s, u"V1"_s);
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS001"_s, u"T1"_s, 0, show, 1);
    callList(u"SmotreROO"_s, [&](ui::ListWindow &w) {
        ASSERT_EQ(column(w, 0), QStringList{u"R1"_s});
        exec(u"ALTER TABLE {SMOTRAGOO} RENAME COLUMN TETOVIR TO TETOVIR_GONE"_s);
        w.runAction(u"take"_s);
        exec(u"ALTER TABLE {SMOTRAGOO} RENAME COLUMN TETOVIR_GONE TO TETOVIR"_s);
    });
    EXPECT_EQ(storedAnimal(u"RS001"_s).DATUMSMOTRE, 0);
    const QStringList shown = shownMessages();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.last().startsWith(u"Smotra nije preuzeta: redovi smotre iz centralne baze nisu pročitani, pa "
                                        u"nijedno grlo nije upisano. Proverite vezu sa centralnom bazom i pokušajte "
                                        u"ponovo.\n"_s))
        << shown.join(u'|').toStdString();
    EXPECT_FALSE(shown.last().section(u'\n', 1).trimmed().isEmpty()) << "the engine's words follow";
}

// The show year is typed whole into its box: the list follows once it is
// entered, and Enter hands the focus to the list with its locator untouched.
// Without a working year in the settings the box opens on today's show year.
TEST_P(KozeShowWindows, TheShowYearIsTypedWholeAndOpensOnTheWorkingYear)
{
    addRow(u"R1"_s, 2024, u"B1"_s, u"RS001"_s, u"T1"_s, 0, show, 1);
    addRow(u"R2"_s, 2023, u"B3"_s, u"RS003"_s, u"T3"_s, 0, day(2023, 5, 1), 1);
    addHead(1, false);
    ASSERT_TRUE(datatest::insertRow<KZAPO_N_NS>(*session, [&](KZAPO_N_NS &h) {
        h.GODINA = 2023;
        h.OZNAKA = 1;
        h.SH_VLASNIKA = u"V3"_s;
        h.RASA = u"ALPINA"_s;
        h.DATUM = day(2023, 5, 1);
    }));
    // The list, and the column and value its year 2023 shows.
    const struct { const char *list; int column; const char *in2023; } cases[] = {
        {"SmotreROO", 0, "R2"},
        {"KZapisniciOvceNS", 1, "V3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        for (const char *setting : {"2024", ""}) {
            state->setSetting(u"GODINA"_s, QString::fromLatin1(setting));
            const int opening = *setting ? 2024 : core::workingYear(state->today());
            callList(QString::fromLatin1(c.list), [&](ui::ListWindow &w) {
                QApplication::setActiveWindow(w.window());
                auto *year = w.window()->findChild<QSpinBox *>(u"year"_s);
                ASSERT_TRUE(year);
                EXPECT_EQ(year->value(), opening);
                year->setFocus();
                year->selectAll();
                QTest::keyClicks(year, u"2023"_s);
                EXPECT_EQ(QApplication::focusWidget(), year) << "the digits stay in the box";
                EXPECT_EQ(year->text(), u"2023"_s);
                QTest::keyClick(year, Qt::Key_Return);
                EXPECT_EQ(QApplication::focusWidget(), w.list()->table());
                EXPECT_EQ(column(w, c.column), QStringList{QString::fromLatin1(c.in2023)});
                if (w.locator()) {
                    EXPECT_TRUE(w.locator()->text().isEmpty());
                }
            });
        }
    }
}

// The heads' editing buttons are hidden and the items' are shown: the
// buttons, the list's keys (Insert, Enter, Delete) and the frame's toolbar
// open the list's form with each request. Neither pop-up menu offers the
// form: the heads' repeats the items and the two prints, the items' the
// print and the two tools shown.
TEST_P(KozeShowWindows, TheHeadsShowTheirOwnButtonsAndTotalsOnly)
{
    expectTheHeadsShowTheirOwnButtons();
}

TEST_P(KozeShowWindows, TypingAMarkInTheHeadsFindsItsHead)
{
    expectTypingFindsAMark();
}

TEST_P(KozeShowWindows, TheHeadsAndItemsFormsOpenFromTheirButtonsTheKeysAndTheToolbar)
{
    addHead(1, false);
    addItem(1, u"01"_s, u"RS01"_s, 1, day(2019, 3, 1));
    // Which request the form is called with, each way: the form stands aside
    // for a recorder while the way runs (a delete through the real form would
    // take the row away).
    const auto opened = [&](ui::ListWindow &list, const QString &form, const std::function<void()> &how) {
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::forCall(list.call());
        const ui::ProcedureInfo *found = registry.find(form);
        EXPECT_TRUE(found) << form.toStdString();
        if (!found)
            return ui::RequestCode::None;
        ui::ProcedureInfo real = *found;
        ui::ProcedureInfo recorder = real;
        ui::RequestCode request = ui::RequestCode::None;
        recorder.entry = [&request](const ui::ProcedureCall &c) {
            request = c.request;
            return ui::ResponseCode::Cancelled;
        };
        registry.remove(form);
        registry.add(recorder);
        how();
        registry.remove(form);
        registry.add(real);
        return request;
    };
    const auto menu = [](ui::ListWindow &w) {
        QStringList texts;
        for (const int i : w.menuActions())
            texts << w.declaration().actions[i].text;
        return texts;
    };
    const auto reachesItsForm = [&](ui::ListWindow &w, const QString &form, bool buttonsShown) {
        QApplication::setActiveWindow(w.window());
        w.list()->first();
        const std::pair<const char *, ui::RequestCode> buttons[] = {
            {"insert", ui::RequestCode::Insert}, {"change", ui::RequestCode::Change}, {"delete", ui::RequestCode::Delete}};
        for (const auto &[name, request] : buttons) {
            SCOPED_TRACE(name);
            QPushButton *button = w.button(QString::fromLatin1(name));
            ASSERT_TRUE(button);
            EXPECT_EQ(button->isVisibleTo(w.widget()), buttonsShown);
            if (buttonsShown)
                EXPECT_EQ(opened(w, form, [&] { button->click(); }), request);
        }
        EXPECT_TRUE(w.button(u"close"_s)->isVisibleTo(w.widget()));
        QTableView *table = w.list()->table();
        const struct
        {
            const char *how;
            std::function<void()> act;
            ui::RequestCode request;
        } ways[] = {
            {"key Insert", [&] { QTest::keyClick(table, Qt::Key_Insert); }, ui::RequestCode::Insert},
            {"key Enter", [&] { QTest::keyClick(table, Qt::Key_Return); }, ui::RequestCode::Change},
            {"key Delete", [&] { QTest::keyClick(table, Qt::Key_Delete); }, ui::RequestCode::Delete},
            {"toolbar Insert", [&] { w.toolbar().dispatch(ui::ToolbarAction::Insert); }, ui::RequestCode::Insert},
            {"toolbar Change", [&] { w.toolbar().dispatch(ui::ToolbarAction::Change); }, ui::RequestCode::Change},
            {"toolbar Delete", [&] { w.toolbar().dispatch(ui::ToolbarAction::Delete); }, ui::RequestCode::Delete},
        };
        for (const auto &way : ways) {
            SCOPED_TRACE(way.how);
            table->setFocus();
            EXPECT_EQ(opened(w, form, way.act), way.request);
        }
    };
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &w) {
        SCOPED_TRACE("heads");
        EXPECT_FALSE(w.button(u"view"_s)->isVisibleTo(w.widget()));
        reachesItsForm(w, u"UpdateKZAPO_N_NS"_s, false);
        EXPECT_EQ(menu(w), (QStringList{u"STAVKE ZAPISNIKA"_s, u"&ISPIS"_s, u"&KOMISIJSKI ZAPISNIK"_s}));
        QApplication::processEvents();
        for (QAction *action : frame->findChildren<QAction *>()) {
            if (action->objectName() == ui::toolbarTip(ui::ToolbarAction::Insert)) {
                EXPECT_TRUE(action->isEnabled()) << "the toolbar's Insert shows enabled";
            }
        }
        openFrom(w, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &items) {
            SCOPED_TRACE("items");
            // "&VIDI STAVKU" stands in the place of View, the list's own View not shown beside it.
            EXPECT_TRUE(items.button(u"view"_s)->isVisibleTo(items.widget()));
            EXPECT_EQ(items.button(u"view"_s)->text(), u"&VIDI STAVKU"_s);
            int views = 0;
            for (QPushButton *b : items.widget()->findChildren<QPushButton *>(u"view"_s))
                views += b->isVisibleTo(items.widget()) ? 1 : 0;
            EXPECT_EQ(views, 1);
            reachesItsForm(items, u"UpdateKZAPO_NS"_s, true);
            EXPECT_EQ(menu(items), QStringList{u"ISPIS"_s});
            press(items, Qt::Key_S);
            press(items, Qt::Key_0, Qt::KeypadModifier);
            EXPECT_EQ(menu(items), (QStringList{u"ISPIS"_s, u"AUTOMATSKI POPUNI PODATKE SMOTRE"_s, u"MASA I MLEKO"_s}));
        });
    });
}

TEST_P(KozeShowWindows, ANewHeadTakesTheOwnersGoatsAndAChangedOneNumbersThemTellingTheMissing)
{
    addGoat(u"RS01"_s, u"01"_s, u"V1"_s, [](Ovce &o) { o.DATUM = core::dayNumber(2023, 1, 1); });
    addGoat(u"RS02"_s, u"02"_s, u"V1"_s, [](Ovce &o) { o.DATUM = core::dayNumber(2024, 3, 1); });
    // The limit chosen through the dialog's calendar, "Select a Date".
    insertHeadTaking(
        u"10/05/24"_s,
        [](QDateEdit &limit) {
            auto *calendar = limit.parentWidget()->findChild<QToolButton *>(u"calendar"_s);
            ASSERT_TRUE(calendar);
            QString title;
            QTimer::singleShot(0, [&title] {
                for (QWidget *top : QApplication::topLevelWidgets())
                    if (auto *dialog = qobject_cast<ui::CalendarDialog *>(top); dialog && dialog->isVisible()) {
                        title = dialog->windowTitle();
                        dialog->setSelectedDay(core::dayNumber(2024, 3, 1));
                        dialog->accept();
                    }
            });
            calendar->click();
            EXPECT_EQ(title, u"Select a Date"_s);
            EXPECT_EQ(limit.date(), QDate(2024, 3, 1));
        },
        [](ui::FormWindow &form) { EXPECT_FALSE(form.field(KZAPO_N_NS::Field::DATUMSTRIZE)) << "goats are not shorn"; },
        [](ui::ListWindow &w) {
            EXPECT_EQ(w.window()->windowTitle(), u"KOMISIJSKI ZAPISNICI - KOZE"_s);
            EXPECT_TRUE(uitest::listHeadings(w).contains(u"KOZE"_s));
            EXPECT_TRUE(uitest::listHeadings(w).contains(u"JARČEVI"_s));
        });
    EXPECT_EQ(itemRows(), (QStringList{u"0 01 2 0"_s, u"0 02 2 0"_s}));
    // RS02 leaves the register: numbered all the same, and told.
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {Ovce} WHERE ACS = 'RS02'"_s).exec());
    // A letter typed after the first number is refused at OK, kept as typed
    // and nothing numbered; the number mended then numbers the record.
    QString kept;
    bool stayed = false;
    numberHead([&](ui::FormWindow &form) {
        auto *first = form.window()->findChild<QLineEdit *>(u"PRVIRB"_s);
        first->clear();
        QTest::keyClicks(first, u"7x"_s);
        form.pressOk();
        stayed = form.isOpen();
        kept = first->text();
        if (stayed)
            first->setText(u"7"_s);
    });
    EXPECT_TRUE(stayed);
    EXPECT_EQ(kept, u"7x"_s);
    EXPECT_TRUE(shownMessages().contains(u"Kreiraj red. br. smotri: „7x“ nije ispravan broj: znak „x“ polje ne prima."_s))
        << shownMessages().join(u'\n').toStdString();
    EXPECT_EQ(itemRows(), (QStringList{u"0 01 2 7"_s, u"0 02 2 8"_s}));
    EXPECT_EQ(storedAnimal(u"RS01"_s).RBNASMOTRI, 7);
    EXPECT_TRUE(shownMessages().contains(u"Numerisana su grla kojih nema u matičnoj evidenciji:\nRS02"_s))
        << shownMessages().join(u'\n').toStdString();
}

// A first member "!" rebuilds the record from the goats' show numbers of its
// year, with the take-over's progress window, and asks no birth-day limit.
TEST_P(KozeShowWindows, ANewHeadWithTheFirstMemberMarkRebuildsFromTheShowNumbersWithItsProgressWindow)
{
    addGoat(u"RS01"_s, u"01"_s, u"V1"_s, [&](Ovce &o) {
        o.RBNASMOTRI = 12;
        o.DATUMSMOTRE = day(2024, 4, 1);
    });
    addGoat(u"RS02"_s, u"02"_s, u"V1"_s, [&](Ovce &o) {
        o.RBNASMOTRI = 5;
        o.DATUMSMOTRE = day(2023, 4, 1);
    });
    uitest::ProgressWindows progress;
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &w) {
        uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_N_NS"_s, [&](ui::FormWindow &f) {
            EXPECT_TRUE(uitest::enter(f, KZAPO_N_NS::Field::SH_VLASNIKA, u"V1"_s));
            EXPECT_TRUE(uitest::enter(f, KZAPO_N_NS::Field::RASA, u"SANSKA"_s));
            EXPECT_TRUE(uitest::enter(f, KZAPO_N_NS::Field::DATUM, u"10/05/24"_s));
            EXPECT_TRUE(uitest::enter(f, KZAPO_N_NS::Field::CLAN1, u"!"_s));
            auto *take = f.window()->findChild<QCheckBox *>(u"PREUZMIGRLA"_s);
            ASSERT_TRUE(take);
            take->setChecked(true);
            f.pressOk();
        });
    });
    EXPECT_EQ(itemRows(), QStringList{u"0 01 2 12"_s});
    EXPECT_EQ(progress.shownTitles(), QStringList{u"Preuzimanje podataka za zapisnik..."_s});
    ASSERT_EQ(progress.closed.size(), 1);
    EXPECT_EQ(progress.closed.first().text, u"1 2"_s) << "items written, goats read";
}

TEST_P(KozeShowWindows, ListsARecordsItemsInTheGoatsWordsAndRefusesTheFormOfAFinishedRecord)
{
    addHead(0, true);
    addItem(0, u"01"_s, u"RS01"_s, 1, day(2019, 3, 1));
    addItem(0, u"02"_s, u"RS02"_s, 3, day(2019, 3, 1));
    addItem(0, u"03"_s, u"RS03"_s, 2, show - 366);
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            EXPECT_EQ(w.window()->windowTitle(), u"KOMISIJSKI ZAPISNIK - KOZE"_s);
            // The order's tab keeps its own text; the key's caption says what the order is for.
            ASSERT_EQ(w.tabs()->count(), 1);
            EXPECT_EQ(w.tabs()->tabText(0), u"&1) TETOVIR"_s);
            EXPECT_EQ(w.tabs()->tabToolTip(0), u"Po tetoviru samo za unos"_s);
            EXPECT_EQ(column(w, 1), (QStringList{u"KOZA"_s, u"JARAC"_s, u"DVISKA"_s}));
            EXPECT_EQ(column(w, 5).first(), u"01/03/19"_s) << "the birth day with a two-digit year";
            EXPECT_TRUE(uitest::listHeadings(w).contains(u"MLEKO"_s));
            // The count of each category below the list, the count of all the items after them.
            QStringList counts;
            ASSERT_TRUE(w.totalsBar());
            for (int i = 0; i < w.totalsBar()->values()->count(); i += 2)
                if (auto *l = qobject_cast<QLabel *>(w.totalsBar()->values()->itemAt(i)->widget()))
                    counts << l->text();
            EXPECT_EQ(counts, (QStringList{u"KOZE:"_s, u"ŠILJEŽAD:"_s, u"JARČEVI:"_s, u"PODMLADAK:"_s, u"UKUPNO:"_s}));
            w.callUpdate(ui::RequestCode::Change);
            press(w, Qt::Key_S);
            EXPECT_FALSE(w.button(u"fill"_s)->isVisible()) << "no tool on a finished record";
        });
    });
    EXPECT_TRUE(shownMessages().contains(u"Zapisnik je gotov, nemate pravo da ga menjate!"_s));
    data::Statement counts(*session, u"SELECT UKOVACA, UKSILJ, UKOVAN, UKUPNO FROM {KZAPO_N_NS}"_s);
    ASSERT_TRUE(counts.exec() && counts.next());
    EXPECT_EQ(counts.value(0).toInt(), 1);
    EXPECT_EQ(counts.value(1).toInt(), 1);
    EXPECT_EQ(counts.value(2).toInt(), 1);
    EXPECT_EQ(counts.value(3).toInt(), 3);
}

TEST_P(KozeShowWindows, TheItemFormFillsAGoatOfTheRecordsBreedOnly)
{
    addGoat(u"RS05"_s, u"05"_s, u"V1"_s, [](Ovce &o) { o.MLEKAKG = 280; });
    addGoat(u"RS06"_s, u"06"_s, u"V1"_s, [](Ovce &o) { o.RASA = u"ALPINA"_s; });
    addHead(0, false);
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_NS"_s, [&](ui::FormWindow &form) {
                // The tattoo stands before the identifier; the birth day has a two-digit year.
                const QList<ui::FormField *> &fields = form.fields();
                EXPECT_LT(fields.indexOf(form.field(KZAPO_NS::Field::TETOVIR)), fields.indexOf(form.field(KZAPO_NS::Field::ID)));
                EXPECT_TRUE(uitest::enter(form, KZAPO_NS::Field::ID, u"RS05"_s));
                EXPECT_EQ(form.field(KZAPO_NS::Field::DATUMR)->displayText(), u"01/03/19"_s);
                form.field(KZAPO_NS::Field::MASA)->typeText(u"123456"_s);
                EXPECT_TRUE(form.field(KZAPO_NS::Field::MASA)->accept()) << "six whole places";
                form.pressOk();
            });
            uitest::withForm(w, u"insert"_s, u"UpdateKZAPO_NS"_s, [&](ui::FormWindow &form) {
                EXPECT_TRUE(uitest::enter(form, KZAPO_NS::Field::ID, u"RS06"_s));
                EXPECT_TRUE(form.record<KZAPO_NS>().TETOVIR.trimmed().isEmpty()) << "nothing filled";
                form.pressCancel();
            });
        });
    });
    EXPECT_EQ(itemRows(u"TETOVIR, VRSTA, VUNA_MLEKO, KLASA, MASA"_s), QStringList{u"05 2 280 I 123456"_s});
    EXPECT_TRUE(shownMessages().contains(u"Rasa grla nije ista kao na komisijskom zapisniku!"_s));
}

// The class "---" is stored as it reads, and shows chosen when the item opens again.
TEST_P(KozeShowWindows, TheItemFormsClassWithoutAGradeIsStoredAsItsDashes)
{
    addGoat(u"RS01"_s, u"01"_s, u"V1"_s);
    addHead(0, false);
    addItem(0, u"01"_s, u"RS01"_s, 1, day(2019, 3, 1));
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        openFrom(heads, u"items"_s, u"ZapisnikO_NS"_s, [&](ui::ListWindow &w) {
            w.list()->first();
            uitest::withForm(w, u"change"_s, u"UpdateKZAPO_NS"_s, [&](ui::FormWindow &form) {
                form.field(KZAPO_NS::Field::KLASA)->typeText(u"---"_s);
                EXPECT_TRUE(form.field(KZAPO_NS::Field::KLASA)->accept());
                form.pressOk();
            });
            uitest::withForm(w, u"change"_s, u"UpdateKZAPO_NS"_s, [&](ui::FormWindow &form) {
                EXPECT_EQ(form.field(KZAPO_NS::Field::KLASA)->displayText(), u"---"_s);
                form.pressCancel();
            });
        });
    });
    EXPECT_EQ(itemRows(u"TETOVIR, KLASA"_s), QStringList{u"01 ---"_s});
}

// The heads' check box of the autochthonous record reads "A" with its tip,
// and "UPIS HIDOVA", shown by Ctrl+H, stands in red letters.
TEST_P(KozeShowWindows, TheHeadsOfferTheAutochthonousBoxAsAAndTheHoldingsInRed)
{
    addHead(0, false);
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        auto *box = heads.window()->findChild<QCheckBox *>(u"AUTOH"_s);
        ASSERT_TRUE(box);
        EXPECT_EQ(box->text(), u"A"_s);
        EXPECT_EQ(box->toolTip(), u"ZAPISNIK ZA AUTOHTONE RASE"_s);
        QPushButton *holdings = heads.button(u"holdings"_s);
        ASSERT_TRUE(holdings);
        EXPECT_FALSE(holdings->isVisibleTo(heads.widget()));
        press(heads, Qt::Key_H);
        EXPECT_TRUE(holdings->isVisibleTo(heads.widget()));
        EXPECT_EQ(holdings->palette().color(QPalette::ButtonText), QColor(Qt::red));
    });
}

TEST_P(KozeShowWindows, WritesATypedHoldingIntoEveryItemOfTheRecord)
{
    addHead(0, false);
    addItem(0, u"01"_s, u"RS01"_s, 1, day(2019, 3, 1));
    addItem(0, u"02"_s, u"RS02"_s, 1, day(2019, 3, 1));
    addHolding(u"V3"_s, u"H7"_s, u"Put 7"_s);
    const auto typed = [&](const QString &hid) {
        callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
            uitest::actOn(
                u"UpisIzabranogHIDsmotra"_s,
                [&](ui::WindowController &dialog) {
                    dialog.widget()->findChild<QLineEdit *>(u"IZABRANIHID"_s)->setText(hid);
                    dialog.widget()->findChild<QPushButton *>(u"ok"_s)->click();
                },
                [&] {
                    heads.list()->loadCurrent();
                    heads.callProcedure(u"UpisIzabranogHIDsmotra"_s);
                });
        });
    };
    typed(u"H9"_s);
    EXPECT_TRUE(shownMessages().contains(u"Izabrani HID ne postoji u bazi HIDova!"_s));
    typed(u"H7  "_s);
    EXPECT_EQ(itemRows(u"TETOVIR, HID, HIDADRESA, HIDMESTO"_s), (QStringList{u"01 H7 Put 7 Kać"_s, u"02 H7 Put 7 Kać"_s}));
    EXPECT_TRUE(shownMessages().contains(u"Uspesno upisani HID brojevi"_s));
}

TEST_P(KozeShowWindows, TheRecordsPrintAsksTheCopiesFirstAndEndsWhenTheyAreNotChosen)
{
    addHead(0, false);
    int asked = 0;
    registry.add(u"IzborBrojaKopija"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [&asked](const ui::ProcedureCall &) {
                     ++asked;
                     return ui::ResponseCode::Cancelled;
                 });
    callList(u"KZapisniciOvceNS"_s, [&](ui::ListWindow &heads) {
        heads.runAction(u"record"_s);
        EXPECT_EQ(asked, 1);
        heads.window()->findChild<QCheckBox *>(u"AUTOH"_s)->setChecked(true);
        heads.runAction(u"record"_s);
        EXPECT_EQ(asked, 2) << "the autochthonous record asks them too";
    });
    EXPECT_TRUE(windows->record<KZAPO_N_NS>().SH_VLASNIKA.trimmed() == u"V1"_s) << "the row was made current";
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeShowWindows, HB_ENGINES);

} // namespace
