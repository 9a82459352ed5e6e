/*
 * Numbers, fills, inserts, recounts and deletes pedigree orders and their items, and culls the
 * animals of an order. A public function first checks that the profile names the roles it needs
 * and opens the tables, then runs SQL whose table and column names sqlOf expands from the profile.
 * The take-over chains the parts: it lists the owner's animals, then in one transaction fills and
 * inserts an item for each suitable one and ends with the recount. A single insert does not touch
 * the order's stored count, so its caller has to run recountPedigreeOrder as well.
 */
#include "pedigreeorders.h"
#include "extractsql.h"
#include "sqltables.h"

#include "platform/core/clippedtext.h"
#include "platform/core/daynumber.h"

#include <limits>
#include "platform/data/session.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace common::extracts {

namespace {

// The pedigree statements' text: g the animal, m its dam, v its owner, p the owner's place,
// o the place's office, b a bull, i an insemination.
QString sqlOf(const QString &sql, const ExtractProfile &profile)
{
    // Bracketed names such as [g.dam] rely on these letters, so a statement that brackets another
    // letter needs its alias added here before the text is expanded. The s of the culling
    // statement is not listed because its columns are written plainly.
    Internal::ExtractSql expand(profile);
    expand.alias(u"g"_s, u"animals"_s).alias(u"m"_s, u"animals"_s).alias(u"v"_s, u"owners"_s);
    expand.alias(u"p"_s, u"places"_s).alias(u"o"_s, u"offices"_s).alias(u"b"_s, u"sires"_s);
    expand.alias(u"i"_s, u"inseminations"_s);
    return expand(sql);
}

// The role checks are kept apart so that a function demands only what it touches: orders can be
// numbered under a profile that names no items' table.
data::Result headRoles(const ExtractProfile &p)
{
    return requireRoles({{"pedigree orders' table", &p.pedigreeHead}});
}

data::Result itemRoles(const ExtractProfile &p)
{
    return requireRoles({{"pedigree items' table", &p.pedigreeItems}});
}

data::Result animalRoles(const ExtractProfile &p)
{
    return requireRoles({{"animal table", &p.animals.table}, {"animal identifier", &p.animals.identifier},
                         {"animal's owner", &p.animals.owner}});
}

// The cut comes before the trimming, so a cut that ends on a blank leaves none behind: "Ana Maria"
// cut to 4 gives "Ana ", then "Ana". Leading blanks stay, and a negative length means no cut.
QString text(const QVariant &v, int length = -1)
{
    QString s = v.toString();
    if (length >= 0)
        s.truncate(length);
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// The largest number of `column` plus 1, 1 for none.
qint64 nextNumber(data::Session &session, const QString &sql, const QVariantMap &bound, data::Result *error)
{
    data::Statement s(session, sql);
    for (auto it = bound.begin(); it != bound.end(); ++it)
        s.bind(it.key(), it.value());
    data::Result r = s.exec();
    qint64 next = 0;
    // MAX over no rows still returns one row holding NULL, which reads as 0 and gives 1; a largest
    // number of 41 gives 42.
    if (r && s.next())
        next = s.value(0).toLongLong() + 1;
    if (error)
        *error = r;
    // A success gives at least 1, even when the stored numbers are negative, so 0 is left to mean
    // failure.
    return r ? qMax<qint64>(next, 1) : 0;
}

// The query has to return a count in its first column. A query that fails answers false, the same
// as a count of 0.
bool exists(data::Session &session, const QString &sql, const QVariantMap &bound)
{
    data::Statement s(session, sql);
    for (auto it = bound.begin(); it != bound.end(); ++it)
        s.bind(it.key(), it.value());
    return s.exec() && s.next() && s.value(0).toInt() > 0;
}

// "HB,name": the herd-book number and the name of the bull that has it (empty when none).
data::Result bullWithName(data::Session &session, const QString &herdBook, const ExtractProfile &t, QString *out)
{
    QString name;
    // Without a number, or without a sires' table in the profile, no query is run and the name
    // stays empty. The same happens to the name when no bull has the number.
    if (!herdBook.isEmpty() && !t.sires.table.isEmpty()) {
        data::Statement s(session, sqlOf(u"SELECT [b.name] FROM {sires} b WHERE [b.herdBook] = :h"_s, t));
        s.bind(u"h"_s, herdBook);
        if (data::Result r = s.exec(); !r)
            return r;
        if (s.next())
            name = text(s.value(0));
    }
    *out = text(core::joinedPresent({herdBook, name}, {u","_s}), 40);
    return {};
}

// A finding that says the insemination did not take.
bool negativeFinding(const QString &finding)
{
    const QString f = finding.trimmed();
    // A leading minus or the letters NEG in any case count, so "-", "neg." and "Negativan" are
    // negative, while an empty finding is not.
    return f.startsWith(u'-') || f.left(3).compare(u"NEG"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

quint32 nextPedigreeOrder(data::Session &session, const ExtractProfile &profile, data::Result *error)
{
    data::Result r = headRoles(profile);
    if (r)
        r = openTables(session, {profile.pedigreeHead});
    // Here the query has not run, so the error is passed on by hand; past this point nextNumber
    // fills it, with an ok result on success.
    if (!r) {
        if (error)
            *error = r;
        return 0;
    }
    return quint32(nextNumber(session, sqlOf(u"SELECT MAX(BROJ) FROM {pedigreeHead}"_s, profile), {}, error));
}

bool pedigreeOrderExists(data::Session &session, const ExtractProfile &profile, quint32 order)
{
    return headRoles(profile) && openTables(session, {profile.pedigreeHead})
           && exists(session, sqlOf(u"SELECT COUNT(*) FROM {pedigreeHead} WHERE BROJ = :o"_s, profile), {{u"o"_s, order}});
}

quint16 nextPedigreeItem(data::Session &session, const ExtractProfile &profile, quint32 order, data::Result *error)
{
    data::Result r = itemRoles(profile);
    if (r)
        r = openTables(session, {profile.pedigreeItems});
    if (!r) {
        if (error)
            *error = r;
        return 0;
    }
    // Item numbers start again in each order, because the largest is sought only among the rows
    // with this order's number.
    return quint16(nextNumber(session, sqlOf(u"SELECT MAX(RB) FROM {pedigreeItems} WHERE BROJ = :o"_s, profile),
                              {{u"o"_s, order}}, error));
}

bool pedigreeItemExists(data::Session &session, const ExtractProfile &profile, quint32 order, quint16 item)
{
    return itemRoles(profile) && openTables(session, {profile.pedigreeItems})
           && exists(session, sqlOf(u"SELECT COUNT(*) FROM {pedigreeItems} WHERE BROJ = :o AND RB = :r"_s, profile),
                     {{u"o"_s, order}, {u"r"_s, item}});
}

data::Result fillPedigreeItem(data::Session &session, const ExtractProfile &t, const QString &id,
                              const PedigreeItemRules &rules, PedigreeItem &item, bool *found, bool *breederComplete)
{
    *found = false;
    if (breederComplete)
        *breederComplete = false;
    if (data::Result r = animalRoles(t); !r)
        return r;
    const QStringList read{t.animals.table, t.sires.table, t.inseminations.table, t.owners.table, t.places.table,
                           t.offices.table};
    if (data::Result r = openTables(session, read); !r)
        return r;
    // LEFT JOIN keeps the animal's row when its dam, owner, place or office is not found. The
    // joins form a chain, the place reached through the owner and the office through the place, so
    // their order matters.
    QString joins = u" LEFT JOIN {animals} m ON [m.identifier] = [g.dam]"_s;
    if (!t.owners.table.isEmpty())
        joins += u" LEFT JOIN {owners} v ON [v.code] = [g.owner]"_s;
    if (!t.places.table.isEmpty())
        joins += u" LEFT JOIN {places} p ON [p.code] = [v.place]"_s;
    if (!t.offices.table.isEmpty())
        joins += u" LEFT JOIN {offices} o ON [o.code] = [p.office]"_s;
    data::Statement s(session, sqlOf(
        u"SELECT [g.tattoo], [g.herdBook], [g.registerNumber], [g.identifier], [g.birth|0], [g.calfRegister], [g.book], "
        "[g.registerYear|0], [g.bookNumber|0], [g.breed], [g.showNumber|0], [g.showDay|0], [g.sire], [g.damHerdBook], "
        "[m.herdBook], [g.formerDam], [g.dam], [g.damPart], [m.part], [g.young|0], [g.lastCalving|0], [g.pedigree], "
        "[g.owner], [v.code|NULL], [v.name], [v.address], [p.code|NULL], [p.name], [o.code|NULL], [o.name] "
        "FROM {animals} g%1 WHERE [g.identifier] = :id"_s.arg(joins), t));
    s.bind(u"id"_s, id);
    if (data::Result r = s.exec(); !r)
        return r;
    if (!s.next())
        return {};
    *found = true;
    // Values are read by their position in the SELECT, from 0 to 29. A column put in the middle
    // shifts the numbers of those after it, so a new one is best added at the end.
    const auto v = [&s](int column) { return s.value(column); };
    item.tattoo = text(v(0), 15);
    item.herdBook = text(v(1), 15);
    // The register number stands in for a missing herd-book number, marked by its prefix: 1234
    // becomes "RB:1234". The cut to 15 counts the prefix, which leaves 12 places for the number.
    if (item.herdBook.isEmpty() && !text(v(2)).isEmpty())
        item.herdBook = text(u"RB:"_s + text(v(2)), 15);
    item.id = text(v(3), 20);
    item.born = v(4).toInt();
    item.calfRegister = text(v(5), 20);
    if (item.calfRegister.isEmpty()) {
        // The year keeps its four places when blank, so the number stands where it always does.
        const int year = v(7).toInt();
        // Book "A", year 7 and number 42 give "A 0007    42": the year is filled with zeros to
        // four places, the number with blanks to five.
        item.calfRegister = text(u"%1 %2 %3"_s.arg(text(v(6)), year ? u"%1"_s.arg(year, 4, 10, QChar(u'0')) : u"    "_s)
                                     .arg(v(8).toLongLong(), 5),
                                 20);
    }
    item.breed = text(v(9), 25);
    item.showNumber = v(10).toUInt();
    // The day of the show is stored but the item keeps only its year; a day of 0 or less means no
    // show and gives year 0.
    item.showYear = qint16(v(11).toInt() > 0 ? core::dateOf(v(11).toInt()).year() : 0);
    if (data::Result r = bullWithName(session, text(v(12)), t, &item.sire); !r)
        return r;
    const QString damHerdBook = text(v(13));
    // The herd-book number written on the animal itself comes before the one on its dam's own
    // record.
    item.damHerdBook = text(damHerdBook.isEmpty() ? text(v(14)) : damHerdBook, 15);
    // A former dam, when one is recorded, takes precedence over the current dam.
    item.damId = text(text(v(15)).isEmpty() ? text(v(16)) : text(v(15)), 20);
    // The part comes from the same record as the dam's herd-book number above, so that the two
    // describe the dam from one source.
    item.damPart = text(damHerdBook.isEmpty() ? v(18) : v(17), 1);
    const bool young = v(19).toInt() == 1;
    // The limit is exclusive: with the form's rules a young animal born 182 days before the order
    // is a calf, one born 183 days before is not. The take-over never gives the calf category.
    item.category = !young ? t.adultCategory
                    : rules.formRules && rules.orderDay - item.born < 183 ? t.calfCategory
                                                                          : t.youngCategory;
    const qint32 lastCalving = v(20).toInt();
    item.pedigree = text(v(21), 20);
    // The breeder's code is stored as SH_ODG, and cullOrderAnimals later compares it with the
    // animal's owner to see whether the animal has moved on.
    item.breeder = text(v(22), 4);
    item.breederName = text(v(24), 30);
    item.breederAddress = text(v(25), 30);
    item.breederPlace = text(v(27), 30);
    item.officeName = text(v(29), 30);
    item.organisationName = text(rules.organisation, 50);
    item.sold = rules.orderDay;
    // The joined codes are NULL when no owner, place or office matched. The names are not tested,
    // so a known owner with a blank name still counts as complete.
    if (breederComplete)
        *breederComplete = !v(23).isNull() && !v(26).isNull() && !v(28).isNull();

    // The last insemination up to the order's date.
    item.inseminated = 0;
    item.inseminationBull.clear();
    if (t.inseminations.table.isEmpty())
        return {};
    // These columns are demanded only now, since a profile without an inseminations' table is
    // valid and simply gives no insemination.
    if (data::Result r = requireRoles({{"insemination's animal", &t.inseminations.animal},
                                       {"insemination day", &t.inseminations.day}});
        !r)
        return r;
    data::Statement ins(session, sqlOf(u"SELECT [i.sire], [i.day], [i.finding] FROM {inseminations} i WHERE [i.animal] = :id "
                                       "AND [i.day] <= :day AND [i.day] >= :from ORDER BY [i.day]"_s, t));
    ins.bind(u"id"_s, id);
    ins.bind(u"day"_s, rules.orderDay);
    // The lower bound is inclusive, so an insemination on the day of the last calving counts.
    // Without the form's rules the smallest possible day takes its place and shuts nothing out.
    ins.bind(u"from"_s, rules.formRules ? lastCalving : std::numeric_limits<qint32>::min());
    if (data::Result r = ins.exec(); !r)
        return r;
    QString bull;
    bool any = false;
    // Rows come in rising order of day and each accepted one overwrites the last, so the latest
    // remains. With a blank finding on day 100 and "NEG" on day 130, the form's rules keep day
    // 100, the take-over day 130.
    while (ins.next()) {
        if (rules.formRules && negativeFinding(ins.value(2).toString()))
            continue;
        bull = text(ins.value(0));
        item.inseminated = ins.value(1).toInt();
        any = true;
    }
    // The loop ends both at the last row and when reading breaks off; only this check tells them
    // apart, and without it a partial read would pass for the last insemination.
    if (data::Result r = ins.readResult(); !r)
        return r;
    if (any)
        return bullWithName(session, bull, t, &item.inseminationBull);
    return {};
}

data::Result insertPedigreeItem(data::Session &session, const ExtractProfile &t, const PedigreeItem &i)
{
    const ExtractProfile::PedigreeItemColumns &c = t.pedigreeItem;
    // The item's own columns in the insert's order, each with its value's name (or its fixed value).
    const struct { const char *role; const QString *column; const char16_t *value; } own[] = {
        {"tattoo", &c.tattoo, u":tetovir"},
        {"herdBook", &c.herdBook, u":hb"},
        {"category", &c.category, u":kategorija"},
        {"born", &c.born, u":datumr"},
        {"calfRegister", &c.calfRegister, u":regbr"},
        {"office", &c.office, u"0"},
        {"breed", &c.breed, u":rasa"},
        {"showNumber", &c.showNumber, u":rbsmotra"},
        {"showYear", &c.showYear, u":godsmotra"},
        {"officeName", &c.officeName, u":nazivroo"},
        {"organisationName", &c.organisationName, u":nazivooo"},
        {"sire", &c.sire, u":otac"},
        {"damHerdBook", &c.damHerdBook, u":hbm"},
        {"damId", &c.damId, u":idm"},
        {"inseminated", &c.inseminated, u":datumos"},
        {"inseminationBull", &c.inseminationBull, u":bikos"},
        {"breederName", &c.breederName, u":nazivo"},
        {"breederAddress", &c.breederAddress, u":adresao"},
        {"breederPlace", &c.breederPlace, u":mestoo"},
        {"newOwner", &c.newOwner, u"''"},
        {"newName", &c.newName, u":nazivv"},
        {"newAddress", &c.newAddress, u":adresav"},
        {"newPlace", &c.newPlace, u":mestov"},
        {"pedigree", &c.pedigree, u":pedigre"},
        {"part", &c.part, u":deogme"},
        {"damPart", &c.damPart, u":mdeogme"}};
    if (data::Result r = itemRoles(t); !r)
        return r;
    // Checked before any SQL is built: an empty column name would break the column list, and this
    // way the error names the role that is missing.
    for (const auto &o : own) {
        if (o.column->isEmpty())
            return missingRole(u"pedigree item's %1"_s.arg(QLatin1String(o.role)));
    }
    if (data::Result r = openTables(session, {t.pedigreeItems}); !r)
        return r;
    QStringList columns{u"BROJ"_s, u"RB"_s, u"ID"_s, u"SH_ODG"_s, u"DATUM_PROD"_s};
    QStringList values{u":broj"_s, u":rb"_s, u":id"_s, u":odg"_s, u":datumprod"_s};
    // Both lists grow in the same pass, which keeps each column opposite its value.
    for (const auto &o : own) {
        columns << *o.column;
        values << QString::fromUtf16(o.value);
    }
    data::Statement s(session, sqlOf(u"INSERT INTO {pedigreeItems} (%1) VALUES (%2)"_s
                                         .arg(columns.join(u", "), values.join(u", ")), t));
    const QList<std::pair<const char16_t *, QVariant>> bound{
        {u"broj", i.order},          {u"rb", i.number},           {u"tetovir", i.tattoo},
        {u"hb", i.herdBook},         {u"kategorija", i.category}, {u"id", i.id},
        {u"datumr", i.born},         {u"regbr", i.calfRegister},  {u"rasa", i.breed},
        {u"rbsmotra", i.showNumber}, {u"godsmotra", i.showYear},  {u"nazivroo", i.officeName},
        {u"nazivooo", i.organisationName}, {u"otac", i.sire},     {u"hbm", i.damHerdBook},
        {u"idm", i.damId},           {u"datumos", i.inseminated}, {u"bikos", i.inseminationBull},
        {u"odg", i.breeder},         {u"nazivo", i.breederName},  {u"adresao", i.breederAddress},
        {u"mestoo", i.breederPlace}, {u"nazivv", i.newName},      {u"adresav", i.newAddress},
        {u"mestov", i.newPlace},     {u"datumprod", i.sold},      {u"pedigre", i.pedigree},
        {u"deogme", i.part},         {u"mdeogme", i.damPart}};
    for (const auto &[name, value] : bound)
        s.bind(QString::fromUtf16(name), value);
    return s.exec();
}

data::Result recountPedigreeOrder(data::Session &session, const ExtractProfile &t, quint32 order)
{
    data::Result r = headRoles(t);
    if (r)
        r = itemRoles(t);
    if (r)
        r = openTables(session, {t.pedigreeHead, t.pedigreeItems});
    if (!r)
        return r;
    // The count is taken afresh from the rows rather than raised or lowered, so running this twice
    // does no harm, and an order without items gets 0.
    data::Statement s(session, sqlOf(u"UPDATE {pedigreeHead} SET BROJGRLA = (SELECT COUNT(*) FROM {pedigreeItems} "
                                     "WHERE BROJ = :o) WHERE BROJ = :o2"_s, t));
    s.bind(u"o"_s, order);
    s.bind(u"o2"_s, order);
    return s.exec();
}

data::Result takeOverOwnerAnimals(data::Session &session, const ExtractProfile &t, const PedigreeTakeOver &takeOver,
                                  int *added, const std::function<void(int added)> &progress)
{
    *added = 0;
    if (data::Result r = animalRoles(t); !r)
        return r;
    if (data::Result r = openTables(session, {t.animals.table}); !r)
        return r;
    QStringList ids;
    {
        QVariantMap values;
        // The order of this list becomes the order of the item numbers. The identifier settles
        // equal tattoos, or serves alone when the profile has no tattoo column.
        const QString order = t.animals.tattoo.isEmpty() ? u"[g.identifier]"_s : u"[g.tattoo], [g.identifier]"_s;
        // notCulled gives the condition and puts the values it needs into `values`, so those can
        // be bound only after this statement has been built.
        data::Statement s(session, sqlOf(u"SELECT [g.identifier] FROM {animals} g WHERE [g.owner] = :o AND %1 ORDER BY %2"_s
                                             .arg(Internal::notCulled(t, values), order),
                                         t));
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            s.bind(it.key(), it.value());
        s.bind(u"o"_s, takeOver.owner);
        if (data::Result r = s.exec(); !r)
            return r;
        // The identifiers are collected first and the query's scope is closed before the
        // transaction, so no open read runs alongside the inserts.
        while (s.next())
            ids << s.value(0).toString();
        if (data::Result r = s.readResult(); !r)
            return r;
    }
    int count = 0;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        for (const QString &id : ids) {
            PedigreeItem item;
            bool found = false;
            bool complete = false;
            if (data::Result f = fillPedigreeItem(session, t, id, takeOver.rules, item, &found, &complete); !f)
                return f;
            // An animal no longer found, or whose owner, place or office is unknown, is passed
            // over without an error.
            if (!found || !complete)
                continue;
            item.order = takeOver.order;
            // The number follows the count of items added, not the place in the list: if the
            // second of three animals is passed over, the others get 1 and 2. Existing items are
            // not looked at, so the order must have none yet.
            item.number = quint16(count + 1);
            item.newName = text(takeOver.newName, 30);
            item.newAddress = text(takeOver.newAddress, 30);
            item.newPlace = text(takeOver.newPlace, 30);
            if (data::Result i = insertPedigreeItem(session, t, item); !i)
                return i;
            ++count;
            // Called while the transaction is still open, so a number reported here can yet be
            // undone by a later failure.
            if (progress)
                progress(count);
        }
        return recountPedigreeOrder(session, t, takeOver.order);
    });
    // Set only after the transaction succeeded; on a failure the caller reads 0, whatever the
    // progress showed.
    if (r)
        *added = count;
    return r;
}

data::Result cullAtPreviousOwner(data::Session &session, const ExtractProfile &t, quint32 order, int *culled)
{
    // The text is exactly 15 characters long, the most that cullOrderAnimals stores.
    return cullOrderAnimals(session, t, order, 2, u"Prekid kontrole"_s, culled);
}

data::Result cullOrderAnimals(data::Session &session, const ExtractProfile &t, quint32 order, int reason,
                              const QString &way, int *culled)
{
    *culled = 0;
    const ExtractProfile::Animals &a = t.animals;
    data::Result r = animalRoles(t);
    if (r)
        r = itemRoles(t);
    if (r)
        r = requireRoles({{"animal's culling day", &a.cullingDay}, {"animal's status", &a.status},
                          {"culled status", &t.culledStatus}});
    if (r)
        r = openTables(session, {a.table, t.pedigreeItems});
    if (!r)
        return r;
    // The reason and the way where the animals keep them.
    QString also;
    if (!a.cullingReason.isEmpty())
        also += u", [animals.cullingReason] = :reason"_s;
    if (!a.cullingWay.isEmpty())
        also += u", [animals.cullingWay] = :way"_s;
    // MAX settles an animal listed twice on the order: sale days 100 and 120 give 120. The WHERE
    // EXISTS repeats the subquery's conditions, because without it animals not on the order would
    // also be marked culled, with no culling day. An animal whose owner has changed since the item
    // was made is left alone.
    data::Statement s(session, sqlOf(
        u"UPDATE {animals} SET [animals.cullingDay] = (SELECT MAX(s.DATUM_PROD) FROM {pedigreeItems} s WHERE s.BROJ = :o "
        "AND s.ID = {animals}.[animals.identifier] AND s.SH_ODG = {animals}.[animals.owner]), "
        "[animals.status] = :culled%1 WHERE EXISTS (SELECT 1 FROM {pedigreeItems} s WHERE s.BROJ = :o2 "
        "AND s.ID = {animals}.[animals.identifier] AND s.SH_ODG = {animals}.[animals.owner])"_s.arg(also), t));
    s.bind(u"o"_s, order);
    s.bind(u"o2"_s, order);
    s.bind(u"culled"_s, t.culledStatus);
    s.bind(u"reason"_s, reason);
    s.bind(u"way"_s, way.left(15));
    r = data::Transaction::run(session, [&] { return s.exec(); });
    if (r)
        *culled = s.rowsAffected();
    return r;
}

int pedigreeItemCount(data::Session &session, const ExtractProfile &t, quint32 order)
{
    if (!itemRoles(t) || !openTables(session, {t.pedigreeItems}))
        return -1;
    data::Statement s(session, sqlOf(u"SELECT COUNT(*) FROM {pedigreeItems} WHERE BROJ = :o"_s, t));
    s.bind(u"o"_s, order);
    // The answer -1 keeps a failure apart from 0, which means an order truly without items.
    return s.exec() && s.next() ? s.value(0).toInt() : -1;
}

data::Result deletePedigreeOrder(data::Session &session, const ExtractProfile &t, quint32 order, int *items)
{
    *items = 0;
    data::Result named = headRoles(t);
    if (named)
        named = itemRoles(t);
    if (named)
        named = openTables(session, {t.pedigreeHead, t.pedigreeItems});
    if (!named)
        return named;
    data::Statement lines(session, sqlOf(u"DELETE FROM {pedigreeItems} WHERE BROJ = :o"_s, t));
    lines.bind(u"o"_s, order);
    data::Statement head(session, sqlOf(u"DELETE FROM {pedigreeHead} WHERE BROJ = :o"_s, t));
    head.bind(u"o"_s, order);
    int deleted = 0;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result d = lines.exec(); !d)
            return d;
        // Taken from the items' statement, as the order's own row is not part of the number
        // reported. It reaches the caller only after both deletions have succeeded.
        deleted = lines.rowsAffected();
        return head.exec();
    });
    if (r)
        *items = deleted;
    return r;
}

} // namespace common::extracts
