#pragma once
// Tables as an older program of the cattle programs left them, for the tests
// of the schema steps and the take-over of old files: a table made with its
// declared columns but some (and one of them as a short text, where a step
// converts it), or made whole by its table manager. And the lists of texts
// printed whole when a comparison fails.

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "tools/testmain/qstringprinter.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (const QString &s : l)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}
QT_END_NAMESPACE

namespace cattletest {

// The table `label` of `dictionary` with every declared column but `without`
// (no keys), `asText` (when given) a VARCHAR(10), as an older program made it.
inline void createOldTable(data::Session &session, const data::Dictionary &dictionary, const char *label,
                           const QStringList &without, const char *asText = nullptr)
{
    const data::TableDef &t = *dictionary.table(label);
    data::Connection &conn = session.connection();
    QStringList columns;
    for (int i = 0; i < t.fieldCount; ++i) {
        const QString c = QString::fromUtf8(t.fields[i].column);
        if (asText && c.compare(QLatin1String(asText), Qt::CaseInsensitive) == 0)
            columns << conn.dialect().quote(c) + QStringLiteral(" VARCHAR(10)");
        else if (!without.contains(c, Qt::CaseInsensitive))
            columns << conn.dialect().quote(c) + QLatin1Char(' ') + conn.dialect().columnType(t.fields[i]);
    }
    const QString name = conn.tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName));
    const data::Result r = conn.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QLatin1String(", "))));
    ASSERT_TRUE(r) << r.text().toStdString();
}

// The table `label` opened (made whole when missing) and closed again.
inline void createTable(data::Session &session, const data::Dictionary &dictionary, const char *label)
{
    data::TableAccess &a = session.access(*dictionary.table(label));
    const data::Result r = a.open();
    ASSERT_TRUE(r) << label << ": " << r.text().toStdString();
    a.close();
}

} // namespace cattletest
