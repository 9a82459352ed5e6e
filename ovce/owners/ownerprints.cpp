#include "ownerprints.h"

#include "ovceowners.h"

#include "families/flock/owners/flockownerforms.h"
#include "families/flock/owners/flockownerprints.h"

#include "ovce_dict/tables/MESTA.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

namespace ovce {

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
    return common::flockOwnerForm<OwnerTables>(session, name, code, calculation);
}

common::SubsidyCalculation &subsidyCalculation()
{
    return common::flockSubsidyCalculation<OwnerTables>();
}

QByteArray ownerContract(data::Session &session)
{
    return common::flockOwnerContract<OwnerTables>(session);
}

void registerOwnerPrints(ui::ProcedureRegistry &r)
{
    common::registerFlockOwnerLists<OwnerTables>(r);
    common::registerFlockOwnerForms<OwnerTables>(r);
}

} // namespace ovce
