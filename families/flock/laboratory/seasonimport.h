#pragma once
// The laboratory import of the recordings that keep one lactation row per
// animal and year (a season year from October on) beside their test-day
// rows, with the births in a register of their own: the 24-hour estimate of
// one sampled milking on plain values (`checkSeasonTestDay`), the computation
// of a year's lactation over the tables (`computeSeasonLactation`), and the
// import of a result file (`SeasonImportRun`). Every table and column is
// named by the program's `SeasonProfile`; each line is booked in one
// transaction of its own.

#include "common/laboratory/laboratoryimport.h"

#include "families/flock/lactationlists/seasonlactation.h"

#include <functional>

namespace flock::laboratory {

// ---- the profile ---------------------------------------------------------

// The births that start a lactation: the mother and the date.
struct BirthColumns
{
    QByteArray table;
    QByteArray mother;
    QByteArray date;
};

// The test-day rows, one per sample, keyed uniquely on the bar code.
struct SeasonTestDayColumns
{
    QByteArray table;
    QByteArray barcodeKey;      // the unique key on `barcode`
    QByteArray barcode;
    QByteArray owner;
    QByteArray tattoo;
    QByteArray identifier;
    QByteArray year;            // the year the test day is booked under
    QByteArray date;
    QByteArray morning;
    QByteArray evening;
    QByteArray total;           // the whole day's milk
    QByteArray protein;         // per cents
    QByteArray fat;
    QByteArray fatCorrected;
    QByteArray milk24;
    QByteArray fat24;
    QByteArray factor;
    QByteArray covariance;
    QByteArray fatFactor;
    QByteArray daysInMilk;
    QByteArray milking;         // the sampled milking
    QByteArray interval;        // hours before the sampled milking
};

// The lactations, one row per animal, year and number.
struct SeasonLactationColumns
{
    QByteArray table;
    QByteArray owner;
    QByteArray tattoo;
    QByteArray identifier;
    QByteArray year;
    QByteArray number;
    QByteArray status;          // "A" open, "Z" closed
    QByteArray remark;          // beginning with "Z" or "z": the totals are frozen
    QByteArray start;
    QByteArray lastDate;
    QByteArray length;
    QByteArray milk;
    QByteArray fatKg;
    QByteArray proteinKg;
    QByteArray fatPercent;
    QByteArray proteinPercent;
};

// The words the computation and the import show; the program's own.
struct SeasonTexts
{
    QString noBirth;            // no birth starts the lactation
    QString dateBeforeStart;    // a test day dated before the start
    QString notWritten;         // the lactation row could not be written (its code and the engine's words follow)
    QString unpaired;           // a bar code without a pairing (class 0)
    QString noAnimal;           // a pairing or line whose animal or owner is missing (class 0)
    QString notComputed;        // the estimate refused (class 1)
    QString closed;             // a closed lactation (class 2); %1 the number, two places
};

struct SeasonProfile
{
    common::laboratory::PairingColumns pairings;            // `tattoo` beside the roles of the cattle's pairings
    QByteArray pairingTattoo;
    common::laboratory::RecordedAnimalColumns animals;      // identifier, owner, tattoo
    common::laboratory::RecordingOwnerColumns owners;       // interval, lastMilking, laboratoryNumber
    BirthColumns births;
    SeasonTestDayColumns testDays;
    SeasonLactationColumns lactations;
    common::lactation::FactorColumns milkFactors;
    common::lactation::FactorColumns fatFactors;
    SeasonTexts texts;
    int dayLimit = 300;                 // more days in milk refuse the estimate
    int ownerCodeLength = 4;            // the lactation's owner code is cut to it
};

// ---- the estimate on plain values -----------------------------------------

struct SeasonCheckInput
{
    QString tattoo;             // names the animal in the messages
    qint32 date = 0;
    double fat = 0;             // per cent
    double milk = 0;            // the sampled milking, kg
    QList<qint32> births;       // the animal's births in date order
    QString previousMilking;    // the milking of the year's last earlier test day; empty: none
    double interval = 0;        // the owner's hours from the morning to the evening milking
    QString ownerLastMilking;   // the milking the owner's first test day of a year samples
    QList<common::lactation::FactorRow> milkFactors;
    QList<common::lactation::FactorRow> fatFactors;
    int dayLimit = 300;
};

struct SeasonCheckResult
{
    bool refused = false;
    qint32 birth = 0;           // the latest birth on or before the test day
    int daysInMilk = 0;
    QString milking;
    double interval = 0;
    double factor = 0;
    double covariance = 0;
    double fatFactor = 0;
    double morning = 0;
    double evening = 0;
    double total = 0;
    bool computed = false;      // the 24-hour figures below were worked out
    double fatCorrected = 0;
    double milk24 = 0;
    double fat24 = 0;
    QStringList messages;       // one box each
    bool beep = false;
};

// The 24-hour estimate of a test day from its one sampled milking: the
// sampled milking alternates from the year's previous test day, else the
// owner's, else the morning; the interval is the owner's (12 hours when it
// has none) for an evening sample and the rest of the day for a morning one;
// refused without a birth on or before the test day, or more than
// `dayLimit` days after it, or without a factor row. A sample of 0 kg keeps
// its factors and gets no 24-hour figures. Every step runs, so more than one
// message can come of one sample.
SeasonCheckResult checkSeasonTestDay(const SeasonCheckInput &input);

// ---- over the tables -------------------------------------------------------

// Computes the lactation (`identifier`, `year`, `number`) from the animal's
// births and the test days of the year, and writes its figures unless its
// remark begins with "Z" or "z" or the milk is 0. `tell` gets the texts of
// the profile (no birth, a test day before the start, a failed write). A
// failed write is returned; the figures are in `out` either way.
// `births`, when given, are the animal's births in date order as the caller
// has just read them (the import's line), so they are not read again.
data::Result computeSeasonLactation(data::Session &session, const SeasonProfile &profile, const QString &identifier,
                                    int year, int number, lactation::SeasonLactation *out = nullptr,
                                    const std::function<void(const QString &, bool beep)> &tell = {},
                                    const QList<qint32> *births = nullptr);

// The next sequence number of an owner's pairings on a date: the largest plus one.
int nextSeasonSample(data::Session &session, const common::laboratory::PairingColumns &pairings, const QString &owner, qint32 date);

// Writes a new pairing with the next sequence number (`insert` of that
// number, in a transaction of its own); a number another workstation took
// meanwhile (refused as a duplicate and found taken) is drawn again, a few
// times at the most. The number last drawn goes to `number`.
data::Result insertSeasonSample(data::Session &session, const common::laboratory::PairingColumns &pairings, const QString &owner,
                                qint32 date, const std::function<data::Result(int number)> &insert,
                                int *number = nullptr);

struct SeasonImportOptions
{
    bool again = false;         // results already stored are booked anew
    bool retroactive = false;   // the animal by the line's identifier, on `controlDate`
    qint32 controlDate = 0;
    common::laboratory::ResultLayout layout;        // the program's: at least 10 columns, the day's milk in 10
};

class SeasonImportRun
{
public:
    SeasonImportRun(data::Session &session, SeasonProfile profile);
    ~SeasonImportRun();

    void setTell(std::function<void(const QString &text, bool beep)> tell) { m_tell = std::move(tell); }
    // Asked after every line with the lines done; false stops the run.
    void setProgress(std::function<bool(qint64 lineDone)> progress) { m_progress = std::move(progress); }
    // Runs after a line's rows are written, in its transaction (the
    // lactation's computation by default); an error rolls the line back
    // and lists it.
    using AfterBooked = std::function<data::Result(const QString &identifier, int year, int number)>;
    void setAfterBooked(AfterBooked step)
    {
        m_after = std::move(step);
        m_lactationAfter = false;
    }

    // Books the lines `next` reads: line 1, the header, is skipped. The
    // retroactive mode without its control date is refused before any line is
    // read. A database failure that is not one line's stops the run.
    data::Result run(const common::laboratory::LineSource &next, const SeasonImportOptions &options);
    data::Result run(const QStringList &lines, const SeasonImportOptions &options);

    // The lines booked: so far while the run goes; after a run that failed,
    // those of the batches committed before the failure.
    qint64 booked() const { return m_booked; }
    qint64 failed() const { return qint64(m_failures.size()); }
    qint64 dataLines() const { return m_dataLines; }
    bool formatRefused() const { return m_formatRefused; }
    const QList<common::laboratory::Failure> &failures() const { return m_failures; }
    // No refused line and more than one data line read.
    bool archivable() const
    {
        return m_completed && !m_formatRefused && m_failures.isEmpty() && m_dataLines > 1;
    }

private:
    struct Rows;
    struct Line;
    data::Result bookLine(int lineNumber, const QString &text, const SeasonImportOptions &options);
    data::Result writeLine(const Line &line, const SeasonImportOptions &options, bool *wrote);
    void fail(int lineNumber, int kind, const QString &barcode, const QString &tattoo, const QString &reason);
    void tell(const QString &text, bool beep);

    data::Session &m_session;
    SeasonProfile m_profile;
    std::function<void(const QString &, bool)> m_tell;
    std::function<bool(qint64)> m_progress;
    AfterBooked m_after;
    bool m_lactationAfter = true;   // m_after is the lactation's computation (one change, its last write)
    std::unique_ptr<Rows> m_rows;
    QList<common::lactation::FactorRow> m_milkFactors, m_fatFactors;
    QList<qint32> m_lineBirths;     // the births of the line being booked
    QList<common::laboratory::Failure> m_failures;
    qint64 m_booked = 0;
    qint64 m_dataLines = 0;
    bool m_formatRefused = false;
    bool m_completed = false;
};

} // namespace flock::laboratory
