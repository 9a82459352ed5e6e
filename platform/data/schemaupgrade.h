#pragma once
// Bringing a database made by an older program up to the schema of this one.
// Each logical database records its schema version (the number of the last
// upgrade step applied) in a small table of its own, HB_SCHEMA. A program
// declares its upgrade steps once, numbered in the order they must run; when
// a database older than the program is opened, run() applies every step newer
// than the recorded version, each in a transaction of its own that also
// records the step, so a database is never left half way through a step.
//
//   data::SchemaUpgrade upgrade;                     // the organisation's database
//   upgrade.addStep({1, "2.1.24 PEDS", [](data::UpgradeContext &c) { ... }});
//   data::SchemaUpgrade::Outcome out = upgrade.run(session);
//
// Steps see the database through UpgradeContext: catalogue questions (does a
// table lack a column), the dictionary's own column additions, statements with
// named parameters, and report() for the lines the user is shown.
#include "error.h"
#include <QtCore/QStringList>
#include <QtCore/QVariantMap>
#include <functional>
#include <memory>

namespace data {

class Session;
struct TableDef;

// What an upgrade step works with; valid while the step runs.
class UpgradeContext
{
public:
    UpgradeContext(Session &session, QString connectionName);
    ~UpgradeContext();
    UpgradeContext(const UpgradeContext &) = delete;
    UpgradeContext &operator=(const UpgradeContext &) = delete;

    Session &session() const;
    // The catalogue questions below answer as a step asks them. A look at the
    // catalogue that fails (a locked file, the server gone, a refused query)
    // is no answer: the question answers false, the failure is kept
    // (readResult()), every later write of the context refuses with it, and
    // the step is not applied (rolled back, not recorded), so nothing is made,
    // added or copied on the strength of a read that did not happen.
    //
    // Whether the table exists in the database (under its declared SQL name).
    bool exists(const TableDef &table);
    // True when the table exists and lacks at least one of the columns (names
    // compared without case). A table that does not exist lacks nothing: it is
    // made whole from its declaration when first opened.
    bool lacksColumns(const TableDef &table, const QStringList &columns);
    // True when the table exists and one of its columns holds another kind of
    // value than the declaration says (a number where a text is declared, ...):
    // the table manager refuses to open such a table (BadDeclaration).
    bool differsInKind(const TableDef &table);
    // A read of the step's own (the catalogue by a name the dictionary does
    // not declare, a count): one that failed is kept as a failed look at the
    // catalogue is, so the step is not applied. Answers `read`.
    Result noteRead(Result read);
    // The first read of this step that failed; ok when none did.
    Result readResult() const;
    // Adds to the table the declared columns it lacks (nullable, typed from the
    // declaration): those named in `columns`, or every one when none is named.
    // An addition the database refuses is kept (additionResult()): the step may
    // go on and tell of its other tables, but it is not applied (rolled back,
    // not recorded, so run again at the next start), as the statements of this
    // program that use the column would fail.
    Result addMissingColumns(const TableDef &table, const QStringList &columns = {});
    // A column addition of the step's own (a hand-written ALTER for a column
    // the declaration does not carry): one the database refused is kept as a
    // refused addition of addMissingColumns() is, so the step is not applied. Answers `added`.
    Result noteAddition(const TableDef &table, Result added);
    // The first column addition the database refused; ok when none was.
    Result additionResult() const;
    // The SQL name of the table whose addition was refused.
    QString refusedTable() const;
    // Rebuilds a table from its declaration: the rows are kept under
    // `keptName` (an old copy nothing drops), the table is made anew and every
    // column the two have in common is copied back.
    Result rebuild(const TableDef &table, const QString &keptName);
    // Runs a hand-written statement (data::Statement syntax: {LABEL} for table
    // names, values only as :name).
    Result exec(const QString &sql, const QVariantMap &parameters = {});
    // A line the user is shown for this step ("GRLA 1 od 1# ...").
    void report(const QString &line);
    // A line that tells of a failure the step goes on after (a fix of the rows
    // the database refused); counted, so that no line of success follows it.
    void reportFailure(const QString &line);
    int failures() const;
    QStringList lines() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// One upgrade step: its number orders the steps and is what the database records.
struct UpgradeStep
{
    int number = 0;
    QString name;   // shown to the user: what the step is for
    std::function<Result(UpgradeContext &)> run;
};

// A step recorded in a database as applied.
struct AppliedStep
{
    int number = 0;
    QString name;
    QString appliedAt;     // yyyy-MM-dd hh:mm:ss, by the program's clock
    QStringList lines;     // what the step reported
};

class SchemaUpgrade
{
public:
    // The steps of the database of a dictionary connection (VezaSQL: the organisation's).
    explicit SchemaUpgrade(QString connectionName = QStringLiteral("VezaSQL"));
    ~SchemaUpgrade();
    SchemaUpgrade(SchemaUpgrade &&) noexcept;
    SchemaUpgrade &operator=(SchemaUpgrade &&) noexcept;

    // Steps may be added in any order; numbers must be positive and unique
    // (a repeated number is a programmer's error: logged and refused).
    bool addStep(UpgradeStep step);
    QList<const UpgradeStep *> steps() const;
    // The schema version of this program: the highest step number.
    int programVersion() const;

    // The version recorded in the database (0 when it has recorded none yet).
    Result recordedVersion(Session &session, int *version) const;
    // The steps recorded in the database, oldest first.
    Result history(Session &session, QList<AppliedStep> *steps) const;

    struct Outcome
    {
        QList<AppliedStep> applied;   // the steps this run applied, in order
        Result result;                // the failure that stopped the run, if any
        int failedStep = 0;           // its number (the step was rolled back)
        QStringList failedLines;      // what the failed step had reported
        QStringList notices;          // what the user is told though the run went well
    };
    // Applies every step newer than the recorded version, in order, each in a
    // transaction that records it. Stops at the first step that fails.
    Outcome run(Session &session) const;
    // Runs the named steps again, each in a transaction, whatever the database
    // recorded; nothing is recorded. Stops at the first that fails.
    Outcome runAgain(Session &session, const QList<int> &numbers) const;

    // The name of the version table in every database.
    static QString versionTable();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace data
