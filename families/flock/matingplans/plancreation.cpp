/*
 * Turns a quarter's recorded births into planned matings, and lists an owner's females that have
 * no plan. createFromBirths builds an ordered list of numbered statements and runs it inside
 * runWithLockWait: the rows of an earlier run go first, then the dams of each litter type are
 * planned, and last the sires are counted into the work table, from which their periods are made.
 * fillUnplanned loads females into a work table and takes the planned ones out again. Both set the
 * session's table name, then close, drop and reopen the table, so that no rows of an earlier run
 * remain.
 */
#include "plancreation.h"

#include "planyear.h"
#include "plansql.h"

#include "families/flock/registry/flockprofile.h"

#include "platform/data/lockwait.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"

namespace flock::matingplans {
using namespace ::common;

using Internal::planExec;

namespace {

const QString kMark = QStringLiteral("#");

// The dam's rows of one litter type in the quarter, reduced to her latest
// birth's sire: one row per dam, whatever her births, so that the key on the
// female and from-day never meets a second one. A dam already planned for the
// from-day (by hand, or by an earlier type) is left out, and so is a birth
// without the sire's or the dam's identifier.
QString fromBirths(const QString &type)
{
    // The second NOT EXISTS drops a birth when the same dam has a later one of this type in the
    // quarter: with births on day 500 by sire A and day 520 by sire B, only B's row is left. On
    // equal days the higher sire identifier wins, so MAX has a single sire to choose from. The
    // later birth must name a sire too, or it would hide a usable earlier one.
    return QStringLiteral(
               "INSERT INTO {$planned} ($sMale, $sYear, $sQuarter, $sFrom, $sFemale, $sOwner, $sTattoo, $sNote)"
               " SELECT MAX(b.$bSire), :year, :quarter, :from, b.$bDam, MAX(b.$bRegOwner), MAX(b.$bDamTattoo), :mark"
               " FROM {$births} b WHERE b.$bService >= :from AND b.$bService <= :to AND b.$bType = :%1"
               " AND COALESCE(b.$bSire, '') <> '' AND COALESCE(b.$bDam, '') <> ''"
               " AND NOT EXISTS (SELECT 1 FROM {$planned} s WHERE s.$sFemale = b.$bDam AND s.$sFrom = :from)"
               " AND NOT EXISTS (SELECT 1 FROM {$births} l WHERE l.$bDam = b.$bDam AND l.$bType = b.$bType"
               " AND COALESCE(l.$bSire, '') <> ''"
               " AND l.$bService >= :from AND l.$bService <= :to AND (l.$bDay > b.$bDay"
               " OR (l.$bDay = b.$bDay AND l.$bSire > b.$bSire)))"
               " GROUP BY b.$bDam")
        .arg(type);
}

// A failed step as the creation tells it: the database's error code, " #"
// and the step (0 for the work table and the transaction itself), then the
// engine's words.
QString stepFailure(int step, const data::Result &failed)
{
    return QStringLiteral("%1 #%2 ").arg(failed.code()).arg(step) + failed.error().engineWords();
}

} // namespace

// Has to change together with the list in createFromBirths: three litter types give 8, one call
// before the transaction and seven for the steps 11, 12, 21, 22, 23, 2 and 3.
int creationSteps(const MatingPlanProfile &p)
{
    // Before the transaction, the two deletions, one insertion per litter
    // type, the work table's counts and the periods.
    return 1 + 2 + int(p.flock->litterTypes.size()) + 2;
}

CreationOutcome createFromBirths(data::Session &s, const MatingPlanProfile &p, int year, int quarter,
                                 const std::function<void()> &beforeStep, int failStep)
{
    const QuarterDays q = quarterDays(year, quarter);
    QVariantMap values{{QStringLiteral("year"), year}, {QStringLiteral("quarter"), quarter},
                       {QStringLiteral("from"), q.from}, {QStringLiteral("to"), q.to},
                       {QStringLiteral("mark"), kMark}};
    const QStringList types = p.flock->litterTypes;
    // The names type0, type1 and so on must match those given to fromBirths below, which puts them
    // into the SQL as placeholders.
    for (int i = 0; i < types.size(); ++i)
        values.insert(QStringLiteral("type%1").arg(i), types.at(i));
    const QString ours = QStringLiteral("$sYear = :year AND $sQuarter = :quarter AND $sFrom = :from AND $sNote = :mark");
    // The order matters. Our planned rows go before the periods, since a period is kept while a
    // planned row still refers to it, and before the insertions, since an old row would make its
    // dam count as already planned.
    QList<QPair<int, QString>> steps{
        {11, QStringLiteral("DELETE FROM {$planned} WHERE ") + ours},
        // A period of ours keeps its row while a female entered by hand stays on it.
        {12, QStringLiteral("DELETE FROM {$periods} WHERE $pYear = :year AND $pQuarter = :quarter AND $pFrom = :from"
                            " AND $pText = :mark AND NOT EXISTS (SELECT 1 FROM {$planned} s WHERE s.$sMale = {$periods}.$pMale"
                            " AND s.$sYear = :year AND s.$sQuarter = :quarter AND s.$sFrom = :from)")},
    };
    // The order of the litter types is their precedence: a dam planned under type0 is passed over
    // by type1.
    for (int i = 0; i < types.size(); ++i)
        steps.append({21 + i, fromBirths(QStringLiteral("type%1").arg(i))});
    // Grouping leaves one work row per male, with his number of females in $wMark and his
    // identifier in $wId. Without planned rows of ours there are no groups, and so no periods.
    steps.append({2, QStringLiteral("INSERT INTO {$work} ($wMark, $wId, $wTattoo, $wCategory, $wHerdbook, $wRegister, $wShow,"
                                    " $wMale, $wDay, $wLast) SELECT COUNT(*), $sMale, '', '', '', '', 0, '', 0, 0 FROM {$planned}"
                                    " WHERE ") + ours + QStringLiteral(" GROUP BY $sMale")});
    // A male who already has a period for this from-day keeps it unchanged, and one without a row
    // in {$animals} gets none because of the join.
    steps.append({3, QStringLiteral("INSERT INTO {$periods} ($pMale, $pYear, $pQuarter, $pFrom, $pTo, $pOwner, $pText, $pPlace)"
                                    " SELECT t.$wId, :year, :quarter, :from, :to, a.$aOwner, :mark, '' FROM {$work} t"
                                    " JOIN {$animals} a ON a.$aId = t.$wId WHERE NOT EXISTS (SELECT 1 FROM {$periods} n"
                                    " WHERE n.$pMale = t.$wId AND n.$pYear = :year AND n.$pQuarter = :quarter AND n.$pFrom = :from)")});

    data::TableAccess &work = s.access(*p.work);
    s.setName(data::NameVar{p.work->nameVariable}, p.creationTable);
    work.close();
    (void)work.drop();
    CreationOutcome outcome;
    if (data::Result r = work.open(); !r) {
        outcome.failure = stepFailure(0, r);
        return outcome;
    }
    if (beforeStep)
        beforeStep();
    const data::Result result = data::runWithLockWait(s, p.creationLockWaitMs, [&]() -> data::Result {
        for (const auto &[number, sql] : steps) {
            if (beforeStep)
                beforeStep();
            // The injected error takes the place of the statement, which is then not run. No step
            // is numbered 0, so the default failStep injects nothing.
            data::Result r = number == failStep ? data::Result(data::Error(data::BackEndError, QStringLiteral("injected")))
                                                : planExec(s, p, sql, values);
            if (!r) {
                outcome.failure = stepFailure(number, r);
                return r;
            }
        }
        return {};
    });
    // An empty text here means that no statement failed, so the failure came from the lock or the
    // transaction and is reported as step 0.
    if (!result && outcome.failure.isEmpty())
        outcome.failure = stepFailure(0, result);
    work.close();
    (void)work.drop();
    return outcome;
}

QStringList fillUnplanned(data::Session &s, const MatingPlanProfile &p, const QString &owner, int year, int quarter,
                          const std::function<void()> &beforeStep)
{
    QStringList failures;
    data::TableAccess &work = s.access(*p.work);
    s.setName(data::NameVar{p.work->nameVariable}, p.unplannedTable);
    work.close();
    (void)work.drop();
    if (data::Result r = work.open(); !r)
        return {QStringLiteral("#A ") + r.error().engineWords()};
    // Both conditions go inside the subquery of step B, so they decide which plans count and not
    // which females are loaded.
    const QString five = p.leaveOutQuarterFive ? QStringLiteral(" AND s.$sQuarter <> 5") : QString();
    const QString inQuarter = quarter != 0 ? QStringLiteral(" AND s.$sQuarter = :quarter") : QString();
    // $wHerdbook serves as a scratch column: B puts a planned identifier there, or NULL when MIN
    // finds no row, and C deletes the rows where it is filled. If B fails, the column still holds
    // the empty text from A, so C deletes nothing and all loaded females stay listed.
    const struct { const char *mark; QString sql; } steps[] = {
        {"#A ", QStringLiteral("INSERT INTO {$work} ($wMark, $wId, $wTattoo, $wCategory, $wHerdbook, $wRegister, $wShow, $wMale,"
                               " $wDay, $wLast) SELECT 1, $aId, $aTattoo, '', '', '', 0, '', $aBirth, 0 FROM {$animals}"
                               " WHERE $aOwner = :owner AND $aCulled = 0 AND COALESCE($aSex, '') <> :sex")},
        {quarter != 0 ? "#B2 " : "#B1 ",
         QStringLiteral("UPDATE {$work} SET $wHerdbook = (SELECT MIN(s.$sFemale) FROM {$planned} s WHERE s.$sFemale = {$work}.$wId"
                        " AND s.$sYear = :year AND s.$sOwner = :owner")
             + inQuarter + five + QStringLiteral(")")},
        {"#C ", QStringLiteral("DELETE FROM {$work} WHERE $wHerdbook IS NOT NULL AND $wHerdbook <> ''")},
    };
    const QVariantMap values{{QStringLiteral("owner"), owner.trimmed()}, {QStringLiteral("year"), year},
                             {QStringLiteral("quarter"), quarter}, {QStringLiteral("sex"), p.flock->male}};
    // A failed statement does not end the loop; the later ones still run and add their own
    // failures.
    for (const auto &step : steps) {
        if (beforeStep)
            beforeStep();
        if (data::Result r = planExec(s, p, step.sql, values); !r)
            failures << QString::fromLatin1(step.mark) + r.error().engineWords();
    }
    return failures;
}

} // namespace flock::matingplans
