/*
 * Maps procedure names to a sheet kind and an output, and registers and runs them. A sheet called
 * by name goes through runSheet, which tells a failure in a message box. The two dispatchers first
 * ask which procedure suits the session's sheep and then call that name through the registry.
 * writeDispatchedSheet makes the same choice without the registry and hands a failure back as
 * text, so that its caller decides how to tell it.
 */
#include "procedures.h"

#include "batchwindows.h"
#include "sheets.h"

#include "ovce_dict/tables/Ovce.h"

#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

using Out = common::SheetOutput;

struct SheetName
{
    const char *name;
    SheetKind kind;
    Out output;
};

// The registered procedures keep references to these elements, so the table needs static storage.
const SheetName kSheets[] = {
    {"MListOvca", SheetKind::Ewe, Out::Preview},         {"MlistOvca2PDF", SheetKind::Ewe, Out::Pdf},
    {"MListOvca2Printer", SheetKind::Ewe, Out::Printer}, {"MListOvcaBG", SheetKind::EweSecond, Out::Preview},
    {"MlistOvcaBG2PDF", SheetKind::EweSecond, Out::Pdf}, {"MlistOvcaBG2Printer", SheetKind::EweSecond, Out::Printer},
    {"MListOvna", SheetKind::Ram, Out::Preview},         {"MlistOvna2PDF", SheetKind::Ram, Out::Pdf},
    {"MListOvna2Printer", SheetKind::Ram, Out::Printer}};

// The names mix MList and Mlist, so case is ignored: MListOvca2PDF finds MlistOvca2PDF. A name
// outside the table, such as MListOvnaBG, gives null, which the caller must check.
const SheetName *sheetNamed(const QString &procedure)
{
    for (const SheetName &s : kSheets)
        if (procedure.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

QString notDefinedText(const QString &name)
{
    return u"The Procedure %1 has not been defined."_s.arg(name);
}

ui::ResponseCode runSheet(const ui::ProcedureCall &call, const SheetName &sheet)
{
    common::StopRequest stop;
    QString error;
    const ui::ResponseCode response = printSheepSheet(*call.session, sheet.kind, sheet.output, &stop, call.caller, &error);
    // The message depends on the error text and not on the response, so a response without a text
    // stays silent.
    if (!error.isEmpty())
        ui::MessageBox::show(u"Nije kreirana datoteka %1: %2"_s.arg(currentSheetFile(*call.session), error),
                             QString(), ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    return response;
}

} // namespace

bool writeDispatchedSheet(data::Session &session, bool printer, common::StopRequest *stop, QWidget *parent,
                          QString *path, QString *error)
{
    const Out output = printer ? Out::Printer : Out::Pdf;
    const QString procedure = dispatchedSheetProcedure(session, output);
    const SheetName *sheet = sheetNamed(procedure);
    const QString id = session.record<Ovce>().ACS.trimmed();
    // The identifier goes in first, so that a failure before any file is chosen still names the
    // sheep. Only a PDF of a defined sheet replaces it with the file name.
    if (path)
        *path = id;
    if (!sheet) {
        if (error)
            *error = notDefinedText(procedure);
        return false;
    }
    if (path && output == Out::Pdf)
        *path = currentSheetFile(session);
    // Success is judged by this text, and the caller's error may be null, so the text is collected
    // locally and copied out afterwards.
    QString failure;
    printSheepSheet(session, sheet->kind, output, stop, parent, &failure);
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
    // The capture refers to the element of kSheets itself, not to the loop's variable, and so
    // stays valid after the loop.
    for (const SheetName &sheet : kSheets)
        r.add(QString::fromLatin1(sheet.name), K::Report, S::CallersSession,
              [&sheet](const ui::ProcedureCall &call) { return runSheet(call, sheet); });
    // The second layout's ram sheet is declared, not written.
    for (const QString &name : {u"MListOvnaBG"_s, u"MlistOvnaBG2PDF"_s, u"MListOvnaBG2Printer"_s})
        r.add(name, K::Report, S::CallersSession, [name](const ui::ProcedureCall &) {
            return ui::ProcedureRegistry::notDefined(name);
        });
    // The target is worked out at each call, because the sheep in the session may have changed
    // since the last one. A ram of the second layout thus ends in the not-defined answer
    // registered above.
    r.add(u"MListGrla"_s, K::Process, S::CallersSession, [&r](const ui::ProcedureCall &call) {
        return r.call(dispatchedSheetProcedure(*call.session, Out::Preview), ui::RequestCode::None, call, call.caller);
    });
    r.add(u"MListGrla2PDF"_s, K::Process, S::CallersSession, [&r](const ui::ProcedureCall &call) {
        return r.call(dispatchedSheetProcedure(*call.session, Out::Pdf), ui::RequestCode::None, call, call.caller);
    });
    registerSheetRuns(r);
}

} // namespace ovce
