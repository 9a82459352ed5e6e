/*
 * Turns a due rule into two halves that belong together: a filter text naming OSEM_OD, OSEM_DO and
 * TELENJE_DO, and the day numbers to put behind those names. The filter is put together from the
 * program's column roles, and the tests of optional columns left empty drop out of it. The role
 * check belongs before the filter, which does not repeat it.
 */
#include "families/cattle/breeding/duerules.h"

#include "common/roles/rolemap.h"
#include "platform/data/tabledef.h"

#include <QtCore/QStringList>

#include <utility>

namespace cattle::breeding {
using namespace ::common;

// An age window turns round when it becomes days: the oldest service allowed gives the lower
// bound. With ages 255..330 and today 10000 the services run from 9670 to 9745. A sinceCalving of
// 100 gives 9900, and as the filter tests with a strict <, a calving on 9899 passes and one on
// 9900 does not.
DueBounds dueBounds(DueRule rule, const DueWindows &w, qint32 periodFrom, qint32 periodTo, qint32 today)
{
    DueBounds b;
    switch (rule) {
    case DueRule::CalvingInPeriod:
        // A period of 1000..1030 with a gestation of 280 looks for services on 720..750.
        // calvedBefore keeps its maximum, so the calving test can stay in the filter text without
        // holding back a real day.
        b.inseminatedFrom = periodFrom - w.gestation;
        b.inseminatedTo = periodTo - w.gestation;
        break;
    case DueRule::CalvingSoon:
        b.inseminatedFrom = today - w.calvingTo;
        b.inseminatedTo = today - w.calvingFrom;
        b.calvedBefore = today - w.sinceCalving;
        break;
    case DueRule::DryOff:
        b.inseminatedFrom = today - w.dryTo;
        b.inseminatedTo = today - w.dryFrom;
        b.calvedBefore = today - w.sinceCalving;
        break;
    }
    return b;
}

data::Result missingDueRole(const DueTables &t)
{
    const std::pair<const char *, const QString *> roles[] = {
        {"services.table", &t.services.table}, {"services.animal", &t.services.animal},
        {"services.day", &t.services.day}, {"services.finding", &t.services.finding},
        {"services.byAnimal", &t.services.byAnimal}, {"services.byDay", &t.services.byDay},
        {"animals.table", &t.animals.table}, {"animals.identifier", &t.animals.identifier},
        {"animals.owner", &t.animals.owner}, {"owners.table", &t.owners.table}, {"owners.code", &t.owners.code},
        {"owners.place", &t.owners.place}, {"places.table", &t.places.table}, {"places.code", &t.places.code}};
    for (const auto &[role, name] : roles)
        if (name->isEmpty())
            return data::Error(-1, QStringLiteral("DueTables.%1 ?").arg(QLatin1String(role)));
    // dueFilter() writes this value into the status test; left empty, the test would become <> ''
    // and no longer tell culled animals apart.
    if (!t.animals.status.isEmpty() && t.animals.culledStatus.isEmpty())
        return data::Error(-1, QStringLiteral("DueTables.animals.culledStatus ?"));
    return {};
}

QString dueFilter(DueRule rule, const DueWindows &w, const DueTables &t, const data::Dictionary &dictionary)
{
    const auto prefix = [&dictionary](const QString &label) {
        const data::TableDef *table = dictionary.table(label.toLatin1().constData());
        Q_ASSERT_X(table, "dueFilter", qPrintable(label));
        return table ? filterPrefix(*table) : QString();
    };
    const QString ose = prefix(t.services.table);
    const QString grl = prefix(t.animals.table);
    const DueTables::Animals &a = t.animals;
    QStringList parts;
    // An empty finding passes: SUB of a blank is blank.
    parts << QStringLiteral("SUB(%1%2, 1, 1) <> '-'").arg(ose, t.services.finding);
    if (rule != DueRule::DryOff)
        parts << QStringLiteral("%1%2 <> 'NEG'").arg(ose, t.services.finding);
    if (!a.status.isEmpty())
        parts << QStringLiteral("%1%2 <> '%3'").arg(grl, a.status, a.culledStatus);
    parts << QStringLiteral("%1%2 >= OSEM_OD").arg(ose, t.services.day) << QStringLiteral("%1%2 <= OSEM_DO").arg(ose, t.services.day);
    if (!a.lastBirth.isEmpty())
        parts << QStringLiteral("%1%2 < TELENJE_DO").arg(grl, a.lastBirth);
    // The test needs all three columns. Parity 3 with a last closed lactation of 2 means the third
    // is still running and the cow is listed; 3 and 3 leaves her out.
    if (rule == DueRule::DryOff && w.lactationTest && !a.firstBirthMark.isEmpty() && !a.parity.isEmpty()
        && !a.lastClosedLactation.isEmpty())
        parts << QStringLiteral("%1%2 = 0").arg(grl, a.firstBirthMark)
              << QStringLiteral("%1%2 <> %1%3").arg(grl, a.parity, a.lastClosedLactation);
    return parts.join(QStringLiteral(" AND "));
}

} // namespace cattle::breeding
