// The strict C API side of a benchmark: the same statements run straight
// through the sqlite3 C API on the handle of the benchmark's own connection
// (the same file, in the same process), prepared before the timed loop. Inside
// the loop only plain C calls run: values bound by position from numbers and
// UTF-8 buffers made before the loop (bound without a copy), every value of a
// row read into plain C++ values. No Qt or project type is made or read there:
// whatever Qt text a side needs is turned into UTF-8 before its loop starts.
#pragma once

#include "platform/data/connection.h"
#include "rowvalues.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtSql/QSqlDriver>
#include <QtSql/QSqlQuery>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>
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

// A Qt text as the UTF-8 buffer a strict side binds (made before its loop).
inline std::string utf8(const QString &text)
{
    const QByteArray u = text.toUtf8();
    return std::string(u.constData(), size_t(u.size()));
}

// One statement prepared once on the handle (outside the timed loop), run
// and reset inside it.
class CStatement
{
public:
    CStatement(sqlite3 *db, std::string_view sql) : m_db(db)
    {
        if (sqlite3_prepare_v3(db, sql.data(), int(sql.size()), SQLITE_PREPARE_PERSISTENT, &m_stmt, nullptr) != SQLITE_OK)
            qFatal("C API prepare: %s (%.*s)", sqlite3_errmsg(db), int(sql.size()), sql.data());
    }
    CStatement(sqlite3 *db, const QString &sql) : CStatement(db, std::string_view(utf8(sql))) {}
    CStatement(sqlite3 *db, const char *sql) : CStatement(db, std::string_view(sql)) {}
    ~CStatement() { sqlite3_finalize(m_stmt); }
    CStatement(const CStatement &) = delete;
    CStatement &operator=(const CStatement &) = delete;

    sqlite3_stmt *get() const { return m_stmt; }
    void reset() { sqlite3_reset(m_stmt); }

    // Values by position from 0. A text is bound without a copy: its buffer
    // must stay as it is until the statement is reset.
    void bind(int index, std::int64_t v) { sqlite3_bind_int64(m_stmt, index + 1, v); }
    void bind(int index, int v) { sqlite3_bind_int(m_stmt, index + 1, v); }
    void bind(int index, double v) { sqlite3_bind_double(m_stmt, index + 1, v); }
    void bindNull(int index) { sqlite3_bind_null(m_stmt, index + 1); }
    void bind(int index, std::string_view v) { sqlite3_bind_text(m_stmt, index + 1, v.data(), int(v.size()), SQLITE_STATIC); }
    void bind(int index, const std::string &v) { bind(index, std::string_view(v)); }
    void bind(int index, const char *v) { bind(index, std::string_view(v)); }
    void bind(int index, const CValue &v)
    {
        if (const auto *n = std::get_if<std::int64_t>(&v))
            bind(index, *n);
        else if (const auto *x = std::get_if<double>(&v))
            bind(index, *x);
        else if (const auto *t = std::get_if<std::string>(&v))
            bind(index, *t);
        else
            bindNull(index);
    }
    // Binds `values` from position 0 in their order.
    template<class... V> void bindAll(const V &...values)
    {
        int at = 0;
        (bind(at++, values), ...);
    }
    void bindRow(const CRow &row)
    {
        for (size_t c = 0; c < row.size(); ++c)
            bind(int(c), row[c]);
    }

    // Steps once: true while there is a row to read.
    bool step()
    {
        const int rc = sqlite3_step(m_stmt);
        if (rc == SQLITE_ROW)
            return true;
        if (rc != SQLITE_DONE)
            qFatal("C API step: %s", sqlite3_errmsg(m_db));
        return false;
    }
    std::int64_t integer(int c) const { return sqlite3_column_int64(m_stmt, c); }
    double real(int c) const { return sqlite3_column_double(m_stmt, c); }
    std::string_view text(int c) const
    {
        const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(m_stmt, c));
        return t ? std::string_view(t, size_t(sqlite3_column_bytes(m_stmt, c))) : std::string_view();
    }
    // The current row's value of column `c` as it is stored.
    CValue value(int c) const
    {
        CValue v;
        readValue(c, v);
        return v;
    }
    // The same into `v`, whose text buffer is reused when it holds one.
    void readValue(int c, CValue &v) const
    {
        switch (sqlite3_column_type(m_stmt, c)) {
        case SQLITE_INTEGER: v = std::int64_t(sqlite3_column_int64(m_stmt, c)); return;
        case SQLITE_FLOAT: v = sqlite3_column_double(m_stmt, c); return;
        case SQLITE_NULL: v = std::monostate(); return;
        default: assignText(v, text(c));
        }
    }
    void readRow(CRow &row) const
    {
        const int columns = sqlite3_column_count(m_stmt);
        row.resize(size_t(columns));
        for (int c = 0; c < columns; ++c)
            readValue(c, row[size_t(c)]);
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
    // Runs a statement that returns no rows; a failure ends the program.
    void run()
    {
        const int rc = sqlite3_step(m_stmt);
        sqlite3_reset(m_stmt);
        if (rc != SQLITE_DONE && rc != SQLITE_ROW)
            qFatal("C API run: %s", sqlite3_errmsg(m_db));
    }

    // Runs a query and reads every value of its rows into `rows`. The rows
    // and their text buffers of the run before are kept and written over, as
    // a page buffer is: a run allocates only where a row or a text grew.
    void rows(benchmark::State &state, std::vector<CRow> &rows)
    {
        size_t n = 0;
        int rc;
        while ((rc = sqlite3_step(m_stmt)) == SQLITE_ROW) {
            if (n == rows.size())
                rows.emplace_back();
            readRow(rows[n++]);
        }
        rows.resize(n);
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

// Runs a strict side's timed work in a function of its own, so that its
// instructions can be counted alone (callgrind's --toggle-collect on
// benchsupport::timedStrictRun*), apart from what the benchmark prepares.
template<class Work>
[[gnu::noinline]] void timedStrictRun(Work &&work)
{
    work();
}

// How the raw side through Qt SQL prepares and reads (a raw side written
// once over its query type).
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

} // namespace benchsupport
