#pragma once
// Krave's printed requests of a pedigree order (families/cattle/extracts/pedigreeprints.h)
// over its order buffer and the organisation's settings.

#include "families/cattle/extracts/pedigreeprints.h"

#include <QtCore/QString>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave {
struct PEDN;
}

namespace krave::extracts {

using PedigreeRequest = cattle::extracts::PedigreeRequest;

struct PedigreeRequestPrint : cattle::extracts::PedigreeRequestPrint
{
    // The items of `order` in the order of their numbers; `error` when they cannot be read.
    PedigreeRequestPrint(data::Session &session, const PEDN &order, PedigreeRequest kind, QString *error = nullptr);
};

// The order's head as the requests print it.
cattle::PedigreeOrderHead pedigreeOrderHead(const PEDN &order);

// IspisPedigreNS, IspisPromenaVlasnika.
void registerPedigreePrints(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
