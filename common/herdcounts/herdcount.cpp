#include "herdcount.h"

#include "platform/core/daynumber.h"
#include "platform/core/workingyear.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QSet>

namespace common::herdcounts {

namespace {

const data::TableDef &tableOf(data::Session &session, const char *label)
{
    return *session.dictionary().table(label);
}

data::Result run(data::Session &session, const QString &sql, const QVariantMap &values = {})
{
    return data::exec(session, sql, values);
}

// The SQL column names of a table's fields, in declaration order.
QStringList columnsOf(const data::TableDef &table)
{
    QStringList out;
    for (int i = 0; i < table.fieldCount; ++i)
        out << QString::fromUtf8(table.fields[i].column ? table.fields[i].column : table.fields[i].name);
    return out;
}

data::Result openWorkTable(data::Session &session, const data::TableDef &table, const QString &name)
{
    session.setName(data::NameVar{table.nameVariable}, name);
    return session.access(table).open();
}

// A table left behind is only noted in the log: the next fill empties or
// creates it again.
void dropWorkTable(data::Session &session, const data::TableDef &table)
{
    if (const data::Result r = session.access(table).drop(); !r)
        qWarning("%s was not dropped: %s", table.label, qPrintable(r.text()));
}

} // namespace

HerdCount::HerdCount(data::Session &session, HerdCountProfile profile)
    : m_session(session), m_profile(std::move(profile))
{
}

ControlYear controlYear(const QString &yearSetting, qint32 today)
{
    int year = yearSetting.trimmed().toInt();
    if (year <= 0)
        year = core::yearOf(today);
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

bool HerdCount::countByOffice(const ControlYear &year)
{
    m_errors.clear();
    bool ok = step(openWorkTable(m_session, tableOf(m_session, "GODOBR"), m_profile.officeTable));
    ok = step(openWorkTable(m_session, tableOf(m_session, "OBRTD"), m_profile.turnoverTable)) && ok;
    if (!ok)
        return false;
    ok = step(ensureCalendar(year.from, year.to)) && ok;
    ok = step(fillCategories(year.to, false)) && ok;
    ok = step(fillTurnover(year.from, year.to)) && ok;
    ok = step(applyFeedingDays()) && ok;
    if (m_profile.officeCountsGrownApart)
        ok = step(countGrownPerOffice(year.to)) && ok;
    ok = step(recomputeTotals(false)) && ok;
    if (m_profile.officeCountsGrownApart)
        ok = step(dropEmptyRows()) && ok;
    return ok;
}

bool HerdCount::countByHolding(qint32 reference, const ControlYear &year)
{
    m_errors.clear();
    if (!step(openWorkTable(m_session, tableOf(m_session, "GODOBRG"), m_profile.holdingTable)))
        return false;
    bool ok = true;
    if (m_profile.holdingFillsCalendar && year.year > 0)
        ok = step(ensureCalendar(year.from, year.to));
    ok = step(fillCategories(reference, true)) && ok;
    ok = step(recomputeTotals(true)) && ok;
    return ok;
}

void HerdCount::dropWorkTables(bool holding)
{
    if (holding) {
        dropWorkTable(m_session, tableOf(m_session, "GODOBRG"));
    } else {
        dropWorkTable(m_session, tableOf(m_session, "GODOBR"));
        dropWorkTable(m_session, tableOf(m_session, "OBRTD"));
    }
}

// The calendar table holds one row per day; the turnover joins it. Only the
// days missing from it are added, in one transaction.
data::Result HerdCount::ensureCalendar(qint32 from, qint32 to)
{
    data::TableAccess &days = m_session.access(tableOf(m_session, "DANI"));
    if (data::Result r = days.open(); !r)
        return r;
    data::Result r;
    const QVariant present = data::scalar(m_session, QStringLiteral("SELECT COUNT(*) FROM {DANI} WHERE DAN = :d"),
                                              {{QStringLiteral("d"), to}}, &r);
    if (!r || present.toLongLong() > 0) {
        days.close();
        return r;
    }
    QSet<qint32> have;
    {
        data::Statement s(m_session, QStringLiteral("SELECT DAN FROM {DANI} WHERE DAN BETWEEN :a AND :b"));
        s.bind(QStringLiteral("a"), from);
        s.bind(QStringLiteral("b"), to);
        if (r = s.exec(); !r) {
            days.close();
            return r;
        }
        while (s.next())
            have.insert(s.value(0).toInt());
    }
    data::Transaction tx(m_session);
    if (!tx.started()) {
        days.close();
        return tx.started();
    }
    for (qint32 d = from; d <= to; ++d) {
        if (have.contains(d))
            continue;
        if (r = run(m_session, QStringLiteral("INSERT INTO {DANI} (DAN) VALUES (:d)"), {{QStringLiteral("d"), d}}); !r) {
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
// A calf or young animal is a calving of a living cow in the register, counted
// under the dam's breed; its age on the reference day decides the category
// (calf: 1 to 183 days, young cattle: 184 to 364 days).
data::Result HerdCount::fillCategories(qint32 reference, bool holding)
{
    const CountStatement st = categoriesStatement(reference, holding);
    return run(m_session, st.sql, st.values);
}

CountStatement HerdCount::categoriesStatement(qint32 reference, bool holding) const
{
    const data::TableDef &target = holding ? tableOf(m_session, "GODOBRG") : tableOf(m_session, "GODOBR");
    const QString label = QString::fromUtf8(target.label);
    const QString group = holding ? QStringLiteral("g.SH_VLASNIKA") : QStringLiteral("m.SH_SLUZBE");
    // The calf marks left out differ between the two counts.
    const QString lastMark = holding ? m_profile.holdingMarkOut : m_profile.officeMarkOut;
    const QString from = QStringLiteral(
        " FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
        " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 AND ");
    auto select = [&](const QString &tables, const QString &where, int category) {
        QStringList values(8, QStringLiteral("0"));
        if (category >= 0)
            values[category] = QStringLiteral("1");
        return QStringLiteral("SELECT g.RASA AS RASA, %1 AS GRP, %2 AS K, %3 AS JS, %4 AS JO, %5 AS JM, %6 AS JZ,"
                              " %7 AS TM, %8 AS TZ, %9 AS B")
                   .arg(group, values[0], values[1], values[2], values[3], values[4], values[5])
                   .arg(values[6], values[7])
               + tables + where;
    };
    const QString calves = QStringLiteral(
        " FROM {Promene} p JOIN {GRLA} g ON g.IDG = p.IDG JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
        " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE v.NEAKTIVAN = 0 AND g.STATUS <> 'I'"
        " AND COALESCE(p.STATUS_T, '') <> 'M' AND COALESCE(p.TOK, '') <> 'P'"
        " AND COALESCE(p.OZNAKA, '') NOT IN ('U', 'I', :mark) AND ");
    const QString male = QStringLiteral("COALESCE(p.POL, '') = 'M'");
    const QString female = QStringLiteral("COALESCE(p.POL, '') <> 'M'");
    // A calf born after the reference day is not counted yet.
    const QString calfAge = holding && m_profile.holdingCountsCalfOfTheDay
                                ? QStringLiteral(":r - p.DATUM_T >= 0 AND :r - p.DATUM_T <= 183")
                                : QStringLiteral(":r - p.DATUM_T > 0 AND :r - p.DATUM_T <= 183");
    const QString youngAge = QStringLiteral(":r - p.DATUM_T > 183 AND :r - p.DATUM_T < 365");
    // Grown animals alive on the reference day: all cows, or bulls apart.
    const QString grown = QStringLiteral("g.JUNICA = 0 AND (g.STATUS <> 'I' OR g.DATIM_IZLUCENJA > :r)");
    const bool bullsApart = holding && m_profile.holdingCountsBulls;
    // Heifers past a year: pregnant, or never inseminated.
    const bool grownApart = !holding && m_profile.officeCountsGrownApart;
    const QString heifer = QStringLiteral("g.JUNICA = 1 AND :r - g.DATUM > 365 AND g.STATUS <> 'I' AND ");
    const QString dated = grownApart ? QString() : QStringLiteral(" AND o.DATUM_O <> 0");
    QStringList parts = {
        select(from, QStringLiteral("%1EXISTS (SELECT 1 FROM {Osemen} o WHERE o.IDG = g.IDG AND o.NALAZ = '+'%2)")
                         .arg(heifer, dated),
               1),
        select(from, QStringLiteral("%1NOT EXISTS (SELECT 1 FROM {Osemen} o WHERE o.IDG = g.IDG%2)").arg(heifer, dated), 2),
        select(calves, youngAge + QStringLiteral(" AND ") + male, 3),
        select(calves, youngAge + QStringLiteral(" AND ") + female, 4),
        select(calves, calfAge + QStringLiteral(" AND ") + male, 5),
        select(calves, calfAge + QStringLiteral(" AND ") + female, 6),
    };
    if (grownApart)   // every breed and office with a living animal of an active owner
        parts << select(from, QStringLiteral("g.STATUS <> 'I'"), -1);
    else
        parts << select(from, grown + (bullsApart ? QStringLiteral(" AND COALESCE(g.POL, '') <> 'M'") : QString()), 0);
    if (bullsApart)
        parts << select(from, grown + QStringLiteral(" AND COALESCE(g.POL, '') = 'M'"), 7);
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
    const QStringList columns = columnsOf(target);
    QStringList values;
    for (const QString &column : columns)
        values << value.value(column.toUpper(), QStringLiteral("0"));
    const QString sql = QStringLiteral("INSERT INTO {%1} (%2) SELECT %3 FROM (%4) c GROUP BY c.RASA, c.GRP")
                            .arg(label, columns.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")),
                                 parts.join(QStringLiteral(" UNION ALL ")));
    return {sql, {{QStringLiteral("r"), reference}, {QStringLiteral("mark"), lastMark}}};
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
    const CountStatement st = turnoverStatement(from, to);
    return run(m_session, st.sql, st.values);
}

CountStatement HerdCount::turnoverStatement(qint32 from, qint32 to) const
{
    const QString sql = QStringLiteral(
        "WITH c AS (SELECT g.RASA AS RASA, m.SH_SLUZBE AS SH_SLUZBE, g.STATUS AS STATUS,"
        " g.DATIM_IZLUCENJA AS DATIM_IZLUCENJA,"
        " (SELECT MIN(p.DATUM_T) FROM {Promene} p WHERE p.IDG = g.IDG AND p.PARITET >= 1 AND p.DATUM_T > 0) AS PRVO"
        " FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
        " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA"
        " WHERE g.JUNICA = 0 AND (g.STATUS <> 'I' OR (g.DATIM_IZLUCENJA >= :a AND g.DATIM_IZLUCENJA <= :b))),"
        " s AS (SELECT SH_SLUZBE, RASA, CASE WHEN PRVO < :a THEN :a ELSE PRVO END AS POCETAK,"
        " CASE WHEN STATUS <> 'I' OR DATIM_IZLUCENJA > :b THEN :b ELSE DATIM_IZLUCENJA END AS KRAJ FROM c"
        " WHERE PRVO IS NOT NULL),"
        " e AS (SELECT SH_SLUZBE, RASA, DAN, SUM(N) AS N FROM (SELECT SH_SLUZBE, RASA, POCETAK AS DAN, 1 AS N FROM s"
        " WHERE POCETAK <= KRAJ UNION ALL SELECT SH_SLUZBE, RASA, KRAJ + 1 AS DAN, -1 AS N FROM s WHERE POCETAK <= KRAJ) x"
        " GROUP BY SH_SLUZBE, RASA, DAN)"
        " INSERT INTO {OBRTD} (SH_VLASNIKA, SH_SLUZBE, DAN, RASA, STANJE)"
        " SELECT '', k.SH_SLUZBE, d.DAN, k.RASA, COALESCE(SUM(e.N), 0)"
        " FROM (SELECT DISTINCT SH_SLUZBE, RASA FROM c) k CROSS JOIN {DANI} d"
        " LEFT JOIN e ON e.SH_SLUZBE = k.SH_SLUZBE AND e.RASA = k.RASA AND e.DAN <= d.DAN"
        " WHERE d.DAN >= :a AND d.DAN <= :b"
        " GROUP BY k.SH_SLUZBE, k.RASA, d.DAN");
    return {sql, {{QStringLiteral("a"), from}, {QStringLiteral("b"), to}}};
}

data::Result HerdCount::applyFeedingDays()
{
    return run(m_session, feedingDaysStatement().sql);
}

CountStatement HerdCount::feedingDaysStatement()
{
    return {QStringLiteral("UPDATE {GODOBR} SET HRDANI = COALESCE((SELECT SUM(o.STANJE) FROM {OBRTD} o"
                           " WHERE o.SH_SLUZBE = {GODOBR}.SH_SLUZBE AND o.RASA = {GODOBR}.RASA), 0)"),
            {}};
}

// Cows and bulls of every owner, active or not, alive on the reference day,
// in the office of their owner's place.
data::Result HerdCount::countGrownPerOffice(qint32 reference)
{
    const CountStatement st = grownPerOfficeStatement(reference);
    return run(m_session, st.sql, st.values);
}

CountStatement HerdCount::grownPerOfficeStatement(qint32 reference)
{
    const QString count = QStringLiteral(
        "(SELECT COUNT(*) FROM {GRLA} g JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
        " JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA WHERE g.JUNICA = 0 AND g.POL = :%1 AND g.RASA = {GODOBR}.RASA"
        " AND m.SH_SLUZBE = {GODOBR}.SH_SLUZBE AND (g.STATUS <> 'I' OR g.DATIM_IZLUCENJA > :r))");
    return {QStringLiteral("UPDATE {GODOBR} SET KRAVAPOSLE = %1, BIKOVA = %2")
                .arg(count.arg(QStringLiteral("cow")), count.arg(QStringLiteral("bull"))),
            {{QStringLiteral("r"), reference}, {QStringLiteral("cow"), QStringLiteral("Ž")},
             {QStringLiteral("bull"), QStringLiteral("M")}}};
}

data::Result HerdCount::dropEmptyRows()
{
    return run(m_session, dropEmptyStatement().sql);
}

CountStatement HerdCount::dropEmptyStatement()
{
    return {QStringLiteral("DELETE FROM {GODOBR} WHERE UKUPNO = 0"), {}};
}

data::Result HerdCount::recomputeTotals(bool holding)
{
    return run(m_session, totalsStatement(holding).sql);
}

CountStatement HerdCount::totalsStatement(bool holding)
{
    return {QStringLiteral("UPDATE {%1} SET UKUPNO = BIKOVA + KRAVAPOSLE + JUNICES + JUNICEO + JUNADM"
                           " + JUNADZ + TELADM + TELADZ + TOV")
                .arg(holding ? QStringLiteral("GODOBRG") : QStringLiteral("GODOBR")),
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

} // namespace common::herdcounts
