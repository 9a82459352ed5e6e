#pragma once
// The farm list IspisFarmListaM both cattle programs print for an owner,
// over the program's animals (GRLA), bulls (BIKOVI), owners (VLASNICI) and
// places (MESTA): landscape, under the head of farmlist.h; the running
// number, identifier, tattoo, herd-book number and name of each animal, then
// the program's columns, with the sire's name in small print under the
// sire; the sampling organisation and the page number below. The owner's
// animals not culled ("I") nor inactive, by owner; "IDM" is the dam's
// identifier, or her second one when the first is empty, cut to the
// program's width. The program gives its further columns and values.

#include "families/cattle/milkrecording/farmlist.h"

#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <memory>

namespace cattle {

struct FarmListLook
{
    SamplingOrganisation sampler;        // the head's, and the footer's name
    QList<report::Column> columns;       // after "Ime grla"
    double sireX = 0;                    // the sire's column: its name printed under it
    QString sireNamePicture;             // the sire's name
    int damWidth = 0;                    // "IDM" cut to it
    // What the program sets besides on each animal's row (empty: nothing).
    std::function<void(report::ReportEngine &, const report::Row &)> moreValues;
};

template<class GRLA, class BIKOVI, class VLASNICI, class MESTA>
std::unique_ptr<report::ViewReport> farmListPrint(data::Session &session, const QString &owner, const FarmListLook &look)
{
    using namespace Qt::StringLiterals;
    using report::Item;
    using J = data::View::Join;
    using C = data::Condition;
    QList<report::Column> columns = {{u"R. br."_s, u"GRL:MATBR"_s, u"@n3"_s, 0, 9},
                                     {u"ID grla"_s, u"GRL:IDG"_s, u"@s13"_s, 10},
                                     {u"Tetovir broj"_s, u"GRL:TETOVIR_GR"_s, u"@s13"_s, 33},
                                     {u"HB broj"_s, u"GRL:HB"_s, u"@s10"_s, 55},
                                     {u"Ime grla"_s, u"GRL:IME_GRLA"_s, u"@s20"_s, 72}};
    columns << look.columns;
    const report::ColumnReport list{
        .name = u"IspisFarmListaM"_s,
        .orientation = QPageLayout::Landscape,
        .headerHeight = 48,
        .header = farmListHeader(look.sampler),
        .titleY = 36,
        .titleLineHeight = 4,
        .columns = columns,
        .detailHeight = 6,
        .footer = {Item::text(0, 2, look.sampler.name), Item::text(240, 2, u"Strana"_s), Item::pageNumber(252, 2)}};
    report::ReportDefinition def = list.definition();
    for (report::Band &band : def.bands)
        if (band.kind == report::BandKind::Detail)
            band.add(Item::field(look.sireX, 3, u"BIK:IME_BIKA"_s, look.sireNamePicture).points(6));
    auto print = std::make_unique<report::ViewReport>(session, GRLA::def(), def);
    data::View &view = print->view();
    view.join(BIKOVI::def(), J::LeftOuter, {{GRLA::F::OTAC, BIKOVI::F::HB}});
    const int ownerTable = view.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, ownerTable);
    view.orderByKey(GRLA::Key::Po_Vlasniku);
    print->setBaseFilter(C::compare(0, GRLA::F::SH_VLASNIKA, C::Op::Equal, owner)
                         && C::compare(0, GRLA::F::STATUS, C::Op::NotEqual, u"I"_s)
                         && C::compare(0, GRLA::F::NEAKTIVAN, C::Op::Equal, 0));
    print->onRecord([damWidth = look.damWidth, more = look.moreValues](report::ReportEngine &e, const report::Row &row) {
        const QString idm = row.value(u"GRL:IDM"_s).toString().trimmed();
        e.setValue(u"IDM"_s, (idm.isEmpty() ? row.value(u"GRL:IDM2"_s).toString().trimmed() : idm).left(damWidth));
        if (more)
            more(e, row);
    });
    return print;
}

} // namespace cattle
