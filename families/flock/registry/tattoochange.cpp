/*
 * Builds and runs the SQL that rewrites tattoos in the flock's tables, with table and column names
 * taken from the profile, so the same statements serve tables laid out differently. `changeTattoo`
 * first reads the animal's present tattoo, owner and sex, because the rows that repeat the tattoo
 * are found by those old values. `correctYearlingTattoos` goes the other way and carries tattoos
 * from births to yearlings. Both write inside one transaction, whose body hands back its first
 * failed result.
 */
#include "tattoochange.h"

#include "flockprofile.h"

#include "common/roles/rolemap.h"

#include "common/registry/ancestorpositions.h"
#include "common/roles/rolesql.h"

#include "platform/core/clippedtext.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

namespace flock {
using namespace ::common;

namespace {

// The sire line of the animals: the sire's tattoo as entered, then the
// ancestors whose position ends in a sire (O, OO, MO, OOO, ...), up to the
// great-grandsires.
QStringList sireLineColumns(const FlockProfile &p)
{
    QStringList out;
    if (p.fields.sireTattoo >= 0)
        out << fieldColumn(*p.animals, p.fields.sireTattoo);
    for (const QString &position : ancestry::positions(1, 3)) {
        if (!ancestry::isFemale(position)) {
            // A position without a column in this table gives a negative index and is passed over,
            // so the list is as long as the table's own ancestor columns.
            if (const int f = ancestry::fieldOf(*p.animals, position); f >= 0)
                out << fieldColumn(*p.animals, f);
        }
    }
    return out;
}

} // namespace

TattooChangeResult changeTattoo(data::Session &session, const FlockProfile &p, const QString &idIn,
                                const QString &newTattooIn)
{
    TattooChangeResult out;
    const QString id = core::clipped(idIn);
    const QString newTattoo = core::clipped(newTattooIn);
    const data::TableDef &animals = *p.animals;
    const QString tattoo = fieldColumn(animals, p.fields.tattoo);
    const QString owner = fieldColumn(animals, p.owner);
    QString oldTattoo, ownerCode;
    bool male = false;
    {
    // The old values have to be in hand before the first UPDATE overwrites the animal's row. The
    // block ends this statement before the transaction begins.
    data::Statement read(session, QStringLiteral("SELECT %1, %2, %3 FROM {%4} WHERE %5 = :id")
                                      .arg(tattoo, owner, fieldColumn(animals, p.fields.sex), label(animals),
                                           fieldColumn(animals, p.identifier)));
    read.bind(QStringLiteral("id"), id);
    if (out.result = read.exec(); !out.result)
        return out;
    if (!read.next()) {
        out.result = data::Error(data::RecordNotFound, id);
        return out;
    }
    oldTattoo = core::clipped(read.value(0).toString());
    ownerCode = core::clipped(read.value(1).toString());
    male = core::clipped(read.value(2).toString()) == p.male;
    }

    // Binds just the parameters the SQL names. The test is a plain text search, so a new parameter
    // must not begin with one of these names: ":ident" would also match ":id".
    auto exec = [&](const QString &sql, int *counted) -> data::Result {
        data::Statement st(session, sql);
        for (const auto &[name, value] : {std::pair<const char *, const QString *>{"new", &newTattoo}, {"old", &oldTattoo},
                                          {"owner", &ownerCode}, {"id", &id}}) {
            if (sql.contains(QLatin1Char(':') + QLatin1String(name)))
                st.bind(QString::fromLatin1(name), *value);
        }
        data::Result r = st.exec();
        // `counted` is null for updates of the animals' table, which keeps them out of `rows`.
        if (r && counted)
            *counted += st.rowsAffected();
        return r;
    };
    // A row's identifier column naming the animal (or, where the profile
    // takes them, naming none).
    const auto namesAnimal = [&](const QString &column) {
        // The brackets keep the OR inside the owner and tattoo conditions it is joined to. With
        // the flag set, a birth row of owner 0001 with the old tattoo and a null or blank
        // identifier is changed too; without it, the identifier must match.
        return p.tattooChangeTakesRowsWithoutId
                   ? QStringLiteral("(%1 = :id OR COALESCE(TRIM(%1), '') = '')").arg(column)
                   : QStringLiteral("%1 = :id").arg(column);
    };
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // Counting starts anew with each run of the body. After a failure it can still hold the
        // counts of the steps that passed, so read it together with `result`.
        out.rows = 0;
        if (data::Result r = exec(QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %3 = :id")
                                      .arg(label(animals), tattoo, fieldColumn(animals, p.identifier)),
                                  nullptr);
            !r)
            return r;
        const BirthFields &b = p.birthFields;
        const data::TableDef &births = *p.births;
        // The births it stands in as dam, then as sire: under its owner, its old tattoo and its identifier.
        for (const auto &[parentTattoo, parent] : {std::pair{b.damTattoo, b.dam}, std::pair{b.sireTattoo, b.sire}}) {
            // `%2` is both the column set and the column compared, so a row that carries another
            // tattoo for this parent stays as it is.
            if (data::Result r = exec(QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %3 = :owner AND %2 = :old AND %4")
                                          .arg(label(births), fieldColumn(births, parentTattoo), fieldColumn(births, b.owner),
                                               namesAnimal(fieldColumn(births, parent))),
                                      &out.rows);
                !r)
                return r;
        }
        const RelatedFields &o = p.related;
        // Production records are optional: a profile may have no such table, or no tattoo column
        // in it.
        if (p.productionRecords && o.productionTattoo >= 0) {
            const data::TableDef &production = *p.productionRecords;
            if (data::Result r = exec(QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %3 = :owner AND %2 = :old AND %4")
                                          .arg(label(production), fieldColumn(production, o.productionTattoo),
                                               fieldColumn(production, o.productionOwner),
                                               namesAnimal(fieldColumn(production, o.productionAnimal))),
                                      &out.rows);
                !r)
                return r;
        }
        // An empty result is success, so for a female the transaction ends here with the updates
        // made so far.
        if (!male || p.tattooChangeKeepsSireLines)
            return {};
        for (const QString &c : sireLineColumns(p)) {
            // No identifier is compared here: an animal's ancestor columns are matched by the old
            // tattoo within the owner alone. One UPDATE per column lets a row that repeats the
            // sire in two positions change in both.
            if (data::Result r = exec(QStringLiteral("UPDATE {%1} SET %2 = :new WHERE %2 = :old AND %3 = :owner")
                                          .arg(label(animals), c, owner),
                                      nullptr);
                !r)
                return r;
        }
        return {};
    });
    return out;
}

TattooCorrection correctYearlingTattoos(data::Session &session, const FlockProfile &p, qint32 from, qint32 to)
{
    TattooCorrection out;
    const BirthFields &b = p.birthFields;
    const QHash<QString, QString> names{
        {QStringLiteral("animals"), label(*p.animals)},
        {QStringLiteral("id"), fieldColumn(*p.animals, p.identifier)},
        {QStringLiteral("tattoo"), fieldColumn(*p.animals, p.fields.tattoo)},
        {QStringLiteral("yearling"), fieldColumn(*p.animals, p.fields.yearling)},
        {QStringLiteral("births"), label(*p.births)},
        {QStringLiteral("lamb"), fieldColumn(*p.births, b.identifier)},
        {QStringLiteral("lambTattoo"), fieldColumn(*p.births, b.tattoo)},
        {QStringLiteral("day"), fieldColumn(*p.births, b.birth)},
    };
    // The period's births of each yearling, and whether they agree on one tattoo.
    const QString rows = QStringLiteral("FROM {$births} j WHERE j.$lamb = {$animals}.$id AND j.$day >= :from AND j.$day <= :to");
    // Rows with T1 and T1 count 1 and agree; T1 and T2 count 2 and are left; no birth in the
    // period counts 0 and falls in neither group. Null tattoos are not counted, so T1 beside a
    // null still agrees.
    const QString agreed = QStringLiteral("(SELECT COUNT(DISTINCT j.$lambTattoo) %1) = 1").arg(rows);
    const QVariantMap period{{QStringLiteral("from"), from}, {QStringLiteral("to"), to}};
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        const QString leftSql = withRoles(
            QStringLiteral("SELECT COUNT(*) FROM {$animals} WHERE $yearling = 1 AND (SELECT COUNT(DISTINCT j.$lambTattoo) %1) > 1")
                .arg(rows),
            names);
        data::Result counted;
        out.left = data::scalar(session, leftSql, period, &counted).toInt();
        // The number alone can't tell a failed count from no yearlings left, so the result is
        // checked before anything is written.
        if (!counted)
            return counted;
        // MIN just turns the one agreed tattoo into a single value. Comparing it with the present
        // tattoo keeps rows that are already right out of `changed`, and COALESCE lets a yearling
        // with a null tattoo be filled, since a comparison with null would pass it over.
        return data::exec(session,
                          withRoles(QStringLiteral("UPDATE {$animals} SET $tattoo = (SELECT MIN(j.$lambTattoo) %1)"
                                                   " WHERE $yearling = 1 AND %2 AND COALESCE($tattoo, '') <> (SELECT MIN(j.$lambTattoo) %1)")
                                        .arg(rows, agreed),
                                    names),
                          period, &out.changed);
    });
    return out;
}

} // namespace flock
