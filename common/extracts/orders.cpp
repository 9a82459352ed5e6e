/*
 * Builds and runs the SQL behind extract orders: numbering an order, filling and clearing its
 * owner lines, counting their animals, reading the animals to print, sending them and copying
 * certified rows back. Functions that touch a table first check the profile's roles, then open the
 * tables, then run a statement whose placeholders orderSql or ExtractSql resolves, so an
 * incomplete profile is reported before any SQL runs. The kind of an order is decided in
 * kindCondition, kindRoles and kindTables, which recountOrder and orderLines both use; that keeps
 * the counts on the lines and the printed animals under the same condition. The first-calvers'
 * work table has to be filled by fillPeriodFirstCalvers before a kind that reads it is counted or
 * printed.
 */
#include "orders.h"
#include "extractsql.h"
#include "sqltables.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>

namespace common::extracts {

namespace {

// The order statements' text: the extract line's aliases (g the animal, v its owner, m the
// owner's place), the order's tables and the profile's roles.
Internal::ExtractSql orderSql(const ExtractProfile &profile)
{
    Internal::ExtractSql sql(profile);
    sql.alias(QStringLiteral("g"), QStringLiteral("animals")).alias(QStringLiteral("v"), QStringLiteral("owners"));
    sql.alias(QStringLiteral("m"), QStringLiteral("places")).alias(QStringLiteral("p"), QStringLiteral("calvings"));
    return sql;
}

// The condition over g of the animals of `kind`, the owner aside; its values go to `values`.
// The extract's: a herd-book number other than "." or a register number, the register
// number not "-", not young, not culled, not left out.
QString kindCondition(const ExtractProfile &profile, OrderKind kind, QVariantMap &values)
{
    // Taken before the switch because each kind includes it: its values are already in `values`
    // whichever branch returns. A new kind has to keep both the text and this call together, or
    // the statement would name a value that nobody binds.
    const QString notCulled = Internal::notCulled(profile, values);
    switch (kind) {
    case OrderKind::Extract:
        break;
    case OrderKind::Supplement:
        return notCulled + QStringLiteral(" AND [g.supplement] = 1");
    case OrderKind::FirstCalvers:
        return notCulled + QStringLiteral(" AND [g.identifier] IN (SELECT a.REC_ID FROM {firstCalvers} a WHERE a.R_SHORT = 1)");
    case OrderKind::FirstCalversOrMarkedMales:
        // The value goes in together with the text that names :x_male. The other kinds leave it
        // out, so bindAll does not hand their statements a value they have no name for.
        values.insert(QStringLiteral("x_male"), profile.male);
        return notCulled + QStringLiteral(" AND ([g.identifier] IN (SELECT a.REC_ID FROM {firstCalvers} a WHERE a.R_SHORT = 1) "
                                          "OR ([g.supplement] = 1 AND [g.sex] = :x_male))");
    }
    // A "." in the herd book counts as no number, yet such an animal can still come in by its
    // register number. Herd book "." with register "123" passes, "." with an empty register fails,
    // and "55" with register "-" fails, since the "-" test stands outside the OR. COALESCE turns a
    // NULL into '' or 0 first, because a comparison with NULL is not true and would drop the row.
    return QStringLiteral("((COALESCE([g.herdBook], '') <> '' AND [g.herdBook] <> '.') OR COALESCE([g.registerNumber], '') <> '') "
                          "AND COALESCE([g.registerNumber], '') <> '-' AND COALESCE([g.young|0], 0) = 0 AND %1 "
                          "AND COALESCE([g.leftOut|0], 0) = 0").arg(notCulled);
}

// The roles the animals of `kind` need besides the identifier and the owner.
data::Result kindRoles(const ExtractProfile &profile, OrderKind kind)
{
    // Each further check runs only while the previous one succeeded, so the caller gets the first
    // failure. The branches follow kindCondition: a role that a kind's text cannot do without
    // belongs here too, and a change to one of the two has to be carried into the other.
    const ExtractProfile::Animals &a = profile.animals;
    data::Result r = requireRoles({{"animal table", &a.table}, {"animal identifier", &a.identifier},
                                   {"animal's owner", &a.owner}});
    if (r && kind == OrderKind::Extract)
        r = requireRoles({{"animal's herd-book number", &a.herdBook}});
    if (r && (kind == OrderKind::Supplement || kind == OrderKind::FirstCalversOrMarkedMales))
        r = requireRoles({{"animal's supplement mark", &a.supplement}});
    if (r && (kind == OrderKind::FirstCalvers || kind == OrderKind::FirstCalversOrMarkedMales))
        r = requireRoles({{"first-calvers' work table", &profile.firstCalvers}});
    if (r && kind == OrderKind::FirstCalversOrMarkedMales)
        r = requireRoles({{"animal's sex", &a.sex}, {"male's sex value", &profile.male}});
    return r;
}

// The tables a statement over the animals of `kind` reads besides the animals.
QStringList kindTables(const ExtractProfile &profile, OrderKind kind)
{
    // Has to name the work table for exactly those kinds whose condition selects from
    // {firstCalvers}; the callers pass the result on to openTables before the statement runs.
    return kind == OrderKind::FirstCalvers || kind == OrderKind::FirstCalversOrMarkedMales ? QStringList{profile.firstCalvers}
                                                                                            : QStringList{};
}

void bindAll(data::Statement &s, const QVariantMap &values)
{
    // The keys of the map are the names used in the SQL text without the colon. Values that the
    // caller keeps outside the map, such as the order number in recountOrder, are bound separately
    // after this.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        s.bind(it.key(), it.value());
}

// A male's last calving is the last calving of a cow he sired (up to `cutOff` when set), without
// a parity; one statement over the males of the lines.
data::Result lastOffspring(data::Session &session, const ExtractProfile &profile, QList<ExtractLine> &lines, qint32 cutOff)
{
    // Holds pointers into `lines`, so the list must not grow, shrink or be copied from while they
    // are in use. orderLines therefore removes the unwanted animals before it calls this. Both
    // sides of the sex test are trimmed, so padding in the column or in the profile makes no
    // difference.
    QHash<QString, ExtractLine *> males;
    for (ExtractLine &l : lines)
        if (l.sex.trimmed() == profile.male.trimmed())
            males.insert(l.id, &l);
    // Without a male there is nothing to replace, and the calving roles are not even required: a
    // profile without them still works for an order of cows.
    if (males.isEmpty())
        return {};
    const ExtractProfile::Events &c = profile.calvings;
    if (data::Result r = requireRoles({{"calving table", &c.table}, {"calving's sire", &c.sire}, {"calving day", &c.day}}); !r)
        return r;
    if (data::Result r = openTables(session, {c.table}); !r)
        return r;
    // The day >= 1 test leaves out calvings whose day is 0 or NULL. The added text follows the 1
    // directly and so must begin with a space: with a cut-off it reads ">= 1 AND [p.day] <=
    // :cutoff", with 0 it stays ">= 1" and :cutoff is neither named nor bound.
    data::Statement s(session, orderSql(profile)(QStringLiteral(
        "SELECT [p.sire], MAX([p.day]) FROM {calvings} p WHERE [p.day] >= 1%1 GROUP BY [p.sire]")
                                   .arg(cutOff > 0 ? QStringLiteral(" AND [p.day] <= :cutoff") : QString())));
    if (cutOff > 0)
        s.bind(QStringLiteral("cutoff"), cutOff);
    data::Result r = s.exec();
    // Every male is reset before the rows are read, because a sire without a calving has no row in
    // the result and would otherwise keep the values that readExtractLines gave him.
    for (ExtractLine *l : std::as_const(males)) {
        l->lastCalving = 0;
        l->lastInsemination = 0;
        l->parity = 0;
    }
    // The rows cover all sires in the calving table, not just those of the order, so a sire that
    // is not among the lines is passed over. The day is the MAX of the group, hence one row per
    // sire.
    while (r && s.next())
        if (ExtractLine *l = males.value(s.value(0).toString().trimmed()))
            l->lastCalving = s.value(1).toInt();
    // The loop ends when next() answers false; readResult then tells whether the rows were read
    // through or the reading failed.
    if (r)
        r = s.readResult();
    return r;
}

data::Result orderHeadRoles(const ExtractProfile &profile)
{
    return requireRoles({{"order table", &profile.orderHead}});
}

} // namespace

qint32 nextOrderNumber(data::Session &session, const ExtractProfile &profile, data::Result *error)
{
    data::Result r = orderHeadRoles(profile);
    if (r)
        r = openTables(session, {profile.orderHead});
    qint32 next = 0;
    if (r) {
        // MAX over an empty table still gives one row, holding NULL, and NULL reads as 0: the
        // first order gets 0 + 1 = 1. With 41 as the largest number the result is 42. Gaps left by
        // deleted orders are not filled.
        data::Statement s(session, orderSql(profile)(QStringLiteral("SELECT MAX(BROJ) FROM {orderHead}")));
        r = s.exec();
        if (r && s.next())
            next = s.value(0).toInt() + 1;
    }
    if (error)
        *error = r;
    // 0 is kept for failure, as a number given out is at least 1; qMax also lifts the result to 1
    // when the stored numbers are negative. Nothing is reserved here, so two workstations can get
    // the same number until one of them has stored its order.
    return r ? qMax(next, 1) : 0;
}

bool orderNumberTaken(data::Session &session, const ExtractProfile &profile, qint32 number)
{
    if (!orderHeadRoles(profile) || !openTables(session, {profile.orderHead}))
        return false;
    data::Statement s(session, orderSql(profile)(QStringLiteral("SELECT COUNT(*) FROM {orderHead} WHERE BROJ = :n")));
    s.bind(QStringLiteral("n"), number);
    return s.exec() && s.next() && s.value(0).toInt() > 0;
}

int fillOrderOwners(data::Session &session, const ExtractProfile &profile, qint32 order, const OwnerFill &fill,
                    data::Result *error, const OwnerLineRule &rule)
{
    const bool knownPlace = rule.knownPlace;
    if (error)
        *error = {};
    // Equal flags mean both ticked or neither ticked. That is not an error: `error` was cleared
    // just above and 0 lines are added.
    if (fill.office == fill.organisation)
        return 0;
    const ExtractProfile::Owners &o = profile.owners;
    data::Result r = requireRoles({{"order lines' table", &profile.orderLines}, {"owner table", &o.table},
                                   {"owner's code", &o.code}});
    // The place table is needed only to find an owner's office or to test that his place exists.
    // An order for the whole organisation can do without it, and the join below is then left out.
    if (r && (fill.office || knownPlace))
        r = requireRoles({{"place table", &profile.places.table}, {"place's office", &profile.places.office}});
    if (r)
        r = openTables(session, {profile.orderLines, o.table, profile.places.table});
    int added = 0;
    if (r) {
        // The line's own code empty, its own counts and its certification 0.
        QString ownColumns = QStringLiteral(", KOD");
        // The two strings are built in step, one value for each column in the same order. With the
        // counts A and B they become ", KOD, A, B, OVEREN, DATUM_OVERE" and ", '', 0, 0, 0, 0". A
        // column added to one and not to the other makes the INSERT invalid.
        QString ownValues = QStringLiteral(", ''");
        for (const QString &count : profile.orderLineCounts) {
            ownColumns += QStringLiteral(", ") + count;
            ownValues += QStringLiteral(", 0");
        }
        ownColumns += QStringLiteral(", OVEREN, DATUM_OVERE");
        ownValues += QStringLiteral(", 0, 0");
        // The INNER JOIN is what drops an owner whose place is unknown; the LEFT JOIN keeps him,
        // with an empty office. The three texts are put in by one arg call, so %1, %2 and %3 are
        // matched by number although %2 comes first in the text. Without `ownCodes` the last two
        // are empty and the columns get the table's own defaults.
        QString sql = QStringLiteral(
            "INSERT INTO {orderLines} (BROJ, SH_VLASNIKA, NAPOMENA, BROJ_GRLA%2) SELECT :order, [v.code], '', 0%3 "
            "FROM {owners} v%1 WHERE COALESCE([v.inactive|0], 0) = 0 AND [v.keepsKind|1] = 1")
                          .arg(profile.places.table.isEmpty() ? QString()
                               : knownPlace                  ? QStringLiteral(" INNER JOIN {places} m ON [m.code] = [v.place]")
                                                             : QStringLiteral(" LEFT JOIN {places} m ON [m.code] = [v.place]"),
                               rule.ownCodes ? ownColumns : QString(), rule.ownCodes ? ownValues : QString());
        // Compares with a column of the joined places, so an owner without a known place falls out
        // here even under the LEFT JOIN: his office is NULL and equals no code.
        if (fill.office)
            sql += QStringLiteral(" AND [m.office] = :office");
        data::Statement s(session, orderSql(profile)(sql));
        s.bind(QStringLiteral("order"), order);
        if (fill.office)
            s.bind(QStringLiteral("office"), fill.officeCode);
        r = s.exec();
        if (r)
            added = s.rowsAffected();
    }
    if (error)
        *error = r;
    return r ? added : 0;
}

data::Result clearUncodedLines(data::Session &session, const ExtractProfile &profile, qint32 order)
{
    if (data::Result r = requireRoles({{"order lines' table", &profile.orderLines}}); !r)
        return r;
    if (data::Result r = openTables(session, {profile.orderLines}); !r)
        return r;
    // COALESCE makes a KOD that is NULL count as empty too. Lines that already have a code of
    // their own stay, which is the difference from clearOrder.
    data::Statement s(session, orderSql(profile)(
                                   QStringLiteral("DELETE FROM {orderLines} WHERE BROJ = :order AND COALESCE(KOD, '') = ''")));
    s.bind(QStringLiteral("order"), order);
    return s.exec();
}

data::Result writeOrderTotals(data::Session &session, const ExtractProfile &profile, qint32 order, int owners,
                              int animals)
{
    if (data::Result r = orderHeadRoles(profile); !r)
        return r;
    if (data::Result r = openTables(session, {profile.orderHead}); !r)
        return r;
    data::Statement s(session, orderSql(profile)(QStringLiteral(
                                   "UPDATE {orderHead} SET BROJ_VLASNIKA = :owners, BROJ_GRLA = :animals WHERE BROJ = :order")));
    s.bind(QStringLiteral("owners"), owners);
    s.bind(QStringLiteral("animals"), animals);
    s.bind(QStringLiteral("order"), order);
    if (data::Result r = s.exec(); !r)
        return r;
    // An UPDATE that finds no row is a success for the database, so a vanished order shows only in
    // the number of rows affected and is turned into an error here.
    if (s.rowsAffected() == 0)
        return data::Error(data::RecordNotFound, QStringLiteral("Nalog %1 nije pronađen.").arg(order));
    return {};
}

data::Result clearOrder(data::Session &session, const ExtractProfile &profile, qint32 order)
{
    if (data::Result r = requireRoles({{"order lines' table", &profile.orderLines}}); !r)
        return r;
    if (data::Result r = openTables(session, {profile.orderLines}); !r)
        return r;
    data::Statement s(session, orderSql(profile)(QStringLiteral("DELETE FROM {orderLines} WHERE BROJ = :order")));
    s.bind(QStringLiteral("order"), order);
    return s.exec();
}

data::Result recountOrder(data::Session &session, const ExtractProfile &profile, qint32 order)
{
    return recountOrder(session, profile, order, OrderKind::Extract);
}

data::Result recountOrder(data::Session &session, const ExtractProfile &profile, qint32 order, OrderKind kind)
{
    return recountOrder(session, profile, order, OrderCount{kind});
}

data::Result recountOrder(data::Session &session, const ExtractProfile &profile, qint32 order, const OrderCount &count)
{
    data::Result r = kindRoles(profile, count.kind);
    if (r)
        r = requireRoles({{"order lines' table", &profile.orderLines}});
    if (r && !count.herdKind.isEmpty())
        r = requireRoles({{"animal's herd kind", &profile.animals.herdKind}});
    // The roles are asked for as soon as the caller wants active owners, but the condition below
    // is added only when the profile also names an inactive mark. Without that mark each owner
    // counts as active.
    if (r && count.activeOwners)
        r = requireRoles({{"owner table", &profile.owners.table}, {"owner's code", &profile.owners.code}});
    if (!r)
        return r;
    QStringList read = QStringList{profile.orderLines, profile.animals.table} + kindTables(profile, count.kind);
    QVariantMap values;
    QString condition = kindCondition(profile, count.kind, values);
    if (!count.herdKind.isEmpty())
        condition += QStringLiteral(" AND [g.herdKind] = :herdKind");
    if (count.activeOwners && !profile.owners.inactive.isEmpty()) {
        read << profile.owners.table;
        condition += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM {owners} v WHERE [v.code] = [g.owner] "
                                    "AND [v.inactive] = 1)");
    }
    if (data::Result r = openTables(session, read); !r)
        return r;
    // The subquery runs for each line and is tied to it by SH_VLASNIKA, so all lines of the order
    // are recounted by one statement. A line whose owner has no matching animal gets 0, because
    // COUNT gives 0 and not NULL; earlier counts are overwritten.
    data::Statement s(session, orderSql(profile)(QStringLiteral(
        "UPDATE {orderLines} SET BROJ_GRLA = (SELECT COUNT(*) FROM {animals} g WHERE [g.owner] = {orderLines}.SH_VLASNIKA AND %1) "
        "WHERE BROJ = :order").arg(condition)));
    bindAll(s, values);
    s.bind(QStringLiteral("order"), order);
    if (!count.herdKind.isEmpty())
        s.bind(QStringLiteral("herdKind"), count.herdKind);
    return s.exec();
}

data::Result fillPeriodFirstCalvers(data::Session &session, const ExtractProfile &profile, qint32 from, qint32 to,
                                    const QString &table)
{
    if (data::Result r = requireRoles({{"first-calvers' work table", &profile.firstCalvers}}); !r)
        return r;
    const data::TableDef *work = session.dictionary().table(profile.firstCalvers.toLatin1().constData());
    if (!work)
        return data::Error(data::BackEndError, profile.firstCalvers);
    // Has to come before fillFirstCalvers, which then writes to the table under this name. The
    // name is set on the session and is not put back here, so that later reads of the work table
    // through the same session, by recountOrder or orderLines, find the same rows.
    session.setName(data::NameVar{work->nameVariable}, table);
    return fillFirstCalvers(session, profile, from, to);
}

QList<ExtractLine> orderLines(data::Session &session, const ExtractProfile &profile, const OrderSelection &selection,
                              data::Result *error)
{
    data::Result r = kindRoles(profile, selection.kind);
    if (r)
        r = requireRoles({{"order lines' table", &profile.orderLines}});
    if (r && !selection.herdKind.isEmpty())
        r = requireRoles({{"animal's herd kind", &profile.animals.herdKind}});
    if (r)
        r = openTables(session, QStringList{profile.orderLines} + kindTables(profile, selection.kind));
    if (!r) {
        if (error)
            *error = r;
        return {};
    }
    QVariantMap parameters{{QStringLiteral("order"), selection.order}};
    // EXISTS asks whether the owner is on the order without joining the lines, so an animal is not
    // repeated when its owner has more than one line.
    QString where = QStringLiteral("%1 AND COALESCE([v.inactive|0], 0) <> 1 "
                                   "AND EXISTS (SELECT 1 FROM {orderLines} l WHERE l.BROJ = :order AND l.SH_VLASNIKA = [g.owner])")
                        .arg(kindCondition(profile, selection.kind, parameters));
    if (!selection.herdKind.isEmpty()) {
        where += QStringLiteral(" AND [g.herdKind] = :herdKind");
        parameters.insert(QStringLiteral("herdKind"), selection.herdKind);
    }
    QList<ExtractLine> lines = readExtractLines(session, profile, orderSql(profile)(where), parameters, selection.cutOff, &r);
    // An absent set keeps all animals, while a set that is present but empty removes them all: a
    // query that matched nothing prints nothing. This also has to happen before lastOffspring
    // takes its pointers into the list.
    if (selection.only)
        lines.removeIf([&](const ExtractLine &l) { return !selection.only->contains(l.id); });
    if (r && selection.maleOffspring)
        r = lastOffspring(session, profile, lines, selection.cutOff);
    if (error)
        *error = r;
    return r ? lines : QList<ExtractLine>{};
}

QList<ExtractLine> organisationLines(data::Session &session, const ExtractProfile &profile, bool byNumber,
                                     data::Result *error)
{
    if (data::Result r = requireRoles({{"animal's herd-book number", &profile.animals.herdBook}}); !r) {
        if (error)
            *error = r;
        return {};
    }
    QVariantMap values;
    // The two branches treat "." differently: with `byNumber` a herd-book number "." is enough to
    // take the animal in, without it "." counts as no number. Both contain one %1, filled below
    // with the condition for animals that are not culled.
    QString where = byNumber
        ? QStringLiteral("(COALESCE([g.herdBook], '') <> '' OR COALESCE([g.registerNumber], '') <> '') AND COALESCE([g.young|0], 0) = 0 "
                         "AND COALESCE([g.leftOut|0], 0) = 0 AND %1")
        : QStringLiteral("COALESCE([g.herdBook], '') <> '' AND [g.herdBook] <> '.' AND COALESCE([g.young|0], 0) = 0 "
                         "AND %1 AND COALESCE([g.leftOut|0], 0) = 0");
    where = where.arg(Internal::notCulled(profile, values));
    if (byNumber && !profile.noOwner.isEmpty()) {
        where += QStringLiteral(" AND [g.owner] <> :x_noowner");
        values.insert(QStringLiteral("x_noowner"), profile.noOwner);
    }
    return readExtractLines(session, profile, where, values, 0, error, orderSql(profile)(QStringLiteral("[g.identifier]")));
}

CertifiedCopy copyCertified(data::Session &session, const ExtractProfile &profile, const QString &code,
                            const QString &organisation, data::Result *error)
{
    CertifiedCopy out;
    const Internal::ExtractSql sql(profile);
    data::Result r = requireRoles({{"certified copy's table", &profile.certified}, {"central table of the e-extract", &profile.sent}});
    if (r)
        r = openTables(session, {profile.certified, profile.sent});
    const QString c = code.trimmed();
    if (r) {
        // An existing copy is not a failure: the result stays good, `alreadyThere` is set and the
        // insert is skipped, so a repeated call does not double the rows.
        data::Statement s(session, sql(QStringLiteral("SELECT COUNT(*) FROM {certified} WHERE OZNAKA = :code")));
        s.bind(QStringLiteral("code"), c);
        r = s.exec();
        if (r && s.next() && s.value(0).toInt() > 0)
            out.alreadyThere = true;
    }
    if (r && !out.alreadyThere) {
        // Column for column: both tables have the same columns.
        const data::TableDef *def = session.dictionary().table(profile.certified.toLatin1().constData());
        // A field's column name in the database comes first, its own name is used where none is
        // given. The same list serves as the target and as the source of the INSERT, since %1
        // stands in it twice, so the values match by name whatever the order of columns in either
        // table.
        QStringList columns;
        for (int i = 0; i < def->fieldCount; ++i)
            columns << QString::fromLatin1(def->fields[i].column ? def->fields[i].column : def->fields[i].name);
        const QString list = columns.join(QStringLiteral(", "));
        data::Statement s(session, sql(QStringLiteral("INSERT INTO {certified} (%1) SELECT %1 FROM {sent} "
                                                      "WHERE OZNAKA = :code AND IDOOO = :org").arg(list)));
        s.bind(QStringLiteral("code"), c);
        s.bind(QStringLiteral("org"), organisation.trimmed());
        r = s.execInTransaction();
        if (r) {
            out.copied = true;
            out.rows = s.rowsAffected();
        }
    }
    if (error)
        *error = r;
    return out;
}

ExtractSendOutcome sendOrderExtract(data::Session &session, const ExtractProfile &profile, qint32 order,
                                    const QList<ExtractLine> &lines, const ExtractOrganisation &organisation, qint32 today,
                                    const QDateTime &now, int supplement)
{
    SendOptions options;
    options.supplement = supplement;
    return sendOrderExtract(session, profile, order, lines, organisation, today, now, options);
}

ExtractSendOutcome sendOrderExtract(data::Session &session, const ExtractProfile &profile, qint32 order,
                                    const QList<ExtractLine> &lines, const ExtractOrganisation &organisation, qint32 today,
                                    const QDateTime &now, SendOptions options)
{
    // Checked before sendExtract so that a profile without an order table, or a table that does
    // not open, ends as a failed send with its mark and text, before any row goes out.
    data::Result opened = orderHeadRoles(profile);
    if (opened)
        opened = openTables(session, {profile.orderHead});
    if (data::Result r = opened; !r) {
        ExtractSendOutcome out;
        out.mark = QStringLiteral("NEUSPELO SLANJE eIZVODA");
        out.error = r.text();
        return out;
    }
    // Counts different owners, not lines: three animals of the owners 12, 12 and 40 give 3 animals
    // and 2 owners in the order's head.
    QSet<QString> owners;
    for (const ExtractLine &l : lines)
        owners.insert(l.ownerCode);
    options.holdingColumns = true;
    options.sireKey = true;
    // Receives the mark that the send has chosen and stores it as the order's code. It holds
    // references to the set above and to this function's parameters, so it must be run before
    // sendExtract returns and must not be kept for later.
    options.alsoWrite = [&](const QString &mark) -> data::Result {
        data::Statement s(session, orderSql(profile)(QStringLiteral("UPDATE {orderHead} SET POSLEDNJI_KOD = :code, "
                                                                    "BROJ_GRLA = :animals, BROJ_VLASNIKA = :owners WHERE BROJ = :order")));
        s.bind(QStringLiteral("code"), mark);
        s.bind(QStringLiteral("animals"), int(lines.size()));
        s.bind(QStringLiteral("owners"), int(owners.size()));
        s.bind(QStringLiteral("order"), order);
        if (data::Result r = s.exec(); !r)
            return r;
        // No row means that the order was deleted in the meantime. The error makes the whole send
        // fail, so no extract is left under a code that no order has.
        if (s.rowsAffected() != 1)
            return data::Error(data::BackEndError, QStringLiteral("Nalog %1 nije pronađen").arg(order));
        return {};
    };
    return sendExtract(session, profile, lines, organisation, today, now, options);
}

} // namespace common::extracts
