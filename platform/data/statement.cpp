#include "statement.h"

#include "condition.h"
#include "connection.h"
#include "dialect.h"
#include "fieldvalue.h"
#include "session.h"
#include "sqlquery.h"
#include "tableaccess.h"
#include "tabledef.h"

#include <vector>

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/QRegularExpression>

namespace data {

struct Statement::Private
{
    Session *session;
    QString text;
    QString sql;
    QVariantMap values;
    std::unique_ptr<SqlQuery> query;
    // What `query` was prepared from, on which connection and opening: run
    // again with the same text, it is bound and run without a new prepare.
    // When the statement is done with it, the connection keeps it for the
    // next statement of the same text (one made anew for each row of a batch).
    QString preparedSql;
    Connection *preparedOn = nullptr;
    int preparedOpening = -1;
    Error resolveError;
    // The dictionary's tables the text names, as the last resolve found them.
    QList<const TableDef *> tables;
    // readInto's field for each column of the result (-1: none), made on the
    // first row read into `readTable` after a run; rows after it reuse it.
    const TableDef *readTable = nullptr;
    std::vector<int> readFields;
    std::vector<void *> readPointers;
    // The text utf8() last made where the engine gave no bytes of its own.
    QByteArray utf8;
    // How the last run went: a run that failed read no rows, which
    // readResult() answers as it answers a read cut short.
    Result ran;

    ~Private() { giveBack(); }

    void giveBack()
    {
        if (query && !preparedSql.isEmpty() && preparedOn && preparedOn->isOpen()
            && preparedOpening == preparedOn->openings())
            preparedOn->giveBackPrepared(preparedSql, std::move(query));
        query.reset();
        preparedSql.clear();
    }

    // {LABEL} -> the table's SQL name; a work table's name is the one in force.
    void resolve()
    {
        if (const Session::ResolvedText *known = session->resolvedText(text)) {
            sql = known->sql;
            tables = known->tables;
            return;
        }
        static const QRegularExpression tableRef(QStringLiteral("\\{(#?)([A-Za-z_][A-Za-z0-9_]*|:[^}]+)\\}"));
        Connection &c = session->connection();
        QString out;
        qsizetype last = 0;
        tables.clear();
        auto it = tableRef.globalMatch(text);
        while (it.hasNext()) {
            const auto m = it.next();
            out += text.mid(last, m.capturedStart() - last);
            last = m.capturedEnd();
            if (m.captured(2).startsWith(QLatin1Char(':'))) {
                out += c.dialect().quote(m.captured(2).mid(1));
                continue;
            }
            const TableDef *t = session->dictionary().table(m.captured(2).toUtf8().constData());
            if (!t) {
                resolveError = Error(BackEndError, QStringLiteral("No table %1 in the dictionary.").arg(m.captured(2)));
                out += m.captured(0);
                continue;
            }
            const QString name = t->sqlName ? QString::fromUtf8(t->sqlName) : session->name(NameVar{t->nameVariable});
            out += c.tableName(QString::fromUtf8(t->connection), name);
            if (!tables.contains(t))
                tables << t;
        }
        out += text.mid(last);
        const Dialect &dialect = c.dialect();
        sql = dialect.like() == QLatin1String("LIKE") ? out : Internal::replaceLike(out, dialect.like(), dialect.notLike());
        if (!resolveError.isError())
            session->keepResolvedText(text, {sql, tables});
    }

    // A table of the database that nothing on this connection has opened or
    // found yet may still be missing (a fresh installation, a review's table
    // before its first fill): it is created as its manager's opening creates
    // it. A table that exists is left as it stands.
    Result createMissing()
    {
        // A statement of the schema itself (CREATE, DROP, ALTER) names its
        // tables as they are to become: it is left to do its own work.
        static const QRegularExpression schemaStatement(QStringLiteral("^\\s*(CREATE|DROP|ALTER)\\b"),
                                                        QRegularExpression::CaseInsensitiveOption);
        if (schemaStatement.match(text).hasMatch())
            return {};
        Connection &c = session->connection();
        for (const TableDef *t : std::as_const(tables)) {
            // A work table is made by the procedure that fills it; one it
            // dropped stays gone until that procedure opens it again.
            if (t->kind != TableKind::Sql || t->workTable)
                continue;
            const QString raw = session->nameOf(*t);
            if (raw.isEmpty() || Dialect::isTemporary(raw))
                continue;
            const QString connection = QString::fromUtf8(t->connection);
            const QString qualified = c.tableName(connection, raw);
            if (c.isChecked(qualified) || c.isKnownPresent(qualified))
                continue;
            bool exists = false;
            if (Result r = c.findTable(connection, raw, &exists); !r)
                return r;
            if (exists) {
                c.setKnownPresent(qualified);
                continue;
            }
            TableAccess &access = session->access(*t);
            if (access.isOpen())
                continue;
            if (Result r = access.open(); !r)
                return r;
            access.close();
        }
        return {};
    }
};

namespace {

// Whether the SQL holds a '?' outside quoted texts, names and comments.
bool scanForPositional(const QString &sql)
{
    for (qsizetype i = 0; i < sql.size(); ++i) {
        if (const qsizetype end = Internal::skipCommentOrQuote(sql, i); end != i) {
            i = end - 1;
            continue;
        }
        if (sql.at(i) == QLatin1Char('['))
            i = sql.indexOf(QLatin1Char(']'), i) < 0 ? sql.size() : sql.indexOf(QLatin1Char(']'), i);
        else if (sql.at(i) == QLatin1Char('?'))
            return true;
    }
    return false;
}

// The same, worked out once per text (a batch runs one text row after row).
bool hasPositional(const QString &sql)
{
    static QMutex mutex;
    static QHash<QString, bool> known;
    {
        QMutexLocker lock(&mutex);
        if (const auto it = known.constFind(sql); it != known.cend())
            return it.value();
    }
    const bool positional = scanForPositional(sql);
    QMutexLocker lock(&mutex);
    if (known.size() >= 4096)
        known.clear();
    known.insert(sql, positional);
    return positional;
}

} // namespace

Statement::Statement(Session &session, const QString &sql) : d(std::make_unique<Private>())
{
    d->session = &session;
    d->text = sql;
}

Statement::~Statement() = default;

void Statement::bind(const QString &name, const QVariant &value)
{
    d->values.insert(name.startsWith(QLatin1Char(':')) ? name.mid(1) : name, value);
}

void Statement::bind(const QVariantMap &values)
{
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        bind(it.key(), it.value());
}

QString Statement::sql() const
{
    if (d->sql.isEmpty())
        d->resolve();
    return d->sql;
}

Result Statement::createMissingTables()
{
    if (Result r = d->session->connect(); !r)
        return r;
    d->resolveError = Error();
    d->resolve();
    if (d->resolveError.isError())
        return d->resolveError;
    return d->createMissing();
}

Result Statement::exec()
{
    d->ran = Result();
    Result r = execOnce();
    // A read (never a change, whose answer may be all that was lost) that
    // the lost server connection failed outside a transaction runs again on
    // the connection made anew.
    if (!r && r.code() == ConnectionLost && isRead() && d->session->connection().reopenedAfter(&r)) {
        d->giveBack();
        d->query.reset();
        r = execOnce();
    }
    d->ran = r;
    return r;
}

bool Statement::isRead() const
{
    return d->text.trimmed().left(6).compare(QLatin1String("SELECT"), Qt::CaseInsensitive) == 0;
}

Result Statement::execOnce()
{
    d->readTable = nullptr;
    if (hasPositional(d->text))
        return Error(BackEndError, QStringLiteral("A statement takes named parameters only."));
    if (Result r = d->session->connect(); !r)
        return r;
    d->resolveError = Error();
    d->resolve();
    if (d->resolveError.isError())
        return d->resolveError;
    if (Result r = d->createMissing(); !r)
        return r;
    QVariantList params;
    QString missing;
    const QString positional = Internal::namedToPositional(d->sql, d->values, &params, &missing);
    if (!missing.isEmpty())
        return Error(BackEndError, QStringLiteral("No value is bound for :%1.").arg(missing));
    Connection &c = d->session->connection();
    // A statement without values runs as it stands: PostgreSQL prepares only
    // queries and data changes, so schema statements (CREATE, DROP, ALTER)
    // would fail there if prepared.
    if (params.isEmpty() && c.engine() != Engine::Sqlite) {
        d->giveBack();
        d->query = c.newQuery();
        return d->query->exec(positional);
    }
    // Run row by row in a batch, the same text is prepared once.
    const bool reuse = d->query && d->preparedOn == &c && d->preparedOpening == c.openings()
                       && d->preparedSql == positional;
    if (!reuse) {
        d->giveBack();
        d->query = c.takePrepared(positional);
        if (!d->query) {
            d->query = c.newQuery();
            if (Result r = d->query->prepare(positional); !r)
                return r;
        }
        d->preparedSql = positional;
        d->preparedOn = &c;
        d->preparedOpening = c.openings();
    } else {
        d->query->finish();
    }
    for (int i = 0; i < params.size(); ++i)
        d->query->bindValue(i, params[i]);
    return d->query->exec();
}

Result Statement::execInTransaction()
{
    Transaction tx(*d->session);
    if (!tx.started())
        return tx.started();
    if (Result r = exec(); !r)
        return r;
    return tx.commit();
}

bool Statement::next()
{
    if (!d->query)
        return false;
    if (d->query->next())
        return true;
    d->query->finish();
    return false;
}

Result Statement::readResult() const
{
    if (!d->ran)
        return d->ran;
    return d->query ? d->query->readResult() : Result();
}

QVariant Statement::value(int column) const
{
    return d->query ? d->query->value(column) : QVariant();
}

qint64 Statement::integer(int column) const
{
    return d->query ? d->query->integer(column) : 0;
}

double Statement::real(int column) const
{
    return d->query ? d->query->real(column) : 0;
}

QByteArrayView Statement::utf8(int column) const
{
    return d->query ? d->query->utf8(column, &d->utf8) : QByteArrayView();
}

int Statement::columnCount() const
{
    return d->query ? d->query->columnCount() : 0;
}

QVariant Statement::value(const QString &column) const
{
    if (!d->query)
        return QVariant();
    const int i = d->query->indexOf(column);
    return i < 0 ? QVariant() : d->query->value(i);
}

Result Statement::readInto(const TableDef &table, void *buffer) const
{
    if (!d->query)
        return {};
    Result refused;
    std::vector<void *> &ptrs = d->readPointers;
    ptrs.resize(size_t(table.fieldCount));
    table.bindBuffer(buffer, ptrs.data());
    const int columns = d->query->columnCount();
    if (d->readTable != &table || d->readFields.size() != size_t(columns)) {
        // Each column's field, by the field's name, else by its SQL column.
        d->readFields.assign(size_t(columns), -1);
        for (int i = 0; i < columns; ++i) {
            const QString name = d->query->columnName(i);
            int field = table.fieldIndex(name.toUtf8().constData());
            for (int j = 0; j < table.fieldCount && field < 0; ++j)
                if (QString::fromUtf8(table.fields[j].column).compare(name, Qt::CaseInsensitive) == 0)
                    field = j;
            d->readFields[size_t(i)] = field;
        }
        d->readTable = &table;
    }
    for (int i = 0; i < columns; ++i)
        if (const int field = d->readFields[size_t(i)]; field >= 0)
            if (Result r = Internal::fromSql(table.fields[field], ptrs[size_t(field)], d->query->value(i)); !r && refused)
                refused = r;
    return refused;
}

int Statement::rowsAffected() const
{
    return d->query ? d->query->numRowsAffected() : -1;
}

} // namespace data
