#pragma once
// Ovce's extract orders: the order windows of common/extracts/lineorderwindows.h over
// Ovce's tables, and IzvodPoNalogu, the sheep of one owner's extract.

#include "families/flock/extracts/flocklineactions.h"
#include "common/extracts/lineorderwindows.h"
#include "ovce_dict/tables/IZVNAL.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace ovce::extracts {

struct OvceOrders
{
    using IZVNAL = ovce::IZVNAL;
    using IZVSTAV = ovce::IZVSTAV;
    using VLASNICI = ovce::VLASNICI;
    static constexpr const char16_t *firstLambings = u"ObeleziPrvoJagZaDopunu";
    static constexpr const char16_t *firstLambingsText = u"PRVOJAGNJENKE";
    static constexpr const char16_t *firstLambingsTip = u"OBELEZI GRLA KOJA IDU NA DOPUNU KAO PRVOJAGNJENKE";
    static const common::extracts::ExtractProfile &profile();
    static QString organisationId();

    // The prints and exports of an order's lines.
    template<class Window>
    static void lineActions(Window &w, ui::ListDeclaration &d)
    {
        common::extracts::declareFlockLineActions(w, d);
    }
};

void registerOrders(ui::ProcedureRegistry &registry);

} // namespace ovce::extracts
