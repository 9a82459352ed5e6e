// The owners' windows on each engine: the owner register's filter, colours
// and the query it hands to a print; its buttons of one owner with none
// highlighted; the owner form's milking interval and the culling on
// deactivation, undone with the owner row when a write fails; the owner's
// animals with their colours, service-period days and counters; the animal
// form's rights; the deletion refused to a user who may only look; the
// change-of-owner window's refusals.

#include "tools/testmain/dataroothere.h"
#include "ownersfixture.h"

#include "common/frame/dateentry.h"
#include "common/frame/framerights.h"
#include "common/owners/farmhandoff.h"
#include "common/owners/ownerengine.h"
#include "families/cattle/owners/owneroptions.h"
#include "krave/owners/owneranimals.h"
#include "krave/owners/kraveownerform.h"
#include "krave/owners/ownerlists.h"
#include "krave/owners/ownerwindows.h"
#include "krave/registry/updategrla.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/AVlasnici.h"
#include "krave_dict/tables/FPromene.h"
#include "krave_dict/tables/Fakture.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RNAP.h"
#include "krave_dict/tables/VLANAPOM.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/opentables.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/filedialogs.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/toolbardispatcher.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtCore/QDir>
#include <QtCore/QMap>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>
#include <QtGui/QIcon>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QToolButton>
#include <QtTest/QTest>

#include <gtest/gtest.h>
#include "families/cattle/tests/support/standinprocedures.h"
#include "platform/data/statement.h"

namespace {

using namespace krave;
using ui::RequestCode;
using ui::ResponseCode;
using V = VLASNICI::Field;

// Fixture of the owners' window tests, run once for each engine. Tests seed and check rows through
// `session` and `herd`, while the windows work on `windows`, whose record buffers carry the
// current owner, animal or place from caller to window. Because the two are separate, a test can
// change a row behind an open list's back, as another station would. A window that depends on a
// current record needs its buffer filled before run().
class OwnerWindowsTest : public ownerstest::OwnersTest
{
protected:
    // Seeds the rows that the owners' codes point to, so that a form's lookups find them: places
    // 00001 and 00002, assistants 1 and 2, contract type U1. No owner is created here; each test
    // adds its own.
    void SetUp() override
    {
        OwnersTest::SetUp();
        // A skip or a fatal failure in the base SetUp ends only that function, not this one.
        // Without this check the inserts below would still run, on a session that may not have
        // been opened.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Values each herd.owner() starts from: a cattle owner of assistant 1 with contract U1. A
        // test's own lambda overrides them, for example GOVEDA = 0 for an owner the register must
        // leave out, or SHASIST = 2 for an owner of the other assistant.
        herd.ownerDefaults = [](VLASNICI &v) {
            v.GOVEDA = 1;
            v.SHASIST = 1;
            v.SH_UGOVORA = QStringLiteral("U1");
        };
        // Tests rely on these two being the only places: 00003 gives a place tab with no owners,
        // and 77777 is the place code that the forms must refuse.
        herd.place(QStringLiteral("00001"), QStringLiteral("Čačak")).place(QStringLiteral("00002"), QStringLiteral("Niš"));
        // Assistant 1 is the one the tests log in as and the one ownerDefaults gives to owners.
        // Assistant 2 exists so that an owner can belong to somebody else.
        ASSERT_TRUE(datatest::insertRow<Asist>(*session, [](Asist &a) { a.SHASIST = 1; a.NAZIV = QStringLiteral("Prvi"); }));
        ASSERT_TRUE(datatest::insertRow<Asist>(*session, [](Asist &a) { a.SHASIST = 2; a.NAZIV = QStringLiteral("Drugi"); }));
        ASSERT_TRUE(datatest::insertRow<Ugovori>(*session, [](Ugovori &u) { u.SH_UGOVORA = QStringLiteral("U1"); }));
    }

    // The windows' session with owner `code` in its VLASNICI buffer, as a list leaves it.
    void currentOwner(const QString &code) { WindowFixture::currentOwner<VLASNICI>(code); }

    // Loads animal `id` into the GRLA buffer of the windows' session, which the animal form and
    // the notes form take as the current animal. The ASSERTs end this helper alone, so a failed
    // fetch is reported while the calling test runs on.
    void currentAnimal(const QString &id)
    {
        // The key value goes into the buffer first, because fetch() looks the row up by what the
        // buffer holds for Po_IDG and then fills in the other fields.
        windows->record<GRLA>().IDG = id;
        ASSERT_TRUE(windows->access<GRLA>().open());
        ASSERT_TRUE(windows->access<GRLA>().fetch(GRLA::Key::Po_IDG));
    }

    // Text of a cell found by its column's heading, so a test need not know the column's position.
    // It relies on a row's texts standing in the order of the declared columns. With two equal
    // headings the first counts; an unknown heading yields a text naming it, which then shows up
    // in the failed comparison instead of passing for an empty cell.
    static QString column(const ui::RecordListView &list, int row, const QString &header)
    {
        const QList<ui::ListColumn> &columns = list.declaration().columns;
        for (int c = 0; c < columns.size(); ++c)
            if (columns[c].header == header)
                return list.row(row)->texts.value(c).trimmed();
        return QStringLiteral("<no column %1>").arg(header);
    }
};

// Follows the register through one session: the colours and the active box, the place tab, a query
// handed to a print, then the hidden deletion. The steps build on each other: the query set for
// the print is still in force when an owner is deleted, and the counts of 5 and 4 include owners
// that the filters hide.
TEST_P(OwnerWindowsTest, RegisterFiltersColoursAndHandsItsQueryToPrints)
{
    // The two dates lie on either side of the limit: a last control 31 days ago leaves Ana
    // uncoloured, 32 days ago turns Bora red. Ceca has no control date at all and is red as well.
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"),
               [](VLASNICI &v) { v.POSLEDNJAKONTROLA = today() - 31; })
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00002"),
               [](VLASNICI &v) { v.POSLEDNJAKONTROLA = today() - 32; })
        .owner(QStringLiteral("0003"), QStringLiteral("Ceca"), QStringLiteral("00002"))
        .owner(QStringLiteral("0004"), QStringLiteral("Dule"), QStringLiteral("00001"), [](VLASNICI &v) {
            // Dule is inactive and also long without a control, so he would qualify for both
            // colours. The list must show him grey (#c0c0c0), which proves that the inactive
            // colour wins over the red one.
            v.NEAKTIVAN = 1;
            v.POSLEDNJAKONTROLA = today() - 500;
        })
        .owner(QStringLiteral("0005"), QStringLiteral("Ema"), QStringLiteral("00001"), [](VLASNICI &v) { v.GOVEDA = 0; });
    // The start value differs from any query, so a print that was never started cannot be mistaken
    // for one that received an empty query.
    QString handed = QStringLiteral("<not called>");
    ui::ProcedureRegistry::program().add(QStringLiteral("IspisVlasnikaSifra"), ui::ProcedureKind::Report,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &c) {
                                             handed = c.handed.query;
                                             return ResponseCode::Completed;
                                         });
    names << QStringLiteral("IspisVlasnikaSifra");
    // The lambda given to run() is skipped when the window does not open, and then none of its
    // expectations would be checked. The flag, tested after run(), turns that silent case into a
    // failure.
    bool opened = false;
    run<BrowseVLASNICI>(QStringLiteral("BrowseVLASNICI"), RequestCode::None, [&](BrowseVLASNICI &w) {
        opened = true;
        ui::RecordListView &list = *w.list();
        // Writes the list as one line of names, each followed by its text colour if it has one,
        // for example "Ana Bora:#ff0000". It reads the rows anew at each call, so it can be used
        // after every change of filter, tab or query.
        const auto shown = [&] {
            QStringList out;
            for (int i = 0; i < list.rowCount(); ++i) {
                const QColor c = list.row(i)->colours.text;
                out << list.row(i)->texts.value(1).trimmed() + (c.isValid() ? QLatin1Char(':') + c.name() : QString());
            }
            return out.join(QLatin1Char(' '));
        };
        EXPECT_EQ(shown(), QStringLiteral("Ana Bora:#ff0000 Ceca:#ff0000"));
        // Unticking the box adds the inactive Dule but not Ema, whose GOVEDA is 0: the cattle
        // filter holds whatever the box says.
        w.activeBox()->setChecked(false);
        EXPECT_EQ(shown(), QStringLiteral("Ana Bora:#ff0000 Ceca:#ff0000 Dule:#c0c0c0"));
        w.activeBox()->setChecked(true);

        // The place tab: one place's owners.
        w.setPlace(QStringLiteral("00002"));
        // Order 2 is the tab by place and order 1 the tab by code. The place is set first, so the
        // tab reads the owners of 00002 as soon as it is chosen.
        list.setOrder(2);
        EXPECT_EQ(shown(), QStringLiteral("Bora:#ff0000 Ceca:#ff0000"));

        // The print of the code tab receives the list's query, once.
        list.setOrder(1);
        // The condition is on the joined place's name, not on a column of the owner. Place 00002
        // is Niš, so Bora and Ceca remain.
        ASSERT_TRUE(w.setQuery(QStringLiteral("UPPER(MES:NAZIV) = 'NIŠ'")));
        EXPECT_EQ(shown(), QStringLiteral("Bora:#ff0000 Ceca:#ff0000"));
        w.runAction(QStringLiteral("printCode"));
        // The comparison alone would also pass if both texts were empty, hence the check that
        // follows. The last of the three makes sure that the query was used up by this print and
        // does not reach the next procedure called.
        EXPECT_EQ(handed, w.currentQuery().text());
        EXPECT_FALSE(handed.isEmpty());
        EXPECT_TRUE(uitest::handedToNextCall(windows).query.isEmpty());

        // The deletion stays hidden until the alert key, and hides again after deleting the highlighted owner.
        EXPECT_FALSE(w.deleteShown());
        // While the deletion is hidden, its action must do nothing even when started directly. All
        // five owners are still stored, Dule and Ema among them though the list does not show
        // them.
        w.runAction(QStringLiteral("deleteOwner"));
        EXPECT_EQ(count(QStringLiteral("VLASNICI")), 5);
        // The shortcut is found by its object name and its signal emitted directly, so the test
        // needs neither a key event nor an active window.
        auto *key = w.window()->findChild<QShortcut *>(QStringLiteral("alertKey"));
        ASSERT_TRUE(key);
        emit key->activated();
        EXPECT_TRUE(w.deleteShown());
        list.setCurrentIndex(0);
        // The code is read from the row instead of being written into the test, because the query
        // still narrows the list to Bora and Ceca and row 0 is therefore not Ana. After the
        // deletion that code must be gone and exactly one row fewer stored.
        const QString highlighted = list.current()->texts.value(0).trimmed();
        w.runAction(QStringLiteral("deleteOwner"));
        EXPECT_FALSE(w.deleteShown());
        EXPECT_EQ(count(QStringLiteral("VLASNICI"), QStringLiteral("SH_VLASNIKA = :c"), {{QStringLiteral("c"), highlighted}}), 0);
        EXPECT_EQ(count(QStringLiteral("VLASNICI")), 4);
    });
    EXPECT_TRUE(opened) << messageTexts().join(QLatin1Char('|')).toStdString();
}

// The register and the owners by place show no View, Insert, Change or
// Delete of their own: the frame's toolbar and the list's keys open their
// owner form with each request.
TEST_P(OwnerWindowsTest, OwnerListsOpenTheirFormFromTheToolbarAndTheKeysOnly)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    // The list by place takes its place from the MESTA buffer, so the code must be there before
    // the window opens. The register does not depend on it.
    windows->record<MESTA>().SH_MESTA = QStringLiteral("00001");
    const struct { const char *list, *form; } lists[] = {
        {"BrowseVLASNICI", "UpdateVLASNICI"},
        {"BrowseVLASNICIByVLA:Po_ShMesta", "UpdateVLASNICI_M"},
    };
    for (const auto &l : lists) {
        SCOPED_TRACE(l.list);
        QList<RequestCode> requests;
        const QString form = QString::fromLatin1(l.form);
        ui::ProcedureRegistry::program().remove(form);
        ui::ProcedureRegistry::program().add(form, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                                             [&](const ui::ProcedureCall &c) {
                                                 requests << c.request;
                                                 return ResponseCode::Cancelled;
                                             });
        names << form;
        bool opened = false;
        run<ui::ListWindow>(QString::fromLatin1(l.list), RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            for (const char *name : {"view", "insert", "change", "delete"}) {
                SCOPED_TRACE(name);
                // The buttons must exist yet be hidden. isVisibleTo() asks whether a button would
                // show once its window does, so the answer does not depend on the window really
                // being on the screen.
                ASSERT_TRUE(w.button(QString::fromLatin1(name)));
                EXPECT_FALSE(w.button(QString::fromLatin1(name))->isVisibleTo(w.widget()));
            }
            ASSERT_GT(w.list()->rowCount(), 0);
            w.list()->setCurrentIndex(0);
            // Each way of asking is paired with the request the form must receive. Enter means
            // Change here because the list is opened to browse; opened with Select, the same key
            // picks the owner instead.
            const struct
            {
                const char *how;
                std::function<void()> act;
                RequestCode request;
            } ways[] = {
                {"toolbar Insert", [&] { w.toolbar().dispatch(ui::ToolbarAction::Insert); }, RequestCode::Insert},
                {"toolbar Change", [&] { w.toolbar().dispatch(ui::ToolbarAction::Change); }, RequestCode::Change},
                {"toolbar Delete", [&] { w.toolbar().dispatch(ui::ToolbarAction::Delete); }, RequestCode::Delete},
                {"key Insert", [&] { QTest::keyClick(w.list()->table(), Qt::Key_Insert); }, RequestCode::Insert},
                {"key Enter", [&] { QTest::keyClick(w.list()->table(), Qt::Key_Return); }, RequestCode::Change},
                {"key Delete", [&] { QTest::keyClick(w.list()->table(), Qt::Key_Delete); }, RequestCode::Delete},
            };
            for (const auto &way : ways) {
                SCOPED_TRACE(way.how);
                // Cleared before each way, so the comparison below demands exactly one call with
                // exactly this request; a form opened twice fails as well.
                requests.clear();
                way.act();
                EXPECT_EQ(requests, QList<RequestCode>{way.request});
            }
        });
        EXPECT_TRUE(opened) << messageTexts().join(QLatin1Char('|')).toStdString();
    }
}

// "RADNI LIST (junice)", "UGOVOR" and "VIDI GRLA" stay enabled on an empty
// list, where no owner is highlighted: each tells so and does nothing, never
// works on the owner an earlier tab left in the buffer; with an owner
// highlighted it runs for him, and one deleted meanwhile by another station
// is told, not used.
TEST_P(OwnerWindowsTest, ButtonsOfOneOwnerWantAHighlightedOwner)
{
    // One row for each button: its action, its caption as the messages quote it, the procedure it
    // starts, the words saying what was not done, and the owner deleted under it. Each button gets
    // another owner to delete, since one that is already gone could not be highlighted again.
    const struct
    {
        const char *action, *text, *procedure, *notDone, *gone;
    } buttons[] = {
        {"heifers", "RADNI LIST (junice)", "RadniListVlasnik", "radni list nije odštampan", "0003"},
        {"contract", "UGOVOR", "IspisUgovora", "ugovor nije odštampan", "0004"},
        {"animals", "VIDI GRLA", "BrowseGRLAByGRL:Po_Vlasniku", "grla nisu prikazana", "0005"},
    };
    // Bora is the owner highlighted for every button, so he is not among those deleted. He is also
    // the one left in the buffer when the list becomes empty, which makes a button working on a
    // stale buffer easy to see.
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00002"))
        .owner(QStringLiteral("0003"), QStringLiteral("Ceca"), QStringLiteral("00001"))
        .owner(QStringLiteral("0004"), QStringLiteral("Dule"), QStringLiteral("00001"))
        .owner(QStringLiteral("0005"), QStringLiteral("Ema"), QStringLiteral("00001"));
    QMap<QString, QStringList> called;   // procedure: the owners it ran for
    for (const auto &b : buttons) {
        const QString procedure = QString::fromLatin1(b.procedure);
        ui::ProcedureRegistry::program().remove(procedure);
        ui::ProcedureRegistry::program().add(procedure, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                                             [&called, procedure](const ui::ProcedureCall &c) {
                                                 // Notes the owner found in the buffer of the session
                                                 // the button passed on. That is what the real
                                                 // procedure would print or list, so a wrong owner
                                                 // shows here even if the right procedure was
                                                 // started.
                                                 called[procedure] << c.session->record<VLASNICI>().SH_VLASNIKA;
                                                 return ResponseCode::Completed;
                                             });
        names << procedure;
    }
    bool opened = false;
    run<BrowseVLASNICI>(QStringLiteral("BrowseVLASNICI"), RequestCode::None, [&](BrowseVLASNICI &w) {
        opened = true;
        ui::RecordListView &list = *w.list();
        // Highlights the row whose first column is `code`. The return uses the comma operator: the
        // row is selected, then true is returned. A code that is not listed gives false, which the
        // callers assert on.
        const auto highlight = [&](const QString &code) {
            for (int i = 0; i < list.rowCount(); ++i)
                if (list.row(i)->texts.value(0).trimmed() == code)
                    return list.setCurrentIndex(i), true;
            return false;
        };
        for (const auto &b : buttons) {
            SCOPED_TRACE(b.text);
            const QString action = QString::fromLatin1(b.action), procedure = QString::fromLatin1(b.procedure);
            const QString notDone = QString::fromUtf8(b.notDone);
            // Messages pile up over all the buttons, so each pass counts from where it began: no
            // message for a highlighted owner, one more after the empty list, two after the
            // deleted owner.
            const qsizetype told = messageTexts().size();
            // Undoes the empty place tab left by the previous button; without it the next pass
            // would start from place 00003.
            w.setPlace(QString());
            list.setOrder(1);
            ASSERT_TRUE(highlight(QStringLiteral("0002")));
            w.runAction(action);
            EXPECT_EQ(called.value(procedure), QStringList{QStringLiteral("0002")});
            EXPECT_EQ(messageTexts().size(), told) << messageTexts().join(QLatin1Char('|')).toStdString();

            // A place without cattle owners: the buffer still holds Bora.
            w.setPlace(QStringLiteral("00003"));
            list.setOrder(2);
            ASSERT_EQ(list.rowCount(), 0);
            ASSERT_TRUE(w.button(action));
            EXPECT_TRUE(w.button(action)->isEnabled());
            w.runAction(action);
            EXPECT_EQ(called.value(procedure), QStringList{QStringLiteral("0002")});
            ASSERT_EQ(messageTexts().size(), told + 1);
            EXPECT_EQ(messageTexts().last(), QStringLiteral("Nije izabran vlasnik: spisak je prazan, pa %1. Izaberite "
                                                            "vlasnika u spisku, pa pritisnite \"%2\" ponovo.")
                                                 .arg(notDone, QString::fromUtf8(b.text)));

            // Deleted by another station after the list read it.
            w.setPlace(QString());
            list.setOrder(1);
            ASSERT_TRUE(highlight(QString::fromLatin1(b.gone)));
            // The delete goes through the other session after the row was highlighted, so the list
            // still shows the owner. The button has to notice that the row is missing from the
            // table, not merely from its own list.
            data::Statement gone(*session, QStringLiteral("DELETE FROM {VLASNICI} WHERE SH_VLASNIKA = :c"));
            gone.bind(QStringLiteral("c"), QString::fromLatin1(b.gone));
            ASSERT_TRUE(gone.exec());
            w.runAction(action);
            EXPECT_EQ(called.value(procedure), QStringList{QStringLiteral("0002")});
            ASSERT_EQ(messageTexts().size(), told + 2);
            EXPECT_EQ(messageTexts().last(),
                      QStringLiteral("Izabrani vlasnik više ne postoji (u međuvremenu ga je obrisao drugi korisnik), pa "
                                     "%1. Izaberite vlasnika u osveženom spisku.")
                          .arg(notDone));
        }
    });
    EXPECT_TRUE(opened) << messageTexts().join(QLatin1Char('|')).toStdString();
}

// The owner register's pop-up menu repeats its buttons in its own order on
// every tab, the prints by code and by place first, each entry starting its
// button's procedure; the owner's living animals offer the two production
// buttons only.
TEST_P(OwnerWindowsTest, PopUpMenusRepeatTheirButtons)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"));
    // The order is part of what is checked. The first two entries share the caption "ISPIS" and
    // can be told apart only by their procedures, which is why these are compared separately
    // below.
    const QStringList registerMenu{
        QStringLiteral("ISPIS"), QStringLiteral("ISPIS"), QStringLiteral("PRIJAVA PODSTICAJ"), QStringLiteral("EKSPORT -> VLASNICI"),
        QStringLiteral("IZVOD"), QStringLiteral("RADNI LIST sa barkodom"), QStringLiteral("VIDI PODMLADAK"),
        QStringLiteral("SPISAK ZA TETOVIRANJE"), QStringLiteral("PRIJAVA"), QStringLiteral("Podaci o vlasniku"),
        QStringLiteral("FAKTURE"), QStringLiteral("FARM LIST"), QStringLiteral("UGOVOR KVIRN"), QStringLiteral("DOPUNA IZV."),
        QStringLiteral("ZAHTEV ZEM."), QStringLiteral("PREGLED OSEMENJAVANJA"), QStringLiteral("KOORDINACIJA"),
        QStringLiteral("LAKTACIJE"), QStringLiteral("KREIRAJ REGISTRACIONI FAJL ZA FARMU"), QStringLiteral("&HIDovi"),
        QStringLiteral("SMOTRA")};
    // menuActions() gives positions in the declaration's action list, in menu order. The captions
    // are looked up through them, and the procedures too when a list is passed in, so both lists
    // run in step.
    const auto menuOf = [](const ui::ListWindow &w, QStringList *procedures = nullptr) {
        QStringList texts;
        for (int i : w.menuActions()) {
            texts << w.declaration().actions[i].text;
            if (procedures)
                *procedures << w.declaration().actions[i].procedure;
        }
        return texts;
    };
    bool opened = false;
    run<BrowseVLASNICI>(QStringLiteral("BrowseVLASNICI"), RequestCode::None, [&](BrowseVLASNICI &w) {
        opened = true;
        // The menu must be the same on all three tabs, though the visible print button changes
        // with the tab.
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(tab);
            w.list()->setOrder(tab);
            QStringList procedures;
            EXPECT_EQ(menuOf(w, &procedures), registerMenu);
            EXPECT_EQ(procedures.mid(0, 2), (QStringList{QStringLiteral("IspisVlasnikaSifra"), QStringLiteral("IspisVlasnikaMesto")}));
            // One "ISPIS" button stands, the tab's own.
            int prints = 0;
            // Each match adds 1 through the bool, so `prints` is the number of visible "ISPIS"
            // buttons. Hidden ones belonging to other tabs are found by findChildren() too and
            // must not be counted.
            for (const QPushButton *b : w.window()->findChildren<QPushButton *>())
                prints += b->text() == QStringLiteral("ISPIS") && b->isVisibleTo(w.window());
            EXPECT_EQ(prints, 1);
        }
    });
    EXPECT_TRUE(opened);
    // Both animal lists take their owner from the VLASNICI buffer, so it is filled before they
    // open. `opened` is set back before each run, otherwise the previous window's true would cover
    // for one that did not open.
    currentOwner(QStringLiteral("0001"));
    opened = false;
    run<OwnerLivingAnimals>(QStringLiteral("VidiGrlaVlasnika"), RequestCode::None, [&](OwnerLivingAnimals &w) {
        opened = true;
        EXPECT_EQ(menuOf(w), (QStringList{QStringLiteral("PROIZVODNJA MLEKA"), QStringLiteral("PROIZVODNJA TELADI")}));
    });
    EXPECT_TRUE(opened);
    opened = false;
    run<OwnerAnimals>(QStringLiteral("BrowseGRLAByGRL:Po_Vlasniku"), RequestCode::None, [&](OwnerAnimals &w) {
        opened = true;
        EXPECT_EQ(menuOf(w),
                  (QStringList{QStringLiteral("PROIZVODNJA &MLEKA"), QStringLiteral("PROIZVODNJA &TELADI"), QStringLiteral("MATIČNI LIST"),
                               QStringLiteral("ZAKLJUČENE LAKTACIJE"), QStringLiteral("&OSEMENJEVANJE"),
                               QStringLiteral("PROIZVODNJA MLEKA (Majke)"), QStringLiteral("TABELA 1"), QStringLiteral("LINEARNE OCENE"),
                               QStringLiteral("POREKLO"), QStringLiteral("&LEČENJE"), QStringLiteral("L.O. HF"), QStringLiteral("L.O. SIM"),
                               QStringLiteral("BLANKO KARTON (L)"), QStringLiteral("PROIZVODNI LISTOVI"),
                               QStringLiteral("Napomena na radnom listu za grlo")}));
    });
    EXPECT_TRUE(opened);
}

// The contract placeholders' button of the owner register and the animal's
// note button of the owner's animals show an icon alone, their tip saying
// what they open.
TEST_P(OwnerWindowsTest, IconButtonsShowTheirIconAlone)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"));
    // Shared check for an icon button. The ASSERT leaves the lambda when the button is missing, so
    // the lines after it do not dereference null, and the test goes on to the next window.
    const auto expectIconAlone = [](const QPushButton *b, const QString &tip) {
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->text().isEmpty()) << b->text().toStdString();
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_EQ(b->toolTip(), tip);
    };
    bool opened = false;
    run<BrowseVLASNICI>(QStringLiteral("BrowseVLASNICI"), RequestCode::None, [&](BrowseVLASNICI &w) {
        opened = true;
        expectIconAlone(w.button(QStringLiteral("markers")), QStringLiteral("Oznake u tekstu ugovora"));
    });
    EXPECT_TRUE(opened);
    currentOwner(QStringLiteral("0001"));
    opened = false;
    run<OwnerAnimals>(QStringLiteral("BrowseGRLAByGRL:Po_Vlasniku"), RequestCode::None, [&](OwnerAnimals &w) {
        opened = true;
        expectIconAlone(w.button(QStringLiteral("note")), QStringLiteral("Napomena na radnom listu za grlo"));
    });
    EXPECT_TRUE(opened);
}

// The interval is the evening milking minus the morning one, in hours: 06:00 to 18:30 gives 12.5.
// It is worked out while the form is open, as a time is accepted, and must then reach the stored
// row.
TEST_P(OwnerWindowsTest, FormComputesTheMilkingInterval)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    currentOwner(QStringLiteral("0001"));
    const ResponseCode r = run<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI"), RequestCode::Change, [&](UpdateVLASNICI &f) {
        // typeText() puts the text into the field and accept() takes it over, as leaving the entry
        // would. The interval is read after the second accept, when both times are known.
        f.field(V::JMUZA)->typeText(QStringLiteral("06:00"));
        EXPECT_TRUE(f.field(V::JMUZA)->accept());
        f.field(V::VMUZA)->typeText(QStringLiteral("18:30"));
        EXPECT_TRUE(f.field(V::VMUZA)->accept());
        EXPECT_DOUBLE_EQ(f.record<VLASNICI>().INTERVAL, 12.5);
        // An evening before the morning leaves the interval as it is.
        f.field(V::VMUZA)->typeText(QStringLiteral("05:00"));
        EXPECT_TRUE(f.field(V::VMUZA)->accept());
        EXPECT_DOUBLE_EQ(f.record<VLASNICI>().INTERVAL, 12.5);
        // The evening is put right before saving, so the stored times and the interval belong
        // together. The value read back from the table afterwards proves that the computed field
        // is saved and not merely shown.
        f.field(V::VMUZA)->typeText(QStringLiteral("18:30"));
        EXPECT_TRUE(f.field(V::VMUZA)->accept());
        EXPECT_TRUE(f.pressOk()) << messageTexts().join(QLatin1Char('|')).toStdString();
    });
    EXPECT_EQ(r, ResponseCode::Completed) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_DOUBLE_EQ(value(QStringLiteral("VLASNICI"), QStringLiteral("INTERVAL"), QStringLiteral("SH_VLASNIKA = '0001'")).toDouble(),
                     12.5);
}

// Each owner form looks its own codes up: the full form picks the place, the
// assistant, the method, the housing method and the contract type from their
// lists; the short form only the assistant and the contract type, so a place
// typed there that does not exist is refused without a list, and an empty
// place passes.
TEST_P(OwnerWindowsTest, OwnerFormsLookUpTheirOwnCodes)
{
    ui::registerPicker(MESTA::def(), QStringLiteral("BrowseMesta"));
    int placeLists = 0;
    ui::ProcedureRegistry::program().remove(QStringLiteral("BrowseMesta"));
    ui::ProcedureRegistry::program().add(QStringLiteral("BrowseMesta"), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                                         [&](const ui::ProcedureCall &) {
                                             ++placeLists;
                                             return ResponseCode::Cancelled;
                                         });
    names << QStringLiteral("BrowseMesta");
    // The full form goes first and stores nothing, so the check for an empty owner table holds in
    // both passes. The short form's insert of owner 0009 comes last.
    const struct { const char *form; bool full; } forms[] = {{"UpdateVLASNICI", true}, {"UpdateVLASNICI_M", false}};
    for (const auto &c : forms) {
        SCOPED_TRACE(c.form);
        const QString form = QString::fromLatin1(c.form);
        const struct { const char *button; bool shown; } buttons[] = {
            {"SH_MESTALookup", c.full}, {"SHASISTLookup", true}, {"SHMETODELookup", c.full},
            {"NACINDRZANJALookup", c.full}, {"SH_UGOVORALookup", true}};
        // Opens the form to insert owner 0009 with the given place and presses OK; the other codes
        // exist, so the place alone decides the outcome. When OK is refused the form stays open,
        // and run() then reports Cancelled.
        const auto insert = [&](const QString &place, bool lookAtButtons) {
            // A blank record, so nothing from the previous run's owner remains in the form's
            // buffer.
            windows->record<VLASNICI>() = VLASNICI();
            return run<ui::FormWindow>(form, RequestCode::Insert, [&](ui::FormWindow &f) {
                if (lookAtButtons) {
                    for (const auto &b : buttons) {
                        SCOPED_TRACE(b.button);
                        auto *button = f.window()->findChild<QToolButton *>(QString::fromLatin1(b.button));
                        // A lookup button that does not exist and one that is hidden count alike
                        // as not shown; the test does not care which way a form leaves it out.
                        EXPECT_EQ(button && !button->isHidden(), b.shown);
                    }
                }
                f.field(V::SH_VLASNIKA)->typeText(QStringLiteral("0009"));
                f.field(V::SH_MESTA)->typeText(place);
                f.field(V::SHASIST)->typeText(QStringLiteral("1"));
                f.field(V::SH_UGOVORA)->typeText(QStringLiteral("U1"));
                f.pressOk();
            });
        };
        placeLists = 0;
        EXPECT_EQ(insert(QStringLiteral("77777"), true), ResponseCode::Cancelled);
        // The same unknown place is refused in two ways: the full form opens the list of places
        // once and gets no choice, the short form refuses without opening any list.
        EXPECT_EQ(placeLists, c.full ? 1 : 0);
        EXPECT_EQ(count(QStringLiteral("VLASNICI")), 0);
        if (!c.full) {
            EXPECT_EQ(insert(QString(), false), ResponseCode::Completed) << messageTexts().join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(placeLists, 0);
            EXPECT_EQ(count(QStringLiteral("VLASNICI"), QStringLiteral("SH_VLASNIKA = '0009'")), 1);
        }
    }
}

// A personal number is digits: a letter in it is refused naming the field, and
// the row keeps the number it had.
TEST_P(OwnerWindowsTest, LettersInThePersonalNumberAreRefused)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    currentOwner(QStringLiteral("0001"));
    run<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI"), RequestCode::Change, [&](UpdateVLASNICI &f) {
        // The bad number is tried twice, by accepting the field and by pressing OK, since a save
        // must not get past a field that was refused. Correcting the text is then enough for the
        // same form to save.
        f.field(V::JMBG)->typeText(QStringLiteral("0101990A10005"));
        EXPECT_FALSE(f.field(V::JMBG)->accept());
        EXPECT_FALSE(f.pressOk());
        f.field(V::JMBG)->typeText(QStringLiteral("0101990710005"));
        EXPECT_TRUE(f.pressOk()) << messageTexts().join(QLatin1Char('|')).toStdString();
    });
    const QStringList texts = messageTexts();
    ASSERT_FALSE(texts.isEmpty());
    // Several refusals may have been told, so the first message is compared. It must name the
    // field and quote the text as it was typed.
    EXPECT_EQ(texts.first(), QString::fromUtf8("JMBG: „0101990A10005“ sme da sadrži samo cifre."));
    EXPECT_EQ(value(QStringLiteral("VLASNICI"), QStringLiteral("JMBG"), QStringLiteral("SH_VLASNIKA = '0001'")).toString(),
              QStringLiteral("0101990710005"));
}

// The owner forms, full and short, close with "&OK" and "&Cancel" alone:
// they have no help to show.
TEST_P(OwnerWindowsTest, OwnerFormsShowOkAndCancelOnly)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    // Captions of the closing buttons that would be visible, looked up by name in a fixed order. A
    // visible help button would add a third entry and fail the comparison; a missing one is simply
    // passed over.
    const auto closing = [](ui::FormWindow &f) {
        QStringList shown;
        for (const char *name : {"ok", "cancel", "help"}) {
            auto *b = f.widget()->findChild<QPushButton *>(QString::fromLatin1(name));
            if (b && b->isVisibleTo(f.widget()))
                shown << b->text();
        }
        return shown;
    };
    const QStringList expected = {QStringLiteral("&OK"), QStringLiteral("&Cancel")};
    for (const RequestCode request : {RequestCode::Insert, RequestCode::Change}) {
        SCOPED_TRACE(int(request));
        // The owner is loaded again before each form, as the previous run may have changed the
        // buffer, above all one opened to insert.
        currentOwner(QStringLiteral("0001"));
        bool opened = false;
        run<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI"), request, [&](UpdateVLASNICI &f) {
            opened = true;
            EXPECT_EQ(closing(f), expected);
            f.pressCancel();
        });
        EXPECT_TRUE(opened);
        currentOwner(QStringLiteral("0001"));
        opened = false;
        run<UpdateVLASNICI_M>(QStringLiteral("UpdateVLASNICI_M"), request, [&](UpdateVLASNICI_M &f) {
            opened = true;
            EXPECT_EQ(closing(f), expected);
            f.pressCancel();
        });
        EXPECT_TRUE(opened);
    }
}

// Each document's "..." opens its file dialog in its own folder under the
// program's working folder, in the full and the short form alike; the path
// picked is stored, and a cancelled dialog empties it.
TEST_P(OwnerWindowsTest, DocumentDialogsStartInTheWorkingFoldersDocumentFolders)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    QStringList starts;
    QString answer = QStringLiteral("lk/ana.pdf");
    // Answers in place of the real file dialog and notes the folder each one would start in.
    // `answer` is captured by reference, so the test can change it between clicks; an empty text
    // stands for a cancelled dialog.
    ui::FileDialogs::setAnswerer([&](ui::FileDialogs::Kind, const QString &, const QString &start) {
        starts << QDir::cleanPath(start);
        return answer;
    });
    // The answerer is global and refers to local variables of this test. The guard removes it
    // however the test ends, so later tests cannot call into variables that no longer exist.
    const auto restore = qScopeGuard([] { ui::FileDialogs::setAnswerer({}); });
    const auto click = [](ui::FormWindow &f, const char *button) {
        auto *b = f.widget()->findChild<QPushButton *>(QString::fromLatin1(button));
        ASSERT_NE(b, nullptr) << button;
        b->click();
    };
    currentOwner(QStringLiteral("0001"));
    run<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI"), RequestCode::Change, [&](UpdateVLASNICI &f) {
        click(f, "file_lk");
        // The path is stored with the separators of the running system, so the expected text is
        // converted too: lk/ana.pdf becomes lk\ana.pdf on Windows.
        EXPECT_EQ(f.record<VLASNICI>().JMBGFILE, QDir::toNativeSeparators(QStringLiteral("lk/ana.pdf")));
        answer.clear();
        click(f, "file_bpg");
        EXPECT_TRUE(f.record<VLASNICI>().BPGFILE.isEmpty());
        EXPECT_TRUE(f.pressOk()) << messageTexts().join(QLatin1Char('|')).toStdString();
    });
    currentOwner(QStringLiteral("0001"));
    run<UpdateVLASNICI_M>(QStringLiteral("UpdateVLASNICI_M"), RequestCode::Change, [&](UpdateVLASNICI_M &f) {
        click(f, "file_racun");
        f.pressCancel();
    });
    const QDir here = QDir::current();
    // The folders were noted in the order of the clicks: lk and bpg from the full form, racun from
    // the short one. Both sides go through cleanPath(), so a different spelling of the same path
    // does not matter.
    EXPECT_EQ(starts, (QStringList{QDir::cleanPath(here.filePath(QStringLiteral("lk"))),
                                   QDir::cleanPath(here.filePath(QStringLiteral("bpg"))),
                                   QDir::cleanPath(here.filePath(QStringLiteral("racun")))}));
    EXPECT_EQ(value(QStringLiteral("VLASNICI"), QStringLiteral("JMBGFILE"), QStringLiteral("SH_VLASNIKA = '0001'")).toString(),
              QDir::toNativeSeparators(QStringLiteral("lk/ana.pdf")));
}

// A value typed wrong is refused where it is typed and the save stops, with
// the owner row as it was; what was typed stays in the form to be mended.
TEST_P(OwnerWindowsTest, ValuesTypedWrongAreRefusedAndNothingIsStored)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    // Each case pairs a field of the form with its column and a text that field must refuse. The
    // contract day is written like a proper date, but February has no 31st, so a check of the
    // pattern alone would let it through.
    const struct { const char *what; int field; const char *typed; const char *column; } cases[] = {
        {"a farm number with a letter", V::BPG, "70000000000X", "BPG"},
        {"a contract day that is no day", V::DATUMUGOVORA, "31/02/24", "DATUMUGOVORA"},
        {"a milking time past midnight", V::JMUZA, "25:70", "JMUZA"},
        {"an interval that is no number", V::INTERVAL, "dva", "INTERVAL"},
        {"a laboratory code that is no number", V::SHKVIRN, "12a", "SHKVIRN"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        currentOwner(QStringLiteral("0001"));
        // The column's value before the form opens. Comparing with it afterwards works for any
        // type of column and needs no knowledge of its default.
        const QVariant stored = value(QStringLiteral("VLASNICI"), QString::fromLatin1(c.column), QStringLiteral("SH_VLASNIKA = '0001'"));
        run<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI"), RequestCode::Change, [&](UpdateVLASNICI &f) {
            // A valid change is made beside the wrong one. The name must still be "Ana" in the
            // table afterwards, which shows that the whole save stopped and not just the refused
            // field, while the form keeps "Ana Nova".
            f.field(V::IME)->typeText(QStringLiteral("Ana Nova"));
            f.field(c.field)->typeText(QString::fromUtf8(c.typed));
            EXPECT_FALSE(f.pressOk());
            EXPECT_EQ(f.field(V::IME)->editValue().toString(), QStringLiteral("Ana Nova"));
        });
        EXPECT_EQ(value(QStringLiteral("VLASNICI"), QStringLiteral("IME"), QStringLiteral("SH_VLASNIKA = '0001'")).toString(),
                  QStringLiteral("Ana"));
        EXPECT_EQ(value(QStringLiteral("VLASNICI"), QString::fromLatin1(c.column), QStringLiteral("SH_VLASNIKA = '0001'")), stored);
    }
}

// Making an owner inactive also offers to cull his animals, and both writes must succeed or fail
// together. The test first has the engine refuse the animals' update, then allows it and repeats
// the same steps, and last saves the inactive owner once more.
TEST_P(OwnerWindowsTest, DeactivatingCullsTheLiveAnimalsWithTheOwnerRow)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"))
        .animal(QStringLiteral("RS02"), QStringLiteral("0001"), [](GRLA &g) {
            g.STATUS = QStringLiteral("I");
            g.NACINIZLUCENJA = QStringLiteral("Uginula");
            g.DATIM_IZLUCENJA = core::dayNumber(2021, 5, 5);
        });
    // Ticks the inactive box in a freshly loaded owner form and presses OK. The reload matters for
    // the second call: the failed save may have left the ticked value in the buffer, whereas the
    // form must start from the stored 0.
    const auto deactivate = [&] {
        currentOwner(QStringLiteral("0001"));
        return run<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI"), RequestCode::Change, [&](UpdateVLASNICI &f) {
            f.field(V::NEAKTIVAN)->setEditValue(1);
            f.field(V::NEAKTIVAN)->commit();
            f.pressOk();
        });
    };

    // A write of the animals refused: the save fails and the owner stays active.
    refuseWrites(QStringLiteral("GRLA"), QStringLiteral("UPDATE"));
    // The question about the animals is asked and the culling tried before the save fails. The
    // owner's row is then still active and RS02 remains the single culled animal, so no half of
    // the change was kept.
    EXPECT_EQ(deactivate(), ResponseCode::Cancelled);
    EXPECT_TRUE(messageTexts().contains(QStringLiteral("Želite li da izlučite sva grla vlasnika?")));
    EXPECT_EQ(value(QStringLiteral("VLASNICI"), QStringLiteral("NEAKTIVAN"), QStringLiteral("SH_VLASNIKA = '0001'")).toInt(), 0);
    EXPECT_EQ(count(QStringLiteral("GRLA"), QStringLiteral("STATUS = 'I'")), 1);

    // Lifts the refusal, so the second attempt differs from the first in nothing but the engine's
    // consent.
    allowStatements(QStringLiteral("GRLA"));
    EXPECT_EQ(deactivate(), ResponseCode::Completed) << messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(value(QStringLiteral("VLASNICI"), QStringLiteral("NEAKTIVAN"), QStringLiteral("SH_VLASNIKA = '0001'")).toInt(), 1);
    // Compared as text, one row per animal: RS01 gets status I, the reason "Prekid kontrole" and
    // today's date, while RS02 keeps what it had.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, STATUS, NACINIZLUCENJA, DATIM_IZLUCENJA FROM {GRLA} ORDER BY IDG")).join(QLatin1Char(' ')),
              QStringLiteral("RS01|I|Prekid kontrole|%1 RS02|I|Uginula|%2").arg(today()).arg(core::dayNumber(2021, 5, 5)));

    // Saving the inactive owner again asks nothing.
    const qsizetype asked = messageTexts().size();
    currentOwner(QStringLiteral("0001"));
    EXPECT_EQ(run<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI"), RequestCode::Change, [](UpdateVLASNICI &f) { f.pressOk(); }),
              ResponseCode::Completed);
    EXPECT_EQ(messageTexts().size(), asked);
}

// One animal for each colour of the owner's list, plus one uncoloured. The test checks the texts
// and colours, the counters with and without culled animals, the tips of the headings, and finally
// the dates that opening the list writes back to the animals.
TEST_P(OwnerWindowsTest, OwnersAnimalsColoursServicePeriodsAndCounters)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    // Adds an animal with common values, then lets `more` change them; it runs last, so its values
    // win. N001 changes nothing and stands uncoloured, which makes these values the neutral case
    // that the other animals depart from.
    const auto animal = [&](const char *id, std::function<void(GRLA &)> more) {
        herd.animal(QString::fromLatin1(id), QStringLiteral("0001"), [&](GRLA &g) {
            g.CS4 = QString::fromLatin1(id);
            g.DATUMLO = 1;
            g.RBR = 3;
            g.ZADNJALAKT = 1;
            more(g);
        });
    };
    animal("C001", [](GRLA &g) { g.STATUS = QStringLiteral("I"); g.JUNICA = 1; });
    // The two heifers differ in DATUM alone, 800 against 100 days ago, and that is enough to give
    // them different colours: #008080 for H001 and #0000ff for H002.
    animal("H001", [](GRLA &g) { g.JUNICA = 1; g.DATUM = today() - 800; g.RBR = 0; });
    animal("H002", [](GRLA &g) { g.JUNICA = 1; g.DATUM = today() - 100; g.RBR = 0; });
    animal("F001", [](GRLA &g) { g.RBR = 1; g.DATUMLO = 0; g.ZADNJALAKT = 0; });
    animal("D001", [](GRLA &g) { g.RBR = 2; g.ZADNJALAKT = 2; });
    animal("N001", [](GRLA &) {});
    // F001 was inseminated after calving: from 1 March to 15 April 2024 is 45 days, the service
    // period expected below. D001's insemination of 1 December 2023 is older than the calving of 1
    // February 2024, so it must not be shown as that calving's insemination.
    herd.calving(QStringLiteral("F001"), core::dayNumber(2024, 3, 1), 1)
        .insemination(QStringLiteral("F001"), core::dayNumber(2024, 4, 15))
        .calving(QStringLiteral("D001"), core::dayNumber(2023, 1, 10), 1)
        .calving(QStringLiteral("D001"), core::dayNumber(2024, 2, 1), 2)
        .insemination(QStringLiteral("D001"), core::dayNumber(2023, 12, 1));   // before the last calving
    currentOwner(QStringLiteral("0001"));
    bool opened = false;
    run<OwnerAnimals>(QStringLiteral("BrowseGRLAByGRL:Po_Vlasniku"), RequestCode::None, [&](OwnerAnimals &w) {
        opened = true;
        ui::RecordListView &list = *w.list();
        QStringList shown;
        for (int i = 0; i < list.rowCount(); ++i) {
            const QColor c = list.row(i)->colours.text;
            // Each row becomes "name:colour:service period:insemination date", with "-" for no
            // colour. "H001:#008080::" is thus a coloured animal with both day columns empty.
            shown << list.row(i)->texts.value(0).trimmed() + QLatin1Char(':') + (c.isValid() ? c.name() : QStringLiteral("-")) +
                         QLatin1Char(':') + column(list, i, QStringLiteral("SP")) + QLatin1Char(':') +
                         column(list, i, QStringLiteral("DATUM O"));
        }
        EXPECT_EQ(shown.join(QLatin1Char(' ')),
                  QStringLiteral("D001:#008000:121: F001:#ff0000:45:15/04/24 H001:#008080:: H002:#0000ff:: N001:-::"));
        // The counters stand in the order of their captions: all, active, culled, cows, heifers.
        // Of the five animals shown, D001, F001 and N001 are the 3 cows and H001 and H002 the 2
        // heifers. The culled C001 is left out while the box is ticked.
        EXPECT_EQ(w.counters(), (QList<qint64>{5, 5, 0, 3, 2}));
        // The counters stand under the list with their captions, and no box turns them off.
        QStringList captions;
        for (const QLabel *label : w.window()->findChildren<QLabel *>())
            if (label->isVisibleTo(w.window()))
                captions << label->text();
        for (const char *caption : {"Ukupno grla:", "Ukupno akt.", "Izl.", "Krava:", "Junica:"})
            EXPECT_TRUE(captions.contains(QString::fromUtf8(caption))) << caption;
        for (const QCheckBox *box : w.window()->findChildren<QCheckBox *>())
            EXPECT_FALSE(box->isVisibleTo(w.window()) && box->text() == QStringLiteral("TOTAL"));
        // The headers' tips: the sire's breed mark, the last calving, the service period, the herd-book mark.
        const QAbstractItemModel *model = list.model();
        // Collects "heading=tip" for the columns that have a tip. The first expected entry begins
        // with "=" because that column has a tip but no heading.
        QStringList tips;
        for (int c = 0; c < model->columnCount(); ++c)
            if (const QString tip = model->headerData(c, Qt::Horizontal, Qt::ToolTipRole).toString(); !tip.isEmpty())
                tips << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() + QLatin1Char('=') + tip;
        EXPECT_EQ(tips, (QStringList{QStringLiteral("=OTAC JE DRUGE RASE"), QStringLiteral("DATUM T=DATUM POSLEDNJEG TELENJA"),
                                     QStringLiteral("SP=BROJ DANA SP"), QStringLiteral("hb=IZBACI SA SPISKA ZA HB BROJ")}));
        // Unticking the box brings in C001: 6 in all and 1 culled. The number of heifers stays 2
        // although C001 has JUNICA set, so a culled animal is counted as culled and not as a
        // heifer too.
        w.activeBox()->setChecked(false);
        EXPECT_EQ(list.rowCount(), 6);
        EXPECT_EQ(list.row(0)->colours.text, QColor(0xC0, 0xC0, 0xC0));   // culled, though a heifer
        EXPECT_EQ(w.counters(), (QList<qint64>{6, 5, 1, 3, 2}));
    });
    EXPECT_TRUE(opened) << messageTexts().join(QLatin1Char('|')).toStdString();
    // The dates the list showed were written: the last calving, and no insemination older than it.
    EXPECT_EQ(value(QStringLiteral("GRLA"), QStringLiteral("DATUM_T"), QStringLiteral("IDG = 'D001'")).toInt(),
              core::dayNumber(2024, 2, 1));
    // The older insemination is left out of the stored row as well as the list: the column stays 0
    // for D001.
    EXPECT_EQ(value(QStringLiteral("GRLA"), QStringLiteral("DATUM_O"), QStringLiteral("IDG = 'D001'")).toInt(), 0);
}

// VidiGrlaVlasnika: the owner's living animals under his name and place, a
// live heifer in blue; culled animals never.
TEST_P(OwnerWindowsTest, OwnersLivingAnimalsUnderHisNameAndPlace)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"), [](GRLA &g) { g.TETOVIR_GR = QStringLiteral("T1"); })
        .animal(QStringLiteral("RS02"), QStringLiteral("0001"), [](GRLA &g) {
            g.TETOVIR_GR = QStringLiteral("T2");
            g.JUNICA = 1;
        })
        .animal(QStringLiteral("RS03"), QStringLiteral("0001"), [](GRLA &g) {
            g.TETOVIR_GR = QStringLiteral("T3");
            g.STATUS = QStringLiteral("I");
        });
    currentOwner(QStringLiteral("0001"));
    windows->record<MESTA>().NAZIV = QStringLiteral("Čačak");
    bool opened = false;
    run<OwnerLivingAnimals>(QStringLiteral("VidiGrlaVlasnika"), RequestCode::None, [&](OwnerLivingAnimals &w) {
        opened = true;
        // The ASSERT keeps a missing heading from being dereferenced. The heading is the owner's
        // name, three spaces and the place's name, and indexOf() would give -1 if the label were
        // not in the area above the list.
        ASSERT_TRUE(w.heading());
        EXPECT_EQ(w.heading()->text(), QStringLiteral("Ana   Čačak"));
        EXPECT_GE(w.topArea()->indexOf(w.heading()), 0);
        ui::RecordListView &list = *w.list();
        // RS03 is culled and therefore missing. Of the two left, RS01 has no colour and RS02, a
        // heifer, is blue.
        ASSERT_EQ(list.rowCount(), 2);
        EXPECT_EQ(list.row(0)->texts.value(0).trimmed(), QStringLiteral("RS01"));
        EXPECT_FALSE(list.row(0)->colours.text.isValid());
        EXPECT_EQ(list.row(1)->colours.text, QColor(0, 0, 255));
    });
    EXPECT_TRUE(opened) << messageTexts().join(QLatin1Char('|')).toStdString();
}

// An animal belongs to the assistant of its owner. Logged in as assistant 1, the user may open
// RS01, whose owner has SHASIST 1, but neither change nor view RS02, whose owner has SHASIST 2.
// Inserting is allowed even with RS02 in the buffer, since the new animal is not the one being
// refused.
TEST_P(OwnerWindowsTest, AnimalFormOpensOnlyTheUsersOwnAnimals)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00001"), [](VLASNICI &v) { v.SHASIST = 2; })
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"))
        .animal(QStringLiteral("RS02"), QStringLiteral("0002"));
    state->setLogin({QStringLiteral("1"), QStringLiteral("Prvi"), false, true, false});
    // Tells whether the form opened at all: the lambda runs for an open window, so a refusal
    // before opening leaves `opened` false. The animal is loaded again each time because the form
    // works on the same buffer.
    const auto opens = [&](const char *id, RequestCode request) {
        currentAnimal(QString::fromLatin1(id));
        bool opened = false;
        run<UpdateGRLA>(QStringLiteral("UpdateGRLA_M"), request, [&](UpdateGRLA &) { opened = true; });
        return opened;
    };
    EXPECT_TRUE(opens("RS01", RequestCode::Change));
    EXPECT_FALSE(opens("RS02", RequestCode::Change));
    EXPECT_FALSE(opens("RS02", RequestCode::View));
    EXPECT_TRUE(messageTexts().contains(ui::formAccessRefusedText()));
    EXPECT_TRUE(opens("RS02", RequestCode::Insert));
    // The same assistant with the first of the three flags set: RS02, refused above, now opens to
    // be changed.
    state->setLogin({QStringLiteral("1"), QStringLiteral("Prvi"), true, true, false});
    EXPECT_TRUE(opens("RS02", RequestCode::Change));
}

// The owner view's animal form says on "Ostalo" why the animal is off the
// herd-book number and extract lists, and has no picture entry; the
// register's own form is the other way round.
TEST_P(OwnerWindowsTest, TheOwnerViewsAnimalFormGivesTheReasonBesideTheListMark)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"));
    QHash<QString, QStringList> all;
    // Opens the form by name and returns four prompts from the list mark onwards, in the order of
    // the fields; an empty list means that the mark was not found. All the prompts are kept in
    // `all`, for the check on the picture entry.
    const auto prompts = [&](const QString &name) {
        currentAnimal(QStringLiteral("RS01"));
        QStringList seen;
        run<UpdateGRLA>(name, RequestCode::View, [&](UpdateGRLA &form) {
            for (const ui::FormField *f : form.fields())
                seen << f->prompt();
        });
        all[name] = seen;
        const qsizetype at = seen.indexOf(u"IZBACI SA SPISKA ZA HB BROJ I IZVODA"_s);
        return at < 0 ? QStringList() : seen.mid(at, 4);
    };
    EXPECT_EQ(prompts(QStringLiteral("UpdateGRLA_M")),
              (QStringList{u"IZBACI SA SPISKA ZA HB BROJ I IZVODA"_s, u"RAZLOG:"_s, u"DOPUNA IZVODA"_s,
                           u"IZBACI SA SPISKA ZA PROMENU VLASNIKA"_s}));
    // The prompt right after the mark. In the register's own form it is already "DOPUNA IZVODA",
    // so no reason stands between them. value(1) gives an empty text if the mark was missing,
    // which fails the comparison instead of crashing.
    EXPECT_EQ(prompts(QStringLiteral("UpdateGRLA")).value(1), u"DOPUNA IZVODA"_s);
    EXPECT_FALSE(all.value(u"UpdateGRLA_M"_s).contains(u"Slika"_s));
    EXPECT_TRUE(all.value(u"UpdateGRLA"_s).contains(u"Slika"_s));
}

// Tries the deletion of an owner with three states of the caller: a user who may only look, the
// same user with the right to write, and no owner in the buffer. The refused attempt must leave
// both the owner and his animal.
TEST_P(OwnerWindowsTest, DeletionRefusedToAReadOnlyUser)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"));
    currentOwner(QStringLiteral("0001"));
    // The program's rights hook, as its start installs it.
    ui::setFormAccessCheck(&common::formAccess);
    // The hook is global to the program, so it is taken out again when this test ends; other tests
    // would otherwise run under its rights check.
    const auto removeHook = qScopeGuard([] { ui::setFormAccessCheck({}); });
    // The last flag is what makes this user read-only. The login further down differs from this
    // one in that flag alone, and with it off the deletion goes through.
    state->setLogin({QStringLiteral("1"), QStringLiteral("Prvi"), false, true, true});
    EXPECT_EQ(call(QStringLiteral("BrisanjeVlasnika")), ResponseCode::Cancelled);
    EXPECT_TRUE(messageTexts().contains(ui::formAccessRefusedText()));
    EXPECT_EQ(count(QStringLiteral("VLASNICI")), 1);
    EXPECT_EQ(count(QStringLiteral("GRLA")), 1);
    state->setLogin({QStringLiteral("1"), QStringLiteral("Prvi"), false, true, false});
    // A second animal makes the expected progress 2, so a bar that steps once for the whole
    // deletion would be noticed.
    herd.animal(QStringLiteral("RS02"), QStringLiteral("0001"));
    {
        // The window's bar steps once an animal.
        uitest::ProgressWindows progress;
        EXPECT_EQ(call(QStringLiteral("BrisanjeVlasnika")), ResponseCode::Completed);
        ASSERT_EQ(progress.closed.size(), 1);
        EXPECT_EQ(progress.closed.first().title, QStringLiteral("BRISANJE VLASNIKA..."));
        EXPECT_EQ(progress.closed.first().progress, 2);
    }
    EXPECT_EQ(count(QStringLiteral("VLASNICI")), 0);
    EXPECT_EQ(count(QStringLiteral("GRLA")), 0);
    // Without an owner it refuses.
    windows->record<VLASNICI>() = VLASNICI();
    EXPECT_EQ(call(QStringLiteral("BrisanjeVlasnika")), ResponseCode::Cancelled);
}

// An owner whose invoices or postings the finances hold is not deleted, nor
// any of his animals; the user is told why and what to do. Without them he goes.
TEST_P(OwnerWindowsTest, DeletionRefusedWhileTheFinancesHoldTheOwner)
{
    // Each case is a statement that gives owner 0001 one row in a finance table, and the words the
    // refusal must use for it. The 1 in brackets is the number of rows found.
    struct Case { const char *what, *table, *row, *told; };
    const Case cases[] = {
        {"an invoice", "Fakture", "INSERT INTO {Fakture} (BROJ, SH_VLASNIKA) VALUES (1, '0001')", "fakture (1)"},
        {"a posting", "FPromene", "INSERT INTO {FPromene} (NALOG, SH_VLASNIKA, RECNO) VALUES (1, '0001', 1)",
         "knjiženja (1)"},
    };
    // The finance tables are opened first because the raw INSERT and DELETE statements below need
    // them to exist, and no window of this test opens them.
    ASSERT_TRUE(data::openTableList(*session, {&Fakture::def(), &FPromene::def()}));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both are created anew in each pass, as the previous pass ends by deleting them.
        herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
            .animal(QStringLiteral("RS01"), QStringLiteral("0001"));
        ASSERT_TRUE(data::exec(*session, QString::fromLatin1(c.row)));
        currentOwner(QStringLiteral("0001"));
        // Only the messages told from here on are examined, so the texts of the first case cannot
        // satisfy the second. They are joined before the search, so it does not matter how many
        // messages the refusal uses.
        const qsizetype before = messageTexts().size();
        call(QStringLiteral("BrisanjeVlasnika"));
        EXPECT_EQ(count(QStringLiteral("VLASNICI")), 1);
        EXPECT_EQ(count(QStringLiteral("GRLA")), 1);
        const QString told = messageTexts().mid(before).join(u'\n');
        EXPECT_TRUE(told.contains(QStringLiteral("Vlasnik nije obrisan: vlasnik 0001 ima %1 u finansijama.")
                                      .arg(QString::fromUtf8(c.told))))
            << told.toStdString();
        EXPECT_TRUE(told.contains(QStringLiteral("prenesite na drugog vlasnika"))) << told.toStdString();
        // Once the finances hold nothing of his, he is deleted with his animals.
        ASSERT_TRUE(data::exec(*session, QStringLiteral("DELETE FROM {%1}").arg(QString::fromLatin1(c.table))));
        call(QStringLiteral("BrisanjeVlasnika"));
        EXPECT_EQ(count(QStringLiteral("VLASNICI")), 0);
        EXPECT_EQ(count(QStringLiteral("GRLA")), 0);
    }
}

// A write the database refuses changes nothing: the deletion leaves the owner
// with his animals, "UPIŠI SVIMA GOVEDA" flags no owner; each tells what was
// not done, that nothing was changed and what to do, then the engine's words.
TEST_P(OwnerWindowsTest, DeletionAndTheCattleFlagsTellARefusedWriteAndChangeNothing)
{
    // Both owners start without the cattle flag, so the counts speak clearly: 0 flagged after the
    // refused write, 2 after the successful one.
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"), [](VLASNICI &v) { v.GOVEDA = 0; })
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00001"), [](VLASNICI &v) { v.GOVEDA = 0; })
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"));
    const auto lastTold = [&](qsizetype before) { return messageTexts().mid(before).join(u'\n'); };
    // The middle of the message is the same for both procedures. Each text is compared from its
    // start, with what was not done placed in front, and a line break must follow before the
    // engine's own error.
    const QString nothingChanged = QStringLiteral(": čitanje ili upis u bazu podataka nije uspeo, pa ništa nije promenjeno. "
                                                  "Proverite vezu sa bazom i pokušajte ponovo");

    // The refusal strikes the owner's own row. Animal RS01 must still be there afterwards, so
    // whatever the deletion did to the animals is undone together with it.
    refuseWrites(QStringLiteral("VLASNICI"), QStringLiteral("DELETE"));
    currentOwner(QStringLiteral("0001"));
    qsizetype before = messageTexts().size();
    call(QStringLiteral("BrisanjeVlasnika"));
    QString told = lastTold(before);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Vlasnik nije obrisan") + nothingChanged)) << told.toStdString();
    EXPECT_GE(told.count(u'\n'), 1) << "the engine's words follow";
    EXPECT_EQ(count(QStringLiteral("VLASNICI")), 2);
    EXPECT_EQ(count(QStringLiteral("GRLA")), 1);
    allowStatements(QStringLiteral("VLASNICI"));

    // Opens the settings list and starts the action for all owners. It is used twice, first with
    // updates refused and then with them allowed, and checks the place of the button each time.
    const auto flagAll = [&] {
        bool opened = false;
        run<ui::ListWindow>(QStringLiteral("PodesavanjeVlasnika"), RequestCode::None, [&](ui::ListWindow &w) {
            opened = true;
            // "UPIŠI SVIMA GOVEDA" stands between "&View" and "&Insert".
            QPushButton *allCattle = w.button(QStringLiteral("allCattle"));
            ASSERT_TRUE(allCattle && w.button(QStringLiteral("view")) && w.button(QStringLiteral("insert")));
            // The order of the buttons is read from the focus chain: View leads to this button and
            // this button to Insert, so the Tab key visits them in that order too.
            EXPECT_EQ(w.button(QStringLiteral("view"))->nextInFocusChain(), allCattle);
            EXPECT_EQ(allCattle->nextInFocusChain(), w.button(QStringLiteral("insert")));
            w.runAction(QStringLiteral("allCattle"));
        });
        EXPECT_TRUE(opened);
    };
    refuseWrites(QStringLiteral("VLASNICI"), QStringLiteral("UPDATE"));
    before = messageTexts().size();
    flagAll();
    told = lastTold(before);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Oznaka GOVEDA nije upisana vlasnicima") + nothingChanged)) << told.toStdString();
    EXPECT_GE(told.count(u'\n'), 1) << "the engine's words follow";
    EXPECT_EQ(count(QStringLiteral("VLASNICI"), QStringLiteral("GOVEDA = 1")), 0);
    allowStatements(QStringLiteral("VLASNICI"));
    {
        // Written, the window's bar stands at the number of owners.
        uitest::ProgressWindows progress;
        flagAll();
        ASSERT_EQ(progress.closed.size(), 1);
        EXPECT_EQ(progress.closed.first().title, QStringLiteral("UPIS U TOKU..."));
        // The bar ends at 2, the number of owners written.
        EXPECT_EQ(progress.closed.first().progress, 2);
    }
    EXPECT_EQ(count(QStringLiteral("VLASNICI"), QStringLiteral("GOVEDA = 1")), 2);
}

// The owner form's Delete refuses an owner who has animals or invoices, and
// says so; the row stays. An owner with neither is deleted.
TEST_P(OwnerWindowsTest, FormDeleteRefusesAnOwnerWithAnimalsOrInvoices)
{
    ASSERT_TRUE(data::openTableList(*session, {&Fakture::def()}));
    // Ana is held by an animal, Bora by the invoice inserted below, and Ceca by nothing. Each
    // reason for a refusal is thus tested by itself.
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00001"))
        .owner(QStringLiteral("0003"), QStringLiteral("Ceca"), QStringLiteral("00001"));
    ASSERT_TRUE(data::exec(*session, QStringLiteral("INSERT INTO {Fakture} (BROJ, SH_VLASNIKA) VALUES (1, '0002')")));
    // Opens the form to delete the owner, presses OK, and returns the response together with the
    // messages told during this one attempt.
    const auto remove = [&](const char *code) {
        currentOwner(QString::fromLatin1(code));
        const qsizetype before = messageTexts().size();
        const ResponseCode r = run<UpdateVLASNICI>(QStringLiteral("UpdateVLASNICI"), RequestCode::Delete,
                                                   [&](UpdateVLASNICI &f) { f.pressOk(); });
        return std::make_pair(r, messageTexts().mid(before).join(u'|'));
    };
    for (const char *code : {"0001", "0002"}) {
        SCOPED_TRACE(code);
        const auto [response, told] = remove(code);
        // The row's presence is checked as well as the response, since a form could refuse in
        // words and still have deleted.
        EXPECT_NE(response, ResponseCode::Completed);
        EXPECT_FALSE(told.isEmpty());
        EXPECT_EQ(count(QStringLiteral("VLASNICI"), QStringLiteral("SH_VLASNIKA = :c"), {{QStringLiteral("c"), QString::fromLatin1(code)}}), 1)
            << told.toStdString();
    }
    EXPECT_EQ(count(QStringLiteral("GRLA")), 1);
    EXPECT_EQ(remove("0003").first, ResponseCode::Completed);
    EXPECT_EQ(count(QStringLiteral("VLASNICI")), 2);
}

// Tries the transfer with the same owner twice, then with no new owner, then with a proper one,
// all in one open window: a refusal must leave it usable. The animal then moves to Bora while its
// calving stays with Ana, because the question about the calvings is answered with no.
TEST_P(OwnerWindowsTest, ChangeOfOwnerWindowRefusesThenMoves)
{
    // The owners live in different places, so the move must also change the animal's place, from
    // 00001 to 00002.
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00002"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"))
        .calving(QStringLiteral("RS01"), core::dayNumber(2024, 1, 1), 1, [](Promene &p) { p.SH_VLASNIKA = QStringLiteral("0001"); });
    const ResponseCode r = run<ChangeOfOwnerWindow>(QStringLiteral("PromenaVlasnika"), RequestCode::None, [&](ChangeOfOwnerWindow &w) {
        w.currentOwner()->setText(QStringLiteral("0001"));
        w.newOwner()->setText(QStringLiteral("0001"));
        EXPECT_FALSE(w.transfer());
        // value() is used in place of last() because it returns an empty text if nothing was told
        // at all; the comparison then fails normally, whereas last() requires a list that is not
        // empty.
        EXPECT_EQ(messageTexts().value(messageTexts().size() - 1), common::OwnerEngine::sameOwnerText());
        w.newOwner()->setText(QString());
        EXPECT_FALSE(w.transfer());
        EXPECT_EQ(messageTexts().value(messageTexts().size() - 1), common::OwnerEngine::blankOwnerText());
        w.newOwner()->setText(QStringLiteral("0002"));
        messages->setAnswer(2);   // "Ne": the calvings stay
        EXPECT_TRUE(w.transfer());
        EXPECT_EQ(w.moved(), 1);
    });
    EXPECT_EQ(r, ResponseCode::Completed);
    EXPECT_EQ(value(QStringLiteral("GRLA"), QStringLiteral("SH_MESTA"), QStringLiteral("IDG = 'RS01'")).toString(),
              QStringLiteral("00002"));
    // The calving still names owner 0001, as answered, although the animal itself now belongs to
    // 0002.
    EXPECT_EQ(value(QStringLiteral("Promene"), QStringLiteral("SH_VLASNIKA"), QStringLiteral("IDG = 'RS01'")).toString(),
              QStringLiteral("0001"));
}

// While the animals move, "PRENOS U TOKU ..." shows its two pictures, drawn,
// and both owners' names on its line.
TEST_P(OwnerWindowsTest, ChangeOfOwnerProgressShowsItsPicturesAndBothOwners)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00002"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"));
    QStringList pictures;
    QString names;
    bool seen = false;
    // The responder is called whenever the transfer shows a message, which makes it the moment to
    // look at the progress window from inside the running transfer. It searches the program's
    // top-level windows by title, as the window belongs to the transfer and is not handed to the
    // test.
    ui::MessageBox::setResponder([&](const ui::MessageRequest &request) {
        // The done message comes while the progress window still stands.
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->windowTitle() != QStringLiteral("PRENOS U TOKU ..."))
                continue;
            seen = true;
            for (const char *name : {"notebookPicture", "cattleGrazingPicture"}) {
                const auto *picture = top->findChild<QLabel *>(QString::fromLatin1(name));
                // A label alone is not enough: it must hold a picture at least 48 pixels wide, so
                // an image that failed to load does not count. The names are added at each message
                // that finds the window, so the exact list expected below also means that this
                // happened once.
                if (picture && !picture->pixmap().isNull() && picture->pixmap().width() >= 48)
                    pictures << QString::fromLatin1(name);
            }
            if (const auto *line = top->findChild<QLabel *>(QStringLiteral("textLabel")); line && !line->isHidden())
                names = line->text();
        }
        // Answers no to the question about the calves and gives the first answer to everything
        // else, so the transfer runs to its end.
        return request.text == QStringLiteral("Prenos i teladi iz registra?") ? 2 : 1;
    });
    const ResponseCode r = run<ChangeOfOwnerWindow>(QStringLiteral("PromenaVlasnika"), RequestCode::None, [&](ChangeOfOwnerWindow &w) {
        w.currentOwner()->setText(QStringLiteral("0001"));
        // setText() does not emit editingFinished, so the signal is sent by hand, as if the user
        // had left the entry after typing the code.
        emit w.currentOwner()->editingFinished();
        w.newOwner()->setText(QStringLiteral("0002"));
        emit w.newOwner()->editingFinished();
        EXPECT_TRUE(w.transfer());
    });
    // The responder refers to local variables of this test, so it is removed before they go out of
    // scope.
    ui::MessageBox::setResponder({});
    EXPECT_EQ(r, ResponseCode::Completed);
    EXPECT_TRUE(seen);
    EXPECT_EQ(pictures, QStringList({QStringLiteral("notebookPicture"), QStringLiteral("cattleGrazingPicture")}));
    EXPECT_EQ(names, QStringLiteral("Ana -> Bora"));
}

// Notes take their subject from the caller's buffers, not from anything typed: an animal's note
// from GRLA, an owner's from VLASNICI. The test checks what is stored, that an animal has one
// note, and that the owner's list leaves out another owner's note.
TEST_P(OwnerWindowsTest, NotesBelongToTheCallersAnimalAndOwner)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .animal(QStringLiteral("RS01"), QStringLiteral("0001"));
    currentAnimal(QStringLiteral("RS01"));
    // A note of 254 characters, which must come back from the table whole; a shorter column or a
    // cut on saving would show in the comparison.
    const QString longNote = QString(300, QLatin1Char('x')).left(254);
    EXPECT_EQ(run<UpdateRNAP>(QStringLiteral("UpdateRNAP"), RequestCode::Insert, [&](UpdateRNAP &f) {
                  f.field(RNAP::Field::NAPOMENA)->typeText(longNote);
                  f.pressOk();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(value(QStringLiteral("RNAP"), QStringLiteral("NAPOMENA"), QStringLiteral("IDG = 'RS01'")).toString(), longNote);
    // A second note for the same animal is refused by the unique key; the form stays open.
    EXPECT_EQ(run<UpdateRNAP>(QStringLiteral("UpdateRNAP"), RequestCode::Insert, [&](UpdateRNAP &f) {
                  f.field(RNAP::Field::NAPOMENA)->typeText(QStringLiteral("druga"));
                  EXPECT_FALSE(f.pressOk());
              }),
              ResponseCode::Cancelled);

    // An owner's note is dated today; one note per owner and day.
    currentOwner(QStringLiteral("0001"));
    EXPECT_EQ(run<UpdateVLANAPOM>(QStringLiteral("UpdateVLANAPOM"), RequestCode::Insert, [&](UpdateVLANAPOM &f) {
                  f.field(VLANAPOM::Field::NAPOMENA)->setEditValue(QStringLiteral("poziv"));
                  f.field(VLANAPOM::Field::NAPOMENA)->commit();
                  f.pressOk();
              }),
              ResponseCode::Completed);
    // Owner and date were not typed by the test. The single row shows that the form filled them
    // in, with the code from the buffer and today as the day.
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, DATUM, NAPOMENA FROM {VLANAPOM}")),
              QStringList{QStringLiteral("0001|%1|poziv").arg(today())});
    // The list "NAPOMENE" holds the owner's notes, his name under them.
    herd.owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00001"));
    // A note of the same day for another owner. The date cannot tell the two apart, so the single
    // row expected below proves that the list is limited by owner.
    ASSERT_TRUE(datatest::insertRow<VLANAPOM>(*session, [&](VLANAPOM &n) {
        n.SH_VLASNIKA = QStringLiteral("0002");
        n.DATUM = today();
        n.NAPOMENA = QStringLiteral("tuđa");
    }));
    bool opened = false;
    run<OwnerNotes>(QStringLiteral("NapomeneVlasnici"), RequestCode::None, [&](OwnerNotes &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 1);
        EXPECT_EQ(w.list()->row(0)->texts.value(1).trimmed(), QStringLiteral("poziv"));
        ASSERT_TRUE(w.heading());
        EXPECT_EQ(w.heading()->text(), QStringLiteral("Ana"));
        // Under the list, not above it.
        EXPECT_GE(w.bottomArea()->indexOf(w.heading()), 0);
    });
    EXPECT_TRUE(opened);
}

// The settings form sets the cattle flag on a new owner by itself. The owner is typed here and not
// made by herd, so the fixture's defaults play no part and the stored 1 for GOVEDA comes from the
// form.
TEST_P(OwnerWindowsTest, SettingsFormPrimesCattleAndRefusesAnUnknownPlace)
{
    windows->record<VLASNICI>() = VLASNICI();
    const auto insert = [&](const QString &place) {
        return run<UpdatePodesVla>(QStringLiteral("UpdatePodesVla"), RequestCode::Insert, [&](UpdatePodesVla &f) {
            f.field(V::SH_VLASNIKA)->typeText(QStringLiteral("0009"));
            f.field(V::SH_VLASNIKA)->accept();
            f.field(V::SH_MESTA)->typeText(place);
            f.pressOk();
        });
    };
    // Two outcomes for the place: an unknown code stops the save and leaves the table empty, an
    // empty one is accepted and the owner stored.
    EXPECT_EQ(insert(QStringLiteral("77777")), ResponseCode::Cancelled);
    EXPECT_EQ(count(QStringLiteral("VLASNICI")), 0);
    EXPECT_EQ(insert(QString()), ResponseCode::Completed);
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, GOVEDA, OVCEKOZE FROM {VLASNICI}")), QStringList{QStringLiteral("0009|1|0")});
}

// Compares whom three lists show from the same five owners. The list by place leaves out the owner
// with code 999 and those of other places, but keeps the inactive and those without cattle; the
// two pickers list all five.
TEST_P(OwnerWindowsTest, OwnersByPlaceAndPickersListWhomTheyShould)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00001"), [](VLASNICI &v) { v.NEAKTIVAN = 1; })
        .owner(QStringLiteral("0003"), QStringLiteral("Ceca"), QStringLiteral("00001"), [](VLASNICI &v) { v.GOVEDA = 0; })
        .owner(QStringLiteral("999"), QStringLiteral("Pseudo"), QStringLiteral("00001"))
        .owner(QStringLiteral("0004"), QStringLiteral("Drugo mesto"), QStringLiteral("00002"));
    const auto listed = [](ui::RecordListView &list) {
        QStringList out;
        for (int i = 0; i < list.rowCount(); ++i) {
            const QColor c = list.row(i)->colours.text;
            out << list.row(i)->texts.value(1).trimmed() + (c.isValid() ? QLatin1Char(':') + c.name() : QString());
        }
        return out.join(QLatin1Char(' '));
    };
    windows->record<MESTA>().SH_MESTA = QStringLiteral("00001");
    windows->record<MESTA>().NAZIV = QStringLiteral("Čačak");
    bool opened = false;
    run<OwnersByPlace>(QStringLiteral("BrowseVLASNICIByVLA:Po_ShMesta"), RequestCode::None, [&](OwnersByPlace &w) {
        opened = true;
        // Bora is inactive and greyed, in another grey than the register's #c0c0c0. Ceca appears
        // although her GOVEDA is 0.
        EXPECT_EQ(listed(*w.list()), QStringLiteral("Ana Bora:#808080 Ceca"));
        // A typed letter steps to the first owner whose name begins with it.
        ui::RecordListView &list = *w.list();
        // C first and B second, so the second search has to go back up the list; one that looked
        // only below the highlighted row would miss Bora.
        for (const auto &[key, name] : {std::pair{Qt::Key_C, "Ceca"}, std::pair{Qt::Key_B, "Bora"}}) {
            QTest::keyClick(list.table(), key);
            ASSERT_TRUE(list.current());
            EXPECT_EQ(list.current()->texts.value(1).trimmed(), QString::fromLatin1(name));
        }
    });
    EXPECT_TRUE(opened);
    opened = false;
    run<ui::ListWindow>(QStringLiteral("IzborVlasnika2"), RequestCode::Select, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.list()->rowCount(), 5);   // everyone, 999 and the inactive included
    });
    EXPECT_TRUE(opened);
    // The change of owner's picker finds the name's beginning as it is typed
    // ("ce" is Ceca, not an owner whose name begins with "e"), and lists everyone.
    opened = false;
    run<ui::ListWindow>(QStringLiteral("IzborVlasnika1"), RequestCode::Select, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.list()->rowCount(), 5);
        EXPECT_EQ(w.declaration().title, QStringLiteral("IZABERI VLASNIKA"));
        QTest::keyClicks(w.list()->table(), QStringLiteral("ce"));
        ASSERT_TRUE(w.list()->current());
        EXPECT_EQ(w.list()->current()->texts.value(1).trimmed(), QStringLiteral("Ceca"));
    });
    EXPECT_TRUE(opened);
}

// The register hides Select, Close and Help too, the owners by place Close,
// and the second handle's picker Select and Close: Enter or a double click
// picks the highlighted owner (no owner form opens), Esc leaves without one,
// and a browsed list closes on Esc.
TEST_P(OwnerWindowsTest, OwnerListsPickByEnterAndLeaveByEscWithoutTheirHiddenButtons)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    windows->record<MESTA>().SH_MESTA = QStringLiteral("00001");
    // Opening an owner form is itself the failure here: where the list was opened to pick, Enter
    // and the double click must not be taken as Change.
    for (const char *form : {"UpdateVLASNICI", "UpdateVLASNICI_M"}) {
        ui::ProcedureRegistry::program().remove(QString::fromLatin1(form));
        ui::ProcedureRegistry::program().add(QString::fromLatin1(form), ui::ProcedureKind::Form,
                                             ui::SessionUse::CallersSession, [](const ui::ProcedureCall &) {
                                                 ADD_FAILURE() << "the owner form opened";
                                                 return ResponseCode::Cancelled;
                                             });
        names << QString::fromLatin1(form);
    }
    enum class Act { Enter, DoubleClick, Esc };
    const QStringList all{QStringLiteral("select"), QStringLiteral("close"), QStringLiteral("help")};
    // One row for each way out of a list: the request, the act, the buttons that must be hidden
    // and shown, the response and the owner picked. Esc means Cancelled when an owner was asked
    // for, but Completed when the list was merely browsed.
    const struct
    {
        const char *list;
        RequestCode request;
        Act act;
        QStringList hidden, shown;
        ResponseCode answered;
        const char *picked;   // the owner left in the list's buffer
    } cases[] = {
        {"BrowseVLASNICI", RequestCode::Select, Act::Enter, all, {}, ResponseCode::Completed, "0001"},
        {"BrowseVLASNICI", RequestCode::Select, Act::DoubleClick, all, {}, ResponseCode::Completed, "0001"},
        {"BrowseVLASNICI", RequestCode::Select, Act::Esc, all, {}, ResponseCode::Cancelled, ""},
        {"BrowseVLASNICI", RequestCode::None, Act::Esc, {QStringLiteral("close"), QStringLiteral("help")}, {},
         ResponseCode::Completed, ""},
        {"BrowseVLASNICIByVLA:Po_ShMesta", RequestCode::Select, Act::Enter, {QStringLiteral("close")},
         {QStringLiteral("select"), QStringLiteral("help")}, ResponseCode::Completed, "0001"},
        {"BrowseVLASNICIByVLA:Po_ShMesta", RequestCode::Select, Act::Esc, {QStringLiteral("close")},
         {QStringLiteral("select"), QStringLiteral("help")}, ResponseCode::Cancelled, ""},
        {"IzborVlasnika2", RequestCode::Select, Act::Enter, {QStringLiteral("select"), QStringLiteral("close")},
         {QStringLiteral("help")}, ResponseCode::Completed, "0001"},
        {"IzborVlasnika2", RequestCode::Select, Act::DoubleClick, {QStringLiteral("select"), QStringLiteral("close")},
         {QStringLiteral("help")}, ResponseCode::Completed, "0001"},
        {"IzborVlasnika2", RequestCode::Select, Act::Esc, {QStringLiteral("select"), QStringLiteral("close")},
         {QStringLiteral("help")}, ResponseCode::Cancelled, ""},
        // The first handle's picker keeps its buttons.
        {"IzborVlasnika1", RequestCode::Select, Act::Enter, {}, all, ResponseCode::Completed, "0001"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.list) + " act " + std::to_string(int(c.act)));
        // The second picker leaves its choice in AVlasnici, the other lists in VLASNICI. Both are
        // blanked before each case, since the owner is 0001 every time and one left by an earlier
        // case would look like a fresh pick.
        windows->record<VLASNICI>() = VLASNICI();
        windows->record<AVlasnici>() = AVlasnici();
        bool opened = false;
        const ResponseCode r = run<ui::ListWindow>(QString::fromLatin1(c.list), c.request, [&](ui::ListWindow &w) {
            opened = true;
            for (const QString &name : c.hidden)
                EXPECT_FALSE(w.button(name)->isVisibleTo(w.widget())) << name.toStdString();
            for (const QString &name : c.shown)
                EXPECT_TRUE(w.button(name)->isVisibleTo(w.widget())) << name.toStdString();
            ASSERT_GT(w.list()->rowCount(), 0);
            w.list()->setCurrentIndex(0);
            QTableView *table = w.list()->table();
            switch (c.act) {
            case Act::Enter:
                QTest::keyClick(table, Qt::Key_Return);
                break;
            case Act::DoubleClick: {
                // The clicks go to the viewport, which is where an item view receives the mouse,
                // at the centre of the first cell. A plain click comes before the double click, in
                // the order a real mouse delivers them.
                const QRect cell = table->visualRect(table->model()->index(0, 0));
                QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell.center());
                break;
            }
            case Act::Esc:
                QTest::keyClick(table, Qt::Key_Escape);
                break;
            }
        });
        EXPECT_TRUE(opened) << messageTexts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(r, c.answered);
        const bool second = QString::fromLatin1(c.list) == QStringLiteral("IzborVlasnika2");
        const QString picked = second ? windows->record<AVlasnici>().SH_VLASNIKA : windows->record<VLASNICI>().SH_VLASNIKA;
        // A picked owner is expected after a completed Select alone; after Esc, or in a list
        // opened to browse, the buffer is not examined.
        if (c.answered == ResponseCode::Completed && c.request == RequestCode::Select)
            EXPECT_EQ(picked.trimmed(), QString::fromLatin1(c.picked));
    }
}

// "Finansijske kartice" asks the period of the cards first (cancelled: no
// list); "&View" shows the highlighted owner's form to view, "VIDI
// KARTICU" his card of the period just given.
TEST_P(OwnerWindowsTest, FinanceOwnersAskThePeriodFirstAndViewTheOwner)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00002"));
    cattletest::StandInProcedures standIns;
    bool periodGiven = false;
    int periodAsked = 0;
    const qint32 from = core::dayNumber(2026, 1, 1), to = core::dayNumber(2026, 6, 30);
    standIns.add(QStringLiteral("OdrediPeriod"), [&](const ui::ProcedureCall &) {
        ++periodAsked;
        if (!periodGiven)
            return ResponseCode::Cancelled;
        ui::Period p = ui::AppState::instance().period();
        p.from = from;
        p.to = to;
        ui::AppState::instance().setPeriod(p);
        return ResponseCode::Completed;
    });
    QStringList called;
    standIns.add(QStringLiteral("UpdateVLASNICI"), [&](const ui::ProcedureCall &call) {
        called << QStringLiteral("form %1 %2").arg(int(call.request)).arg(call.session->record<VLASNICI>().SH_VLASNIKA.trimmed());
        return ResponseCode::Cancelled;
    });
    standIns.add(QStringLiteral("BrowseFKartica"), [&](const ui::ProcedureCall &call) {
        const ui::Period p = ui::AppState::instance().period();
        // The comparisons are written as 1 or 0, so "card 0002 1 1" means that Bora's card was
        // opened and both ends of the period had arrived.
        called << QStringLiteral("card %1 %2 %3")
                      .arg(call.session->record<VLASNICI>().SH_VLASNIKA.trimmed())
                      .arg(p.from == from)
                      .arg(p.to == to);
        return ResponseCode::Cancelled;
    });
    bool opened = false;
    // The cancelled period ends the call before any list opens, and it was asked once. `opened` is
    // therefore still false when the second run begins.
    EXPECT_EQ(run<ui::ListWindow>(QStringLiteral("IzborVlasnika"), RequestCode::None,
                                  [&](ui::ListWindow &) { opened = true; }),
              ResponseCode::Cancelled);
    EXPECT_FALSE(opened);
    EXPECT_EQ(periodAsked, 1);
    periodGiven = true;
    run<ui::ListWindow>(QStringLiteral("IzborVlasnika"), RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        QPushButton *view = w.button(QStringLiteral("view"));
        ASSERT_TRUE(view);
        EXPECT_EQ(view->text(), QStringLiteral("&View"));
        EXPECT_TRUE(view->isVisibleTo(w.widget()));
        for (const char *hidden : {"insert", "change", "delete"})
            EXPECT_FALSE(w.button(QString::fromLatin1(hidden))->isVisibleTo(w.widget())) << hidden;
        EXPECT_TRUE(w.declaration().headerSorting);   // a click on a heading sorts
        ASSERT_EQ(w.list()->rowCount(), 2);
        // The second owner is highlighted, so a button that took the first row instead of the
        // highlighted one would report 0001.
        w.list()->setCurrentIndex(1);   // by name: Bora
        view->click();
        w.button(QStringLiteral("card"))->click();
    });
    EXPECT_TRUE(opened);
    EXPECT_EQ(periodAsked, 2);
    EXPECT_EQ(called, (QStringList{QStringLiteral("form %1 0002").arg(int(RequestCode::View)),
                                   QStringLiteral("card 0002 1 1")}));
}

// The third tab lists the owners of the highlighted owner's place, and a
// name typed there moves to that owner.
TEST_P(OwnerWindowsTest, FinanceOwnersOfOnePlaceAreFoundByName)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Cica"), QStringLiteral("00001"))
        .owner(QStringLiteral("0003"), QStringLiteral("Bora"), QStringLiteral("00002"));
    cattletest::StandInProcedures standIns;
    // The period question is answered at once; this test is about the tab and would otherwise not
    // reach the list.
    standIns.add(QStringLiteral("OdrediPeriod"), [](const ui::ProcedureCall &) { return ResponseCode::Completed; });
    bool opened = false;
    run<ui::ListWindow>(QStringLiteral("IzborVlasnika"), RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 3);
        // The highlight must be set before the tab is changed, because the tab takes its place
        // from the highlighted owner. Ana's 00001 leaves Ana and Cica; Bora lives in 00002.
        w.list()->setCurrentIndex(0);   // by name: Ana, of place 00001
        w.list()->setOrder(2);
        ASSERT_EQ(w.list()->rowCount(), 2);
        auto *table = w.widget()->findChild<QTableView *>();
        ASSERT_TRUE(table);
        // Both letters count together: "ci" leads to Cica, the second of the two rows.
        QTest::keyClicks(table, QStringLiteral("ci"));
        ASSERT_TRUE(w.list()->current());
        EXPECT_EQ(w.list()->current()->texts.value(1).trimmed(), QStringLiteral("Cica"));
    });
    EXPECT_TRUE(opened);
}

// The list goes by the date of termination and not by the inactive flag: Bora is inactive but has
// no such date, so he is missing. Ana and Cica ended on 1 January and 31 December 2024, the first
// and last days of the period, so both ends are included.
TEST_P(OwnerWindowsTest, InactiveBreedersOfTheChosenPeriod)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"),
               [](VLASNICI &v) { v.DATUMRASKIDA = core::dayNumber(2024, 1, 1); })
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00001"), [](VLASNICI &v) { v.NEAKTIVAN = 1; })
        .owner(QStringLiteral("0003"), QStringLiteral("Cica"), QStringLiteral("00001"),
               [](VLASNICI &v) { v.DATUMRASKIDA = core::dayNumber(2024, 12, 31); });
    bool chosen = false;
    int year = 2024;
    ui::ProcedureRegistry::program().add(QStringLiteral("OdrediPeriod"), ui::ProcedureKind::PlainWindow,
                                         ui::SessionUse::CallersSession, [&](const ui::ProcedureCall &) {
                                             if (!chosen)
                                                 return ResponseCode::Cancelled;
                                             ui::Period p;
                                             p.from = core::dayNumber(year, 1, 1);
                                             p.to = core::dayNumber(year, 12, 31);
                                             ui::AppState::instance().setPeriod(p);
                                             return ResponseCode::Completed;
                                         });
    names << QStringLiteral("OdrediPeriod");
    bool opened = false;
    run<InactiveBreeders>(QStringLiteral("BrowseNeaktivnihO"), RequestCode::None, [&](InactiveBreeders &) { opened = true; });
    EXPECT_FALSE(opened);   // no period chosen: no list
    chosen = true;
    run<InactiveBreeders>(QStringLiteral("BrowseNeaktivnihO"), RequestCode::None, [&](InactiveBreeders &w) {
        opened = true;
        ASSERT_EQ(w.list()->rowCount(), 2);
        EXPECT_EQ(w.list()->row(0)->texts.value(0).trimmed(), QStringLiteral("Ana"));
        EXPECT_EQ(w.list()->row(1)->texts.value(0).trimmed(), QStringLiteral("Cica"));
        EXPECT_EQ(w.countLabel()->text().trimmed(), QStringLiteral("2"));
        EXPECT_TRUE(w.button(QStringLiteral("print"))->isEnabled());
        // The name typed moves to the owner; every owner of the period stays in the list.
        auto *table = w.widget()->findChild<QTableView *>();
        ASSERT_TRUE(table);
        // Typing moves the highlight and does not filter: both rows and the count of 2 remain, and
        // Cica at index 1 becomes current.
        QTest::keyClicks(table, QStringLiteral("ci"));
        EXPECT_EQ(w.list()->rowCount(), 2);
        EXPECT_EQ(w.list()->currentIndex(), 1);
        EXPECT_EQ(w.countLabel()->text().trimmed(), QStringLiteral("2"));
    });
    EXPECT_TRUE(opened);
    // A period without a termination: an empty list, its count 0, nothing to print.
    year = 2023;
    run<InactiveBreeders>(QStringLiteral("BrowseNeaktivnihO"), RequestCode::None, [&](InactiveBreeders &w) {
        EXPECT_EQ(w.list()->rowCount(), 0);
        EXPECT_EQ(w.countLabel()->text().trimmed(), QStringLiteral("0"));
        EXPECT_FALSE(w.button(QStringLiteral("print"))->isEnabled());
    });
}

using herdbooktest::DataRootHere;

// The farm's program reads twelve of the organisation's tables and does not
// start without one of them: the hand-off makes those no window has opened.
TEST_P(OwnerWindowsTest, FarmFileForTheHighlightedOwnerReplacesTheLastAndTellsAFailedCopy)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana Ćirić"), QStringLiteral("00001"))
        .owner(QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("00002"));
    state->setOrganisationNumber(12);
    // A temporary folder takes the place of the program's data folder. DataRootHere is declared
    // after it and therefore goes first at the end, before the folder is deleted.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const DataRootHere here(root.path());
    // The file is written in two places: `local` in the windows' session's own files and `copy` in
    // the data folder, where the farm's program fetches it. The test reads both, as the first can
    // succeed while the second fails.
    const QString copy = root.filePath(QStringLiteral("regfarmk.tbl"));
    const QString local = windows->localFilePath(QStringLiteral("regfarmK"));
    // The message names the file where it was written, not a folder of another system.
    const QString done = QStringLiteral("Kreiran je registracioni fajl %1.  Program za farmu ga preuzima odatle kada se "
                                        "pokrene bez farme.")
                             .arg(QDir::toNativeSeparators(copy));
    const QString failed = QStringLiteral("Greska prilikom kreiranja registracionog fajla!");
    bool opened = false;
    run<BrowseVLASNICI>(QStringLiteral("BrowseVLASNICI"), RequestCode::None, [&](BrowseVLASNICI &w) {
        opened = true;
        ui::RecordListView &list = *w.list();
        ASSERT_EQ(list.rowCount(), 2);
        ASSERT_TRUE(w.button(QStringLiteral("farmFile")));
        EXPECT_EQ(w.button(QStringLiteral("farmFile"))->toolTip(), QStringLiteral("KREIRAJ REGISTRACIONI FAJL ZA FARMU"));

        // "Ne" writes nothing.
        messages->setAnswer(2);
        list.setCurrentIndex(0);
        w.runAction(QStringLiteral("farmFile"));
        EXPECT_EQ(messageTexts(), QStringList{QStringLiteral("Kreiraj registracioni fajl za farmu?")});
        EXPECT_FALSE(QFile::exists(local));
        EXPECT_FALSE(QFile::exists(copy));

        data::Connection &db = windows->connection();
        // The table is dropped and its mark as checked taken back, so the connection does not go
        // on believing that it is there. The ASSERT confirms the table is missing; without it,
        // finding the table after the hand-off would prove nothing.
        ASSERT_TRUE(data::exec(*windows, QStringLiteral("DROP TABLE IF EXISTS {LECENJE}")));
        db.setChecked(db.tableName(QStringLiteral("VezaSQL"), QStringLiteral("LECENJE")), false);
        ASSERT_FALSE(db.tableExists(QStringLiteral("VezaSQL"), QStringLiteral("LECENJE")));
        messages->setAnswer(1);
        w.runAction(QStringLiteral("farmFile"));
        EXPECT_EQ(messageTexts().last(), done);
        EXPECT_TRUE(db.tableExists(QStringLiteral("VezaSQL"), QStringLiteral("LECENJE"))) << "the farm's tables are made";
        const common::FarmHandOff ana{12, QStringLiteral("0001"), QStringLiteral("Ana Ćirić"), QStringLiteral("Krave")};
        EXPECT_EQ(common::readFarmHandOff(local), ana);
        EXPECT_EQ(common::readFarmHandOff(copy), ana);

        // The second run, for another owner, replaces the first.
        list.setCurrentIndex(1);
        w.runAction(QStringLiteral("farmFile"));
        EXPECT_EQ(messageTexts().last(), done);
        const common::FarmHandOff bora{12, QStringLiteral("0002"), QStringLiteral("Bora"), QStringLiteral("Krave")};
        EXPECT_EQ(common::readFarmHandOff(copy), bora);

        // A copy that cannot be made is told as a failure, never as done.
        ASSERT_TRUE(QFile::remove(copy));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("regfarmk.tbl/taken")));
        list.setCurrentIndex(0);
        const qsizetype before = messageTexts().size();
        w.runAction(QStringLiteral("farmFile"));
        // Two messages are new: the question and the failure. The local file was still written,
        // for Ana this time, so it was the copying that failed.
        ASSERT_EQ(messageTexts().size(), before + 2);
        EXPECT_TRUE(messageTexts().last().startsWith(failed)) << messageTexts().last().toStdString();
        EXPECT_EQ(common::readFarmHandOff(local), ana);
    });
    EXPECT_TRUE(opened) << messageTexts().join(QLatin1Char('|')).toStdString();
}

// The options ticked in the register and the date of the reports belong to the program, not to the
// window. One window sets them and closes, a second must open with them, and a wrong date typed
// there must not disturb the one kept.
TEST_P(OwnerWindowsTest, RegisterOptionsAreKeptForTheProgram)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"));
    // The options outlive the windows and would outlive this test too, so they are cleared here to
    // start from a known state and again at the end for the tests that follow.
    cattle::setOwnerOptions({});
    ui::Period period = state->period();
    period.reportDate = today();
    state->setPeriod(period);
    bool opened = false;
    run<BrowseVLASNICI>(QStringLiteral("BrowseVLASNICI"), RequestCode::None, [&](BrowseVLASNICI &w) {
        opened = true;
        EXPECT_EQ(w.window()->findChild<QCheckBox *>(QStringLiteral("IDEDATUM")), w.dateBox());
        EXPECT_FALSE(w.dateBox()->isChecked());
        EXPECT_EQ(w.reportDateEntry()->day(), today());
        w.dateBox()->setChecked(true);
        w.balanceBox()->setChecked(true);
        // The date is taken over when editing finishes. setText() does not send that signal, so
        // the test emits it.
        w.reportDateEntry()->setText(QStringLiteral("15/12/26"));
        emit w.reportDateEntry()->editingFinished();
    });
    ASSERT_TRUE(opened);
    // Kept after the window closed, for every window of the program.
    EXPECT_EQ(cattle::ownerOptions(), (cattle::OwnerOptions{.withDate = true, .withNumber = false, .withBalance = true}));
    EXPECT_EQ(state->period().reportDate, core::dayNumber(2026, 12, 15));

    opened = false;
    run<BrowseVLASNICI>(QStringLiteral("BrowseVLASNICI"), RequestCode::None, [&](BrowseVLASNICI &w) {
        opened = true;
        EXPECT_TRUE(w.dateBox()->isChecked());
        EXPECT_FALSE(w.numberBox()->isChecked());
        EXPECT_TRUE(w.balanceBox()->isChecked());
        EXPECT_EQ(w.reportDateEntry()->day(), core::dayNumber(2026, 12, 15));
        // A text that is no date leaves the report date, is told with what to type, and the entry shows the kept date.
        w.numberBox()->setChecked(true);
        w.reportDateEntry()->setText(QStringLiteral("99/99/99"));
        // Exactly one message may follow. It must begin with the refused text and end with the
        // date still in force, and the entry goes back to showing that date, 15/12/26.
        const qsizetype before = messageTexts().size();
        emit w.reportDateEntry()->editingFinished();
        ASSERT_EQ(messageTexts().size(), before + 1);
        EXPECT_TRUE(messageTexts().last().startsWith(QString::fromUtf8("Datum izveštaja: „99/99/99“ nije ispravan datum.")))
            << messageTexts().last().toStdString();
        EXPECT_TRUE(messageTexts().last().endsWith(QString::fromUtf8("Izveštaji i dalje nose datum 15/12/26.")))
            << messageTexts().last().toStdString();
        EXPECT_EQ(w.reportDateEntry()->text(), QStringLiteral("15/12/26"));
    });
    ASSERT_TRUE(opened);
    // The box ticked in the same window as the wrong date is kept all the same: the refusal
    // concerns the date alone.
    EXPECT_TRUE(cattle::ownerOptions().withNumber);
    EXPECT_EQ(state->period().reportDate, core::dayNumber(2026, 12, 15));
    cattle::setOwnerOptions({});
}

// Runs each TEST_P of this fixture once for every engine in OWNERS_ENGINES. googletest pairs tests
// and engines when the program starts, so the test defined below this line is included as well.
INSTANTIATE_TEST_SUITE_P(Engines, OwnerWindowsTest, OWNERS_ENGINES);

} // namespace

// The species settings list: its columns, a mark for every flag set and none
// for a flag clear, its two orders, and "UPIŠI SVIMA GOVEDA" on its pop-up
// menu too, disabled while there is no owner to write.
TEST_P(OwnerWindowsTest, SettingsListMarksEachOwnersSpeciesAndWritesNoneWhileEmpty)
{
    // The first run comes before any owner exists, which is the state in which the button for all
    // owners must be disabled. The second run, after an owner is added, expects it enabled.
    bool opened = false;
    run<ui::ListWindow>(QStringLiteral("PodesavanjeVlasnika"), RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        EXPECT_EQ(w.window()->windowTitle(), QStringLiteral("VLASNICI"));
        EXPECT_FALSE(w.button(QStringLiteral("allCattle"))->isEnabled());
    });
    EXPECT_TRUE(opened);

    // The flags alternate between clear and set, so a mark under the wrong heading would be
    // noticed. They are set one by one, overriding the cattle flag that the fixture gives by
    // default.
    herd.owner(QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("00001"), [](VLASNICI &v) {
        v.ADRESA = QStringLiteral("Ulica 1");
        v.GOVEDA = 0;
        v.OVCEKOZE = 1;
        v.SVINJE = 0;
        v.KONJI = 2;   // any value but 0 is set
    });
    opened = false;
    run<ui::ListWindow>(QStringLiteral("PodesavanjeVlasnika"), RequestCode::None, [&](ui::ListWindow &w) {
        opened = true;
        QAbstractItemModel &model = *w.list()->table()->model();
        QStringList headers;
        for (int c = 0; c < model.columnCount(); ++c)
            headers << model.headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(headers, (QStringList{QStringLiteral("SIFRA"), QStringLiteral("PREZIME I IME"), QStringLiteral("MESTO"),
                                        QStringLiteral("ADRESA"), QStringLiteral("GOVEDA"), QStringLiteral("OVCE/KOZE"),
                                        QStringLiteral("SVINJE"), QStringLiteral("KONJI")}));
        ASSERT_EQ(w.list()->rowCount(), 1);
        // A flag is shown by an icon with no text, so the two are collected separately: "+" where
        // a cell has an icon, "-" where it has none. The last four columns must have empty texts
        // and the marks - + - +, from the flags 0, 1, 0 and 2.
        QStringList texts, marks;
        for (int c = 0; c < model.columnCount(); ++c) {
            texts << model.index(0, c).data().toString().trimmed();
            marks << (model.index(0, c).data(Qt::DecorationRole).value<QIcon>().isNull() ? QStringLiteral("-")
                                                                                          : QStringLiteral("+"));
        }
        EXPECT_EQ(texts.mid(0, 4), (QStringList{QStringLiteral("0001"), QStringLiteral("Ana"), QStringLiteral("Čačak"),
                                               QStringLiteral("Ulica 1")}));
        EXPECT_EQ(texts.mid(4), (QStringList{QString(), QString(), QString(), QString()}));
        EXPECT_EQ(marks.mid(4), (QStringList{QStringLiteral("-"), QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("+")}));
        ASSERT_TRUE(w.tabs());
        ASSERT_EQ(w.tabs()->count(), 2);
        EXPECT_EQ(w.tabs()->tabText(0), QStringLiteral("&1) Ime"));
        EXPECT_EQ(w.tabs()->tabText(1), QStringLiteral("&2) Sifra"));
        EXPECT_TRUE(w.button(QStringLiteral("allCattle"))->isEnabled());
        QStringList menu;
        for (const int i : w.menuActions())
            menu << w.declaration().actions[i].text;
        EXPECT_TRUE(menu.contains(QStringLiteral("UPIŠI SVIMA GOVEDA"))) << menu.join(u'|').toStdString();
    });
    EXPECT_TRUE(opened);
}
