/*
 * Builds ordered lists of LinkStatement from a program's declaration, turns each into one UPDATE
 * over a target O and a source A, and runs them one after another. The order within a list
 * matters: the parents' identifiers are written early because later statements find the parent's
 * row by them. A statement whose source is not unique reads it through a subquery grouped by
 * target, and the same subquery with the opposite HAVING counts the targets left alone. partsOf
 * supplies the join and the conditions to every form, so the update and its count cannot drift
 * apart.
 */
#include "pedigreelink.h"

#include "ancestorpositions.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

using namespace Qt::StringLiterals;

namespace common {

namespace {

using ancestry::LetterOrder;
using ancestry::positions;

} // namespace

// The name is compared without case. An unknown column stops a debug build at the assertion; with
// assertions off it passes for a column that is not text, and blankOf then gives it 0.
bool isTextColumn(const data::TableDef &table, const QString &column)
{
    for (int i = 0; i < table.fieldCount; ++i) {
        const data::FieldDef &f = table.fields[i];
        if (column.compare(QLatin1String(f.column), Qt::CaseInsensitive) != 0)
            continue;
        switch (f.type) {
        case data::FieldType::String:
        case data::FieldType::CString:
        case data::FieldType::PString:
        case data::FieldType::Memo:
            return true;
        default:
            return false;
        }
    }
    Q_ASSERT_X(false, "pedigreelink", qPrintable(u"no column "_s + column));
    return false;
}

namespace {

// The literal has to suit the column's type, since it is both the COALESCE fallback and the value
// compared with: a text column X gives COALESCE(O.X, '') = '', a numeric one COALESCE(O.X, 0) = 0.
// NULL and blank therefore count as the same emptiness.
QString blankOf(const data::TableDef &table, const QString &column)
{
    return isTextColumn(table, column) ? u"''"_s : u"0"_s;
}

// A column with NULL read as its blank.
QString valueOf(const data::TableDef &table, const QString &alias, const QString &column)
{
    return u"COALESCE(%1.%2, %3)"_s.arg(alias, column, blankOf(table, column));
}

QString isEmpty(const data::TableDef &table, const QString &alias, const QString &column)
{
    return valueOf(table, alias, column) + u" = "_s + blankOf(table, column);
}

// One name per key component, in key order; linkSql numbers them k0, k1 and so on. The table must
// have a primary key, because the index found is used on keys directly.
QStringList primaryColumns(const data::TableDef &table)
{
    QStringList out;
    const int pk = table.primaryKey();
    Q_ASSERT(pk >= 0);
    const data::KeyDef &key = table.keys[pk];
    for (int c = 0; c < key.componentCount; ++c)
        out << QString::fromLatin1(table.fields[key.components[c].field].column);
    return out;
}

// What both forms of a statement share: the join's condition over O and A,
// and the target's own conditions.
struct Parts
{
    QStringList on;
    QStringList where;
};

Parts partsOf(const data::Session &session, const LinkStatement &s)
{
    const QString collation = session.dialect().noCaseCollation();
    Parts p;
    for (const auto &[source, target] : s.keys) {
        p.on << u"A.%1 = O.%2 %3"_s.arg(source, target, collation);
        // Keeps a blank key from joining every source row that is blank too. NULL <> '' is not
        // true either, so a NULL key drops out in the same way.
        p.where << u"O.%1 <> ''"_s.arg(target);
    }
    // These pairs get no test against '', so two blank values do join.
    for (const auto &[source, target] : s.alike)
        p.on << u"A.%1 = O.%2 %3"_s.arg(source, target, collation);
    if (!s.extra.isEmpty())
        p.on << s.extra;
    for (const QString &t : s.emptyTargets)
        p.where << isEmpty(*s.target, u"O"_s, t);
    // COALESCE keeps the rows without a note: NULL NOT LIKE a pattern is not true, and they would
    // be lost.
    if (!s.notStartingColumn.isEmpty())
        p.where << u"COALESCE(O.%1, '') %2 :notStarting"_s.arg(s.notStartingColumn, session.dialect().notLike());
    return p;
}

QString table(const data::TableDef &t)
{
    return u"{%1}"_s.arg(QLatin1String(t.label));
}

// The grouped source: one row per target, with each copied value where the
// target's rows agree on it (`agree`) or the targets whose rows disagree.
QString grouped(const data::Session &session, const LinkStatement &s, bool agree, const QStringList &select)
{
    // Grouping by the target's primary key folds all source rows joined to one target into one
    // group, so the caller's select list may hold only those key columns and aggregates.
    const Parts p = partsOf(session, s);
    QStringList group, same;
    for (const QString &k : primaryColumns(*s.target))
        group << u"O."_s + k;
    // valueOf never yields NULL, so the two HAVING forms are exact opposites: 7 and 7 agree, 7 and
    // 9 do not, nor do 7 and a blank. One disagreeing column is enough to leave the whole target
    // unwritten, its other copied columns included.
    for (const auto &copy : s.copies) {
        const QString v = valueOf(*s.source, u"A"_s, copy.second);
        same << (agree ? u"MIN(%1) = MAX(%1)"_s : u"MIN(%1) <> MAX(%1)"_s).arg(v);
    }
    QString sql = u"SELECT %1 FROM %2 AS O JOIN %3 AS A ON %4"_s.arg(select.join(u", "_s), table(*s.target),
                                                                    table(*s.source), p.on.join(u" AND "_s));
    if (!p.where.isEmpty())
        sql += u" WHERE "_s + p.where.join(u" AND "_s);
    sql += u" GROUP BY "_s + group.join(u", "_s) + u" HAVING "_s + same.join(agree ? u" AND "_s : u" OR "_s);
    return sql;
}

LinkStatement ownStatement(const PedigreeLinkDeclaration &d, const QString &mark)
{
    LinkStatement s;
    s.mark = mark;
    s.target = d.animals;
    s.source = d.animals;
    return s;
}

// A list shorter than the run is no error: index 2 without a declared mark gives "# 3 ".
QString markAt(const QStringList &marks, int i)
{
    return i < marks.size() ? marks.at(i) : u"# %1 "_s.arg(i + 1);
}

// The parent on a side found by tattoo within the owner.
void byTattoo(LinkStatement &s, const PedigreeLinkDeclaration &d, bool sire)
{
    // Both pairs are keys, so an animal with a blank owner or a blank parent's tattoo finds no
    // parent here.
    s.keys = {{d.tattoo, sire ? d.sireTattoo : d.damTattoo}, {d.owner, d.owner}};
}

// The parent on a side found by its identifier.
void byId(LinkStatement &s, const PedigreeLinkDeclaration &d, bool sire)
{
    // The animal's identifier is unique, so at most one parent row joins and linkSql can do
    // without the grouping.
    s.keys = {{d.id, (sire ? u"O"_s : u"M"_s) + d.idSuffix}};
    s.uniqueSource = true;
}

// The young animal's row of the birth register.
LinkStatement fromRegister(const PedigreeLinkDeclaration &d, const QString &mark, bool sire)
{
    LinkStatement s;
    s.mark = mark;
    s.target = d.animals;
    s.source = d.births;
    s.keys = {{d.birthYoung, d.id}};
    const QString target = (sire ? u"O"_s : u"M"_s) + d.idSuffix;
    s.copies = {{target, sire ? d.birthSire : d.birthDam}};
    // Set in either mode: pedigreeLinkStatements clears it again when overwriting, while
    // idStatements relies on it.
    s.emptyTargets = {target};
    return s;
}

LinkStatement parentIdByTattoo(const PedigreeLinkDeclaration &d, const QString &mark, bool sire, LinkMode mode)
{
    LinkStatement s = ownStatement(d, mark);
    byTattoo(s, d, sire);
    const QString target = (sire ? u"O"_s : u"M"_s) + d.idSuffix;
    s.copies = {{target, d.id}};
    if (mode == LinkMode::Fill)
        s.emptyTargets = {target};
    return s;
}

} // namespace

// The mark lambda takes its index from the size of the list, so a statement's mark is asked for
// only after the one before it has been appended.
QList<LinkStatement> pedigreeLinkStatements(const PedigreeLinkDeclaration &d, LinkMode mode)
{
    QList<LinkStatement> out;
    auto mark = [&] { return markAt(d.linkMarks, int(out.size())); };
    const bool fill = mode == LinkMode::Fill;

    out << fromRegister(d, mark(), true);
    out << fromRegister(d, mark(), false);
    // The sire's and the dam's register statements share one step of progress. runLinkStatements
    // does not read this flag and calls `before` for both.
    out.last().advances = false;

    for (const bool sire : {true, false}) {
        const QString side = sire ? u"O"_s : u"M"_s;
        // Follows the register on purpose of order: when filling, the tattoo serves only animals
        // the register gave no parent; when overwriting, a parent found by tattoo replaces the
        // register's.
        out << parentIdByTattoo(d, mark(), sire, mode);
        for (const PedigreeLinkDeclaration::ParentDatum &datum : d.parentData) {
            if (datum.damOnly && sire)
                continue;
            // One statement per datum, so parents that disagree on one figure do not hold back the
            // others, and each column gets its own test for emptiness when filling.
            LinkStatement s = ownStatement(d, mark());
            byTattoo(s, d, sire);
            s.copies = {{side + datum.suffix, datum.own}};
            out << s;
        }
    }

    // The parent's tattoo block moves one generation out: its sire's and
    // dam's tattoos as entered, then its own positions.
    for (const bool sire : {true, false}) {
        const QString side = sire ? u"O"_s : u"M"_s;
        LinkStatement s = ownStatement(d, mark());
        byTattoo(s, d, sire);
        for (const QString &p : positions(1, d.tattooDepth - 1)) {
            // An animal keeps its parents' tattoos in the entered columns and the farther
            // ancestors under their position letters. On the sire's side, position M copies his
            // damTattoo into OM, and MO copies his MO into OMO.
            const QString source = p == u"O"_s ? d.sireTattoo : p == u"M"_s ? d.damTattoo : p;
            s.copies << qMakePair(side + p, source);
        }
        // Only the two grandparents are tested. If either is filled the block is skipped whole; if
        // both are empty, the deeper positions are written whatever they hold.
        s.emptyTargets = {side + u"O"_s, side + u"M"_s};
        out << s;
    }

    // Joins on the parent's identifier in O or M plus the suffix, which the statements above have
    // just written, so this loop cannot move before them. With the suffix "_ID", the sire's M_ID
    // goes to OM_ID.
    for (const bool sire : {true, false}) {
        const QString side = sire ? u"O"_s : u"M"_s;
        LinkStatement s = ownStatement(d, mark());
        byId(s, d, sire);
        for (const QString &p : positions(1, d.tattooDepth - 2))
            s.copies << qMakePair(side + p + d.idSuffix, p + d.idSuffix);
        s.emptyTargets = {side + u"O"_s + d.idSuffix, side + u"M"_s + d.idSuffix};
        out << s;
    }

    for (const QString &attribute : d.ancestorData) {
        for (const bool sire : {true, false}) {
            const QString side = sire ? u"O"_s : u"M"_s;
            for (const QString &p : positions(1, d.tattooDepth - 2, sire ? LetterOrder::SireFirst : LetterOrder::DamFirst)) {
                // Each position and attribute is a statement of its own, so one filled ancestor
                // does not block the rest.
                LinkStatement s = ownStatement(d, mark());
                byId(s, d, sire);
                s.copies = {{side + p + attribute, p + attribute}};
                out << s;
            }
        }
    }

    // Applies the mode in one place. Overwriting drops the limits set above; filling gives a
    // statement without a limit its first target column, which is its only one for the data
    // statements.
    for (LinkStatement &s : out) {
        if (!fill)
            s.emptyTargets.clear();
        else if (s.emptyTargets.isEmpty())
            s.emptyTargets = {s.copies.first().first};
    }
    return out;
}

// The marks come from parentIdMarks, 0 for the sire and 1 for the dam. Overwrite leaves
// emptyTargets unset, so an identifier already present is replaced.
QList<LinkStatement> parentIdStatements(const PedigreeLinkDeclaration &d)
{
    return {parentIdByTattoo(d, markAt(d.parentIdMarks, 0), true, LinkMode::Overwrite),
            parentIdByTattoo(d, markAt(d.parentIdMarks, 1), false, LinkMode::Overwrite)};
}

QList<LinkStatement> idStatements(const PedigreeLinkDeclaration &d)
{
    QList<LinkStatement> out;
    auto mark = [&] { return markAt(d.idMarks, int(out.size())); };

    // The register's dams: the candidate of the row's breed born long enough
    // before the birth, of the row's owner, of the owner the register keeps,
    // then of any owner.
    auto dam = [&](const QString &ownerColumn) {
        LinkStatement s;
        s.mark = mark();
        s.target = d.births;
        s.source = d.animals;
        s.keys = {{d.tattoo, d.birthDamTattoo}};
        if (!ownerColumn.isEmpty())
            s.keys << qMakePair(d.owner, ownerColumn);
        s.alike = {{d.breed, d.birthBreed}};
        // The comparison is strict: with damAgeDays 300, a dam born on day 1000 fits a birth on
        // day 1301 but not one on day 1300.
        s.extra = u"A.%1 + :damAge < O.%2"_s.arg(d.birth, d.birthDay);
        s.values = {{u"damAge"_s, d.damAgeDays}};
        s.copies = {{d.birthDam, d.id}};
        return s;
    };
    // The only pass that overwrites. The two after it write just the rows whose dam is still
    // blank, so a match within the row's own owner wins over the wider searches.
    out << dam(d.birthOwner);
    LinkStatement byRegisterOwner = dam(d.birthRegisterOwner);
    byRegisterOwner.emptyTargets = {d.birthDam};
    out << byRegisterOwner;
    LinkStatement anyOwner = dam(QString());
    anyOwner.emptyTargets = {d.birthDam};
    anyOwner.notStartingColumn = d.birthNote;
    // A mark "X" becomes the pattern "X%". An empty mark would give "%", which matches every note
    // and leaves this pass with no rows.
    anyOwner.values.insert(u"notStarting"_s, d.foreignMark + u'%');
    out << anyOwner;

    out << fromRegister(d, mark(), true);
    out << fromRegister(d, mark(), false);
    out.last().advances = false;
    out << parentIdByTattoo(d, mark(), true, LinkMode::Fill);
    out << parentIdByTattoo(d, mark(), false, LinkMode::Fill);

    // Looks each ancestor up directly by the tattoo in its position field, within the animal's
    // owner, not through the parent's row. One-letter positions are left out because the two
    // statements above cover the parents.
    for (const QString &p : positions(2, d.tattooDepth - 1)) {
        LinkStatement s = ownStatement(d, mark());
        s.keys = {{d.tattoo, p}, {d.owner, d.owner}};
        s.copies = {{p + d.idSuffix, d.id}};
        s.emptyTargets = {p + d.idSuffix};
        out << s;
    }
    return out;
}

QString linkSql(const data::Session &session, const LinkStatement &s)
{
    const data::Dialect &dialect = session.dialect();
    QStringList set;
    if (s.uniqueSource) {
        const Parts p = partsOf(session, s);
        // With at most one source row per target, the join's and the target's conditions can go
        // straight into the update.
        for (const auto &[target, source] : s.copies)
            set << target + u" = "_s + valueOf(*s.source, u"A"_s, source);
        return dialect.update(table(*s.target), u"O"_s, set.join(u", "_s), (p.on + p.where).join(u" AND "_s),
                              table(*s.source) + u" AS A"_s);
    }
    QStringList select, match;
    const QStringList keys = primaryColumns(*s.target);
    for (int i = 0; i < keys.size(); ++i) {
        select << u"O.%1 AS k%2"_s.arg(keys.at(i)).arg(i);
        match << u"X.k%1 = O.%2"_s.arg(i).arg(keys.at(i));
    }
    // The index i ties the two lists together: the subquery's v0 is what SET assigns to the first
    // target column. MIN only picks the common value, since the groups let through have equal MIN
    // and MAX.
    for (int i = 0; i < s.copies.size(); ++i) {
        select << u"MIN(%1) AS v%2"_s.arg(valueOf(*s.source, u"A"_s, s.copies.at(i).second)).arg(i);
        set << u"%1 = X.v%2"_s.arg(s.copies.at(i).first).arg(i);
    }
    return dialect.update(table(*s.target), u"O"_s, set.join(u", "_s), match.join(u" AND "_s),
                          u"("_s + grouped(session, s, true, select) + u") X"_s);
}

// An empty string means there is nothing to count, so callers must not execute it.
QString ambiguitySql(const data::Session &session, const LinkStatement &s)
{
    if (s.uniqueSource)
        return {};
    QStringList select;
    for (const QString &k : primaryColumns(*s.target))
        select << u"O."_s + k;
    return u"SELECT COUNT(*) FROM ("_s + grouped(session, s, false, select) + u") X"_s;
}

LinkOutcome runLinkStatements(data::Session &session, const QList<LinkStatement> &statements,
                              const std::function<void(int)> &before,
                              const std::function<void(const LinkStatement &, const data::Result &)> &failed)
{
    LinkOutcome out;
    for (int i = 0; i < statements.size(); ++i) {
        const LinkStatement &s = statements.at(i);
        if (before)
            before(i);
        data::Statement update(session, linkSql(session, s));
        update.bind(s.values);
        if (const data::Result r = update.exec(); !r) {
            // The count is skipped for a failed update, so its targets are not reported as
            // ambiguous.
            ++out.failures;
            if (failed)
                failed(s, r);
            continue;
        }
        if (s.uniqueSource)
            continue;
        data::Statement count(session, ambiguitySql(session, s));
        count.bind(s.values);
        // A count that cannot be read adds nothing to the sum and is not told as a failure.
        if (count.exec() && count.next())
            out.ambiguous += count.value(0).toLongLong();
    }
    return out;
}

} // namespace common
