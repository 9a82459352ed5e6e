#pragma once
// Where the lactation engine's values come from and go to: an animal's test
// days and calvings read from its events table, and closed-lactation rows
// written to (or deleted from) the closed-lactations table. The tables are
// named by their dictionary labels, so every program with the same columns
// (`IDG`, `DATUM_L`, `RBR`, `JUTRO` ... in the events; the closed-lactation
// row in the other) uses it over its own tables.

#include "lactation.h"

#include "platform/data/error.h"

#include <QtCore/QByteArray>
#include <QtCore/QHash>
#include <QtCore/QVariantMap>

#include <memory>

namespace data {
class RepeatedStatement;
class Session;
} // namespace data

namespace common::lactation {

struct StoreTables
{
    QByteArray events = "Promene";
    QByteArray closed = "ZLaktac";
    QByteArray milkFactors = "FMLEKO";
    QByteArray fatFactors = "FMAST";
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
};

class LactationStore
{
public:
    explicit LactationStore(data::Session &session, StoreTables tables = {});
    ~LactationStore();

    // The animal's test days (control date set) in control-date order.
    data::Result testDays(const QString &animal, QList<TestDay> *out) const;
    // The animal's calvings (calving date set) in calving-date order.
    data::Result calvings(const QString &animal, QList<Calving> *out) const;

    // The histories of every animal that `animalCondition` (an SQL condition
    // on `IDG`, its values bound from `values`) takes, read in one ordered
    // pass: keyed by the identifier, trimmed and in capitals. For the runs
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
    StoreTables m_tables;
    mutable std::shared_ptr<data::RepeatedStatement> m_refresh;   // the rewrite of a stored row, prepared once
};

} // namespace common::lactation
