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
    // The table's name as statements give it (schema-qualified on a server).
    const QString qualified = data::Statement(*session, QStringLiteral("SELECT 1 FROM {%1}").arg(table))
                                  .sql()
                                  .section(QStringLiteral(" FROM "), 1)
                                  .trimmed();
    if (isPostgres()) {
        const QString schema = qualified.contains(QLatin1Char('.')) ? qualified.section(QLatin1Char('.'), 0, 0) + QLatin1Char('.')
                                                                     : QString();
        exec(QStringLiteral("CREATE FUNCTION %1refuse_write() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                            "LANGUAGE plpgsql")
                 .arg(schema));
        exec(QStringLiteral("CREATE TRIGGER refuse_write BEFORE %1 ON %2 FOR EACH ROW EXECUTE FUNCTION %3refuse_write()")
                 .arg(operation, qualified, schema));
    } else {
        // SQLite names the schema on the trigger, never on its table.
        const bool inSchema = qualified.contains(QLatin1Char('.'));
        const QString trigger = inSchema ? qualified.section(QLatin1Char('.'), 0, 0) + QStringLiteral(".refuse_write")
                                         : QStringLiteral("refuse_write");
        const QString on = inSchema ? qualified.section(QLatin1Char('.'), 1) : qualified;
        exec(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                 .arg(trigger, operation, on));
    }
}

QVariant OwnersTest::value(const QString &table, const QString &column, const QString &where, const QVariantMap &values)
{
    data::Statement st(*session, QStringLiteral("SELECT %1 FROM {%2} WHERE %3").arg(column, table, where));
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        st.bind(it.key(), it.value());
    const data::Result r = st.exec();
    EXPECT_TRUE(r) << r.text().toStdString();
    return r && st.next() ? st.value(0) : QVariant();
}

qint64 OwnersTest::count(const QString &table, const QString &where, const QVariantMap &values)
{
    return value(table, QStringLiteral("COUNT(*)"), where.isEmpty() ? QStringLiteral("1 = 1") : where, values).toLongLong();
}

} // namespace ownerstest
