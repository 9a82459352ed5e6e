// The hidden tools of a flock's commission record: made-up show data, the
// weight and wool taken from the register, its register numbers and the
// categories checked again.

#include "flockrecords.h"

#include "common/shows/showsteps_p.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/core/picture.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"

#include <cmath>
#include <optional>

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

namespace {

using steps::t;

// One item as the tools read and write it.
struct RecordItem
{
    // The fields stand in the order of the select list in `ItemPass::read`, which fills the struct
    // by position. A field added, moved or dropped here needs the same change in the select and in
    // the value list there.
    int category = 0;
    QString tattoo, identifier, owner, breed, sex, klass, registerText;
    qint32 born = 0;
    double weight = 0, production = 0, typeScore = 0, formScore = 0;
};

} // namespace

namespace {

// The items of a record by category and tattoo, and their writer.
class ItemPass
{
public:
    // Keeps references to the session and the profile, so both must outlive the pass; the record
    // key is copied.
    ItemPass(data::Session &session, const FlockRecordProfile &p, const RecordKey &record)
        : m_session(session), m_p(p), m_record(record)
    {
    }

    // Reads the whole record into memory before a tool writes anything, so a tool that changes
    // categories, part of the sort order and of the write key, can't disturb the rows still to
    // come. Text is trimmed here, which lets the tools compare sex and test for an empty class
    // directly.
    data::Result read(QList<RecordItem> *items)
    {
        const RecordItemColumns &i = m_p.items;
        // The first `arg` call fills %1 to %9 and the second takes the lowest markers left, %10 to
        // %15, so the arguments must keep this order across both calls.
        data::Statement st(m_session, QStringLiteral("SELECT %1, %2, %3, %4, %5, %6, %7, %8, %9, %10, %11, %12, %13 FROM %14 "
                                                     "WHERE %15 ORDER BY %1, %2")
                                          .arg(i.category, i.tattoo, i.identifier, i.owner, i.breed, i.sex, i.klass,
                                               i.registerText, i.birthDay)
                                          .arg(i.weight, i.production, i.typeScore, i.formScore, t(i.table), inRecord()));
        st.bind(values());
        if (data::Result r = st.exec(); !r)
            return r;
        while (st.next())
            *items << RecordItem{st.value(0).toInt(),           st.value(1).toString().trimmed(), st.value(2).toString().trimmed(),
                           st.value(3).toString().trimmed(), st.value(4).toString().trimmed(), st.value(5).toString().trimmed(),
                           st.value(6).toString().trimmed(), st.value(7).toString().trimmed(), st.value(8).toInt(),
                           st.value(9).toDouble(),         st.value(10).toDouble(),           st.value(11).toDouble(),
                           st.value(12).toDouble()};
        // `next()` also ends the loop when a fetch fails. Returning the read result lets the tools
        // stop before writing from a list that is only partly read.
        return st.readResult();
    }

    // Writes the item, found by its category and tattoo as they were read;
    // with `withIdentifier` its identifier too.
    bool write(const RecordItem &item, int readCategory, bool withIdentifier = false)
    {
        const RecordItemColumns &i = m_p.items;
        // The category is both set and searched for, hence two placeholders: an item read as 2 and
        // now 1 is found with `:readCategory` 2 and gets `:category` 1. The marker %11 is either
        // empty or one more assignment, so without `withIdentifier` the stored identifier is not
        // touched.
        data::Statement st(m_session, QStringLiteral("UPDATE %1 SET %2 = :category, %3 = :weight, %4 = :production, "
                                                     "%5 = :typeScore, %6 = :formScore, %7 = :klass, %8 = :register%11 "
                                                     "WHERE %9 AND %2 = :readCategory AND %10 = :tattoo")
                                          .arg(t(i.table), i.category, i.weight, i.production, i.typeScore, i.formScore,
                                               i.klass, i.registerText, inRecord())
                                          .arg(i.tattoo, withIdentifier ? QStringLiteral(", %1 = :id").arg(i.identifier)
                                                                        : QString()));
        QVariantMap v = values();
        // These names share one map with the record's `y`, `m`, `owner` and `breed`. A new
        // placeholder must not reuse one of those, or its value would replace the key's and the
        // update would look in another record.
        v.insert({{QStringLiteral("category"), item.category},
                  {QStringLiteral("weight"), item.weight},
                  {QStringLiteral("production"), item.production},
                  {QStringLiteral("typeScore"), item.typeScore},
                  {QStringLiteral("formScore"), item.formScore},
                  {QStringLiteral("klass"), item.klass},
                  {QStringLiteral("register"), item.registerText},
                  {QStringLiteral("readCategory"), readCategory},
                  {QStringLiteral("tattoo"), item.tattoo}});
        if (withIdentifier)
            v.insert(QStringLiteral("id"), item.identifier);
        st.bind(v);
        // True means that the statement ran, not that a row matched. The tools count on this value
        // alone: a failed update is left out of `written`, the loop goes on, and `result` stays
        // that of the read.
        return bool(st.exec());
    }

private:
    // The record's condition for both the select and the update. Its placeholders are bound from
    // `values()`, so the two must change together.
    QString inRecord() const
    {
        const RecordItemColumns &i = m_p.items;
        return QStringLiteral("%1 = :y AND %2 = :m AND %3 = :owner AND %4 = :breed").arg(i.year, i.mark, i.owner, i.breed);
    }
    QVariantMap values() const
    {
        return {{QStringLiteral("y"), m_record.year},
                {QStringLiteral("m"), m_record.mark},
                {QStringLiteral("owner"), m_record.owner.trimmed()},
                {QStringLiteral("breed"), m_record.breed.trimmed()}};
    }

    data::Session &m_session;
    const FlockRecordProfile &m_p;
    RecordKey m_record;
};

// The first row a statement answers, its columns; nothing without one.
std::optional<QVariantList> firstRow(data::Session &session, const QString &sql, const QVariantMap &values, int columns)
{
    // A failed statement and an empty answer both come back as nothing, so callers treat an
    // unreadable animal like one the register lacks. The values are copied out because the
    // statement ends with this function.
    data::Statement st(session, sql);
    st.bind(values);
    if (!st.exec() || !st.next())
        return std::nullopt;
    QVariantList out;
    for (int c = 0; c < columns; ++c)
        out << st.value(c);
    return out;
}

} // namespace

RecordRun FlockRecords::fillShowData(const RecordKey &record, qint32 day, WeightFill weights, const ToolProgress &progress)
{
    RecordRun out;
    const FlockRecordProfile &p = m_profile;
    const ShowDataFill &f = p.fill;
    const FlockShowColumns &a = p.animals;
    const RecordAnimalColumns &g = p.register_;
    const ProductionColumns &w = p.production;
    ItemPass pass(m_session, p, record);
    QList<RecordItem> items;
    if (out.result = pass.read(&items); !out.result)
        return out;
    // The draw is turned into a double so that the divisions by 10 below keep the tenth: a drawn
    // 452 becomes 45.2, where whole numbers would give 45.
    auto draw = [&](int low, int high) { return double(m_clock.random(low, high)); };
    // Each item is a copy that is changed and then written on its own. No transaction is opened
    // here, so items written before an interruption keep their made-up values.
    for (RecordItem item : std::as_const(items)) {
        // Skipped items are neither written nor told to `progress`, so the last count told can be
        // lower than the number of items in the record.
        if (item.sex.compare(p.maleSex, Qt::CaseInsensitive) == 0)
            continue;
        const int readCategory = item.category;
        if (item.typeScore == 0)
            item.typeScore = f.score;
        if (item.formScore == 0)
            item.formScore = f.score;
        if (item.klass.isEmpty())
            item.klass = p.defaultClass;
        const int age = day - item.born;
        // An unknown birth day (0) gives the year 0, which keeps the animal out of the young and
        // yearling rules below. Its `age` is then the whole day number, so only weight lines
        // without an upper age can still match it.
        const int bornIn = item.born > 0 ? core::yearOf(item.born) : 0;
        if (weights == WeightFill::Every || item.weight == 0) {
            // For a record of 2024 this takes births from 2022 on. Older animals keep the weight
            // they were read with and go straight to the weight lines.
            if (bornIn >= record.year - 2) {
                if (item.category == p.young) {
                    // Looked up by owner and tattoo, not by identifier. Should several animals
                    // share both, the order by identifier settles which one is used. Without a row
                    // the weight stays as read.
                    const std::optional<QVariantList> sheep = firstRow(
                        m_session,
                        QStringLiteral("SELECT %1, %2, %3, %4 FROM %5 WHERE %6 = :owner AND %7 = :tattoo ORDER BY %8")
                            .arg(g.weaningDay, g.weaningWeight, g.birthWeight, a.birthDay, t(a.table), a.owner, a.tattoo,
                                 a.identifier),
                        {{QStringLiteral("owner"), item.owner}, {QStringLiteral("tattoo"), item.tattoo}}, 4);
                    if (sheep) {
                        const qint32 weaned = (*sheep)[0].toInt();
                        const double weanedWeight = (*sheep)[1].toDouble();
                        // Both the weaning day and the weaning weight are needed; with either at 0
                        // the birth weight is the base. For example, a weaning weight of 30 taken
                        // 40 days before the show, with `afterWeaning` 0.25 and a draw of 2, gives
                        // 30 + 10 + 2 = 42.
                        if (weaned != 0 && weanedWeight != 0)
                            item.weight = weanedWeight + f.afterWeaning * (day - weaned) + draw(f.weanedLow, f.weanedHigh);
                        else
                            item.weight = (*sheep)[2].toDouble() + f.fromBirth * (day - (*sheep)[3].toInt())
                                          + draw(f.bornLow, f.bornHigh);
                        // The cap comes after either estimate, since both grow with the days and
                        // have no upper end of their own. The draw is in tenths.
                        if (item.weight > f.youngCap)
                            item.weight = draw(f.cappedLow, f.cappedHigh) / 10;
                    }
                } else if (item.category == p.grownFemale) {
                    // In a record of 2024 this is a female born in 2023, and the next test one
                    // born in 2022. A weight at or above the limit is kept even with
                    // `WeightFill::Every`, while a young animal's is worked out anew.
                    if (bornIn == record.year - 1 && item.weight < f.yearOldBelow)
                        item.weight = draw(f.yearOldLow, f.yearOldHigh) / 10;
                    if (bornIn == record.year - 2 && item.weight < f.twoYearsBelow)
                        item.weight = draw(f.twoYearsLow, f.twoYearsHigh) / 10;
                }
            }
            // The breed's letter is put in upper case but the search in `letters` is
            // case-sensitive, so the profile must give its letters in upper case.
            const QString letter = item.breed.left(1).toUpper();
            // Runs after the estimates above and can overrule them. The first line that fits the
            // breed, category and age decides, and the loop ends there even when the weight
            // already lies within its range, so the order of the profile's lines matters where
            // they overlap.
            for (const WeightLine &line : f.weights) {
                if (letter.isEmpty() || !line.letters.contains(letter) || !line.categories.contains(item.category)
                    || age < line.fromAge || (line.toAge > 0 && age > line.toAge))
                    continue;
                // Both limits belong to the range, so a weight equal to `low` or `high` is kept.
                // With `perDay` the result follows from age alone: `base` 20, `perDay` 0.1 and 205
                // days give 40.5, rounded to 41.
                if (item.weight < line.low || item.weight > line.high)
                    item.weight = line.perDay != 0 ? std::round(line.base + line.perDay * age) : draw(line.drawLow, line.drawHigh);
                break;
            }
        }
        if (item.production == 0 && f.makesUpProduction) {
            double previous = 0, current = 0;
            // Rows come by year and then by day, and each overwrites the one before, so the last
            // row of either year counts.
            data::Statement st(m_session, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = :owner AND %5 = :tattoo "
                                                         "AND %1 IN (:last, :year) ORDER BY %1, %6")
                                              .arg(w.year, w.amount, t(w.table), w.owner, w.tattoo, w.day));
            st.bind(QStringLiteral("owner"), item.owner);
            st.bind(QStringLiteral("tattoo"), item.tattoo);
            st.bind(QStringLiteral("last"), record.year - 1);
            st.bind(QStringLiteral("year"), record.year);
            if (st.exec())
                while (st.next())
                    (st.value(0).toInt() == record.year ? current : previous) = st.value(1).toDouble();
            // Wool is made up only while the year has no yield of its own. If the production table
            // already holds one, neither this test nor the next applies and the item's yield stays
            // 0.
            if (previous != 0 && current == 0)
                item.production = previous + draw(f.addLow, f.addHigh) / 10;
            if (previous == 0 && current == 0 && bornIn < record.year)
                item.production = draw(f.noneLow, f.noneHigh) / 10;
            // With `lateMonth` 9, a birth in March 2023 gives 2023 and one in October 2023 gives
            // 2024. The month is read only for a known birth day.
            const int firstShorn = bornIn + (item.born > 0 && core::monthOf(item.born) >= f.lateMonth ? 1 : 0);
            // Must follow the two draws: an animal born in October 2023 passes the "born before
            // the year" test for a 2024 record and has just been given a yield, which is taken
            // back here.
            if (firstShorn == record.year)
                item.production = 0;
        }
        if (pass.write(item, readCategory))
            ++out.written;
        if (progress)
            progress(out.written);
    }
    return out;
}

RecordRun FlockRecords::takeWeightAndWool(const RecordKey &record, const ToolProgress &progress)
{
    RecordRun out;
    const FlockRecordProfile &p = m_profile;
    const FlockShowColumns &a = p.animals;
    const ProductionColumns &w = p.production;
    ItemPass pass(m_session, p, record);
    QList<RecordItem> items;
    if (out.result = pass.read(&items); !out.result)
        return out;
    // Day and weight of each slot alternate, so slot m lies in columns 2 + 2m and 3 + 2m, behind
    // the register's weight and wool. The joined list ends the select's columns, so the profile
    // must name at least one slot.
    QStringList measured;
    for (const MeasurementSlotColumns &m : a.measurements)
        measured << m.day << m.weight;
    const QString readSheep = QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = :id")
                                  .arg(a.weight, a.wool, measured.join(QStringLiteral(", ")), t(a.table), a.identifier);
    // Only the newest production row of the animal is read, whatever its year.
    const QString latest = m_session.dialect().selectLimited(
        QStringLiteral("%1, %2 FROM %3 WHERE %4 = :id ORDER BY %1 DESC, %5 DESC").arg(w.year, w.amount, t(w.table), w.identifier, w.day),
        1);
    for (RecordItem item : std::as_const(items)) {
        const std::optional<QVariantList> sheep =
            firstRow(m_session, readSheep, {{QStringLiteral("id"), item.identifier}}, 2 + int(measured.size()));
        // An item whose animal is not found keeps its weight and yield, and `progress` is not
        // called for it.
        if (!sheep)
            continue;
        const std::optional<QVariantList> row = firstRow(m_session, latest, {{QStringLiteral("id"), item.identifier}}, 2);
        // The newest row counts only when it is of the record's year. For a 2022 record and an
        // animal whose newest row is of 2023, the register's wool is taken, even if a 2022 row
        // exists.
        item.production = row && (*row)[0].toInt() == record.year ? (*row)[1].toDouble() : (*sheep)[1].toDouble();
        item.weight = (*sheep)[0].toDouble();
        // Starts from the register's weight; each slot with a day then replaces it, so the last
        // filled slot in the profile's order wins. The days are tested for being set, not compared
        // with each other.
        for (int m = 0; m < a.measurements.size(); ++m)
            if ((*sheep)[2 + 2 * m].toInt() != 0)
                item.weight = (*sheep)[3 + 2 * m].toDouble();
        if (pass.write(item, item.category))
            ++out.written;
        if (progress)
            progress(out.written);
    }
    return out;
}

RecordRun FlockRecords::takeRegisterNumbers(const RecordKey &record, const ToolProgress &progress)
{
    RecordRun out;
    const FlockRecordProfile &p = m_profile;
    const FlockShowColumns &a = p.animals;
    ItemPass pass(m_session, p, record);
    QList<RecordItem> items;
    if (out.result = pass.read(&items); !out.result)
        return out;
    for (RecordItem item : std::as_const(items)) {
        const std::optional<QVariantList> sheep = firstRow(
            m_session,
            QStringLiteral("SELECT %1, %2, %4 FROM %3 WHERE %4 = :id")
                .arg(p.register_.registerNumber, p.register_.registerYear, t(a.table), a.identifier),
            {{QStringLiteral("id"), item.identifier}}, 3);
        if (!sheep)
            continue;
        const int year = (*sheep)[1].toInt();
        // The padding is trimmed away, so the text starts with the number's first digit: 125 of
        // 2023 becomes "125 2023".
        const QString number = core::Picture::cached(QStringLiteral("@n6")).format((*sheep)[0].toInt()).trimmed();
        // A year of 0 leaves four blanks in its place, and a short year is padded with zeros. The
        // cut at 11 leaves room for six characters of number, a blank and four of year; a longer
        // number would lose the end of the year.
        item.registerText = (number + QLatin1Char(' ')
                             + (year == 0 ? QStringLiteral("    ") : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'))))
                                .left(11);
        // The lookup above used the identifier as the item had it; from here the item carries the
        // register's spelling, and the same switch makes the update store it.
        if (p.registerNumbersTakeIdentifier)
            item.identifier = (*sheep)[2].toString().trimmed();
        if (pass.write(item, item.category, p.registerNumbersTakeIdentifier))
            ++out.written;
        if (progress)
            progress(out.written);
    }
    return out;
}

RecordRun FlockRecords::checkCategories(const RecordKey &record, qint32 day, const ToolProgress &progress)
{
    RecordRun out;
    const FlockRecordProfile &p = m_profile;
    const FlockShowColumns &a = p.animals;
    const BirthColumns &b = p.births;
    ItemPass pass(m_session, p, record);
    QList<RecordItem> items;
    if (out.result = pass.read(&items); !out.result)
        return out;
    for (RecordItem item : std::as_const(items)) {
        const int readCategory = item.category;
        // The subquery brings the first birth recorded under the animal's identifier as dam.
        // Without one it answers null, which reads as 0 in the call below. Owner and tattoo play
        // no part in this search.
        const std::optional<QVariantList> sheep =
            firstRow(m_session,
                     QStringLiteral("SELECT G.%1, G.%2, (SELECT MIN(B.%3) FROM %4 B WHERE B.%5 = G.%6) FROM %7 G WHERE G.%6 = :id")
                         .arg(a.sex, a.birthDay, b.day, t(b.table), b.dam, a.identifier, t(a.table)),
                     {{QStringLiteral("id"), item.identifier}}, 3);
        // An item whose animal is not found keeps its category but is still written and counted.
        // `day` sets the date at which age and first birth are judged.
        if (sheep)
            item.category = category((*sheep)[0].toString().trimmed().compare(p.maleSex, Qt::CaseInsensitive) == 0,
                                     (*sheep)[1].toInt(), (*sheep)[2].toInt(), day);
        // The old category has to go along, because the row in the table still carries it when the
        // update looks for the item.
        if (pass.write(item, readCategory))
            ++out.written;
        if (progress)
            progress(out.written);
    }
    return out;
}

} // namespace flock::shows
