/*
 * Holds one libpq result and turns its cells into QVariants when they are asked for. take()
 * releases the result held before, stores the new one and sets the counts and column types, from
 * the server's type OIDs or from a list the caller passes. value() then converts the server's text
 * by the stored type, while text() hands that text out unconverted. The object owns its result,
 * which must not be cleared elsewhere.
 */
#include "pgrows.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QTime>

#include <libpq-fe.h>

#include <cmath>
#include <cstdlib>
#include <limits>

namespace data::Internal {

namespace {

// The type OIDs of the built-in types that are not read as text (the
// server's catalogue numbers, stable across versions).
enum : Oid {
    kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kRegproc = 24, kXid = 28, kCid = 29,
    kFloat4 = 700, kFloat8 = 701, kAbstime = 702, kReltime = 703, kDate = 1082, kTime = 1083,
    kTimestamp = 1114, kTimestampTz = 1184, kTimeTz = 1266, kNumeric = 1700,
    // Read as int as Qt's driver reads it (its "oid" is the number of void).
    kVoid = 2278,
};

int metaTypeOf(Oid type)
{
    switch (type) {
    case kBool: return QMetaType::Bool;
    case kInt8: return QMetaType::LongLong;
    case kInt2:
    case kInt4:
    case kVoid:
    case kRegproc:
    case kXid:
    case kCid: return QMetaType::Int;
    case kNumeric:
    case kFloat4:
    case kFloat8: return QMetaType::Double;
    case kAbstime:
    case kReltime:
    case kDate: return QMetaType::QDate;
    case kTime:
    case kTimeTz: return QMetaType::QTime;
    case kTimestamp:
    case kTimestampTz: return QMetaType::QDateTime;
    case kBytea: return QMetaType::QByteArray;
    default: return QMetaType::QString;
    }
}

// "yyyy-mm-dd" as the server writes a date in the ISO style; an invalid
// date for anything else (as QDate::fromString reads those).
QDate isoDate(const char *v, int size)
{
    const auto digit = [v](int i) { return v[i] >= '0' && v[i] <= '9'; };
    // The length is tested first, so positions 0 to 9 exist before they are looked at.
    // "2024-03-05" gives 2024, 3 and 5 without a QString being made; "2024-13-01" passes too, and
    // QDate makes it an invalid date.
    if (size == 10 && v[4] == '-' && v[7] == '-' && digit(0) && digit(1) && digit(2) && digit(3) && digit(5)
        && digit(6) && digit(8) && digit(9)) {
        const int y = (v[0] - '0') * 1000 + (v[1] - '0') * 100 + (v[2] - '0') * 10 + (v[3] - '0');
        const int m = (v[5] - '0') * 10 + (v[6] - '0');
        const int d = (v[8] - '0') * 10 + (v[9] - '0');
        return QDate(y, m, d);
    }
    return QDate::fromString(QString::fromLatin1(v, size), Qt::ISODate);
}

} // namespace

PgRows::PgRows(pg_result *result) { take(result); }

// The old result is cleared before the new one is read, so `result` must not be the one already
// held. With a null result the counts are 0 and the types empty.
void PgRows::take(pg_result *result)
{
    if (m_result)
        PQclear(m_result);
    m_result = result;
    m_rows = m_columns = 0;
    m_types.clear();
    if (!result)
        return;
    m_rows = PQntuples(result);
    m_columns = PQnfields(result);
    m_types.resize(m_columns);
    for (int c = 0; c < m_columns; ++c) {
        m_types[c] = metaTypeOf(PQftype(result, c));
    }
}

// Unlike the other overload this one leaves m_types alone until the assignment, so an object's own
// types() may be passed back to it. The column count comes from the list, which must therefore
// match the result's columns. A null result keeps the types for the next run but reports no
// columns.
void PgRows::take(pg_result *result, const QVarLengthArray<int, 32> &types)
{
    if (m_result)
        PQclear(m_result);
    m_result = result;
    m_rows = result ? PQntuples(result) : 0;
    m_columns = result ? int(types.size()) : 0;
    m_types = types;
}

PgRows::~PgRows()
{
    if (m_result)
        PQclear(m_result);
}

// The pointer leads into the held result and is valid until the next take() or the destructor. An
// empty string gives a non-null pointer with size 0, which tells it from NULL.
const char *PgRows::text(int row, int column, int *size) const
{
    *size = 0;
    if (!m_result || row < 0 || row >= m_rows || column < 0 || column >= m_columns || PQgetisnull(m_result, row, column))
        return nullptr;
    *size = PQgetlength(m_result, row, column);
    return PQgetvalue(m_result, row, column);
}

QVariant PgRows::value(int row, int column) const
{
    if (!m_result || row < 0 || row >= m_rows || column < 0 || column >= m_columns)
        return QVariant();
    // The type is looked up before the NULL test so that a NULL carries its column's type; a cell
    // off the result gives an invalid QVariant instead.
    const int type = m_types[column];
    if (PQgetisnull(m_result, row, column))
        return QVariant(QMetaType(type));
    const char *v = PQgetvalue(m_result, row, column);
    const int size = PQgetlength(m_result, row, column);
    switch (type) {
    case QMetaType::QString:
        return QVariant(QString::fromUtf8(v, size));
    case QMetaType::Int:
        // libpq ends each value with a zero byte, which atoi() relies on; the empty text of a void
        // column reads as 0.
        return QVariant(std::atoi(v));
    case QMetaType::LongLong: {
        // As Qt's driver reads them: a value without a sign as unsigned.
        const QByteArray text = QByteArray::fromRawData(v, size);
        // The variant's type thus depends on the sign: "42" comes back as qulonglong, "-42" as
        // qlonglong, and a NULL as a null qlonglong.
        return v[0] == '-' ? QVariant(text.toLongLong()) : QVariant(text.toULongLong());
    }
    case QMetaType::Bool:
        return QVariant(v[0] == 't');
    case QMetaType::Double: {
        // In the C locale whatever the process's locale.
        bool ok = false;
        double d = QByteArray::fromRawData(v, size).toDouble(&ok);
        // Values that are not finite arrive as words. Other text that is no number gives an
        // invalid QVariant, not 0.
        if (!ok) {
            if (qstricmp(v, "NaN") == 0)
                d = std::numeric_limits<double>::quiet_NaN();
            else if (qstricmp(v, "Infinity") == 0)
                d = std::numeric_limits<double>::infinity();
            else if (qstricmp(v, "-Infinity") == 0)
                d = -std::numeric_limits<double>::infinity();
            else
                return QVariant();
        }
        return QVariant(d);
    }
    case QMetaType::QDate:
        return QVariant(isoDate(v, size));
    case QMetaType::QTime:
        return QVariant(QTime::fromString(QString::fromLatin1(v, size), Qt::ISODate));
    case QMetaType::QDateTime:
        // A text with a UTC offset is converted to the local time zone; one without an offset is
        // parsed as local time already and keeps its clock time.
        return QVariant(QDateTime::fromString(QString::fromLatin1(v, size), Qt::ISODate).toLocalTime());
    case QMetaType::QByteArray: {
        size_t length = 0;
        // libpq allocates the unescaped bytes, so they are copied into `out` and then released
        // with PQfreemem(). `length` is needed because the bytes may contain zeros.
        unsigned char *bytes = PQunescapeBytea(reinterpret_cast<const unsigned char *>(v), &length);
        QByteArray out(reinterpret_cast<const char *>(bytes), qsizetype(length));
        PQfreemem(bytes);
        return QVariant(out);
    }
    default:
        break;
    }
    return QVariant();
}

} // namespace data::Internal
