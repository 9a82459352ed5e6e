/*
 * Fills, numbers and updates the rows that an owner's animals of one breed have on a show. Table
 * and column names come from the profile, so the SQL here is put together at run time and values
 * travel as named parameters. A row's data is gathered by rowFill from the animal, owner, holding,
 * origin, breeding and grade tables, and fill stores it; the numbering and take-over steps then
 * work on stored rows. For a whole show, startNumbers works out where each breed begins, and its
 * list is what numberShow expects. Steps made of several statements share one transaction, and
 * their results carry a step letter telling which statement failed.
 */
#include "ownerheads.h"

#include "common/shows/showsteps_p.h"

#include "platform/data/dialect.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tabledef.h"

#include <QtCore/QHash>
#include <QtCore/QSet>

namespace rudiv {

namespace sh = common::shows;

namespace {

using sh::steps::failureOf;
using sh::steps::run;
using sh::steps::t;
using sh::steps::Values;

// The names bound here are the ones headRows and the hand-written head conditions use (:y, :m,
// :owner, :breed), so a placeholder renamed in one place must be renamed in the others. Owner and
// breed are trimmed before they are compared with stored columns.
Values headValues(const HeadKey &head)
{
    return {{QStringLiteral("y"), head.year},
            {QStringLiteral("m"), head.mark},
            {QStringLiteral("owner"), head.owner.trimmed()},
            {QStringLiteral("breed"), head.breed.trimmed()}};
}

// Decides the default of a column that fill has no value for: an empty string for these types, 0
// for the others. A text type left out of the list would get a 0 stored as its content.
bool isText(data::FieldType type)
{
    using T = data::FieldType;
    return type == T::CString || type == T::String || type == T::PString || type == T::Memo;
}

// The first value of a one-row read (an invalid QVariant when there is no row).
QVariant firstValue(data::Session &session, const QString &sql, const Values &values, data::Result *failure)
{
    data::Statement st(session, sql);
    for (const auto &[name, value] : values)
        st.bind(name, value);
    if (!readRow(st, failure))
        return {};
    return st.value(0);
}

} // namespace

// False has two meanings, no row or a failed read, and the caller can tell them apart by looking
// at the failure. The first row stays current in the statement, so its values can be read after a
// true return.
bool readRow(data::Statement &st, data::Result *failure)
{
    data::Result r = st.exec();
    if (r && st.next())
        return true;
    // A next() that gives nothing may be the end of the rows or a broken read; readResult tells
    // which, so that an error is not taken for an empty answer.
    if (r)
        r = st.readResult();
    // A failure already held is kept. One result can therefore be passed through a chain of reads
    // and still name the first one that went wrong.
    if (!r && failure && *failure)
        *failure = r;
    return false;
}

// Both limits are inclusive and a toDays of 0 means no upper limit. With a category of 270 to 540
// days, an animal born on day 80600 and shown on day 81000 is 400 days old and gets it. The first
// match in list order wins, so overlapping ranges depend on the profile's order; no match gives an
// empty text.
QString categoryByAge(const QList<AgeCategory> &ages, qint32 day, qint32 born)
{
    if (born == 0) {
        // An animal without a birth day counts as the oldest.
        for (const AgeCategory &a : ages)
            if (a.toDays == 0)
                return a.text;
        return {};
    }
    // Widened to 64 bits before subtracting, so that extreme day numbers cannot overflow.
    const qint64 age = qint64(day) - born;
    for (const AgeCategory &a : ages)
        if (age >= a.fromDays && (a.toDays == 0 || age <= a.toDays))
            return a.text;
    return {};
}

OwnerHeads::OwnerHeads(data::Session &session, OwnerHeadProfile profile) : m_session(session), m_profile(std::move(profile))
{
}

// A method that starts to use another table of the profile needs that table in this list too.
data::Result OwnerHeads::open()
{
    const OwnerHeadProfile &p = m_profile;
    return sh::steps::openTables(m_session, {p.heads.table, p.rows.table, p.animals.table, p.origins.table, p.owners.table,
                                         p.places.table, p.holdings.table, p.births.table, p.matings.table, p.grades.table,
                                         p.measures.table, p.breeds.table});
}

// With the alias R the parts read R.year = :y and so on, using the profile's column names; without
// one the columns stand bare. The caller has to bind the values of headValues. The prefix goes in
// through the same multi-argument arg() call, which replaces in one pass, so inserted text is not
// searched for markers again.
QString OwnerHeads::headRows(const QString &alias) const
{
    const auto &r = m_profile.rows;
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("%5%1 = :y AND %5%2 = :m AND %5%3 = :owner AND %5%4 = :breed")
        .arg(r.year, r.mark, r.owner, r.breed, a);
}

// Returns column and value pairs and writes nothing itself. An empty list with the failure still
// good means that no animal has this identifier. Later reads that fail leave empty or zero values
// and record the failure, so the caller must check it before using the list.
QList<std::pair<QString, QVariant>> OwnerHeads::rowFill(const HeadKey &head, qint32 day, const QString &identifier,
                                                        data::Result *failure)
{
    const OwnerHeadProfile &p = m_profile;
    const auto &a = p.animals;
    const auto &r = p.rows;
    QList<std::pair<QString, QVariant>> out;

    // The reads below go by position: these eight columns are values 0 to 7 and the profile's
    // extra columns follow from 8. A column added here shifts the extra ones, so the 8 further
    // down has to change with it.
    QStringList columns{a.identifier, a.owner, a.breed, a.birthDay, a.sex, a.holding, a.damName, a.sireName};
    for (const auto &[row, animal] : r.fromAnimal)
        columns << animal;
    data::Statement st(m_session, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id")
                                      .arg(columns.join(QStringLiteral(", ")), t(a.table), a.identifier));
    st.bind(QStringLiteral("id"), identifier.trimmed());
    if (!readRow(st, failure))
        return out;
    const QString chip = st.value(0).toString().trimmed();
    const QString animalOwner = st.value(1).toString().trimmed();
    const qint32 born = st.value(3).toInt();
    const QString sex = st.value(4).toString().trimmed();
    const QString holding = st.value(5).toString().trimmed();
    const QString damName = st.value(6).toString().trimmed();
    const QString sireName = st.value(7).toString().trimmed();

    // The owner comes from the head but the breed from the animal's record. The three zeros mark a
    // row that has no show number or owner number yet and is not left out.
    out = {{r.year, head.year},
           {r.mark, head.mark},
           {r.owner, head.owner.trimmed()},
           {r.breed, st.value(2).toString().trimmed()},
           {r.identifier, chip},
           {r.birthDay, born},
           {r.sex, sex},
           {r.showDay, day},
           {r.holding, holding},
           {r.damName, damName},
           {r.sireName, sireName},
           {r.showNumber, 0},
           {r.ownerNumber, 0},
           {r.leftOut, 0}};
    for (int i = 0; i < r.fromAnimal.size(); ++i)
        out.append({r.fromAnimal[i].first, st.value(8 + i)});

    // The owner's place and its organisation.
    {
        // The left join keeps the owner's place even when the place table has no such code; the
        // office is then read as 0.
        data::Statement o(m_session, QStringLiteral("SELECT O.%1, P.%2 FROM %3 O LEFT JOIN %4 P ON P.%5 = O.%1 WHERE O.%6 = :owner")
                                         .arg(p.owners.place, p.places.office, t(p.owners.table), t(p.places.table),
                                              p.places.code, p.owners.code));
        o.bind(QStringLiteral("owner"), head.owner.trimmed());
        const bool found = readRow(o, failure);
        out.append({r.place, found ? o.value(0).toString().trimmed() : QString()});
        out.append({r.office, found ? o.value(1).toInt() : 0});
    }
    // The holding of the animal's owner with the animal's identifier.
    {
        data::Statement h(m_session, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = :owner AND %5 = :hid")
                                         .arg(p.holdings.address, p.holdings.place, t(p.holdings.table), p.holdings.owner,
                                              p.holdings.holding));
        h.bind(QStringLiteral("owner"), animalOwner);
        h.bind(QStringLiteral("hid"), holding);
        // An animal without a holding skips the query, so a holding record with an empty
        // identifier cannot be matched by accident.
        const bool found = !holding.isEmpty() && readRow(h, failure);
        out.append({r.holdingAddress, found ? h.value(0).toString().trimmed() : QString()});
        out.append({r.holdingPlace, found ? h.value(1).toString().trimmed() : QString()});
    }
    // The parents' origin records by name; a parent without one leaves its columns empty.
    const auto parent = [&](const QString &name, const QString &idColumn, const QString &bookColumn, const QString &partColumn) {
        QString id, book, part;
        if (!name.isEmpty()) {
            data::Statement o(m_session, QStringLiteral("SELECT %1, %2, %3 FROM %4 WHERE %5 = :name")
                                             .arg(p.origins.identifier, p.origins.book, p.origins.part, t(p.origins.table),
                                                  p.origins.name));
            o.bind(QStringLiteral("name"), name);
            if (readRow(o, failure)) {
                id = o.value(0).toString().trimmed();
                book = o.value(1).toString().trimmed();
                part = o.value(2).toString().trimmed();
            }
        }
        out.append({idColumn, id});
        out.append({bookColumn, book});
        out.append({partColumn, part});
    };
    parent(damName, r.damIdentifier, r.damBook, r.damPart);
    parent(sireName, r.sireIdentifier, r.sireBook, r.sirePart);

    // Category by age, then the last birth (a male's last mating) makes it a breeding animal.
    QString category = categoryByAge(p.ages, day, born);
    // Any sex other than the profile's male value is looked up among the births.
    const sh::DatedEvents &events = sex == p.maleSex ? p.matings : p.births;
    qint32 bred = 0;
    // A profile may have no table for these events; the day then stays 0 and the category by age
    // stands. MAX over no rows yields a null, which toInt also turns into 0.
    if (!events.table.isEmpty())
        bred = firstValue(m_session, QStringLiteral("SELECT MAX(%1) FROM %2 WHERE %3 = :id").arg(events.day, t(events.table), events.animal),
                          {{QStringLiteral("id"), chip}}, failure)
                   .toInt();
    if (bred != 0)
        category = p.breedingCategory;
    out.append({r.category, category});
    out.append({r.lastBreeding, bred});

    // The earliest permanent grade.
    const QVariant grade = firstValue(m_session,
                                      QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :id AND %4 = 1 ORDER BY %5")
                                          .arg(p.grades.total, t(p.grades.table), p.grades.animal, p.grades.permanent,
                                               p.grades.year),
                                      {{QStringLiteral("id"), chip}}, failure);
    // Finding a permanent grade sets the flag and brings its points along. Without one the points
    // column is left out of the list, and fill stores its default.
    out.append({r.permanent, grade.isValid() ? 1 : 0});
    if (grade.isValid())
        out.append({r.points, grade.toDouble()});
    return out;
}

// Adds the missing animals and leaves rows already on the head as they are, so it can be run
// again. An animal found on another head of the same show is not added but reported through
// elsewhere. That list and the row count are set after the transaction has succeeded.
sh::StepResult OwnerHeads::fill(const HeadKey &head, qint32 day, QStringList *elsewhere)
{
    const OwnerHeadProfile &p = m_profile;
    const auto &a = p.animals;
    const data::TableDef *def = m_session.dictionary().table(p.rows.table.toLatin1().constData());
    sh::StepResult out;
    if (!def) {
        out.result = data::Error(data::BackEndError, QStringLiteral("No table %1.").arg(p.rows.table));
        out.message = failureOf(out.result, QString());
        return out;
    }
    // Counts the rows inserted by this call; animals already present or skipped are not in it.
    int added = 0;
    QStringList skipped;
    out.result = data::Transaction::run(m_session, [&]() -> data::Result {
        skipped.clear();
        // The first column of every row `sql` reads over the head's values,
        // trimmed and in capitals; a failure is the fill's.
        const auto chipsOf = [&](const QString &sql, QSet<QString> &into) -> data::Result {
            data::Statement st(m_session, sql);
            for (const auto &[name, value] : headValues(head))
                st.bind(name, value);
            data::Result e = st.exec();
            if (e) {
                while (st.next())
                    into.insert(st.value(0).toString().trimmed().toUpper());
                e = st.readResult();
            }
            if (!e)
                out = {e, QStringLiteral("A"), failureOf(e, QStringLiteral("A"))};
            return e;
        };
        QSet<QString> present;
        if (data::Result e = chipsOf(QStringLiteral("SELECT %1 FROM %2 WHERE %3").arg(p.rows.identifier, t(p.rows.table), headRows()),
                                     present);
            !e)
            return e;
        // The animals on the show's other heads (another owner, or the owner's head of another breed).
        QSet<QString> onOtherHeads;
        // The show is the same year and mark, and the negated pair of owner and breed takes out
        // this head's own rows. The same animal under another breed of this owner therefore counts
        // as being elsewhere.
        const auto &r = p.rows;
        if (data::Result e = chipsOf(QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :y AND %4 = :m AND NOT (%5 = :owner AND %6 = :breed)")
                                         .arg(r.identifier, t(r.table), r.year, r.mark, r.owner, r.breed),
                                     onOtherHeads);
            !e)
            return e;
        // The owner's animals of the head's breed, living or culled on or after the head's day.
        QStringList chips;
        {
            // A null status counts as living, and a null culling day as 0. With the head on day
            // 81000, an animal culled on day 81005 is still taken and one culled on day 80990 is
            // not. The breed is compared afterwards in code, where case and surrounding blanks are
            // ignored.
            data::Statement st(m_session, QStringLiteral("SELECT %1, %2 FROM %3 WHERE %4 = :owner AND (COALESCE(%5, '') <> :culled "
                                                         "OR COALESCE(%6, 0) >= :day) ORDER BY %4, %1")
                                              .arg(a.identifier, a.breed, t(a.table), a.owner, a.status, a.cullingDay));
            st.bind(QStringLiteral("owner"), head.owner.trimmed());
            st.bind(QStringLiteral("culled"), p.culledStatus);
            st.bind(QStringLiteral("day"), day);
            if (data::Result e = st.exec(); !e) {
                out = {e, QStringLiteral("A"), failureOf(e, QStringLiteral("A"))};
                return e;
            }
            while (st.next())
                if (st.value(1).toString().trimmed().compare(head.breed.trimmed(), Qt::CaseInsensitive) == 0)
                    chips << st.value(0).toString().trimmed();
            if (data::Result e = st.readResult(); !e) {
                out = {e, QStringLiteral("A"), failureOf(e, QStringLiteral("A"))};
                return e;
            }
        }
        // The insert names every column the dictionary defines for the table, with parameters c0,
        // c1 and so on by position. The value map below has to build its names by the same index.
        QStringList columns, names;
        for (int i = 0; i < def->fieldCount; ++i) {
            columns << QString::fromLatin1(def->fields[i].column);
            names << QStringLiteral(":c%1").arg(i);
        }
        data::RepeatedStatement insert(m_session, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                      .arg(t(p.rows.table), columns.join(QStringLiteral(", ")),
                                                           names.join(QStringLiteral(", "))));
        for (const QString &chip : chips) {
            if (present.contains(chip.toUpper()))
                continue;
            if (onOtherHeads.contains(chip.toUpper())) {
                skipped << chip;
                continue;
            }
            // Built anew for each animal, so nothing of the previous row can carry over. Columns
            // the profile leaves unnamed are dropped, and when a column comes twice the later pair
            // wins.
            QHash<QString, QVariant> filled;
            data::Result read;
            for (const auto &[column, value] : rowFill(head, day, chip, &read))
                if (!column.isEmpty())
                    filled.insert(column, value);
            // A horse whose data was not read whole is not stored in part: the fill is undone.
            if (!read) {
                out = {read, QStringLiteral("A"), failureOf(read, QStringLiteral("A"))};
                return read;
            }
            QVariantMap values;
            for (int i = 0; i < def->fieldCount; ++i) {
                const data::FieldDef &f = def->fields[i];
                // The lookup is case-sensitive, so the profile must spell a column as the
                // dictionary does; otherwise the default would be stored in place of the value.
                // The defaults also keep nulls out of columns nothing was gathered for.
                const QVariant v = filled.value(QString::fromLatin1(f.column));
                values.insert(QStringLiteral("c%1").arg(i), v.isValid() ? v : (isText(f.type) ? QVariant(QString()) : QVariant(0)));
            }
            if (data::Result e = insert.exec(values); !e) {
                out = {e, QStringLiteral("A"), failureOf(e, QStringLiteral("A"))};
                return e;
            }
            // Makes a second animal record with the same identifier, differing perhaps in case
            // alone, count as present, so it gets no second row.
            present.insert(chip.toUpper());
            ++added;
        }
        // Runs inside the transaction, so the inserted rows and the count on the head are kept or
        // undone together.
        return storeRowCount(head, added);
    });
    // An error met in the steps above has already set its message with the step letter. A failure
    // that arrives without one, such as from storing the count, gets its message here.
    if (out.result && out.message.isEmpty()) {
        out.rows = added;
        if (elsewhere)
            *elsewhere = skipped;
    }
    else if (!out.result && out.message.isEmpty())
        out.message = failureOf(out.result, QStringLiteral("A"));
    return out;
}

// Gives the rows of one head that are not left out the numbers 1, 2, 3 and so on, by owner, sex,
// birth day and identifier, then marks the head as finished. The mark is in the same transaction,
// so a head is not marked when its numbering failed. Numbers are made afresh on every run.
sh::StepResult OwnerHeads::numberHead(const HeadKey &head)
{
    const auto &r = m_profile.rows;
    const auto &h = m_profile.heads;
    // Despite its name it holds the result of the latest step, good or bad, and becomes the return
    // value.
    sh::StepResult failed;
    int numbered = 0;
    const data::Result result = data::Transaction::run(m_session, [&]() -> data::Result {
        // Turns nulls into 0 over the whole table, not just for this head.
        failed = run(m_session, QStringLiteral("A"),
                     QStringLiteral("UPDATE %1 SET %2 = 0 WHERE %2 IS NULL").arg(t(r.table), r.leftOut), {});
        if (!failed.ok())
            return failed.result;
        // Ending the order with the identifier settles ties between animals of the same sex and
        // birth day. Rows marked as left out are not in this subquery, so the update does not
        // touch their number.
        const QString ranked = QStringLiteral("(SELECT %1 AS NID, ROW_NUMBER() OVER (ORDER BY %2, %3, %4, %1) AS NRB FROM %5 "
                                              "WHERE %6 AND COALESCE(%7, 0) <> 1) N")
                                   .arg(r.identifier, r.owner, r.sex, r.birthDay, t(r.table), headRows(), r.leftOut);
        failed = run(m_session, QStringLiteral("S"),
                     m_session.dialect().update(t(r.table), QStringLiteral("R"), QStringLiteral("%1 = N.NRB").arg(r.ownerNumber),
                                                headRows(QStringLiteral("R")) + QStringLiteral(" AND R.%1 = N.NID").arg(r.identifier),
                                                ranked),
                     headValues(head));
        if (!failed.ok())
            return failed.result;
        // Taken now because the next step overwrites the result, whose row count would then be
        // that of the head record.
        numbered = failed.rows;
        failed = run(m_session, QStringLiteral("F"),
                     QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = :y AND %4 = :m AND %5 = :owner AND %6 = :breed")
                         .arg(t(h.table), h.finished, h.year, h.mark, h.owner, h.breed),
                     headValues(head));
        return failed.result;
    });
    // The steps went well but the transaction did not, for instance when it could not be
    // committed, so there is no step letter to report. On any failure the row count goes back to
    // 0, since nothing was kept.
    if (!result && failed.ok())
        failed = {result, QString(), failureOf(result, QString())};
    failed.rows = result ? numbered : 0;
    return failed;
}

// Puts the error code before the step mark and the text, so a code of 12 gives "12A# " followed by
// the text.
QString startNumbersFailure(const data::Result &result)
{
    return QString::number(result.code()) + QStringLiteral("A# ") + result.text();
}

// Lists the breeds in order with the number of rows on this show and the number after which its
// numbering starts. Changes nothing in the database. The error text has to be checked even when
// the list is not empty, because a failure of the second query still returns the breeds.
QList<BreedNumbers> OwnerHeads::startNumbers(const sh::ShowKey &show, int office, QString *error)
{
    const OwnerHeadProfile &p = m_profile;
    const auto &r = p.rows;
    const data::Dialect &d = m_session.dialect();
    // The SQL twin of the left() used for the key below. Both have to cut to the same length, or
    // the grouped rows would not find their breed; a length of 0 leaves the breed whole.
    const auto cut = [&](const QString &e) {
        return p.breedLength > 0 ? d.substring(e, QStringLiteral("1"), QString::number(p.breedLength)) : e;
    };
    QList<BreedNumbers> out;
    {
        data::Statement st(m_session, QStringLiteral("SELECT %1 FROM %2 ORDER BY %1").arg(p.breeds.breed, t(p.breeds.table)));
        if (const data::Result r = st.exec(); !r) {
            if (error)
                *error = startNumbersFailure(r);
            return out;
        }
        while (st.next()) {
            BreedNumbers b;
            b.breed = st.value(0).toString().trimmed();
            b.key = p.breedLength > 0 ? b.breed.left(p.breedLength) : b.breed;
            out.append(b);
        }
        if (const data::Result r = st.readResult(); !r) {
            if (error)
                *error = startNumbersFailure(r);
            return {};
        }
    }
    // The rows of this show and the highest number of the year's other shows, per breed key.
    QHash<QString, int> rows, last;
    // One pass over the office's rows of the year gives both figures: rows of this show add 1 to
    // the sum and 0 to the maximum, rows of other shows the reverse. With 12 rows here and a
    // highest number of 40 elsewhere, the breed gets 12 and 40.
    data::Statement st(m_session, QStringLiteral("SELECT %1, SUM(CASE WHEN %2 = :m THEN 1 ELSE 0 END), "
                                                 "MAX(CASE WHEN %2 = :m THEN 0 ELSE %3 END) FROM %4 "
                                                 "WHERE %5 = :y AND %6 = :office GROUP BY %1")
                                      .arg(cut(QStringLiteral("RTRIM(%1)").arg(r.breed)), r.mark, r.showNumber, t(r.table), r.year,
                                           r.office));
    st.bind(QStringLiteral("m"), show.mark);
    st.bind(QStringLiteral("y"), show.year);
    st.bind(QStringLiteral("office"), office);
    if (const data::Result r = st.exec(); !r) {
        if (error)
            *error = startNumbersFailure(r);
    } else {
        while (st.next()) {
            const QString key = st.value(0).toString().trimmed().toUpper();
            // Groups that differ in case alone fall on one key after the capitals, so counts are
            // added up and the higher number is kept instead of the last one read.
            rows[key] += st.value(1).toInt();
            last[key] = std::max(last.value(key), st.value(2).toInt());
        }
        if (const data::Result r = st.readResult(); !r && error)
            *error = startNumbersFailure(r);
    }
    for (BreedNumbers &b : out) {
        const QString key = b.key.trimmed().toUpper();
        b.rows = rows.value(key);
        // Numbering goes on through the year's shows: a last number of 40 makes the next one 41. A
        // show with mark 0 stands apart and starts from 1.
        b.last = show.mark == 0 ? 0 : last.value(key);
    }
    return out;
}

// Numbers the rows breed by breed from the start numbers given and copies the outcome to the
// animal records, all in one transaction. Pass a list freshly made by startNumbers, since the
// start is taken from it and not checked again here.
sh::StepResult OwnerHeads::numberShow(const sh::ShowKey &show, int office, const QList<BreedNumbers> &breeds,
                                      const std::function<void()> &stepped)
{
    const OwnerHeadProfile &p = m_profile;
    const auto &r = p.rows;
    const auto &a = p.animals;
    const QString scope = QStringLiteral("%1 = :y AND %2 = :m AND %3 = :office AND %4 = :breed");
    const auto in = [&](const QString &alias) {
        const QString x = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
        return scope.arg(x + r.year, x + r.mark, x + r.office, x + r.breed);
    };
    // The start is added to the rank within the breed: a start of 40 and three rows give 41, 42
    // and 43. Ordering by owner first keeps one owner's animals next to each other. Rows are
    // matched by owner and identifier together.
    const QString numbering = m_session.dialect().update(
        t(r.table), QStringLiteral("R"), QStringLiteral("%1 = :start + N.NRB").arg(r.showNumber),
        in(QStringLiteral("R")) + QStringLiteral(" AND R.%1 = N.NOW AND R.%2 = N.NID").arg(r.owner, r.identifier),
        QStringLiteral("(SELECT %1 AS NOW, %2 AS NID, ROW_NUMBER() OVER (ORDER BY %1, %3, %4, %2) AS NRB FROM %5 WHERE %6) N")
            .arg(r.owner, r.identifier, r.sex, r.birthDay, t(r.table), in(QString())));
    // The profile decides which animal columns are written back. When it names none of them, the
    // statement stays empty and the write-back is left out.
    QStringList set;
    if (!a.showNumber.isEmpty())
        set << QStringLiteral("%1 = S.%2").arg(a.showNumber, r.showNumber);
    if (!a.showDay.isEmpty())
        set << QStringLiteral("%1 = S.%2").arg(a.showDay, r.showDay);
    // A show row without a class leaves the horse's class as it is.
    if (!a.klass.isEmpty())
        set << QStringLiteral("%1 = COALESCE(NULLIF(S.%2, ''), G.%1)").arg(a.klass, r.klass);
    const QString writeBack = set.isEmpty() ? QString()
                                            : m_session.dialect().update(t(a.table), QStringLiteral("G"), set.join(QStringLiteral(", ")),
                                                                         in(QStringLiteral("S"))
                                                                             + QStringLiteral(" AND S.%1 = G.%2").arg(r.identifier, a.identifier),
                                                                         t(r.table) + QStringLiteral(" S"));
    sh::StepResult failed;
    int numbered = 0;
    const data::Result result = data::Transaction::run(m_session, [&]() -> data::Result {
        // Both statements are set up once and run again for each breed with new values.
        data::RepeatedStatement number(m_session, numbering);
        std::unique_ptr<data::RepeatedStatement> back;
        if (!writeBack.isEmpty())
            back = std::make_unique<data::RepeatedStatement>(m_session, writeBack);
        for (const BreedNumbers &b : breeds) {
            // Called before the check below, so a progress display also advances for breeds that
            // are passed over.
            if (stepped)
                stepped();
            if (show.mark == 0 && b.rows == 0)
                continue;
            const QVariantMap values{{QStringLiteral("y"), show.year},
                                     {QStringLiteral("m"), show.mark},
                                     {QStringLiteral("office"), office},
                                     {QStringLiteral("breed"), b.breed},
                                     {QStringLiteral("start"), b.last}};
            if (data::Result e = number.exec(values); !e) {
                failed = {e, QStringLiteral("S"), failureOf(e, QStringLiteral("S"))};
                return e;
            }
            // A driver may report an unknown row count as a negative number, which must not lower
            // the total.
            numbered += std::max(0, number.rowsAffected());
            if (back) {
                QVariantMap v = values;
                // The write-back has no :start parameter, so the value is taken out. It runs after
                // the numbering because it copies the numbers just stored.
                v.remove(QStringLiteral("start"));
                if (data::Result e = back->exec(v); !e) {
                    failed = {e, QStringLiteral("C"), failureOf(e, QStringLiteral("C"))};
                    return e;
                }
            }
        }
        return {};
    });
    if (!result && failed.ok())
        failed = {result, QString(), failureOf(result, QString())};
    failed.rows = result ? numbered : 0;
    return failed;
}

// Copies the year's measures into the head's rows and sets their points from the year's grade.
// Rows are matched by identifier and year, so a row without a matching record keeps what it has.
sh::StepResult OwnerHeads::takeOverMeasures(const HeadKey &head)
{
    const OwnerHeadProfile &p = m_profile;
    const auto &r = p.rows;
    const auto &m = p.measures;
    const auto &g = p.grades;
    Values values = headValues(head);
    sh::StepResult failed;
    int rows = 0;
    const data::Result result = data::Transaction::run(m_session, [&]() -> data::Result {
        if (!m.table.isEmpty() && !m.columns.isEmpty()) {
            QStringList set;
            // The two column lists are paired by position and the shorter one sets the limit, so
            // the order in the profile decides which measure lands where.
            for (int i = 0; i < m.columns.size() && i < r.measures.size(); ++i)
                set << QStringLiteral("%1 = M.%2").arg(r.measures[i], m.columns[i]);
            failed = run(m_session, QStringLiteral("M"),
                         m_session.dialect().update(t(r.table), QStringLiteral("R"), set.join(QStringLiteral(", ")),
                                                    headRows(QStringLiteral("R"))
                                                        + QStringLiteral(" AND M.%1 = R.%2 AND M.%3 = R.%4")
                                                              .arg(m.animal, r.identifier, m.year, r.year),
                                                    t(m.table) + QStringLiteral(" M")),
                         values);
            if (!failed.ok())
                return failed.result;
            rows = failed.rows;
        }
        // The year's points are the sum of its scores, whatever total the
        // grade row stores (rows older than the total column hold none).
        QStringList scores;
        // A missing score counts as 0; without this a single null would make the whole sum null.
        for (const QString &score : g.scores)
            scores << QStringLiteral("COALESCE(O.%1, 0)").arg(score);
        const QString points = scores.join(QStringLiteral(" + "));
        failed = run(m_session, QStringLiteral("P"),
                     m_session.dialect().update(t(r.table), QStringLiteral("R"), QStringLiteral("%1 = %2").arg(r.points, points),
                                                headRows(QStringLiteral("R"))
                                                    + QStringLiteral(" AND O.%1 = R.%2 AND O.%3 = R.%4").arg(g.animal, r.identifier, g.year, r.year),
                                                t(g.table) + QStringLiteral(" O")),
                     values);
        // Both steps update the same rows, so adding the counts would count an animal twice. With
        // 5 rows measured and 7 graded the result is 7.
        rows = std::max(rows, failed.rows);
        return failed.result;
    });
    if (!result && failed.ok())
        failed = {result, QString(), failureOf(result, QString())};
    failed.rows = result ? rows : 0;
    return failed;
}

// Fills in the animal's class where the row has none; a class already entered on the row is kept.
// This is the opposite direction to the write-back in numberShow.
sh::StepResult OwnerHeads::takeOverClasses(const HeadKey &head)
{
    const OwnerHeadProfile &p = m_profile;
    const auto &r = p.rows;
    const auto &a = p.animals;
    return run(m_session, QString(),
               m_session.dialect().update(t(r.table), QStringLiteral("R"), QStringLiteral("%1 = G.%2").arg(r.klass, a.klass),
                                          headRows(QStringLiteral("R"))
                                              + QStringLiteral(" AND G.%1 = R.%2 AND COALESCE(R.%3, '') = ''")
                                                    .arg(a.identifier, r.identifier, r.klass),
                                          t(a.table) + QStringLiteral(" G")),
               headValues(head));
}

// Takes every row of the head, numbered or left out alike, because the condition looks at year,
// mark, owner and breed alone. The head record itself stays.
sh::StepResult OwnerHeads::deleteRows(const HeadKey &head)
{
    return run(m_session, QString(), QStringLiteral("DELETE FROM %1 WHERE %2").arg(t(m_profile.rows.table), headRows()),
               headValues(head));
}

// Stores the number it is handed and does not count the rows itself. It opens no transaction, so
// that it can take part in the caller's.
data::Result OwnerHeads::storeRowCount(const HeadKey &head, int rows)
{
    const auto &h = m_profile.heads;
    Values values = headValues(head);
    values.append({QStringLiteral("n"), rows});
    return run(m_session, QString(),
               QStringLiteral("UPDATE %1 SET %2 = :n WHERE %3 = :y AND %4 = :m AND %5 = :owner AND %6 = :breed")
                   .arg(t(h.table), h.rowCount, h.year, h.mark, h.owner, h.breed),
               values)
        .result;
}

} // namespace rudiv
