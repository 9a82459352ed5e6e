#include "schemasteps.h"

#include "platform/data/session.h"

namespace common {

data::SchemaUpgrade::Outcome upgradeSchema(const SchemaSteps &steps, data::Session &session)
{
    if (!steps.declared())
        return {};
    const data::SchemaUpgrade upgrade = steps.steps();
    data::SchemaUpgrade::Outcome out = upgrade.run(session);
    if (!out.result && out.failedStep == 0) {
        int recorded = 0;
        if (upgrade.recordedVersion(session, &recorded) && recorded < upgrade.programVersion())
            out.failedStep = recorded + 1;
    }
    return out;
}

std::function<data::SchemaUpgrade::Outcome(data::Session &)> upgradeAtOpening(const SchemaSteps &steps)
{
    if (!steps.declared())
        return {};
    return [steps](data::Session &session) { return upgradeSchema(steps, session); };
}

QList<int> stepsOfVersion(const SchemaSteps &steps, const QString &version)
{
    QString v = version;
    while (!v.isEmpty() && v.back().isSpace())
        v.chop(1);
    for (const VersionSteps &row : steps.byVersion)
        if (row.versions.split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(v))
            return row.steps;
    return {};
}

data::SchemaUpgrade::Outcome runStepsAgain(const SchemaSteps &steps, data::Session &session,
                                           const QList<int> &numbers)
{
    data::SchemaUpgrade::Outcome out;
    if (!steps.declared())
        return out;
    const data::SchemaUpgrade upgrade = steps.steps();
    for (const data::UpgradeStep *step : upgrade.steps()) {
        if (!numbers.contains(step->number))
            continue;
        data::UpgradeContext context(session, QStringLiteral("VezaSQL"));
        data::Transaction tx(session);
        data::Result r = tx.started();
        if (r)
            r = step->run(context);
        if (r) {
            r = tx.commit();
        } else {
            (void)tx.rollback();   // the step's error is the one reported
        }
        if (!r) {
            out.result = r;
            out.failedStep = step->number;
            out.failedLines = context.lines();
            return out;
        }
        data::AppliedStep applied;
        applied.number = step->number;
        applied.name = step->name;
        applied.lines = context.lines();
        out.applied << applied;
    }
    return out;
}

QString conversionMessage(const QString &label, int number, int count)
{
    return QStringLiteral("%1 %2 od %3# Konverzija uspešno izvršena").arg(label).arg(number).arg(count);
}

} // namespace common
