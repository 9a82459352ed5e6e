/*
 * Registers the breeding windows, forms and reports under their procedure names, and carries out
 * the two bull sheet reports itself. Both reports take the bull from GRLA, the place name from
 * MESTA and the owner's name from VLASNICI in the caller's session, so the caller must have those
 * three records in place. printBullSheet assembles a single row and runs it through the report
 * runner with its own PDF writer; writeBullSheet writes the file directly and turns the outcome
 * into a response code.
 */
#include "procedures.h"

#include "bullcheck.h"
#include "bullforms.h"
#include "bulllists.h"
#include "bullsheet.h"

#include "goveda_dict/tables/ABIKOVI.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/data/session.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/reportrunner.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// Prints the whole sheet from one record, as the heading band followed by two detail bands. With a
// single assembled row the bands come out once; a second row would print all three again.
class PrintedSheet : public report::RecordProcessor
{
public:
    using RecordProcessor::RecordProcessor;

    Action onRecord(report::ReportEngine *engine, const report::Row &row) override
    {
        // Without an engine the row is passed over and processing still continues.
        if (engine) {
            // The record is set before the bands, since they are printed from the engine's current
            // record.
            engine->setRecord(row);
            engine->printBand(u"HEADER1"_s);
            engine->printBand(u"DETAIL1"_s);
            engine->printBand(u"DETAIL2"_s);
        }
        return Action::Continue;
    }
};

// The sheet chosen as a PDF: the file of the animal's place and owner.
class SheetPdfWriter : public report::PdfReportWriter
{
public:
    explicit SheetPdfWriter(QString file) : m_file(std::move(file)) {}

    // The string handed in is ignored: the file name is the one fixed at construction, whatever
    // the caller proposes.
    void configureOutput(const QString &) override
    {
        setFileName(m_file);
        setDocumentInfo({.title = u"MATICNI LIST"_s, .author = QString(), .subject = u"MaticniList"_s,
                         .keywords = QString(), .creator = u"Grla"_s, .producer = u"MaticniList"_s});
    }

private:
    QString m_file;
};

// MlistBik: the current bull's sheet on the printer (with preview) or as its PDF file.
ui::ResponseCode printBullSheet(const ui::ProcedureCall &call)
{
    data::Session &session = *call.session;
    // A local copy, so the sheet's content and its file name below come from the same bull even if
    // the session's record moves on.
    const GRLA bull = session.record<GRLA>();
    const report::ReportDefinition def = common::certificateDefinition(bullSheetForm());
    report::MemoryRowSource rows({assembleBullSheet(session, bull, bullSheetContext())});
    PrintedSheet processor(rows);
    report::ReportController controller(def, processor);
    controller.setProgressTitle(u"Report GRLA"_s);
    SheetPdfWriter writer(bullSheetFile(session.record<MESTA>().NAZIV, session.record<VLASNICI>().IME, bull.IDG));
    // The controller is handed only the writer's address, so the writer has to stay alive until
    // runReport returns.
    controller.setPdfWriter(&writer);
    report::ReportRequest request;
    return reportui::runReport(controller, request, call.caller);
}

// MlistBik2pdf: the file without asking; a cancelled sheet answers Cancelled,
// which stops the run that called it.
ui::ResponseCode writeBullSheet(const ui::ProcedureCall &call)
{
    data::Session &session = *call.session;
    // Handed to the writer by address and read again after it returns, which is how a stop raised
    // during the writing reaches the answer below.
    common::StopRequest stop;
    QString path, error;
    const bool ok = writeBullSheetPdf(session, session.record<GRLA>(), session.record<MESTA>().NAZIV,
                                      session.record<VLASNICI>().IME, &stop, call.caller, &path, &error);
    if (!ok)
        ui::MessageBox::show(u"ERROR:("_s + error + u")\nCan't create target file "_s + path, u"Target OpenFile"_s,
                             ui::MessageIcon::Exclamation, u"&OK"_s, 1, false, call.caller);
    // Completed needs both a written file and no stop. A failed write answers Cancelled after its
    // message, and a stop raised during a write that succeeded answers Cancelled with no message.
    return ok && !stop.raised() ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

void registerBreedingProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    r.add(u"BrowseBikovi"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, bullListDeclaration(BIKOVI::def())); });
    // The same declaration builder serves both registers; only the table and the session differ
    // from the entry above.
    r.add(u"IzaberiABIKOVI"_s, K::ListWindow, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, bullListDeclaration(ABIKOVI::def())); });
    r.add(ui::FormWindow::procedure<UpdateBIKOVI>(u"UpdateBIKOVI"_s));
    // The print of the register is not settled yet.
    r.add(u"IspisBikova"_s, K::Report, S::CallersSession,
          [](const ui::ProcedureCall &call) { return ui::ProcedureRegistry::notDefined(call.name); });
    r.add(u"ProveraBikova"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<BullCheckWindow>);
    r.add(ui::FormWindow::procedure<UpdateXXB>(u"UpdateXXB"_s));
    r.add(u"BrowseBikoviGOO"_s, K::ListWindow, S::CallersSession, &ui::ListWindow::run<CentralBullPicker>);
    r.add(ui::FormWindow::procedure<UpdateGBIKOVI>(u"UpdateGBIKOVI"_s));
    r.add(u"BrowseMAJPOR"_s, K::ListWindow, S::OwnSession,
          [](const ui::ProcedureCall &call) { return ui::ListWindow::run(call, ancestorsDeclaration()); });
    r.add(ui::FormWindow::procedure<UpdateMAJPOR>(u"UpdateMAJPOR"_s));
    // Both sheet procedures must run in the caller's session, because they read the GRLA, MESTA
    // and VLASNICI records the caller left there.
    r.add(u"MlistBik"_s, K::Report, S::CallersSession, printBullSheet);
    r.add(u"MlistBik2pdf"_s, K::Report, S::CallersSession, writeBullSheet);
    // The names must match procedures added above, so renaming BrowseBikovi or IzaberiABIKOVI
    // means changing both places.
    ui::registerPicker(BIKOVI::def(), u"BrowseBikovi"_s);
    ui::registerPicker(ABIKOVI::def(), u"IzaberiABIKOVI"_s);
}

} // namespace goveda
