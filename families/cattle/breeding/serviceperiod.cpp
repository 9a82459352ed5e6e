/*
 * Builds the single INSERT that fills the service-period work table, and checks that the roles it
 * cannot do without are filled. Nothing is run here: the result is the SQL text with its bound
 * values. The pregnant and open variants share the same two grouping steps and differ in the
 * finding test, in the day that ends the period and, if the program asks for it, in which service
 * is judged. The role check has to pass first, since an empty name would leave a hole in the SQL.
 */
#include "families/cattle/breeding/serviceperiod.h"

#include "platform/data/dialect.h"

#include <utility>

namespace cattle::breeding {
using namespace ::common::breeding;

data::Result missingServicePeriodRole(const ServicePeriodTables &t)
{
    const std::pair<const char *, const QString *> roles[] = {
        {"animals.table", &t.animals.table}, {"animals.identifier", &t.animals.identifier},
        {"animals.owner", &t.animals.owner}, {"owners.table", &t.owners.table}, {"owners.code", &t.owners.code},
        {"owners.place", &t.owners.place}, {"places.table", &t.places.table}, {"places.code", &t.places.code},
        {"births.table", &t.births.table}, {"births.animal", &t.births.animal}, {"births.day", &t.births.day},
        {"services.table", &t.services.table}, {"services.animal", &t.services.animal},
        {"services.day", &t.services.day}, {"services.finding", &t.services.finding}, {"work.table", &t.work.table},
        {"work.identifier", &t.work.identifier}};
    for (const auto &[role, name] : roles)
        if (name->isEmpty())
            return data::Error(-1, QStringLiteral("ServicePeriodTables.%1 ?").arg(QLatin1String(role)));
    // A status column needs a value to compare with, or culled animals would pass the test.
    if (!t.animals.status.isEmpty() && t.animals.culledStatus.isEmpty())
        return data::Error(-1, QStringLiteral("ServicePeriodTables.animals.culledStatus ?"));
    return {};
}

// Two common table expressions: per animal the period's latest birth and
// highest parity (IZL), then per such animal the latest service after that
// birth up to the period's end (the first for open cows where the program
// judges them so) and their number (OS). The final joins are
// inner: an animal whose owner's place is missing drops out there. Every
// table and column comes from the map; a source column the program does not
// keep gives 0 or blank, a work column it does not keep is not written.
LabelledStatement servicePeriodStatement(const data::Dialect &dialect, const ServicePeriodQuery &q,
                                         const ServicePeriodTables &t)
{
    Q_ASSERT_X(missingServicePeriodRole(t).ok(), "servicePeriodStatement", qPrintable(missingServicePeriodRole(t).text()));
    const ServicePeriodTables::Animals &a = t.animals;
    const ServicePeriodTables::Services &os = t.services;
    const bool pregnant = q.which == Pregnancy::Pregnant;
    // A null finding is read as blank and so counts as pregnant. Left null, both the open test and
    // its NOT would be unknown, and the animal would be missing from both variants.
    const QString finding = QStringLiteral("COALESCE(o.%1, '')").arg(os.finding);
    const QString firstLetter = dialect.substring(finding, QStringLiteral("1"), QStringLiteral("1"));
    // The dash must be the whole finding, the N only its first letter: '-' and 'NEG' are open, a
    // blank is not.
    const QString open = QStringLiteral("(%1 = '-' OR %2 = 'N')").arg(finding, firstLetter);
    // The guard limits the same length that the days column stores, its own value included. With a
    // birth on 1000, a service on 1090 and the period ending on 1200, a pregnant female has 90
    // days and an open one 200.
    const QString where = pregnant
        ? QStringLiteral("NOT %1 AND s.SERVED - s.BIRTH <= :guard").arg(open)
        : QStringLiteral("%1 AND CAST(:to AS INTEGER) - s.BIRTH <= :guard").arg(open);
    // The cast gives the bound day an integer type where it is selected on its own, with no column
    // beside it to settle the type.
    const QString ends = pregnant ? QStringLiteral("s.SERVED") : QStringLiteral("CAST(:to AS INTEGER)");
    const auto or_ = [](const QString &alias, const QString &column, const char *otherwise) {
        return column.isEmpty() ? QString::fromLatin1(otherwise) : alias + QLatin1Char('.') + column;
    };
    const QString bull = os.sire.isEmpty() ? QStringLiteral("''")
                                           : dialect.substring(QStringLiteral("COALESCE(o.%1, '')").arg(os.sire),
                                                               QStringLiteral("1"), QString::number(q.bullWidth));
    // The work table's columns and what each receives, in the layout's order.
    const ServicePeriodTables::Work &w = t.work;
    // Each column is paired with its value, so the two lists built from this stay matched by
    // position, and a work column left empty takes its value out with it.
    const std::pair<const QString *, QString> columns[] = {
        {&w.identifier, QStringLiteral("g.") + a.identifier},
        {&w.dam, or_(QStringLiteral("g"), a.dam, "''")},
        {&w.birthDay, or_(QStringLiteral("g"), a.birthDay, "0")},
        {&w.sire, or_(QStringLiteral("g"), a.sire, "''")},
        {&w.lastBirth, QStringLiteral("s.BIRTH")},
        {&w.births, QStringLiteral("s.PARITY")},
        {&w.lastService, QStringLiteral("s.SERVED")},
        {&w.services, QStringLiteral("s.SERVICES")},
        {&w.periodEnd, ends},
        {&w.days, ends + QStringLiteral(" - s.BIRTH")},
        {&w.serviceSire, bull},
        {&w.owner, QStringLiteral("g.") + a.owner},
        {&w.ownerName, or_(QStringLiteral("v"), t.owners.name, "''")},
        {&w.place, QStringLiteral("v.") + t.owners.place},
        {&w.placeName, or_(QStringLiteral("m"), t.places.name, "''")},
        {&w.breed, or_(QStringLiteral("g"), a.breed, "''")},
        {&w.shortIdentifier, or_(QStringLiteral("g"), a.shortIdentifier, "''")},
        {&w.office, or_(QStringLiteral("m"), t.places.office, "0")},
        {&w.herdBook, or_(QStringLiteral("g"), a.herdBook, "''")}};
    QStringList into, values;
    for (const auto &[column, value] : columns)
        if (!column->isEmpty()) {
            into << *column;
            values << value;
        }
    for (const QString &c : w.zeroed) {
        into << c;
        values << QStringLiteral("0");
    }
    for (const QString &c : w.blank) {
        into << c;
        values << QStringLiteral("''");
    }
    // An always true first term keeps the WHERE valid for a program with neither a status nor a
    // culling day.
    QStringList live{QStringLiteral("1 = 1")};
    // Without COALESCE a null status would make the comparison unknown and drop a live animal.
    if (!a.status.isEmpty())
        live << QStringLiteral("COALESCE(g.%1, '') <> :culled").arg(a.status);
    if (!a.cullingDay.isEmpty())
        live << QStringLiteral("COALESCE(g.%1, 0) = 0").arg(a.cullingDay);
    const QString active = t.owners.inactive.isEmpty() ? QStringLiteral("1 = 1")
                                                       : QStringLiteral("COALESCE(v.%1, 0) = 0").arg(t.owners.inactive);
    // The highest parity is found separately from the latest birth, not read from its row. Births
    // on 1000 with parity 2 and on 1300 with parity 3 give 1300 and 3.
    const QString parity = t.births.parity.isEmpty() ? QStringLiteral("0") : QStringLiteral("MAX(p.%1)").arg(t.births.parity);
    // The test for days above 0 keeps unset births out even if the period starts at 0. A service
    // must be later than the birth: one on the same day is neither judged nor counted, and an
    // animal without a later one gets no row in either variant. COUNT takes them all whether MIN
    // or MAX picks the judged one, so services on 1050 and 1090 after a birth on 1000 count 2. The
    // services are joined again on the picked day because grouping loses the finding and the sire.
    const QString sql =
        QStringLiteral("INSERT INTO {%1} (%2)").arg(w.table, into.join(QStringLiteral(", ")))
        + QStringLiteral(" WITH IZL AS (SELECT g.%1 AS ANIMAL, MAX(p.%2) AS BIRTH, %3 AS PARITY"
                         " FROM {%4} g JOIN {%5} v ON v.%6 = g.%7"
                         " JOIN {%8} p ON p.%9 = g.%1 AND p.%2 > 0 AND p.%2 >= :from AND p.%2 <= :to")
              .arg(a.identifier, t.births.day, parity, a.table, t.owners.table, t.owners.code, a.owner, t.births.table,
                   t.births.animal)
        + QStringLiteral(" WHERE %1 AND %2 GROUP BY g.%3),").arg(live.join(QStringLiteral(" AND ")), active, a.identifier)
        + QStringLiteral(" OS AS (SELECT i.ANIMAL AS ANIMAL, i.BIRTH AS BIRTH, i.PARITY AS PARITY, %4(o.%1) AS SERVED, COUNT(*) AS SERVICES"
                         " FROM IZL i JOIN {%2} o ON o.%3 = i.ANIMAL AND o.%1 > i.BIRTH AND o.%1 <= :to"
                         " GROUP BY i.ANIMAL, i.BIRTH, i.PARITY)")
              .arg(os.day, os.table, os.animal,
                   !pregnant && q.openFromFirstService ? QStringLiteral("MIN") : QStringLiteral("MAX"))
        + QStringLiteral(" SELECT %1 FROM OS s JOIN {%2} g ON g.%3 = s.ANIMAL JOIN {%4} v ON v.%5 = g.%6")
              .arg(values.join(QStringLiteral(", ")), a.table, a.identifier, t.owners.table, t.owners.code, a.owner)
        + QStringLiteral(" JOIN {%1} m ON m.%2 = v.%3 JOIN {%4} o ON o.%5 = s.ANIMAL AND o.%6 = s.SERVED WHERE %7")
              .arg(t.places.table, t.places.code, t.owners.place, os.table, os.animal, os.day, where);
    QList<QPair<QString, QVariant>> bound = {
        {QStringLiteral("from"), q.from}, {QStringLiteral("to"), q.to}, {QStringLiteral("guard"), q.guardDays}};
    // Bound under the same condition that put :culled into the text, so the values and the
    // placeholders agree.
    if (!a.status.isEmpty())
        bound.append({QStringLiteral("culled"), a.culledStatus});
    return {QStringLiteral("A"), sql, bound};
}

} // namespace cattle::breeding
