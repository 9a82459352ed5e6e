#include "registerbatch.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/error.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace krave {

data::Result RegisterBatch::returnCulled(data::Session &session, qint32 day, int *rows)
{
    if (data::Result r = session.access<GRLA>().open(); !r)
        return r;
    data::Statement st(session, QStringLiteral("UPDATE {GRLA} SET STATUS = :living, DATIM_IZLUCENJA = 0, "
                                               "NACINIZLUCENJA = '' WHERE STATUS = :culled AND DATIM_IZLUCENJA = :day"));
    st.bind(QStringLiteral("living"), QStringLiteral("Ž"));
    st.bind(QStringLiteral("culled"), QStringLiteral("I"));
    st.bind(QStringLiteral("day"), day);
    data::Result r = st.execInTransaction();
    if (rows)
        *rows = r ? st.rowsAffected() : 0;
    return r;
}

data::Result RegisterBatch::writeHolding(data::Session &session, const QString &owner, const QString &hid,
                                         HoldingTarget target, int *rows)
{
    if (data::Result r = session.access<GRLA>().open(); !r)
        return r;
    QString sql = QStringLiteral("UPDATE {GRLA} SET HID = :hid WHERE SH_VLASNIKA = :owner");
    if (target == HoldingTarget::AnimalsWithoutOne)
        sql += QStringLiteral(" AND (HID = '' OR HID IS NULL)");
    data::Statement st(session, sql);
    st.bind(QStringLiteral("hid"), hid.trimmed());
    st.bind(QStringLiteral("owner"), owner.trimmed());
    data::Result r = st.execInTransaction();
    if (rows)
        *rows = r ? st.rowsAffected() : 0;
    return r;
}

void RegisterBatch::fillMissingHoldings(data::Session &session, data::Result *update, data::Result *insert)
{
    *update = session.access<GRLA>().open();
    if (*update)
        *update = session.access<VLASNICI>().open();
    if (*update)
        *update = session.access<HIDOVI>().open();
    if (!*update) {
        *insert = *update;
        return;
    }
    // Both statements or neither: a failure leaves every animal and holding
    // as it was.
    data::Transaction tx(session);
    if (!tx.started()) {
        *update = tx.started();
        *insert = tx.started();
        return;
    }
    data::Statement a(session, QStringLiteral(
        "UPDATE {GRLA} SET HID = (SELECT COALESCE(V.HID, '') FROM {VLASNICI} V "
        "WHERE V.SH_VLASNIKA = {GRLA}.SH_VLASNIKA) "
        "WHERE (HID = '' OR HID IS NULL) "
        "AND EXISTS (SELECT 1 FROM {VLASNICI} V WHERE V.SH_VLASNIKA = {GRLA}.SH_VLASNIKA)"));
    *update = a.exec();
    if (!*update) {
        (void)tx.rollback();   // the statement's error is the one reported
        return;
    }
    data::Statement b(session, QStringLiteral(
        "INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) "
        "SELECT G.SH_VLASNIKA, G.HID, COALESCE(V.HIDADRESA, ''), '' "
        "FROM {GRLA} G JOIN {VLASNICI} V ON V.SH_VLASNIKA = G.SH_VLASNIKA "
        "WHERE G.HID <> '' AND NOT EXISTS (SELECT 1 FROM {HIDOVI} H WHERE H.HID = G.HID) "
        "GROUP BY G.SH_VLASNIKA, G.HID, V.HIDADRESA"));
    *insert = b.exec();
    if (!*insert) {
        (void)tx.rollback();   // the statement's error is the one reported
        return;
    }
    *insert = tx.commit();
}

} // namespace krave
