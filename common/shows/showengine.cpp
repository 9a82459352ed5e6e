#include "showengine.h"

#include "repeatedstatement.h"
#include "showyear.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>

namespace common::shows {

namespace {

using Values = QList<QPair<QString, QVariant>>;

// Marks the lines a take-over inserted until its completing statements ran.
constexpr int kNewLine = -1;

QString failureOf(const data::Result &result, const QString &mark)
{
    return QString::number(result.code()) + QLatin1Char('#') + mark + QLatin1Char(' ') + result.text();
}

StepResult run(data::Session &session, const QString &mark, const QString &sql, const Values &values)
{
    StepResult out;
    data::Statement st(session, sql);
    for (const auto &[name, value] : values)
        st.bind(name, value);
    out.result = st.exec();
    if (!out.result) {
        out.mark = mark;
        out.message = failureOf(out.result, mark);
        return out;
    }
    out.rows = std::max(0, st.rowsAffected());
    return out;
}

Values orderValues(const OrderKey &order)
{
    return {{QStringLiteral("y"), order.year}, {QStringLiteral("m"), order.mark}, {QStringLiteral("owner"), order.owner.trimmed()}};
}

} // namespace

ShowEngine::ShowEngine(data::Session &session, ShowProfile profile) : m_session(session), m_profile(std::move(profile)) {}

data::Result ShowEngine::open()
{
    const QStringList labels{m_profile.shows, m_profile.orders, m_profile.lines, m_profile.animals, m_profile.owners,
                             m_profile.places, m_profile.holdings, m_profile.bulls, m_profile.inseminations, m_profile.events};
    for (const QString &label : labels) {
        const data::TableDef *def = m_session.dictionary().table(label.toLatin1().constData());
        if (!def)
            return data::Error(data::BackEndError, QStringLiteral("No table %1.").arg(label));
        if (data::Result r = m_session.access(*def).open(); !r)
            return r;
    }
    return {};
}

StepResult ShowEngine::takeOver(const OrderKey &order, qint32 visitDay, TakeOverScope scope)
{
    const data::Dialect &d = m_session.dialect();
    const QString L = t(m_profile.lines);
    const QString inOrder = QStringLiteral(" WHERE GODINA = :y AND OZNAKA = :m AND SH_VLASNIKA = :owner AND REDBR = %1")
                                .arg(kNewLine);
    Values values = orderValues(order);
    values += {{QStringLiteral("day"), visitDay}};

    Values insertValues = values;
    insertValues += {{QStringLiteral("culled"), m_profile.culledStatus},
                     {QStringLiteral("limit"), m_profile.linearLimit},
                     {QStringLiteral("lo"), m_profile.linearMark},
                     {QStringLiteral("real"), m_profile.realBreed},
                     {QStringLiteral("stored"), m_profile.storedBreed}};
    // The linear-evaluation number is compared as a number: below the limit it
    // stays (written unpadded after the mark), a day number above it is no
    // evaluation number and leaves the mark empty.
    const QString linear = QStringLiteral("CASE WHEN G.DATUMUNOSA > 0 AND G.DATUMUNOSA < :limit THEN %1 ELSE '' END")
                               .arg(d.concat({QStringLiteral(":lo"), d.cast(QStringLiteral("G.DATUMUNOSA"), QStringLiteral("VARCHAR(12)"))}));
    QString insert = QStringLiteral(
        "INSERT INTO %1 (GODINA, OZNAKA, REDBR, SH_SLUZBE, SH_MESTA, DATUMSMOTRE, SH_VLASNIKA, IME_GRLA, TETOVIR_GR, HB, IDG, ID4, "
        "DATUM, KNJIGA, GODREG, REGBR, REGISTAR2, OTAC, IME_BIKA, TM, HBMAJKE, IDM, IDM2, OKVIR, FORMA, MUSKULOZ, VIME, KLASA, "
        "RASA, DATUM_T, MATBR, IME, NAZIV, JUNICA, PRAVARASA, ID_BIKA, DATUM_O, OCENJENO, NAPOMENA, DEOGME, MDEOGME, HID, "
        "HIDADRESA, HIDMESTO) "
        "SELECT :y, :m, %2, M.SH_SLUZBE, M.SH_MESTA, :day, :owner, G.IME_GRLA, G.TETOVIR_GR, G.HB, G.IDG, G.CS4, "
        "G.DATUM, G.KNJIGA, G.GODREG, G.REGBR, G.REGISTAR2, G.OTAC, '', G.TM, G.HBMAJKE, G.IDM, G.IDM2, 0, 0, 0, 0, '', "
        "CASE WHEN UPPER(G.RASA) = :real THEN :stored ELSE G.RASA END, 0, G.MATBR, %3, M.NAZIV, G.JUNICA, "
        "CASE WHEN UPPER(G.RASA) = :real THEN :real ELSE G.NAPOMRASA END, '', 0, 0, '', G.DEOGME, G.MDEOGME, G.HID, "
        "COALESCE(H.HIDADRESA, ''), COALESCE(H.HIDMESTO, '') "
        "FROM %4 G JOIN %5 V ON V.SH_VLASNIKA = G.SH_VLASNIKA JOIN %6 M ON M.SH_MESTA = V.SH_MESTA "
        "LEFT JOIN %7 H ON H.SH_VLASNIKA = G.SH_VLASNIKA AND H.HID = G.HID "
        "WHERE G.SH_VLASNIKA = :owner AND (COALESCE(G.STATUS, '') <> :culled OR G.DATIM_IZLUCENJA > :day)")
                         .arg(L, QString::number(kNewLine), linear, t(m_profile.animals), t(m_profile.owners),
                              t(m_profile.places), t(m_profile.holdings));
    QString insertMark = QStringLiteral("A");
    if (scope == TakeOverScope::NotShownThisYear) {
        insert += QStringLiteral(" AND (COALESCE(G.DATUMSMOTRE, 0) < :from OR G.DATUMSMOTRE > :to)");
        insertValues += {{QStringLiteral("from"), workingYearStart(order.year)}, {QStringLiteral("to"), workingYearEnd(order.year)}};
        insertMark = QStringLiteral("Ad");
    }

    StepResult inserted;
    StepResult failed;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        inserted = run(m_session, insertMark, insert, insertValues);
        if (!inserted.ok()) {
            failed = inserted;
            return inserted.result;
        }
        const QString A = t(m_profile.animals);
        const QList<std::pair<QString, QString>> completing{
            {QStringLiteral("A1"),
             QStringLiteral("UPDATE %1 SET HBMAJKE = (SELECT D.HB FROM %2 D WHERE D.IDG = %1.IDM), "
                            "MDEOGME = (SELECT D.DEOGME FROM %2 D WHERE D.IDG = %1.IDM)%3 "
                            "AND (HBMAJKE IS NULL OR HBMAJKE = '') AND EXISTS (SELECT 1 FROM %2 D WHERE D.IDG = %1.IDM)")
                 .arg(L, A, inOrder)},
            {QStringLiteral("D"),
             QStringLiteral("UPDATE %1 SET IME_BIKA = COALESCE((SELECT B.IME_BIKA FROM %2 B WHERE B.HB = %1.OTAC), ''), "
                            "ID_BIKA = COALESCE((SELECT B.ID FROM %2 B WHERE B.HB = %1.OTAC), '')%3")
                 .arg(L, t(m_profile.bulls), inOrder)},
            {QStringLiteral("E"),
             QStringLiteral("UPDATE %1 SET DATUM_O = COALESCE((SELECT MAX(O.DATUM_O) FROM %2 O WHERE O.IDG = %1.IDG "
                            "AND O.DATUM_O > 0 AND O.DATUM_O <= %1.DATUMSMOTRE), 0)%3")
                 .arg(L, t(m_profile.inseminations), inOrder)},
            {QStringLiteral("F"),
             QStringLiteral("UPDATE %1 SET DATUM_T = COALESCE((SELECT MAX(P.DATUM_T) FROM %2 P WHERE P.IDG = %1.IDG "
                            "AND P.DATUM_T > 0 AND P.DATUM_T <= %1.DATUMSMOTRE), 0)%3")
                 .arg(L, t(m_profile.events), inOrder)},
            {QStringLiteral("Z"), QStringLiteral("UPDATE %1 SET REDBR = 0%2").arg(L, inOrder)},
        };
        for (const auto &[mark, sql] : completing) {
            StepResult s = run(m_session, mark, sql, values);
            if (!s.ok()) {
                failed = s;
                return s.result;
            }
        }
        return {};
    });
    if (!r) {
        if (failed.ok()) {   // the commit itself failed
            failed.result = r;
            failed.message = failureOf(r, QString());
        }
        failed.rows = 0;
        return failed;
    }
    return inserted;
}

StepResult ShowEngine::fillHoldings(const HoldingScope &scope, HoldingLines lines)
{
    const QString L = t(m_profile.lines);
    const QString holding = QStringLiteral("FROM %1 G JOIN %2 H ON H.HID = G.HID AND H.SH_VLASNIKA = %3.SH_VLASNIKA "
                                           "WHERE G.IDG = %3.IDG")
                                .arg(t(m_profile.animals), t(m_profile.holdings), L);
    QString sql = QStringLiteral("UPDATE %1 SET HID = (SELECT H.HID %2), HIDADRESA = (SELECT H.HIDADRESA %2), "
                                 "HIDMESTO = (SELECT H.HIDMESTO %2) WHERE GODINA = :y AND OZNAKA = :m "
                                 "AND EXISTS (SELECT 1 %2)")
                      .arg(L, holding);
    Values values{{QStringLiteral("y"), scope.show.year}, {QStringLiteral("m"), scope.show.mark}};
    if (!scope.owner.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND SH_VLASNIKA = :owner");
        values += {{QStringLiteral("owner"), scope.owner.trimmed()}};
    }
    if (scope.office >= 0) {
        sql += QStringLiteral(" AND SH_SLUZBE = :office");
        values += {{QStringLiteral("office"), scope.office}};
    }
    if (lines == HoldingLines::WithoutHolding)
        sql += QStringLiteral(" AND (HID IS NULL OR HID = '')");
    StepResult out;
    out.result = data::Transaction::run(m_session, [&] {
        out = run(m_session, QStringLiteral("h"), sql, values);
        return out.result;
    });
    if (!out.result && out.message.isEmpty())
        out.message = failureOf(out.result, QStringLiteral("h"));
    return out;
}

StepResult ShowEngine::takeOverClasses(const OrderKey &order)
{
    const QString L = t(m_profile.lines);
    return run(m_session, QStringLiteral("A"),
               QStringLiteral("UPDATE %1 SET KLASA = (SELECT G.KLASA FROM %2 G WHERE G.IDG = %1.IDG) "
                              "WHERE GODINA = :y AND OZNAKA = :m AND SH_VLASNIKA = :owner "
                              "AND (KLASA IS NULL OR KLASA = '') AND EXISTS (SELECT 1 FROM %2 G WHERE G.IDG = %1.IDG "
                              "AND G.KLASA IS NOT NULL)")
                   .arg(L, t(m_profile.animals)),
               orderValues(order));
}

QList<StepResult> ShowEngine::takeOverScores(const OrderKey &order)
{
    const QString L = t(m_profile.lines);
    const QString A = t(m_profile.animals);
    const QList<std::tuple<QString, QString, QString>> steps{
        {QStringLiteral("A"), QStringLiteral("OKVIR"), QStringLiteral("OKVIR")},
        {QStringLiteral("B"), QStringLiteral("FORMA"), QStringLiteral("FORMA")},
        {QStringLiteral("C"), QStringLiteral("MUSKULOZ"), QStringLiteral("MUSKULOZ")},
        {QStringLiteral("D"), QStringLiteral("VIME"), QStringLiteral("VIME")},
        {QStringLiteral("E"), QStringLiteral("OKVIR"), QStringLiteral("O1")},
        {QStringLiteral("F"), QStringLiteral("VIME"), QStringLiteral("O2")},
    };
    QList<StepResult> failures;
    for (const auto &[mark, line, animal] : steps) {
        const QString sql = QStringLiteral("UPDATE %1 SET %3 = COALESCE((SELECT G.%4 FROM %2 G WHERE G.IDG = %1.IDG), 0) "
                                           "WHERE GODINA = :y AND OZNAKA = :m AND SH_VLASNIKA = :owner "
                                           "AND COALESCE(%3, 0) = 0")
                                .arg(L, A, line, animal);
        StepResult s = run(m_session, mark, sql, orderValues(order));
        if (!s.ok())
            failures << s;
    }
    return failures;
}

StepResult ShowEngine::deleteLines(const OrderKey &order)
{
    return run(m_session, QString(),
               QStringLiteral("DELETE FROM %1 WHERE GODINA = :y AND OZNAKA = :m AND SH_VLASNIKA = :owner").arg(t(m_profile.lines)),
               orderValues(order));
}

data::Result ShowEngine::storeLineCount(const OrderKey &order, int lines)
{
    Values values = orderValues(order);
    values += {{QStringLiteral("n"), lines}};
    return run(m_session, QString(),
               QStringLiteral("UPDATE %1 SET UKGRLA = :n WHERE GODINA = :y AND OZNAKA = :m AND SH_VLASNIKA = :owner")
                   .arg(t(m_profile.orders)),
               values)
        .result;
}

int ShowEngine::lineCount(const OrderKey &order)
{
    data::Statement st(m_session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GODINA = :y AND OZNAKA = :m AND SH_VLASNIKA = :owner")
                                      .arg(t(m_profile.lines)));
    for (const auto &[name, value] : orderValues(order))
        st.bind(name, value);
    if (!st.exec() || !st.next())
        return 0;
    const int n = st.value(0).toInt();
    while (st.next()) {}
    return n;
}

QMap<QString, int> ShowEngine::lastNumbers(int year, int office)
{
    QMap<QString, int> out;
    for (const BreedGroup &g : m_profile.groups)
        out.insert(g.name, 0);
    data::Statement st(m_session, QStringLiteral("SELECT RASA, MAX(REDBR) FROM %1 WHERE GODINA = :y AND SH_SLUZBE = :office "
                                                 "GROUP BY RASA")
                                      .arg(t(m_profile.lines)));
    st.bind(QStringLiteral("y"), year);
    st.bind(QStringLiteral("office"), office);
    if (!st.exec())
        return out;
    while (st.next())
        if (const BreedGroup *g = m_profile.groupOf(st.value(0).toString()))
            out[g->name] = std::max(out.value(g->name), st.value(1).toInt());
    return out;
}

StepResult ShowEngine::number(const ShowKey &show, int office, const QMap<QString, int> &starts)
{
    struct Line
    {
        QString owner, idg, breed;
        int number = 0;
        QVariant day, okvir, forma, muskuloz, vime, klasa;
    };
    StepResult out;
    StepResult failed;
    int numbered = 0;
    const QString L = t(m_profile.lines);
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        failed = fillHoldings({show, QString(), office}, HoldingLines::WithoutHolding);
        if (!failed.ok())
            return failed.result;

        // The lines in ranking order: owner, birth date, then the identifier
        // (so equal owners and birth dates still number the same every time).
        QList<Line> lines;
        {
            data::Statement st(m_session, QStringLiteral("SELECT SH_VLASNIKA, IDG, RASA, REDBR, DATUMSMOTRE, OKVIR, FORMA, "
                                                         "MUSKULOZ, VIME, KLASA FROM %1 WHERE GODINA = :y AND OZNAKA = :m "
                                                         "AND SH_SLUZBE = :office ORDER BY SH_VLASNIKA, DATUM, IDG")
                                              .arg(L));
            st.bind(QStringLiteral("y"), show.year);
            st.bind(QStringLiteral("m"), show.mark);
            st.bind(QStringLiteral("office"), office);
            if (data::Result e = st.exec(); !e) {
                failed = {e, QStringLiteral("H"), failureOf(e, QStringLiteral("H"))};
                return e;
            }
            while (st.next())
                lines.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toInt(),
                              st.value(4), st.value(5), st.value(6), st.value(7), st.value(8), st.value(9)});
        }
        QHash<QString, int> next;
        for (const BreedGroup &g : m_profile.groups)
            next.insert(g.name, starts.value(g.name));
        Internal::RepeatedStatement numbering(m_session, QStringLiteral("UPDATE %1 SET REDBR = :n WHERE GODINA = :y AND OZNAKA = :m "
                                                              "AND SH_VLASNIKA = :owner AND IDG = :idg")
                                                   .arg(L));
        for (Line &line : lines) {
            const BreedGroup *g = m_profile.groupOf(line.breed);
            if (!g)
                continue;
            line.number = ++next[g->name];
            const data::Result r = numbering.exec({{QStringLiteral("n"), line.number}, {QStringLiteral("y"), show.year},
                                                   {QStringLiteral("m"), show.mark}, {QStringLiteral("owner"), line.owner},
                                                   {QStringLiteral("idg"), line.idg}});
            if (!r) {
                failed = {r, g->name.left(1), failureOf(r, g->name.left(1))};
                return r;
            }
            ++numbered;
        }
        // The write-back: number and show date always; the scores and class only
        // into animals not scored for good. A two-score breed keeps frame and
        // udder in O1 and O2 and zero in the general score fields.
        const QString scored = QStringLiteral("COALESCE(OCENJENO, 0) = 0");
        const QString keep = QStringLiteral("CASE WHEN %1 THEN %2 ELSE %3 END").arg(scored);
        // One statement for the two-score groups ("C"), one for the others ("D").
        std::unique_ptr<Internal::RepeatedStatement> writeBack[2];
        for (const Line &line : lines) {
            const BreedGroup *g = m_profile.groupOf(line.breed);
            const bool two = g && g->twoScores;
            const QString mark = two ? QStringLiteral("C") : QStringLiteral("D");
            const QString sql =
                QStringLiteral("UPDATE %1 SET RBNASMOTRI = :n, DATUMSMOTRE = :day, DATUMOCENE = %2, OKVIR = %3, FORMA = %4, "
                               "MUSKULOZ = %5, VIME = %6, O1 = %7, O2 = %8, KLASA = %9 WHERE IDG = :idg")
                    .arg(t(m_profile.animals), keep.arg(QStringLiteral(":day"), QStringLiteral("DATUMOCENE")),
                         keep.arg(two ? QStringLiteral("0") : QStringLiteral(":okvir"), QStringLiteral("OKVIR")),
                         keep.arg(two ? QStringLiteral("0") : QStringLiteral(":forma"), QStringLiteral("FORMA")),
                         keep.arg(two ? QStringLiteral("0") : QStringLiteral(":muskuloz"), QStringLiteral("MUSKULOZ")),
                         keep.arg(two ? QStringLiteral("0") : QStringLiteral(":vime"), QStringLiteral("VIME")),
                         keep.arg(two ? QStringLiteral(":okvir") : QStringLiteral("0"), QStringLiteral("O1")),
                         keep.arg(two ? QStringLiteral(":vime") : QStringLiteral("0"), QStringLiteral("O2")))
                    .arg(keep.arg(QStringLiteral(":klasa"), QStringLiteral("KLASA")));
            std::unique_ptr<Internal::RepeatedStatement> &statement = writeBack[two ? 0 : 1];
            if (!statement)
                statement = std::make_unique<Internal::RepeatedStatement>(m_session, sql);
            const data::Result r = statement->exec({{QStringLiteral("n"), line.number},
                                                    {QStringLiteral("day"), line.day},
                                                    {QStringLiteral("idg"), line.idg},
                                                    {QStringLiteral("klasa"), line.klasa.toString().trimmed()},
                                                    {QStringLiteral("okvir"), line.okvir.toDouble()},
                                                    {QStringLiteral("vime"), line.vime.toDouble()},
                                                    {QStringLiteral("forma"), line.forma.toDouble()},
                                                    {QStringLiteral("muskuloz"), line.muskuloz.toDouble()}});
            if (!r) {
                failed = {r, mark, failureOf(r, mark)};
                return r;
            }
        }
        return {};
    });
    if (!r) {
        if (failed.ok()) {
            failed.result = r;
            failed.message = failureOf(r, QString());
        }
        failed.rows = 0;
        return failed;
    }
    out.rows = numbered;
    return out;
}

} // namespace common::shows
