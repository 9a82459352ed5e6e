#include "ownerprints.h"

#include "ovceowners.h"

#include "common/owners/flockownerprints.h"

#include "common/applications/subsidysettings.h"
#include "common/letters/letterprint.h"
#include "common/letters/letterqueue.h"
#include "common/letters/ownercontract.h"
#include "common/letters/ownerformreport.h"
#include "common/owners/centralholdings.h"
#include "common/owners/holdinglistwindow.h"
#include "common/owners/organisationlink.h"
#include "common/owners/ownerlistprint.h"
#include "common/owners/ownerquery.h"
#include "common/owners/registrylink.h"
#include "ovce_dict/tables/Asist.h"
#include "ovce_dict/tables/GOOLOG.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/METODE.h"
#include "ovce_dict/tables/OOO.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/Trezor.h"
#include "ovce_dict/tables/Ugovori.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/pkpoIN.h"
#include "platform/data/condition.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "platform/report/reportengine.h"
#include "platform/report/row.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using report::Band;
using report::Item;
using C = data::Condition;
using J = data::View::Join;
using V = VLASNICI::Field;
using K = ui::ProcedureKind;
using S = ui::SessionUse;

QString setting(const char *name)
{
    return ui::AppState::instance().setting(QString::fromLatin1(name)).trimmed();
}

int workingYear()
{
    bool ok = false;
    const int year = setting("GODINA").toInt(&ok);
    return ok ? year : 0;
}

ui::ResponseCode run(report::ViewReport &print, const ui::ProcedureCall &call)
{
    return reportui::runReport(print.controller(), print.request(), call.caller);
}

QString ownerInBuffer(const ui::ProcedureCall &call)
{
    return call.session->record<VLASNICI>().SH_VLASNIKA;
}

} // namespace

QString listedPlace(const ui::ProcedureCall &call)
{
    return common::listedPlace(call, call.session->record<MESTA>().SH_MESTA);
}

std::unique_ptr<report::ViewReport> ownerListReport(data::Session &session, OwnerList kind, const QString &place,
                                                   const QString &query)
{
    return common::flockOwnerListReport<OwnerTables>(session, kind, place, query);
}

std::unique_ptr<report::ViewReport> ownerDataSheet(data::Session &session, const QString &code)
{
    return common::flockOwnerDataSheet<OwnerTables>(session, code);
}

std::unique_ptr<report::ViewReport> ownerForm(data::Session &session, const QString &name, const QString &code,
                                             const common::SubsidyCalculation &calculation)
{
    using F = common::OfficialForm;
    common::OwnerFormPrint p{.name = name, .options = {.animalKind = u"OVCE"_s, .species = u"OVACA"_s}, .owner = code,
                             .organisation = setting("NAZIVFIRME"), .year = workingYear(), .calculation = calculation};
    if (name == u"Ispis_koo_ovce"_s) {
        p.form = F::Coordination;
        p.draw = &common::addFlockCheckForm;
    } else if (name == u"IspisPodsticaj"_s) {
        p.form = F::Subsidy;
    } else if (name == u"IspisPodsticajAP"_s) {
        p.form = F::SubsidyCalculated;
    }
    return common::ownerFormReport<VLASNICI, MESTA, Sluzbe, HIDOVI>(session, p);
}

common::SubsidyCalculation &subsidyCalculation()
{
    static common::SubsidyCalculation values;
    return values;
}

QByteArray ownerContract(data::Session &session)
{
    return common::flockOwnerContract<OwnerTables>(session);
}

void registerOwnerPrints(ui::ProcedureRegistry &r)
{
    common::registerFlockOwnerLists<OwnerTables>(r);
    for (const char *name : {"Ispis_koo_ovce", "IspisZahtevZem", "IspisPodsticaj"})
        r.add(QString::fromLatin1(name), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
            auto print = ownerForm(*call.session, call.name, ownerInBuffer(call));
            return run(*print, call);
        });
    // The priced request asks its figures first; its copies are its run's alone.
    r.add(u"IspisPodsticajAP"_s, K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        ui::ProcedureRegistry &procedures = call.frame ? call.frame->procedures() : ui::ProcedureRegistry::program();
        if (procedures.call(u"PostavkePodsticaj"_s, ui::RequestCode::None, call, call.caller) != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        auto print = ownerForm(*call.session, call.name, ownerInBuffer(call), subsidyCalculation());
        return run(*print, call);
    });
    r.add(u"PostavkePodsticaj"_s, K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        const int animals = call.session ? call.session->record<IZVSTAV>().BROJ_GRLA : 0;
        return common::subsidySettings(call.caller, subsidyCalculation(), animals, core::Decimal::fromUnits(700000, 2))
                   ? ui::ResponseCode::Completed
                   : ui::ResponseCode::Cancelled;
    });
}

} // namespace ovce
