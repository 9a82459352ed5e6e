// The text export of the lambing register of a breed over Ovce's records.

#include "registerview.h"

#include "lambingprofile.h"

namespace ovce {

data::Result writeRegisterText(data::Session &session, const RegisterSelection &selection, const QString &path,
                               const std::function<bool(int)> &progress, bool *cancelled)
{
    return common::writeFlockRegisterText<LambingRecords>(session, selection, path, progress, cancelled);
}

} // namespace ovce
