/*
 * Gives and takes back the numbers and tattoos of a birth register kept by breed, and copies both
 * into the animals' register. Each entry that reaches the database first checks that the roles it
 * needs are named and opens its tables, and then runs SQL built from those role names. The runs
 * that give or clear numbers and tattoos in the births lock that table inside a transaction before
 * they read or write, so what they have read still holds when they write. On failure the counts
 * handed back are 0 and the error carries a mark naming the step.
 */
#include "breedregister.h"

#include "platform/core/picture.h"

#include "common/birthregister/registersql.h"

#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <QtCore/QSet>

#include <algorithm>

namespace flock::birthregister {

using namespace ::common::birthregister;

namespace {

using ::common::birthregister::internal::failed;
using ::common::birthregister::internal::openTables;
using ::common::birthregister::internal::refreshStatistics;
using ::common::birthregister::internal::requireRoles;

// The roles that all the database entries here share. Roles needed by just some of them (owner,
// tattoo, newborn, the animals' columns) are asked for by those entries, and the remark is
// optional, so a program without one still passes.
data::Result requireBreedRegister(const BreedRegister &r)
{
    const BirthRoles &b = r.profile.tables.births;
    return requireRoles({{"births.table", b.table}, {"births.rowId", b.rowId}, {"births.birthDay", b.birthDay},
                         {"births.registerYear", b.registerYear}, {"births.registerNumber", b.registerNumber},
                         {"roles.breed", r.roles.breed}});
}

// " AND <the remark begins with no excluded mark>", its values into `values`.
QString inRegister(const BreedRoles &roles, QVariantMap *values, const QString &qualifier = QString())
{
    // Without a remark column nothing can be excluded, and the statement stays as it is.
    if (roles.remark.isEmpty())
        return QString();
    QString sql;
    for (int i = 0; i < roles.excludedMarks.size(); ++i) {
        const QString name = QStringLiteral("excluded%1").arg(i);
        // COALESCE keeps the rows without a remark: NULL NOT LIKE gives NULL, and the condition
        // would drop them from the register.
        sql += QStringLiteral(" AND UPPER(COALESCE(%1%2, '')) NOT LIKE :%3").arg(qualifier, roles.remark, name);
        // The mark is bound in capitals with a trailing percent sign, so it matches the beginning
        // of the remark whatever its case: a first mark "x" binds :excluded0 as "X%". Each mark
        // has its own name, since the values share one map with the statement's other values.
        values->insert(name, roles.excludedMarks.at(i).toUpper() + QLatin1Char('%'));
    }
    return sql;
}

// Keeps every other run that writes the births waiting until this
// transaction ends (SQLite's write transactions exclude each other already).
data::Result lockBirths(data::Session &session, const BirthRoles &b)
{
    // The dictionary finds the table by its label. An unknown label ends here with an error, so no
    // caller goes on to write without the lock.
    const data::TableDef *def = session.dictionary().table(b.table.toLatin1().constData());
    if (!def)
        return data::Error(-1, QStringLiteral("Nepoznata tabela ") + b.table);
    return data::lockForWrite(session, *def);
}

// A breed as its statements bind it: an empty breed is the breed of the rows
// without one (a null text would bind as NULL, which no row's breed equals).
QVariant breedValue(const QString &breed)
{
    return breed.isNull() ? QVariant(QStringLiteral("")) : QVariant(breed);
}

// The highest number given in the register years from `from`'s to `to`'s to a
// row of the breed, whatever its day: a number given after a period's start
// (a later part of the year closed first) counts as well.
data::Result maximumOf(data::Session &session, const BreedRegister &r, const QString &breed, qint32 from, qint32 to,
                       qint32 *maximum)
{
    const BirthRoles &b = r.profile.tables.births;
    // If the period's end lies in an earlier year than its start, max() keeps the range to the
    // first year; otherwise :last would fall below :first and the maximum would come back as 0.
    const int first = livestockYear(from, r.profile.yearStart);
    QVariantMap values{{QStringLiteral("breed"), breedValue(breed)},
                       {QStringLiteral("first"), first},
                       {QStringLiteral("last"), std::max(first, livestockYear(to, r.profile.yearStart))}};
    // inRegister adds its values to `values` while this text is put together, so the text must be
    // finished before the map is bound. The same order holds wherever inRegister is used.
    const QString sql = QStringLiteral("SELECT MAX(%2) FROM {%1} WHERE %3 >= :first AND %3 <= :last AND %4 = :breed%5")
                            .arg(b.table, b.registerNumber, b.registerYear, r.roles.breed, inRegister(r.roles, &values));
    data::Result result;
    // MAX over no rows is NULL and is read as 0, so a breed without numbers starts at 1.
    const QVariant v = data::scalar(session, sql, values, &result);
    *maximum = v.isNull() ? 0 : v.toInt();
    return result ? data::Result() : failed(result, QStringLiteral("#A "));
}

// The first day of the livestock year `year`.
qint32 firstDayOfYear(int year, YearStart start)
{
    // A livestock year that does not start on 1 January begins in the calendar year before the one
    // it is named after: with a start of 1 November, year 2024 begins on 1 November 2023.
    if (start.month == 1 && start.day == 1)
        return core::dayNumber(year, 1, 1);
    return core::dayNumber(year - 1, start.month, start.day);
}

// The tattoos the register's rows of the breed carry in the livestock years
// the period touches.
data::Result givenTattoos(data::Session &session, const BreedRegister &r, const BreedPeriod &period,
                          QSet<QString> *tattoos)
{
    const BirthRoles &b = r.profile.tables.births;
    const YearStart start = r.profile.yearStart;
    const int last = std::max(livestockYear(period.from, start), livestockYear(period.to, start));
    // The years are turned into whole spans of birth days, and the last day is the day before the
    // following year starts. With a start of 1 November, the years 2023 to 2024 run from 1
    // November 2022 to 31 October 2024. Tattoos outside the period but inside these years count,
    // because a tattoo repeats within a year, not within a period.
    QVariantMap values{{QStringLiteral("breed"), breedValue(period.breed)},
                       {QStringLiteral("first"), firstDayOfYear(livestockYear(period.from, start), start)},
                       {QStringLiteral("last"), firstDayOfYear(last + 1, start) - 1}};
    data::Statement st(session, QStringLiteral("SELECT DISTINCT %2 FROM {%1} WHERE %3 = :breed AND %4 >= :first"
                                               " AND %4 <= :last AND COALESCE(%2, '') <> ''%5")
                                    .arg(b.table, b.tattoo, r.roles.breed, b.birthDay, inRegister(r.roles, &values)));
    st.bind(values);
    if (data::Result e = st.exec(); !e)
        return e;
    while (st.next())
        tattoos->insert(st.value(0).toString().trimmed());
    // The loop also ends when reading fails, so the read result is asked for afterwards; a
    // half-read set would let a tattoo be given twice.
    return st.readResult();
}

// A tattoo as the run's format reads it: its number and the year digits
// beside it, so that "1" of a run without leading zeros and "00001" of a
// five-digit run are one tattoo. A tattoo that does not read so stands as
// its text.
QString tattooKey(const QString &tattoo, const FlockTattooFormat &format)
{
    const QString text = tattoo.trimmed();
    QString digits = text;
    QString year;
    // The year is split off only when something remains for the number. With the year in front,
    // "2400001" becomes "24|1"; a bare "24" is left whole and becomes "|24".
    if (format.withYear && digits.size() > 2) {
        year = format.yearBefore ? digits.left(2) : digits.right(2);
        digits = format.yearBefore ? digits.mid(2) : digits.chopped(2);
    }
    // The digits are tested one by one because toULongLong also accepts signs and surrounding
    // spaces, which would make different texts one tattoo. A number too large for the type leaves
    // `ok` false, and the text itself becomes the key.
    const bool allDigits = !digits.isEmpty() && std::all_of(digits.cbegin(), digits.cend(), [](QChar c) {
        return c >= u'0' && c <= u'9';
    });
    bool ok = false;
    const qulonglong number = allDigits ? digits.toULongLong(&ok) : 0;
    return ok ? year + u'|' + QString::number(number) : text;
}

QVariantMap periodValues(const BreedPeriod &p)
{
    return {{QStringLiteral("breed"), breedValue(p.breed)}, {QStringLiteral("from"), p.from}, {QStringLiteral("to"), p.to}};
}

// Whether numbering the period's `count` rows after `lastNumber` would give a
// number the register years of the period hold already, or start below the
// highest number of a row dated before the period.
data::Result startCollides(data::Session &session, const BreedRegister &r, const BreedPeriod &period,
                           qint32 lastNumber, int count, bool *collides)
{
    // Lets a period be numbered below the year's maximum when its numbers are free. With 40 to 50
    // given to a later part of the year, three rows after 10 take 11 to 13 and collide with
    // nothing.
    const BirthRoles &b = r.profile.tables.births;
    const int first = livestockYear(period.from, r.profile.yearStart);
    // `top` is the last number the run would give. It is added up in 64 bits so that a large last
    // number cannot overflow.
    QVariantMap values{{QStringLiteral("breed"), breedValue(period.breed)},
                       {QStringLiteral("from"), period.from},
                       {QStringLiteral("year"), first},
                       {QStringLiteral("first"), first},
                       {QStringLiteral("last"), std::max(first, livestockYear(period.to, r.profile.yearStart))},
                       {QStringLiteral("base"), lastNumber},
                       {QStringLiteral("top"), qint64(lastNumber) + count}};
    const QString excluded = inRegister(r.roles, &values);
    // The first half looks for a number from base + 1 to top in the register years of the period.
    // The second looks in the first year for a row born before the period with a number above
    // base, since later births would then get lower numbers. With a count of 0 the first half is
    // an empty range, but the second can still answer yes.
    const QString sql =
        QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :breed%3 AND ((%4 >= :first AND %4 <= :last"
                       " AND %5 > :base AND %5 <= :top) OR (%4 = :year AND %6 < :from AND %5 > :base))")
            .arg(b.table, r.roles.breed, excluded, b.registerYear, b.registerNumber, b.birthDay);
    data::Result result;
    const QVariant v = data::scalar(session, sql, values, &result);
    *collides = result && v.toInt() > 0;
    return result;
}

} // namespace

// For a form that knows one day so far: the period is that day, so one register year is searched.
data::Result shownMaximum(data::Session &session, const BreedRegister &r, const QString &breed, qint32 from,
                          qint32 *maximum)
{
    return shownMaximum(session, r, BreedPeriod{.breed = breed, .from = from, .to = from}, maximum);
}

data::Result shownMaximum(data::Session &session, const BreedRegister &r, const BreedPeriod &period,
                          qint32 *maximum)
{
    *maximum = 0;
    data::Result result = requireBreedRegister(r);
    if (result)
        result = openTables(session, {r.profile.tables.births.table});
    if (!result)
        return failed(result, QStringLiteral("#A "));
    // A period whose end is still before its start is read as the start day alone, as while its
    // dates are being typed in.
    return maximumOf(session, r, period.breed, period.from, std::max(period.from, period.to), maximum);
}

// The words for a closing refused with belowMaximum. It reads no data; the caller brings the
// maximum.
QString startBelowMaximumText(const BreedRegister &r, const BreedPeriod &period, qint32 lastNumber, qint32 maximum)
{
    const YearStart start = r.profile.yearStart;
    const int first = livestockYear(period.from, start);
    const int last = std::max(first, livestockYear(std::max(period.from, period.to), start));
    const auto shown = [](qint32 d) { return core::Picture::cached(QStringLiteral("@d6")).format(d).trimmed(); };
    QString text = QStringLiteral("Poslednji upisani broj (%1) je manji od najvećeg broja koji je već dat u registru ")
                       .arg(lastNumber);
    // The number is already filled into `text`, and the placeholders of the sentence added here
    // start again at %1; the .arg calls belong to the added part alone.
    if (first == last)
        return text
               + QStringLiteral("za godinu registra %1 (%2), pa bi neki broj bio dat dvaput. Upišite %2 ili veći "
                                "broj kao poslednji upisani broj i pokušajte ponovo.")
                     .arg(first)
                     .arg(maximum);
    // The first day of the second year is where the period can be divided. With a start of 1
    // November and a first year of 2023 it is 1 November 2023, so the message offers one part up
    // to 31 October and another from 1 November.
    const qint32 second = firstDayOfYear(first + 1, start);
    return text
           + QStringLiteral("za godine registra %1 i %2 (%3), pa bi neki broj bio dat dvaput. Period od %4 do %5 "
                            "zahvata dve godine registra: godina registra %2 počinje %6, a brojevi teku kroz ceo "
                            "period. Upišite %3 ili veći broj kao poslednji upisani broj, ili zaključite svaki deo "
                            "posebno: od %4 do %7, pa od %6 do %5.")
                 .arg(first)
                 .arg(last)
                 .arg(maximum)
                 .arg(shown(period.from), shown(period.to), shown(second), shown(second - 1));
}

// Numbers the breed's unnumbered births of the period in one run. Rows that have a number keep it,
// so a repeated run picks up just the births entered since. A refusal over colliding numbers is no
// error: the result is good, belowMaximum is set and nothing is written.
BreedClosing closeBreedRegister(data::Session &session, const BreedRegister &r, const BreedPeriod &period,
                                qint32 lastNumber)
{
    BreedClosing out;
    const BirthRoles &b = r.profile.tables.births;
    out.result = requireBreedRegister(r);
    if (out.result)
        out.result = requireRoles({{"births.owner", b.owner}, {"births.damTattoo", b.damTattoo}});
    if (out.result)
        out.result = openTables(session, {b.table});
    if (!out.result) {
        out.result = failed(out.result, QStringLiteral("#Z "));
        return out;
    }
    // A program may sort by another column than the owner's code; without one the owner's code is
    // used.
    const QString owner = r.roles.orderOwner.isEmpty() ? b.owner : r.roles.orderOwner;
    QVariantMap values = periodValues(period);
    values.insert(QStringLiteral("base"), lastNumber);
    // NULL and 0 both mean a birth without a number, which is why deleteBreedNumbers can write 0
    // and the rows are candidates again.
    const QString candidates = QStringLiteral("%1 = :breed AND %2 >= :from AND %2 <= :to AND COALESCE(%3, 0) = 0%4")
                                   .arg(r.roles.breed, b.birthDay, b.registerNumber, inRegister(r.roles, &values));
    // One statement: the candidates numbered in their order, joined back on
    // the row key (unique: the joined row is the candidate, its conditions
    // are not tested again).
    const QString sql =
        QStringLiteral("UPDATE {%1} SET %2 = :base + r.RN"
                       " FROM (SELECT %3 AS RID, ROW_NUMBER() OVER (ORDER BY %4, COALESCE(%5, ''), COALESCE(%6, ''), %3)"
                       " AS RN FROM {%1} WHERE %7) r"
                       " WHERE {%1}.%3 = r.RID")
            .arg(b.table, b.registerNumber, b.rowId, b.birthDay, owner, b.damTattoo, candidates);
    // The order matters: the lock comes first, so that no other run can give a number between the
    // reading of the maximum and the update. ROW_NUMBER starts at 1, so three candidates after 10
    // get 11, 12 and 13. The row key ends the sort, so births equal in day, owner and dam still
    // have a settled order.
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result lock = lockBirths(session, b); !lock)
            return failed(lock, QStringLiteral("#Z "));
        // Returned as it is: maximumOf has already put its own mark on the error.
        if (data::Result m = maximumOf(session, r, period.breed, period.from, period.to, &out.maximum); !m)
            return m;
        if (data::Result s = refreshStatistics(session, b.table); !s)
            return failed(s, QStringLiteral("#Z "));
        // From the maximum upwards no given number can be met, so the two further queries run just
        // for a lower start.
        if (lastNumber < out.maximum) {
            int count = 0;
            QVariantMap counted = periodValues(period);
            // These conditions must stay the same as those of `candidates`; a different count
            // would test a different range of numbers than the update then gives.
            const QString countSql = QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 = :breed AND %3 >= :from"
                                                    " AND %3 <= :to AND COALESCE(%4, 0) = 0%5")
                                         .arg(b.table, r.roles.breed, b.birthDay, b.registerNumber,
                                              inRegister(r.roles, &counted));
            data::Result c;
            count = data::scalar(session, countSql, counted, &c).toInt();
            if (!c)
                return failed(c, QStringLiteral("#Z "));
            bool collides = false;
            if (data::Result e = startCollides(session, r, period, lastNumber, count, &collides); !e)
                return failed(e, QStringLiteral("#Z "));
            if (collides) {
                out.belowMaximum = true;
                // Ends the transaction without an error and before the update. The caller tells
                // this from a period without candidates by belowMaximum.
                return {};
            }
        }
        if (data::Result u = data::exec(session, sql, values, &out.numbered); !u)
            return failed(u, QStringLiteral("#Z "));
        return {};
    });
    // A failed transaction leaves no numbers behind, even if the update had already reported its
    // rows.
    if (!out.result)
        out.numbered = 0;
    // 0 says that no number was given; otherwise the run covers firstNumber to firstNumber +
    // numbered - 1.
    out.firstNumber = out.numbered > 0 ? lastNumber + 1 : 0;
    return out;
}

data::Result deleteBreedNumbers(data::Session &session, const BreedRegister &r, const BreedPeriod &period,
                                int *cleared)
{
    int rows = 0;
    const BirthRoles &b = r.profile.tables.births;
    data::Result result = requireBreedRegister(r);
    if (result)
        result = openTables(session, {b.table});
    if (result) {
        QVariantMap values = periodValues(period);
        // Rows already without a number are left out, so `rows` counts the numbers really taken
        // back. The register year and the tattoo stay as they are.
        const QString sql = QStringLiteral("UPDATE {%1} SET %2 = 0 WHERE %3 = :breed AND %4 >= :from AND %4 <= :to"
                                           " AND COALESCE(%2, 0) <> 0%5")
                                .arg(b.table, b.registerNumber, r.roles.breed, b.birthDay, inRegister(r.roles, &values));
        result = data::Transaction::run(session, [&]() -> data::Result {
            if (data::Result lock = lockBirths(session, b); !lock)
                return lock;
            return data::exec(session, sql, values, &rows);
        });
    }
    if (cleared)
        *cleared = result ? rows : 0;
    return result ? result : failed(result, QStringLiteral("#Z "));
}

// Carries the register year and number from the births into the animals they name, matched by the
// newborn's identifier. The days alone choose the births; no breed is asked for.
data::Result copyBreedNumbersIntoAnimals(data::Session &session, const BreedRegister &r, qint32 from, qint32 to,
                                         bool alsoNumbered, int *copied)
{
    int rows = 0;
    const RegisterTables &t = r.profile.tables;
    const BirthRoles &b = t.births;
    const AnimalRoles &a = t.animals;
    data::Result result = requireBreedRegister(r);
    if (result)
        result = requireRoles({{"births.newborn", b.newborn}, {"animals.table", a.table},
                               {"animals.identifier", a.identifier}, {"animals.registerYear", a.registerYear},
                               {"animals.registerNumber", a.registerNumber}});
    if (result)
        result = openTables(session, {b.table, a.table});
    if (result) {
        // An animal may be named by several numbered births of the period. They are ranked by day
        // and then row key, newest first, and just rank 1 is joined, so an animal meets one source
        // row and the result does not depend on the order of reading. Births without an identifier
        // are left out, as they would match animals without one.
        const QString sql =
            QStringLiteral("UPDATE {%1} SET %2 = r.Y, %3 = r.N"
                           " FROM (SELECT %5 AS NB, %6 AS Y, %7 AS N,"
                           " ROW_NUMBER() OVER (PARTITION BY %5 ORDER BY %8 DESC, %9 DESC) AS RN"
                           " FROM {%4} WHERE %8 >= :from AND %8 <= :to AND COALESCE(%7, 0) <> 0"
                           " AND COALESCE(%5, '') <> '') r"
                           " WHERE {%1}.%10 = r.NB AND r.RN = 1%11")
                .arg(a.table, a.registerYear, a.registerNumber, b.table, b.newborn, b.registerYear, b.registerNumber,
                     b.birthDay, b.rowId)
                .arg(a.identifier, alsoNumbered ? QString()
                                                : QStringLiteral(" AND COALESCE({%1}.%2, 0) = 0").arg(a.table, a.registerNumber));
        result = data::Transaction::run(session, [&]() -> data::Result {
            return data::exec(session, sql, {{QStringLiteral("from"), from}, {QStringLiteral("to"), to}}, &rows);
        });
    }
    if (copied)
        *copied = result ? rows : 0;
    return result ? result : failed(result, QStringLiteral("# "));
}

// Carries tattoos into the animals entered from their birth, but only where the births agree. An
// animal whose births of the period hold two different tattoos, say "0012" and "0015", is left
// unchanged and counted in `left`.
data::Result copyBreedTattoosIntoAnimals(data::Session &session, const BreedRegister &r, qint32 from, qint32 to,
                                         int *copied, int *left)
{
    int rows = 0;
    int ambiguous = 0;
    const RegisterTables &t = r.profile.tables;
    const BirthRoles &b = t.births;
    const AnimalRoles &a = t.animals;
    data::Result result = requireBreedRegister(r);
    if (result)
        result = requireRoles({{"births.newborn", b.newborn}, {"births.tattoo", b.tattoo}, {"animals.table", a.table},
                               {"animals.identifier", a.identifier}, {"animals.tattoo", a.tattoo},
                               {"roles.enteredFromBirth", r.roles.enteredFromBirth}});
    if (result)
        result = openTables(session, {b.table, a.table});
    // The births of the period that name an animal entered from its birth, with a tattoo.
    const QString births = QStringLiteral("FROM {%1} j WHERE j.%2 = {%3}.%4 AND j.%5 >= :from AND j.%5 <= :to"
                                          " AND COALESCE(j.%6, '') <> ''")
                               .arg(b.table, b.newborn, a.table, a.identifier, b.birthDay, b.tattoo);
    const QString entered = QStringLiteral("COALESCE({%1}.%2, 0) = 1").arg(a.table, r.roles.enteredFromBirth);
    const QVariantMap values{{QStringLiteral("from"), from}, {QStringLiteral("to"), to}};
    if (result) {
        // With exactly one distinct tattoo MIN simply picks that one. The last condition skips
        // animals that carry it already, so `rows` counts real changes and a second run gives 0.
        const QString sql = QStringLiteral("UPDATE {%1} SET %2 = (SELECT MIN(j.%3) %4) WHERE %5"
                                           " AND (SELECT COUNT(DISTINCT j.%3) %4) = 1"
                                           " AND COALESCE(%2, '') <> (SELECT MIN(j.%3) %4)")
                                .arg(a.table, a.tattoo, b.tattoo, births, entered);
        result = data::exec(session, sql, values, &rows);
    }
    if (result) {
        // The same births and the same animals as in the update, with more than one distinct
        // tattoo instead of one; the two conditions cannot both hold for an animal.
        data::Statement count(session, QStringLiteral("SELECT COUNT(*) FROM {%1} WHERE %2 AND (SELECT COUNT(DISTINCT j.%3) %4) > 1")
                                           .arg(a.table, entered, b.tattoo, births));
        count.bind(values);
        result = count.exec();
        if (result && count.next())
            ambiguous = count.value(0).toInt();
    }
    if (copied)
        *copied = result ? rows : 0;
    if (left)
        *left = result ? ambiguous : 0;
    return result ? result : failed(result, QStringLiteral("# "));
}

// Writes a number as the tattoo of a birth on `day`. Number 7 with four digits and a day in
// livestock year 2024 gives "240007" with the year in front and "000724" with it behind; without
// leading zeros it is "724" behind.
QString flockTattooText(quint32 number, const FlockTattooFormat &format, qint32 day, YearStart start)
{
    QString text;
    // Four places are used only when the format asks for four and the number fits; above 9999, or
    // with another setting, the width is five.
    if (!format.leadingZeros)
        text = QString::number(number);
    else
        text = QStringLiteral("%1").arg(number, number > 9999 || format.digits != 4 ? 5 : 4, 10, QLatin1Char('0'));
    if (!format.withYear)
        return text;
    // The year is that of the livestock year, not of the calendar, so a birth after the year's
    // start already carries the next year's digits. It is padded to two places: 2005 gives "05".
    const int year = livestockYear(day, start) - 2000;
    const QString part = QStringLiteral("%1").arg(year, 2, 10, QLatin1Char('0'));
    return format.yearBefore ? part + text : text + part;
}

// Gives tattoos to the period's births that have none, counting up from request.first, in one
// transaction. The rows are gathered first, then the tattoos already given, and then the rows are
// written one by one, with `step` told of the progress before each.
FlockTattooOutcome assignFlockTattoos(data::Session &session, const BreedRegister &r,
                                      const FlockTattooRequest &request, const std::function<void(int, int)> &step)
{
    FlockTattooOutcome out;
    out.next = request.first;
    // A copy, because the run widens it to five digits when the numbers pass 9999; the request
    // stays as the caller gave it.
    FlockTattooFormat format = request.format;
    const BirthRoles &b = r.profile.tables.births;
    out.result = requireBreedRegister(r);
    if (out.result)
        out.result = requireRoles({{"births.tattoo", b.tattoo}, {"births.owner", b.owner}});
    if (out.result)
        out.result = openTables(session, {b.table});
    if (!out.result) {
        out.result = failed(out.result, QStringLiteral("#T "));
        return out;
    }
    // Without a remark column an empty text stands in its place, so the positions of the selected
    // values do not move and the rows count as having no remark.
    const QString remark = r.roles.remark.isEmpty() ? QStringLiteral("''") : r.roles.remark;
    QVariantMap values = periodValues(request.period);
    // Births are served by day, then by register year and number, and last by row key, so that the
    // order of the tattoos is settled.
    const QString select =
        QStringLiteral("SELECT %2, %3, COALESCE(%4, ''), COALESCE(%5, ''), COALESCE(%6, '') FROM {%1}"
                       " WHERE %7 = :breed AND %3 >= :from AND %3 <= :to%8%9"
                       " ORDER BY %3, %10, %11, %2")
            .arg(b.table, b.rowId, b.birthDay, b.tattoo, remark, b.owner, r.roles.breed,
                 request.alsoNumbered ? QString() : QStringLiteral(" AND COALESCE(%1, 0) = 0").arg(b.registerNumber),
                 inRegister(r.roles, &values))
            .arg(b.registerYear, b.registerNumber);
    int given = 0;
    quint32 next = request.first;
    out.result = data::Transaction::run(session, [&]() -> data::Result {
        if (data::Result lock = lockBirths(session, b); !lock)
            return failed(lock, QStringLiteral("#T "));
        struct Row
        {
            QString key;
            qint32 day;
            QString owner;
        };
        // The rows are collected in full before the first write, and the block below closes the
        // reading statement, so no cursor is open on the table while it is being changed.
        QList<Row> rows;
        int total = 0;
        {
            data::Statement st(session, select);
            for (auto it = values.cbegin(); it != values.cend(); ++it)
                st.bind(it.key(), it.value());
            if (data::Result e = st.exec(); !e)
                return failed(e, QStringLiteral("#T "));
            while (st.next()) {
                ++total;
                const QString mark = st.value(3).toString().trimmed();
                // A birth takes a tattoo if its remark is empty or begins with one of the tattooed
                // marks, whatever the case. Any other remark passes it over, as does a tattoo
                // already present.
                const bool marked = mark.isEmpty() || std::any_of(r.roles.tattooedMarks.cbegin(), r.roles.tattooedMarks.cend(),
                                                                  [&](const QString &m) { return mark.startsWith(m, Qt::CaseInsensitive); });
                if (!st.value(2).toString().trimmed().isEmpty() || !marked)
                    continue;
                // The owner is compared here rather than in the statement so that padding blanks
                // on either side do not matter.
                if (!request.owner.isEmpty() && st.value(4).toString().trimmed() != request.owner.trimmed())
                    continue;
                rows.append({st.value(0).toString(), st.value(1).toInt(), st.value(4).toString().trimmed()});
            }
            if (data::Result e = st.readResult(); !e)
                return failed(e, QStringLiteral("#T "));
        }
        // Read under the lock, and for the whole livestock years, not just the period. An excluded
        // row's tattoo does not count here, as it is outside the register.
        QSet<QString> carried;
        if (data::Result e = givenTattoos(session, r, request.period, &carried); !e)
            return failed(e, QStringLiteral("#T "));
        // Compared by number and year instead of by text, so tattoos written with four digits
        // still block the same numbers once the run writes five.
        QSet<QString> taken;
        for (const QString &t : std::as_const(carried))
            taken.insert(tattooKey(t, format));
        data::RepeatedStatement write(session, QStringLiteral("UPDATE {%1} SET %2 = :tattoo WHERE %3 = :key")
                                                   .arg(b.table, b.tattoo, b.rowId));
        for (int i = 0; i < rows.size(); ++i) {
            if (step)
                step(i, int(rows.size()));
            QString tattoo;
            // A number whose tattoo the register gave already (an earlier run
            // from the same first number) is passed over.
            for (;; ++next) {
                // Must come before the text is made, so that 10000 is already written in five
                // digits. The number only moves forward: with 1 and 2 taken in the row's year, a
                // start at 1 gives 3, and the next row begins at 4.
                if (next > 9999)
                    format.digits = 5;
                tattoo = flockTattooText(next, format, rows.at(i).day, r.profile.yearStart);
                if (!taken.contains(tattooKey(tattoo, format)))
                    break;
            }
            // Tattoos given in this run are added as well, so the set stays complete for the rows
            // that follow.
            taken.insert(tattooKey(tattoo, format));
            if (request.shown)
                request.shown(next, rows.at(i).owner);
            if (data::Result w = write.exec({{QStringLiteral("tattoo"), tattoo}, {QStringLiteral("key"), rows.at(i).key}}); !w)
                return failed(w, QStringLiteral("#T "));
            ++given;
            ++next;
        }
        Q_UNUSED(total);
        return {};
    });
    // Taken over only once the transaction has succeeded. After a failure `given` is not set and
    // `next` is still request.first, so the same run can be repeated.
    if (out.result) {
        out.given = given;
        out.next = next;
        // If the last number given was 9999, the loop never saw 10000; the next run still has to
        // start with five digits.
        if (next > 9999)
            format.digits = 5;
    }
    out.digits = out.result ? format.digits : request.format.digits;
    return out;
}

// Empties the tattoos between two bounds for births of the period that have no register number;
// once a birth is numbered its tattoo stays.
data::Result clearFlockTattoos(data::Session &session, const BreedRegister &r, const FlockTattooClearing &request,
                               int *cleared)
{
    int rows = 0;
    const BirthRoles &b = r.profile.tables.births;
    // The mark tells whether clearing for one owner (#TA) or for all owners (#TB) failed.
    const QString mark = request.owner.isEmpty() ? QStringLiteral("#TB ") : QStringLiteral("#TA ");
    data::Result result = requireBreedRegister(r);
    if (result)
        result = requireRoles({{"births.tattoo", b.tattoo}, {"births.owner", b.owner}});
    if (result)
        result = openTables(session, {b.table});
    if (result) {
        QVariantMap values = periodValues(request.period);
        // An empty bound is the empty text, never NULL.
        values.insert(QStringLiteral("first"), request.firstTattoo.isNull() ? QStringLiteral("") : request.firstTattoo);
        values.insert(QStringLiteral("last"), request.lastTattoo.isNull() ? QStringLiteral("") : request.lastTattoo);
        QString conditions;
        if (!request.owner.isEmpty()) {
            conditions += QStringLiteral(" AND %1 = :owner").arg(b.owner);
            values.insert(QStringLiteral("owner"), request.owner);
        }
        // An empty breed here means all breeds, unlike in the numbering, where it means the births
        // without a breed.
        if (!request.period.breed.isEmpty())
            conditions += QStringLiteral(" AND %1 = :breed").arg(r.roles.breed);
        // The bounds are compared as texts, not as numbers: "0015" lies between "0010" and "0020".
        // They therefore have to be given in the written form of the tattoos, with the same zeros
        // and year digits.
        const QString sql = QStringLiteral("UPDATE {%1} SET %2 = '' WHERE %2 >= :first AND %2 <= :last"
                                           " AND %3 >= :from AND %3 <= :to AND COALESCE(%4, 0) = 0%5%6")
                                .arg(b.table, b.tattoo, b.birthDay, b.registerNumber, conditions,
                                     inRegister(r.roles, &values));
        result = data::Transaction::run(session, [&]() -> data::Result {
            if (data::Result lock = lockBirths(session, b); !lock)
                return lock;
            return data::exec(session, sql, values, &rows);
        });
    }
    if (cleared)
        *cleared = result ? rows : 0;
    return result ? result : failed(result, mark);
}

} // namespace flock::birthregister
