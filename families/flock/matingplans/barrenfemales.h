#pragma once
// The living adult females of active owners without a birth in a period: a
// work table filled by three statements (the females, their latest birth in
// the period, those with one taken out), its list and its print.

#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

#include <functional>
#include <memory>

namespace data {
class Session;
}
namespace report {
class ViewReport;
}

namespace flock::matingplans {

struct MatingPlanProfile;

// Fills the work table anew under its SQL name for the period `from` to `to`
// (both days counted); the failures, each as the statement's mark ("#A ",
// "#B ", "#C ") and the engine's words. A failed statement leaves the next
// ones to run, unless the profile runs them in one transaction. `beforeStep`
// runs before each statement (the progress).
QStringList fillBarrenFemales(data::Session &session, const MatingPlanProfile &profile, qint32 from, qint32 to,
                              const std::function<void()> &beforeStep = {});

// The work table's rows by owner and tattoo, each with its owner's name and
// place; `query`, handed over by the list, narrows them once.
std::unique_ptr<report::ViewReport> barrenFemalesPrint(data::Session &session, const MatingPlanProfile &profile,
                                                       qint32 from, qint32 to, const QString &query);

} // namespace flock::matingplans
