// Editing in place, for lists without a form: a new row typed into the grid is
// inserted through the relation manager, a changed cell is written back, the
// computed columns show the row as saved, and refusals keep the edit open.

#include "listfixture.h"

#include "enginetest.h"
#include "platform/data/connection.h"

#include <QtCore/QAtomicInt>
#include <QtCore/QPointer>
#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtCore/QAbstractItemModel>
#include <QtWidgets/QLineEdit>

using namespace listtest_support;

namespace {

enum Column { Sifra, Naziv, Broj, Smotra, Dvostruko, Okrug, Iznos };

class SvePromene : public ui::ListWindow
{
public:
    using ListWindow::ListWindow;

protected:
    void declare(ui::ListDeclaration &d) override
    {
        d.title = QStringLiteral("MESTA");
        d.table<MESTA>();
        d.editInPlace = true;
        d.order(QStringLiteral("&1) Šifra"), MESTA::Key::Po_Sifri);
        d.column(QStringLiteral("Sifra"), MESTA::Field::SIFRA, QStringLiteral("@s5"));
        d.column(QStringLiteral("NAZIV"), MESTA::Field::NAZIV, QStringLiteral("@s25"));
        d.column(QStringLiteral("BROJ"), MESTA::Field::BROJ, QStringLiteral("@n5"));
        d.column(QStringLiteral("SMOTRA"), MESTA::Field::SMOTRA, QStringLiteral("@d6.b"));
        d.computed(QStringLiteral("DVOSTRUKO"), QStringLiteral("MES:BROJ * 2"), QStringLiteral("@n6"));
        d.column(QStringLiteral("OKRUG"), MESTA::Field::OKRUG, QStringLiteral("@n6"));
        // A whole number shown with decimals, as a weight is.
        d.column(QStringLiteral("IZNOS"), MESTA::Field::BROJ, QStringLiteral("@n5.2"));
    }
    void primeRecord() override { session()->record<MESTA>().OKRUG = 1; }
};

// The same list whose rows are written by its own writer: a number over 100
// is refused, anything else is written through the relation manager.
class SvePromeneKrozPisca : public SvePromene
{
public:
    using SvePromene::SvePromene;
    QList<QPair<ui::RowWrite, QString>> written;   // what, and the name as read > as in the buffer

protected:
    void declare(ui::ListDeclaration &d) override
    {
        SvePromene::declare(d);
        d.writeRow = [this](ui::RecordListView &list, ui::RowWrite write, const data::ViewRow *stored) -> data::Result {
            const MESTA &m = session()->record<MESTA>();
            const QString before = stored ? list.view().value(*stored, 0, MESTA::Field::NAZIV).toString() : QString();
            written.append({write, before + QLatin1Char('>') + m.NAZIV});
            data::TableRelations &relations = session()->relations(MESTA::def());
            if (write == ui::RowWrite::Delete)
                return m.BROJ > 100 ? data::Error(data::BackEndError, QStringLiteral("Broj je prevelik."))
                                    : relations.remove();
            if (m.BROJ > 100)
                return data::Error(data::BackEndError, QStringLiteral("Broj je prevelik."));
            return write == ui::RowWrite::Insert ? relations.insert() : relations.update();
        };
    }
};

class EditInPlaceTest : public ListFixture
{
protected:
    ui::ListWindow *openList(ui::RequestCode request = ui::RequestCode::None)
    {
        auto *w = new SvePromene(call(QStringLiteral("SvePromene"), request));
        return open(w);
    }
    // Opens the grid's editor on `cell`, as a double click does; the editor, or null.
    static QLineEdit *editCell(QTableView *table, const QModelIndex &cell)
    {
        table->setCurrentIndex(cell);
        table->edit(cell);
        return cellEditor(table);
    }
    // The grid's open cell editor, or null.
    static QLineEdit *cellEditor(QTableView *table)
    {
        for (QLineEdit *e : table->viewport()->findChildren<QLineEdit *>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    MESTA stored(const QString &sifra)
    {
        session->access<MESTA>().clearBuffer();
        session->record<MESTA>().SIFRA = sifra;
        EXPECT_TRUE(session->access<MESTA>().fetch(MESTA::Key::Po_Sifri)) << sifra.toStdString();
        return session->record<MESTA>();
    }
};

TEST_F(EditInPlaceTest, InsertsAndChangesRowsInTheGridWithComputedColumnsAfterwards)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    EXPECT_FALSE(w->button(QStringLiteral("view"))->isVisibleTo(w->widget()));
    list.setCurrentIndex(4);
    click(w, "insert");
    ASSERT_TRUE(list.isEditing());
    ASSERT_EQ(list.rowCount(), 31);
    const int row = list.currentIndex();
    EXPECT_EQ(row, 4);
    QAbstractItemModel *model = list.model();
    EXPECT_TRUE(model->setData(model->index(row, Sifra), QStringLiteral("M50"), Qt::EditRole));
    EXPECT_TRUE(model->setData(model->index(row, Naziv), QStringLiteral("Novi Bečej"), Qt::EditRole));
    EXPECT_TRUE(model->setData(model->index(row, Broj), QStringLiteral("7"), Qt::EditRole));
    EXPECT_TRUE(model->setData(model->index(row, Smotra), QStringLiteral("05.02.2024"), Qt::EditRole));
    EXPECT_FALSE(model->setData(model->index(row, Dvostruko), QStringLiteral("1"), Qt::EditRole));
    ASSERT_TRUE(list.commitEdit());
    MESTA m = stored(QStringLiteral("M50"));
    EXPECT_EQ(m.NAZIV, QStringLiteral("Novi Bečej"));
    EXPECT_EQ(m.BROJ, 7);
    EXPECT_EQ(m.OKRUG, 1);   // primed
    EXPECT_EQ(m.SMOTRA, core::dayNumber(2024, 2, 5));
    EXPECT_EQ(currentText(list), QStringLiteral("M50"));
    EXPECT_EQ(currentText(list, Dvostruko), QStringLiteral("14"));

    // A change is written when the row is left.
    list.setCurrentIndex(0);
    EXPECT_TRUE(model->setData(model->index(0, Broj), QStringLiteral("10"), Qt::EditRole));
    list.setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(stored(QStringLiteral("M01")).BROJ, 10);
    EXPECT_EQ(list.row(0)->texts[Dvostruko], QStringLiteral("20"));

    // Enter in the grid writes the row, Esc drops it.
    EXPECT_TRUE(model->setData(model->index(1, Broj), QStringLiteral("11"), Qt::EditRole));
    QTest::keyClick(list.table(), Qt::Key_Return);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(stored(QStringLiteral("M02")).BROJ, 11);
    EXPECT_TRUE(model->setData(model->index(1, Broj), QStringLiteral("12"), Qt::EditRole));
    QTest::keyClick(list.table(), Qt::Key_Escape);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(stored(QStringLiteral("M02")).BROJ, 11);
    EXPECT_EQ(list.row(1)->texts[Broj], QStringLiteral("11"));
    EXPECT_EQ(messages.messages().size(), 0);
}

// While a row is edited (a cell editor open on it, or a value typed) the cells
// it cannot change stand in the button face's colour; the others, and every
// other row, keep their own.
TEST_F(EditInPlaceTest, TheCellsARowCannotChangeShowInTheButtonFaceWhileItIsEdited)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    QAbstractItemModel *model = list.model();
    const QColor face = list.table()->palette().color(QPalette::Button);
    auto background = [&](int row, Column c) { return model->index(row, c).data(Qt::BackgroundRole); };
    EXPECT_FALSE(background(1, Dvostruko).isValid());

    ASSERT_NE(editCell(list.table(), model->index(1, Broj)), nullptr);
    EXPECT_EQ(background(1, Dvostruko).value<QColor>(), face);
    EXPECT_FALSE(background(1, Broj).isValid());
    EXPECT_FALSE(background(0, Dvostruko).isValid());
    QTest::keyClick(cellEditor(list.table()), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(background(1, Dvostruko).isValid());

    EXPECT_TRUE(model->setData(model->index(2, Broj), QStringLiteral("9"), Qt::EditRole));
    EXPECT_EQ(background(2, Dvostruko).value<QColor>(), face);
    list.cancelEdit();
    EXPECT_FALSE(background(2, Dvostruko).isValid());
}

// Up and Down in a cell write the row and go on editing the row above or
// below in the same column; a refused row keeps its editor where it was.
TEST_F(EditInPlaceTest, UpAndDownWriteTheRowAndGoOnEditingTheNextInTheSameColumn)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    QTableView *table = list.table();
    QAbstractItemModel *model = list.model();
    QLineEdit *editor = editCell(table, model->index(1, Broj));
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("15"));
    QTest::keyClick(editor, Qt::Key_Down);
    EXPECT_EQ(stored(QStringLiteral("M02")).BROJ, 15);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(table->currentIndex(), model->index(2, Broj));
    editor = cellEditor(table);
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("16"));
    QTest::keyClick(editor, Qt::Key_Up);
    EXPECT_EQ(stored(QStringLiteral("M03")).BROJ, 16);
    EXPECT_EQ(table->currentIndex(), model->index(1, Broj));
    ASSERT_NE(cellEditor(table), nullptr);

    // A value the column refuses: told, and the row stays in edit.
    const int before = int(messages.messages().size());
    cellEditor(table)->setText(QStringLiteral("x"));
    QTest::keyClick(cellEditor(table), Qt::Key_Down);
    EXPECT_EQ(int(messages.messages().size()), before + 1);
    EXPECT_TRUE(list.isEditing());
    EXPECT_EQ(table->currentIndex().row(), 1);
    EXPECT_EQ(stored(QStringLiteral("M02")).BROJ, 15);
    list.cancelEdit();
}

// A typed value a form's entry of the column's picture refuses is refused
// here too, in the form's words and naming the column as the list shows it:
// a date or number that does not read, a text too long for the picture, a
// character the picture does not take, a number wider than the picture shows
// or past what the column holds. Nothing is written, the cell keeps the text
// as typed, and the edit stays open to be mended.
TEST_F(EditInPlaceTest, AValueAFormWouldRefuseIsRefusedInTheFormsWordsAndKeptToBeMended)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    const MESTA before = stored(QStringLiteral("M02"));
    const struct
    {
        Column column;
        const char *typed;
        const char *refusal;
    } cases[] = {
        {Smotra, "31.02.2024", "SMOTRA: „31.02.2024“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {Smotra, "15.13.2024", "SMOTRA: „15.13.2024“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {Smotra, "x", "SMOTRA: „x“ nije ispravan datum. Upišite datum kao 15.10.2025."},
        {Broj, "2 5", "BROJ: „2 5“ nije ispravan broj: unutar broja ne sme da stoji razmak."},
        {Broj, "1,5", "BROJ: „1,5“ nije ceo broj: polje prima samo cele brojeve."},
        {Broj, "1.000.00", "BROJ: „1.000.00“ nije ispravan broj: hiljade se odvajaju po tri cifre (1.000.000), a "
                           "decimale jednim zarezom (1.000,5)."},
        {Sifra, "M12345", "Sifra: „M12345“ je duže nego što polje prima (najviše 5)."},
        {Naziv, "Sremska Mitrovica i okolina",
         "NAZIV: „Sremska Mitrovica i okolina“ je duže nego što polje prima (najviše 25)."},
        {Broj, "123456", "BROJ: „123456“ ne staje u polje (najviše 5 znakova, 0 decimala; najveći broj koji polje prima je 9999)."},
        {Broj, "12a", "BROJ: „12a“ nije ispravan broj: znak „a“ polje ne prima."},
        {Iznos, "123456", "IZNOS: „123456“ ne staje u polje (najviše 5 znakova, 2 decimale; najveći broj koji polje prima je 99.99)."},
        {Iznos, "-5", "IZNOS: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
        {Okrug, "40000", "OKRUG: „40000“ je van opsega polja: polje prima brojeve od -32768 do 32767."},
        {Okrug, "-4", "OKRUG: „-4“ nije ispravan broj: znak „-“ polje ne prima."},
        {Smotra, "1a.02.2024", "SMOTRA: „1a.02.2024“ nije ispravan datum. Upišite datum kao 15.10.2025."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const qsizetype said = messages.messages().size();
        ASSERT_TRUE(list.setCellText(1, c.column, QString::fromUtf8(c.typed)));
        EXPECT_FALSE(list.commitEdit());
        ASSERT_EQ(messages.messages().size(), said + 1);
        EXPECT_EQ(messages.messages().last().text, QString::fromUtf8(c.refusal));
        EXPECT_EQ(messages.messages().last().caption, QStringLiteral("Neispravna vrednost"));
        EXPECT_TRUE(list.isEditing());
        EXPECT_EQ(list.row(1)->texts[c.column], QString::fromUtf8(c.typed));
        list.cancelEdit();
        const MESTA after = stored(QStringLiteral("M02"));
        EXPECT_EQ(after.SIFRA, before.SIFRA);
        EXPECT_EQ(after.NAZIV, before.NAZIV);
        EXPECT_EQ(after.BROJ, before.BROJ);
        EXPECT_EQ(after.OKRUG, before.OKRUG);
        EXPECT_EQ(after.SMOTRA, before.SMOTRA);
    }
    EXPECT_EQ(count(MESTA::def()), 30);

    // What the pictures take is written as a form writes it.
    ASSERT_TRUE(list.setCellText(1, Naziv, QStringLiteral("Sremska Mitrovica")));
    ASSERT_TRUE(list.setCellText(1, Iznos, QStringLiteral("99,00")));
    ASSERT_TRUE(list.setCellText(1, Okrug, QStringLiteral("3")));
    ASSERT_TRUE(list.commitEdit()) << (messages.messages().isEmpty() ? "" : messages.messages().last().text.toStdString());
    const MESTA after = stored(QStringLiteral("M02"));
    EXPECT_EQ(after.NAZIV, QStringLiteral("Sremska Mitrovica"));
    EXPECT_EQ(after.BROJ, 99);
    EXPECT_EQ(after.OKRUG, 3);
}

// A fraction typed into a whole number shown with decimals is refused by the
// field, never stored rounded.
TEST_F(EditInPlaceTest, AFractionInAWholeNumberIsRefusedNotRounded)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(list.setCellText(1, Iznos, QStringLiteral("12,50")));
    EXPECT_FALSE(list.commitEdit());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().last().caption, QStringLiteral("Vrednost van opsega"));
    EXPECT_NE(messages.messages().last().text.indexOf(QStringLiteral("BROJ")), -1) << messages.messages().last().text.toStdString();
    EXPECT_TRUE(list.isEditing());
    list.cancelEdit();
    EXPECT_EQ(stored(QStringLiteral("M02")).BROJ, 2);
}

// Typed into the grid's cell editor and left with Enter, a text too long for
// its column is refused: the cursor goes back into that cell with the text
// as typed, also when another row was chosen, and the mended text is written.
TEST_F(EditInPlaceTest, ATextTypedIntoTheCellEditorIsRefusedAndTheCursorGoesBackToTheCell)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    QTableView *table = list.table();
    ASSERT_TRUE(table->isVisible());
    QAbstractItemModel *model = list.model();
    const QString tooLong = QStringLiteral("Sremska Mitrovica i okolina");
    const QString refused = QStringLiteral("NAZIV: „%1“ je duže nego što polje prima (najviše 25).");
    const QModelIndex cell = model->index(1, Naziv);
    QLineEdit *editor = editCell(table, cell);
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, tooLong);
    EXPECT_EQ(editor->text(), tooLong) << "the editor takes what is typed, the row refuses it";
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Return);   // Enter in the grid writes the row
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().last().text, refused.arg(tooLong));
    EXPECT_TRUE(list.isEditing());
    EXPECT_EQ(table->currentIndex(), cell);
    editor = cellEditor(table);
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->text(), tooLong);
    EXPECT_EQ(stored(QStringLiteral("M02")).NAZIV, QStringLiteral("Mesto 02"));

    // Leaving the row for another: refused again, and back on the cell.
    editor->setText(tooLong + QStringLiteral(" 2"));
    table->setCurrentIndex(model->index(5, Naziv));
    QApplication::processEvents();
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages().last().text, refused.arg(tooLong + QStringLiteral(" 2")));
    EXPECT_EQ(table->currentIndex(), cell);
    EXPECT_EQ(list.row(1)->texts[Naziv], tooLong + QStringLiteral(" 2"));
    EXPECT_EQ(stored(QStringLiteral("M02")).NAZIV, QStringLiteral("Mesto 02"));

    editor = cellEditor(table);
    ASSERT_TRUE(editor);
    editor->setText(QStringLiteral("Sremska Mitrovica"));
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(stored(QStringLiteral("M02")).NAZIV, QStringLiteral("Sremska Mitrovica"));
}

// A cell whose editor is opened and closed unchanged is not typed into: a
// negative number shown through a picture without a sign is stored as it
// was, not as the digits the cell shows.
TEST_F(EditInPlaceTest, ACellLeftAsItShowsItsValueKeepsTheStoredValueWhole)
{
    stored(QStringLiteral("M02"));
    session->record<MESTA>().BROJ = -5;
    ASSERT_TRUE(session->access<MESTA>().update());
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    QTableView *table = list.table();
    ASSERT_TRUE(table->isVisible());
    ASSERT_EQ(list.row(1)->texts[Iznos].indexOf(u'-'), -1) << list.row(1)->texts[Iznos].toStdString();
    QLineEdit *editor = editCell(table, list.model()->index(1, Iznos));
    ASSERT_TRUE(editor);
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::keyClick(table, Qt::Key_Return);
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(messages.messages().size(), 0);
    EXPECT_EQ(stored(QStringLiteral("M02")).BROJ, -5);
}

// Closing the list writes a row edited in place; a refused one keeps the
// window open with the text as typed, until it is mended or dropped.
TEST_F(EditInPlaceTest, AListWithARefusedRowStaysOpenWhenClosed)
{
    ui::ListWindow *w = openList();
    QPointer<QWidget> window = w->window();
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(list.setCellText(1, Broj, QStringLiteral("123456")));
    EXPECT_FALSE(window->close());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("BROJ: „123456“ ne staje u polje (najviše 5 znakova, 0 decimala; najveći broj koji polje prima je 9999)."));
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(list.isEditing());
    EXPECT_EQ(list.row(1)->texts[Broj], QStringLiteral("123456"));
    QLineEdit *editor = cellEditor(list.table());
    ASSERT_TRUE(editor) << "the cursor is back in the cell";
    EXPECT_EQ(editor->text(), QStringLiteral("123456"));

    editor->setText(QStringLiteral("9999"));
    EXPECT_TRUE(window->close()) << messages.messages().last().text.toStdString();
    QApplication::processEvents();
    EXPECT_EQ(stored(QStringLiteral("M02")).BROJ, 9999);
}

TEST_F(EditInPlaceTest, RefusedValuesKeepTheEditUntilCancelled)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    list.insertInPlace();
    const int row = list.currentIndex();
    list.setCellText(row, Sifra, QStringLiteral("M02"));   // a duplicate key
    EXPECT_FALSE(list.commitEdit());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].caption, QStringLiteral("Duplicate Key Error"));
    EXPECT_TRUE(list.isEditing());
    list.setCellText(row, Sifra, QStringLiteral("M60"));
    list.setCellText(row, Smotra, QStringLiteral("xx.yy"));
    EXPECT_FALSE(list.commitEdit());
    EXPECT_EQ(messages.messages().last().caption, QStringLiteral("Neispravna vrednost"));
    list.cancelEdit();
    EXPECT_FALSE(list.isEditing());
    EXPECT_EQ(list.rowCount(), 30);
    EXPECT_EQ(count(MESTA::def()), 30);

    // A change cancelled shows the stored values again.
    list.setCellText(1, Naziv, QStringLiteral("Drugo"));
    list.cancelEdit();
    EXPECT_EQ(list.row(1)->texts[Naziv], QStringLiteral("Mesto 02"));
}

// A change the database refuses with no message of the platform's own is
// told in Serbian, what was typed staying in the row, then the engine's words.
TEST_F(EditInPlaceTest, AChangeTheDatabaseRefusesIsToldAndKeptInTheRow)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(session->connection().exec(QStringLiteral(
        "CREATE TRIGGER no_change BEFORE UPDATE ON MESTA BEGIN SELECT RAISE(ABORT, 'izmena odbijena'); END")));
    list.setCellText(0, Naziv, QStringLiteral("Prvo"));
    EXPECT_FALSE(list.commitEdit());
    EXPECT_TRUE(list.isEditing());
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages()[0].text;
    EXPECT_TRUE(told.startsWith(QStringLiteral("Red nije upisan: baza podataka nije prihvatila upis. Ono što ste uneli "
                                               "ostalo je u redu.")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("\n")) && told.contains(QStringLiteral("izmena odbijena"))) << told.toStdString();
    EXPECT_EQ(list.row(0)->texts[Naziv], QStringLiteral("Prvo"));
    EXPECT_EQ(stored(QStringLiteral("M01")).NAZIV, QStringLiteral("Mesto 01"));
    ASSERT_TRUE(session->connection().exec(QStringLiteral("DROP TRIGGER no_change")));
    EXPECT_TRUE(list.commitEdit());
    EXPECT_EQ(stored(QStringLiteral("M01")).NAZIV, QStringLiteral("Prvo"));
}

TEST_F(EditInPlaceTest, AListsOwnWriterWritesTheEditedRowOrKeepsTheEditOpen)
{
    auto *w = new SvePromeneKrozPisca(call(QStringLiteral("SvePromeneKrozPisca")));
    open(w);
    ui::RecordListView &list = *w->list();
    list.setCellText(0, Naziv, QStringLiteral("Prvo"));
    list.setCellText(0, Broj, QStringLiteral("101"));
    EXPECT_FALSE(list.commitEdit());
    EXPECT_TRUE(list.isEditing());
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_NE(messages.messages()[0].text.indexOf(QStringLiteral("Broj je prevelik.")), -1);
    EXPECT_EQ(stored(QStringLiteral("M01")).NAZIV, QStringLiteral("Mesto 01"));

    list.setCellText(0, Broj, QStringLiteral("9"));
    ASSERT_TRUE(list.commitEdit());
    EXPECT_EQ(stored(QStringLiteral("M01")).NAZIV, QStringLiteral("Prvo"));
    EXPECT_EQ(list.row(0)->texts[Dvostruko], QStringLiteral("18"));

    list.insertInPlace();
    list.setCellText(list.currentIndex(), Sifra, QStringLiteral("M70"));
    list.setCellText(list.currentIndex(), Naziv, QStringLiteral("Novo"));
    ASSERT_TRUE(list.commitEdit());
    EXPECT_EQ(stored(QStringLiteral("M70")).OKRUG, 1);   // primed before the writer saw it
    const QList<QPair<ui::RowWrite, QString>> expected{{ui::RowWrite::Change, QStringLiteral("Mesto 01>Prvo")},
                                                       {ui::RowWrite::Change, QStringLiteral("Mesto 01>Prvo")},
                                                       {ui::RowWrite::Insert, QStringLiteral(">Novo")}};
    EXPECT_EQ(w->written, expected);

    // Delete goes through the writer too: refused, then allowed.
    const int rows = count(MESTA::def());
    session->access<MESTA>().clearBuffer();
    session->record<MESTA>().SIFRA = QStringLiteral("M70");
    ASSERT_TRUE(session->access<MESTA>().fetch(MESTA::Key::Po_Sifri));
    session->record<MESTA>().BROJ = 500;
    ASSERT_TRUE(session->access<MESTA>().update());
    list.refresh();
    ASSERT_TRUE(list.locate(QStringLiteral("M70")));
    click(w, "delete");
    EXPECT_EQ(count(MESTA::def()), rows);
    EXPECT_EQ(w->written.last().first, ui::RowWrite::Delete);
    ASSERT_TRUE(list.locate(QStringLiteral("M01")));
    click(w, "delete");
    EXPECT_EQ(count(MESTA::def()), rows - 1);
}

TEST_F(EditInPlaceTest, DeleteIsConfirmedAndAListOpenedToViewEditsNothing)
{
    ui::ListWindow *w = openList();
    w->list()->setCurrentIndex(1);
    click(w, "delete");
    EXPECT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(count(MESTA::def()), 29);
    EXPECT_EQ(currentText(*w->list()), QStringLiteral("M03"));
    w->window()->close();

    QTimer::singleShot(0, [] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *close = top->findChild<QPushButton *>(QStringLiteral("close")); close && top->isModal() && top->isVisible()) {
                auto *list = ui::WindowController::of(close);
                auto *lw = qobject_cast<ui::ListWindow *>(list);
                ASSERT_TRUE(lw);
                QAbstractItemModel *model = lw->list()->model();
                EXPECT_FALSE(model->flags(model->index(0, Naziv)) & Qt::ItemIsEditable);
                EXPECT_FALSE(model->setData(model->index(0, Naziv), QStringLiteral("x"), Qt::EditRole));
                lw->list()->insertInPlace();
                EXPECT_EQ(lw->list()->rowCount(), 29);
                close->click();
            }
    });
    EXPECT_EQ((new SvePromene(call(QStringLiteral("SvePromene"), ui::RequestCode::View)))->execute(),
              ui::ResponseCode::Completed);
    EXPECT_EQ(stored(QStringLiteral("M01")).NAZIV, QStringLiteral("Mesto 01"));
}

// A list kept open with a pending change while the PostgreSQL server ends its
// session (a restart, a failover): the row is written once when it is left.
class EditInPlaceOnServerTest : public EditInPlaceTest
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("HERDBOOK_PG_URL").isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        static QAtomicInt schemas;
        m_schema = QStringLiteral("l%1_%2_org").arg(QCoreApplication::applicationPid()).arg(schemas.fetchAndAddRelaxed(1));
        EditInPlaceTest::SetUp();
        if (HasFatalFailure())
            return;
        admin = std::make_unique<data::Session>(listtest::dictionary(), settings);
        ASSERT_TRUE(admin->connect());
    }

    void TearDown() override
    {
        if (m_schema.isEmpty())
            return;
        admin.reset();
        EditInPlaceTest::TearDown();
        data::Connection c(settings, QStringLiteral("drop_") + m_schema);
        ASSERT_TRUE(c.open());
        EXPECT_TRUE(c.exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(m_schema)));
    }

    data::ConnectionSettings databaseSettings() const override
    {
        data::ConnectionSettings s = data::ConnectionSettings::fromPostgresUrl(qEnvironmentVariable("HERDBOOK_PG_URL"));
        s.databases.insert(QStringLiteral("VezaSQL"), m_schema);
        return s;
    }

    QString m_schema;
    std::unique_ptr<data::Session> admin;
};

TEST_F(EditInPlaceOnServerTest, APendingChangeAndANewRowAreWrittenOnceAfterTheServerEndedTheSession)
{
    ui::ListWindow *w = openList();
    ui::RecordListView &list = *w->list();
    ASSERT_TRUE(list.setCellText(0, Broj, QStringLiteral("40")));
    datatest::endServerSession(*session, *admin);
    ASSERT_TRUE(list.commitEdit());
    EXPECT_EQ(stored(QStringLiteral("M01")).BROJ, 40);
    EXPECT_EQ(list.row(0)->texts[Dvostruko], QStringLiteral("80")) << "read again after the loss";

    list.insertInPlace();
    const int row = list.currentIndex();
    ASSERT_TRUE(list.setCellText(row, Sifra, QStringLiteral("M70")));
    ASSERT_TRUE(list.setCellText(row, Naziv, QStringLiteral("Novi Kneževac")));
    datatest::endServerSession(*session, *admin);
    ASSERT_TRUE(list.commitEdit());
    EXPECT_EQ(stored(QStringLiteral("M70")).NAZIV, QStringLiteral("Novi Kneževac"));
    EXPECT_EQ(count(MESTA::def()), 31);
    EXPECT_EQ(messages.messages().size(), 0);
}

} // namespace
