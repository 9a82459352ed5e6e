/*
 * Describes Koze's certificates in one table and hands it to the shared flock code, which
 * registers the procedures and writes the dispatched certificate. Single certificates and the runs
 * of many thus use the same names, content and print function. The goat is the one in the
 * session's Ovce buffer, so that record must be current before a certificate is written. The
 * owner's lists are registered along with them.
 */
#include "pedigreesheetprocedures.h"

#include "ownersheets.h"
#include "sheetruns.h"
#include "sheets.h"

#include "families/flock/certificates/flocksheetprocedures.h"
#include "families/flock/certificates/flocksheetruns.h"
#include "common/frame/ruminantsettings.h"

#include "koze_dict/tables/EIZVODO.h"

#include "platform/data/session.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using Out = common::SheetOutput;

// The buck's and the doe's certificates; the second layout's are declared,
// not written. A dispatch to no certificate (a printed one of a second-layout
// office) makes nothing and counts as done; a goat no longer in the register
// is the report's "No Records".
const flock::FlockSheetProcedures<GoatSheet> &sheetProcedures()
{
    // Built once on first use and returned by reference afterwards, so registered procedures can
    // refer to it until the program ends. Each entry ties a procedure name to a certificate and an
    // output. The names are spelled as callers use them, including the small l in MlistJaracPDF.
    static const flock::FlockSheetProcedures<GoatSheet> p{
        .sheets = {{"MListJarac", GoatSheet::Buck, Out::Preview},
                   {"MlistJaracPDF", GoatSheet::Buck, Out::Pdf},
                   {"MListJaracPrinter", GoatSheet::Buck, Out::Printer},
                   {"MListKoza", GoatSheet::Doe, Out::Preview},
                   {"MListKozaPDF", GoatSheet::Doe, Out::Pdf},
                   {"MListKozaPrinter", GoatSheet::Doe, Out::Printer}},
        .content = [](data::Session &session, GoatSheet sheet) { return sheetContent(session, sheet); },
        .print = [](data::Session &session, GoatSheet sheet, const common::SheetContent &content, Out output,
                    common::StopRequest *stop, QWidget *parent, QString *error) {
            return printGoatSheet(session, sheet, content, output, stop, parent, error);
        },
        .file = &currentSheetFile,
        .dispatched = &dispatchedSheetProcedure,
        .animalId = [](data::Session &session) { return session.record<Ovce>().ACS.trimmed(); },
        .declared = {u"MListKozaBG"_s, u"MListKozaBGPDF"_s, u"MListJaracBGPDF"_s},
        .noneIsDone = true,
        .noRecordsTold = true};
    return p;
}

} // namespace

// Settings for the line runs: the text about the folder, the table named by EIZVODO's label, the
// setting that holds the organisation's registration number and the icon for a stop.
flock::FlockLineRunSetup goatLineRunSetup()
{
    return {.folderText = u"U folderu C:/TOLVENK/MLIST bice kreirani maticni listovi u PDF formatu."_s,
            .sentTable = QString::fromLatin1(EIZVODO::def().label),
            .organisationSetting = QString::fromLatin1(common::ruminantSettings::kRegistrationNumber),
            .stopIcon = ui::MessageIcon::Exclamation};
}

flock::FlockSheetRunWords goatSheetRunWords()
{
    return {.title = u"Ispis matičnih listova u PDF formatu"_s, .stopIcon = ui::MessageIcon::Exclamation};
}

// Works on whichever goat the session holds and passes the result through unchanged, so a run has
// to load each goat before calling it.
bool writeDispatchedSheet(data::Session &session, bool printer, common::StopRequest *stop, QWidget *parent,
                          QString *path, QString *error)
{
    return flock::writeFlockSheet(sheetProcedures(), session, printer, stop, parent, path, error);
}

void registerPedigreeSheetProcedures(ui::ProcedureRegistry &r)
{
    flock::registerFlockSheetProcedures(r, sheetProcedures());
    registerOwnerSheets(r);
    // Both kinds of run get this same writer, so a goat is dispatched alike in either. The table
    // reference stays inside writeDispatchedSheet() and the runs need not know about it.
    const flock::FlockSheetWriter write = [](data::Session &session, bool printer, common::StopRequest *stop,
                                              QWidget *parent, QString *path, QString *error) {
        return writeDispatchedSheet(session, printer, stop, parent, path, error);
    };
    // The runs differ in their settings: the sheet runs take a title and icon, the line runs the
    // fuller setup above.
    flock::registerFlockSheetRuns<KozeTables>(r, write, goatSheetRunWords());
    flock::registerFlockLineRuns<KozeTables>(r, write, goatLineRunSetup());
}

} // namespace koze
