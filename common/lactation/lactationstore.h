#pragma once
// Where the lactation engine's values come from and go to: an animal's test
// days and calvings read from its events table, and closed-lactation rows
// written to (or deleted from) the closed-lactations table. Every table and
// column is named by the program's lactation profile, so any program whose
// tables play these roles uses it over its own tables.

#include "lactation.h"

#include "platform/data/error.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QVariantMap>

#include <functional>
#include <memory>

namespace data {
class RepeatedStatement;
class Session;
class SqlQuery;
struct TableDef;
} // namespace data

namespace common::lactation {

// The events table's columns that hold test days and calvings (dictionary
// label and field names). Empty where the program keeps none; the engine
// refuses to run without the table, the identifier, the control date, the
// lactation number, the calving date and the row identifier, and reads an
// unfilled optional column as empty.
struct EventColumns
{
    QByteArray table;
    QByteArray identifier;      // the animal
    QByteArray rowId;           // unique row identifier: orders rows of one date
    // A test day.
    QByteArray controlDate;     // set on a test-day row
    QByteArray number;          // lactation number
    QByteArray morning;         // milk of the morning, noon and evening milking (kg)
    QByteArray noon;
    QByteArray evening;
    QByteArray fat;             // fat per cent
    QByteArray fatCorrected;    // fat per cent corrected by the milking's factor
    QByteArray protein;         // protein per cent
    QByteArray status;          // "A" going on, "Z" the closing test day
    QByteArray milking;         // the sampled milking
    QByteArray owner;           // the owner, place and tattoo on the test day
    QByteArray place;
    QByteArray tattoo;
    // A calving.
    QByteArray calvingDate;     // set on a calving row
    QByteArray parity;
    QByteArray serviceDate;     // the service that led to it, and its sire
    QByteArray serviceSire;
};

// The closed-lactations table, keyed on (identifier, number) by its primary key.
// Every role is needed; owner, place and tattoo are written only when a row is
// created.
struct ClosedColumns
{
    QByteArray table;
    QByteArray identifier;
    QByteArray number;
    QByteArray owner;
    QByteArray place;
    QByteArray tattoo;
    QByteArray breed;
    QByteArray sire;              // sire of the service
    QByteArray serviceDate;
    QByteArray serviceYears;      // age at the service
    QByteArray serviceMonths;
    QByteArray calvingDate;
    QByteArray calvingYears;      // age at the calving
    QByteArray calvingMonths;
    QByteArray start;
    QByteArray length;            // days of the whole lactation
    QByteArray milk;              // kg, whole lactation
    QByteArray fatPercent;
    QByteArray fatKg;
    QByteArray proteinPercent;
    QByteArray proteinKg;
    QByteArray closingDate;
    QByteArray duration;
    QByteArray milkStd;           // the same of the standard (305-day) lactation
    QByteArray fatPercentStd;
    QByteArray fatKgStd;
    QByteArray proteinPercentStd;
    QByteArray proteinKgStd;
};

// A correction-factor table: bounds of the milking interval and the factors
// (milk: the four factors and covariances; fat: the one factor). Every role
// its table keeps is needed.
struct FactorColumns
{
    QByteArray table;
    QByteArray lower;
    QByteArray upper;
    QByteArray morningFactor;
    QByteArray morningCovariance;
    QByteArray eveningFactor;
    QByteArray eveningCovariance;
    QByteArray fatFactor;
};

// A program's tables of the lactation engine; each program fills one from
// its dictionary (see README.md).
struct LactationProfile
{
    EventColumns events;
    ClosedColumns closed;
    FactorColumns milkFactors;
    FactorColumns fatFactors;
};

// What the engine needs of one animal: its test days in control-date order
// and its calvings in calving-date order.
struct AnimalHistory
{
    QList<TestDay> testDays;
    QList<Calving> calvings;
};

// A closed lactation with the animal it belongs to, as a row of the table.
struct ClosedRow
{
    QString animal;
    QString owner;      // owner, place and tattoo: written only when the row is created
    QString place;
    QString tattoo;
    QString breed;
    ClosedLactation figures;
    // A rewrite (RefreshExisting) whose closing date is the stored one: the
    // date, which keys of the table order by, is left as it is.
    bool closingDateKept = false;
};

class LactationStore
{
public:
    LactationStore(data::Session &session, LactationProfile profile);
    ~LactationStore();

    // The animal's test days (control date set) in control-date order.
    data::Result testDays(const QString &animal, QList<TestDay> *out) const;
    // The animal's calvings (calving date set) in calving-date order.
    data::Result calvings(const QString &animal, QList<Calving> *out) const;

    // The histories of every animal that `animalCondition` (an SQL condition
    // on the events' columns, its values bound from `values`) takes, read in one ordered
    // pass: keyed by the identifier, trimmed and in capitals (into `out`
    // emptied first, keeping the room reserved in an empty one). For the runs
    // over many animals: the test days carry their figures and status, not
    // the sampled milking, owner, place or tattoo.
    data::Result histories(const QString &animalCondition, const QVariantMap &values,
                           QHash<QString, AnimalHistory> *out) const;
    static QString historyKey(const QString &animal);

    // The correction-factor tables, in lower-bound order (milk: the four
    // factors and covariances; fat: the one factor).
    data::Result milkFactors(QList<FactorRow> *out) const;
    data::Result fatFactors(QList<FactorRow> *out) const;

    data::Result closedExists(const QString &animal, int number, bool *exists) const;
    // Deletes the closed row of (animal, number); `removed` tells whether there was one.
    data::Result removeClosed(const QString &animal, int number, bool *removed = nullptr) const;

    enum class Write {
        CreateOrRefresh,   // the closing: a new row, or the stored one's figures refreshed
        AddMissing,        // the rebuild: a stored row stays as it is
        RefreshExisting,   // the recomputation: only a stored row is rewritten
    };
    // Writes the figures of `row`. Kilograms go into the whole-number columns
    // with the fraction dropped (and held within the columns' range); the
    // calf and register fields of a stored row are kept. `added` tells
    // whether a new row was created.
    data::Result writeClosed(const ClosedRow &row, Write mode, bool *added = nullptr) const;

private:
    data::Session &m_session;
    LactationProfile m_tables;
    // Each group's refusal of the roles the profile leaves empty (success
    // where it names them all), checked when the store is made.
    data::Result m_eventsRefused, m_closedRefused, m_milkFactorsRefused, m_fatFactorsRefused;
    data::Result animalRead(std::shared_ptr<data::RepeatedStatement> &read, const std::function<QString()> &sql) const;
    const data::TableDef *closedTable() const;
    // The rewrite of a stored row, prepared once: with its closing date, and without.
    mutable std::shared_ptr<data::SqlQuery> m_refresh, m_refreshKeepingDate;
    mutable const data::TableDef *m_closedTable = nullptr;
    mutable bool m_closedTableFound = false;
    mutable int m_closedIdentifier = -1, m_closedNumber = -1;   // its key's fields, found with it
    mutable QList<int> m_closedLookup;                           // the field its presence reads
    // An animal's test days and its calvings, prepared once.
    mutable std::shared_ptr<data::RepeatedStatement> m_testDaysRead, m_calvingsRead;
    struct AnimalTexts;
    std::shared_ptr<AnimalTexts> m_texts;   // shared by a copy of the store
};

} // namespace common::lactation
