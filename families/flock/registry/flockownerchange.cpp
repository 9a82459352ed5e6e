/*
 * Moves one animal, or the whole flock of one owner, to another owner and takes the birth and
 * production rows along. In both moves all reading and checking comes before the transaction, so a
 * refusal returns before the first UPDATE. Table and column names are put into the SQL from the
 * profile's field numbers, while codes, tattoos and histories are bound as values. The old owner
 * and tattoo have to be known before the writes, because the dependent rows are found by them.
 */
#include "flockownerchange.h"

#include "flockprofile.h"

#include "common/roles/rolemap.h"

#include "platform/core/clippedtext.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>

#include <vector>

namespace flock {
using namespace ::common;

namespace {

using core::clipped;

data::Result refused(const QString &text)
{
    return data::Error(data::InvalidFieldValue, text);
}

// The owner's name; `found` false when no owner has `code`.
QString ownerName(data::Session &session, const FlockProfile &p, const QString &code, data::Result *result,
                  bool *found)
{
    *found = false;
    const RelatedFields &o = p.related;
    data::Statement st(session, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :code")
                                    .arg(fieldColumn(*p.owners, o.ownerName), label(*p.owners),
                                         fieldColumn(*p.owners, o.ownerCode)));
    st.bind(QStringLiteral("code"), code);
    // A failed query and an empty answer both return an empty name with `found` false; `*result`
    // is what tells them apart, so a caller looks at it first.
    if (*result = st.exec(); !*result || !st.next())
        return QString();
    *found = true;
    return clipped(st.value(0).toString());
}

// The history with `name` appended, cut at the field's width.
QString withOwner(const FlockProfile &p, const QString &history, const QString &name)
{
    // The cut falls at the end, so a full history keeps its oldest names and loses the newest.
    // With a width of 8, an empty history and the name "ABCDEFGHIJ" give "ABCDEFGH", without the
    // comma.
    const int width = p.animals->fields[p.fields.ownerHistory].maxChars;
    return (clipped(history) + clipped(name) + QStringLiteral(", ")).left(width);
}

// The new owner's checks: not blank, known, not `current`; its name.
data::Result checkNewOwner(data::Session &session, const FlockProfile &p, const QString &to, const QString &current,
                           QString *name)
{
    if (to.trimmed().isEmpty())
        return refused(blankNewOwnerText());
    // Codes that differ in case alone count as the same owner: "ab1" is refused for an animal of
    // "AB1". This and the blank check need no query, so they come before the lookup.
    if (to.compare(current, Qt::CaseInsensitive) == 0)
        return refused(unchangedOwnerText());
    data::Result r;
    bool found = false;
    *name = ownerName(session, p, to, &r, &found);
    // Tested before `found`, since a failed lookup also leaves `found` false and would be reported
    // as an unknown owner.
    if (!r)
        return r;
    if (!found)
        return refused(unknownNewOwnerText(to));
    return {};
}

} // namespace

QString blankNewOwnerText()
{
    return QStringLiteral("Novi vlasnik nije unet!");
}

QString unknownNewOwnerText(const QString &code)
{
    return QStringLiteral("Nepostojeći vlasnik: %1").arg(code);
}

QString unchangedOwnerText()
{
    return QStringLiteral("Novi vlasnik je isti kao stari!");
}

data::Result moveAnimalToOwner(data::Session &session, const FlockProfile &p, const QString &idIn, const QString &toIn,
                               int *rows)
{
    const QString id = clipped(idIn);
    const QString to = clipped(toIn);
    const data::TableDef &a = *p.animals;
    // Filled in the block below, whose end destroys the read statement before the transaction
    // opens.
    QString from, tattoo, history;
    {
        data::Statement read(session, QStringLiteral("SELECT %1, %2, %3 FROM {%4} WHERE %5 = :id")
                                          .arg(fieldColumn(a, p.owner), fieldColumn(a, p.fields.tattoo),
                                               fieldColumn(a, p.fields.ownerHistory), label(a),
                                               fieldColumn(a, p.identifier)));
        read.bind(QStringLiteral("id"), id);
        if (data::Result r = read.exec(); !r)
            return r;
        if (!read.next())
            return data::Error(data::RecordNotFound, id);
        // The owner comes from the stored row and not from the caller, so the check and the search
        // for dependent rows both work with what the register holds at this moment.
        from = clipped(read.value(0).toString());
        tattoo = clipped(read.value(1).toString());
        history = read.value(2).toString();
    }
    QString name;
    if (data::Result r = checkNewOwner(session, p, to, from, &name); !r)
        return r;
    // One set of values serves the animal's UPDATE (to, history, id) and those of the dependent
    // rows (to, from, tattoo, id). The history gets the new owner's name here, whereas a flock
    // move appends the first owner's.
    const QVariantMap values{{QStringLiteral("id"), id}, {QStringLiteral("from"), from}, {QStringLiteral("to"), to},
                             {QStringLiteral("tattoo"), tattoo}, {QStringLiteral("history"), withOwner(p, history, name)}};
    int moved = 0;
    data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        // Reset inside the body, so that a body run again would not add to an earlier count.
        moved = 0;
        if (data::Result w = data::exec(session, QStringLiteral("UPDATE {%1} SET %2 = :to, %3 = :history WHERE %4 = :id")
                                                     .arg(label(a), fieldColumn(a, p.owner),
                                                          fieldColumn(a, p.fields.ownerHistory), fieldColumn(a, p.identifier)),
                                         values);
            !w)
            return w;
        const BirthFields &b = p.birthFields;
        const RelatedFields &o = p.related;
        // The births it bore under the old owner, and its production there.
        const struct { const data::TableDef *table; int owner, tattoo, animal; } moving[] = {
            {p.births, b.owner, b.damTattoo, b.dam},
            {p.productionRecords, o.productionOwner, o.productionTattoo, o.productionAnimal},
        };
        // All three conditions must hold. When animal X with tattoo 123 goes from A1 to B2, a
        // birth with owner A1, dam tattoo 123 and dam X becomes B2's, while a birth by X entered
        // under owner C3 stays with C3.
        for (const auto &m : moving) {
            // A profile may lack one of the tables or columns, shown by a null table or a negative
            // field number; that step is then left out and the move still succeeds.
            if (!m.table || m.owner < 0 || m.tattoo < 0 || m.animal < 0)
                continue;
            int n = 0;
            if (data::Result w = data::exec(session, QStringLiteral("UPDATE {%1} SET %2 = :to WHERE %2 = :from AND %3 = :tattoo AND %4 = :id")
                                                         .arg(label(*m.table), fieldColumn(*m.table, m.owner),
                                                              fieldColumn(*m.table, m.tattoo), fieldColumn(*m.table, m.animal)),
                                             values, &n);
                !w)
                return w;
            // Adds up the dependent rows of both tables; the animal's own row is not counted.
            moved += n;
        }
        return {};
    });
    // On failure the caller's variable keeps its old value; a null `rows` means the count is not
    // wanted.
    if (r && rows)
        *rows = moved;
    return r;
}

data::Result moveFlockToOwner(data::Session &session, const FlockProfile &p, const QString &fromIn, const QString &toIn,
                              int *movedOut)
{
    const QString from = clipped(fromIn);
    const QString to = clipped(toIn);
    // A blank code would otherwise go into the WHERE conditions below and select rows whose owner
    // is blank.
    if (from.trimmed().isEmpty())
        return refused(blankNewOwnerText());
    QString newName;
    if (data::Result r = checkNewOwner(session, p, to, from, &newName); !r)
        return r;
    data::Result lookup;
    bool known = false;
    // The first owner's name as the owners' table has it (none when he is not there).
    const QString firstName = ownerName(session, p, from, &lookup, &known);
    // A failed lookup stops the move, but an unknown first owner does not: animals left under a
    // code missing from the owners' table can still be moved, with an empty name going into their
    // histories.
    if (!lookup)
        return lookup;
    const data::TableDef &a = *p.animals;
    const FlockFields &f = p.fields;
    struct Animal
    {
        QString id, history, dam, sire;
    };
    // The whole flock is held in memory, because the parents can be looked up once every tattoo
    // has been read.
    std::vector<Animal> animals;
    QHash<QString, QString> byTattoo;   // the first owner's animals: tattoo -> identifier (the first in key order)
    {
        data::Statement read(session, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7 FROM {%8} WHERE %9 = :from ORDER BY %2, %1")
                                          .arg(fieldColumn(a, p.identifier), fieldColumn(a, f.tattoo),
                                               fieldColumn(a, f.ownerHistory), fieldColumn(a, p.dam), fieldColumn(a, p.sire),
                                               fieldColumn(a, f.damTattoo), fieldColumn(a, f.sireTattoo), label(a),
                                               fieldColumn(a, p.owner)));
        read.bind(QStringLiteral("from"), from);
        if (data::Result r = read.exec(); !r)
            return r;
        // Runs parallel to `animals`: each row read adds one entry to both, so index i means the
        // same animal in the two.
        std::vector<std::pair<QString, QString>> parentTattoos;
        while (read.next()) {
            const QString id = clipped(read.value(0).toString());
            // Upper case here and in the lookups makes the match ignore case. Empty tattoos are
            // not entered, so a parent without a tattoo finds nothing. If A5 and A9 share a tattoo
            // spelled alike, the ordering brings A5 first and it is kept.
            const QString tattoo = clipped(read.value(1).toString()).toUpper();
            if (!tattoo.isEmpty() && !byTattoo.contains(tattoo))
                byTattoo.insert(tattoo, id);
            animals.push_back({id, read.value(2).toString(), clipped(read.value(3).toString()),
                               clipped(read.value(4).toString())});
            // A parent's tattoo is cut to the width of the animals' own tattoo field, so that a
            // longer entry can still match: with a width of 4, "ABCDE" is looked up as "ABCD".
            const int width = a.fields[f.tattoo].maxChars;
            parentTattoos.emplace_back(clipped(read.value(5).toString()).left(width),
                                       clipped(read.value(6).toString()).left(width));
        }
        // The loop above ends in the same way on the last row and on a read error; this check
        // keeps a broken read from moving part of a flock.
        if (data::Result r = read.readResult(); !r)
            return r;
        // An empty parent identifier is the first owner's animal under the tattoo it names.
        for (size_t i = 0; i < animals.size() && !p.flockMoveKeepsParents; ++i) {
            // An identifier already present is kept, and a tattoo not found gives an empty string,
            // which changes nothing. With `flockMoveKeepsParents` set the loop is skipped and the
            // parents are written back as read.
            if (animals[i].dam.isEmpty())
                animals[i].dam = byTattoo.value(parentTattoos[i].first.toUpper());
            if (animals[i].sire.isEmpty())
                animals[i].sire = byTattoo.value(parentTattoos[i].second.toUpper());
        }
    }
    const QString move = QStringLiteral("UPDATE {%1} SET %2 = :to, %3 = :history, %4 = :dam, %5 = :sire WHERE %6 = :id")
                             .arg(label(a), fieldColumn(a, p.owner), fieldColumn(a, f.ownerHistory),
                                  fieldColumn(a, p.dam), fieldColumn(a, p.sire), fieldColumn(a, p.identifier));
    return data::Transaction::run(session, [&]() -> data::Result {
        for (const Animal &animal : animals) {
            if (data::Result w = data::exec(session, move,
                                            {{QStringLiteral("to"), to},
                                             {QStringLiteral("history"), withOwner(p, animal.history, firstName)},
                                             {QStringLiteral("dam"), animal.dam},
                                             {QStringLiteral("sire"), animal.sire},
                                             {QStringLiteral("id"), animal.id}});
                !w)
                return w;
        }
        // Every birth and production row of the first owner.
        const struct { const data::TableDef *table; int owner; } rows[] = {
            {p.births, p.birthFields.owner}, {p.productionRecords, p.related.productionOwner}};
        // Matched by the owner alone, so rows whose animal is no longer in the register move too,
        // and they move even if the owner has no animals left.
        for (const auto &r : rows) {
            if (!r.table || r.owner < 0)
                continue;
            if (data::Result w = data::exec(session, QStringLiteral("UPDATE {%1} SET %2 = :to WHERE %2 = :from")
                                                         .arg(label(*r.table), fieldColumn(*r.table, r.owner)),
                                             {{QStringLiteral("to"), to}, {QStringLiteral("from"), from}});
                !w)
                return w;
        }
        // Counts animals, not births or production rows, and is 0 for an owner without animals. It
        // is set inside the body, so it has meaning once the returned result is good.
        if (movedOut)
            *movedOut = int(animals.size());
        return {};
    });
}

} // namespace flock
