// The list window over a code list: columns with pictures and groups, tabs
// per sort order, locators, the buttons and their requests through a stub
// form, select and view modes, delete through the relation manager, header
// sorting, the sort order kept in the INI file, actions and the toolbar.

#include "listfixture.h"

#include "enginetest.h"

#include "platform/core/decimal.h"

#include "platform/data/exec.h"
#include "platform/data/filterexpression.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/list/columngroupheader.h"
#include "platform/ui/list/listsortheader.h"
#include "platform/ui/list/recordlistview_p.h"
#include "platform/ui/toolbardispatcher.h"

#include <QtCore/QTimer>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QTabBar>

using namespace listtest_support;

namespace {

// The places list as a procedure declares it: only what is special about it.
class BrowseMesta : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;
    ui::LocatorKind nameLocator = ui::LocatorKind::Step;
    data::FilterExpression printed;
    int prints = 0;
    int cards = 0;    // the row's own button ran

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("MESTA");
        d.table<MESTA>();
        const int okr = d.join(OKRUZI::def(), data::View::Join::LeftOuter, {{MESTA::Field::OKRUG, OKRUZI::Field::SIFRA}});
        d.form = QStringLiteral("UpdateMesta");
        d.headerSorting = true;
        d.storeSortOrder = true;
        d.countRows = true;
        d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri);
        d.order(QStringLiteral("&2) Naziv"), MESTA::Key::Po_Nazivu, nameLocator);
        d.column(QStringLiteral("Sifra"), MESTA::Field::SIFRA, QStringLiteral("@s5"));
        d.column(QStringLiteral("NAZIV"), MESTA::Field::NAZIV, QStringLiteral("@s25"));
        d.column(QStringLiteral("Šifra"), MESTA::Field::OKRUG, QStringLiteral("@n03")).group = QStringLiteral("OKRUG");
        d.column(QStringLiteral("Naziv"), OKRUZI::Field::NAZIV, QStringLiteral("@s30"), okr).group = QStringLiteral("OKRUG");
        d.column(QStringLiteral("SMOTRA"), MESTA::Field::SMOTRA, QStringLiteral("@d6."));
        // The doubled number's own cell is blue past 28, over the row's red.
        d.computed(QStringLiteral("DVOSTRUKO"), QStringLiteral("MES:BROJ * 2"), QStringLiteral("@n4")).colours =
            [](const ui::RecordListView &list, const data::ViewRow &row) {
                ui::RowColours c;
                if (list.view().value(row, 0, MESTA::Field::BROJ).toInt() > 28)
                    c.text = c.selectedBackground = QColor(0, 0, 255);
                return c;
            };
        d.rowColours = [](const ui::RecordListView &list, const data::ViewRow &row) {
            ui::RowColours c;
            if (list.view().value(row, 0, MESTA::Field::BROJ).toInt() > 25)
                c.text = c.selectedBackground = QColor(255, 0, 0);
            return c;
        };
        d.query(QStringLiteral("Mesta"), {{QStringLiteral("NAZIV"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25")},
                                          {QStringLiteral("OKRUG"), QStringLiteral("MES:OKRUG"), QStringLiteral("@n3")},
                                          {QStringLiteral("SMOTRA"), QStringLiteral("MES:SMOTRA"), QStringLiteral("@d6.")}});
        d.action(QStringLiteral("&ISPIS"), [this](ui::ListWindow &, const data::FilterExpression &query) {
            printed = query;
            ++prints;
        });
        d.action({.name = QStringLiteral("card"), .text = QStringLiteral("&KARTON"),
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) { ++cards; },
                  .withCurrentRow = true});
    }
};

class ListWindowTest : public ListFixture
{
protected:
    // The districts in a list without a form, which deletes its rows itself.
    static ui::ListDeclaration districtsList()
    {
        ui::ListDeclaration districts;
        districts.title = QStringLiteral("OKRUZI");
        districts.table<OKRUZI>();
        districts.order(QStringLiteral("&1) Šifra"), OKRUZI::Key::Po_Sifri);
        districts.column(QStringLiteral("Sifra"), OKRUZI::Field::SIFRA, QStringLiteral("@n03"));
        districts.column(QStringLiteral("Naziv"), OKRUZI::Field::NAZIV, QStringLiteral("@s30"));
        districts.editInPlace = true;
        return districts;
    }

    BrowseMesta *openPlaces(ui::RequestCode request = ui::RequestCode::None)
    {
        auto *w = new BrowseMesta(call(QStringLiteral("BrowseMesta"), request));
        return static_cast<BrowseMesta *>(open(w));
    }
};

TEST_F(ListWindowTest, ShowsColumnsThroughPicturesInTheFirstTabsOrder)
{
    BrowseMesta *w = openPlaces();
    ui::RecordListView &list = *w->list();
    ASSERT_EQ(list.rowCount(), 30);
    EXPECT_EQ(w->window()->windowTitle(), QStringLiteral("MESTA"));
    EXPECT_EQ(w->tabs()->count(), 2);
    EXPECT_EQ(w->tabs()->tabText(1), QStringLiteral("&2) Naziv"));
    EXPECT_EQ(column(list, 0).first(), QStringLiteral("M01"));
    const ui::ListRow *third = list.row(2);
    EXPECT_EQ(third->texts, (QStringList{QStringLiteral("M03"), QStringLiteral("Čačak"), QStringLiteral("001"),
                                         QStringLiteral("Okrug 1"), QStringLiteral("03.01.2024"), QStringLiteral("6")}));
    // A place whose district is missing is still listed (outer join), its name blank.
    EXPECT_EQ(list.row(29)->texts.value(3), QString());
    // Colours by rule; the grouped header.
    EXPECT_FALSE(list.row(24)->colours.text.isValid());
    EXPECT_EQ(list.row(25)->colours.text, QColor(255, 0, 0));
    // A column's own colours hold in its cells only, the row's in the others.
    const auto shownColour = [&list](int row, int column) {
        return list.model()->data(list.model()->index(row, column), Qt::ForegroundRole).value<QColor>();
    };
    EXPECT_EQ(shownColour(29, 5), QColor(0, 0, 255));
    EXPECT_EQ(shownColour(29, 0), QColor(255, 0, 0));
    EXPECT_EQ(shownColour(25, 5), QColor(255, 0, 0));
    EXPECT_FALSE(shownColour(0, 5).isValid());
    auto *header = dynamic_cast<ui::Internal::ColumnGroupHeader *>(list.table()->horizontalHeader());
    ASSERT_TRUE(header);
    EXPECT_EQ(header->groupOf(3), QStringLiteral("OKRUG"));
    EXPECT_EQ(list.model()->data(list.model()->index(0, 2), Qt::TextAlignmentRole).toInt() & Qt::AlignRight, Qt::AlignRight);
    EXPECT_EQ(list.totalRows(), 30);
    // The first row is the current one; Select is hidden outside select mode.
    EXPECT_EQ(currentText(list), QStringLiteral("M01"));
    EXPECT_FALSE(w->button(QStringLiteral("select"))->isVisibleTo(w->widget()));
}

// A group's caption wider than its columns widens the last of them, so that
// the caption stands whole over the columns it names.
TEST_F(ListWindowTest, AGroupsCaptionStandsWholeOverItsColumns)
{
    ui::ListDeclaration districts = districtsList();
    districts.editInPlace = false;
    const QString caption = QStringLiteral("PERIOD BORAVKA BIKA NA GAZDINSTVU");
    districts.columns[0].group = caption;
    districts.columns[0].width = 3;
    districts.columns[1].group = caption;
    districts.columns[1].width = 3;
    auto *w = open(new ui::ListWindow(call(QStringLiteral("BrowseOkruzi")), districts));
    QHeaderView *header = w->list()->table()->horizontalHeader();
    const int needed = header->fontMetrics().horizontalAdvance(caption);
    EXPECT_GE(header->sectionSize(0) + header->sectionSize(1), needed);
    // The first column keeps the width its picture gives.
    EXPECT_LT(header->sectionSize(0), needed / 2);
}

// A list sorted by a click on a heading shows each heading whole beside its
// sort mark, before any click and after it, a heading wider than its
// column's picture ("Datum zaključenja" over a short date) too; a list that
// does not sort by headings keeps the narrower heading it needs.
TEST_F(ListWindowTest, EveryHeadingStandsWholeBesideItsSortMark)
{
    const auto neededFor = [](QHeaderView *header, int column, bool mark) {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.section = column;
        option.text = header->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        if (mark)
            option.sortIndicator = QStyleOptionHeader::SortDown;
        return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
    };
    for (const bool sorting : {true, false}) {
        SCOPED_TRACE(sorting ? "sorting" : "not sorting");
        ui::ListDeclaration d;
        d.title = QStringLiteral("MESTA");
        d.table<MESTA>();
        d.headerSorting = sorting;
        d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri);
        d.column(QStringLiteral("Sifra"), MESTA::Field::SIFRA, QStringLiteral("@s5"));
        d.column(QStringLiteral("Datum zaključenja"), MESTA::Field::SMOTRA, QStringLiteral("@d5"));
        d.column(QStringLiteral("Naziv mesta"), MESTA::Field::NAZIV, QStringLiteral("@s25"));
        auto *w = open(new ui::ListWindow(call(QStringLiteral("BrowseMesta")), d));
        QHeaderView *header = w->list()->table()->horizontalHeader();
        const auto expectWhole = [&] {
            for (int c = 0; c < header->count(); ++c)
                EXPECT_GE(header->sectionSize(c), neededFor(header, c, sorting)) << c;
        };
        expectWhole();
        if (sorting) {
            w->sortHeader()->columnClicked(1, Qt::NoModifier);
            EXPECT_TRUE(header->isSortIndicatorShown());
            expectWhole();
        }
    }
}

TEST_F(ListWindowTest, InsertChangeAndDeleteGoThroughTheFormAndStayOnTheSavedRow)
{
    BrowseMesta *w = openPlaces();
    ui::RecordListView &list = *w->list();
    w->tabs()->setCurrentIndex(1);   // by name
    edit = [](MESTA &m) {
        m.SIFRA = QStringLiteral("M77");
        m.NAZIV = QStringLiteral("Despotovac");
        m.OKRUG = 2;
    };
    click(w, "insert");
    EXPECT_EQ(lastRequest, ui::RequestCode::Insert);
    EXPECT_EQ(count(MESTA::def()), 31);
    EXPECT_EQ(currentText(list, 1), QStringLiteral("Despotovac"));
    EXPECT_EQ(currentText(list, 3), QStringLiteral("Okrug 2"));   // joined row read again

    edit = [](MESTA &m) { m.NAZIV = QStringLiteral("Aleksinac"); };
    click(w, "change");
    EXPECT_EQ(lastRequest, ui::RequestCode::Change);
    EXPECT_EQ(seenSifra, QStringLiteral("M77"));   // the form got the current row
    EXPECT_EQ(currentText(list, 1), QStringLiteral("Aleksinac"));
    EXPECT_EQ(list.currentIndex(), 0);             // moved to its new place in the order

    list.setCurrentIndex(5);
    const QString next = list.row(6)->texts[0];
    const QString gone = currentText(list);
    click(w, "delete");
    EXPECT_EQ(lastRequest, ui::RequestCode::Delete);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Confirm Delete"));
    EXPECT_EQ(count(MESTA::def()), 30);
    EXPECT_FALSE(column(list, 0).contains(gone));
    EXPECT_EQ(currentText(list), next);

    // A cancelled form changes nothing and the list stays where it was.
    edit = [](MESTA &m) { m.SIFRA = QStringLiteral("M02"); };   // a duplicate key: refused
    list.setCurrentIndex(3);
    const QString before = currentText(list);
    click(w, "insert");
    EXPECT_EQ(count(MESTA::def()), 30);
    EXPECT_EQ(currentText(list), before);
}

TEST_F(ListWindowTest, DeleteInTheListIsRefusedByARestrictingRelationAndCascadesOtherwise)
{
    const ui::ListDeclaration districts = districtsList();
    auto *w = open(new ui::ListWindow(call(QStringLiteral("BrowseTrezor")), districts));
    click(w, "delete");
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[1].caption, QStringLiteral("Referential Integrity Delete Error"));
    EXPECT_EQ(count(OKRUZI::def()), 3);
    EXPECT_EQ(w->list()->rowCount(), 3);

    // Places delete their notes with them (cascade), confirmed first; a "no" keeps the row.
    BrowseMesta *places = static_cast<BrowseMesta *>(open(new BrowseMesta(call(QStringLiteral("BrowseMesta")))));
    places->list()->setCurrentIndex(0);
    messages.setAnswer(2);
    places->deleteCurrent();
    EXPECT_EQ(count(MESTA::def()), 30);
    messages.setAnswer(1);
    places->deleteCurrent();
    EXPECT_EQ(count(MESTA::def()), 29);
    EXPECT_EQ(count(BELESKE::def()), 0);
    EXPECT_EQ(currentText(*places->list()), QStringLiteral("M02"));
}

TEST_F(ListWindowTest, SelectModeReturnsTheChosenRowInTheRecordBuffer)
{
    // The picker is modal: it is driven once it is up.
    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *table = top->findChild<QTableView *>(QStringLiteral("list"));
            if (!table || !top->isModal() || !top->isVisible())
                continue;
            EXPECT_TRUE(top->findChild<QPushButton *>(QStringLiteral("select"))->isVisible());
            type(table, QStringLiteral("m1"));
            QTest::keyClick(table, Qt::Key_Down);
            top->findChild<QPushButton *>(QStringLiteral("select"))->click();
        }
    });
    session->access<MESTA>().clearBuffer();
    EXPECT_EQ((new BrowseMesta(call(QStringLiteral("BrowseMesta"), ui::RequestCode::Select)))->execute(),
              ui::ResponseCode::Completed);
    EXPECT_EQ(session->record<MESTA>().SIFRA, QStringLiteral("M11"));
    EXPECT_EQ(session->record<MESTA>().NAZIV, QStringLiteral("Mesto 11"));

    // Close answers cancelled to a picker.
    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *close = top->findChild<QPushButton *>(QStringLiteral("close")); close && top->isModal() && top->isVisible())
                close->click();
    });
    EXPECT_EQ((new BrowseMesta(call(QStringLiteral("BrowseMesta"), ui::RequestCode::Select)))->execute(),
              ui::ResponseCode::Cancelled);
}

TEST_F(ListWindowTest, ViewModeOffersNoChangesAndRunsNoForm)
{
    ui::ResponseCode update = ui::ResponseCode::None;
    QTimer::singleShot(0, [&update] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (!top->isModal() || !top->isVisible() || !top->findChild<QTableView *>(QStringLiteral("list")))
                continue;
            auto *w = qobject_cast<ui::ListWindow *>(ui::WindowController::of(top->findChild<QTableView *>(QStringLiteral("list"))));
            EXPECT_FALSE(top->findChild<QPushButton *>(QStringLiteral("insert"))->isEnabled());
            EXPECT_FALSE(top->findChild<QPushButton *>(QStringLiteral("change"))->isEnabled());
            EXPECT_FALSE(top->findChild<QPushButton *>(QStringLiteral("delete"))->isEnabled());
            EXPECT_TRUE(top->findChild<QPushButton *>(QStringLiteral("view"))->isEnabled());
            if (w) {
                update = w->callUpdate(ui::RequestCode::View);
                w->deleteCurrent();
            }
            top->findChild<QPushButton *>(QStringLiteral("close"))->click();
        }
    });
    EXPECT_EQ((new BrowseMesta(call(QStringLiteral("BrowseMesta"), ui::RequestCode::View)))->execute(),
              ui::ResponseCode::Completed);
    EXPECT_EQ(update, ui::ResponseCode::Cancelled);
    EXPECT_EQ(formCalls, 0);
    EXPECT_EQ(count(MESTA::def()), 30);
}

// A list with no form shows "&View" only where its declaration asks: the
// highlighted row as its columns show it, under the list's title, read only,
// a grouped column named with its group, and the list stays on that row.
TEST_F(ListWindowTest, AListWithoutAFormViewsTheHighlightedRowWhereItAsks)
{
    ui::ListDeclaration districts = districtsList();
    districts.editInPlace = false;
    {
        auto *w = open(new ui::ListWindow(call(QStringLiteral("BrowseOkruzi")), districts));
        EXPECT_FALSE(w->button(QStringLiteral("view"))->isVisibleTo(w->window()));
        w->window()->close();
    }
    districts.viewRow = true;
    districts.columns[1].group = QStringLiteral("OKRUG");
    {
        auto *w = open(new ui::ListWindow(call(QStringLiteral("BrowseOkruzi")), districts));
        QPushButton *view = w->button(QStringLiteral("view"));
        ASSERT_TRUE(view->isVisibleTo(w->window()));
        EXPECT_EQ(view->text(), QStringLiteral("&View"));
        w->list()->setCurrentIndex(1);
        const qsizetype told = messages.messages().size();
        click(w, "view");
        ASSERT_EQ(messages.messages().size(), told + 1);
        EXPECT_EQ(messages.messages().last().caption, QStringLiteral("OKRUZI"));
        EXPECT_EQ(messages.messages().last().text, QStringLiteral("Sifra: 002\nOKRUG Naziv: Okrug 2"));
        // Enter on the grid views it too; nothing was opened, changed or left.
        QTest::keyClick(w->list()->table(), Qt::Key_Return);
        ASSERT_EQ(messages.messages().size(), told + 2);
        EXPECT_EQ(messages.messages().last().text, QStringLiteral("Sifra: 002\nOKRUG Naziv: Okrug 2"));
        EXPECT_EQ(formCalls, 0);
        EXPECT_EQ(w->list()->currentIndex(), 1);
        EXPECT_EQ(w->list()->rowCount(), 3);
        EXPECT_TRUE(w->window()->isVisible());
        w->window()->close();
    }
}

TEST_F(ListWindowTest, LocatorsPositionTheList)
{
    BrowseMesta *w = openPlaces();
    ui::RecordListView &list = *w->list();
    QTableView *table = list.table();
    // Incremental on the code: typed characters accumulate.
    type(table, QStringLiteral("M2"));
    EXPECT_EQ(w->locator()->text(), QStringLiteral("M2"));
    EXPECT_EQ(currentText(list), QStringLiteral("M20"));
    type(table, QStringLiteral("5"));
    EXPECT_EQ(currentText(list), QStringLiteral("M25"));
    QTest::keyClick(table, Qt::Key_Backspace);
    EXPECT_EQ(currentText(list), QStringLiteral("M20"));
    type(table, QStringLiteral("99"));   // past the end: the last row
    EXPECT_EQ(currentText(list), QStringLiteral("M30"));

    // Step on the name: each character on its own, Serbian order and letters.
    w->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(w->locator()->text().isEmpty());
    type(table, QStringLiteral("š"));
    EXPECT_EQ(currentText(list, 1), QStringLiteral("Šabac"));
    type(table, QStringLiteral("Ć"));
    EXPECT_EQ(currentText(list, 1), QStringLiteral("Ćuprija"));
    type(table, QStringLiteral("c"));
    EXPECT_EQ(currentText(list, 1), QStringLiteral("Cerovac"));
}

// A list opens with the focus in its rows; where the user has gone into the
// locator, the list's keys still work: the arrows move in the list, Insert
// inserts, Enter changes, the first Esc empties the locator and the next closes.
TEST_F(ListWindowTest, TheListsKeysWorkFromTheLocator)
{
    QPointer<BrowseMesta> w = openPlaces();
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w->window(), 120000));
    EXPECT_EQ(QApplication::focusWidget(), list.table())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "none");

    QLineEdit *locator = w->locator();
    locator->setFocus();
    QTest::keyClicks(locator, QStringLiteral("M2"));
    EXPECT_EQ(currentText(list), QStringLiteral("M20"));
    QTest::keyClick(locator, Qt::Key_Down);
    EXPECT_EQ(currentText(list), QStringLiteral("M21"));
    EXPECT_EQ(QApplication::focusWidget(), list.table());

    edit = [](MESTA &m) {
        m.SIFRA = QStringLiteral("M77");
        m.NAZIV = QStringLiteral("Despotovac");
    };
    locator->setFocus();
    QTest::keyClick(locator, Qt::Key_Insert);
    EXPECT_EQ(lastRequest, ui::RequestCode::Insert);
    EXPECT_EQ(count(MESTA::def()), 31);
    locator->setFocus();
    edit = [](MESTA &m) { m.NAZIV = QStringLiteral("Aleksinac"); };
    QTest::keyClick(locator, Qt::Key_Return);
    EXPECT_EQ(lastRequest, ui::RequestCode::Change);

    locator->setFocus();
    QTest::keyClicks(locator, QStringLiteral("M1"));
    QTest::keyClick(locator, Qt::Key_Escape);
    EXPECT_TRUE(locator->text().isEmpty());
    ASSERT_TRUE(w);
    QTest::keyClick(locator, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_TRUE(!w || !w->isOpen());
}

// A selected row's text is readable on the selection's colour, whatever colour
// a rule gives it: too little contrast gives way to white or black.
TEST(ListSelection, SelectedTextStaysReadable)
{
    const struct { QColor text, background, shown; } cases[] = {
        {QColor(128, 128, 128), QColor(48, 140, 198), Qt::black},   // grey on the selection's blue
        {QColor(128, 128, 128), QColor(0, 0, 255), Qt::white},
        {QColor(128, 128, 128), QColor(255, 255, 0), QColor(128, 128, 128)},   // readable: kept
        {Qt::white, QColor(48, 140, 198), Qt::white},
        {QColor(255, 0, 0), QColor(255, 0, 0), Qt::black},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.name().toStdString() + " on " + c.background.name().toStdString());
        QPalette palette;
        palette.setColor(QPalette::HighlightedText, c.text);
        palette.setColor(QPalette::Highlight, c.background);
        ui::Internal::keepSelectedTextReadable(palette);
        EXPECT_EQ(palette.color(QPalette::Active, QPalette::HighlightedText), c.shown);
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::HighlightedText), c.shown);
    }
}

// A selected row is painted in the selection colour its rule gives it; a row
// the rule leaves keeps the grid's own.
TEST_F(ListWindowTest, ASelectedRowIsPaintedInTheColourItsRuleGives)
{
    BrowseMesta *w = openPlaces();
    ui::RecordListView &list = *w->list();
    QTableView *t = list.table();
    const auto selectedColour = [&](int row) {
        list.setCurrentIndex(row);
        const QRect cell = t->visualRect(list.model()->index(row, 1));
        return t->viewport()->grab().toImage().pixelColor(cell.left() + 2, cell.top() + 2);
    };
    EXPECT_EQ(selectedColour(25), QColor(255, 0, 0));
    EXPECT_NE(selectedColour(24), QColor(255, 0, 0));
}

TEST_F(ListWindowTest, AContainsLocatorFiltersTheList)
{
    auto *w = new BrowseMesta(call(QStringLiteral("BrowseMesta")));
    w->nameLocator = ui::LocatorKind::Contains;
    open(w);
    w->tabs()->setCurrentIndex(1);
    type(w->list()->table(), QStringLiteral("AC"));
    // Letters fold with their case only: Čačak holds no "ac".
    EXPECT_EQ(column(*w->list(), 1), (QStringList{QStringLiteral("Cerovac"), QStringLiteral("Šabac")}));
    QTest::keyClick(w->list()->table(), Qt::Key_Backspace);
    QTest::keyClick(w->list()->table(), Qt::Key_Backspace);
    EXPECT_EQ(w->list()->rowCount(), 30);
}

// The first Esc forgets the typed text and the filter it made, whether the
// text was typed on the list or into the locator's entry; the window stays.
TEST_F(ListWindowTest, EscLiftsTheContainsFilterWithItsText)
{
    auto *w = new BrowseMesta(call(QStringLiteral("BrowseMesta")));
    w->nameLocator = ui::LocatorKind::Contains;
    open(w);
    w->tabs()->setCurrentIndex(1);
    const struct { const char *name; QWidget *on; } typedOn[] = {{"the list", w->list()->table()},
                                                               {"the locator's entry", w->locator()}};
    for (const auto &[name, on] : typedOn) {
        SCOPED_TRACE(name);
        on->setFocus();
        type(on, QStringLiteral("AC"));
        ASSERT_EQ(column(*w->list(), 1), (QStringList{QStringLiteral("Cerovac"), QStringLiteral("Šabac")}));
        QTest::keyClick(on, Qt::Key_Escape);
        EXPECT_TRUE(w->locator()->text().isEmpty());
        EXPECT_EQ(w->list()->rowCount(), 30);
        EXPECT_TRUE(w->isOpen());
    }
}

// Notes by place, located on the number (the key's second field): the place
// stays the current row's, whether the list is ranged on it or not.
class BrowseBeleske : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;
    bool onePlace = true;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("BELEŠKE");
        d.table<BELESKE>();
        d.order(QStringLiteral("&1) Mesto"), BELESKE::Key::Po_Mestu).locatorField = BELESKE::Field::ID;
        d.column(QStringLiteral("ID"), BELESKE::Field::ID, QStringLiteral("@n4"));
        d.column(QStringLiteral("MESTO"), BELESKE::Field::MESTO, QStringLiteral("@s6"));
        if (onePlace)
            d.filter = QStringLiteral("BEL:MESTO = 'M01'");
    }
};

TEST_F(ListWindowTest, ALocatorOnTheKeysSecondFieldKeepsTheFirst)
{
    // Notes 4-6 of M02 between 1-3 and 7-9 of M01.
    auto &bel = session->access<BELESKE>();
    for (const char *place : {"M02", "M02", "M02", "M01", "M01", "M01"}) {
        bel.clearBuffer();
        session->record<BELESKE>().MESTO = QString::fromLatin1(place);
        ASSERT_TRUE(bel.insert());
    }
    for (const bool onePlace : {true, false}) {
        SCOPED_TRACE(onePlace ? "ranged on the place" : "all places");
        auto *w = new BrowseBeleske(call(QStringLiteral("BrowseBeleske")));
        w->onePlace = onePlace;
        open(w);
        ui::RecordListView &list = *w->list();
        QTableView *table = list.table();
        ASSERT_EQ(currentText(list), QStringLiteral("1"));
        type(table, QStringLiteral("5"));
        EXPECT_EQ(currentText(list), QStringLiteral("7"));
        EXPECT_EQ(currentText(list, 1), QStringLiteral("M01"));
        QTest::keyClick(table, Qt::Key_Backspace);
        type(table, QStringLiteral("2"));
        EXPECT_EQ(currentText(list), QStringLiteral("2"));
        QTest::keyClick(table, Qt::Key_Backspace);
        type(table, QStringLiteral("99"));   // past the place's last note
        if (onePlace) {
            EXPECT_EQ(currentText(list), QStringLiteral("9"));
        } else {
            // On M02's first note, the first row after M01's last.
            EXPECT_EQ(currentText(list, 1), QStringLiteral("M02"));
            EXPECT_EQ(currentText(list), QStringLiteral("4"));
        }
        w->window()->close();
        QApplication::processEvents();
    }
}

TEST_F(ListWindowTest, TabsSwitchOrdersAndTheChosenOrderIsKept)
{
    {
        BrowseMesta *w = openPlaces();
        ui::RecordListView &list = *w->list();
        list.setCurrentIndex(3);   // M04 Šabac
        w->tabs()->setCurrentIndex(1);
        EXPECT_EQ(column(list, 1).mid(0, 5), (QStringList{QStringLiteral("Cerovac"), QStringLiteral("Čačak"),
                                                          QStringLiteral("Ćuprija"), QStringLiteral("Đala"),
                                                          QStringLiteral("Mesto 01")}));
        EXPECT_EQ(column(list, 1).last(), QStringLiteral("Žabalj"));
        EXPECT_EQ(currentText(list, 1), QStringLiteral("Šabac"));   // the same row stays current
        EXPECT_EQ(ini->fetchInt(QStringLiteral("BrowseMesta"), QStringLiteral("SortOrder")), 2);
        w->window()->close();
    }
    BrowseMesta *again = openPlaces();
    EXPECT_EQ(again->tabs()->currentIndex(), 1);
    EXPECT_EQ(currentText(*again->list(), 1), QStringLiteral("Cerovac"));
}

TEST_F(ListWindowTest, HeaderSortingOrdersWithinTheTabUntilCleared)
{
    BrowseMesta *w = openPlaces();
    ui::RecordListView &list = *w->list();
    ui::ListSortHeader &header = *w->sortHeader();
    header.columnClicked(2, Qt::NoModifier);   // district code, ascending, then by the primary key
    EXPECT_EQ(column(list, 0).mid(0, 4), (QStringList{QStringLiteral("M03"), QStringLiteral("M06"),
                                                      QStringLiteral("M09"), QStringLiteral("M12")}));
    EXPECT_EQ(currentText(list), QStringLiteral("M01"));   // the current row stays current
    header.columnClicked(2, Qt::NoModifier);   // descending
    EXPECT_EQ(column(list, 0).first(), QStringLiteral("M30"));
    header.columnClicked(2, Qt::NoModifier);
    header.columnClicked(1, Qt::ShiftModifier);
    ASSERT_EQ(header.columns(), QList<int>{1});
    EXPECT_EQ(column(list, 1).first(), QStringLiteral("Cerovac"));
    // The locator follows the header column.
    type(list.table(), QStringLiteral("Z"));
    EXPECT_EQ(currentText(list, 1), QStringLiteral("Zrenjanin"));
    // Computed columns do not sort.
    header.columnClicked(5, Qt::ShiftModifier);
    EXPECT_EQ(header.columns(), QList<int>{1});
    header.clear();
    EXPECT_TRUE(list.headerOrder().isEmpty());
    EXPECT_EQ(column(list, 0).first(), QStringLiteral("M01"));
    // Another tab ends the header sort.
    header.columnClicked(2, Qt::NoModifier);
    w->tabs()->setCurrentIndex(1);
    EXPECT_TRUE(list.headerOrder().isEmpty());
}

TEST_F(ListWindowTest, ActionsGetTheQueryAndAreDisabledOnAnEmptyList)
{
    BrowseMesta *w = openPlaces();
    // What the reloaded rows' listeners read is the count of the new query.
    qint64 seen = -2;
    QObject::connect(w->list(), &ui::RecordListView::rowsReloaded, w, [&] { seen = w->list()->totalRows(); });
    ASSERT_TRUE(w->setQuery(QStringLiteral("MES:OKRUG = 2 AND MES:BROJ > 10")));
    EXPECT_EQ(w->list()->totalRows(), 6);
    EXPECT_EQ(seen, 6);
    click(w, "action0");
    EXPECT_EQ(w->prints, 1);
    EXPECT_EQ(w->printed.text(), QStringLiteral("MES:OKRUG = 2 AND MES:BROJ > 10"));

    ASSERT_TRUE(w->setQuery(QStringLiteral("MES:BROJ > 100")));
    EXPECT_TRUE(w->list()->isEmpty());
    EXPECT_EQ(w->list()->totalRows(), 0);
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(w->button(QStringLiteral("action0"))->isEnabled());
    EXPECT_FALSE(w->button(QStringLiteral("change"))->isEnabled());
    ASSERT_TRUE(w->setQuery(QString()));
    EXPECT_TRUE(w->button(QStringLiteral("action0"))->isEnabled());
    EXPECT_FALSE(w->setQuery(QStringLiteral("MES:NEMA = 1")));
    EXPECT_EQ(w->list()->rowCount(), 30);
}

// A row another station deleted after the list read it: Change, Select and a
// button acting on the row tell so, call no form, pick nothing, run nothing
// and list the rows as they are now.
TEST_F(ListWindowTest, ARowAnotherStationDeletedIsToldAndTheListReadAgain)
{
    for (const char *button : {"change", "view", "card"}) {
        SCOPED_TRACE(button);
        BrowseMesta *w = openPlaces();
        ui::RecordListView &list = *w->list();
        list.setCurrentIndex(2);
        const QString gone = currentText(list);
        auto other = std::make_unique<data::Session>(listtest::dictionary(), settings);
        ASSERT_TRUE(other->connect());
        ASSERT_TRUE(data::exec(*other, QStringLiteral("DELETE FROM {MESTA} WHERE SIFRA = :s"), {{QStringLiteral("s"), gone}}));
        other.reset();
        const int calls = formCalls;
        const qsizetype told = messages.messages().size();
        click(w, button);
        EXPECT_EQ(formCalls, calls);
        EXPECT_EQ(w->cards, 0);
        ASSERT_EQ(messages.messages().size(), told + 1);
        EXPECT_EQ(messages.messages().last().text,
                  QStringLiteral("Izabrani zapis više ne postoji: u međuvremenu ga je obrisao drugi korisnik. "
                                 "Spisak je osvežen."));
        EXPECT_FALSE(column(list, 0).contains(gone));
        w->window()->close();
    }
}

// A row that cannot be read again (its table gone from the list's reach):
// Change tells what was not done and what to do, then the engine's own words,
// not the data layer's bare "Error:" line, and calls no form.
TEST_F(ListWindowTest, ARowThatCannotBeReadIsToldWithTheEnginesWords)
{
    BrowseMesta *w = openPlaces();
    ui::RecordListView &list = *w->list();
    list.setCurrentIndex(2);
    const int calls = formCalls;
    const qsizetype told = messages.messages().size();
    {
        datatest::TableAway away(*session, MESTA::def());
        click(w, "change");
    }
    EXPECT_EQ(formCalls, calls);
    ASSERT_GT(messages.messages().size(), told);
    const QString text = messages.messages().at(told).text;
    const QString head = QStringLiteral("Izabrani zapis nije pročitan. Pokušajte ponovo; ako se greška ponovi, javite je "
                                        "administratoru.\n\n");
    ASSERT_TRUE(text.startsWith(head)) << text.toStdString();
    const QString words = text.mid(head.size());
    EXPECT_FALSE(words.startsWith(QStringLiteral("Error:"))) << text.toStdString();
    EXPECT_TRUE(words.contains(QStringLiteral(" # "))) << text.toStdString();
    w->window()->close();
}

// Delete in a list that deletes its rows itself (no form), on a row that
// cannot be read again: gone since the list read it, or its table out of
// reach. Either is told (the engine's words after a failed read), nothing is
// deleted and the rows are listed as they are now.
TEST_F(ListWindowTest, DeleteOfARowThatCannotBeReadAgainIsTold)
{
    const ui::ListDeclaration districts = districtsList();
    const QString gone = QStringLiteral("Izabrani zapis više ne postoji: u međuvremenu ga je obrisao drugi korisnik. "
                                        "Spisak je osvežen.");
    const QString unread = QStringLiteral("Izabrani zapis nije pročitan. Pokušajte ponovo; ako se greška ponovi, "
                                          "javite je administratoru.\n\n");
    for (const bool deletedElsewhere : {true, false}) {
        SCOPED_TRACE(deletedElsewhere ? "deleted by another station" : "table out of reach");
        auto *w = open(new ui::ListWindow(call(QStringLiteral("BrowseTrezor")), districts));
        ui::RecordListView &list = *w->list();
        list.setCurrentIndex(2);
        const QString shown = currentText(list);
        const qsizetype told = messages.messages().size();
        const qint64 rows = count(OKRUZI::def());
        if (deletedElsewhere) {
            auto other = std::make_unique<data::Session>(listtest::dictionary(), settings);
            ASSERT_TRUE(other->connect());
            ASSERT_TRUE(data::exec(*other, QStringLiteral("DELETE FROM {OKRUZI} WHERE SIFRA = :s"),
                                   {{QStringLiteral("s"), shown.toInt()}}));
            other.reset();
            w->deleteCurrent();
            EXPECT_FALSE(column(list, 0).contains(shown));
            EXPECT_EQ(count(OKRUZI::def()), rows - 1);
        } else {
            {
                datatest::TableAway away(*session, OKRUZI::def());
                w->deleteCurrent();
            }
            EXPECT_EQ(count(OKRUZI::def()), rows);
        }
        // (The list read again while its table is away tells that too.)
        ASSERT_GT(messages.messages().size(), told);
        const ui::MessageRequest &m = messages.messages().at(told);
        EXPECT_EQ(m.caption, QStringLiteral("Zapis nije pročitan"));
        if (deletedElsewhere) {
            EXPECT_EQ(messages.messages().size(), told + 1);
            EXPECT_EQ(m.text, gone);
        } else {
            ASSERT_TRUE(m.text.startsWith(unread)) << m.text.toStdString();
            EXPECT_TRUE(m.text.mid(unread.size()).contains(QStringLiteral(" # "))) << m.text.toStdString();
        }
        w->window()->close();
    }
}

TEST_F(ListWindowTest, ToolbarNavigationActsOnTheList)
{
    BrowseMesta *w = openPlaces();
    ui::RecordListView &list = *w->list();
    ui::ToolbarDispatcher &tb = w->toolbar();
    EXPECT_TRUE(tb.dispatch(ui::ToolbarAction::LastPage));
    EXPECT_EQ(currentText(list), QStringLiteral("M30"));
    EXPECT_TRUE(tb.dispatch(ui::ToolbarAction::PriorRecord));
    EXPECT_EQ(currentText(list), QStringLiteral("M29"));
    EXPECT_TRUE(tb.dispatch(ui::ToolbarAction::First));
    EXPECT_EQ(currentText(list), QStringLiteral("M01"));
    EXPECT_TRUE(tb.dispatch(ui::ToolbarAction::NextRecord));
    EXPECT_EQ(currentText(list), QStringLiteral("M02"));
    EXPECT_FALSE(tb.handles(ui::ToolbarAction::Select));
    // No help file ships: neither the list's Help nor the toolbar's answers.
    EXPECT_FALSE(tb.handles(ui::ToolbarAction::Help));
    EXPECT_FALSE(w->button(QStringLiteral("help"))->isEnabled());
    edit = [](MESTA &m) { m.NAZIV = QStringLiteral("Promenjeno"); };
    EXPECT_TRUE(tb.dispatch(ui::ToolbarAction::Change));
    EXPECT_EQ(formCalls, 1);
    EXPECT_EQ(currentText(list, 1), QStringLiteral("Promenjeno"));
}

} // namespace

namespace {

TEST_F(ListWindowTest, AListStartedFromTheFrameWorksInASessionOfItsOwn)
{
    registry.setSessionFactory([this](const QString &) {
        return std::make_shared<data::Session>(listtest::dictionary(), settings);
    });
    registry.add(QStringLiteral("BrowseMestaMenu"), ui::ProcedureKind::ListWindow, ui::SessionUse::OwnSession,
                 &ui::ListWindow::run<BrowseMesta>);
    frame->startProcedure(QStringLiteral("BrowseMestaMenu"));
    QApplication::processEvents();
    auto *w = qobject_cast<ui::ListWindow *>(frame->activeController());
    ASSERT_TRUE(w);
    EXPECT_NE(w->session(), session.get());
    EXPECT_EQ(w->list()->rowCount(), 30);
    edit = [](MESTA &m) { m.NAZIV = QStringLiteral("Iz menija"); };
    click(w, "change");
    EXPECT_EQ(currentText(*w->list(), 1), QStringLiteral("Iz menija"));
    // Closing releases the list before the session that only the call held.
    w->window()->close();
    QApplication::processEvents();
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
}

} // namespace

namespace {

// A procedure's own list object: its operations run where the list needs them.
class CountingList : public ui::RecordListView
{
public:
    using RecordListView::RecordListView;
    int refills = 0;
    int selections = 0;
    void refreshFromView() override
    {
        RecordListView::refreshFromView();
        ++refills;
    }
    void fillRow(ui::ListRow &row) override
    {
        RecordListView::fillRow(row);
        row.texts[1] = row.texts[1].toUpper();
    }
    void onNewSelection() override { ++selections; }
};

class BrowseCounted : public BrowseMesta
{
public:
    using BrowseMesta::BrowseMesta;
    CountingList *counting = nullptr;

protected:
    ui::RecordListView *createList(data::Session &s, const ui::ListDeclaration &d) override
    {
        counting = new CountingList(s, d, this);
        return counting;
    }
};

TEST_F(ListWindowTest, AProceduresOwnListOperationsAreUsed)
{
    auto *w = static_cast<BrowseCounted *>(open(new BrowseCounted(call(QStringLiteral("BrowseMesta")))));
    CountingList &list = *w->counting;
    EXPECT_EQ(list.refills, 1);
    EXPECT_EQ(list.row(2)->texts[1], QStringLiteral("ČAČAK"));
    const int selections = list.selections;
    list.nextRecord();
    EXPECT_GT(list.selections, selections);
    ASSERT_TRUE(w->setQuery(QStringLiteral("MES:OKRUG = 1")));
    EXPECT_EQ(list.refills, 2);
    EXPECT_EQ(list.totalRows(), 9);
    w->tabs()->setCurrentIndex(1);
    EXPECT_EQ(list.refills, 3);
    // Locating moves within the rows: nothing is counted again.
    type(list.table(), QStringLiteral("Z"));
    EXPECT_EQ(list.refills, 3);
}

TEST_F(ListWindowTest, IconColumnsShowTheIconOfTheirValue)
{
    ui::ListDeclaration d;
    d.table<MESTA>();
    d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri);
    d.column(QStringLiteral("Sifra"), MESTA::Field::SIFRA, QStringLiteral("@s5"));
    QPixmap red(8, 8);
    red.fill(Qt::red);
    const QIcon mark(red);
    d.column(QString(), MESTA::Field::BROJ, QStringLiteral("@n2")).icon = [mark](const QVariant &v) {
        return v.toInt() % 2 ? mark : QIcon();
    };
    ui::ListWindow *w = open(new ui::ListWindow(call(QStringLiteral("BrowseIkone")), d));
    QAbstractItemModel *m = w->list()->model();
    EXPECT_FALSE(m->data(m->index(0, 1), Qt::DecorationRole).value<QIcon>().isNull());
    EXPECT_TRUE(m->data(m->index(1, 1), Qt::DecorationRole).value<QIcon>().isNull());
}

} // namespace

namespace {

class BrowseTotals : public BrowseMesta
{
public:
    using BrowseMesta::BrowseMesta;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        BrowseMesta::declare(d);
        d.expression(QStringLiteral("dvaput"), QStringLiteral("MES:BROJ * 2"));
        d.total(QStringLiteral("UKUPNO"), ui::ListTotal::Count);
        d.total(QStringLiteral("ZBIR"), ui::ListTotal::Sum, QStringLiteral("MES:BROJ"));
        d.total(QStringLiteral("PROSEK"), ui::ListTotal::Average, QStringLiteral("dvaput"));
    }
};

TEST_F(ListWindowTest, TotalsAreComputedByTheDatabaseOverTheFilteredView)
{
    auto *w = open(new BrowseTotals(call(QStringLiteral("BrowseMesta"))));
    ui::RecordListView &list = *w->list();
    EXPECT_EQ(list.total(QStringLiteral("UKUPNO")).toLongLong(), 30);
    // A count and a sum of whole numbers are wide integers, an average a decimal.
    EXPECT_EQ(list.total(QStringLiteral("ZBIR")).typeId(), QMetaType::LongLong);
    EXPECT_EQ(list.total(QStringLiteral("ZBIR")).toLongLong(), 465);
    EXPECT_EQ(list.total(QStringLiteral("PROSEK")).value<core::Decimal>(), core::Decimal(31));
    // The query and a contains locator narrow the totals as they narrow the rows.
    ASSERT_TRUE(w->setQuery(QStringLiteral("MES:OKRUG = 1")));   // 3, 6, ..., 27
    EXPECT_EQ(list.total(QStringLiteral("UKUPNO")).toLongLong(), 9);
    EXPECT_EQ(list.total(QStringLiteral("ZBIR")).toLongLong(), 135);
    list.setLocatorFilter(data::FilterExpression::parse(QStringLiteral("MES:BROJ > 20"), list.scope()));
    EXPECT_EQ(list.rowCount(), 3);
    EXPECT_EQ(list.total(QStringLiteral("UKUPNO")).toLongLong(), 3);
    EXPECT_EQ(list.total(QStringLiteral("PROSEK")).value<core::Decimal>(), core::Decimal(48));
    ASSERT_TRUE(w->setQuery(QStringLiteral("MES:BROJ > 100")));
    EXPECT_EQ(list.total(QStringLiteral("UKUPNO")).toLongLong(), 0);
    EXPECT_EQ(list.total(QStringLiteral("PROSEK")).value<core::Decimal>(), core::Decimal(0));
    EXPECT_EQ(list.filter().text(), QStringLiteral("(MES:BROJ > 100) AND (MES:BROJ > 20)"));
}

// Notes listed by number, shown with leading zeros, and by place, each tab
// with a "contains" locator.
class BrowseBrojeviBeleski : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;
    QString idPicture = QStringLiteral("@n08");

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("BELEŠKE");
        d.table<BELESKE>();
        d.order(QStringLiteral("&1) ID"), BELESKE::Key::Po_ID, ui::LocatorKind::Contains);
        d.order(QStringLiteral("&2) Mesto"), BELESKE::Key::Po_Mestu, ui::LocatorKind::Contains);
        d.column(QStringLiteral("ID"), BELESKE::Field::ID, idPicture);
        d.column(QStringLiteral("MESTO"), BELESKE::Field::MESTO, QStringLiteral("@s6"));
    }
};

// The list tests' databases on each engine: SQLite always, PostgreSQL when a
// test server is named.
class ContainsLocatorTest : public ListFixture, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        if (!databases.prepare(GetParam(), listtest::dictionary(), scratch.path()))
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        ListFixture::SetUp();
    }
    void TearDown() override
    {
        ListFixture::TearDown();
        databases.drop();
    }
    data::ConnectionSettings databaseSettings() const override { return databases.settings(1); }

    datatest::TestDatabases databases;
};

TEST_P(ContainsLocatorTest, ANumberIsFoundAsItsColumnShowsIt)
{
    using namespace Qt::StringLiterals;
    // Besides notes 1 to 3 of M01: a negative number (shown without its sign)
    // and one too wide for its picture (shown as '#').
    const struct { qint32 id; const char *place; } notes[] = {
        {-7, "M07"}, {8, "M08"}, {18, "M18"}, {80, "M10"}, {108, "M10"}, {1008, "M01"}, {100000000, "M01"}};
    for (const auto &n : notes)
        ASSERT_TRUE(datatest::insertRow<BELESKE>(*session, [&](BELESKE &b) {
            b.ID = n.id;
            b.MESTO = QString::fromLatin1(n.place);
        }));
    auto *w = open(new BrowseBrojeviBeleski(call(QStringLiteral("BrowseBrojeviBeleski"))));
    ui::RecordListView &list = *w->list();
    ASSERT_EQ(column(list, 0).value(4), QStringLiteral("00000008"));
    ASSERT_EQ(column(list, 0).first(), QStringLiteral("00000007"));
    ASSERT_EQ(column(list, 0).last(), QStringLiteral("########"));

    const struct
    {
        int tab;
        const char *typed;
        QStringList ids;
    } cases[] = {
        {0, "00000008", {u"00000008"_s}},
        {0, "0008", {u"00000008"_s, u"00000080"_s}},
        {0, "08", {u"00000008"_s, u"00000080"_s, u"00000108"_s, u"00001008"_s}},
        {0, "07", {u"00000007"_s}},
        {0, "8", {u"00000008"_s, u"00000018"_s, u"00000080"_s, u"00000108"_s, u"00001008"_s}},
        // Five zeros: every number below a thousand, none of the '#'.
        {0, "00000", {u"00000007"_s, u"00000001"_s, u"00000002"_s, u"00000003"_s, u"00000008"_s, u"00000018"_s,
                      u"00000080"_s, u"00000108"_s}},
        {0, "800", {}},
        {0, "000000008", {}},
        {0, "8'%1", {}},
        // A text column: Serbian letters folded, the number plays no part.
        {1, "m1", {u"00000080"_s, u"00000108"_s, u"00000018"_s}},
        {1, "8", {u"00000008"_s, u"00000018"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        w->tabs()->setCurrentIndex(1 - c.tab);
        w->tabs()->setCurrentIndex(c.tab);
        type(list.table(), QString::fromLatin1(c.typed));
        EXPECT_EQ(column(list, 0), c.ids);
    }

    // Digits grouped in threes: typed with the comma, as shown, or without.
    auto *grouped = new BrowseBrojeviBeleski(call(QStringLiteral("BrowseBrojeviBeleski")));
    grouped->idPicture = QStringLiteral("@n8");
    open(grouped);
    for (const QString &typed : {u"1,008"_s, u"1008"_s}) {
        grouped->tabs()->setCurrentIndex(1);
        grouped->tabs()->setCurrentIndex(0);
        type(grouped->list()->table(), typed);
        EXPECT_EQ(column(*grouped->list(), 0), QStringList{u"1,008"_s}) << typed.toStdString();
    }
    EXPECT_EQ(messages.messages().size(), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, ContainsLocatorTest, ::testing::Values("sqlite", "postgres"), datatest::engineName);

} // namespace
