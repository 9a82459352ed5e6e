// A list holds only the pages around what is shown: reading on past either
// end continues by key without losing or repeating a row, the far end is let
// go, and locating jumps with one keyed read.

#include "listfixture.h"

#include "platform/data/connection.h"

#include <QtCore/QAbstractItemModel>
#include <QtGui/QKeyEvent>
#include <QtGui/QMouseEvent>
#include <QtGui/QStandardItemModel>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QProxyStyle>
#include <QtWidgets/QScrollBar>

#include <sqlite3.h>

#include <utility>

using namespace listtest_support;

namespace {

class PagingTest : public ListFixture
{
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        if (HasFatalFailure())
            return;
        auto &mes = session->access<MESTA>();
        ASSERT_TRUE(session->begin());
        for (int i = 1; i <= 2500; ++i) {
            mes.clearBuffer();
            session->record<MESTA>().SIFRA = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
            session->record<MESTA>().NAZIV = QStringLiteral("Selo %1").arg(i % 97);
            session->record<MESTA>().OKRUG = 1;
            ASSERT_TRUE(mes.insert());
        }
        ASSERT_TRUE(session->commit());
        ui::ListDeclaration d;
        d.table<MESTA>();
        d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri);
        d.order(QStringLiteral("&2) Naziv"), MESTA::Key::Po_Nazivu);
        d.column(QStringLiteral("Sifra"), MESTA::Field::SIFRA, QStringLiteral("@s5"));
        d.column(QStringLiteral("NAZIV"), MESTA::Field::NAZIV, QStringLiteral("@s25"));
        declaration = d;
        w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), d));
    }
    ui::ListDeclaration declaration;
    ui::ListWindow *w = nullptr;
};

TEST_F(PagingTest, ReadingForwardAndBackwardLosesAndRepeatsNoRow)
{
    for (int order = 0; order < 2; ++order) {
        SCOPED_TRACE(order);
        ui::RecordListView &list = *w->list();
        list.setOrder(order);
        list.first();
        EXPECT_EQ(list.rowCount(), 100);
        EXPECT_FALSE(list.atEnd());
        // Every row appended, also those the grid asks for itself as it scrolls.
        QStringList seen = column(list, 0);
        auto appended = QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list,
                                         [&](const QModelIndex &, int first, int last) {
                                             if (last == list.rowCount() - 1 && first > 0)
                                                 for (int i = first; i <= last; ++i)
                                                     seen << list.row(i)->texts[0];
                                         });
        while (!list.atEnd()) {
            list.fetchAfter();
            list.setCurrentIndex(list.rowCount() - 1);   // as paging down does
            QApplication::processEvents();               // the far end is let go
        }
        QObject::disconnect(appended);
        EXPECT_LE(list.rowCount(), 1100);
        EXPECT_EQ(seen.size(), 2530);
        EXPECT_EQ(seen.removeDuplicates(), 0);

        // Backward from the end across page boundaries.
        list.last();
        QStringList back{currentText(list)};
        for (int i = 0; i < 250; ++i) {
            list.previousRecord();
            back.prepend(currentText(list));
        }
        EXPECT_EQ(back.removeDuplicates(), 0);
        EXPECT_EQ(back, seen.mid(seen.size() - 251));
    }
}

TEST_F(PagingTest, LocatingJumpsIntoTheMiddleAndScrollsOnFromThere)
{
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(list.locate(QStringLiteral("p1234")));
    EXPECT_EQ(currentText(list), QStringLiteral("P1234"));
    EXPECT_FALSE(list.atStart());
    // The page before was read too, so that the row is not alone at the top.
    EXPECT_EQ(list.row(0)->texts[0], QStringLiteral("P1134"));
    while (!list.atStart())
        list.fetchBefore();
    EXPECT_EQ(list.row(0)->texts[0], QStringLiteral("M01"));
    // The scroll bar reaching the top reads on.
    list.locate(QStringLiteral("P2000"));
    list.table()->verticalScrollBar()->setValue(list.table()->verticalScrollBar()->minimum() + 1);
    list.table()->verticalScrollBar()->setValue(list.table()->verticalScrollBar()->minimum());
    QApplication::processEvents();
    EXPECT_EQ(list.row(0)->texts[0], QStringLiteral("P1800"));
    EXPECT_EQ(currentText(list), QStringLiteral("P2000"));
}

// The first rows read into the empty grid are told as rows added, not as a
// reset (the header would lay its titles out again); the first row is made
// current and selected and the window hears of it once.
TEST_F(PagingTest, TheOpensRowsAreAddedToTheGridAndItsFirstRowMadeCurrent)
{
    ui::RecordListView list(*session, declaration);
    list.table();
    int resets = 0, added = 0, current = 0;
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, &list, [&] { ++resets; });
    QObject::connect(list.model(), &QAbstractItemModel::rowsInserted, &list, [&] { ++added; });
    QObject::connect(&list, &ui::RecordListView::currentChanged, &list, [&] { ++current; });
    ASSERT_TRUE(list.open());
    EXPECT_EQ(resets, 0);
    EXPECT_GE(added, 1);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(currentText(list), QStringLiteral("M01"));
    EXPECT_EQ(list.table()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list.table()->selectionModel()->selectedRows().value(0).row(), 0);
}

TEST_F(PagingTest, RowsReadAgainAreToldAsChangedAddedOrTakenAndTheirRowMadeCurrent)
{
    // A list whose grid is not shown. The first locate after the open may read
    // a page on as the grid first lays out its rows; located again, the list
    // holds the page at the row and the page before it.
    ui::RecordListView list(*session, declaration);
    list.table();
    ASSERT_TRUE(list.open());
    ASSERT_TRUE(list.locate(QStringLiteral("P1234")));
    ASSERT_TRUE(list.locate(QStringLiteral("P1234")));
    ASSERT_EQ(list.rowCount(), 200);
    ASSERT_EQ(list.row(0)->texts[0], QStringLiteral("P1134"));   // shown once: filled
    int resets = 0, changed = 0, current = 0;
    QObject::connect(list.model(), &QAbstractItemModel::modelReset, &list, [&] { ++resets; });
    QObject::connect(list.model(), &QAbstractItemModel::dataChanged, &list, [&] { ++changed; });
    QObject::connect(&list, &ui::RecordListView::currentChanged, &list, [&] { ++current; });
    // As many rows, the current one at the same place: the grid keeps its rows
    // and hears of their values, the window of its current row, which is in
    // the first column as after a reset.
    list.table()->setCurrentIndex(list.model()->index(list.currentIndex(), 1));
    ASSERT_TRUE(list.locate(QStringLiteral("P1500")));
    EXPECT_EQ(list.rowCount(), 200);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(current, 1);
    EXPECT_EQ(currentText(list), QStringLiteral("P1500"));
    EXPECT_EQ(list.table()->currentIndex().column(), 0);
    EXPECT_EQ(list.row(0)->texts[0], QStringLiteral("P1400"));
    EXPECT_EQ(list.table()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list.table()->selectionModel()->selectedRows().value(0).row(), list.currentIndex());
    // The other tab keeps the row current, as a reset did.
    list.setOrder(1);
    EXPECT_EQ(currentText(list), QStringLiteral("P1500"));
    EXPECT_EQ(current, 2);
    // Fewer rows (the first page alone): the rows past them are taken from the
    // grid's end, not reset, and the window hears once of the first row, the
    // only one selected.
    list.setOrder(0);
    ASSERT_EQ(list.rowCount(), 200);
    ASSERT_EQ(current, 3);
    int removed = 0;
    QObject::connect(list.model(), &QAbstractItemModel::rowsRemoved, &list, [&] { ++removed; });
    list.first();
    EXPECT_EQ(list.rowCount(), 100);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(current, 4);
    EXPECT_EQ(list.currentIndex(), 0);
    EXPECT_EQ(currentText(list), QStringLiteral("M01"));
    EXPECT_EQ(list.table()->selectionModel()->selectedRows().size(), 1);
    // More rows again (a locate: the page at the row and the page before it):
    // added at the end, the located row current and the only one selected.
    ASSERT_TRUE(list.locate(QStringLiteral("P1500")));
    EXPECT_EQ(list.rowCount(), 200);
    EXPECT_EQ(resets, 0);
    EXPECT_EQ(current, 5);
    EXPECT_EQ(currentText(list), QStringLiteral("P1500"));
    EXPECT_EQ(list.row(0)->texts[0], QStringLiteral("P1400"));
    EXPECT_EQ(list.table()->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(list.table()->selectionModel()->selectedRows().value(0).row(), list.currentIndex());
}

// The statements SQLite runs on the list's connection while counting.
class StatementCount
{
public:
    explicit StatementCount(data::Session &session)
    {
        const QVariant v = session.connection().query().driver()->handle();
        m_db = *static_cast<sqlite3 *const *>(v.constData());
        sqlite3_trace_v2(m_db, SQLITE_TRACE_STMT, &StatementCount::onStatement, this);
    }
    ~StatementCount() { sqlite3_trace_v2(m_db, 0, nullptr, nullptr); }
    StatementCount(const StatementCount &) = delete;
    StatementCount &operator=(const StatementCount &) = delete;

    sqlite3 *db() const { return m_db; }
    int take() { return std::exchange(m_count, 0); }

private:
    static int onStatement(unsigned, void *self, void *, void *text)
    {
        const char *sql = static_cast<const char *>(text);
        if (!(sql && sql[0] == '-' && sql[1] == '-'))   // not a trigger's
            ++static_cast<StatementCount *>(self)->m_count;
        return 0;
    }
    sqlite3 *m_db = nullptr;
    int m_count = 0;
};

// A locate reads the page at the value, the page before it and, as the grid
// asks for it, the page after, one statement each; reading on past the last
// row continues from there. Once the view has turned to other rows, reading
// on is one keyed statement a page, in either order (the names are shared by
// many places: ties broken by the code); when that last row is gone
// meanwhile, its successor starts the page. No row is lost or repeated.
// Reading on one way and then the other before the trim ran: one trim is
// pending, and it lets go of the far end from the rows read last.
TEST_F(PagingTest, ATrimPendingWhenTheListReadsTheOtherWayKeepsTheRowsReadLast)
{
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(list.locate(QStringLiteral("P1234")));
    while (list.rowCount() <= 1000 && !list.atEnd())
        ASSERT_GT(list.fetchAfter(), 0);
    const QString firstBefore = list.row(0)->texts[0];
    ASSERT_EQ(list.fetchBefore(), 100);
    const QString readLast = list.row(0)->texts[0];
    ASSERT_NE(readLast, firstBefore);
    QApplication::processEvents();
    EXPECT_EQ(list.row(0)->texts[0], readLast);
    EXPECT_EQ(currentText(list), QStringLiteral("P1234"));
    EXPECT_LE(list.rowCount(), 1000);
}

// The rows let go at the far end, and those let go by a locate, are taken
// again by the rows read later in their place: each row shows its own texts,
// never those of the row that was shown there before.
TEST_F(PagingTest, RowsReadIntoThePlaceOfRowsShownAndLetGoShowTheirOwnTexts)
{
    ui::RecordListView &list = *w->list();
    const auto code = [](int i) { return QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0')); };
    const auto expectRunFrom = [&](int first) {
        for (int i = 0; i < list.rowCount(); ++i)
            ASSERT_EQ(list.row(i)->texts[0], code(first + i)) << "row " << i;
    };
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        ASSERT_TRUE(list.locate(code(1)));
        while (!list.atEnd()) {
            for (int i = 0; i < list.rowCount(); ++i)
                list.row(i);   // every row shown before it is let go
            if (list.fetchAfter() == 0)
                break;
            list.setCurrentIndex(list.rowCount() - 1);
            QApplication::processEvents();
        }
        ASSERT_LE(list.rowCount(), 1100);
        ASSERT_GT(list.rowCount(), 0);
        const int first = list.row(0)->texts[0].mid(1).toInt();
        EXPECT_GT(first, 1);
        expectRunFrom(first);
        EXPECT_EQ(list.row(list.rowCount() - 1)->texts[0], code(2500));
    }
}

// The rows' values are kept apart from their texts: a row shown keeps its
// own texts with its own values while the list reads on before its first
// row, past as many rows as it ever held, and moves every row it holds.
TEST_F(PagingTest, RowsShownKeepTheirTextsWithTheirValuesWhileTheListReadsOnBeforeThem)
{
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(list.locate(QStringLiteral("P1234")));
    const auto fillAll = [&list] {
        for (int i = 0; i < list.rowCount(); ++i)
            list.row(i);
    };
    fillAll();
    const int first = list.row(0)->texts[0].mid(1).toInt();
    const QString last = list.row(list.rowCount() - 1)->texts[0];
    for (int page = 0; page < 9 && !list.atStart(); ++page) {
        ASSERT_EQ(list.fetchBefore(), 100);
        fillAll();
    }
    ASSERT_GT(list.rowCount(), 1000);   // read before the far end is let go
    QStringList texts;
    for (int i = 0; i < list.rowCount(); ++i) {
        const ui::ListRow *row = list.row(i);
        ASSERT_EQ(row->texts[0], list.columnValue(0, row->values()).toString().trimmed()) << "row " << i;
        texts << row->texts[0];
    }
    EXPECT_EQ(texts.removeDuplicates(), 0);
    EXPECT_EQ(texts.first(), QStringLiteral("P%1").arg(first - 900, 4, 10, QLatin1Char('0')));
    EXPECT_EQ(texts.last(), last);
    EXPECT_EQ(currentText(list), QStringLiteral("P1234"));
}

TEST_F(PagingTest, ReadingOnAfterALocateSendsOneStatementAPage)
{
    const struct
    {
        int order;
        const char *locate;
        bool lastRowGone;
        int statements;
    } cases[] = {{0, "P1234", false, 1}, {1, "Selo 5", false, 1}, {0, "P1234", true, 2}, {1, "Selo 5", true, 2}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.order << " " << c.locate << (c.lastRowGone ? " gone" : ""));
        ui::RecordListView &list = *w->list();
        list.setOrder(c.order);
        // The whole list in its order, read on from the first page.
        list.first();
        while (!list.atEnd())
            list.fetchAfter();
        const QStringList all = column(list, 0);

        StatementCount statements(*session);
        ASSERT_TRUE(list.locate(QString::fromUtf8(c.locate)));
        EXPECT_EQ(statements.take(), 3);
        const qsizetype at = all.indexOf(currentText(list));
        ASSERT_GE(at, 100);
        QStringList expected = all.mid(at - 100, 300);
        ASSERT_EQ(column(list, 0), expected);
        EXPECT_EQ(list.fetchAfter(), 100);
        EXPECT_EQ(statements.take(), 1);
        expected += all.mid(at + 200, 100);
        EXPECT_EQ(column(list, 0), expected);

        // Back to the rows before, then on past the last row again.
        EXPECT_EQ(list.fetchBefore(), 100);
        expected = all.mid(at - 200, 100) + expected;
        if (c.lastRowGone) {
            const QByteArray gone = "DELETE FROM MESTA WHERE SIFRA = '" + expected.last().toUtf8() + "'";
            ASSERT_EQ(sqlite3_exec(statements.db(), gone.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        statements.take();
        EXPECT_EQ(list.fetchAfter(), 100);
        EXPECT_EQ(statements.take(), c.statements);
        expected += all.mid(at + 300, 100);
        EXPECT_EQ(column(list, 0), expected);
    }
}

// A tab chosen again reads its rows anew at the current row: what changed
// while another tab was current shows, and each tab keeps its own order.
// A list just opened, its grid not shown, reads at its first locate the page
// at the value and the page before it, one statement each, as it does at
// every locate after: nothing asks for the page after them before the grid
// shows its rows.
TEST_F(PagingTest, AListJustOpenedReadsThePageAtTheValueAndThePageBeforeItAtItsFirstLocate)
{
    ui::RecordListView list(*session, declaration);
    list.table();
    ASSERT_TRUE(list.open());
    StatementCount statements(*session);
    for (const char *value : {"P1234", "P1800", "P0500"}) {
        SCOPED_TRACE(value);
        ASSERT_TRUE(list.locate(QString::fromLatin1(value)));
        EXPECT_EQ(statements.take(), 2);
        EXPECT_EQ(list.rowCount(), 200);
        EXPECT_EQ(currentText(list), QString::fromLatin1(value));
        EXPECT_EQ(list.currentIndex(), 100);
    }
}

TEST_F(PagingTest, ATabChosenAgainShowsTheRowsAsTheyAreNow)
{
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(list.locate(QStringLiteral("P1234")));
    list.setOrder(1);
    EXPECT_EQ(currentText(list), QStringLiteral("P1234"));
    EXPECT_EQ(list.row(list.currentIndex())->texts[1], QStringLiteral("Selo 70"));
    auto &mes = session->access<MESTA>();
    mes.clearBuffer();
    session->record<MESTA>().SIFRA = QStringLiteral("P123");   // before P1230, and before P1234 by name
    session->record<MESTA>().NAZIV = QStringLiteral("Selo 70");
    session->record<MESTA>().OKRUG = 1;
    ASSERT_TRUE(mes.insert());
    ASSERT_EQ(sqlite3_exec(StatementCount(*session).db(), "DELETE FROM MESTA WHERE SIFRA IN ('P1233', 'P1235')", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);

    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        list.setOrder(0);
        EXPECT_EQ(currentText(list), QStringLiteral("P1234"));
        const QStringList codes = column(list, 0);
        const qsizetype at = codes.indexOf(QStringLiteral("P1234"));
        ASSERT_GE(at, 1);
        EXPECT_EQ(codes.mid(at - 1, 3), (QStringList{"P1232", "P1234", "P1236"}));
        EXPECT_EQ(codes.value(codes.indexOf(QStringLiteral("P1230")) - 1), QStringLiteral("P123"));
        list.setOrder(1);
        EXPECT_EQ(currentText(list), QStringLiteral("P1234"));
        // By name, ties broken by the code.
        const QStringList byName = column(list, 0);
        const qsizetype named = byName.indexOf(QStringLiteral("P1234"));
        ASSERT_GE(named, 1);
        EXPECT_EQ(byName.value(named - 1), QStringLiteral("P123"));
    }
}

// Counts the header sections the style lays out.
class SectionCountingStyle : public QProxyStyle
{
public:
    mutable int sections = 0;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override
    {
        if (type == CT_HeaderSection)
            ++sections;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

// The column header lays its titles out when the grid is made, and not again
// as the list reads pages: over as many rows, over more or fewer, on and back.
TEST_F(PagingTest, TheHeaderLaysItsTitlesOutOnceOverPageReads)
{
    ui::RecordListView list(*session, declaration);
    QTableView *t = list.table();
    auto *style = new SectionCountingStyle;
    style->setParent(t);   // let go after the header
    t->horizontalHeader()->setStyle(style);
    const auto laidOut = [&] {
        (void)t->horizontalHeader()->sizeHint();
        return style->sections;
    };
    const int made = laidOut();
    ASSERT_GT(made, 0);
    ASSERT_TRUE(list.open());
    ASSERT_TRUE(list.locate(QStringLiteral("P1234")));
    ASSERT_TRUE(list.locate(QStringLiteral("P1500")));
    list.setOrder(1);
    list.setOrder(0);
    for (int i = 0; i < 12; ++i)
        list.fetchAfter();
    QApplication::processEvents();
    ASSERT_TRUE(list.locate(QStringLiteral("P0500")));
    list.first();
    list.last();
    EXPECT_EQ(laidOut(), made);
}

// Pages read on in a shown grid, at either end: the row stood on stays current
// and the only one selected as rows come before and after it; the keys then
// move the one row selected, and a row let go of with Ctrl stays let go.
TEST_F(PagingTest, PagesReadInAShownGridKeepTheOneRowSelected)
{
    ui::RecordListView &list = *w->list();
    QTableView *t = list.table();
    ASSERT_TRUE(t->isVisible());
    ASSERT_TRUE(list.locate(QStringLiteral("P1234")));
    QApplication::processEvents();
    const int located = list.currentIndex();
    ASSERT_EQ(currentText(list), QStringLiteral("P1234"));
    const auto selectedRows = [&] {
        QList<int> rows;
        for (const QModelIndex &i : t->selectionModel()->selectedRows())
            rows << i.row();
        return rows;
    };
    const int after = list.fetchAfter();
    ASSERT_EQ(after, 100);
    QApplication::processEvents();
    EXPECT_EQ(list.currentIndex(), located);
    EXPECT_EQ(selectedRows(), QList<int>{located});
    const int before = list.fetchBefore();
    ASSERT_EQ(before, 100);
    QApplication::processEvents();
    EXPECT_EQ(list.currentIndex(), located + before);
    EXPECT_EQ(currentText(list), QStringLiteral("P1234"));
    EXPECT_EQ(selectedRows(), QList<int>{located + before});
    t->setFocus();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    QApplication::sendEvent(t, &down);
    EXPECT_EQ(currentText(list), QStringLiteral("P1235"));
    EXPECT_EQ(selectedRows(), QList<int>{list.currentIndex()});
    // Clicked with Ctrl held, the row selected is let go; a page read selects none.
    const QPoint at = t->visualRect(t->currentIndex()).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, t->viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::ControlModifier);
    QApplication::sendEvent(t->viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, t->viewport()->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(t->viewport(), &release);
    EXPECT_EQ(selectedRows(), QList<int>{});
    ASSERT_EQ(list.fetchAfter(), 100);
    EXPECT_EQ(selectedRows(), QList<int>{});
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QApplication::sendEvent(t, &up);
    EXPECT_EQ(currentText(list), QStringLiteral("P1234"));
    EXPECT_EQ(selectedRows(), QList<int>{list.currentIndex()});
}

// The header's height is laid out once, not at every page the grid resets
// to, and laid out anew when its font or its model's titles change.
TEST_F(PagingTest, TheHeaderKeepsItsHeightOverPagesAndFollowsItsFontAndTitles)
{
    ui::RecordListView &list = *w->list();
    QHeaderView *header = list.table()->horizontalHeader();
    const int height = header->sizeHint().height();
    ASSERT_GT(height, 0);
    list.locate(QStringLiteral("P2000"));
    list.setOrder(1);
    EXPECT_EQ(header->sizeHint().height(), height);
    QFont large = header->font();
    large.setPixelSize(QFontInfo(large).pixelSize() * 3);
    header->setFont(large);
    const int larger = header->sizeHint().height();
    EXPECT_GT(larger, height);
    list.first();
    EXPECT_EQ(header->sizeHint().height(), larger);
    header->setFont(QFont());
    EXPECT_LT(header->sizeHint().height(), larger);

    // Another model of as many columns, its titles three lines high, and back.
    const int shown = header->sizeHint().height();
    QStandardItemModel taller(0, list.model()->columnCount());
    for (int c = 0; c < taller.columnCount(); ++c)
        taller.setHeaderData(c, Qt::Horizontal, QStringLiteral("A\nB\nC"));
    header->setModel(&taller);
    EXPECT_GT(header->sizeHint().height(), shown);
    header->setModel(list.model());
    EXPECT_EQ(header->sizeHint().height(), shown);
}

} // namespace

// A read that fails (here: the table is gone from under the list) is told in
// Serbian with the engine's words, once however often the grid asks again,
// keeps the rows already shown, and reads on once the table is back; asking
// for the rows again tells a failure again.
TEST_F(PagingTest, AFailedReadIsToldOnceAndTheListReadsOnWhenItWorksAgain)
{
    ui::RecordListView &list = *w->list();
    list.first();
    ASSERT_EQ(list.rowCount(), 100);
    const QStringList shown = column(list, 0);
    StatementCount statements(*session);
    const auto away = [&] {
        ASSERT_EQ(sqlite3_exec(statements.db(), "ALTER TABLE MESTA RENAME TO MESTA_DRUGDE", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    };
    const auto back = [&] {
        ASSERT_EQ(sqlite3_exec(statements.db(), "ALTER TABLE MESTA_DRUGDE RENAME TO MESTA", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    };
    const qsizetype before = messages.messages().size();
    const auto told = [&] { return messages.messages().size() - before; };

    away();
    EXPECT_EQ(list.fetchAfter(), 0);
    EXPECT_EQ(list.fetchAfter(), 0);
    list.setCurrentIndex(list.rowCount() - 1);
    list.nextRecord();
    QApplication::processEvents();
    ASSERT_EQ(told(), 1);
    const ui::MessageRequest &m = messages.messages().back();
    EXPECT_EQ(m.caption, QStringLiteral("Spisak nije pročitan"));
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Redovi spiska nisu pročitani."))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral("no such table"))) << m.text.toStdString();
    EXPECT_EQ(column(list, 0), shown) << "the rows read stay";
    EXPECT_FALSE(list.atEnd());

    back();
    EXPECT_EQ(list.fetchAfter(), 100);
    EXPECT_EQ(list.rowCount(), 200);
    EXPECT_EQ(told(), 1);

    // Another failure is another message.
    away();
    EXPECT_EQ(list.fetchAfter(), 0);
    EXPECT_EQ(told(), 2);
    back();
    EXPECT_EQ(list.fetchAfter(), 100);

    // Read again while the table is away: told, nothing shown; again: told again.
    away();
    list.refresh();
    EXPECT_EQ(told(), 3);
    EXPECT_EQ(list.rowCount(), 0);
    list.refresh();
    EXPECT_EQ(told(), 4);
    back();
    list.refresh();
    EXPECT_EQ(told(), 4);
    EXPECT_EQ(list.rowCount(), 100);
    list.first();
    EXPECT_EQ(column(list, 0), shown);
}
