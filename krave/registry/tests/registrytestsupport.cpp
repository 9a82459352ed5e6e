/*
 * Binds a herd builder to the fixture's session before a test starts and reads rows back with
 * plain SQL, past the session's record buffers.
 */
#include "registrytestsupport.h"

#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/connection.h"
#include "krave_dict/register.h"
#include "platform/data/statement.h"

namespace registrytest {

void RegistryEngineTest::SetUp()
{
    DatabaseTest::SetUp();
    // GTEST_SKIP and ASSERT leave just the function they stand in, so a base SetUp that gave up is
    // noticed here.
    if (IsSkipped() || HasFatalFailure())
        return;
    herd = kravetest::Herd([this]() -> data::Session & { return *session; });
    herd.animalDefaults = [](krave::GRLA &g) { g.STATUS = QStringLiteral("Ž"); };
}

QVariant RegistryEngineTest::animalValue(const QString &id, const QString &column)
{
    data::Statement st(*session, QStringLiteral("SELECT %1 FROM {GRLA} WHERE IDG = :id").arg(column));
    st.bind(QStringLiteral("id"), id);
    // A failed statement and a missing animal both come back as an invalid QVariant.
    if (!st.exec() || !st.next())
        return QVariant();
    return st.value(0);
}

qint64 RegistryEngineTest::countRows(const QString &tableLabel, const QString &where, const QVariantMap &params)
{
    QString sql = QStringLiteral("SELECT COUNT(*) FROM {%1}").arg(tableLabel);
    if (!where.isEmpty())
        sql += QStringLiteral(" WHERE ") + where;
    data::Statement st(*session, sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        st.bind(it.key(), it.value());
    const data::Result r = st.exec();
    EXPECT_TRUE(r) << r.text().toStdString();
    // -1 cannot be mistaken for an empty table, which counts 0.
    return st.next() ? st.value(0).toLongLong() : -1;
}

} // namespace registrytest
