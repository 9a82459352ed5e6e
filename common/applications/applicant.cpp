/*
 * Counts an owner's herd by class, lists the owner's holdings and words a few entries of an
 * application, all from tables and columns named by a profile. The SQL is put together from the
 * profile's names, while the values compared with them are bound. A feature the profile leaves out
 * becomes the condition "1 = 0" or a skipped query, so its count is 0. countHerd first asks
 * missingRoles whether the profile is complete, and carries one result through its steps, so that
 * the first failure stops the rest.
 */
#include "applicant.h"
#include "platform/core/clippedtext.h"

#include "common/roles/rolemap.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <QtCore/QVariantMap>

#include <algorithm>

namespace common::applications {

namespace {

// Tables are named in the statements by their label in braces; columns are written bare after
// their alias.
QString ref(const QString &label)
{
    return QLatin1Char('{') + label + QLatin1Char('}');
}

} // namespace

// Names the roles the profile leaves empty among those its features need. A new column used
// unconditionally in countHerd belongs in this list as well, or an empty name would reach the SQL.
QStringList missingRoles(const ApplicantTables &t)
{
    RoleCheck check;
#define HB_ROLE(member) HERDBOOK_ROLE(t, member)
    check.need({HB_ROLE(animals.table), HB_ROLE(animals.identifier), HB_ROLE(animals.owner), HB_ROLE(animals.breed),
             HB_ROLE(animals.status), HB_ROLE(animals.birthDay), HB_ROLE(animals.book), HB_ROLE(culledStatus), HB_ROLE(registerPrefix), HB_ROLE(holdings.table),
             HB_ROLE(holdings.owner), HB_ROLE(holdings.holding), HB_ROLE(holdings.address), HB_ROLE(holdings.place)});
    // Sex matters only when bulls are counted apart from the cows.
    if (t.bullsApart)
        check.need({HB_ROLE(animals.sex), HB_ROLE(maleSex)});
    // An empty services or births table switches that part off; its columns are required only when
    // the table is named.
    if (!t.services.table.isEmpty())
        check.need({HB_ROLE(services.animal), HB_ROLE(services.finding), HB_ROLE(failedFinding)});
    if (!t.births.table.isEmpty())
        check.need({HB_ROLE(births.owner), HB_ROLE(births.day), HB_ROLE(births.breed)});
#undef HB_ROLE
    return check.missing;
}

// Dates are day numbers. On any failure the result is all zeros and the reason is in `error`, so a
// caller passing null cannot tell a failure from an empty herd.
HerdCounts countHerd(data::Session &session, const ApplicantTables &t, const QString &owner, const QString &breed,
                     qint32 reportDay, data::Result *error)
{
    HerdCounts out;
    data::Result r;
    if (const QStringList missing = missingRoles(t); !missing.isEmpty())
        r = data::Error(data::BackEndError, QStringLiteral("The applicant profile leaves empty: %1.").arg(missing.join(QStringLiteral(", "))));
    // Each table the dictionary knows is opened and closed before it is queried, and a failed open
    // becomes the error. Once `r` has failed, the remaining tables are passed over.
    for (const QString &label : {t.animals.table, t.services.table, t.births.table}) {
        if (const data::TableDef *def = session.dictionary().table(label.toLatin1().constData()); def && r) {
            r = session.access(*def).open();
            session.access(*def).close();
        }
    }
    const ApplicantTables::Animals &a = t.animals;
    const data::Dialect &d = session.dialect();
    // COALESCE turns NULL into '', here and below, because a comparison with NULL is neither true
    // nor false and NOT would not reverse it.
    const QString book = QStringLiteral("COALESCE(g.%1, '')").arg(a.book);
    // The first characters of the book, as many as the prefix has and at least one, in capitals:
    // with the prefix "ab", the book "Ab123" gives "AB", compared with the capitalised value bound
    // below.
    const QString prefix =
        d.upper(d.substring(book, QStringLiteral("1"), QString::number(std::max<qsizetype>(1, t.registerPrefix.size()))));
    const QString male = t.bullsApart ? QStringLiteral("COALESCE(g.%1, '') = :male").arg(a.sex) : QStringLiteral("1 = 0");
    // With bulls apart, a male is never young, whatever its mark says. He then falls under `adult`
    // and is counted as a bull.
    const QString young = a.young.isEmpty() ? QStringLiteral("1 = 0")
                          : t.bullsApart    ? QStringLiteral("COALESCE(g.%1, 0) = 1 AND NOT (%2)").arg(a.young, male)
                                            : QStringLiteral("COALESCE(g.%1, 0) = 1").arg(a.young);
    const QString adult = QStringLiteral("NOT (%1)").arg(young);
    const QString cow = t.bullsApart ? adult + QStringLiteral(" AND NOT (%1)").arg(male) : adult;
    const QString bull = t.bullsApart ? adult + QStringLiteral(" AND %1").arg(male) : QStringLiteral("1 = 0");
    // The classes are of the cows, or of every animal not a heifer.
    const QString classed = t.bullsApart ? adult : cow;
    // A book that is filled in and does not begin with the register's prefix.
    const QString herdBook = QStringLiteral("%1 <> '' AND %2 <> :prefix").arg(book, prefix);
    // Must be strictly older than the limit: with youngDays 365 and report day 80000, an animal
    // born on 79634 counts (366) and one born on 79635 does not (365). A young animal below the
    // limit is in none of the sums, being no adult either. A missing birth day reads as day 0,
    // hence as very old.
    const QString heifer = young + QStringLiteral(" AND :dan - COALESCE(g.%1, 0) > :youngDays").arg(a.birthDay);
    const QString mark = QStringLiteral("g.") + a.registerMark;
    // Without a mark column nothing is registered by mark; with one, any filled mark counts,
    // except the value the profile names as meaning none.
    const QString registered = a.registerMark.isEmpty() ? QStringLiteral("1 = 0")
                               : t.noRegisterMark.isEmpty()
                                   ? QStringLiteral("COALESCE(%1, '') <> ''").arg(mark)
                                   : QStringLiteral("COALESCE(%1, '') <> '' AND %1 <> :none").arg(mark);
    // One service that did not fail is enough, even beside failed ones. A service with no finding
    // yet reads as '' and so counts as not failed.
    const QString pregnant = t.services.table.isEmpty()
                                 ? QStringLiteral("1 = 0")
                                 : QStringLiteral("EXISTS (SELECT 1 FROM %1 o WHERE o.%2 = g.%3 AND COALESCE(o.%4, '') <> :failed)")
                                       .arg(ref(t.services.table), t.services.animal, a.identifier, t.services.finding);
    if (r) {
        // The second and third sums exclude each other: a book outside the prefix goes to the herd
        // book, and only the rest is tested for a mark or the prefix. An adult with neither book
        // nor mark is in neither sum. Animals with no status stay in, since only the culled one is
        // left out.
        data::Statement s(session, QStringLiteral(
            "SELECT SUM(CASE WHEN %1 THEN 1 ELSE 0 END), SUM(CASE WHEN %7 AND %2 THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN %7 AND NOT (%2) AND ((%9) OR %3 = :prefix) THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN %4 THEN 1 ELSE 0 END), "
            "SUM(CASE WHEN %4 AND %5 THEN 1 ELSE 0 END), SUM(CASE WHEN %8 THEN 1 ELSE 0 END) FROM %6 g ")
                                       .arg(cow, herdBook, prefix, heifer, pregnant, ref(a.table), classed, bull, registered)
                                   + QStringLiteral("WHERE g.%1 = :owner AND COALESCE(g.%2, '') = :breed AND COALESCE(g.%3, '') <> :culled")
                                         .arg(a.owner, a.breed, a.status));
        // Every value is bound, also those whose placeholder the profile's choices left out of the
        // text, such as :male when bulls are not apart.
        s.bind(QStringLiteral("dan"), reportDay);
        s.bind(QStringLiteral("owner"), owner.trimmed());
        s.bind(QStringLiteral("breed"), breed);
        s.bind(QStringLiteral("culled"), t.culledStatus);
        s.bind(QStringLiteral("male"), t.maleSex);
        s.bind(QStringLiteral("prefix"), t.registerPrefix.toUpper());
        s.bind(QStringLiteral("none"), t.noRegisterMark);
        s.bind(QStringLiteral("failed"), t.failedFinding);
        s.bind(QStringLiteral("youngDays"), t.youngDays);
        r = s.exec();
        // For an owner without animals the sums are NULL, which toLongLong() reads as 0.
        if (r && s.next()) {
            out.cows = s.value(0).toLongLong();
            out.herdBook = s.value(1).toLongLong();
            out.registered = s.value(2).toLongLong();
            out.heifers = s.value(3).toLongLong();
            out.pregnantHeifers = s.value(4).toLongLong();
            out.bulls = s.value(5).toLongLong();
        }
    }
    if (const ApplicantTables::Births &b = t.births; r && !b.table.isEmpty()) {
        // Optional conditions and their values are gathered together, so that only placeholders
        // present in this text are bound.
        QString kept;
        QVariantMap values;
        if (!b.status.isEmpty() && !t.lostStatus.isEmpty()) {
            kept += QStringLiteral(" AND COALESCE(p.%1, '') <> :lost").arg(b.status);
            values.insert(QStringLiteral("lost"), t.lostStatus);
        }
        if (!b.young.isEmpty())
            kept += QStringLiteral(" AND COALESCE(p.%1, '') <> ''").arg(b.young);
        if (!b.mark.isEmpty())
            for (int i = 0; i < t.leftOutMarks.size(); ++i) {
                // Each left-out mark gets a placeholder of its own, :mark0, :mark1 and so on; the
                // key inserted below must be numbered the same way.
                kept += QStringLiteral(" AND COALESCE(p.%1, '') <> :mark%2").arg(b.mark).arg(i);
                values.insert(QStringLiteral("mark%1").arg(i), t.leftOutMarks[i]);
            }
        // The period leaves out its first day and takes in the report day: with report day 80000
        // and calfDays 365 it runs from 79636 to 80000, 365 days.
        data::Statement s(session, QStringLiteral(
            "SELECT COUNT(*) FROM %1 p WHERE p.%2 = :owner AND p.%3 > :od AND p.%3 <= :dan "
            "AND COALESCE(p.%4, '') = :breed%5").arg(ref(b.table), b.owner, b.day, b.breed, kept));
        s.bind(QStringLiteral("owner"), owner.trimmed());
        s.bind(QStringLiteral("od"), reportDay - t.calfDays);
        s.bind(QStringLiteral("dan"), reportDay);
        s.bind(QStringLiteral("breed"), breed);
        for (auto it = values.begin(); it != values.end(); ++it)
            s.bind(it.key(), it.value());
        r = s.exec();
        if (r && s.next())
            out.calves = s.value(0).toLongLong();
    }
    // Written on success too, so an earlier error in the caller's variable does not linger.
    if (error)
        *error = r;
    // If the births query fails, the counts already read from the animals are dropped as well, so
    // no partial herd is returned.
    return r ? out : HerdCounts();
}

// Gives at most `count` pairs of holding and its address with place, the latter cut to 60
// characters. An empty list with no error means either no holdings or a profile that does not name
// them.
QList<QPair<QString, QString>> holdingsOf(data::Session &session, const ApplicantTables::Holdings &h, const QString &owner,
                                          int count, data::Result *error)
{
    QList<QPair<QString, QString>> out;
    if (error)
        *error = data::Result();
    if (h.table.isEmpty() || h.owner.isEmpty() || h.holding.isEmpty() || h.address.isEmpty() || h.place.isEmpty())
        return out;
    if (const data::TableDef *def = session.dictionary().table(h.table.toLatin1().constData())) {
        if (data::Result opened = session.access(*def).open(); !opened) {
            if (error)
                *error = opened;
            return out;
        }
        session.access(*def).close();
    }
    // The order decides which holdings remain when there are more than `count`, so the same ones
    // are chosen each time.
    data::Statement s(session, QStringLiteral("SELECT %2, %3, %4 FROM %1 WHERE %5 = :owner ORDER BY %2")
                                   .arg(ref(h.table), h.holding, h.address, h.place, h.owner));
    s.bind(QStringLiteral("owner"), owner.trimmed());
    if (data::Result r = s.exec(); !r) {
        if (error)
            *error = r;
        return out;
    }
    // The size is tested before next(), so no row beyond the limit is fetched and a count of 0
    // reads none.
    while (out.size() < count && s.next())
        out.append({s.value(0).toString().trimmed(),
                    core::joinedPresent({s.value(1).toString().trimmed(), s.value(2).toString().trimmed()}, {QStringLiteral(", ")}).left(60)});
    return out;
}

// Splits at the last blank and returns the last word first: "A B C" gives {"C", "A B"}. A single
// word goes into the second part, with the first empty.
PersonName splitName(const QString &name)
{
    QString clipped = name;
    // Without this a trailing blank would be the last one found, and "A B " would give an empty
    // first part.
    while (!clipped.isEmpty() && clipped.back().isSpace())
        clipped.chop(1);
    const qsizetype blank = clipped.lastIndexOf(QLatin1Char(' '));
    if (blank < 0)
        return {QString(), clipped};
    return {clipped.mid(blank + 1), clipped.left(blank)};
}

// 98 and 99 share one wording here; recordingNote adds its remark for 98 alone, so the two
// functions must agree on these numbers.
QString recordedBy(int assistant)
{
    return assistant == 99 || assistant == 98 ? QStringLiteral("Odgajivač") : QStringLiteral("Kontrolni asistent");
}

QString recordingNote(int assistant)
{
    return assistant == 98 ? QStringLiteral("(uz asistenciju kontrolnog asistenta)") : QString();
}

} // namespace common::applications
