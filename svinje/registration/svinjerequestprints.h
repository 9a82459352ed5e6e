#pragma once
// The prints of a registration request, sows and boars: the request (every
// line, or one owner's) and the owners on it, each over the request, the
// owner line and the query the list hands over.

#include "requests.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

enum class RequestPrintKind { Request, OneOwner, Owners };

// The print of the request in the session's buffers; `query` (the filter
// language) narrows its rows.
std::unique_ptr<report::ViewReport> requestPrint(data::Session &session, RequestSex sex, RequestPrintKind kind,
                                                 const QString &query = QString());

// IspisZahtevaGME(z), IspisZahtevaGMEV(z), IspisVlasnikaGME(z).
void registerRequestPrints(ui::ProcedureRegistry &registry);

} // namespace svinje
