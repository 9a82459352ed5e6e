#pragma once
// The animal list "EVIDENCIJA GRLA" of the cattle programs, what both keep
// alike: the book tab (a range of the register key over the book chosen with
// "IZABERI KNJIGU"; before any choice, the animals without a book), the
// TOTAL bar counted by the database, and the panel below the list (the
// current animal's place, name and parity, its photo with the button that
// opens it, and the colours' legend). A program's window declares its view,
// columns and buttons and gives the panel's values of the current row.

#include "platform/data/session.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QVariant>

#include <functional>
#include <QtWidgets/QStyle>
// windowcontroller.h's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QCheckBox;
class QHBoxLayout;
class QIcon;
class QLabel;
class QPushButton;
namespace ui { struct ListRow; }

namespace cattle {

// A style's icon, made once (a style's icon is not cheap to make per row).
const QIcon &styleIcon(QStyle::StandardPixmap which);

// The icon of the animal list's sire breed column: a question for the mark 1,
// a tick for 2, none for any other.
QIcon sireBreedIcon(const QVariant &mark);

// The animal list's five tabs over the program's animals (`Animal`, GRLA):
// "&1) ID" and "&2) TETOVIR" with `idLocator`, "&3) Šifra vlasnika",
// "4) Matični broj" and the book tab "&5) Knjiga", whose locator is on the
// register year (the book is the tab's own).
template<class Animal>
void addAnimalOrders(ui::ListDeclaration &d, ui::LocatorKind idLocator)
{
    d.order(QStringLiteral("&1) ID"), Animal::Key::Po_IDG, idLocator);
    d.order(QStringLiteral("&2) TETOVIR"), Animal::Key::PO_TG, idLocator);
    d.order(QStringLiteral("&3) Šifra vlasnika"), Animal::Key::Po_Vlasniku);
    d.order(QStringLiteral("4) Matični broj"), Animal::Key::Po_MatBr);
    d.order(QStringLiteral("&5) Knjiga"), Animal::Key::Po_BrRegistra).locatorField = Animal::Field::GODREG;
}

// The TOTAL bar's box of `window` (null without a bar) and its values as
// shown, in the order declared (empty while nothing is counted).
QCheckBox *totalBoxOf(const ui::ListWindow &window);
QList<qint64> shownTotalsOf(const ui::ListWindow &window);

// `caption` and the current row's value of the field `field` of the list's
// first table in `picture` (a label named `name`) added to `row`, kept up as
// the current row moves and the list reloads; the value's label.
QLabel *addCurrentRowValue(ui::ListWindow &window, QHBoxLayout *row, const QString &caption, int field,
                           const QString &picture = QStringLiteral("@n2b"), const QString &name = QString());

// "Paritet:" and the current row's parity (the field `parityField` of the
// list's first table, "@n2b") added to `row`, kept up as the current row
// moves and the list reloads.
void addCurrentParity(ui::ListWindow &window, QHBoxLayout *row, int parityField);

// One colour of the legend below the list.
struct AnimalLegend
{
    const char *text;   // UTF-8
    int rgb;
};

// What the panel below the list shows of the current row.
struct AnimalPanelRow
{
    QString place{};
    QString name{};
    QVariant closedLactations{};   // with the panel's "Z.L.:" only
    QVariant parity{};
    QString picture{};             // the photo's file; empty: no photo, no button
};

struct AnimalListPanel
{
    bool closedLactations = false;   // "Z.L.:" before "Paritet:"
    QList<AnimalLegend> legend;      // four colours, on the panel's third row
};

class AnimalListWindow : public ui::ListWindow
{
public:
    AnimalListWindow(const ui::ProcedureCall &call, const AnimalListPanel &panel);
    ~AnimalListWindow() override;

    QCheckBox *totalBox() const { return totalBoxOf(*this); }
    // The totals as shown ("Ukupno:" ... "Gazdinstava:"), in that order.
    QList<qint64> shownTotals() const { return shownTotalsOf(*this); }
    QLabel *photo() const { return m_photo; }
    QPushButton *photoButton() const { return m_photoButton; }
    QString book() const { return m_book; }
    void setBook(const QString &book);

protected:
    // The book tab over the list's fifth tab (its filter replaces the declaration's).
    void declareBookTab(ui::ListDeclaration &d);
    // "IZABERI KNJIGU": the books' picker; the chosen book (`Books`, Knjige) is the tab's.
    template<class Books>
    ui::ListAction &addBookAction(ui::ListDeclaration &d)
    {
        return addBookAction(d, [this] { return session()->template record<Books>().KNJIGA; });
    }
    // The TOTAL bar: all, living, culled, cows, heifers and the holdings (the
    // distinct owners, culled animals' owners included), counted while its box
    // is checked; the animals in `countPicture`, the holdings in
    // `holdingsPicture` (empty: the bare number).
    static void declareTotals(ui::ListDeclaration &d, const QString &countPicture = QString(),
                              const QString &holdingsPicture = QString());
    int startup() override;

    virtual AnimalPanelRow panelRow(const ui::ListRow *row) const = 0;
    // What the panel shows of `row` (none: blanks): the name of its place in
    // the view's table `placeTable`, the animal's name, parity and photo.
    template<class GRLA, class MESTA>
    AnimalPanelRow animalPanelRow(const ui::ListRow *row, int placeTable) const
    {
        return {.place = rowValue(row, placeTable, MESTA::Field::NAZIV).toString(),
                .name = rowValue(row, 0, GRLA::Field::IME_GRLA).toString(),
                .parity = rowValue(row, 0, GRLA::Field::RBR),
                .picture = rowValue(row, 0, GRLA::Field::PICTUREFILE).toString()};
    }
    // The value of `field` of the view's table `table` in `row` of the list (none: a null value).
    QVariant rowValue(const ui::ListRow *row, int table, int field) const;

private:
    ui::ListAction &addBookAction(ui::ListDeclaration &d, std::function<QString()> chosen);
    void updatePanel();

    AnimalListPanel m_panel;
    QLabel *m_place = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_lactations = nullptr;
    QLabel *m_parity = nullptr;
    QLabel *m_photo = nullptr;
    QPushButton *m_photoButton = nullptr;
    QString m_book;
};

} // namespace cattle
