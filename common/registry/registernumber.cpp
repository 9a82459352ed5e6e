/*
 * Allocates register serial numbers for animals. One query routine works out the next number from
 * the table's present content, and both public methods use it: one merely reports the number, the
 * other takes the write lock first, puts the number in the session's buffer of the animal table
 * and inserts that row. Lock, read, insert and commit have to run in that order, because the
 * number is free only as long as other writers are kept out.
 */
#include "registernumber.h"

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/exec.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

namespace common {

namespace {

// Takes no lock itself, so the result can be overtaken unless the caller holds one. `number` is
// written on success alone. With 5, 17 and 1200000 in the table, the last is above the limit and
// is ignored, so 18 comes out.
data::Result readNext(data::Session &session, const AnimalProfile &kind, int *number)
{
    const data::TableDef &animals = *kind.animals;
    const QString column = QString::fromLatin1(animals.fields[kind.registerNumber].column);
    data::Statement st(session, QStringLiteral("SELECT MAX(%1) FROM {%2} WHERE %1 <= :highest")
                                    .arg(column, QString::fromLatin1(animals.label)));
    st.bind(QStringLiteral("highest"), RegisterNumber::Highest);
    if (data::Result r = st.exec(); !r)
        return r;
    // MAX over no matching rows gives one row holding NULL, which converts to 0, so the first
    // number is 1.
    int next = (st.next() ? st.value(0).toInt() : 0) + 1;
    // Past 999999 the number found may be taken already (numbers above it are
    // never a base): the first free number from there on.
    if (next > RegisterNumber::Highest) {
        const QString table = QStringLiteral("{%1}").arg(QString::fromLatin1(animals.label));
        data::Statement taken(session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :next").arg(table, column));
        taken.bind(QStringLiteral("next"), next);
        if (data::Result r = taken.exec(); !r)
            return r;
        // The gap query starts from rows that exist at or above `next`, so it is right only when
        // `next` itself is taken. With 1000000 free and 1000001 used it would skip the free
        // number. With 1000000, 1000001 and 1000003 used it gives 1000002.
        if (taken.next() && taken.value(0).toLongLong() > 0) {
            data::Statement gap(session, QStringLiteral("SELECT MIN(a.%2) + 1 FROM %1 a WHERE a.%2 >= :next AND NOT EXISTS "
                                                        "(SELECT 1 FROM %1 b WHERE b.%2 = a.%2 + 1)")
                                             .arg(table, column));
            gap.bind(QStringLiteral("next"), next);
            if (data::Result r = gap.exec(); !r)
                return r;
            if (gap.next())
                next = gap.value(0).toInt();
        }
    }
    *number = next;
    return {};
}

} // namespace

data::Result RegisterNumber::peek(data::Session &session, const AnimalProfile &kind, int *number)
{
    if (data::Result r = session.access(*kind.animals).open(); !r)
        return r;
    return readNext(session, kind, number);
}

data::Result RegisterNumber::insertAnimal(data::Session &session, const AnimalProfile &kind)
{
    const data::TableDef &def = *kind.animals;
    data::TableAccess &animals = session.access(def);
    if (data::Result r = animals.open(); !r)
        return r;
    // Kept because the number goes into the buffer before the insert is known to succeed.
    const QVariant before = animals.sqlValue(kind.registerNumber);
    data::Transaction tx(session);
    if (!tx.started())
        return tx.started();
    // Other writers of the animal table wait here until this transaction ends.
    if (data::Result r = data::lockForWrite(session, def); !r)
        return r;
    // Read after the lock is held: two workstations reading before it could both arrive at the
    // same number.
    int number = 0;
    if (data::Result r = readNext(session, kind, &number); !r)
        return r;
    if (data::Result r = animals.setSqlValue(kind.registerNumber, number); !r)
        return r;
    auto restore = [&] { (void)animals.setSqlValue(kind.registerNumber, before); };
    if (data::Result r = animals.insert(); !r) {
        restore();
        return r;
    }
    if (data::Result r = tx.commit(); !r) {
        // Without a commit the row does not stand, so the buffer must not go on showing a number
        // that was not allocated.
        restore();
        return r;
    }
    return {};
}

} // namespace common
