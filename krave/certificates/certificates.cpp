#include "certificates.h"

#include "certificateassembly.h"
#include "certificateforms.h"

#include "common/certificates/stoppingcontroller.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/core/dataroot.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/recordprocessor.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/ui/reportui/reportprogresswindow.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace krave {

namespace {

CertificateFamily familyOf(const QString &key)
{
    if (key == QLatin1String("SIM"))
        return CertificateFamily::Simmental;
    if (key == QLatin1String("HF"))
        return CertificateFamily::HolsteinFriesian;
    return CertificateFamily::Other;
}

// The one row's two pages, the bands chosen by name.
class CertificateProcessor : public report::RecordProcessor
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

} // namespace

QStringList certificateKeys(const QString &breed)
{
    return common::dispatchKeys(breed, {QStringLiteral("SIM"), QStringLiteral("HF")}, QStringLiteral("OST"));
}

common::CertificateForm certificateForm(const QString &key, bool pdf)
{
    const QString suffix = pdf ? QStringLiteral("2pdf") : QString();
    if (key == QLatin1String("SIM"))
        return simmentalForm(QStringLiteral("MListSIM") + suffix);
    if (key == QLatin1String("HF"))
        return holsteinForm(QStringLiteral("MListHF") + suffix);
    return otherBreedsForm(QStringLiteral("MListOst") + suffix);
}

QString certificateFolder()
{
    return core::DataRoot::mlistFolder(QStringLiteral("KRAVE"));
}

QString certificateFile(const QString &place, const QString &owner, const QString &id, const QString &folder)
{
    return common::certificatePath(folder, {place, owner, id});
}

bool renderCertificate(data::Session &session, const GRLA &cow, const QString &key, report::PageSink &sink,
                       QString *error)
{
    const report::Row row = assembleCertificate(session, cow, familyOf(key), certificateContext());
    return common::printCertificate(certificateForm(key), row, sink, error);
}

bool writeCertificatePdf(data::Session &session, const GRLA &cow, const QStringList &keys, const QString &place,
                         const QString &owner,
                         common::StopRequest *stop, QWidget *parent, QString *path, QString *error)
{
    bool ok = true;
    for (const QString &key : keys) {
        // A breed with two certificate forms gives each its own file, named
        // with its form's key, so that the second does not replace the first.
        const QString file = keys.size() > 1
                                 ? common::certificatePath(certificateFolder(), {place, owner, cow.IDG, key})
                                 : certificateFile(place, owner, cow.IDG, certificateFolder());
        // The file named back is the first that failed, else the last written.
        if (path && ok)
            *path = file;
        QDir().mkpath(QFileInfo(file).absolutePath());
        const common::CertificateForm form = certificateForm(key, true);
        const report::ReportDefinition def = common::certificateDefinition(form);
        report::MemoryRowSource rows({assembleCertificate(session, cow, familyOf(key), certificateContext())});
        CertificateProcessor processor(rows);
        common::StoppingController controller(def, processor, stop);
        controller.setProgressTitle(QStringLiteral("Report GRLA"));
        report::PdfReportWriter writer;
        writer.setFileName(file);
        writer.setDocumentInfo({.title = QStringLiteral("MATICNI LIST"), .author = QString(),
                                .subject = QStringLiteral("MaticniList"), .keywords = QString(),
                                .creator = QStringLiteral("Grla"), .producer = QStringLiteral("MaticniList")});
        controller.setFixedOutput(&writer);
        report::ReportRequest request;
        report::ReportOutcome outcome;
        if (parent) {
            reportui::ReportProgressWindow window(parent);
            outcome = window.run(controller, request);
        } else {
            outcome = controller.run(request);
        }
        if (outcome == report::ReportOutcome::Failed && ok) {
            ok = false;
            if (error)
                *error = controller.errorString().isEmpty() ? writer.errorString() : controller.errorString();
        }
    }
    return ok;
}

} // namespace krave
