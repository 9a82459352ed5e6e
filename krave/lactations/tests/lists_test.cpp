// The list windows on each engine: a cow's test days with and without
// "SAMO AKTIVNA", the row total with the noon milking, and the lactations in
// progress (the work rows they take) with their three totals and the narrowing of their first tab.

#include "lactationstestsupport.h"

#include "krave/lactations/inprogress.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QAbstractItemModel>
#include <QtTest/QTest>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;

const qint32 kListsCalving = core::dayNumber(2016, 2, 1);

class ListsTest : public LactationsTest {};

INSTANTIATE_TEST_SUITE_P(Engines, ListsTest, KRAVE_ENGINES);

TEST_P(ListsTest, CowsTestDaysOfTheCurrentLactationOrAll)
{
    cow(u"K3"_s, kListsCalving - 2000, 3);
    testDay(u"K3"_s, kListsCalving - 500, 2, 10, 10);
    testDay(u"K3"_s, kListsCalving + 30, 3, 10, 12, u"A"_s, [](Promene &p) { p.PODNE = 2; });
    testDay(u"K3"_s, kListsCalving + 60, 3, 11, 11);
    cow(u"K4"_s, kListsCalving - 2000, 3);
    testDay(u"K4"_s, kListsCalving + 30, 3, 10, 10);
    position(u"T000002"_s);
    int current = -1, all = -1;
    QString total, located;
    run<ui::ListWindow>(u"Laktacija"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        current = w.list()->rowCount();
        total = w.list()->model()->index(0, 6).data().toString().trimmed();
        w.window()->findChild<QCheckBox *>(u"onlyCurrent"_s)->setChecked(false);
        all = w.list()->rowCount();
        // The locator takes a control date: the first test day on or after it.
        EXPECT_TRUE(w.list()->locate(core::dateOf(kListsCalving + 31).toString(u"dd/MM/yy"_s)));
        located = w.list()->model()->index(w.list()->currentIndex(), 0).data().toString().trimmed();
    });
    EXPECT_EQ(current, 2);
    EXPECT_EQ(all, 3);
    EXPECT_EQ(total, u"24.00"_s);
    EXPECT_EQ(located, core::dateOf(kListsCalving + 60).toString(u"dd/MM/yy"_s));
}

TEST_P(ListsTest, LactationsInProgressShowTheirTotals)
{
    const qint32 today = kListsCalving + 300;
    core::FixedClock clock(QDateTime(core::dateOf(today), QTime(10, 0)));
    core::ClockOverride fixed(clock);
    const int back[] = {11, 21, 32};
    for (int i = 0; i < 3; ++i) {
        const QString id = u"U%1"_s.arg(i);
        cow(id, kListsCalving - 1000, 1);
        herd.calving(id, kListsCalving, 1);
        testDay(id, today - back[i], 1, 10, 10);
    }
    QStringList shown;
    run<ui::ListWindow>(u"LaktacijeUToku"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        // The window opens at the width of its columns (or as wide as the
        // screen lets it), not at the size of the progress window that filled it.
        const QHeaderView *header = w.list()->table()->horizontalHeader();
        const int screen = QGuiApplication::primaryScreen()->availableGeometry().width();
        EXPECT_TRUE(header->length() <= w.list()->table()->viewport()->width()
                    || w.window()->frameGeometry().width() >= screen - 40)
            << header->length() << " in " << w.list()->table()->viewport()->width() << " on a screen of " << screen;
        EXPECT_GE(w.list()->table()->viewport()->height(), 5 * w.list()->table()->verticalHeader()->defaultSectionSize());
        for (const char *name : {"rows", "days", "average"})
            shown << w.window()->findChild<QLabel *>(QString::fromLatin1(name))->text();
        // A query that leaves no rows.
        w.setQuery(u"ZAK:RBR = 9"_s);
        for (const char *name : {"rows", "days", "average"})
            shown << w.window()->findChild<QLabel *>(QString::fromLatin1(name))->text();
    });
    EXPECT_EQ(shown, (QStringList{u"Ukupno laktacija: 3"_s, u"Ukupno dana: 61"_s, u"Prosek dana: 20"_s,
                                  u"Ukupno laktacija: 0"_s, u"Ukupno dana: 0"_s, u"Prosek dana: 0"_s}));
}

// The work rows: a cow counts while her latest test day is open and belongs
// to the lactation of her latest calving; one row per pair of a calving row
// of that parity and a test day on the latest control date.
TEST_P(ListsTest, LactationsInProgressTakeTheOpenLactationOfTheLatestCalvingOnly)
{
    const qint32 today = kListsCalving + 300;
    herd.owner(u"0002"_s, u"Neaktivni"_s, u"00001"_s, [](VLASNICI &v) { v.NEAKTIVAN = 1; });
    herd.owner(u"999"_s, u"Izuzeti"_s, u"00001"_s);
    struct Cow
    {
        const char *id;
        const char *owner;
        const char *status;
        QList<int> parities;        // calvings, a year apart, the last one on kListsCalving
        int lactation;              // of the test days
        QList<const char *> tests;  // statuses of the test days on the latest date
    };
    const Cow cows[] = {
        {"OPEN", "0001", "Ž", {1}, 1, {"A"}},
        {"CLOSED", "0001", "Ž", {1}, 1, {"Z"}},
        {"CALVEDAGAIN", "0001", "Ž", {1, 2}, 1, {"A"}},
        {"SECOND", "0001", "Ž", {1, 2}, 2, {"A"}},
        {"CULLED", "0001", "I", {1}, 1, {"A"}},
        {"INACTIVE", "0002", "Ž", {1}, 1, {"A"}},
        {"EXCLUDED", "999", "Ž", {1}, 1, {"A"}},
        {"TWODAYS", "0001", "Ž", {1}, 1, {"A", "A"}},
    };
    for (const Cow &c : cows) {
        const QString id = QString::fromLatin1(c.id);
        cow(id, kListsCalving - 2000, c.lactation, [&](GRLA &g) {
            g.SH_VLASNIKA = QString::fromLatin1(c.owner);
            g.STATUS = QString::fromUtf8(c.status);
        });
        for (int i = 0; i < c.parities.size(); ++i)
            herd.calving(id, kListsCalving - 365 * (int(c.parities.size()) - 1 - i), c.parities[i],
                         [&](Promene &p) { p.DAT_OS = kListsCalving - 280 - 365 * (int(c.parities.size()) - 1 - i); });
        // An earlier test day of the same lactation, then the latest ones.
        testDay(id, today - 60, c.lactation, 10, 10);
        for (const char *status : c.tests)
            testDay(id, today - 30, c.lactation, 10, 10, QString::fromLatin1(status));
    }
    // The cow that calved again did so after her last test day.
    exec(u"UPDATE {Promene} SET DATUM_T = %1 WHERE IDG = 'CALVEDAGAIN' AND PARITET = 2"_s.arg(today - 10));
    ASSERT_TRUE(fillLactationsInProgress(*session, today));
    EXPECT_EQ(rows(u"SELECT IDG, DATUM_T, DATUM_O, RBR, DATUM_L, DATUM, BRDANA FROM {ZAKLAK} ORDER BY IDG, RECNO"_s),
              (QStringList{
                  u"EXCLUDED|%1|%2|1|%3|%3|29"_s.arg(kListsCalving).arg(kListsCalving - 280).arg(today - 29),
                  u"OPEN|%1|%2|1|%3|%3|29"_s.arg(kListsCalving).arg(kListsCalving - 280).arg(today - 29),
                  u"SECOND|%1|%2|2|%3|%3|29"_s.arg(kListsCalving).arg(kListsCalving - 280).arg(today - 29),
                  u"TWODAYS|%1|%2|1|%3|%3|29"_s.arg(kListsCalving).arg(kListsCalving - 280).arg(today - 29),
                  u"TWODAYS|%1|%2|1|%3|%3|29"_s.arg(kListsCalving).arg(kListsCalving - 280).arg(today - 29)}));
    EXPECT_EQ(count(u"SELECT COUNT(DISTINCT RECNO) FROM {ZAKLAK}"_s), 5);
}

// No form stands behind the list: "&View" shows the highlighted lactation
// as its columns show it, read only, and the list stays on it.
TEST_P(ListsTest, LactationsInProgressViewTheHighlightedRow)
{
    const qint32 today = kListsCalving + 300;
    core::FixedClock clock(QDateTime(core::dateOf(today), QTime(10, 0)));
    core::ClockOverride fixed(clock);
    for (const char *id : {"U1", "U2"}) {
        cow(QString::fromLatin1(id), kListsCalving - 1000, 1);
        herd.calving(QString::fromLatin1(id), kListsCalving, 1);
        testDay(QString::fromLatin1(id), today - 11, 1, 10, 10);
    }
    run<ui::ListWindow>(u"LaktacijeUToku"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        QPushButton *view = w.button(u"view"_s);
        ASSERT_TRUE(view && view->isVisibleTo(w.window()));
        EXPECT_EQ(view->text(), u"&View"_s);
        w.list()->setCurrentIndex(1);
        const qsizetype before = messages->messages().size();
        view->click();
        ASSERT_EQ(messages->messages().size(), before + 1);
        EXPECT_EQ(messages->messages().last().caption, u"LAKTACIJE U TOKU"_s);
        const QString text = messages->messages().last().text;
        EXPECT_TRUE(text.contains(u"\nIDG: U2\n"_s)) << text.toStdString();
        EXPECT_TRUE(text.endsWith(u"\nBr. dana: "_s + w.list()->current()->texts.constLast().trimmed()))
            << text.toStdString();
        EXPECT_EQ(w.list()->currentIndex(), 1);
    });
}

// Typed on the first tab, the animal identifier's beginning narrows the list
// (not a text found anywhere in it); Esc shows every row again; the second tab
// moves to a place and narrows nothing.
TEST_P(ListsTest, LactationsInProgressNarrowToTheIdentifiersThatBeginWithWhatIsTyped)
{
    const qint32 today = kListsCalving + 300;
    core::FixedClock clock(QDateTime(core::dateOf(today), QTime(10, 0)));
    core::ClockOverride fixed(clock);
    for (const char *id : {"12A", "X12", "123"}) {
        cow(QString::fromLatin1(id), kListsCalving - 1000, 1);
        herd.calving(QString::fromLatin1(id), kListsCalving, 1);
        testDay(QString::fromLatin1(id), today - 20, 1, 10, 10);
    }
    QStringList typed, cleared, placed, back;
    auto ids = [](ui::ListWindow &w) {
        QStringList out;
        for (int r = 0; r < w.list()->rowCount(); ++r)
            out << w.list()->model()->index(r, 2).data().toString().trimmed();
        return out;
    };
    run<ui::ListWindow>(u"LaktacijeUToku"_s, ui::RequestCode::None, [&](ui::ListWindow &w) {
        QTableView *table = w.list()->table();
        QTest::keyClicks(table, u"12"_s);
        typed = ids(w);
        QTest::keyClick(table, Qt::Key_Escape);
        cleared = ids(w);
        w.list()->setOrder(1);
        QTest::keyClicks(table, u"0"_s);
        placed = ids(w);
        // Typed on the first tab and left for the second: back on the first, every row.
        w.list()->setOrder(0);
        QTest::keyClicks(table, u"12"_s);
        w.list()->setOrder(1);
        w.list()->setOrder(0);
        back = ids(w);
    });
    EXPECT_EQ(typed, (QStringList{u"123"_s, u"12A"_s}));
    EXPECT_EQ(cleared, (QStringList{u"123"_s, u"12A"_s, u"X12"_s}));
    EXPECT_EQ(placed.size(), 3);
    EXPECT_EQ(back, cleared);
}

} // namespace
