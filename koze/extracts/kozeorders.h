#pragma once
// Koze's extract orders: the small ruminants' order windows
// (families/flock/extracts/flockorders.h) over Koze's tables and words, and
// the goats of one owner's extract or supplement.

#include "kozeextractprofile.h"

#include "common/extracts/extractprofile.h"
#include "koze/dictionary/kozetables.h"

namespace koze::extracts {

struct KozeOrders
{
    HERDBOOK_FLOCK_TABLE_NAMES(koze);
    using Animals = koze::Ovce;
    static constexpr const char16_t *firstLambings = u"ObeleziPrvoJagZaDopunu";
    static constexpr const char16_t *firstLambingsText = u"PRVOJARENKE";
    // The order form's button and its closing day carry no tips.
    static constexpr const char16_t *firstLambingsTip = u"";
    static constexpr const char16_t *upToTip = u"";
    // The list of orders: "&OBRADA IZVODA", and the order's day centred as its number is.
    static constexpr const char16_t *workText = u"&OBRADA IZVODA";
    static constexpr bool centredDate = true;
    static const common::extracts::ExtractProfile &profile() { return extractProfile(); }
    // The certification and its copy in one transaction.
    static constexpr bool certifiedWithItsCopy = true;
    static constexpr const char16_t *certifiedCopyText = u"&KOPIJA IZVODA SA KODOM";
    // "ZBIRNI IZVOD po &ROO" enabled on an empty order, and not in the pop-up menu.
    static constexpr bool collectedWithRows = false;
};

} // namespace koze::extracts
