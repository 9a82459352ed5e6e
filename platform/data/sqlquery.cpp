#include "sqlquery.h"

#include "connection.h"
#include "fieldvalue.h"
#include "pgrows.h"
#include "filechecks.h"
#include "querylink.h"
#include "tabledef.h"
#include "viewpage.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QTime>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace data {

namespace {

// A statement's text with its '?' written as PostgreSQL's $1, $2, ... (not
// inside quotes, as Qt's drivers read them); `count` is how many there are.
QByteArray dollarPlaceholders(const QString &sql, int *count)
{
    QString out;
    out.reserve(sql.size() + sql.size() / 8);
    QChar closing;
    int n = 0;
    for (const QChar ch : sql) {
        if (!closing.isNull()) {
            if (ch == closing)
                closing = QChar();
            out += ch;
        } else if (ch == u'?') {
            out += u'$';
            out += QString::number(++n);
        } else {
            if (ch == u'\'' || ch == u'"' || ch == u'`')
                closing = ch;
            out += ch;
        }
    }
    *count = n;
    return out.toUtf8();
}

// Whether Qt's driver binds `value` as NULL: no value, a null text or byte
// array; on PostgreSQL (`postgres`) also an invalid date or time, which
// SQLite's driver bound as an empty text.
bool boundAsNull(const QVariant &value, bool postgres)
{
    if (value.isNull())
        return true;
    switch (value.userType()) {
    case QMetaType::QString: return static_cast<const QString *>(value.constData())->isNull();
    case QMetaType::QByteArray: return static_cast<const QByteArray *>(value.constData())->isNull();
    case QMetaType::QDate: return postgres && !static_cast<const QDate *>(value.constData())->isValid();
    case QMetaType::QTime: return postgres && !static_cast<const QTime *>(value.constData())->isValid();
    case QMetaType::QDateTime: return postgres && !static_cast<const QDateTime *>(value.constData())->isValid();
    default: return false;
    }
}

// A finite real's text as Qt writes it (QByteArray::number(value, 'g',
// QLocale::FloatingPointShortest)), into `out` (32 bytes at least); its
// length. The shortest digits that read back as the same double, from
// to_chars, then Qt's form: whichever of the plain and the exponent form is
// shorter, the plain one on a tie, a two-digit exponent at least, no sign on
// zero. Written without a QByteArray made (a tenth of an insert's binds).
int writeReal(double value, char *out)
{
    if (value == 0) {
        out[0] = '0';
        return 1;
    }
    char sci[32];
    const char *end = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific).ptr;
    const char *p = sci;
    char *o = out;
    if (*p == '-') {
        *o++ = '-';
        ++p;
    }
    // d.ddde[+-]x: the digits without their point, and the exponent.
    char digits[20];
    int count = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits[count++] = *p;
    int exponent = 0;
    std::from_chars(p + (p[1] == '+' ? 2 : 1), end, exponent);
    const int magnitude = exponent < 0 ? -exponent : exponent;
    const int plainLength = exponent >= 0 ? std::max(count, exponent + 1) + (count > exponent + 1 ? 1 : 0)
                                          : 1 + 1 + (-exponent - 1) + count;
    const int exponentLength = count + (count > 1 ? 1 : 0) + 2 + (magnitude < 100 ? 2 : 3);
    if (exponentLength < plainLength) {
        *o++ = digits[0];
        if (count > 1) {
            *o++ = '.';
            for (int i = 1; i < count; ++i)
                *o++ = digits[i];
        }
        *o++ = 'e';
        *o++ = exponent < 0 ? '-' : '+';
        if (magnitude < 10)
            *o++ = '0';
        o = std::to_chars(o, o + 3, magnitude).ptr;
    } else if (exponent >= 0) {
        for (int i = 0; i <= exponent; ++i)
            *o++ = i < count ? digits[i] : '0';
        if (count > exponent + 1) {
            *o++ = '.';
            for (int i = exponent + 1; i < count; ++i)
                *o++ = digits[i];
        }
    } else {
        *o++ = '0';
        *o++ = '.';
        for (int i = 0; i < -exponent - 1; ++i)
            *o++ = '0';
        for (int i = 0; i < count; ++i)
            *o++ = digits[i];
    }
    return int(o - out);
}

void appendDigits(char *out, int value, int digits)
{
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = char('0' + value % 10);
        value /= 10;
    }
}

} // namespace

struct SqlQuery::Private
{
    const Connection *conn = nullptr;
    // The connection's opening it belongs to; on SQLite the statement on its handle.
    std::shared_ptr<Internal::QueryLink> link;
    sqlite3_stmt *stmt = nullptr;
    // The texts bound, kept until they are bound anew (SQLite reads them in
    // place; on PostgreSQL they are the values sent).
    std::vector<QByteArray> texts;
    bool running = false;       // stepped since the last reset
    bool rowPending = false;    // exec() read the first row; next() hands it out
    bool onRow = false;
    int columns = 0;            // of the prepared statement
    Error prepareError;
    // A row the engine failed to read after the run began (a damaged page, a
    // lock, a value it cannot give): next() answers false as at the end, and
    // readResult() tells the two apart. Kept until the next run.
    Error readError;
    // The values bound that are texts holding NUL: refused when run.
    std::vector<unsigned char> withNul;
    int nulCount = 0;
    // The last bindFields() wrote its texts into `texts` (not value by value).
    bool boundInPlace = false;
    // SQLite: what bindFields() bound last as each value, kept until another
    // bind of the value or a new statement. The engine keeps a statement's
    // values from one run to the next, so a number or an empty text bound as
    // it was the row before (a row's many zeros and blanks) is left as it is.
    enum class Bound : unsigned char { Unknown, Whole, Real, EmptyText };
    struct LastBound
    {
        Bound kind = Bound::Unknown;
        std::uint64_t bits = 0;
    };
    std::vector<LastBound> lastBound;
    // Whether value `index` was last bound by bindFields() as `kind` with
    // these bits; if not, it is marked so and the caller binds it.
    bool boundAsBefore(int index, Bound kind, std::uint64_t bits)
    {
        LastBound &b = lastBound[size_t(index)];
        if (b.kind == kind && b.bits == bits)
            return true;
        b.kind = kind;
        b.bits = bits;
        return false;
    }

    // bindFields(): the fields it was last given (a record's declaration,
    // bound a row at a time) sorted by kind once, so that a row binds each
    // kind in a loop of its own: its whole numbers by their width, its
    // reals, its texts (with the length each is cut to), and the rest
    // (decimals, dates, times, blobs, a nullable field that is no text) as
    // bindField() binds them.
    struct BindPlan
    {
        const FieldDef *of = nullptr;
        int count = 0;
        std::vector<int> bytes, shorts, ushorts, longs, ulongs, reals, others;
        struct Text
        {
            int index;
            std::int32_t maxChars;
            bool nullable;
        };
        std::vector<Text> texts;
    } plan;

    // PostgreSQL: libpq on the connection of Qt's driver.
    pg_conn *pg = nullptr;
    QByteArray statement;       // its name on the server; empty when none is prepared
    std::vector<unsigned char> nulls;   // per value: bound as NULL
    std::vector<const char *> values;   // what PQexecPrepared sends
    std::vector<int> lengths;
    std::vector<int> formats;           // blobs go as binary, the rest as text
    // How many values go as binary (blobs). With none, neither the formats
    // nor the lengths are sent: libpq then writes one format for all the
    // values where it writes one per value otherwise (the formats' part of
    // a row's bind was a tenth of libpq's work on an insert of 25 values).
    int binaries = 0;
    std::shared_ptr<Internal::PgRows> rows;   // the result of the last run
    // The holder of a result let go that nothing else shared (a view's page
    // keeps its own): the next run's result goes into it, so that an insert
    // run row after row makes and frees no holder a row.
    std::shared_ptr<Internal::PgRows> spare;

    // The types of the prepared statement's columns, as its first result
    // gave them (none known: -1 columns).
    QVarLengthArray<int, 32> columnTypes;
    int typedColumns = -1;

    // Keeps `result`; `ofStatement`: a result of the prepared statement,
    // whose columns' types are read from its first result only.
    void keepRows(pg_result *result, bool ofStatement = false)
    {
        const bool typed = ofStatement && typedColumns >= 0 && PQnfields(result) == typedColumns;
        if (!spare)
            spare = std::make_shared<Internal::PgRows>(nullptr);
        if (typed) {
            spare->take(result, columnTypes);
        } else {
            spare->take(result);
            if (ofStatement) {
                columnTypes = spare->types();
                typedColumns = spare->columns();
            }
        }
        rows = std::move(spare);
    }
    void dropRows()
    {
        if (rows && rows.use_count() == 1) {
            rows->take(nullptr);
            spare = std::move(rows);
        }
        rows.reset();
    }
    int row = -1;

    // SQL Server: Qt's driver.
    std::unique_ptr<QSqlQuery> query;

    ~Private() { release(); }

    void release()
    {
        if (stmt) {
            sqlite3_finalize(stmt);
            stmt = nullptr;
        }
        dropStatement();
        dropRows();
        if (link)
            link->live.erase(this);
    }

    // The statement on the server is left to be deallocated with others.
    void dropStatement()
    {
        if (!statement.isEmpty() && link && link->pg)
            link->stale.push_back(statement);
        statement.clear();
    }

    Error sqliteError(int code, const char *what) const
    {
        const QString text = link && link->db ? QString::fromUtf8(sqlite3_errmsg(link->db)) : QString();
        return conn->errorOf(QSqlError(QString::fromUtf8(what), text, QSqlError::StatementError, QString::number(code)));
    }

    // A failed PostgreSQL call as Qt's driver reported it (the server's text
    // and its SQL state), mapped to the data layer's codes.
    Error pgError(const PGresult *result, const char *what) const
    {
        QString text = QString::fromUtf8(result ? PQresultErrorMessage(result) : PQerrorMessage(pg));
        if (text.isEmpty())
            text = QString::fromUtf8(PQerrorMessage(pg));
        QString state;
        if (result) {
            state = QString::fromLatin1(PQresultErrorField(result, PG_DIAG_SQLSTATE));
            text += QStringLiteral("(%1)").arg(state);
        }
        return conn->errorOf(QSqlError(QStringLiteral("QPSQL: ") + QLatin1String(what), text,
                                       QSqlError::StatementError, state));
    }

    Error notOpen() const { return Error(TableNotOpen, QStringLiteral("The connection is not open.")); }

    // PostgreSQL: the savepoints and releases the connection holds back, to be
    // sent in the round trip of the next statement; taken, so sent once.
    std::vector<QByteArray> takePending()
    {
        std::vector<QByteArray> out;
        if (link)
            out.swap(link->pendingControls);
        return out;
    }
    // The same as one text for PQexec, each statement ended by "; ".
    QByteArray takePendingText()
    {
        QByteArray text;
        for (const QByteArray &control : takePending())
            text += control + "; ";
        return text;
    }

    // The name the server knows the transaction statement `text` by (a
    // guarded write's savepoint or release), prepared the first time it is
    // sent on this opening; empty where it is sent as a text: a statement
    // the server would not prepare, or no sound transaction to prepare it in
    // (a statement prepared is not undone by a rollback).
    QByteArray preparedControl(const QByteArray &text);
    // `guarded`: the last of `before` and `after` are a write's savepoint and
    // release, sent as statements prepared once.
    Result pipeline(std::span<const QByteArray> before, const QByteArray &after, const QByteArray &undo,
                    bool guarded = false);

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

    // Room for `count` values bound, all NULL until bound.
    void sizeValues(int count)
    {
        texts.assign(size_t(count), QByteArray());
        formats.assign(size_t(count), 0);
        binaries = 0;
        withNul.assign(size_t(count), 0);
        nulCount = 0;
        nulls.assign(size_t(count), 1);
        lastBound.assign(size_t(count), LastBound());
    }

    // Whether value `index` can be bound; on SQLite the statement is reset first.
    bool canBind(int index)
    {
        if (index < 0 || size_t(index) >= texts.size())
            return false;
        lastBound[size_t(index)].kind = Bound::Unknown;
        if (stmt)
            reset();
        else if (statement.isEmpty())
            return false;
        return true;
    }

    void markNul(int index, bool nul)
    {
        unsigned char &m = withNul[size_t(index)];
        if (m != (nul ? 1 : 0)) {
            nulCount += nul ? 1 : -1;
            m = nul ? 1 : 0;
        }
    }

    // Value `index` is the text now in texts[index] (or its blob, `binary`).
    void boundText(int index, bool binary)
    {
        const QByteArray &kept = texts[size_t(index)];
        if (stmt) {
            if (binary)
                sqlite3_bind_blob(stmt, index + 1, kept.constData(), int(kept.size()), SQLITE_STATIC);
            else
                sqlite3_bind_text(stmt, index + 1, kept.constData(), int(kept.size()), SQLITE_STATIC);
            return;
        }
        nulls[size_t(index)] = 0;
        int &format = formats[size_t(index)];
        if (format != (binary ? 1 : 0)) {
            binaries += binary ? 1 : -1;
            format = binary ? 1 : 0;
        }
    }

    // The UTF-8 of `s` into texts[index], written in place into the buffer
    // the value had before (it keeps its room, so a run allocates only where
    // a text grew, and is resized once at most, where its length changed):
    // plain ASCII byte by byte, the rest of the Basic Multilingual Plane
    // (Serbian's letters) as two or three bytes. A text holding a surrogate
    // is converted by Qt. Marks a text holding NUL. Inlined: a row's insert
    // writes each of its texts through it.
    Q_ALWAYS_INLINE void keepText(int index, QStringView s)
    {
        QByteArray &kept = texts[size_t(index)];
        const qsizetype n = s.size();
        const char16_t *u = s.utf16();
        if (n == 0) {
            // Left without room: an array that has none would go through its
            // reallocation at every resize or write.
            if (!kept.isEmpty())
                kept.resize(0);
            markNul(index, false);
            return;
        }
        qsizetype room = kept.size();
        if (room < n) {
            kept.resize(n);
            room = n;
        }
        char *out = kept.data();
        qsizetype i = 0;
        bool nul = false;
        for (; i < n && u[i] < 0x80; ++i) {
            out[i] = char(u[i]);
            nul |= u[i] == 0;
        }
        qsizetype size = n;
        if (i < n) {
            size = i;
            for (qsizetype k = i; k < n; ++k) {
                const char16_t c = u[k];
                if (c >= 0xd800 && c < 0xe000) {
                    kept = s.toUtf8();
                    markNul(index, nul || s.contains(QChar(0)));
                    return;
                }
                size += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
            }
            if (size > room) {
                kept.resize(size);   // the part written stays
                room = size;
                out = kept.data();
            }
            qsizetype o = i;
            for (; i < n; ++i) {
                const char16_t c = u[i];
                if (c < 0x80) {
                    out[o++] = char(c);
                    nul |= c == 0;
                } else if (c < 0x800) {
                    out[o++] = char(0xc0 | (c >> 6));
                    out[o++] = char(0x80 | (c & 0x3f));
                } else {
                    out[o++] = char(0xe0 | (c >> 12));
                    out[o++] = char(0x80 | ((c >> 6) & 0x3f));
                    out[o++] = char(0x80 | (c & 0x3f));
                }
            }
        }
        if (room != size)
            kept.resize(size);
        markNul(index, nul);
    }

    // PostgreSQL: a whole number's digits as value `index`, written into the
    // kept buffer without a QByteArray made.
    void keepInteger(int index, qint64 value)
    {
        QByteArray &kept = texts[size_t(index)];
        char digits[24];
        const qsizetype size = std::to_chars(digits, digits + sizeof digits, value).ptr - digits;
        if (kept.size() != size)
            kept.resize(size);
        std::memcpy(kept.data(), digits, size_t(size));
        boundText(index, false);
    }
    // PostgreSQL: a real as value `index`, as Qt's driver wrote it.
    void keepReal(int index, double value)
    {
        QByteArray &kept = texts[size_t(index)];
        if (std::isnan(value))
            kept = QByteArrayLiteral("NaN");
        else if (std::isinf(value))
            kept = value < 0 ? QByteArrayLiteral("-Infinity") : QByteArrayLiteral("Infinity");
        else {
            char text[32];
            const int size = writeReal(value, text);
            if (kept.size() != size)
                kept.resize(size);
            std::memcpy(kept.data(), text, size_t(size));
        }
        boundText(index, false);
    }

    void keepLatin1(int index, const QByteArray &text)
    {
        texts[size_t(index)] = text;
        markNul(index, false);
    }

    // Value `index` is the text of `parts` (each number with as many digits
    // as given, zeros before), the i-th separator after the i-th number.
    void keepNumbers(int index, std::initializer_list<std::pair<int, int>> parts, const char *separators)
    {
        QByteArray &kept = texts[size_t(index)];
        qsizetype size = qsizetype(parts.size()) - 1;
        for (const auto &part : parts)
            size += part.second;
        kept.resize(size);
        char *out = kept.data();
        for (const auto &[value, digits] : parts) {
            appendDigits(out, value, digits);
            out += digits;
            if (*separators)
                *out++ = *separators++;
        }
        markNul(index, false);
        boundText(index, false);
    }

    // What PQexecPrepared sends: each value's text, or NULL, and (where a
    // value goes as binary) its length.
    void fillValues()
    {
        const size_t n = texts.size();
        values.resize(n);
        for (size_t i = 0; i < n; ++i)
            values[i] = nulls[i] ? nullptr : texts[i].constData();
        if (binaries > 0) {
            lengths.resize(n);
            for (size_t i = 0; i < n; ++i)
                lengths[i] = int(texts[i].size());
        }
    }
    // The lengths and formats PQexecPrepared takes: none when every value is
    // a text (each read up to its NUL, which a text bound cannot hold).
    const int *sentLengths() const { return binaries > 0 ? lengths.data() : nullptr; }
    const int *sentFormats() const { return binaries > 0 ? formats.data() : nullptr; }
};

void Internal::QueryLink::giveUpAll()
{
    for (SqlQuery::Private *p : live) {
        if (p->stmt)
            sqlite3_finalize(p->stmt);
        p->stmt = nullptr;
        p->query.reset();
        p->statement.clear();
        p->dropRows();
        p->row = -1;
        p->pg = nullptr;
        p->running = p->rowPending = p->onRow = false;
        p->link.reset();
    }
    live.clear();
    stale.clear();
    controls.clear();
    db = nullptr;
    pg = nullptr;
}

SqlQuery::SqlQuery(const Connection &conn, std::shared_ptr<Internal::QueryLink> link, const QSqlDatabase *db)
    : d(std::make_unique<Private>())
{
    d->conn = &conn;
    const bool own = link && (link->db || link->pg);
    if (link) {
        d->pg = link->pg;
        d->link = std::move(link);
        d->link->live.insert(d.get());
    }
    if (!own) {
        d->query = std::make_unique<QSqlQuery>(*db);
        d->query->setForwardOnly(true);
    }
}

SqlQuery::~SqlQuery() = default;

Result SqlQuery::prepare(const QString &sql)
{
    d->withNul.clear();
    d->nulCount = 0;
    if (d->query) {
        if (!d->query->prepare(sql))
            return d->prepareError = d->conn->errorOf(d->query->lastError());
        return d->prepareError = Error();
    }
    if (d->pg) {
        d->dropRows();
        d->row = -1;
        d->dropStatement();
        Internal::QueryLink &link = *d->link;
        // Statements given up go in one round trip, outside a transaction
        // (where a failed one would end it).
        if (link.stale.size() >= 64 && PQtransactionStatus(d->pg) == PQTRANS_IDLE) {
            QByteArray drop;
            for (const QByteArray &name : link.stale)
                drop += "DEALLOCATE " + name + ";";
            link.stale.clear();
            PQclear(PQexec(d->pg, drop.constData()));
        }
        // What the connection held back goes first: a text the server refuses
        // to prepare fails the transaction from there on, after the savepoint
        // a caller goes back to.
        if (!link.pendingControls.empty()) {
            PGresult *r = PQexec(d->pg, d->takePendingText().constData());
            const ExecStatusType status = PQresultStatus(r);
            if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
                d->prepareError = d->pgError(r, "Unable to begin transaction");
                PQclear(r);
                return d->prepareError;
            }
            PQclear(r);
        }
        int count = 0;
        const QByteArray text = dollarPlaceholders(sql, &count);
        const QByteArray name = "hb_" + QByteArray::number(++link.statements);
        PGresult *r = PQprepare(d->pg, name.constData(), text.constData(), 0, nullptr);
        if (PQresultStatus(r) != PGRES_COMMAND_OK) {
            d->prepareError = d->pgError(r, "Unable to prepare statement");
            PQclear(r);
            return d->prepareError;
        }
        PQclear(r);
        d->statement = name;
        d->typedColumns = -1;
        d->sizeValues(count);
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
    d->sizeValues(sqlite3_bind_parameter_count(d->stmt));
    d->columns = sqlite3_column_count(d->stmt);
    return d->prepareError = Error();
}

Result SqlQuery::exec(const QString &sql)
{
    d->readError = Error();
    if (d->query) {
        if (!d->query->exec(sql))
            return d->conn->errorOf(d->query->lastError());
        return {};
    }
    if (d->pg) {
        // Run as it stands (schema statements too, which the server prepares not).
        d->dropRows();
        d->row = -1;
        d->dropStatement();
        d->sizeValues(0);
        // What the connection held back runs first, in the same round trip.
        const QByteArray text = d->takePendingText() + sql.toUtf8();
        PGresult *r = PQexec(d->pg, text.constData());
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const Error e = d->pgError(r, "Unable to create query");
            PQclear(r);
            return e;
        }
        d->keepRows(r);
        return {};
    }
    if (Result r = prepare(sql); !r)
        return r;
    return exec();
}

void SqlQuery::bindValue(int index, const QVariant &value)
{
    if (d->query) {
        // A text holding NUL: PostgreSQL and SQL Server cannot take it, SQLite
        // would store it whole and compare it as no other engine does.
        const bool nul = value.userType() == QMetaType::QString
                         && static_cast<const QString *>(value.constData())->contains(QChar(0));
        if (index >= 0) {
            if (size_t(index) >= d->withNul.size())
                d->withNul.resize(size_t(index) + 1, 0);
            d->markNul(index, nul);
        }
        d->query->bindValue(index, value);
        return;
    }
    if (!d->canBind(index))
        return;
    // As Qt's drivers bind them: a null of any kind (a null text too) is NULL.
    if (boundAsNull(value, d->pg != nullptr)) {
        bindNull(index);
        return;
    }
    // The numbers read from the variant's own storage: toLongLong() and
    // toDouble() go through Qt's conversion for any other type than their own.
    const int type = value.userType();
    switch (type) {
    case QMetaType::Int:
        bindInteger(index, *static_cast<const int *>(value.constData()));
        return;
    case QMetaType::LongLong:
        bindInteger(index, *static_cast<const qlonglong *>(value.constData()));
        return;
    case QMetaType::UInt:
        bindInteger(index, *static_cast<const uint *>(value.constData()));
        return;
    case QMetaType::Bool: {
        const bool b = *static_cast<const bool *>(value.constData());
        if (d->stmt)
            bindInteger(index, b ? 1 : 0);
        else {
            d->keepLatin1(index, b ? QByteArrayLiteral("true") : QByteArrayLiteral("false"));
            d->boundText(index, false);
        }
        return;
    }
    case QMetaType::Double:
        bindReal(index, *static_cast<const double *>(value.constData()));
        return;
    case QMetaType::QByteArray:
        bindBlob(index, *static_cast<const QByteArray *>(value.constData()));
        return;
    case QMetaType::QString:
        bindText(index, *static_cast<const QString *>(value.constData()));
        return;
    case QMetaType::QDate: {
        // An invalid date (bound so on SQLite only) is the empty text it writes.
        const QDate date = value.toDate();
        if (date.isValid() && date.year() >= 1 && date.year() <= 9999)
            bindDate(index, date.year(), date.month(), date.day());
        else
            bindText(index, date.toString(Qt::ISODate));
        return;
    }
    case QMetaType::QTime: {
        const QTime time = value.toTime();
        if (time.isValid())
            bindTime(index, time.hour(), time.minute(), time.second(), time.msec());
        else
            bindText(index, QString(QLatin1String("")));
        return;
    }
    case QMetaType::QDateTime:
        // SQLite keeps the text as it stands. PostgreSQL takes the local
        // wall-clock time with no zone: its timestamp and date columns drop a
        // zone given in the text, so a time sent in UTC would be stored moved
        // by the machine's offset (a day early for a date column just after
        // midnight); a local time is also the text SQLite stores.
        if (d->stmt)
            bindText(index, value.toDateTime().toString(Qt::ISODateWithMs));
        else
            bindText(index, value.toDateTime().toLocalTime().toString(Qt::ISODateWithMs));
        return;
    default:
        bindText(index, value.toString());
        return;
    }
}

void SqlQuery::bind(int index, const BoundValue &value)
{
    if (d->query) {
        bindValue(index, value.toVariant());
        return;
    }
    switch (value.kind()) {
    case BoundValue::Text:
        // A null text is NULL, as in a QVariant.
        if (value.text().isNull())
            bindNull(index);
        else
            bindText(index, value.text());
        return;
    case BoundValue::Whole: bindInteger(index, value.whole()); return;
    case BoundValue::Real: bindReal(index, value.real()); return;
    case BoundValue::Variant: bindValue(index, value.variant()); return;
    }
}

void SqlQuery::bindNull(int index)
{
    if (d->query) {
        d->query->bindValue(index, QVariant());
        return;
    }
    if (!d->canBind(index))
        return;
    d->markNul(index, false);
    if (d->stmt)
        sqlite3_bind_null(d->stmt, index + 1);
    else
        d->nulls[size_t(index)] = 1;
}

void SqlQuery::bindInteger(int index, qint64 value)
{
    if (d->query) {
        d->query->bindValue(index, qlonglong(value));
        return;
    }
    if (!d->canBind(index))
        return;
    d->markNul(index, false);
    if (d->stmt) {
        sqlite3_bind_int64(d->stmt, index + 1, value);
        return;
    }
    d->keepInteger(index, value);
}

void SqlQuery::bindReal(int index, double value)
{
    if (d->query) {
        d->query->bindValue(index, value);
        return;
    }
    if (!d->canBind(index))
        return;
    d->markNul(index, false);
    if (d->stmt) {
        sqlite3_bind_double(d->stmt, index + 1, value);
        return;
    }
    d->keepReal(index, value);
}

void SqlQuery::bindText(int index, QStringView text)
{
    if (d->query) {
        d->query->bindValue(index, text.isNull() ? QString(QLatin1String("")) : text.toString());
        if (index >= 0) {
            if (size_t(index) >= d->withNul.size())
                d->withNul.resize(size_t(index) + 1, 0);
            d->markNul(index, text.contains(QChar(0)));
        }
        return;
    }
    if (!d->canBind(index))
        return;
    d->keepText(index, text);
    d->boundText(index, false);
}

void SqlQuery::bindUtf8(int index, QByteArrayView utf8)
{
    if (d->query) {
        bindText(index, QString::fromUtf8(utf8));
        return;
    }
    if (!d->canBind(index))
        return;
    QByteArray &kept = d->texts[size_t(index)];
    const qsizetype n = utf8.size();
    if (kept.size() != n)
        kept.resize(n);
    if (n > 0)
        std::memcpy(kept.data(), utf8.data(), size_t(n));
    d->markNul(index, n > 0 && std::memchr(utf8.data(), 0, size_t(n)) != nullptr);
    d->boundText(index, false);
}

void SqlQuery::bindDate(int index, int year, int month, int day)
{
    if (d->query) {
        d->query->bindValue(index, QDate(year, month, day));
        return;
    }
    // yyyy-MM-dd, as a QDate is written.
    if (d->canBind(index))
        d->keepNumbers(index, {{year, 4}, {month, 2}, {day, 2}}, "--");
}

void SqlQuery::bindTime(int index, int hour, int minute, int second, int ms)
{
    if (d->query) {
        d->query->bindValue(index, QTime(hour, minute, second, ms));
        return;
    }
    // hh:mm:ss.zzz, as both drivers write a time.
    if (d->canBind(index))
        d->keepNumbers(index, {{hour, 2}, {minute, 2}, {second, 2}, {ms, 3}}, "::.");
}

void SqlQuery::bindBlob(int index, const QByteArray &bytes)
{
    if (d->query) {
        d->query->bindValue(index, bytes.isNull() ? QByteArray("") : bytes);
        return;
    }
    if (!d->canBind(index))
        return;
    d->texts[size_t(index)] = bytes.isNull() ? QByteArray("") : bytes;
    d->markNul(index, false);
    d->boundText(index, true);
}

void SqlQuery::bindFields(const FieldDef *fields, int count, void *const *addresses)
{
    // SQLite's statement or a statement prepared on PostgreSQL; otherwise
    // (SQL Server, a statement not prepared) value by value.
    d->boundInPlace = false;
    if (d->query || (!d->stmt && d->statement.isEmpty()) || count > int(d->texts.size())) {
        for (int i = 0; i < count; ++i)
            if (fields[i].nullable && Internal::isBlank(fields[i], addresses[i]))
                bindNull(i);
            else
                Internal::bindField(*this, i, fields[i], addresses[i]);
        return;
    }
    d->reset();
    Private::BindPlan &plan = d->plan;
    if (plan.of != fields || plan.count != count) {
        plan = Private::BindPlan();
        for (int i = 0; i < count; ++i) {
            const FieldDef &f = fields[i];
            if (f.nullable && !Internal::isTextField(f)) {
                plan.others.push_back(i);
                continue;
            }
            switch (f.type) {
            case FieldType::Byte: plan.bytes.push_back(i); break;
            case FieldType::Short: plan.shorts.push_back(i); break;
            case FieldType::UShort: plan.ushorts.push_back(i); break;
            case FieldType::Long: plan.longs.push_back(i); break;
            case FieldType::ULong: plan.ulongs.push_back(i); break;
            case FieldType::Real: plan.reals.push_back(i); break;
            case FieldType::String:
            case FieldType::CString:
            case FieldType::PString:
            case FieldType::Memo: plan.texts.push_back({i, f.maxChars, f.nullable}); break;
            default: plan.others.push_back(i); break;
            }
        }
        plan.of = fields;
        plan.count = count;
    }
    sqlite3_stmt *stmt = d->stmt;
    Private &p = *d;
    // A value that is no text clears the mark of one that held NUL.
    const bool marked = p.nulCount > 0;
    const auto wholes = [&](const std::vector<int> &indexes, auto width) {
        using Width = decltype(width);
        for (const int i : indexes) {
            const qint64 value = *static_cast<const Width *>(addresses[i]);
            if (marked)
                p.markNul(i, false);
            if (!stmt)
                p.keepInteger(i, value);
            else if (!p.boundAsBefore(i, Private::Bound::Whole, std::uint64_t(value)))
                sqlite3_bind_int64(stmt, i + 1, value);
        }
    };
    wholes(plan.bytes, quint8());
    wholes(plan.shorts, qint16());
    wholes(plan.ushorts, quint16());
    wholes(plan.longs, qint32());
    wholes(plan.ulongs, quint32());
    for (const int i : plan.reals) {
        const double value = *static_cast<const double *>(addresses[i]);
        if (marked)
            p.markNul(i, false);
        if (!stmt)
            p.keepReal(i, value);
        else if (!p.boundAsBefore(i, Private::Bound::Real, std::bit_cast<std::uint64_t>(value)))
            sqlite3_bind_double(stmt, i + 1, value);
    }
    for (const Private::BindPlan::Text &t : plan.texts) {
        const void *a = addresses[t.index];
        if (t.nullable && Internal::isBlank(fields[t.index], a)) {
            bindNull(t.index);
            continue;
        }
        p.keepText(t.index, Internal::textToBind(*static_cast<const QString *>(a), t.maxChars));
        if (stmt) {
            // An empty text is bound to a constant of its own, which no
            // trade of the kept texts moves.
            const QByteArray &kept = p.texts[size_t(t.index)];
            if (!kept.isEmpty()) {
                p.lastBound[size_t(t.index)].kind = Private::Bound::Unknown;
                sqlite3_bind_text(stmt, t.index + 1, kept.constData(), int(kept.size()), SQLITE_STATIC);
            } else if (!p.boundAsBefore(t.index, Private::Bound::EmptyText, 0)) {
                sqlite3_bind_text(stmt, t.index + 1, "", 0, SQLITE_STATIC);
            }
        } else {
            p.boundText(t.index, false);
        }
    }
    for (const int i : plan.others)
        if (fields[i].nullable && Internal::isBlank(fields[i], addresses[i]))
            bindNull(i);
        else
            Internal::bindField(*this, i, fields[i], addresses[i]);
    d->boundInPlace = true;
}

bool SqlQuery::tradeBoundTexts(std::vector<QByteArray> &other)
{
    if (!d->boundInPlace)
        return false;
    // SQLite still points at the texts traded away; every value is bound
    // anew before the statement runs again.
    if (other.size() != d->texts.size())
        other.assign(d->texts.size(), QByteArray());
    d->texts.swap(other);
    d->boundInPlace = false;
    return true;
}

bool SqlQuery::holdsNul() const { return d->nulCount > 0; }

Result SqlQuery::exec()
{
    if (d->readError.isError())
        d->readError = Error();
    if (d->nulCount > 0) {
        Error e(ValueOutOfRange, QStringLiteral("A value bound holds the character NUL."));
        e.setMessage(messages::textWithNul(QString()));
        return e;
    }
    if (d->query) {
        if (!d->query->exec())
            return d->conn->errorOf(d->query->lastError());
        return {};
    }
    if (d->pg) {
        if (d->statement.isEmpty())
            return d->prepareError.isError() ? Result(d->prepareError) : Result(d->notOpen());
        if (d->link && !d->link->pendingControls.empty())
            return d->pipeline(d->takePending(), QByteArray(), QByteArray());
        d->dropRows();
        d->row = -1;
        d->fillValues();
        PGresult *r = PQexecPrepared(d->pg, d->statement.constData(), int(d->values.size()), d->values.data(), d->sentLengths(),
                                     d->sentFormats(), 0);
        const ExecStatusType status = PQresultStatus(r);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const Error e = d->pgError(r, "Unable to create query");
            PQclear(r);
            return e;
        }
        d->keepRows(r, true);
        return {};
    }
    if (!d->stmt)
        return d->prepareError.isError() ? Result(d->prepareError) : Result(d->notOpen());
    // A write waits for a check of its files after many rows, and none is
    // made to a file found damaged.
    if (d->link && d->link->gate && !sqlite3_stmt_readonly(d->stmt))
        if (Result r = d->link->gate->beforeWrite(); !r)
            return r;
    d->reset();
    if (Result r = d->step(); !r)
        return r;
    d->rowPending = d->onRow;
    // Prepared again by SQLite after a change of the schema, it may have more columns.
    d->columns = sqlite3_column_count(d->stmt);
    return {};
}

Result SqlQuery::execUnderSavepoint(const QByteArray &savepoint, const QByteArray &release, const QByteArray &undo)
{
    d->readError = Error();
    if (!d->pg || d->statement.isEmpty() || d->nulCount > 0)
        return exec();   // refused or "not open" as exec() answers, before anything is sent
    // Nothing held back (a write of a batch): the savepoint alone goes before it.
    if (!d->link || d->link->pendingControls.empty())
        return d->pipeline(std::span<const QByteArray>(&savepoint, 1), release, undo, true);
    std::vector<QByteArray> before = d->takePending();
    before.push_back(savepoint);
    return d->pipeline(before, release, undo, true);
}

QByteArray SqlQuery::Private::preparedControl(const QByteArray &text)
{
    if (!link || text.isEmpty())
        return {};
    // The guard's own texts are the ones kept here: found by where they lie.
    for (const auto &[control, name] : link->controls)
        if (control.constData() == text.constData() || control == text)
            return name;
    if (link->controls.size() >= 16 || PQtransactionStatus(pg) != PQTRANS_INTRANS)
        return {};
    const QByteArray name = "hb_tx" + QByteArray::number(link->controls.size() + 1);
    PGresult *r = PQprepare(pg, name.constData(), text.constData(), 0, nullptr);
    const bool prepared = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    if (!prepared)
        return {};
    link->controls.emplace_back(text, name);
    return name;
}

// The statements `before` (plain texts without values), this prepared
// statement and `after` (none when empty) in one round trip; the statement's
// rows are kept. The first of `before` that fails is the answer (the server
// runs nothing after it); the statement's own failure runs `undo` (none when
// empty), so that the transaction goes on without it.
Result SqlQuery::Private::pipeline(std::span<const QByteArray> before, const QByteArray &after, const QByteArray &undo,
                                   bool guarded)
{
    // Whatever Qt's driver left unread goes, as PQexec would drop it.
    while (PGresult *left = PQgetResult(pg))
        PQclear(left);
    // A write's savepoint and release go by name: the server parses them
    // once per opening, not with every row of a batch. The savepoints held
    // back before it stay texts (the server has not begun them yet, so the
    // transaction is sound when they are prepared).
    const QByteArray savepointName = guarded && !before.empty() ? preparedControl(before.back()) : QByteArray();
    const QByteArray afterName = guarded ? preparedControl(after) : QByteArray();
    dropRows();
    row = -1;
    fillValues();
    const auto ok = [](const PGresult *r) {
        const ExecStatusType s = PQresultStatus(r);
        return r && (s == PGRES_COMMAND_OK || s == PGRES_TUPLES_OK);
    };
    const int n = int(values.size());
    if (PQenterPipelineMode(pg) != 1) {
        // One after the other.
        for (const QByteArray &text : before) {
            PGresult *r = PQexec(pg, text.constData());
            const Error e = ok(r) ? Error() : pgError(r, "Unable to begin transaction");
            PQclear(r);
            if (e.isError())
                return e;
        }
        PGresult *r = PQexecPrepared(pg, statement.constData(), n, values.data(), sentLengths(), sentFormats(), 0);
        if (!ok(r)) {
            const Error e = pgError(r, "Unable to create query");
            PQclear(r);
            if (!undo.isEmpty())
                PQclear(PQexec(pg, undo.constData()));
            return e;
        }
        keepRows(r, true);
        if (!after.isEmpty()) {
            PGresult *done = PQexec(pg, after.constData());
            const Error e = ok(done) ? Error() : pgError(done, "Unable to commit transaction");
            PQclear(done);
            if (e.isError())
                return e;
        }
        return {};
    }
    const auto send = [this](const QByteArray &text, const QByteArray &name) {
        return (name.isEmpty() ? PQsendQueryParams(pg, text.constData(), 0, nullptr, nullptr, nullptr, nullptr, 0)
                               : PQsendQueryPrepared(pg, name.constData(), 0, nullptr, nullptr, nullptr, 0))
               == 1;
    };
    bool sent = true;
    for (size_t i = 0; i < before.size(); ++i)
        sent = sent && send(before[i], i + 1 == before.size() ? savepointName : QByteArray());
    sent = sent && PQsendQueryPrepared(pg, statement.constData(), n, values.data(), sentLengths(), sentFormats(), 0) == 1;
    if (!after.isEmpty())
        sent = sent && send(after, afterName);
    sent = PQpipelineSync(pg) == 1 && sent;
    // The result of each, each followed by a null, then the sync's.
    const size_t count = before.size() + 1 + (after.isEmpty() ? 0 : 1);
    // A write's savepoint, the write and its release: no room allocated.
    PGresult *few[4] = {};
    std::vector<PGresult *> many;
    if (count > std::size(few))
        many.assign(count, nullptr);
    const std::span<PGresult *> results(count > std::size(few) ? many.data() : few, count);
    size_t at = 0;
    for (size_t guard = 0; guard < 4 * count + 8; ++guard) {
        PGresult *r = PQgetResult(pg);
        if (!r) {
            if (at < count && results[at])
                ++at;
            else if (!sent || PQstatus(pg) != CONNECTION_OK)
                break;
            continue;
        }
        if (PQresultStatus(r) == PGRES_PIPELINE_SYNC) {
            PQclear(r);
            break;
        }
        if (at < count && !results[at])
            results[at] = r;
        else
            PQclear(r);
    }
    PQexitPipelineMode(pg);
    Result answer;
    const size_t own = before.size();
    for (size_t i = 0; i < own && answer; ++i)
        if (!ok(results[i]))
            answer = pgError(results[i], "Unable to begin transaction");
    if (answer) {
        if (!ok(results[own])) {
            answer = pgError(results[own], "Unable to create query");
            // Back to the savepoint: the transaction goes on without the statement.
            if (!undo.isEmpty())
                PQclear(PQexec(pg, undo.constData()));
        } else {
            keepRows(results[own], true);
            results[own] = nullptr;
            if (!after.isEmpty() && !ok(results[own + 1]))
                answer = pgError(results[own + 1], "Unable to commit transaction");
        }
    }
    for (PGresult *r : results)
        if (r)
            PQclear(r);
    return answer;
}

bool SqlQuery::next()
{
    if (d->query) {
        if (d->query->next())
            return true;
        // Qt's driver ends a failed fetch as it ends the last row.
        if (d->query->lastError().isValid() && !d->readError.isError())
            d->readError = d->conn->errorOf(d->query->lastError());
        return false;
    }
    // PostgreSQL: the run read the whole result, so its rows cannot fail.
    if (d->rows) {
        if (d->row + 1 < d->rows->rows()) {
            ++d->row;
            return true;
        }
        d->row = d->rows->rows();
        return false;
    }
    if (d->rowPending) {
        d->rowPending = false;
        return true;
    }
    if (!d->stmt || !d->onRow)
        return false;
    if (Result r = d->step(); !r) {
        d->readError = r.error();
        return false;
    }
    return d->onRow;
}

Result SqlQuery::readResult() const
{
    return d->readError;
}

QVariant SqlQuery::value(int column) const
{
    if (d->query)
        return d->query->value(column);
    if (d->rows)
        return d->rows->value(d->row, column);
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

bool SqlQuery::rawValue(int column, RawValue *out) const
{
    if (d->query || d->rows || !d->stmt || !d->onRow || d->rowPending || column < 0 || column >= d->columns)
        return false;
    // The column taken once (its connection's lock once, where every
    // sqlite3_column_* call takes it again: a run over many rows reads
    // millions of values) and its kind and contents read from the value: the
    // connection is used by this one thread while the row is read.
    sqlite3_value *value = sqlite3_column_value(d->stmt, column);
    switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
        out->kind = RawValue::Integer;
        out->integer = sqlite3_value_int64(value);
        return true;
    case SQLITE_FLOAT:
        out->kind = RawValue::Real;
        out->real = sqlite3_value_double(value);
        return true;
    case SQLITE_NULL:
        out->kind = RawValue::Null;
        return true;
    case SQLITE_BLOB:
        out->kind = RawValue::Blob;
        out->bytes = static_cast<const char *>(sqlite3_value_blob(value));
        out->size = sqlite3_value_bytes(value);
        return true;
    default:
        out->kind = RawValue::Text;
        out->bytes = reinterpret_cast<const char *>(sqlite3_value_text(value));
        out->size = sqlite3_value_bytes(value);
        return true;
    }
}

qint64 SqlQuery::integer(int column) const
{
    RawValue v;
    if (rawValue(column, &v)) {
        if (v.kind == RawValue::Integer)
            return v.integer;
        if (v.kind == RawValue::Null)
            return 0;
    }
    return value(column).toLongLong();
}

double SqlQuery::real(int column) const
{
    RawValue v;
    if (rawValue(column, &v)) {
        switch (v.kind) {
        case RawValue::Real: return v.real;
        case RawValue::Integer: return double(v.integer);
        case RawValue::Null: return 0;
        default: break;
        }
    }
    return value(column).toDouble();
}

QByteArrayView SqlQuery::utf8(int column, QByteArray *made) const
{
    RawValue v;
    if (rawValue(column, &v)) {
        if (v.kind == RawValue::Text || v.kind == RawValue::Blob)
            return QByteArrayView(v.bytes, v.size);
        if (v.kind == RawValue::Null)
            return {};
    }
    const QVariant text = value(column);
    if (text.isNull())
        return {};
    *made = text.toString().toUtf8();
    return made->isNull() ? QByteArrayView("", 0) : QByteArrayView(*made);
}

void SqlQuery::appendRow(Internal::ViewPage &page) const
{
    const int n = page.columns;
    if (d->rows) {
        // The page keeps the result: its rows are the result's, in order.
        Q_ASSERT(!page.pg || page.pg == d->rows);
        Q_ASSERT(page.rows == d->row);
        page.pg = d->rows;
        ++page.rows;
        return;
    }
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
        // Each column taken once and read from its value, as rawValue() reads it.
        sqlite3_value *value = onRow && i < d->columns ? sqlite3_column_value(d->stmt, i) : nullptr;
        const int type = value ? sqlite3_value_type(value) : SQLITE_NULL;
        switch (type) {
        case SQLITE_INTEGER:
            kind = Page::Integer;
            number = quint64(sqlite3_value_int64(value));
            break;
        case SQLITE_FLOAT: {
            kind = Page::Real;
            const double real = sqlite3_value_double(value);
            std::memcpy(&number, &real, sizeof number);
            break;
        }
        case SQLITE_NULL:
            break;
        default: {
            // A text's bytes (UTF-8 as stored) or a blob's, read before their length.
            const char *p = type == SQLITE_BLOB ? static_cast<const char *>(sqlite3_value_blob(value))
                                                : reinterpret_cast<const char *>(sqlite3_value_text(value));
            const int size = sqlite3_value_bytes(value);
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

Result SqlQuery::readPage(Internal::ViewPage &page, size_t expectedRows, size_t bytesPerRow)
{
    if (d->rows) {
        const int left = d->rows->rows() - (d->row + 1);
        if (left > 0) {
            Q_ASSERT(!page.pg || page.pg == d->rows);
            Q_ASSERT(page.rows == d->row + 1);
            page.pg = d->rows;
            page.rows += left;
        }
        d->row = d->rows->rows();
        return {};
    }
    if (d->stmt) {
        page.kinds.reserve(expectedRows * size_t(page.columns));
        page.numbers.reserve(expectedRows * size_t(page.columns));
        page.bytes.reserve(bytesPerRow * expectedRows);
    }
    while (next())
        appendRow(page);
    return readResult();
}

int SqlQuery::columnCount() const
{
    if (d->query)
        return d->query->record().count();
    if (d->pg || d->rows)
        return d->rows ? d->rows->columns() : 0;
    return d->stmt ? d->columns : 0;
}

QString SqlQuery::columnName(int column) const
{
    if (d->query)
        return d->query->record().fieldName(column);
    if (d->pg || d->rows)
        return d->rows && column >= 0 && column < d->rows->columns()
                   ? QString::fromUtf8(PQfname(d->rows->result(), column))
                   : QString();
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
    if (d->pg)
        return d->rows ? QByteArray(PQcmdTuples(d->rows->result())).toInt() : -1;
    return d->link && d->link->db ? sqlite3_changes(d->link->db) : -1;
}

void SqlQuery::finish()
{
    if (d->query) {
        d->query->finish();
        return;
    }
    d->dropRows();
    d->row = -1;
    if (d->stmt)
        d->reset();
}

} // namespace data
