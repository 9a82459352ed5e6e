/*
 * Decides whether a calving may be written, then writes it and what follows from it. A save first
 * tests user rights and the register lock; only when neither refuses does one transaction run the
 * caller's row writer and then the updates of the dam and the calf. The young-stock update comes
 * after that transaction, so its failure is reported without undoing the calving. Column and table
 * names come from the injected map, and an empty optional column drops its step. Every update goes
 * through one numbered runner, which lets a chosen step be made to fail.
 */
#include "calvingsave.h"

#include "calvingrules.h"

#include "platform/core/clippedtext.h"
#include "platform/core/clock.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common {

namespace {

// Resolves the label in the session's dictionary before opening, so an unknown label comes back as
// an error naming it and no SQL of the calling step is run.
data::Result openSaveTable(data::Session &session, const QString &label)
{
    const data::TableDef *table = session.dictionary().table(label.toLatin1().constData());
    if (!table)
        return data::Error(-1, QStringLiteral("%1 ?").arg(label));
    return session.access(*table).open();
}

} // namespace

data::Result requiredRoles(std::initializer_list<std::pair<const char *, QString>> roles)
{
    // The order of the list decides which role is named: with both youngStock.identifier and
    // youngStock.tattoo empty, only the identifier is reported.
    for (const auto &[role, name] : roles)
        if (name.isEmpty())
            return data::Error(-1, QStringLiteral("CalvingTables.%1 ?").arg(QLatin1String(role)));
    return {};
}

// The session is held by reference and must outlive this object; the table map is the object's
// own.
CalvingSave::CalvingSave(data::Session &session, CalvingTables tables) : m_session(session), m_tables(std::move(tables))
{
}

bool CalvingSave::lockedDay(qint32 day, qint32 lockDay)
{
    // The lock day itself is still closed: with lockDay 100, days 99 and 100 are locked and 101 is
    // open. A day of 0 also counts as locked under any positive lockDay.
    return lockDay != 0 && day <= lockDay;
}

QString CalvingSave::lockedText(qint32 lockDay)
{
    return QStringLiteral("Registar telenja je zaključan do ") + core::Picture::cached(QStringLiteral("@d5")).format(lockDay);
}

QString CalvingSave::rightsText()
{
    return QStringLiteral("Nemate pravo pristupa podacima!");
}

QString CalvingSave::youngStockText()
{
    return QStringLiteral("Nije prenet ID broj, u evidenciju podmlatka!");
}

QString CalvingSave::youngStockText(const data::Error &failed)
{
    return youngStockText()
           + QStringLiteral(" Telenje je sačuvano, ali tele u evidenciji podmlatka nije dobilo ID broj. Upišite ga "
                            "u evidenciju podmlatka ili ponovo sačuvajte telenje kad veza sa bazom bude ispravna.\n")
           + failed.engineWords();
}

QString CalvingSave::refusal(const CalvingWrite &write, qint32 lockDay, const CalvingUser &user, CalvingRefusal *kind)
{
    // Sets the kind, when the caller asked for it, together with the text, so the two cannot
    // disagree.
    auto refuse = [kind](CalvingRefusal k, const QString &text) {
        if (kind)
            *kind = k;
        return text;
    };
    // Reset first, so an allowed write never leaves the caller with the kind of an earlier call.
    if (kind)
        *kind = CalvingRefusal::None;
    // Inserts skip the rights test. Otherwise a non-administrator must be confirmed and have a
    // code equal, as text, to the decimal form of ownerAssistant: "7" matches 7, "07" does not.
    // Rights come before the lock, so a user failing both is told about rights.
    if (write.kind != CalvingWriteKind::Insert && !user.administrator
        && (!user.confirmed || core::clipped(user.assistant) != QString::number(write.ownerAssistant)))
        return refuse(CalvingRefusal::Rights, rightsText());
    // The stored row may not leave the locked period, nor a row enter it.
    if (write.kind != CalvingWriteKind::Insert && lockedDay(write.storedDay, lockDay))
        return refuse(CalvingRefusal::Locked, lockedText(lockDay));
    // A change passes both date tests. With lockDay 100, moving a calving from day 105 to 98 is
    // refused here, and moving it from 98 to 105 is refused by the test above.
    if (write.kind != CalvingWriteKind::Delete && lockedDay(write.day, lockDay))
        return refuse(CalvingRefusal::Locked, lockedText(lockDay));
    return {};
}

CalvingSaveResult CalvingSave::save(const CalvingWrite &write, qint32 lockDay, const CalvingUser &user)
{
    CalvingSaveResult out;
    // The decision below rests on the kind, not on the text; message stays empty when the write is
    // allowed.
    out.message = refusal(write, lockDay, user, &out.refusal);
    if (out.refusal != CalvingRefusal::None)
        return out;
    // The row is written before its follow-ups, and the first error returned from the lambda ends
    // the work, so no later step runs on top of a failed one.
    out.result = data::Transaction::run(m_session, [&]() -> data::Result {
        if (write.writeRow)
            if (data::Result r = write.writeRow(); !r)
                return r;
        // A successful result with the row alone: a delete stops here unless followUpsOnDelete is
        // set, and so does any write with followUps off.
        if ((write.kind == CalvingWriteKind::Delete && !write.followUpsOnDelete) || !write.followUps)
            return {};
        return followUps(write);
    });
    if (!out.result) {
        out.refusal = CalvingRefusal::Failed;
        const data::PlatformMessage m = out.result.error().message();
        // Falls back to the result's own text when the platform message has none.
        out.message = m.text.isEmpty() ? out.result.text() : m.text;
        return out;
    }
    // The calf's young-stock row, apart: the calving stays saved whatever happens here.
    // A program without young stock (no table) leaves it out.
    const CalvingTables::YoungStock &y = m_tables.youngStock;
    const QString tattoo = core::clipped(write.calfTattoo);
    // The same condition that let the follow-ups run above, plus a tattoo to search by. Keep the
    // two in step, or the calf's ID could be handed on for a write that skipped its follow-ups.
    if ((write.kind != CalvingWriteKind::Delete || write.followUpsOnDelete) && write.followUps && !tattoo.isEmpty()
        && !y.table.isEmpty()) {
        data::Result r = requiredRoles({{"youngStock.identifier", y.identifier}, {"youngStock.tattoo", y.tattoo}});
        if (r)
            r = openSaveTable(m_session, y.table);
        if (r)
            r = youngStockTakesCalf(tattoo, core::clipped(write.calf));
        if (!r) {
            // The refusal stays None, so saved() is still true although message now holds text. A
            // caller has to look at youngStockFailed to tell this outcome from a plain success.
            out.youngStockFailed = true;
            out.youngStock = r;
            out.message = youngStockText(r.error());
        }
    }
    return out;
}

// Tattoos are given again each year, so several young-stock rows may hold
// the calf's tattoo: the first of them in the tattoo's key order (the tattoo,
// then the row's primary key, as a key read finds it) takes the calf's ID and
// the others keep theirs. No row of the tattoo: nothing is written. A table
// without a primary key has every row of the tattoo take it.
data::Result CalvingSave::youngStockTakesCalf(const QString &tattoo, const QString &calf)
{
    const CalvingTables::YoungStock &y = m_tables.youngStock;
    QVariantMap params{{QStringLiteral("calf"), calf}, {QStringLiteral("tattoo"), tattoo}};
    const data::TableDef *table = m_session.dictionary().table(y.table.toLatin1().constData());
    const int primary = table ? table->primaryKey() : -1;
    // Without a primary key no single row can be addressed, so the update goes by tattoo alone.
    if (primary < 0)
        return run(QStringLiteral("UPDATE {%1} SET %2 = :calf WHERE %3 = :tattoo").arg(y.table, y.identifier, y.tattoo),
                   params, 5);
    const data::KeyDef &key = table->keys[primary];
    QStringList columns;
    // Key components hold field indexes, which are turned into column names here in key order; the
    // SELECT, the ORDER BY and the later WHERE all depend on that order.
    for (int c = 0; c < key.componentCount; ++c)
        columns << QString::fromUtf8(table->fields[key.components[c].field].column);
    // Holds the key values of the chosen row, one per entry of columns. The inner block ends the
    // reading statement before the update is run.
    QVariantList first;
    {
        data::Statement rows(m_session, QStringLiteral("SELECT %1 FROM {%2} WHERE %3 = :tattoo ORDER BY %1")
                                            .arg(columns.join(QStringLiteral(", ")), y.table, y.tattoo));
        rows.bind(QStringLiteral("tattoo"), tattoo);
        if (data::Result r = rows.exec(); !r)
            return r;
        if (rows.next())
            for (int c = 0; c < columns.size(); ++c)
                first << rows.value(c);
        // A false next() does not by itself tell an empty result from a failed read; without this
        // check a failure would pass as "no such tattoo" and report success.
        if (data::Result r = rows.readResult(); !r)
            return r;
    }
    if (first.isEmpty())
        return {};
    QStringList where;
    for (int c = 0; c < columns.size(); ++c) {
        // Each key column gets its own parameter: a key of columns A and B gives "A = :k0 AND B =
        // :k1", bound to first[0] and first[1].
        const QString name = QStringLiteral("k%1").arg(c);
        where << QStringLiteral("%1 = :%2").arg(columns[c], name);
        params.insert(name, first[c]);
    }
    // The tattoo stays in the condition beside the key, so a row whose tattoo has changed since it
    // was read is not given the calf's ID.
    return run(QStringLiteral("UPDATE {%1} SET %2 = :calf WHERE %3 = :tattoo AND %4")
                   .arg(y.table, y.identifier, y.tattoo, where.join(QStringLiteral(" AND "))),
               params, 5);
}

data::Result CalvingSave::run(const QString &sql, const QVariantMap &params, int step)
{
    // Steps are numbered from 1, so the default 0 fails none. Failing 1 to 4 happens inside the
    // transaction; failing 5 hits the young-stock update and leaves the calving saved.
    if (step == m_failingStep)
        return data::Error(-1, QStringLiteral("#%1").arg(step));
    data::Statement statement(m_session, sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it)
        statement.bind(it.key(), it.value());
    return statement.exec();
}

// Each step names its columns from the map; a step whose columns the program
// does not keep is left out, so the step numbers stay those of the cattle's
// full set (the tests of all-or-none fail a numbered step).
data::Result CalvingSave::followUps(const CalvingWrite &write)
{
    const CalvingTables::Animals &a = m_tables.animals;
    if (data::Result r = requiredRoles({{"animals.table", a.table}, {"animals.identifier", a.identifier}}); !r)
        return r;
    if (data::Result r = openSaveTable(m_session, a.table); !r)
        return r;
    const QString animals = QLatin1Char('{') + a.table + QLatin1Char('}');
    const QString cow = core::clipped(write.cow);
    const QVariantMap byCow{{QStringLiteral("cow"), cow}};
    // The condition on the stored share keeps any value other than 0, even when the caller asks
    // for 100.
    if (write.cowShareTo100 && !a.geneShare.isEmpty())
        if (data::Result r = run(QStringLiteral("UPDATE %1 SET %2 = 100 WHERE %3 = :cow AND %2 = 0")
                                     .arg(animals, a.geneShare, a.identifier),
                                 byCow, 1);
            !r)
            return r;
    // A later birth of a lower parity leaves the dam's parity and last birth as they are.
    if (write.day != 0 && !a.parity.isEmpty()) {
        QVariantMap p = byCow;
        p.insert(QStringLiteral("parity"), write.parity);
        // The parity is bound twice, once to be written and once as the limit. With 2 stored and 3
        // written the row is updated; with 3 stored, writing 3 or 2 matches no row, so the last
        // birth and the first-birth mark stay too.
        p.insert(QStringLiteral("below"), write.parity);
        QString set = QStringLiteral("%1 = :parity").arg(a.parity);
        if (!a.lastBirth.isEmpty()) {
            set += QStringLiteral(", %1 = :day").arg(a.lastBirth);
            // Bound only when its column is in the SET list, so that parameters and placeholders
            // agree.
            p.insert(QStringLiteral("day"), write.day);
        }
        if (write.parity >= 1 && !a.firstBirthMark.isEmpty())
            set += QStringLiteral(", %1 = 0").arg(a.firstBirthMark);
        if (data::Result r = run(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :cow AND %4 < :below")
                                     .arg(animals, set, a.identifier, a.parity),
                                 p, 2);
            !r)
            return r;
    }
    // The inbreeding mark is set here and never cleared.
    const QString bull = core::clipped(write.bull);
    // The test for an empty bull matters: an unknown bull would otherwise equal an unknown sire
    // and mark the cow as inbred.
    if (!bull.isEmpty() && !a.inbreedingMark.isEmpty()
        && (bull.compare(core::clipped(write.cowSire), Qt::CaseInsensitive) == 0
            || bull.compare(core::clipped(write.damSire), Qt::CaseInsensitive) == 0))
        if (data::Result r = run(QStringLiteral("UPDATE %1 SET %2 = 1 WHERE %3 = :cow").arg(animals, a.inbreedingMark, a.identifier),
                                 byCow, 3);
            !r)
            return r;
    const QString calf = core::clipped(write.calf);
    // Book, year and number go together: if one of the columns is not kept, no register data is
    // written, the printed number included.
    if (a.book.isEmpty() || a.registerYear.isEmpty() || a.registerNumber.isEmpty())
        return {};
    const QVariantMap registerData{{QStringLiteral("book"), core::clipped(write.book)},
                                   {QStringLiteral("year"), write.year},
                                   {QStringLiteral("number"), write.number},
                                   {QStringLiteral("calf"), calf}};
    const QString setRegister = QStringLiteral("%1 = :book, %2 = :year, %3 = :number").arg(a.book, a.registerYear, a.registerNumber);
    if (write.calfRegister == CalfRegisterPolicy::WhenUnregistered) {
        if (write.day == 0 || calf.isEmpty() || write.year == 0 || write.number == 0)
            return {};
        // COALESCE makes NULL count as 0. Both stored values must be 0, so a calf with a year but
        // no number keeps what it has.
        return run(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :calf AND COALESCE(%4, 0) = 0 AND COALESCE(%5, 0) = 0")
                       .arg(animals, setRegister, a.identifier, a.registerYear, a.registerNumber),
                   registerData, 4);
    }
    // This policy overwrites whatever the calf holds, even with an empty book or a zero year; only
    // a missing day or calf ID stops it.
    if (write.day != 0 && !calf.isEmpty()) {
        QVariantMap p = registerData;
        QString set = setRegister;
        if (!a.printedRegister.isEmpty()) {
            set += QStringLiteral(", %1 = :printed").arg(a.printedRegister);
            p.insert(QStringLiteral("printed"), core::clipped(write.printed));
        }
        if (data::Result r = run(QStringLiteral("UPDATE %1 SET %2 WHERE %3 = :calf").arg(animals, set, a.identifier), p, 4); !r)
            return r;
    }
    return {};
}

QString CalvingSave::newRowId(qint32 today)
{
    // Time and number are both taken afresh on every call, so a retry can differ in either. By the
    // clock, midnight gives 1 and one second later gives 101.
    auto drawId = [this, today] {
        // The program's clock: hundredths of a second since midnight, plus one.
        const int time = m_rowIds.timeOfDay ? m_rowIds.timeOfDay() : core::Clock::current().clockNow();
        const int drawn = m_rowIds.drawn ? m_rowIds.drawn() : core::Clock::current().random(1, 999);
        return calvingRowId(today, time, drawn);
    };
    const CalvingTables::Births &b = m_tables.births;
    // With no births table to look in, the identifier is returned unchecked.
    if (!requiredRoles({{"births.table", b.table}, {"births.rowId", b.rowId}}) || !openSaveTable(m_session, b.table))
        return drawId();
    // A source that keeps drawing a taken identifier is not asked forever:
    // the row's unique key then refuses the write.
    QString id;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        id = drawId();
        data::Statement taken(m_session, QStringLiteral("SELECT 1 FROM {%1} WHERE %2 = :id").arg(b.table, b.rowId));
        taken.bind(QStringLiteral("id"), id);
        // A lookup that fails ends the loop just as a free identifier does, so a returned
        // identifier is not proof that the table was searched.
        if (!taken.exec() || !taken.next())
            return id;
    }
    return id;
}

} // namespace common
