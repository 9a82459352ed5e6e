#pragma once
// The owner's pigs that were on none of the owner's show lists of a period:
// BezSmotre (the list, filled when it opens) and IspisBezSmotre.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The session's BEZSMOTRE ("#zzz_bezs") holds, after one statement, every pig
// of `owner` not culled whose ID no sows', gilts' or boars' line of the
// owner's orders dated in [from, to] holds; a failed statement leaves it empty.
data::Result fillNeverShown(data::Session &session, const QString &owner, qint32 from, qint32 to);
std::unique_ptr<report::ViewReport> neverShownPrint(data::Session &session, const QString &query);

void registerNeverShown(ui::ProcedureRegistry &registry);

} // namespace svinje
