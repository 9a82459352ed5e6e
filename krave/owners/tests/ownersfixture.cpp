/*
 * Gives the owners' tests a fixed day, a herd builder with its defaults, the registered procedures
 * and short ways to query the database. The herd and the queries work on the test's own session,
 * while call() goes through the windows' session, as a list would. The clock is replaced before
 * the base set-up and restored only after the base tear-down, so everything made in between sees
 * the same day.
 */
#include "ownersfixture.h"

#include "krave/owners/ownerprocedures.h"
#include "krave/registry/registryprocedures.h"
#include "krave_dict/tables/BOKSOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

namespace ownerstest {

qint32 OwnersTest::today()
{
    return core::dayNumber(2024, 6, 1);
}

// Today stands at 1 June 2024 before the managers and windows are made.
void OwnersTest::SetUp()
{
    clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    clockGuard = std::make_unique<core::ClockOverride>(*clock);
    kravetest::WindowTest::SetUp();
}

void OwnersTest::prepare()
{
    // The session is looked up at each use and not stored, so the builder follows whichever
    // session the test holds at the time.
    herd = kravetest::Herd([this]() -> data::Session & { return *session; });
    herd.animalDefaults = [](krave::GRLA &g) { g.STATUS = QStringLiteral("Ž"); };
    herd.ownerDefaults = [](krave::VLASNICI &) {};
    own([](ui::ProcedureRegistry &r) {
        krave::registerOwnerProcedures(r);
        krave::registerRegistryProcedures(r);
    });
    // The pen "." of animals kept in no pen, as every start of the program makes it.
    ASSERT_TRUE(datatest::insertRow<krave::BOKSOVI>(*session, [](krave::BOKSOVI &b) { b.SIFRABOKSA = QStringLiteral("."); }));
}

void OwnersTest::TearDown()
{
    kravetest::WindowTest::TearDown();
    // Dropped last, so that windows still closing keep the fixed day.
    clockGuard.reset();
}

ui::ResponseCode OwnersTest::call(const QString &name, ui::RequestCode request)
{
    ui::ProcedureCall caller;
    caller.name = QStringLiteral("Test");
    caller.session = windows;
    return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
}

void OwnersTest::refuseWrites(const QString &table, const QString &operation)
{
    refuseStatements(table, operation);
}

QVariant OwnersTest::value(const QString &table, const QString &column, const QString &where, const QVariantMap &values)
{
    // Names and condition are pasted in as text; only the values are bound.
    data::Statement st(*session, QStringLiteral("SELECT %1 FROM {%2} WHERE %3").arg(column, table, where));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        st.bind(it.key(), it.value());
    const data::Result r = st.exec();
    EXPECT_TRUE(r) << r.text().toStdString();
    // A failed query is recorded as a test failure and gives an empty value, which count() turns
    // into 0.
    return r && st.next() ? st.value(0) : QVariant();
}

qint64 OwnersTest::count(const QString &table, const QString &where, const QVariantMap &values)
{
    return value(table, QStringLiteral("COUNT(*)"), where.isEmpty() ? QStringLiteral("1 = 1") : where, values).toLongLong();
}

} // namespace ownerstest
