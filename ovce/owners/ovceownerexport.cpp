/*
 * Ties the shared flock owner export to Ovce's OwnerTables. Arguments and results pass through
 * unchanged, so the progress callback, the cancel flag and the returned error are the shared
 * export's own.
 */
#include "ovceownerexport.h"

#include "ovceowners.h"

using namespace Qt::StringLiterals;

namespace ovce {

QString ownerExportHeader()
{
    return common::flockOwnerExportHeader();
}

QString ownerExportFileName(const QString &organisation)
{
    return common::flockOwnerExportFileName(organisation);
}

data::Result exportOwners(data::Session &session, const QString &path, const QString &query,
                          const std::function<bool(int percent)> &keepGoing, bool *cancelled)
{
    return common::exportFlockOwners<OwnerTables>(session, path, query, keepGoing, cancelled);
}

} // namespace ovce
