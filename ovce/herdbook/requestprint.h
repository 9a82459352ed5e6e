#pragma once
// The printed herd-book request (families/flock/requests/flockprint.h) and the
// request letter over the sheep register (families/flock/requests/flockletter.h).
// requestLetter prints a whole request or, with `oneOwner`, the owner line's
// sheep; requestOwnerSummary is the summary of the request's owners;
// sheepLetter lists the sheep due for a request, `owner` empty: the whole
// register.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace ovce::herdbook {

std::unique_ptr<report::ViewReport> requestLetter(data::Session &session, bool oneOwner);
std::unique_ptr<report::ViewReport> requestOwnerSummary(data::Session &session);
std::unique_ptr<report::ViewReport> sheepLetter(data::Session &session, const QString &owner);

} // namespace ovce::herdbook
