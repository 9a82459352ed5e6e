#pragma once
// The procedures of a flock program's pedigree sheets: each sheet by its name
// to its output, the names declared without a body, and the two dispatchers
// MListGrla (the preview) and MListGrla2PDF (the PDF file) that open the sheet
// the animal in the session's buffers gets. The program declares its sheets
// and how it prints them, once, in a FlockSheetProcedures of static lifetime:
//
//     static const flock::FlockSheetProcedures<SheetKind> procedures{
//         .sheets = {{"MListOvca", SheetKind::Ewe, common::SheetOutput::Preview}, ...},
//         .content = ..., .print = ..., .file = ..., .dispatched = &dispatchedSheetProcedure, .animalId = ...,
//         .declared = {...}};
//     flock::registerFlockSheetProcedures(registry, procedures);
//     flock::writeFlockSheet(procedures, session, printer, stop, parent, path, error);

#include "common/certificates/sheetreport.h"

#include "platform/data/session.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class QWidget;

namespace flock {

// One sheet's procedure: its name, the program's kind of sheet and the output.
template<class Kind>
struct FlockSheetName
{
    const char *name;
    Kind kind;
    common::SheetOutput output;
};

template<class Kind>
struct FlockSheetProcedures
{
    QList<FlockSheetName<Kind>> sheets;
    // What the sheet of the animal in the session's buffers prints, read
    // first: a content not read whole (its `unread` set) is told and not printed.
    std::function<common::SheetContent(data::Session &, Kind)> content;
    // That content's sheet to the output; `error` set when its file or print
    // was not made.
    std::function<ui::ResponseCode(data::Session &, Kind, const common::SheetContent &, common::SheetOutput,
                                   common::StopRequest *, QWidget *, QString *)>
        print;
    // The file the sheet of the animal in the session's buffers goes to.
    std::function<QString(data::Session &, Kind, common::SheetOutput)> file;
    // The sheet procedure the animal in the session's buffers gets (empty:
    // none; or, with what to tell in the last argument, its place or office
    // not read).
    std::function<QString(data::Session &, common::SheetOutput, QString *)> dispatched;
    // The identifier of the animal in the session's buffers.
    std::function<QString(data::Session &)> animalId;
    // The sheets declared without a body ("not defined" when called).
    QStringList declared = {};
    // A dispatch to no procedure makes nothing and counts as done (the
    // dispatchers answer Cancelled); else it is a procedure not defined.
    bool noneIsDone = false;
    // A sheet of an animal no longer in the register shows the platform's
    // "No Records" notice; else it makes nothing, unsaid.
    bool noRecordsTold = false;
};

namespace flocksheetprocedures {

// What a sheet's PDF file that could not be written (a folder that cannot be
// written to, a full disk) tells: the file, what to check, the writer's words.
inline QString unwrittenSheet(const QString &file, const QString &error)
{
    return QStringLiteral("Matični list nije upisan u datoteku %1. Proverite da li fascikla postoji, da li se u nju sme "
                          "pisati i da li na disku ima mesta, pa pokušajte ponovo.\n")
               .arg(QDir::toNativeSeparators(file))
           + error;
}

// The folder of a sheet's PDF file: the start makes it; one removed since is
// made again.
inline void makeSheetFolder(const QString &file)
{
    if (!file.isEmpty())
        QDir().mkpath(QFileInfo(file).absolutePath());
}

template<class Kind>
const FlockSheetName<Kind> *sheetNamed(const FlockSheetProcedures<Kind> &p, const QString &procedure)
{
    for (const FlockSheetName<Kind> &s : p.sheets)
        if (procedure.compare(QLatin1String(s.name), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

// A sheet's procedure: the sheet printed, a file not made told, and a sheet
// whose figures were not read told and not made.
template<class Kind>
ui::ResponseCode runSheet(const FlockSheetProcedures<Kind> &p, const ui::ProcedureCall &call,
                          const FlockSheetName<Kind> &sheet)
{
    common::StopRequest stop;
    QString error;
    const QString file = p.file(*call.session, sheet.kind, sheet.output);
    const common::SheetContent content = p.content(*call.session, sheet.kind);
    if (!content.unread.isEmpty()) {
        ui::MessageBox::show(content.unread, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                             call.caller);
        return ui::ResponseCode::Cancelled;
    }
    if (content.band.isEmpty()) {
        // Not in the register (deleted meanwhile by another workstation): no pages, no file.
        if (p.noRecordsTold)
            ui::ErrorManager::instance().throwMessage(ui::PlatformMessage::NoRecordsToProcess, QString(), QString(),
                                                      call.caller);
        return ui::ResponseCode::Cancelled;
    }
    const bool pdf = sheet.output == common::SheetOutput::Pdf;
    if (pdf)
        makeSheetFolder(file);
    const ui::ResponseCode response =
        p.print(*call.session, sheet.kind, content, sheet.output, &stop, call.caller, &error);
    // Only a fixed PDF file hands its failure back; an output that asks tells its own.
    if (!error.isEmpty())
        ui::MessageBox::show(unwrittenSheet(file, error), QString(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, call.caller);
    return response;
}

} // namespace flocksheetprocedures

// What MListGrla2PDF does, for a window that owns its output choice and its
// stop request: the sheet the animal in the session's buffers gets, to its
// PDF file or (`printer`) to the printer. `path` is the animal's identifier,
// or the file the PDF goes to. False, with `error`, when it was not made: a
// file not written, the sheet's figures not read (nothing opened, no file
// touched), an animal no longer in the register, a sheet that is not
// defined; no sheet at all is done when the program says so. False without
// `error` when the sheet's Cancel raised the stop request, or when an output
// that asks was cancelled or told its own failure (the sheet then marked
// cancelled alone): the sheet is not written and is not told again.
template<class Kind>
bool writeFlockSheet(const FlockSheetProcedures<Kind> &p, data::Session &session, bool printer, common::StopRequest *stop,
                     QWidget *parent, QString *path, QString *error)
{
    const common::SheetOutput output = printer ? common::SheetOutput::Printer : common::SheetOutput::Pdf;
    QString unread;
    const QString procedure = p.dispatched(session, output, &unread);
    if (path)
        *path = p.animalId(session);
    if (!unread.isEmpty()) {
        if (error)
            *error = unread;
        return false;
    }
    if (procedure.isEmpty() && p.noneIsDone)
        return true;
    const FlockSheetName<Kind> *sheet = flocksheetprocedures::sheetNamed(p, procedure);
    if (!sheet) {
        if (error)
            *error = QStringLiteral("The Procedure %1 has not been defined.").arg(procedure);
        return false;
    }
    const bool pdf = output == common::SheetOutput::Pdf;
    const QString file = pdf ? p.file(session, sheet->kind, output) : QString();
    if (path && pdf)
        *path = file;
    const common::SheetContent content = p.content(session, sheet->kind);
    if (!content.unread.isEmpty() || content.band.isEmpty()) {
        if (error)
            *error = content.band.isEmpty() && content.unread.isEmpty() ? QStringLiteral("grlo nije u registru")
                                                                        : content.unread;
        return false;
    }
    flocksheetprocedures::makeSheetFolder(file);
    QString failure;
    const ui::ResponseCode response = p.print(session, sheet->kind, content, output, stop, parent, &failure);
    if (response == ui::ResponseCode::Completed && failure.isEmpty())
        return true;
    if (failure.isEmpty()) {
        // Not written, nothing to tell again. A fixed output's Cancel has
        // raised the stop request itself, and the run asks whether to go on;
        // an output that asks, cancelled at its choice or having told its own
        // failure, leaves that sheet alone out and the run goes on unasked.
        if (stop && !stop->raised())
            stop->cancelSheet();
        return false;
    }
    if (error)
        *error = pdf ? flocksheetprocedures::unwrittenSheet(file, failure) : failure;
    return false;
}

// Registers each sheet, the sheets declared without a body, MListGrla and
// MListGrla2PDF; `p` outlives the registry.
template<class Kind>
void registerFlockSheetProcedures(ui::ProcedureRegistry &r, const FlockSheetProcedures<Kind> &p)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    for (const FlockSheetName<Kind> &sheet : p.sheets)
        r.add(QString::fromLatin1(sheet.name), K::Report, S::CallersSession,
              [&p, &sheet](const ui::ProcedureCall &call) { return flocksheetprocedures::runSheet(p, call, sheet); });
    for (const QString &name : p.declared)
        r.add(name, K::Report, S::CallersSession,
              [name](const ui::ProcedureCall &) { return ui::ProcedureRegistry::notDefined(name); });
    const auto dispatch = [&r, &p](const ui::ProcedureCall &call, common::SheetOutput output) {
        QString unread;
        const QString procedure = p.dispatched(*call.session, output, &unread);
        if (!unread.isEmpty()) {
            ui::MessageBox::show(unread, QString(), ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false,
                                 call.caller);
            return ui::ResponseCode::Cancelled;
        }
        if (procedure.isEmpty() && p.noneIsDone)
            return ui::ResponseCode::Cancelled;
        return r.call(procedure, ui::RequestCode::None, call, call.caller, call.handed);
    };
    r.add(QStringLiteral("MListGrla"), K::Process, S::CallersSession,
          [dispatch](const ui::ProcedureCall &call) { return dispatch(call, common::SheetOutput::Preview); });
    r.add(QStringLiteral("MListGrla2PDF"), K::Process, S::CallersSession,
          [dispatch](const ui::ProcedureCall &call) { return dispatch(call, common::SheetOutput::Pdf); });
}

} // namespace flock
