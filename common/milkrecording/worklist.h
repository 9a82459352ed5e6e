#pragma once
// The milk-recording controller's work list ("RADNI LIST"): what it prints
// for each cow in milk, worked out from her test days, calvings and
// inseminations, and for each owner (the milking to sample, the balance, the
// latest note, the pooled sample's bar code).
//
// The rules are plain functions over plain rows (cowSheet, ownerSheet), so
// that every program prints the same thing; WorkListData reads the rows of a
// whole selection (one owner's cows, or every cow of a place) in one
// statement per table, never one round trip per cow, from the tables a
// program names in its MilkRecordingProfile.
//
//     common::WorkListData data(session, profile);
//     data.loadPlace(placeCode, rules, day);      // or loadOwner(ownerCode, ...)
//     const common::CowSheet *cow = data.cow(identifier);

#include "milkrecordingprofile.h"

#include "platform/data/error.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QString>

#include <functional>
#include <optional>

namespace data { class Session; }

namespace common {

// A test-day row of a cow (an event with a control date).
struct ControlRow
{
    qint32 date = 0;
    int lactation = 0;
    QString milking;          // "Jutro" or "Veče": the milking sampled
    double morning = 0;
    double evening = 0;
    QString status;           // "Z": the cow was dried off at this control
};

// A calving row of a cow.
struct CalvingRow
{
    qint32 date = 0;
    int parity = 0;
    QString calfSex;
    QString calfTattoo;
    QString calfId;
    qint32 inseminationDate = 0;   // the insemination that led to it
    QString bull;                  // its bull's herd-book number
    QString bullName;              // empty when the bull is not in the bull table
    QString course;
    QString status;
    QString mark;
    QString remark;
};

struct InseminationRow
{
    qint32 date = 0;
    QString bull;
    QString finding;          // "-": not pregnant
    QString certificate;
    bool bullKnown = false;   // the bull is in the bull table
    QString bullName;
    QString bullBreed;
    QString bullFirstBreed;
};

// What the rules read of the cow herself.
struct CowFacts
{
    QString id;
    int lactation = 0;        // current lactation number
    qint32 lastCalving = 0;
    int lastClosed = 0;       // the number of the last closed lactation
    QList<ControlRow> controls;             // in date order
    QList<CalvingRow> calvings;             // in calving-date order
    QList<InseminationRow> inseminations;   // in date order
};

// How a variant of the work list departs from the common rules.
struct WorkListRules
{
    // P is the lactation number also for a closed lactation, and the calving
    // date that of the current calving row (0 when none or closed).
    bool parityWhenClosed = false;
    // The bull's breed is its first component breed (the sires' `firstBreed`), not its `breed`.
    bool bullBreedFromFirstBreed = false;
    // Only the expected drying-off is worked out, from the last insemination
    // after the calving whatever its finding.
    bool dryOffWhateverFinding = false;
    int bullWidth = 20;       // BIKOS
    int calfIdWidth = 13;     // IDTELETA
};

// What the sheet prints for one cow.
struct CowSheet
{
    bool closed = false;            // the current lactation is closed
    int parity = 0;                 // P
    qint32 calvingDate = 0;         // DATUMT
    int dayOfLactation = 0;         // DANLAKTACIJE (16 bits, as stored)
    int testDayNumber = 1;          // BROJKONTROLA: the coming test day's number
    double lastSampledMilk = 0;     // LITZ
    qint32 lastDryOff = 0;          // DATUMZ
    qint32 expectedDryOff = 0;      // DATUMZAS
    qint32 lastInsemination = 0;    // DATUMO
    QString inseminationBull;       // BIKOS
    QString certificate;            // BROJPOTVRDE
    QString bullBreed;              // RASABIK
    QString bullName;               // IMEBIKA
    QString cowBarcode;             // BCKRAVE, the text between the start and stop marks
    QString calfSex;                // POL
    QString calfTattoo;             // TETOVIRT
    QString calfId;                 // IDTELETA
    qint32 calvingInsemination = 0; // DATUMOST
    QString calvingBull;            // HBOST
    QString calvingBullName;        // BIKOST
    QString course;                 // TOK
    QString calvingStatus;          // STATUST
    QString mark;                   // OZNAKAT
    QString remark;                 // PRIMEDBAT
};

// The milking to sample: the other one than the milking sampled last time
// ("Jutro" gives "Veče"/"Este", anything else "Jutro"/"Reggel").
struct Milking
{
    QString serbian;
    QString hungarian;
};
Milking milkingToSample(const QString &lastSampled);

// The cow's bar-code text: the identifier without its two-letter country
// prefix (8 characters of a 10-character identifier, 9 of 11, else 10).
QString cowBarcodeText(const QString &id);
// The owner's bar-code text for the pooled sample: six digits, leading zeros.
QString ownerBarcodeText(qint64 ownerNumber);
// A bar-code text between the start and stop marks of the bar-code font.
QString framedBarcode(const QString &text);

// The per-cow rules, in their order: lactation state, day of lactation
// (counted to `day`), test days, last insemination + 210 days, bar code,
// current calving and calf.
CowSheet cowSheet(const CowFacts &cow, const WorkListRules &rules, qint32 day);

// A heifer's last insemination after `lastCalving` (every one for a heifer
// that never calved) whose pregnancy check did not fail ("-"), with its bull
// cut to `bullWidth`; nothing when there is none.
std::optional<InseminationRow> lastGoodInsemination(const QList<InseminationRow> &inseminations, qint32 lastCalving,
                                                    int bullWidth = 15);

// What the sheet prints for one owner.
struct OwnerSheet
{
    Milking milking;
    double balance = 0;       // SALDO: debits less credits since the finance date (0 unless asked)
    QString note;             // NAPOMENAVLASNIK: the owner's latest note
    QString barcode;          // BCKVIRN, between the marks
};

// The rows of a work list read for a whole selection, a few statements in all.
class WorkListData
{
public:
    WorkListData(data::Session &session, MilkRecordingProfile profile);

    // The cows of one owner, or of one place (every owner), are read with
    // their test days, calvings and inseminations (bulls joined) and worked
    // out by `rules` counted to `day`. Owners are read when first asked.
    data::Result loadOwner(const QString &owner, const WorkListRules &rules, qint32 day);
    data::Result loadPlace(const QString &place, const WorkListRules &rules, qint32 day);

    // The cow's sheet; null when the cow was not read.
    const CowSheet *cow(const QString &id) const;
    // The owner's sheet: the balance is summed from `financeDate` on when
    // `withBalance`; read once per owner.
    const OwnerSheet &owner(const QString &code, bool withBalance, qint32 financeDate);

    // Statements run so far (the benchmark's check that look-ups are batched).
    int statements() const { return m_statements; }

private:
    data::Result load(bool perPlace, const QString &value, const WorkListRules &rules, qint32 day);

    data::Session &m_session;
    MilkRecordingProfile m_tables;
    QHash<QString, CowSheet> m_cows;
    QHash<QString, OwnerSheet> m_owners;
    int m_statements = 0;
};

} // namespace common
