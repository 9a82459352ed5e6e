#pragma once
// The printed herd-count forms (families/cattle/herdcounts/herdcountprint.h) over
// Krave's count profile and the cattle layout's names.

#include "kraveherdcount.h"

#include "families/cattle/herdcountfills.h"
#include "families/cattle/herdcounts/herdcountprint.h"

namespace krave::reviews {

using common::herdcounts::HerdCountPrintValues;

class HerdCountPrint : public common::herdcounts::HerdCountPrint
{
public:
    HerdCountPrint(data::Session &session, const HerdCountPrintValues &values, bool holding)
        : common::herdcounts::HerdCountPrint(session, herdCountProfile(), common::cattle::countNames(), values, holding)
    {
    }
};

} // namespace krave::reviews
