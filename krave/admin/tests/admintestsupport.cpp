#include "admintestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace admintest {

void EngineTest::createOldTable(const char *label, const QStringList &without)
{
    const data::TableDef &t = *krave::dictionary().table(label);
    data::Connection &conn = session->connection();
    QStringList columns;
    for (int i = 0; i < t.fieldCount; ++i) {
        const QString c = QString::fromUtf8(t.fields[i].column);
        if (!without.contains(c, Qt::CaseInsensitive))
            columns << conn.dialect().quote(c) + QLatin1Char(' ') + conn.dialect().columnType(t.fields[i]);
    }
    const QString name = conn.tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName));
    const data::Result r = conn.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QLatin1String(", "))));
    ASSERT_TRUE(r) << r.text().toStdString();
}

void EngineTest::createTable(const char *label)
{
    data::TableAccess &a = session->access(*krave::dictionary().table(label));
    const data::Result r = a.open();
    ASSERT_TRUE(r) << label << ": " << r.text().toStdString();
    a.close();
}

} // namespace admintest
