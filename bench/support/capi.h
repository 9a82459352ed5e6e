// The C API side of a benchmark: the same statements run straight through the
// sqlite3 C API on the handle of the benchmark's own connection (the same
// file, in the same process), prepared once, values bound by position and every
// value of a row read into plain C++ values. The platform's side is compared
// with this as well as with its raw side through Qt SQL.
#pragma once

#include "platform/data/connection.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace benchsupport {

// The sqlite3 handle of a connection (SQLite only).
inline sqlite3 *sqliteHandle(const data::Connection &connection)
{
    const QSqlQuery q = connection.query();
    const QVariant v = q.driver() ? q.driver()->handle() : QVariant();
    if (!v.isValid() || qstrcmp(v.typeName(), "sqlite3*") != 0)
        qFatal("the C API side needs an SQLite connection");
    return *static_cast<sqlite3 *const *>(v.constData());
}

using CValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using CRow = std::vector<CValue>;

// One statement prepared once on the handle, reset for every run.
class CStatement
{
public:
    CStatement(sqlite3 *db, const QString &sql) : m_db(db)
    {
        const QByteArray text = sql.toUtf8();
        if (sqlite3_prepare_v2(db, text.constData(), int(text.size()), &m_stmt, nullptr) != SQLITE_OK)
            qFatal("C API prepare: %s", sqlite3_errmsg(db));
    }
    ~CStatement() { sqlite3_finalize(m_stmt); }
    CStatement(const CStatement &) = delete;
    CStatement &operator=(const CStatement &) = delete;

    sqlite3_stmt *get() const { return m_stmt; }
    void reset() { sqlite3_reset(m_stmt); }
    void bind(int index, std::int64_t v) { sqlite3_bind_int64(m_stmt, index + 1, v); }
    void bind(int index, int v) { sqlite3_bind_int(m_stmt, index + 1, v); }
    void bind(int index, double v) { sqlite3_bind_double(m_stmt, index + 1, v); }
    void bindNull(int index) { sqlite3_bind_null(m_stmt, index + 1); }
    void bind(int index, const std::string &v)
    {
        sqlite3_bind_text(m_stmt, index + 1, v.data(), int(v.size()), SQLITE_TRANSIENT);
    }
    void bind(int index, const QString &v)
    {
        const QByteArray u = v.toUtf8();
        sqlite3_bind_text(m_stmt, index + 1, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    }

    // Runs a statement that returns no rows; false (and the benchmark skipped) when it fails.
    bool run(benchmark::State &state)
    {
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
            state.SkipWithError(sqlite3_errmsg(m_db));
            return false;
        }
        return true;
    }

    // Runs a query and reads every value of its rows into `rows`.
    void rows(benchmark::State &state, std::vector<CRow> &rows)
    {
        rows.clear();
        const int columns = sqlite3_column_count(m_stmt);
        int rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
            CRow row(static_cast<size_t>(columns));
            for (int c = 0; c < columns; ++c)
                switch (sqlite3_column_type(m_stmt, c)) {
                case SQLITE_INTEGER: row[size_t(c)] = std::int64_t(sqlite3_column_int64(m_stmt, c)); break;
                case SQLITE_FLOAT: row[size_t(c)] = sqlite3_column_double(m_stmt, c); break;
                case SQLITE_NULL: break;
                default:
                    row[size_t(c)] = std::string(reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c)),
                                                 size_t(sqlite3_column_bytes(m_stmt, c)));
                }
            rows.push_back(std::move(row));
        }
        if (rc != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(m_db));
        sqlite3_reset(m_stmt);
    }

    // The first column of the first row as a whole number (a count).
    std::int64_t scalar(benchmark::State &state)
    {
        std::int64_t v = 0;
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            v = sqlite3_column_int64(m_stmt, 0);
        else if (rc != SQLITE_DONE)
            state.SkipWithError(sqlite3_errmsg(m_db));
        sqlite3_reset(m_stmt);
        return v;
    }

private:
    sqlite3 *m_db;
    sqlite3_stmt *m_stmt = nullptr;
};

// The C API as a query is used row by row: values added in order, run, its
// rows stepped through and read by column.
class CQuery
{
public:
    CQuery(sqlite3 *db, const QString &sql) : m_statement(db, sql) {}

    void addBindValue(const QVariant &v)
    {
        if (m_next == 0)
            finish();   // SQLite binds only to a statement reset since its last run
        const int at = m_next++;
        switch (v.userType()) {
        case QMetaType::Int:
        case QMetaType::Bool: m_statement.bind(at, v.toInt()); break;
        case QMetaType::LongLong: m_statement.bind(at, std::int64_t(v.toLongLong())); break;
        case QMetaType::Double: m_statement.bind(at, v.toDouble()); break;
        default:
            if (v.isNull())
                m_statement.bindNull(at);
            else
                m_statement.bind(at, v.toString());
        }
    }
    bool exec()
    {
        m_next = 0;
        sqlite3_reset(m_statement.get());
        m_rc = sqlite3_step(m_statement.get());
        m_pending = m_rc == SQLITE_ROW;
        if (m_rc == SQLITE_ROW || m_rc == SQLITE_DONE)
            return true;
        qWarning("C API: %s", sqlite3_errmsg(sqlite3_db_handle(m_statement.get())));
        return false;
    }
    bool next()
    {
        if (m_pending) {
            m_pending = false;
            return true;
        }
        if (m_rc != SQLITE_ROW)
            return false;
        m_rc = sqlite3_step(m_statement.get());
        return m_rc == SQLITE_ROW;
    }
    std::int64_t integer(int c) const { return sqlite3_column_int64(m_statement.get(), c); }
    double real(int c) const { return sqlite3_column_double(m_statement.get(), c); }
    QString text(int c) const
    {
        return QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(m_statement.get(), c)),
                                 sqlite3_column_bytes(m_statement.get(), c));
    }
    void finish()
    {
        sqlite3_reset(m_statement.get());
        m_rc = SQLITE_DONE;
        m_pending = false;
    }

private:
    CStatement m_statement;
    int m_next = 0;
    int m_rc = SQLITE_DONE;
    bool m_pending = false;
};

// How a raw side written once over its query type reads and prepares: through
// Qt SQL (QtAccess) or the C API (CAccess), the same statements either way.
struct QtAccess
{
    using Query = QSqlQuery;
    static QSqlQuery prepare(data::Connection &c, const QString &sql)
    {
        QSqlQuery q = c.query();
        if (!q.prepare(sql))
            qFatal("%s", qPrintable(sql));
        return q;
    }
    static std::int64_t integer(const QSqlQuery &q, int i) { return q.value(i).toLongLong(); }
    static double real(const QSqlQuery &q, int i) { return q.value(i).toDouble(); }
    static QString text(const QSqlQuery &q, int i) { return q.value(i).toString(); }
};

struct CAccess
{
    using Query = CQuery;
    static CQuery prepare(data::Connection &c, const QString &sql) { return CQuery(sqliteHandle(c), sql); }
    static std::int64_t integer(const CQuery &q, int i) { return q.integer(i); }
    static double real(const CQuery &q, int i) { return q.real(i); }
    static QString text(const CQuery &q, int i) { return q.text(i); }
};

} // namespace benchsupport
