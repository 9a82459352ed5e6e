/*
 * Turns an owner's registered pigs into the lines of a show order and, at closing, writes the
 * show's numbers and scores back to the register. The order's type decides which line table, pigs
 * and figures apply. takeIn loads the owner's litters, matings or boar figures into an Intake
 * once, then inserts a line for each pig that qualifies; fillLine runs the same builders for one
 * pig of a form. close numbers the stored lines and marks the order finished, so a later close
 * does nothing. Both work in one transaction and reset their counts when it fails.
 */
#include "pigshows.h"

#include "parentlookup.h"

#include "svinje/frame/samekey.h"
#include "svinje/testing/boarcounting.h"

#include "svinje_dict/tables/KZNAL.h"
#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"
#include "svinje_dict/tables/SVINJE.h"

#include "platform/core/daynumber.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QHash>

#include <array>
#include <limits>

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// Every litter up to a day.
constexpr qint32 kEver = std::numeric_limits<qint32>::min();

// A width of 0 or less means no limit.
QString cut(const QString &text, int width)
{
    return width > 0 ? text.left(width) : text;
}

// The order's five identity fields as a condition on its lines (or itself).
const QString kOrder = u" WHERE GODINA = :year AND SH_VLASNIKA = :owner AND OZNAKA = :mark AND TIP = :type "
                       "AND RASA = :breed"_s;

// Goes with kOrder: a statement that appends the condition needs these five values before it runs.
// The names may stand twice in one text, as in storeLineCount, and are still bound once.
void bindOrder(data::Statement &st, const KZNAL &o)
{
    st.bind({{u"year"_s, o.GODINA}, {u"owner"_s, o.SH_VLASNIKA}, {u"mark"_s, o.OZNAKA},
             {u"type"_s, o.TIP}, {u"breed"_s, o.RASA}});
}

// The braces are how statement texts here name a table. An unknown type gives an empty string,
// which deleteLines, lineCount and storeLineCount test before they build any SQL.
QString categoryLabel(ShowCategory category)
{
    const data::TableDef *t = lineTable(category);
    return t ? u"{"_s + QString::fromLatin1(t->label) + u'}' : QString();
}

// Holds what the line builders need for one order, read once for the owner and then looked up in
// memory for each pig. load() has to succeed before a builder is called; otherwise a sow looks as
// if she had no litters and a boar as if he had no figures.
class Intake
{
public:
    // `tattoo` not empty: that pig's rows alone (a line form's fill).
    Intake(data::Session &session, const KZNAL &order, const QString &tattoo = {})
        : s(session), o(order), only(tattoo.trimmed())
    {
    }

    data::Session &s;
    // A reference, so the order must outlive the intake.
    const KZNAL &o;
    const QString only;
    int office = 0;
    QString farm;

    // Reads just what the category needs: boars their grouped figures, gilts litters and last
    // matings, sows litters alone. `from` and `to` matter for first-farrowing sows and are ignored
    // otherwise.
    data::Result load(ShowCategory category, qint32 from, qint32 to)
    {
        data::Statement place(s, u"SELECT m.SH_SLUZBE, v.SIFRA FROM {VLASNICI} v LEFT JOIN {MESTA} m "
                                  "ON m.SH_MESTA = v.SH_MESTA WHERE v.SH_VLASNIKA = :owner"_s);
        place.bind(u"owner"_s, o.SH_VLASNIKA);
        if (data::Result r = place.exec(); !r)
            return r;
        // An owner without a row leaves office 0 and the farm empty. An owner whose place is
        // unknown still gets a farm, thanks to the LEFT JOIN, and office 0.
        if (place.next()) {
            office = place.value(0).toInt();
            farm = farmCode(place.value(1).toString());
        }
        if (category == ShowCategory::Boars)
            return loadBoars();
        // The litters up to the show; first-farrowing sows also by their first
        // litter in [from, to], whenever the show.
        if (data::Result r = readOwnersLitters(s, o.SH_VLASNIKA, kEver, o.DATUM, only, litters); !r)
            return r;
        // A second map and not a filter on the first: the period may reach past the show day,
        // while the line's totals stop at it.
        if (category == ShowCategory::FirstFarrowing)
            if (data::Result r = readOwnersLitters(s, o.SH_VLASNIKA, from, to, only, firstFarrowings); !r)
                return r;
        if (category != ShowCategory::Gilts)
            return {};
        return readLastMatings(s, o.SH_VLASNIKA, o.DATUM, only, matings);
    }

    // The boars' figures of the window from 1 October of the year before the
    // show to the show day, their matings counted 115 days before it.
    data::Result loadBoars()
    {
        // For a show on 15 March 2024 litters count from 1 October 2023 to the show day, and
        // matings from 8 June to 21 November 2023. A show in November 2024 also starts at 1
        // October 2023, since the year before is taken whatever the month.
        const qint32 start = core::dayNumber(core::yearOf(o.DATUM) - 1, 10, 1);
        return readBoarGroups(s, o.SH_VLASNIKA, start - 115, o.DATUM - 115, start, o.DATUM, only, boars);
    }

    BoarGroups boars;

    SowLitters littersOf(const SVINJE &p) const { return svinje::littersOf(litters, p.TETOVIR); }
    bool firstInPeriod(const SVINJE &p) const { return svinje::littersOf(firstFarrowings, p.TETOVIR).first; }
    // The key is trimmed and upper-cased just as readLastMatings stores it. A pig without a mating
    // gets a default LastMating.
    LastMating lastMating(const SVINJE &p) const { return matings.value(p.TETOVIR.trimmed().toUpper()); }

    // One lookup serves all the pigs of a run; parents() asks it for a failure after each pair of
    // finds.
    ParentLookup parents{s};

    OwnersLitters litters, firstFarrowings;
    LastMatings matings;
};

// The fields the three line types have in common. The first five are the order's identity, by
// which kOrder later finds the line, so they are copied from the order and not from the pig.
template<class Line>
void orderFields(Line &line, const KZNAL &o, const SVINJE &p, int office)
{
    line.GODINA = o.GODINA;
    line.OZNAKA = o.OZNAKA;
    line.TIP = o.TIP;
    line.RASA = o.RASA;
    line.SH_VLASNIKA = o.SH_VLASNIKA;
    // Stays 0 until closeLines numbers the lines.
    line.REDBR = 0;
    line.TETOVIR = p.TETOVIR;
    line.IDBROJ = p.ID;
    line.DATUM_R = p.DATUM;
    line.SH_SLUZBE = qint16(office);
}

// The line's sire and dam as written on the pig, with their herd-book text
// and class from the register.
template<class Line>
data::Result parents(Intake &in, const SVINJE &p, Line &line)
{
    // The pig's owner is passed along to stand in for a breeder that is not written on the pig.
    const ParentRecord sire = in.parents.find(p.ODG_OTAC, p.SH_VLASNIKA, p.OTAC, p.HBOCA, 10);
    const ParentRecord dam = in.parents.find(p.ODG_MAJKA, p.SH_VLASNIKA, p.MAJKA, p.HBMAJKE, 10);
    line.ODG_O = p.ODG_OTAC;
    line.TETOVIR_O = p.OTAC;
    line.HBRB_O = sire.herdBook;
    line.KLASA_O = sire.klass;
    line.ODG_M = p.ODG_MAJKA;
    line.TETOVIR_M = p.MAJKA;
    line.HBRB_M = dam.herdBook;
    line.KLASA_M = dam.klass;
    return in.parents.failure();
}

template<class Line>
data::Result insertLine(data::Session &s, Line &line)
{
    data::TableAccess access(s, Line::def(), &line);
    if (data::Result r = access.open(); !r)
        return r;
    return access.insert();
}


// The line of a sow or first-farrowing sow. The intake takes no sow without a
// litter up to the show (or, for first-farrowing sows, without a first litter
// in the period): false.
bool sowLine(Intake &in, const SVINJE &p, ShowCategory category, KZSTA_K &line, data::Result *r,
             bool intake = true)
{
    // Litters up to the show day, never those of the period: the period decides whether a
    // first-farrowing sow is taken, not what her line sums up.
    const SowLitters lit = in.littersOf(p);
    // A form's fill passes `intake` false and skips both tests, so a sow the user typed in gets
    // her line even without a litter.
    if (intake && (lit.litters == 0 || (category == ShowCategory::FirstFarrowing && !in.firstInPeriod(p))))
        return false;
    orderFields(line, in.o, p, in.office);
    line.HBRB = herdBookText(p.HB, p.RB.left(10), 10, 10);
    line.DATUM_PP = lit.last;
    line.BROJ_LEGALA = quint8(lit.litters);
    line.BROJ_ZLEGALA = quint8(lit.weanedLitters);
    line.UK_ZIVO = qint16(lit.alive);
    line.UK_MRTVO = qint16(lit.dead);
    line.UK_ZAL = qint16(lit.weaned);
    // Guards the divisions; a form's fill can get here with no litters.
    if (lit.litters != 0) {
        line.PROS_ZIVO = double(lit.alive) / lit.litters;
        // Weaned piglets are averaged over the litters that have a weaning day, since litters
        // still suckling would pull the figure down. With 3 litters, 30 born alive, 2 of them
        // weaned with 18 piglets, the averages are 10 and 9. If no litter has a weaning day, the
        // divisor is the number of litters.
        line.PROS_ZAL = double(lit.weaned) / (lit.weanedLitters != 0 ? lit.weanedLitters : lit.litters);
    }
    line.OCENA_EXT = exteriorScore(fieldsOf(p));
    line.KLASA = p.KLASA;
    *r = parents(in, p, line);
    // True means the pig qualifies, not that the reading of the parents went well; callers test
    // `*r` as well.
    return true;
}

// The line of a gilt: false when she has a litter up to the show.
bool giltLine(Intake &in, const SVINJE &p, KZSTA_NZ &line, data::Result *r)
{
    // Her litters up to the show day decide, so one farrowed later does not keep her out.
    if (in.littersOf(p).litters > 0)
        return false;
    orderFields(line, in.o, p, in.office);
    line.HBRB = herdBookText(p.HB, p.RB.left(10), 10, 10);
    line.OCENA_EXT = exteriorScore(fieldsOf(p));
    const LastMating m = in.lastMating(p);
    line.DATUM_PP = m.day;
    line.TETOVIR_NER = m.boar;
    line.FARMA = in.farm;
    *r = parents(in, p, line);
    return true;
}

// The line of a boar; `blank` gets the quotients whose divisor is 0 ("PROC_K = NULL").
data::Result boarLine(Intake &in, const SVINJE &p, KZSTA_N &line, QStringList *blank)
{
    orderFields(line, in.o, p, in.office);
    line.HBRB = herdBookText(p.HB, p.RB.left(20), 20, 20);
    line.BROJ_DOZVOLE = p.BROJDOZVOLE;
    // The figures stand in the line's fields from OSEM_K on, nine groups of three.
    const std::array<BoarGroup, 3> g = in.boars.value(boarKey(p.SH_ODG, p.TETOVIR));
    // Each figure takes three neighbouring fields, one for each group in the order of BoarGroups:
    // later litters, first litters, both together. Figure 2 of group 1 thus lands at OSEM_K + 7.
    // The fields in the table and the order of BoarGroup::figures() have to change together.
    for (int v = 0; v < 9; ++v)
        for (int i = 0; i < 3; ++i) {
            const int field = KZSTA_N::Field::OSEM_K + 3 * v + i;
            const QVariant figure = g[size_t(i)].figures()[size_t(v)];
            // A zero divisor leaves its quotient NULL (blank), as everywhere in the program.
            if (figure.isNull())
                *blank << QString::fromLatin1(KZSTA_N::def().fields[field].column) + u" = NULL"_s;
            // The record gets 0 for a blank quotient, and `blank` keeps the column's name so that
            // blankQuotients can set it to NULL once the line is stored.
            if (data::Result r = data::setFieldValue(KZSTA_N::def(), &line, field, figure.isNull() ? 0 : figure); !r)
                return r;
        }
    // Without a show the origin and production scores are 0, whatever the line held.
    const LatestShow latest = latestShow(fieldsOf(p));
    line.POREKLO = latest.slot != 0 ? latest.origin : 0;
    line.PLODNOST = latest.slot != 0 ? latest.fertility : 0;
    // Score and class need no test of the slot: without a show latestShow already returns the
    // pig's own OCENAEXT and KLASA.
    line.OCENA_EXT = latest.ext;
    line.KLASA = latest.klass;
    return {};
}

// The order owner's pig of `tattoo`; false when there is none.
bool findPig(data::Session &s, const KZNAL &o, const QString &tattoo, SVINJE *pig, data::Result *r)
{
    // The owner is part of the condition because a tattoo identifies a pig here only together with
    // its owner.
    data::Statement st(s, u"SELECT * FROM {SVINJE} WHERE SH_VLASNIKA = :owner AND TETOVIR = :tattoo"_s);
    st.bind({{u"owner"_s, o.SH_VLASNIKA}, {u"tattoo"_s, tattoo.trimmed()}});
    // False covers a failed read and a missing pig alike; `*r` tells them apart, being ok when
    // there is just no such pig.
    if (*r = st.exec(); !*r)
        return false;
    if (!st.next())
        return false;
    *r = st.readInto(*pig);
    return r->ok();
}

} // namespace

// Unlike trimmed(), this keeps leading blanks.
QString rightTrimmed(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return text.left(n);
}

// Trailing blanks are ignored, but letter case and diacritics must match exactly. Any other text
// gives None, for which takeIn and close return without touching the database.
ShowCategory showCategory(const QString &type)
{
    const QString t = rightTrimmed(type);
    if (t == u"Krmače"_s)
        return ShowCategory::Sows;
    if (t == u"Prvopraskinje"_s)
        return ShowCategory::FirstFarrowing;
    if (t == u"Nazimice"_s)
        return ShowCategory::Gilts;
    if (t == u"Nerastovi"_s)
        return ShowCategory::Boars;
    return ShowCategory::None;
}

// Sows and first-farrowing sows share a table; their lines stay apart because TIP is part of the
// kOrder condition.
const data::TableDef *lineTable(ShowCategory category)
{
    switch (category) {
    case ShowCategory::Sows:
    case ShowCategory::FirstFarrowing:
        return &KZSTA_K::def();
    case ShowCategory::Gilts:
        return &KZSTA_NZ::def();
    case ShowCategory::Boars:
        return &KZSTA_N::def();
    case ShowCategory::None:
        break;
    }
    return nullptr;
}

// Gives access to numbered fields such as GOD1 to GOD6 by a name put together at run time. The
// function returned refers to `pig` and must not be used after the pig is gone.
PigField fieldsOf(const SVINJE &pig)
{
    return [&pig](const QString &name) {
        return data::fieldValue(SVINJE::def(), &pig, SVINJE::def().fieldIndex(name.toLatin1().constData()));
    };
}

// The highest slot with a year wins, whichever year it holds. With GOD1 = 2022, GOD2 = 2023 and
// the rest 0, slot 2 supplies the score, origin, fertility and class. Slot 0 in the result means
// no show.
LatestShow latestShow(const PigField &pig)
{
    for (int n = 6; n >= 1; --n)
        if (const QString k = QString::number(n); pig(u"GOD"_s + k).toInt() != 0)
            return {n, pig(u"EXT"_s + k).toDouble(), pig(u"POR"_s + k).toDouble(), pig(u"PROIZ"_s + k).toDouble(),
                    pig(u"KLASA"_s + k).toString()};
    return {0, pig(u"OCENAEXT"_s).toDouble(), 0, 0, pig(u"KLASA"_s).toString()};
}

// Starts from the pig's own score and lets each later show overwrite it, but a show scored 0 is
// passed over. With EXT1 = 4 and EXT2 = 0, both with a year, the result is 4, whereas latestShow
// would return the 0 of slot 2.
double exteriorScore(const PigField &pig)
{
    double score = pig(u"OCENAEXT"_s).toDouble();
    for (int n = 1; n <= 6; ++n)
        if (const double ext = pig(u"EXT%1"_s.arg(n)).toDouble(); pig(u"GOD%1"_s.arg(n)).toInt() != 0 && ext != 0)
            score = ext;
    return score;
}

// Takes one litter into the sow's totals. A weaning day of 0 marks a litter not yet weaned; its
// piglets are still added to the sum. `first` stays set once a litter numbered 1 has been seen,
// and the day is a maximum, so the order of calls does not matter.
void SowLitters::add(qint32 day, qint32 weaningDay, int bornAlive, int bornDead, int weanedPiglets, int number)
{
    ++litters;
    if (weaningDay != 0)
        ++weanedLitters;
    alive += bornAlive;
    dead += bornDead;
    weaned += weanedPiglets;
    last = std::max(last, day);
    first = first || number == 1;
}

// Both ends of the period count. The litters are added to what the map already holds, so a second
// call with the same map would count them twice.
data::Result readOwnersLitters(data::Session &session, const QString &owner, qint32 from, qint32 to,
                               const QString &tattoo, OwnersLitters &litters)
{
    data::Statement read(session, u"SELECT TETOVIRM, DATUM, DATUMZ, ZIVIH, MRTVIH, KOMZ, LEGLO FROM {SPRAS} WHERE "
                                  "SH_VLAM = :vlasnik AND DATUM >= :od AND DATUM <= :do"_s
                                      + (tattoo.isEmpty() ? QString() : u" AND TETOVIRM = :tetovir"_s)
                                      + u" ORDER BY TETOVIRM, DATUM"_s);
    read.bind({{u"vlasnik"_s, owner}, {u"od"_s, from}, {u"do"_s, to}, {u"tetovir"_s, tattoo}});
    if (data::Result r = read.exec(); !r)
        return r;
    // Tattoos that differ in letter case or outer blanks fall together under one key; littersOf
    // must fold its argument the same way.
    while (read.next())
        litters[read.value(0).toString().trimmed().toUpper()].add(read.value(1).toInt(), read.value(2).toInt(),
                                                                  read.value(3).toInt(), read.value(4).toInt(),
                                                                  read.value(5).toInt(), read.value(6).toInt());
    // The loop ends at the last row and on a read error alike, so the result has to be asked for
    // here.
    return read.readResult();
}

// The rows of a tattoo come oldest first and insert() replaces the entry before, so the last
// mating up to `day` remains. Without DATUM in the ORDER BY any of them could be the one left.
data::Result readLastMatings(data::Session &session, const QString &owner, qint32 day, const QString &tattoo,
                             LastMatings &matings)
{
    data::Statement m(session, u"SELECT TETOVIR_K, DATUM, TETOVIR_O FROM {PRIPUST} WHERE SH_V = :owner AND DATUM <= :day"_s
                                   + (tattoo.isEmpty() ? QString() : u" AND TETOVIR_K = :tattoo"_s)
                                   + u" ORDER BY TETOVIR_K, DATUM"_s);
    m.bind({{u"owner"_s, owner}, {u"day"_s, day}, {u"tattoo"_s, tattoo}});
    if (data::Result r = m.exec(); !r)
        return r;
    while (m.next())
        matings.insert(m.value(0).toString().trimmed().toUpper(), {m.value(1).toInt(), m.value(2).toString()});
    return m.readResult();
}

// A sow not in the map gets a default SowLitters, which the builders read as no litters.
SowLitters littersOf(const OwnersLitters &litters, const QString &tattoo)
{
    return litters.value(tattoo.trimmed().toUpper());
}

// A number is padded to three digits: "7" becomes "007" and "1234" stays as it is. A code that is
// not a number, such as "A7", or an empty one, is returned trimmed.
QString farmCode(const QString &ownersCode)
{
    bool number = false;
    const int code = ownersCode.trimmed().toInt(&number);
    return number ? u"%1"_s.arg(code, 3, 10, QChar(u'0')) : ownersCode.trimmed();
}

// The herd-book number comes first, unless it is blank or itself starts with RB; then `rb` is
// used. A missing prefix is added: "1234" gives "HB:1234", while "HB:1234" is kept. The prefix
// counts towards `width`, so with both widths 10 the number "1234567890" becomes "HB:1234567".
QString herdBookText(const QString &hbNumber, const QString &rb, int hbWidth, int width)
{
    const QString hb = cut(hbNumber, hbWidth);
    QString text;
    if (!hb.trimmed().isEmpty() && hb.left(2).toUpper() != u"RB"_s)
        text = hb.left(2).toUpper() == u"HB"_s ? hb : u"HB:"_s + rightTrimmed(hb);
    else
        text = rb.isEmpty() || rb.left(2).toUpper() == u"RB"_s ? rb : u"RB:"_s + rightTrimmed(rb);
    return cut(text, width);
}

PigShows::PigShows(data::Session &session) : m_session(session) {}

namespace {

// Describes to boarMatings which matings count: those of the owner's boars whose female is found
// in the register by owner and tattoo.
BoarCounting ownersBoarCounting(const data::Dialect &d, const QString &owner, qint32 matingsFrom, qint32 matingsTo,
                                qint32 littersFrom, qint32 littersTo, const QString &tattoo)
{
    BoarCounting c;
    c.matingsFrom = matingsFrom;
    c.matingsTo = matingsTo;
    c.littersFrom = littersFrom;
    c.littersTo = littersTo;
    c.matingJoins = u"JOIN {SVINJE} f ON %1 AND %2 "_s.arg(sameKey(d, u"f.SH_VLASNIKA"_s, u"p.SH_V"_s),
                                                            sameKey(d, u"f.TETOVIR"_s, u"p.TETOVIR_K"_s));
    // COALESCE keeps a mating with no control mark, for NULL NOT IN (...) is not true in SQL and
    // would drop the row.
    c.matingCondition = u"b.SH_VLASNIKA = :owner AND b.POL = 'M' AND COALESCE(p.KONTROLA, '') NOT IN ('n', 'N', '-')"_s
                        + (tattoo.isEmpty() ? QString() : u" AND b.TETOVIR = :tattoo"_s);
    c.values = {{u"owner"_s, owner}, {u"tattoo"_s, tattoo}};
    return c;
}

// A null QVariant marks a quotient that cannot be computed, which differs from a true 0.
QVariant quotientOrNull(double part, int whole, double factor = 1)
{
    return whole == 0 ? QVariant() : QVariant(part / whole * factor);
}

} // namespace

// The order is that of the line's fields from OSEM_K on. 20 matings with 15 litters, 150 born
// alive and 9 dead give 20, 15, 75 percent, 150, 9, 159, then 10, 0.6 and 10.6 a litter.
std::array<QVariant, 9> BoarGroup::figures() const
{
    return {matings, litters, quotientOrNull(litters, matings, 100), alive, dead, alive + dead,
            quotientOrNull(alive, litters), quotientOrNull(dead, litters), quotientOrNull(alive + dead, litters)};
}

// A boar is keyed by breeder and tattoo, not by owner. The bar keeps "1" with "23" apart from "12"
// with "3".
QString boarKey(const QVariant &breeder, const QVariant &tattoo)
{
    return breeder.toString().trimmed().toUpper() + u'|' + tattoo.toString().trimmed().toUpper();
}

// Matings and litters are read by two statements and meet in `groups` under boarKey, so a boar
// with only one of the two still gets an entry. The two periods are independent of each other.
data::Result readBoarGroups(data::Session &session, const QString &owner, qint32 matingsFrom, qint32 matingsTo,
                            qint32 littersFrom, qint32 littersTo, const QString &tattoo, BoarGroups &groups)
{
    const BoarCounting c =
        ownersBoarCounting(session.dialect(), owner, matingsFrom, matingsTo, littersFrom, littersTo, tattoo);
    data::Statement m(session, boarMatings(session.dialect(), c));
    bindBoarCounting(m, c);
    if (data::Result r = m.exec(); !r)
        return r;
    while (m.next()) {
        auto &g = groups[boarKey(m.value(u"ODG"_s), m.value(u"TET"_s))];
        g[0].matings = m.value(u"K_OSEM"_s).toInt();
        g[2].matings = m.value(u"UK_OSEM"_s).toInt();
        // The statement gives one partial count and the total; the rest, for group 1, comes by
        // subtraction.
        g[1].matings = g[2].matings - g[0].matings;
    }
    if (data::Result r = m.readResult(); !r)
        return r;
    // The sire as the register's key finds him: letter case and trailing blanks aside.
    const data::Dialect &d = session.dialect();
    // A litter counts as a first one when LEGLO is 1; a NULL number falls to the ELSE and so to
    // the others. COALESCE makes an unwritten piglet count add 0.
    data::Statement l(session, u"SELECT s.SH_VLAO, s.TETOVIRO, CASE WHEN s.LEGLO = 1 THEN 1 ELSE 0 END, COUNT(*), "
                               "SUM(COALESCE(s.ZIVIH, 0)), SUM(COALESCE(s.MRTVIH, 0)) FROM {SPRAS} s JOIN {SVINJE} b "
                               "ON %1 = %2 AND %3 = %4 WHERE b.SH_VLASNIKA = :owner AND "
                               "b.POL = 'M' AND s.DATUM >= :od AND s.DATUM <= :do"_s
                                   .arg(d.fold(u"b.SH_ODG"_s), d.fold(u"s.SH_VLAO"_s), d.fold(u"b.TETOVIR"_s),
                                        d.fold(u"s.TETOVIRO"_s))
                                   + (tattoo.isEmpty() ? QString() : u" AND b.TETOVIR = :tattoo"_s)
                                   + u" GROUP BY s.SH_VLAO, s.TETOVIRO, CASE WHEN s.LEGLO = 1 THEN 1 ELSE 0 END"_s);
    l.bind({{u"owner"_s, owner}, {u"od"_s, littersFrom}, {u"do"_s, littersTo}, {u"tattoo"_s, tattoo}});
    if (data::Result r = l.exec(); !r)
        return r;
    while (l.next()) {
        // Rows are added up and not assigned: the statement groups by the sire as spelled, so
        // "a12" and "A12" come as two rows that share one key.
        auto &g = groups[boarKey(l.value(0), l.value(1))];
        // Each row goes into its own group and into the total. Three first litters and five later
        // ones leave 3 in group 1, 5 in group 0 and 8 in group 2.
        for (int i : {l.value(2).toInt() == 1 ? 1 : 0, 2}) {
            g[size_t(i)].litters += l.value(3).toInt();
            g[size_t(i)].alive += l.value(4).toInt();
            g[size_t(i)].dead += l.value(5).toInt();
        }
    }
    return l.readResult();
}

namespace {

// A line form's fill: the owner's pig of `tattoo` and its litters or
// matings read, then `make` fills the form's line from them (the fields the
// intake does not fill, such as the remark and the teats, kept).
template<class Make>
bool fillFrom(data::Session &s, const KZNAL &o, const QString &tattoo, ShowCategory category, data::Result *r,
              Make make)
{
    SVINJE p;
    Intake in(s, o, tattoo);
    *r = {};
    // The period 0 to 0 is never read, since the three callers pass Sows, Gilts or Boars and not
    // FirstFarrowing. False with an ok `*r` means that the owner has no such pig.
    if (!findPig(s, o, in.only, &p, r) || !(*r = in.load(category, 0, 0)))
        return false;
    make(in, p);
    return r->ok();
}

} // namespace

ShowOutcome PigShows::takeIn(const KZNAL &o, qint32 from, qint32 to, const Progress &progress)
{
    ShowOutcome out;
    // An unknown type returns an outcome with no lines before any transaction starts.
    const ShowCategory category = showCategory(o.TIP);
    if (category == ShowCategory::None)
        return out;
    data::Session &s = m_session;
    // One transaction for the whole intake: the first error returned from the function ends it, so
    // an order is not left with part of its lines.
    out.result = data::Transaction::run(s, [&]() -> data::Result {
        Intake in(s, o);
        if (data::Result r = in.load(category, from, to); !r)
            return r;

        // A culled pig is still taken when it was culled on the show day or later. A pig with no
        // sex written counts as female, since COALESCE turns NULL into ''.
        data::Statement pigs(s, u"SELECT * FROM {SVINJE} WHERE SH_VLASNIKA = :owner AND RASA = :breed "
                                 "AND (COALESCE(STATUS, '') <> 'I' OR DATUM_I >= :day) AND "_s
                                    + (category == ShowCategory::Boars ? u"POL = 'M'"_s : u"COALESCE(POL, '') <> 'M'"_s)
                                    + u" ORDER BY UPPER(TETOVIR)"_s);
        pigs.bind({{u"owner"_s, o.SH_VLASNIKA}, {u"breed"_s, o.RASA}, {u"day"_s, o.DATUM}});
        if (data::Result r = pigs.exec(); !r)
            return r;
        // The pigs are read to the end before the first line is written, because building and
        // inserting a line runs further statements on the same session.
        std::vector<SVINJE> taken;
        while (pigs.next()) {
            SVINJE p;
            if (data::Result r = pigs.readInto(p); !r)
                return r;
            taken.push_back(std::move(p));
        }
        if (data::Result r = pigs.readResult(); !r)
            return r;

        for (const SVINJE &p : taken) {
            data::Result added;
            if (category == ShowCategory::Boars) {
                KZSTA_N line;
                QStringList blank;
                if (data::Result r = boarLine(in, p, line, &blank); !r)
                    return r;
                added = insertLine(s, line);
                // The update finds the line by its key, so it has to follow the insert. It runs on
                // the same session and so within this transaction.
                if (added)
                    added = PigShows(s).blankQuotients(o, line.TETOVIR, blank);
            } else if (category == ShowCategory::Gilts) {
                KZSTA_NZ line;
                // A pig that does not qualify is skipped without being an error and without being
                // counted.
                if (!giltLine(in, p, line, &added))
                    continue;
                if (added)
                    added = insertLine(s, line);
            } else {
                KZSTA_K line;
                if (!sowLine(in, p, category, line, &added))
                    continue;
                if (added)
                    added = insertLine(s, line);
            }
            if (!added)
                return added;
            ++out.lines;
            if (progress)
                progress(out.lines);
        }
        return data::Result();
    });
    // The lines counted before the failure were not kept.
    if (!out.ok())
        out.lines = 0;
    return out;
}

// Loaded as Sows even for a first-farrowing order: a form has no period to give, and the intake
// tests are switched off by the last argument.
bool PigShows::fillLine(const KZNAL &o, const QString &tattoo, KZSTA_K &line, data::Result *r)
{
    return fillFrom(m_session, o, tattoo, ShowCategory::Sows, r,
                    [&](Intake &in, const SVINJE &p) { sowLine(in, p, showCategory(o.TIP), line, r, false); });
}

bool PigShows::fillLine(const KZNAL &o, const QString &tattoo, KZSTA_NZ &line, data::Result *r)
{
    return fillFrom(m_session, o, tattoo, ShowCategory::Gilts, r, [&](Intake &in, const SVINJE &p) {
        in.litters.clear();   // the form fills whatever her litters
        giltLine(in, p, line, r);
    });
}

bool PigShows::fillLine(const KZNAL &o, const QString &tattoo, KZSTA_N &line, data::Result *r, QStringList *blank)
{
    return fillFrom(m_session, o, tattoo, ShowCategory::Boars, r, [&](Intake &in, const SVINJE &p) {
        QStringList quotients;
        *r = boarLine(in, p, line, &quotients);
        // Replaces what the caller's list held, unlike boarLine, which appends. A null `blank`
        // means the caller does not need the names.
        if (blank)
            *blank = quotients;
    });
}

// `blank` holds finished assignments such as "X = NULL", joined here into one SET. An empty list
// has to return early, for a SET with nothing in it is not valid SQL.
data::Result PigShows::blankQuotients(const KZNAL &o, const QString &tattoo, const QStringList &blank)
{
    if (blank.isEmpty())
        return {};
    data::Statement nulls(m_session, u"UPDATE {KZSTA_N} SET "_s + blank.join(u", "_s) + kOrder + u" AND TETOVIR = :tattoo"_s);
    bindOrder(nulls, o);
    nulls.bind(u"tattoo"_s, tattoo);
    return nulls.exec();
}

// Callers that pass no `result` cannot tell a failed read from a missing pig.
bool PigShows::ownersPig(const KZNAL &o, const QString &tattoo, SVINJE *pig, data::Result *result)
{
    data::Result r;
    const bool found = findPig(m_session, o, tattoo, pig, &r);
    if (result)
        *result = r;
    return found;
}

// 0 stands for an unknown owner, an owner without a known place and a failed read alike.
int PigShows::ownersOffice(const KZNAL &o)
{
    data::Statement place(m_session, u"SELECT m.SH_SLUZBE FROM {VLASNICI} v JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA "
                                     "WHERE v.SH_VLASNIKA = :owner"_s);
    place.bind(u"owner"_s, o.SH_VLASNIKA);
    return place.exec() && place.next() ? place.value(0).toInt() : 0;
}

// False also when the order is not stored or cannot be read.
bool PigShows::finished(const KZNAL &o)
{
    data::Statement st(m_session, u"SELECT GOTOV FROM {KZNAL}"_s + kOrder);
    bindOrder(st, o);
    return st.exec() && st.next() && st.value(0).toInt() == 1;
}

namespace {

// The closing's work inside its transaction (PigShows::close).
data::Result closeLines(data::Session &s, const KZNAL &o, ShowCategory category, const PigShows::Progress &progress,
                        ShowOutcome &out)
{
    const bool sows = category == ShowCategory::Sows || category == ShowCategory::FirstFarrowing;
    const bool boars = category == ShowCategory::Boars;
    const QString table = categoryLabel(category);
    // The gilts' statement selects constants for class and fertility, so columns 5 and 6 can be
    // read the same way for each table.
    data::Statement lines(s, u"SELECT SH_VLASNIKA, TETOVIR, IDBROJ, OCENA_EXT, POREKLO, "_s
                                 + (category == ShowCategory::Gilts ? u"'' AS KLASA, 0 AS PLODNOST"_s : u"KLASA, PLODNOST"_s)
                                 + u" FROM "_s + table + kOrder + u" ORDER BY UPPER(TETOVIR), TETOVIR"_s);
    bindOrder(lines, o);
    if (data::Result r = lines.exec(); !r)
        return r;
    struct Line { QString owner, tattoo, id, klass; double ext = 0, origin = 0, fertility = 0; };
    // Collected first because the loop below updates the very table these rows come from.
    std::vector<Line> all;
    while (lines.next())
        all.push_back({lines.value(0).toString(), lines.value(1).toString(), lines.value(2).toString(),
                       lines.value(5).toString(), lines.value(3).toDouble(), lines.value(4).toDouble(),
                       lines.value(6).toDouble()});
    if (data::Result r = lines.readResult(); !r)
        return r;

    // These statements are prepared once and bound anew for each line; the update of the pig is
    // built in the loop because its SET varies.
    data::Statement number(s, u"UPDATE "_s + table + u" SET REDBR = :number"_s + kOrder + u" AND TETOVIR = :tattoo"_s);
    data::Statement pig(s, u"SELECT GOD1, GOD2, GOD3, GOD4, GOD5, GOD6 FROM {SVINJE} "
                           "WHERE SH_VLASNIKA = :owner AND TETOVIR = :tattoo"_s);
    data::Statement grade(s, u"SELECT 1 FROM {OCENES} WHERE ID = :id AND GOD = :year"_s);
    const QString gradeSet = u"DATUMSMOTRE = :day, RBSMOTRA = :number, POREKLO = :origin, EKSTERIJER = :ext"_s
                             + (category == ShowCategory::Gilts ? QString() : u", KLASA = :class"_s);
    data::Statement gradeUpdate(s, u"UPDATE {OCENES} SET "_s + gradeSet + u" WHERE ID = :id AND GOD = :year"_s);
    data::Statement gradeInsert(s, u"INSERT INTO {OCENES} (ID, MB, GOD, DATUMSMOTRE, RBSMOTRA, POREKLO, EKSTERIJER, "
                                   "PROIZVODNJA, KLASA) VALUES (:id, '', :year, :day, :number, :origin, :ext, 0, :class)"_s);
    int n = 0;
    for (const Line &l : all) {
        // Catalogue numbers run from 1 without gaps in the order of the tattoos.
        ++n;
        bindOrder(number, o);
        number.bind({{u"number"_s, n}, {u"tattoo"_s, l.tattoo}});
        if (data::Result r = number.exec(); !r)
            return r;

        pig.bind({{u"owner"_s, l.owner}, {u"tattoo"_s, l.tattoo}});
        if (data::Result r = pig.exec(); !r)
            return r;
        // A line whose pig is no longer in the register skips the slots but still gets its number
        // and its row in OCENES.
        if (pig.next()) {
            int slot = 0;
            // The first slot that is empty or already holds this year is used. With 2022 and 2023
            // in slots 1 and 2, a 2024 show goes to slot 3, and another 2023 show would overwrite
            // slot 2.
            for (int i = 1; i <= 6 && slot == 0; ++i)
                if (const int y = pig.value(i - 1).toInt(); y == 0 || y == o.GODINA)
                    slot = i;
            // Six slots taken by other years: nothing is written on the pig, and its tattoo is
            // reported in the outcome. The closing goes on.
            if (slot == 0) {
                out.unslotted << l.tattoo;
            } else {
                const QString k = QString::number(slot);
                QStringList set{u"GOD"_s + k + u" = :year"_s, u"RBSMOTRA"_s + k + u" = :number"_s,
                                u"EXT"_s + k + u" = :ext"_s};
                if (sows || boars)
                    set << u"KLASA"_s + k + u" = :class"_s;
                if (boars)
                    set << u"POR"_s + k + u" = :origin"_s << u"PROIZ"_s + k + u" = :fertility"_s;
                // A score of 0 is written to the show's slot but does not replace the pig's
                // current score.
                if (l.ext != 0)
                    set << u"OCENAEXT = :ext"_s;
                // In the same way a blank class goes into the slot and leaves the pig's own class
                // alone.
                if ((sows || boars) && !l.klass.trimmed().isEmpty())
                    set << u"KLASA = :class"_s;
                data::Statement write(s, u"UPDATE {SVINJE} SET "_s + set.join(u", "_s)
                                             + u" WHERE SH_VLASNIKA = :owner AND TETOVIR = :tattoo"_s);
                write.bind({{u"year"_s, o.GODINA}, {u"number"_s, n}, {u"ext"_s, l.ext}, {u"class"_s, l.klass},
                            {u"origin"_s, l.origin}, {u"fertility"_s, l.fertility}, {u"owner"_s, l.owner},
                            {u"tattoo"_s, l.tattoo}});
                if (data::Result r = write.exec(); !r)
                    return r;
            }
        }

        grade.bind({{u"id"_s, l.id}, {u"year"_s, o.GODINA}});
        if (data::Result r = grade.exec(); !r)
            return r;
        // One row for an ID and year: an existing one is updated, so it is not doubled by another
        // show in that year.
        data::Statement &g = grade.next() ? gradeUpdate : gradeInsert;
        g.bind({{u"id"_s, l.id}, {u"year"_s, o.GODINA}, {u"day"_s, o.DATUM}, {u"number"_s, n},
                {u"origin"_s, l.origin}, {u"ext"_s, l.ext}});
        g.bind(u"class"_s, &g == &gradeInsert && category == ShowCategory::Gilts ? QString() : l.klass);
        if (data::Result r = g.exec(); !r)
            return r;
        if (progress)
            progress(n);
    }
    // The mark goes in last and in the same transaction, so a closing that fails on the way leaves
    // the order open to be closed again.
    data::Statement done(s, u"UPDATE {KZNAL} SET GOTOV = 1"_s + kOrder);
    bindOrder(done, o);
    out.lines = n;
    return done.exec();
}

} // namespace

ShowOutcome PigShows::close(const KZNAL &o, const Progress &progress)
{
    ShowOutcome out;
    const ShowCategory category = showCategory(o.TIP);
    // An order already finished returns an empty outcome, which keeps its numbers and the pigs'
    // slots from being written twice.
    if (category == ShowCategory::None || finished(o))
        return out;
    data::Session &s = m_session;
    out.result = data::Transaction::run(s, [&]() -> data::Result { return closeLines(s, o, category, progress, out); });
    if (!out.ok()) {
        out.lines = 0;
        // The slots were not written either, so the list of pigs without one no longer says
        // anything.
        out.unslotted.clear();
    }
    return out;
}

// Removes the lines alone; the count stored in UKUPNO is not touched and needs storeLineCount.
data::Result PigShows::deleteLines(const KZNAL &o)
{
    const QString table = categoryLabel(showCategory(o.TIP));
    if (table.isEmpty())
        return {};
    data::Statement st(m_session, u"DELETE FROM "_s + table + kOrder);
    bindOrder(st, o);
    return st.execInTransaction();
}

// -1 reports a failed read, so it is not mistaken for an order without lines, which gives 0.
int PigShows::lineCount(const KZNAL &o)
{
    const QString table = categoryLabel(showCategory(o.TIP));
    if (table.isEmpty())
        return 0;
    data::Statement st(m_session, u"SELECT COUNT(*) FROM "_s + table + kOrder);
    bindOrder(st, o);
    return st.exec() && st.next() ? st.value(0).toInt() : -1;
}

data::Result PigShows::storeLineCount(const KZNAL &o)
{
    const QString table = categoryLabel(showCategory(o.TIP));
    if (table.isEmpty())
        return data::Result();
    // kOrder stands twice: inside the brackets its columns are those of the line table, outside
    // those of KZNAL. Counting within the update spares a separate read.
    data::Statement st(m_session, u"UPDATE {KZNAL} SET UKUPNO = (SELECT COUNT(*) FROM "_s + table + kOrder + u")"_s
                                      + kOrder);
    bindOrder(st, o);
    return st.exec();
}

// For a caller that already knows the number; it is stored as given, without a count and for any
// type of order.
data::Result PigShows::storeLineCount(const KZNAL &o, int lines)
{
    data::Statement st(m_session, u"UPDATE {KZNAL} SET UKUPNO = :lines"_s + kOrder);
    bindOrder(st, o);
    st.bind(u"lines"_s, lines);
    return st.exec();
}

} // namespace svinje
