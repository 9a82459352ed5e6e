/*
 * Changes many rows of an animal register at once, with SQL put together from table definitions
 * and the field indexes of a profile. Each public function opens its tables first and then works
 * in one transaction. Single updates leave the transaction to the statement itself, while the
 * holding fill and the kinship marks run several statements through runBatch inside a transaction
 * of their own. Row counts are handed out as results only when the work succeeded.
 */
#include "registerbatches.h"

#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/opentables.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <initializer_list>
#include <utility>

namespace common {

namespace {

// The index must be a real field. The declarations start their indexes at -1 and nothing here
// checks them, so each one used has to be set beforehand.
QString batchColumn(const data::TableDef &table, int field)
{
    return QString::fromLatin1(table.fields[field].column);
}

QString batchTable(const data::TableDef &table)
{
    return QLatin1Char('{') + QString::fromLatin1(table.label) + QLatin1Char('}');
}

// One statement with its values, run inside the caller's transaction.
data::Result runBatch(data::Session &session, const QString &sql, std::initializer_list<std::pair<const char *, QVariant>> values,
                 int *rows = nullptr)
{
    data::Statement st(session, sql);
    for (const auto &[name, value] : values)
        st.bind(QString::fromLatin1(name), value);
    data::Result r = st.exec();
    // A failed statement reports 0 rows, so the caller's count never keeps an old value.
    if (rows)
        *rows = r ? st.rowsAffected() : 0;
    return r;
}

} // namespace

// The WHERE clause sees the values from before the update, so the status can be both tested and
// replaced in one statement. A second run for the same day finds nothing, because the animals no
// longer have the culled status. If the table does not open, `rows` is left untouched.
data::Result returnCulled(data::Session &session, const AnimalProfile &kind, qint32 day, int *rows)
{
    const data::TableDef &g = *kind.animals;
    if (data::Result r = session.access(g).open(); !r)
        return r;
    data::Statement st(session, QStringLiteral("UPDATE %1 SET %2 = :living, %3 = 0, %4 = '' WHERE %2 = :culled AND %3 = :day")
                                    .arg(batchTable(g), batchColumn(g, kind.status), batchColumn(g, kind.cullingDate), batchColumn(g, kind.cullingWay)));
    st.bind(QStringLiteral("living"), QString::fromUtf8(kind.liveStatus));
    st.bind(QStringLiteral("culled"), QString::fromUtf8(kind.culledStatus));
    st.bind(QStringLiteral("day"), day);
    data::Result r = st.execInTransaction();
    if (rows)
        *rows = r ? st.rowsAffected() : 0;
    return r;
}

data::Result writeHolding(data::Session &session, const AnimalProfile &kind, const QString &owner, const QString &hid,
                          HoldingTarget target, int *rows)
{
    const data::TableDef &g = *kind.animals;
    if (data::Result r = session.access(g).open(); !r)
        return r;
    const QString holding = batchColumn(g, kind.holding);
    QString sql = QStringLiteral("UPDATE %1 SET %2 = :hid WHERE %3 = :owner").arg(batchTable(g), holding, batchColumn(g, kind.owner));
    // NULL = '' is not true, so animals whose column was never written need the second test.
    if (target == HoldingTarget::AnimalsWithoutOne)
        sql += QStringLiteral(" AND (%1 = '' OR %1 IS NULL)").arg(holding);
    data::Statement st(session, sql);
    // Both values are trimmed before binding. A blank `hid` with AllAnimals therefore empties the
    // identifier of all the owner's animals.
    st.bind(QStringLiteral("hid"), hid.trimmed());
    st.bind(QStringLiteral("owner"), owner.trimmed());
    data::Result r = st.execInTransaction();
    if (rows)
        *rows = r ? st.rowsAffected() : 0;
    return r;
}

// `update` and `insert` must not be null, while the three counts may be. The insert runs after the
// update in the same transaction, so it also sees the identifiers just given to animals. It groups
// by owner and identifier: five animals of one owner with a new identifier make one row, but two
// owners sharing that identifier get a row each, since NOT EXISTS looks at the table as it was
// before the insert.
void fillMissingHoldings(data::Session &session, const AnimalProfile &kind, const HoldingTables &t,
                         data::Result *update, data::Result *insert, int *updated, int *inserted, int *tooLong)
{
    if (updated)
        *updated = 0;
    if (inserted)
        *inserted = 0;
    if (tooLong)
        *tooLong = 0;
    *update = data::openTableList(session, {kind.animals, t.owners, t.holdings});
    // Nothing has run yet, so both results carry the error of opening the tables.
    if (!*update) {
        *insert = *update;
        return;
    }
    const data::TableDef &g = *kind.animals;
    const data::TableDef &v = *t.owners;
    const data::TableDef &h = *t.holdings;
    const QString gl = batchTable(g), vl = batchTable(v), hl = batchTable(h);
    const QString gHid = batchColumn(g, kind.holding), gOwner = batchColumn(g, kind.owner);
    const QString vCode = batchColumn(v, t.ownerCode), vHid = batchColumn(v, t.ownerHolding), vAddress = batchColumn(v, t.ownerHoldingAddress);
    // Both statements or neither: a failure leaves every animal and holding as it was.
    data::Transaction tx(session);
    // No rollback is needed, as no transaction began; both results tell why.
    if (!tx.started()) {
        *update = tx.started();
        *insert = tx.started();
        return;
    }
    const int width = g.fields[kind.holding].maxChars;
    const data::Dialect &sql = session.dialect();
    // Trailing spaces do not count, and NULL has length 0. For a column of 12 characters, 12
    // followed by spaces fits and 13 does not. An owner without an identifier fits too, so his
    // animals are given ''. The text names the alias V, so it can be used only where the owners'
    // table has that alias.
    const QString fits = QStringLiteral("%1 <= %2")
                             .arg(sql.length(sql.rightTrim(QStringLiteral("COALESCE(V.%1, '')").arg(vHid))))
                             .arg(width);
    // The counts wait here until the commit, so the caller never sees rows that were undone.
    int a = 0, b = 0;
    if (tooLong) {
        const QVariant left = data::scalar(session,
                                           QStringLiteral("SELECT COUNT(*) FROM %1 G WHERE (G.%2 = '' OR G.%2 IS NULL) AND "
                                                          "EXISTS (SELECT 1 FROM %3 V WHERE V.%4 = G.%5 AND NOT (%6))")
                                               .arg(gl, gHid, vl, vCode, gOwner, fits),
                                           {}, update);
        // The count reports through `update`, so its failure ends the run before anything is
        // changed.
        if (!*update) {
            (void)tx.rollback();
            return;
        }
        *tooLong = left.toInt();
    }
    *update = runBatch(session,
                  QStringLiteral("UPDATE %1 SET %2 = (SELECT COALESCE(V.%4, '') FROM %3 V WHERE V.%5 = %1.%6) "
                                 "WHERE (%2 = '' OR %2 IS NULL) AND EXISTS (SELECT 1 FROM %3 V WHERE V.%5 = %1.%6 AND %7)")
                      .arg(gl, gHid, vl, vHid, vCode, gOwner, fits),
                  {}, &a);
    if (!*update) {
        (void)tx.rollback();   // the statement's error is the one reported
        return;
    }
    *insert = runBatch(session,
                  QStringLiteral("INSERT INTO %1 (%2, %3, %4, %5) "
                                 "SELECT G.%6, G.%7, COALESCE(V.%8, ''), '' FROM %9 G JOIN %10 V ON V.%11 = G.%6 "
                                 "WHERE G.%7 <> '' AND NOT EXISTS (SELECT 1 FROM %1 H WHERE H.%3 = G.%7) "
                                 "GROUP BY G.%6, G.%7, V.%8")
                      .arg(hl, batchColumn(h, t.holdingOwner), batchColumn(h, t.holdingId), batchColumn(h, t.holdingAddress), batchColumn(h, t.holdingPlace),
                           gOwner, gHid, vAddress, gl)
                      .arg(vl, vCode),
                  {}, &b);
    // `update` stays successful although its rows are undone with this rollback, so a caller must
    // look at both results. `updated` still reads 0.
    if (!*insert) {
        (void)tx.rollback();
        return;
    }
    *insert = tx.commit();
    if (*insert) {
        if (updated)
            *updated = a;
        if (inserted)
            *inserted = b;
    } else if (tooLong) {
        *tooLong = 0;
    }
}

KinshipMarks markKinship(data::Session &session, const AnimalProfile &kind, const KinshipDeclaration &d)
{
    KinshipMarks out;
    const data::TableDef &g = *kind.animals;
    const data::TableDef &e = *d.events;
    out.result = data::openTableList(session, {&g, &e});
    if (!out.result)
        return out;
    const QString gl = batchTable(g);
    const QString id = batchColumn(g, kind.identifier), dam = batchColumn(g, kind.dam), sire = batchColumn(g, kind.sire), mark = batchColumn(g, d.mark);
    // The prefix p is the alias of the events' table inside `calving`; the comparisons with the
    // bull are valid only within that subquery.
    const QString bull = QStringLiteral("p.") + batchColumn(e, d.eventBull);
    // A calving of the animal with a bull.
    const QString calving = QStringLiteral("SELECT 1 FROM %1 p WHERE p.%2 = %3.%4 AND p.%5 > 0 AND COALESCE(%6, '') <> ''")
                                .arg(batchTable(e), batchColumn(e, d.eventAnimal), gl, id, batchColumn(e, d.eventCalvingDay), bull);
    // The inner copy of the table is called m, so the plain table name refers to the animal being
    // updated. An animal with no dam entered counts as one whose dam is not on file.
    const QString damOnFile = QStringLiteral("SELECT 1 FROM %1 m WHERE m.%2 = %1.%3 AND %1.%3 <> ''").arg(gl, id, dam);
    // Yields NULL when the dam is not found or has no sire. A comparison with NULL is not true, so
    // no bull can match by accident.
    const QString damSire = QStringLiteral("(SELECT m.%4 FROM %1 m WHERE m.%2 = %1.%3 AND m.%4 <> '')").arg(gl, id, dam, sire);
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        // Only marks 1 and 2 are reset; other values in the field stay. The reset shares the
        // transaction with the marking, so a failure brings the old marks back.
        if (d.clearStale) {
            if (data::Result r = runBatch(session, QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 IN (1, 2)").arg(gl, mark), {}); !r)
                return r;
        }
        int two = 0, one = 0;
        // The dam D is on file with sire S: a calving by S gives mark 2, and so does one by the
        // animal's own sire. The `calving` text ends in its WHERE conditions, which lets the
        // bull's test be added with AND.
        if (data::Result r = runBatch(session,
                                 QStringLiteral("UPDATE %1 SET %2 = 2 WHERE EXISTS (%3) AND EXISTS (%4 AND "
                                                "((%5 = %1.%6 AND %1.%6 <> '') OR %5 = %7))")
                                     .arg(gl, mark, damOnFile, calving, bull, sire, damSire),
                                 {}, &two);
            !r)
            return r;
        if (data::Result r = runBatch(session,
                                 QStringLiteral("UPDATE %1 SET %2 = 1 WHERE NOT EXISTS (%3) AND %1.%4 <> ''"
                                                " AND EXISTS (%5 AND %6 = %1.%4)")
                                     .arg(gl, mark, damOnFile, sire, calving, bull),
                                 {}, &one);
            !r)
            return r;
        // The two updates exclude each other through damOnFile, so no animal is counted twice: 3
        // with mark 2 and 2 with mark 1 give 5. An animal that already had its mark is written
        // again and counted.
        out.marked = one + two;
        return {};
    });
    // The sum is set before the commit, so a failing commit has to take it back.
    if (!out.result)
        out.marked = 0;
    return out;
}

} // namespace common
