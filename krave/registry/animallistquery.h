#pragma once
// The rows of the animal list: the animals joined to their sire, dam, owner and
// the owner's assistant, place, treasury and regional office, in the order of
// the list's tab, narrowed by the query and (on the book tab) by the book, read
// a page at a time by key. The export and the prints the list starts read the
// same view, so the list's query filter applies to them unchanged.

#include <QtCore/QString>
#include <QtCore/QVariantList>

#include <memory>

namespace data {
class Condition;
class Result;
class Session;
class View;
} // namespace data

namespace krave {

struct GRLA;

// The tables of the animal view by their index in it (a query's conditions name them so).
namespace AnimalView {
enum Table : int { Animal = 0, Sire = 1, Dam = 2, Owner = 3, Assistant = 4, Place = 5, Treasury = 6, Office = 7 };
}

// The list's tabs, each with its key order and locator.
enum class AnimalListTab { Id = 0, Tattoo = 1, Owner = 2, RegisterSerial = 3, Book = 4 };

// The counters of the list's TOTAL box.
struct AnimalTotals
{
    qint64 all = 0;        // UKUPNO
    qint64 living = 0;     // ZIVE
    qint64 culled = 0;     // IZLUCENE
    qint64 cows = 0;       // KZIVE: living, not heifers
    qint64 heifers = 0;    // JZIVE: living heifers
    qint64 holdings = 0;   // GAZD: distinct owner codes
};

// How a row of the animal list is drawn: the first rule that holds wins.
enum class AnimalRowColour { Default, Culled, Heifer, FirstCalverUnscored, Dry };
AnimalRowColour animalRowColour(const QString &status, int heifer, int parity, qint32 linearScoreDate,
                                int closedLactations);
AnimalRowColour animalRowColour(const GRLA &animal);
// The text colour of a rule as 0xRRGGBB (the default colours: -1).
int animalRowRgb(AnimalRowColour colour);

// Counts the totals of a view over the animal view's tables (by the database).
data::Result animalTotals(data::View &view, AnimalTotals *totals);

// Joins the animal view's tables (see AnimalView) to a view over GRLA.
void joinAnimalViewTables(data::View &view);

class AnimalListQuery
{
public:
    explicit AnimalListQuery(data::Session &session);
    ~AnimalListQuery();
    AnimalListQuery(const AnimalListQuery &) = delete;
    AnimalListQuery &operator=(const AnimalListQuery &) = delete;

    static int keyOf(AnimalListTab tab);

    AnimalListTab tab() const;
    void setTab(AnimalListTab tab);
    // The register book of the book tab (blank: the animals without a book).
    QString book() const;
    void setBook(const QString &book);
    // The query-by-example filter (on AnimalView tables); empty: no narrowing.
    void setQuery(const data::Condition &query);
    const data::Condition &query() const;

    // The view as the tab, book and query now set it (rebuilt after a change).
    data::View &view();
    data::Result first(int rows);
    // The page that starts at the locator's value on the current tab.
    data::Result locate(const QString &text, int rows);
    // The locator's key values for a typed text on a tab.
    QVariantList locatorValues(const QString &text) const;

    // The totals of the rows the view now holds, counted by the database.
    data::Result totals(AnimalTotals *totals);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace krave
