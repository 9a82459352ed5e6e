#include "tattoos.h"

#include "registersql.h"

#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QVector>

namespace common::birthregister {

using internal::failed;
using internal::openTables;

quint32 highestTattoo(const RegisterProfile &profile)
{
    quint32 highest = 1;
    for (int i = 0; i < profile.tattooDigits; ++i)
        highest *= 10;
    return highest - 1;
}

QString tattooText(const RegisterProfile &profile, quint32 number)
{
    return QStringLiteral("%1").arg(number, profile.tattooDigits, 10, QLatin1Char('0'));
}

QString failureText(const data::Result &result)
{
    return QString::number(result.code()) + result.text();
}

TattooOutcome assignTattoos(data::Session &session, const RegisterProfile &profile, const TattooRequest &request,
                            const std::function<void(int, int)> &step)
{
    TattooOutcome out;
    out.next = request.first;
    const RegisterTables &t = profile.tables;
    if (out.result = openTables(session, {t.births}); !out.result)
        return out;
    // The candidates are read to the end before the first save.
    QStringList rows;
    {
        data::Statement st(session,
                           QStringLiteral("SELECT RECID FROM {%1} WHERE DATUM_T <> 0 AND DATUM_T >= :from AND DATUM_T <= :to"
                                          " AND COALESCE(STATUS_T, '') <> 'M' AND COALESCE(TBRT, '') = ''%2"
                                          " ORDER BY DATUM_T, RECID")
                               .arg(t.births, request.allBooks ? QString() : QStringLiteral(" AND PREKNJIGA = :book")));
        st.bind(QStringLiteral("from"), request.from);
        st.bind(QStringLiteral("to"), request.to);
        if (!request.allBooks)
            st.bind(QStringLiteral("book"), request.book.trimmed());
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next())
            rows.append(st.value(0).toString());
    }
    const quint32 highest = highestTattoo(profile);
    const QString save = QStringLiteral("UPDATE {%1} SET TBRT = :tattoo WHERE RECID = :row AND COALESCE(TBRT, '') = ''"
                                        " AND COALESCE(STATUS_T, '') <> 'M'")
                             .arg(t.births);
    if (request.allOrNothing && !rows.isEmpty() && quint64(request.first) + quint64(rows.size()) - 1 > highest) {
        out.refused = true;
        return out;
    }
    const auto giveAll = [&]() -> data::Result {
        for (int i = 0; i < rows.size(); ++i) {
            if (step)
                step(i, int(rows.size()));
            if (out.next > highest) {
                out.exhausted = true;
                break;
            }
            const QVariantMap values{{QStringLiteral("tattoo"), tattooText(profile, out.next)},
                                     {QStringLiteral("row"), rows.at(i)}};
            int written = 0;
            // Inside the run's transaction a failed save goes back to its own
            // savepoint, so the rows before it keep their numbers.
            const data::Result r = request.allOrNothing
                ? data::Transaction::run(session, [&] { return data::exec(session, save, values, &written); })
                : data::exec(session, save, values, &written);
            if (r && written > 0) {
                ++out.given;
                ++out.next;
            }
        }
        return {};
    };
    if (!request.allOrNothing) {
        (void)giveAll();
        return out;
    }
    out.result = data::Transaction::run(session, giveAll);
    if (!out.result) {
        out.given = 0;
        out.next = request.first;
    }
    return out;
}

data::Result clearTattoos(data::Session &session, const RegisterProfile &profile, quint32 first, qint32 from,
                          qint32 to, int *cleared)
{
    const RegisterTables &t = profile.tables;
    if (data::Result r = openTables(session, {t.births}); !r)
        return failed(r, QStringLiteral("# "));
    QStringList bookLetters = profile.tattooLetters;
    if (bookLetters.isEmpty()) {
        for (const BookKind &kind : profile.books)
            bookLetters.append(kind.letter);
    }
    QStringList letters;
    QVariantMap values{{QStringLiteral("first"), tattooText(profile, first)},
                       {QStringLiteral("from"), from},
                       {QStringLiteral("to"), to}};
    for (int i = 0; i < bookLetters.size(); ++i) {
        letters.append(QStringLiteral(":letter%1").arg(i));
        values.insert(QStringLiteral("letter%1").arg(i), bookLetters.at(i));
    }
    const QString in = letters.join(QStringLiteral(", "));
    const data::Dialect &d = session.dialect();
    QString fromFirst = QStringLiteral("TBRT >= :first");
    if (profile.tattoosAsNumbers) {
        // Digits only: compared as a number; anything else as text.
        values.insert(QStringLiteral("firstNumber"), qint64(first));
        fromFirst = QStringLiteral("(CASE WHEN %1"
                                " THEN (CASE WHEN CAST(TBRT AS BIGINT) >= :firstNumber THEN 1 ELSE 0 END)"
                                " ELSE (CASE WHEN TBRT >= :first THEN 1 ELSE 0 END) END) = 1")
                        .arg(d.digitsOnly(QStringLiteral("TBRT")));
    }
    const auto firstLetter = [&d](const char *column) {
        return d.substring(QStringLiteral("COALESCE(%1, '')").arg(QLatin1String(column)), QStringLiteral("1"),
                           QStringLiteral("1"));
    };
    const QString sql = QStringLiteral(
        "UPDATE {%1} SET TBRT = '' WHERE DATUM_T >= :from AND DATUM_T <= :to AND COALESCE(STATUS_T, '') <> 'M'"
        " AND COALESCE(TBRT, '') <> '' AND %3"
        " AND (%4 IN (%2) OR %5 IN (%2))")
                            .arg(t.births, in, fromFirst, firstLetter("KNJIGA"), firstLetter("PREKNJIGA"));
    if (data::Result r = data::exec(session, sql, values, cleared); !r)
        return failed(r, QStringLiteral("# "));
    return {};
}

QStringList copyRegisterIntoAnimals(data::Session &session, const RegisterProfile &profile,
                                    const std::function<void(int, int)> &step)
{
    const RegisterTables &t = profile.tables;
    QStringList failures;
    if (data::Result r = openTables(session, {t.births, t.animals}); !r) {
        failures.append(failureText(failed(r, QStringLiteral("#A "))));
        return failures;
    }
    // The newborn's latest birth of those the statement may take.
    const auto latest = [&](const QString &condition) {
        return QStringLiteral("(SELECT ID_TELETA AS CALF, KNJIGA AS K, GODREG AS G, REGBR AS R, REGISTAR2 AS R2,"
                              " TBRT AS T, ROW_NUMBER() OVER (PARTITION BY ID_TELETA ORDER BY DATUM_T DESC, RECID DESC) AS N"
                              " FROM {%1} WHERE DATUM_T <> 0 AND COALESCE(ID_TELETA, '') <> '' AND %2) b")
            .arg(t.births, condition);
    };
    const QList<QPair<QString, QString>> statements{
        {QStringLiteral("#A "),
         QStringLiteral("UPDATE {%1} SET KNJIGA = b.K, GODREG = b.G, REGBR = b.R, REGISTAR2 = b.R2 FROM %2"
                        " WHERE {%1}.IDG = b.CALF AND b.N = 1")
             .arg(t.animals, latest(QStringLiteral("COALESCE(REGBR, 0) <> 0")))},
        {QStringLiteral("#B "),
         QStringLiteral("UPDATE {%1} SET TETOVIR_GR = b.T FROM %2 WHERE {%1}.IDG = b.CALF AND b.N = 1")
             .arg(t.animals, latest(QStringLiteral("COALESCE(TBRT, '') <> ''")))}};
    for (int i = 0; i < statements.size(); ++i) {
        if (step)
            step(i, int(statements.size()));
        if (data::Result r = data::exec(session, statements.at(i).second); !r)
            failures.append(failureText(failed(r, statements.at(i).first)));
    }
    return failures;
}

data::Result settleDamIdentifiers(data::Session &session, const RegisterProfile &profile, int *moved)
{
    const RegisterTables &t = profile.tables;
    if (data::Result r = openTables(session, {t.animals}); !r)
        return failed(r, QStringLiteral("# "));
    const QString sql = QStringLiteral(
        "UPDATE {%1} SET IDM = IDM2, IDM2 = '' WHERE COALESCE(IDM2, '') <> ''"
        " AND EXISTS (SELECT 1 FROM {%1} d WHERE d.IDG = {%1}.IDM2)").arg(t.animals);
    if (data::Result r = data::exec(session, sql, {}, moved); !r)
        return failed(r, QStringLiteral("# "));
    return {};
}

} // namespace common::birthregister
