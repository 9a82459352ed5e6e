/*
 * Builds SQL that counts, per boar in the register, his matings and the litters he sired, each
 * within its own date range. One query groups the matings; a second wraps it as a subquery and
 * joins the litter counts to it. The caller's joins and conditions go into the text as they stand,
 * while dates travel as named placeholders that a separate step binds on the statement.
 */
#include "boarcounting.h"

#include "svinje/frame/samekey.h"

#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// Parentheses keep an OR inside the caller's condition from escaping the date range: "A OR B"
// becomes " AND (A OR B)".
QString where(const QString &condition)
{
    return condition.isEmpty() ? QString() : u" AND ("_s + condition + u')';
}

} // namespace

// The inner join to the register drops matings whose boar is not in it. The key comparisons are
// filled in before the caller's joins and condition are appended, so a % in those is left alone.
QString boarMatings(const data::Dialect &d, const BoarCounting &c)
{
    // A sow at the mating: any litter of hers dated on or before it, her
    // earliest one then too. A boar is counted as the register holds him,
    // whatever letters his matings write him in.
    return u"SELECT b.SH_ODG AS ODG, b.TETOVIR AS TET, MIN(COALESCE(b.RASA, '')) AS RASA, MIN(b.HB) AS HB, "
           "SUM(CASE WHEN EXISTS (SELECT 1 FROM {SPRAS} f WHERE %1 AND %2 AND f.DATUM <= p.DATUM) THEN 1 ELSE 0 END) "
           "AS K_OSEM, COUNT(*) AS UK_OSEM FROM {PRIPUST} p JOIN {SVINJE} b ON %3 AND %4 "_s
               .arg(sameKey(d, u"f.SH_VLAM"_s, u"p.SH_V"_s), sameKey(d, u"f.TETOVIRM"_s, u"p.TETOVIR_K"_s),
                    sameKey(d, u"b.SH_ODG"_s, u"p.SH_O"_s), sameKey(d, u"b.TETOVIR"_s, u"p.TETOVIR_O"_s))
           + c.matingJoins + u" WHERE p.DATUM >= :matingsFrom AND p.DATUM <= :matingsTo"_s + where(c.matingCondition)
           + u" GROUP BY b.SH_ODG, b.TETOVIR"_s;
}

// Matings lead the LEFT JOIN: a boar with matings but no litters in range shows zeros, and one
// with litters but no matings in range is absent. Five litters, two of them with LEGLO 1, give
// UK_OPR 5, N_OPR 2 and K_OPR 3; a null LEGLO falls among the K_ figures.
QString boarCounts(const data::Dialect &d, const BoarCounting &c)
{
    const QString matings = boarMatings(d, c);
    const QString litters =
        u"SELECT b.SH_ODG AS ODG, b.TETOVIR AS TET, COUNT(*) AS UK_OPR, "
        "SUM(CASE WHEN s.LEGLO = 1 THEN 1 ELSE 0 END) AS N_OPR, "
        "SUM(CASE WHEN s.LEGLO = 1 THEN COALESCE(s.ZIVIH, 0) ELSE 0 END) AS N_Z, "
        "SUM(CASE WHEN s.LEGLO = 1 THEN COALESCE(s.MRTVIH, 0) ELSE 0 END) AS N_M, "
        "SUM(CASE WHEN s.LEGLO = 1 THEN 0 ELSE COALESCE(s.ZIVIH, 0) END) AS K_Z, "
        "SUM(CASE WHEN s.LEGLO = 1 THEN 0 ELSE COALESCE(s.MRTVIH, 0) END) AS K_M "
        "FROM {SPRAS} s JOIN {SVINJE} b ON %1 AND %2 "_s
            .arg(sameKey(d, u"b.SH_ODG"_s, u"s.SH_VLAO"_s), sameKey(d, u"b.TETOVIR"_s, u"s.TETOVIRO"_s))
        + c.litterJoins + u" WHERE s.DATUM >= :littersFrom AND s.DATUM <= :littersTo"_s + where(c.litterCondition)
        + u" GROUP BY b.SH_ODG, b.TETOVIR"_s;
    return u"SELECT m.ODG, m.TET, m.RASA, m.HB, m.K_OSEM, m.UK_OSEM, COALESCE(l.UK_OPR, 0) AS UK_OPR, "
           "COALESCE(l.N_OPR, 0) AS N_OPR, COALESCE(l.UK_OPR - l.N_OPR, 0) AS K_OPR, COALESCE(l.K_Z, 0) AS K_Z, "
           "COALESCE(l.K_M, 0) AS K_M, COALESCE(l.N_Z, 0) AS N_Z, COALESCE(l.N_M, 0) AS N_M FROM ("_s
           + matings + u") m LEFT JOIN ("_s + litters + u") l ON l.ODG = m.ODG AND l.TET = m.TET"_s;
}

// The names must match the placeholders written into the query text; the mating query alone holds
// only the two mating dates.
void bindBoarCounting(data::Statement &st, const BoarCounting &c)
{
    st.bind({{u"matingsFrom"_s, c.matingsFrom}, {u"matingsTo"_s, c.matingsTo}, {u"littersFrom"_s, c.littersFrom},
             {u"littersTo"_s, c.littersTo}});
    st.bind(c.values);
}

} // namespace svinje
