#include "registrytestsupport.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

namespace registrytest {

void EngineTest::addAnimal(const QString &id, const std::function<void(krave::GRLA &)> &fill)
{
    data::TableAccess &a = session->access<krave::GRLA>();
    ASSERT_TRUE(a.open());
    krave::GRLA &g = session->record<krave::GRLA>();
    g = krave::GRLA();
    g.IDG = id;
    g.STATUS = QStringLiteral("Ž");
    if (fill)
        fill(g);
    const data::Result r = a.insert();
    ASSERT_TRUE(r) << r.text().toStdString();
}

void EngineTest::addOwner(const QString &code, const QString &name, const QString &place, const QString &hid,
                          int labCode, const QString &hidAddress)
{
    data::TableAccess &a = session->access<krave::VLASNICI>();
    ASSERT_TRUE(a.open());
    krave::VLASNICI &v = session->record<krave::VLASNICI>();
    v = krave::VLASNICI();
    v.SH_VLASNIKA = code;
    v.IME = name;
    v.SH_MESTA = place;
    v.HID = hid;
    v.SHKVIRN = labCode;
    v.HIDADRESA = hidAddress;
    const data::Result r = a.insert();
    ASSERT_TRUE(r) << r.text().toStdString();
}

void EngineTest::addPlace(const QString &code, const QString &name)
{
    data::TableAccess &a = session->access<krave::MESTA>();
    ASSERT_TRUE(a.open());
    krave::MESTA &m = session->record<krave::MESTA>();
    m = krave::MESTA();
    m.SH_MESTA = code;
    m.NAZIV = name;
    const data::Result r = a.insert();
    ASSERT_TRUE(r) << r.text().toStdString();
}

QVariant EngineTest::animalValue(const QString &id, const QString &column)
{
    data::Statement st(*session, QStringLiteral("SELECT %1 FROM {GRLA} WHERE IDG = :id").arg(column));
    st.bind(QStringLiteral("id"), id);
    if (!st.exec() || !st.next())
        return QVariant();
    return st.value(0);
}

qint64 EngineTest::countRows(const QString &tableLabel, const QString &where, const QVariantMap &params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(tableLabel);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    data::Statement st(*session, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        st.bind(it.key(), it.value());
    const data::Result r = st.exec();
    EXPECT_TRUE(r) << r.text().toStdString();
    return st.next() ? st.value(0).toLongLong() : -1;
}

} // namespace registrytest
