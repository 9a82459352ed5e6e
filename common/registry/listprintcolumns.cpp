/*
 * Builds two column-report descriptions and returns them as values; no table is read and nothing
 * is printed here. The caller's maps supply field indexes, and each function turns them into
 * column names for the printed columns and into table and field pairs for the orders. Both
 * functions assert those indexes before using them. The results hold their own strings, but the
 * maps must be valid during the call.
 */
#include "listprintcolumns.h"

#include "common/roles/rolemap.h"
#include "platform/data/tabledef.h"
#include "platform/data/view.h"

using namespace Qt::StringLiterals;

namespace common {

report::ColumnReport retaggedListPrint(const AnimalProfile &kind, const QString &organisation, const QString &idPicture)
{
    using report::Item;
    // Q_ASSERT is compiled out when Qt's debug checks are off, so a caller must pass a profile
    // whose re-tagging map and three indexes are set: the next lines dereference the map and index
    // its fields unchecked.
    Q_ASSERT(kind.retags && kind.retagOld >= 0 && kind.retagNew >= 0 && kind.retagDate >= 0);
    auto field = [&kind](int index) { return QString::fromLatin1(kind.retags->fields[index].name); };
    // The same three indexes feed the columns and the orders, so a changed mapping moves a printed
    // column and its sorting together.
    return {.name = u"IspisRemarkiranih"_s,
            .header = {Item::text(0, 0, organisation), report::titleText(80, 10, u"SPISAK REMARKIRANIH GRLA"_s)},
            .columns = {{u"STARI ID"_s, field(kind.retagOld), idPicture, 0},
                        {u"NOVI ID"_s, field(kind.retagNew), idPicture, 30},
                        {u"DATUM"_s, field(kind.retagDate), u"@D5"_s, 60}},
            .footer = report::pageNumberFooter(u"Strana"_s, 14),
            .orders = {{.name = u"PO PRVOM CSu"_s, .columns = {{0, kind.retagOld}}},
                       {.name = u"PO DRUGOM CSu"_s, .columns = {{0, kind.retagNew}}},
                       {.name = u"PO DATUMU"_s, .columns = {{0, kind.retagDate}}}}};
}

report::ColumnReport holdingsListPrint(const HoldingTables &t, const HoldingPrintFields &f, const QString &organisation,
                                       const QString &address, const QString &place, qint32 today, QTime now)
{
    using report::Item;
    Q_ASSERT(t.holdings && t.owners && f.places && t.holdingOwner >= 0 && t.holdingId >= 0 && t.holdingAddress >= 0
             && t.holdingPlace >= 0 && f.ownerBpg >= 0 && f.ownerName >= 0 && f.ownerAddress >= 0 && f.placeName >= 0);
    // The holdings' own columns by name, the joined tables' by their prefix.
    const auto own = [&t](int index) { return QString::fromLatin1(t.holdings->fields[index].name); };
    const auto joined = [](const data::TableDef *table, int index) { return filterName(*table, index); };
    // The first number is a table's place in the caller's join: 0 the holdings, 1 the owner, 2 the
    // owner's place. A join built in another sequence would sort by the wrong table's field.
    const data::View::OrderColumn hid{0, t.holdingId};
    // Used behind the place in the last two orders, followed by the identifier, so holdings of one
    // place stand by owner name and one owner's holdings by identifier.
    const data::View::OrderColumn owner{1, f.ownerName};
    // Each heading stands centred over its columns.
    constexpr double codeX = 0, bpgX = 12, holdingX = 155, pageWidth = 297 - 12;
    // Centres the text between two positions: from 155 to 285 the item is 130 wide, its middle at
    // 220. The owner's heading spans 0 to 155, or 12 to 155 when the code stays outside it.
    const auto heading = [](double from, double to, const QString &text) {
        return Item::text(from, 16, text).width(to - from).align(report::Align::Center);
    };
    // `today` and `now` reach the footer alone, so the print shows the moment the caller passed
    // in.
    return {.name = u"IspisSpiskaHidova"_s,
            .orientation = QPageLayout::Landscape,
            .header = {Item::text(0, 0, organisation), Item::text(0, 4, address), Item::text(0, 8, place),
                       report::titleText(80, 10, u"SPISAK HID BROJEVA"_s),
                       heading(f.codeUnderOwnerHeading ? codeX : bpgX, holdingX, u"PODACI O BPG"_s),
                       heading(holdingX, pageWidth, u"PODACI O HIDU"_s)},
            .columns = {{u"ŠIFRA"_s, own(t.holdingOwner), u"@s4"_s, codeX},
                        {u"BPG"_s, joined(t.owners, f.ownerBpg), u"@s12"_s, bpgX},
                        {u"NAZIV VLASNIKA"_s, joined(t.owners, f.ownerName), u"@s25"_s, 35},
                        {u"ADRESA"_s, joined(t.owners, f.ownerAddress), u"@s25"_s, 75},
                        {u"MESTO"_s, joined(f.places, f.placeName), u"@s25"_s, 115},
                        {u"HID"_s, own(t.holdingId), u"@s12"_s, holdingX},
                        {u"ADRESA"_s, own(t.holdingAddress), u"@s50"_s, 180},
                        {u"MESTO"_s, own(t.holdingPlace), u"@s50"_s, 230}},
            .footer = f.desktopDateTime ? report::shortDateTimeFooter(today, now) : report::dateTimeFooter(today, now),
            .orders = {{.name = u"PO HIDu"_s, .columns = {hid}},
                       {.name = u"PO BPGu"_s, .columns = {{1, f.ownerBpg}, hid}},
                       {.name = u"PO VLASNIKU"_s, .columns = {owner, hid}},
                       {.name = u"PO MESTU HIDa"_s, .columns = {{0, t.holdingPlace}, owner, hid}},
                       {.name = u"PO MESTU BPGa"_s, .columns = {{2, f.placeName}, owner, hid}}}};
}

} // namespace common
