// Krave's young stock: the windows of common/youngstock with Krave's rules.
// The owner's list transfers a culled calf as a cow ("Ž"), the dam's list as
// culled ("I"); the breeder's list is Krave's; the book picker is the one of
// the register books.

#include "kraveyoungstockprocedures.h"

#include "krave/calvings/books.h"

#include "families/cattle/youngstock/youngstockfills.h"
#include "families/cattle/youngstock/youngstockprocedures.h"

namespace krave {

common::AnimalFromBirthRules ownerTransferRules()
{
    common::AnimalFromBirthRules rules;
    rules.status = QStringLiteral("Ž");
    return rules;
}

common::AnimalFromBirthRules damTransferRules()
{
    common::AnimalFromBirthRules rules = ownerTransferRules();
    rules.culledStatus = QStringLiteral("I");
    return rules;
}

void registerYoungStockProcedures(ui::ProcedureRegistry &r)
{
    cattle::YoungStockProcedures p = cattle::youngStockProcedures();
    p.ownerTransfer = ownerTransferRules();
    p.damTransfer = damTransferRules();
    p.breederList = true;
    p.bookPicker = [](const ui::ListAction &review) {
        return bookChoiceList(QStringLiteral("IZABERI KNJIGU REGISTRA TELJENJA"), review);
    };
    // A bull is refused as a calf's dam: the animals keep no sex, so the
    // calving whose calf the dam is and her young-stock row tell it.
    p.youngStockTables.maleSex = QStringLiteral("M");
    p.youngStockTables.calvings = QStringLiteral("Promene");
    p.youngStockTables.calvingCalf = QStringLiteral("ID_TELETA");
    p.youngStockTables.calvingSex = QStringLiteral("POL");
    cattle::registerYoungStockProcedures(r, p);
}

} // namespace krave
