#pragma once
// Ovce's pedigree sheets, registered by the names the sheep lists, the
// flock window and the kinship windows call: the nine sheets (three of them,
// the second layout's ram sheets, answer that they are not defined), the two
// dispatchers and the two runs of many sheets.

#include "common/certificates/pdfrun.h"

#include <QtCore/QString>

class QWidget;

namespace data {
class Session;
}

namespace ui {
class ProcedureRegistry;
}

namespace ovce {

void registerPedigreeSheetProcedures(ui::ProcedureRegistry &registry);

// What MListGrla2PDF does, for a window that owns its output choice and its
// stop request: the sheet the sheep in the session's buffers gets, to its
// PDF file or (`printer`) to the printer. False, with `error` (and `path`,
// the file or the sheep's identifier), when it was not made: a file not
// written, a sheep no longer in the register, a sheet that is not defined.
bool writeDispatchedSheet(data::Session &session, bool printer, common::StopRequest *stop, QWidget *parent,
                          QString *path, QString *error);

} // namespace ovce
