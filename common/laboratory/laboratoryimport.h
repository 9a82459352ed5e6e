#pragma once
// The import of the laboratory's result file, the re-entry of test days from
// the pairings, over the tables and columns a program's profile names.
// Each sample is booked on its own, under a savepoint: the pairing's results
// and flags, the animal's and owner's last controls, the test-day row and the
// closing that follows it stand or fall together; commits are batched.

#include "laboratory.h"

#include "common/lactation/lactationstore.h"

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

// The pairings of samples with animals: one row per bar code.
struct PairingColumns
{
    QByteArray table;
    QByteArray barcodeKey;      // the unique key on the bar code
    QByteArray animalKey;       // a key on the animal and the date (the send file's order)
    QByteArray barcode;
    QByteArray animal;          // the animal's identifier
    QByteArray date;            // control date
    QByteArray milk;            // the weighed milk of the sample
    QByteArray milking;         // the sampled milking; its values may be empty
    QByteArray status;          // "A" going on, "Z" the closing test day
    QByteArray fat;             // per cents the laboratory reported
    QByteArray protein;
    QByteArray taken;           // set to 1: the laboratory's result taken over
    QByteArray booked;          // set to 1: booked as a test day
    QByteArray owner;
    QByteArray shortNumber;     // optional: the animal's short number, copied from the animal
    QByteArray sequence;        // the sample's number on the owner's list for the date
};

// The table that keeps each animal's milk-recording state, keyed on its
// identifier: a cattle program's animal table. Optional roles (empty) read
// as empty or 0 and are not written.
struct RecordedAnimalColumns
{
    QByteArray table;
    QByteArray identifierKey;   // the unique key on the identifier
    QByteArray identifier;
    QByteArray owner;
    QByteArray number;          // the current lactation
    QByteArray lastCalving;     // the day of the last calving
    QByteArray lastControl;     // the day of the last control (optional)
    QByteArray lastClosed;      // the number of the last closed lactation (optional)
    QByteArray morning;         // the milk of the last control (optional)
    QByteArray evening;
    QByteArray tattoo;          // optional from here on
    QByteArray place;
    QByteArray breed;
    QByteArray birth;
    QByteArray shortNumber;
};

// The owners' milk-recording settings, keyed on the owner's code.
struct RecordingOwnerColumns
{
    QByteArray table;
    QByteArray codeKey;         // the unique key on the code
    QByteArray code;
    QByteArray interval;        // optional: hours from the morning to the evening milking (none: 12)
    QByteArray lastMilking;     // optional: the milking of the owner's last control
    QByteArray lastControl;     // optional: the day of the owner's last control
    QByteArray laboratoryNumber;   // the owner's number at the laboratory (the send file)
};

// The test-day row's columns the import writes beside the lactation
// engine's (LactationProfile::events); `barcodeKey` is a key on the
// identifier, the bar code and the control date. Optional roles are not written.
struct BookedTestDayColumns
{
    QByteArray barcodeKey;
    QByteArray barcode;
    QByteArray order;           // optional: the order code of a test-day row
    QByteArray daysInMilk;
    QByteArray factor;          // optional from here on: the 24-hour estimate
    QByteArray covariance;
    QByteArray fatFactor;
    QByteArray milk24;
    QByteArray fat24;
    QByteArray interval;
};

// One program's tables of the laboratory exchange; each program fills one
// from its dictionary (see README.md).
struct LaboratoryProfile
{
    lactation::LactationProfile lactation;   // the events, closed lactations and factor tables
    PairingColumns pairings;
    RecordedAnimalColumns animals;
    RecordingOwnerColumns owners;
    BookedTestDayColumns testDays;
    QString testDayOrder;       // the order code a booked test-day row gets, where `testDays.order` is named
    QString sendHeader;         // the first line of the file of paired samples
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
    // Set when the source stopped at a read error rather than at the end of
    // the file (a damaged disk, a stick pulled out): the lines given are not
    // the whole file.
    data::Error readError;
};
// Gives the file's lines in order, one at a time; false at the end, or at a
// read error, which it leaves in the line's readError.
using LineSource = std::function<bool(FileLine *line)>;
// The lines held in `lines` (the header first) one at a time; an empty last
// line is the line break after the last line. `lines` must outlive the source.
LineSource linesOf(const QStringList &lines);

// The walk both imports make over a result file: line 1, the header, is
// skipped whatever it holds; a second line whose fourth ";" stands past
// column 250 stops the walk as a foreign file (told through `tell`); every
// other line is a data line, handed to `refused` when it is no text and to
// `book` otherwise (an error of `book`, or a read error of the source, rolls
// back the batch and ends the walk); the work is committed every
// `commitEvery` data lines and at the end;
// `progress` is asked after every line with the lines done, false stops.
struct LineWalk
{
    bool formatRefused = false;
    qint64 dataLines = 0;
    bool stopped = false;              // the progress stopped the walk with lines left unread
    std::function<void()> committed;   // called after each batch is committed
};
data::Result walkResultLines(data::Session &session, const LineSource &next, int commitEvery,
                             const std::function<void(const FileLine &line)> &refused,
                             const std::function<data::Result(const FileLine &line)> &book,
                             const std::function<bool(qint64 lineDone)> &progress,
                             const std::function<void(const QString &text, bool beep)> &tell, LineWalk *walk);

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
    ImportRun(data::Session &session, core::Clock &clock, LaboratoryProfile profile);
    ~ImportRun();

    void setAfterBooked(AfterBooked step) { m_after = std::move(step); }
    // Shown as the run goes (a missing factor, the file's wrong format): one
    // message each; an empty text with `beep` is the error sound alone.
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

    // The samples booked: while the run goes, so far; after a run that failed,
    // those of the batches committed before the failure (the rest were rolled back).
    qint64 booked() const { return m_booked; }
    qint64 failed() const { return m_failed; }
    qint64 dataLines() const { return m_dataLines; }
    bool formatRefused() const { return m_formatRefused; }
    const QList<Failure> &failures() const { return m_failures; }
    // The file may go to the archive: the run read it to its end and stored
    // it, with no failed line and more than one data line.
    bool archivable() const
    {
        return m_completed && !m_formatRefused && m_failed == 0 && m_dataLines > 1;
    }

    // For the step after a booked line.
    data::Session &session() { return m_session; }
    const LaboratoryProfile &profile() const { return m_tables; }
    // The run's reads and writes of the lactation tables (made when it starts).
    const lactation::LactationStore &lactationStore() const { return *m_store; }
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
    LaboratoryProfile m_tables;
    AfterBooked m_after;
    std::function<void(const QString &, bool)> m_tell;
    std::function<bool(qint64)> m_progress;
    std::unique_ptr<Rows> m_rows;   // the tables' buffers, their field names looked up once a run
    std::unique_ptr<lactation::LactationStore> m_store;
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
    bool m_completed = false;
};

// The re-entry: a test-day row for every pairing that has none, in the
// lactation of the animal's last calving before the control date; rows are
// written with fat 0 and into closed lactations alike. Returns the rows written.
data::Result reenterTestDays(data::Session &session, core::Clock &clock, const LaboratoryProfile &profile,
                             qint64 *written, const std::function<bool(qint64 done, qint64 total)> &progress = {});

// The line number as the failure list keeps it: right-aligned in six places
// with a comma between thousands (" 1,234"; wider past 99,999), so that the
// text orders as the number up to there.
QString failureLineNumber(int line);

} // namespace common::laboratory
