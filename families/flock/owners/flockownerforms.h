#pragma once
// The small ruminants' official forms over one owner, over the program's
// tables of flockowners.h (with `HoldingIds` and `ExtractItems`, the extract
// order's items) and its words: the subsidy request IspisPodsticaj, the
// priced one IspisPodsticajAP after its settings "PODSTICAJ"
// (PostavkePodsticaj: the extract item's head count, 7,000.00 a head, the
// copies; cancelled, nothing is printed), the land request IspisZahtevZem
// and the check note Ispis_koo_ovce, each for the owner in the session's
// buffer.
//
//     flock::registerFlockOwnerForms<Tables>(registry);

#include "flockowners.h"

#include "common/applications/subsidysettings.h"
#include "common/frame/workingyear.h"
#include "common/letters/officialforms.h"
#include "common/letters/ownerformreport.h"

#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"

#include <typeinfo>

namespace flock {

// The figures "PODSTICAJ" last left, kept while the program runs.
template<class T>
common::SubsidyCalculation &flockSubsidyCalculation()
{
    return ui::AppState::instance().keptInput<common::SubsidyCalculation>(
        QStringLiteral("owners.subsidyCalculation.") + QString::fromLatin1(typeid(T).name()));
}

// The official form `name` (Ispis_koo_ovce, IspisZahtevZem, IspisPodsticaj,
// IspisPodsticajAP) of owner `code`; the priced request with `calculation`.
template<class T>
std::unique_ptr<report::ViewReport> flockOwnerForm(data::Session &session, const QString &name, const QString &code,
                                                  const common::SubsidyCalculation &calculation = {})
{
    const FlockOwnerSetup &setup = T::setup();
    common::OwnerFormPrint p{.name = name, .options = setup.formWords, .owner = code,
                     .organisation = ui::AppState::instance().setting(QStringLiteral("NAZIVFIRME")).trimmed(),
                     .year = flockWorkingYear(), .calculation = calculation};
    if (name == QLatin1String("Ispis_koo_ovce")) {
        p.form = common::OfficialForm::Coordination;
        p.draw = [words = setup.checkWords](report::Band &page) { addFlockCheckForm(page, words); };
    } else if (name == QLatin1String("IspisPodsticaj")) {
        p.form = common::OfficialForm::Subsidy;
    } else if (name == QLatin1String("IspisPodsticajAP")) {
        p.form = common::OfficialForm::SubsidyCalculated;
    } else if (name == QLatin1String("IspisZahtevZem")) {
        p.document = {.title = QString(), .author = QStringLiteral("Grla"), .subject = QStringLiteral("IspisPodsticaj"),
                      .keywords = QStringLiteral("IspisPodsticaj")};
    }
    return common::ownerFormReport<typename T::Owners, typename T::Places, typename T::Offices, typename T::HoldingIds>(session, p);
}

// Whether "PODSTICAJ" asks the copies in a spin box: where the program's
// tables say `subsidyCopiesInSpinBox` (Ovce), else in an entry.
template<class T>
constexpr bool flockSubsidyCopiesInSpinBox()
{
    if constexpr (requires { T::subsidyCopiesInSpinBox; })
        return T::subsidyCopiesInSpinBox;
    else
        return false;
}

template<class T>
void registerFlockOwnerForms(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    const auto owner = [](const ui::ProcedureCall &call) {
        return call.session->record<typename T::Owners>().SH_VLASNIKA;
    };
    for (const char *name : {"Ispis_koo_ovce", "IspisZahtevZem", "IspisPodsticaj"})
        r.add(QString::fromLatin1(name), K::Report, S::CallersSession, [owner](const ui::ProcedureCall &call) {
            // The subsidy request is for the working year: without one nothing is printed.
            if (call.name == QLatin1String("IspisPodsticaj") && !common::workingYear(call.caller))
                return ui::ResponseCode::Cancelled;
            const auto print = flockOwnerForm<T>(*call.session, call.name, owner(call));
            return reportui::runReport(print->controller(), print->request(), call.caller);
        });
    // The priced request asks its figures first; its copies are its run's alone.
    r.add(QStringLiteral("IspisPodsticajAP"), K::Report, S::CallersSession, [owner](const ui::ProcedureCall &call) {
        // The year first, before its figures are asked.
        if (!common::workingYear(call.caller))
            return ui::ResponseCode::Cancelled;
        ui::ProcedureRegistry &procedures = ui::ProcedureRegistry::forCall(call);
        if (procedures.call(QStringLiteral("PostavkePodsticaj"), ui::RequestCode::None, call, call.caller)
            != ui::ResponseCode::Completed)
            return ui::ResponseCode::Cancelled;
        const auto print = flockOwnerForm<T>(*call.session, call.name, owner(call), flockSubsidyCalculation<T>());
        return reportui::runReport(print->controller(), print->request(), call.caller);
    });
    r.add(QStringLiteral("PostavkePodsticaj"), K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        const int animals = call.session ? call.session->record<typename T::ExtractItems>().BROJ_GRLA : 0;
        return common::subsidySettings(call, flockSubsidyCalculation<T>(), animals,
                                       {.amount = core::Decimal::fromUnits(700000, 2),
                                        .kinds = {},
                                        .copiesInSpinBox = flockSubsidyCopiesInSpinBox<T>(),
                                        .accepted = {}});
    });
}

} // namespace flock
