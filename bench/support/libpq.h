// The strict libpq side the PostgreSQL benchmarks compare with: a connection
// of its own to the server of HERDBOOK_PG_URL, statements prepared once
// (PQprepare) and run with PQexecPrepared over UTF-8 texts made before the
// timed loop. A page that its project side reads whole is read whole into
// plain values (a number as a number, a text into a text buffer), as the
// sqlite3 C API side reads its own (capi.h, `readRows`); a page the list holds
// and reads only the keys of is held as libpq read it, and only the keys it
// goes on from are read from it (`PqHeld`). Nothing of the project or Qt runs
// in what it times.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QtGlobal>

#include "rowvalues.h"

#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace benchsupport {

inline QString pgServerUrl() { return qEnvironmentVariable("HERDBOOK_PG_URL"); }

// True, with the benchmark skipped and said why, when no server is named.
inline bool pgSkipped(benchmark::State &state)
{
    if (!pgServerUrl().isEmpty())
        return false;
    state.SkipWithError("HERDBOOK_PG_URL is not set: PostgreSQL benchmark skipped");
    return true;
}

// A connection of its own to the same database.
struct Pq
{
    PGconn *conn = nullptr;
    Pq()
    {
        conn = PQconnectdb(pgServerUrl().toUtf8().constData());
        if (PQstatus(conn) != CONNECTION_OK)
            qFatal("libpq: %s", PQerrorMessage(conn));
        run("SET client_min_messages = warning");
    }
    ~Pq() { PQfinish(conn); }
    Pq(const Pq &) = delete;
    Pq &operator=(const Pq &) = delete;
    void run(const char *sql) const
    {
        PGresult *r = PQexec(conn, sql);
        const ExecStatusType s = PQresultStatus(r);
        if (s != PGRES_COMMAND_OK && s != PGRES_TUPLES_OK)
            qFatal("libpq: %s: %s", sql, PQresultErrorMessage(r));
        PQclear(r);
    }
};

// The server's catalogue numbers of the types read as numbers, as the data
// layer reads them (whole numbers, reals and numerics, truth values); every
// other type is read as its text.
enum : Oid { kPqBool = 16, kPqInt8 = 20, kPqInt2 = 21, kPqInt4 = 23, kPqFloat4 = 700, kPqFloat8 = 701, kPqNumeric = 1700 };

// Value `c` of row `i` into `v`: NULL as none, a number parsed from its text,
// any other text's bytes copied into the text buffer `v` holds.
inline void readPqValue(const PGresult *r, int i, int c, CValue &v)
{
    if (PQgetisnull(r, i, c)) {
        v = std::monostate();
        return;
    }
    const char *p = PQgetvalue(r, i, c);
    const int n = PQgetlength(r, i, c);
    switch (PQftype(r, c)) {
    case kPqInt2:
    case kPqInt4:
    case kPqInt8: {
        std::int64_t x = 0;
        std::from_chars(p, p + n, x);
        v = x;
        return;
    }
    case kPqFloat4:
    case kPqFloat8:
    case kPqNumeric: {
        double x = 0;
        std::from_chars(p, p + n, x);
        v = x;
        return;
    }
    case kPqBool: v = std::int64_t(p[0] == 't'); return;
    default: assignText(v, std::string_view(p, size_t(n)));
    }
}

// Every value of every row of `r` read into `rows`. The rows and their text
// buffers of the run before are kept and written over, as capi.h's are: a
// run allocates only where a row or a text grew. The number of rows.
inline int readRows(const PGresult *r, std::vector<CRow> &rows)
{
    const int count = PQntuples(r), columns = PQnfields(r);
    rows.resize(size_t(count));
    for (int i = 0; i < count; ++i) {
        CRow &row = rows[size_t(i)];
        row.resize(size_t(columns));
        for (int c = 0; c < columns; ++c)
            readPqValue(r, i, c, row[size_t(c)]);
    }
    return count;
}

// One statement prepared once; its values handed in as UTF-8 C strings (a
// null pointer for NULL).
struct PqStatement
{
    PGconn *conn;
    std::string name;
    // The rows its last run read, written over by the next.
    mutable std::vector<CRow> rows;
    PqStatement(const Pq &pq, const char *id, const QString &sql) : conn(pq.conn), name(id)
    {
        PGresult *r = PQprepare(conn, id, sql.toUtf8().constData(), 0, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK)
            qFatal("libpq prepare: %s: %s", qPrintable(sql), PQresultErrorMessage(r));
        PQclear(r);
    }
    ~PqStatement()
    {
        const std::string drop = "DEALLOCATE " + name;
        PQclear(PQexec(conn, drop.c_str()));
    }
    PqStatement(const PqStatement &) = delete;
    PqStatement &operator=(const PqStatement &) = delete;
    // The statement's result, checked; the caller clears it.
    PGresult *exec(const std::vector<const char *> &values) const
    {
        PGresult *r = PQexecPrepared(conn, name.c_str(), int(values.size()), values.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK && PQresultStatus(r) != PGRES_COMMAND_OK)
            qFatal("libpq run %s: %s", name.c_str(), PQresultErrorMessage(r));
        return r;
    }
    // Runs it and reads every value of every row into `rows`; the number of rows.
    int run(const std::vector<const char *> &values) const
    {
        PGresult *r = exec(values);
        const int n = readRows(r, rows);
        PQclear(r);
        return n;
    }
};

// A page's result held as the list holds its rows, until the next page read
// in its place lets it go: its values stay where libpq read them, and only
// those the next statement goes on from are read (`key`).
struct PqHeld
{
    PGresult *result = nullptr;
    PqHeld() = default;
    ~PqHeld() { PQclear(result); }
    PqHeld(const PqHeld &) = delete;
    PqHeld &operator=(const PqHeld &) = delete;
    void hold(PGresult *r)
    {
        PQclear(result);
        result = r;
    }
    int rows() const { return result ? PQntuples(result) : 0; }
    // Value `column` of row `row` copied into `into` (a key's text, as the
    // list reads a row's order values to read on from it).
    void key(int row, int column, std::string &into) const
    {
        into.assign(PQgetvalue(result, row, column), size_t(PQgetlength(result, row, column)));
    }
};

// UTF-8 texts kept for the timed loop, handed out as C strings.
struct Texts
{
    std::vector<std::string> texts;
    std::vector<const char *> at(std::initializer_list<size_t> which) const
    {
        std::vector<const char *> out;
        for (size_t i : which)
            out.push_back(texts[i].c_str());
        return out;
    }
};

// One row of a result as the server gave it: each value's text, or none for NULL.
struct PqRow
{
    std::vector<std::string> values;
    std::vector<bool> isNull;
    std::vector<const char *> pointers() const
    {
        std::vector<const char *> out(values.size());
        for (size_t c = 0; c < values.size(); ++c)
            out[c] = isNull[c] ? nullptr : values[c].c_str();
        return out;
    }
};

inline std::vector<PqRow> rowsOf(const PGresult *r)
{
    std::vector<PqRow> rows(size_t(PQntuples(r)));
    const int columns = PQnfields(r);
    for (int i = 0; i < PQntuples(r); ++i) {
        PqRow &row = rows[size_t(i)];
        for (int c = 0; c < columns; ++c) {
            row.isNull.push_back(PQgetisnull(r, i, c));
            row.values.emplace_back(PQgetvalue(r, i, c), size_t(PQgetlength(r, i, c)));
        }
    }
    return rows;
}

} // namespace benchsupport
