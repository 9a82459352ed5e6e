#include "reviewstatements.h"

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

// ---- fertility review ----

namespace {

// The period's calvings of the animals that count, with the service of the
// owner's place, for the work row's breed and service.
QString periodCalvings(const ReviewTables &t)
{
    return QStringLiteral(" FROM {%1} p JOIN {%2} g ON g.IDG = p.IDG JOIN {%3} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                          " JOIN {%4} m ON m.SH_MESTA = v.SH_MESTA WHERE p.DATUM_T <> 0 AND p.DATUM_T >= :from"
                          " AND p.DATUM_T <= :to AND (COALESCE(g.STATUS, '') <> 'I' OR g.DATIM_IZLUCENJA >= :from)")
        .arg(t.births, t.animals, t.owners, t.places);
}

} // namespace

QList<LabelledStatement> fertilityReview(const QString &work, const FertilityPeriod &period, const ReviewTables &t)
{
    const QList<QPair<QString, QVariant>> dates{{QStringLiteral("from"), period.from}, {QStringLiteral("to"), period.to}};
    const QString calvings = periodCalvings(t);
    // Each figure in one pass: the period's calvings counted per breed and
    // service, written into the work rows that have them (the others keep 0).
    const auto write = [&](const QString &mark, const QString &column, const QString &counted) {
        return LabelledStatement{mark,
                                 QStringLiteral("UPDATE {%1} SET %2 = c.N FROM (%3) c WHERE c.R = {%1}.RASA"
                                                " AND c.S = {%1}.SH_SLUZBE")
                                     .arg(work, column, counted),
                                 dates};
    };
    const auto count = [&](const QString &mark, const QString &column, const QString &condition) {
        return write(mark, column,
                     QStringLiteral("SELECT p.RASA AS R, m.SH_SLUZBE AS S, COUNT(*) AS N%1%2 GROUP BY p.RASA, m.SH_SLUZBE")
                         .arg(calvings, condition));
    };
    // The calvings grouped by `groupBy`; the groups that `having` keeps counted per breed and service.
    const auto groups = [&](const QString &mark, const QString &column, const QString &groupBy, const QString &having) {
        return write(mark, column,
                     QStringLiteral("SELECT t.R AS R, t.S AS S, COUNT(*) AS N FROM (SELECT p.RASA AS R, m.SH_SLUZBE AS S%1"
                                    " GROUP BY %2 HAVING %3) t GROUP BY t.R, t.S")
                         .arg(calvings, groupBy, having));
    };
    const QString figures = QStringLiteral(
        "KRAVAPRE, KRAVEULAZ, KRAVAPOSLE, BROJKRAVA, TELADIM, TELADIZ, TELADIPROC, POBACILO, POBACILOPROC, MRTVO,"
        " MRTVOPROC, OTELILO2, OTELILO3, DVATELENJA, OTELJENO, OTELJENOPROC, NIJEOTELJENO, NIJEOTELJENOPROC");
    return {
        {QStringLiteral("A"),
         QStringLiteral("INSERT INTO {%1} (RASA, SH_SLUZBE, %2) SELECT g.RASA, m.SH_SLUZBE, 0, 0, 0, 0, 0, 0, 0, 0, 0,"
                        " 0, 0, 0, 0, 0, 0, 0, 0, 0 FROM {%3} g JOIN {%4} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                        " JOIN {%5} m ON m.SH_MESTA = v.SH_MESTA WHERE COALESCE(g.JUNICA, 0) = 0"
                        " AND (COALESCE(g.STATUS, '') <> 'I' OR g.DATIM_IZLUCENJA >= :from) GROUP BY g.RASA, m.SH_SLUZBE")
             .arg(work, figures, t.animals, t.owners, t.places),
         {{QStringLiteral("from"), period.from}}},
        {QStringLiteral("A2"),
         QStringLiteral("UPDATE {%1} SET KRAVAPRE = COALESCE((SELECT o.UKUPNO FROM {%2} o WHERE o.GODINA = :year"
                        " AND o.SH_SLUZBE = {%1}.SH_SLUZBE AND o.RASA = {%1}.RASA), 0)")
             .arg(work, t.openings),
         {{QStringLiteral("year"), period.openingYear}}},
        count(QStringLiteral("B"), QStringLiteral("KRAVEULAZ"), QStringLiteral(" AND p.PARITET = 1")),
        {QStringLiteral("B1"), QStringLiteral("UPDATE {%1} SET BROJKRAVA = KRAVAPRE + KRAVEULAZ").arg(work)},
        count(QStringLiteral("B2"), QStringLiteral("TELADIM"), QStringLiteral(" AND p.POL = 'M'")),
        count(QStringLiteral("C"), QStringLiteral("TELADIZ"), QStringLiteral(" AND COALESCE(p.POL, '') <> 'M'")),
        count(QStringLiteral("D"), QStringLiteral("POBACILO"), QStringLiteral(" AND p.TOK = 'P'")),
        count(QStringLiteral("E"), QStringLiteral("MRTVO"), QStringLiteral(" AND p.STATUS_T = 'M'")),
        groups(QStringLiteral("F"), QStringLiteral("OTELILO2"), QStringLiteral("p.IDG, p.DATUM_T, p.RASA, m.SH_SLUZBE"),
               QStringLiteral("COUNT(*) = 2")),
        groups(QStringLiteral("G"), QStringLiteral("OTELILO3"), QStringLiteral("p.IDG, p.DATUM_T, p.RASA, m.SH_SLUZBE"),
               QStringLiteral("COUNT(*) = 3")),
        groups(QStringLiteral("H"), QStringLiteral("DVATELENJA"), QStringLiteral("p.IDG, p.RASA, m.SH_SLUZBE"),
               QStringLiteral("COUNT(*) > 1")),
    };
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

data::Result fertilityPercentages(data::Session &session, const QString &work)
{
    struct Row
    {
        QString breed;
        int office = 0;
        FertilityFigures f;
    };
    QList<Row> rows;
    {
        data::Statement st(session, QStringLiteral("SELECT RASA, SH_SLUZBE, BROJKRAVA, TELADIM, TELADIZ, POBACILO, MRTVO,"
                                                   " OTELILO2, OTELILO3, DVATELENJA FROM {%1} ORDER BY RASA, SH_SLUZBE")
                                    .arg(work));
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
    }
    const QString sql = QStringLiteral(
        "UPDATE {%1} SET POBACILOPROC = :abortions, MRTVOPROC = :stillborn, TELADIPROC = :calves, DVATELENJA = :second,"
        " OTELJENO = :calved, NIJEOTELJENO = :notCalved, NIJEOTELJENOPROC = :notCalvedPercent,"
        " OTELJENOPROC = :calvedPercent WHERE RASA = :breed AND SH_SLUZBE = :office").arg(work);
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

// ---- reproductive status ----

QList<LabelledStatement> reproductionStatus(const QString &work, const StatusRequest &request, const ReviewTables &t)
{
    const QString positive = QStringLiteral("(o.NALAZ = '+' OR o.NALAZ LIKE 'P%')");
    const QString sql = QStringLiteral(
        "INSERT INTO {%1} (IDG, IDM, DATUM, HBOTAC, DATUMT, TEL, DATUMO, OSEM, DATUMSP, DANASP, HBOSEM,"
        " SH_VLASNIKA, VLASNIK, SH_MESTA, MESTO, RASA, ID4, SH_SLUZBE, HB, DATUMI, NACINIZLUCENJA, SIFRA_RIZL,"
        " RAZLOG_IZL, PARITET, UBZL, UKML, UKMM, UKPROT, UKTEL, UKZIV, UKMRT)"
        " WITH C AS (SELECT g.IDG AS IDG, MAX(p.DATUM_T) AS DT FROM {%2} g"
        " JOIN {%3} v ON v.SH_VLASNIKA = g.SH_VLASNIKA JOIN {%4} m ON m.SH_MESTA = v.SH_MESTA"
        " JOIN {%5} p ON p.IDG = g.IDG AND p.DATUM_T > 0 AND p.DATUM_T <= :day"
        " WHERE m.SH_SLUZBE = :office AND COALESCE(v.NEAKTIVAN, 0) = 0 AND g.RASA IN (:breed, :second)"
        " AND (COALESCE(g.STATUS, '') <> 'I' OR g.DATIM_IZLUCENJA > :day) GROUP BY g.IDG),"
        " T AS (SELECT c.IDG AS IDG, c.DT AS DT,"
        " (SELECT MAX(p.PARITET) FROM {%5} p WHERE p.IDG = c.IDG AND p.DATUM_T > 0 AND p.DATUM_T <= :day) AS TEL,"
        " (SELECT MIN(o.DATUM_O) FROM {%6} o WHERE o.IDG = c.IDG AND o.DATUM_O > c.DT AND o.DATUM_O <= :day) AS DO,"
        " (SELECT COUNT(*) FROM {%6} o WHERE o.IDG = c.IDG AND o.DATUM_O > c.DT AND o.DATUM_O <= :day) AS UKO,"
        " (SELECT MAX(p.DATUM_T) FROM {%5} p WHERE p.IDG = c.IDG AND p.DATUM_T > 0 AND p.DATUM_T < c.DT) AS DI"
        " FROM C c),"
        " S AS (SELECT t.IDG AS IDG, t.DT AS DT, t.TEL AS TEL, t.DO AS DO, t.UKO AS UKO, t.DI AS DI,"
        " (SELECT MIN(o.DATUM_O) FROM {%6} o WHERE o.IDG = t.IDG AND o.DATUM_O >= t.DO AND o.DATUM_O <= :day AND %7)"
        " AS DSP FROM T t)"
        " SELECT g.IDG, g.IDM, g.DATUM, g.OTAC, s.DT, COALESCE(s.TEL, 0), COALESCE(s.DO, 0), s.UKO, COALESCE(s.DSP, 0),"
        " 0, COALESCE(o.BIK_OS, ''), g.SH_VLASNIKA, v.IME, v.SH_MESTA, m.NAZIV, g.RASA, g.CS4, m.SH_SLUZBE, g.HB,"
        " COALESCE(s.DI, 0), '', 0, '', 0, 0, 0, 0, 0, 0, 0, 0"
        " FROM S s JOIN {%2} g ON g.IDG = s.IDG JOIN {%3} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
        " JOIN {%4} m ON m.SH_MESTA = v.SH_MESTA LEFT JOIN {%6} o ON o.IDG = s.IDG AND o.DATUM_O = s.DO")
                            .arg(work, t.animals, t.owners, t.places, t.births, t.inseminations, positive);
    const QString breed = request.breed.trimmed();
    const QString second = breed == QStringLiteral("HF") ? QStringLiteral("RHF") : breed;
    const QList<QPair<QString, QVariant>> day{{QStringLiteral("day"), request.day}};
    return {
        {QStringLiteral("A"), sql,
         {{QStringLiteral("day"), request.day}, {QStringLiteral("office"), request.office},
          {QStringLiteral("breed"), breed}, {QStringLiteral("second"), second}}},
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
const char *const kMatingColumns =
    "OOO, ROO, SH_SLUZBE, NAZIVROO, GODINA, KVARTAL, REDBR, ID, ID4, GMEBROJ, DEOGME, RASA, IDRASE, DATUMPTELENJA,"
    " DATUMPTELENJA@D, RBTELENJA, ODDANA, ODDANA@D, DODANA, DODANA@D, BIKHB, BIKIME, BIKKLJUC, DATUMKONTROLE,"
    " DATUMKONTROLE@D, REZULTAT, DATUMOT, DATUMOT@D, VALSNIKIME, VLASNIKMESTO, BPG, KOD";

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

// The office, owner and place of the cow `g`, the columns the two lists begin with.
QString listHead(const ReviewTables &t)
{
    return QStringLiteral(" JOIN {%1} r ON r.RASA = g.RASA JOIN {%2} v ON v.SH_VLASNIKA = g.SH_VLASNIKA"
                          " JOIN {%3} m ON m.SH_MESTA = v.SH_MESTA JOIN {%4} s ON s.SH_SLUZBE = m.SH_SLUZBE")
        .arg(t.breeds, t.owners, t.places, t.services);
}

QList<QPair<QString, QVariant>> listValues(const ListPeriod &period, const QString &code, const QString &organisation)
{
    return {{QStringLiteral("ooo"), organisation.trimmed()}, {QStringLiteral("year"), period.year},
            {QStringLiteral("quarter"), period.quarter}, {QStringLiteral("code"), code},
            {QStringLiteral("from"), period.from}, {QStringLiteral("to"), period.to}};
}

const char *const kListHeadValues =
    "CAST(:ooo AS VARCHAR(11)), s.MATBROJ, s.SH_SLUZBE, s.NAZIV1, CAST(:year AS INTEGER), CAST(:quarter AS INTEGER), 0";

} // namespace

QString listColumns(ListKind kind, const QString &dayEnding)
{
    return withEnding(QString::fromLatin1(kind == ListKind::Matings ? kMatingColumns : kInseminationColumns), dayEnding);
}

QList<LabelledStatement> inseminationList(const data::Dialect &d, const QString &work, const ListPeriod &period,
                                          const QString &code, const QString &organisation, const ReviewTables &t,
                                          const QString &dayEnding)
{
    const auto date = [&](const QString &day) {
        return QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE NULL END").arg(day, d.dayToDate(day));
    };
    const QString insert = QStringLiteral(
        "INSERT INTO {%1} (%2) SELECT %14, o.IDG, g.CS4, g.HB, g.DEOGME, g.RASA, r.IDRASE, NULL, 0, 0,"
        " %3, o.DATUM_O, 0, o.BIK_OS, b.IME_BIKA, b.KLJUC, NULL, 0, %4, o.DATUM_K, %5, %6, o.DATUM_O + 280, v.IME,"
        " m.NAZIV, v.BPG, CAST(:code AS VARCHAR(41)), o.BRPOTVRDE, o.NAZIVIZVODJACA, o.IMELICA"
        " FROM {%7} o JOIN {%8} g ON g.IDG = o.IDG JOIN {%9} b ON b.HB = o.BIK_OS%10 WHERE o.DATUM_O >= :from AND o.DATUM_O <= :to")
                               .arg(work, QString::fromLatin1(kInseminationColumns), date(QStringLiteral("o.DATUM_O")),
                                    date(QStringLiteral("o.DATUM_K")),
                                    d.substring(QStringLiteral("COALESCE(o.NALAZ, '')"), QStringLiteral("1"), QStringLiteral("1")),
                                    date(QStringLiteral("o.DATUM_O + 280")), t.inseminations, t.animals, t.bulls)
                               .arg(listHead(t))
                               .replace(QStringLiteral("%14"), QString::fromLatin1(kListHeadValues));
    return withEnding({
        {QStringLiteral("a"), insert, listValues(period, code, organisation)},
        {QStringLiteral("b"),
         QStringLiteral("UPDATE {%1} SET DATUMPTELENJA@D = COALESCE((SELECT MAX(p.DATUM_T) FROM {%2} p WHERE p.IDG = {%1}.ID"
                        " AND p.DATUM_T > 0 AND p.DATUM_T <= {%1}.DATUMVO@D), 0),"
                        " RBTELENJA = COALESCE((SELECT MAX(p.PARITET) FROM {%2} p WHERE p.IDG = {%1}.ID AND p.DATUM_T > 0"
                        " AND p.DATUM_T <= :to), 0)")
             .arg(work, t.births),
         {{QStringLiteral("to"), period.to}}},
        {QStringLiteral("c"),
         QStringLiteral("UPDATE {%1} SET DATUMPREVO@D = COALESCE((SELECT MAX(o.DATUM_O) FROM {%2} o WHERE o.IDG = {%1}.ID"
                        " AND o.DATUM_O < {%1}.DATUMVO@D AND o.DATUM_O > {%1}.DATUMPTELENJA@D AND {%1}.DATUMPTELENJA@D <> 0), 0)")
             .arg(work, t.inseminations)},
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

QList<LabelledStatement> matingList(const data::Dialect &d, const QString &work, const ListPeriod &period,
                                    const QString &code, const QString &organisation, const ReviewTables &t,
                                    const QString &dayEnding)
{
    const auto date = [&](const QString &day) {
        return QStringLiteral("CASE WHEN %1 > 0 THEN %2 ELSE NULL END").arg(day, d.dayToDate(day));
    };
    // The bull is the one whose ID the mating names; a mating whose bull is
    // unknown keeps its row with the bull's fields empty.
    const QString insert = QStringLiteral(
        "INSERT INTO {%1} (%2) SELECT %14, p.ID_KRAVE, g.CS4, g.HB, g.DEOGME, g.RASA, r.IDRASE, NULL, 0, 0,"
        " %3, p.ODDANA, %4, p.DODANA, b.HB, b.IME_BIKA, b.KLJUC, %5, p.DATUMK, %6, %7, p.ODDANA + 290, v.IME,"
        " m.NAZIV, v.BPG, CAST(:code AS VARCHAR(41))"
        " FROM {%8} p JOIN {%9} g ON g.IDG = p.ID_KRAVE%10 LEFT JOIN {%11} b ON b.ID = p.IDG"
        " WHERE p.ODDANA >= :from AND p.ODDANA <= :to")
                               .arg(work, QString::fromLatin1(kMatingColumns), date(QStringLiteral("p.ODDANA")),
                                    date(QStringLiteral("p.DODANA")), date(QStringLiteral("p.DATUMK")),
                                    d.substring(QStringLiteral("COALESCE(p.NALAZ, '')"), QStringLiteral("1"), QStringLiteral("1")),
                                    date(QStringLiteral("p.ODDANA + 290")), t.matings, t.animals)
                               .arg(listHead(t), t.bulls)
                               .replace(QStringLiteral("%14"), QString::fromLatin1(kListHeadValues));
    return withEnding({
        {QStringLiteral("a"), insert, listValues(period, code, organisation)},
        {QStringLiteral("b"),
         QStringLiteral("UPDATE {%1} SET DATUMPTELENJA@D = COALESCE((SELECT MAX(p.DATUM_T) FROM {%2} p WHERE p.IDG = {%1}.ID"
                        " AND p.DATUM_T > 0 AND p.DATUM_T <= {%1}.ODDANA@D), 0),"
                        " RBTELENJA = COALESCE((SELECT MAX(p.PARITET) FROM {%2} p WHERE p.IDG = {%1}.ID AND p.DATUM_T > 0"
                        " AND p.DATUM_T <= {%1}.ODDANA@D), 0)")
             .arg(work, t.births)},
        {QStringLiteral("d"), QStringLiteral("UPDATE {%1} SET DATUMPTELENJA = %2").arg(work, date(QStringLiteral("DATUMPTELENJA@D")))},
    }, dayEnding);
}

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
        if (sent > 0) {
            out.alreadySent = true;
            return data::Error(-1, QStringLiteral("Spisak pod kodom %1 je već poslat.").arg(code.trimmed()));
        }
        const QString names = columns.isEmpty() ? listColumns(ListKind::Inseminations) : columns;
        return data::exec(session, QStringLiteral("INSERT INTO {%1} (%2) SELECT %2 FROM {%3}").arg(central, names, work),
                          {}, &out.rows);
    });
    if (!out.result)
        out.rows = 0;
    return out;
}

} // namespace common::reviews
