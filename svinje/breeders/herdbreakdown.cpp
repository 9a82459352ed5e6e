// The breeders list with the herd's breakdown in one grouped statement: the
// owner's living animals by category, and the young stock of his females
// gathered per dam and joined to her.

#include "herdbreakdown.h"

#include "common/breeders/statements_p.h"
#include "common/roles/rolemap.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

using namespace Qt::StringLiterals;

namespace svinje {

// Gathers every needed member that is empty, so one message can name them all. The work table's
// count columns and owners.inactive are not asked for, because the fill leaves their part of the
// statement out when they are empty.
QStringList missingRoles(const HerdBreakdownProfile &p)
{
    common::RoleCheck check;
#define HB_ROLE(member) HERDBOOK_ROLE(p, member)
    check.need({HB_ROLE(work.table), HB_ROLE(work.owner), HB_ROLE(animals.table), HB_ROLE(animals.owner),
                HB_ROLE(animals.tattoo), HB_ROLE(animals.sex), HB_ROLE(animals.breed), HB_ROLE(animals.herdBook),
                HB_ROLE(animals.registerNumber), HB_ROLE(animals.status), HB_ROLE(births.table), HB_ROLE(births.owner),
                HB_ROLE(births.tattoo), HB_ROLE(tested.table), HB_ROLE(tested.damOwner), HB_ROLE(tested.damTattoo),
                HB_ROLE(tested.day), HB_ROLE(tested.tattoo), HB_ROLE(tested.sex), HB_ROLE(tested.sireBreed),
                HB_ROLE(tested.damBreed), HB_ROLE(owners.table), HB_ROLE(owners.code), HB_ROLE(male),
                HB_ROLE(culledStatus), HB_ROLE(blankNumber), HB_ROLE(markedPrefix)});
#undef HB_ROLE
    return check.missing;
}

// Table and column names from the profile go into the SQL text as they stand, so they must be
// valid names; the breed, the marks and the first day are bound as values.
common::breeders::FillOutcome fillHerdBreakdown(data::Session &session, const HerdBreakdownProfile &p, const QString &breed,
                                  qint32 day)
{
    // Comes before the remake, so an incomplete profile leaves the existing work table untouched.
    if (const QStringList missing = missingRoles(p); !missing.isEmpty())
        return {data::Error(data::BackEndError, u"The breeders profile leaves empty: %1."_s.arg(missing.join(u", "_s))), 'A'};
    if (data::Result r = common::breeders::Internal::remakeTable(session, p.work.table); !r)
        return {r, 'A'};
    if (data::Result r = common::breeders::Internal::openTables(session, {p.animals.table, p.owners.table, p.births.table, p.tested.table});
        !r)
        return {r, 'A'};
    const HerdBreakdownProfile::Animals &a = p.animals;
    const HerdBreakdownProfile::Tested &t = p.tested;
    const HerdBreakdownProfile::Work &w = p.work;
    const data::Dialect &dialect = session.dialect();
    const QString oneBreed = breed.trimmed();
    // Makes NULL and empty the same, so a comparison is true or false and never unknown, and its
    // NOT can be relied on to give the opposite.
    const auto text = [](const QString &alias, const QString &column) { return u"COALESCE(%1.%2, '')"_s.arg(alias, column); };
    const QString book = text(u"g"_s, a.herdBook);
    const QString reg = text(u"g"_s, a.registerNumber);
    const QString male = text(u"g"_s, a.sex) + u" = :x_male"_s;
    // Anything but the profile's male mark, an empty sex included, falls here.
    const QString female = u"NOT ("_s + male + u")"_s;
    const QString noBook = u"(%1 = '' OR %1 = :x_blank)"_s.arg(book);
    const QString born = u"EXISTS (SELECT 1 FROM {%1} b WHERE b.%2 = g.%3 AND b.%4 = g.%5)"_s.arg(
        p.births.table, p.births.owner, a.owner, p.births.tattoo, a.tattoo);
    const QString mother = female + u" AND "_s + born + u" AND "_s;
    const QString marked = dialect.fold(book) + u" LIKE :x_marked"_s;
    const auto count = common::breeders::Internal::countWhen;
    QStringList columns, values;
    // A count without a column is skipped in both lists together, which keeps the INSERT's columns
    // and values paired.
    const auto add = [&](const QString &column, const QString &value) {
        if (column.isEmpty())
            return;
        columns << column;
        values << value;
    };
    add(w.owner, u"g."_s + a.owner);
    add(w.young, count(female + u" AND NOT "_s + born));
    // With blankNumber "-" and markedPrefix "N", mothers without a register number split so: "-"
    // goes to mothersWithout, "n-22" to mothersMarked, "H5" to mothersWithBook. With a register
    // number all three go to mothersWithRegister.
    add(w.mothersWithRegister, count(mother + reg + u" <> ''"_s));
    add(w.mothersWithout, count(mother + reg + u" = '' AND "_s + noBook));
    add(w.mothersMarked, count(mother + reg + u" = '' AND NOT "_s + noBook + u" AND "_s + marked));
    add(w.mothersWithBook, count(mother + reg + u" = '' AND NOT "_s + noBook + u" AND NOT ("_s + marked + u")"_s));
    add(w.malesWithBook, count(male + u" AND NOT "_s + noBook));
    add(w.malesWithRegister, count(male + u" AND "_s + noBook + u" AND "_s + reg + u" <> ''"_s));
    add(w.malesWithout, count(male + u" AND "_s + noBook + u" AND "_s + reg + u" = ''"_s));
    add(w.total, u"COUNT(*)"_s);   // every animal is in exactly one of the eight
    // Young stock entered under a male's tattoo is ignored here. An owner with no young stock
    // would get NULL from SUM, which becomes 0.
    add(w.testedMales, u"COALESCE(SUM(CASE WHEN "_s + female + u" THEN y.males END), 0)"_s);
    add(w.testedFemales, u"COALESCE(SUM(CASE WHEN "_s + female + u" THEN y.females END), 0)"_s);
    // The young stock per dam: tested since the first day counted, of the breed
    // (the sire's and the dam's joined when they differ), not yet in the register.
    QString tested = u"SELECT o.%1 AS owner, o.%2 AS tattoo, SUM(CASE WHEN %3 = :x_male THEN 1 ELSE 0 END) AS males, "
                     "SUM(CASE WHEN %3 = :x_male THEN 0 ELSE 1 END) AS females FROM {%4} o WHERE o.%5 >= :x_from "
                     "AND NOT EXISTS (SELECT 1 FROM {%6} r WHERE r.%7 = o.%1 AND r.%8 = %9)"_s
                         .arg(t.damOwner, t.damTattoo, text(u"o"_s, t.sex), t.table, t.day, a.table, a.owner, a.tattoo,
                              dialect.cast(u"o."_s + t.tattoo, u"VARCHAR(12)"_s));
    // An empty sire's breed differs from the dam's but adds nothing when joined: '' and LANDRAS
    // still give LANDRAS.
    if (!oneBreed.isEmpty())
        tested += u" AND CASE WHEN %1 <> %2 THEN %3 ELSE %2 END = :rasa"_s.arg(
            text(u"o"_s, t.sireBreed), text(u"o"_s, t.damBreed),
            dialect.concat({dialect.rightTrim(text(u"o"_s, t.sireBreed)), dialect.rightTrim(text(u"o"_s, t.damBreed))}));
    // One row per dam, so joining it cannot repeat an animal and raise the counts.
    tested += u" GROUP BY o.%1, o.%2"_s.arg(t.damOwner, t.damTattoo);
    // The first arg call fills %1 to %9 in one pass and leaves %10 for the second. None of the
    // inserted texts may hold a place marker of its own, or the second call would fill that one
    // instead.
    QString sql = u"INSERT INTO {%1} (%2) SELECT %3 FROM {%4} g JOIN {%5} v ON v.%6 = g.%7 "
                  "LEFT JOIN (%8) y ON y.owner = g.%7 AND y.tattoo = g.%9 WHERE %10 <> :x_culled"_s.arg(
                      w.table, columns.join(u", "_s), values.join(u", "_s), a.table, p.owners.table, p.owners.code,
                      a.owner, tested, a.tattoo)
                      .arg(text(u"g"_s, a.status));
    // Without this column every owner found in the owners' table counts as active.
    if (!p.owners.inactive.isEmpty())
        sql += u" AND COALESCE(v.%1, 0) = 0"_s.arg(p.owners.inactive);
    if (!oneBreed.isEmpty())
        sql += u" AND g.%1 = :rasa"_s.arg(a.breed);
    sql += u" GROUP BY g."_s + a.owner;
    data::Statement st(session, sql);
    st.bind(u"x_male"_s, p.male);
    st.bind(u"x_blank"_s, p.blankNumber);
    // Raised to upper case to match the folded book number: "n" is bound as N%. An empty prefix
    // would match every number, which missingRoles() rules out.
    st.bind(u"x_marked"_s, p.markedPrefix.toUpper() + u'%');
    st.bind(u"x_culled"_s, p.culledStatus);
    // The first day counted, itself included; with testedDays 0 it is `day` itself.
    st.bind(u"x_from"_s, day - p.testedDays);
    if (!oneBreed.isEmpty())
        st.bind(u"rasa"_s, oneBreed);
    if (data::Result r = st.exec(); !r)
        return {r, 'A'};
    return {};
}

} // namespace svinje
