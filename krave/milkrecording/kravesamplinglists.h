#pragma once
// The lists of a place for a milk-recording visit: the sampling schedule
// (the place's active owners with cows, their count and the sampling date,
// numbered line by line, the total of cows at the end) and the record of
// delivered samples (the place's active owners keeping cattle, by name, with
// space for the count and a signature).

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace krave {

// Fills the schedule's work table (its run-time name set): per active owner
// of the place, the number of cows (neither culled nor heifers).
data::Result fillSamplingSchedule(data::Session &session, const QString &place);
std::unique_ptr<report::ViewReport> samplingSchedule(data::Session &session, qint32 day);
std::unique_ptr<report::ViewReport> deliveredSamples(data::Session &session, const QString &place,
                                                     const QString &placeName, qint32 day);

} // namespace krave
