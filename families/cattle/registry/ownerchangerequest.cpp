/*
 * Lays out and prints the landscape request for a change of owner on the pedigrees of one order's
 * animals. A function turns the layout's measures and the order's head into a report definition: a
 * letter, column titles, one block per animal, closing notes and a page footer. The print class
 * hands that definition to a view report, narrows the rows to the order and fills two joined name
 * fields for each record; callers reach the report through its controller and request.
 */
#include "families/cattle/registry/ownerchangerequest.h"
#include "families/cattle/owners/joinedparts.h"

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

namespace cattle {

namespace {

using report::Item;

// Blanks at the start are kept; an empty or all-blank text comes back empty.
QString withoutTrailingBlanks(QString s)
{
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Lines of a cell, top to bottom.
void stack(report::Band &band, double x, double y, double step, std::initializer_list<Item> items)
{
    // The position an item was created with is overwritten, which is why callers create them at 0,
    // 0. Items are copied because an initializer list holds them as constants.
    for (Item item : items) {
        item.rect.moveTo(x, y);
        band.add(item);
        y += step;
    }
}

} // namespace

report::ReportDefinition ownerChangeRequestDefinition(const OwnerChangeRequestLayout &layout,
                                                      const PedigreeOrderHead &order, const QString &organisation,
                                                      const QString &place)
{
    const OwnerChangeRequestLayout &l = layout;
    // Trailing blanks go first, then the text is cut: "ABC  " at length 2 gives "AB". A cut that
    // falls just after an inner blank leaves that blank at the end.
    const auto cut = [](const QString &s, int length) { return withoutTrailingBlanks(s).left(length); };
    report::ReportDefinition def(u"IspisPromenaVlasnika"_s);
    def.title = u"GRLA Report"_s;
    def.page.orientation = QPageLayout::Landscape;
    // A picture may pad the number, so the result is trimmed to sit in the sentence with single
    // spaces around it.
    const QString count = l.countPicture.isEmpty()
                              ? QString::number(order.animals)
                              : core::Picture::cached(l.countPicture).format(QVariant(order.animals)).trimmed();

    report::Band &letter = def.addBand(report::Band::reportHeader(l.letterHeight));
    letter.add(Item::text(0, 0, cut(organisation, l.organisationLength)).bold());
    letter.add(Item::text(0, 5, cut(place, l.placeLength)));
    letter.add(Item::text(0, 10, u"ДАТУМ: "_s + core::Picture::cached(l.dayPicture).format(QVariant(order.day))));
    letter.add(Item::text(l.titleX, l.titleY, u"ЗАХТЕВ"_s).points(12).bold().width(l.titleWidth).align(report::Align::Center));
    letter.add(Item::text(l.titleX, l.titleY + 6, u"ЗА ПРОМЕНУ ВЛАСНИКА НА ПЕДИГРЕУ"_s)
                   .points(12).bold().width(l.titleWidth).align(report::Align::Center));
    letter.add(Item::text(l.sentenceX, 24, u"Молимо вас да извршите промену власника за "_s + count + u" грла говеда "_s
                                               + cut(order.breed, l.breedLength) + u" расе"_s));
    letter.add(Item::text(l.stampX, l.stampY, u"М.П."_s));
    letter.add(Item::line(190, l.signatureLineY, 268, l.signatureLineY));
    Item caption = Item::text(190, l.signatureCaptionY, u"Потпис власника/одгајивача грла"_s);
    if (l.signatureCaptionPoints > 0)
        caption.points(l.signatureCaptionPoints);
    letter.add(caption);

    // The columns' titles on every page, each item's block under them.
    report::Band &titles = def.addBand(report::Band::pageHeader(l.titlesHeight));
    titles.add(Item::box(0, 0, 270, l.titlesHeight - 1));
    report::Band &item = def.addBand(report::Band::detail(l.itemHeight));
    item.add(Item::line(0, l.itemHeight - 0.5, 270, l.itemHeight - 0.5));
    const auto title = [](const QString &t) { return Item::text(0, 0, t).points(6); };
    const auto value = [](const QString &name, const QString &picture) { return Item::field(0, 0, name, picture).points(7); };
    // The number column's title has as many lines as the layout gives, placed at 1, 4, 7 and so
    // on, so the band's height must suit their count.
    double y = 1;
    for (const QString &line : l.numberTitles) {
        Item t = title(line);
        t.rect.moveTo(1, y);
        titles.add(t);
        y += 3;
    }
    stack(item, 1, 1, 5, {value(u"RB"_s, u"@n6"_s)});
    titles.add(Item::text(l.animalX, 1, u"Г Р Л О"_s).points(6).bold());
    // Without a separate title for the part, the third line names both the number and the part,
    // spaced apart by blanks.
    stack(titles, l.animalX, 5, 3, {title(u"ИД број"_s), title(u"Тетовир број"_s),
                                    title(l.partTitleApart ? u"Број из ГМЕ"_s : u"Број из ГМЕ      Део"_s),
                                    title(u"Број педигреа"_s)});
    if (l.partTitleApart)
        titles.add(Item::text(l.partX, 8, u"Део"_s).points(6));
    // Values fall at 1, 6, 11 and 16, one under another, so `itemHeight` has to leave room below
    // 16 for the last line.
    stack(item, l.animalX, 1, 5, {value(u"ID"_s, u"@s20"_s), value(u"TETOVIR"_s, u"@s15"_s), value(u"HB"_s, u"@s15"_s),
                                  value(u"PEDIGRE"_s, u"@s20"_s)});
    stack(item, l.partX, l.partY, 5, {value(l.partField, u"@s1"_s)});
    stack(titles, l.birthX, 5, 3, {title(u"Датум рођења"_s), title(u"Категорија"_s)});
    stack(item, l.birthX, 1, 5, {value(u"DATUMR"_s, l.birthPicture), value(u"KATEGORIJA"_s, u"@s20"_s)});
    titles.add(Item::text(l.showX, 1, u"Селекцијска смотра грла"_s).points(6).bold());
    stack(titles, l.showX, 5, 3, {title(u"Редни број у комисијском записнику"_s), title(u"Година"_s),
                                  title(u"Регионална одгајивачка организација"_s),
                                  title(u"Основна одгајивачка организација"_s)});
    stack(item, l.showX, 1, 5, {value(u"RBSMOTRA"_s, l.showNumberPicture), value(u"GODSMOTRA"_s, l.showYearPicture),
                                value(u"NAZIV_ROO"_s, u"@s30"_s), value(u"NAZIV_OOO"_s, u"@s50"_s)});
    stack(titles, l.ownersX, 1, 3, {title(u"Одгајивач/Власник грла"_s), title(u"(име и презиме, место)"_s),
                                    title(u"Нови власник грла"_s), title(u"(име и презиме, место)"_s),
                                    title(u"Датум продаје грла"_s)});
    // The step is 6 here, giving 1, 7 and 13. The first two fields are worked out by the print's
    // record callback, so the names must match those it sets.
    stack(item, l.ownersX, 1, 6, {value(u"ODGAJIVACPED"_s, u"@s50"_s), value(u"VLASNIKPED"_s, u"@s50"_s),
                                  value(u"DATUM_PROD"_s, l.salePicture)});

    report::Band &closing = def.addBand(report::Band::reportFooter(l.closingHeight));
    // The closing texts hang on separate heights: the invoice and delivery lines run from
    // `closingY` to 28 below it, the notes from `notesY` to 13 below it. Moving one does not move
    // the other.
    const double x = l.closingX, top = l.closingY;
    closing.add(Item::text(0, top, u"ГМЕ- главна матична евиденција"_s).points(7));
    closing.add(Item::text(x, top, u"ТРОШКОВЕ ОБРАДЕ ЗАХТЕВА И ИЗРАДЕ ПЕДИГРЕА ФАКТУРИСАТИ НА:"_s).bold());
    closing.add(Item::text(x, top + 5, cut(order.invoiceName, l.addressLength)));
    closing.add(Item::text(x, top + 9, cut(order.invoiceAddress, l.addressLength)));
    closing.add(Item::text(x, top + 13, u"ПИБ: "_s + cut(order.invoiceTaxNumber, l.taxNumberLength)));
    closing.add(Item::text(x, top + 19, u"ДОСТАВИТИ:"_s).bold());
    closing.add(Item::text(x, top + 24, cut(order.deliveryName, l.addressLength)));
    closing.add(Item::text(x, top + 28, cut(order.deliveryAddress, l.addressLength)));
    closing.add(Item::text(0, l.notesY, u"* ВАЖНЕ НАПОМЕНЕ"_s).bold());
    stack(closing, 0, l.notesY + 5, 4,
          {Item::text(0, 0, u"Трошкове израде педигреа се фактуришу на физичко лице само ако је уз Захтев приложена уплатница са плаћеним трошковима"_s).points(7),
           Item::text(0, 0, u"Уз захтев за промену власника на педигреу неопходно је доставити оригинал педигре"_s).points(7),
           Item::text(0, 0, u"За тачност података на захтеву одговара основна одгајивачка организација, подносилац захтева"_s).points(7)});
    closing.add(Item::text(200, l.closingStampY, u"М.П."_s));
    closing.add(Item::line(210, l.closingStampY + 10, 268, l.closingStampY + 10));

    report::Band &foot = def.addBand(report::Band::pageFooter(8));
    foot.add(Item::text(l.pageTextX, 1, u"Strana"_s));
    foot.add(Item::pageNumber(l.pageNumberX, 1, u"@n3"_s));
    return def;
}

// The limit of 50 matches the "@s50" pictures of the two fields that show the result.
QString OwnerChangeRequestPrint::nameAndPlace(const QString &name, const QString &place)
{
    // The qualifier picks the free function; without it the name would find this member and call
    // itself without end.
    return cattle::nameAndPlace(withoutTrailingBlanks(name), withoutTrailingBlanks(place)).left(50);
}

struct OwnerChangeRequestPrint::Private
{
    Private(data::Session &session, const data::TableDef &items, report::ReportDefinition layout)
        : print(session, items, std::move(layout))
    {
    }
    report::ViewReport print;
};

// The layout is a default-constructed one, read while the definition is built. `orderField` and
// `itemField` are fields of `items`, the view's table 0: the first picks the order's rows, the
// second puts them in sequence.
OwnerChangeRequestPrint::OwnerChangeRequestPrint(data::Session &session, const data::TableDef &items, int orderField,
                                                 int itemField, const PedigreeOrderHead &order,
                                                 const QString &organisation, const QString &place, const QString &query)
    : d(std::make_unique<Private>(session, items, ownerChangeRequestDefinition(OwnerChangeRequestLayout(), order, organisation, place)))
{
    d->print.setBaseFilter(data::Condition::compare(0, orderField, data::Condition::Op::Equal, order.number));
    d->print.view().orderBy({{0, itemField}});
    // Name and place are separate columns in the row, joined here for each record because a field
    // item shows a single value.
    d->print.onRecord([](report::ReportEngine &engine, const report::Row &row) {
        engine.setValue(u"ODGAJIVACPED"_s, nameAndPlace(row.value(u"NAZIV_O"_s).toString(), row.value(u"MESTO_O"_s).toString()));
        engine.setValue(u"VLASNIKPED"_s, nameAndPlace(row.value(u"NAZIV_V"_s).toString(), row.value(u"MESTO_V"_s).toString()));
    });
    // The caller's query is handed over as a pending filter, apart from the base filter that ties
    // the rows to the order.
    d->print.request().pendingFilter = query;
}

// Defined here because destroying the `unique_ptr` needs the complete `Private`.
OwnerChangeRequestPrint::~OwnerChangeRequestPrint() = default;

report::ReportController &OwnerChangeRequestPrint::controller() { return d->print.controller(); }

report::ReportRequest &OwnerChangeRequestPrint::request() { return d->print.request(); }

} // namespace cattle
