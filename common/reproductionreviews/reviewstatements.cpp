#include "reviewstatements.h"
#include "reviewsql.h"

#include "common/roles/rolemap.h"

#include "platform/core/daynumber.h"
#include "platform/core/workingyear.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

namespace common::reviews {

QStringList runEach(data::Session &session, const QList<LabelledStatement> &statements,
                    const std::function<void(int, int)> &step)
{
    // One statement at a time, so that a failure stops only its own.
    QStringList failures;
    const int total = int(statements.size());
    for (int i = 0; i < total; ++i) {
        if (step)
            step(i, total);
        const common::breeding::StatementsOutcome out = common::breeding::runLabelledStatements(session, {statements.at(i)});
        if (!out.ok())
            failures.append(out.message);
    }
    return failures;
}

QStringList missingReviewRoles(const ReviewTables &t, ReviewRun run)
{
    RoleCheck check;
#define HB_ROLE(member) HERDBOOK_ROLE(t, member)
    check.need({HB_ROLE(animals.table), HB_ROLE(animals.identifier), HB_ROLE(animals.owner), HB_ROLE(animals.breed),
                HB_ROLE(animals.status), HB_ROLE(animals.cullingDay), HB_ROLE(animals.culled), HB_ROLE(owners.table),
                HB_ROLE(owners.code), HB_ROLE(owners.place), HB_ROLE(places.table), HB_ROLE(places.code),
                HB_ROLE(places.office)});
    switch (run) {
    case ReviewRun::Fertility:
        check.need({HB_ROLE(births.table), HB_ROLE(births.dam), HB_ROLE(births.day), HB_ROLE(births.sex),
                    HB_ROLE(births.breed), HB_ROLE(births.male), HB_ROLE(openings.table), HB_ROLE(openings.year),
                    HB_ROLE(openings.office), HB_ROLE(openings.breed), HB_ROLE(openings.count),
                    HB_ROLE(fertility.breed), HB_ROLE(fertility.office), HB_ROLE(fertility.openingCows),
                    HB_ROLE(fertility.firstCalvers), HB_ROLE(fertility.cowsLeft), HB_ROLE(fertility.cows),
                    HB_ROLE(fertility.males), HB_ROLE(fertility.females), HB_ROLE(fertility.calvesPercent),
                    HB_ROLE(fertility.abortions), HB_ROLE(fertility.abortionsPercent), HB_ROLE(fertility.stillborn),
                    HB_ROLE(fertility.stillbornPercent), HB_ROLE(fertility.twins), HB_ROLE(fertility.triplets),
                    HB_ROLE(fertility.secondCalvings), HB_ROLE(fertility.calved), HB_ROLE(fertility.calvedPercent),
                    HB_ROLE(fertility.notCalved), HB_ROLE(fertility.notCalvedPercent)});
        break;
    case ReviewRun::Status:
        check.need({HB_ROLE(animals.dam), HB_ROLE(animals.birth), HB_ROLE(animals.sire), HB_ROLE(animals.shortIdentifier),
                    HB_ROLE(animals.herdBook), HB_ROLE(births.table), HB_ROLE(births.dam), HB_ROLE(births.day),
                    HB_ROLE(births.parity), HB_ROLE(services.table), HB_ROLE(services.animal), HB_ROLE(services.day),
                    HB_ROLE(services.finding), HB_ROLE(services.bull), HB_ROLE(owners.name), HB_ROLE(places.name),
                    HB_ROLE(statusAnimal), HB_ROLE(statusDam)});
        break;
    case ReviewRun::Inseminations:
    case ReviewRun::Matings:
        check.need({HB_ROLE(animals.shortIdentifier), HB_ROLE(animals.herdBook), HB_ROLE(animals.herdBookPart),
                    HB_ROLE(breeds.table), HB_ROLE(breeds.breed), HB_ROLE(breeds.number), HB_ROLE(offices.table),
                    HB_ROLE(offices.code), HB_ROLE(offices.registration), HB_ROLE(offices.name), HB_ROLE(owners.name),
                    HB_ROLE(owners.holding), HB_ROLE(places.name), HB_ROLE(births.table), HB_ROLE(births.dam),
                    HB_ROLE(births.day), HB_ROLE(births.parity), HB_ROLE(bulls.table), HB_ROLE(bulls.number),
                    HB_ROLE(bulls.name), HB_ROLE(bulls.centralKey)});
        if (run == ReviewRun::Inseminations)
            check.need({HB_ROLE(services.table), HB_ROLE(services.animal), HB_ROLE(services.bull), HB_ROLE(services.day),
                        HB_ROLE(services.checkDay), HB_ROLE(services.finding), HB_ROLE(services.certificate),
                        HB_ROLE(services.serviceName), HB_ROLE(services.person)});
        else
            check.need({HB_ROLE(matings.table), HB_ROLE(matings.animal), HB_ROLE(matings.bullId), HB_ROLE(matings.from),
                        HB_ROLE(matings.to), HB_ROLE(matings.checkDay), HB_ROLE(matings.finding),
                        HB_ROLE(bulls.identifier)});
        break;
    }
#undef HB_ROLE
    return check.missing;
}

// ---- the statements' pieces ----

namespace Internal {

QString braced(const QString &label) { return QLatin1Char('{') + label + QLatin1Char('}'); }

void require(const ReviewTables &t, ReviewRun run)
{
    Q_ASSERT_X(missingReviewRoles(t, run).isEmpty(), "reviews: a role is not filled",
               qPrintable(missingReviewRoles(t, run).join(u", ")));
    (void)t;
    (void)run;
}

Names animalNames(const ReviewTables &t)
{
    const ReviewAnimals &a = t.animals;
    return {{"animals", braced(a.table)}, {"g.id", QStringLiteral("g.") + a.identifier},
            {"g.owner", QStringLiteral("g.") + a.owner}, {"g.breed", QStringLiteral("g.") + a.breed},
            {"g.status", QStringLiteral("g.") + a.status}, {"g.culled", QStringLiteral("g.") + a.cullingDay},
            {"owners", braced(t.owners.table)}, {"v.code", QStringLiteral("v.") + t.owners.code},
            {"v.place", QStringLiteral("v.") + t.owners.place}, {"places", braced(t.places.table)},
            {"m.code", QStringLiteral("m.") + t.places.code}, {"m.office", QStringLiteral("m.") + t.places.office}};
}

QString sqlOf(const QString &sql, const Names &common, std::initializer_list<std::pair<const char *, QString>> names)
{
    QString out = sql;
    for (const auto &[name, text] : names)
        out.replace(QStringLiteral("$(%1)").arg(QLatin1String(name)), text);
    for (const auto &[name, text] : common)
        out.replace(QStringLiteral("$(%1)").arg(QLatin1String(name)), text);
    Q_ASSERT_X(!out.contains(QLatin1String("$(")), "reviews", qPrintable(out));
    return out;
}

const char *const kOwnerAndPlace = " JOIN $(owners) v ON $(v.code) = $(g.owner) JOIN $(places) m ON $(m.code) = $(v.place)";

} // namespace Internal

using namespace Internal;

// ---- fertility review ----

QList<LabelledStatement> fertilityReview(const QString &work, const FertilityPeriod &period, const ReviewTables &t)
{
    const ReviewBirths &b = t.births;
    const FertilityColumns &w = t.fertility;
    require(t, ReviewRun::Fertility);
    const auto names = animalNames(t);
    const QList<QPair<QString, QVariant>> values{{QStringLiteral("from"), period.from},
                                                 {QStringLiteral("to"), period.to},
                                                 {QStringLiteral("culled"), t.animals.culled},
                                                 {QStringLiteral("male"), b.male},
                                                 {QStringLiteral("abortion"), b.abortion},
                                                 {QStringLiteral("stillborn"), b.stillborn}};
    // The period's births of the animals that count, with the service of the
    // owner's place, for the work row's breed and service.
    const QString births = sqlOf(QStringLiteral(" FROM $(births) p JOIN $(animals) g ON $(g.id) = $(p.dam)%1"
                                                " WHERE $(p.day) <> 0 AND $(p.day) >= :from AND $(p.day) <= :to"
                                                " AND (COALESCE($(g.status), '') <> :culled OR $(g.culled) >= :from)")
                                     .arg(QLatin1String(kOwnerAndPlace)),
                                 names,
                                 {{"births", braced(b.table)}, {"p.dam", QStringLiteral("p.") + b.dam},
                                  {"p.day", QStringLiteral("p.") + b.day}});
    const QString pBreed = QStringLiteral("p.") + b.breed;
    const QString office = QStringLiteral("m.") + t.places.office;
    // Each figure in one pass: the period's births counted per breed and
    // service, written into the work rows that have them (the others keep 0).
    const auto write = [&](const QString &mark, const QString &column, const QString &counted) {
        return LabelledStatement{mark,
                                 QStringLiteral("UPDATE {%1} SET %2 = c.N FROM (%3) c WHERE c.R = {%1}.%4"
                                                " AND c.S = {%1}.%5")
                                     .arg(work, column, counted, w.breed, w.office),
                                 values};
    };
    const auto count = [&](const QString &mark, const QString &column, const QString &condition) {
        return write(mark, column,
                     QStringLiteral("SELECT %1 AS R, %2 AS S, COUNT(*) AS N%3%4 GROUP BY %1, %2")
                         .arg(pBreed, office, births, condition));
    };
    // The births grouped by `groupBy`; the groups that `having` keeps counted per breed and service.
    const auto groups = [&](const QString &mark, const QString &column, const QString &groupBy, const QString &having) {
        return write(mark, column,
                     QStringLiteral("SELECT t.R AS R, t.S AS S, COUNT(*) AS N FROM (SELECT %1 AS R, %2 AS S%3"
                                    " GROUP BY %4 HAVING %5) t GROUP BY t.R, t.S")
                         .arg(pBreed, office, births, groupBy, having));
    };
    // Every figure column, in the order the first statement sets them to 0.
    const QStringList figureColumns{w.openingCows, w.firstCalvers, w.cowsLeft, w.cows, w.males, w.females,
                                    w.calvesPercent, w.abortions, w.abortionsPercent, w.stillborn, w.stillbornPercent,
                                    w.twins, w.triplets, w.secondCalvings, w.calved, w.calvedPercent, w.notCalved,
                                    w.notCalvedPercent};
    const QString figures = figureColumns.join(u", ");
    QStringList zeros;
    for (qsizetype i = 0; i < figureColumns.size(); ++i)
        zeros << QStringLiteral("0");
    const QString notHeifer = t.animals.heifer.isEmpty()
                                  ? QString()
                                  : QStringLiteral(" AND COALESCE(g.%1, 0) = 0").arg(t.animals.heifer);
    const QString p = QStringLiteral("p.");
    const QString oneBirth = p + b.dam + QStringLiteral(", ") + p + b.day + QStringLiteral(", ") + pBreed
                             + QStringLiteral(", ") + office;
    const QString perDam = p + b.dam + QStringLiteral(", ") + pBreed + QStringLiteral(", ") + office;
    QList<LabelledStatement> out{
        {QStringLiteral("A"),
         sqlOf(QStringLiteral("INSERT INTO {%1} ($(w.breed), $(w.office), %2) SELECT $(g.breed), $(m.office), %5"
                              " FROM $(animals) g%3"
                              " WHERE (COALESCE($(g.status), '') <> :culled OR $(g.culled) >= :from)%4"
                              " GROUP BY $(g.breed), $(m.office)")
                   .arg(work, figures, QLatin1String(kOwnerAndPlace), notHeifer, zeros.join(u", ")),
               names, {{"w.breed", w.breed}, {"w.office", w.office}}),
         {{QStringLiteral("from"), period.from}, {QStringLiteral("culled"), t.animals.culled}}},
        {QStringLiteral("A2"),
         sqlOf(QStringLiteral("UPDATE {%1} SET $(w.opening) = COALESCE((SELECT $(o.count) FROM $(openings) o"
                              " WHERE $(o.year) = :year AND $(o.office) = {%1}.$(w.office) AND $(o.breed) = {%1}.$(w.breed)), 0)")
                   .arg(work),
               {{"w.opening", w.openingCows}, {"w.office", w.office}, {"w.breed", w.breed},
                {"openings", braced(t.openings.table)}, {"o.count", QStringLiteral("o.") + t.openings.count},
                {"o.year", QStringLiteral("o.") + t.openings.year}, {"o.office", QStringLiteral("o.") + t.openings.office},
                {"o.breed", QStringLiteral("o.") + t.openings.breed}}),
         {{QStringLiteral("year"), period.openingYear}}}};
    // The figures of a role the births do not keep (the parity, the course, the
    // young one's status) stay 0.
    if (!b.parity.isEmpty())
        out << count(QStringLiteral("B"), w.firstCalvers, QStringLiteral(" AND %1%2 = 1").arg(p, b.parity));
    out << LabelledStatement{QStringLiteral("B1"),
                             QStringLiteral("UPDATE {%1} SET %2 = %3 + %4").arg(work, w.cows, w.openingCows, w.firstCalvers)}
        << count(QStringLiteral("B2"), w.males, QStringLiteral(" AND %1%2 = :male").arg(p, b.sex))
        << count(QStringLiteral("C"), w.females, QStringLiteral(" AND COALESCE(%1%2, '') <> :male").arg(p, b.sex));
    if (!b.course.isEmpty() && !b.abortion.isEmpty())
        out << count(QStringLiteral("D"), w.abortions, QStringLiteral(" AND %1%2 = :abortion").arg(p, b.course));
    if (!b.youngStatus.isEmpty() && !b.stillborn.isEmpty())
        out << count(QStringLiteral("E"), w.stillborn, QStringLiteral(" AND %1%2 = :stillborn").arg(p, b.youngStatus));
    out << groups(QStringLiteral("F"), w.twins, oneBirth, QStringLiteral("COUNT(*) = 2"))
        << groups(QStringLiteral("G"), w.triplets, oneBirth, QStringLiteral("COUNT(*) = 3"))
        << groups(QStringLiteral("H"), w.secondCalvings, perDam, QStringLiteral("COUNT(*) > 1"));
    return out;
}

void deriveFertility(FertilityFigures &f)
{
    const auto percent = [](qint64 part, qint64 whole) { return whole == 0 ? 0.0 : double(part) * 100.0 / double(whole); };
    const qint64 calves = f.males + f.females;
    f.abortionsPercent = percent(f.abortions, f.cows);
    f.stillbornPercent = percent(f.stillborn, calves);
    f.calvesPercent = percent(calves, f.cows);
    // A twin or triplet birth made two or three rows on one date, which the
    // count of second calvings took for one.
    f.secondCalvings = std::max<qint64>(0, f.secondCalvings - f.twins - f.triplets);
    f.calved = calves - f.twins - 2 * f.triplets - f.secondCalvings;
    f.notCalved = std::max<qint64>(0, f.cows - f.calved);
    f.notCalvedPercent = percent(f.notCalved, f.cows);
    f.calvedPercent = percent(f.calved, f.cows);
}

data::Result fertilityPercentages(data::Session &session, const QString &work, const FertilityColumns &w)
{
    struct Row
    {
        QString breed;
        int office = 0;
        FertilityFigures f;
    };
    QList<Row> rows;
    {
        const QStringList read{w.breed, w.office, w.cows, w.males, w.females, w.abortions,
                               w.stillborn, w.twins, w.triplets, w.secondCalvings};
        data::Statement st(session, QStringLiteral("SELECT %2 FROM {%1} ORDER BY %3, %4")
                                        .arg(work, read.join(u", "), w.breed, w.office));
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next()) {
            Row row{st.value(0).toString(), st.value(1).toInt(), {}};
            FertilityFigures &f = row.f;
            f.cows = st.value(2).toLongLong();
            f.males = st.value(3).toLongLong();
            f.females = st.value(4).toLongLong();
            f.abortions = st.value(5).toLongLong();
            f.stillborn = st.value(6).toLongLong();
            f.twins = st.value(7).toLongLong();
            f.triplets = st.value(8).toLongLong();
            f.secondCalvings = st.value(9).toLongLong();
            rows.append(row);
        }
        if (data::Result r = st.readResult(); !r)
            return r;
    }
    const QString sql = sqlOf(QStringLiteral("UPDATE {%1} SET $(abortions) = :abortions, $(stillborn) = :stillborn,"
                                             " $(calves) = :calves, $(second) = :second, $(calved) = :calved,"
                                             " $(notCalved) = :notCalved, $(notCalvedPercent) = :notCalvedPercent,"
                                             " $(calvedPercent) = :calvedPercent WHERE $(breed) = :breed"
                                             " AND $(office) = :office")
                                  .arg(work),
                              {{"abortions", w.abortionsPercent}, {"stillborn", w.stillbornPercent},
                               {"calves", w.calvesPercent}, {"second", w.secondCalvings}, {"calved", w.calved},
                               {"notCalved", w.notCalved}, {"notCalvedPercent", w.notCalvedPercent},
                               {"calvedPercent", w.calvedPercent}, {"breed", w.breed}, {"office", w.office}});
    for (Row &row : rows) {
        deriveFertility(row.f);
        const FertilityFigures &f = row.f;
        if (data::Result r = data::exec(session, sql,
                                        {{QStringLiteral("abortions"), f.abortionsPercent},
                                         {QStringLiteral("stillborn"), f.stillbornPercent},
                                         {QStringLiteral("calves"), f.calvesPercent},
                                         {QStringLiteral("second"), f.secondCalvings},
                                         {QStringLiteral("calved"), f.calved},
                                         {QStringLiteral("notCalved"), f.notCalved},
                                         {QStringLiteral("notCalvedPercent"), f.notCalvedPercent},
                                         {QStringLiteral("calvedPercent"), f.calvedPercent},
                                         {QStringLiteral("breed"), row.breed},
                                         {QStringLiteral("office"), row.office}});
            !r)
            return r;
    }
    return {};
}

} // namespace common::reviews
