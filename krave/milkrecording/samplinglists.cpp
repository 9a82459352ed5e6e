// The two lists of a place for a milk-recording visit, from the places'
// list: the sampling schedule "RASPORED UZORKOVANJA MLEKA"
// (IspisSpiskaUzorkovanja) and the record of delivered samples "EVIDENCIJA
// PREDATIH UZORAKA" (EvPredatihUz).

#include "milkrecording_p.h"
#include "samplinglists.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/scopedworktable.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/processwindow.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

using report::Item;

QList<Item> organisationLines()
{
    const ui::AppState &state = ui::AppState::instance();
    return {Item::text(0, 0, Internal::recordingFirm()), Item::text(0, 5, state.setting(u"Adresa"_s).trimmed()),
            Item::text(0, 10, state.setting(u"Mesto"_s).trimmed())};
}

} // namespace

data::Result fillSamplingSchedule(data::Session &session, const QString &place)
{
    for (data::Result r : {session.access<QSpisak>().open(), session.access<GRLA>().open(), session.access<VLASNICI>().open()})
        if (!r)
            return r;
    return data::exec(session,
                      Internal::perOwnerInsert() + u"SELECT 0, g.SH_VLASNIKA, 0, 0, 0, 0, COUNT(*), 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0"
                      " FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                      " WHERE v.NEAKTIVAN = 0 AND g.STATUS <> 'I' AND g.JUNICA = 0 AND v.SH_MESTA = :place"
                      " GROUP BY g.SH_VLASNIKA"_s,
                      {{u"place"_s, place}});
}

std::unique_ptr<report::ViewReport> samplingSchedule(data::Session &session, qint32 day)
{
    const report::ColumnReport columns{
        .name = u"IspisSpiskaUzorkovanja"_s,
        .headerHeight = 30,
        .header = organisationLines() << report::titleText(60, 16, u"RASPORED UZORKOVANJA MLEKA"_s),
        .titleY = 24,
        .columns = {{u"R. br."_s, u"RBR"_s, u"@n4"_s, 0, 9},
                    {u"Prezime i ime"_s, u"VLA:IME"_s, u"@s25"_s, 12},
                    {u"Mesto"_s, u"MES:NAZIV"_s, u"@s25"_s, 58},
                    {u"Adresa"_s, u"VLA:ADRESA"_s, u"@s25"_s, 98},
                    {u"Telefon"_s, u"VLA:TELEFON1"_s, u"@s10"_s, 138},
                    {u"Datum"_s, u"DANAS"_s, u"@d5b"_s, 160},
                    {u"Ukupno krava"_s, u"QSP:UKUPNO"_s, u"@n5"_s, 178, 12}},
        .detailHeight = 6};
    report::ReportDefinition def = columns.definition();
    def.addBand(report::Band::reportFooter(8))
        .add(Item::total(174, 1, report::TotalKind::Sum, u"QSP:UKUPNO"_s, u"@n8"_s).width(16).align(report::Align::Right));
    auto print = std::make_unique<report::ViewReport>(session, QSpisak::def(), def);
    data::View &view = print->view();
    const int owner = view.join(VLASNICI::def(), data::View::Join::LeftOuter, {{QSpisak::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    view.join(MESTA::def(), data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}}, owner);
    view.orderByKey(QSpisak::Key::po_shvlasnika);
    print->setStartValues({{u"DANAS"_s, day}, {u"RBR"_s, 0}});
    // The first column shows the line's running number.
    print->onRecord([](report::ReportEngine &e, const report::Row &) { e.setValue(u"RBR"_s, e.value(u"RBR"_s).toInt() + 1); });
    return print;
}

std::unique_ptr<report::ViewReport> deliveredSamples(data::Session &session, const QString &place, const QString &placeName,
                                                     qint32 day)
{
    QList<Item> header = organisationLines();
    header << Item::text(0, 16, u"DATUM UZORKOVANJA:"_s)
           << Item::computed(34, 16, [day](const report::ValueScope &) { return QVariant(day); }, u"@d6.b"_s)
           << report::titleText(60, 22, u"EVIDENCIJA PREDATIH UZORAKA"_s) << Item::text(80, 28, placeName).bold();
    const report::ColumnReport columns{
        .name = u"EvPredatihUz"_s,
        .headerHeight = 44,
        .header = header,
        .titleY = 38,
        .columns = {{u"R. br."_s, u"VLA:SH_VLASNIKA"_s, u"@n_4"_s, 0, 10},
                    {u"Gazdinstvo (prezime i ime)"_s, u"VLA:IME"_s, u"@s25"_s, 14},
                    {u"ID gazdinstva"_s, u"VLA:SHKVIRN"_s, u"@n_5b"_s, 70, 16},
                    {u"Broj uzoraka"_s, QString(), QString(), 100},
                    {u"Potpis"_s, QString(), QString(), 135}},
        .detailHeight = 8};
    report::ReportDefinition def = columns.definition();
    def.addBand(report::Band::reportFooter(24))
        .add(Item::text(0, 6, u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA:"_s))
        .add(Item::text(62, 6, Internal::recordingFirm()).bold())
        .add(Item::text(110, 16, u"Potpis i pečat:"_s));
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), def);
    print->view().orderByKey(VLASNICI::Key::Po_ShMesta);
    using C = data::Condition;
    print->setBaseFilter(C::compare(0, VLASNICI::F::SH_MESTA, C::Op::Equal, place)
                         && C::compare(0, VLASNICI::F::NEAKTIVAN, C::Op::Equal, 0)
                         && C::compare(0, VLASNICI::F::GOVEDA, C::Op::Equal, 1));
    return print;
}

namespace Internal {

namespace {

ui::ResponseCode printSchedule(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    data::Session &s = *call.session;
    s.setName(names::QspisakName, u"#zzz_spis_uzor"_s);
    // Dropped when the print ends, also when its output is not chosen.
    ui::ScopedWorkTable table(s, QSpisak::def());
    const ui::ProcessDeclaration look{.procedure = u"IspisSpiskaUzorkovanja"_s, .title = u"OBRADA U TOKU ..."_s,
                                      .look = ui::ProcessWindow::Look::ExecutingQuery, .cancellable = false,
                                      .doneText = QString(), .cancelledText = QString(),
                                      .failedMessage = [](const data::Result &r) {
                                          return QString::number(r.code()) + u"#A "_s + r.text();
                                      },
                                      .failedIcon = ui::MessageIcon::Exclamation};
    const QString place = s.record<MESTA>().SH_MESTA;
    ui::runProcess(look, [&](ui::ProcessRun &) { return fillSamplingSchedule(s, place); }, call.caller);
    std::unique_ptr<report::ViewReport> print = samplingSchedule(s, ui::AppState::instance().period().reportDate);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

ui::ResponseCode printDelivered(const ui::ProcedureCall &call)
{
    if (!call.session)
        return ui::ResponseCode::Cancelled;
    const MESTA &place = call.session->record<MESTA>();
    std::unique_ptr<report::ViewReport> print =
        deliveredSamples(*call.session, place.SH_MESTA, place.NAZIV, ui::AppState::instance().period().reportDate);
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

void registerSamplingLists(ui::ProcedureRegistry &registry)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    registry.add({u"IspisSpiskaUzorkovanja"_s, K::Report, S::CallersSession, &printSchedule});
    registry.add({u"EvPredatihUz"_s, K::Report, S::CallersSession, &printDelivered});
}

} // namespace Internal

} // namespace krave
