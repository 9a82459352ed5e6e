/*
 * Matches the central lines of a request with an animal registry and carries the registry's
 * answers over, working mainly through SQL updates whose table and column names come from the two
 * profiles. Both exchange functions check the profiles and open the tables first. One copies
 * numbers into the lines and a mark on to the request heads, going on after a failed step. The
 * other works in one transaction: it stores the registry's key in each line, reads number, parents
 * and refusal through that key, then writes the outcome to the animals. A separate function
 * derives empty part letters from numbers already stored.
 */
#include "registryexchange.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace common::requests {

namespace {

using Internal::runStep;
using Internal::tableRef;

// NULL, an empty string and a string of blanks all count as blank: '   ' is trimmed to '' and
// matches. The result is a bare comparison without brackets, so a caller that negates it has to
// write NOT (...) around it.
QString blankText(const QString &e)
{
    return u"RTRIM(COALESCE(%1, '')) = ''"_s.arg(e);
}

// The roles are checked before use because they are spliced into SQL text as they stand. The
// second group is checked only when the first is complete, so one error never mixes the two. The
// animals flag adds what fetchNumbers needs to write to the animals; refreshFromRegistry passes
// false and is not asked for those roles.
StepResult registryOpened(data::Session &session, const RequestProfile &p, const RegistryProfile &g, bool animals)
{
    StepResult out;
    out.result = Internal::requireRoles({{"head", p.head},
                                         {"centralLines", p.centralLines},
                                         {"centralStatus", p.centralStatus},
                                         {"lineAnimal", p.lineAnimal},
                                         {"registry", g.registry},
                                         {"key", g.key},
                                         {"earTag", g.earTag},
                                         {"number", g.number},
                                         {"part", g.part}});
    if (out.result && animals)
        out.result = Internal::requireRoles({{"animals", p.animals},
                                             {"animalIdentifier", p.animalIdentifier},
                                             {"sireKey", g.sireKey},
                                             {"damKey", g.damKey},
                                             {"idNumber", g.idNumber},
                                             {"refusal", g.refusal},
                                             {"animalNumber", g.animalNumber},
                                             {"animalPart", g.animalPart},
                                             {"excludedMark", g.excludedMark}});
    if (out.result)
        out.result = Internal::openTables(session, {p.head, p.centralLines, p.centralStatus, g.registry,
                                                    animals ? p.animals : QString()});
    return out;
}

// The registry's number as the central row keeps it: plain digits, "0" for none.
QString numberText(const data::Dialect &d, const QString &e)
{
    // COALESCE sits inside the cast so that a missing number becomes '0' and not NULL. That '0' is
    // not blank, which is why step #4 of fetchNumbers has to exclude it by a test of its own.
    return d.cast(u"COALESCE(%1, 0)"_s.arg(e), u"VARCHAR(13)"_s);
}

// Gives an empty string for NULL and otherwise one character: 'AB' becomes 'A'.
QString firstOf(const data::Dialect &d, const QString &e)
{
    return d.substring(u"COALESCE(%1, '')"_s.arg(e), u"1"_s, u"1"_s);
}

} // namespace

// Opens no transaction of its own around the three updates and collects their failures, so a
// failed step does not stop the later ones. Only a failed check of roles or tables ends the call
// early, with that one result. An empty list means that every step went through.
QList<StepResult> refreshFromRegistry(data::Session &session, const RequestProfile &p, const RegistryProfile &g,
                                      const QString &organisationId, qint32 number)
{
    QList<StepResult> failures;
    if (StepResult r = registryOpened(session, p, g, false); !r.ok())
        return {r};
    const data::Dialect &d = session.dialect();
    const QVariantMap values{{u"org_id"_s, organisationId.trimmed()}, {u"broj"_s, number}};
    const QString central = tableRef(p.centralLines);
    const QString match = u"FROM %1 r WHERE %2 = %3"_s.arg(tableRef(g.registry), d.fold(u"r."_s + g.earTag),
                                                             d.fold(u"c."_s + p.lineAnimal));
    const QString mine = u"c.IDOOO = :org_id AND c.BROJ = :broj"_s;
    // MAX keeps each subquery to one value when several registry rows carry the same ear tag.
    // Without the EXISTS condition a line unknown to the registry would have its HB and DEO
    // overwritten with NULL.
    StepResult r = runStep(session, u"#a1 "_s,
                       d.update(central, u"c"_s,
                                u"HB = (SELECT MAX(%1) %2), DEO = (SELECT MAX(%3) %2)"_s
                                    .arg(numberText(d, u"r."_s + g.number), match, firstOf(d, u"r."_s + g.part)),
                                mine + u" AND EXISTS (SELECT 1 "_s + match + u")"_s),
                       values);
    if (!r.ok())
        failures << r;
    // Follows #a1 because it reads the HB written there. A single line with a filled HB is enough
    // to set OBRADJEN for the request.
    r = runStep(session, u"#a "_s,
            u"UPDATE %1 SET OBRADJEN = 1 WHERE IDOOO = :org_id AND BROJ = :broj AND EXISTS "
            "(SELECT 1 FROM %2 c WHERE %3 AND NOT (%4))"_s
                .arg(tableRef(p.centralStatus), central, mine, blankText(u"c.HB"_s)),
            values);
    if (!r.ok())
        failures << r;
    // The condition does not use :broj, so the mark is carried to every head that has a status row
    // of this organisation, not only to the request asked for. EXISTS keeps heads without such a
    // row from being set to NULL.
    r = runStep(session, u"#b "_s,
            d.update(tableRef(p.head), u"h"_s,
                     u"OBRADJEN = (SELECT MAX(s.OBRADJEN) FROM %1 s WHERE s.IDOOO = :org_id AND s.BROJ = h.BROJ)"_s
                         .arg(tableRef(p.centralStatus)),
                     u"EXISTS (SELECT 1 FROM %1 s WHERE s.IDOOO = :org_id AND s.BROJ = h.BROJ)"_s
                         .arg(tableRef(p.centralStatus))),
            values);
    if (!r.ok())
        failures << r;
    return failures;
}

// Lines the registry does not know are reported in notFound but do not fail the call, and that
// list stays filled even when a later update fails. The two counts are rows of the animals table,
// not central lines.
FetchOutcome fetchNumbers(data::Session &session, const RequestProfile &p, const RegistryProfile &g,
                          const QString &organisationId, qint32 number, qint32 today, bool supplement)
{
    FetchOutcome out;
    if (out.result = registryOpened(session, p, g, true); !out.result.ok())
        return out;
    const data::Dialect &d = session.dialect();
    const QVariantMap values{{u"org_id"_s, organisationId.trimmed()}, {u"broj"_s, number}, {u"danas"_s, today}};
    const QString central = tableRef(p.centralLines), registry = tableRef(g.registry);
    const QString mine = u"c.IDOOO = :org_id AND c.BROJ = :broj"_s;
    // The registry's animal of a central row: by ear tag, else by the identifier number.
    const QString byTag = u"(SELECT MIN(r.%1) FROM %2 r WHERE %3 = %4)"_s.arg(
        g.key, registry, d.fold(u"r."_s + g.earTag), d.fold(u"c."_s + p.lineAnimal));
    // The profile says which part of the line's animal is the identifier number: from 3 with
    // length 4, 'AB12345' gives '1234'.
    const QString idPart =
        d.substring(u"c."_s + p.lineAnimal, QString::number(g.idNumberFrom), QString::number(g.idNumberLength));
    // The <> '' test keeps a line whose cut-out part is empty from matching a registry row with an
    // empty number. MIN settles on the lowest key when several rows match.
    const QString byId = u"(SELECT MIN(r.%1) FROM %2 r WHERE RTRIM(r.%3) = RTRIM(%4) AND RTRIM(%4) <> '')"_s.arg(
        g.key, registry, g.idNumber, idPart);
    const QString found = u"COALESCE(%1, %2)"_s.arg(byTag, byId);
    {
        // Runs before the first write, so a failure here leaves nothing to undo. The enclosing
        // block ends the statement's life before the transaction starts.
        data::Statement s(session, u"SELECT c.%1 FROM %2 c WHERE %3 AND %4 IS NULL ORDER BY c.%1"_s.arg(
                                       p.lineAnimal, central, mine, found));
        s.bind(values);
        if (data::Result r = s.exec(); !r) {
            out.result.result = r;
            return out;
        }
        while (s.next())
            out.notFound << s.value(0).toString().trimmed();
    }
    // Finds the registry's row through the key stored in the line, so expressions built on it give
    // the right values only after step #1 has set KLJUC.
    const QString own = u"(SELECT %1 FROM %2 r WHERE r.%3 = c.KLJUC)"_s;
    const auto registryValue = [&](const QString &e) { return own.arg(e, registry, g.key); };
    const QString hasNumber = u"COALESCE(%1, 0) <> 0"_s.arg(registryValue(u"r."_s + g.number));
    const QString refused = u"NOT (%1)"_s.arg(blankText(registryValue(u"r."_s + g.refusal)));
    // The central line of the animal, and its value of a column.
    const QString line = u"FROM %1 c WHERE %2 AND c.%3 = a.%4"_s.arg(central, mine, p.lineAnimal, p.animalIdentifier);
    const auto lineValue = [&](const QString &column) { return u"(SELECT MAX(c.%1) %2)"_s.arg(column, line); };
    QStringList completed;
    // Fills gaps only: with 0 or NULL at the animal and 57 in the line the result is 57, while an
    // animal that already has 12 keeps it. With nothing on either side the column becomes 0, not
    // NULL.
    for (const auto &[animal, column] : g.completedKeys)
        completed << u"%1 = CASE WHEN COALESCE(a.%1, 0) = 0 THEN COALESCE(%2, 0) ELSE a.%1 END"_s.arg(animal, lineValue(column));
    for (const auto &[animal, column] : g.completedParts)
        completed << u"%1 = CASE WHEN %3 THEN COALESCE(%2, '') ELSE a.%1 END"_s.arg(animal, lineValue(column),
                                                                                     blankText(u"a."_s + animal));
    QStringList numbered{u"%1 = %2"_s.arg(g.animalNumber, lineValue(u"HB"_s)),
                         u"%1 = %2"_s.arg(g.animalPart, lineValue(u"DEO"_s))};
    numbered += completed;
    // Only a supplement clears excludedMark. As #4 runs after #3, its 0 is what remains on an
    // animal that both steps reach.
    if (supplement) {
        if (!g.supplementMark.isEmpty())
            numbered << g.supplementMark + u" = 1"_s;
        numbered << g.excludedMark + u" = 0"_s;
    }
    QStringList excluded{g.excludedMark + u" = 1"_s};
    excluded += completed;
    // Guards both animal updates: an animal that already has a number is neither excluded nor
    // numbered again. It also fixes their order, since #3 would no longer match an animal that #4
    // had just numbered.
    const QString unnumbered = blankText(u"a."_s + g.animalNumber);

    const data::Result committed = data::Transaction::run(session, [&]() -> data::Result {
        // The registry's key first: the further columns read the registry's row by it.
        StepResult r = runStep(session, u"#1 "_s,
                           d.update(central, u"c"_s, u"KLJUC = "_s + found, mine + u" AND "_s + found + u" IS NOT NULL"_s),
                           values);
        // A number wins over a refusal. A line with a number takes HB and DEO; one without a
        // number but with a refusal text takes its first 50 characters as NAPOMENA and gets
        // ODBIJEN 1; with neither, these four columns keep their values. The parents' keys are
        // written in all three cases, as 0 where the registry has none.
        if (r.ok())
            r = runStep(session, u"#2 "_s,
                    d.update(central, u"c"_s,
                             u"OKLJUC = COALESCE(%1, 0), MKLJUC = COALESCE(%2, 0), "
                             "HB = CASE WHEN %3 THEN %4 ELSE c.HB END, "
                             "DEO = CASE WHEN %3 THEN %5 ELSE c.DEO END, "
                             "NAPOMENA = CASE WHEN NOT (%3) AND %6 THEN %7 ELSE c.NAPOMENA END, "
                             "ODBIJEN = CASE WHEN NOT (%3) AND %6 THEN 1 ELSE c.ODBIJEN END"_s
                                 .arg(registryValue(u"r."_s + g.sireKey), registryValue(u"r."_s + g.damKey), hasNumber,
                                      registryValue(numberText(d, u"r."_s + g.number)),
                                      registryValue(firstOf(d, u"r."_s + g.part)), refused,
                                      registryValue(d.substring(u"r."_s + g.refusal, u"1"_s, u"50"_s))),
                             mine + u" AND EXISTS (SELECT 1 FROM %1 r WHERE r.%2 = c.KLJUC)"_s.arg(registry, g.key)),
                    values);
        if (r.ok()) {
            r = runStep(session, u"#3 "_s,
                    d.update(tableRef(p.animals), u"a"_s, excluded.join(u", "_s),
                             u"%1 AND EXISTS (SELECT 1 %2 AND c.ODBIJEN = 1)"_s.arg(unnumbered, line)),
                    values);
            out.refused = r.rows;
        }
        if (r.ok()) {
            r = runStep(session, u"#4 "_s,
                    d.update(tableRef(p.animals), u"a"_s, numbered.join(u", "_s),
                             u"%1 AND EXISTS (SELECT 1 %2 AND NOT (%3) AND LTRIM(RTRIM(c.HB)) <> '0')"_s.arg(
                                 unnumbered, line, blankText(u"c.HB"_s))),
                    values);
            out.numbered = r.rows;
        }
        // The head is marked once the earlier steps succeed, even when no animal received a
        // number.
        if (r.ok())
            r = runStep(session, u"#5 "_s,
                    u"UPDATE %1 SET PREUZET = 1, DATUMP = :danas WHERE BROJ = :broj"_s.arg(tableRef(p.head)), values);
        out.result = r;
        return r.result;
    });
    // A failed step is already in out.result with its tag. If the steps look good but the
    // transaction does not, the transaction itself failed, and its error is taken instead.
    if (out.result.ok() && !committed)
        out.result.result = committed;
    // The rows counted inside the transaction were not kept, so the counts must not be reported.
    if (!out.result.ok())
        out.numbered = out.refused = 0;
    return out;
}

// Touches only rows that have a number and no part, so an existing part is never overwritten and a
// second run finds nothing left to do.
StepResult fillParts(data::Session &session, const QString &animals, const QString &numberColumn,
                     const QString &partColumn)
{
    StepResult out;
    out.result = Internal::requireRoles({{"animals", animals}, {"animalNumber", numberColumn}, {"animalPart", partColumn}});
    if (out.result)
        out.result = Internal::openTables(session, {animals});
    if (!out.result)
        return out;
    const data::Dialect &d = session.dialect();
    // Trimming comes before the cut, so leading blanks do not hide the prefix: '  rb12' gives 'RB'
    // and part C, '4711' gives '47' and part B.
    const QString prefix = d.upper(d.substring(u"LTRIM(RTRIM(%1))"_s.arg(numberColumn), u"1"_s, u"2"_s));
    data::Statement s(session, u"UPDATE %1 SET %2 = CASE WHEN %3 = 'RB' THEN 'C' ELSE 'B' END WHERE NOT (%4) AND %5"_s
                                   .arg(tableRef(animals), partColumn, prefix, blankText(numberColumn), blankText(partColumn)));
    out.tag = u"# "_s;
    out.result = s.execInTransaction();
    if (out.result)
        out.rows = s.rowsAffected();
    return out;
}

} // namespace common::requests
