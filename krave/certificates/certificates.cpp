#include "certificates.h"

#include "certificateassembly.h"
#include "certificateforms.h"

#include "common/certificates/certificateoutput.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/core/dataroot.h"
#include "platform/data/error.h"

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
    if (key == QLatin1String("HF")) {
        // The Holstein PDF's progress window keeps no place of its own.
        common::CertificateForm form = holsteinForm(QStringLiteral("MListHF") + suffix);
        form.progressPlacementKept = !pdf;
        return form;
    }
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
    data::Result read;
    const report::Row row = assembleCertificate(session, cow, familyOf(key), certificateContext(), &read);
    if (!read) {
        if (error)
            *error = unreadCertificateText(cow, read);
        return false;
    }
    return common::printCertificate(certificateForm(key), row, sink, error);
}

bool writeCertificatePdf(data::Session &session, const GRLA &cow, const QStringList &keys, const QString &place,
                         const QString &owner,
                         common::StopRequest *stop, QWidget *parent, QString *path, QString *error, bool *unread)
{
    if (unread)
        *unread = false;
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
        data::Result read;
        const report::Row row = assembleCertificate(session, cow, familyOf(key), certificateContext(), &read);
        if (!read) {
            // No file: one with her ancestors or lactations missing would pass
            // for a whole certificate, and the one written before stays.
            if (ok && error)
                *error = unreadCertificateText(cow, read);
            if (ok && unread)
                *unread = true;
            ok = false;
            continue;
        }
        QDir().mkpath(QFileInfo(file).absolutePath());
        // The progress window keeps its own "Cancel".
        QString failed;
        bool cancelled = false;
        if (!common::writeCertificateFile(certificateForm(key, true), row, file, stop, parent, &failed, QString(),
                                          &cancelled)
            && ok) {
            ok = false;
            if (error)
                *error = failed;
        }
        // A certificate cancelled is not written: false without a reason, so
        // that a run counts it neither made nor failed; the breed's other
        // form is not begun.
        if (cancelled)
            return false;
    }
    return ok;
}

} // namespace krave
