/*
 * Registers the goat certificates by name and sends a request to the right one. A dispatcher asks
 * dispatchedSheetProcedure() for a name and calls it through the registry, while the runs of many
 * certificates look the name up in kSheets and print directly. Both ways end in printGoatSheet(),
 * which works on the goat in the session's buffers. An empty name means that no certificate is
 * due: a dispatcher answers Cancelled, but a run counts the goat as done.
 */
#include "procedures.h"

#include "ownersheets.h"
#include "sheetruns.h"
#include "sheets.h"

#include "common/certificates/flocksheetruns.h"
#include "common/frame/ruminantsettings.h"

#include "koze_dict/tables/EIZVODO.h"

#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

using Out = common::SheetOutput;

// One certificate procedure: its registered name, whose certificate it is and where it goes.
struct SheetName
{
    const char *name;
    GoatSheet sheet;
    Out output;
};

const SheetName kSheets[] = {{"MListJarac", GoatSheet::Buck, Out::Preview},
                             {"MlistJaracPDF", GoatSheet::Buck, Out::Pdf},
                             {"MListJaracPrinter", GoatSheet::Buck, Out::Printer},
                             {"MListKoza", GoatSheet::Doe, Out::Preview},
                             {"MListKozaPDF", GoatSheet::Doe, Out::Pdf},
                             {"MListKozaPrinter", GoatSheet::Doe, Out::Printer}};

// Case is ignored, so MListJaracPDF finds the entry spelled MlistJaracPDF. Null means the name is
// not one of the six written certificates.
const SheetName *sheetNamed(const QString &procedure)
{
    for (const SheetName &s : kSheets)
        if (procedure.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

ui::ResponseCode runSheet(const ui::ProcedureCall &call, const SheetName &sheet)
{
    common::StopRequest stop;
    QString error;
    const ui::ResponseCode response =
        printGoatSheet(*call.session, sheet.sheet, sheet.output, &stop, call.caller, &error);
    // The message depends on the error text and not on the response, which is returned as it came.
    // The two-argument arg() fills both places at once, so a percent sign in the file name is not
    // taken for a placeholder.
    if (!error.isEmpty())
        ui::MessageBox::show(u"Nije kreirana datoteka %1: %2"_s.arg(
                                 currentSheetFile(*call.session, sheet.sheet, sheet.output), error),
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    return response;
}

ui::ResponseCode dispatch(ui::ProcedureRegistry &r, const ui::ProcedureCall &call, Out output)
{
    const QString procedure = dispatchedSheetProcedure(*call.session, output);
    if (procedure.isEmpty())
        return ui::ResponseCode::Cancelled;
    // Called by name through the registry, so the certificate runs just as if it had been chosen
    // directly, message included.
    return r.call(procedure, ui::RequestCode::None, call, call.caller);
}

} // namespace

common::FlockLineRunSetup goatLineRunSetup()
{
    return {.folderText = u"U folderu C:/TOLVENK/MLIST bice kreirani maticni listovi u PDF formatu."_s,
            .sentTable = QString::fromLatin1(EIZVODO::def().label),
            .organisationSetting = QString::fromLatin1(common::ruminantSettings::kRegistrationNumber)};
}

bool writeDispatchedSheet(data::Session &session, bool printer, common::StopRequest *stop, QWidget *parent,
                          QString *path, QString *error)
{
    const Out output = printer ? Out::Printer : Out::Pdf;
    const QString procedure = dispatchedSheetProcedure(session, output);
    const QString id = session.record<Ovce>().ACS.trimmed();
    // The path starts as the goat's identifier, so a caller has something to name the goat by even
    // when no file is made. For a PDF it is replaced below by the file name.
    if (path)
        *path = id;
    if (procedure.isEmpty())
        return true;
    // The second layout's names are not in kSheets, so one of them dispatched here ends in this
    // message and false.
    const SheetName *sheet = sheetNamed(procedure);
    if (!sheet) {
        if (error)
            *error = u"The Procedure %1 has not been defined."_s.arg(procedure);
        return false;
    }
    if (path && output == Out::Pdf)
        *path = currentSheetFile(session, sheet->sheet, output);
    QString failure;
    // The response is dropped; an empty failure text alone decides that the goat was handled.
    printGoatSheet(session, sheet->sheet, output, stop, parent, &failure);
    if (failure.isEmpty())
        return true;
    if (error)
        *error = failure;
    return false;
}

void registerPedigreeSheetProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // The lambda keeps a reference to the table entry, which is valid after the loop because
    // kSheets has static storage.
    for (const SheetName &sheet : kSheets)
        r.add(QString::fromLatin1(sheet.name), K::Report, S::CallersSession,
              [&sheet](const ui::ProcedureCall &call) { return runSheet(call, sheet); });
    // The second layout's certificates are declared, not written.
    for (const QString &name : {u"MListKozaBG"_s, u"MListKozaBGPDF"_s, u"MListJaracBGPDF"_s})
        r.add(name, K::Report, S::CallersSession,
              [name](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(name); });
    // The dispatchers call back into the registry that holds them, so it has to stay at the same
    // address while they are registered.
    r.add(u"MListGrla"_s, K::Process, S::CallersSession,
          [&r](const ui::ProcedureCall &call) { return dispatch(r, call, Out::Preview); });
    r.add(u"MListGrla2PDF"_s, K::Process, S::CallersSession,
          [&r](const ui::ProcedureCall &call) { return dispatch(r, call, Out::Pdf); });
    registerOwnerSheets(r);
    const common::FlockSheetWriter write = [](data::Session &session, bool printer, common::StopRequest *stop,
                                              QWidget *parent, QString *path, QString *error) {
        return writeDispatchedSheet(session, printer, stop, parent, path, error);
    };
    common::registerFlockSheetRuns<GoatRunTables>(r, write, u"Ispis matičnih listova u PDF formatu"_s);
    common::registerFlockLineRuns<GoatRunTables>(r, write, goatLineRunSetup());
}

} // namespace koze
