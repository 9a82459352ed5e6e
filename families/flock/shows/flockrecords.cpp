/*
 * Builds, fills and numbers the items of a flock's show record, with SQL assembled from the table
 * and column names of a profile. Items come either from the animals of the register or from
 * animals that already carry a show number; both routes read joined rows with readAnimals, turn a
 * row into named values with itemValues and insert them through the pairs of itemColumns. itemFill
 * takes the same path for one animal but hands the values back instead of writing them. Once items
 * exist, their holdings can be filled, and number gives them consecutive numbers and carries the
 * show back into the animal and production tables. A RecordKey of year, mark, owner and breed
 * picks the record throughout, and the bulk writes run in transactions.
 */
#include "flockrecords.h"

#include "flockslots_p.h"
#include "common/shows/showsteps_p.h"
#include "common/shows/showyear.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/dialect.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <optional>

namespace flock::shows {
using namespace ::common;
using namespace ::common::shows;

namespace {

using steps::t;

// "<code> # <text>" of a failed statement.
QString failed(const data::Result &r) { return QString::number(r.code()) + QStringLiteral(" # ") + r.text(); }

// The text without its leading blanks.
QString leftAligned(const QString &text)
{
    // Blanks are the one thing skipped; tabs stay, and a text of blanks alone comes back empty.
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

// The names y, m, owner and breed are the ones the statements on a record use as parameters, so a
// renamed key has to change in those SQL texts too. Owner and breed are trimmed here, so padding
// in the key does not reach the comparison.
QVariantMap recordValues(const RecordKey &record)
{
    return {{QStringLiteral("y"), record.year},
            {QStringLiteral("m"), record.mark},
            {QStringLiteral("owner"), record.owner.trimmed()},
            {QStringLiteral("breed"), record.breed.trimmed()}};
}

// A statement's answer with its values bound.
data::Result execBound(data::Session &session, const QString &sql, const QVariantMap &values, int *rows = nullptr)
{
    data::Statement st(session, sql);
    st.bind(values);
    data::Result r = st.exec();
    // The row count is written on success only and a negative count becomes 0; after a failure the
    // caller's variable keeps its old value.
    if (r && rows)
        *rows = std::max(0, st.rowsAffected());
    return r;
}

} // namespace

FlockRecords::FlockRecords(data::Session &session, FlockRecordProfile profile, core::Clock &clock)
    : m_session(session), m_profile(std::move(profile)), m_clock(clock)
{
}

data::Result FlockRecords::open()
{
    const FlockRecordProfile &p = m_profile;
    // The register read joins or sub-selects owners, places, holdings and births, and the parent
    // lookup uses the ancestors, so these tables are opened along with the ones that are written.
    return steps::openTables(m_session, {p.heads.table, p.items.table, p.animals.table, p.production.table, p.ancestors.table,
                                         p.births.table, p.owners.table, p.places.table, p.holdings.table});
}

// Gives a fixed layout: the number right-aligned in six places, a blank, then the year in four
// digits. Number 123 of 2004 becomes "   123 2004"; year 0 leaves four blanks in its place. The
// result is cut at 11 characters.
QString FlockRecords::registerText(qint32 number, int year)
{
    const QString yearText = year == 0 ? QStringLiteral("    ") : QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
    return QStringLiteral("%1 %2").arg(number, 6).arg(yearText).left(11);
}

// A male is judged by age in days, a female by whether she has given birth by the given day. With
// youngMaleAge 365, a male is still young on day 365 of his life and grown on day 366. A
// firstBirth of 0 means no birth is known, and a birth later than the day does not count yet, so
// both leave the female young.
int FlockRecords::category(bool male, qint32 born, qint32 firstBirth, qint32 day) const
{
    if (male)
        return day - born <= m_profile.youngMaleAge ? m_profile.young : m_profile.grownMale;
    return firstBirth != 0 && firstBirth <= day ? m_profile.grownFemale : m_profile.young;
}

namespace {

// What the take-over reads of an animal, in select order.
enum Read {
    // These values are positions in a row of readAnimals, so their order has to equal that of the
    // columns gathered there. ReadCount must stay last, because it is the number of values copied
    // from each row.
    Identifier, Tattoo, Owner, Born, Sex, Breed, Book, RegisterNumber, RegisterYear, SireTattoo, DamTattoo, Sire, Dam,
    SireBook, DamBook, SireSire, SireDam, DamSire, DamDam, RetagDay, OldIdentifier, TypeScore, FormScore, Weight, Wool,
    Klass, Holding, ShowNumber, ShowDay, Place, Office, HoldingAddress, HoldingPlace, FirstBirth, LastBirth,
    FirstBirthByTattoo, FormProduction, ReadCount
};

} // namespace

// The day decides the category of each animal. bornBy is the last birth day admitted to a record
// whose mark is 0; a supplement, with any other mark, does not look at it.
RecordRun FlockRecords::takeOver(const RecordKey &record, qint32 day, qint32 bornBy,
                                 const std::function<void(int read, int written)> &progress)
{
    return takeOverAnimals(record, day, bornBy, false, progress);
}

RecordRun FlockRecords::rebuildFromShows(const RecordKey &record, qint32 day,
                                         const std::function<void(int read, int written)> &progress)
{
    // The 0 stands in the place of bornBy, which the rebuilding branch never consults.
    return takeOverAnimals(record, day, 0, true, progress);
}

// Returns the matching animals as whole lists of values, so the statement is finished before a
// caller starts its own reads and writes. The condition must name the animal table by its alias G,
// and result must point to an object. An empty list with a good result means that no animal
// matched.
QList<QVariantList> FlockRecords::readAnimals(const QString &where, const QVariantMap &values, data::Result *result)
{
    const FlockRecordProfile &p = m_profile;
    const FlockShowColumns &a = p.animals;
    const RecordAnimalColumns &g = p.register_;
    const BirthColumns &b = p.births;
    // The animals with their owner's place, office and holding, their first and last births.
    QStringList columns;
    // These columns fill the positions Identifier to ShowDay. One added here without its
    // enumerator at the same place would shift every value after it.
    for (const QString &c : {a.identifier, a.tattoo, a.owner, a.birthDay, a.sex, g.breed, g.book, g.registerNumber,
                             g.registerYear, g.sireTattoo, g.damTattoo, g.sire, g.dam, g.sireBook, g.damBook, g.sireSire,
                             g.sireDam, g.damSire, g.damDam, g.retagDay, g.oldIdentifier, a.typeScore, g.formScore,
                             a.weight, a.wool, a.klass, g.holding, a.showNumber, a.showDay})
        columns << QStringLiteral("G.") + c;
    columns << QStringLiteral("V.") + p.owners.place << QStringLiteral("M.") + p.places.office
            << QStringLiteral("H.") + p.holdings.address << QStringLiteral("H.") + p.holdings.place;
    // Births are fetched as sub-selects because a join would repeat the animal once per birth.
    // Without a birth they give NULL, which is later read as 0. The third finds the dam by owner
    // and tattoo instead of by identifier, for the profiles that ask for it.
    columns << QStringLiteral("(SELECT MIN(B.%1) FROM %2 B WHERE B.%3 = G.%4)").arg(b.day, t(b.table), b.dam, a.identifier)
            << QStringLiteral("(SELECT MAX(B.%1) FROM %2 B WHERE B.%3 = G.%4)").arg(b.day, t(b.table), b.dam, a.identifier)
            << QStringLiteral("(SELECT MIN(B.%1) FROM %2 B WHERE B.%3 = G.%4 AND B.%5 = G.%6)")
                   .arg(b.day, t(b.table), b.owner, a.owner, b.damTattoo, a.tattoo);
    // A profile without a column of its own for the form's production gets the wool column again,
    // so the position FormProduction is filled in either case.
    columns << QStringLiteral("G.") + (g.formProduction.isEmpty() ? a.wool : g.formProduction);
    // The left joins keep an animal whose owner, place or holding has no row; those values are
    // then NULL. The first arg call fills %1 to %9 and the second the markers from %10 on, so the
    // arguments must follow the order of the marker numbers.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 G LEFT JOIN %3 V ON V.%4 = G.%5 LEFT JOIN %6 M ON M.%7 = V.%8 "
                                       "LEFT JOIN %9 H ON H.%10 = G.%5 AND H.%11 = G.%12 WHERE %13 ORDER BY G.%14, G.%15")
                            .arg(columns.join(QStringLiteral(", ")), t(a.table), t(p.owners.table), p.owners.code, a.owner,
                                 t(p.places.table), p.places.code, p.owners.place, t(p.holdings.table))
                            .arg(p.holdings.owner, p.holdings.holding, g.holding, where, a.tattoo, a.identifier);
    QList<QVariantList> animals;
    data::Statement st(m_session, sql);
    st.bind(values);
    if (*result = st.exec(); !*result)
        return animals;
    while (st.next()) {
        QVariantList row;
        for (int c = 0; c < ReadCount; ++c)
            row << st.value(c);
        animals << row;
    }
    // The end of the loop does not tell a finished read from a broken one, so the read is asked
    // for its result. A partial list is dropped, or a caller would build a record from part of the
    // flock.
    if (*result = st.readResult(); !*result)
        animals.clear();
    return animals;
}

// Pairs each item column with the parameter that carries its value. Both the insert and itemFill
// are built from this list, so the two cannot differ in which columns they fill.
QList<std::pair<QString, QString>> FlockRecords::itemColumns() const
{
    const RecordItemColumns &i = m_profile.items;
    QList<std::pair<QString, QString>> out;   // column, parameter
    // A column the profile leaves empty is passed over further down, so one list serves tables
    // with different columns. Each parameter name must also be a key in the map of itemValues,
    // otherwise its column has no value.
    for (const auto &[c, param] : {std::pair{i.year, "y"}, {i.mark, "m"}, {i.category, "category"}, {i.breed, "breed"},
                                   {i.number, "number"}, {i.tattoo, "tattoo"}, {i.identifier, "id"}, {i.book, "book"},
                                   {i.birthDay, "born"}, {i.registerText, "register"}, {i.sireTattoo, "sireTattoo"},
                                   {i.damTattoo, "damTattoo"}, {i.sire, "sire"}, {i.sireBook, "sireBook"}, {i.dam, "dam"},
                                   {i.damBook, "damBook"}, {i.weight, "weight"}, {i.production, "production"},
                                   {i.klass, "klass"}, {i.sex, "sex"}, {i.lastBirth, "lastBirth"}, {i.listMark, "listMark"},
                                   {i.owner, "owner"}, {i.place, "place"}, {i.office, "office"},
                                   {i.oldIdentifier, "oldId"}, {i.retagDay, "retag"}, {i.typeScore, "typeScore"},
                                   {i.formScore, "formScore"}, {i.holding, "holding"}, {i.holdingAddress, "address"},
                                   {i.holdingPlace, "holdingPlace"}})
        if (!c.isEmpty())
            out << std::pair{c, QString::fromLatin1(param)};
    return out;
}

// Turns one row of readAnimals into the values of an item, with extra lookups for parents and
// production. The fill decides the sources: Rebuild keeps the show's number and the register's
// wool, while TakeOver and Form look for a production row and fall back on a default class. A map
// is returned even when a lookup failed, so the caller must check read before using it.
QVariantMap FlockRecords::itemValues(const RecordKey &record, qint32 day, const QVariantList &row, Fill fill,
                                     data::Result *read)
{
    // The first read that failed: the item would take a parent or a yield
    // that is not the animal's.
    auto note = [read](const data::Result &r) {
        // Only a result that is still good is replaced, so the first failure is kept. The caller
        // therefore has to pass in a fresh, successful result.
        if (!r && read && read->ok())
            *read = r;
    };
    const bool fromShows = fill == Fill::Rebuild;
    // The address and place of the holding are left empty only in a rebuild whose profile does not
    // ask for them.
    const bool holdingPlace = !fromShows || m_profile.rebuildFillsHoldingPlace;
    // Rebuild and Form each have their own switch for finding a dam's first birth by tattoo; a
    // take-over goes by identifier in every case.
    const bool damByTattoo = fromShows ? m_profile.rebuildDamByTattoo : fill == Fill::Form && m_profile.formDamByTattoo;
    const FlockRecordProfile &p = m_profile;
    const FlockShowColumns &a = p.animals;
    const RecordAnimalColumns &g = p.register_;
    const data::Dialect &dialect = m_session.dialect();
    // A parent's identifier and herd-book number as the item keeps them.
    auto parent = [&](Read id, Read book, Read tattoo, Read sire, Read dam) {
        // The parent is first looked for among the animals by identifier, then among the ancestors
        // by tattoos. What the row already holds wins over what is found: an animal found here
        // supplies the book number only when the row has none.
        QString parentId = row[id].toString().trimmed();
        QString parentBook = row[book].toString().trimmed();
        // No identifier names no parent: the sheep without one is another animal.
        data::Statement st(m_session, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %1 = :id").arg(a.identifier, g.book, t(a.table)));
        st.bind(QStringLiteral("id"), parentId);
        // Without an identifier the statement is not executed and a plain success stands in for
        // its answer. The test of parentId below then keeps next() from being called on a
        // statement that never ran.
        const data::Result asAnimal = parentId.isEmpty() ? data::Result() : st.exec();
        note(asAnimal);
        if (!parentId.isEmpty() && asAnimal && st.next()) {
            if (parentBook.isEmpty())
                parentBook = st.value(1).toString().trimmed();
            return std::pair{parentId, parentBook};
        }
        const QString tt = row[tattoo].toString().trimmed(), ts = row[sire].toString().trimmed(),
                      td = row[dam].toString().trimmed();
        // An ancestor is identified by its own tattoo together with those of its sire and dam.
        // With one of the three blank there is no search, and the parent keeps what the row gave,
        // which may be empty.
        if (tt.isEmpty() || ts.isEmpty() || td.isEmpty())
            return std::pair{parentId, parentBook};
        const AncestorColumns &c = p.ancestors;
        data::Statement up(m_session, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = :tattoo AND %5 = :sire AND %6 = :dam")
                                          .arg(c.identifier, c.book, t(c.table), c.tattoo, c.sire, c.dam));
        up.bind(QStringLiteral("tattoo"), tt);
        up.bind(QStringLiteral("sire"), ts);
        up.bind(QStringLiteral("dam"), td);
        const data::Result asAncestor = up.exec();
        note(asAncestor);
        // Only gaps are filled. A parent with an identifier that is not among the animals keeps
        // that identifier and can gain just the book number from the ancestor.
        if (asAncestor && up.next()) {
            if (parentId.isEmpty())
                parentId = up.value(0).toString().trimmed();
            if (parentBook.isEmpty())
                parentBook = up.value(1).toString().trimmed();
        }
        return std::pair{parentId, parentBook};
    };
    const QString identifier = row[Identifier].toString().trimmed();
    const QString tattoo = row[Tattoo].toString().trimmed();
    const QString owner = row[Owner].toString().trimmed();
    // Case does not matter in the comparison. Any text other than the profile's male sex, an empty
    // one included, takes the female branch of category.
    const bool male = row[Sex].toString().trimmed().compare(p.maleSex, Qt::CaseInsensitive) == 0;
    const qint32 firstBirth = (damByTattoo ? row[FirstBirthByTattoo] : row[FirstBirth]).toInt();
    // This is the starting value; outside a rebuild the production row looked up next may replace
    // it.
    double wool = (fill == Fill::Form ? row[FormProduction] : row[Wool]).toDouble();
    if (!fromShows) {
        // The latest production row, when it is of the record's year.
        const ProductionColumns &w = p.production;
        // One row is fetched, the newest by year and then by day, and its year is compared
        // afterwards. For a record of 2020 whose animal has rows of 2019 and 2020, the amount of
        // 2020 is taken; if the newest row is of 2019, the value from the register stays.
        data::Statement st(m_session, dialect.selectLimited(QStringLiteral("%1, %2 FROM %3 WHERE %4 = :id ORDER BY %1 DESC, %5 DESC")
                                                                .arg(w.year, w.amount, t(w.table), w.identifier, w.day),
                                                            1));
        st.bind(QStringLiteral("id"), identifier);
        const data::Result production = st.exec();
        note(production);
        if (production && st.next() && st.value(0).toInt() == record.year)
            wool = st.value(1).toDouble();
    }
    const auto [sire, sireBook] = parent(Sire, SireBook, SireTattoo, SireSire, SireDam);
    const auto [dam, damBook] = parent(Dam, DamBook, DamTattoo, DamSire, DamDam);
    QString klass = row[Klass].toString().trimmed();
    // An animal without a class enters a new record with the profile's default. A rebuild leaves
    // the class empty, as the animal has it.
    if (!fromShows && klass.isEmpty())
        klass = p.defaultClass;
    // The map starts with the record's year, mark, owner and breed. The insert that follows
    // replaces owner and breed with those of the animal itself, which matters for a form, where
    // the animal is picked by identifier alone.
    QVariantMap v = recordValues(record);
    // Outside a rebuild the number is 0 until the record is numbered, and the old identifier is
    // the animal's present one. The list mark joins owner and tattoo: owner 1234 and tattoo 56
    // give "1234-56".
    v.insert({{QStringLiteral("category"), category(male, row[Born].toInt(), firstBirth, day)},
              {QStringLiteral("breed"), row[Breed].toString().trimmed()},
              {QStringLiteral("number"), fromShows ? row[ShowNumber].toInt() : 0},
              {QStringLiteral("tattoo"), tattoo},
              {QStringLiteral("id"), identifier},
              {QStringLiteral("book"), row[Book].toString().trimmed()},
              {QStringLiteral("born"), row[Born].toInt()},
              {QStringLiteral("register"), p.registerTextLeftAligned
                                                   ? leftAligned(registerText(row[RegisterNumber].toInt(), row[RegisterYear].toInt()))
                                                   : registerText(row[RegisterNumber].toInt(), row[RegisterYear].toInt())},
              {QStringLiteral("sireTattoo"), row[SireTattoo].toString().trimmed()},
              {QStringLiteral("damTattoo"), row[DamTattoo].toString().trimmed()},
              {QStringLiteral("sire"), sire},
              {QStringLiteral("sireBook"), sireBook},
              {QStringLiteral("dam"), dam},
              {QStringLiteral("damBook"), damBook},
              {QStringLiteral("weight"), row[Weight].toDouble()},
              {QStringLiteral("production"), wool},
              {QStringLiteral("klass"), klass},
              {QStringLiteral("sex"), row[Sex].toString().trimmed()},
              {QStringLiteral("lastBirth"), row[LastBirth].toInt()},
              {QStringLiteral("listMark"), owner + QLatin1Char('-') + tattoo},
              {QStringLiteral("owner"), owner},
              {QStringLiteral("place"), row[Place].toString().trimmed()},
              {QStringLiteral("office"), row[Office].toInt()},
              {QStringLiteral("oldId"), fromShows ? row[OldIdentifier].toString().trimmed() : identifier},
              {QStringLiteral("retag"), row[RetagDay].toInt()},
              {QStringLiteral("typeScore"), row[TypeScore].toDouble()},
              {QStringLiteral("formScore"), row[FormScore].toDouble()},
              {QStringLiteral("holding"), p.copiesHolding ? row[Holding].toString().trimmed() : QString()},
              {QStringLiteral("address"), holdingPlace ? row[HoldingAddress].toString().trimmed() : QString()},
              {QStringLiteral("holdingPlace"), holdingPlace ? row[HoldingPlace].toString().trimmed() : QString()}});
    return v;
}

// Returns column and value pairs for one animal and writes nothing. An unknown identifier gives an
// empty list with a good result, a failed read an empty list with the failure. A caller that
// passes no result cannot tell the two apart.
QList<std::pair<QString, QVariant>> FlockRecords::itemFill(const RecordKey &record, qint32 day, const QString &identifier,
                                                          data::Result *result)
{
    QList<std::pair<QString, QVariant>> out;
    data::Result read;
    const QList<QVariantList> animals =
        readAnimals(QStringLiteral("G.%1 = :acs").arg(m_profile.animals.identifier), {{QStringLiteral("acs"), identifier}}, &read);
    if (animals.isEmpty()) {
        if (result)
            *result = read;
        return out;
    }
    // The same local result goes into the lookups, so a failed parent or production read empties
    // the answer instead of offering a half-filled item.
    const QVariantMap values = itemValues(record, day, animals.first(), Fill::Form, &read);
    if (result)
        *result = read;
    if (!read)
        return out;
    for (const auto &[column, param] : itemColumns())
        out << std::pair{column, values.value(param)};
    return out;
}

// Does the work of takeOver and rebuildFromShows. The two differ in which animals qualify and in
// what a failure does: a rebuild goes on with the next animal, a take-over gives up the whole run.
RecordRun FlockRecords::takeOverAnimals(const RecordKey &record, qint32 day, qint32 bornBy, bool fromShows,
                                        const std::function<void(int read, int written)> &progress)
{
    RecordRun out;
    const FlockRecordProfile &p = m_profile;
    const FlockShowColumns &a = p.animals;
    const RecordAnimalColumns &g = p.register_;
    const RecordItemColumns &i = p.items;
    // Mark 0 is the main record of the year; any other mark is a supplement to it.
    const bool supplement = record.mark != 0;

    QString where = QStringLiteral("G.%1 = :owner AND G.%2 = :breed").arg(a.owner, g.breed);
    // A rebuild wants the animals that have a show number, a take-over those neither culled nor
    // excluded. COALESCE makes a NULL count as 0 in these tests.
    if (fromShows)
        where += QStringLiteral(" AND COALESCE(G.%1, 0) <> 0").arg(a.showNumber);
    else
        where += QStringLiteral(" AND COALESCE(G.%1, 0) = 0 AND COALESCE(G.%2, 0) = 0").arg(g.culledDay, g.excluded);
    // A supplement leaves out an animal that already has an item for this owner and year. The mark
    // is not compared, so an item of the main record and one of another supplement both count.
    if (!fromShows && supplement)
        where += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM %1 I WHERE I.%2 = :y AND I.%3 = G.%4 AND I.%5 = G.%6)")
                     .arg(t(i.table), i.year, i.owner, a.owner, i.identifier, a.identifier);
    // The animals are read completely before the first insert, so the new items cannot influence
    // the NOT EXISTS condition while it is being evaluated.
    const QList<QVariantList> animals = readAnimals(where, recordValues(record), &out.result);
    if (!out.result) {
        out.message = failed(out.result);
        return out;
    }
    QStringList names, params;
    // Names and parameters grow in the same loop, which keeps each column opposite its own value
    // in the insert.
    for (const auto &[c, param] : itemColumns()) {
        names << c;
        params << QLatin1Char(':') + param;
    }
    const QString insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(t(i.table), names.join(QStringLiteral(", ")), params.join(QStringLiteral(", ")));

    if (fromShows) {
        // Each insert by itself; one that fails leaves its animal out.
        for (const QVariantList &row : std::as_const(animals)) {
            ++out.read;
            // Progress is told before the year is tested, so it also moves for animals that are
            // then passed over; a successful insert reports a second time.
            if (progress)
                progress(out.read, out.written);
            // Day 0 means there was no show and is tested before a year is taken from it. An
            // animal last shown in another year than the record's does not belong to it.
            if (row[ShowDay].toInt() == 0 || core::yearOf(row[ShowDay].toInt()) != record.year)
                continue;
            data::Result read;
            const QVariantMap values = itemValues(record, day, row, Fill::Rebuild, &read);
            // When a lookup failed, no insert is attempted and the animal counts as left out. Each
            // insert has its own transaction, so those already made stay. The run's result remains
            // that of the first read, and the omission shows only in the message.
            const data::Result inserted =
                read ? data::Transaction::run(m_session, [&] { return execBound(m_session, insert, values); }) : read;
            if (inserted) {
                ++out.written;
                if (progress)
                    progress(out.read, out.written);
            } else if (out.message.isEmpty()) {
                // Told once, with the first animal left out; the others stand.
                out.message = row[Identifier].toString().trimmed() + QStringLiteral(": ") + inserted.error().engineWords();
            }
        }
        return out;
    }

    // All inserts share one transaction: the first failing lookup or insert ends the loop and its
    // result is returned to the transaction.
    out.result = data::Transaction::run(m_session, [&]() -> data::Result {
        for (const QVariantList &row : std::as_const(animals)) {
            ++out.read;
            if (supplement) {
                // With supplementSkipsShown, an animal that has both a show number and a show day
                // in the record's working year is passed over. It has already been counted as
                // read.
                if (p.supplementSkipsShown && row[ShowNumber].toInt() != 0 && row[ShowDay].toInt() != 0
                    && core::workingYear(row[ShowDay].toInt()) == record.year)
                    continue;
            } else if (row[Born].toInt() > bornBy) {
                // Born after the limit for the main record. An animal born on bornBy itself is
                // still taken.
                continue;
            }
            data::Result read;
            const QVariantMap values = itemValues(record, day, row, Fill::TakeOver, &read);
            if (!read)
                return read;
            if (data::Result r = execBound(m_session, insert, values); !r)
                return r;
            ++out.written;
            if (progress)
                progress(out.read, out.written);
        }
        return {};
    });
    if (!out.result) {
        out.message = failed(out.result);
        // The inserts counted so far do not stand after a failure, so the count returns to 0; the
        // number of animals read is kept.
        out.written = 0;
    }
    return out;
}

// Fills the holding, its address and its place in one joined update. An item is reached only if
// its animal is registered, its owner has a row, and that owner has the holding the register names
// for the animal; other items stay as they are. With onlyWithout, a holding already present is
// kept.
StepResult FlockRecords::fillHoldings(const RecordKey &record, bool onlyWithout, const QString &mark)
{
    const FlockRecordProfile &p = m_profile;
    const RecordItemColumns &i = p.items;
    // The owner table V supplies no value to the update; its condition merely requires that the
    // owner exists there.
    QString where = QStringLiteral("I.%1 = :y AND I.%2 = :m AND I.%3 = :owner AND I.%4 = :breed "
                                   "AND H.%5 = I.%3 AND V.%6 = I.%3 AND G.%7 = I.%8 AND H.%9 = G.%10")
                        .arg(i.year, i.mark, i.owner, i.breed, p.holdings.owner, p.owners.code, p.animals.identifier,
                             i.identifier, p.holdings.holding)
                        .arg(p.register_.holding);
    if (onlyWithout)
        where += QStringLiteral(" AND COALESCE(I.%1, '') = ''").arg(i.holding);
    // Databases write an update that reads from other tables in different ways, so the dialect
    // puts the statement together from its parts.
    const QString sql = m_session.dialect().update(
        t(i.table), QStringLiteral("I"),
        QStringLiteral("%1 = H.%2, %3 = H.%4, %5 = H.%6")
            .arg(i.holding, p.holdings.holding, i.holdingAddress, p.holdings.address, i.holdingPlace, p.holdings.place),
        where,
        QStringLiteral("%1 H, %2 V, %3 G").arg(t(p.holdings.table), t(p.owners.table), t(p.animals.table)));
    steps::Values values;
    const QVariantMap key = recordValues(record);
    for (auto it = key.begin(); it != key.end(); ++it)
        values << QPair<QString, QVariant>{it.key(), it.value()};
    return steps::run(m_session, mark, sql, values);
}

// Gives one holding to the whole record, replacing whatever its items had. An unknown holding
// writes nothing and returns a good result with found left false, so the caller must look at found
// as well. The pointer must not be null.
StepResult FlockRecords::fillChosenHolding(const RecordKey &record, const QString &holding, const QString &mark, bool *found)
{
    const FlockRecordProfile &p = m_profile;
    const RecordItemColumns &i = p.items;
    const auto &h = p.holdings;
    *found = false;
    StepResult out;
    QString address, place;
    {
        // Several owners may share a holding; the row of the first owner in order supplies address
        // and place. The enclosing block ends this statement before the update runs.
        data::Statement st(m_session, m_session.dialect().selectLimited(
                                          QStringLiteral("%1, %2 FROM %3 WHERE %4 = :hid ORDER BY %5")
                                              .arg(h.address, h.place, t(h.table), h.holding, h.owner),
                                          1));
        st.bind(QStringLiteral("hid"), holding.trimmed());
        if (out.result = st.exec(); !out.result) {
            out.mark = mark;
            out.message = steps::failureOf(out.result, mark);
            return out;
        }
        // No row is not a failure: the result stays good and the items are not touched.
        if (!st.next())
            return out;
        *found = true;
        address = st.value(0).toString().trimmed();
        place = st.value(1).toString().trimmed();
    }
    steps::Values values{{QStringLiteral("hid"), holding.trimmed()},
                         {QStringLiteral("address"), address},
                         {QStringLiteral("place"), place}};
    const QVariantMap key = recordValues(record);
    for (auto it = key.begin(); it != key.end(); ++it)
        values << QPair<QString, QVariant>{it.key(), it.value()};
    // No join is needed here, because address and place are already at hand as values. The
    // condition covers the items of the record whether or not they name an animal.
    return steps::run(m_session, mark,
                      QStringLiteral("UPDATE %1 SET %2 = :hid, %3 = :address, %4 = :place "
                                     "WHERE %5 = :y AND %6 = :m AND %7 = :owner AND %8 = :breed")
                          .arg(t(i.table), i.holding, i.holdingAddress, i.holdingPlace, i.year, i.mark, i.owner, i.breed),
                      values);
}

namespace {

// One item of a record as the numbering reads it.
struct NumberedItem
{
    int category = 0;
    QString tattoo, identifier, owner, klass;
    double typeScore = 0, formScore = 0, weight = 0, production = 0;
    // One value for each measure column of the profile, in the profile's order.
    QList<int> measures;
    int horns = 0;
};

// The record's items that name an animal, in numbering order (category,
// birth, tattoo); the result is the read's own.
data::Result readNumberedItems(data::Session &session, const RecordItemColumns &i, const QString &inRecord,
                               const QVariantMap &key, QList<NumberedItem> &items)
{
    // Values are read by position: ten fixed columns at 0 to 9, then the measures from 10 on.
    // Another fixed column would move that start, and the reading loop has to move with it.
    QStringList columns{i.category, i.tattoo, i.identifier, i.owner, i.klass, i.typeScore, i.formScore, i.weight,
                        i.production, i.horns};
    columns += i.measures;
    // The comparison with '' also drops items whose identifier is NULL. numberingFits counts with
    // the same condition, so its count is the number of items that will be numbered.
    data::Statement st(session, QStringLiteral("SELECT %1 FROM %2 WHERE %3 AND %4 <> '' ORDER BY %5, %6, %7")
                                    .arg(columns.join(QStringLiteral(", ")), t(i.table), inRecord, i.identifier,
                                         i.category, i.birthDay, i.tattoo));
    st.bind(key);
    const data::Result executed = st.exec();
    if (!executed)
        return executed;
    while (st.next()) {
        NumberedItem item{st.value(0).toInt(), st.value(1).toString().trimmed(), st.value(2).toString().trimmed(),
                          st.value(3).toString().trimmed(), st.value(4).toString().trimmed(), st.value(5).toDouble(),
                          st.value(6).toDouble(), st.value(7).toDouble(), st.value(8).toDouble(), {}, st.value(9).toInt()};
        for (int m = 0; m < i.measures.size(); ++m)
            item.measures << st.value(10 + m).toInt();
        items << item;
    }
    return st.readResult();
}

// The class and measurement slots of the animal `id`; `history` stays empty
// when the register has no such animal.
data::Result readSheepHistory(data::Session &session, const QString &sql, const flockslots::SlotColumns &slotColumns,
                              const QString &id, std::optional<ShowHistory> &history)
{
    data::Statement st(session, sql);
    st.bind(QStringLiteral("id"), id);
    if (data::Result r = st.exec(); !r)
        return r;
    if (st.next())
        history = slotColumns.read(st, 0);
    return {};
}

// The first shearing day of the animal's production row of `year`, when it has one.
data::Result findShearingDay(data::Session &session, const QString &sql, const QString &id, int year,
                             std::optional<qint32> &old)
{
    data::Statement st(session, sql);
    st.bind(QStringLiteral("id"), id);
    st.bind(QStringLiteral("year"), year);
    if (data::Result r = st.exec(); !r)
        return r;
    // A row whose day is NULL gives 0, while no row at all leaves old empty. The caller needs the
    // difference to choose between dating a row and inserting one.
    if (st.next())
        old = st.value(0).toInt();
    return {};
}

} // namespace

// Tells, without writing, whether the last number stays within 65535. It also returns false when
// the count itself fails, so result has to be checked to tell the two cases apart.
bool FlockRecords::numberingFits(const RecordKey &record, int first, data::Result *result)
{
    const RecordItemColumns &i = m_profile.items;
    data::Statement st(m_session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :y AND %3 = :m AND %4 = :owner "
                                                 "AND %5 = :breed AND %6 <> ''")
                                      .arg(t(i.table), i.year, i.mark, i.owner, i.breed, i.identifier));
    st.bind(recordValues(record));
    if (*result = st.exec(); !*result)
        return false;
    const qint64 count = st.next() ? st.value(0).toLongLong() : 0;
    // Starting at 65000, 536 items end at 65000 + 536 - 1 = 65535 and fit; one more does not. A
    // first number of 0 or less counts as 1, as it does in number. The sum is made in 64 bits so
    // that it cannot overflow.
    return qint64(first > 0 ? first : 1) + count - 1 <= 65535;
}

// Numbers the items in order of category, birth and tattoo and writes the show into the animals
// and their production. In the answer, read counts the items found, written those numbered, and
// missing lists the identifiers that the register does not have.
RecordRun FlockRecords::number(const RecordKey &record, qint32 day, qint32 shearingDay, int first,
                               const std::function<void(int numbered)> &progress)
{
    RecordRun out;
    const FlockRecordProfile &p = m_profile;
    const RecordItemColumns &i = p.items;
    const FlockShowColumns &a = p.animals;
    const ProductionColumns &w = p.production;
    const data::Dialect &dialect = m_session.dialect();
    const QVariantMap key = recordValues(record);
    const QString inRecord = QStringLiteral("%1 = :y AND %2 = :m AND %3 = :owner AND %4 = :breed")
                                 .arg(i.year, i.mark, i.owner, i.breed);
    const int start = first > 0 ? first : 1;

    // The items in numbering order, read whole first.
    QList<NumberedItem> items;
    // The list must be complete before the loop starts, because the transaction below updates the
    // same item table.
    if (out.result = readNumberedItems(m_session, i, inRecord, key, items); !out.result) {
        out.message = failed(out.result);
        return out;
    }
    out.read = int(items.size());
    // The limit is checked again here, before the first write, so a range that is too long leaves
    // the record unchanged.
    if (start + qint64(items.size()) - 1 > 65535) {
        out.result = data::Error(data::BackEndError, QString::fromUtf8("Redni brojevi nisu kreirani: redni broj ne može biti veći od 65535. "
                                                                    "Unesite manji prvi redni broj."));
        out.message = out.result.text();
        return out;
    }

    const flockslots::SlotColumns slotColumns(a);
    // The select holds nothing but the slot columns, since readSheepHistory reads them from
    // position 0.
    const QString readSheep = QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id")
                                  .arg(slotColumns.select(QString()).join(QStringLiteral(", ")), t(a.table), a.identifier);
    // Within the record, an item is found again by its category and tattoo, not by its identifier.
    const QString writeNumber =
        QStringLiteral("UPDATE %1 SET %2 = :number WHERE %3 AND %4 = :category AND %5 = :tattoo")
            .arg(t(i.table), i.number, inRecord, i.category, i.tattoo);
    // The assignments from slotColumns.set() get their values from slotColumns.bind in the loop.
    // The form score is added only when the profile names a column for it.
    QString writeSheep = QStringLiteral("UPDATE %1 SET %2 = :number, %3 = :day, %4 = :typeScore, %5 = :weight, "
                                        "%6 = :wool, %7 = :klass, %8")
                             .arg(t(a.table), a.showNumber, a.showDay, a.typeScore, a.weight, a.wool, a.klass,
                                  slotColumns.set());
    if (!p.register_.formScore.isEmpty())
        writeSheep += QStringLiteral(", %1 = :formScore").arg(p.register_.formScore);
    writeSheep += QStringLiteral(" WHERE %1 = :id").arg(a.identifier);
    const QString findWool = dialect.selectLimited(
        QStringLiteral("%1 FROM %2 WHERE %3 = :id AND %4 = :year ORDER BY %1").arg(w.day, t(w.table), w.identifier, w.year), 1);
    // The old day in the condition ties the update to the row that findWool returned. With rows
    // dated 200 and 300 in one year, findWool gives 200 and only a row of day 200 is dated anew.
    // COALESCE lets a row without a day match an old value of 0.
    const QString dateWool = QStringLiteral("UPDATE %1 SET %2 = :day WHERE %3 = :id AND %4 = :year AND COALESCE(%2, 0) = :old")
                                 .arg(t(w.table), w.day, w.identifier, w.year);
    const QString insertWool = insertProduction(w, t(w.table));

    // The writes of every item, prepared once.
    data::RepeatedStatement numberWriter(m_session, writeNumber), sheepWriter(m_session, writeSheep),
        woolDater(m_session, dateWool), woolInserter(m_session, insertWool);
    out.result = data::Transaction::run(m_session, [&]() -> data::Result {
        // The holdings of the items without one first; a failure is told and the numbering goes on.
        StepResult holdings;
        (void)data::Transaction::run(m_session, [&] {
            // Only items with an empty holding are filled, so one set earlier, for example by
            // fillChosenHolding, survives the numbering.
            holdings = fillHoldings(record, true, QString());
            return holdings.result;
        });
        // This message lasts only if the rest succeeds; a failure of the numbering replaces it at
        // the end.
        if (!holdings.ok())
            out.message = QString::number(holdings.result.code()) + QStringLiteral("# ") + holdings.result.text();
        // The counter starts one below because the loop raises it first. Starting at 10, three
        // items get 10, 11 and 12, and an item whose animal is missing from the register still
        // uses up its number.
        int number = start - 1;
        for (const NumberedItem &item : std::as_const(items)) {
            ++number;
            QVariantMap values = key;
            values.insert({{QStringLiteral("number"), number},
                           {QStringLiteral("category"), item.category},
                           {QStringLiteral("tattoo"), item.tattoo}});
            if (data::Result r = numberWriter.exec(values); !r)
                return r;
            std::optional<ShowHistory> history;
            if (data::Result r = readSheepHistory(m_session, readSheep, slotColumns, item.identifier, history); !r)
                return r;
            // The item counts as written once it has its number, before it is known whether the
            // register has the animal.
            ++out.written;
            if (progress)
                progress(out.written);
            // The item keeps its number, its identifier is reported, and nothing is written for it
            // in the animal or production tables.
            if (!history) {
                out.missing << item.identifier;
                continue;
            }
            // Both calls change only the history in memory, and the shift for the record's year
            // has to come before the show is entered. The animal's row changes when bind has
            // copied the slots and sheepWriter runs.
            shiftMeasurements(*history, record.year);
            enterShow(*history, record.year, Measurement{day, item.weight, item.measures, item.horns},
                      {record.year, item.klass, number}, slotColumns.classWidths(), true);
            // The class is cut to the width of the animal's column when the profile gives one:
            // with a width of 2, "IIa" is stored as "II". A width of 0 stores it whole.
            QVariantMap sheep{{QStringLiteral("id"), item.identifier},
                              {QStringLiteral("number"), number},
                              {QStringLiteral("day"), day},
                              {QStringLiteral("typeScore"), item.typeScore},
                              {QStringLiteral("formScore"), item.formScore},
                              {QStringLiteral("weight"), item.weight},
                              {QStringLiteral("wool"), item.production},
                              {QStringLiteral("klass"), a.classWidth > 0 ? item.klass.left(a.classWidth) : item.klass}};
            slotColumns.bind(*history, sheep);
            if (data::Result r = sheepWriter.exec(sheep); !r)
                return r;
            // A production of 0 creates no production row and dates none; the animal's own row has
            // been written by now.
            if (item.production == 0 || !p.writesProduction)
                continue;
            // Without a given shearing day, each item draws its own number of days before the
            // show: for show day 1000 a draw of 30 gives 970. Numbering the record again draws
            // anew, so the days can change.
            const qint32 shorn = shearingDay != 0 ? shearingDay : day - m_clock.random(p.shearingLatest, p.shearingEarliest);
            std::optional<qint32> old;
            if (data::Result r = findShearingDay(m_session, findWool, item.identifier, record.year, old); !r)
                return r;
            // One map serves both statements. Only the dating statement compares old, where 0
            // stands for a row without a day.
            QVariantMap wool{{QStringLiteral("owner"), item.owner}, {QStringLiteral("tattoo"), item.tattoo},
                             {QStringLiteral("id"), item.identifier}, {QStringLiteral("year"), record.year},
                             {QStringLiteral("day"), shorn},       {QStringLiteral("amount"), item.production},
                             {QStringLiteral("old"), old.value_or(0)}};
            // The choice depends on whether a row was found, not on its day, so a row with day 0
            // is dated rather than doubled. An existing row gets a new day only; its amount stays.
            if (data::Result r = (old ? woolDater : woolInserter).exec(wool); !r)
                return r;
        }
        // The head is marked finished inside the same transaction, so the mark is not set unless
        // the writes before it went through. A record without numbered items is marked as well.
        const RecordHeadColumns &h = p.heads;
        return execBound(m_session,
                    QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = :y AND %4 = :m AND %5 = :owner AND %6 = :breed")
                        .arg(t(h.table), h.finished, h.year, h.mark, h.owner, h.breed),
                    key);
    });
    if (!out.result)
        out.message = failed(out.result);
    return out;
}

} // namespace flock::shows
