/*
 * Works out from stored pigs, litters and matings what is to be told about a mating and where it
 * stands among the sow's services. Kinship is a table of position pairs checked against the
 * pedigrees of both pigs; age and weaning are judged from the sow's birth date and latest litter;
 * the service count runs between the litter before the mating and the one after it. The functions
 * only query the tables and return texts or values, leaving it to the caller to show them.
 */
#include "matingrules.h"

#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QVariantMap>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The pig's field of a pedigree position: the parents have names of their own.
QString tattooColumn(const QString &position)
{
    if (position == "O"_L1)
        return u"OTAC"_s;
    if (position == "M"_L1)
        return u"MAJKA"_s;
    return position;
}

// The pedigree of a pig (tattoo and breeder of each position), empty when the pig is not found.
QVariantMap pedigree(data::Session &session, const char *by, const QString &code, const QString &tattoo)
{
    QStringList columns;
    for (const char *p : {"O", "M", "OO", "OM", "MO", "MM", "OOO", "OMO", "MOO", "MMO"}) {
        // Each tattoo column is followed by its breeder's, so position O asks for OTAC and
        // ODG_OTAC.
        const QString c = tattooColumn(QString::fromLatin1(p));
        columns << c << u"ODG_"_s + c;
    }
    QVariantMap out;
    if (tattoo.trimmed().isEmpty() || !session.access<SVINJE>().open())
        return out;
    data::Statement st(session, u"SELECT %1 FROM {SVINJE} WHERE %2 = :code AND TETOVIR = :tattoo"_s.arg(
                                    columns.join(u", "_s), QLatin1String(by)));
    st.bind({{u"code"_s, code.trimmed()}, {u"tattoo"_s, tattoo.trimmed()}});
    // A found pig gives each column an entry, even a blank one, so an empty map means that no pig
    // was read and not a pig without known ancestors.
    if (st.exec() && st.next())
        for (int i = 0; i < columns.size(); ++i)
            out.insert(columns[i], st.value(i).toString().trimmed());
    return out;
}

} // namespace

const QList<KinshipLine> &kinshipLines()
{
    // Each line pairs a position in the boar's pedigree with one in the sow's; an empty boar side
    // means the boar himself. The list is built on the first call and shared afterwards.
    static const QList<KinshipLine> lines{
        {"", "O", "O O - Srodstvo? "},      {"", "MO", "O MO - Srodstvo ?"},   {"", "OO", "O OO - Srodstvo ?"},
        {"", "OOO", "O OOO - Srodstvo ?"},  {"", "OMO", "O OMO - Srodstvo ?"}, {"", "MOO", "O MOO - Srodstvo? "},
        {"", "MMO", "O MMO - Srodstvo? "},  {"O", "O", "OO O - Srodstvo? "},   {"O", "MO", "OO MO - Srodstvo? "},
        {"O", "OO", "OO OO - Srodstvo? "},  {"M", "M", "OM M - Srodstvo? "},   {"M", "MM", "OM MM - Srodstvo? "},
        {"M", "OM", "OM OM - Srodstvo? "},  {"OO", "O", "OOO OO - Srodstvo? "}, {"MO", "O", "OMO OO - Srodstvo? "},
        {"MM", "M", "OMM MM - Srodstvo ?"}, {"OM", "M", "OOM MM - Srodstvo ?"},
    };
    return lines;
}

QStringList kinshipMessages(data::Session &session, const MatingPigs &pigs)
{
    const QVariantMap sow = pedigree(session, "SH_VLASNIKA", pigs.sowOwner, pigs.sow);
    const QVariantMap boar = pedigree(session, "SH_ODG", pigs.boarBreeder, pigs.boar);
    QStringList out;
    // Without the sow's row no line can match. A missing boar row does not stop the check, since
    // the lines for the boar himself need only the pair given by the caller.
    if (sow.isEmpty())
        return out;
    for (const KinshipLine &line : kinshipLines()) {
        const QString boarSide = QString::fromLatin1(line.boarSide);
        QString tattoo, breeder;
        if (boarSide.isEmpty()) {
            tattoo = pigs.boar.trimmed();
            breeder = pigs.boarBreeder.trimmed();
        } else {
            // For the line "O", "MO" the boar's OTAC and ODG_OTAC are compared with the sow's MO
            // and ODG_MO.
            const QString c = tattooColumn(boarSide);
            tattoo = boar.value(c).toString();
            breeder = boar.value(u"ODG_"_s + c).toString();
        }
        const QString s = tattooColumn(QString::fromLatin1(line.sowSide));
        // An empty tattoo is skipped first, or two unknown ancestors would count as the same
        // animal.
        if (!tattoo.isEmpty() && tattoo.compare(sow.value(s).toString(), Qt::CaseInsensitive) == 0
            && breeder.compare(sow.value(u"ODG_"_s + s).toString(), Qt::CaseInsensitive) == 0)
            out << QString::fromLatin1(line.text) + tattoo;
    }
    return out;
}

QStringList ageAndWeaningWarnings(data::Session &session, const MatingPigs &pigs, qint32 day, int youngLimit,
                                  bool newMating)
{
    QStringList out;
    if (!session.access<SVINJE>().open() || !session.access<SPRAS>().open())
        return out;
    const QVariantMap sow{{u"owner"_s, pigs.sowOwner.trimmed()}, {u"sow"_s, pigs.sow.trimmed()}};
    // A sow without a pig record has no age and no litters to look at; one
    // without a birth date no age.
    const QVariant born = data::scalar(
        session, u"SELECT COALESCE(DATUM, 0) FROM {SVINJE} WHERE SH_VLASNIKA = :owner AND TETOVIR = :sow"_s, sow);
    // COALESCE keeps two cases apart: null means no pig row, 0 a row without a birth date, which
    // still goes on to the weaning check.
    if (pigs.sow.trimmed().isEmpty() || born.isNull())
        return out;
    const qint32 birth = born.toInt();
    const bool aged = birth != 0;
    const int age = day - birth;
    if (aged && age < youngLimit)
        out << u"Nazimica je mladja od %1 dana!"_s.arg(youngLimit);
    if (!newMating)
        return out;
    // The weaning of her latest litter by farrowing date is the one that counts.
    data::Statement litters(session, u"SELECT DATUMZ FROM {SPRAS} WHERE SH_VLAM = :owner AND TETOVIRM = :sow "
                                     "ORDER BY DATUM, RECNO"_s);
    litters.bind(sow);
    bool any = false;
    qint32 weaned = 0;
    if (litters.exec())
        while (litters.next()) {
            // Rows come in farrowing order, so the value left after the loop is the latest
            // litter's; of two on one day the higher RECNO counts.
            any = true;
            weaned = litters.value(0).toInt();
        }
    if (!any) {
        if (aged && age > 300)
            out << u"Nazimica je starija od 300 dana!"_s;
    } else if (weaned == 0 || day < weaned) {
        // A sow weaned on the mating day itself passes; a weaning dated later, or none at all,
        // warns.
        out << u"Krmača nije zalučena!"_s;
    }
    return out;
}

MatingCycle matingCycle(data::Session &session, const MatingPigs &pigs, qint32 day, const QString &kind,
                        qint32 periodEnd, data::Result *read)
{
    MatingCycle c;
    c.mark = u"N"_s;
    data::Result r = session.access<SPRAS>().open();
    if (r)
        r = session.access<PRIPUST>().open();
    const auto failed = [&](const data::Result &why) {
        if (read)
            *read = why;
        // A failure gives these fixed values rather than what was worked out so far.
        return MatingCycle{u"N"_s, 1, QString()};
    };
    if (!r)
        return failed(r);
    const QVariantMap sow{{u"owner"_s, pigs.sowOwner.trimmed()}, {u"sow"_s, pigs.sow.trimmed()}, {u"day"_s, day}};
    // The litter that follows: the first on or after the mating day.
    qint32 limit = periodEnd;
    data::Statement next(session, u"SELECT DATUM, LEGLO FROM {SPRAS} WHERE SH_VLAM = :owner AND TETOVIRM = :sow "
                                  "AND DATUM >= :day ORDER BY DATUM, RECNO"_s);
    next.bind(sow);
    if (r = next.exec(); !r)
        return failed(r);
    if (next.next()) {
        limit = next.value(0).toInt();
        // A LEGLO above 1 alone turns the mark to "K", even when no earlier litter of hers is
        // stored.
        if (next.value(1).toInt() > 1)
            c.mark = u"K"_s;
    }
    // No row from next() can mean the end or a failed read, so the result is asked for before "no
    // litter" is believed.
    if (r = next.readResult(); !r)
        return failed(r);
    // The litter before: her services count from it; without one, from her first mating.
    qint32 start = 0;
    const QVariant before = data::scalar(
        session, u"SELECT MAX(DATUM) FROM {SPRAS} WHERE SH_VLAM = :owner AND TETOVIRM = :sow AND DATUM < :day"_s, sow,
        &r);
    if (!r)
        return failed(r);
    if (!before.isNull()) {
        start = before.toInt();
        c.mark = u"K"_s;
    }
    // Her services from the start up to this one: those before the limit,
    // and this one itself even on the limit's day (a mating on the period's
    // last day, or on the day of the litter that follows).
    data::Statement services(session, u"SELECT DATUM FROM {PRIPUST} WHERE SH_V = :owner AND TETOVIR_K = :sow "
                                      "AND DATUM >= :start AND (DATUM < :limit OR DATUM = :day) ORDER BY DATUM"_s);
    services.bind(sow);
    services.bind({{u"start"_s, start}, {u"limit"_s, limit}});
    if (r = services.exec(); !r)
        return failed(r);
    // The first service with this date gives the place: with services on days 1000, 1021 and 1042,
    // a mating on 1021 is the second. After five services the search stops and the place keeps its
    // initial value.
    for (int place = 1; place <= 5 && services.next(); ++place)
        if (services.value(0).toInt() == day) {
            c.place = place;
            break;
        }
    if (r = services.readResult(); !r)
        return failed(r);
    // A kind already entered wins, cut to two characters. Otherwise the boar's breeder and the
    // sow's owner decide: different codes give "VO", equal ones, letter case aside, "PP".
    const QString own = kind.trimmed();
    if (!own.isEmpty())
        c.kind = own.left(2);
    else
        c.kind = pigs.boarBreeder.trimmed().compare(pigs.sowOwner.trimmed(), Qt::CaseInsensitive) != 0 ? u"VO"_s : u"PP"_s;
    if (read)
        *read = {};
    return c;
}

} // namespace svinje
