/*
 * Turns statements written over role names into SQL for one profile and runs them. planNames
 * builds the dictionary from the profile's tables and field indexes, planSql puts it into a
 * statement, and planExec does the same and then binds and runs the result. No state is kept: the
 * dictionary is built again for each statement, so it follows the profile as it stands at the
 * call.
 */
#include "plansql.h"

#include "matingplanprofile.h"

#include "families/flock/registry/flockprofile.h"
#include "common/roles/rolemap.h"
#include "common/roles/rolesql.h"

#include "platform/data/exec.h"

namespace flock::matingplans::Internal {
using namespace ::common;

// A table is entered under a word that gives its label, a column under a short prefix and its
// role, so a statement can read {$planned} S with S.$sMale beside it. The profile's flock and its
// tables of animals, periods, planned pairings, births, owners and places are dereferenced without
// a check and must be set before the first statement; the work table alone may be null.
QHash<QString, QString> planNames(const MatingPlanProfile &p)
{
    const flock::FlockProfile &f = *p.flock;
    const data::TableDef &a = *f.animals;
    const data::TableDef &n = *p.periods;
    const data::TableDef &s = *p.planned;
    const data::TableDef &b = *f.births;
    QHash<QString, QString> names{
        {QStringLiteral("animals"), label(a)},
        {QStringLiteral("aId"), fieldColumn(a, f.identifier)},
        {QStringLiteral("aTattoo"), fieldColumn(a, f.fields.tattoo)},
        {QStringLiteral("aOwner"), fieldColumn(a, f.owner)},
        {QStringLiteral("aBirth"), fieldColumn(a, f.birth)},
        {QStringLiteral("aCulled"), fieldColumn(a, f.cullingDate)},
        {QStringLiteral("aSex"), fieldColumn(a, f.fields.sex)},
        {QStringLiteral("aBreed"), fieldColumn(a, f.fields.breed)},
        {QStringLiteral("periods"), label(n)},
        {QStringLiteral("pMale"), fieldColumn(n, p.period.male)},
        {QStringLiteral("pYear"), fieldColumn(n, p.period.year)},
        {QStringLiteral("pQuarter"), fieldColumn(n, p.period.quarter)},
        {QStringLiteral("pFrom"), fieldColumn(n, p.period.from)},
        {QStringLiteral("pTo"), fieldColumn(n, p.period.to)},
        {QStringLiteral("pOwner"), fieldColumn(n, p.period.owner)},
        {QStringLiteral("pText"), fieldColumn(n, p.period.description)},
        {QStringLiteral("pPlace"), fieldColumn(n, p.period.place)},
        {QStringLiteral("planned"), label(s)},
        {QStringLiteral("sMale"), fieldColumn(s, p.plan.male)},
        {QStringLiteral("sYear"), fieldColumn(s, p.plan.year)},
        {QStringLiteral("sQuarter"), fieldColumn(s, p.plan.quarter)},
        {QStringLiteral("sFrom"), fieldColumn(s, p.plan.from)},
        {QStringLiteral("sFemale"), fieldColumn(s, p.plan.female)},
        {QStringLiteral("sOwner"), fieldColumn(s, p.plan.owner)},
        {QStringLiteral("sTattoo"), fieldColumn(s, p.plan.tattoo)},
        {QStringLiteral("sNote"), fieldColumn(s, p.plan.note)},
        {QStringLiteral("births"), label(b)},
        {QStringLiteral("bOwner"), fieldColumn(b, f.birthFields.owner)},
        {QStringLiteral("bDamTattoo"), fieldColumn(b, f.birthFields.damTattoo)},
        {QStringLiteral("bDay"), fieldColumn(b, f.birthFields.birth)},
        {QStringLiteral("bDam"), fieldColumn(b, f.birthFields.dam)},
        {QStringLiteral("bSire"), fieldColumn(b, f.birthFields.sire)},
        {QStringLiteral("bType"), fieldColumn(b, f.birthFields.type)},
        {QStringLiteral("bService"), fieldColumn(b, p.birthService)},
        {QStringLiteral("bRegOwner"), fieldColumn(b, p.birthRegisterOwner)},
        {QStringLiteral("owners"), label(*f.owners)},
        {QStringLiteral("oCode"), fieldColumn(*f.owners, f.related.ownerCode)},
        {QStringLiteral("oPlace"), fieldColumn(*f.owners, f.related.ownerPlace)},
        {QStringLiteral("places"), label(*f.places)},
        {QStringLiteral("plCode"), fieldColumn(*f.places, f.related.placeCode)},
    };
    // A negative index means that the profile's places carry no office. $plOffice then has no
    // entry, so a statement that names it, such as the summary by office, needs a profile with the
    // field.
    if (f.related.placeOffice >= 0)
        names.insert(QStringLiteral("plOffice"), fieldColumn(*f.places, f.related.placeOffice));
    // Without a work table the names beginning with w are absent, so statements that use them need
    // a profile that has one.
    if (p.work) {
        const data::TableDef &w = *p.work;
        const WorkFields &wf = p.workFields;
        names.insert(QHash<QString, QString>{{QStringLiteral("work"), label(w)},
                      {QStringLiteral("wMark"), fieldColumn(w, wf.mark)},
                      {QStringLiteral("wId"), fieldColumn(w, wf.id)},
                      {QStringLiteral("wTattoo"), fieldColumn(w, wf.tattoo)},
                      {QStringLiteral("wCategory"), fieldColumn(w, wf.category)},
                      {QStringLiteral("wHerdbook"), fieldColumn(w, wf.herdbook)},
                      {QStringLiteral("wRegister"), fieldColumn(w, wf.registerNumber)},
                      {QStringLiteral("wShow"), fieldColumn(w, wf.show)},
                      {QStringLiteral("wMale"), fieldColumn(w, wf.male)},
                      {QStringLiteral("wDay"), fieldColumn(w, wf.day)},
                      {QStringLiteral("wLast"), fieldColumn(w, wf.lastBirth)}});
    }
    return names;
}

QString planSql(const MatingPlanProfile &profile, const QString &sql)
{
    return withRoles(sql, planNames(profile));
}

// `values` may hold more than the statement uses: fillSummary hands over year, quarter, office and
// owner for every kind, and its summary by male names none of them, so nothing is bound there.
data::Result planExec(data::Session &session, const MatingPlanProfile &profile, const QString &sql,
                      const QVariantMap &values, int *rows)
{
    // The names go in first, so the search below sees the text that will run.
    const QString text = planSql(profile, sql);
    QVariantMap bound;
    // A value counts as named when a colon and its key stand in the text: year is bound if :year
    // is found and dropped otherwise.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        if (text.contains(QLatin1Char(':') + it.key()))
            bound.insert(it.key(), it.value());
    return data::exec(session, text, bound, rows);
}

} // namespace flock::matingplans::Internal
