// List formats: the column arrangement of each sort order and the formats the
// user names are kept in Formats.FDB per program, procedure and user, and come
// back when the list opens again.

#include "listfixture.h"

#include "platform/ui/list/listformatmanager.h"

#include <QtCore/QFileInfo>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTabBar>

using namespace listtest_support;

namespace {

ui::ListDeclaration places()
{
    ui::ListDeclaration d;
    d.title = QStringLiteral("MESTA");
    d.table<MESTA>();
    d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri);
    d.order(QStringLiteral("&2) Naziv"), MESTA::Key::Po_Nazivu);
    d.column(QStringLiteral("Sifra"), MESTA::Field::SIFRA, QStringLiteral("@s5"));
    d.column(QStringLiteral("NAZIV"), MESTA::Field::NAZIV, QStringLiteral("@s25"));
    d.column(QStringLiteral("OKRUG"), MESTA::Field::OKRUG, QStringLiteral("@n3"));
    return d;
}

using ListFormatsTest = ListFixture;

TEST_F(ListFormatsTest, EachSortOrderKeepsItsLayoutAcrossRuns)
{
    {
        ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places()));
        QHeaderView *header = w->list()->table()->horizontalHeader();
        header->resizeSection(1, 222);                 // order 1: a wide name
        w->tabs()->setCurrentIndex(1);                 // order 2 starts from the current layout
        EXPECT_EQ(header->sectionSize(1), 222);
        header->moveSection(2, 0);                     // order 2: district first, code hidden
        header->setSectionHidden(0, true);
        w->tabs()->setCurrentIndex(0);
        EXPECT_EQ(header->visualIndex(0), 0);
        EXPECT_FALSE(header->isSectionHidden(0));
        w->tabs()->setCurrentIndex(1);
        EXPECT_EQ(header->logicalIndex(0), 2);
        EXPECT_TRUE(header->isSectionHidden(0));
        w->window()->close();
    }
    EXPECT_TRUE(QFileInfo::exists(scratch.filePath(QStringLiteral("Formats.FDB"))));
    ui::ListFormatManager stored(session.get(), QStringLiteral("Krave"), QStringLiteral("BrowseMesta"));
    const QString second = stored.layout(ui::ListFormatManager::orderLayout(2, 2));
    EXPECT_TRUE(second.startsWith(QStringLiteral("2:"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral(";1:222"))) << second.toStdString();
    EXPECT_TRUE(second.endsWith(QStringLiteral(":h")) || second.contains(QStringLiteral(":h;"))) << second.toStdString();
    // Another program or user does not see them.
    ui::ListFormatManager otherProgram(session.get(), QStringLiteral("Ovce"), QStringLiteral("BrowseMesta"));
    EXPECT_TRUE(otherProgram.layout(3).isEmpty());

    ui::ListWindow *again = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places()));
    QHeaderView *header = again->list()->table()->horizontalHeader();
    EXPECT_EQ(header->sectionSize(1), 222);
    EXPECT_FALSE(header->isSectionHidden(0));
    again->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(header->isSectionHidden(0));
    EXPECT_EQ(header->logicalIndex(0), 2);
}

TEST_F(ListFormatsTest, NamedFormatsAreSavedAppliedAndRemoved)
{
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places()));
    QHeaderView *header = w->list()->table()->horizontalHeader();
    const QString plain = ui::ListFormatManager::layoutOf(*header);
    header->setSectionHidden(2, true);
    const int narrow = w->saveFormat(QStringLiteral("Uski"));
    EXPECT_EQ(narrow, ui::ListFormatManager::kFirstUserFormat);
    header->setSectionHidden(2, false);
    header->moveSection(1, 0);
    const int wide = w->saveFormat(QStringLiteral("Naziv prvi"));
    EXPECT_EQ(w->saveFormat(QStringLiteral("uski")), narrow);   // the same name replaces it
    const auto formats = w->formats()->userFormats();
    ASSERT_EQ(formats.size(), 2);
    EXPECT_EQ(formats[0].name, QStringLiteral("Naziv prvi"));
    EXPECT_EQ(formats[0].id, wide);

    ASSERT_TRUE(ui::ListFormatManager::apply(*header, plain));
    EXPECT_EQ(header->logicalIndex(0), 0);
    ASSERT_TRUE(w->applyFormat(wide));
    EXPECT_EQ(header->logicalIndex(0), 1);
    EXPECT_TRUE(w->formats()->remove(wide));
    EXPECT_EQ(w->formats()->userFormats().size(), 1);
    EXPECT_FALSE(w->applyFormat(wide));
}

TEST(ListFormatLayout, SortOrdersBeyondTheCountUseTheFirstOrdersLayout)
{
    EXPECT_EQ(ui::ListFormatManager::orderLayout(1, 3), 2);
    EXPECT_EQ(ui::ListFormatManager::orderLayout(3, 3), 4);
    EXPECT_EQ(ui::ListFormatManager::orderLayout(4, 3), 2);
    EXPECT_EQ(ui::ListFormatManager::orderLayoutName(2), QStringLiteral("SortOrder2"));
}

} // namespace
