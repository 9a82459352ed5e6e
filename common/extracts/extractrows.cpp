#include "extractrows.h"

#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>

namespace common::extracts {

namespace {

QString clip(const QString &t)
{
    QString s = t;
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

bool startsWith(const QString &number, const char *two)
{
    return number.left(2).toUpper() == QLatin1String(two);
}

data::Result openAll(data::Session &session, std::initializer_list<const char *> labels)
{
    for (const char *label : labels) {
        const data::TableDef *def = session.dictionary().table(label);
        if (!def)
            return data::Error(data::BackEndError, QString::fromLatin1(label));
        if (data::Result r = session.access(*def).open(); !r)
            return r;
        session.access(*def).close();
    }
    return {};
}

} // namespace

QString withPrefix(const QString &number, const QString &prefix)
{
    const QString n = clip(number);
    if (startsWith(n, "RB") || (prefix == QLatin1String("HB") && startsWith(n, "HB")))
        return n;
    return prefix + QLatin1Char('-') + n;
}

QString herdBookOrRegister(const QString &herdBook, const QString &register_)
{
    if (!clip(herdBook).isEmpty())
        return withPrefix(herdBook, QStringLiteral("HB"));
    const QString rb = clip(register_);
    if (rb.isEmpty() || rb == QLatin1String("-"))
        return QString();
    return withPrefix(rb, QStringLiteral("RB"));
}

QList<ExtractLine> readExtractLines(data::Session &session, const QString &where, const QVariantMap &parameters,
                                    qint32 cutOff, data::Result *error, const QString &orderBy)
{
    QList<ExtractLine> out;
    data::Result r = openAll(session, {"GRLA", "BIKOVI", "Osemen", "Promene", "VLASNICI", "MESTA", "Sluzbe", "HIDOVI"});
    // Calvings and inseminations up to the cut-off day when there is one.
    auto upTo = [cutOff](const char *column) {
        return cutOff > 0 ? QStringLiteral(" AND %1 <= :cutoff").arg(QLatin1String(column)) : QString();
    };
    const QString calvingAt = QStringLiteral("(SELECT MAX(p.DATUM_T) FROM {Promene} p WHERE p.IDG = g.IDG AND p.DATUM_T >= 1%1)")
                                  .arg(upTo("p.DATUM_T"));
    // The sex where the program's animals have it.
    const data::TableDef *animals = session.dictionary().table("GRLA");
    const QString sex = animals && animals->fieldIndex("POL") >= 0 ? QStringLiteral("g.POL") : QStringLiteral("''");
    if (r) {
        data::Statement s(session, QStringLiteral(
            "SELECT g.IDG, g.IME_GRLA, g.TETOVIR_GR, g.RASA, g.DATUM, g.MATBR, g.RBNASMOTRI, g.HB, g.RB, g.DEOGME, "
            "g.REGISTAR2, g.KNJIGA, g.GODREG, g.REGBR, g.OTAC, b.HB_GOO, b.HB, b.IME_BIKA, g.TM, g.HBMAJKE, g.MDEOGME, "
            "g.IDM, g.IDM2, d.HB, d.RB, d.DEOGME, d.IDG, "
            "(SELECT MAX(o.DATUM_O) FROM {Osemen} o WHERE o.IDG = g.IDG%1), "
            "%2, "
            "v.IME, m.NAZIV, s.MATBROJ, v.BPG, "
            "g.SH_VLASNIKA, g.CS4, b.KLJUC, g.HID, h.HIDADRESA, h.HIDMESTO, v.ADRESA, "
            "(SELECT MAX(q.PARITET) FROM {Promene} q WHERE q.IDG = g.IDG AND q.DATUM_T = %2), b.ID, %5 "
            "FROM {GRLA} g LEFT JOIN {BIKOVI} b ON b.HB = g.OTAC LEFT JOIN {VLASNICI} v ON v.SH_VLASNIKA = g.SH_VLASNIKA "
            "LEFT JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA LEFT JOIN {Sluzbe} s ON s.SH_SLUZBE = m.SH_SLUZBE "
            "LEFT JOIN {GRLA} d ON d.IDG = g.IDM "
            "LEFT JOIN {HIDOVI} h ON h.SH_VLASNIKA = g.SH_VLASNIKA AND h.HID = g.HID "
            "WHERE %3 ORDER BY %4").arg(upTo("o.DATUM_O"), calvingAt, where,
                                        orderBy.isEmpty() ? QStringLiteral("g.SH_VLASNIKA, g.CS4, g.IDG") : orderBy, sex));
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
            s.bind(it.key(), it.value());
        if (cutOff > 0)
            s.bind(QStringLiteral("cutoff"), cutOff);
        r = s.exec();
        while (r && s.next()) {
            auto text = [&](int i) { return clip(s.value(i).toString()); };
            ExtractLine l;
            l.id = text(0);
            l.name = text(1);
            l.tattoo = text(2);
            l.breed = text(3);
            l.born = s.value(4).toInt();
            l.serial = s.value(5).toInt();
            l.showNumber = s.value(6).toInt();
            l.number = herdBookOrRegister(text(7), text(8));
            l.part = text(9);
            if (!text(10).isEmpty()) {
                l.calfRegister = text(10);
            } else {
                const int year = s.value(12).toInt();
                l.calfRegister = text(11) + QLatin1Char(' ')
                                 + (year ? QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) : QStringLiteral("    "))
                                 + QLatin1Char(' ') + QStringLiteral("%1").arg(s.value(13).toInt(), 5);
            }
            const QString sireCode = text(14);
            l.sireCode = sireCode;
            l.sireName = text(17);
            if (sireCode.startsWith(QLatin1Char('K'), Qt::CaseInsensitive)) {
                l.sire = l.sireName;
            } else {
                l.sireNumber = !text(15).isEmpty() ? text(15) : text(16);
                l.sire = l.sireNumber + QLatin1Char(',') + l.sireName;
            }
            l.damTattoo = text(18);
            if (!text(19).isEmpty()) {
                l.damNumber = text(19);
                l.damPart = text(20);
            } else if (!text(26).isEmpty()) {
                l.damPart = text(25);
                if (!text(23).isEmpty())
                    l.damNumber = withPrefix(text(23), QStringLiteral("HB"));
                else if (!text(24).isEmpty() && text(24) != QLatin1String("-"))
                    l.damNumber = withPrefix(text(24), QStringLiteral("RB"));
            }
            l.damId = !text(22).isEmpty() ? text(22) : text(21);
            l.lastInsemination = s.value(27).toInt();
            l.lastCalving = s.value(28).toInt();
            if (l.lastCalving > l.lastInsemination)
                l.lastInsemination = 0;
            l.owner = text(29);
            l.place = text(30);
            l.office = text(31);
            l.holding = text(32);
            l.ownerCode = text(33);
            l.shortNumber = text(34);
            l.sireKey = s.value(35).toInt();
            l.holdingId = text(36);
            l.holdingAddress = text(37);
            l.holdingPlace = text(38);
            l.address = text(39);
            l.parity = s.value(40).toInt();
            l.sireId = text(41);
            l.sex = text(42);
            out << l;
        }
    }
    if (error)
        *error = r;
    return out;
}


QList<ExtractLine> extractLines(data::Session &session, const ExtractSelection &selection, data::Result *error)
{
    QString filter;
    const QString numbered = QStringLiteral("(COALESCE(g.HB, '') <> '' OR COALESCE(g.RB, '') <> '') AND COALESCE(g.JUNICA, 0) <> 1");
    const QString living = QStringLiteral("COALESCE(g.STATUS, '') <> 'I' AND g.SH_VLASNIKA <> '999'");
    if (selection.supplement)
        filter = (selection.byNumber ? numbered + QStringLiteral(" AND ") : QString()) + living
                 + QStringLiteral(" AND COALESCE(g.FLAG3, 0) = 1");
    else if (selection.byNumber)
        filter = numbered + QStringLiteral(" AND COALESCE(g.FLAG2, 0) = 0 AND ") + living;
    else
        filter = QStringLiteral("COALESCE(g.HB, '') <> '' AND g.HB <> '.' AND COALESCE(g.JUNICA, 0) <> 1 "
                                "AND COALESCE(g.STATUS, '') <> 'I' AND COALESCE(g.FLAG2, 0) = 0");
    QVariantMap parameters{{QStringLiteral("owner"), clip(selection.owner)}};
    if (!selection.herdKind.isEmpty()) {
        filter += QStringLiteral(" AND g.VRSTA = :kind");
        parameters.insert(QStringLiteral("kind"), selection.herdKind);
    }
    data::Result r;
    QList<ExtractLine> lines = readExtractLines(session, QStringLiteral("g.SH_VLASNIKA = :owner AND ") + filter, parameters, 0, &r);
    if (r && selection.bullMatings)
        r = withBullMatings(session, lines, QStringLiteral("g.SH_VLASNIKA = :owner"),
                            {{QStringLiteral("owner"), clip(selection.owner)}});
    if (error)
        *error = r;
    return lines;
}

data::Result withBullMatings(data::Session &session, QList<ExtractLine> &lines, const QString &where,
                             const QVariantMap &parameters)
{
    data::Result r = openAll(session, {"GRLA", "PRIPUST"});
    if (!r)
        return r;
    // A male has no calvings: his last natural mating stands in their place.
    data::Statement s(session, QStringLiteral(
        "SELECT g.IDG, (SELECT MAX(p.DATUM) FROM {PRIPUST} p WHERE p.IDG = g.IDG AND p.DATUM >= 1) "
        "FROM {GRLA} g WHERE g.POL = 'M' AND (%1)").arg(where));
    for (auto it = parameters.cbegin(); it != parameters.cend(); ++it)
        s.bind(it.key(), it.value());
    r = s.exec();
    QHash<QString, qint32> matings;
    while (r && s.next())
        matings.insert(clip(s.value(0).toString()), s.value(1).toInt());
    if (!r)
        return r;
    for (ExtractLine &l : lines) {
        if (auto it = matings.constFind(l.id); it != matings.cend()) {
            l.lastCalving = it.value();
            l.lastInsemination = 0;
            l.parity = 0;
        }
    }
    return r;
}

data::Result fillFirstCalvers(data::Session &session, qint32 from, qint32 to)
{
    data::Result r = openAll(session, {"AINC", "GRLA", "Promene"});
    if (!r)
        return r;
    data::Statement s(session, QStringLiteral(
        "INSERT INTO {AINC} (REC_ID, R_STR, R_LONG, R_SHORT) SELECT g.IDG, '', 0, 1 FROM {GRLA} g "
        "WHERE COALESCE(g.FLAG2, 0) = 0 AND COALESCE(g.STATUS, '') <> 'I' AND EXISTS (SELECT 1 FROM {Promene} p "
        "WHERE p.IDG = g.IDG AND p.PARITET = 1 AND p.DATUM_T >= :od AND p.DATUM_T <= :do)"));
    s.bind(QStringLiteral("od"), from);
    s.bind(QStringLiteral("do"), to);
    return s.execInTransaction();
}

QList<ExtractLine> sentLines(data::Session &session, const SentSelection &selection, data::Result *error)
{
    QList<ExtractLine> out;
    data::Result r = openAll(session, {selection.table.toLatin1().constData()});
    const auto day = [](const QVariant &v) -> qint32 {
        if (v.isNull())
            return 0;
        if (v.metaType().id() == QMetaType::QDate || v.metaType().id() == QMetaType::QDateTime)
            return core::dayNumber(v.toDate());
        const QDate d = QDate::fromString(v.toString().left(10), Qt::ISODate);
        return d.isValid() ? core::dayNumber(d) : v.toInt();
    };
    // The insemination date and the sex where the program's table has them.
    const data::TableDef *sent = session.dictionary().table(selection.table.toLatin1().constData());
    const auto column = [sent](const char *name, const char *none) {
        return QLatin1String(sent && sent->fieldIndex(name) >= 0 ? name : none);
    };
    if (r) {
        data::Statement s(session, QStringLiteral(
            "SELECT REDBR, IMEGRLA, TETOVIR, HB, DEO, ID, ID4, DATUM_R, BROJ_REG, REDBR_SMOTRA, OTAC_HB, OTAC_IME, "
            "MAJKA_TETOVIR, MAJKA_HB, MAJKA_DEO, MAJKA_ID, DATUM_T, %3, RASA, PARITET, HID, HIDADRESA, HIDMESTO, "
            "VLASNIK, ADRESA, MESTO, IDVLASNIKA, IDROO, KLJUC_BIKA, %4 FROM {%1} WHERE IDOOO = :org AND OZNAKA = :code%2 "
            "ORDER BY VLASNIK, ID4, ID").arg(selection.table, selection.owner ? QStringLiteral(" AND IDVLASNIKA = :owner") : QString(),
                                            column("DATUM_O", "NULL"), column("POL", "''")));
        s.bind(QStringLiteral("org"), clip(selection.organisation));
        s.bind(QStringLiteral("code"), clip(selection.code));
        if (selection.owner)
            s.bind(QStringLiteral("owner"), clip(*selection.owner));
        r = s.exec();
        while (r && s.next()) {
            auto text = [&](int i) { return clip(s.value(i).toString()); };
            ExtractLine l;
            l.serial = s.value(0).toInt();
            l.name = text(1);
            l.tattoo = text(2);
            l.number = text(3);
            l.part = text(4);
            l.id = text(5);
            l.shortNumber = text(6);
            l.born = day(s.value(7));
            l.calfRegister = text(8);
            l.showNumber = s.value(9).toInt();
            l.sireNumber = text(10);
            l.sireName = text(11);
            l.sire = l.sireNumber + QLatin1Char(',') + l.sireName;
            l.damTattoo = text(12);
            l.damNumber = text(13);
            l.damPart = text(14);
            l.damId = text(15);
            l.lastCalving = day(s.value(16));
            l.lastInsemination = day(s.value(17));
            l.breed = text(18);
            l.parity = s.value(19).toInt();
            l.holdingId = text(20);
            l.holdingAddress = text(21);
            l.holdingPlace = text(22);
            l.owner = text(23);
            l.address = text(24);
            l.place = text(25);
            l.ownerCode = l.holding = text(26);
            l.office = text(27);
            l.sireKey = s.value(28).toInt();
            l.sex = text(29);
            out << l;
        }
    }
    if (error)
        *error = r;
    return out;
}

QString extractMark(const QDateTime &now)
{
    return now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
}

ExtractSendOutcome sendExtract(data::Session &session, const QList<ExtractLine> &lines,
                               const ExtractOrganisation &org, qint32 today, const QDateTime &now)
{
    return sendExtract(session, lines, org, today, now, SendOptions{});
}

ExtractSendOutcome sendExtract(data::Session &session, const QList<ExtractLine> &lines,
                               const ExtractOrganisation &org, qint32 today, const QDateTime &now, const SendOptions &options)
{
    ExtractSendOutcome out;
    out.mark = QStringLiteral("NEUSPELO SLANJE eIZVODA");
    data::Result r = openAll(session, {"EIIZVODKRAVE"});
    const QString id = clip(org.id);
    // The mark of this second, or the next second no earlier send of the organisation holds.
    QDateTime at = now;
    QString mark = extractMark(at);
    for (int tries = 0; r && tries < 3600; ++tries) {
        data::Statement s(session, QStringLiteral("SELECT COUNT(*) FROM {EIIZVODKRAVE} WHERE IDOOO = :org AND OZNAKA = :mark"));
        s.bind(QStringLiteral("org"), id);
        s.bind(QStringLiteral("mark"), mark);
        r = s.exec();
        if (!r || !s.next() || s.value(0).toInt() == 0)
            break;
        at = at.addSecs(1);
        mark = extractMark(at);
    }
    const data::Dialect &dialect = session.dialect();
    auto date = [&](const char *name) {
        const QString p = dialect.cast(QStringLiteral(":") + QLatin1String(name), QStringLiteral("INTEGER"));
        return QStringLiteral("CASE WHEN %1 > 0 THEN %2 END").arg(p, dialect.dayToDate(p));
    };
    // The columns the program's central table has: a column it lacks is not written.
    const QList<std::pair<const char *, QString>> columns{
        {"IDOOO", QStringLiteral(":org")}, {"IDROO", QStringLiteral(":roo")}, {"IDVLASNIKA", QStringLiteral(":bpg")},
        {"GODINA", QStringLiteral(":god")}, {"DOPUNA", QStringLiteral(":dopuna")}, {"REDBR", QStringLiteral(":rb")},
        {"IMEGRLA", QStringLiteral(":ime")}, {"TETOVIR", QStringLiteral(":tet")}, {"HB", QStringLiteral(":hb")},
        {"DEO", QStringLiteral(":deo")}, {"ID", QStringLiteral(":id")}, {"DATUM_R", date("dr")},
        {"BROJ_REG", QStringLiteral(":reg")}, {"REDBR_SMOTRA", QStringLiteral(":smotra")}, {"OTAC_IME", QStringLiteral(":oime")},
        {"OTAC_HB", QStringLiteral(":ohb")}, {"MAJKA_TETOVIR", QStringLiteral(":mtet")}, {"MAJKA_HB", QStringLiteral(":mhb")},
        {"MAJKA_DEO", QStringLiteral(":mdeo")}, {"MAJKA_ID", QStringLiteral(":mid")}, {"POL", QStringLiteral(":pol")},
        {"DATUM_T", date("dt")}, {"DATUM_O", date("dpo")}, {"RASA", QStringLiteral(":rasa")},
        {"VLASNIK", QStringLiteral(":vla")}, {"MESTO", QStringLiteral(":mes")}, {"NAZIV_OOO", QStringLiteral(":ooo")},
        {"DATUMSLANJA", date("danas")}, {"OZNAKA", QStringLiteral(":mark")}, {"ID4", QStringLiteral(":id4")},
        {"KLJUC_BIKA", QStringLiteral(":kljuc")}, {"HID", QStringLiteral(":hid")}, {"HIDADRESA", QStringLiteral(":hidadr")},
        {"HIDMESTO", QStringLiteral(":hidmes")}, {"ADRESA", QStringLiteral(":adr")}, {"PARITET", QStringLiteral(":par")}};
    const data::TableDef *central = session.dictionary().table("EIIZVODKRAVE");
    QStringList names, values;
    for (const auto &[name, value] : columns) {
        if (central && central->fieldIndex(name) < 0)
            continue;
        names << QLatin1String(name);
        values << value;
    }
    const QString insert = QStringLiteral("INSERT INTO {EIIZVODKRAVE} (%1) VALUES (%2)")
                               .arg(names.join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
    if (r) {
        r = data::Transaction::run(session, [&]() -> data::Result {
            int n = 0;
            // One statement: the values every row shares bound once, the line's bound again for every row.
            data::Statement s(session, insert);
            const bool h = options.holdingColumns;
            s.bind(QStringLiteral("org"), id.left(19));
            s.bind(QStringLiteral("god"), org.year);
            s.bind(QStringLiteral("ooo"), clip(org.name).left(49));
            s.bind(QStringLiteral("danas"), today);
            s.bind(QStringLiteral("mark"), mark);
            s.bind(QStringLiteral("dopuna"), options.supplement);
            for (const ExtractLine &l : lines) {
                s.bind(QStringLiteral("roo"), l.office.left(19));
                s.bind(QStringLiteral("bpg"), l.holding.left(19));
                s.bind(QStringLiteral("rb"), ++n);
                s.bind(QStringLiteral("ime"), l.name.left(20));
                s.bind(QStringLiteral("tet"), l.tattoo.left(13));
                s.bind(QStringLiteral("hb"), l.number.left(10));
                s.bind(QStringLiteral("deo"), l.part.left(1));
                s.bind(QStringLiteral("id"), l.id.left(options.idLength));
                s.bind(QStringLiteral("dr"), l.born);
                s.bind(QStringLiteral("reg"), l.calfRegister.left(19));
                s.bind(QStringLiteral("smotra"), l.showNumber);
                s.bind(QStringLiteral("oime"), l.sireName.left(30));
                s.bind(QStringLiteral("ohb"), l.sireNumber.left(15));
                s.bind(QStringLiteral("mtet"), l.damTattoo.left(13));
                s.bind(QStringLiteral("mhb"), l.damNumber.left(10));
                s.bind(QStringLiteral("mdeo"), l.damPart.left(1));
                s.bind(QStringLiteral("mid"), l.damId.left(options.idLength));
                s.bind(QStringLiteral("pol"), l.sex.left(1));
                s.bind(QStringLiteral("dt"), l.lastCalving);
                s.bind(QStringLiteral("dpo"), l.lastInsemination);
                s.bind(QStringLiteral("rasa"), l.breed.left(19));
                s.bind(QStringLiteral("vla"), l.owner.left(49));
                s.bind(QStringLiteral("mes"), l.place.left(49));
                s.bind(QStringLiteral("id4"), h ? l.shortNumber.left(4) : QString());
                s.bind(QStringLiteral("kljuc"), options.sireKey ? l.sireKey : 0);
                s.bind(QStringLiteral("hid"), h ? l.holdingId.left(12) : QString());
                s.bind(QStringLiteral("hidadr"), h ? l.holdingAddress.left(50) : QString());
                s.bind(QStringLiteral("hidmes"), h ? l.holdingPlace.left(50) : QString());
                s.bind(QStringLiteral("adr"), h ? l.address.left(25) : QString());
                s.bind(QStringLiteral("par"), h || options.parity ? l.parity : 0);
                if (data::Result w = s.exec(); !w)
                    return w;
            }
            return options.alsoWrite ? options.alsoWrite(mark) : data::Result();
        });
    }
    if (!r) {
        out.error = r.text();
        return out;
    }
    out.sent = true;
    out.mark = mark;
    out.rows = int(lines.size());
    return out;
}

} // namespace common::extracts
