#include "registernumber.h"

#include "krave_dict/tables/GRLA.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace krave {

namespace {

data::Result readNext(data::Session &session, int *number)
{
    data::Statement st(session, QStringLiteral("SELECT MAX(MATBR) FROM {GRLA} WHERE MATBR <= :highest"));
    st.bind(QStringLiteral("highest"), RegisterNumber::Highest);
    if (data::Result r = st.exec(); !r)
        return r;
    *number = (st.next() ? st.value(0).toInt() : 0) + 1;
    return {};
}

} // namespace

data::Result RegisterNumber::peek(data::Session &session, int *number)
{
    if (data::Result r = session.access<GRLA>().open(); !r)
        return r;
    return readNext(session, number);
}

data::Result RegisterNumber::insertAnimal(data::Session &session)
{
    data::TableAccess &animals = session.access<GRLA>();
    if (data::Result r = animals.open(); !r)
        return r;
    GRLA &animal = session.record<GRLA>();
    const qint32 before = animal.MATBR;
    data::Transaction tx(session);
    if (!tx.started())
        return tx.started();
    // Other writers of GRLA wait here until this transaction ends (SQLite's
    // write transactions exclude each other already: no statement there).
    // (A lock statement takes no parameters and cannot be prepared everywhere.)
    data::Connection &connection = session.connection();
    const QString lock = session.dialect().lockTableForWrite(connection.tableName(
        QString::fromLatin1(GRLA::def().connection), QString::fromLatin1(GRLA::def().sqlName)));
    if (!lock.isEmpty()) {
        if (data::Result r = connection.exec(lock); !r)
            return r;
    }
    int number = 0;
    if (data::Result r = readNext(session, &number); !r)
        return r;
    animal.MATBR = number;
    if (data::Result r = animals.insert(); !r) {
        animal.MATBR = before;
        return r;
    }
    if (data::Result r = tx.commit(); !r) {
        animal.MATBR = before;
        return r;
    }
    return {};
}

} // namespace krave
