/*
 * Decides how owners are listed and coloured, and writes an owner together with his animals
 * through SQL whose table and column names come from the program's profile. The free functions
 * work from their arguments alone and touch no database. Deleting and moving tidy the codes and
 * open the tables before a transaction, write inside it, and tell the session which tables changed
 * once it has succeeded. An optional field of the profile is absent when its index is below zero,
 * and an optional table when its pointer is null.
 */
#include "ownerengine.h"

#include "common/roles/rolemap.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include <cmath>

namespace common {

namespace {

QString ownerTableName(const data::TableDef &table)
{
    // A table is written in SQL as its label in braces, so the label ABC gives {ABC}. The
    // statements of this engine take their table names from here.
    return QLatin1Char('{') + QString::fromLatin1(table.label) + QLatin1Char('}');
}

QString ownerColumn(const data::TableDef &table, int field)
{
    // The index goes straight into the table's field array, so an optional field has to be tested
    // for being 0 or more before its column is asked for.
    return QString::fromLatin1(table.fields[field].column);
}

QString ownerTrimmed(const QString &s)
{
    // Both ends are stripped and inner blanks stay: " 12 " becomes "12". Codes pass through here
    // before they are bound or compared, so a padded code from a form finds the same owner.
    QString t = s;
    while (!t.isEmpty() && t.back().isSpace())
        t.chop(1);
    return t.trimmed();
}

data::Result runOwnerStatement(data::Session &session, const QString &sql, const QVariantMap &values, int *affected)
{
    data::Statement statement(session, sql);
    // Keys are given without the colon: "owner" fills :owner. Callers keep the map in step with
    // the markers of their SQL, adding a value where the statement that uses it is chosen.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        statement.bind(it.key(), it.value());
    data::Result r = statement.exec();
    // The count is written on success alone, and a caller that has no use for it passes null.
    if (r && affected)
        *affected = statement.rowsAffected();
    return r;
}

data::Result refusal(const QString &text)
{
    // A refusal is an ordinary failed Result, so returning one inside a transaction's body ends
    // the batch just as a failed statement would, and its text reaches the user as the error's
    // message.
    return data::Error(data::InvalidFieldValue, text);
}

// How many rows of `rows` name owner `code` (0 where the program keeps no such table).
data::Result countNaming(data::Session &session, const OwnerProfile::OwnerRows &rows, const QString &code, int *n)
{
    *n = 0;
    if (!rows.table)
        return {};
    data::Statement count(session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :owner")
                                       .arg(ownerTableName(*rows.table), ownerColumn(*rows.table, rows.owner)));
    count.bind(QStringLiteral("owner"), code);
    if (data::Result r = count.exec(); !r)
        return r;
    if (count.next())
        *n = count.value(0).toInt();
    // A failure while fetching goes back to the caller instead of passing for a count of 0, which
    // deleteOwner would take as leave to go on.
    return count.readResult();
}

} // namespace

QString ownerListFilter(const OwnerProfile &profile, bool activeOnly)
{
    const data::TableDef &t = *profile.owners;
    QStringList parts;
    if (activeOnly && profile.inactive >= 0)
        parts << filterName(t, profile.inactive) + QStringLiteral(" = 0");
    // A program whose owners all keep its species filters on no flag.
    if (profile.speciesFlag >= 0)
        parts << filterName(t, profile.speciesFlag) + QStringLiteral(" <> 0");
    // The filter is never blank: with no condition to set it is "1 = 1", which lets all rows
    // through. With both conditions the inactive test comes first, then AND, then the species
    // test.
    return parts.isEmpty() ? QStringLiteral("1 = 1") : parts.join(QStringLiteral(" AND "));
}

std::optional<quint32> ownerRowColour(const OwnerProfile &profile, qint32 today, bool inactive, qint32 lastControl)
{
    if (inactive)
        return profile.inactiveColour;
    // With overdueDays 30 and today 80000, a last control on 79970 is exactly 30 days old and
    // already coloured, while 79971 is not. A last control of 0 means none was made and counts as
    // overdue; overdueDays of 0 turns the colour off.
    if (profile.overdueDays > 0 && (lastControl == 0 || today - lastControl >= profile.overdueDays))
        return profile.overdueColour;
    return std::nullopt;
}

std::optional<quint32> ownerLinkColour(const OwnerProfile &profile, bool inactive, qint32 centralId, bool registryLinked)
{
    if (inactive)
        return profile.inactiveColour;
    // An owner without a central id is marked only while the registry is linked; otherwise the
    // missing id says nothing about him and the row keeps the list's own colour.
    if (profile.centralId >= 0 && registryLinked && centralId == 0)
        return profile.unlinkedColour;
    return std::nullopt;
}

std::optional<double> milkingInterval(qint32 morning, qint32 evening)
{
    // The sum is taken in 64 bits because two large clock values could overflow 32. Equal times
    // give no interval either, so a result is always above zero before rounding.
    if (qint64(morning) + evening == 0 || morning >= evening)
        return std::nullopt;
    // 06:00 is 2160001 and 18:20 is 6600001: the difference 4440000 is 44400 seconds, or 12.333
    // hours, returned as 12.33. The extra one in both clock values cancels out in the subtraction.
    const double hours = double(evening - morning) / 100.0 / 3600.0;
    return std::round(hours * 100.0) / 100.0;
}

// Both arguments are kept as references, so the session and the profile must outlive the engine; a
// temporary profile must not be passed.
OwnerEngine::OwnerEngine(data::Session &session, const OwnerProfile &profile) : m_session(session), m_profile(profile) {}

QString OwnerEngine::blankOwnerText() { return QStringLiteral("Unesite šifru trenutnog i novog vlasnika!"); }
QString OwnerEngine::sameOwnerText() { return QStringLiteral("Trenutni i novi vlasnik moraju biti različiti!"); }
QString OwnerEngine::unknownOwnerText(const QString &code)
{
    return QStringLiteral("Vlasnik sa šifrom %1 ne postoji!").arg(code);
}

QString OwnerEngine::financesHoldOwnerText(const QString &code, int invoices, int postings)
{
    // Only the kinds that are present are named: 3 invoices and 2 postings give "fakture (3) i
    // knjiženja (2)", while 0 and 2 give "knjiženja (2)". At least one count must be above zero
    // for the sentence to make sense.
    QStringList held;
    if (invoices > 0)
        held << QStringLiteral("fakture (%1)").arg(invoices);
    if (postings > 0)
        held << QStringLiteral("knjiženja (%1)").arg(postings);
    return QStringLiteral("vlasnik %1 ima %2 u finansijama. Vlasnik se ne briše dok ih ima: obrišite ih ili ih "
                          "prenesite na drugog vlasnika, pa ponovite brisanje.")
        .arg(code, held.join(QStringLiteral(" i ")));
}

bool OwnerEngine::ownerExists(const QString &code)
{
    const data::TableDef &o = *m_profile.owners;
    if (!m_session.access(o).open())
        return false;
    data::Statement s(m_session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :code")
                                     .arg(ownerTableName(o), ownerColumn(o, m_profile.code)));
    s.bind(QStringLiteral("code"), ownerTrimmed(code));
    // True needs a query that ran and counted at least one row; a false answer also covers a table
    // that would not open or a count that failed.
    return s.exec() && s.next() && s.value(0).toLongLong() > 0;
}

data::Result OwnerEngine::cullLiveAnimals(const QString &owner, qint32 today, int *culled)
{
    const data::TableDef &a = *m_profile.animals;
    if (data::Result r = m_session.access(a).open(); !r)
        return r;
    QString sql;
    QVariantMap values{{QStringLiteral("reason"), m_profile.cullingReason},
                       {QStringLiteral("today"), today},
                       {QStringLiteral("owner"), ownerTrimmed(owner)}};
    // With a status field the live status is part of the condition, so animals culled earlier keep
    // their own reason and date. The two extra values are added in this branch alone, because the
    // other statement has no markers for them.
    if (m_profile.status >= 0) {
        sql = QStringLiteral("UPDATE %1 SET %2 = :culled, %3 = :reason, %4 = :today WHERE %5 = :owner AND %2 = :live")
                  .arg(ownerTableName(a), ownerColumn(a, m_profile.status), ownerColumn(a, m_profile.cullingMethod),
                       ownerColumn(a, m_profile.cullingDate), ownerColumn(a, m_profile.animalOwner));
        values.insert(QStringLiteral("culled"), m_profile.culledStatus);
        values.insert(QStringLiteral("live"), m_profile.liveStatus);
    } else {
        // No status: an animal is live until it has a culling date.
        sql = QStringLiteral("UPDATE %1 SET %2 = :reason, %3 = :today WHERE %4 = :owner AND COALESCE(%3, 0) = 0")
                  .arg(ownerTableName(a), ownerColumn(a, m_profile.cullingMethod), ownerColumn(a, m_profile.cullingDate),
                       ownerColumn(a, m_profile.animalOwner));
    }
    int count = 0;
    // The count goes to a local first, so the caller's number is set only after the transaction
    // has succeeded.
    data::Result r = data::Transaction::run(m_session, [&]() { return runOwnerStatement(m_session, sql, values, &count); });
    if (r) {
        if (culled)
            *culled = count;
        // An owner without live animals is a success with a count of 0, and then no change is
        // announced.
        if (count > 0)
            m_session.changed({&a, data::Change::Changed, {}});
    }
    return r;
}

bool OwnerEngine::asksToCull(const OwnerProfile &profile, bool changeRequest, bool inactiveAtOpen, bool inactiveNow)
{
    // An owner who was already inactive when the form opened does not raise the question again,
    // and neither does a newly inserted one, since that is no change request.
    return profile.cullsOnDeactivation && changeRequest && inactiveNow && !inactiveAtOpen;
}

data::Result OwnerEngine::saveAndCull(const std::function<data::Result()> &writeOwner, const QString &owner, qint32 today,
                                      int *culled)
{
    // The owner is written first, and if that fails no animal is touched. A failed cull fails the
    // whole body, which takes the owner's row back as well.
    return data::Transaction::run(m_session, [&]() -> data::Result {
        if (data::Result step = writeOwner(); !step)
            return step;
        return cullLiveAnimals(owner, today, culled);
    });
}

data::Result OwnerEngine::deleteOwner(const QString &owner, Deleted *done, const std::function<void(int)> &animalDeleted)
{
    const QString code = ownerTrimmed(owner);
    if (code.isEmpty())
        return refusal(QStringLiteral("Nije izabran vlasnik!"));
    const data::TableDef &o = *m_profile.owners;
    // Collects the tables the deletion reads or writes, so that they are all opened before the
    // transaction begins and one that cannot be opened stops the work before any row is deleted.
    QList<const data::TableDef *> tables{&o};
    if (m_profile.animals)
        tables << m_profile.animals;
    for (const OwnerProfile::AnimalRows &rows : m_profile.animalRows)
        tables << rows.table;
    for (const OwnerProfile::OwnerRows *rows : {&m_profile.invoices, &m_profile.postings})
        if (rows->table)
            tables << rows->table;
    for (const data::TableDef *table : tables)
        if (data::Result r = m_session.access(*table).open(); !r)
            return r;
    const QVariantMap values{{QStringLiteral("owner"), code}};
    Deleted counts;
    data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        // The finances first, in the same transaction: nothing is deleted
        // while an invoice or a posting still names him.
        int invoices = 0;
        int postings = 0;
        if (data::Result step = countNaming(m_session, m_profile.invoices, code, &invoices); !step)
            return step;
        if (data::Result step = countNaming(m_session, m_profile.postings, code, &postings); !step)
            return step;
        if (invoices > 0 || postings > 0)
            return refusal(financesHoldOwnerText(code, invoices, postings));
        // A program whose profile names no animals deletes no owner: his animals would stay without him.
        if (!m_profile.animals)
            return refusal(QStringLiteral("Vlasnik se u ovom programu ne briše sa svojim grlima."));
        const data::TableDef &a = *m_profile.animals;
        // The owner's animals one by one, each after its rows, so that the
        // caller can tell how far the deletion has gone.
        QStringList animals;
        {
            // The ids are read into a list in a block of their own, so the reading statement is
            // gone before rows are deleted from the table it reads. Sorting by id makes the order
            // of deletion, and so the progress, repeatable.
            data::Statement read(m_session, QStringLiteral("SELECT %1 FROM %2 WHERE %3 = :owner ORDER BY %1")
                                                .arg(ownerColumn(a, m_profile.animalId), ownerTableName(a),
                                                     ownerColumn(a, m_profile.animalOwner)));
            read.bind(QStringLiteral("owner"), code);
            if (data::Result step = read.exec(); !step)
                return step;
            while (read.next())
                animals << read.value(0).toString();
            if (data::Result step = read.readResult(); !step)
                return step;
        }
        // One counter for each entry of the profile's animalRows, in the same order, so rows[i]
        // belongs to animalRows[i].
        counts.rows = QList<int>(m_profile.animalRows.size(), 0);
        counts.animals = 0;
        for (const QString &animal : animals) {
            const QVariantMap of{{QStringLiteral("animal"), animal}};
            for (qsizetype i = 0; i < m_profile.animalRows.size(); ++i) {
                const OwnerProfile::AnimalRows &rows = m_profile.animalRows[i];
                int n = 0;
                const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2 = :animal")
                                        .arg(ownerTableName(*rows.table), ownerColumn(*rows.table, rows.animal));
                if (data::Result step = runOwnerStatement(m_session, sql, of, &n); !step)
                    return step;
                counts.rows[i] += n;
            }
            int n = 0;
            if (data::Result step = runOwnerStatement(
                    m_session, QStringLiteral("DELETE FROM %1 WHERE %2 = :animal").arg(ownerTableName(a), ownerColumn(a, m_profile.animalId)),
                    of, &n);
                !step)
                return step;
            counts.animals += n;
            // Called while the transaction is still open: the number shows progress, and a later
            // failure still undoes the animals already reported.
            if (animalDeleted)
                animalDeleted(counts.animals);
        }
        int owners = 0;
        if (data::Result step = runOwnerStatement(
                m_session, QStringLiteral("DELETE FROM %1 WHERE %2 = :owner").arg(ownerTableName(o), ownerColumn(o, m_profile.code)),
                values, &owners);
            !step)
            return step;
        // The owner's row goes last, and finding none refuses the deletion, which also restores
        // animals deleted above under that code.
        if (owners == 0)
            return refusal(unknownOwnerText(code));
        return {};
    });
    if (!r)
        return r;
    // Lists are told after the transaction, so they do not reload rows whose deletion might yet be
    // undone. The animals table is known to be set here, since a profile without one was refused
    // inside.
    m_session.changed({&o, data::Change::Deleted, {}});
    m_session.changed({m_profile.animals, data::Change::Deleted, {}});
    for (const OwnerProfile::AnimalRows &rows : m_profile.animalRows)
        m_session.changed({rows.table, data::Change::Deleted, {}});
    // Handed over on success alone; after a failure the caller's structure is as it was, without
    // counts of rows that are still there.
    if (done)
        *done = counts;
    return r;
}

data::Result OwnerEngine::changeOwner(const QString &from, const QString &to, bool withRequested, int *moved)
{
    const QString first = ownerTrimmed(from);
    const QString second = ownerTrimmed(to);
    if (first.isEmpty() || second.isEmpty())
        return refusal(blankOwnerText());
    // Codes differing only in case count as one owner: "ab1" and "AB1" are refused.
    if (first.compare(second, Qt::CaseInsensitive) == 0)
        return refusal(sameOwnerText());
    // The current owner is checked before the new one, so when neither is found the message names
    // the current one.
    for (const QString &code : {first, second})
        if (!ownerExists(code))
            return refusal(unknownOwnerText(code));
    const data::TableDef &o = *m_profile.owners;
    const data::TableDef &a = *m_profile.animals;
    if (data::Result r = m_session.access(a).open(); !r)
        return r;
    // Tables marked Never take no part in the move and are not opened. Those marked OnRequest are
    // opened even when the request was not made.
    for (const OwnerProfile::AnimalRows &rows : m_profile.animalRows)
        if (rows.move != OwnerProfile::AnimalRows::Never)
            if (data::Result r = m_session.access(*rows.table).open(); !r)
                return r;

    // The animals that move: not culled by status nor by date, not kept back.
    QString moving = QStringLiteral("%1 = :from AND COALESCE(%2, '') <> :culled AND COALESCE(%3, 0) = 0")
                         .arg(ownerColumn(a, m_profile.animalOwner), ownerColumn(a, m_profile.status),
                              ownerColumn(a, m_profile.cullingDate));
    // An unset mark reads as 0, so an animal stays behind only when the mark was actually set.
    if (m_profile.staysWithOwner >= 0)
        moving += QStringLiteral(" AND COALESCE(%1, 0) = 0").arg(ownerColumn(a, m_profile.staysWithOwner));
    // The new owner's place is looked up by the database within the update itself, so the animals
    // and their rows get the place he has at that moment. The text is shared by both kinds of
    // update below.
    const QString newPlace = QStringLiteral("(SELECT %1 FROM %2 WHERE %3 = :to)")
                                 .arg(ownerColumn(o, m_profile.place), ownerTableName(o), ownerColumn(o, m_profile.code));
    const QVariantMap values{{QStringLiteral("from"), first},
                             {QStringLiteral("to"), second},
                             {QStringLiteral("culled"), m_profile.culledStatus}};
    int count = 0;
    data::Result r = data::Transaction::run(m_session, [&]() -> data::Result {
        // The animals' rows first, while the animals still name the current owner.
        for (const OwnerProfile::AnimalRows &rows : m_profile.animalRows) {
            // A table is passed over when it never moves, when it has no owner column to change,
            // or when it moves on request and nobody asked.
            if (rows.move == OwnerProfile::AnimalRows::Never || rows.owner < 0 ||
                (rows.move == OwnerProfile::AnimalRows::OnRequest && !withRequested))
                continue;
            QString set = QStringLiteral("%1 = :to").arg(ownerColumn(*rows.table, rows.owner));
            if (rows.place >= 0)
                set += QStringLiteral(", %1 = %2").arg(ownerColumn(*rows.table, rows.place), newPlace);
            // The inner select uses the same condition as the animals' own update, so rows move
            // for exactly the animals that move. Changing the animals first would leave this
            // select without the ones just moved, and their rows would keep the old owner.
            const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3 IN (SELECT %4 FROM %5 WHERE %6)")
                                    .arg(ownerTableName(*rows.table), set, ownerColumn(*rows.table, rows.animal),
                                         ownerColumn(a, m_profile.animalId), ownerTableName(a), moving);
            if (data::Result step = runOwnerStatement(m_session, sql, values, nullptr); !step)
                return step;
        }
        QString set = QStringLiteral("%1 = :to").arg(ownerColumn(a, m_profile.animalOwner));
        if (m_profile.animalPlace >= 0)
            set += QStringLiteral(", %1 = %2").arg(ownerColumn(a, m_profile.animalPlace), newPlace);
        // The count comes from this statement alone: it is the number of animals moved, without
        // the rows that followed them.
        return runOwnerStatement(m_session, QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(ownerTableName(a), set, moving),
                                 values, &count);
    });
    if (!r)
        return r;
    m_session.changed({&a, data::Change::Changed, {}});
    for (const OwnerProfile::AnimalRows &rows : m_profile.animalRows)
        if (rows.move != OwnerProfile::AnimalRows::Never)
            m_session.changed({rows.table, data::Change::Changed, {}});
    if (moved)
        *moved = count;
    return r;
}

data::Result OwnerEngine::setSpeciesForAll(int *owners)
{
    const data::TableDef &o = *m_profile.owners;
    if (data::Result r = m_session.access(o).open(); !r)
        return r;
    int count = 0;
    data::Result r = data::Transaction::run(m_session, [&]() {
        // There is no WHERE: inactive owners get the flag too, and the count includes those who
        // already had it where the database counts matched rows.
        return runOwnerStatement(m_session,
                                 QStringLiteral("UPDATE %1 SET %2 = 1").arg(ownerTableName(o), ownerColumn(o, m_profile.speciesFlag)),
                                 {}, &count);
    });
    if (r) {
        m_session.changed({&o, data::Change::Changed, {}});
        if (owners)
            *owners = count;
    }
    return r;
}

} // namespace common
