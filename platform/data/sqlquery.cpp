#include "sqlquery.h"

#include "connection.h"
#include "querylink.h"
#include "viewpage.h"

#include <QtCore/QDateTime>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <sqlite3.h>

#include <cstring>
#include <set>
#include <vector>

namespace data {

struct SqlQuery::Private
{
    const Connection *conn = nullptr;
    // The connection's opening it belongs to; on SQLite the statement on its handle.
    std::shared_ptr<Internal::QueryLink> link;
    sqlite3_stmt *stmt = nullptr;
    // The texts bound, kept until they are bound anew (SQLite reads them in place).
    std::vector<QByteArray> texts;
    bool running = false;       // stepped since the last reset
    bool rowPending = false;    // exec() read the first row; next() hands it out
    bool onRow = false;
    int columns = 0;            // of the prepared statement
    Error prepareError;
    // The values bound that are texts holding NUL: refused when run.
    std::set<int> withNul;
    // The other engines: Qt's driver.
    std::unique_ptr<QSqlQuery> query;

    ~Private() { release(); }

    void release()
    {
        if (stmt) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
        if (link)
            link->live.erase(this);
    }

    Error sqliteError(int code, const char *what) const
    {
        const QString text = link && link->db ? QString::fromUtf8(sqlite3_errmsg(link->db)) : QString();
        return conn->errorOf(QSqlError(QString::fromUtf8(what), text, QSqlError::StatementError, QString::number(code)));
    }

    Error notOpen() const { return Error(TableNotOpen, QStringLiteral("The connection is not open.")); }

    void reset()
    {
        if (running)
            sqlite3_reset(stmt);
        running = rowPending = onRow = false;
    }

    // One step; an error leaves the statement reset.
    Result step()
    {
        running = true;
        const int rc = sqlite3_step(stmt);
        if (rc == SQLITE_ROW) {
            onRow = true;
            return {};
        }
        onRow = false;
        if (rc == SQLITE_DONE)
            return {};
        const Error e = sqliteError(rc, "Unable to fetch row");
        sqlite3_reset(stmt);
        running = false;
        return e;
    }
};

void Internal::QueryLink::giveUpAll()
{
    for (SqlQuery::Private *p : live) {
        if (p->stmt)
            sqlite3_finalize(p->stmt);
        p->stmt = nullptr;
        p->query.reset();
        p->running = p->rowPending = p->onRow = false;
        p->link.reset();
    }
    live.clear();
    db = nullptr;
}

SqlQuery::SqlQuery(const Connection &conn, std::shared_ptr<Internal::QueryLink> link, const QSqlDatabase *db)
    : d(std::make_unique<Private>())
{
    d->conn = &conn;
    const bool sqlite = link && link->db;
    if (link) {
        d->link = std::move(link);
        d->link->live.insert(d.get());
    }
    if (!sqlite) {
        d->query = std::make_unique<QSqlQuery>(*db);
        d->query->setForwardOnly(true);
    }
}

SqlQuery::~SqlQuery() = default;

Result SqlQuery::prepare(const QString &sql)
{
    d->withNul.clear();
    if (d->query) {
        if (!d->query->prepare(sql))
            return d->prepareError = d->conn->errorOf(d->query->lastError());
        return d->prepareError = Error();
    }
    if (!d->link || !d->link->db)
        return d->prepareError = d->notOpen();
    if (d->stmt) {
        sqlite3_finalize(d->stmt);
        d->stmt = nullptr;
    }
    d->running = d->rowPending = d->onRow = false;
    const QByteArray text = sql.toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(d->link->db, text.constData(), int(text.size()), &d->stmt, &tail);
    if (rc != SQLITE_OK) {
        d->prepareError = d->sqliteError(rc, "Unable to execute statement");
        if (d->stmt)
            sqlite3_finalize(d->stmt);
        d->stmt = nullptr;
        return d->prepareError;
    }
    if (tail && !QByteArray(tail).trimmed().isEmpty()) {
        sqlite3_finalize(d->stmt);
        d->stmt = nullptr;
        return d->prepareError = Error(BackEndError, QStringLiteral("Unable to execute multiple statements at a time"));
    }
    if (!d->stmt)   // only a comment or blanks: nothing to run
        return d->prepareError = Error(BackEndError, QStringLiteral("No statement to run."));
    d->texts.assign(size_t(sqlite3_bind_parameter_count(d->stmt)), QByteArray());
    d->columns = sqlite3_column_count(d->stmt);
    return d->prepareError = Error();
}

Result SqlQuery::exec(const QString &sql)
{
    if (d->query) {
        if (!d->query->exec(sql))
            return d->conn->errorOf(d->query->lastError());
        return {};
    }
    if (Result r = prepare(sql); !r)
        return r;
    return exec();
}

void SqlQuery::bindValue(int index, const QVariant &value)
{
    // A text holding NUL: SQLite would store it whole and compare it as no
    // other engine does, PostgreSQL cannot take it at all.
    if (value.userType() == QMetaType::QString && static_cast<const QString *>(value.constData())->contains(QChar(0)))
        d->withNul.insert(index);
    else
        d->withNul.erase(index);
    if (d->query) {
        d->query->bindValue(index, value);
        return;
    }
    if (!d->stmt || index < 0 || size_t(index) >= d->texts.size())
        return;
    d->reset();
    const int at = index + 1;
    // As Qt's driver binds them: a null of any kind (a null text too) is NULL.
    const int type = value.userType();
    if (value.isNull() || (type == QMetaType::QString && value.toString().isNull())
        || (type == QMetaType::QByteArray && value.toByteArray().isNull())) {
        sqlite3_bind_null(d->stmt, at);
        return;
    }
    switch (type) {
    case QMetaType::Int:
    case QMetaType::Bool:
        sqlite3_bind_int(d->stmt, at, value.toInt());
        return;
    case QMetaType::LongLong:
    case QMetaType::UInt:
        sqlite3_bind_int64(d->stmt, at, value.toLongLong());
        return;
    case QMetaType::Double:
        sqlite3_bind_double(d->stmt, at, value.toDouble());
        return;
    case QMetaType::QByteArray: {
        QByteArray &kept = d->texts[size_t(index)];
        kept = value.toByteArray();
        sqlite3_bind_blob(d->stmt, at, kept.constData(), int(kept.size()), SQLITE_STATIC);
        return;
    }
    default: {
        QByteArray &kept = d->texts[size_t(index)];
        if (type == QMetaType::QString) {
            // Texts are nearly always plain ASCII: written straight into the kept buffer.
            const QString &s = *static_cast<const QString *>(value.constData());
            const qsizetype n = s.size();
            const QChar *u = s.constData();
            qsizetype i = 0;
            kept.resize(n);
            char *out = kept.data();
            for (; i < n && u[i].unicode() < 0x80; ++i)
                out[i] = char(u[i].unicode());
            if (i < n)
                kept = s.toUtf8();
        } else if (type == QMetaType::QDateTime) {
            kept = value.toDateTime().toString(Qt::ISODateWithMs).toUtf8();
        } else if (type == QMetaType::QTime) {
            kept = value.toTime().toString(QStringLiteral("hh:mm:ss.zzz")).toUtf8();
        } else {
            kept = value.toString().toUtf8();
        }
        sqlite3_bind_text(d->stmt, at, kept.constData(), int(kept.size()), SQLITE_STATIC);
        return;
    }
    }
}

Result SqlQuery::exec()
{
    if (!d->withNul.empty()) {
        Error e(ValueOutOfRange, QStringLiteral("A value bound holds the character NUL."));
        e.setMessage(messages::textWithNul(QString()));
        return e;
    }
    if (d->query) {
        if (!d->query->exec())
            return d->conn->errorOf(d->query->lastError());
        return {};
    }
    if (!d->stmt)
        return d->prepareError.isError() ? Result(d->prepareError) : Result(d->notOpen());
    d->reset();
    if (Result r = d->step(); !r)
        return r;
    d->rowPending = d->onRow;
    // Prepared again by SQLite after a change of the schema, it may have more columns.
    d->columns = sqlite3_column_count(d->stmt);
    return {};
}

bool SqlQuery::next()
{
    if (d->query)
        return d->query->next();
    if (d->rowPending) {
        d->rowPending = false;
        return true;
    }
    if (!d->stmt || !d->onRow)
        return false;
    return d->step() && d->onRow;
}

QVariant SqlQuery::value(int column) const
{
    if (d->query)
        return d->query->value(column);
    if (!d->onRow || d->rowPending || column < 0 || column >= d->columns)
        return QVariant();
    switch (sqlite3_column_type(d->stmt, column)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(d->stmt, column)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(d->stmt, column));
    case SQLITE_NULL:
        return QVariant(QMetaType::fromType<QString>());
    case SQLITE_BLOB: {
        const auto *p = static_cast<const char *>(sqlite3_column_blob(d->stmt, column));
        return QVariant(QByteArray(p, sqlite3_column_bytes(d->stmt, column)));
    }
    default: {
        const auto *p = reinterpret_cast<const char *>(sqlite3_column_text(d->stmt, column));
        return QVariant(QString::fromUtf8(p, sqlite3_column_bytes(d->stmt, column)));
    }
    }
}

void SqlQuery::appendRow(Internal::ViewPage &page) const
{
    const int n = page.columns;
    ++page.rows;
    if (d->query) {
        for (int i = 0; i < n; ++i)
            page.variants.push_back(d->query->value(i));
        return;
    }
    using Page = Internal::ViewPage;
    const bool onRow = d->onRow && !d->rowPending;
    for (int i = 0; i < n; ++i) {
        Page::Kind kind = Page::Null;
        quint64 number = 0;
        const int type = onRow && i < d->columns ? sqlite3_column_type(d->stmt, i) : SQLITE_NULL;
        switch (type) {
        case SQLITE_INTEGER:
            kind = Page::Integer;
            number = quint64(sqlite3_column_int64(d->stmt, i));
            break;
        case SQLITE_FLOAT: {
            kind = Page::Real;
            const double real = sqlite3_column_double(d->stmt, i);
            std::memcpy(&number, &real, sizeof number);
            break;
        }
        case SQLITE_NULL:
            break;
        default: {
            // A text's bytes (UTF-8 as stored) or a blob's, read before their length.
            const char *p = type == SQLITE_BLOB ? static_cast<const char *>(sqlite3_column_blob(d->stmt, i))
                                                : reinterpret_cast<const char *>(sqlite3_column_text(d->stmt, i));
            const int size = sqlite3_column_bytes(d->stmt, i);
            kind = type == SQLITE_BLOB ? Page::Blob : Page::Text;
            number = Page::place(page.bytes.size(), size);
            if (size > 0)
                page.bytes.append(p, size_t(size));
            break;
        }
        }
        page.kinds.push_back(kind);
        page.numbers.push_back(number);
    }
}

int SqlQuery::columnCount() const
{
    if (d->query)
        return d->query->record().count();
    return d->stmt ? d->columns : 0;
}

QString SqlQuery::columnName(int column) const
{
    if (d->query)
        return d->query->record().fieldName(column);
    if (!d->stmt || column < 0 || column >= sqlite3_column_count(d->stmt))
        return QString();
    return QString::fromUtf8(sqlite3_column_name(d->stmt, column)).remove(QLatin1Char('"'));
}

int SqlQuery::indexOf(const QString &name) const
{
    if (d->query)
        return d->query->record().indexOf(name);
    const int n = columnCount();
    for (int i = 0; i < n; ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int SqlQuery::numRowsAffected() const
{
    if (d->query)
        return d->query->numRowsAffected();
    return d->link && d->link->db ? sqlite3_changes(d->link->db) : -1;
}

void SqlQuery::finish()
{
    if (d->query) {
        d->query->finish();
        return;
    }
    if (d->stmt)
        d->reset();
}

} // namespace data
