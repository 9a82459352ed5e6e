#pragma once
// The printed requests: the request for the entry of horses into the main
// herd-book, all its lines or one owner's (IspisZahtevaHB, IspisZahtevaHBV),
// grouped by regional office and breed, each group closed by its block of
// signatures and enclosures; and the request for a DNA analysis
// (IspisZahtevaDNK), each line's chip from the owner's horse of that name.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace rudiv {

// The lines of request `number`; with `oneOwner`, only those of `owner`.
std::unique_ptr<report::ViewReport> herdBookRequestPrint(data::Session &session, qint32 number,
                                                         bool oneOwner = false, const QString &owner = QString());
std::unique_ptr<report::ViewReport> dnaRequestPrint(data::Session &session, qint32 number);

} // namespace rudiv
