#include "schemasteps.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"

namespace ovce {

namespace {

// The sheep register as the organisation's database names it.
const QString kSheepTable = QStringLiteral("O_OVCE");
const QString kOrganisation = QStringLiteral("VezaSQL");

// KL4 of the sheep register to three characters; the values stay as they
// are. A database without the table gets it whole at its first opening.
data::Result widenClass(data::UpgradeContext &c)
{
    data::Connection &conn = c.session().connection();
    if (!conn.tableExists(kOrganisation, kSheepTable)
        || !conn.columns(kOrganisation, kSheepTable).contains(QStringLiteral("kl4")))
        return {};
    const QString table = conn.tableName(kOrganisation, kSheepTable);
    switch (conn.engine()) {
    case data::Engine::Postgres:
        if (data::Result r = conn.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN KL4 TYPE varchar(3)").arg(table)); !r)
            return r;
        break;
    case data::Engine::SqlServer:
        if (data::Result r = conn.exec(QStringLiteral("ALTER TABLE %1 ALTER COLUMN KL4 varchar(3) NULL").arg(table)); !r)
            return r;
        break;
    case data::Engine::Sqlite:
        // The embedded engine keeps a text of any width in the column as it is.
        return {};
    }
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
