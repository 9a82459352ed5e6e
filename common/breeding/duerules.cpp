/*
 * Turns a due rule into two halves that must be used together: day bounds worked out in C++, and a
 * filter text that refers to them by name. Both have to be given the same rule and windows.
 */
#include "duerules.h"

#include <QtCore/QStringList>

namespace common::breeding {

DueBounds dueBounds(DueRule rule, const DueWindows &w, qint32 periodFrom, qint32 periodTo, qint32 today)
{
    DueBounds b;
    switch (rule) {
    case DueRule::CalvingInPeriod:
        // With a gestation of 280, a period of days 1000 to 1030 asks for inseminations of days
        // 720 to 750. calvedBefore keeps its maximum, so the last calving sets no practical limit
        // here.
        b.inseminatedFrom = periodFrom - w.gestation;
        b.inseminatedTo = periodTo - w.gestation;
        break;
    case DueRule::CalvingSoon:
        // The bounds cross over: the greatest age gives the earliest day. On day 1000, ages 255 to
        // 330 become days 670 to 745.
        b.inseminatedFrom = today - w.calvingTo;
        b.inseminatedTo = today - w.calvingFrom;
        // The filter compares with a strict "<": on day 1000 with 100 days the bound is 900, so a
        // calving on day 900 itself is left out and one on day 899 passes.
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

QString dueFilter(DueRule rule, const DueWindows &w, const DuePrefixes &p)
{
    const QString ose = p.inseminations;
    const QString grl = p.animals;
    QStringList parts;
    // An empty finding passes: SUB of a blank is blank.
    parts << QStringLiteral("SUB(%1:NALAZ, 1, 1) <> '-'").arg(ose);
    if (rule != DueRule::DryOff)
        parts << QStringLiteral("%1:NALAZ <> 'NEG'").arg(ose);
    parts << QStringLiteral("%1:STATUS <> 'I'").arg(grl)
          << QStringLiteral("%1:DATUM_O >= OSEM_OD").arg(ose) << QStringLiteral("%1:DATUM_O <= OSEM_DO").arg(ose)
          << QStringLiteral("%1:DATUM_T < TELENJE_DO").arg(grl);
    if (rule == DueRule::DryOff && w.lactationTest)
        parts << QStringLiteral("%1:JUNICA = 0").arg(grl) << QStringLiteral("%1:RBR <> %1:ZADNJALAKT").arg(grl);
    return parts.join(QStringLiteral(" AND "));
}

} // namespace common::breeding
