#include "pedigreeorders.h"
#include "sqltables.h"

#include "platform/core/daynumber.h"

#include <limits>
#include "platform/data/session.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace common::extracts {

namespace {

QString sqlOf(const QString &sql, const PedigreeOrderTables &t)
{
    return withLabels(sql, {{u"HEAD"_s, t.head}, {u"ITEMS"_s, t.items}, {u"ANIMALS"_s, t.animals},
                            {u"BULLS"_s, t.bulls}, {u"INSEMINATIONS"_s, t.inseminations}, {u"OWNERS"_s, t.owners},
                            {u"PLACES"_s, t.places}, {u"OFFICES"_s, t.offices}});
}

QString text(const QVariant &v, int length = -1)
{
    QString s = v.toString();
    if (length >= 0)
        s.truncate(length);
    while (!s.isEmpty() && s.back().isSpace())
        s.chop(1);
    return s;
}

// The largest number of `column` plus 1, 1 for none.
qint64 nextNumber(data::Session &session, const QString &sql, const QVariantMap &bound, data::Result *error)
{
    data::Statement s(session, sql);
    for (auto it = bound.begin(); it != bound.end(); ++it)
        s.bind(it.key(), it.value());
    data::Result r = s.exec();
    qint64 next = 0;
    if (r && s.next())
        next = s.value(0).toLongLong() + 1;
    if (error)
        *error = r;
    return r ? qMax<qint64>(next, 1) : 0;
}

bool exists(data::Session &session, const QString &sql, const QVariantMap &bound)
{
    data::Statement s(session, sql);
    for (auto it = bound.begin(); it != bound.end(); ++it)
        s.bind(it.key(), it.value());
    return s.exec() && s.next() && s.value(0).toInt() > 0;
}

// "HB,name": the herd-book number and the name of the bull that has it (empty when none).
data::Result bullWithName(data::Session &session, const QString &herdBook, const PedigreeOrderTables &t, QString *out)
{
    QString name;
    if (!herdBook.isEmpty()) {
        data::Statement s(session, sqlOf(u"SELECT IME_BIKA FROM {BULLS} WHERE HB = :h"_s, t));
        s.bind(u"h"_s, herdBook);
        if (data::Result r = s.exec(); !r)
            return r;
        if (s.next())
            name = text(s.value(0));
    }
    *out = text(herdBook + u","_s + name, 40);
    return {};
}

// A finding that says the insemination did not take.
bool negativeFinding(const QString &finding)
{
    const QString f = finding.trimmed();
    return f.startsWith(u'-') || f.left(3).compare(u"NEG"_s, Qt::CaseInsensitive) == 0;
}

} // namespace

quint32 nextPedigreeOrder(data::Session &session, data::Result *error, const PedigreeOrderTables &tables)
{
    if (data::Result r = openTables(session, {tables.head}); !r) {
        if (error)
            *error = r;
        return 0;
    }
    return quint32(nextNumber(session, sqlOf(u"SELECT MAX(BROJ) FROM {HEAD}"_s, tables), {}, error));
}

bool pedigreeOrderExists(data::Session &session, quint32 order, const PedigreeOrderTables &tables)
{
    return openTables(session, {tables.head})
           && exists(session, sqlOf(u"SELECT COUNT(*) FROM {HEAD} WHERE BROJ = :o"_s, tables), {{u"o"_s, order}});
}

quint16 nextPedigreeItem(data::Session &session, quint32 order, data::Result *error, const PedigreeOrderTables &tables)
{
    if (data::Result r = openTables(session, {tables.items}); !r) {
        if (error)
            *error = r;
        return 0;
    }
    return quint16(nextNumber(session, sqlOf(u"SELECT MAX(RB) FROM {ITEMS} WHERE BROJ = :o"_s, tables),
                              {{u"o"_s, order}}, error));
}

bool pedigreeItemExists(data::Session &session, quint32 order, quint16 item, const PedigreeOrderTables &tables)
{
    return openTables(session, {tables.items})
           && exists(session, sqlOf(u"SELECT COUNT(*) FROM {ITEMS} WHERE BROJ = :o AND RB = :r"_s, tables),
                     {{u"o"_s, order}, {u"r"_s, item}});
}

data::Result fillPedigreeItem(data::Session &session, const QString &id, const PedigreeItemRules &rules,
                              PedigreeItem &item, bool *found, bool *breederComplete, const PedigreeOrderTables &t)
{
    *found = false;
    if (breederComplete)
        *breederComplete = false;
    if (data::Result r = openTables(session, {t.animals, t.bulls, t.inseminations, t.owners, t.places, t.offices}); !r)
        return r;
    data::Statement s(session, sqlOf(
        u"SELECT g.TETOVIR_GR, g.HB, g.RB, g.IDG, g.DATUM, g.REGISTAR2, g.KNJIGA, g.GODREG, g.REGBR, g.RASA, "
        "g.RBNASMOTRI, g.DATUMSMOTRE, g.OTAC, g.HBMAJKE, m.HB, g.IDM2, g.IDM, g.MDEOGME, m.DEOGME, g.JUNICA, "
        "g.DATUM_T, g.PEDIGREFILE, g.SH_VLASNIKA, v.SH_VLASNIKA, v.IME, v.ADRESA, p.SH_MESTA, p.NAZIV, "
        "o.SH_SLUZBE, o.NAZIV1 "
        "FROM {ANIMALS} g LEFT JOIN {ANIMALS} m ON m.IDG = g.IDM "
        "LEFT JOIN {OWNERS} v ON v.SH_VLASNIKA = g.SH_VLASNIKA LEFT JOIN {PLACES} p ON p.SH_MESTA = v.SH_MESTA "
        "LEFT JOIN {OFFICES} o ON o.SH_SLUZBE = p.SH_SLUZBE WHERE g.IDG = :id"_s, t));
    s.bind(u"id"_s, id);
    if (data::Result r = s.exec(); !r)
        return r;
    if (!s.next())
        return {};
    *found = true;
    const auto v = [&s](int column) { return s.value(column); };
    item.tattoo = text(v(0), 15);
    item.herdBook = text(v(1), 15);
    if (item.herdBook.isEmpty() && !text(v(2)).isEmpty())
        item.herdBook = text(u"RB:"_s + text(v(2)), 15);
    item.id = text(v(3), 20);
    item.born = v(4).toInt();
    item.calfRegister = text(v(5), 20);
    if (item.calfRegister.isEmpty()) {
        const int year = v(7).toInt();
        item.calfRegister = text(u"%1 %2 %3"_s.arg(text(v(6)), year ? u"%1"_s.arg(year, 4, 10, QChar(u'0')) : QString())
                                     .arg(v(8).toLongLong(), 5),
                                 20);
    }
    item.breed = text(v(9), 25);
    item.showNumber = v(10).toUInt();
    item.showYear = qint16(v(11).toInt() > 0 ? core::dateOf(v(11).toInt()).year() : 0);
    if (data::Result r = bullWithName(session, text(v(12)), t, &item.sire); !r)
        return r;
    const QString damHerdBook = text(v(13));
    item.damHerdBook = text(damHerdBook.isEmpty() ? text(v(14)) : damHerdBook, 15);
    item.damId = text(text(v(15)).isEmpty() ? text(v(16)) : text(v(15)), 20);
    item.damPart = text(damHerdBook.isEmpty() ? v(18) : v(17), 1);
    const bool heifer = v(19).toInt() == 1;
    item.category = !heifer ? u"KRAVA"_s
                    : rules.formRules && rules.orderDay - item.born < 183 ? u"TELE"_s
                                                                          : u"JUNICA"_s;
    const qint32 lastCalving = v(20).toInt();
    item.pedigree = text(v(21), 20);
    item.breeder = text(v(22), 4);
    item.breederName = text(v(24), 30);
    item.breederAddress = text(v(25), 30);
    item.breederPlace = text(v(27), 30);
    item.officeName = text(v(29), 30);
    item.organisationName = text(rules.organisation, 50);
    item.sold = rules.orderDay;
    if (breederComplete)
        *breederComplete = !v(23).isNull() && !v(26).isNull() && !v(28).isNull();

    // The last insemination up to the order's date.
    data::Statement ins(session, sqlOf(u"SELECT BIK_OS, DATUM_O, NALAZ FROM {INSEMINATIONS} WHERE IDG = :id "
                                       "AND DATUM_O <= :day AND DATUM_O >= :from ORDER BY DATUM_O"_s, t));
    ins.bind(u"id"_s, id);
    ins.bind(u"day"_s, rules.orderDay);
    ins.bind(u"from"_s, rules.formRules ? lastCalving : std::numeric_limits<qint32>::min());
    if (data::Result r = ins.exec(); !r)
        return r;
    QString bull;
    item.inseminated = 0;
    item.inseminationBull.clear();
    bool any = false;
    while (ins.next()) {
        if (rules.formRules && negativeFinding(ins.value(2).toString()))
            continue;
        bull = text(ins.value(0));
        item.inseminated = ins.value(1).toInt();
        any = true;
    }
    if (any)
        return bullWithName(session, bull, t, &item.inseminationBull);
    return {};
}

data::Result insertPedigreeItem(data::Session &session, const PedigreeItem &i, const PedigreeOrderTables &t)
{
    if (data::Result r = openTables(session, {t.items}); !r)
        return r;
    data::Statement s(session, sqlOf(
        u"INSERT INTO {ITEMS} (BROJ, RB, TETOVIR, HB, KATEGORIJA, ID, DATUMR, REGBR, ROO, RASA, RBSMOTRA, GODSMOTRA, "
        "NAZIV_ROO, NAZIV_OOO, IME_HB_O, HB_M, ID_M, DATUM_OS, BIK_OS, SH_ODG, NAZIV_O, ADRESA_O, MESTO_O, SH_VLA, "
        "NAZIV_V, ADRESA_V, MESTO_V, DATUM_PROD, PEDIGRE, DEOGME, MDEOGME) VALUES (:broj, :rb, :tetovir, :hb, "
        ":kategorija, :id, :datumr, :regbr, 0, :rasa, :rbsmotra, :godsmotra, :nazivroo, :nazivooo, :otac, :hbm, :idm, "
        ":datumos, :bikos, :odg, :nazivo, :adresao, :mestoo, '', :nazivv, :adresav, :mestov, :datumprod, :pedigre, "
        ":deogme, :mdeogme)"_s, t));
    const QList<std::pair<const char16_t *, QVariant>> values{
        {u"broj", i.order},          {u"rb", i.number},           {u"tetovir", i.tattoo},
        {u"hb", i.herdBook},         {u"kategorija", i.category}, {u"id", i.id},
        {u"datumr", i.born},         {u"regbr", i.calfRegister},  {u"rasa", i.breed},
        {u"rbsmotra", i.showNumber}, {u"godsmotra", i.showYear},  {u"nazivroo", i.officeName},
        {u"nazivooo", i.organisationName}, {u"otac", i.sire},     {u"hbm", i.damHerdBook},
        {u"idm", i.damId},           {u"datumos", i.inseminated}, {u"bikos", i.inseminationBull},
        {u"odg", i.breeder},         {u"nazivo", i.breederName},  {u"adresao", i.breederAddress},
        {u"mestoo", i.breederPlace}, {u"nazivv", i.newName},      {u"adresav", i.newAddress},
        {u"mestov", i.newPlace},     {u"datumprod", i.sold},      {u"pedigre", i.pedigree},
        {u"deogme", i.part},         {u"mdeogme", i.damPart}};
    for (const auto &[name, value] : values)
        s.bind(QString::fromUtf16(name), value);
    return s.exec();
}

data::Result recountPedigreeOrder(data::Session &session, quint32 order, const PedigreeOrderTables &t)
{
    if (data::Result r = openTables(session, {t.head, t.items}); !r)
        return r;
    data::Statement s(session, sqlOf(u"UPDATE {HEAD} SET BROJGRLA = (SELECT COUNT(*) FROM {ITEMS} WHERE BROJ = :o) "
                                     "WHERE BROJ = :o2"_s, t));
    s.bind(u"o"_s, order);
    s.bind(u"o2"_s, order);
    return s.exec();
}

data::Result takeOverOwnerAnimals(data::Session &session, const PedigreeTakeOver &takeOver, int *added,
                                  const std::function<void(int added)> &progress, const PedigreeOrderTables &t)
{
    *added = 0;
    if (data::Result r = openTables(session, {t.animals}); !r)
        return r;
    QStringList ids;
    {
        data::Statement s(session, sqlOf(u"SELECT IDG FROM {ANIMALS} WHERE SH_VLASNIKA = :o "
                                         "AND COALESCE(STATUS, '') <> 'I' ORDER BY TETOVIR_GR, IDG"_s, t));
        s.bind(u"o"_s, takeOver.owner);
        if (data::Result r = s.exec(); !r)
            return r;
        while (s.next())
            ids << s.value(0).toString();
    }
    int count = 0;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        for (const QString &id : ids) {
            PedigreeItem item;
            bool found = false;
            bool complete = false;
            if (data::Result f = fillPedigreeItem(session, id, takeOver.rules, item, &found, &complete, t); !f)
                return f;
            if (!found || !complete)
                continue;
            item.order = takeOver.order;
            item.number = quint16(count + 1);
            item.newName = text(takeOver.newName, 30);
            item.newAddress = text(takeOver.newAddress, 30);
            item.newPlace = text(takeOver.newPlace, 30);
            if (data::Result i = insertPedigreeItem(session, item, t); !i)
                return i;
            ++count;
            if (progress)
                progress(count);
        }
        return recountPedigreeOrder(session, takeOver.order, t);
    });
    if (r)
        *added = count;
    return r;
}

data::Result cullAtPreviousOwner(data::Session &session, quint32 order, int *culled, const PedigreeOrderTables &t)
{
    return cullOrderAnimals(session, order, 2, u"Prekid kontrole"_s, culled, t);
}

data::Result cullOrderAnimals(data::Session &session, quint32 order, int reason, const QString &way, int *culled,
                              const PedigreeOrderTables &t)
{
    *culled = 0;
    if (data::Result r = openTables(session, {t.animals, t.items}); !r)
        return r;
    data::Statement s(session, sqlOf(
        u"UPDATE {ANIMALS} SET DATIM_IZLUCENJA = (SELECT MAX(s.DATUM_PROD) FROM {ITEMS} s WHERE s.BROJ = :o "
        "AND s.ID = {ANIMALS}.IDG AND s.SH_ODG = {ANIMALS}.SH_VLASNIKA), STATUS = 'I', SIFRA_RIZL = :reason, "
        "NACINIZLUCENJA = :way WHERE EXISTS (SELECT 1 FROM {ITEMS} s WHERE s.BROJ = :o2 "
        "AND s.ID = {ANIMALS}.IDG AND s.SH_ODG = {ANIMALS}.SH_VLASNIKA)"_s, t));
    s.bind(u"o"_s, order);
    s.bind(u"o2"_s, order);
    s.bind(u"reason"_s, reason);
    s.bind(u"way"_s, way.left(15));
    const data::Result r = data::Transaction::run(session, [&] { return s.exec(); });
    if (r)
        *culled = s.rowsAffected();
    return r;
}

int pedigreeItemCount(data::Session &session, quint32 order, const PedigreeOrderTables &t)
{
    if (!openTables(session, {t.items}))
        return -1;
    data::Statement s(session, sqlOf(u"SELECT COUNT(*) FROM {ITEMS} WHERE BROJ = :o"_s, t));
    s.bind(u"o"_s, order);
    return s.exec() && s.next() ? s.value(0).toInt() : -1;
}

data::Result deletePedigreeOrder(data::Session &session, quint32 order, int *items, const PedigreeOrderTables &t)
{
    *items = 0;
    if (data::Result r = openTables(session, {t.head, t.items}); !r)
        return r;
    data::Statement lines(session, sqlOf(u"DELETE FROM {ITEMS} WHERE BROJ = :o"_s, t));
    lines.bind(u"o"_s, order);
    data::Statement head(session, sqlOf(u"DELETE FROM {HEAD} WHERE BROJ = :o"_s, t));
    head.bind(u"o"_s, order);
    int deleted = 0;
    const data::Result r = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result d = lines.exec(); !d)
            return d;
        deleted = lines.rowsAffected();
        return head.exec();
    });
    if (r)
        *items = deleted;
    return r;
}

} // namespace common::extracts
