#pragma once
// The printed herd-count forms (families/cattle/herdcounts/herdcountprint.h) over
// Krave's count profile and the cattle layout's names.

#include "kraveherdcount.h"

#include "families/cattle/reviews/herdcountfills.h"
#include "families/cattle/herdcounts/herdcountprint.h"

namespace krave::reviews {

using cattle::herdcounts::HerdCountPrintValues;

class HerdCountPrint : public cattle::herdcounts::HerdCountPrint
{
public:
    HerdCountPrint(data::Session &session, const HerdCountPrintValues &values, bool holding)
        : cattle::herdcounts::HerdCountPrint(session, herdCountProfile(), cattle::countNames(), values, holding)
    {
    }
};

} // namespace krave::reviews
