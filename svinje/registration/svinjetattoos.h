#pragma once
// The tattoos' trailing blanks removed where the records keep them: the pig
// register, the farrowings' sows and the matings' sows and boars, in one
// transaction.

#include "platform/data/error.h"

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The number of tattoos trimmed; a failure leaves every one as it was.
int trimTattoos(data::Session &session, data::Result *error = nullptr);

// UkloniPrazneKaraktere.
void registerTattooTrim(ui::ProcedureRegistry &registry);

} // namespace svinje
