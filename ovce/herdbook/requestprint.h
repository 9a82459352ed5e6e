#pragma once
// The printed herd-book request: the letter to the main organisation with the
// request's sheep grouped by breed, regional office and owner, each group
// closed with the confirmations of the organisation and of the regional
// office. IspisZahtevaHB prints a whole request, IspisZahtevaHBV one owner's
// sheep in identifier order. IspisSpecifikacijeHB is the summary of the
// request's owners with their numbers of sheep.

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace ovce::herdbook {

// The request in the session's buffer; with `oneOwner` only the owner line's sheep.
std::unique_ptr<report::ViewReport> requestLetter(data::Session &session, bool oneOwner);

// The owners of the request in the session's buffer, with the totals and the organisation's signature.
std::unique_ptr<report::ViewReport> requestOwnerSummary(data::Session &session);

void registerRequestPrints(ui::ProcedureRegistry &registry);

} // namespace ovce::herdbook
