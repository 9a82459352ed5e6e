#pragma once
// The milk-yield review of a working year: the closed lactations of a period
// summed per breed and per regional office of their place, apart for
// lactations of at least 305 days and for shorter ones (PregledMlecnosti,
// its print IspisMlecnosti and the lactations behind a row,
// LaktacijeUzPregledMlecnosti).

#include "platform/data/error.h"

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace krave {

// The work table's name while the review is open.
inline constexpr char kMilkYieldTable[] = "#tmp_go_mleko";

// The period the review proposes for a working year: 1 October of the year
// before to 30 September of the year.
struct MilkYieldPeriod
{
    qint32 from = 0;
    qint32 to = 0;
};
MilkYieldPeriod milkYieldPeriod(int workingYear);

// Creates the work table under its name and fills it with one statement:
// per breed and office, the count, days, milk, fat and protein of the whole
// and of the 305-day lactations, long (305 days or more) and short apart.
// Lactations whose place is unknown are left out; every other figure is 0.
data::Result fillMilkYieldReview(data::Session &session, qint32 from, qint32 to);

// The printed review of the open work table: four lines per row (longer,
// shorter, all, the averages), in office and breed order.
std::unique_ptr<report::ViewReport> milkYieldReviewPrint(data::Session &session);

} // namespace krave
