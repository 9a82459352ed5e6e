#pragma once
// OcekivanaPrasenja: the sows expected to farrow in a period and not yet
// farrowed from the mating, with the expected date (115 days after it) and
// the expected parity, overdue rows red; the rows are a work table of the
// window's session. IspisOcPrasenja prints them.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// The gestation a farrowing is expected after.
inline constexpr int kGestationDays = 115;

// Fills the session's work table OCPRAS with the expected farrowings from
// `from` to `to`: the matings of that window less 115 days, their check not
// negative, whose sow has no litter 80 to 145 days after them.
data::Result fillExpectedFarrowings(data::Session &session, qint32 from, qint32 to);

// An expected date more than a week past `today` is shown red.
bool farrowingOverdue(qint32 expected, qint32 today);

std::unique_ptr<report::ViewReport> expectedFarrowingsPrint(data::Session &session, qint32 from, qint32 to,
                                                            const QString &query);

void registerExpectedFarrowings(ui::ProcedureRegistry &registry);

} // namespace svinje
