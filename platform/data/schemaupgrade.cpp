#include "schemaupgrade.h"

#include "connection.h"
#include "dialect.h"
#include "session.h"
#include "statement.h"
#include "tabledef.h"

#include "platform/core/clock.h"

#include <QtCore/QLoggingCategory>
#include <QtCore/QSet>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>

#include <algorithm>

namespace data {

namespace {

Q_LOGGING_CATEGORY(lcUpgrade, "herdbook.data.schemaupgrade")

const QString kVersionTable = QStringLiteral("HB_SCHEMA");

bool isTextType(const FieldDef &f)
{
    return f.type == FieldType::String || f.type == FieldType::CString || f.type == FieldType::PString
           || f.type == FieldType::Memo;
}

bool isNoCaseColumn(const TableDef &t, int field)
{
    if (!isTextType(t.fields[field]))
        return false;
    for (int k = 0; k < t.keyCount; ++k)
        for (int m = 0; m < t.keys[k].componentCount; ++m)
            if (t.keys[k].components[m].field == field && t.keys[k].has(KeyNoCase))
                return true;
    return false;
}

QString rawName(const TableDef &t)
{
    return QString::fromUtf8(t.sqlName ? t.sqlName : t.label);
}

QString connectionOf(const TableDef &t)
{
    const QString c = QString::fromUtf8(t.connection);
    return c.isEmpty() ? QStringLiteral("VezaSQL") : c;
}

// Runs a query with positional values bound in order; the SQL is ours (no values in it).
Result runSql(Connection &conn, const QString &sql, const QVariantList &values, QSqlQuery *out = nullptr)
{
    QSqlQuery q = conn.query();
    if (!q.prepare(sql))
        return conn.errorOf(q.lastError());
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (!q.exec())
        return conn.errorOf(q.lastError());
    if (out)
        *out = std::move(q);
    return {};
}

} // namespace

// ---- UpgradeContext ----

struct UpgradeContext::Private
{
    Session *session = nullptr;
    QString connectionName;
    QStringList lines;
    int failures = 0;
    Result failedRead;   // the first look at the catalogue that failed
    Result refusedAddition;   // the first column addition the database refused
    QString refusedTable;     // the table it was for

    // Keeps the first failed read; answers whether `r` is ok.
    bool read(const Result &r)
    {
        if (!r && failedRead)
            failedRead = r;
        return bool(r);
    }
    Result findTable(const TableDef &t, bool *exists)
    {
        Result r = session->connection().findTable(connectionOf(t), rawName(t), exists);
        read(r);
        return r;
    }
    Result readColumns(const TableDef &t, QHash<QString, QString> *columns)
    {
        Result r = session->connection().readColumns(connectionOf(t), rawName(t), columns);
        read(r);
        return r;
    }
};

UpgradeContext::UpgradeContext(Session &session, QString connectionName) : d(std::make_unique<Private>())
{
    d->session = &session;
    d->connectionName = std::move(connectionName);
}

UpgradeContext::~UpgradeContext() = default;

Session &UpgradeContext::session() const
{
    return *d->session;
}

Result UpgradeContext::noteRead(Result read)
{
    d->read(read);
    return read;
}

Result UpgradeContext::readResult() const
{
    return d->failedRead;
}

bool UpgradeContext::exists(const TableDef &table)
{
    bool found = false;
    return d->findTable(table, &found) && found;
}

bool UpgradeContext::lacksColumns(const TableDef &table, const QStringList &columns)
{
    if (!exists(table))
        return false;
    QHash<QString, QString> have;
    if (!d->readColumns(table, &have))
        return false;
    return std::any_of(columns.begin(), columns.end(),
                       [&](const QString &c) { return !have.contains(c.toLower()); });
}

namespace {

enum class Kind { Number, Text, Date, Time, Blob, Other };

Kind declaredKind(const FieldDef &f)
{
    switch (f.type) {
    case FieldType::Date: return Kind::Date;
    case FieldType::Time: return Kind::Time;
    case FieldType::Blob: return Kind::Blob;
    default: return isTextType(f) ? Kind::Text : Kind::Number;
    }
}

// The kind of a catalogue type name of any of the engines.
Kind catalogueKind(const QString &type)
{
    const QString t = type.toLower();
    if (t.contains(QLatin1String("char")) || t.contains(QLatin1String("text")) || t.contains(QLatin1String("clob")))
        return Kind::Text;
    if (t.contains(QLatin1String("timestamp")) || t.startsWith(QLatin1String("date")))
        return Kind::Date;
    if (t.startsWith(QLatin1String("time")))
        return Kind::Time;
    if (t.contains(QLatin1String("blob")) || t.contains(QLatin1String("bytea")) || t.contains(QLatin1String("binary")))
        return Kind::Blob;
    static const char *const numbers[] = {"int", "real", "float", "double", "numeric", "decimal", "bit", "money"};
    for (const char *n : numbers)
        if (t.contains(QLatin1String(n)))
            return Kind::Number;
    return Kind::Other;
}

} // namespace

bool UpgradeContext::differsInKind(const TableDef &table)
{
    Connection &conn = d->session->connection();
    QHash<QString, QString> have;
    if (!d->readColumns(table, &have))
        return false;
    for (int i = 0; i < table.fieldCount; ++i) {
        auto it = have.constFind(QString::fromUtf8(table.fields[i].column).toLower());
        if (it == have.constEnd())
            continue;
        const Kind want = declaredKind(table.fields[i]);
        const Kind is = catalogueKind(it.value());
        if (want == is || is == Kind::Other)
            continue;
        // The embedded engine keeps dates and times as texts.
        if (conn.engine() == Engine::Sqlite && is == Kind::Text && (want == Kind::Date || want == Kind::Time))
            continue;
        return true;
    }
    return false;
}

Result UpgradeContext::addMissingColumns(const TableDef &table, const QStringList &columns)
{
    if (!d->failedRead)
        return d->failedRead;
    QSet<QString> only;
    for (const QString &c : columns)
        only.insert(c.toLower());
    Connection &conn = d->session->connection();
    const QString connection = connectionOf(table);
    const QString raw = rawName(table);
    QHash<QString, QString> have;
    if (Result r = d->readColumns(table, &have); !r)
        return r;
    const QString qualified = conn.tableName(connection, raw);
    for (int i = 0; i < table.fieldCount; ++i) {
        const FieldDef &f = table.fields[i];
        const QString column = QString::fromUtf8(f.column).toLower();
        if (have.contains(column) || (!only.isEmpty() && !only.contains(column)))
            continue;
        if (Result r = conn.exec(conn.dialect().addColumn(qualified, f, isNoCaseColumn(table, i))); !r) {
            if (d->refusedAddition) {
                d->refusedAddition = r;
                d->refusedTable = raw;
            }
            return r;
        }
    }
    return {};
}

Result UpgradeContext::noteAddition(const TableDef &table, Result added)
{
    if (!added && d->refusedAddition) {
        d->refusedAddition = added;
        d->refusedTable = rawName(table);
    }
    return added;
}

Result UpgradeContext::additionResult() const
{
    return d->refusedAddition;
}

QString UpgradeContext::refusedTable() const
{
    return d->refusedTable;
}

Result UpgradeContext::rebuild(const TableDef &table, const QString &keptName)
{
    if (!d->failedRead)
        return d->failedRead;
    Connection &conn = d->session->connection();
    const QString connection = connectionOf(table);
    const QString raw = rawName(table);
    const QString qualified = conn.tableName(connection, raw);
    const QString kept = conn.tableName(connection, keptName);
    QHash<QString, QString> old;
    if (Result r = d->readColumns(table, &old); !r)
        return r;
    if (old.isEmpty())
        return Error(TableMissing, QStringLiteral("The table %1 does not exist.").arg(raw));
    bool keptThere = false;
    if (Result r = conn.findTable(connection, keptName, &keptThere); !d->read(r))
        return r;
    if (keptThere)
        return Error(FileCreationError, QStringLiteral("The table %1 exists already.").arg(keptName));

    // Keep the rows under the other name (a copy: renaming would carry the
    // indexes' names along, which the new table needs).
    const QString copy = conn.engine() == Engine::SqlServer
                             ? QStringLiteral("SELECT * INTO %1 FROM %2").arg(kept, qualified)
                             : QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2").arg(kept, qualified);
    if (Result r = conn.exec(copy); !r)
        return r;
    if (Result r = conn.exec(QStringLiteral("DROP TABLE %1").arg(qualified)); !r)
        return r;
    const QStringList ddl = conn.dialect().createTable(table, raw, conn.settings().databaseOf(connection),
                                                       conn.isOrganisation(connection));
    for (const QString &sql : ddl)
        if (Result r = conn.exec(sql); !r)
            return r;
    conn.setChecked(qualified, false);

    // Columns whose kind changed are converted by the server on the way.
    QStringList targets;
    QStringList sources;
    for (int i = 0; i < table.fieldCount; ++i) {
        const FieldDef &f = table.fields[i];
        const QString c = QString::fromUtf8(f.column);
        auto it = old.constFind(c.toLower());
        if (it == old.constEnd())
            continue;
        const QString quoted = conn.dialect().quote(c);
        targets << quoted;
        if (catalogueKind(it.value()) == declaredKind(f) || catalogueKind(it.value()) == Kind::Other) {
            sources << quoted;
        } else {
            QString type = conn.dialect().columnType(f);
            if (const int collate = type.indexOf(QLatin1String(" COLLATE"), 0, Qt::CaseInsensitive); collate > 0)
                type.truncate(collate);
            sources << conn.dialect().cast(quoted, type);
        }
    }
    if (targets.isEmpty())
        return {};
    return conn.exec(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4")
                         .arg(qualified, targets.join(QLatin1String(", ")), sources.join(QLatin1String(", ")), kept));
}

Result UpgradeContext::exec(const QString &sql, const QVariantMap &parameters)
{
    if (!d->failedRead)
        return d->failedRead;
    Statement s(*d->session, sql);
    for (auto it = parameters.begin(); it != parameters.end(); ++it)
        s.bind(it.key(), it.value());
    return s.execInTransaction();
}

void UpgradeContext::report(const QString &line)
{
    d->lines << line;
}

void UpgradeContext::reportFailure(const QString &line)
{
    d->lines << line;
    ++d->failures;
}

int UpgradeContext::failures() const
{
    return d->failures;
}

QStringList UpgradeContext::lines() const
{
    return d->lines;
}

// ---- SchemaUpgrade ----

struct SchemaUpgrade::Private
{
    QString connectionName;
    std::vector<UpgradeStep> steps;   // kept ordered by number

    QString table(Connection &conn) const { return conn.tableName(connectionName, kVersionTable); }
    Result apply(Session &session, const UpgradeStep &step, bool record, AppliedStep *applied) const;

    Result ensureTable(Connection &conn) const
    {
        bool exists = false;
        if (Result r = conn.findTable(connectionName, kVersionTable, &exists); !r || exists)
            return r;
        return conn.exec(QStringLiteral("CREATE TABLE %1 (STEP INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(100), "
                                        "APPLIED VARCHAR(19), NOTES VARCHAR(4000))")
                             .arg(table(conn)));
    }
};

SchemaUpgrade::SchemaUpgrade(QString connectionName) : d(std::make_unique<Private>())
{
    d->connectionName = std::move(connectionName);
}

SchemaUpgrade::~SchemaUpgrade() = default;
SchemaUpgrade::SchemaUpgrade(SchemaUpgrade &&) noexcept = default;
SchemaUpgrade &SchemaUpgrade::operator=(SchemaUpgrade &&) noexcept = default;

QString SchemaUpgrade::versionTable()
{
    return kVersionTable;
}

bool SchemaUpgrade::addStep(UpgradeStep step)
{
    if (step.number <= 0 || !step.run) {
        qCWarning(lcUpgrade) << "Upgrade step" << step.number << step.name << "refused: no number or no work";
        return false;
    }
    auto at = std::lower_bound(d->steps.begin(), d->steps.end(), step.number,
                               [](const UpgradeStep &s, int n) { return s.number < n; });
    if (at != d->steps.end() && at->number == step.number) {
        qCWarning(lcUpgrade) << "Upgrade step" << step.number << "declared twice; the second is refused";
        return false;
    }
    d->steps.insert(at, std::move(step));
    return true;
}

QList<const UpgradeStep *> SchemaUpgrade::steps() const
{
    QList<const UpgradeStep *> out;
    for (const UpgradeStep &s : d->steps)
        out << &s;
    return out;
}

int SchemaUpgrade::programVersion() const
{
    return d->steps.empty() ? 0 : d->steps.back().number;
}

Result SchemaUpgrade::recordedVersion(Session &session, int *version) const
{
    *version = 0;
    if (Result r = session.connect(); !r)
        return r;
    Connection &conn = session.connection();
    // A catalogue that cannot be read is no version 0: the steps are not run again.
    bool exists = false;
    if (Result r = conn.findTable(d->connectionName, kVersionTable, &exists); !r || !exists)
        return r;
    QSqlQuery q;
    if (Result r = runSql(conn, QStringLiteral("SELECT MAX(STEP) FROM %1").arg(d->table(conn)), {}, &q); !r)
        return r;
    if (q.next())
        *version = q.value(0).toInt();
    return {};
}

Result SchemaUpgrade::history(Session &session, QList<AppliedStep> *steps) const
{
    steps->clear();
    if (Result r = session.connect(); !r)
        return r;
    Connection &conn = session.connection();
    bool exists = false;
    if (Result r = conn.findTable(d->connectionName, kVersionTable, &exists); !r || !exists)
        return r;
    QSqlQuery q;
    if (Result r = runSql(conn, QStringLiteral("SELECT STEP, NAME, APPLIED, NOTES FROM %1 ORDER BY STEP").arg(d->table(conn)),
                       {}, &q);
        !r)
        return r;
    while (q.next()) {
        AppliedStep s;
        s.number = q.value(0).toInt();
        s.name = q.value(1).toString();
        s.appliedAt = q.value(2).toString();
        const QString notes = q.value(3).toString();
        if (!notes.isEmpty())
            s.lines = notes.split(QLatin1Char('\n'));
        steps->append(s);
    }
    // Qt's query ends a failed fetch as it ends the last row.
    if (q.lastError().isValid()) {
        steps->clear();
        return conn.errorOf(q.lastError());
    }
    return {};
}

namespace {

// How a step that was not applied is told: what was not done (`why`) and
// when it is done, then what the engine's failure asks of the user (its
// words after), or, for a failure the engine layer does not word, what to do
// (`toDo`) and the engine's words.
Error notApplied(const UpgradeStep &step, const QString &why, const Result &failed, bool recorded, const QString &toDo)
{
    Error e(failed.code(), failed.text(), failed.error().sqlState());
    QString said = QStringLiteral("Korak %1 izmene šeme baze (\"%2\") nije primenjen: %3 Ništa nije promenjeno. ")
                       .arg(step.number)
                       .arg(step.name, why);
    said += recorded ? QStringLiteral("Korak se primenjuje ponovo pri sledećem pokretanju programa.")
                     : QStringLiteral("Pokrenite ga ponovo iz ovog prozora.");
    if (failed.error().hasMessage()) {
        said += u'\n' + failed.error().message().text;
    } else {
        said += u'\n' + toDo + u'\n' + failed.text().trimmed();
        if (!failed.error().sqlState().isEmpty())
            said += QStringLiteral(" # ") + failed.error().sqlState();
    }
    e.setMessage({QStringLiteral("Izmena šeme baze"), said});
    return e;
}

} // namespace

/*
** Runs one step in a transaction of its own; with `record`, the row that
** records it goes into the same transaction. A step that fails, or that met a
** failed look at the catalogue whatever it answered, is rolled back whole: the
** database stays as it was before the step (its tables, and the recorded
** version). *applied gets what the step reported either way.
*/
Result SchemaUpgrade::Private::apply(Session &session, const UpgradeStep &step, bool record, AppliedStep *applied) const
{
    UpgradeContext context(session, connectionName);
    Transaction tx(session);
    Result r = tx.started();
    if (r)
        r = step.run(context);
    // A step that went on after a failed read acted on an answer that was no
    // answer; one whose column the database refused leaves the statements
    // that rely on the column failing, so it is not taken as done either.
    if (const Result read = context.readResult(); !read) {
        r = notApplied(step, QStringLiteral("baza nije mogla da se pročita, pa se ne zna šta u njoj već postoji."), read,
                       record, QStringLiteral("Pokušajte ponovo; ako se greška ponovi, javite je administratoru baze."));
    } else if (const Result refused = context.additionResult(); !refused) {
        const QString table = context.refusedTable();
        r = notApplied(step, QStringLiteral("baza nije dodala nove kolone tabeli %1.").arg(table), refused, record,
                       QStringLiteral("Proverite da li je %1 tabela (a ne pogled) i da li korisnik baze sme da je menja, "
                                      "pa pokrenite program ponovo; ako se greška ponovi, javite je administratoru baze.")
                           .arg(table));
    }
    applied->number = step.number;
    applied->name = step.name;
    applied->appliedAt = core::Clock::current().now().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
    applied->lines = context.lines();
    if (r && record) {
        Connection &conn = session.connection();
        r = runSql(conn,
                   QStringLiteral("INSERT INTO %1 (STEP, NAME, APPLIED, NOTES) VALUES (?, ?, ?, ?)").arg(table(conn)),
                   {step.number, step.name.left(100), applied->appliedAt, applied->lines.join(QLatin1Char('\n')).left(4000)});
    }
    if (!r) {
        (void)tx.rollback();   // the step's error is the one reported
        qCWarning(lcUpgrade) << "Upgrade step" << step.number << step.name << "failed:" << r.text();
        return r;
    }
    return tx.commit();
}

/*
** Applies the steps newer than the recorded version. Each step and the row
** that records it share one transaction, so a failed step leaves the database
** as it was before the step and the recorded version unchanged; the run then
** stops, since later steps may rely on it. The version table itself is made
** (when missing) before the first step, outside the steps' transactions.
*/
SchemaUpgrade::Outcome SchemaUpgrade::run(Session &session) const
{
    Outcome out;
    int recorded = 0;
    if (out.result = recordedVersion(session, &recorded); !out.result)
        return out;
    if (recorded >= programVersion())
        return out;
    Connection &conn = session.connection();
    if (out.result = d->ensureTable(conn); !out.result)
        return out;

    for (const UpgradeStep &step : d->steps) {
        if (step.number <= recorded)
            continue;
        AppliedStep applied;
        if (out.result = d->apply(session, step, true, &applied); !out.result) {
            out.failedStep = step.number;
            out.failedLines = applied.lines;
            return out;
        }
        out.applied << applied;
    }
    return out;
}

SchemaUpgrade::Outcome SchemaUpgrade::runAgain(Session &session, const QList<int> &numbers) const
{
    Outcome out;
    if (out.result = session.connect(); !out.result)
        return out;
    for (const UpgradeStep &step : d->steps) {
        if (!numbers.contains(step.number))
            continue;
        AppliedStep applied;
        if (out.result = d->apply(session, step, false, &applied); !out.result) {
            out.failedStep = step.number;
            out.failedLines = applied.lines;
            return out;
        }
        applied.appliedAt.clear();
        out.applied << applied;
    }
    return out;
}

} // namespace data
