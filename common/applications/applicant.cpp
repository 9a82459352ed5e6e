#include "applicant.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common::applications {

namespace {

QString ref(const QString &label)
{
    return QLatin1Char('{') + label + QLatin1Char('}');
}

} // namespace

HerdCounts countHerd(data::Session &session, const ApplicantTables &t, const QString &owner, const QString &breed,
                     qint32 reportDay, data::Result *error)
{
    HerdCounts out;
    data::Result r;
    for (const QString &label : {t.animals, t.inseminations, t.events}) {
        if (const data::TableDef *def = session.dictionary().table(label.toLatin1().constData()); def && r) {
            r = session.access(*def).open();
            session.access(*def).close();
        }
    }
    const data::Dialect &d = session.dialect();
    const QString prefix = d.upper(d.substring(QStringLiteral("COALESCE(g.HB, '')"), QStringLiteral("1"), QStringLiteral("2")));
    const QString male = QStringLiteral("COALESCE(g.POL, '') = 'M'");
    const QString young = t.bullsApart ? QStringLiteral("COALESCE(g.JUNICA, 0) = 1 AND NOT (%1)").arg(male)
                                       : QStringLiteral("COALESCE(g.JUNICA, 0) = 1");
    const QString adult = QStringLiteral("NOT (%1)").arg(young);
    const QString cow = t.bullsApart ? adult + QStringLiteral(" AND NOT (%1)").arg(male) : adult;
    const QString bull = t.bullsApart ? adult + QStringLiteral(" AND %1").arg(male) : QStringLiteral("1 = 0");
    // The classes are of the cows, or of every animal not a heifer.
    const QString classed = t.bullsApart ? adult : cow;
    const QString herdBook = QStringLiteral("COALESCE(g.HB, '') <> '' AND %1 <> 'RB'").arg(prefix);
    const QString heifer = young + QStringLiteral(" AND :dan - COALESCE(g.DATUM, 0) > 183");
    if (r) {
        data::Statement s(session, QStringLiteral(
            "SELECT SUM(CASE WHEN %1 THEN 1 ELSE 0 END), SUM(CASE WHEN %7 AND %2 THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN %7 AND NOT (%2) AND ((COALESCE(g.RB, '') <> '' AND g.RB <> '.') OR %3 = 'RB') THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN %4 THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN %4 AND EXISTS (SELECT 1 FROM %5 o WHERE o.IDG = g.IDG AND COALESCE(o.NALAZ, '') <> '-') "
            "THEN 1 ELSE 0 END), SUM(CASE WHEN %8 THEN 1 ELSE 0 END) "
            "FROM %6 g WHERE g.SH_VLASNIKA = :owner AND COALESCE(g.RASA, '') = :breed AND COALESCE(g.STATUS, '') <> 'I'")
                                       .arg(cow, herdBook, prefix, heifer, ref(t.inseminations), ref(t.animals),
                                            classed, bull));
        s.bind(QStringLiteral("dan"), reportDay);
        s.bind(QStringLiteral("owner"), owner.trimmed());
        s.bind(QStringLiteral("breed"), breed);
        r = s.exec();
        if (r && s.next()) {
            out.cows = s.value(0).toLongLong();
            out.herdBook = s.value(1).toLongLong();
            out.registered = s.value(2).toLongLong();
            out.heifers = s.value(3).toLongLong();
            out.pregnantHeifers = s.value(4).toLongLong();
            out.bulls = s.value(5).toLongLong();
        }
    }
    if (r) {
        data::Statement s(session, QStringLiteral(
            "SELECT COUNT(*) FROM %1 p WHERE p.SH_VLASNIKA = :owner AND p.DATUM_T > :od AND p.DATUM_T <= :dan "
            "AND COALESCE(p.RASA, '') = :breed AND COALESCE(p.STATUS_T, '') <> 'M' AND COALESCE(p.ID_TELETA, '') <> '' "
            "AND COALESCE(p.OZNAKA, '') <> 'U' AND COALESCE(p.OZNAKA, '') <> 'I'").arg(ref(t.events)));
        s.bind(QStringLiteral("owner"), owner.trimmed());
        s.bind(QStringLiteral("od"), reportDay - t.calfDays);
        s.bind(QStringLiteral("dan"), reportDay);
        s.bind(QStringLiteral("breed"), breed);
        r = s.exec();
        if (r && s.next())
            out.calves = s.value(0).toLongLong();
    }
    if (error)
        *error = r;
    return r ? out : HerdCounts();
}

QList<QPair<QString, QString>> holdingsOf(data::Session &session, const QString &owner, int count,
                                          const QString &holdings)
{
    QList<QPair<QString, QString>> out;
    if (const data::TableDef *def = session.dictionary().table(holdings.toLatin1().constData())) {
        if (!session.access(*def).open())
            return out;
        session.access(*def).close();
    }
    data::Statement s(session, QStringLiteral("SELECT HID, HIDADRESA, HIDMESTO FROM %1 WHERE SH_VLASNIKA = :owner "
                                              "ORDER BY HID").arg(ref(holdings)));
    s.bind(QStringLiteral("owner"), owner.trimmed());
    if (!s.exec())
        return out;
    while (out.size() < count && s.next())
        out.append({s.value(0).toString().trimmed(),
                    (s.value(1).toString().trimmed() + QStringLiteral(", ") + s.value(2).toString().trimmed()).left(60)});
    return out;
}

PersonName splitName(const QString &name)
{
    QString clipped = name;
    while (!clipped.isEmpty() && clipped.back().isSpace())
        clipped.chop(1);
    const qsizetype blank = clipped.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return {QString(), clipped};
    return {clipped.mid(blank + 1), clipped.left(blank)};
}

QString recordedBy(int assistant)
{
    return assistant == 99 || assistant == 98 ? QStringLiteral("Odgajivač") : QStringLiteral("Kontrolni asistent");
}

QString recordingNote(int assistant)
{
    return assistant == 98 ? QStringLiteral("(uz asistenciju kontrolnog asistenta)") : QString();
}

} // namespace common::applications
