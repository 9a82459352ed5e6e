// Goveda's bulls on each engine: the register's filter locators and grey
// unlinked rows, the take-over from the central list, the unique number in
// any letter case, the bull that inseminations name kept whole, and the
// central picker that hands back its choice or nothing.

#include "windowdriver.h"

#include "goveda/breeding/bullcheck.h"
#include "goveda/breeding/bullforms.h"
#include "goveda/breeding/govedabulls.h"
#include "goveda/breeding/breedingprocedures.h"
#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GBIKOVI.h"
#include "goveda_dict/tables/GBIKOVI_Copy.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MAJPOR.h"
#include "goveda_dict/tables/OOOBIK.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/XXB.h"

#include "goveda/frame/govedaprofile.h"
#include "goveda/frame/tests/govedawindowtest.h"

#include "families/cattle/tests/bulls/cattlebullrows.h"
#include "families/cattle/tests/bulls/cattlecentralpicker.h"

#include "platform/data/exec.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/list/listsortheader.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/tests/support/besidecheck.h"

#include <QtCore/QAbstractItemModel>
#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtGui/QColor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;
using ui::RequestCode;
using ui::ResponseCode;

class GovedaBullsTest : public govedatest::WindowTest
{
protected:
    void prepare() override { own(&registerBreedingProcedures); }

    void bull(const QString &hb, qint32 key, const QString &name = {})
    {
        cattletest::insertBull<BIKOVI>(*session, hb, key, name);
    }
    void centralBull(qint32 key, const QString &hb)
    {
        datatest::insertRow<GBIKOVI>(*session, [&](GBIKOVI &g) {
            g.KLJUC = key;
            g.HB = hb;
            g.IME_BIKA = u"Bik "_s + hb;
            g.RASA = u"ANGUS"_s;
            g.PROC_GEN = 87.5;
            g.MAJKA_ID = u"RS123456789012345"_s;
            g.MAJKA_RASA = u"SIMENTALAC X ANGUS X LIMUZIN"_s;
            g.OKLJUC = key + 1;
            g.OMKLJUC = key + 6;
        });
    }
    // Loads bull `hb` into the form session's buffer, as the list does before it calls the form.
    void current(const QString &hb)
    {
        windows->access<BIKOVI>().clearBuffer();
        windows->record<BIKOVI>().HB = hb;
        ASSERT_TRUE(windows->access<BIKOVI>().open());
        ASSERT_TRUE(windows->access<BIKOVI>().fetch(BIKOVI::Key::PO_HB));
    }
    ResponseCode renumber(const QString &hb, const QString &to)
    {
        current(hb);
        return run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Change,
                                 [&](UpdateBIKOVI &form) { cattletest::enterBullNumber<BIKOVI>(form, to); });
    }
    QStringList bulls() { return rows(u"SELECT HB FROM {BIKOVI} ORDER BY HB"_s); }

    void animal(const QString &id, const QString &sire)
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = id;
            g.OTAC = sire;
        });
    }
    void calving(const QString &id, qint32 day, const QString &bull)
    {
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            static int recid = 0;
            p.RECID = QString::number(++recid);
            p.IDG = id;
            p.DATUM_T = day;
            p.BIK_OS = bull;
        });
    }
    void insemination(const QString &id, qint32 day, const QString &bull)
    {
        datatest::insertRow<Osemen>(*session, [&](Osemen &o) {
            o.IDG = id;
            o.DATUM_O = day;
            o.BIK_OS = bull;
        });
    }
    // Every statement of `event` on `table` fails from now on, on every connection.
    void failOn(const QString &table, const QString &event) { refuseStatements(table, event, {}, u"forced"_s); }
    // The animals', calvings' and inseminations' bulls.
    QStringList uses()
    {
        return rows(u"SELECT g.OTAC, p.BIK_OS, o.BIK_OS FROM {GRLA} g, {Promene} p, {Osemen} o"_s);
    }
    // Opens the bull check and acts on it.
    void check(const std::function<void(BullCheckWindow &)> &act)
    {
        run<BullCheckWindow>(u"ProveraBikova"_s, RequestCode::None, act);
    }
    QStringList checkRows(data::Session &s)
    {
        QStringList out;
        data::TableAccess &a = s.access(bullCheckTable());
        EXPECT_TRUE(a.open());
        const QString sql = u"SELECT UNETO, TREBA, BROJ_PONAVLJANJA FROM "_s + a.sqlName() + u" ORDER BY UNETO"_s;
        data::Statement st(s, sql);
        EXPECT_TRUE(st.exec());
        while (st.next())
            out << st.value(0).toString() + u'|' + st.value(1).toString() + u'|' + st.value(2).toString();
        return out;
    }

};

TEST_P(GovedaBullsTest, RegisterFiltersInsideNumbersAndGreysUnlinkedBulls)
{
    run<ui::ListWindow>(u"BrowseBikovi"_s, RequestCode::None, [](ui::ListWindow &w) {
        // An empty register: nothing to print, check or pair.
        EXPECT_FALSE(w.button(u"print"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"check"_s)->isEnabled());
        EXPECT_FALSE(w.button(u"pair"_s)->isEnabled());
    });
    bull(u"A12B"_s, 5, u"Alfa"_s);
    bull(u"312"_s, 0, u"Beta12"_s);
    bull(u"999"_s, 0, u"Gama"_s);
    run<ui::ListWindow>(u"BrowseBikovi"_s, RequestCode::None, [](ui::ListWindow &w) {
        EXPECT_TRUE(w.button(u"print"_s)->isEnabled());
        EXPECT_EQ(w.list()->rowCount(), 3);
        const QColor grey(0x80, 0x80, 0x80);
        for (int r = 0; r < 3; ++r) {
            const QModelIndex i = w.list()->model()->index(r, 0);
            const bool linked = i.data().toString().trimmed() == u"A12B"_s;
            EXPECT_EQ(i.data(Qt::ForegroundRole).value<QColor>() == grey, !linked) << r;
        }
        // "12" anywhere in the number, then in the name.
        w.locator()->setText(u"12"_s);
        emit w.locator()->textEdited(u"12"_s);
        EXPECT_EQ(w.list()->rowCount(), 2);
        w.tabs()->setCurrentIndex(1);
        w.locator()->setText(u"12"_s);
        emit w.locator()->textEdited(u"12"_s);
        EXPECT_EQ(w.list()->rowCount(), 1);
        w.locator()->setText(QString());
        emit w.locator()->textEdited(QString());
        EXPECT_EQ(w.list()->rowCount(), 3);
    });
}

TEST_P(GovedaBullsTest, TakeOverFromTheCentralList)
{
    centralBull(31, u"12345_2"_s);
    centralBull(40, u"777"_s);
    qint32 key = 31;
    QString hb = u"12345_2"_s;
    cattletest::fakeCentralPicker<GBIKOVI>(key, hb);
    // A new bull: the number, the rest and the keys come over.
    EXPECT_EQ(run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [](UpdateBIKOVI &form) {
                  form.pickCentral();
                  EXPECT_TRUE(form.pressOk());
              }),
              ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT HB, HB_GOO, IME_BIKA, RASA, G1PR, MAJKA_ID, MAJKA_RASA, KLJUC, OKLJUC, OMKLJUC "
                   "FROM {BIKOVI}"_s),
              QStringList{u"12345_2|12345|Bik 12345_2|ANGUS|87.5|RS123456789012|SIMENTALAC X ANGUS|31|32|37"_s});

    struct Case { const char *bull; qint32 key; const char *centralHb; const char *expected; bool refused; };
    const Case cases[] = {
        // The same number: the other fields come over, the note stays.
        {"777", 40, "777", "777|777|Bik 777|40|Napomena", false},
        // Another number: refused, nothing changes.
        {"555", 40, "777", "555||Ime|0|Napomena", true},
        // The picker closed without a choice: nothing changes.
        {"556", 0, "", "556||Ime|0|Napomena", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.bull);
        datatest::insertRow<BIKOVI>(*session, [&](BIKOVI &b) {
            b.HB = QString::fromLatin1(c.bull);
            b.IME_BIKA = u"Ime"_s;
            b.NAPOMENA = u"Napomena"_s;
        });
        key = c.key;
        cattletest::fakeCentralPicker<GBIKOVI>(key, QString::fromLatin1(c.centralHb));
        const qsizetype before = messages->messages().size();
        current(QString::fromLatin1(c.bull));
        run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Change, [](UpdateBIKOVI &form) {
            form.pickCentral();
            form.pressOk();
        });
        EXPECT_EQ(rows(u"SELECT HB, HB_GOO, IME_BIKA, KLJUC, NAPOMENA FROM {BIKOVI} WHERE HB = :hb"_s,
                       {{u"hb"_s, QString::fromLatin1(c.bull)}}),
                  QStringList{QString::fromLatin1(c.expected)});
        const bool told = messages->messages().size() > before
            && messages->messages().at(before).text == u"Ovaj kljuc ne mozete preuzeti, HB broj bika nije isti kao u GOO!"_s;
        EXPECT_EQ(told, c.refused);
    }
}

// A central list that cannot be read when the picked bull is taken over is
// told, with the engine's words after; the form keeps what it held.
TEST_P(GovedaBullsTest, TakeOverFromAnUnreadableCentralListIsTold)
{
    centralBull(31, u"12345_2"_s);
    datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
        b.HB = u"12345_2"_s;
        b.IME_BIKA = u"Ime"_s;
    });
    const qint32 key = 31;
    cattletest::fakeCentralPicker<GBIKOVI>(key, u"12345_2"_s);
    current(u"12345_2"_s);
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Change, [&](UpdateBIKOVI &form) {
        {
            datatest::TableAway away(*windows, GBIKOVI::def());
            form.pickCentral();
        }
        form.pressOk();
    });
    EXPECT_EQ(rows(u"SELECT HB, IME_BIKA, KLJUC FROM {BIKOVI}"_s), QStringList{u"12345_2|Ime|0"_s});
    ASSERT_FALSE(messages->messages().isEmpty());
    const QString told = messages->messages().constLast().text;
    EXPECT_TRUE(told.startsWith(u"Bik nije preuzet iz spiska bikova GOO"_s)) << told.toStdString();
    EXPECT_GT(told.indexOf(u'\n'), 0) << told.toStdString();   // the engine's words after
}

TEST_P(GovedaBullsTest, DuplicateNumberRefusedInAnyLetterCase)
{
    bull(u"ab1"_s, 0);
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert,
                      [](UpdateBIKOVI &form) { EXPECT_FALSE(cattletest::enterBullNumber<BIKOVI>(form, u"AB1"_s)); });
    EXPECT_EQ(bulls(), QStringList{u"ab1"_s});
}

TEST_P(GovedaBullsTest, InseminationsKeepTheirBullWholeSiresAndCalvingsDoNot)
{
    bull(u"100"_s, 1);
    bull(u"200"_s, 2);
    datatest::insertRow<Osemen>(*session, [](Osemen &o) {
        o.IDG = u"RS01"_s;
        o.BIK_OS = u"100"_s;
        o.DATUM_O = 80000;
    });
    datatest::insertRow<GRLA>(*session, [](GRLA &g) {
        g.IDG = u"RS02"_s;
        g.OTAC = u"200"_s;
    });
    datatest::insertRow<Promene>(*session, [](Promene &p) {
        p.IDG = u"RS02"_s;
        p.BIK_OS = u"200"_s;
        p.DATUM_T = 80000;
    });
    // Renumbering and deleting the inseminating bull are refused.
    renumber(u"100"_s, u"101"_s);
    current(u"100"_s);
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    caller.session = windows;
    ui::ProcedureRegistry::program().call(u"UpdateBIKOVI"_s, RequestCode::Delete, caller, nullptr);
    EXPECT_EQ(bulls(), (QStringList{u"100"_s, u"200"_s}));
    EXPECT_EQ(rows(u"SELECT BIK_OS FROM {Osemen}"_s), QStringList{u"100"_s});
    // A bull named only as a sire and in a calving is renumbered (the names
    // stay as they were: Goveda does not carry them) and deleted.
    EXPECT_EQ(renumber(u"200"_s, u"201"_s), ResponseCode::Completed);
    EXPECT_EQ(bulls(), (QStringList{u"100"_s, u"201"_s}));
    EXPECT_EQ(rows(u"SELECT g.OTAC, p.BIK_OS FROM {GRLA} g, {Promene} p"_s), QStringList{u"200|200"_s});
    current(u"201"_s);
    EXPECT_EQ(ui::ProcedureRegistry::program().call(u"UpdateBIKOVI"_s, RequestCode::Delete, caller, nullptr),
              ResponseCode::Completed);
    EXPECT_EQ(bulls(), QStringList{u"100"_s});
}

// The central list shows only its own buttons, in the picker "&Select" too:
// no insert, change or delete is offered; Insert and Enter still reach the
// view-only form, which refuses the insert and shows the bull.
TEST_P(GovedaBullsTest, TheCentralListShowsOnlyItsOwnButtons)
{
    centralBull(21, u"A21"_s);
    const struct { RequestCode request; QStringList buttons; } cases[] = {
        {RequestCode::None, {u"&VIDI BIKA"_s, u"&UPIT"_s, u"&Close"_s, u"&Help"_s}},
        {RequestCode::Select, {u"&Select"_s, u"&VIDI BIKA"_s, u"&UPIT"_s, u"&Close"_s, u"&Help"_s}},
    };
    for (const auto &c : cases) {
        run<ui::ListWindow>(u"BrowseBikoviGOO"_s, c.request, [&](ui::ListWindow &list) {
            QStringList shown;
            for (QPushButton *b : list.window()->findChildren<QPushButton *>())
                if (b->isVisibleTo(list.window()))
                    shown << b->text();
            EXPECT_EQ(shown, c.buttons) << int(c.request);
            const qsizetype before = messages->messages().size();
            EXPECT_EQ(list.callUpdate(RequestCode::Insert), ResponseCode::Cancelled);
            ASSERT_EQ(messages->messages().size(), before + 1);
            EXPECT_EQ(messages->messages().last().text, u"This form cannot be used to insert a record"_s);
        });
    }
}

// The central list's columns; a name found anywhere on "&2) IME", and on
// "4) KLJUC" a typed key moves to that key or the next higher one.
TEST_P(GovedaBullsTest, TheCentralListFindsANameInsideAndAKeyOrTheNext)
{
    centralBull(5, u"A05"_s);
    centralBull(21, u"B21_2"_s);
    centralBull(40, u"C40"_s);
    run<ui::ListWindow>(u"BrowseBikoviGOO"_s, RequestCode::None, [](ui::ListWindow &list) {
        EXPECT_EQ(uitest::listHeadings(list),
                  (QStringList{u"BROJ GME"_s, u"DEO"_s, u"ID"_s, u"IME BIKA"_s, u"KLJUC"_s, u"TETOVIR"_s, u"DATUM"_s,
                               u"RASA"_s, u"GEN %"_s, u"OTAC GME"_s, u"MAJKA GME"_s}));
        // The number with its suffix whole.
        EXPECT_EQ(list.list()->model()->index(1, 0).data().toString().trimmed(), u"B21_2"_s);
        list.tabs()->setCurrentIndex(1);
        list.locator()->setText(u"21_"_s);
        emit list.locator()->textEdited(u"21_"_s);
        EXPECT_EQ(list.list()->rowCount(), 1);
        list.locator()->setText(QString());
        emit list.locator()->textEdited(QString());
        EXPECT_EQ(list.list()->rowCount(), 3);
        list.tabs()->setCurrentIndex(3);
        list.locator()->setText(u"22"_s);
        emit list.locator()->textEdited(u"22"_s);
        EXPECT_EQ(list.list()->rowCount(), 3);
        ASSERT_GE(list.list()->currentIndex(), 0);
        EXPECT_EQ(list.list()->model()->index(list.list()->currentIndex(), 0).data().toString().trimmed(), u"C40"_s);
    });
}

TEST_P(GovedaBullsTest, PickersHandBackTheirChoiceOrNothing)
{
    centralBull(21, u"A21"_s);
    centralBull(22, u"B22_1"_s);
    cattletest::expectCentralPickerLeavesItsChoiceOrNothing<GBIKOVI>(
        [this](const std::function<void(ui::ListWindow &)> &act) {
            return run<ui::ListWindow>(u"BrowseBikoviGOO"_s, RequestCode::Select, act);
        },
        *windows, u"B22_1"_s);

    // The second buffer's picker leaves the bull buffer as it was.
    bull(u"300"_s, 3, u"Treci"_s);
    bull(u"400"_s, 4, u"Cetvrti"_s);
    current(u"300"_s);
    EXPECT_EQ(run<ui::ListWindow>(u"IzaberiABIKOVI"_s, RequestCode::Select, [this](ui::ListWindow &list) {
                  list.tabs()->setCurrentIndex(1);
                  list.locator()->setText(u"etv"_s);
                  emit list.locator()->textEdited(u"etv"_s);
                  EXPECT_EQ(list.list()->rowCount(), 1);
                  // "&View" shows the highlighted bull read only; the picker stays on it.
                  QPushButton *view = list.button(u"view"_s);
                  ASSERT_TRUE(view && view->isVisibleTo(list.window()));
                  const qsizetype before = messages->messages().size();
                  view->click();
                  ASSERT_EQ(messages->messages().size(), before + 1);
                  EXPECT_EQ(messages->messages().last().caption, u"IZABERI BIKA"_s);
                  EXPECT_TRUE(messages->messages().last().text.startsWith(u"HB: 400\nIME BIKA: Cetvrti\n"_s))
                      << messages->messages().last().text.toStdString();
                  list.selectCurrent();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<ABIKOVI>().HB, u"400"_s);
    EXPECT_EQ(windows->record<BIKOVI>().HB, u"300"_s);
    EXPECT_EQ(run<ui::ListWindow>(u"IzaberiABIKOVI"_s, RequestCode::Select, [](ui::ListWindow &) {}),
              ResponseCode::Cancelled);
}

TEST_P(GovedaBullsTest, CheckCountsInTheFirstSourceAndGroupsLongNumbers)
{
    for (const char *id : {"RS01", "RS02", "RS03"})
        animal(QString::fromLatin1(id), u"S1"_s);
    for (int i = 0; i < 5; ++i)
        insemination(u"RS01"_s, 80000 + i, u"S1"_s);
    calving(u"RS01"_s, 80000, u"ABCDEFGHIJKLMNO-1"_s);
    calving(u"RS02"_s, 80000, u"ABCDEFGHIJKLMNO-2"_s);
    insemination(u"RS02"_s, 80000, u"C1"_s);
    centralBull(1, u"C1"_s);
    check([&](BullCheckWindow &w) {
        EXPECT_EQ(checkRows(*windows), (QStringList{u"ABCDEFGHIJKLMNO||2"_s, u"C1|C1|1"_s, u"S1||3"_s}));
        // The number known centrally shows only with "SVI BIKOVI".
        EXPECT_EQ(w.list()->rowCount(), 2);
        EXPECT_EQ(w.totalText().trimmed(), u"2"_s);
        w.allBulls()->setChecked(true);
        EXPECT_EQ(w.list()->rowCount(), 3);
        w.allBulls()->setChecked(false);
        EXPECT_EQ(w.list()->rowCount(), 2);
    });
}

// "SVI BIKOVI" and the send, whatever the answer, give the rows the focus
// back, read again.
TEST_P(GovedaBullsTest, CheckGivesTheRowsTheFocusAfterTheBoxAndTheSend)
{
    animal(u"RS01"_s, u"S1"_s);
    for (const int answer : {1, 2}) {
        SCOPED_TRACE(answer);
        messages->setAnswer(answer);
        check([&](BullCheckWindow &w) {
            // The window's own focus: the progress window of a send may leave
            // another window the active one.
            const auto focused = [&w] { return w.window()->focusWidget(); };
            w.allBulls()->setFocus();
            w.allBulls()->setChecked(true);
            EXPECT_EQ(focused(), w.list()->table());
            w.allBulls()->setFocus();
            w.send();
            EXPECT_EQ(focused(), w.list()->table());
        });
    }
}

TEST_P(GovedaBullsTest, CheckBelongsToItsSession)
{
    animal(u"RS01"_s, u"S1"_s);
    auto other = newSession();
    ASSERT_TRUE(other->connect());
    buildSessionBullCheck(*windows, nullptr);
    animal(u"RS02"_s, u"S2"_s);
    buildSessionBullCheck(*other, nullptr);
    EXPECT_EQ(checkRows(*windows), QStringList{u"S1||1"_s});
    EXPECT_EQ(checkRows(*other), (QStringList{u"S1||1"_s, u"S2||1"_s}));
}

// The rebuild's window steps its bar once before each of its six stages (the
// delete, the three sources, the copy's refresh, the marking) and ends full.
TEST_P(GovedaBullsTest, CheckRebuildStepsItsBarSixTimes)
{
    animal(u"RS01"_s, u"S1"_s);
    struct Seen
    {
        qint64 progress = -1;
        int value = -1;
        int maximum = -1;
    };
    QList<Seen> seen;
    struct Watch : QObject
    {
        QList<Seen> *seen;
        bool eventFilter(QObject *o, QEvent *e) override
        {
            auto *w = qobject_cast<ui::ProcessWindow *>(o);
            if (w && e->type() == QEvent::Show && w->windowTitle() == u"OBRADA U TOKU..."_s)
                QObject::connect(w, &ui::ProcessWindow::ended, w, [this, w] {
                    const auto *bar = w->findChild<QProgressBar *>();
                    seen->append({w->progress(), bar ? bar->value() : -1, bar ? bar->maximum() : -1});
                });
            return false;
        }
    } watch;
    watch.seen = &seen;
    qApp->installEventFilter(&watch);
    buildSessionBullCheck(*windows, nullptr);
    qApp->removeEventFilter(&watch);
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.front().progress, 6);
    EXPECT_EQ(seen.front().value, seen.front().maximum);
    EXPECT_EQ(cattle::bullCheckSteps(govedaBulls()), 6);
    EXPECT_EQ(checkRows(*windows), QStringList{u"S1||1"_s});
}

// A rebuild whose steps fail says in Serbian that the list may be short and
// what to do, then each failed step's code, mark and engine's words.
TEST_P(GovedaBullsTest, CheckThatCannotBeBuiltWholeIsTold)
{
    animal(u"RS01"_s, u"S1"_s);
    {
        datatest::TableAway away(*windows, Osemen::def());
        buildSessionBullCheck(*windows, nullptr);
    }
    ASSERT_EQ(messages->messages().size(), 1);
    const QString told = messages->messages().front().text;
    EXPECT_TRUE(told.startsWith(u"Provera bikova nije napravljena cela, pa spisak brojeva može biti nepotpun."_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"#"_s)) << told.toStdString();
}

// A replacement that cannot be made changes nothing and says why in Serbian:
// a row the program refuses before asking, or a central bull gone from the
// copy, in its own words; a failing statement with the engine's words after.
TEST_P(GovedaBullsTest, ReplacingAWrongNumberEverywhere)
{
    centralBull(50, u"C50_1"_s);
    const QString engineFailed =
        u"Bik W1 nije zamenjen bikom C50_1 i nijedan zapis nije izmenjen. Pokušajte ponovo; ako se greška ponovi, "
        "javite je administratoru.\n\n"_s;
    struct Case
    {
        const char *name;
        const char *entered;
        const char *correct;
        bool registered;
        qint32 key;
        const char *failingTable;
        QString told;        // the whole message, or its start when `engineWords`
        bool asked;          // "ZAMENI BIKA ..." was asked first
        bool engineWords;    // the engine's words follow
    };
    const Case cases[] = {
        {"added from the copy", "W1", "C50_1", false, 50, nullptr, u"Uspesno je promenjen bik."_s, true, false},
        {"updated, other fields kept", "W1", "C50_1", true, 50, nullptr, u"Uspesno je promenjen bik."_s, true, false},
        {"no central bull picked", "W1", "C50_1", false, 0, nullptr,
         u"Bik W1 nije promenjen: bik C50_1 nije izabran iz centralnog spiska (nema ključ). Izaberite ga u formi "
         "reda dugmetom pored TREBA, pa pritisnite \"PROMENI\" ponovo."_s, false, false},
        {"the records without a bull", "", "C50_1", false, 50, nullptr,
         u"Bik nije promenjen: red bez unetog broja čine grla i zapisi bez bika, a njima se jedan bik ne "
         "dodeljuje svima odjednom. Bika upišite svakom grlu posebno."_s, false, false},
        {"no correct number", "W1", "", false, 50, nullptr,
         u"Bik W1 nije promenjen: nije izabran ispravan broj (TREBA). Izaberite bika iz centralnog spiska u formi "
         "reda, pa pritisnite \"PROMENI\" ponovo."_s, false, false},
        {"gone from the central list", "W1", "C50_1", false, 51, nullptr,
         u"Bik W1 nije promenjen: bika sa ključem 51 nema u centralnom spisku. Zatvorite i ponovo otvorite "
         "proveru, pa u formi reda izaberite bika iz osveženog spiska."_s, true, false},
        {"a failing inseminations update", "W1", "C50_1", false, 50, "Osemen", engineFailed, true, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (const data::TableDef *t : {&GRLA::def(), &Promene::def(), &Osemen::def(), &BIKOVI::def()})
            ASSERT_TRUE(session->access(*t).open());
        exec(u"DELETE FROM {GRLA}"_s);
        exec(u"DELETE FROM {Promene}"_s);
        exec(u"DELETE FROM {Osemen}"_s);
        exec(u"DELETE FROM {BIKOVI}"_s);
        animal(u"RS01"_s, u"W1"_s);
        calving(u"RS01"_s, 80000, u"W1"_s);
        insemination(u"RS01"_s, 80000, u"W1"_s);
        if (c.registered) {
            datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
                b.HB = u"C50_1"_s;
                b.NAPOMENA = u"Stara"_s;
                b.DATUMR = 70000;
            });
        }
        if (c.failingTable)
            failOn(QString::fromLatin1(c.failingTable), u"UPDATE"_s);
        const qsizetype before = messages->messages().size();
        check([&](BullCheckWindow &w) {
            XXB &row = bullCheckRow(*windows);
            row.UNETO = QString::fromLatin1(c.entered);
            row.TREBA = QString::fromLatin1(c.correct);
            row.KLJUC = c.key;
            w.replace();
        });
        ASSERT_EQ(messages->messages().size(), before + (c.asked ? 2 : 1));
        if (c.asked)
            EXPECT_EQ(messages->messages().at(before).text, u"ZAMENI BIKA %1 >>> %2"_s.arg(QString::fromLatin1(c.entered), QString::fromLatin1(c.correct)));
        const QString told = messages->messages().last().text;
        if (c.engineWords) {
            EXPECT_TRUE(told.startsWith(c.told)) << told.toStdString();
            EXPECT_TRUE(told.contains(u"forced"_s)) << told.toStdString();
        } else {
            EXPECT_EQ(told, c.told);
            EXPECT_FALSE(told.contains(u"No number"_s) || told.contains(u"not found"_s, Qt::CaseInsensitive));
        }
        if (told != u"Uspesno je promenjen bik."_s) {
            EXPECT_EQ(messages->messages().last().caption, u"PROMENA BIKA"_s);
            EXPECT_EQ(uses(), QStringList{u"W1|W1|W1"_s});
            EXPECT_EQ(bulls(), QStringList());
        } else {
            EXPECT_EQ(uses(), QStringList{u"C50_1|C50_1|C50_1"_s});
            EXPECT_EQ(rows(u"SELECT HB, HB_GOO, IME_BIKA, MAJKA_ID, KLJUC, OMKLJUC, NAPOMENA, DATUMR FROM {BIKOVI}"_s),
                      QStringList{c.registered ? u"C50_1|C50|Bik C50_1|RS123456789012|50|56|Stara|70000"_s
                                               : u"C50_1|C50|Bik C50_1|RS123456789012|50|56||0"_s});
        }
    }
}

TEST_P(GovedaBullsTest, CorrectionWaitsASecondForAnotherWorkstation)
{
    // SQLite: the write lock is not had within the second; PostgreSQL: the
    // animals' rows are not. The connection itself would wait ten seconds.
    animal(u"RS01"_s, u"W1"_s);
    ASSERT_GE(windows->settings().busyTimeoutMs, 5000);
    // The check's own tables are open, as the check's window leaves them.
    ASSERT_TRUE(windows->access(bullCheckTable()).open());
    ASSERT_TRUE(windows->access(centralCopyTable()).open());
    auto holder = newSession();
    ASSERT_TRUE(holder->connect());
    ASSERT_TRUE(holder->access<GRLA>().open());
    ASSERT_TRUE(holder->begin());
    ASSERT_TRUE(data::exec(*holder, u"UPDATE {GRLA} SET TM = 'X'"_s));
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(cattle::replaceCheckedNumber(*windows, govedaBulls(), u"W1"_s, u"C50_1"_s, 50));
    EXPECT_LT(clock.elapsed(), windows->settings().busyTimeoutMs);   // its own wait, not the connection's
    ASSERT_TRUE(holder->rollback());
    EXPECT_EQ(rows(u"SELECT OTAC FROM {GRLA}"_s), QStringList{u"W1"_s});
    if (!isPostgres()) {   // the connection's own wait holds again
        EXPECT_EQ(data::scalar(*windows, u"PRAGMA busy_timeout"_s).toInt(), windows->settings().busyTimeoutMs);
    }
}

TEST_P(GovedaBullsTest, SendingReplacesOnlyThisOrganisationsRows)
{
    state->setSetting(QString::fromLatin1(goveda::settings::kRegistrationNumber), u"08123456"_s);
    datatest::insertRow<OOOBIK>(*session, [](OOOBIK &o) {
        o.IDOOO = u"08123456"_s;
        o.UNETO = u"OLD"_s;
    });
    datatest::insertRow<OOOBIK>(*session, [](OOOBIK &o) {
        o.IDOOO = u"09999999"_s;
        o.UNETO = u"THEIRS"_s;
    });
    bull(u"LINKED"_s, 7);
    datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
        b.HB = u"KEYLESS"_s;
        b.ID = u"ID0123456789012345678"_s;
        b.IME_BIKA = u"Bez kljuca"_s;
    });
    animal(u"RS01"_s, u"LINKED"_s);
    animal(u"RS02"_s, u"KEYLESS"_s);
    animal(u"RS03"_s, u"STRANGER"_s);
    const QString sent = u"SELECT IDOOO, UNETO, ID, IME, BROJ_PONAVLJANJA FROM {OOOBIK} ORDER BY IDOOO, UNETO"_s;
    check([](BullCheckWindow &w) { w.send(); });
    EXPECT_EQ(rows(sent), (QStringList{u"08123456|KEYLESS|ID01234567890123456|Bez kljuca|1"_s,
                                       u"08123456|STRANGER|||1"_s, u"09999999|THEIRS|||0"_s}));
    EXPECT_EQ(messages->messages().last().text, u"Uspešno poslato u GOO."_s);
    // A failing insert leaves the rows as they were.
    animal(u"RS04"_s, u"NEW"_s);
    failOn(u"OOOBIK"_s, u"INSERT"_s);
    check([](BullCheckWindow &w) { w.send(); });
    EXPECT_EQ(rows(sent), (QStringList{u"08123456|KEYLESS|ID01234567890123456|Bez kljuca|1"_s,
                                       u"08123456|STRANGER|||1"_s, u"09999999|THEIRS|||0"_s}));
    EXPECT_NE(messages->messages().last().text, u"Uspešno poslato u GOO."_s);
    // Told in Serbian that nothing went, then the server's code, the step and its words.
    const QString told = messages->messages().last().text;
    EXPECT_TRUE(told.startsWith(u"Bikovi nisu poslati u GOO i ništa nije promenjeno. Pokušajte ponovo.\n"_s))
        << told.toStdString();
    EXPECT_TRUE(told.contains(u"#B "_s) && told.contains(u"forced"_s)) << told.toStdString();
}

TEST_P(GovedaBullsTest, AncestorsOutsideTheRegister)
{
    // A row with its identifier alone is stored; another differing only in case is refused.
    for (const char *id : {"rs351", "RS351", "RS0035"}) {
        run<UpdateMAJPOR>(u"UpdateMAJPOR"_s, RequestCode::Insert, [&](UpdateMAJPOR &form) {
            ui::FormField *f = form.field(MAJPOR::F::IDG);
            f->typeText(QString::fromLatin1(id));
            f->accept();
            form.pressOk();
        });
    }
    datatest::insertRow<MAJPOR>(*session, [](MAJPOR &m) { m.IDG = u"DE1"_s; m.DATUMR = 0; m.HB = u"Z9"_s; });
    for (const auto &[id, hb] : {std::pair{"RS0035", "A1"}, std::pair{"rs351", "M5"}})
        exec(u"UPDATE {MAJPOR} SET HB = :hb WHERE IDG = :id"_s,
             {{u"hb"_s, QString::fromLatin1(hb)}, {u"id"_s, QString::fromLatin1(id)}});
    EXPECT_EQ(rows(u"SELECT IDG FROM {MAJPOR} ORDER BY IDG"_s), (QStringList{u"DE1"_s, u"RS0035"_s, u"rs351"_s}));
    run<ui::ListWindow>(u"BrowseMAJPOR"_s, RequestCode::None, [](ui::ListWindow &w) {
        EXPECT_EQ(w.list()->rowCount(), 3);
        EXPECT_EQ(w.list()->model()->index(0, 4).data().toString().trimmed(), QString());   // no date: blank
        w.locator()->setText(u"35"_s);
        emit w.locator()->textEdited(u"35"_s);
        EXPECT_EQ(w.list()->rowCount(), 2);
        w.locator()->setText(QString());
        emit w.locator()->textEdited(QString());
        // A click on the "HB" heading orders the rows by it.
        ASSERT_TRUE(w.sortHeader());
        w.sortHeader()->columnClicked(1, Qt::NoModifier);
        QStringList ids;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            ids << w.list()->row(i)->texts.value(0).trimmed();
        EXPECT_EQ(ids, (QStringList{u"RS0035"_s, u"rs351"_s, u"DE1"_s}));
    });
}

// The form fits the screen on every tab, and its take-over button stands
// beside the central key it fills.
// The pedigree tab of the bull form and of the ancestors outside the
// register: the sire's block, then the dam's, each parent's ancestors in the
// columns beside it, every column's entries one under the other below its
// heading.
TEST_P(GovedaBullsTest, PedigreeStandsInColumnsUnderTheirHeadings)
{
    const auto expectColumns = [](ui::FormWindow &form, int tab, const QList<QList<int>> &blocks,
                                  const QStringList &headings) {
        form.tabs()->setCurrentIndex(tab);
        QApplication::processEvents();
        const auto left = [&form](QWidget *w) { return w->mapTo(form.window(), QPoint(0, 0)).x(); };
        for (const QList<int> &block : blocks) {
            // Three fields a row, five rows: identifier, number, name, breed, birth.
            for (int k = 0; k < 3; ++k) {
                const int x = left(form.field(block[k])->widget());
                for (int r = 1; r < 5; ++r)
                    EXPECT_EQ(left(form.field(block[r * 3 + k])->widget()), x) << block[k] << " row " << r;
                if (k > 0)
                    EXPECT_GT(x, left(form.field(block[k - 1])->widget()) + form.field(block[k - 1])->widget()->width());
            }
        }
        QStringList shown;
        for (QLabel *l : form.tabs()->currentWidget()->findChildren<QLabel *>())
            if (headings.contains(l->text()))
                shown << l->text();
        shown.sort();
        EXPECT_EQ(shown, headings);
    };
    using B = BIKOVI::Field;
    const QList<QList<int>> bullBlocks = {
        {B::OTAC_ID, B::OO_ID, B::OM_ID, B::OTAC_HB, B::OO_HB, B::OM_HB, B::OTAC_IME, B::OO_IME, B::OM_IME,
         B::OTAC_RASA, B::OO_RASA, B::OM_RASA, B::OTAC_DATUMR, B::OO_DATUMR, B::OM_DATUMR},
        {B::MAJKA_ID, B::MO_ID, B::MM_ID, B::MAJKA_HB, B::MO_HB, B::MM_HB, B::MAJKA_IME, B::MO_IME, B::MM_IME,
         B::MAJKA_RASA, B::MO_RASA, B::MM_RASA, B::MAJKA_DATUMR, B::MO_DATUMR, B::MM_DATUMR}};
    const QStringList headings{u"MM"_s, u"MO"_s, u"OM"_s, u"OO"_s};
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert,
                      [&](UpdateBIKOVI &form) { expectColumns(form, 2, bullBlocks, headings); });
    using M = MAJPOR::Field;
    const QList<QList<int>> outsideBlocks = {
        {M::OTAC_ID, M::OO_ID, M::OM_ID, M::OTAC_HB, M::OO_HB, M::OM_HB, M::OTAC_IME, M::OO_IME, M::OM_IME,
         M::OTAC_RASA, M::OO_RASA, M::OM_RASA, M::OTAC_DATUMR, M::OO_DATUMR, M::OM_DATUMR},
        {M::MAJKA_ID, M::MO_ID, M::MM_ID, M::MAJKA_HB, M::MO_HB, M::MM_HB, M::MAJKA_IME, M::MO_IME, M::MM_IME,
         M::MAJKA_RASA, M::MO_RASA, M::MM_RASA, M::MAJKA_DATUMR, M::MO_DATUMR, M::MM_DATUMR}};
    run<UpdateMAJPOR>(u"UpdateMAJPOR"_s, RequestCode::Insert, [&](UpdateMAJPOR &form) {
        expectColumns(form, 1, outsideBlocks, headings);
        const QSize size = form.window()->frameGeometry().size();
        EXPECT_LE(size.width(), 1366);
        EXPECT_LE(size.height(), 768);
    });
}

// A number typed into the one-character part is refused under the part's
// label; "HB:" names the number beside it.
TEST_P(GovedaBullsTest, PartOfTheHerdBookIsRefusedUnderItsOwnLabel)
{
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [](UpdateBIKOVI &form) {
        EXPECT_EQ(form.fieldByPrompt(u"HB:"_s), form.field(BIKOVI::F::HB));
        ui::FormField *part = form.field(BIKOVI::F::DEO);
        ASSERT_TRUE(part);
        EXPECT_EQ(part->prompt(), u"Deo:"_s);
        part->typeText(u"HB123"_s);
        (void)part->accept();
        EXPECT_FALSE(form.pressOk());
    });
    QStringList told;
    for (const ui::MessageRequest &m : messages->messages())
        told << m.text;
    EXPECT_FALSE(told.filter(QRegularExpression(u"^Deo: .*HB123"_s)).isEmpty()) << told.join(u'\n').toStdString();
    EXPECT_TRUE(told.filter(QRegularExpression(u"^HB: "_s)).isEmpty()) << told.join(u'\n').toStdString();
}

TEST_P(GovedaBullsTest, BullFormFitsTheScreen)
{
    run<UpdateBIKOVI>(u"UpdateBIKOVI"_s, RequestCode::Insert, [](UpdateBIKOVI &form) {
        uitest::expectStandsBeside(form.field(BIKOVI::F::KLJUC), form.pickButton(), form.window());
        // The herd-book number stands in the row of its part, after it.
        ui::FormField *part = form.field(BIKOVI::F::DEO);
        ui::FormField *number = form.field(BIKOVI::F::HB);
        ASSERT_TRUE(part && number);
        EXPECT_TRUE(part->row()->isAncestorOf(number->widget()));
        const auto left = [&](QWidget *w) { return w->mapTo(form.window(), QPoint(0, 0)).x(); };
        EXPECT_GT(left(number->widget()), left(part->widget()) + part->widget()->width());
        for (int t = 0; t < form.tabs()->count(); ++t) {
            form.tabs()->setCurrentIndex(t);
            QApplication::processEvents();
            const QSize size = form.window()->frameGeometry().size();
            EXPECT_LE(size.width(), 1366) << t;
            EXPECT_LE(size.height(), 768) << t;
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaBullsTest, HB_ENGINES);

} // namespace
