/*
 * Lays out a landscape letter with one block per ordered animal and binds it to a view over the
 * items table. The constructor first turns the order's head into fixed texts, then limits the view
 * to the order's number, sorts it by item and hooks in two values computed for each record. Field
 * items in the layout are matched by name, either to the table's columns or to those computed
 * values. The caller drives the finished print through controller() and request().
 */
#include "ownerchangerequest.h"

#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"
#include "platform/report/reportdefinition.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

using namespace Qt::StringLiterals;

namespace common {

namespace {

using report::Item;

// Works on its own copy and cuts from the end only: leading and inner blanks stay, and a text of
// nothing but blanks becomes empty.
QString withoutTrailingBlanks(QString s)
{
    // The emptiness test must come first, since back() may not be called on an empty string.
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Lines of a cell, top to bottom.
void stack(report::Band &band, double x, double y, double step, std::initializer_list<Item> items)
{
    // Elements of an initializer list are const, so each item is copied before it is moved. Its
    // own position is overwritten, which is why callers build these items at 0, 0. With y 1 and
    // step 5, four items land at 1, 6, 11 and 16.
    for (Item item : items) {
        item.rect.moveTo(x, y);
        band.add(item);
        y += step;
    }
}

report::ReportDefinition requestLayout(const PedigreeOrderHead &order, const QString &organisation, const QString &place)
{
    // The head's values are written into the layout as text here, so a later change to the order
    // does not reach the print.
    report::ReportDefinition def(u"IspisPromenaVlasnika"_s);
    def.page.orientation = QPageLayout::Landscape;

    report::Band &letter = def.addBand(report::Band::reportHeader(46));
    letter.add(Item::text(0, 0, withoutTrailingBlanks(organisation)).bold());
    letter.add(Item::text(0, 5, withoutTrailingBlanks(place)));
    letter.add(Item::text(0, 10, u"ДАТУМ: "_s + core::Picture::cached(u"@d6."_s).format(order.day)));
    letter.add(Item::text(70, 8, u"ЗАХТЕВ"_s).points(12).bold().width(130).align(report::Align::Center));
    letter.add(Item::text(70, 14, u"ЗА ПРОМЕНУ ВЛАСНИКА НА ПЕДИГРЕУ"_s).points(12).bold().width(130).align(report::Align::Center));
    // Each arg() fills the lowest numbered marker left, so the number takes %1 and the breed %2.
    // The breed goes in last, and a marker-like text inside it is therefore left alone.
    letter.add(Item::text(0, 24, u"Молимо вас да извршите промену власника за %1 грла говеда %2 расе"_s
                                     .arg(order.animals)
                                     .arg(withoutTrailingBlanks(order.breed))));
    letter.add(Item::text(0, 34, u"М.П."_s));
    letter.add(Item::line(190, 38, 268, 38));
    letter.add(Item::text(190, 39, u"Потпис власника/одгајивача грла"_s).points(7));

    // The columns' titles on every page, each item's block under them.
    report::Band &titles = def.addBand(report::Band::pageHeader(22));
    titles.add(Item::box(0, 0, 270, 21));
    // `titles` is still being filled after this band is added, so the references addBand returns
    // have to stay valid across later calls.
    report::Band &item = def.addBand(report::Band::detail(22));
    // The rule sits at 21.5 in a band 22 high, below the lowest value of the block, and so
    // separates one animal from the next.
    item.add(Item::line(0, 21.5, 270, 21.5));
    const auto title = [](const QString &t) { return Item::text(0, 0, t).points(6); };
    const auto value = [](const QString &name, const QString &picture) { return Item::field(0, 0, name, picture).points(7); };
    stack(titles, 1, 1, 3, {title(u"Редни број"_s)});
    stack(item, 1, 1, 5, {value(u"RB"_s, u"@n6"_s)});
    titles.add(Item::text(18, 1, u"Г Р Л О"_s).points(6).bold());
    stack(titles, 18, 5, 3, {title(u"ИД број"_s), title(u"Тетовир број"_s), title(u"Број из ГМЕ"_s), title(u"Број педигреа"_s)});
    // Stands on the second title line of its neighbour, 5 + 3 = 8; its value below likewise shares
    // the second value line, 1 + 5 = 6. Changing either step means moving these two as well.
    titles.add(Item::text(48, 8, u"Део"_s).points(6));
    stack(item, 18, 1, 5, {value(u"ID"_s, u"@s20"_s), value(u"TETOVIR"_s, u"@s15"_s), value(u"HB"_s, u"@s15"_s),
                           value(u"PEDIGRE"_s, u"@s20"_s)});
    stack(item, 48, 6, 5, {value(u"DEOGME"_s, u"@s1"_s)});
    stack(titles, 58, 5, 3, {title(u"Датум рођења"_s), title(u"Категорија"_s)});
    stack(item, 58, 1, 5, {value(u"DATUMR"_s, u"@d6."_s), value(u"KATEGORIJA"_s, u"@s20"_s)});
    titles.add(Item::text(92, 1, u"Селекцијска смотра грла"_s).points(6).bold());
    stack(titles, 92, 5, 3, {title(u"Редни број у комисијском записнику"_s), title(u"Година"_s),
                             title(u"Регионална одгајивачка организација"_s),
                             title(u"Основна одгајивачка организација"_s)});
    stack(item, 92, 1, 5, {value(u"RBSMOTRA"_s, u"@n13"_s), value(u"GODSMOTRA"_s, u"@n04b"_s),
                           value(u"NAZIV_ROO"_s, u"@s30"_s), value(u"NAZIV_OOO"_s, u"@s50"_s)});
    stack(titles, 200, 1, 3, {title(u"Одгајивач/Власник грла"_s), title(u"(име и презиме, место)"_s),
                              title(u"Нови власник грла"_s), title(u"(име и презиме, место)"_s),
                              title(u"Датум продаје грла"_s)});
    // Three values answer five titles. The titles stand at 1, 4, 7, 10 and 13 and the values, with
    // step 6, at 1, 7 and 13, so each value is level with the title it belongs to. The first two
    // names are not table columns: the constructor's record hook sets them.
    stack(item, 200, 1, 6, {value(u"ODGAJIVACPED"_s, u"@s50"_s), value(u"VLASNIKPED"_s, u"@s50"_s),
                            value(u"DATUM_PROD"_s, u"@d6.b"_s)});

    // A report footer comes once, after the last item, unlike the page footer below.
    report::Band &closing = def.addBand(report::Band::reportFooter(60));
    closing.add(Item::text(0, 3, u"ГМЕ- главна матична евиденција"_s).points(7));
    closing.add(Item::text(80, 3, u"ТРОШКОВЕ ОБРАДЕ ЗАХТЕВА И ИЗРАДЕ ПЕДИГРЕА ФАКТУРИСАТИ НА:"_s).bold());
    closing.add(Item::text(80, 8, withoutTrailingBlanks(order.invoiceName)));
    closing.add(Item::text(80, 12, withoutTrailingBlanks(order.invoiceAddress)));
    closing.add(Item::text(80, 16, u"ПИБ: "_s + withoutTrailingBlanks(order.invoiceTaxNumber)));
    closing.add(Item::text(80, 22, u"ДОСТАВИТИ:"_s).bold());
    closing.add(Item::text(80, 27, withoutTrailingBlanks(order.deliveryName)));
    closing.add(Item::text(80, 31, withoutTrailingBlanks(order.deliveryAddress)));
    closing.add(Item::text(0, 38, u"* ВАЖНЕ НАПОМЕНЕ"_s).bold());
    stack(closing, 0, 43, 4,
          {Item::text(0, 0, u"Трошкове израде педигреа се фактуришу на физичко лице само ако је уз Захтев приложена уплатница са плаћеним трошковима"_s).points(7),
           Item::text(0, 0, u"Уз захтев за промену власника на педигреу неопходно је доставити оригинал педигре"_s).points(7),
           Item::text(0, 0, u"За тачност података на захтеву одговара основна одгајивачка организација, подносилац захтева"_s).points(7)});
    closing.add(Item::text(200, 45, u"М.П."_s));
    closing.add(Item::line(210, 55, 268, 55));

    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(236, 1, u"Strana"_s));
    foot.add(Item::pageNumber(250, 1, u"@n3"_s));
    return def;
}

} // namespace

QString OwnerChangeRequestPrint::nameAndPlace(const QString &name, const QString &place)
{
    // The cut follows the joining, so a long name costs the place its end: 45 characters of name
    // and the comma leave 4 for the place. Two blank parts still give a lone comma.
    return (withoutTrailingBlanks(name) + u","_s + withoutTrailingBlanks(place)).left(50);
}

// Keeps the report types out of the header, which only declares them.
struct OwnerChangeRequestPrint::Private
{
    Private(data::Session &session, const data::TableDef &items, report::ReportDefinition layout)
        : print(session, items, std::move(layout))
    {
    }
    report::ViewReport print;
};

OwnerChangeRequestPrint::OwnerChangeRequestPrint(data::Session &session, const data::TableDef &items, int orderField,
                                                 int itemField, const PedigreeOrderHead &order,
                                                 const QString &organisation, const QString &place, const QString &query)
    : d(std::make_unique<Private>(session, items, requestLayout(order, organisation, place)))
{
    // Ties the print to one order; without it the items of other orders would be printed too.
    d->print.setBaseFilter(data::Condition::compare(0, orderField, data::Condition::Op::Equal, order.number));
    d->print.view().orderBy({{0, itemField}});
    // Runs for each record and fills the two values the layout asks for by these exact names. It
    // captures nothing, so it does not depend on the constructor's arguments still existing.
    d->print.onRecord([](report::ReportEngine &engine, const report::Row &row) {
        engine.setValue(u"ODGAJIVACPED"_s, nameAndPlace(row.value(u"NAZIV_O"_s).toString(), row.value(u"MESTO_O"_s).toString()));
        engine.setValue(u"VLASNIKPED"_s, nameAndPlace(row.value(u"NAZIV_V"_s).toString(), row.value(u"MESTO_V"_s).toString()));
    });
    // The further filter travels in the request, apart from the base filter set above, so
    // replacing it through request() leaves the limit to one order in place.
    d->print.request().pendingFilter = query;
}

// Defined here because unique_ptr needs the complete Private to destroy it.
OwnerChangeRequestPrint::~OwnerChangeRequestPrint() = default;

// The reference leads into the print held by this object, so the object must outlive its use.
report::ReportController &OwnerChangeRequestPrint::controller() { return d->print.controller(); }

report::ReportRequest &OwnerChangeRequestPrint::request() { return d->print.request(); }

} // namespace common
