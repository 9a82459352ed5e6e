#pragma once
// The import of the laboratory's result file, the re-entry of test days from
// the pairings, over a program's tables named by their dictionary labels.
// Each sample is booked on its own, under a savepoint: the pairing's results
// and flags, the animal's and owner's last controls, the test-day row and the
// closing that follows it stand or fall together; commits are batched.

#include "laboratory.h"

#include "platform/data/error.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <functional>
#include <memory>

namespace core { class Clock; }
namespace data { class Session; }

namespace common::laboratory {

// The tables of one program's milk recording (Krave's by default).
struct LaboratoryTables
{
    QByteArray pairings = "UPARENO";
    QByteArray events = "Promene";
    QByteArray closed = "ZLaktac";
    QByteArray animals = "GRLA";
    QByteArray owners = "VLASNICI";
    QByteArray milkFactors = "FMLEKO";
    QByteArray fatFactors = "FMAST";
};

// A row of the failure list: the line number (or the protocol's "ZL: "
// number), the bar code, the animal, the reason and the kind.
struct Failure
{
    enum Kind { Unpaired = 0, CheckFailed = 1, Closed = 2, ClosingFailed = 4, ClosingDone = 5, Remark = 9 };
    QString line;
    QString barcode;
    QString animal;
    QString reason;
    int kind = 0;
    QString note;       // the protocol rows: "UPISANA" / "NIJE UPISANA"
};

struct ImportOptions
{
    bool again = false;             // results already booked are booked anew
    bool retroactive = false;
    bool createPairings = false;    // the retroactive import pairs unknown bar codes itself
    qint32 controlDate = 0;         // ... on this control date
    ResultLayout layout;
    int commitEvery = 500;          // samples per commit
};

class ImportRun;

// One line of a result file as read: its number in the file (the header is
// 1) and its text, or why it is no text to read (a NUL byte, UTF-16, a line
// too long), in the words of the failure list.
struct FileLine
{
    int number = 0;
    QString text;
    QString refusal;
};
// Gives the file's lines in order, one at a time; false at the end.
using LineSource = std::function<bool(FileLine *line)>;

// What runs after a sample's test-day row is booked (Krave: the closing of
// the lactation it completes). Answers false when it failed; the sample stays
// booked either way.
struct BookedSample
{
    QString animal;
    QString tattoo;
    QString owner;
    QString place;
    QString breed;
    qint32 birth = 0;
    qint32 date = 0;
    int number = 0;
    QString status;
};
using AfterBooked = std::function<void(ImportRun &run, const BookedSample &sample)>;

// The closing of a lactation from the results (the cows' step after a booked line).
void closeLactationStep(ImportRun &run, const BookedSample &sample);

class ImportRun
{
public:
    ImportRun(data::Session &session, core::Clock &clock, LaboratoryTables tables = {});
    ~ImportRun();

    void setAfterBooked(AfterBooked step) { m_after = std::move(step); }
    // Shown as the run goes (a missing factor, the file's wrong format): one message each.
    void setTell(std::function<void(const QString &text, bool beep)> tell) { m_tell = std::move(tell); }
    // Asked after every line with the lines done; false stops the run.
    void setProgress(std::function<bool(qint64 lineDone)> progress) { m_progress = std::move(progress); }

    // Books the lines of a result file as `next` reads them: line 1, the
    // header, is skipped whatever it holds; a line that is no text is a
    // failure row. A database failure that is not one sample's stops the run
    // and is returned.
    data::Result run(const LineSource &next, const ImportOptions &options);
    // The same over lines held in memory (the header first).
    data::Result run(const QStringList &lines, const ImportOptions &options);

    qint64 booked() const { return m_booked; }
    qint64 failed() const { return m_failed; }
    qint64 dataLines() const { return m_dataLines; }
    bool formatRefused() const { return m_formatRefused; }
    const QList<Failure> &failures() const { return m_failures; }
    // The file may go to the archive: no failed line and more than one data line.
    bool archivable() const { return !m_formatRefused && m_failed == 0 && m_dataLines > 1; }

    // For the step after a booked line.
    data::Session &session() { return m_session; }
    const LaboratoryTables &tables() const { return m_tables; }
    void addFailure(const Failure &failure) { m_failures.append(failure); }
    // A number unique in the run for the protocol rows ("ZL: 0000001").
    int nextProtocolNumber() { return ++m_protocol; }
    void tell(const QString &text, bool beep);

private:
    struct Rows;
    data::Result bookLine(int lineNumber, const QString &line, const ImportOptions &options);
    data::Result lockPairing(const QString &barcode);
    void fail(int lineNumber, int kind, const QString &barcode, const QString &animal, const QString &reason);
    data::Result pairFromLine(const ResultLine &r, const ImportOptions &options, bool *passOver);
    QString uniqueRecordId(const CheckPolicy &policy, QString drawn);

    data::Session &m_session;
    core::Clock &m_clock;
    LaboratoryTables m_tables;
    AfterBooked m_after;
    std::function<void(const QString &, bool)> m_tell;
    std::function<bool(qint64)> m_progress;
    std::unique_ptr<Rows> m_rows;   // the tables' buffers, their field names looked up once a run
    QList<lactation::FactorRow> m_milkFactors;
    QList<lactation::FactorRow> m_fatFactors;
    QList<Failure> m_failures;
    QSet<QString> m_recordIds;
    qint64 m_booked = 0;
    qint64 m_failed = 0;
    qint64 m_dataLines = 0;
    int m_created = 0;
    int m_protocol = 0;
    bool m_formatRefused = false;
};

// The re-entry: a test-day row for every pairing that has none, in the
// lactation of the animal's last calving before the control date; rows are
// written with fat 0 and into closed lactations alike. Returns the rows written.
data::Result reenterTestDays(data::Session &session, core::Clock &clock, qint64 *written,
                             const std::function<bool(qint64 done, qint64 total)> &progress = {},
                             LaboratoryTables tables = {});

// The line number as the failure list keeps it: right-aligned in six places
// (wider past 999,999), so that the text orders as the number.
QString failureLineNumber(int line);

} // namespace common::laboratory
