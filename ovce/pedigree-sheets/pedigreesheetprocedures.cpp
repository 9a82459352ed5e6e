/*
 * Describes Ovce's pedigree sheets in one table and leaves the registering and writing to the
 * flock family's shared code. The table pairs procedure names with a sheet kind and an output, and
 * carries the callbacks that build the content, print it, name the file and choose the sheet.
 * Registration and the direct writer use the same table, so they cannot disagree about a name. The
 * callbacks take the sheep from the session they are given, so its buffers must be filled before a
 * call.
 */
#include "pedigreesheetprocedures.h"

#include "batchwindows.h"
#include "sheets.h"

#include "ovce_dict/tables/Ovce.h"

#include "families/flock/certificates/flocksheetprocedures.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using Out = common::SheetOutput;

// The nine sheets; the second layout's ram sheets are declared, not written.
// A dispatch to no sheet is a sheet not defined.
const flock::FlockSheetProcedures<SheetKind> &sheetProcedures()
{
    // Being static, the table is built on the first call and lives until the program ends, so a
    // reference to it stays valid after this function returns.
    static const flock::FlockSheetProcedures<SheetKind> p{
        .sheets = {{"MListOvca", SheetKind::Ewe, Out::Preview},
                   {"MlistOvca2PDF", SheetKind::Ewe, Out::Pdf},
                   {"MListOvca2Printer", SheetKind::Ewe, Out::Printer},
                   {"MListOvcaBG", SheetKind::EweSecond, Out::Preview},
                   {"MlistOvcaBG2PDF", SheetKind::EweSecond, Out::Pdf},
                   {"MlistOvcaBG2Printer", SheetKind::EweSecond, Out::Printer},
                   {"MListOvna", SheetKind::Ram, Out::Preview},
                   {"MlistOvna2PDF", SheetKind::Ram, Out::Pdf},
                   {"MListOvna2Printer", SheetKind::Ram, Out::Printer}},
        .content = [](data::Session &session, SheetKind kind) { return sheetContent(session, kind); },
        .print = [](data::Session &session, SheetKind kind, const common::SheetContent &content, Out output,
                    common::StopRequest *stop, QWidget *parent, QString *error) {
            return printSheepSheet(session, kind, content, output, stop, parent, error);
        },
        .file = [](data::Session &session, SheetKind, Out) { return currentSheetFile(session); },
        .dispatched = &dispatchedSheetProcedure,
        .animalId = [](data::Session &session) { return session.record<Ovce>().ACS.trimmed(); },
        .declared = {u"MListOvnaBG"_s, u"MlistOvnaBG2PDF"_s, u"MListOvnaBG2Printer"_s}};
    return p;
}

} // namespace

bool writeDispatchedSheet(data::Session &session, bool printer, common::StopRequest *stop, QWidget *parent,
                          QString *path, QString *error)
{
    return flock::writeFlockSheet(sheetProcedures(), session, printer, stop, parent, path, error);
}

void registerPedigreeSheetProcedures(ui::ProcedureRegistry &r)
{
    flock::registerFlockSheetProcedures(r, sheetProcedures());
    // The runs are registered apart from the table; their callback comes back to
    // writeDispatchedSheet above.
    registerSheetRuns(r);
}

} // namespace ovce
