#include "ovcefinance.h"
#include "ovcefinanceprocedures.h"

#include "ovce_dict/tables/Ovce.h"

#include "common/finance/financeprocedures.h"
#include "common/letters/templatemerge.h"

namespace ovce {

const common::FinanceProfile &financeProfile()
{
    static const common::FinanceProfile profile = [] {
        common::FinanceProfile p = flock::flockFinanceProfile(flock::flockAnimalsOf<Ovce>());
        // Ovce's lists keep their prints disabled while they show no row.
        p.balancesPrintNeedsRows = true;
        // The invoices' list opens with the lines and ends with the posting.
        p.invoiceButtonOrder = {QStringLiteral("lines"), QStringLiteral("printInvoice"), QStringLiteral("proformaSlip"),
                                QStringLiteral("printInvoices"), QStringLiteral("list"), QStringLiteral("posting")};
        return p;
    }();
    return profile;
}

const common::TemplateMerge &letterMerge()
{
    static const common::TemplateMerge merge(common::MatchRule{.wholeWords = true, .caseSensitivity = Qt::CaseInsensitive});
    return merge;
}

void registerFinanceProcedures(ui::ProcedureRegistry &registry)
{
    common::registerFinanceWindows<OvceFinance>(registry);
}

} // namespace ovce
