#pragma once
// The milk production per breeder: the closed lactations of a period and
// breed summed per breeder of the breed's cows into a work table.

#include "platform/data/error.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace krave {

inline constexpr char kBreederTable[] = "#tmp_qspislakt";

// Creates the work table under its name and fills it with one statement: per
// present owner (active) of the breed's cows (not culled, not heifers), the
// number of cows and the count, days, milk, fat and protein of their
// lactations closed in the period (zeros when none).
data::Result fillBreederProduction(data::Session &session, qint32 from, qint32 to, const QString &breed);

// The printed list of the open work table, its sums at the end.
std::unique_ptr<report::ViewReport> breederProductionPrint(data::Session &session);

} // namespace krave
