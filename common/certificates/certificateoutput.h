#pragma once
// One certificate of an assembled row, to its PDF file or to the output the
// user chooses: the bands HEADER1, DETAIL1 and (when printsBack()) DETAIL2
// of the row, the document information every program's sheets carry
// ("MATICNI LIST"), the progress window under the form's `progressTitle` whose
// Cancel ends the certificate and raises the run's stop request (labelled
// "PREKINI KREIRANJE PDFa", or as the run says).
//
//     QString error;
//     if (!writeCertificateFile(form, row, path, &run.stopRequest(), window, &error)) ...

#include "certificateform.h"
#include "pdfrun.h"

#include "platform/ui/procedure.h"

class QWidget;

namespace common {

// The label of the progress window's Cancel in a run that stops there and says so.
inline constexpr char kStopRunCancel[] = "PREKINI KREIRANJE PDFa";

// Writes the row's certificate into `file` (replaced when it exists). With a
// parent the progress window shows, its Cancel labelled `cancelText` (empty:
// the window's own "Cancel"). False, with `error`, when the file could not be
// written; a Cancel is not a failure: the certificate is not written (the file
// written before stays as it was, never replaced by the pages made so far) and
// `cancelled`, when given, says so.
bool writeCertificateFile(const CertificateForm &form, const report::Row &row, const QString &file,
                          StopRequest *stop, QWidget *parent, QString *error,
                          const QString &cancelText = QString::fromUtf8(kStopRunCancel), bool *cancelled = nullptr);

// Offers the output (printer with preview, or `file`) and prints the row's
// certificate; the answer is the report's.
ui::ResponseCode printCertificateChoice(const CertificateForm &form, const report::Row &row, const QString &file,
                                        QWidget *parent);

} // namespace common
