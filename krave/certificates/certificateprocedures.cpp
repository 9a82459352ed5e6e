/*
 * Registers the procedures that print certificates and blank records or write them as PDF files,
 * and holds the bodies behind them. The bodies work on the caller's session: the rows current in
 * its GRLA, MESTA and VLASNICI buffers decide whose paper is made, so they must be current before
 * the call. Both printing paths first read their rows, stop with a message when a read failed, and
 * then hand definition, rows and PDF writer to the report runner. The dispatchers pick by breed
 * when called, then run the same bodies or call another procedure by name.
 */
#include "certificateprocedures.h"

#include "blankrecords.h"
#include "certificateassembly.h"
#include "certificates.h"
#include "pdfruns.h"
#include "pedigreereport.h"
#include "recordchooser.h"

#include "krave/codelists/kravecodelistvalues.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/IZVNAL.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/session.h"
#include "platform/exchange/xmldocument.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/reportui/reportrunner.h"

#include <QtCore/QDir>

namespace krave {

namespace {

// Makes the row the engine's record before the three bands go out, so that they print from it.
// printCertificate() feeds it a single row, so a run makes one certificate.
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

// The file of the animal's place and owner, unless the user named another
// when choosing "PDF datoteka" (the name asked is the one written); the
// certificate's document information.
class CertificatePdfWriter : public report::PdfReportWriter
{
public:
    explicit CertificatePdfWriter(const QString &file) { setFileName(file); }

    // Sets no file name: the one given on construction, or picked by the user since, is left alone
    // here.
    void configureOutput(const QString &) override
    {
        setDocumentInfo({.title = QStringLiteral("MATICNI LIST"), .author = QString(),
                         .subject = QStringLiteral("MaticniList"), .keywords = QString(),
                         .creator = QStringLiteral("Grla"), .producer = QStringLiteral("MaticniList")});
    }
};

// MListSIM, MListHF, MListOst: printer or PDF, the user chooses.
ui::ResponseCode printCertificate(const ui::ProcedureCall &call, const QString &key)
{
    data::Session &session = *call.session;
    // A copy, so the assembly keeps the same animal even if reading her ancestors moves the
    // session's GRLA buffer.
    const GRLA cow = session.record<GRLA>();
    const common::CertificateForm form = certificateForm(key);
    const report::ReportDefinition def = common::certificateDefinition(form);
    // Must agree with familyOf() in certificates.cpp, which serves the PDF path: any key but "SIM"
    // and "HF" gives Other.
    const CertificateFamily family = key == QLatin1String("SIM")  ? CertificateFamily::Simmental
                                     : key == QLatin1String("HF") ? CertificateFamily::HolsteinFriesian
                                                                  : CertificateFamily::Other;
    data::Result read;
    report::Row row = assembleCertificate(session, cow, family, certificateContext(), &read);
    // A certificate with rows missing would look whole on paper, so a failed read ends here,
    // before any report object is made.
    if (!read) {
        ui::MessageBox::show(unreadCertificateText(cow, read), form.name, ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    report::MemoryRowSource rows({std::move(row)});
    PrintedCertificate processor(rows);
    report::ReportController controller(def, processor);
    controller.setProgressTitle(QStringLiteral("Report GRLA"));
    // The ID comes from the copied cow, place and owner from the buffers. The controller gets the
    // writer by address, so this local has to live until runReport() returns.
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
    bool unread = false;
    const GRLA cow = session.record<GRLA>();
    // All keys go in one call: with two, say SIM and HF, the file names end in the key, with one
    // they do not. `path` and `error` tell of the first failure; `unread` marks a failed read,
    // whose text is shown without the path.
    const bool ok = writeCertificatePdf(session, cow, keys, session.record<MESTA>().NAZIV, session.record<VLASNICI>().IME,
                                        &stop, call.caller, &path, &error, &unread);
    // A certificate cancelled on its progress window is not a failure to tell.
    if (!ok && !(error.isEmpty() && stop.raised()))
        ui::MessageBox::show(unread ? error : common::unwrittenFileText(path, error), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, call.caller);
    // If the first form failed and the second was cancelled, `error` is filled, so the message is
    // shown and the answer is Cancelled; a plain cancel answers the same without a message.
    return ok && !stop.raised() ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

ui::ResponseCode runWindow(const ui::ProcedureCall &call, CertificatePdfRunWindow::Kind kind)
{
    const QString query = call.handed.query;
    CertificatePdfRunWindow window(kind, *call.session, query, call.caller);
    // Called by name: the code the current extract order was sent under.
    if (kind == CertificatePdfRunWindow::Kind::Code)
        window.setCode(call.session->record<IZVNAL>().POSLEDNJI_KOD);
    return window.exec() == QDialog::Accepted ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}


// The organisation's lines of the blank records' header and footer.
class BlankRecordPrint : public report::ReportController
{
public:
    BlankRecordPrint(const report::ReportDefinition &def, report::RecordProcessor &processor, BlankRecordValues values)
        : ReportController(def, processor), m_values(std::move(values))
    {
    }

    bool startReport(report::ReportEngine &engine) override
    {
        engine.setValue(QStringLiteral("NAZIVFIRME"), m_values.organisation);
        engine.setValue(QStringLiteral("ADRESA"), m_values.address);
        engine.setValue(QStringLiteral("MESTO"), m_values.town);
        return true;
    }

private:
    BlankRecordValues m_values;
};

// Sets the document information after the base class has done its part, so the record's own title
// and subject stand. No file name is given here, unlike for the certificates.
class BlankRecordPdfWriter : public report::PdfReportWriter
{
public:
    void configureOutput(const QString &reportName) override
    {
        PdfReportWriter::configureOutput(reportName);
        setDocumentInfo({.title = QStringLiteral("KOMISIJSKI ZAPISNIK"), .author = QString(),
                         .subject = QStringLiteral("Zapisnik"), .keywords = QString(), .creator = QStringLiteral("Grla"),
                         .producer = QStringLiteral("Zapisnik")});
    }
};

ui::ResponseCode printBlankRecord(const ui::ProcedureCall &call, const BlankRecordKind &kind,
                                  const BlankRecordValues &values);

// Gathers what a place's blank record shows, anew at each call, so a changed period or setting
// appears on the next print. `owner` is not filled, which makes printBlankRecord() choose the
// Place layout.
BlankRecordValues blankRecordValues(data::Session &session)
{
    const ui::AppState &state = ui::AppState::instance();
    BlankRecordValues v;
    v.place = session.record<MESTA>().SH_MESTA;
    v.showDate = state.period().reportDate;
    v.scores = codeListValues().scoresOnBlankRecord;
    v.organisation = state.setting(QStringLiteral("NAZIVFIRME")).trimmed();
    v.address = state.setting(QStringLiteral("Adresa")).trimmed();
    v.town = state.setting(QStringLiteral("Mesto")).trimmed();
    return v;
}

ui::ResponseCode printBlankRecord(const ui::ProcedureCall &call, const BlankRecordKind &kind)
{
    return printBlankRecord(call, kind, blankRecordValues(*call.session));
}

// One owner's working record: the owner in the VLASNICI buffer, the scores as asked.
BlankRecordValues ownerRecordValues(data::Session &session, bool scores)
{
    // Keeps date and organisation from the place's values and swaps place for owner. The owner
    // must not be blank, because printBlankRecord() tells the two layouts apart by that alone.
    BlankRecordValues v = blankRecordValues(session);
    v.place.clear();
    v.owner = session.record<VLASNICI>().SH_VLASNIKA.trimmed();
    v.scores = scores;
    return v;
}

ui::ResponseCode printBlankRecord(const ui::ProcedureCall &call, const BlankRecordKind &kind,
                                  const BlankRecordValues &values)
{
    const report::ReportDefinition def =
        blankRecordDefinition(kind, values.owner.isEmpty() ? BlankRecordLayout::Place : BlankRecordLayout::Owner);
    data::Result read;
    report::MemoryRowSource rows(blankRecordRows(*call.session, kind, values, &read));
    // Ends before the print is set up, so that no half-filled record comes out after a failed
    // read.
    if (!read) {
        ui::MessageBox::show(unreadBlankRecordText(read), kind.procedureName(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    report::RecordProcessor processor(rows);
    BlankRecordPrint print(def, processor, values);
    print.setProgressTitle(QStringLiteral("Report GRLA"));
    BlankRecordPdfWriter writer;
    print.setPdfWriter(&writer);
    report::ReportRequest request;
    return reportui::runReport(print, request, call.caller);
}

// IspisGrlaRodoslov: the print and the pedigree XML file; the file's path is
// shown at the end, also after a cancel, once the file is written.
ui::ResponseCode printPedigree(const ui::ProcedureCall &call)
{
    // The order counts: prepare() may fail with its own text, and then nothing is run; xmlError()
    // is asked after run(), since it tells how the file went, apart from the print.
    PedigreeReport pedigree(*call.session, call.handed.query);
    if (!pedigree.prepare()) {
        ui::MessageBox::show(pedigree.errorText(), QString(),
                             ui::MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, call.caller);
        return ui::ResponseCode::Cancelled;
    }
    // Kept for the answer, as print and file can end differently: a cancelled print with the file
    // written shows the path and still answers Cancelled.
    const bool printed = pedigree.run(call.caller);
    if (!pedigree.xmlError().isEmpty()) {
        // The file was not written: its path alone would read as though it were.
        ui::MessageBox::show(pedigree.xmlError(), exchange::XmlDocument::errorCaption(), ui::MessageIcon::Exclamation,
                             QStringLiteral("&OK"), 1, false, call.caller);
    } else {
        // The file's path as it is on this machine, wherever the data folder lies.
        ui::MessageBox::show(QDir::toNativeSeparators(PedigreeReport::xmlPath()), QString(), ui::MessageIcon::None,
                             QStringLiteral("OK"), 1, false, call.caller);
    }
    return printed ? ui::ResponseCode::Completed : ui::ResponseCode::Cancelled;
}

// Hands the call on with its caller and handed values. The name is looked up when this runs, so
// the order of registration does not matter.
ui::ResponseCode callByName(ui::ProcedureRegistry &registry, const ui::ProcedureCall &call, const QString &name)
{
    return registry.call(name, ui::RequestCode::None, call, call.caller, call.handed);
}

} // namespace

// The lambdas outlive this function, so they capture loop values by copy; those that call by name
// hold the registry by reference, and it must outlive them.
void registerCertificateProcedures(ui::ProcedureRegistry &r)
{
    using K = ui::ProcedureKind;
    using S = ui::SessionUse;
    // An entry gives two procedures: "MListHF" prints where the user chooses, "MListHF2pdf" writes
    // the file without asking.
    const struct { const char *name, *key; } certificates[] = {{"MListSIM", "SIM"}, {"MListHF", "HF"}, {"MListOst", "OST"}};
    for (const auto &c : certificates) {
        const QString key = QString::fromLatin1(c.key);
        r.add(QString::fromLatin1(c.name), K::Report, S::CallersSession,
              [key](const ui::ProcedureCall &call) { return printCertificate(call, key); });
        r.add(QString::fromLatin1(c.name) + QStringLiteral("2pdf"), K::Report, S::CallersSession,
              [key](const ui::ProcedureCall &call) { return writeCertificate(call, {key}); });
    }
    // A cancelled form does not keep the next from being offered, and the last form's answer
    // counts: Cancelled for SIM, then Completed for HF, gives Completed.
    r.add(QStringLiteral("MListPoRasi"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        ui::ResponseCode last = ui::ResponseCode::Completed;
        for (const QString &key : certificateKeys(call.session->record<GRLA>().RASA))
            last = printCertificate(call, key);
        return last;
    });
    // One call with all keys, not a loop: writeCertificatePdf() must see that there are several to
    // give each its own file name.
    r.add(QStringLiteral("MListPoRasi2pdf"), K::Report, S::CallersSession, [](const ui::ProcedureCall &call) {
        return writeCertificate(call, certificateKeys(call.session->record<GRLA>().RASA));
    });
    for (auto kind : CertificatePdfRunWindow::kinds)
        r.add(CertificatePdfRunWindow::procedureName(kind), K::PlainWindow, S::CallersSession,
              [kind](const ui::ProcedureCall &call) { return runWindow(call, kind); });

    r.add(QStringLiteral("IspisGrlaRodoslov"), K::Report, S::CallersSession, &printPedigree);
    using B = BlankRecordKind;
    for (auto animals : {B::Animals::All, B::Animals::Heifers, B::Animals::Cows}) {
        for (auto breed : {B::Breed::Simmental, B::Breed::HolsteinFriesian, B::Breed::Other}) {
            const BlankRecordKind kind{breed, animals};
            r.add(kind.procedureName(), K::Report, S::CallersSession,
                  [kind](const ui::ProcedureCall &call) { return printBlankRecord(call, kind); });
        }
        const QString dispatcher = animals == B::Animals::All       ? QStringLiteral("BlankoPoRasi")
                                   : animals == B::Animals::Heifers ? QStringLiteral("BlankoPoRasi_J")
                                                                    : QStringLiteral("BlankoPoRasi_K");
        // The period's breed is read at the call, not at registration. The single answers are
        // dropped, so a cancelled record does not stop the rest.
        r.add(dispatcher, K::Process, S::CallersSession, [animals](const ui::ProcedureCall &call) {
            for (auto breed : blankRecordBreeds(ui::AppState::instance().period().breed))
                printBlankRecord(call, BlankRecordKind{breed, animals});
            return ui::ResponseCode::Completed;
        });
    }
    // One owner's working records, and the chooser the owners' list starts.
    for (auto animals : {B::Animals::All, B::Animals::Heifers, B::Animals::Cows}) {
        for (auto breed : {B::Breed::Simmental, B::Breed::HolsteinFriesian, B::Breed::Other}) {
            const BlankRecordKind kind{breed, animals};
            r.add(ownerBlankRecordName(kind), K::Report, S::CallersSession, [kind](const ui::ProcedureCall &call) {
                return printBlankRecord(call, kind, ownerRecordValues(*call.session, codeListValues().scoresOnBlankRecord));
            });
        }
    }
    // The callback prints with the scores chosen in the window instead of the code list's. It
    // holds a copy of `call`, but the session behind it is the caller's and must still exist when
    // a choice is made.
    r.add(QStringLiteral("RadnaSmotraV"), K::PlainWindow, S::CallersSession, [](const ui::ProcedureCall &call) {
        return (new ShowRecordChooser(call, [call](const BlankRecordKind &kind, bool scores) {
                   (void)printBlankRecord(call, kind, ownerRecordValues(*call.session, scores));
               }))->execute();
    });
    // The first letter decides, whatever its case: " simm" gives S and the SIM record, a code in B
    // prints nothing, and every other code, an empty one too, goes to HF. The called procedure's
    // answer is dropped.
    r.add(QStringLiteral("BlankoLO_MPoRasi"), K::Process, S::CallersSession, [&r](const ui::ProcedureCall &call) {
        const QString first = ui::AppState::instance().period().breed.trimmed().left(1).toUpper();
        if (first == QLatin1String("B"))
            return ui::ResponseCode::Completed;
        callByName(r, call, first == QLatin1String("S") ? QStringLiteral("BlankoSIMLO_M") : QStringLiteral("BlankoHFLO_M"));
        return ui::ResponseCode::Completed;
    });
    // "DA" counts in any case and with blanks around it; every other value leads to RListM.
    r.add(QStringLiteral("RListMPoJeziku"), K::Process, S::CallersSession, [&r](const ui::ProcedureCall &call) {
        const bool both = ui::AppState::instance().setting(QStringLiteral("Dvojezicno")).trimmed().toUpper() == QLatin1String("DA");
        callByName(r, call, both ? QStringLiteral("RListDM") : QStringLiteral("RListM"));
        return ui::ResponseCode::Completed;
    });
}

} // namespace krave
