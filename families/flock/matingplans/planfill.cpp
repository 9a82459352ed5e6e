/*
 * Finds females that can be put to a period's male and writes them as planned rows of that period.
 * There are two ways: fillSelection puts candidates into the work table unmarked, and writeMarked
 * later plans those whose mark has become 1, or takeAll plans the eligible females directly in one
 * statement. copyPeriod instead carries the lines of one of the male's periods over to another.
 * None of them writes a row in {$periods}. The read helpers share one Result for failures and keep
 * the first one, so a caller can do several reads and check once.
 */
#include "planfill.h"

#include "pairkinship.h"
#include "planyear.h"
#include "plansql.h"

#include "families/flock/calvings/kinship.h"
#include "families/flock/registry/flockprofile.h"

#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace flock::matingplans {
using namespace ::common;

using Internal::planExec;
using Internal::planSql;

namespace {

// These names are the placeholders of the insertions in takeAll, writeMarked and copyPeriod, so
// renaming one means changing their SQL as well.
QVariantMap periodValues(const Period &p)
{
    return {{QStringLiteral("male"), p.male.trimmed()}, {QStringLiteral("year"), p.year},
            {QStringLiteral("quarter"), p.quarter},     {QStringLiteral("from"), p.from},
            {QStringLiteral("to"), p.to},               {QStringLiteral("owner"), p.owner.trimmed()}};
}

struct Male
{
    QString tattoo, breed;
    KinshipPedigree pedigree;
};

// The failure pointer is dereferenced without a test, so callers have to pass one, unlike in
// latestPairing and latestBirth, where it may be null.
Male maleOf(data::Session &s, const MatingPlanProfile &p, const QString &id, data::Result *failed)
{
    Male m;
    m.pedigree = pedigreeOf(s, p, id, &m.tattoo, failed);
    data::Result read;
    m.breed = data::scalar(s, planSql(p, QStringLiteral("SELECT $aBreed FROM {$animals} WHERE $aId = :id")),
                           {{QStringLiteral("id"), id.trimmed()}}, &read)
                  .toString();
    // A Result is true while nothing has failed, so this stores the breed's failure only if the
    // pedigree did not fail before it.
    if (!read && *failed)
        *failed = read;
    return m;
}

// The owner's living females of the male's breed older than `limit` days on the from-day.
const char *kEligible = "FROM {$animals} WHERE $aOwner = :owner AND COALESCE($aSex, '') <> :sex"
                        " AND $aCulled = 0 AND $aBirth < :born AND $aBreed = :breed";

} // namespace

// The descending order makes the first row the latest pairing; on the same from-day the higher
// male identifier comes first. A female without planned rows gives a default LatestPairing, which
// is not a failure.
LatestPairing latestPairing(data::Session &s, const MatingPlanProfile &p, const QString &female, data::Result *failed)
{
    data::Statement st(s, planSql(p, QStringLiteral("SELECT $sMale, $sFrom FROM {$planned} WHERE $sFemale = :f"
                                                    " ORDER BY $sFrom DESC, $sMale DESC")));
    st.bind(QStringLiteral("f"), female.trimmed());
    LatestPairing out;
    data::Result read = st.exec();
    // No row can mean the end of the data or a broken read, and only readResult tells them apart.
    const bool found = read && st.next();
    if (found)
        out = {st.value(0).toString(), st.value(1).toInt()};
    else if (read)
        read = st.readResult();
    if (!read && failed && *failed)
        *failed = read;
    return out;
}

// Births are looked up by owner and dam's tattoo, not by the female's identifier. Without a birth
// MAX gives NULL, which toInt turns into 0.
qint32 latestBirth(data::Session &s, const MatingPlanProfile &p, const QString &owner, const QString &tattoo,
                   data::Result *failed)
{
    data::Result read;
    const qint32 day =
        data::scalar(s, planSql(p, QStringLiteral("SELECT MAX($bDay) FROM {$births} WHERE $bOwner = :o AND $bDamTattoo = :t")),
                     {{QStringLiteral("o"), owner.trimmed()}, {QStringLiteral("t"), tattoo.trimmed()}}, &read)
            .toInt();
    if (!read && failed && *failed)
        *failed = read;
    return day;
}

// Only the from-day of the latest pairing counts. For a period from day 100 to 190, a pairing from
// day 120 with another male gives true; one from day 95, or one with the same male written in
// other letter case, gives false.
bool pairedElsewhere(const LatestPairing &latest, const Period &period)
{
    return latest.from >= period.from && latest.from <= period.to
           && latest.male.trimmed().compare(period.male.trimmed(), Qt::CaseInsensitive) != 0;
}

// Candidates pass three tests: the SQL checks owner, sex, breed and age, then come kinship and the
// latest pairing. An error part way leaves the rows inserted so far in the work table, which stays
// in place after success too, for markedCount and writeMarked.
data::Result fillSelection(data::Session &s, const MatingPlanProfile &p, const Period &period,
                           const std::function<void(int)> &found)
{
    data::TableAccess &work = s.access(*p.work);
    s.setName(data::NameVar{p.work->nameVariable}, p.selectionTable);
    work.close();
    (void)work.drop();
    if (data::Result r = work.open(); !r)
        return r;
    data::Result failed;
    const Male male = maleOf(s, p, period.male, &failed);
    if (!failed)
        return failed;
    const int limit = ageLimit(male.breed, p.youngBreedPrefix, p.youngBreedAge, p.age);
    struct Female { QString id, tattoo, owner; qint32 born; };
    // The females are read into a list first, and the block ends their statement before the loop
    // runs further queries and insertions on the same session.
    QList<Female> females;
    {
        data::Statement st(s, planSql(p, QStringLiteral("SELECT $aId, $aTattoo, $aOwner, $aBirth ") + QLatin1String(kEligible)
                                             + QStringLiteral(" ORDER BY $aOwner, $aTattoo")));
        // The birth day must lie before this bound: with a from-day of 1000 and a limit of 200, a
        // female born on day 799 is taken and one born on day 800 is not.
        st.bind({{QStringLiteral("owner"), period.owner.trimmed()}, {QStringLiteral("sex"), p.flock->male},
                 {QStringLiteral("born"), period.from - limit}, {QStringLiteral("breed"), male.breed.trimmed()}});
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            females.append({st.value(0).toString(), st.value(1).toString(), st.value(2).toString(), st.value(3).toInt()});
        if (data::Result r = st.readResult(); !r)
            return r;
    }
    const QString insert = planSql(p, QStringLiteral("INSERT INTO {$work} ($wMark, $wId, $wTattoo, $wCategory, $wHerdbook,"
                                                     " $wRegister, $wShow, $wMale, $wDay, $wLast)"
                                                     " VALUES (0, :id, :tattoo, '', '', '', :born, :male, :day, :last)"));
    int count = 0;
    for (const Female &f : females) {
        const KinshipPedigree pedigree = pedigreeOf(s, p, f.id, nullptr, &failed);
        const LatestPairing latest = latestPairing(s, p, f.id, &failed);
        const qint32 lastBirth = latestBirth(s, p, f.owner, f.tattoo, &failed);
        // One check covers the three reads above, and it comes before their values are used, so a
        // failed read is not mistaken for a missing pairing or birth.
        if (!failed)
            return failed;
        if (pairKinship(male.tattoo, male.pedigree, pedigree) != QLatin1String("OK"))
            continue;
        if (pairedElsewhere(latest, period))
            continue;
        // The mark starts at 0, so nothing is chosen yet. $wShow receives the birth day, and
        // $wMale and $wDay the latest pairing.
        if (data::Result r = data::exec(s, insert, {{QStringLiteral("id"), f.id}, {QStringLiteral("tattoo"), f.tattoo},
                                                   {QStringLiteral("born"), f.born}, {QStringLiteral("male"), latest.male},
                                                   {QStringLiteral("day"), latest.from}, {QStringLiteral("last"), lastBirth}});
            !r)
            return r;
        // The callback gets the running number of females inserted, not of those examined.
        if (found)
            found(++count);
    }
    return {};
}

// With marks of 0 and 1 the sum is the number of chosen females: 0, 1, 1 gives 2. An empty table
// sums to NULL and so counts as 0.
int markedCount(data::Session &s, const MatingPlanProfile &p, data::Result *failed)
{
    return data::scalar(s, planSql(p, QStringLiteral("SELECT SUM($wMark) FROM {$work}")), {}, failed).toInt();
}

// Works without the work table; the male is read for his breed, and rows is handed to planExec.
data::Result takeAll(data::Session &s, const MatingPlanProfile &p, const Period &period, int *rows)
{
    data::Result failed;
    const Male male = maleOf(s, p, period.male, &failed);
    if (!failed)
        return failed;
    QVariantMap values = periodValues(period);
    // The look-back day limits which of her periods are compared by their from-day: with a
    // from-day of 1000 and a look-back of 150, those from day 850 on.
    values.insert(QVariantMap{{QStringLiteral("sex"), p.flock->male}, {QStringLiteral("born"), period.from - p.age},
                   {QStringLiteral("breed"), male.breed.trimmed()}, {QStringLiteral("back"), period.from - p.overlapLookBack}});
    // Her periods from the look-back day on overlap the new one when their
    // male's period starts or ends inside it; a period without its male's row
    // is passed over. The keys' own refusals are left out beforehand.
    QString sql = QStringLiteral(
        "INSERT INTO {$planned} ($sMale, $sYear, $sQuarter, $sFrom, $sFemale, $sOwner, $sTattoo, $sNote)"
        " SELECT :male, :year, :quarter, :from, a.$aId, a.$aOwner, a.$aTattoo, '' FROM {$animals} a"
        " WHERE a.$aOwner = :owner AND COALESCE(a.$aSex, '') <> :sex AND a.$aCulled = 0 AND a.$aBirth < :born"
        " AND a.$aBreed = :breed"
        " AND NOT EXISTS (SELECT 1 FROM {$planned} s JOIN {$periods} n ON n.$pMale = s.$sMale AND n.$pYear = s.$sYear"
        " AND n.$pQuarter = s.$sQuarter AND n.$pFrom = s.$sFrom WHERE s.$sFemale = a.$aId AND s.$sFrom >= :back"
        " AND ((n.$pFrom >= :from AND n.$pFrom <= :to) OR (n.$pTo >= :from AND n.$pTo <= :to)))"
        " AND NOT EXISTS (SELECT 1 FROM {$planned} k WHERE k.$sFemale = a.$aId AND k.$sFrom = :from)");
    return planExec(s, p, sql, values, rows);
}

// The work table must still be the one from fillSelection. Its name is a session variable that
// fillUnplanned and createFromBirths set as well, and fillUnplanned gives its rows mark 1. The
// empty note keeps these rows apart from the ones marked "#", which a later creation deletes.
data::Result writeMarked(data::Session &s, const MatingPlanProfile &p, const Period &period)
{
    return planExec(s, p,
                    QStringLiteral("INSERT INTO {$planned} ($sMale, $sYear, $sQuarter, $sFrom, $sFemale, $sOwner, $sTattoo, $sNote)"
                                   " SELECT :male, :year, :quarter, :from, $wId, :owner, $wTattoo, '' FROM {$work} WHERE $wMark = 1"),
                    periodValues(period));
}

// The period passed in is the target, while year, quarter and from name the source; the male is
// the same in both. Owner, tattoo and note come from the source line, so a line marked "#" stays
// marked.
data::Result copyPeriod(data::Session &s, const MatingPlanProfile &p, const Period &period, int year, int quarter,
                        qint32 from)
{
    QVariantMap values = periodValues(period);
    values.insert(QVariantMap{{QStringLiteral("ky"), year}, {QStringLiteral("kq"), quarter}, {QStringLiteral("kf"), from}});
    return planExec(s, p,
                    QStringLiteral("INSERT INTO {$planned} ($sMale, $sYear, $sQuarter, $sFrom, $sFemale, $sOwner, $sTattoo, $sNote)"
                                   " SELECT c.$sMale, :year, :quarter, :from, c.$sFemale, c.$sOwner, c.$sTattoo, c.$sNote"
                                   " FROM {$planned} c"
                                   " WHERE c.$sMale = :male AND c.$sYear = :ky AND c.$sQuarter = :kq AND c.$sFrom = :kf"
                                   // A living goat of the line's owner and tattoo, however many share them:
                                   // each line is copied once.
                                   " AND EXISTS (SELECT 1 FROM {$animals} a WHERE a.$aOwner = c.$sOwner"
                                   " AND a.$aTattoo = c.$sTattoo AND a.$aCulled = 0)"),
                    values);
}

} // namespace flock::matingplans
