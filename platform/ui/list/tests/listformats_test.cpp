// List formats: the column arrangement of each sort order and the formats the
// user names are kept in Formats.FDB per program, procedure and user, and come
// back when the list opens again. The file is a local file like any other:
// written through the table manager, shared by sessions, and read as the
// formats were always stored.

#include "listfixture.h"

#include "platform/ui/list/listformatmanager.h"

#include "uilist_dict/tables/FORMATS.h"

#include <QtCore/QFileInfo>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTabBar>

using namespace listtest_support;

namespace {

// Declares the same two orders and three columns at each call, so a second window in a test
// differs from the first by what was stored, not by its declaration. Column numbers in the layouts
// below are logical: 0 is the code, 1 the name, 2 the district.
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
        // Order 1 is the layout to get back later: columns 0, 1, 2 in place, none hidden, the name
        // 222 wide.
        header->resizeSection(1, 222);                 // order 1: a wide name
        w->tabs()->setCurrentIndex(1);                 // order 2 starts from the current layout
        EXPECT_EQ(header->sectionSize(1), 222);
        // The header now shows 2, 0, 1. Moving changes visual places only, so the code hidden next
        // is still logical section 0.
        header->moveSection(2, 0);                     // order 2: district first, code hidden
        header->setSectionHidden(0, true);
        // Going back and forth shows that a tab change keeps the layout being left before it
        // brings the other one, otherwise order 2's move and hiding would show here or be lost at
        // the next change.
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
    // Order 2 of 2 is kept under format number 3. A layout string lists the columns in visual
    // order as column:width, with :h after a hidden one, so this one has the shape
    // 2:w;0:w:h;1:222.
    const QString second = stored.layout(ui::ListFormatManager::orderLayout(2, 2));
    EXPECT_TRUE(second.startsWith(QStringLiteral("2:"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral(";1:222"))) << second.toStdString();
    // The hidden mark may close the string or stand before the next column; the check does not
    // depend on where the hidden column is.
    EXPECT_TRUE(second.endsWith(QStringLiteral(":h")) || second.contains(QStringLiteral(":h;"))) << second.toStdString();
    // Another program or user does not see them.
    ui::ListFormatManager otherProgram(session.get(), QStringLiteral("Ovce"), QStringLiteral("BrowseMesta"));
    // 3 is the number order 2 was just stored under for Krave, so an empty answer shows that the
    // program is part of the key.
    EXPECT_TRUE(otherProgram.layout(3).isEmpty());

    ui::ListWindow *again = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places()));
    QHeaderView *header = again->list()->table()->horizontalHeader();
    // The window was closed on order 2 with the code hidden, yet the new one opens on order 1 and
    // must show that order's layout.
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
    // Taken before any change, so that the header can be put back before a saved format is tried.
    const QString plain = ui::ListFormatManager::layoutOf(*header);
    header->setSectionHidden(2, true);
    const int narrow = w->saveFormat(QStringLiteral("Uski"));
    EXPECT_EQ(narrow, ui::ListFormatManager::kFirstUserFormat);
    header->setSectionHidden(2, false);
    header->moveSection(1, 0);
    const int wide = w->saveFormat(QStringLiteral("Naziv prvi"));
    // Names match without regard to case, so the number stays and the list still holds two
    // formats. The header is now 1, 0, 2 with nothing hidden, and that is what this name holds
    // from here on.
    EXPECT_EQ(w->saveFormat(QStringLiteral("uski")), narrow);   // the same name replaces it
    const auto formats = w->formats()->userFormats();
    ASSERT_EQ(formats.size(), 2);
    // The formats come back by name, not in the order they were saved: Uski was saved both first
    // and last.
    EXPECT_EQ(formats[0].name, QStringLiteral("Naziv prvi"));
    EXPECT_EQ(formats[0].id, wide);

    // Without this reset the header would already stand as the wide format has it, and the check
    // after applying it would prove nothing.
    ASSERT_TRUE(ui::ListFormatManager::apply(*header, plain));
    EXPECT_EQ(header->logicalIndex(0), 0);
    ASSERT_TRUE(w->applyFormat(wide));
    EXPECT_EQ(header->logicalIndex(0), 1);
    EXPECT_TRUE(w->formats()->remove(wide));
    EXPECT_EQ(w->formats()->userFormats().size(), 1);
    EXPECT_FALSE(w->applyFormat(wide));
}

TEST_F(ListFormatsTest, TheFileIsSharedThroughTheTableManager)
{
    ui::ListFormatManager mine(session.get(), QStringLiteral("Krave"), QStringLiteral("BrowseMesta"));
    // Column 0 is 50 wide, column 1 is 80 wide and hidden. The text is stored as given; no header
    // takes part in this test.
    const int id = mine.saveUserFormat(QStringLiteral("Uski"), QStringLiteral("0:50;1:80:h"));
    ASSERT_EQ(id, ui::ListFormatManager::kFirstUserFormat) << mine.errorText().toStdString();

    // Another session (another procedure, or another program on the workstation) sees the row.
    data::Session other(listtest::dictionary(), settings);
    ui::ListFormatManager theirs(&other, QStringLiteral("Krave"), QStringLiteral("BrowseMesta"));
    ASSERT_EQ(theirs.userFormats().size(), 1);
    EXPECT_EQ(theirs.layout(id), QStringLiteral("0:50;1:80:h"));
    EXPECT_TRUE(ui::ListFormatManager(&other, QStringLiteral("Ovce"), QStringLiteral("BrowseMesta")).userFormats().isEmpty());

    // A row read there and then changed here (renamed) is not overwritten there.
    data::TableAccess &table = other.access<uilist::FORMATS>();
    ASSERT_TRUE(table.open());
    uilist::FORMATS &row = other.record<uilist::FORMATS>();
    // These five fields make up the whole key. The user and control must be the ones the manager
    // saves under, or the fetch finds no row.
    row.APPNAME = QStringLiteral("Krave");
    row.PROCID = QStringLiteral("BrowseMesta");
    row.USERID = QStringLiteral("tester");
    row.CTRLID = QStringLiteral("list");
    row.FORMATID = id;
    ASSERT_TRUE(table.fetch(uilist::FORMATS::Key::Po_Formatu));
    EXPECT_EQ(row.FORMATNAME, QStringLiteral("Uski"));
    // Must come between the other session's fetch and its update: the row in that buffer is then
    // out of date, and the update has to answer ChangedByOther instead of writing 0:10.
    ASSERT_TRUE(mine.store(id, QStringLiteral("Naziv prvi"), QStringLiteral("1:80;0:50")));
    row.FORMAT = QStringLiteral("0:10");
    const data::Result stale = table.update();
    EXPECT_EQ(stale.code(), data::ChangedByOther) << stale.text().toStdString();
    EXPECT_EQ(mine.layout(id), QStringLiteral("1:80;0:50"));

    // Removed in one session, gone for the other.
    EXPECT_TRUE(mine.remove(id));
    EXPECT_TRUE(theirs.userFormats().isEmpty());
    // Removing a row that is already gone answers false, not success.
    EXPECT_FALSE(theirs.remove(id));
    table.close();
}

TEST_F(ListFormatsTest, AFormatsFileAlreadyOnTheWorkstationIsReadAndWritten)
{
    {
        // The file is built through a plain SQLite connection before any list opens, so the
        // manager meets a table it did not create. The connection has its own name to stay apart
        // from the default one.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("old_formats"));
        db.setDatabaseName(scratch.filePath(QStringLiteral("Formats.FDB")));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral(
            "CREATE TABLE FORMATS (APPNAME varchar(32) NOT NULL, PROCID varchar(64) NOT NULL, "
            "USERID varchar(32) NOT NULL, CTRLID varchar(32) NOT NULL, FORMATID integer NOT NULL, "
            "FORMATNAME varchar(64), FLAG integer, FORMAT text, "
            "PRIMARY KEY (APPNAME, PROCID, USERID, CTRLID, FORMATID))"))) << q.lastError().text().toStdString();
        // A user's format: the district first at 40, the name at 90, the code last and hidden.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO FORMATS VALUES ('Krave', 'BrowseMesta', 'tester', 'list', 100, "
                                          "'Stari', 0, '2:40;1:90;0:30:h')")));
        // The layout of sort order 2, kept in the same table under number 3: the name first at
        // 120, then the code and the district.
        ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO FORMATS VALUES ('Krave', 'BrowseMesta', 'tester', 'list', 3, "
                                          "'SortOrder2', 0, '1:120;0:40;2:30')")));
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery of a connection alive when it is removed, which is why
    // both live in the block above.
    QSqlDatabase::removeDatabase(QStringLiteral("old_formats"));

    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), places()));
    const auto formats = w->formats()->userFormats();
    // Two rows are stored but one is listed: sort order layouts are not offered among the user's
    // formats.
    ASSERT_EQ(formats.size(), 1) << w->formats()->errorText().toStdString();
    EXPECT_EQ(formats[0].name, QStringLiteral("Stari"));
    QHeaderView *header = w->list()->table()->horizontalHeader();
    ASSERT_TRUE(w->applyFormat(formats[0].id));
    EXPECT_EQ(header->logicalIndex(0), 2);
    EXPECT_TRUE(header->isSectionHidden(0));
    w->tabs()->setCurrentIndex(1);
    // Order 2 has a stored layout here, so it replaces the one on screen, unlike an order opened
    // for the first time, which starts from the current layout.
    EXPECT_EQ(header->logicalIndex(0), 1);
    EXPECT_EQ(header->sectionSize(1), 120);
    // Stari already holds the first user number, so a new name gets the next one.
    EXPECT_EQ(w->saveFormat(QStringLiteral("Novi")), ui::ListFormatManager::kFirstUserFormat + 1);
    EXPECT_EQ(w->formats()->userFormats().size(), 2);
}

TEST(ListFormatLayout, SortOrdersBeyondTheCountUseTheFirstOrdersLayout)
{
    // Orders count from 1 and the layout number is the order plus one: 1 gives 2, and 3, the last
    // of three, gives 4. Order 4 of 3 does not exist and falls back to 2, the first order's
    // layout.
    EXPECT_EQ(ui::ListFormatManager::orderLayout(1, 3), 2);
    EXPECT_EQ(ui::ListFormatManager::orderLayout(3, 3), 4);
    EXPECT_EQ(ui::ListFormatManager::orderLayout(4, 3), 2);
    // The name takes the order, not the layout number: order 2 is SortOrder2 although its row is
    // number 3.
    EXPECT_EQ(ui::ListFormatManager::orderLayoutName(2), QStringLiteral("SortOrder2"));
}

} // namespace
