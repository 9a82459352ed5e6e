#pragma once
// The values of one page of a view as the statement gave them. On SQLite each
// value is kept as read: its kind and its number, or where its bytes lie in
// the page's one buffer of texts (UTF-8 as stored), and it becomes a QVariant
// only when a row's value is asked for (a text then a QString, as SqlQuery
// reads it). On PostgreSQL the page keeps the statement's result itself
// (its rows are the page's rows) and reads a value from it when asked. On
// SQL Server the driver's QVariants are kept.

#include "pgrows.h"
#include "view.h"

#include <QtCore/QVariant>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace data::Internal {

struct ViewPage : PageShares
{
    enum Kind : unsigned char { Null, Integer, Real, Text, Blob };

    int columns = 0;
    int rows = 0;
    // SQLite, row after row: each value's kind, and its number (a real's
    // bits; a text's or blob's place in `bytes` and its length, 32 bits each).
    std::vector<Kind> kinds;
    std::vector<quint64> numbers;
    std::string bytes;              // SQLite: the texts and blobs of the page
    std::shared_ptr<const PgRows> pg; // PostgreSQL: the result read, row for row
    std::vector<QVariant> variants; // SQL Server: row after row

    static quint64 place(size_t offset, int size) { return quint64(offset) << 32 | quint32(size); }

    QVariant value(int row, int column) const
    {
        if (pg)
            return pg->value(row, column);
        const size_t at = size_t(row) * size_t(columns) + size_t(column);
        if (!variants.empty())
            return variants[at];
        const quint64 n = numbers[at];
        switch (kinds[at]) {
        case Integer:
            return QVariant(qlonglong(n));
        case Real: {
            double real;
            std::memcpy(&real, &n, sizeof real);
            return QVariant(real);
        }
        case Text:
            return QVariant(QString::fromUtf8(bytes.data() + (n >> 32), qsizetype(n & 0xffffffffu)));
        case Blob:
            return QVariant(QByteArray(bytes.data() + (n >> 32), qsizetype(n & 0xffffffffu)));
        case Null:
            break;
        }
        return QVariant(QMetaType::fromType<QString>());
    }
};

} // namespace data::Internal
