#pragma once
// The laboratory exchange on plain values: a line of the laboratory's result
// file cut into its columns, the check of a test day with its 24-hour
// estimate, the closing of a lactation from the results, and the lines of
// the file of paired samples. No table and no window here: the import, the
// re-entry and the send file (laboratoryimport.h, sendfile.h) feed it.

#include "common/lactation/lactation.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <optional>

namespace core { class Clock; }

namespace common::laboratory {

// ---- the result file ------------------------------------------------------

// Where a result file keeps its values (1-based columns, ";" between them).
struct ResultLayout
{
    int barcode = 1;
    int animal = 2;
    int remark = 3;
    int protein = 4;
    int fat = 6;
    int columns = 7;        // a line with fewer columns than the fat needs is refused
    int barcodeLength = 13;
    // A line with fewer ";" than this is refused (0: only the fat column is needed).
    int minColumns = 0;
    // The column of the day's milk (0: none read).
    int dayMilk = 0;
};

// One data line, or why it cannot be booked.
struct ResultLine
{
    QString barcode;        // the first `barcodeLength` characters, trailing blanks removed
    QString animal;
    QString remark;         // the laboratory's remark; not empty: the sample is not booked
    double protein = 0;
    double fat = 0;
    double dayMilk = 0;     // the layout's day's milk column, 0 where it names none
    QString refusal;        // not empty: the line is malformed and books nothing
    bool ok() const { return refusal.isEmpty(); }
};

// Cuts a whole line (never up to its first comma): column k lies between the
// (k-1)th and the kth ";". A number column keeps digits, sign and point, and
// an empty one reads 0; one holding a comma (a decimal comma the laboratory
// should not send) or no digit at all ("N/A", "nan", "inf") refuses the line,
// and so does a per cent below 0 or over 100 and a line that ends before the
// fat column, so that no sample is booked with a made-up fat or protein.
ResultLine parseResultLine(const QString &line, const ResultLayout &layout = {}, int animalLength = 12);

// The second line's fourth ";" after position 250: the file is not a result file.
bool isForeignFormat(const QString &secondLine);

// ---- the test-day check -------------------------------------------------

// Which writer of test days runs the check; each keeps its own differences.
enum class Caller {
    Import,         // the ordinary import: the animal's current lactation, messages, last controls kept
    Retroactive,    // the retroactive import: the lactation found in the calving history
    Reentry,        // the re-entry of test days: the lactation given, no messages, nothing else written
};

struct CheckPolicy
{
    bool messages = true;               // a missing factor is told (named by the animal)
    bool missingFactorIsCalvingError = false;   // a missing factor gives status 1 (the retroactive import)
    bool calvingCheckOnGiven = false;   // the date-before-calving test on the given calving (re-entry)
    bool lastControls = true;           // the animal's and owner's last-control fields are raised
    QString recordPrefix = QStringLiteral("L");
    int randomDigits = 3;
    // A sample dated this many days or more after the calving is refused, and
    // one before the calving too (0: none; the sheep and goat recordings).
    int refuseDaysInMilk = 0;
    static CheckPolicy of(Caller caller);
};

// What the check reads: the sample, the animal, its owner, its history.
struct CheckInput
{
    QString animal;
    qint32 date = 0;            // control date
    int number = 0;             // lactation number of the row (Import: the animal's current one)
    double fat = 0;             // per cent
    double milk = 0;            // the weighed milk of the sampled milking
    QString milking;            // the pairing's milking, may be empty
    QString status;             // "A" or "Z"
    // The animal.
    int currentNumber = 0;      // the animal's current lactation
    qint32 lastCalving = 0;     // its last calving
    qint32 lastControl = 0;     // its last control
    int lastClosed = 0;         // its last closed lactation
    // The owner.
    double interval = 0;        // hours from the morning to the evening milking
    QString ownerLastMilking;   // "Jutro" / "Veče"
    qint32 ownerLastControl = 0;
    // The animal's test days and calvings, and the factor tables.
    QList<lactation::TestDay> testDays;
    QList<lactation::Calving> calvings;
    QList<lactation::FactorRow> milkFactors;
    QList<lactation::FactorRow> fatFactors;
    // Given by the re-entry: the lactation and its calving.
    int givenNumber = 0;
    qint32 givenCalving = 0;
};

// Status 0: the row may be written; 1 calving-date error; 2 no milk factor;
// 3 no fat factor.
struct CheckResult
{
    int status = 0;
    int number = 0;             // the lactation number the row gets
    qint32 calving = 0;
    int daysInMilk = 0;
    QString milking;
    double interval = 0;        // t, hours before the sampled milking
    double factor = 0;
    double covariance = 0;
    double fatFactor = 0;
    double morning = 0;
    double evening = 0;
    double fatCorrected = 0;
    double milk24 = 0;
    double fat24 = 0;
    bool factorsFound = false;  // both look-ups found their row
    QString recordId;
    QStringList messages;       // to be shown, one box each (with the error sound)
    bool beep = false;
    // What the animal and owner records get when the status is 0.
    bool raiseAnimalControl = false;    // the animal's last control, morning and evening milk
    bool raiseLastClosed = false;       // the animal's last closed lactation = number
    bool raiseOwnerControl = false;     // the owner's last control
    bool storeInterval = false;         // the owner's interval becomes 12
};

// The check of one test day under `policy`; never writes anything.
CheckResult checkTestDay(const CheckInput &input, const CheckPolicy &policy, core::Clock &clock);

// The row identifier: the prefix, today (5 digits), the clock value
// (7 digits) and a random number of `digits` digits from 1 up.
QString recordId(const QString &prefix, int digits, core::Clock &clock);

// ---- the closing -------------------------------------------------------

// A lactation closed from the laboratory's results: every test day of the
// lactation from the animal's first row on (one dated before the calving
// counts with a negative interval), each interval's fat and protein credited
// in whole kilograms (12.6 + 13.7 kg give 25), the rest as the daily closing:
// the lactation engine's Rule::Closing with KgRounding::EachInterval and
// creditBeforeStart. A missing calving row refuses the closing.
lactation::Outcome closeFromResults(const lactation::LactationInput &input);

// ---- the file of paired samples ----------------------------------------

// "01 MAR 24": the day, the English month in capitals, the year; the same
// on every desktop whatever its language.
QString sendFileDate(qint32 day);
// `prefix` ("_upareno_"), the first day, "_", the last day, ".txt".
QString sendFileName(const QString &prefix, qint32 from, qint32 to);

// Days in milk as the laboratory takes them: 0 before the calving, without
// one, or beyond `limit` days.
int sendDaysInMilk(qint32 sampleDate, qint32 calving, int limit = 1200);

// One line: bar code, animal, milk (@n6.2), the owner's laboratory number
// (@n_6), days in milk (@n_4), each followed by ";".
QString sendLine(const QString &barcode, const QString &animal, double milk, qint64 ownerNumber, int days);

} // namespace common::laboratory
