#pragma once
// The places report "SPISAK MESTA" (IspisMesta): every place with its
// regional organisation (a place without one too), by code, by name or by
// organisation and code, the order named as the places list names it, upper
// and lower case alike. Over a program's places and organisations tables (a
// third argument names the places' key by organisation where it is not
// Po_Sluzbi; a fourth, true, frames the column titles in a box and draws
// the lines between the columns down the page):
//
//     common::PlacesPrint<MESTA, Sluzbe> places(session, u"PO_NAZIVU"_s);
//     reportui::runReport(places.print.controller(), places.print.request(), parent);

#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

namespace common {

template<class Places, int ByOffice = Places::Key::Po_Sluzbi, bool Ruled = false>
const report::ColumnReport &placesColumns()
{
    using report::Item;
    // Ruled, a column's texts stand 1 mm right of its line (the lines stay
    // where the unruled columns begin, less half a millimetre), so that no
    // title or value touches the line before it.
    constexpr double inset = Ruled ? 1.0 : 0.0;
    constexpr double after = Ruled ? 0.5 : 0.0;
    static const report::ColumnReport columns{
        .name = QStringLiteral("IspisMesta"),
        .title = QStringLiteral("MESTA Report"),
        .margins = QMarginsF(15, 10, 10, 10),
        .headerHeight = 24,
        .header = Ruled ? QList<Item>{Item::field(0, 0, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s64")).points(9),
                                      report::titleText(70, 6, QStringLiteral("SPISAK MESTA"))}
                        : QList<Item>{Item::field(0, 0, QStringLiteral("NAZIVFIRME"), QStringLiteral("@s64")).points(9),
                                      report::titleText(70, 6, QStringLiteral("SPISAK MESTA")), Item::line(0, 22, 185, 22)},
        .titleY = 16,
        .titleFont = {.bold = true},
        .columns = {{QStringLiteral("ŠIFRA"), QStringLiteral("MES:SH_MESTA"), QStringLiteral("@s5"), inset},
                    {QStringLiteral("NAZIV"), QStringLiteral("MES:NAZIV"), QStringLiteral("@s25"), 18 + after},
                    {QStringLiteral("PTT"), QStringLiteral("MES:PTT"), QStringLiteral("@s5"), 75 + after},
                    {QStringLiteral("STRUČNA SLUŽBA"), QStringLiteral("SLU:NAZIV1"), QStringLiteral("@s30"), 92 + after}},
        .rules = Ruled ? report::ColumnRules{.width = 185, .headerLines = {15, 24}, .headerTop = 15, .headerBottom = 24,
                                             .rows = true, .gap = 1.0, .first = true, .last = true}
                       : report::ColumnRules{},
        .footer = {Item::text(160, 2, QStringLiteral("Strana")), Item::pageNumber(175, 2)},
        .orders = {{.name = QStringLiteral("PO_SIFRI"), .key = Places::Key::PO_SIFRI},
                   {.name = QStringLiteral("PO_NAZIVU"), .key = Places::Key::PO_NAZIVU},
                   {.name = QStringLiteral("Po_Sluzbi"), .key = ByOffice}}};
    return columns;
}

template<class Places, class Offices, int ByOffice = Places::Key::Po_Sluzbi, bool Ruled = false>
struct PlacesPrint
{
    PlacesPrint(data::Session &session, const QString &order)
        : print(session, Places::def(), placesColumns<Places, ByOffice, Ruled>().definition())
    {
        print.view().join(Offices::def(), data::View::Join::LeftOuter,
                          {{Places::Field::SH_SLUZBE, Offices::Field::SH_SLUZBE}});
        placesColumns<Places, ByOffice, Ruled>().applyOrder(print.view(), order);
        print.setStartValues({{QStringLiteral("NAZIVFIRME"), ui::AppState::instance().organisationName()}});
    }
    report::ViewReport print;
};

} // namespace common
