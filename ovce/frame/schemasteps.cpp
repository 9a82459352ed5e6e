#include "schemasteps.h"

#include "ovce_dict/dictionary.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace ovce {

namespace {

const data::TableDef &sheepRegister()
{
    const data::TableDef *t = dictionary().table("Ovce");
    Q_ASSERT_X(t, "ovce schema steps", "Ovce");
    return *t;
}

// KL4 of the sheep register to three characters; the values stay as they
// are. A database without the table gets it whole at its first opening.
data::Result widenClass(data::UpgradeContext &c)
{
    const data::TableDef &sheep = sheepRegister();
    const QString connection = QString::fromUtf8(sheep.connection);
    const QString name = QString::fromUtf8(sheep.sqlName);
    data::Connection &conn = c.session().connection();
    if (!conn.tableExists(connection, name) || !conn.columns(connection, name).contains(QStringLiteral("kl4")))
        return {};
    const QString table = conn.tableName(connection, name);
    QString widen;
    switch (conn.engine()) {
    case data::Engine::Postgres:
        widen = QStringLiteral("ALTER TABLE %1 ALTER COLUMN KL4 TYPE varchar(3)");
        break;
    case data::Engine::SqlServer:
        widen = QStringLiteral("ALTER TABLE %1 ALTER COLUMN KL4 varchar(3) NULL");
        break;
    case data::Engine::Sqlite:
        // The embedded engine keeps a text of any width in the column as it is.
        return {};
    }
    if (data::Result r = conn.exec(widen.arg(table)); !r)
        return r;
    c.report(common::conversionMessage(QStringLiteral("OVCE"), 1, 1));
    return {};
}

} // namespace

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    steps.hints = {QStringLiteral("OVCE KL4 (3 znaka)")};
    return steps;
}

data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    upgrade.addStep({1, QStringLiteral("OVCE KL4"), &widenClass});
    return upgrade;
}

} // namespace ovce
