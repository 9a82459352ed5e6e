#pragma once
// The prints of the pairing summaries: the summary of the summary by
// office (a line per male and owner, each office on its pages with its total
// and the three organisations' signature blocks), and the pairing lists,
// one layout whose members differ in the rows they take and their order:
// each pairing of a male with a flock on a from-day is a group of its own,
// on its pages numbered from 1, its females numbered from 1.

#include "families/flock/matingplans/summaries.h"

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

// The orders of the summary: by owner's name, by male.
QStringList officeSummaryOrders(const MatingPlanProfile &profile);

// The rows of the summary by office's session table as its list left them
// (the choice names the year and quarter of the heading); `query`, the
// list's query handed over, narrows them once.
std::unique_ptr<report::ViewReport> officeSummaryPrint(data::Session &session, const MatingPlanProfile &profile,
                                                       const SummaryChoice &choice, const QString &order,
                                                       const QString &query);

enum class PairingList {
    Office,    // the year, quarter (0: every one) and office (0: every one) chosen
    Male,      // one male with one owner, every year
    Day,       // one year, quarter and from-day
    Quarter,   // one whole year and quarter
};

// The orders the Office and Quarter members ask (by office, by owner's name); none for the others.
QStringList pairingListOrders(PairingList member);

// The member's pairings: `row` the summary row it was started for (Male,
// Day, Quarter), `choice` the summary by office's choice (Office); `query`,
// a list's query handed over, narrows them once.
std::unique_ptr<report::ViewReport> pairingListPrint(data::Session &session, const MatingPlanProfile &profile,
                                                     PairingList member, const SummaryRow &row,
                                                     const SummaryChoice &choice, const QString &order,
                                                     const QString &query = QString());

} // namespace flock::matingplans
