/*
 * Adds columns to SMOTRAS, KONJI, ZDREBLJ and POREKLO in two numbered steps and sets the new key
 * columns to 0. schemaSteps() only describes the work: it hands over the function that builds the
 * upgrade, the step numbers for typed versions and a hint. Each step runs when it is given an
 * upgrade context.
 */
#include "schemasteps.h"

#include "common/admin/columnadditions.h"

#include "rudiv_dict/dictionary.h"

namespace rudiv {

namespace {

// The keys of the central registry start at 0 in every row of a table that
// has just been given them.
std::function<void(data::UpgradeContext &)> keysToZero(const char *label, const QStringList &keys)
{
    QStringList set;
    for (const QString &key : keys)
        set << key + QStringLiteral(" = 0");
    // For ZDREBLJ this gives UPDATE {ZDREBLJ} SET OKLJUC = 0, MKLJUC = 0. With no WHERE it resets
    // every row, so it must not run on a table whose keys are already in use.
    const QString sql = QStringLiteral("UPDATE {%1} SET %2").arg(QLatin1String(label), set.join(QStringLiteral(", ")));
    return [sql](data::UpgradeContext &c) { common::fixRows(c, sql); };
}

data::Result showRemoval(data::UpgradeContext &c)
{
    return common::addColumns(c, dictionary(),
                              {{"SMOTRAS", {QStringLiteral("UKLONISAPOJEDINACNOG")}, QStringLiteral("SMOTRAS"), {}, {}}});
}

data::Result registryKeys(data::UpgradeContext &c)
{
    const QStringList keys{QStringLiteral("KLJUC"), QStringLiteral("OKLJUC"), QStringLiteral("MKLJUC")};
    // The foalings keep only the parents' keys.
    const QStringList parents{QStringLiteral("OKLJUC"), QStringLiteral("MKLJUC")};
    return common::addColumns(c, dictionary(),
                              {{"KONJI", keys, QStringLiteral("KONJI"), keysToZero("KONJI", keys), {}},
                               {"ZDREBLJ", parents, QStringLiteral("ZDREBLJ"), keysToZero("ZDREBLJ", parents), {}},
                               {"POREKLO", keys, QStringLiteral("POREKLO"), keysToZero("POREKLO", keys), {}}});
}

data::SchemaUpgrade schemaUpgrade()
{
    data::SchemaUpgrade upgrade;
    upgrade.addStep({1, QStringLiteral("SMOTRAS ukloniSaPojedinacnog"), &showRemoval});
    upgrade.addStep({2, QStringLiteral("KONJI, ZDREBLJ, POREKLO KLJUC"), &registryKeys});
    return upgrade;
}

} // namespace

common::SchemaSteps schemaSteps()
{
    common::SchemaSteps steps;
    steps.steps = &schemaUpgrade;
    // These numbers must stay in line with the ones given to addStep() in schemaUpgrade().
    steps.byVersion = {{QStringLiteral("1.3.27 1.3.28 1.3.29"), {1, 2}}};
    steps.hints = {QStringLiteral("1.3.27  SMOTRAS")};
    return steps;
}

} // namespace rudiv
