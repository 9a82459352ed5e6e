#pragma once
// A run of PDF files, one per animal: the lists' "write the certificates of
// these animals" for every program. The run walks its rows twice, the same
// way: a count pass sizes the progress bar, a write pass makes each row's
// records current, applies the list's filter and writes the file. The filter
// is parsed before anything is read and a text the run cannot evaluate is
// refused. The run owns its stop request: a certificate's own Cancel raises
// it, and the run asks (when it is one that asks) whether to stop; other runs
// never see it. A file that cannot be written is recorded and the run goes
// on; a read failure ends the pass and is told. The summary counts the files
// written, failed and skipped.
//
//     PdfRun run;
//     if (!run.setFilter(query, scope, values)) { show(run.errorText()); return; }
//     run.setPassRule(PdfRun::PassRule::EmptyOrOne);
//     run.setProgress(&window);
//     run.setStopQuestion([&] { return reportui::askStopPdfRun(&window); });
//     run.run(walk, prepare, write);
//     show(run.summaryText());

#include "platform/data/filterexpression.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace report {
class ProgressSink;
}

namespace common {

// The stop request of one run, handed to the certificate it calls. A
// certificate may instead mark itself cancelled alone (cancelSheet()): it is
// not written, and the run goes on to the next animal without asking, unless
// the certificate before it was cancelled alone too.
class StopRequest
{
public:
    void raise() { m_raised = true; }
    void clear() { m_raised = false; }
    bool raised() const { return m_raised; }

    void cancelSheet() { m_sheetCancelled = true; }
    bool sheetCancelled() const { return m_sheetCancelled; }
    void nextSheet() { m_sheetCancelled = false; }

private:
    bool m_raised = false;
    bool m_sheetCancelled = false;
};

// Whether a file's reason, already worded for the user, names the file by its
// whole path itself.
bool reasonNamesFile(const QString &path, const QString &reason);
// What a file not written tells: the reason alone when it names the file,
// else "Nije kreirana datoteka" with the file and the reason.
QString unwrittenFileText(const QString &path, const QString &reason);

class PdfRun
{
public:
    // Which filter results let an animal through: empty or "1" (most runs), or
    // anything but "0" (the owner's run).
    enum class PassRule { EmptyOrOne, NotZero };

    // Walks the run's rows in order, calling `visit` for each (false from
    // `visit` ends the walk). False, with `error`, when a read failed.
    using Visit = std::function<bool(const QVariant &row)>;
    using Walk = std::function<bool(const Visit &visit, QString *error)>;
    // Makes a row's records current; false: the row is left out (not found,
    // not selected), in both passes alike.
    using Prepare = std::function<bool(const QVariant &row)>;
    // Writes the current row's file; false with `error` (and the file's
    // name in `path`) when it could not. False without `error` and with the
    // stop request raised (or the sheet marked cancelled alone): the file was
    // cancelled (or its own output told why it was not written), counted
    // neither written nor failed.
    using Write = std::function<bool(const QVariant &row, StopRequest &stop, QString *path, QString *error)>;
    // Asked when the stop request was raised; true ends the run.
    using StopQuestion = std::function<bool()>;

    struct Failure
    {
        QString path;
        QString error;
    };

    // The list's filter over the session's record buffers of `tables` (index
    // = the filter's table number), with named values. An empty text lets
    // every row through. False, with errorText(), when it cannot be evaluated.
    bool setFilter(const QString &text, data::Session &session, const QList<const data::TableDef *> &tables,
                   const QList<std::pair<QString, std::function<QVariant()>>> &values = {});
    void setPassRule(PassRule rule) { m_rule = rule; }
    void setProgress(report::ProgressSink *progress) { m_progress = progress; }
    // Without a question a raised stop request ends only the certificate.
    void setStopQuestion(StopQuestion question) { m_question = std::move(question); }

    // Both passes; returns the number of files written.
    int run(const Walk &walk, const Prepare &prepare, const Write &write);
    // The count pass alone (the number the bar is sized to).
    qint64 count(const Walk &walk, const Prepare &prepare);

    // Whether the current records pass the filter (after prepare()).
    bool passes() const;

    StopRequest &stopRequest() { return m_stop; }
    qint64 counted() const { return m_counted; }
    int written() const { return m_written; }
    int skipped() const { return m_skipped; }
    QList<Failure> failures() const { return m_failures; }
    bool stopped() const { return m_stopped; }
    QString readError() const { return m_readError; }
    QString errorText() const { return m_error; }
    // "Kreirano PDF datoteka: n" with the failed and skipped counts; the
    // first kNamedFailures files that could not be written, each with its
    // reason, and how many more; a read failure; and, after a failure, what
    // to do. Bounded whatever the number of failures.
    QString summaryText() const;
    static constexpr int kNamedFailures = 3;

private:
    data::FilterExpression m_filter;
    data::Session *m_session = nullptr;
    QList<const data::TableDef *> m_tables;
    PassRule m_rule = PassRule::EmptyOrOne;
    report::ProgressSink *m_progress = nullptr;
    StopQuestion m_question;
    StopRequest m_stop;
    qint64 m_counted = 0;
    int m_written = 0;
    int m_skipped = 0;
    QList<Failure> m_failures;
    bool m_stopped = false;
    QString m_readError;
    QString m_error;
};

} // namespace common
