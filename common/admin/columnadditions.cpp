#include "columnadditions.h"

#include "common/schema/schemasteps.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace common {

data::Result addColumns(data::UpgradeContext &c, const data::Dictionary &dictionary,
                        const QList<ColumnAddition> &tables, AfterFailedFix afterFailedFix)
{
    int number = 0;
    for (const ColumnAddition &t : tables) {
        ++number;
        const data::TableDef *def = dictionary.table(t.label);
        Q_ASSERT_X(def, "schema step", t.label);
        if (!def)
            continue;
        const bool lacking = c.lacksColumns(*def, t.columns);
        // A look at the catalogue that failed is no answer: the step stops here
        // (and is rolled back), this table and the next ones untouched.
        if (data::Result read = c.readResult(); !read)
            return read;
        if (!lacking)
            continue;
        // A refused addition is told in the driver's words and passes this table
        // over, its fix and its line with it; the other tables go on, and the
        // context keeps the refusal, so the step is not applied (the step run
        // again at the next start finds this one still lacking its columns).
        const data::Result added =
            data::Transaction::run(c.session(), [&] { return c.addMissingColumns(*def, t.columns); });
        if (!added) {
            c.report(added.text());
            continue;
        }
        // A fix that failed told why; whether a line of success follows is the program's.
        const int failures = c.failures();
        if (t.fix)
            t.fix(c);
        if (c.failures() > failures && afterFailedFix == AfterFailedFix::NoSuccessLine)
            continue;
        c.report(t.message.isEmpty() ? conversionMessage(t.shownAs, number, int(tables.size())) : t.message);
    }
    return {};
}

void fixRows(data::UpgradeContext &c, const QString &sql, const QVariantMap &values)
{
    if (const data::Result r = c.exec(sql, values); !r)
        c.reportFailure(r.text());
}

data::Result widenTextColumn(data::UpgradeContext &c, const data::TableDef &table, const QString &column, int width,
                             bool *widened)
{
    *widened = false;
    const QString connection = QString::fromUtf8(table.connection);
    const QString name = QString::fromUtf8(table.sqlName);
    data::Connection &conn = c.session().connection();
    QString widen;
    switch (conn.engine()) {
    case data::Engine::Postgres:
        widen = QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE varchar(%3)");
        break;
    case data::Engine::SqlServer:
        widen = QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 varchar(%3) NULL");
        break;
    case data::Engine::Sqlite:
        return {};
    }
    // A catalogue that cannot be read is that failure (the step is not
    // applied), never a table or a column that is not there.
    bool exists = false;
    if (data::Result r = c.noteRead(conn.findTable(connection, name, &exists)); !r || !exists)
        return r;
    QHash<QString, QString> columns;
    if (data::Result r = c.noteRead(conn.readColumns(connection, name, &columns)); !r)
        return r;
    if (!columns.contains(column.toLower()))
        return {};
    if (data::Result r = conn.exec(widen.arg(conn.tableName(connection, name), column).arg(width)); !r)
        return r;
    *widened = true;
    return {};
}

void fillHoldingsFromOwners(data::UpgradeContext &c, const char *animals, const char *address)
{
    const QVariantMap empty = stepValues({{"empty", QStringLiteral("")}});
    fixRows(c,
            c.session().dialect().update(QStringLiteral("{%1}").arg(QLatin1String(animals)), QStringLiteral("G"),
                                         QStringLiteral("HID = COALESCE((SELECT MAX(V.HID) FROM {VLASNICI} V "
                                                        "WHERE V.SH_VLASNIKA = G.SH_VLASNIKA), :empty)"),
                                         QString()),
            empty);
    // Refused, the holdings would stay missing for good once the step is
    // recorded: told as a fill, so the step is rolled back and runs again.
    fixRows(c,
            QStringLiteral("INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) "
                           "SELECT V.SH_VLASNIKA, COALESCE(V.HID, :empty), COALESCE(V.%1, :empty), :empty "
                           "FROM {VLASNICI} V WHERE NOT EXISTS (SELECT 1 FROM {HIDOVI} H "
                           "WHERE H.SH_VLASNIKA = V.SH_VLASNIKA AND H.HID = COALESCE(V.HID, :empty))")
                .arg(QLatin1String(address)),
            empty);
}

QVariantMap stepValues(std::initializer_list<std::pair<const char *, QVariant>> values)
{
    QVariantMap m;
    for (const auto &[k, v] : values)
        m.insert(QString::fromLatin1(k), v);
    return m;
}

QStringList columnNames(std::initializer_list<const char *> names)
{
    QStringList out;
    for (const char *n : names)
        out << QString::fromLatin1(n);
    return out;
}

} // namespace common
