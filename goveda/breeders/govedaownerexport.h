#pragma once
// ExportVlasnici of Goveda: the active cattle owners of the owner register
// (with its query) into "Grla_Vlasnici_<organisation>.txt" in the current
// folder, the name made safe; written under a temporary name and renamed once
// complete, so that a cancel or a failure leaves no file behind.

#include <QtCore/QString>

#include <functional>

namespace data { class Result; class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

// The export's file name for the organisation, safe in a folder.
QString ownerExportFileName(const QString &organisation);

// Writes the export to `path`; `cancelled` set when `keepGoing` said stop.
data::Result exportOwners(data::Session &session, const QString &path, const QString &query,
                          const std::function<bool(int percent)> &keepGoing, bool *cancelled);

namespace Internal {
void registerOwnerExport(ui::ProcedureRegistry &registry);
}

} // namespace goveda
