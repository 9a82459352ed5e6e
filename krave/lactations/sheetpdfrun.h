#pragma once
// The production sheets of an owner's milking cows written as PDF files, one
// per cow, under names made from the place, the owner and the cow.

#include "common/certificates/pdfrun.h"

#include <QtCore/QStringList>

namespace data { class Session; }
namespace report { class ProgressSink; }

namespace krave {

struct GRLA;

// Writes the sheet of `cow`'s current lactation into its file (the owner and
// place in the session's buffers name it); `path` receives the file's name.
bool writeSheetPdf(data::Session &session, const GRLA &cow, QString *path, QString *error, QStringList *notes);

// One run over the owner in the session's VLASNICI buffer (his place in MESTA).
class SheetPdfRun
{
public:
    SheetPdfRun(data::Session &session, const QString &query);

    // Counts, then writes the cows from ID4 `from` to `to`; false when the
    // query cannot be evaluated (nothing is written then).
    bool start(const QString &from, const QString &to, report::ProgressSink *progress = nullptr,
               const common::PdfRun::StopQuestion &stop = {});

    const common::PdfRun &run() const { return m_run; }
    QStringList files() const { return m_files; }
    QStringList notes() const { return m_notes; }

private:
    data::Session &m_session;
    QString m_query;
    common::PdfRun m_run;
    QStringList m_files;
    QStringList m_notes;
};

} // namespace krave
