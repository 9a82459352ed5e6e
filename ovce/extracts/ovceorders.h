#pragma once
// Ovce's extract orders: the small ruminants' order windows
// (families/flock/extracts/flockorders.h) over Ovce's tables and words, and
// IzvodPoNalogu, the sheep of one owner's extract.

#include "ovceextractprofile.h"

#include "common/extracts/extractprofile.h"
#include "ovce/dictionary/ovcetables.h"

namespace ovce::extracts {

struct OvceOrders
{
    HERDBOOK_FLOCK_TABLE_NAMES(ovce);
    using Animals = ovce::Ovce;
    static constexpr const char16_t *firstLambings = u"ObeleziPrvoJagZaDopunu";
    static constexpr const char16_t *firstLambingsText = u"PRVOJAGNJENKE";
    static constexpr const char16_t *firstLambingsTip = u"OBELEZI GRLA KOJA IDU NA DOPUNU KAO PRVOJAGNJENKE";
    static constexpr const char16_t *upToTip = u"DO DATUMA POSLEDNJIH PROMENA, OSTAVITE PRAZNO AKO NEMA OGRANICENJA";
    static constexpr const char16_t *workText = u"OBRADA IZVODA";
    static constexpr bool centredDate = false;
    static const common::extracts::ExtractProfile &profile() { return extractProfile(); }
};

} // namespace ovce::extracts
