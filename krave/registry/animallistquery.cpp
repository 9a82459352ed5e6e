/*
 * Builds the joined, ordered and filtered view behind the animal list, and picks the row colours
 * and counts the totals for it. The setters store the tab, book and query and drop the built view;
 * the next view() call builds it again from those three. Paging, locating and totals go through
 * view(), so they work on the same rows in the same order.
 */
#include "animallistquery.h"

#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/view.h"

namespace krave {

// The order of the tests matters. A heifer with parity 0 and 0 closed lactations also satisfies
// the Dry test (0 == 0), so Heifer must be tested first. Parity 1, no score date and 1 closed
// lactation gives FirstCalverUnscored, not Dry.
AnimalRowColour animalRowColour(const QString &status, int heifer, int parity, qint32 linearScoreDate,
                                int closedLactations)
{
    if (status == QLatin1String("I"))
        return AnimalRowColour::Culled;
    if (heifer != 0)
        return AnimalRowColour::Heifer;
    if (parity == 1 && linearScoreDate == 0)
        return AnimalRowColour::FirstCalverUnscored;
    if (closedLactations == parity)
        return AnimalRowColour::Dry;
    return AnimalRowColour::Default;
}

AnimalRowColour animalRowColour(const GRLA &a)
{
    return animalRowColour(a.STATUS, a.JUNICA, a.RBR, a.DATUMLO, a.ZADNJALAKT);
}

int animalRowRgb(AnimalRowColour colour)
{
    switch (colour) {
    case AnimalRowColour::Culled: return 0xC0C0C0;               // silver
    case AnimalRowColour::Heifer: return 0x0000FF;               // blue
    case AnimalRowColour::FirstCalverUnscored: return 0xFF0000;  // red
    case AnimalRowColour::Dry: return 0x008000;                  // green
    case AnimalRowColour::Default: break;
    }
    // Negative, so it can't be mistaken for black, which is 0x000000.
    return -1;
}

// The order of the joins fixes the table indexes, so it must match AnimalView::Table: the sire
// joined first is 1, the office joined last is 7. The joins are left outer, so an animal without a
// sire, dam or owner record keeps its row.
void joinAnimalViewTables(data::View &view)
{
    using J = data::View::Join;
    view.join(BIKOVI::def(), J::LeftOuter, {{GRLA::Field::OTAC, BIKOVI::Field::HB}});
    // The dam's key is named with GRLA's own field, so Majke has to be laid out like GRLA.
    view.join(Majke::def(), J::LeftOuter, {{GRLA::Field::IDM, GRLA::Field::IDG}});
    view.join(VLASNICI::def(), J::LeftOuter, {{GRLA::Field::SH_VLASNIKA, VLASNICI::Field::SH_VLASNIKA}});
    // The last argument names the table that the left-hand field belongs to; it must already be
    // joined, here the owner at index 3.
    view.join(Asist::def(), J::LeftOuter, {{VLASNICI::Field::SHASIST, Asist::Field::SHASIST}}, AnimalView::Owner);
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::Field::SH_MESTA, MESTA::Field::SH_MESTA}}, AnimalView::Owner);
    view.join(Trezor::def(), J::LeftOuter, {{MESTA::Field::SHTREZORA, Trezor::Field::SHTREZORA}}, AnimalView::Place);
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::Field::SH_SLUZBE, Sluzbe::Field::SH_SLUZBE}}, AnimalView::Place);
}

struct AnimalListQuery::Private
{
    data::Session *session = nullptr;
    AnimalListTab tab = AnimalListTab::Id;
    QString book;
    data::Condition query;
    // Null means that it must be built before use.
    std::unique_ptr<data::View> view;
};

AnimalListQuery::AnimalListQuery(data::Session &session) : d(std::make_unique<Private>())
{
    // Only the address is kept, so the session must outlive this object.
    d->session = &session;
}

// Defined here because unique_ptr needs the complete Private to delete it.
AnimalListQuery::~AnimalListQuery() = default;

int AnimalListQuery::keyOf(AnimalListTab tab)
{
    switch (tab) {
    case AnimalListTab::Id: return GRLA::Key::Po_IDG;
    case AnimalListTab::Tattoo: return GRLA::Key::PO_TG;
    case AnimalListTab::Owner: return GRLA::Key::Po_Vlasniku;
    case AnimalListTab::RegisterSerial: return GRLA::Key::Po_MatBr;
    case AnimalListTab::Book: return GRLA::Key::Po_BrRegistra;
    }
    return GRLA::Key::Po_IDG;
}

AnimalListTab AnimalListQuery::tab() const { return d->tab; }

void AnimalListQuery::setTab(AnimalListTab tab)
{
    d->tab = tab;
    // The order and filter are set while the view is built, so a change needs a new one.
    // References obtained earlier from view() dangle from here on.
    d->view.reset();
}

QString AnimalListQuery::book() const { return d->book; }

void AnimalListQuery::setBook(const QString &book)
{
    d->book = book;
    d->view.reset();
}

void AnimalListQuery::setQuery(const data::Condition &query)
{
    d->query = query;
    d->view.reset();
}

const data::Condition &AnimalListQuery::query() const { return d->query; }

data::View &AnimalListQuery::view()
{
    if (!d->view) {
        d->view = std::make_unique<data::View>(*d->session, GRLA::def());
        joinAnimalViewTables(*d->view);
        d->view->orderByKey(keyOf(d->tab));
        // A copy, so the book condition added below doesn't pile up in the stored query.
        data::Condition filter = d->query;
        if (d->tab == AnimalListTab::Book) {
            // The book tab is a range of the register key: the chosen book's animals only.
            const data::Condition inBook = data::Condition::compare(AnimalView::Animal, GRLA::Field::KNJIGA,
                                                                    data::Condition::Op::Equal, d->book);
            // An empty query is replaced by the book condition, not combined with it. With a query
            // on the owner and book "7", the filter becomes that owner condition and KNJIGA equal
            // to "7".
            filter = filter.isEmpty() ? inBook : (filter && inBook);
        }
        d->view->setFilter(filter);
    }
    return *d->view;
}

data::Result AnimalListQuery::first(int rows)
{
    return view().first(rows);
}

// The values follow the key of the current tab. For " 42 " the serial tab gives {42} and the book
// tab {book, 42}; the other tabs take the text as typed, spaces included. Text that is no number
// becomes 0.
QVariantList AnimalListQuery::locatorValues(const QString &text) const
{
    switch (d->tab) {
    case AnimalListTab::RegisterSerial: return {text.trimmed().toInt()};
    case AnimalListTab::Book: return {d->book, text.trimmed().toInt()};
    default: return {text};
    }
}

data::Result AnimalListQuery::locate(const QString &text, int rows)
{
    return view().locate(locatorValues(text), rows);
}

data::Result AnimalListQuery::totals(AnimalTotals *totals)
{
    return animalTotals(view(), totals);
}

data::Result animalTotals(data::View &v, AnimalTotals *totals)
{
    *totals = AnimalTotals();
    const QString status = v.column(AnimalView::Animal, GRLA::Field::STATUS);
    const QString heifer = v.column(AnimalView::Animal, GRLA::Field::JUNICA);
    // COUNT(DISTINCT) skips NULL, so animals with no owner code add no holding.
    const QString owner = v.column(AnimalView::Animal, GRLA::Field::SH_VLASNIKA);
    // COALESCE: a row written before a column existed holds NULL there.
    const QString living = QStringLiteral("COALESCE(%1, '') <> 'I'").arg(status);
    // The positions here are the indexes read from values below, so both must change together. A
    // NULL heifer flag counts as a cow, since the cow test coalesces it to 0.
    const QStringList expressions = {
        QStringLiteral("COUNT(*)"),
        QStringLiteral("SUM(CASE WHEN %1 THEN 1 ELSE 0 END)").arg(living),
        QStringLiteral("SUM(CASE WHEN %1 AND COALESCE(%2, 0) = 0 THEN 1 ELSE 0 END)").arg(living, heifer),
        QStringLiteral("SUM(CASE WHEN %1 AND %2 = 1 THEN 1 ELSE 0 END)").arg(living, heifer),
        QStringLiteral("COUNT(DISTINCT %1)").arg(owner),
    };
    QVariantList values;
    // On failure the caller gets the error and totals that are all zero, as they were reset at the
    // start.
    if (data::Result r = v.aggregate(expressions, &values); !r)
        return r;
    if (values.size() == expressions.size()) {
        totals->all = values[0].toLongLong();
        // SUM over no rows is NULL in SQL, which toLongLong turns into 0.
        totals->living = values[1].toLongLong();
        // Taken as the difference, so living and culled add up to all: 100 animals with 80 living
        // give 20 culled.
        totals->culled = totals->all - totals->living;
        totals->cows = values[2].toLongLong();
        totals->heifers = values[3].toLongLong();
        totals->holdings = values[4].toLongLong();
    }
    return {};
}

} // namespace krave
