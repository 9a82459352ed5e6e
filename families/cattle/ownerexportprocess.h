#pragma once
// The owners export of both cattle programs (ExportVlasnici) behind the
// process window: the file's name in the done and failed messages, the
// percentage done shown and a stop asked of the window handed to the writer.

#include "platform/data/error.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

#include <functional>

class QWidget;

namespace common::cattle {

// Called with the percentage done; false stops the export.
using OwnerExportProgress = std::function<bool(int percent)>;
using OwnerExportWrite = std::function<data::Result(const OwnerExportProgress &progress, bool *cancelled)>;

// Runs `write` for the file `name` under the process window of ExportVlasnici.
ui::ResponseCode runOwnerExportProcess(const QString &name, QWidget *caller, const OwnerExportWrite &write);

} // namespace common::cattle
