#pragma once
// The cattle programs' list of a request's owners ("VLASNICI NA ZAHTEVU",
// `IspisZahtevaHBVrek`), a template over the program's request records: the
// owners of the request in the ZAHTEVHB buffer in their order, each with his
// holding number, his place and address and the request's animals he has,
// their sum at the end, under the organisation's name, address and place and
// the request's number and date. The program gives its word, its settings'
// names and where the head's lines stand. requestOffice() reads the request's
// regional organisation for the request forms' signatures, and
// requestPrint() makes each print of a request over the program's form.

#include "common/frame/profile.h"
#include "families/cattle/owners/joinedparts.h"
#include "common/requests/requestwindows.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace cattle {

// The regional organisation of the request in the ZAHTEVHB buffer, read into
// the Sluzbe buffer (an empty one when it has none).
template<class ZAHTEVHB, class Sluzbe>
Sluzbe requestOffice(data::Session &s)
{
    Sluzbe &o = s.template record<Sluzbe>();
    o.SH_SLUZBE = s.template record<ZAHTEVHB>().SH_SLUZBE;
    if (!s.template access<Sluzbe>().open() || !s.template access<Sluzbe>().fetch(Sluzbe::Key::Po_ShSluzbe))
        o = Sluzbe();
    return o;
}

// How a program heads its list of a request's owners.
struct RequestOwnersLook
{
    QString word;                 // the program's word at the head's right ("KRAVE", "GOVEDA")
    const char *address = nullptr;  // the settings of the organisation's address
    const char *place = nullptr;    // and place
    double headerHeight = 0;      // the head's height
    double titleY = 0;            // where the column titles stand
    double titleTop = 0;          // the line of "VLASNICI NA ZAHTEVU"
    double numberTop = 0;         // the line of the request's number
    QString datePicture;          // the request's date
    double ruledWidth = 0;        // not 0: the titles boxed and the lines ruled this wide
};

template<class ZAHTEVHB, class ZAHTEVHBV, class VLASNICI, class MESTA>
std::unique_ptr<report::ViewReport> requestOwnersList(data::Session &s, const RequestOwnersLook &look)
{
    using namespace Qt::StringLiterals;
    using report::Item;
    using C = data::Condition;
    const ZAHTEVHB head = s.template record<ZAHTEVHB>();
    const ui::AppState &state = ui::AppState::instance();
    // The date and time of the printing in the desktop's short formats, and the
    // page number after "Page".
    QList<Item> footer = report::shortDateTimeFooter(state.today(), state.clock().now().time());
    footer.append(Item::text(168, 2, u"Page"_s));
    report::ColumnReport columns{
        .name = u"IspisZahtevaHBVrek"_s,
        .headerHeight = look.headerHeight,
        .header = {Item::text(0, 0, state.setting(u"NAZIVFIRME"_s).left(64)),
                   Item::text(0, 4, state.setting(QString::fromLatin1(look.address)).left(64)),
                   Item::text(0, 8, state.setting(QString::fromLatin1(look.place)).left(64)), Item::text(180, 0, look.word),
                   report::titleText(70, look.titleTop, u"VLASNICI NA ZAHTEVU"_s),
                   Item::text(70, look.numberTop,
                              u"ZAHTEV BROJ %1 OD %2"_s.arg(core::Picture::cached(u"@n05"_s).format(head.BROJ),
                                                             core::Picture::cached(look.datePicture).format(head.DATUM)))},
        .titleY = look.titleY,
        .columns = {{u"NAZIV VLASNIKA"_s, u"VLA:IME"_s, u"@s25"_s, 0},
                    {u"BPG"_s, u"VLA:BPG"_s, u"@s12"_s, 50},
                    {u"MESTO I ADRESA"_s, u"ADRMES"_s, u"@s60"_s, 75},
                    {u"UKUPNO GRLA"_s, u"UKGRLA"_s, u"@n-14"_s, 165}},
        .countText = u"UKUPNO:"_s,
        .footer = footer};
    if (look.ruledWidth > 0)
        columns.rules = {.width = look.ruledWidth, .headerLines = {look.titleY, look.headerHeight}, .headerTop = look.titleY,
                         .headerBottom = look.headerHeight, .rows = true, .last = true};
    report::ReportDefinition def = columns.definition();
    for (report::Band &b : def.bands) {
        if (look.ruledWidth > 0 && b.kind == report::BandKind::PageHeader)
            b.add(Item::line(0, look.titleY, 0, look.headerHeight));   // the box's left side
        if (look.ruledWidth > 0 && b.kind == report::BandKind::Detail)
            b.add(Item::line(0, 0, 0, columns.detailHeight));
        if (b.kind == report::BandKind::ReportFooter)
            b.add(Item::total(165, 2, report::TotalKind::Sum, u"UKGRLA"_s, u"@n-14"_s));   // on the count's line
    }
    auto print = std::make_unique<report::ViewReport>(s, ZAHTEVHBV::def(), def);
    data::View &v = print->view();
    v.join(VLASNICI::def(), data::View::Join::LeftOuter, {{ZAHTEVHBV::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    v.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
    v.orderByKey(ZAHTEVHBV::Key::Po_broju);
    print->setBaseFilter(C::compare(0, ZAHTEVHBV::F::BROJ.index, C::Op::Equal, head.BROJ));
    print->onRecord([](report::ReportEngine &e, const report::Row &row) {
        e.setValue(u"ADRMES"_s,
                   placeAndAddress(core::clipped(row.value(u"MES:NAZIV"_s).toString()), core::clipped(row.value(u"VLA:ADRESA"_s).toString()))
                       .left(60));
    });
    return print;
}

// A print (`kind`) of the request in the ZAHTEVHB buffer: its owners' list
// under `owners`, or the program's request form (`form`, over the central
// copy HBBROJ or the request's lines ZAHTEVHBS) over its rows in their show
// order: the central copy's of the organisation's registration number
// ("MaticniBrojOOO") and of the request's number and code; the request's
// lines, for OneOwner those of the owner in the ZAHTEVHBV buffer only.
template<class HBBROJ, class ZAHTEVHBS, class ZAHTEVHB, class ZAHTEVHBV, class VLASNICI, class MESTA>
std::unique_ptr<report::ViewReport>
requestPrint(data::Session &s, common::requests::RequestPrint kind, const RequestOwnersLook &owners,
             const std::function<std::unique_ptr<report::ViewReport>(const data::TableDef &table)> &form)
{
    using C = data::Condition;
    using common::requests::RequestPrint;
    const ZAHTEVHB head = s.template record<ZAHTEVHB>();
    switch (kind) {
    case RequestPrint::ByOwner:
        return requestOwnersList<ZAHTEVHB, ZAHTEVHBV, VLASNICI, MESTA>(s, owners);
    case RequestPrint::Central: {
        auto print = form(HBBROJ::def());
        print->view().orderByKey(HBBROJ::Key::PO_RBSMOTRA);
        print->setBaseFilter(
            C::compare(0, HBBROJ::F::IDOOO.index, C::Op::Equal,
                       core::clipped(ui::AppState::instance().setting(common::profile().registrationSetting)))
            && C::compare(0, HBBROJ::F::BROJ.index, C::Op::Equal, head.BROJ)
            && C::compare(0, HBBROJ::F::KOD.index, C::Op::Equal, core::clipped(head.KOD)));
        return print;
    }
    case RequestPrint::Request:
    case RequestPrint::AllLines:
    case RequestPrint::OneOwner: {
        auto print = form(ZAHTEVHBS::def());
        print->view().orderByKey(ZAHTEVHBS::Key::PO_RBSMOTRA);
        C filter = C::compare(0, ZAHTEVHBS::F::BROJ.index, C::Op::Equal, head.BROJ);
        if (kind == RequestPrint::OneOwner)
            filter = filter
                     && C::compare(0, ZAHTEVHBS::F::SH_VLASNIKA.index, C::Op::Equal,
                                   core::clipped(s.template record<ZAHTEVHBV>().SH_VLASNIKA));
        print->setBaseFilter(filter);
        return print;
    }
    }
    return nullptr;
}

} // namespace cattle
