#pragma once
// The flock programs' owners export (ExportVlasnici).

#include "common/letters/ownerexport.h"
#include "common/owners/ownerexportrun.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>

#include <functional>

namespace flock {

// ExportVlasnici's rows: the active owners of the species the query lets
// through, by code, into `path` (replacing the older file only when finished).
template<class T>
data::Result exportFlockOwners(data::Session &session, const QString &path, const QString &query,
                               const std::function<bool(int percent)> &keepGoing = {}, bool *cancelled = nullptr)
{
    using Owners = typename T::Owners;
    const common::OwnerExportLayout layout{.speciesFlag = T::setup().profile->speciesFlag,
                                   .orderKey = Owners::Key::PO_SHVLASNIKA,
                                   .header = T::setup().exportHeader,
                                   .labCode = false,
                                   .commaQuoting = false,
                                   .lineLimit = 1024,
                                   .emptyZeroDate = true};
    return common::replaceWithOwnerExport<Owners, typename T::Places, typename T::Offices>(session, path, query, layout,
                                                                                   keepGoing, cancelled);
}

// ExportVlasnici: "Vlasnici_<organisation>.txt" in the data root, in its progress window.
ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const common::OwnerExporting &exporting);
QString flockOwnerExportFileName(const QString &organisation);
// The working year (the setting GODINA; 0 when it is none).
int flockWorkingYear();
// The export's header line: the 13 fields' names.
QString flockOwnerExportHeader();

} // namespace flock
