// The official forms over the owner row (with the place and the office), one
// page limited to the owner in the session's buffer; the suckler cows' list
// over the owner's animals in the order of their four-character code.

#include "subsidies.h"
#include "applications.h"

#include "common/applications/applicant.h"
#include "common/applications/subsidysettings.h"
#include "common/frame/workingyear.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/IZVSTAV.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

using C = data::Condition;
using report::Item;
using report::Band;

// Keeps the first part of each pair that holdingsOf returns, in the order given. `count` is passed
// on as the number of holdings asked for.
QStringList holdingIds(data::Session &session, const QString &owner, int count)
{
    QStringList out;
    for (const auto &h : common::applications::holdingsOf(session, applicantTables().holdings, owner, count))
        out << h.first;
    return out;
}

// The name serves both as the key in the registry and as the name of the report definition, so the
// two cannot drift apart. The last form leaves the switch and takes the return below it, which
// gives every path a value; a form added to the enumeration without a case would also end up
// there.
QString procedureOf(common::OfficialForm form)
{
    using F = common::OfficialForm;
    switch (form) {
    case F::LandRequest: return u"IspisZahtevZem"_s;
    case F::Coordination: return u"IspisKoordinacija"_s;
    case F::Subsidy: return u"IspisPodsticaj"_s;
    case F::SubsidyCalculated: return u"IspisPodsticajAP"_s;
    case F::SucklerSubsidy: return u"IspisPodsticajDoj"_s;
    case F::SucklerSubsidyCalculated: break;
    }
    return u"IspisPodsticajAP_D"_s;
}

// The layout of the suckler cows' list. Plain names such as REDNI and NAZIVFIRME are start values
// set by sucklerCowsReport, while the VLA:, MES: and GRL: fields come from the view it joins; a
// field added here needs its source there.
report::ReportDefinition sucklerCowsDefinition()
{
    report::ReportDefinition def(u"SpisakPodsticajDoj"_s);
    Band &header = def.addBand(Band::pageHeader(40));
    header.add(Item::field(0, 0, u"NAZIVFIRME"_s, u"@s64"_s).bold());
    header.add(Item::field(0, 5, u"ADRESAFIRME"_s, u"@s64"_s));
    header.add(Item::field(0, 10, u"MESTOFIRME"_s, u"@s64"_s));
    header.add(Item::field(110, 0, u"VLA:IME"_s, u"@s25"_s).bold());
    header.add(Item::field(110, 5, u"VLA:ADRESA"_s, u"@s25"_s));
    header.add(Item::field(110, 10, u"MES:NAZIV"_s, u"@s25"_s));
    header.add(Item::text(0, 20, u"Spisak grla za koje se ostvaruje pravo na podsticaje za krave dojilje"_s).bold());
    // The box starts at 29 and is 10 high, so it ends at 39, just inside the header band of 40.
    header.add(Item::box(0, 29, 180, 10));
    // The title positions go with the columns of the detail band at 0, 20, 80 and 130, so a column
    // has to be moved in both places.
    const struct { double x; const char *text; } titles[] = {
        {1, "Red. br."}, {20, "RASA GRLA"}, {80, "ID BROJ ŽIVOTINJE"}, {130, "BROJ PASOŠA"}};
    // The titles hold letters outside ASCII, such as Ž and Š, so they are read as UTF-8.
    for (const auto &t : titles)
        header.add(Item::text(t.x, 32, QString::fromUtf8(t.text)).bold());
    // The group gives the footer its place and the count its scope. As the report is limited to
    // one owner, there is one group and the footer closes the list.
    def.addGroup({.name = u"owner"_s, .fields = {u"GRL:SH_VLASNIKA"_s}});
    Band &detail = def.addBand(Band::detail(6));
    detail.add(Item::field(0, 0, u"REDNI"_s, u"@n6"_s).width(14).align(report::Align::Right));
    detail.add(Item::field(20, 0, u"GRL:RASA"_s, u"@s25"_s));
    detail.add(Item::field(80, 0, u"GRL:IDG"_s, u"@s14"_s));
    detail.add(Item::field(130, 0, u"GRL:BRPASOSA"_s, u"@s12"_s));
    Band &footer = def.addBand(Band::groupFooter(u"owner"_s, 70));
    footer.add(Item::text(0, 3, u"Ukupno grla:"_s).bold());
    footer.add(Item::total(30, 3, report::TotalKind::Count, u"GRL:IDG"_s, u"@n4"_s).over(report::TotalScope::Group, u"owner"_s));
    // The lowest texts stand at 58 and their lines at 68, inside the footer band of 70. A further
    // row of signatures needs a higher band.
    const struct { double x, y; const char *text; } signatures[] = {
        {0, 20, "Fizičko lice/preduzetnik podnosilac"}, {110, 20, "Mesto i datum zahteva"},
        {0, 40, "Pravno lice - podnosilac zahteva"},   {110, 40, "Mesto i datum"},
        {0, 58, "M. P."},                              {110, 58, "Potpis odgovornog lica"}};
    for (const auto &s : signatures) {
        footer.add(Item::text(s.x, s.y, QString::fromUtf8(s.text)));
        // Each line runs 10 below its text and is 65 long; the right-hand ones go from 110 to 175.
        footer.add(Item::line(s.x, s.y + 10, s.x + 65, s.y + 10));
    }
    def.addBand(Band::pageFooter(8)).items = report::pageNumberFooter(u"Page "_s);
    return def;
}

// Runs one official form. The working year is checked before the report is built, because
// officialFormReport reads the held year into GODINA. The forms that are no subsidy request skip
// the check and print with 0 when no year is held.
ui::ResponseCode runForm(const ui::ProcedureCall &call, common::OfficialForm form,
                         const common::SubsidyCalculation &calculation = {})
{
    // A subsidy request is for the working year: without one it would ask for the year 0000.
    if (common::isSubsidy(form) && !common::workingYear(call.caller))
        return ui::ResponseCode::Cancelled;
    auto print = officialFormReport(*call.session, form, calculation);
    // A priced request's copies are its run's alone.
    return reportui::runReport(print->controller(), print->request(), call.caller);
}

} // namespace

// Builds the report without running it. The owner is taken from the VLASNICI buffer at this
// moment, so the buffer must hold the wanted row before the call.
std::unique_ptr<report::ViewReport> officialFormReport(data::Session &session, common::OfficialForm form,
                                                      const common::SubsidyCalculation &calculation)
{
    report::ReportDefinition def(procedureOf(form));
    def.page.margins = QMarginsF(15, 15, 15, 15);
    // With margins of 15 above and below, a band of 267 fills the 297 of an A4 page, so one owner
    // takes one page. Margins and band height have to change together.
    Band &page = def.addBand(Band::detail(267));
    // The request for quality breeding animals is a Serbian Cyrillic form: its
    // own texts print in Cyrillic, the owner's values over them as they are.
    const bool cyrillic = form == common::OfficialForm::Subsidy || form == common::OfficialForm::SubsidyCalculated;
    common::addOfficialForm(page, form, {.animalKind = u"GOVEDA - tovna"_s, .species = u"GOVEDA"_s, .cyrillic = cyrillic});
    auto print = std::make_unique<report::ViewReport>(session, VLASNICI::def(), def);
    data::View &view = print->view();
    using J = data::View::Join;
    // Outer joins keep the owner's row when the place or the office is missing; an inner join
    // would then leave the form without a record.
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}});
    // The last argument is the position of the table joined from: the owners are 0, so the office
    // hangs on the places, which are 1.
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, 1);
    view.orderByKey(VLASNICI::Key::Po_ShVlasnika);
    print->setBaseFilter(C::compare(0, VLASNICI::F::SH_VLASNIKA.index, C::Op::Equal,
                                    session.record<VLASNICI>().SH_VLASNIKA.trimmed()));
    const bool priced = common::isCalculated(form);
    // The total is worked out in decimals, with the number of animals as a whole number: 12
    // animals at 150.00 give 1800.00.
    print->setStartValues(
        {{u"FIRMA"_s, ui::AppState::instance().setting(u"NAZIVFIRME"_s).trimmed()},
         {u"GODINA"_s, common::heldWorkingYear().value_or(0)},
         {u"BROJ_GRLA"_s, calculation.animals},
         {u"IZNOS_PO_GRLU"_s, QVariant::fromValue(calculation.amount)},
         {u"UKUPNO"_s, QVariant::fromValue(calculation.amount * core::Decimal::fromUnits(calculation.animals, 0))}});
    // A priced form asks for at least one copy, so 0 or a negative number becomes 1; the other
    // forms ignore the calculation's copies.
    print->request().copies = priced ? std::max(1, calculation.copies) : 1;
    // The handler keeps this plain pointer and does not own the session, so the session must live
    // at least as long as the returned report.
    data::Session *s = &session;
    // Session pointer and form are captured by value because the handler runs after this function
    // has returned.
    print->onRecord([s, form](report::ReportEngine &engine, const report::Row &row) {
        // The land request names the owner's own holding as the object; the
        // subsidy requests take five holdings read, with room for three.
        const QStringList holdings = form == common::OfficialForm::LandRequest
                                         ? QStringList{row.value(u"VLA:HID"_s).toString().trimmed()}
                                         : holdingIds(*s, row.value(u"VLA:SH_VLASNIKA"_s).toString(), 5);
        common::setOfficialFormValues(engine, row, form, holdings);
    });
    return print;
}

// The owner comes from the VLASNICI buffer at the time of the call. In the filter a missing JUNICA
// counts as 0 and a missing STATUS or POL as blank, so such an animal stays on the list, whereas a
// missing VRSTA fails the comparison and drops it.
std::unique_ptr<report::ViewReport> sucklerCowsReport(data::Session &session, const QString &query)
{
    auto print = std::make_unique<report::ViewReport>(session, GRLA::def(), sucklerCowsDefinition());
    data::View &view = print->view();
    using J = data::View::Join;
    view.join(VLASNICI::def(), J::LeftOuter, {{GRLA::F::SH_VLASNIKA.index, VLASNICI::F::SH_VLASNIKA.index}});
    // The chain runs animal (0), owner (1), place (2), office (3); the last argument names the
    // table each join starts from. Inserting a join in between shifts these numbers.
    view.join(MESTA::def(), J::LeftOuter, {{VLASNICI::F::SH_MESTA.index, MESTA::F::SH_MESTA.index}}, 1);
    view.join(Sluzbe::def(), J::LeftOuter, {{MESTA::F::SH_SLUZBE.index, Sluzbe::F::SH_SLUZBE.index}}, 2);
    view.orderByKey(GRLA::Key::Po_vlasniku_cs4);
    // Cows of the suckler herd: no heifers, bulls or culled animals.
    print->setBaseFilter(
        C::compare(0, GRLA::F::SH_VLASNIKA.index, C::Op::Equal, session.record<VLASNICI>().SH_VLASNIKA.trimmed())
        && C::sql(u"COALESCE({t0}.JUNICA, 0) = 0 AND COALESCE({t0}.STATUS, '') <> :culled AND {t0}.VRSTA = :kind "
                  "AND COALESCE({t0}.POL, '') <> :male"_s,
                  {{u"culled"_s, u"I"_s}, {u"kind"_s, u"Dojilje"_s}, {u"male"_s, u"M"_s}}));
    ui::AppState &state = ui::AppState::instance();
    // REDNI starts at 0 and is raised by the record handler below, so the first animal gets number
    // 1.
    print->setStartValues({{u"NAZIVFIRME"_s, state.setting(u"NAZIVFIRME"_s).trimmed()},
                           {u"ADRESAFIRME"_s, state.setting(u"ADRESA"_s).trimmed()},
                           {u"MESTOFIRME"_s, state.setting(u"MESTO"_s).trimmed()}, {u"REDNI"_s, 0}});
    print->onRecord([](report::ReportEngine &e, const report::Row &) {
        e.setValue(u"REDNI"_s, e.value(u"REDNI"_s).toInt() + 1);
    });
    // The list's query is handed over apart from the base filter, which holds the owner and herd
    // conditions.
    print->request().pendingFilter = query;
    return print;
}

// The match is exact and heeds case: "Dojilje" gives the suckler form, while "Tovne", "Autohtone"
// or an empty kind gives the other. The names returned must be those that procedureOf registers.
QString pricedSubsidyFor(const QString &kind)
{
    return kind == u"Dojilje"_s ? u"IspisPodsticajAP_D"_s : u"IspisPodsticajAP"_s;
}

// The search starts at the caller's top-level window and goes through all its children, so the box
// is found wherever it sits, provided its object name is DOJILJE. No caller or no such box counts
// as not ticked.
bool sucklersChecked(const QWidget *caller)
{
    const QWidget *window = caller ? caller->window() : nullptr;
    const QCheckBox *box = window ? window->findChild<QCheckBox *>(u"DOJILJE"_s) : nullptr;
    return box && box->isChecked();
}

// Hands out a reference to the one kept object, not a copy: the settings window is given it to
// work on, and the priced requests read it when they print.
common::SubsidyCalculation &subsidyCalculation()
{
    return ui::AppState::instance().keptInput<common::SubsidyCalculation>(QStringLiteral("goveda.subsidies.subsidyCalculation"));
}

namespace Internal {

void registerSubsidies(ui::ProcedureRegistry &registry)
{
    using F = common::OfficialForm;
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The lambda takes `form` by value, as the loop variable is gone when the procedure is called.
    for (F form : {F::LandRequest, F::Coordination, F::Subsidy, F::SucklerSubsidy})
        registry.add(procedureOf(form), K::Report, S::CallersSession,
                     [form](const ui::ProcedureCall &call) { return runForm(call, form); });
    // The calculation is fetched inside the handler, at each call, so a print uses the values as
    // they stand then and not those at registration.
    for (F form : {F::SubsidyCalculated, F::SucklerSubsidyCalculated})
        registry.add(procedureOf(form), K::Report, S::CallersSession,
                     [form](const ui::ProcedureCall &call) { return runForm(call, form, subsidyCalculation()); });
    // The query the caller handed over narrows the list within the owner's suckler cows.
    registry.add(u"SpisakPodsticajDoj"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        auto print = sucklerCowsReport(*call.session, call.handed.query);
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
    // Picks the request by the box and starts it by name through the registry, so it runs through
    // the same handler, working year check included, as a direct call. The caller is passed on
    // because that check uses it.
    registry.add(u"PrijavaPodsticajaPoVrsti"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        return ui::ProcedureRegistry::program().call(
            sucklersChecked(call.caller) ? u"IspisPodsticajDoj"_s : u"IspisPodsticaj"_s, ui::RequestCode::None, call,
            call.caller, call.handed);
    });
    registry.add(u"SpisakPodsticajaPoVrsti"_s, K::Process, S::CallersSession, [](const ui::ProcedureCall &call) {
        if (!sucklersChecked(call.caller))
            return ui::ProcedureRegistry::notDefined(u"SpisakPodsticaj"_s);
        // `handed` must go along, as the list reads its query from there.
        return ui::ProcedureRegistry::program().call(u"SpisakPodsticajDoj"_s, ui::RequestCode::None, call, call.caller,
                                                     call.handed);
    });
    // Asks for the values of a priced request and starts the print for the kind chosen. The lambda
    // below holds `call` by reference, so it must not be kept beyond this handler.
    registry.add(u"PostavkePodsticaj"_s, K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        // The number of animals comes from the session's IZVSTAV buffer, or is 0 without a
        // session.
        const int animals = call.session ? call.session->record<IZVSTAV>().BROJ_GRLA : 0;
        // The print chosen by the kind runs before the window closes.
        const common::SubsidySettingsAsk ask{
            .kinds = {u"Tovne"_s, u"Dojilje"_s, u"Autohtone"_s},
            .accepted = [&call](const QString &kind, QWidget *window) {
                (void)ui::ProcedureRegistry::program().call(pricedSubsidyFor(kind), ui::RequestCode::None, call, window);
            }};
        // The window gets the same kept object that the priced handlers read, which is how its
        // values reach the print; a copy passed here would cut that link.
        return common::subsidySettings(call, subsidyCalculation(), animals, ask);
    });
}

} // namespace Internal

} // namespace goveda
