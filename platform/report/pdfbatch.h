#pragma once
// Writes one PDF file per record (one certificate per animal, ...) into a
// folder: a count pass that sizes the progress bar, then a write pass with
// progress; when the user asked to stop, the stop question decides whether the
// run ends. File names are made safe for any file system; an existing file of
// the same name is replaced.
//
//     PdfBatch batch(folder);
//     batch.setProgress(&progress);
//     batch.setStopQuestion([] { return askYesNo("Zaustavi kreiranje PDFa?"); });
//     batch.run(source, [](const Row &r) { return name(r); },
//               [&](const Row &r, const QString &path) { return printCertificate(r, path); });

#include "platform/report/row.h"

#include <QtCore/QStringList>

#include <functional>

namespace report {

class ProgressSink;
class RowSource;

class PdfBatch
{
public:
    // The file name (before it is made safe) of a record's PDF.
    using NameFunction = std::function<QString(const Row &)>;
    // Writes one record's PDF to `path`; false when it could not.
    using WriteFunction = std::function<bool(const Row &, const QString &path)>;
    // Asked after a record when a stop was requested; true ends the run.
    using StopQuestion = std::function<bool()>;
    // Which records get a file (both passes use it, so the bar ends full).
    using Selection = std::function<bool(const Row &)>;

    explicit PdfBatch(const QString &folder);

    void setProgress(ProgressSink *progress) { m_progress = progress; }
    void setStopQuestion(StopQuestion question) { m_question = std::move(question); }
    void setSelection(Selection selection) { m_selection = std::move(selection); }
    // Raised by a record's own Cancel (its progress window): the question is
    // asked after that record.
    void requestStop() { m_stopRequested = true; }

    // Returns the number of files written.
    int run(RowSource &source, const NameFunction &name, const WriteFunction &write);

    qint64 counted() const { return m_counted; }
    QStringList writtenFiles() const { return m_written; }
    QStringList failedFiles() const { return m_failed; }
    bool stopped() const { return m_stopped; }
    // Why the records could not be read (opened, or read to their end); empty
    // when they were.
    QString error() const { return m_error; }

private:
    QString m_folder;
    ProgressSink *m_progress = nullptr;
    StopQuestion m_question;
    Selection m_selection;
    bool m_stopRequested = false;
    bool m_stopped = false;
    qint64 m_counted = 0;
    QStringList m_written;
    QStringList m_failed;
    QString m_error;
};

} // namespace report
