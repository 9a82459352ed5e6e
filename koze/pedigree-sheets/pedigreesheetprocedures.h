#pragma once
// Koze's pedigree certificates: the buck's and the doe's, each to the
// preview, a PDF file or the printer, the second layout's placeholders, the
// two dispatchers and the two runs of many certificates.
//
//     registerPedigreeSheetProcedures(registry);

#include "common/certificates/sheetreport.h"

class QWidget;

namespace data {
class Session;
}

namespace ui {
class ProcedureRegistry;
}

namespace koze {

// The dispatched certificate of the goat in the session's buffers for the
// printer or its PDF file; false with the reason when none was made. A
// printed certificate of a second-layout office is none at all: nothing is
// made and the goat counts as handled.
bool writeDispatchedSheet(data::Session &session, bool printer, common::StopRequest *stop, QWidget *parent,
                          QString *path = nullptr, QString *error = nullptr);

void registerPedigreeSheetProcedures(ui::ProcedureRegistry &registry);

} // namespace koze
