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
    if (!steps.declared())
        return {};
    return steps.steps().runAgain(session, numbers);
}

QString upgradeFailureText(const data::SchemaUpgrade::Outcome &out)
{
    if (out.result.error().hasMessage())
        return out.result.error().message().text;
    QStringList text = out.failedLines;
    text << out.result.text();
    return text.join(QLatin1Char('\n'));
}

QString conversionMessage(const QString &label, int number, int count)
{
    return QStringLiteral("%1 %2 od %3# Konverzija uspešno izvršena").arg(label).arg(number).arg(count);
}

} // namespace common
