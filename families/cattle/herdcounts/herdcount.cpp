#include "herdcount.h"

#include "common/frame/workingyear.h"
#include "common/roles/rolemap.h"
#include "common/roles/rolesql.h"

#include "platform/core/daynumber.h"
#include "platform/core/workingyear.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace cattle::herdcounts {
using namespace ::common;

namespace {

// Runs `sql` with the values it names (the data layer binds only those).
data::Result run(data::Session &session, const QString &sql, const QVariantMap &values = {})
{
    return data::exec(session, sql, values);
}

} // namespace

HerdCount::HerdCount(data::Session &session, HerdCountProfile profile)
    : m_session(session), m_profile(std::move(profile))
{
}

namespace {

// The roles the statements name as $role, and the profile's member for each.
const QList<std::pair<const char *, QString HerdCountProfile::*>> &roles()
{
    using P = HerdCountProfile;
    static const QList<std::pair<const char *, QString P::*>> all{
        {"animals", &P::animals}, {"owners", &P::owners}, {"places", &P::places}, {"births", &P::births},
        {"services", &P::services}, {"calendar", &P::calendar}, {"officeCount", &P::officeCount},
        {"turnover", &P::turnover}, {"holdingCount", &P::holdingCount},
        {"animalIdentifier", &P::animalIdentifier}, {"animalBreed", &P::animalBreed},
        {"animalOwner", &P::animalOwner}, {"animalStatus", &P::animalStatus}, {"animalCulled", &P::animalCulled},
        {"animalBirth", &P::animalBirth}, {"animalSex", &P::animalSex}, {"animalYoung", &P::animalYoung},
        {"ownerCode", &P::ownerCode}, {"ownerPlace", &P::ownerPlace}, {"ownerInactive", &P::ownerInactive},
        {"placeCode", &P::placeCode}, {"placeOffice", &P::placeOffice}, {"birthMother", &P::birthMother},
        {"birthDate", &P::birthDate}, {"birthSex", &P::birthSex}, {"birthParity", &P::birthParity},
        {"birthState", &P::birthState}, {"birthCourse", &P::birthCourse}, {"birthMark", &P::birthMark},
        {"serviceAnimal", &P::serviceAnimal}, {"serviceFinding", &P::serviceFinding},
        {"serviceDate", &P::serviceDate}, {"calendarDay", &P::calendarDay},
        {"culledStatus", &P::culledStatus}, {"male", &P::male}, {"female", &P::female},
        {"deadBirth", &P::deadBirth}, {"abortedCourse", &P::abortedCourse},
        {"pregnantFinding", &P::pregnantFinding}, {"officeTable", &P::officeTable},
        {"turnoverTable", &P::turnoverTable}, {"holdingTable", &P::holdingTable},
    };
    return all;
}

} // namespace

namespace {

// The roles a program may leave empty: the conditions that name them
// ([[...]] in the statements) fall away.
bool optionalRole(const char *name)
{
    static const QSet<QString> optional{QStringLiteral("ownerInactive"), QStringLiteral("animalYoung"),
                                        QStringLiteral("birthParity"),   QStringLiteral("birthState"),
                                        QStringLiteral("birthCourse"),   QStringLiteral("birthMark"),
                                        QStringLiteral("deadBirth"),     QStringLiteral("abortedCourse")};
    return optional.contains(QLatin1String(name));
}

} // namespace

namespace {

// The roles `profile` leaves empty, or else the first table `dictionary` lacks (as "table X").
std::pair<QStringList, QString> unfilledRoles(const HerdCountProfile &profile, const data::Dictionary &dictionary)
{
    RoleCheck check;
    for (const auto &[name, member] : roles())
        if (!optionalRole(name))
            check.need({{name, &(profile.*member)}});
    if (!check.missing.isEmpty())
        return {check.missing, QString()};
    for (const QString &label : {profile.animals, profile.owners, profile.places, profile.births, profile.services,
                                 profile.calendar, profile.officeCount, profile.turnover, profile.holdingCount}) {
        if (!dictionary.table(label.toLatin1().constData()))
            return {{}, label};
    }
    return {};
}

} // namespace

QString missingHerdCountRole(const HerdCountProfile &profile, const data::Dictionary &dictionary)
{
    const auto [missing, table] = unfilledRoles(profile, dictionary);
    return !missing.isEmpty() ? missing.join(u", ") : table.isEmpty() ? QString() : QStringLiteral("table %1").arg(table);
}

data::Result HerdCount::unfilledRole() const
{
    const auto [missing, table] = unfilledRoles(m_profile, m_session.dictionary());
    if (!missing.isEmpty())
        return data::Error(data::BadDeclaration,
                           QStringLiteral("The herd count profile names no %1.").arg(missing.join(u", ")));
    if (!table.isEmpty())
        return data::Error(data::TableMissing, table + QLatin1Char('?'));
    return {};
}

const data::TableDef *HerdCount::table(const QString &label) const
{
    return m_session.dictionary().table(label.toLatin1().constData());
}

// Names only go into the text: the values the statements compare with are
// bound (:culled, :male, ...), so a profile's values are never SQL.
QString HerdCount::expanded(const QString &sql) const
{
    QHash<QString, QString> names;
    for (const auto &[name, member] : roles())
        names.insert(QLatin1String(name), m_profile.*member);
    return common::withRoles(sql, names);
}

ControlYear controlYear(const QString &yearSetting, qint32 today)
{
    // Four digits, as every window reads the working year: "25" or "2O25" is
    // no year, and the count is this year's.
    const int year = common::yearOf(yearSetting).value_or(core::yearOf(today));
    ControlYear y;
    y.year = year;
    y.from = core::workingYearStart(year);
    y.to = core::workingYearEnd(year);
    return y;
}

quint32 herdTotal(quint32 bulls, qint32 cows, quint32 pregnantHeifers, quint32 openHeifers, quint32 youngMale,
                  quint32 youngFemale, quint32 calvesMale, quint32 calvesFemale, quint32 fattening)
{
    return bulls + quint32(qMax(cows, 0)) + pregnantHeifers + openHeifers + youngMale + youngFemale + calvesMale
           + calvesFemale + fattening;
}

bool HerdCount::step(const data::Result &result)
{
    if (!result)
        m_errors << result.text();
    return bool(result);
}

// A statement of the count that failed: what was not counted and what the
// list then shows, what to do, then the engine's words.
bool HerdCount::step(const data::Result &result, const char *notDone)
{
    if (!result)
        m_errors << QString::fromUtf8(notDone)
                        + QStringLiteral(". Zatvorite pregled i otvorite ga ponovo; ako se greška ponovi, javite je "
                                         "podršci.\n")
                        + result.error().engineWords();
    return bool(result);
}

// The values every statement may compare with, bound by name.
QVariantMap HerdCount::values() const
{
    QVariantMap v{{QStringLiteral("culled"), m_profile.culledStatus}, {QStringLiteral("male"), m_profile.male},
                  {QStringLiteral("female"), m_profile.female},    {QStringLiteral("dead"), m_profile.deadBirth},
                  {QStringLiteral("aborted"), m_profile.abortedCourse},
                  {QStringLiteral("pregnant"), m_profile.pregnantFinding}};
    for (qsizetype i = 0; i < m_profile.marksOut.size(); ++i)
        v.insert(QStringLiteral("out%1").arg(i), m_profile.marksOut.at(i));
    return v;
}

namespace {
// What a failed step left undone, and what the list then shows.
const char *const kNoWorkTable = "Brojno stanje nije izbrojano: radna tabela pregleda nije napravljena";
const char *const kNoCalendar = "Dani kontrolne godine nisu upisani u kalendar, pa obrt stada i hranidbeni dani "
                                "nisu potpuni";
const char *const kNoCategories = "Grla po kategorijama nisu izbrojana, pa pregled ne pokazuje sva grla";
const char *const kNoTotals = "Ukupno goveda nije sabrano, pa kolona \"Ukupno\" nije zbir redova";
} // namespace

bool HerdCount::countByOffice(const ControlYear &year)
{
    m_errors.clear();
    if (!step(unfilledRole()))
        return false;
    advance(0, QStringLiteral("Open Files..."));
    bool ok = step(data::openWorkTable(m_session, *table(m_profile.officeCount), m_profile.officeTable), kNoWorkTable);
    ok = step(data::openWorkTable(m_session, *table(m_profile.turnover), m_profile.turnoverTable), kNoWorkTable) && ok;
    if (!ok)
        return false;
    ok = step(ensureCalendar(year.from, year.to), kNoCalendar) && ok;
    advance(1, QStringLiteral("Obrada u toku..."));
    int done = 1;
    ok = step(fillCategories(year.to, false), kNoCategories) && ok;
    advance(++done);
    ok = step(fillTurnover(year.from, year.to), "Obrt stada nije izračunat, pa hranidbeni dani nisu potpuni") && ok;
    advance(++done);
    ok = step(applyFeedingDays(), "Hranidbeni dani krava nisu upisani, pa kolona \"hr. dana\" nije tačna") && ok;
    advance(++done);
    if (m_profile.officeCountsGrownApart) {
        ok = step(countGrownPerOffice(year.to), kNoCategories) && ok;
        advance(++done);
    }
    ok = step(recomputeTotals(false), kNoTotals) && ok;
    advance(++done);
    if (m_profile.officeCountsGrownApart) {
        ok = step(dropEmptyRows(), "Redovi bez grla nisu uklonjeni, pa pregled pokazuje i prazne redove") && ok;
        advance(++done);
    }
    return ok;
}

bool HerdCount::countByHolding(qint32 reference, const ControlYear &year)
{
    m_errors.clear();
    if (!step(unfilledRole()))
        return false;
    advance(0, QStringLiteral("Open Files..."));
    if (!step(data::openWorkTable(m_session, *table(m_profile.holdingCount), m_profile.holdingTable), kNoWorkTable))
        return false;
    advance(1);
    bool ok = true;
    if (m_profile.holdingFillsCalendar && year.year > 0)
        ok = step(ensureCalendar(year.from, year.to), kNoCalendar);
    advance(2, QStringLiteral("Obrada u toku..."));
    ok = step(fillCategories(reference, true), kNoCategories) && ok;
    advance(3);
    ok = step(recomputeTotals(true), kNoTotals) && ok;
    advance(4);
    return ok;
}

void HerdCount::dropWorkTables(bool holding)
{
    for (const QString &label : holding ? QStringList{m_profile.holdingCount}
                                        : QStringList{m_profile.officeCount, m_profile.turnover}) {
        if (const data::TableDef *t = table(label))
            data::dropWorkTable(m_session, *t);
    }
}

// The calendar table holds one row per day; the turnover joins it. Only the
// days missing from it are added, in one transaction.
data::Result HerdCount::ensureCalendar(qint32 from, qint32 to)
{
    if (data::Result r = unfilledRole(); !r)
        return r;
    data::TableAccess &days = m_session.access(*table(m_profile.calendar));
    if (data::Result r = days.open(); !r)
        return r;
    data::Result r;
    const QVariant present = data::scalar(m_session, expanded(QStringLiteral("SELECT COUNT(*) FROM {$calendar} WHERE $calendarDay = :d")),
                                              {{QStringLiteral("d"), to}}, &r);
    if (!r || present.toLongLong() > 0) {
        days.close();
        return r;
    }
    QSet<qint32> have;
    {
        data::Statement s(m_session, expanded(QStringLiteral("SELECT $calendarDay FROM {$calendar} WHERE $calendarDay BETWEEN :a AND :b")));
        s.bind(QStringLiteral("a"), from);
        s.bind(QStringLiteral("b"), to);
        if (r = s.exec(); !r) {
            days.close();
            return r;
        }
        while (s.next())
            have.insert(s.value(0).toInt());
        if (r = s.readResult(); !r) {
            days.close();
            return r;
        }
    }
    data::Transaction tx(m_session);
    if (!tx.started()) {
        days.close();
        return tx.started();
    }
    const QString insert = expanded(QStringLiteral("INSERT INTO {$calendar} ($calendarDay) VALUES (:d)"));
    for (qint32 d = from; d <= to; ++d) {
        if (have.contains(d))
            continue;
        if (r = run(m_session, insert, {{QStringLiteral("d"), d}}); !r) {
            days.close();
            return r;
        }
    }
    r = tx.commit();
    days.close();
    return r;
}

// One statement: seven counting selects (cows, pregnant heifers, heifers not
// inseminated, calves and young cattle by sex), summed per breed and office
// (or owner). Only animals of active owners whose place exists are counted.
// A calf or young animal is a birth of a living mother in the register, counted
// under the mother's breed; its age on the reference day decides the category
// (calf: 1 to 183 days, young cattle: 184 to 364 days).
data::Result HerdCount::fillCategories(qint32 reference, bool holding)
{
    if (data::Result r = unfilledRole(); !r)
        return r;
    const CountStatement st = categoriesStatement(reference, holding);
    return run(m_session, st.sql, st.values);
}

CountStatement HerdCount::categoriesStatement(qint32 reference, bool holding) const
{
    const data::TableDef &target = *table(holding ? m_profile.holdingCount : m_profile.officeCount);
    const QString label = QString::fromUtf8(target.label);
    const QString group = holding ? QStringLiteral("g.$animalOwner") : QStringLiteral("m.$placeOffice");
    // The calf marks left out differ between the two counts.
    const QString lastMark = holding ? m_profile.holdingMarkOut : m_profile.officeMarkOut;
    const QString from = QStringLiteral(
        " FROM {$animals} g JOIN {$owners} v ON v.$ownerCode = g.$animalOwner"
        " JOIN {$places} m ON m.$placeCode = v.$ownerPlace WHERE [[v.$ownerInactive = 0]] AND ");
    auto select = [&](const QString &tables, const QString &where, int category) {
        QStringList values(8, QStringLiteral("0"));
        if (category >= 0)
            values[category] = QStringLiteral("1");
        return QStringLiteral("SELECT g.$animalBreed AS RASA, %1 AS GRP, %2 AS K, %3 AS JS, %4 AS JO, %5 AS JM, %6 AS JZ,"
                              " %7 AS TM, %8 AS TZ, %9 AS B")
                   .arg(group, values[0], values[1], values[2], values[3], values[4], values[5])
                   .arg(values[6], values[7])
               + tables + where;
    };
    QStringList out;
    for (qsizetype i = 0; i < m_profile.marksOut.size(); ++i)
        out << QStringLiteral(":out%1").arg(i);
    out << QStringLiteral(":mark");
    const QString calves = QStringLiteral(
        " FROM {$births} p JOIN {$animals} g ON g.$animalIdentifier = p.$birthMother"
        " JOIN {$owners} v ON v.$ownerCode = g.$animalOwner"
        " JOIN {$places} m ON m.$placeCode = v.$ownerPlace WHERE [[v.$ownerInactive = 0]] AND g.$animalStatus <> :culled"
        " AND [[COALESCE(p.$birthState, '') <> :dead]] AND [[COALESCE(p.$birthCourse, '') <> :aborted]]"
        " AND [[COALESCE(p.$birthMark, '') NOT IN (%1)]] AND ").arg(out.join(QStringLiteral(", ")));
    const QString male = QStringLiteral("COALESCE(p.$birthSex, '') = :male");
    const QString female = QStringLiteral("COALESCE(p.$birthSex, '') <> :male");
    // A calf born after the reference day is not counted yet.
    const QString calfAge = holding && m_profile.holdingCountsCalfOfTheDay
                                ? QStringLiteral(":r - p.$birthDate >= 0 AND :r - p.$birthDate <= 183")
                                : QStringLiteral(":r - p.$birthDate > 0 AND :r - p.$birthDate <= 183");
    const QString youngAge = QStringLiteral(":r - p.$birthDate > 183 AND :r - p.$birthDate < 365");
    // Grown animals alive on the reference day: all cows, or bulls apart.
    const QString grown = QStringLiteral("[[g.$animalYoung = 0]] AND (g.$animalStatus <> :culled OR g.$animalCulled > :r)");
    const bool bullsApart = holding && m_profile.holdingCountsBulls;
    // Heifers past a year: pregnant, or never inseminated.
    const bool grownApart = !holding && m_profile.officeCountsGrownApart;
    const QString heifer = QStringLiteral("[[g.$animalYoung = 1|1 = 0]] AND :r - g.$animalBirth > 365 AND g.$animalStatus <> :culled AND ");
    const QString dated = grownApart ? QString() : QStringLiteral(" AND o.$serviceDate <> 0");
    QStringList parts = {
        select(from, QStringLiteral("%1EXISTS (SELECT 1 FROM {$services} o WHERE o.$serviceAnimal = g.$animalIdentifier"
                                    " AND o.$serviceFinding = :pregnant%2)")
                         .arg(heifer, dated),
               1),
        select(from, QStringLiteral("%1NOT EXISTS (SELECT 1 FROM {$services} o WHERE o.$serviceAnimal = g.$animalIdentifier%2)")
                         .arg(heifer, m_profile.openHeifersHaveNoService ? QString() : dated),
               2),
        select(calves, youngAge + QStringLiteral(" AND ") + male, 3),
        select(calves, youngAge + QStringLiteral(" AND ") + female, 4),
        select(calves, calfAge + QStringLiteral(" AND ") + male, 5),
        select(calves, calfAge + QStringLiteral(" AND ") + female, 6),
    };
    if (grownApart)   // every breed and office with a living animal of an active owner
        parts << select(from, QStringLiteral("g.$animalStatus <> :culled"), -1);
    else
        parts << select(from, grown + (bullsApart ? QStringLiteral(" AND COALESCE(g.$animalSex, '') <> :male") : QString()), 0);
    if (bullsApart)
        parts << select(from, grown + QStringLiteral(" AND COALESCE(g.$animalSex, '') = :male"), 7);
    // Every column of the work table in its order: the counts where they
    // belong, 0 in the rest.
    QHash<QString, QString> value = {
        {QStringLiteral("RASA"), QStringLiteral("c.RASA")},
        {QStringLiteral("KRAVAPOSLE"), QStringLiteral("SUM(c.K)")},
        {QStringLiteral("JUNICES"), QStringLiteral("SUM(c.JS)")},
        {QStringLiteral("JUNICEO"), QStringLiteral("SUM(c.JO)")},
        {QStringLiteral("JUNADM"), QStringLiteral("SUM(c.JM)")},
        {QStringLiteral("JUNADZ"), QStringLiteral("SUM(c.JZ)")},
        {QStringLiteral("TELADM"), QStringLiteral("SUM(c.TM)")},
        {QStringLiteral("TELADZ"), QStringLiteral("SUM(c.TZ)")},
    };
    if (bullsApart)
        value.insert(QStringLiteral("BIKOVA"), QStringLiteral("SUM(c.B)"));
    if (holding)
        value.insert(QStringLiteral("SH_VLASNIKA"), QStringLiteral("c.GRP"));
    else
        value.insert(QStringLiteral("SH_SLUZBE"), QStringLiteral("c.GRP"));
    const QStringList columns = data::columnNames(target);
    QStringList values;
    for (const QString &column : columns)
        values << value.value(column.toUpper(), QStringLiteral("0"));
    const QString sql = QStringLiteral("INSERT INTO {%1} (%2) SELECT %3 FROM (%4) c GROUP BY c.RASA, c.GRP")
                            .arg(label, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                                 expanded(parts.join(QStringLiteral(" UNION ALL "))));
    QVariantMap bound = this->values();
    bound.insert({{QStringLiteral("r"), reference}, {QStringLiteral("mark"), lastMark}});
    return {sql, bound};
}

// The cows followed over the control year: cows (not heifers) alive now or
// culled within the year, whatever the owner's state, each with her office,
// breed, first calving and culling date. For every day of the year (from the
// calendar table) and every office and breed, the number of those cows that had
// calved by that day and were not culled before it. Each cow is counted over
// one span of days (from her first calving or the year's first day to her
// culling or the year's last day), so the statement sums the spans' starts
// and ends up to each day instead of testing every cow on every day.
data::Result HerdCount::fillTurnover(qint32 from, qint32 to)
{
    if (data::Result r = unfilledRole(); !r)
        return r;
    const CountStatement st = turnoverStatement(from, to);
    return run(m_session, st.sql, st.values);
}

CountStatement HerdCount::turnoverStatement(qint32 from, qint32 to) const
{
    const QString sql = expanded(QStringLiteral(
        "WITH c AS (SELECT g.$animalBreed AS RASA, m.$placeOffice AS SH_SLUZBE, g.$animalStatus AS STATUS,"
        " g.$animalCulled AS DATIM_IZLUCENJA,"
        " (SELECT MIN(p.$birthDate) FROM {$births} p WHERE p.$birthMother = g.$animalIdentifier AND [[p.$birthParity >= 1]]"
        " AND p.$birthDate > 0) AS PRVO"
        " FROM {$animals} g JOIN {$owners} v ON v.$ownerCode = g.$animalOwner"
        " JOIN {$places} m ON m.$placeCode = v.$ownerPlace"
        " WHERE [[g.$animalYoung = 0]] AND (g.$animalStatus <> :culled OR (g.$animalCulled >= :a AND g.$animalCulled <= :b))),"
        " s AS (SELECT SH_SLUZBE, RASA, CASE WHEN PRVO < :a THEN :a ELSE PRVO END AS POCETAK,"
        " CASE WHEN STATUS <> :culled OR DATIM_IZLUCENJA > :b THEN :b ELSE DATIM_IZLUCENJA END AS KRAJ FROM c"
        " WHERE PRVO IS NOT NULL),"
        " e AS (SELECT SH_SLUZBE, RASA, DAN, SUM(N) AS N FROM (SELECT SH_SLUZBE, RASA, POCETAK AS DAN, 1 AS N FROM s"
        " WHERE POCETAK <= KRAJ UNION ALL SELECT SH_SLUZBE, RASA, KRAJ + 1 AS DAN, -1 AS N FROM s WHERE POCETAK <= KRAJ) x"
        " GROUP BY SH_SLUZBE, RASA, DAN)"
        " INSERT INTO {$turnover} (SH_VLASNIKA, SH_SLUZBE, DAN, RASA, STANJE)"
        " SELECT '', k.SH_SLUZBE, d.$calendarDay, k.RASA, COALESCE(SUM(e.N), 0)"
        " FROM (SELECT DISTINCT SH_SLUZBE, RASA FROM c) k CROSS JOIN {$calendar} d"
        " LEFT JOIN e ON e.SH_SLUZBE = k.SH_SLUZBE AND e.RASA = k.RASA AND e.DAN <= d.$calendarDay"
        " WHERE d.$calendarDay >= :a AND d.$calendarDay <= :b"
        " GROUP BY k.SH_SLUZBE, k.RASA, d.$calendarDay"));
    QVariantMap bound = values();
    bound.insert({{QStringLiteral("a"), from}, {QStringLiteral("b"), to}});
    return {sql, bound};
}

data::Result HerdCount::applyFeedingDays()
{
    if (data::Result r = unfilledRole(); !r)
        return r;
    return run(m_session, feedingDaysStatement().sql);
}

CountStatement HerdCount::feedingDaysStatement() const
{
    return {expanded(QStringLiteral("UPDATE {$officeCount} SET HRDANI = COALESCE((SELECT SUM(o.STANJE) FROM {$turnover} o"
                                    " WHERE o.SH_SLUZBE = {$officeCount}.SH_SLUZBE AND o.RASA = {$officeCount}.RASA), 0)")),
            {}};
}

// Cows and bulls of every owner, active or not, alive on the reference day,
// in the office of their owner's place.
data::Result HerdCount::countGrownPerOffice(qint32 reference)
{
    if (data::Result r = unfilledRole(); !r)
        return r;
    const CountStatement st = grownPerOfficeStatement(reference);
    return run(m_session, st.sql, st.values);
}

CountStatement HerdCount::grownPerOfficeStatement(qint32 reference) const
{
    const QString count = QStringLiteral(
        "(SELECT COUNT(*) FROM {$animals} g JOIN {$owners} v ON v.$ownerCode = g.$animalOwner"
        " JOIN {$places} m ON m.$placeCode = v.$ownerPlace WHERE [[g.$animalYoung = 0]] AND g.$animalSex = :%1"
        " AND g.$animalBreed = {$officeCount}.RASA AND m.$placeOffice = {$officeCount}.SH_SLUZBE"
        " AND (g.$animalStatus <> :culled OR g.$animalCulled > :r))");
    QVariantMap bound = values();
    bound.insert(QStringLiteral("r"), reference);
    return {expanded(QStringLiteral("UPDATE {$officeCount} SET KRAVAPOSLE = %1, BIKOVA = %2")
                         .arg(count.arg(QStringLiteral("female")), count.arg(QStringLiteral("male")))),
            bound};
}

data::Result HerdCount::dropEmptyRows()
{
    if (data::Result r = unfilledRole(); !r)
        return r;
    return run(m_session, dropEmptyStatement().sql);
}

CountStatement HerdCount::dropEmptyStatement() const
{
    return {expanded(QStringLiteral("DELETE FROM {$officeCount} WHERE UKUPNO = 0")), {}};
}

data::Result HerdCount::recomputeTotals(bool holding)
{
    if (data::Result r = unfilledRole(); !r)
        return r;
    return run(m_session, totalsStatement(holding).sql);
}

CountStatement HerdCount::totalsStatement(bool holding) const
{
    return {expanded(QStringLiteral("UPDATE {%1} SET UKUPNO = BIKOVA + KRAVAPOSLE + JUNICES + JUNICEO + JUNADM"
                                    " + JUNADZ + TELADM + TELADZ + TOV")
                         .arg(holding ? QStringLiteral("$holdingCount") : QStringLiteral("$officeCount"))),
            {}};
}

QList<CountStatement> HerdCount::officeCountStatements(const ControlYear &year) const
{
    QList<CountStatement> out{categoriesStatement(year.to, false), turnoverStatement(year.from, year.to),
                              feedingDaysStatement()};
    if (m_profile.officeCountsGrownApart)
        out << grownPerOfficeStatement(year.to);
    out << totalsStatement(false);
    if (m_profile.officeCountsGrownApart)
        out << dropEmptyStatement();
    return out;
}

} // namespace cattle::herdcounts
