#pragma once
// Koze's pedigree orders on each engine
// (families/flock/tests/extracts/flockpedigreeorderfixture.h): its tables, its
// orders' procedures and its name in the state; and a failure forced on a
// table's statements.

#include "koze/pedigree-orders/pedigreeorderprocedures.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/dictionary.h"

#include "families/flock/tests/extracts/flockpedigreeorderfixture.h"
#include "koze_dict/tables/PEDO_N.h"
#include "platform/data/exec.h"
#include "platform/data/statement.h"

#include <QtCore/QString>

namespace koze_orders_test {

using flockpedigreeordertest::lines;

struct OrdersTraits : kozetest::ProgramTraits
{
    static inline const QString programName = QStringLiteral("Koze");
    static inline const QString ordersTitle = QStringLiteral("IZRADA PEDIGREA - KOZE");
    static void registerOrders(ui::ProcedureRegistry &registry) { koze::registerPedigreeOrderProcedures(registry); }
};

class OrdersTest : public flockpedigreeordertest::OrdersFixture<OrdersTraits>
{
protected:
    // Every statement of `event` on `table` of `on`'s connection fails from now on.
    void failOn(data::Session &on, const QString &table, const QString &event)
    {
        const int n = ++m_triggers;
        QString sql;
        if (isPostgres()) {
            ASSERT_TRUE(data::exec(on, QStringLiteral("CREATE OR REPLACE FUNCTION pg_temp.kpo_fail() RETURNS trigger AS $$ "
                                                      "BEGIN RAISE EXCEPTION 'forced'; END $$ LANGUAGE plpgsql")));
            sql = QStringLiteral("CREATE TRIGGER kpo_fail_%1 BEFORE %2 ON {%3} FOR EACH ROW EXECUTE FUNCTION pg_temp.kpo_fail()");
        } else {
            sql = QStringLiteral("CREATE TEMP TRIGGER kpo_fail_%1 BEFORE %2 ON {%3} BEGIN SELECT RAISE(ABORT, 'forced'); END");
        }
        const data::Result r = data::exec(on, sql.arg(n).arg(event, table));
        ASSERT_TRUE(r) << r.text().toStdString();
    }
    // The triggers failOn() made on `on` dropped again.
    void failNoMore(data::Session &on, const QString &table)
    {
        for (int n = 1; n <= m_triggers; ++n) {
            const QString sql = isPostgres() ? QStringLiteral("DROP TRIGGER IF EXISTS kpo_fail_%1 ON {%2}").arg(n).arg(table)
                                             : QStringLiteral("DROP TRIGGER IF EXISTS kpo_fail_%1").arg(n);
            (void)data::exec(on, sql);
        }
    }

private:
    int m_triggers = 0;
};

} // namespace koze_orders_test
