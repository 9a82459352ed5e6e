#pragma once
// The animal list "EVIDENCIJA GRLA": every animal of the organisation in five
// tabs (identifier, tattoo, owner, register serial number, book), coloured by
// the animal's state, narrowed by query-by-example over thirty-nine fields,
// with its TOTAL bar counted by the database and the prints and exports of
// what it shows.

#include "families/cattle/registry/animallistwindow.h"

namespace data { class View; }

namespace goveda {

// The tables of the animal view by their index in it (a query's conditions name them so).
namespace AnimalView {
enum Table : int { Animal = 0, Sire = 1, Dam = 2, Owner = 3, Assistant = 4, Place = 5, Treasury = 6, Office = 7 };
}

// How a row of the animal list is drawn: the first rule that holds wins.
enum class AnimalRowColour { Default, Culled, Heifer, BreedingMale, Male };
AnimalRowColour animalRowColour(const QString &status, int heifer, const QString &sex, int breeding);
// The text colour of a rule as 0xRRGGBB (the default colours: -1).
int animalRowRgb(AnimalRowColour colour);

// The sire the list shows: the herd-book number, else the sire's identifier, else its second form.
QString shownSire(const QString &herdBook, const QString &id, const QString &secondId);

// The breed mark beside the sire: 1 the sire has no breed (or is not in the
// bulls' register), 2 the sire's breed is not the animal's, 0 the same breed.
int sireBreedMark(const QString &sireBreed, const QString &breed);

// Joins the animal view's tables (see AnimalView) to a view over GRLA, in the
// places the list joins them: the list's query applies to the view unchanged.
void joinAnimalViewTables(data::View &view);

// The thirty-nine fields of the animal list's query-by-example.
QList<ui::QueryField> animalQueryFields();
// The query items of the animals of a pen (their saved queries are the animal
// list's): the shared ones with the identifier's last four digits, the second
// register number, the linear evaluation's number and date and the pen, no holding.
QList<ui::QueryField> penQueryFields();

// The list's declaration over the animal view: its joins, columns, tabs,
// colours and query (the pen's animals start from it too).
ui::ListDeclaration animalListDeclaration();

class BrowseGrla : public cattle::AnimalListWindow
{
    Q_OBJECT
public:
    explicit BrowseGrla(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &declaration) override;
    int startup() override;
    cattle::AnimalPanelRow panelRow(const ui::ListRow *row) const override;
};

} // namespace goveda
