#pragma once
// Koze's extract orders: the order windows of common/extracts/lineorderwindows.h over
// Koze's tables, and the goats of one owner's extract or supplement.

#include "families/flock/extracts/flocklineactions.h"
#include "common/extracts/lineorderwindows.h"
#include "koze_dict/tables/IZVNAL.h"
#include "koze_dict/tables/IZVSTAV.h"
#include "koze_dict/tables/VLASNICI.h"

namespace koze::extracts {

struct KozeOrders
{
    using IZVNAL = koze::IZVNAL;
    using IZVSTAV = koze::IZVSTAV;
    using VLASNICI = koze::VLASNICI;
    static constexpr const char16_t *firstLambings = u"ObeleziPrvoJagZaDopunu";
    static constexpr const char16_t *firstLambingsText = u"PRVOJARENKE";
    static constexpr const char16_t *firstLambingsTip = u"OBELEZI GRLA KOJA IDU NA DOPUNU KAO PRVOJARENKE";
    static const common::extracts::ExtractProfile &profile();
    static QString organisationId();
    // The certification and its copy in one transaction.
    static constexpr bool certifiedWithItsCopy = true;

    template<class Window>
    static void lineActions(Window &w, ui::ListDeclaration &d)
    {
        common::extracts::declareFlockLineActions(w, d);
    }
};

void registerOrders(ui::ProcedureRegistry &registry);

} // namespace koze::extracts
