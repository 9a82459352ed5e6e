#pragma once
// The breeders list's prints: `SpisakOdgNovi` (one line per row with the
// phones, the breed, cows, heifers, the way of keeping and the total) and
// `OdgajivackiProgram` (the breeding goal of the owner's method). Both read
// every row of the list's work table, filtered by the query the list handed over.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace goveda {

enum class BreedersPrint { Lines, Programme };

std::unique_ptr<report::ViewReport> breedersPrint(data::Session &session, BreedersPrint kind, const QString &query);

// "first, second": the first phone alone when there is no second.
QString phoneText(const QString &first, const QString &second);

} // namespace goveda
