#include "extract300.h"
#include "extractrows.h"
#include "sqltables.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

using namespace Qt::StringLiterals;

namespace common::extracts {

namespace {

QString clipped(const QVariant &v)
{
    QString s = v.toString();
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

struct Calving
{
    qint32 day = 0;
    QString calf;
    int parity = 0;
};

// The last calving of each animal: any (`counted` false) or only those that count in the period's pass.
data::Result lastCalvings(data::Session &session, bool onlyCounted, QHash<QString, Calving> *out)
{
    data::Statement s(session, u"SELECT IDG, DATUM_T, ID_TELETA, PARITET, STATUS_T, OZNAKA FROM {Promene} "
                               "WHERE DATUM_T >= 1 ORDER BY IDG, DATUM_T"_s);
    if (data::Result r = s.exec(); !r)
        return r;
    while (s.next()) {
        if (onlyCounted) {
            const QString mark = clipped(s.value(5)).toUpper();
            if (clipped(s.value(4)) == u"M"_s || mark == u"U"_s || mark == u"I"_s)
                continue;
        }
        (*out)[clipped(s.value(0))] = {s.value(1).toInt(), clipped(s.value(2)), s.value(3).toInt()};
    }
    return {};
}

} // namespace

QList<Extract300Row> build300(data::Session &session, const Extract300Period &period, data::Result *error,
                              const std::function<void(int rows)> &progress)
{
    QList<Extract300Row> out;
    data::Result r = openTables(session, {u"GRLA"_s, u"BIKOVI"_s, u"VLASNICI"_s, u"MESTA"_s, u"Sluzbe"_s,
                                          u"HIDOVI"_s, u"Osemen"_s, u"Promene"_s});
    QHash<QString, Calving> anyCalving, countedCalving;
    QHash<QString, qint32> inseminations;
    if (r)
        r = lastCalvings(session, false, &anyCalving);
    if (r)
        r = lastCalvings(session, true, &countedCalving);
    if (r) {
        data::Statement s(session, u"SELECT IDG, MAX(DATUM_O) FROM {Osemen} GROUP BY IDG"_s);
        r = s.exec();
        while (r && s.next())
            inseminations.insert(clipped(s.value(0)), s.value(1).toInt());
    }
    // The cows that can qualify, youngest first (for one birth date the higher identifier first).
    data::Statement s(session, u"SELECT g.IDG, g.IME_GRLA, g.TETOVIR_GR, g.HB, g.RB, g.DEOGME, g.DATUM, g.REGISTAR2, "
                               "g.KNJIGA, g.GODREG, g.REGBR, g.RBNASMOTRI, g.OTAC, b.IME_BIKA, b.ID, b.KLJUC, g.TM, "
                               "g.IDM, g.IDM2, g.HBMAJKE, g.MDEOGME, m.HB, m.RB, m.DEOGME, g.RASA, g.SH_VLASNIKA, "
                               "v.IME, v.ADRESA, v.BPG, p.NAZIV, o.MATBROJ, g.HID, h.HIDADRESA, h.HIDMESTO, m.IDG "
                               "FROM {GRLA} g LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC "
                               "LEFT JOIN {GRLA} m ON m.IDG = g.IDM "
                               "LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
                               "LEFT JOIN {MESTA} p ON p.SH_MESTA = v.SH_MESTA "
                               "LEFT JOIN {Sluzbe} o ON o.SH_SLUZBE = p.SH_SLUZBE "
                               "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID "
                               "WHERE COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.HB, '') <> '' "
                               "AND COALESCE(g.JUNICA, 0) = 0 AND COALESCE(g.FLAG2, 0) = 0 "
                               "ORDER BY g.DATUM DESC, g.IDG DESC"_s);
    if (r)
        r = s.exec();
    QList<QList<QVariant>> cows;
    while (r && s.next()) {
        QList<QVariant> row;
        for (int i = 0; i < 35; ++i)
            row << s.value(i);
        cows << row;
    }
    if (error)
        *error = r;
    if (!r)
        return out;

    // One work row of either pass.
    const auto build = [&](const QList<QVariant> &v, bool first) {
        Extract300Row w;
        w.id = clipped(v[0]);
        w.name = clipped(v[1]);
        w.tattoo = clipped(v[2]);
        const QString hb = clipped(v[3]);
        if (first)
            w.herdBook = herdBookOrRegister(hb, clipped(v[4]));
        else
            w.herdBook = hb.left(2).toUpper() == u"RB"_s ? hb : u"HB:"_s + hb;
        w.part = clipped(v[5]);
        w.born = v[6].toInt();
        w.calfRegister = clipped(v[7]);
        if (w.calfRegister.isEmpty()) {
            const int year = v[9].toInt();
            w.calfRegister = clipped(u"%1 %2 %3"_s.arg(clipped(v[8]), year ? u"%1"_s.arg(year, 4, 10, QChar(u'0')) : QString())
                                         .arg(v[10].toLongLong(), 5, 10, QChar(u'_')).replace(u'_', u' '));
        }
        w.showNumber = v[11].toInt();
        w.sire = clipped(v[12]);
        w.sireName = clipped(v[13]);
        w.sireId = clipped(v[14]);
        w.sireKey = v[15].toInt();
        w.damTattoo = clipped(v[16]);
        w.damId = clipped(v[18]).isEmpty() ? clipped(v[17]) : clipped(v[18]);
        if (!clipped(v[19]).isEmpty()) {
            w.damHerdBook = clipped(v[19]);
            w.damPart = clipped(v[20]);
        } else if (!v[34].isNull()) {
            if (first) {
                w.damHerdBook = herdBookOrRegister(clipped(v[21]), clipped(v[22]));
            } else {
                w.damHerdBook = clipped(v[21]);
            }
            w.damPart = clipped(v[23]);
        }
        w.breed = clipped(v[24]);
        w.ownerCode = clipped(v[25]);
        w.owner = clipped(v[26]);
        w.address = clipped(v[27]);
        w.holding = clipped(v[28]);
        w.place = clipped(v[29]);
        w.office = clipped(v[30]);
        w.holdingId = clipped(v[31]);
        w.holdingAddress = clipped(v[32]);
        w.holdingPlace = clipped(v[33]);
        w.lastInsemination = inseminations.value(w.id);
        const Calving c = (first ? anyCalving : countedCalving).value(w.id);
        w.lastCalving = c.day;
        w.calf = c.calf;
        w.parity = c.parity;
        if (w.lastInsemination < w.lastCalving)
            w.lastInsemination = 0;
        return w;
    };

    QSet<QString> taken;
    int number = 1;
    for (const QList<QVariant> &cow : std::as_const(cows)) {
        if (number > period.limit)
            break;
        Extract300Row w = build(cow, true);
        if (w.parity < 1 || taken.contains(w.id))
            continue;
        if (period.to - w.lastCalving > period.recentDays && w.lastInsemination == 0)
            continue;
        w.number = number++;
        taken.insert(w.id);
        out << w;
        if (progress)
            progress(int(out.size()));
    }
    for (const QList<QVariant> &cow : std::as_const(cows)) {
        Extract300Row w = build(cow, false);
        if (w.parity < 1 || taken.contains(w.id) || w.lastCalving < period.from || w.lastCalving > period.to)
            continue;
        w.number = number++;
        taken.insert(w.id);
        out << w;
        if (progress)
            progress(int(out.size()));
    }
    return out;
}

} // namespace common::extracts
