#pragma once
// The cows' pedigree certificates: the form of a breed (dispatch), the print
// (printer or PDF, the user chooses) and the PDF file of one animal, named
// after its place, owner and ID in the program's certificate folder.

#include "common/certificates/certificateform.h"
#include "common/certificates/pdfrun.h"

#include <QtCore/QString>

class QWidget;

namespace data {
class Session;
}

namespace report {
class PageSink;
}

namespace krave {

struct GRLA;

// The dispatch keys of a breed code: "SIM" and/or "HF", else "OST".
QStringList certificateKeys(const QString &breed);
// The form of a key; `pdf` names it after the PDF procedure (MListSIM2pdf ...).
common::CertificateForm certificateForm(const QString &key, bool pdf = false);

// The program's certificate folder (MLIST/KRAVE under the data root).
QString certificateFolder();
// The PDF file of an animal: place_owner_ID.PDF in the folder, made safe.
QString certificateFile(const QString &place, const QString &owner, const QString &id,
                        const QString &folder = certificateFolder());

// Prints one animal's certificate of form `key` to `sink` (tests, previews).
bool renderCertificate(data::Session &session, const GRLA &cow, const QString &key, report::PageSink &sink,
                       QString *error = nullptr);

// Writes the animal's certificates of `keys` (the dispatch's keys; in `path` the
// first file that failed, else the last file) as PDF files named after `place` and `owner`. With a
// parent the progress window "Report GRLA" shows, and its own "Cancel" ends the
// certificate and raises `stop`: nothing is written (the file written before
// stays) and the answer is false without `error`. False, with `error`, when a file could not
// be written, or (`unread` set) when the cow's rows were not all read: then
// no file is written and the one written before stays as it was.
bool writeCertificatePdf(data::Session &session, const GRLA &cow, const QStringList &keys, const QString &place,
                         const QString &owner, common::StopRequest *stop, QWidget *parent, QString *path,
                         QString *error, bool *unread = nullptr);

} // namespace krave
