/*
 * Holds the rules of the litter form: which mating a farrowing belongs to, what deserves a
 * warning, what is refused, and how tattoos and days to weaning are worked out. Some functions
 * read the database and fall back to "nothing found" or 0 when it cannot be read. The rest are
 * pure and work on day numbers, where 0 means that no date was entered. Those ending in Refusal
 * return the text for the user, and the ones that check their values return an empty text to
 * accept them.
 */
#include "litterrules.h"

#include "svinje_dict/tables/MESTA.h"
#include "svinje_dict/tables/PRIPUST.h"
#include "svinje_dict/tables/SPRAS.h"
#include "svinje_dict/tables/VLASNICI.h"

#include "common/birthregister/birthregister.h"

#include "platform/core/picture.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

using namespace Qt::StringLiterals;

namespace svinje {

namespace {

// The days before a farrowing its mating may lie: from the first, up to the last.
constexpr int kMatingFrom = 125;
// Both ends count: for a farrowing on day 80000 the mating may lie from 79875 to 79900.
constexpr int kMatingUntil = 100;

} // namespace

// A table that does not open, a failed read and a sow without a fitting mating all give `found`
// false, so the caller cannot tell them apart.
LitterMating litterMating(data::Session &session, const QString &owner, const QString &sow, qint32 farrowing)
{
    LitterMating out;
    if (!session.access<PRIPUST>().open())
        return out;
    // The first mating on or after the window's start; later ones are not looked at.
    QVariantMap values{{u"owner"_s, owner.trimmed()}, {u"sow"_s, sow.trimmed()}, {u"from"_s, farrowing - kMatingFrom}};
    const QVariant first = data::scalar(session, u"SELECT MIN(DATUM) FROM {PRIPUST} "
                                                 "WHERE SH_V = :owner AND TETOVIR_K = :sow AND DATUM >= :from"_s,
                                        values);
    // MIN over no rows is NULL, hence the first test. For a farrowing on 80000, matings on 79880
    // and 79890 give 79880; a single one on 79950 is past 79900 and gives none.
    if (first.isNull() || first.toInt() > farrowing - kMatingUntil)
        return out;
    const qint32 day = first.toInt();
    values.insert(u"day"_s, day);
    data::Statement st(session, u"SELECT SH_O, TETOVIR_O FROM {PRIPUST} "
                                "WHERE SH_V = :owner AND TETOVIR_K = :sow AND DATUM = :day"_s);
    st.bind(values);
    if (!st.exec() || !st.next())
        return out;
    out = {.found = true, .day = day, .breeder = st.value(0).toString().trimmed(), .boar = st.value(1).toString().trimmed()};
    return out;
}

// 110 and 120 days pass, 109 and 121 warn. This is narrower than the window of `litterMating`, so
// a mating found there, say 105 days back, can still be warned about.
bool gestationWarned(int days)
{
    return days < 110 || days > 120;
}

// MAX over no litters is NULL and reads as 0, which `intervalWarned` takes as no earlier litter.
qint32 lastLitterDay(data::Session &session, const QString &owner, const QString &sow)
{
    if (!session.access<SPRAS>().open())
        return 0;
    return data::scalar(session, u"SELECT MAX(DATUM) FROM {SPRAS} WHERE SH_VLAM = :owner AND TETOVIRM = :sow"_s,
                        {{u"owner"_s, owner.trimmed()}, {u"sow"_s, sow.trimmed()}})
        .toInt();
}

// 139 days warn and 140 do not. A farrowing dated before the last litter gives a negative
// difference and so warns too.
bool intervalWarned(qint32 farrowing, qint32 lastLitter)
{
    return lastLitter != 0 && farrowing - lastLitter < 140;
}

// The females follow the males without a gap: from 101, 5 males and 4 females get 101 to 105 and
// 106 to 109. A count of 0 gives a range whose end is one below its start.
TattooRanges tattooRanges(qint32 firstMale, int males, int females)
{
    TattooRanges r;
    r.maleFrom = firstMale;
    r.maleTo = firstMale + males - 1;
    r.femaleFrom = firstMale + males;
    r.femaleTo = r.femaleFrom + females - 1;
    return r;
}

QString boarNotFoundRefusal(const QString &tattoo, const QString &breeder, const QString &sowOwner)
{
    const QString where = breeder.trimmed().isEmpty()
                              ? QStringLiteral("među nerastima vlasnika krmače „%1“").arg(sowOwner.trimmed())
                              : QStringLiteral("među nerastima odgajivača „%1“").arg(breeder.trimmed());
    // Both values go into one `arg` call, so a percent sign typed in the tattoo is not taken for
    // the next placeholder.
    return QStringLiteral("TETOVIR: nerast „%1“ nije nađen %2. Nerast se traži po odgajivaču i tetoviru: upišite u "
                          "ODGAJIAVAČ šifru odgajivača nerasta, kako je upisana u formi svinje pod „Odgajivač“, ili "
                          "ga izaberite dugmetom „...“ pored tetovira.")
        .arg(tattoo.trimmed(), where);
}

// Only too many is refused, since the sexes may be recorded in part: of 9 born alive, 4 and 4
// pass, 5 and 5 do not.
QString litterCountsRefusal(int bornAlive, int males, int females)
{
    if (males + females <= bornAlive)
        return QString();
    return QStringLiteral("Muških (%1) i ženskih (%2) je zajedno više od živorođenih (%3). Ispravite broj muških, "
                          "ženskih ili živorođenih.")
        .arg(males)
        .arg(females)
        .arg(bornAlive);
}

// A typed number wins over the dates. Otherwise farrowing on 80000 and weaning on 80028 give 28; a
// weaning before the farrowing gives 0 rather than a negative number, and `weaningRefusal` has the
// words for it.
int daysToWeaning(int typed, qint32 farrowing, qint32 weaning)
{
    if (typed != 0 || weaning == 0)
        return typed;
    return weaning >= farrowing ? weaning - farrowing : 0;
}

QString weaningRefusal(qint32 farrowing, qint32 weaning)
{
    if (weaning == 0 || weaning >= farrowing)
        return QString();
    const core::Picture &day = core::Picture::cached(u"@d6."_s);
    return u"Datum zalučenja (%1) je pre datuma prašenja (%2). Ispravite datum zalučenja ili prašenja."_s.arg(
        day.format(weaning), day.format(farrowing));
}

// The same day is refused here, while `weaningRefusal` accepts it. A missing date on either side
// leaves nothing to compare.
QString matingRefusal(qint32 farrowing, qint32 mating, bool second)
{
    if (mating == 0 || farrowing == 0 || mating < farrowing)
        return QString();
    const core::Picture &day = core::Picture::cached(u"@d6."_s);
    const QString what = second ? u"Drugi pripust"_s : u"Datum pripusta"_s;
    const QString fix = second ? u"drugi pripust"_s : u"datum pripusta"_s;
    return u"%1 (%2) nije pre datuma prašenja (%3). Ispravite %4 ili datum prašenja."_s.arg(
        what, day.format(mating), day.format(farrowing), fix);
}

// An owner with POSEBANREG 1 has a book of his own, under his own code. Otherwise the regional
// office of his place decides, and it stays 0 when the owner, his place or the tables cannot be
// read.
QString litterBook(data::Session &session, const QString &owner)
{
    int service = 0;
    if (session.access<VLASNICI>().open() && session.access<MESTA>().open()) {
        data::Statement st(session, u"SELECT o.POSEBANREG, p.SH_SLUZBE FROM {VLASNICI} o "
                                    "LEFT JOIN {MESTA} p ON p.SH_MESTA = o.SH_MESTA WHERE o.SH_VLASNIKA = :owner"_s);
        st.bind(u"owner"_s, owner.trimmed());
        if (st.exec() && st.next()) {
            if (st.value(0).toInt() == 1)
                return owner.trimmed();
            service = st.value(1).toInt();
        }
    }
    return common::birthregister::bookCode(u"RP"_s, service);
}

// Left to the birth register's shared rule, as the book code is, so that a change there reaches
// the litters too.
int litterYear(qint32 day)
{
    return common::birthregister::livestockYear(day);
}

} // namespace svinje
