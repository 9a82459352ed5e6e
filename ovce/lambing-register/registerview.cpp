// The lambing register of a breed: common/calvingregister's register view,
// prints and export over Ovce's records.

#include "registerview.h"

#include "lambingprofile.h"

using namespace Qt::StringLiterals;

namespace ovce {

RegisterParent findRegisterParent(data::Session &session, const QString &id, const QString &owner, const QString &tattoo)
{
    return common::findFlockRegisterParent<LambingRecords>(session, id, owner, tattoo);
}

QString lambNote(const QString &remark, const QString &use, const QString &lamb)
{
    return common::flockYoungNote(remark, use, lamb);
}

void joinRegisterView(data::View &view)
{
    common::joinFlockRegisterView<LambingRecords>(view);
}

data::Result writeRegisterText(data::Session &session, const RegisterSelection &selection, const QString &path,
                               const std::function<bool(int)> &progress, bool *cancelled)
{
    return common::writeFlockRegisterText<LambingRecords>(session, selection, path, progress, cancelled);
}

RegisterLayout registerLayout(const QString &office, qint32 from)
{
    return common::flockRegisterLayout(office, from);
}

std::unique_ptr<report::ViewReport> registerPrint(data::Session &session, RegisterLayout layout,
                                                  const RegisterSelection &selection, int copies)
{
    return common::flockRegisterPrint<LambingRecords>(session, layout, selection, copies);
}

QString missingKeysMessage(int rows)
{
    return common::flockMissingKeysMessage(rows);
}

} // namespace ovce
