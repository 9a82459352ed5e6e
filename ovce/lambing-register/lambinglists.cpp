#include "lambinglists.h"

#include "lambingform.h"
#include "lambingprofile.h"

#include "families/flock/calvingregister/flockregister.h"

#include "families/flock/calvings/flockbirthlists.h"
#include "platform/data/session.h"
#include "platform/report/viewreport.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

QList<QPair<QString, QString>> duplicateLambIds(data::Session &session, qint32 from, qint32 to, QString *error)
{
    return common::flockDuplicateIds<LambingRecords>(session, from, to, error);
}

std::unique_ptr<report::ViewReport> servicesPrint(data::Session &session, const Ovce &ram, bool book,
                                                  const QString &query)
{
    return common::flockServicesPrint<LambingRecords>(session, ram, book, query);
}

ui::ListDeclaration lambingsList()
{
    return common::flockBirthsList<LambingRecords>();
}

void registerLambingLists(ui::ProcedureRegistry &registry)
{
    common::registerFlockBirthWindows<LambingRecords>(registry);
    common::registerFlockRegisterWindows<LambingRecords>(registry);
}

} // namespace ovce
