/*
 * Adds up an owner's flock one animal at a time and works out the averages and per cents when
 * asked. Each add() puts an animal in one of three groups, and the static methods read a group's
 * count, wool and classes. The adults' figures divide sums of their own by the males and females
 * together. The lambs come apart, through countLambs, which asks the database and hands number and
 * weight to setLambs.
 */
#include "flocksummary.h"

#include "common/shows/showsteps_p.h"

#include "platform/data/statement.h"

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

FlockSummary::FlockSummary(QStringList classCodes, QHash<QString, QString> aliases)
    : m_codes(std::move(classCodes)), m_aliases(std::move(aliases))
{
    // percent() and totalPercent() rely on each group having one zeroed counter per class code.
    for (Group *g : {&m_males, &m_females, &m_young})
        g->classes = QList<int>(m_codes.size(), 0);
}

void FlockSummary::add(bool young, bool male, const QString &klass, double wool, double weight, bool lambedThisYear)
{
    ++m_animals;
    if (lambedThisYear)
        ++m_lambed;
    if (!young) {
        m_adultWeight += weight;
        m_adultWool += wool;
    }
    Group &g = young ? m_young : male ? m_males : m_females;
    ++g.count;
    g.wool += wool;
    const QString code = klass.trimmed().toUpper();
    // With the alias "ELITA" to "E", " elita " becomes "ELITA" and counts under "E"; a class
    // without an alias is looked up as it stands.
    const qsizetype c = m_codes.indexOf(m_aliases.value(code, code));
    if (c >= 0)
        ++g.classes[c];
}

double FlockSummary::percent(const Group &group, int classIndex)
{
    return group.count == 0 ? 0 : 100.0 * group.classes.value(classIndex) / group.count;
}

double FlockSummary::totalPercent(const Group &group)
{
    // Stays below 100 when some classes are unknown: of 10 animals with 9 in known classes it
    // gives 90.
    double sum = 0;
    for (int c = 0; c < group.classes.size(); ++c)
        sum += percent(group, c);
    return sum;
}

double FlockSummary::averageWool(const Group &group)
{
    return group.count == 0 ? 0 : group.wool / group.count;
}

double FlockSummary::adultWool() const
{
    const int adults = m_males.count + m_females.count;
    return adults == 0 ? 0 : m_adultWool / adults;
}

double FlockSummary::adultWeight() const
{
    const int adults = m_males.count + m_females.count;
    return adults == 0 ? 0 : m_adultWeight / adults;
}

void FlockSummary::setLambs(int lambs, double weight)
{
    m_lambs = lambs;
    m_lambWeightSum = weight;
}

double FlockSummary::lambWeight() const
{
    return m_lambs == 0 ? 0 : m_lambWeightSum / m_lambs;
}

double FlockSummary::lambsPerLambed() const
{
    return m_lambed == 0 ? 0 : double(m_lambs) / m_lambed;
}

void countLambs(data::Session &session, const LambRoles &r, const QString &owner, int year, FlockSummary &summary)
{
    using steps::t;
    data::Statement st(session, QStringLiteral("SELECT COUNT(*), COALESCE(SUM(B.%1), 0) FROM %2 B WHERE B.%3 = :owner "
                                               "AND B.%4 = :year AND NOT EXISTS (SELECT 1 FROM %5 G WHERE G.%6 = B.%3 "
                                               "AND G.%7 = B.%8 AND (COALESCE(G.%9, 0) <> 0 OR COALESCE(G.%10, 0) <> 0))")
                                    .arg(r.weight, t(r.births), r.birthOwner, r.registerYear, t(r.animals), r.owner, r.tattoo,
                                         r.damTattoo, r.culledDay)
                                    .arg(r.excluded));
    st.bind(QStringLiteral("owner"), owner.trimmed());
    st.bind(QStringLiteral("year"), year);
    // A failed query leaves the summary's lambs as they were.
    if (st.exec() && st.next())
        summary.setLambs(st.value(0).toInt(), st.value(1).toDouble());
}

} // namespace flock::shows
