#pragma once
// The progeny test of males: the births they sired, a group per owner and
// sire's tattoo (each run of rows with one owner and one sire's tattoo, on
// pages of its own), each closing with its count and the certification of
// the two selection services.

#include <QtCore/QString>

#include <memory>

namespace data {
class Session;
}
namespace report {
class ViewReport;
}

namespace flock::matingplans {

struct MatingPlanProfile;

enum class ProgenyRows {
    Male,    // the births of `male`, by day
    Query,   // every birth that `query` keeps (all of them without one), by owner and sire's tattoo
};

std::unique_ptr<report::ViewReport> progenyTestPrint(data::Session &session, const MatingPlanProfile &profile,
                                                     ProgenyRows rows, const QString &male, const QString &query);

} // namespace flock::matingplans
