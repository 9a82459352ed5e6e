#pragma once
// The prints of the plans: the females of one period, an owner's (or every
// owner's) periods of a year and quarter, grouped per male and owner and each
// group on its pages with its rows numbered from 1, every period of one
// female, and the unplanned females of the list's work table. Each is a
// report over a view; the caller runs it (reportui::runReport) or renders it.

#include "families/flock/matingplans/planfill.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <memory>

namespace data {
class Session;
}
namespace report {
class ViewReport;
}

namespace flock::matingplans {

struct MatingPlanProfile;

// The owner the prints name in their heading (the caller's current owner and place).
struct PrintOwner
{
    QString code;
    QString name;
    QString place;
};

// The orders of the one period's print: by tattoo, by identifier, by birth day.
QStringList periodPrintOrders(const MatingPlanProfile &profile);

// The females of `period` of the male, in the chosen order.
std::unique_ptr<report::ViewReport> periodPrint(data::Session &session, const MatingPlanProfile &profile,
                                                const Period &period, const QString &order, const PrintOwner &owner);

// The periods of a year and quarter (0: every quarter) of the owner (an empty
// code: of every owner, the heading naming each male's owner and place).
std::unique_ptr<report::ViewReport> yearPrint(data::Session &session, const MatingPlanProfile &profile, int year,
                                              int quarter, const PrintOwner &owner, bool allOwners);

// Every period of one female; `query` narrows them once.
std::unique_ptr<report::ViewReport> femalePrint(data::Session &session, const MatingPlanProfile &profile,
                                                const QString &female, const QString &owner, const QString &tattoo,
                                                const QString &ownerName, const QString &query);

// The rows of the unplanned females' work table as they stand, with each
// one's latest birth and their number at the end.
std::unique_ptr<report::ViewReport> unplannedPrint(data::Session &session, const MatingPlanProfile &profile,
                                                   const PrintOwner &owner);

} // namespace flock::matingplans
