/*
 * Brings a herd-book request up to date from the main organisation's registry, matching the
 * request's central lines to registry rows by folded text in memory and writing the results back
 * by SQL. The refresh copies number and part onto the central lines, then carries the processed
 * mark to the central status and on to the request heads. The fetch goes further: it stores the
 * registry row's key on each matched line, reads the further columns through that key, and then
 * updates the animals and the request head in one transaction. Both first check that the profiles
 * name the needed columns and that the tables open. The texts in the step tags tell a caller which
 * statement failed, and the fetch also reads its counts by them.
 */
#include "registryexchange.h"

#include "platform/core/serbiantext.h"
#include "platform/data/dialect.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QHash>
#include <QtCore/QVariantMap>

#include <optional>

using namespace Qt::StringLiterals;

namespace flock::requests {

using namespace ::common::requests;

namespace {

using ::common::requests::Internal::openTables;
using ::common::requests::Internal::requireRoles;
using ::common::requests::Internal::runStep;
using ::common::requests::Internal::tableRef;

// An SQL condition that holds for NULL, an empty text and a text of blanks only. A "0" is not
// blank, so callers that must exclude it test for it separately.
QString blankText(const QString &e)
{
    return u"RTRIM(COALESCE(%1, '')) = ''"_s.arg(e);
}

// With `animals` false only the central lines, the status, the head and the registry are needed,
// as for the refresh; with true the animal register's columns are required as well, as for the
// fetch. Each check runs only if the one before it passed, so the result holds the first failure.
StepResult registryOpened(data::Session &session, const RequestProfile &p, const RegistryProfile &g, bool animals)
{
    StepResult out;
    out.result = requireRoles({{"head", p.head},
                               {"centralLines", p.centralLines},
                               {"centralStatus", p.centralStatus},
                               {"lineAnimal", p.lineAnimal},
                               {"registry", g.registry},
                               {"key", g.key},
                               {"earTag", g.earTag},
                               {"number", g.number},
                               {"part", g.part}});
    if (out.result && animals)
        out.result = requireRoles({{"animals", p.animals},
                                   {"animalIdentifier", p.animalIdentifier},
                                   {"sireKey", g.sireKey},
                                   {"damKey", g.damKey},
                                   {"idNumber", g.idNumber},
                                   {"refusal", g.refusal},
                                   {"animalNumber", g.animalNumber},
                                   {"animalPart", g.animalPart},
                                   {"excludedMark", g.excludedMark}});
    // The tables are opened only once the roles are known to be filled, since the names come from
    // the same profiles.
    if (out.result)
        out.result = openTables(session, {p.head, p.centralLines, p.centralStatus, g.registry,
                                          animals ? p.animals : QString()});
    return out;
}

// The registry's number as the central row keeps it: plain digits, "0" for none.
QString numberText(const data::Dialect &d, const QString &e)
{
    // The COALESCE comes before the cast, so a NULL number gives the text "0" and not NULL; 4711
    // gives "4711".
    return d.cast(u"COALESCE(%1, 0)"_s.arg(e), u"VARCHAR(13)"_s);
}

// The part is kept as one character; a NULL part is read as an empty text, so the comparison in
// the refresh and the CASE in the fetch get a text.
QString firstOf(const data::Dialect &d, const QString &e)
{
    return d.substring(u"COALESCE(%1, '')"_s.arg(e), u"1"_s, u"1"_s);
}

// The registry's animal of each central line of the request: by its ear tag
// (folded: upper case, trailing blanks off), else by the identifier's number
// from `idNumberFrom` on (trailing blanks off, not blank); of several, the
// least key. Both sides are read once and matched here, since a comparison of
// folded texts can use no index and the registry is large. The lines without
// an animal go to `notFound`, in the lines' order.
data::Result matchRegistry(data::Session &session, const RequestProfile &p, const RegistryProfile &g,
                           const QVariantMap &values, QList<QPair<QString, qint64>> *matched, QStringList *notFound)
{
    QHash<QString, qint64> byTag, byId;
    // Empty texts are left out of the index, so registry rows with a blank tag or identifier can't
    // match each other's lines. For a tag found under the keys 90 and 12 the entry ends as 12,
    // whatever order the rows come in.
    const auto keep = [](QHash<QString, qint64> &into, const QString &text, qint64 key) {
        if (text.isEmpty())
            return;
        auto it = into.find(text);
        if (it == into.end())
            into.insert(text, key);
        else if (key < *it)
            *it = key;
    };
    {
        data::Statement s(session, u"SELECT r.%1, r.%2, r.%3 FROM %4 r WHERE r.%1 IS NOT NULL"_s.arg(
                                       g.key, g.earTag, g.idNumber, tableRef(g.registry)));
        if (data::Result r = s.exec(); !r)
            return r;
        while (s.next()) {
            const qint64 key = s.value(0).toLongLong();
            if (const QVariant tag = s.value(1); !tag.isNull())
                keep(byTag, core::serbianFold(tag.toString()), key);
            keep(byId, core::rightTrimmed(s.value(2).toString()), key);
        }
        // The loop ends alike at the last row and at a read that breaks off. Without this check a
        // partial index would report animals as not found although the registry has them.
        if (data::Result r = s.readResult(); !r)
            return r;
    }
    data::Statement s(session, u"SELECT c.%1 FROM %2 c WHERE c.IDOOO = :org_id AND c.BROJ = :broj ORDER BY c.%1"_s.arg(
                                   p.lineAnimal, tableRef(p.centralLines)));
    s.bind(values);
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next()) {
        const QVariant v = s.value(0);
        const QString animal = v.toString();
        std::optional<qint64> key;
        if (!v.isNull()) {
            // `idNumberFrom` counts from 1 while mid() counts from 0, hence the minus one: with 3
            // and a length of 9, the characters at positions 3 to 11 are taken.
            const QString number = core::rightTrimmed(animal.mid(g.idNumberFrom - 1, g.idNumberLength));
            // The ear tag wins over the identifier's number whenever both would match. The empty
            // number is refused here too, before the lookup's result is used.
            if (auto tag = byTag.constFind(core::serbianFold(animal)); tag != byTag.cend())
                key = *tag;
            else if (auto id = byId.constFind(number); !number.isEmpty() && id != byId.cend())
                key = *id;
        }
        // The matched animal keeps its text exactly as stored, because the later UPDATE finds the
        // line by comparing with it; only the text for the report is trimmed.
        if (key)
            matched->append({animal, *key});
        else
            notFound->append(animal.trimmed());
    }
    return s.readResult();
}

} // namespace

// Returns the failed steps, so an empty list means success. After a failed check or opening
// nothing else runs, but from there on each step runs even if an earlier one failed, and its
// failure is added to the list.
QList<StepResult> refreshFromRegistry(data::Session &session, const RequestProfile &p, const RegistryProfile &g,
                                      const QString &organisationId, qint32 number)
{
    QList<StepResult> failures;
    if (StepResult r = registryOpened(session, p, g, false); !r.ok())
        return {r};
    const data::Dialect &d = session.dialect();
    const QVariantMap values{{u"org_id"_s, organisationId.trimmed()}, {u"broj"_s, number}};
    const QString central = tableRef(p.centralLines);
    const QString mine = u"c.IDOOO = :org_id AND c.BROJ = :broj"_s;
    // The registry's number and part by folded ear tag (the largest of several),
    // read once and matched here: a comparison of folded texts can use no index.
    QHash<QString, QPair<QString, QString>> byTag;
    // One result covers reading the registry, reading the lines and writing them, all under the
    // same tag. Each stage starts only while it is still good, so a failed read leaves the central
    // lines unwritten and is reported once.
    StepResult r;
    r.tag = u"#a1 "_s;
    {
        data::Statement s(session, u"SELECT r.%1, %2, %3 FROM %4 r WHERE r.%1 IS NOT NULL"_s.arg(
                                       g.earTag, numberText(d, u"r."_s + g.number), firstOf(d, u"r."_s + g.part),
                                       tableRef(g.registry)));
        r.result = s.exec();
        while (r.ok() && s.next()) {
            const QString tag = core::serbianFold(s.value(0).toString());
            const QString issued = s.value(1).toString(), part = s.value(2).toString();
            auto it = byTag.find(tag);
            if (it == byTag.end()) {
                byTag.insert(tag, {issued, part});
            } else {
                it->first = std::max(it->first, issued);
                it->second = std::max(it->second, part);
            }
        }
        if (r.ok())
            r.result = s.readResult();
    }
    QList<QPair<QString, QPair<QString, QString>>> lines;
    if (r.ok()) {
        data::Statement s(session, u"SELECT c.%1 FROM %2 c WHERE %3 AND c.%1 IS NOT NULL"_s.arg(p.lineAnimal, central, mine));
        s.bind(values);
        r.result = s.exec();
        // Lines whose tag the registry lacks are not collected, so they keep the number and part
        // they have.
        while (r.ok() && s.next()) {
            const QString animal = s.value(0).toString();
            if (auto it = byTag.constFind(core::serbianFold(animal)); it != byTag.cend())
                lines.append({animal, *it});
        }
        if (r.ok())
            r.result = s.readResult();
    }
    // The numbers are written in one transaction, so a failure part way is returned as the result
    // of the whole run and the remaining lines are not tried.
    if (r.ok())
        r.result = data::Transaction::run(session, [&]() -> data::Result {
            data::RepeatedStatement numbered(session, u"UPDATE %1 SET HB = :hb, DEO = :deo WHERE IDOOO = :org_id "
                                                      "AND BROJ = :broj AND %2 = :a"_s.arg(central, p.lineAnimal));
            for (const auto &[animal, issued] : std::as_const(lines)) {
                QVariantMap v = values;
                v.insert(u"a"_s, animal);
                v.insert(u"hb"_s, issued.first);
                v.insert(u"deo"_s, issued.second);
                if (data::Result w = numbered.exec(v); !w)
                    return w;
            }
            return {};
        });
    if (!r.ok())
        failures << r;
    // One line with a non-blank number is enough to mark the whole request as processed. A matched
    // animal without a number has been given "0", which is not blank, so it counts here as well.
    r = runStep(session, u"#a "_s,
            u"UPDATE %1 SET OBRADJEN = 1 WHERE IDOOO = :org_id AND BROJ = :broj AND EXISTS "
            "(SELECT 1 FROM %2 c WHERE %3 AND NOT (%4))"_s
                .arg(tableRef(p.centralStatus), central, mine, blankText(u"c.HB"_s)),
            values);
    if (!r.ok())
        failures << r;
    // This is not limited to the one request: every head that has a status row of this
    // organisation takes its mark. The EXISTS keeps heads without such a row out, as MAX over no
    // rows would give them NULL.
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

// Runs the same steps inside one outer transaction. The steps open their own through
// Transaction::run too, so that call has to work nested. The first failure is handed back as the
// run's result, while the caller still gets the full list.
QList<StepResult> refreshFromRegistryAtOnce(data::Session &session, const RequestProfile &p, const RegistryProfile &g,
                                            const QString &organisationId, qint32 number)
{
    QList<StepResult> failures;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        failures = refreshFromRegistry(session, p, g, organisationId, number);
        return failures.isEmpty() ? data::Result() : failures.first().result;
    });
    // Here the steps all succeeded and the transaction itself failed, for instance at the commit;
    // it is reported with an empty tag, as it belongs to no step.
    if (failures.isEmpty() && !r.ok())
        failures << StepResult{r, QString(), 0};
    return failures;
}

// Builds the tagged statements in the order they must run. They bind :org_id, :broj and :danas,
// and they rely on KLJUC having been set on the matched lines before, since all registry values
// are looked up by it.
QList<QPair<QString, QString>> fetchStatements(data::Session &session, const RequestProfile &p,
                                               const RegistryProfile &g, bool supplement)
{
    const data::Dialect &d = session.dialect();
    const QString central = tableRef(p.centralLines), registry = tableRef(g.registry);
    const QString mine = u"c.IDOOO = :org_id AND c.BROJ = :broj"_s;
    // A correlated subquery: it takes an expression over the registry row `r` and works only in a
    // statement where the central line is called `c`.
    const QString own = u"(SELECT %1 FROM %2 r WHERE r.%3 = c.KLJUC)"_s;
    const auto registryValue = [&](const QString &e) { return own.arg(e, registry, g.key); };
    const QString hasNumber = u"COALESCE(%1, 0) <> 0"_s.arg(registryValue(u"r."_s + g.number));
    const QString refused = u"NOT (%1)"_s.arg(blankText(registryValue(u"r."_s + g.refusal)));
    // The central line of the animal, and its value of a column.
    const QString line = u"FROM %1 c WHERE %2 AND c.%3 = a.%4"_s.arg(central, mine, p.lineAnimal, p.animalIdentifier);
    // MAX makes the subquery give one value even if the animal stands on several lines of the
    // request. It works only in an update where the animal is called `a`.
    const auto lineValue = [&](const QString &column) { return u"(SELECT MAX(c.%1) %2)"_s.arg(column, line); };
    // Values the register already has are kept: a key of 57 stays 57, while 0 or NULL takes the
    // line's key, or 0 if the line has none. The parts follow the same rule with blank in place of
    // 0.
    QStringList completed;
    for (const auto &[animal, column] : g.completedKeys)
        completed << u"%1 = CASE WHEN COALESCE(a.%1, 0) = 0 THEN COALESCE(%2, 0) ELSE a.%1 END"_s.arg(animal, lineValue(column));
    for (const auto &[animal, column] : g.completedParts)
        completed << u"%1 = CASE WHEN %3 THEN COALESCE(%2, '') ELSE a.%1 END"_s.arg(animal, lineValue(column),
                                                                                     blankText(u"a."_s + animal));
    QStringList numbered{u"%1 = %2"_s.arg(g.animalNumber, lineValue(u"HB"_s)),
                         u"%1 = %2"_s.arg(g.animalPart, lineValue(u"DEO"_s))};
    numbered += completed;
    // A supplement also clears the excluded mark, so an animal that step #3 has just marked ends
    // unmarked after #4.
    if (supplement) {
        if (!g.supplementMark.isEmpty())
            numbered << g.supplementMark + u" = 1"_s;
        numbered << g.excludedMark + u" = 0"_s;
    }
    QStringList excluded{g.excludedMark + u" = 1"_s};
    excluded += completed;
    const QString unnumbered = blankText(u"a."_s + g.animalNumber);
    // A line the registry issued a number for; one without (blank, or "0" for
    // a refusal) leaves its animal as it is.
    const QString issued = u"NOT (%1) AND LTRIM(RTRIM(c.HB)) <> '0'"_s.arg(blankText(u"c.HB"_s));
    // In #2 a registry number of 4711 sets HB to "4711" and the part with it. With number 0 and a
    // refusal text, HB and DEO stay, the first 50 characters go to NAPOMENA and ODBIJEN becomes 1.
    // With neither, only the parents' keys change. The EXISTS leaves out lines without a registry
    // row, whose parents' keys would otherwise be overwritten with 0. #3 must precede #4, because
    // both take only animals without a number and #4 fills it in.
    return {
        {u"#2 "_s,
         d.update(central, u"c"_s,
                  u"OKLJUC = COALESCE(%1, 0), MKLJUC = COALESCE(%2, 0), "
                  "HB = CASE WHEN %3 THEN %4 ELSE c.HB END, "
                  "DEO = CASE WHEN %3 THEN %5 ELSE c.DEO END, "
                  "NAPOMENA = CASE WHEN NOT (%3) AND %6 THEN %7 ELSE c.NAPOMENA END, "
                  "ODBIJEN = CASE WHEN NOT (%3) AND %6 THEN 1 ELSE c.ODBIJEN END"_s
                      .arg(registryValue(u"r."_s + g.sireKey), registryValue(u"r."_s + g.damKey), hasNumber,
                           registryValue(numberText(d, u"r."_s + g.number)), registryValue(firstOf(d, u"r."_s + g.part)),
                           refused, registryValue(d.substring(u"r."_s + g.refusal, u"1"_s, u"50"_s))),
                  mine + u" AND EXISTS (SELECT 1 FROM %1 r WHERE r.%2 = c.KLJUC)"_s.arg(registry, g.key))},
        // A refused line that still carries a number takes its animal off the
        // herd-book lists first; the number follows as for any other.
        {u"#3 "_s, d.update(tableRef(p.animals), u"a"_s, excluded.join(u", "_s),
                            u"%1 AND EXISTS (SELECT 1 %2 AND c.ODBIJEN = 1 AND %3)"_s.arg(unnumbered, line, issued))},
        {u"#4 "_s, d.update(tableRef(p.animals), u"a"_s, numbered.join(u", "_s),
                            u"%1 AND EXISTS (SELECT 1 %2 AND %3)"_s.arg(unnumbered, line, issued))},
        {u"#5 "_s, u"UPDATE %1 SET PREUZET = 1, DATUMP = :danas WHERE BROJ = :broj"_s.arg(tableRef(p.head))},
    };
}

// The animals the registry lacks are listed before the transaction starts, so `notFound` is filled
// even if a later step fails. They don't stop the fetch; the request is still marked as taken
// over.
FetchOutcome fetchNumbers(data::Session &session, const RequestProfile &p, const RegistryProfile &g,
                          const QString &organisationId, qint32 number, qint32 today, bool supplement)
{
    FetchOutcome out;
    if (out.result = registryOpened(session, p, g, true); !out.result.ok())
        return out;
    const QVariantMap values{{u"org_id"_s, organisationId.trimmed()}, {u"broj"_s, number}, {u"danas"_s, today}};
    QList<QPair<QString, qint64>> matched;
    if (data::Result r = matchRegistry(session, p, g, values, &matched, &out.notFound); !r) {
        out.result.result = r;
        return out;
    }
    const QList<QPair<QString, QString>> steps = fetchStatements(session, p, g, supplement);
    const data::Result committed = data::Transaction::run(session, [&]() -> data::Result {
        // The registry's key first: the further columns read the registry's row by it.
        StepResult r;
        r.tag = u"#1 "_s;
        data::RepeatedStatement keyed(session, u"UPDATE %1 SET KLJUC = :k WHERE IDOOO = :org_id AND BROJ = :broj "
                                               "AND %2 = :a"_s.arg(tableRef(p.centralLines), p.lineAnimal));
        for (const auto &[animal, key] : std::as_const(matched)) {
            QVariantMap v = values;
            v.insert(u"k"_s, key);
            v.insert(u"a"_s, animal);
            if (r.result = keyed.exec(v); !r.result)
                break;
        }
        // A failure while storing the keys is caught by the check at the top of the loop, so no
        // statement runs over half the keys. `r` always holds the last step tried, with its tag.
        for (const auto &[tag, sql] : steps) {
            if (!r.ok())
                break;
            r = runStep(session, tag, sql, values);
            // The counts depend on these tags matching those in fetchStatements; renaming one
            // there would leave its count at 0.
            if (tag == u"#3 "_s)
                out.refused = r.rows;
            else if (tag == u"#4 "_s)
                out.numbered = r.rows;
        }
        out.result = r;
        return r.result;
    });
    // The steps can all succeed and the transaction still fail; without this the caller would take
    // the numbers as stored.
    if (out.result.ok() && !committed)
        out.result.result = committed;
    // The counts were taken inside the transaction, so after a failure they would name rows that
    // were not kept.
    if (!out.result.ok())
        out.numbered = out.refused = 0;
    return out;
}

// Gives a part to numbered animals that have none: "rb 123" has the prefix "RB" and gets C, "4711"
// has "47" and gets B. Animals without a number and parts already filled are left alone, so a
// second run finds nothing more to fill.
StepResult fillParts(data::Session &session, const QString &animals, const QString &numberColumn,
                     const QString &partColumn)
{
    StepResult out;
    out.result = requireRoles({{"animals", animals}, {"animalNumber", numberColumn}, {"animalPart", partColumn}});
    if (out.result)
        out.result = openTables(session, {animals});
    if (!out.result)
        return out;
    const data::Dialect &d = session.dialect();
    // Leading blanks are cut before the two characters are taken and the case is levelled, so "
    // Rb5" counts as RB too.
    const QString prefix = d.upper(d.substring(u"LTRIM(RTRIM(%1))"_s.arg(numberColumn), u"1"_s, u"2"_s));
    data::Statement s(session, u"UPDATE %1 SET %2 = CASE WHEN %3 = 'RB' THEN 'C' ELSE 'B' END WHERE NOT (%4) AND %5"_s
                                   .arg(tableRef(animals), partColumn, prefix, blankText(numberColumn), blankText(partColumn)));
    out.tag = u"# "_s;
    out.result = s.execInTransaction();
    if (out.result)
        out.rows = s.rowsAffected();
    return out;
}

} // namespace flock::requests
