#include "orders.h"
#include "sqltables.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>

namespace common::extracts {

namespace {

// "{IZVNAL}" and the like for the labels of `tables`.
QString withTables(QString sql, const OrderTables &t)
{
    const std::pair<const char *, const QString *> names[] = {
        {"{HEAD}", &t.head}, {"{LINES}", &t.lines}, {"{CERTIFIED}", &t.certified}, {"{CENTRAL}", &t.central},
        {"{ANIMALS}", &t.animals}, {"{OWNERS}", &t.owners}, {"{PLACES}", &t.places}, {"{MARKS}", &t.firstCalvers}};
    for (const auto &[placeholder, label] : names)
        sql.replace(QLatin1String(placeholder), QLatin1Char('{') + *label + QLatin1Char('}'));
    return sql.replace(QLatin1String("{KIND}"), t.ownerKind);
}

// The extract condition over g (the animal) without the owner's activity.
const char *const kExtractCondition =
    "((COALESCE(g.HB, '') <> '' AND g.HB <> '.') OR COALESCE(g.RB, '') <> '') AND COALESCE(g.RB, '') <> '-' "
    "AND COALESCE(g.JUNICA, 0) = 0 AND COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.FLAG2, 0) = 0";

// The condition over g of the animals of `kind`, the owner aside.
QString kindCondition(OrderKind kind)
{
    switch (kind) {
    case OrderKind::Extract:
        break;
    case OrderKind::Supplement:
        return QStringLiteral("COALESCE(g.STATUS, '') <> 'I' AND g.FLAG3 = 1");
    case OrderKind::FirstCalvers:
        return QStringLiteral("COALESCE(g.STATUS, '') <> 'I' "
                              "AND g.IDG IN (SELECT a.REC_ID FROM {MARKS} a WHERE a.R_SHORT = 1)");
    case OrderKind::FirstCalversOrMarkedMales:
        return QStringLiteral("COALESCE(g.STATUS, '') <> 'I' "
                              "AND (g.IDG IN (SELECT a.REC_ID FROM {MARKS} a WHERE a.R_SHORT = 1) "
                              "OR (g.FLAG3 = 1 AND g.POL = 'M'))");
    }
    return QLatin1String(kExtractCondition);
}

// The tables a statement over the animals of `kind` reads besides the animals.
QStringList kindTables(OrderKind kind, const OrderTables &t)
{
    return kind == OrderKind::FirstCalvers || kind == OrderKind::FirstCalversOrMarkedMales ? QStringList{t.firstCalvers}
                                                                                            : QStringList{};
}

// A male's last calving is the last calving of a cow he sired (up to `cutOff` when set), without
// a parity; one statement over the males of the lines.
data::Result lastOffspring(data::Session &session, QList<ExtractLine> &lines, qint32 cutOff)
{
    QHash<QString, ExtractLine *> males;
    for (ExtractLine &l : lines)
        if (l.sex.trimmed() == QLatin1String("M"))
            males.insert(l.id, &l);
    if (males.isEmpty())
        return {};
    if (data::Result r = openTables(session, {QStringLiteral("Promene")}); !r)
        return r;
    data::Statement s(session, QStringLiteral("SELECT p.ID_BIKA, MAX(p.DATUM_T) FROM {Promene} p WHERE p.DATUM_T >= 1%1 "
                                              "GROUP BY p.ID_BIKA")
                                   .arg(cutOff > 0 ? QStringLiteral(" AND p.DATUM_T <= :cutoff") : QString()));
    if (cutOff > 0)
        s.bind(QStringLiteral("cutoff"), cutOff);
    data::Result r = s.exec();
    for (ExtractLine *l : std::as_const(males)) {
        l->lastCalving = 0;
        l->lastInsemination = 0;
        l->parity = 0;
    }
    while (r && s.next())
        if (ExtractLine *l = males.value(s.value(0).toString().trimmed()))
            l->lastCalving = s.value(1).toInt();
    return r;
}

} // namespace

qint32 nextOrderNumber(data::Session &session, const OrderTables &tables, data::Result *error)
{
    data::Result r = openTables(session, {tables.head});
    qint32 next = 0;
    if (r) {
        data::Statement s(session, withTables(QStringLiteral("SELECT MAX(BROJ) FROM {HEAD}"), tables));
        r = s.exec();
        if (r && s.next())
            next = s.value(0).toInt() + 1;
    }
    if (error)
        *error = r;
    return r ? qMax(next, 1) : 0;
}

bool orderNumberTaken(data::Session &session, qint32 number, const OrderTables &tables)
{
    if (!openTables(session, {tables.head}))
        return false;
    data::Statement s(session, withTables(QStringLiteral("SELECT COUNT(*) FROM {HEAD} WHERE BROJ = :n"), tables));
    s.bind(QStringLiteral("n"), number);
    return s.exec() && s.next() && s.value(0).toInt() > 0;
}

int fillOrderOwners(data::Session &session, qint32 order, const OwnerFill &fill, data::Result *error,
                    const OrderTables &tables)
{
    if (error)
        *error = {};
    if (fill.office == fill.organisation)
        return 0;
    data::Result r = openTables(session, {tables.lines, tables.owners, tables.places});
    int added = 0;
    if (r) {
        QString sql = QStringLiteral(
            "INSERT INTO {LINES} (BROJ, SH_VLASNIKA, NAPOMENA, BROJ_GRLA) SELECT :order, v.SH_VLASNIKA, '', 0 "
            "FROM {OWNERS} v LEFT JOIN {PLACES} m ON m.SH_MESTA = v.SH_MESTA "
            "WHERE COALESCE(v.NEAKTIVAN, 0) = 0 AND v.{KIND} = 1");
        if (fill.office)
            sql += QStringLiteral(" AND m.SH_SLUZBE = :office");
        data::Statement s(session, withTables(sql, tables));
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

data::Result clearOrder(data::Session &session, qint32 order, const OrderTables &tables)
{
    if (data::Result r = openTables(session, {tables.lines}); !r)
        return r;
    data::Statement s(session, withTables(QStringLiteral("DELETE FROM {LINES} WHERE BROJ = :order"), tables));
    s.bind(QStringLiteral("order"), order);
    return s.exec();
}

data::Result recountOrder(data::Session &session, qint32 order, const OrderTables &tables)
{
    return recountOrder(session, order, OrderKind::Extract, tables);
}

data::Result recountOrder(data::Session &session, qint32 order, OrderKind kind, const OrderTables &tables)
{
    return recountOrder(session, order, OrderCount{kind}, tables);
}

data::Result recountOrder(data::Session &session, qint32 order, const OrderCount &count, const OrderTables &tables)
{
    QStringList read = QStringList{tables.lines, tables.animals} + kindTables(count.kind, tables);
    QString condition = kindCondition(count.kind);
    if (!count.herdKind.isEmpty())
        condition += QStringLiteral(" AND g.VRSTA = :herdKind");
    if (count.activeOwners) {
        read << tables.owners;
        condition += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM {OWNERS} v WHERE v.SH_VLASNIKA = g.SH_VLASNIKA "
                                    "AND v.NEAKTIVAN = 1)");
    }
    if (data::Result r = openTables(session, read); !r)
        return r;
    data::Statement s(session, withTables(QStringLiteral(
        "UPDATE {LINES} SET BROJ_GRLA = (SELECT COUNT(*) FROM {ANIMALS} g WHERE g.SH_VLASNIKA = {LINES}.SH_VLASNIKA AND %1) "
        "WHERE BROJ = :order").arg(condition), tables));
    s.bind(QStringLiteral("order"), order);
    if (!count.herdKind.isEmpty())
        s.bind(QStringLiteral("herdKind"), count.herdKind);
    return s.exec();
}

data::Result fillPeriodFirstCalvers(data::Session &session, qint32 from, qint32 to, const QString &table,
                                    const OrderTables &tables)
{
    const data::TableDef *work = session.dictionary().table(tables.firstCalvers.toLatin1().constData());
    if (!work)
        return data::Error(data::BackEndError, tables.firstCalvers);
    session.setName(data::NameVar{work->nameVariable}, table);
    if (data::Result r = openTables(session, {tables.firstCalvers, tables.animals, QStringLiteral("Promene")}); !r)
        return r;
    data::Statement s(session, withTables(QStringLiteral(
        "INSERT INTO {MARKS} (REC_ID, R_STR, R_LONG, R_SHORT) SELECT g.IDG, '', 0, 1 FROM {ANIMALS} g "
        "WHERE COALESCE(g.FLAG2, 0) = 0 AND COALESCE(g.STATUS, '') <> 'I' AND EXISTS (SELECT 1 "
        "FROM {Promene} p WHERE p.IDG = g.IDG AND p.PARITET = 1 AND p.DATUM_T >= :od AND p.DATUM_T <= :do)"), tables));
    s.bind(QStringLiteral("od"), from);
    s.bind(QStringLiteral("do"), to);
    return s.execInTransaction();
}

QList<ExtractLine> orderLines(data::Session &session, const OrderSelection &selection, data::Result *error,
                              const OrderTables &tables)
{
    if (data::Result r = openTables(session, QStringList{tables.lines} + kindTables(selection.kind, tables)); !r) {
        if (error)
            *error = r;
        return {};
    }
    QString where = withTables(QStringLiteral(
        "%1 AND COALESCE(v.NEAKTIVAN, 0) <> 1 "
        "AND EXISTS (SELECT 1 FROM {LINES} l WHERE l.BROJ = :order AND l.SH_VLASNIKA = g.SH_VLASNIKA)")
                                         .arg(kindCondition(selection.kind)), tables);
    QVariantMap parameters{{QStringLiteral("order"), selection.order}};
    if (!selection.herdKind.isEmpty()) {
        where += QStringLiteral(" AND g.VRSTA = :herdKind");
        parameters.insert(QStringLiteral("herdKind"), selection.herdKind);
    }
    data::Result r;
    QList<ExtractLine> lines = readExtractLines(session, where, parameters, selection.cutOff, &r);
    if (selection.only)
        lines.removeIf([&](const ExtractLine &l) { return !selection.only->contains(l.id); });
    if (r && selection.maleOffspring)
        r = lastOffspring(session, lines, selection.cutOff);
    if (error)
        *error = r;
    return r ? lines : QList<ExtractLine>{};
}

QList<ExtractLine> organisationLines(data::Session &session, bool byNumber, data::Result *error)
{
    const QString where = byNumber
        ? QStringLiteral("(COALESCE(g.HB, '') <> '' OR COALESCE(g.RB, '') <> '') AND COALESCE(g.JUNICA, 0) = 0 "
                         "AND COALESCE(g.FLAG2, 0) = 0 AND COALESCE(g.STATUS, '') <> 'I' AND g.SH_VLASNIKA <> '999'")
        : QStringLiteral("COALESCE(g.HB, '') <> '' AND g.HB <> '.' AND COALESCE(g.JUNICA, 0) = 0 "
                         "AND COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.FLAG2, 0) = 0");
    return readExtractLines(session, where, {}, 0, error, QStringLiteral("g.IDG"));
}

CertifiedCopy copyCertified(data::Session &session, const QString &code, const QString &organisation, data::Result *error,
                            const OrderTables &tables)
{
    CertifiedCopy out;
    data::Result r = openTables(session, {tables.certified, tables.central});
    const QString c = code.trimmed();
    if (r) {
        data::Statement s(session, withTables(QStringLiteral("SELECT COUNT(*) FROM {CERTIFIED} WHERE OZNAKA = :code"), tables));
        s.bind(QStringLiteral("code"), c);
        r = s.exec();
        if (r && s.next() && s.value(0).toInt() > 0)
            out.alreadyThere = true;
    }
    if (r && !out.alreadyThere) {
        // Column for column: both tables have the same columns.
        const data::TableDef *def = session.dictionary().table(tables.certified.toLatin1().constData());
        QStringList columns;
        for (int i = 0; i < def->fieldCount; ++i)
            columns << QString::fromLatin1(def->fields[i].column ? def->fields[i].column : def->fields[i].name);
        const QString list = columns.join(QStringLiteral(", "));
        data::Statement s(session, withTables(QStringLiteral("INSERT INTO {CERTIFIED} (%1) SELECT %1 FROM {CENTRAL} "
                                                             "WHERE OZNAKA = :code AND IDOOO = :org").arg(list), tables));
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

ExtractSendOutcome sendOrderExtract(data::Session &session, qint32 order, const QList<ExtractLine> &lines,
                                    const ExtractOrganisation &organisation, qint32 today, const QDateTime &now,
                                    int supplement, const OrderTables &tables)
{
    SendOptions options;
    options.supplement = supplement;
    return sendOrderExtract(session, order, lines, organisation, today, now, options, tables);
}

ExtractSendOutcome sendOrderExtract(data::Session &session, qint32 order, const QList<ExtractLine> &lines,
                                    const ExtractOrganisation &organisation, qint32 today, const QDateTime &now,
                                    SendOptions options, const OrderTables &tables)
{
    if (data::Result r = openTables(session, {tables.head}); !r) {
        ExtractSendOutcome out;
        out.mark = QStringLiteral("NEUSPELO SLANJE eIZVODA");
        out.error = r.text();
        return out;
    }
    QSet<QString> owners;
    for (const ExtractLine &l : lines)
        owners.insert(l.ownerCode);
    options.holdingColumns = true;
    options.sireKey = true;
    options.alsoWrite = [&](const QString &mark) -> data::Result {
        data::Statement s(session, withTables(QStringLiteral("UPDATE {HEAD} SET POSLEDNJI_KOD = :code, BROJ_GRLA = :animals, "
                                                             "BROJ_VLASNIKA = :owners WHERE BROJ = :order"), tables));
        s.bind(QStringLiteral("code"), mark);
        s.bind(QStringLiteral("animals"), int(lines.size()));
        s.bind(QStringLiteral("owners"), int(owners.size()));
        s.bind(QStringLiteral("order"), order);
        if (data::Result r = s.exec(); !r)
            return r;
        if (s.rowsAffected() != 1)
            return data::Error(data::BackEndError, QStringLiteral("Nalog %1 nije pronađen").arg(order));
        return {};
    };
    return sendExtract(session, lines, organisation, today, now, options);
}

} // namespace common::extracts
