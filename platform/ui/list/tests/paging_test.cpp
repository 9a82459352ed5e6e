// A list holds only the pages around what is shown: reading on past either
// end continues by key without losing or repeating a row, the far end is let
// go, and locating jumps with one keyed read.

#include "listfixture.h"

#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>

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
        w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), d));
    }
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

// The header's height is laid out once, not at every page the grid resets
// to, and laid out anew when its font changes.
TEST_F(PagingTest, TheHeaderKeepsItsHeightOverPagesAndFollowsItsFont)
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
}

} // namespace
