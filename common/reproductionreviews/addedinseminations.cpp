#include "addedinseminations.h"

#include "platform/core/clock.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common::reviews {

QString addedMessage(int written)
{
    return QStringLiteral("Uspesno je dopisano %1 osemenjavanja").arg(written, 7);
}

namespace {

struct Cow
{
    QString id;
    qint32 calved = 0;
    QString bull;
};

data::Result insertOne(data::TableAccess &access, const Cow &cow, qint32 on, const QString &finding)
{
    access.clearBuffer();
    const data::TableDef &def = access.def();
    const QList<QPair<const char *, QVariant>> values{
        {"IDG", cow.id}, {"BIK_OS", cow.bull}, {"DATUM_O", on}, {"NALAZ", finding}};
    for (const auto &[column, value] : values) {
        const int field = def.fieldIndex(column);
        if (field < 0)
            return data::Error(-1, QString::fromLatin1(column));
        if (data::Result r = access.setSqlValue(field, value); !r)
            return r;
    }
    return access.insert();
}

} // namespace

AddedInseminations addInseminations(data::Session &session, qint32 until, int office, core::Clock &clock,
                                    const InseminationRule &rule, const ReviewTables &t,
                                    const std::function<void(int, int)> &step)
{
    AddedInseminations out;
    const data::TableDef *def = session.dictionary().table(t.inseminations.toLatin1().constData());
    if (!def) {
        out.result = data::Error(-1, t.inseminations);
        return out;
    }
    data::TableAccess &access = session.access(*def);
    if (out.result = access.open(); !out.result)
        return out;
    const bool all = office == kAllOffices;
    QList<Cow> cows;
    {
        // Each cow's last calving up to the day, its bull and her latest insemination.
        data::Statement st(session, QStringLiteral(
            "WITH C AS (SELECT p.IDG AS IDG, p.DATUM_T AS DT, p.BIK_OS AS BULL, ROW_NUMBER() OVER (PARTITION BY p.IDG"
            " ORDER BY p.DATUM_T DESC, p.RECID DESC) AS N FROM {%1} p WHERE p.DATUM_T > 0 AND p.DATUM_T <= :until)"
            " SELECT g.IDG, c.DT, c.BULL, (SELECT MAX(o.DATUM_O) FROM {%2} o WHERE o.IDG = g.IDG) FROM {%3} g"
            " JOIN C c ON c.IDG = g.IDG AND c.N = 1%4 WHERE COALESCE(g.JUNICA, 0) = 0 AND COALESCE(g.STATUS, '') <> 'I'%5"
            " ORDER BY g.IDG")
                                        .arg(t.births, t.inseminations, t.animals,
                                             all ? QString() : QStringLiteral(" JOIN {%1} m ON m.SH_MESTA = g.SH_MESTA").arg(t.places),
                                             all ? QString() : QStringLiteral(" AND m.SH_SLUZBE = :office")));
        st.bind(QStringLiteral("until"), until);
        if (!all)
            st.bind(QStringLiteral("office"), office);
        if (out.result = st.exec(); !out.result)
            return out;
        while (st.next()) {
            const Cow cow{st.value(0).toString().trimmed(), st.value(1).toInt(), st.value(2).toString().trimmed()};
            const qint32 latest = st.value(3).isNull() ? 0 : st.value(3).toInt();
            if (cow.calved == 0 || cow.bull.isEmpty() || latest >= cow.calved)
                continue;
            cows.append(cow);
        }
    }
    for (int i = 0; i < cows.size(); ++i) {
        if (step)
            step(i, int(cows.size()));
        const Cow &cow = cows.at(i);
        const int days = until - cow.calved;
        QList<QPair<qint32, QString>> rows;
        if (days <= rule.none)
            continue;
        if (days < rule.second) {
            rows.append({cow.calved + clock.random(rule.firstFrom, std::min(rule.firstTo, days)), rule.single});
        } else {
            rows.append({cow.calved + clock.random(rule.firstFrom, rule.firstTo), rule.first});
            rows.append({cow.calved + clock.random(rule.second, days), rule.last});
        }
        int written = 0;
        for (const auto &[on, finding] : rows) {
            if (insertOne(access, cow, on, finding))
                ++written;
        }
        out.written += written;
        if (written > 0)
            ++out.cows;
    }
    return out;
}

} // namespace common::reviews
