// The heifer work sheets "RADNI LIST br.": of the owner chosen in the
// owners' list, in a chosen order (RadniListVlasnik), and of every active
// owner of the place chosen in the places' list (RadniListVlasnikM).

#include "heifersheets.h"
#include "milkrecording_p.h"

#include "common/milkrecording/worklist.h"
#include "krave/owners/ownerwindows.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/orderdialog.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Band;
using report::Item;

report::ReportDefinition heiferSheet(const QString &name, const QString &firm, const QString &remark)
{
    report::ReportDefinition def(name);
    def.addGroup({.name = u"owner"_s, .fields = {u"VLA:SH_VLASNIKA"_s}, .pageBreakAfter = true});
    Band &h = def.addBand(Band::pageHeader(52));
    h.holdUntilFirstBand = true;
    h.add(Item::text(0, 0, firm));
    h.add(Item::text(70, 4, u"RADNI LIST br._____________"_s).points(11).bold());
    h.add(Item::text(140, 10, u"Datum kontrole________________"_s));
    h.add(Item::text(140, 16, u"Vreme kontrole_____________"_s));
    h.add(Item::text(0, 12, u"Prezime i ime vlasnika:"_s));
    h.add(Item::field(40, 12, u"VLA:IME"_s, u"@s25"_s).bold());
    h.add(Item::text(0, 18, u"JMBG:"_s));
    h.add(Item::field(12, 18, u"VLA:JMBG"_s, u"@N013"_s));
    h.add(Item::text(50, 18, u"Adresa:"_s));
    h.add(Item::field(65, 18, u"VLA:ADRESA"_s, u"@s25"_s));
    h.add(Item::text(0, 24, u"BPG:"_s));
    h.add(Item::field(12, 24, u"VLA:BPG"_s, u"@N012"_s));
    h.add(Item::text(50, 24, u"Mesto:"_s));
    h.add(Item::field(65, 24, u"MES:NAZIV"_s, u"@s25"_s));
    const double y = 32;
    h.add(Item::text(20, y, u"PODATCI O JUNICI"_s).bold().points(8));
    h.add(Item::text(105, y, u"OSEMENJAVANJE"_s).bold().points(8));
    h.add(Item::text(150, y, u"TELENJE"_s).bold().points(8));
    h.add(Item::text(185, y, u"NAPOMENA"_s).bold().points(8));
    const QList<std::pair<double, QString>> titles = {
        {0, u"ID"_s}, {25, u"Tetovir broj"_s}, {48, u"Rasa"_s}, {56, u"Datum r."_s}, {70, u"Ime grla"_s}, {98, u"N"_s},
        {104, u"DATUM"_s}, {118, u"Bik os."_s}, {140, u"N"_s}, {146, u"DATUM"_s}, {160, u"Pol"_s}, {166, u"TTT"_s},
        {174, u"TETOVIR"_s}};
    for (const auto &[x, title] : titles)
        h.add(Item::text(x, y + 6, title).points(7));
    h.add(Item::line(0, y + 11, 198, y + 11));
    Band &d = def.addBand(Band::detail(6));
    d.add(Item::field(0, 0, u"GRL:IDG"_s, u"@s13"_s).points(8));
    d.add(Item::field(25, 0, u"GRL:TETOVIR_GR"_s, u"@s13"_s).points(8));
    d.add(Item::field(48, 0, u"GRL:RASA"_s, u"@s3"_s).points(8));
    d.add(Item::field(56, 0, u"GRL:DATUM"_s, u"@D5"_s).points(8));
    d.add(Item::field(70, 0, u"GRL:IME_GRLA"_s, u"@s20"_s).points(8));
    d.add(Item::box(97, 0, 6, 5));
    d.add(Item::field(104, 0, u"DATUMO"_s, u"@d5b"_s).points(8));
    d.add(Item::field(118, 0, u"BIKOS"_s, u"@s15"_s).points(8));
    d.add(Item::text(136, 0, u" + "_s).points(8));
    d.add(Item::text(136, 2.8, u" - "_s).points(8));
    d.add(Item::line(0, 5.8, 198, 5.8, 0.1));
    Band &f = def.addBand(Band::groupFooter(u"owner"_s, 30));
    f.add(Item::text(0, 6, u"Kontrolu izvršio"_s));
    f.add(Item::line(0, 14, 45, 14));
    f.add(Item::text(85, 8, u"M.P."_s));
    f.add(Item::text(130, 6, u"Proizvođač - Uzorkivač"_s));
    f.add(Item::line(130, 14, 190, 14));
    f.add(Item::text(0, 18, remark).size(198, 10));
    Band &p = def.addBand(Band::pageFooter(8));
    p.add(Item::text(0, 2, u"Strana"_s)).add(Item::pageNumber(12, 2));
    return def;
}

} // namespace

const QStringList &heiferSheetOrders()
{
    static const QStringList orders{u"PO ID4"_s, u"PO ID"_s, u"PO DATUMU RODJENJA"_s, u"PO TETOVIRU"_s};
    return orders;
}

std::unique_ptr<report::ViewReport> heiferSheets(data::Session &session, const HeiferSheetRequest &request)
{
    const bool perPlace = !request.place.isEmpty();
    const QString name = perPlace ? u"RadniListVlasnikM"_s : u"RadniListVlasnik"_s;
    auto print = std::make_unique<report::ViewReport>(session, GRLA::def(),
                                                      heiferSheet(name, request.firm, request.remark));
    data::View &view = print->view();
    const int owner = view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{GRLA::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    if (perPlace)
        view.join(MESTA::def(), data::View::Join::LeftOuter, {{GRLA::F::SH_MESTA, MESTA::F::SH_MESTA}});
    else
        view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    using C = data::Condition;
    C filter = C::compare(0, GRLA::F::STATUS, C::Op::NotEqual, u"I"_s) && C::compare(0, GRLA::F::JUNICA, C::Op::Equal, 1);
    if (perPlace) {
        view.orderByKey(GRLA::Key::Po_mestu_v_cs4);
        filter = C::compare(0, GRLA::F::SH_MESTA, C::Op::Equal, request.place) && filter
                 && C::compare(owner, VLASNICI::F::NEAKTIVAN, C::Op::Equal, 0);
    } else {
        const QString order = request.order.trimmed().toUpper();
        if (order == u"PO ID"_s)
            view.orderBy({{0, GRLA::F::IDG}});
        else if (order == u"PO DATUMU RODJENJA"_s)
            view.orderBy({{0, GRLA::F::DATUM}});
        else if (order == u"PO TETOVIRU"_s)
            view.orderBy({{0, GRLA::F::TETOVIR_GR}, {0, GRLA::F::DATUM}});
        else
            view.orderBy({{0, GRLA::F::CS4}, {0, GRLA::F::DATUM}});
        filter = C::compare(0, GRLA::F::SH_VLASNIKA, C::Op::Equal, request.owner) && filter;
    }
    print->setBaseFilter(filter);
    // Each heifer's last insemination, read for all of them in one statement.
    QHash<QString, QList<common::InseminationRow>> inseminations;
    if (session.access<Osemen>().open()) {
        data::Statement s(session, u"SELECT g.IDG, o.DATUM_O, o.BIK_OS, o.NALAZ FROM {Osemen} o JOIN {GRLA} g ON g.IDG = o.IDG"
                                   " WHERE g.JUNICA = 1 AND "_s
                                       + (perPlace ? u"g.SH_MESTA = :v"_s : u"g.SH_VLASNIKA = :v"_s)
                                       + u" ORDER BY g.IDG, o.DATUM_O"_s);
        s.bind(u"v"_s, perPlace ? request.place : request.owner);
        if (s.exec())
            while (s.next())
                inseminations[s.value(0).toString().trimmed()].append(
                    {s.value(1).toInt(), s.value(2).toString(), s.value(3).toString(), {}, false, {}, {}, {}});
    }
    print->onRecord([inseminations](report::ReportEngine &e, const report::Row &row) {
        const std::optional<common::InseminationRow> last = common::lastGoodInsemination(
            inseminations.value(row.value(u"GRL:IDG"_s).toString().trimmed()), row.value(u"GRL:DATUM_T"_s).toInt());
        e.setValue(u"DATUMO"_s, last ? last->date : 0);
        e.setValue(u"BIKOS"_s, last ? last->bull : QString());
    });
    return print;
}

namespace Internal {

namespace {

ui::ResponseCode printHeiferSheets(const ui::ProcedureCall &call, bool perPlace)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    HeiferSheetRequest request;
    request.firm = recordingFirm();
    if (perPlace) {
        request.place = s.record<MESTA>().SH_MESTA;
    } else {
        request.owner = s.record<VLASNICI>().SH_VLASNIKA;
        const std::optional<QString> order = reportui::chooseOrder(heiferSheetOrders(), call.caller);
        if (!order)
            return ui::ResponseCode::Cancelled;
        request.order = *order;
    }
    if (ui::ProcedureRegistry::program().call(u"UnosNapomene"_s, ui::RequestCode::None, call, call.caller)
        != ui::ResponseCode::Completed)
        return ui::ResponseCode::Cancelled;
    request.remark = workSheetRemark();
    std::unique_ptr<report::ViewReport> print = heiferSheets(s, request);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerHeiferSheets(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"RadniListVlasnik"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return printHeiferSheets(call, false); }});
    registry.add({u"RadniListVlasnikM"_s, K::Report, S::CallersSession,
                  [](const ui::ProcedureCall &call) { return printHeiferSheets(call, true); }});
}

} // namespace Internal

} // namespace krave
