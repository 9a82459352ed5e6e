#include "schemasteps.h"

#include "svinje_dict/dictionary.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"

namespace svinje {

namespace {

const data::TableDef &stepTable(const char *label)
{
    const data::TableDef *t = dictionary().table(label);
    Q_ASSERT_X(t, "svinje schema steps", label);
    return *t;
}

// Adds the columns a table lacks and says so; a table that has them (a new
// database, or one the step reached before) is passed over without a word.
data::UpgradeStep columnStep(int number, const char *label, QStringList columns)
{
    return {number, QStringLiteral("%1 %2").arg(QLatin1String(label), columns.join(QLatin1String(", "))),
            [label, columns](data::UpgradeContext &c) -> data::Result {
                const data::TableDef &table = stepTable(label);
                if (!c.lacksColumns(table, columns))
                    return {};
                if (data::Result r = c.addMissingColumns(table, columns); !r)
                    return r;
                c.report(common::conversionMessage(QLatin1String(label), 1, 1));
                return {};
            }};
}

// The owner's place's organisation into every line of a commission table;
// a line whose owner or place is missing keeps its own.
data::Result refreshOrganisations(data::Session &session)
{
    for (const char *table : {"KZSTA_K", "KZSTA_N", "KZSTA_1", "KZSTA_NZ"}) {
        const QString owner = QStringLiteral("SELECT M.SH_SLUZBE FROM {VLASNICI} V JOIN {MESTA} M ON M.SH_MESTA = V.SH_MESTA "
                                             "WHERE V.SH_VLASNIKA = {%1}.SH_VLASNIKA")
                                  .arg(QLatin1String(table));
        const QString sql = QStringLiteral("UPDATE {%1} SET SH_SLUZBE = (%2) WHERE EXISTS (%2)").arg(QLatin1String(table), owner);
        if (data::Result r = data::exec(session, sql); !r)
            return r;
    }
    return {};
}

} // namespace

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    steps.byVersion = {{QStringLiteral("2.1.25"), {2}}};
    steps.hints = {QStringLiteral("2.3.38"), QStringLiteral("2.2.12"), QStringLiteral("2.2.11"), QStringLiteral("2.1.31"),
                   QStringLiteral("2.1.28"), QStringLiteral("2.1.25"), QStringLiteral("2.4.21")};
    steps.refresh = &refreshOrganisations;
    return steps;
}

data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    // Step 1 is the commission sow lines' pedigree number (2.1.24), which
    // their declaration does not hold yet.
    upgrade.addStep(columnStep(2, "SVINJE", {QStringLiteral("DATUMSMOTRE"), QStringLiteral("SMOTRAREDBR")}));
    return upgrade;
}

} // namespace svinje
