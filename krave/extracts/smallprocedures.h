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
// Stores the switch; the message the dialog shows.
QString setCertificateAccess(data::Session &session, bool allowed);
// FLAG3 cleared from every animal that is not culled, in one statement.
data::Result clearSupplementMarks(data::Session &session);

void registerSmallProcedures(ui::ProcedureRegistry &registry);

} // namespace krave::extracts
