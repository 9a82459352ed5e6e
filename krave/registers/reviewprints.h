#pragma once
// The prints of the reviews and of the quarterly list, over the session
// tables their windows filled (for the windows and the tests).

#include "platform/report/viewreport.h"

#include <QtCore/QString>

#include <memory>

namespace krave::registers {

// IspisPlodnosti: the fertility review, every service on its own pages.
std::unique_ptr<report::ViewReport> fertilityPrint(data::Session &session);
// IspisReprod: the reproductive status of the cows.
std::unique_ptr<report::ViewReport> reproductionPrint(data::Session &session);
// The quarterly list in Cyrillic: the work table's rows, or the central rows
// of `code`; rows and pages numbered from 1 for each office, `code` at the foot.
// IspisTelenjaBez: the calvings of the period without a complete register number.
std::unique_ptr<report::ViewReport> withoutNumberPrint(data::Session &session);
std::unique_ptr<report::ViewReport> inseminationListPrint(data::Session &session, bool central, const QString &code);

} // namespace krave::registers
