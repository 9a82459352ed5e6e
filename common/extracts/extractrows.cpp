/*
 * Turns animal records into extract lines, writes those lines to a central table and reads sent
 * lines back. The SELECT texts over the animal tables are written with roles such as [g.owner] and
 * {animals}, which ExtractSql replaces by the profile's own names, so one text serves different
 * table layouts. extractLines picks the filter, readExtractLines runs the query and shapes each
 * line, and withBullMatings then adjusts the males. sendExtract stores a finished list under a
 * mark drawn for that send, and sentLines finds the rows again by organisation and mark. Failures
 * travel as data::Result values, so a caller has to look at the result as well as the list.
 */
#include "extractrows.h"
#include "extractsql.h"
#include "sqltables.h"

#include "platform/core/clippedtext.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>

namespace common::extracts {

namespace {

// Cuts white space at the end and keeps it at the start: "AB 12  " becomes "AB 12" and " 12" stays
// as it is. Identifiers are used as hash keys and compared with "-" further on, so padded and
// unpadded values have to come out alike here.
QString clip(const QString &t)
{
    QString s = t;
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// Only the number is raised to upper case, so two has to be given as exactly two capital letters;
// a longer or lower-case one would match nothing.
bool startsWith(const QString &number, const char *two)
{
    return number.left(2).toUpper() == QLatin1String(two);
}

// The statement text over the lines' aliases: g the animal, d its dam, b its sire, v its owner,
// m the owner's place, s the place's office, h the holding, o an insemination, p and q calvings.
Internal::ExtractSql lineSql(const ExtractProfile &profile)
{
    // The aliases set here are the ones the role texts in this file rely on. Animals appear twice,
    // as g and d, and calvings twice, as p and q, because one statement reads both at once under
    // different conditions.
    Internal::ExtractSql sql(profile);
    sql.alias(QStringLiteral("g"), QStringLiteral("animals")).alias(QStringLiteral("d"), QStringLiteral("animals"));
    sql.alias(QStringLiteral("b"), QStringLiteral("sires")).alias(QStringLiteral("v"), QStringLiteral("owners"));
    sql.alias(QStringLiteral("m"), QStringLiteral("places")).alias(QStringLiteral("s"), QStringLiteral("offices"));
    sql.alias(QStringLiteral("h"), QStringLiteral("holdings")).alias(QStringLiteral("o"), QStringLiteral("inseminations"));
    sql.alias(QStringLiteral("p"), QStringLiteral("calvings")).alias(QStringLiteral("q"), QStringLiteral("calvings"));
    return sql;
}

// "a, b" of the roles' columns that the profile names.
QString orderOf(const Internal::ExtractSql &sql, const QStringList &roles)
{
    // The bar with nothing after it makes an unnamed role come out as empty text, which is then
    // left out, so that the ORDER BY list has no stray comma.
    QStringList named;
    for (const QString &role : roles)
        if (const QString c = sql(QStringLiteral("[%1|]").arg(role)); !c.isEmpty())
            named << c;
    return named.join(QStringLiteral(", "));
}

} // namespace

// Puts the prefix and a dash before a number unless it carries its kind already. With prefix HB,
// "123" gives "HB-123" while "hb 12" and "RB7" come back unchanged apart from clipping. With
// prefix RB a number starting with HB is still prefixed, giving "RB-HB12". A blank number would
// give a bare "HB-", so the callers here test for blank first.
QString withPrefix(const QString &number, const QString &prefix)
{
    const QString n = clip(number);
    if (startsWith(n, "RB") || (prefix == QLatin1String("HB") && startsWith(n, "HB")))
        return n;
    return prefix + QLatin1Char('-') + n;
}

// The herd-book number wins and the register number is the fallback: ("", "123") gives "RB-123". A
// register number of "-" counts as none, as a blank one does, and the result is then a null
// string, not a lone prefix.
QString herdBookOrRegister(const QString &herdBook, const QString &register_)
{
    if (!clip(herdBook).isEmpty())
        return withPrefix(herdBook, QStringLiteral("HB"));
    const QString rb = clip(register_);
    if (rb.isEmpty() || rb == QLatin1String("-"))
        return QString();
    return withPrefix(rb, QStringLiteral("RB"));
}

// Reads one line per animal that satisfies where, which may use the roles over the aliases of
// lineSql because it is put into the text before ExtractSql translates it. The same holds for
// orderBy. The caller's parameters must not use the name "cutoff", which is bound here. A cutOff
// of 0 or less means no limit on the days. On failure the list is empty and error, when given,
// holds the reason.
QList<ExtractLine> readExtractLines(data::Session &session, const ExtractProfile &profile, const QString &where,
                                    const QVariantMap &parameters, qint32 cutOff, data::Result *error,
                                    const QString &orderBy)
{
    QList<ExtractLine> out;
    const ExtractProfile::Animals &a = profile.animals;
    // Just these three roles are demanded. Sires, calvings, owners and the other tables may be
    // left unnamed in the profile, and the text below then does without their joins and
    // subqueries.
    data::Result r = requireRoles({{"animal table", &a.table}, {"animal identifier", &a.identifier},
                                   {"animal's owner", &a.owner}});
    if (r)
        r = openTables(session, {a.table, profile.sires.table, profile.inseminations.table, profile.calvings.table,
                              profile.owners.table, profile.places.table, profile.offices.table, profile.holdings.table});
    const Internal::ExtractSql sql = lineSql(profile);
    // Calvings and inseminations up to the cut-off day when there is one.
    auto upTo = [cutOff](const char *column) {
        return cutOff > 0 ? QStringLiteral(" AND %1 <= :cutoff").arg(QLatin1String(column)) : QString();
    };
    // A calving table without a named day column is treated as no calvings at all, since both the
    // last calving and its parity are found through the day.
    const bool calvings = !profile.calvings.table.isEmpty() && !profile.calvings.day.isEmpty();
    // The last calving is a subquery on the animal, not a join, so several calvings don't multiply
    // the line. Days below 1 stand for no date and are passed over. With a cut-off the text gains
    // "AND [p.day] <= :cutoff", so a calving after that day is as if it had not happened.
    const QString calvingAt = calvings ? QStringLiteral("(SELECT MAX([p.day]) FROM {calvings} p WHERE [p.animal] = [g.identifier] "
                                                        "AND [p.day] >= 1%1)").arg(upTo("[p.day]"))
                                       : QStringLiteral("0");
    const QString inseminated = !profile.inseminations.table.isEmpty()
        ? QStringLiteral("(SELECT MAX([o.day]) FROM {inseminations} o WHERE [o.animal] = [g.identifier]%1)").arg(upTo("[o.day]"))
        : QStringLiteral("0");
    // Takes the parity from the calving on the very day found by calvingAt, which is nested in
    // here and brings its cut-off with it. The alias q keeps this outer calving apart from the p
    // inside. MAX settles two rows on the same day.
    const QString parity = calvings && !profile.calvings.parity.isEmpty()
        ? QStringLiteral("(SELECT MAX([q.parity]) FROM {calvings} q WHERE [q.animal] = [g.identifier] AND [q.day] = %1)").arg(calvingAt)
        : QStringLiteral("0");
    // The joins of the tables the profile names.
    QString joins;
    // The order of the joins matters: places are reached through v.place and offices through
    // m.office, so each has to follow the table it hangs on. They are LEFT joins, so an animal
    // without a known sire, owner or dam still gives a line. A joined table with two matching rows
    // would repeat the animal.
    if (!profile.sires.table.isEmpty())
        joins += QStringLiteral(" LEFT JOIN {sires} b ON [b.herdBook] = [g.sire]");
    if (!profile.owners.table.isEmpty())
        joins += QStringLiteral(" LEFT JOIN {owners} v ON [v.code] = [g.owner]");
    if (!profile.places.table.isEmpty())
        joins += QStringLiteral(" LEFT JOIN {places} m ON [m.code] = [v.place]");
    if (!profile.offices.table.isEmpty())
        joins += QStringLiteral(" LEFT JOIN {offices} s ON [s.code] = [m.office]");
    joins += QStringLiteral(" LEFT JOIN {animals} d ON [d.identifier] = [g.dam]");
    if (!profile.holdings.table.isEmpty())
        joins += QStringLiteral(" LEFT JOIN {holdings} h ON [h.owner] = [g.owner] AND [h.holding] = [g.holding]");
    if (r) {
        // The columns are read back by position below, from 0 for the identifier to 43 for the
        // animal's own last calving. A column added in the middle shifts every later index, so a
        // new one is best put at the end. All the pieces go into one arg call, which fills the
        // places in a single pass, so a percent sign inside where or orderBy is not taken for a
        // place of its own.
        data::Statement s(session, sql(QStringLiteral(
            "SELECT [g.identifier], [g.name], [g.tattoo], [g.breed], [g.birth|0], [g.serial|0], [g.showNumber|0], "
            "[g.herdBook], [g.registerNumber], [g.part], [g.calfRegister], [g.book], [g.registerYear|0], [g.bookNumber|0], "
            "[g.sire], [b.centralHerdBook], [b.herdBook], [b.name], [g.damTattoo], [g.damHerdBook], [g.damPart], "
            "[g.dam], [g.formerDam], [d.herdBook], [d.registerNumber], [d.part], [d.identifier], %1, %2, "
            "[v.name], [m.name], [s.number], [v.holdingNumber], "
            "[g.owner], [g.shortIdentifier], [b.centralKey|0], [g.holding], [h.address], [h.place], [v.address], "
            "%3, [b.identifier], [g.sex], [g.lastCalving|0] "
            "FROM {animals} g%4 WHERE %5 ORDER BY %6")
            .arg(inseminated, calvingAt, parity, joins, where,
                 orderBy.isEmpty() ? orderOf(sql, {QStringLiteral("g.owner"), QStringLiteral("g.shortIdentifier"),
                                                   QStringLiteral("g.identifier")})
                                   : orderBy)));
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            s.bind(it.key(), it.value());
        // The placeholder stands in the text only when there is a cut-off, so the value is bound
        // under the same condition.
        if (cutOff > 0)
            s.bind(QStringLiteral("cutoff"), cutOff);
        r = s.exec();
        while (r && s.next()) {
            auto text = [&](int i) { return clip(s.value(i).toString()); };
            ExtractLine l;
            l.id = text(0);
            l.name = text(1);
            l.tattoo = text(2);
            l.breed = text(3);
            l.born = s.value(4).toInt();
            l.serial = s.value(5).toInt();
            l.showNumber = s.value(6).toInt();
            l.number = herdBookOrRegister(text(7), text(8));
            l.part = text(9);
            // A ready register text is used as it stands; otherwise it is put together from book,
            // year and number in fixed widths. Book "A", year 7 and number 42 give "A 0007    42".
            // A year of 0 becomes four blanks, so the number stays in its column.
            if (!text(10).isEmpty()) {
                l.calfRegister = text(10);
            } else {
                const int year = s.value(12).toInt();
                l.calfRegister = text(11) + QLatin1Char(' ')
                                 + (year ? QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) : QStringLiteral("    "))
                                 + QLatin1Char(' ') + QStringLiteral("%1").arg(s.value(13).toInt(), 5);
            }
            const QString sireCode = text(14);
            l.sireCode = sireCode;
            l.sireName = text(17);
            // For a sire code starting with K, in either case, the printed sire is the name alone
            // and sireNumber stays blank. For the others the central herd-book number goes before
            // the sire's own one, and joinedPresent puts the number and name together.
            if (sireCode.startsWith(QLatin1Char('K'), Qt::CaseInsensitive)) {
                l.sire = l.sireName;
            } else {
                l.sireNumber = !text(15).isEmpty() ? text(15) : text(16);
                l.sire = core::joinedPresent({l.sireNumber, l.sireName}, {QStringLiteral(",")});
            }
            l.damTattoo = text(18);
            // What the animal's own record says of its dam goes first, and then number and part
            // both come from there. Only without it is the joined dam record used; column 26, the
            // dam's identifier, tells whether that join found a row. Its herd-book number gets the
            // HB prefix or else its register number the RB one, while the part is taken even when
            // there is no number.
            if (!text(19).isEmpty()) {
                l.damNumber = text(19);
                l.damPart = text(20);
            } else if (!text(26).isEmpty()) {
                l.damPart = text(25);
                if (!text(23).isEmpty())
                    l.damNumber = withPrefix(text(23), QStringLiteral("HB"));
                else if (!text(24).isEmpty() && text(24) != QLatin1String("-"))
                    l.damNumber = withPrefix(text(24), QStringLiteral("RB"));
            }
            // The former dam's identifier, when filled, takes the place of the present one.
            l.damId = !text(22).isEmpty() ? text(22) : text(21);
            l.lastInsemination = s.value(27).toInt();
            l.lastCalving = s.value(28).toInt();
            // An insemination before the last calving belongs to a pregnancy already over, so it
            // is dropped. Calving on day 500 with insemination on day 400 leaves 0; insemination
            // on day 500 or later is kept.
            if (l.lastCalving > l.lastInsemination)
                l.lastInsemination = 0;
            l.owner = text(29);
            l.place = text(30);
            l.office = text(31);
            l.holding = text(32);
            l.ownerCode = text(33);
            l.shortNumber = text(34);
            l.sireKey = s.value(35).toInt();
            l.holdingId = text(36);
            l.holdingAddress = text(37);
            l.holdingPlace = text(38);
            l.address = text(39);
            l.parity = s.value(40).toInt();
            l.sireId = text(41);
            l.sex = text(42);
            // The last calving kept on the animal itself, beside the one worked out from the
            // calvings. The cut-off day has no effect on it.
            l.keptCalving = s.value(43).toInt();
            out << l;
        }
        // A read cut short gives no lines, as a failed one.
        if (r && !(r = s.readResult()))
            out.clear();
    }
    if (error)
        *error = r;
    return out;
}


// Chooses one owner's animals. The selection decides which filter is built, and each optional
// column a filter leans on is checked first, so that a profile lacking it gives an error naming
// the role before any query runs. bullMatings adds a second query over the same owner.
QList<ExtractLine> extractLines(data::Session &session, const ExtractProfile &profile, const ExtractSelection &selection,
                                data::Result *error)
{
    QString filter;
    QVariantMap parameters{{QStringLiteral("owner"), clip(selection.owner)}};
    // Takes the parameters along, so the values its condition needs are bound together with the
    // owner. It has to run before the parameters are handed to readExtractLines.
    const QString notCulled = Internal::notCulled(profile, parameters);
    // COALESCE makes a null number count as blank and a null young mark as not young, so such rows
    // are judged like filled ones and don't drop out through a null comparison.
    const QString numbered = QStringLiteral("(COALESCE([g.herdBook], '') <> '' OR COALESCE([g.registerNumber], '') <> '') "
                                            "AND COALESCE([g.young|0], 0) <> 1");
    QString living = notCulled;
    if (!profile.noOwner.isEmpty()) {
        living += QStringLiteral(" AND [g.owner] <> :x_noowner");
        parameters.insert(QStringLiteral("x_noowner"), profile.noOwner);
    }
    data::Result r = requireRoles({{"animal's herd-book number", &profile.animals.herdBook}});
    if (r && selection.supplement)
        r = requireRoles({{"animal's supplement mark", &profile.animals.supplement}});
    if (r && !selection.herdKind.isEmpty())
        r = requireRoles({{"animal's herd kind", &profile.animals.herdKind}});
    if (!r) {
        if (error)
            *error = r;
        return {};
    }
    // The supplement goes before byNumber: with both set, the number condition is added to the
    // supplement's one. By number, a register number is enough; in the plain case a herd-book
    // number is needed, and a lone "." does not count as one.
    if (selection.supplement)
        filter = (selection.byNumber ? numbered + QStringLiteral(" AND ") : QString()) + living
                 + QStringLiteral(" AND COALESCE([g.supplement], 0) = 1");
    else if (selection.byNumber)
        filter = numbered + QStringLiteral(" AND COALESCE([g.leftOut|0], 0) = 0 AND ") + living;
    else
        filter = QStringLiteral("COALESCE([g.herdBook], '') <> '' AND [g.herdBook] <> '.' AND COALESCE([g.young|0], 0) <> 1 "
                                "AND %1 AND COALESCE([g.leftOut|0], 0) = 0").arg(notCulled);
    if (!selection.herdKind.isEmpty()) {
        filter += QStringLiteral(" AND [g.herdKind] = :kind");
        parameters.insert(QStringLiteral("kind"), selection.herdKind);
    }
    // The 0 is the cut-off, so calvings and inseminations of any day count here. The call
    // overwrites r with its own result, which decides whether the matings are read at all.
    QList<ExtractLine> lines = readExtractLines(session, profile, QStringLiteral("[g.owner] = :owner AND ") + filter,
                                                parameters, 0, &r);
    if (r && selection.bullMatings)
        r = withBullMatings(session, profile, lines, QStringLiteral("[g.owner] = :owner"),
                            {{QStringLiteral("owner"), clip(selection.owner)}});
    if (error)
        *error = r;
    return lines;
}

// Replaces the calving data of males in lines by their last mating. The matings are first read
// completely into a hash and the lines are touched only after that read has succeeded, so on
// failure they stay as they were. where may cover more animals than lines holds; the extra ones
// are simply not looked up.
data::Result withBullMatings(data::Session &session, const ExtractProfile &profile, QList<ExtractLine> &lines,
                             const QString &where, const QVariantMap &parameters)
{
    const ExtractProfile::Events &m = profile.matings;
    data::Result r = requireRoles({{"animal table", &profile.animals.table}, {"animal identifier", &profile.animals.identifier},
                                   {"animal's sex", &profile.animals.sex}, {"male's sex value", &profile.male},
                                   {"mating table", &m.table}, {"mating's animal", &m.animal}, {"mating day", &m.day}});
    if (r)
        r = openTables(session, {profile.animals.table, m.table});
    if (!r)
        return r;
    // A male has no calvings: his last natural mating stands in their place.
    Internal::ExtractSql sql = lineSql(profile);
    // Here p has to mean the matings, so the alias is pointed away from the calvings in this copy
    // of the statement text alone.
    sql.alias(QStringLiteral("p"), QStringLiteral("matings"));
    // The brackets around where keep an OR inside it from letting females through. The name x_male
    // is taken by this statement, so the caller's parameters must not use it.
    data::Statement s(session, sql(QStringLiteral(
        "SELECT [g.identifier], (SELECT MAX([p.day]) FROM {matings} p WHERE [p.animal] = [g.identifier] AND [p.day] >= 1) "
        "FROM {animals} g WHERE [g.sex] = :x_male AND (%1)").arg(where)));
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        s.bind(it.key(), it.value());
    s.bind(QStringLiteral("x_male"), profile.male);
    r = s.exec();
    QHash<QString, qint32> matings;
    while (r && s.next())
        matings.insert(clip(s.value(0).toString()), s.value(1).toInt());
    if (r)
        r = s.readResult();
    if (!r)
        return r;
    // Lines of females are not in the hash and keep their values. A male without a mating is in it
    // with 0, since the null maximum reads as 0, and so he ends with no day at all. The
    // identifiers match because both sides were clipped.
    for (ExtractLine &l : lines) {
        if (auto it = matings.constFind(l.id); it != matings.cend()) {
            l.lastCalving = it.value();
            l.lastInsemination = 0;
            l.parity = 0;
        }
    }
    return r;
}

// Adds to the work table the animals whose calving of parity 1 falls from from to to, both days
// included; the same day twice covers just that day. The whole choice is made by the database in
// one INSERT from SELECT. Rows already in the work table are not removed here.
data::Result fillFirstCalvers(data::Session &session, const ExtractProfile &profile, qint32 from, qint32 to)
{
    const ExtractProfile::Events &c = profile.calvings;
    data::Result r = requireRoles({{"first-calvers' work table", &profile.firstCalvers},
                                   {"animal table", &profile.animals.table}, {"animal identifier", &profile.animals.identifier},
                                   {"calving table", &c.table}, {"calving's animal", &c.animal}, {"calving day", &c.day},
                                   {"calving's parity", &c.parity}});
    if (r)
        r = openTables(session, {profile.firstCalvers, profile.animals.table, c.table});
    if (!r)
        return r;
    QVariantMap values;
    // Fills values with whatever its condition needs, so it has to come before the loop that binds
    // them.
    const QString notCulled = Internal::notCulled(profile, values);
    // EXISTS gives an animal one row even if two calvings of parity 1 are recorded for it. The
    // profile names the work table but its four columns are fixed in this text. An animal with a
    // null left-out mark counts as not left out.
    data::Statement s(session, lineSql(profile)(QStringLiteral(
        "INSERT INTO {firstCalvers} (REC_ID, R_STR, R_LONG, R_SHORT) SELECT [g.identifier], '', 0, 1 FROM {animals} g "
        "WHERE COALESCE([g.leftOut|0], 0) = 0 AND %1 AND EXISTS (SELECT 1 FROM {calvings} p "
        "WHERE [p.animal] = [g.identifier] AND [p.parity] = 1 AND [p.day] >= :od AND [p.day] <= :do)").arg(notCulled)));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s.bind(it.key(), it.value());
    s.bind(QStringLiteral("od"), from);
    s.bind(QStringLiteral("do"), to);
    return s.execInTransaction();
}

// Reads the rows of one send back into lines, found by organisation and mark. The select list
// keeps its length whatever columns the table has, because a missing one is replaced by a
// constant, so the positions read below stay valid. Fields the central table has no column for,
// such as sireId, keep their defaults.
QList<ExtractLine> sentLines(data::Session &session, const ExtractProfile::Central &c, const SentSelection &selection,
                             data::Result *error)
{
    QList<ExtractLine> out;
    data::Result r = requireRoles({{"table of the sent rows", &selection.table}, {"central organisation", &c.organisation},
                                   {"central mark", &c.mark}});
    if (r)
        r = openTables(session, {selection.table});
    // Brings a day back to a day number, whichever way the column holds it: a null gives 0, a date
    // or date-time is converted, and a text such as "2024-03-05T00:00:00" is read by its first ten
    // characters. Anything else is taken as a day number already.
    const auto day = [](const QVariant &v) -> qint32 {
        if (v.isNull())
            return 0;
        if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
            return core::dayNumber(v.toDate());
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? core::dayNumber(d) : v.toInt();
    };
    // The columns of the layout the table has; one it lacks (or the layout leaves unnamed) reads as
    // blank (a day as none).
    const data::TableDef *sent = session.dictionary().table(selection.table.toLatin1().constData());
    const auto has = [sent](const QString &name) {
        return sent && !name.isEmpty() && sent->fieldIndex(name.toLatin1().constData()) >= 0;
    };
    // The order here is the order of the indexes 0 to 29 below, and the second value is what a
    // missing column reads as. NULL for the three days makes day() return 0.
    const std::pair<const QString *, const char *> read[] = {
        {&c.number, "0"}, {&c.name, "''"}, {&c.tattoo, "''"}, {&c.herdBook, "''"}, {&c.part, "''"},
        {&c.identifier, "''"}, {&c.shortIdentifier, "''"}, {&c.birth, "NULL"}, {&c.calfRegister, "''"},
        {&c.showNumber, "0"}, {&c.sireHerdBook, "''"}, {&c.sireName, "''"}, {&c.damTattoo, "''"},
        {&c.damHerdBook, "''"}, {&c.damPart, "''"}, {&c.dam, "''"}, {&c.lastCalving, "NULL"},
        {&c.lastInsemination, "NULL"}, {&c.breed, "''"}, {&c.parity, "0"}, {&c.holding, "''"},
        {&c.holdingAddress, "''"}, {&c.holdingPlace, "''"}, {&c.owner, "''"}, {&c.address, "''"}, {&c.place, "''"},
        {&c.holdingNumber, "''"}, {&c.office, "''"}, {&c.sireKey, "0"}, {&c.sex, "''"}};
    QStringList columns, order;
    for (const auto &[name, none] : read)
        columns << (has(*name) ? *name : QLatin1String(none));
    for (const QString *name : {&c.owner, &c.shortIdentifier, &c.identifier})
        if (has(*name))
            order << *name;
    if (r) {
        // This text does not pass through ExtractSql, so it is built from the real column names of
        // the layout. An owner that is present in the selection narrows the rows even when it is
        // blank; one that is absent leaves out the condition and its binding alike.
        data::Statement s(session, QStringLiteral("SELECT %1 FROM {%2} WHERE %5 = :org AND %6 = :code%3%4")
                                       .arg(columns.join(QStringLiteral(", ")), selection.table,
                                            selection.owner ? QStringLiteral(" AND %1 = :owner").arg(c.holdingNumber)
                                                            : QString(),
                                            order.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + order.join(QStringLiteral(", ")),
                                            c.organisation, c.mark));
        s.bind(QStringLiteral("org"), clip(selection.organisation));
        s.bind(QStringLiteral("code"), clip(selection.code));
        if (selection.owner)
            s.bind(QStringLiteral("owner"), clip(*selection.owner));
        r = s.exec();
        while (r && s.next()) {
            auto text = [&](int i) { return clip(s.value(i).toString()); };
            ExtractLine l;
            l.serial = s.value(0).toInt();
            l.name = text(1);
            l.tattoo = text(2);
            // Taken without adding a prefix: sendExtract writes the line's number into this column
            // with its HB or RB already in place.
            l.number = text(3);
            l.part = text(4);
            l.id = text(5);
            l.shortNumber = text(6);
            l.born = day(s.value(7));
            l.calfRegister = text(8);
            l.showNumber = s.value(9).toInt();
            l.sireNumber = text(10);
            l.sireName = text(11);
            // sendExtract stores the sire's number and name but not the joined text, so it is made
            // again here.
            l.sire = core::joinedPresent({l.sireNumber, l.sireName}, {QStringLiteral(",")});
            l.damTattoo = text(12);
            l.damNumber = text(13);
            l.damPart = text(14);
            l.damId = text(15);
            l.lastCalving = day(s.value(16));
            l.lastInsemination = day(s.value(17));
            l.breed = text(18);
            l.parity = s.value(19).toInt();
            l.holdingId = text(20);
            l.holdingAddress = text(21);
            l.holdingPlace = text(22);
            l.owner = text(23);
            l.address = text(24);
            l.place = text(25);
            // A sent row has no owner code of its own, so the holding number serves as both.
            l.ownerCode = l.holding = text(26);
            l.office = text(27);
            l.sireKey = s.value(28).toInt();
            l.sex = text(29);
            out << l;
        }
        if (r && !(r = s.readResult()))
            out.clear();
    }
    if (error)
        *error = r;
    return out;
}

// Gives the mark of a send down to the second: 5 March 2024 at 14:07:09 becomes
// "2024-03-05-140709". With its fixed widths, marks sort as text in the order of time.
QString extractMark(const QDateTime &now)
{
    return now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

ExtractSendOutcome sendExtract(data::Session &session, const ExtractProfile &profile, const QList<ExtractLine> &lines,
                               const ExtractOrganisation &org, qint32 today, const QDateTime &now)
{
    return sendExtract(session, profile, lines, org, today, now, SendOptions{});
}

// Writes all lines as one send, under one mark, in a single transaction together with what
// alsoWrite adds. Success is told by sent; on failure error has the text. An empty list still
// draws a mark and counts as sent, with 0 rows.
ExtractSendOutcome sendExtract(data::Session &session, const ExtractProfile &profile, const QList<ExtractLine> &lines,
                               const ExtractOrganisation &org, qint32 today, const QDateTime &now, const SendOptions &options)
{
    ExtractSendOutcome out;
    // Stands as the mark until the send has succeeded, so a caller that shows the mark after a
    // failure shows this text and not a mark without rows.
    out.mark = QStringLiteral("NEUSPELO SLANJE eIZVODA");
    // Every sent row names its year: none is no send (the window asking to send
    // has told the user already).
    if (org.year <= 0) {
        out.error = QStringLiteral("eIzvod se ne šalje bez radne godine.");
        return out;
    }
    const Internal::ExtractSql sql(profile);
    const ExtractProfile::Central &c = profile.central;
    data::Result r = requireRoles({{"central table of the e-extract", &profile.sent},
                                   {"central organisation", &c.organisation}, {"central mark", &c.mark}});
    if (r)
        r = openTables(session, {profile.sent});
    const QString id = clip(org.id);
    // The mark of this second, or the next second no earlier send of the
    // organisation holds; drawn in the send's transaction under the central
    // table's write lock, so that two workstations sending at once never
    // take one mark.
    QString mark;
    // Tries the mark of now and moves on a second while the organisation already has it: with
    // "2024-03-05-140709" taken, the next tried is "2024-03-05-140710". The lock has to come
    // before the first count, or another workstation could insert the same mark between the count
    // and the insert.
    const auto drawMark = [&]() -> data::Result {
        if (const data::TableDef *def = session.dictionary().table(profile.sent.toLatin1().constData()))
            if (data::Result locked = data::lockForWrite(session, *def); !locked)
                return locked;
        QDateTime at = now;
        mark = extractMark(at);
        for (int tries = 0; tries < 3600; ++tries) {
            data::Statement s(session, sql(QStringLiteral("SELECT COUNT(*) FROM {sent} WHERE %1 = :org AND %2 = :mark")
                                               .arg(c.organisation, c.mark)));
            s.bind(QStringLiteral("org"), id);
            s.bind(QStringLiteral("mark"), mark);
            if (data::Result e = s.exec(); !e)
                return e;
            if (!s.next() || s.value(0).toInt() == 0)
                break;
            at = at.addSecs(1);
            mark = extractMark(at);
        }
        return {};
    };
    const data::Dialect &dialect = session.dialect();
    // Binds a day number and lets the database turn it into a date. The CASE has no ELSE, so a day
    // of 0 is stored as null, which sentLines reads back as 0. The cast gives the parameter a
    // definite type, as it is also used in a comparison.
    auto date = [&](const char *name) {
        const QString p = dialect.cast(QStringLiteral(":") + QLatin1String(name), QStringLiteral("INTEGER"));
        return QStringLiteral("CASE WHEN %1 > 0 THEN %2 END").arg(p, dialect.dayToDate(p));
    };
    // The columns of the layout the program's central table has: a column it lacks (or the
    // layout leaves unnamed) is not written.
    const QList<std::pair<const QString *, QString>> columns{
        {&c.organisation, QStringLiteral(":org")}, {&c.office, QStringLiteral(":roo")},
        {&c.holdingNumber, QStringLiteral(":bpg")}, {&c.year, QStringLiteral(":god")},
        {&c.supplement, QStringLiteral(":dopuna")}, {&c.number, QStringLiteral(":rb")}, {&c.name, QStringLiteral(":ime")},
        {&c.tattoo, QStringLiteral(":tet")}, {&c.herdBook, QStringLiteral(":hb")}, {&c.part, QStringLiteral(":deo")},
        {&c.identifier, QStringLiteral(":id")}, {&c.birth, date("dr")}, {&c.calfRegister, QStringLiteral(":reg")},
        {&c.showNumber, QStringLiteral(":smotra")}, {&c.sireName, QStringLiteral(":oime")},
        {&c.sireHerdBook, QStringLiteral(":ohb")}, {&c.damTattoo, QStringLiteral(":mtet")},
        {&c.damHerdBook, QStringLiteral(":mhb")}, {&c.damPart, QStringLiteral(":mdeo")}, {&c.dam, QStringLiteral(":mid")},
        {&c.sex, QStringLiteral(":pol")}, {&c.lastCalving, date("dt")}, {&c.lastInsemination, date("dpo")},
        {&c.breed, QStringLiteral(":rasa")}, {&c.owner, QStringLiteral(":vla")}, {&c.place, QStringLiteral(":mes")},
        {&c.organisationName, QStringLiteral(":ooo")}, {&c.sentDay, date("danas")}, {&c.mark, QStringLiteral(":mark")},
        {&c.shortIdentifier, QStringLiteral(":id4")}, {&c.sireKey, QStringLiteral(":kljuc")},
        {&c.holding, QStringLiteral(":hid")}, {&c.holdingAddress, QStringLiteral(":hidadr")},
        {&c.holdingPlace, QStringLiteral(":hidmes")}, {&c.address, QStringLiteral(":adr")},
        {&c.parity, QStringLiteral(":par")}};
    const data::TableDef *central = session.dictionary().table(profile.sent.toLatin1().constData());
    QStringList names, values;
    // Name and value are added or skipped together, which keeps the two lists in step; the INSERT
    // pairs them by position.
    for (const auto &[name, value] : columns) {
        if (name->isEmpty() || (central && central->fieldIndex(name->toLatin1().constData()) < 0))
            continue;
        names << *name;
        values << value;
    }
    const QString insert = sql(QStringLiteral("INSERT INTO {sent} (%1) VALUES (%2)")
                                   .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", "))));
    if (r) {
        r = data::Transaction::run(session, [&]() -> data::Result {
            // The mark has to be drawn before the binding below, which copies it into every row of
            // the send.
            if (data::Result drawn = drawMark(); !drawn)
                return drawn;
            // Rows are numbered 1, 2, 3 in the order of the list; the line's own serial is not
            // sent. sentLines gives this number back as the serial.
            int n = 0;
            // One statement: the values every row shares bound once, the line's bound again for every row.
            data::Statement s(session, insert);
            const bool h = options.holdingColumns;
            s.bind(QStringLiteral("org"), id.left(19));
            s.bind(QStringLiteral("god"), org.year);
            s.bind(QStringLiteral("ooo"), clip(org.name).left(49));
            s.bind(QStringLiteral("danas"), today);
            s.bind(QStringLiteral("mark"), mark);
            s.bind(QStringLiteral("dopuna"), options.supplement);
            for (const ExtractLine &l : lines) {
                // Texts are cut to the lengths given here, counted from the left. A herd-book
                // number's prefix is part of its length, so "HB-12345678" with its 11 characters
                // goes out as "HB-1234567".
                s.bind(QStringLiteral("roo"), l.office.left(19));
                s.bind(QStringLiteral("bpg"), l.holding.left(19));
                s.bind(QStringLiteral("rb"), ++n);
                s.bind(QStringLiteral("ime"), l.name.left(20));
                s.bind(QStringLiteral("tet"), l.tattoo.left(13));
                s.bind(QStringLiteral("hb"), l.number.left(10));
                s.bind(QStringLiteral("deo"), l.part.left(1));
                s.bind(QStringLiteral("id"), l.id.left(options.idLength));
                s.bind(QStringLiteral("dr"), l.born);
                s.bind(QStringLiteral("reg"), l.calfRegister.left(19));
                s.bind(QStringLiteral("smotra"), l.showNumber);
                s.bind(QStringLiteral("oime"), l.sireName.left(30));
                s.bind(QStringLiteral("ohb"), l.sireNumber.left(15));
                s.bind(QStringLiteral("mtet"), l.damTattoo.left(13));
                s.bind(QStringLiteral("mhb"), l.damNumber.left(10));
                s.bind(QStringLiteral("mdeo"), l.damPart.left(1));
                s.bind(QStringLiteral("mid"), l.damId.left(options.idLength));
                s.bind(QStringLiteral("pol"), l.sex.left(1));
                s.bind(QStringLiteral("dt"), l.lastCalving);
                s.bind(QStringLiteral("dpo"), l.lastInsemination);
                s.bind(QStringLiteral("rasa"), l.breed.left(19));
                s.bind(QStringLiteral("vla"), l.owner.left(49));
                s.bind(QStringLiteral("mes"), l.place.left(49));
                // holdingColumns opens the holding's fields, and holdingOnly narrows them to the
                // holding's identifier, address and place, without the short number and the
                // owner's address. Without holdingColumns, holdingOnly has no effect. Parity goes
                // along with the full set or by its own option, and is otherwise sent as 0.
                s.bind(QStringLiteral("id4"), h && !options.holdingOnly ? l.shortNumber.left(4) : QString());
                s.bind(QStringLiteral("kljuc"), options.sireKey ? l.sireKey : 0);
                s.bind(QStringLiteral("hid"), h ? l.holdingId.left(12) : QString());
                s.bind(QStringLiteral("hidadr"), h ? l.holdingAddress.left(50) : QString());
                s.bind(QStringLiteral("hidmes"), h ? l.holdingPlace.left(50) : QString());
                s.bind(QStringLiteral("adr"), h && !options.holdingOnly ? l.address.left(25) : QString());
                s.bind(QStringLiteral("par"), (h && !options.holdingOnly) || options.parity ? l.parity : 0);
                if (data::Result w = s.exec(); !w)
                    return w;
            }
            // Runs after the last row and inside the same transaction, so what it writes shares
            // the fate of the rows. A failed result from it makes the whole send fail.
            return options.alsoWrite ? options.alsoWrite(mark) : data::Result();
        });
    }
    if (!r) {
        out.error = r.text();
        return out;
    }
    out.sent = true;
    // The drawn mark reaches the caller only here, once the transaction has succeeded.
    out.mark = mark;
    out.rows = int(lines.size());
    return out;
}

} // namespace common::extracts
