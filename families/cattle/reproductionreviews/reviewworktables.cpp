/*
 * Composes the SQL that fills the reviews' work tables, and numbers and sends the finished lists.
 * reproductionStatus, inseminationList and matingList only return labelled statements: the first
 * inserts the rows and the later ones update them, partly from columns filled just before, so they
 * must run in the order given. Source tables and columns are named by ReviewTables; in the lists
 * @D stands for the program's ending until withEnding puts it in. A finished list can be counted
 * against its source, numbered by numberListRows and copied to the central table by sendList. Days
 * are whole numbers, with 0 for no date.
 */
#include "reviewworktables.h"

#include "common/reproductionreviews/reviewsql.h"

#include "platform/core/daynumber.h"
#include "platform/core/workingyear.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace cattle::reviews {
using namespace ::common;
using namespace ::common::reviews;

using common::reviews::Internal::animalNames;
using common::reviews::Internal::braced;
using common::reviews::Internal::kOwnerAndPlace;
using common::reviews::Internal::Names;
using common::reviews::Internal::require;
using common::reviews::Internal::sqlOf;

FertilityColumns cattleFertilityColumns()
{
    return {.breed = u"RASA"_s, .office = u"SH_SLUZBE"_s, .openingCows = u"KRAVAPRE"_s, .firstCalvers = u"KRAVEULAZ"_s,
            .cowsLeft = u"KRAVAPOSLE"_s, .cows = u"BROJKRAVA"_s, .males = u"TELADIM"_s, .females = u"TELADIZ"_s,
            .calvesPercent = u"TELADIPROC"_s, .abortions = u"POBACILO"_s, .abortionsPercent = u"POBACILOPROC"_s,
            .stillborn = u"MRTVO"_s, .stillbornPercent = u"MRTVOPROC"_s, .twins = u"OTELILO2"_s,
            .triplets = u"OTELILO3"_s, .secondCalvings = u"DVATELENJA"_s, .calved = u"OTELJENO"_s,
            .calvedPercent = u"OTELJENOPROC"_s, .notCalved = u"NIJEOTELJENO"_s, .notCalvedPercent = u"NIJEOTELJENOPROC"_s};
}

data::Result fertilityPercentages(data::Session &session, const QString &work)
{
    return fertilityPercentages(session, work, cattleFertilityColumns());
}

// ---- reproductive status ----

QList<LabelledStatement> reproductionStatus(const QString &work, const StatusRequest &request, const ReviewTables &t)
{
    const ReviewAnimals &a = t.animals;
    const ReviewBirths &b = t.births;
    const ReviewServices &o = t.services;
    common::reviews::Internal::require(t, ReviewRun::Status);
    // A program without an inactive mark for its owners adds no condition; with one, a NULL mark
    // counts as active.
    const QString active = t.owners.inactive.isEmpty()
                               ? QString()
                               : QStringLiteral(" AND COALESCE(v.%1, 0) = 0").arg(t.owners.inactive);
    // Built in three stages, each using the days found before it. C takes the animals of the
    // office and breeds with a calving up to the day; T adds the parity, the first insemination
    // after that calving, the count of inseminations and the calving before; S finds the first
    // insemination with a + or P finding. Heifers that haven't calved therefore get no row. A cow
    // culled after the review's day still counts: culled on 80100, she is in the review for 80000
    // but not for 80100. The interval columns start at 0 for the updates below.
    const QString sql = common::reviews::Internal::sqlOf(
        QStringLiteral(
            "INSERT INTO {%1} ($(work.id), $(work.dam), DATUM, HBOTAC, DATUMT, TEL, DATUMO, OSEM, DATUMSP, DANASP, HBOSEM,"
            " SH_VLASNIKA, VLASNIK, SH_MESTA, MESTO, RASA, ID4, SH_SLUZBE, HB, DATUMI, NACINIZLUCENJA, SIFRA_RIZL,"
            " RAZLOG_IZL, PARITET, UBZL, UKML, UKMM, UKPROT, UKTEL, UKZIV, UKMRT)"
            " WITH C AS (SELECT $(g.id) AS AID, MAX($(p.day)) AS DT FROM $(animals) g%2"
            " JOIN $(births) p ON $(p.dam) = $(g.id) AND $(p.day) > 0 AND $(p.day) <= :day"
            " WHERE $(m.office) = :office%3 AND $(g.breed) IN (:breed, :second)"
            " AND (COALESCE($(g.status), '') <> :culled OR $(g.culled) > :day) GROUP BY $(g.id)),"
            " T AS (SELECT c.AID AS AID, c.DT AS DT,"
            " (SELECT MAX($(p.parity)) FROM $(births) p WHERE $(p.dam) = c.AID AND $(p.day) > 0 AND $(p.day) <= :day) AS TEL,"
            " (SELECT MIN($(o.day)) FROM $(services) o WHERE $(o.animal) = c.AID AND $(o.day) > c.DT AND $(o.day) <= :day) AS DO,"
            " (SELECT COUNT(*) FROM $(services) o WHERE $(o.animal) = c.AID AND $(o.day) > c.DT AND $(o.day) <= :day) AS UKO,"
            " (SELECT MAX($(p.day)) FROM $(births) p WHERE $(p.dam) = c.AID AND $(p.day) > 0 AND $(p.day) < c.DT) AS DI"
            " FROM C c),"
            " S AS (SELECT t.AID AS AID, t.DT AS DT, t.TEL AS TEL, t.DO AS DO, t.UKO AS UKO, t.DI AS DI,"
            " (SELECT MIN($(o.day)) FROM $(services) o WHERE $(o.animal) = t.AID AND $(o.day) >= t.DO AND $(o.day) <= :day"
            " AND ($(o.finding) = '+' OR $(o.finding) LIKE 'P%'))"
            " AS DSP FROM T t)"
            " SELECT $(g.id), $(g.dam), $(g.birth), $(g.sire), s.DT, COALESCE(s.TEL, 0), COALESCE(s.DO, 0), s.UKO,"
            " COALESCE(s.DSP, 0), 0, COALESCE($(o.bull), ''), $(g.owner), $(v.name), $(v.place), $(m.name), $(g.breed),"
            " $(g.short), $(m.office), $(g.herdBook), COALESCE(s.DI, 0), '', 0, '', 0, 0, 0, 0, 0, 0, 0, 0"
            " FROM S s JOIN $(animals) g ON $(g.id) = s.AID%2 LEFT JOIN $(services) o ON $(o.animal) = s.AID AND $(o.day) = s.DO")
            .arg(work, QLatin1String(common::reviews::Internal::kOwnerAndPlace), active),
        common::reviews::Internal::animalNames(t),
        {{"work.id", t.statusAnimal}, {"work.dam", t.statusDam}, {"births", braced(b.table)},
         {"p.dam", QStringLiteral("p.") + b.dam}, {"p.day", QStringLiteral("p.") + b.day},
         {"p.parity", QStringLiteral("p.") + b.parity}, {"services", braced(o.table)},
         {"o.animal", QStringLiteral("o.") + o.animal}, {"o.day", QStringLiteral("o.") + o.day},
         {"o.finding", QStringLiteral("o.") + o.finding}, {"o.bull", QStringLiteral("o.") + o.bull},
         {"g.dam", QStringLiteral("g.") + a.dam}, {"g.birth", QStringLiteral("g.") + a.birth},
         {"g.sire", QStringLiteral("g.") + a.sire}, {"g.short", QStringLiteral("g.") + a.shortIdentifier},
         {"g.herdBook", QStringLiteral("g.") + a.herdBook}, {"v.name", QStringLiteral("v.") + t.owners.name},
         {"m.name", QStringLiteral("m.") + t.places.name}});
    // A breed with no companion is bound twice, so IN holds the same value in both places; HF
    // brings RHF along as the second.
    const QString breed = request.breed.trimmed();
    QString second = breed;
    for (const auto &[first, along] : t.breedsTakenAlong) {
        if (first == breed)
            second = along;
    }
    const QList<QPair<QString, QVariant>> day{{QStringLiteral("day"), request.day}};
    // Day 0 means no date, so the updates skip it; a plain subtraction would give a whole day
    // number as an interval. Calved on 80000, first inseminated on 80060 and successfully on
    // 80100, a cow gets UKZIV 60 and UKMRT 100. With no success by the review's day, 80250, the
    // second D gives 250. The two D statements divide the rows by DATUMSP, so neither overwrites
    // the other.
    return {
        {QStringLiteral("A"), sql,
         {{QStringLiteral("day"), request.day}, {QStringLiteral("office"), request.office},
          {QStringLiteral("breed"), breed}, {QStringLiteral("second"), second}, {QStringLiteral("culled"), a.culled}}},
        {QStringLiteral("B"), QStringLiteral("UPDATE {%1} SET UKTEL = DATUMT - DATUMI WHERE COALESCE(DATUMI, 0) <> 0").arg(work)},
        {QStringLiteral("C"),
         QStringLiteral("UPDATE {%1} SET UKZIV = DATUMO - DATUMT WHERE COALESCE(DATUMO, 0) <> 0 AND COALESCE(DATUMT, 0) <> 0")
             .arg(work)},
        {QStringLiteral("D"), QStringLiteral("UPDATE {%1} SET UKMRT = DATUMSP - DATUMT WHERE COALESCE(DATUMSP, 0) <> 0").arg(work)},
        {QStringLiteral("D"),
         QStringLiteral("UPDATE {%1} SET UKMRT = CAST(:day AS INTEGER) - DATUMT WHERE COALESCE(DATUMSP, 0) = 0"
                        " AND COALESCE(DATUMT, 0) <> 0").arg(work),
         day},
    };
}

// ---- quarterly insemination list ----

bool quarterPeriod(int year, int quarter, qint32 *from, qint32 *to)
{
    // The quarters follow a working year that begins in October: quarter 1 of 2024 runs from 1
    // October to 31 December 2023, quarter 4 ends on 30 September 2024, and 0 asks for the whole
    // working year. Any other quarter answers false and leaves from and to untouched, so they may
    // be read only after true.
    switch (quarter) {
    case 0:
        *from = core::workingYearStart(year);
        *to = core::workingYearEnd(year);
        return true;
    case 1:
        *from = core::dayNumber(year - 1, 10, 1);
        *to = core::dayNumber(year - 1, 12, 31);
        return true;
    case 2:
        *from = core::dayNumber(year, 1, 1);
        *to = core::dayNumber(year, 3, 31);
        return true;
    case 3:
        *from = core::dayNumber(year, 4, 1);
        *to = core::dayNumber(year, 6, 30);
        return true;
    case 4:
        *from = core::dayNumber(year, 7, 1);
        *to = core::dayNumber(year, 9, 30);
        return true;
    default:
        return false;
    }
}

// Year, day and clock are padded with zeros: organisation 123, year 2024, quarter 2, day 81000 and
// clock 3600 give 123-2024-2-81000-0003600. Day and clock tell apart two lists made for the same
// quarter, which matters to sendList when it looks for a code already sent.
QString listCode(const QString &organisation, int year, int quarter, qint32 today, qint32 clock)
{
    return QStringLiteral("%1-%2-%3-%4-%5")
        .arg(organisation.trimmed())
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(quarter)
        .arg(today, 5, 10, QLatin1Char('0'))
        .arg(clock, 7, 10, QLatin1Char('0'));
}

namespace {

// The e-report rows' columns in their order; "@D" stands for the ending of the
// day-number columns, which differs between the programs.
const char *const kInseminationColumns =
    "OOO, ROO, SH_SLUZBE, NAZIVROO, GODINA, KVARTAL, REDBR, ID, ID4, GMEBROJ, DEOGME, RASA, IDRASE, DATUMPTELENJA,"
    " DATUMPTELENJA@D, RBTELENJA, DATUMVO, DATUMVO@D, VOBROJ, BIKHB, BIKIME, BIKKLJUC, DATUMPREVO, DATUMPREVO@D,"
    " DATUMKONTROLE, DATUMKONTROLE@D, REZULTAT, DATUMOT, DATUMOT@D, VALSNIKIME, VLASNIKMESTO, BPG, KOD,"
    " BROJPOTVRDE, OSEMENITELJ, IMELICA";
// The order must match the SELECT in matingList, value for value, as the insemination columns must
// match theirs: INSERT pairs them by position alone.
const char *const kMatingColumns =
    "OOO, ROO, SH_SLUZBE, NAZIVROO, GODINA, KVARTAL, REDBR, ID, ID4, GMEBROJ, DEOGME, RASA, IDRASE, DATUMPTELENJA,"
    " DATUMPTELENJA@D, RBTELENJA, ODDANA, ODDANA@D, DODANA, DODANA@D, BIKHB, BIKIME, BIKKLJUC, DATUMKONTROLE,"
    " DATUMKONTROLE@D, REZULTAT, DATUMOT, DATUMOT@D, VALSNIKIME, VLASNIKMESTO, BPG, KOD";

// Works on its own copy of the text. It replaces every @D, so it has to run last, once the
// composed SQL holds all its day columns.
QString withEnding(QString text, const QString &dayEnding)
{
    return text.replace(QStringLiteral("@D"), dayEnding);
}

QList<LabelledStatement> withEnding(QList<LabelledStatement> statements, const QString &dayEnding)
{
    for (LabelledStatement &s : statements)
        s.sql = withEnding(s.sql, dayEnding);
    return statements;
}

// The breed, owner, place and office of the cow `g`, the columns the two
// lists begin with.
const char *const kListHead = " JOIN $(breeds) r ON $(r.breed) = $(g.breed)"
                              " JOIN $(owners) v ON $(v.code) = $(g.owner) JOIN $(places) m ON $(m.code) = $(v.place)"
                              " JOIN $(offices) s ON $(s.code) = $(m.office)";
// Seven values for OOO to REDBR, the first seven columns of both lists. The casts give the
// parameters a type, which a SELECT list alone does not; REDBR stays 0 until numberListRows.
const char *const kListHeadValues =
    "CAST(:ooo AS VARCHAR(11)), $(s.registration), $(s.code), $(s.name), CAST(:year AS INTEGER), CAST(:quarter AS INTEGER), 0";

// The names of the lists' heads beside the animals'.
Names listNames(const ReviewTables &t)
{
    Names names = animalNames(t);
    names << std::pair{"breeds", braced(t.breeds.table)} << std::pair{"r.breed", QStringLiteral("r.") + t.breeds.breed}
          << std::pair{"r.number", QStringLiteral("r.") + t.breeds.number}
          << std::pair{"offices", braced(t.offices.table)} << std::pair{"s.code", QStringLiteral("s.") + t.offices.code}
          << std::pair{"s.registration", QStringLiteral("s.") + t.offices.registration}
          << std::pair{"s.name", QStringLiteral("s.") + t.offices.name}
          << std::pair{"g.short", QStringLiteral("g.") + t.animals.shortIdentifier}
          << std::pair{"g.herdBook", QStringLiteral("g.") + t.animals.herdBook}
          << std::pair{"g.part", QStringLiteral("g.") + t.animals.herdBookPart}
          << std::pair{"v.name", QStringLiteral("v.") + t.owners.name}
          << std::pair{"v.holding", QStringLiteral("v.") + t.owners.holding}
          << std::pair{"m.name", QStringLiteral("m.") + t.places.name} << std::pair{"births", braced(t.births.table)}
          << std::pair{"p.dam", QStringLiteral("p.") + t.births.dam} << std::pair{"p.day", QStringLiteral("p.") + t.births.day}
          << std::pair{"p.parity", QStringLiteral("p.") + t.births.parity} << std::pair{"bulls", braced(t.bulls.table)}
          << std::pair{"b.number", QStringLiteral("b.") + t.bulls.number} << std::pair{"b.name", QStringLiteral("b.") + t.bulls.name}
          << std::pair{"b.key", QStringLiteral("b.") + t.bulls.centralKey};
    return names;
}

// A list row's last birth up to the row's `day` and the parity up to `parityUntil`.
QString lastBirth(const QString &work, const Names &names, const QString &day,
                  const QString &parityUntil)
{
    // Date and parity come from separate subqueries because their limits may differ:
    // inseminationList takes the calving up to each insemination but the parity up to the period's
    // end, while matingList takes both up to the mating's first day. A cow with no calving gets 0
    // in both, which the later steps read as unknown.
    return common::reviews::Internal::sqlOf(QStringLiteral("UPDATE {%1} SET DATUMPTELENJA@D = COALESCE((SELECT MAX($(p.day)) FROM $(births) p"
                                " WHERE $(p.dam) = {%1}.ID AND $(p.day) > 0 AND $(p.day) <= %2), 0),"
                                " RBTELENJA = COALESCE((SELECT MAX($(p.parity)) FROM $(births) p WHERE $(p.dam) = {%1}.ID"
                                " AND $(p.day) > 0 AND $(p.day) <= %3), 0)")
                     .arg(work, day, parityUntil),
                 names, {});
}

QList<QPair<QString, QVariant>> listValues(const ListPeriod &period, const QString &code, const QString &organisation)
{
    return {{QStringLiteral("ooo"), organisation.trimmed()}, {QStringLiteral("year"), period.year},
            {QStringLiteral("quarter"), period.quarter}, {QStringLiteral("code"), code},
            {QStringLiteral("from"), period.from}, {QStringLiteral("to"), period.to}};
}

} // namespace

QString listColumns(ListKind kind, const QString &dayEnding)
{
    return withEnding(QString::fromLatin1(kind == ListKind::Matings ? kMatingColumns : kInseminationColumns), dayEnding);
}

// Compares the source with the finished list: 120 inseminations in the period and 117 rows in the
// work table give 3 left out by the inner joins. It must run after the list is built, while the
// table holds that list alone.
int inseminationsLeftOut(data::Session &session, const QString &work, const ListPeriod &period, const ReviewTables &t,
                         data::Result *result)
{
    const ReviewServices &o = t.services;
    data::Result r;
    const int all = data::scalar(session,
                                 QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 >= :from AND %2 <= :to").arg(o.table, o.day),
                                 {{QStringLiteral("from"), period.from}, {QStringLiteral("to"), period.to}}, &r)
                        .toInt();
    int listed = 0;
    if (r)
        listed = data::scalar(session, QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(work), {}, &r).toInt();
    if (result)
        *result = r;
    // A failed count answers 0 too, so only result tells it from a complete list. max keeps the
    // answer from going below 0 when the list holds more rows than the source counted.
    return r ? std::max(0, all - listed) : 0;
}

QString leftOutMessage(int count)
{
    if (count <= 0)
        return {};
    return QStringLiteral("Izostavljeno osemenjavanja: %1 (grlo, bik, rasa, vlasnik, mesto vlasnika ili njegova"
                          " regionalna organizacija nisu u evidenciji). Dopunite te podatke i napravite spisak ponovo.")
        .arg(count);
}

// The insert takes the period's inseminations, then b finds the calving before each, c the
// insemination before it, d turns days into dates, and e and f number them. c and e read the
// calving day that b wrote, and d the days that b and c wrote, so none of these can move ahead of
// its source.
QList<LabelledStatement> inseminationList(const data::Dialect &d, const QString &work, const ListPeriod &period,
                                          const QString &code, const QString &organisation, const ReviewTables &t,
                                          const QString &dayEnding)
{
    const ReviewServices &o = t.services;
    common::reviews::Internal::require(t, ReviewRun::Inseminations);
    Q_ASSERT_X(o.expectedAfter > 0, "reviews", "the services' days to the birth expected");
    // Day 0 becomes NULL in the date column, while its number column keeps the 0 the later steps
    // compare with.
    const auto date = [&](const QString &day) {
        return QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE NULL END").arg(day, d.dayToDate(day));
    };
    const QString day = QStringLiteral("o.") + o.day;
    const QString expected = QStringLiteral("%1 + %2").arg(day).arg(o.expectedAfter);
    const QString checked = QStringLiteral("o.") + o.checkDay;
    const Names names = listNames(t);
    // The joins are inner, so an insemination whose animal, bull, breed, owner, place or office
    // isn't found gives no row; inseminationsLeftOut counts these. The arguments come in two
    // calls: the first fills %1 to %9 and the second %10 and %11, so a new placeholder must keep
    // both sets in order. The finding is cut to its first character, with NULL taken as an empty
    // text.
    const QString insert = common::reviews::Internal::sqlOf(
        QStringLiteral("INSERT INTO {%1} (%2) SELECT %3, $(o.animal), $(g.short), $(g.herdBook), $(g.part), $(g.breed),"
                       " $(r.number), NULL, 0, 0, %4, %5, 0, $(o.bull), $(b.name), $(b.key), NULL, 0, %6, %7, %8, %9, %10,"
                       " $(v.name), $(m.name), $(v.holding), CAST(:code AS VARCHAR(41)), $(o.certificate), $(o.serviceName),"
                       " $(o.person) FROM $(services) o JOIN $(animals) g ON $(g.id) = $(o.animal)"
                       " JOIN $(bulls) b ON $(b.number) = $(o.bull)%11 WHERE %5 >= :from AND %5 <= :to")
            .arg(work, QString::fromLatin1(kInseminationColumns), QLatin1String(kListHeadValues), date(day), day,
                 date(checked), checked,
                 d.substring(QStringLiteral("COALESCE(o.%1, '')").arg(o.finding), QStringLiteral("1"), QStringLiteral("1")),
                 date(expected))
            .arg(expected, QLatin1String(kListHead)),
        names,
        {{"services", braced(o.table)}, {"o.animal", QStringLiteral("o.") + o.animal},
         {"o.bull", QStringLiteral("o.") + o.bull}, {"o.certificate", QStringLiteral("o.") + o.certificate},
         {"o.serviceName", QStringLiteral("o.") + o.serviceName}, {"o.person", QStringLiteral("o.") + o.person}});
    // The previous insemination is sought in the whole services table, not just in the quarter,
    // and only after a known calving: for a cow calved on 80000 and inseminated on 80060 and
    // 80081, the later row gets 80060. Rows that e passes over because no calving is known keep
    // VOBROJ 0, and f makes it 1.
    return withEnding({
        {QStringLiteral("a"), insert, listValues(period, code, organisation)},
        {QStringLiteral("b"),
         lastBirth(work, names, QStringLiteral("{%1}.DATUMVO@D").arg(work), QStringLiteral(":to")),
         {{QStringLiteral("to"), period.to}}},
        {QStringLiteral("c"),
         common::reviews::Internal::sqlOf(QStringLiteral("UPDATE {%1} SET DATUMPREVO@D = COALESCE((SELECT MAX(%3) FROM {%2} o WHERE o.%4 = {%1}.ID"
                              " AND %3 < {%1}.DATUMVO@D AND %3 > {%1}.DATUMPTELENJA@D AND {%1}.DATUMPTELENJA@D <> 0), 0)")
                   .arg(work, o.table, day, o.animal),
               {})},
        {QStringLiteral("d"),
         QStringLiteral("UPDATE {%1} SET DATUMPTELENJA = %2, DATUMPREVO = %3")
             .arg(work, date(QStringLiteral("DATUMPTELENJA@D")), date(QStringLiteral("DATUMPREVO@D")))},
        // The cow's inseminations of the list since her last calving, by date.
        {QStringLiteral("e"),
         QStringLiteral("UPDATE {%1} SET VOBROJ = r.N FROM (SELECT ID AS RID, DATUMVO@D AS RD, SH_SLUZBE AS RS, ID4 AS R4,"
                        " ROW_NUMBER() OVER (PARTITION BY ID ORDER BY DATUMVO@D, SH_SLUZBE, ID4) AS N FROM {%1}"
                        " WHERE DATUMPTELENJA@D <> 0 AND DATUMVO@D >= DATUMPTELENJA@D) r WHERE {%1}.ID = r.RID"
                        " AND {%1}.DATUMVO@D = r.RD AND {%1}.SH_SLUZBE = r.RS AND COALESCE({%1}.ID4, '') = COALESCE(r.R4, '')")
             .arg(work)},
        {QStringLiteral("f"), QStringLiteral("UPDATE {%1} SET VOBROJ = 1 WHERE COALESCE(VOBROJ, 0) = 0").arg(work)},
    }, dayEnding);
}

// Follows inseminationList with the mating's first day in place of the insemination's: it decides
// the period, the last calving and its parity, and the expected calving. No previous service or
// service number is worked out here, so the labels go from b to d, and d needs the calving day b
// wrote.
QList<LabelledStatement> matingList(const data::Dialect &d, const QString &work, const ListPeriod &period,
                                    const QString &code, const QString &organisation, const ReviewTables &t,
                                    const QString &dayEnding)
{
    const ReviewMatings &p = t.matings;
    common::reviews::Internal::require(t, ReviewRun::Matings);
    Q_ASSERT_X(p.expectedAfter > 0, "reviews", "the matings' days to the birth expected");
    const auto date = [&](const QString &day) {
        return QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE NULL END").arg(day, d.dayToDate(day));
    };
    const QString from = QStringLiteral("x.") + p.from;
    const QString to = QStringLiteral("x.") + p.to;
    const QString checked = QStringLiteral("x.") + p.checkDay;
    const QString expected = QStringLiteral("%1 + %2").arg(from).arg(p.expectedAfter);
    const Names names = listNames(t);
    // The bull is the one whose ID the mating names; a mating whose bull is
    // unknown keeps its row with the bull's fields empty.
    const QString insert = common::reviews::Internal::sqlOf(
        QStringLiteral("INSERT INTO {%1} (%2) SELECT %3, $(x.animal), $(g.short), $(g.herdBook), $(g.part), $(g.breed),"
                       " $(r.number), NULL, 0, 0, %4, %5, %6, %7, $(b.number), $(b.name), $(b.key), %8, %9, %10, %11, %12,"
                       " $(v.name), $(m.name), $(v.holding), CAST(:code AS VARCHAR(41))"
                       " FROM $(matings) x JOIN $(animals) g ON $(g.id) = $(x.animal)%13"
                       " LEFT JOIN $(bulls) b ON $(b.id) = $(x.bull) WHERE %5 >= :from AND %5 <= :to")
            .arg(work, QString::fromLatin1(kMatingColumns), QLatin1String(kListHeadValues), date(from), from, date(to), to,
                 date(checked), checked)
            .arg(d.substring(QStringLiteral("COALESCE(x.%1, '')").arg(p.finding), QStringLiteral("1"), QStringLiteral("1")),
                 date(expected), expected, QLatin1String(kListHead)),
        names,
        {{"matings", braced(p.table)}, {"x.animal", QStringLiteral("x.") + p.animal},
         {"x.bull", QStringLiteral("x.") + p.bullId}, {"b.id", QStringLiteral("b.") + t.bulls.identifier}});
    return withEnding({
        {QStringLiteral("a"), insert, listValues(period, code, organisation)},
        {QStringLiteral("b"),
         lastBirth(work, names, QStringLiteral("{%1}.ODDANA@D").arg(work), QStringLiteral("{%1}.ODDANA@D").arg(work))},
        {QStringLiteral("d"), QStringLiteral("UPDATE {%1} SET DATUMPTELENJA = %2").arg(work, date(QStringLiteral("DATUMPTELENJA@D")))},
    }, dayEnding);
}

// The numbers restart at 1 for each code and office and follow the day, then ID4, then ID: rows of
// days 80010 and 80005 in one office become 2 and 1. A row is found again by those same columns;
// KOD and ID4 are compared through COALESCE, because NULL = NULL is not true in SQL and such rows
// would keep their old number.
data::Result numberListRows(data::Session &session, const QString &work, ListKind kind, const QString &dayEnding)
{
    const QString day = (kind == ListKind::Matings ? QStringLiteral("ODDANA") : QStringLiteral("DATUMVO")) + dayEnding;
    return data::exec(session,
                      QStringLiteral("UPDATE {%1} SET REDBR = r.N FROM (SELECT KOD AS RK, SH_SLUZBE AS RS, %2 AS RD, ID4 AS R4,"
                                     " ID AS RID, ROW_NUMBER() OVER (PARTITION BY KOD, SH_SLUZBE ORDER BY %2, ID4, ID) AS N"
                                     " FROM {%1}) r WHERE COALESCE({%1}.KOD, '') = COALESCE(r.RK, '')"
                                     " AND {%1}.SH_SLUZBE = r.RS AND {%1}.%2 = r.RD AND COALESCE({%1}.ID4, '') = COALESCE(r.R4, '')"
                                     " AND {%1}.ID = r.RID")
                          .arg(work, day));
}

// Checks and copies in one transaction, so a failed copy leaves no part of the list in the central
// table. The copy has no condition, hence the work table must hold the rows of this one code
// alone.
SendOutcome sendList(data::Session &session, const QString &work, const QString &central, const QString &code,
                     const QString &columns)
{
    SendOutcome out;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        data::Result r;
        const int sent = data::scalar(session, QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE KOD = :code").arg(central),
                                      {{QStringLiteral("code"), code}}, &r)
                             .toInt();
        if (!r)
            return r;
        // alreadySent lets the caller tell this refusal from a database failure, since both come
        // back as an error.
        if (sent > 0) {
            out.alreadySent = true;
            return data::Error(-1, QStringLiteral("Spisak pod kodom %1 je već poslat.").arg(code.trimmed()));
        }
        // Without columns the insemination list's are taken, so a mating list must pass its own.
        // The same names stand on both sides, so the two tables may order their columns
        // differently.
        const QString names = columns.isEmpty() ? listColumns(ListKind::Inseminations) : columns;
        return data::exec(session, QStringLiteral("INSERT INTO {%1} (%2) SELECT %2 FROM {%3}").arg(central, names, work),
                          {}, &out.rows);
    });
    // exec may have set rows before the transaction failed; a list that didn't go out counts 0.
    if (!out.result)
        out.rows = 0;
    return out;
}

} // namespace cattle::reviews
