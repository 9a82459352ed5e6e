/*
 * Registers the certificate procedures by name and carries out their calls. A call works on the
 * session's current animal, owner and place, so the caller must have these current beforehand. It
 * then goes one of three ways: a certificate through the output chooser, a PDF file written
 * without asking, or a window that runs over many animals. Each way ends in a response code,
 * Completed or Cancelled for the last two.
 */
#include "procedures.h"

#include "certificateassembly.h"
#include "certificates.h"
#include "pdfruns.h"

#include "common/owners/ownerquery.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

namespace krave {

namespace {

// Prints the single row of a certificate as three bands in a fixed order. The record is set on the
// engine first, so that the bands are printed from this row; without an engine nothing is printed
// and the run simply goes on.
class PrintedCertificate : public report::RecordProcessor
{
public:
    using RecordProcessor::RecordProcessor;

    Action onRecord(report::ReportEngine *engine, const report::Row &row) override
    {
        if (engine) {
            engine->setRecord(row);
            engine->printBand(QStringLiteral("HEADER1"));
            engine->printBand(QStringLiteral("DETAIL1"));
            engine->printBand(QStringLiteral("DETAIL2"));
        }
        return Action::Continue;
    }
};

// ConfigureOutput: the file of the animal's place and owner, and the
// certificate's document information.
class CertificatePdfWriter : public report::PdfReportWriter
{
public:
    explicit CertificatePdfWriter(QString file) : m_file(std::move(file)) {}

    // The report name handed in is ignored; the file name was settled when the writer was
    // constructed.
    void configureOutput(const QString &) override
    {
        setFileName(m_file);
        setDocumentInfo({.title = QStringLiteral("MATICNI LIST"), .author = QString(),
                         .subject = QStringLiteral("MaticniList"), .keywords = QString(),
                         .creator = QStringLiteral("Grla"), .producer = QStringLiteral("MaticniList")});
    }

private:
    QString m_file;
};

// MListSIM, MListHF, MListOst: printer or PDF, the user chooses.
ui::ResponseCode printCertificate(const ui::ProcedureCall &call, const QString &key)
{
    data::Session &session = *call.session;
    // A copy, so the certificate, its family and its file name keep to one animal even if the
    // session's record changes meanwhile.
    const GRLA cow = session.record<GRLA>();
    const common::CertificateForm form = certificateForm(key);
    const report::ReportDefinition def = common::certificateDefinition(form);
    // Any key but "SIM" and "HF" falls to the last family, "OST" among them.
    const CertificateFamily family = key == QLatin1String("SIM")  ? CertificateFamily::Simmental
                                     : key == QLatin1String("HF") ? CertificateFamily::HolsteinFriesian
                                                                  : CertificateFamily::Other;
    report::MemoryRowSource rows({assembleCertificate(session, cow, family, certificateContext())});
    PrintedCertificate processor(rows);
    report::ReportController controller(def, processor);
    controller.setProgressTitle(QStringLiteral("Report GRLA"));
    controller.setCountsAsRunning(key != QLatin1String("HF"));
    // Place, owner and animal together give the file name. The controller receives only a pointer,
    // so the writer has to live until runReport() returns.
    CertificatePdfWriter writer(certificateFile(session.record<MESTA>().NAZIV, session.record<VLASNICI>().IME, cow.IDG));
    controller.setPdfWriter(&writer);
    report::ReportRequest request;
    return reportui::runReport(controller, request, call.caller);
}

// MListSIM2pdf, MListHF2pdf, MListOst2pdf and the dispatch's PDF: the file
// without asking; the certificate's own stop request is this call's.
ui::ResponseCode writeCertificate(const ui::ProcedureCall &call, const QStringList &keys)
{
    data::Session &session = *call.session;
    common::StopRequest stop;
    QString path, error;
    const GRLA cow = session.record<GRLA>();
    const bool ok = writeCertificatePdf(session, cow, keys, session.record<MESTA>().NAZIV, session.record<VLASNICI>().IME,
                                        &stop, call.caller, &path, &error);
    // The message names the path and reason that writeCertificatePdf() filled in.
    if (!ok)
        ui::MessageBox::show(QStringLiteral("Nije kreirana datoteka %1: %2").arg(path, error), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, call.caller);
    // Completed needs both a written file and no stop request: a run that returned true but was
    // stopped still answers Cancelled, as does a failed one.
    return ok && !stop.raised() ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

// The list's query is taken from the session before the window is built, as the window receives it
// in its constructor. Any ending other than acceptance counts as cancelled.
ui::ResponseCode runWindow(const ui::ProcedureCall &call, CertificatePdfRunWindow::Kind kind)
{
    const QString query = common::takeListQuery(*call.session);
    CertificatePdfRunWindow window(kind, *call.session, query, call.caller);
    return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

} // namespace

void registerCertificateProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // Each pair gives two procedures: "MListSIM" with key "SIM" prints through the chooser, and
    // "MListSIM2pdf" writes the file directly.
    const struct { const char *name, *key; } certificates[] = {{"MListSIM", "SIM"}, {"MListHF", "HF"}, {"MListOst", "OST"}};
    for (const auto &c : certificates) {
        // Captured by value below, because the handlers run long after this array and loop are
        // gone.
        const QString key = QString::fromLatin1(c.key);
        r.add(QString::fromLatin1(c.name), K::Report, S::CallersSession,
              [key](const ui::ProcedureCall &call) { return printCertificate(call, key); });
        r.add(QString::fromLatin1(c.name) + QStringLiteral("2pdf"), K::Report, S::CallersSession,
              [key](const ui::ProcedureCall &call) { return writeCertificate(call, {key}); });
    }
    // Prints one certificate after another for the keys of the animal's breed. A cancelled one
    // does not end the loop, and the last answer is the one returned: cancelled then completed
    // gives Completed. Without keys the answer is Completed as well.
    r.add(QStringLiteral("MListPoRasi"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        ui::ResponseCode last = ui::ResponseCode::Completed;
        for (const QString &key : certificateKeys(call.session->record<GRLA>().RASA))
            last = printCertificate(call, key);
        return last;
    });
    // Unlike the printing procedure above, this hands all the keys over in one call, so there is
    // one path, one stop request and at most one message.
    r.add(QStringLiteral("MListPoRasi2pdf"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return writeCertificate(call, certificateKeys(call.session->record<GRLA>().RASA));
    });
    // The name comes from the window class itself, so the registry and the window cannot disagree
    // on it. These are registered as plain windows, not reports, and open with the caller's
    // session.
    for (auto kind : {CertificatePdfRunWindow::Kind::FirstCalvers, CertificatePdfRunWindow::Kind::HerdBookNumbers,
                      CertificatePdfRunWindow::Kind::Owner})
        r.add(CertificatePdfRunWindow::procedureName(kind), K::PlainWindow, S::CallersSession,
              [kind](const ui::ProcedureCall &call) { return runWindow(call, kind); });
}

} // namespace krave
