/*
 * Looks names up in table definitions and rewrites statements over roles into statements over one
 * program's tables and columns. The ExtractSql constructor builds a map from role set and role
 * name to the matching string of the profile, alias() ties a statement's alias to one of those
 * sets, and operator() then replaces the placeholders in two passes, columns first and tables
 * second. Aliases therefore have to be declared before the statement that uses them is translated.
 * The free functions work on a TableDef directly or turn missing roles into a data::Error, and
 * notCulled() supplies a ready condition together with its bound value.
 */
#include "extractsql.h"

#include "common/roles/rolemap.h"
#include "platform/data/tabledef.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;

namespace common::extracts {

// The label is the text that statements carry between braces, as in "{" + labelOf(def) + "}".
QString labelOf(const data::TableDef &table)
{
    return QString::fromLatin1(table.label);
}

QString columnOf(const data::TableDef &table, int field)
{
    Q_ASSERT(field >= 0 && field < table.fieldCount);
    // A field without a column name of its own is stored under its field name; fieldIndexOf()
    // applies the same fallback, so the two agree on what a field is called.
    const data::FieldDef &f = table.fields[field];
    return QString::fromLatin1(f.column ? f.column : f.name);
}

// The search ignores case and the first match wins. The answer is -1 for an unknown name, so
// callers have to test it before using it as an index.
int fieldIndexOf(const data::TableDef &table, const QString &column)
{
    // An empty name is how a profile leaves a role out, so it ends here without a search.
    if (column.isEmpty())
        return -1;
    for (int i = 0; i < table.fieldCount; ++i) {
        const data::FieldDef &f = table.fields[i];
        if (column.compare(QLatin1String(f.column ? f.column : f.name), Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

// Finds a key that can serve a lookup by this one field, which must be the key's first component.
// The first unique key wins, else the first other one, else -1. With key 1 not unique and key 2
// unique, both beginning with the field, the answer is 2; without key 2 it is 1.
int keyBeginningWith(const data::TableDef &table, int field)
{
    int any = -1;
    for (int k = 0; k < table.keyCount; ++k) {
        const data::KeyDef &key = table.keys[k];
        if (key.componentCount < 1 || key.components[0].field != field)
            continue;
        if (key.isUnique())
            return k;
        // Only the first key that is not unique is remembered; the loop goes on, since a unique
        // one may still follow.
        if (any < 0)
            any = k;
    }
    return any;
}

QString filterNameOf(const data::TableDef &table, const QString &column)
{
    const int field = fieldIndexOf(table, column);
    Q_ASSERT(field >= 0);
    // Where assertions are compiled out, an unknown column comes back unchanged instead of
    // indexing the table with -1.
    return field < 0 ? column : filterName(table, field);
}

data::Error missingRole(const QString &role)
{
    return data::Error(data::BackEndError, u"The extract profile names no %1."_s.arg(role));
}

// Gathers the missing names before answering, so one error lists them together, parted by commas,
// and the caller need not repair the profile one role at a time.
data::Result requireRoles(std::initializer_list<std::pair<const char *, const QString *>> roles)
{
    RoleCheck check;
    check.need(roles);
    return check.missing.isEmpty() ? data::Result() : data::Result(missingRole(check.missing.join(u", ")));
}

namespace Internal {

// The map holds pointers into the profile and no copies of its strings, so the profile must
// outlive this object. The role names used as keys here are the ones statements may write in
// brackets.
ExtractSql::ExtractSql(const ExtractProfile &p) : m_profile(p)
{
    const ExtractProfile::Animals &a = p.animals;
    m_roles[u"animals"_s] = {
        {u"table"_s, &a.table}, {u"identifier"_s, &a.identifier}, {u"name"_s, &a.name}, {u"tattoo"_s, &a.tattoo},
        {u"breed"_s, &a.breed}, {u"birth"_s, &a.birth}, {u"serial"_s, &a.serial}, {u"showNumber"_s, &a.showNumber},
        {u"showDay"_s, &a.showDay}, {u"herdBook"_s, &a.herdBook}, {u"registerNumber"_s, &a.registerNumber},
        {u"part"_s, &a.part}, {u"calfRegister"_s, &a.calfRegister}, {u"book"_s, &a.book},
        {u"registerYear"_s, &a.registerYear}, {u"bookNumber"_s, &a.bookNumber}, {u"sire"_s, &a.sire},
        {u"damTattoo"_s, &a.damTattoo}, {u"damHerdBook"_s, &a.damHerdBook}, {u"damPart"_s, &a.damPart},
        {u"dam"_s, &a.dam}, {u"formerDam"_s, &a.formerDam}, {u"owner"_s, &a.owner},
        {u"shortIdentifier"_s, &a.shortIdentifier}, {u"holding"_s, &a.holding}, {u"sex"_s, &a.sex},
        {u"young"_s, &a.young}, {u"status"_s, &a.status}, {u"leftOut"_s, &a.leftOut},
        {u"supplement"_s, &a.supplement}, {u"herdKind"_s, &a.herdKind}, {u"lastCalving"_s, &a.lastCalving},
        {u"pedigree"_s, &a.pedigree}, {u"cullingDay"_s, &a.cullingDay}, {u"cullingReason"_s, &a.cullingReason},
        {u"cullingWay"_s, &a.cullingWay}};
    const ExtractProfile::Sires &s = p.sires;
    m_roles[u"sires"_s] = {{u"table"_s, &s.table}, {u"herdBook"_s, &s.herdBook},
                           {u"centralHerdBook"_s, &s.centralHerdBook}, {u"name"_s, &s.name},
                           {u"centralKey"_s, &s.centralKey}, {u"identifier"_s, &s.identifier}};
    // The three event tables share one layout and so one builder. Its parameter must stay a
    // reference: the addresses taken here have to be those of the profile's members, not of a copy
    // that ends with the call.
    const auto events = [](const ExtractProfile::Events &e) {
        return QHash<QString, const QString *>{{u"table"_s, &e.table}, {u"animal"_s, &e.animal}, {u"day"_s, &e.day},
                                               {u"parity"_s, &e.parity}, {u"sire"_s, &e.sire},
                                               {u"finding"_s, &e.finding}, {u"offspring"_s, &e.offspring},
                                               {u"offspringSex"_s, &e.offspringSex},
                                               {u"offspringStatus"_s, &e.offspringStatus}, {u"mark"_s, &e.mark},
                                               {u"row"_s, &e.row}};
    };
    m_roles[u"calvings"_s] = events(p.calvings);
    m_roles[u"inseminations"_s] = events(p.inseminations);
    m_roles[u"matings"_s] = events(p.matings);
    m_roles[u"lactations"_s] = {{u"table"_s, &p.lactations.table}, {u"animal"_s, &p.lactations.animal},
                                {u"number"_s, &p.lactations.number}, {u"sire"_s, &p.lactations.sire},
                                {u"dam"_s, &p.lactations.dam}};
    const ExtractProfile::Owners &o = p.owners;
    m_roles[u"owners"_s] = {{u"table"_s, &o.table}, {u"code"_s, &o.code}, {u"name"_s, &o.name}, {u"place"_s, &o.place},
                            {u"address"_s, &o.address}, {u"holdingNumber"_s, &o.holdingNumber},
                            {u"inactive"_s, &o.inactive}, {u"keepsKind"_s, &o.keepsKind}};
    m_roles[u"places"_s] = {{u"table"_s, &p.places.table}, {u"code"_s, &p.places.code}, {u"name"_s, &p.places.name},
                            {u"office"_s, &p.places.office}};
    m_roles[u"offices"_s] = {{u"table"_s, &p.offices.table}, {u"code"_s, &p.offices.code},
                             {u"number"_s, &p.offices.number}, {u"name"_s, &p.offices.name}};
    const ExtractProfile::Holdings &h = p.holdings;
    m_roles[u"holdings"_s] = {{u"table"_s, &h.table}, {u"owner"_s, &h.owner}, {u"holding"_s, &h.holding},
                              {u"address"_s, &h.address}, {u"place"_s, &h.place}};
    const ExtractProfile::Work300 &w = p.work300;
    m_roles[u"work300"_s] = {
        {u"table"_s, &w.table}, {u"number"_s, &w.number}, {u"identifier"_s, &w.identifier}, {u"name"_s, &w.name},
        {u"tattoo"_s, &w.tattoo}, {u"herdBook"_s, &w.herdBook}, {u"part"_s, &w.part}, {u"birth"_s, &w.birth},
        {u"calfRegister"_s, &w.calfRegister}, {u"showNumber"_s, &w.showNumber}, {u"sire"_s, &w.sire},
        {u"sireName"_s, &w.sireName}, {u"sireId"_s, &w.sireId}, {u"damTattoo"_s, &w.damTattoo}, {u"dam"_s, &w.dam},
        {u"damHerdBook"_s, &w.damHerdBook}, {u"damPart"_s, &w.damPart}, {u"sex"_s, &w.sex},
        {u"lastCalving"_s, &w.lastCalving}, {u"lastInsemination"_s, &w.lastInsemination},
        {u"offspring"_s, &w.offspring}, {u"breed"_s, &w.breed}, {u"owner"_s, &w.owner},
        {u"holdingNumber"_s, &w.holdingNumber}, {u"ownerName"_s, &w.ownerName}, {u"address"_s, &w.address},
        {u"place"_s, &w.place}, {u"holding"_s, &w.holding}, {u"holdingAddress"_s, &w.holdingAddress},
        {u"holdingPlace"_s, &w.holdingPlace}};
}

// Returns the object itself so that declarations can be chained. Declaring the same alias again
// replaces its earlier role set.
ExtractSql &ExtractSql::alias(const QString &alias, const QString &roles)
{
    Q_ASSERT(m_roles.contains(roles));
    m_aliases.insert(alias, roles);
    return *this;
}

// With g declared for "animals", the role young on a column X and the animal table labelled L,
// "SELECT [g.young|0] FROM {animals} g" becomes "SELECT g.X FROM {L} g". If young is empty in the
// profile, the column turns into 0.
QString ExtractSql::operator()(const QString &sql) const
{
    // The third group is the fallback after the bar. Whether it took part matters as well as its
    // text: "[g.x|]" falls back to nothing at all, while "[g.x]" falls back to the empty literal
    // ''.
    static const QRegularExpression role(u"\\[(\\w+)\\.(\\w+)(?:\\|([^\\]]*))?\\]"_s);
    static const QRegularExpression table(u"\\{(\\w+)\\}"_s);
    QString out;
    qsizetype at = 0;
    for (const QRegularExpressionMatch &m : role.globalMatch(sql)) {
        out += QStringView(sql).mid(at, m.capturedStart() - at);
        at = m.capturedEnd();
        const QString owner = m.captured(1);
        // A name that was not declared as an alias is looked up as a role set itself, and its
        // column is then written without a prefix.
        const bool aliased = m_aliases.contains(owner);
        const auto roles = m_roles.constFind(aliased ? m_aliases.value(owner) : owner);
        const QString *column = roles != m_roles.cend() ? roles->value(m.captured(2)) : nullptr;
        Q_ASSERT_X(column, "ExtractSql", qPrintable(m.captured(0)));
        // An alias of a table the profile leaves out reads every column as its fallback.
        const bool absent = aliased && roles->value(u"table"_s)->isEmpty();
        if (!column)
            out += m.captured(0);
        else if (column->isEmpty() || absent)
            out += m.hasCaptured(3) ? m.captured(3) : u"''"_s;
        else
            out += aliased ? owner + u'.' + *column : *column;
    }
    out += QStringView(sql).mid(at);
    // The tables: a role set's table, or one of the engine's own.
    const QHash<QString, const QString *> own{{u"sent"_s, &m_profile.sent}, {u"firstCalvers"_s, &m_profile.firstCalvers},
                                              {u"orderHead"_s, &m_profile.orderHead},
                                              {u"orderLines"_s, &m_profile.orderLines},
                                              {u"certified"_s, &m_profile.certified},
                                              {u"pedigreeHead"_s, &m_profile.pedigreeHead},
                                              {u"pedigreeItems"_s, &m_profile.pedigreeItems}};
    QString done;
    // Positions now count in the result of the first pass, so the copying starts again from its
    // beginning.
    at = 0;
    for (const QRegularExpressionMatch &m : table.globalMatch(out)) {
        const QString name = m.captured(1);
        const QString *label = own.value(name);
        // The single tables listed above are tried first; a role set's "table" entry is the second
        // choice.
        if (!label && m_roles.contains(name))
            label = m_roles.value(name).value(u"table"_s);
        // Skipping leaves `at` where it was, so the braces and their content are copied unchanged
        // with the next piece or with the tail after the loop.
        if (!label || label->isEmpty())
            continue;   // a label already, or a table the statement refuses below
        done += QStringView(out).mid(at, m.capturedStart() - at);
        done += u'{' + *label + u'}';
        at = m.capturedEnd();
    }
    done += QStringView(out).mid(at);
    return done;
}

// The caller must bind what is put into `values` along with its own parameters. COALESCE counts an
// animal whose status is NULL as not culled; a bare comparison with NULL would drop its row. An
// empty alias gives the bare column.
QString notCulled(const ExtractProfile &profile, QVariantMap &values, const QString &alias)
{
    // The condition that holds for any row can still be joined with AND, and `values` stays
    // untouched, so no value is bound without its placeholder.
    if (profile.animals.status.isEmpty() || profile.culledStatus.isEmpty())
        return u"1 = 1"_s;
    values.insert(u"x_culled"_s, profile.culledStatus);
    return u"COALESCE(%1%2, '') <> :x_culled"_s.arg(alias.isEmpty() ? QString() : alias + u'.', profile.animals.status);
}

} // namespace Internal

} // namespace common::extracts
