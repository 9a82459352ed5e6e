#pragma once
// `OtvoriNalogeIDBikova`: the entry orders of lactations ("LAKT") and
// calvings ("TELE") added when missing, and the calvings that name a bull by
// its herd-book number given that bull's identifier where they have none.

#include "platform/data/error.h"

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda {

struct EntryOrdersResult
{
    int ordersAdded = 0;      // entry orders added
    int calvingsFilled = 0;   // calvings that took their bull's identifier
    data::Result result;      // the failure, when the transaction was rolled back
};

// In one transaction: the orders "LAKT" ("LAKTACIJE") and "TELE" ("TELENJA"),
// dated 1 January 2005, added unless an order of that number exists in any
// letter case; then every calving with a blank bull identifier whose bull
// (`BIK_OS`, matched on the register's `HB` in any letter case) has an
// identifier takes it (cut to the calving's 14 characters). A second run
// changes nothing.
EntryOrdersResult openOrdersAndBullIds(data::Session &session);

// What the procedure tells of `r`: "Nalozi su otvoreni"; a failure, that
// nothing was changed and what to do, then the engine's words.
QString entryOrdersOutcome(const EntryOrdersResult &r);

void registerEntryOrders(ui::ProcedureRegistry &registry);

} // namespace goveda
