#pragma once
// The certificate access switch and the supplement-mark reset.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <functional>
#include <optional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace krave::extracts {

// The organisation's switch; none when its row is missing.
std::optional<bool> certificateAccess(data::Session &session);
// Stores the switch; the message the dialog shows (on a failure, why and what to do, then
// the engine's words), `stored` whether it was stored.
QString setCertificateAccess(data::Session &session, bool allowed, bool *stored = nullptr);
// FLAG3 cleared from every animal that is not culled, in one statement.
data::Result clearSupplementMarks(data::Session &session);

void registerSmallProcedures(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
