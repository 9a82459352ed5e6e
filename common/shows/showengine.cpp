#include "showengine.h"

#include "showyear.h"

#include "platform/data/dialect.h"
#include "platform/data/repeatedstatement.h"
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
                             m_profile.places, m_profile.holdings, m_profile.bulls, m_profile.inseminations, m_profile.events,
                             m_profile.matings};
    for (const QString &label : labels) {
        if (label.isEmpty())
            continue;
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
    insertValues += {{QStringLiteral("culled"), m_profile.culledStatus}};
    if (!m_profile.entryNumberAsName)
        insertValues += {{QStringLiteral("limit"), m_profile.linearLimit}, {QStringLiteral("lo"), m_profile.linearMark}};
    if (!m_profile.realBreed.isEmpty())
        insertValues += {{QStringLiteral("real"), m_profile.realBreed}, {QStringLiteral("stored"), m_profile.storedBreed}};
    // The linear-evaluation number is compared as a number: below the limit it
    // stays (written unpadded after the mark), a day number above it is no
    // evaluation number and leaves the mark empty.
    const QString entryDigits = d.cast(QStringLiteral("G.DATUMUNOSA"), QStringLiteral("VARCHAR(12)"));
    const QString linear = m_profile.entryNumberAsName
                               ? QStringLiteral("COALESCE(%1, '')").arg(entryDigits)
                               : QStringLiteral("CASE WHEN G.DATUMUNOSA > 0 AND G.DATUMUNOSA < :limit THEN %1 ELSE '' END")
                                     .arg(d.concat({QStringLiteral(":lo"), entryDigits}));
    // The breed stored and the breed as evaluated: a breed registered apart is
    // stored under another (and kept as evaluated), or the breed is both.
    const QString breed = m_profile.realBreed.isEmpty()
                              ? QStringLiteral("G.RASA")
                              : QStringLiteral("CASE WHEN UPPER(G.RASA) = :real THEN :stored ELSE G.RASA END");
    const QString evaluated = m_profile.breedAsEvaluated ? QStringLiteral("G.RASA")
                              : m_profile.realBreed.isEmpty()
                                  ? QStringLiteral("G.NAPOMRASA")
                                  : QStringLiteral("CASE WHEN UPPER(G.RASA) = :real THEN :real ELSE G.NAPOMRASA END");
    const QString kindColumn = m_profile.herdKinds ? QStringLiteral(", VRSTA") : QString();
    const QString kindValue = m_profile.herdKinds ? QStringLiteral(", COALESCE(G.VRSTA, '')") : QString();
    QString insert = QStringLiteral(
        "INSERT INTO %1 (GODINA, OZNAKA, REDBR, SH_SLUZBE, SH_MESTA, DATUMSMOTRE, SH_VLASNIKA, IME_GRLA, TETOVIR_GR, HB, IDG, ID4, "
        "DATUM, KNJIGA, GODREG, REGBR, REGISTAR2, OTAC, IME_BIKA, TM, HBMAJKE, IDM, IDM2, OKVIR, FORMA, MUSKULOZ, VIME, KLASA, "
        "RASA, DATUM_T, MATBR, IME, NAZIV, JUNICA, PRAVARASA, ID_BIKA, DATUM_O, OCENJENO, NAPOMENA, DEOGME, MDEOGME, HID, "
        "HIDADRESA, HIDMESTO%8) "
        "SELECT :y, :m, %2, M.SH_SLUZBE, M.SH_MESTA, :day, :owner, G.IME_GRLA, G.TETOVIR_GR, G.HB, G.IDG, G.CS4, "
        "G.DATUM, G.KNJIGA, G.GODREG, G.REGBR, G.REGISTAR2, G.OTAC, '', G.TM, G.HBMAJKE, G.IDM, G.IDM2, 0, 0, 0, 0, '', "
        "%10, 0, G.MATBR, %3, M.NAZIV, G.JUNICA, "
        "%11, '', 0, 0, '', G.DEOGME, G.MDEOGME, G.HID, "
        "COALESCE(H.HIDADRESA, ''), COALESCE(H.HIDMESTO, '')%9 "
        "FROM %4 G JOIN %5 V ON V.SH_VLASNIKA = G.SH_VLASNIKA JOIN %6 M ON M.SH_MESTA = V.SH_MESTA "
        "LEFT JOIN %7 H ON H.SH_VLASNIKA = G.SH_VLASNIKA AND H.HID = G.HID "
        "WHERE G.SH_VLASNIKA = :owner AND (COALESCE(G.STATUS, '') <> :culled OR G.DATIM_IZLUCENJA > :day)")
                         .arg(L, QString::number(kNewLine), linear, t(m_profile.animals), t(m_profile.owners),
                              t(m_profile.places), t(m_profile.holdings), kindColumn, kindValue)
                         .arg(breed, evaluated);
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
        QList<std::pair<QString, QString>> completing;
        if (m_profile.damFromSecondId)
            completing.append({QStringLiteral("A11"),
                               QStringLiteral("UPDATE %1 SET IDM = IDM2%2 AND (IDM IS NULL OR IDM = '')").arg(L, inOrder)});
        completing += {
            {QStringLiteral("A1"),
             QStringLiteral("UPDATE %1 SET HBMAJKE = (SELECT D.HB FROM %2 D WHERE D.IDG = %1.IDM), "
                            "MDEOGME = (SELECT D.DEOGME FROM %2 D WHERE D.IDG = %1.IDM)%3 "
                            "AND (HBMAJKE IS NULL OR HBMAJKE = '') AND EXISTS (SELECT 1 FROM %2 D WHERE D.IDG = %1.IDM)")
                 .arg(L, A, inOrder)},
            {QStringLiteral("D"),
             QStringLiteral("UPDATE %1 SET IME_BIKA = COALESCE((SELECT B.IME_BIKA FROM %2 B WHERE B.HB = %1.OTAC), ''), "
                            "ID_BIKA = COALESCE((SELECT B.ID FROM %2 B WHERE B.HB = %1.OTAC), '')%3")
                 .arg(L, t(m_profile.bulls), inOrder)},
        };
        if (!m_profile.inseminations.isEmpty())
            completing.append(
                {QStringLiteral("E"),
                 QStringLiteral("UPDATE %1 SET DATUM_O = COALESCE((SELECT MAX(O.DATUM_O) FROM %2 O WHERE O.IDG = %1.IDG "
                                "AND O.DATUM_O > 0 AND O.DATUM_O <= %1.DATUMSMOTRE), 0)%3")
                     .arg(L, t(m_profile.inseminations), inOrder)});
        // A male's last date is its last natural mating, where the species keeps them.
        const QString male = QStringLiteral(" AND EXISTS (SELECT 1 FROM %1 G WHERE G.IDG = %2.IDG AND G.POL = :male)").arg(A, L);
        const QString female = QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 G WHERE G.IDG = %2.IDG AND G.POL = :male)")
                                   .arg(A, L);
        const bool matings = !m_profile.matings.isEmpty();
        completing.append({QStringLiteral("F"),
                           QStringLiteral("UPDATE %1 SET DATUM_T = COALESCE((SELECT MAX(P.DATUM_T) FROM %2 P WHERE P.IDG = %1.IDG "
                                          "AND P.DATUM_T > 0 AND P.DATUM_T <= %1.DATUMSMOTRE), 0)%3%4")
                               .arg(L, t(m_profile.events), inOrder, matings ? female : QString())});
        if (matings)
            completing.append({QStringLiteral("F1"),
                               QStringLiteral("UPDATE %1 SET DATUM_T = COALESCE((SELECT MAX(P.DATUM) FROM %2 P WHERE P.IDG = %1.IDG "
                                              "AND P.DATUM > 0 AND P.DATUM <= %1.DATUMSMOTRE), 0)%3%4")
                                   .arg(L, t(m_profile.matings), inOrder, male)});
        completing.append({QStringLiteral("Z"), QStringLiteral("UPDATE %1 SET REDBR = 0%2").arg(L, inOrder)});
        Values completingValues = values;
        if (matings)
            completingValues += {{QStringLiteral("male"), m_profile.maleSex}};
        for (const auto &[mark, sql] : completing) {
            StepResult s = run(m_session, mark, sql, sql.contains(QStringLiteral(":male")) ? completingValues : values);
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
                                           "AND COALESCE(%3, 0) = 0%5")
                                .arg(L, A, line, animal,
                                     m_profile.scoresKeepPermanent ? QStringLiteral(" AND COALESCE(OCENJENO, 0) = 0") : QString());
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
        data::RepeatedStatement numbering(m_session, QStringLiteral("UPDATE %1 SET REDBR = :n WHERE GODINA = :y AND OZNAKA = :m "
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
        std::unique_ptr<data::RepeatedStatement> writeBack[2];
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
            std::unique_ptr<data::RepeatedStatement> &statement = writeBack[two ? 0 : 1];
            if (!statement)
                statement = std::make_unique<data::RepeatedStatement>(m_session, sql);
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

QList<LastNumber> ShowEngine::lastNumbersByKind(const ShowKey &show, int office)
{
    QList<LastNumber> out;
    const QString kind = QStringLiteral("CASE WHEN VRSTA IS NULL OR VRSTA = '' THEN :fattening ELSE VRSTA END");
    data::Statement st(m_session, QStringLiteral("SELECT MIN(RASA), MIN(%2), MAX(CASE WHEN OZNAKA = :m THEN 0 ELSE REDBR END) "
                                                 "FROM %1 WHERE GODINA = :y AND SH_SLUZBE = :office "
                                                 "GROUP BY UPPER(RASA), UPPER(%2) ORDER BY UPPER(MIN(RASA)), UPPER(MIN(%2))")
                                      .arg(t(m_profile.lines), kind));
    st.bind(QStringLiteral("fattening"), kFattening);
    st.bind(QStringLiteral("m"), show.mark);
    st.bind(QStringLiteral("y"), show.year);
    st.bind(QStringLiteral("office"), office);
    if (!st.exec())
        return out;
    while (st.next())
        out.append({office, st.value(0).toString(), st.value(1).toString(), std::max(0, st.value(2).toInt())});
    return out;
}

StepResult ShowEngine::numberByKind(const ShowKey &show, int office, const QList<LastNumber> &last)
{
    struct Line
    {
        QString owner, idg, breed, kind;
        int number = 0;
        QVariant day;
        double okvir = 0, forma = 0, muskuloz = 0, vime = 0;
    };
    auto groupOf = [](const QString &breed, const QString &kind) {
        return breed.trimmed().toUpper() + QLatin1Char('\n') + kind.trimmed().toUpper();
    };
    QHash<QString, int> lastOf;
    for (const LastNumber &n : last)
        lastOf.insert(groupOf(n.breed, n.kind), n.last);

    const QString L = t(m_profile.lines);
    const QString scope = QStringLiteral(" WHERE GODINA = :y AND OZNAKA = :m AND SH_SLUZBE = :office");
    const Values values{{QStringLiteral("y"), show.year}, {QStringLiteral("m"), show.mark}, {QStringLiteral("office"), office}};
    StepResult failed;
    int numbered = 0;
    const data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        failed = fillHoldings({show, QString(), office}, HoldingLines::WithoutHolding);
        if (!failed.ok())
            return failed.result;
        failed = run(m_session, QStringLiteral("DS"), QStringLiteral("UPDATE %1 SET REDBR = 0%2").arg(L, scope), values);
        if (!failed.ok())
            return failed.result;
        Values kindValues = values;
        kindValues += {{QStringLiteral("fattening"), kFattening}};
        failed = run(m_session, QStringLiteral("DV"),
                     QStringLiteral("UPDATE %1 SET VRSTA = :fattening%2 AND (VRSTA IS NULL OR VRSTA = '')").arg(L, scope),
                     kindValues);
        if (!failed.ok())
            return failed.result;

        QList<Line> lines;
        {
            data::Statement st(m_session, QStringLiteral("SELECT SH_VLASNIKA, IDG, RASA, VRSTA, DATUMSMOTRE, OKVIR, FORMA, "
                                                         "MUSKULOZ, VIME FROM %1%2 ORDER BY SH_VLASNIKA, DATUM, IDG")
                                              .arg(L, scope));
            for (const auto &[name, value] : values)
                st.bind(name, value);
            if (data::Result e = st.exec(); !e) {
                failed = {e, QStringLiteral("S"), failureOf(e, QStringLiteral("S"))};
                return e;
            }
            while (st.next())
                lines.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toString(), 0,
                              st.value(4), st.value(5).toDouble(), st.value(6).toDouble(), st.value(7).toDouble(),
                              st.value(8).toDouble()});
        }
        // Fattening animals continue their breed's sequence over all owners;
        // the other kinds start again at each owner.
        QHash<QString, int> next;
        const QString fattening = kFattening.toUpper();
        data::RepeatedStatement numbering(m_session, QStringLiteral("UPDATE %1 SET REDBR = :n WHERE GODINA = :y AND OZNAKA = :m "
                                                                        "AND SH_VLASNIKA = :owner AND IDG = :idg")
                                                             .arg(L));
        for (Line &line : lines) {
            const QString group = groupOf(line.breed, line.kind);
            const auto found = lastOf.constFind(group);
            if (found == lastOf.constEnd())
                continue;
            const bool oneSequence = line.kind.trimmed().toUpper() == fattening;
            const QString counter = oneSequence ? group : group + QLatin1Char('\n') + line.owner.trimmed().toUpper();
            if (!next.contains(counter))
                next.insert(counter, oneSequence ? found.value() : 0);
            line.number = ++next[counter];
            const data::Result e = numbering.exec({{QStringLiteral("n"), line.number}, {QStringLiteral("y"), show.year},
                                                   {QStringLiteral("m"), show.mark}, {QStringLiteral("owner"), line.owner},
                                                   {QStringLiteral("idg"), line.idg}});
            if (!e) {
                failed = {e, QStringLiteral("S"), failureOf(e, QStringLiteral("S"))};
                return e;
            }
            ++numbered;
        }
        const QString A = t(m_profile.animals);
        data::RepeatedStatement scored(m_session, QStringLiteral("UPDATE %1 SET RBNASMOTRI = :n, DATUMSMOTRE = :day, "
                                                                     "DATUMOCENE = :day, OKVIR = :okvir, FORMA = :forma, "
                                                                     "MUSKULOZ = :muskuloz, VIME = :vime, O1 = 0, O2 = 0 "
                                                                     "WHERE IDG = :idg")
                                                          .arg(A));
        data::RepeatedStatement unscored(
            m_session, QStringLiteral("UPDATE %1 SET RBNASMOTRI = :n, DATUMSMOTRE = :day WHERE IDG = :idg").arg(A));
        for (const Line &line : lines) {
            const bool hasScore = line.okvir != 0 || line.forma != 0 || line.muskuloz != 0 || line.vime != 0;
            const data::Result e =
                hasScore ? scored.exec({{QStringLiteral("n"), line.number}, {QStringLiteral("day"), line.day},
                                        {QStringLiteral("okvir"), line.okvir}, {QStringLiteral("forma"), line.forma},
                                        {QStringLiteral("muskuloz"), line.muskuloz}, {QStringLiteral("vime"), line.vime},
                                        {QStringLiteral("idg"), line.idg}})
                         : unscored.exec({{QStringLiteral("n"), line.number}, {QStringLiteral("day"), line.day},
                                          {QStringLiteral("idg"), line.idg}});
            if (!e) {
                failed = {e, QStringLiteral("D"), failureOf(e, QStringLiteral("D"))};
                return e;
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
    StepResult out;
    out.rows = numbered;
    return out;
}

} // namespace common::shows
