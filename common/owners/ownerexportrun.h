#pragma once
// ExportVlasnici's run: the owners export written under its file name in the
// program's folder, in its progress window with Cancel, the register's query
// taken from the caller's session; the outcome told ("Kreirana je datoteka ...",
// cancelled with the earlier file kept, or failed with what to do and the
// engine's words).
//
//     return common::runOwnerExport(call, name, u"Processing Records"_s, [&](path, query, keepGoing, cancelled) {...});

#include "platform/data/error.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>

namespace common {

using OwnerExporting = std::function<data::Result(const QString &path, const QString &query,
                                                  const std::function<bool(int)> &keepGoing, bool *cancelled)>;

// What a program declares of its export: the file's name, the folder it is
// written in, the progress window's title and its Cancel's tip, and what is told when the export is
// stopped (empty: ownerExportCancelledText).
struct OwnerExportDeclaration {
    QString name;
    QString folder;
    QString title;
    QString cancelledText;
    QString cancelTip = {};   // empty: the progress window's own
};

// The file takes its place only when the export ran to its end: stopped or
// failed, the earlier file of that name stays whole and the stop or the
// failure is told.
ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const OwnerExportDeclaration &declaration,
                                const OwnerExporting &exporting);

// A stopped export as it is told: the file `name` not made, the earlier one kept.
QString ownerExportCancelledText(const QString &name);

// A failed export as it is told: the file `name` of `folder` not made (an
// earlier one kept), what to do (a file not written, the owners not read),
// then the engine's words; where the failure was worded where it happened (a
// refused query, a locked or full database, a lost server) that wording.
QString ownerExportFailureText(const QString &name, const QString &folder, const data::Result &failure);

// `name` a file name of the data root; `title` the progress window's; a stop
// told by ownerExportCancelledText.
ui::ResponseCode runOwnerExport(const ui::ProcedureCall &call, const QString &name, const QString &title,
                                const OwnerExporting &exporting);

} // namespace common
