#pragma once
// The productivity control of one owner's females of one breed over a
// period: per female her births in the period (each birth row adding its
// litter type's share, the sum rounded halves up), her lambs weighed at
// birth and at weaning with their mean weights, her mass, her yield and her
// latest birth; the flock's mean weaning weight over all weighed lambs.
// The figures go into a work table that the print reads.

#include <QtCore/QString>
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

struct ProductivityChoice
{
    QString owner;
    QString breed;       // an empty breed takes the females without a breed
    qint32 from = 0, to = 0;
    // Told after each female read: how many so far, for the run's window.
    std::function<void(int read)> counted = nullptr;
};

struct ProductivityOutcome
{
    QString failure;             // the driver's error of a failed step, empty when none
    double meanWeanedMass = 0;   // over every lamb weighed at weaning
};

// Creates the work table anew under its SQL name and fills it.
ProductivityOutcome fillProductivity(data::Session &session, const MatingPlanProfile &profile,
                                     const ProductivityChoice &choice);

// The work table's females with a birth, by tattoo, with the totals and averages.
struct ProductivityHeading
{
    QString ownerName;
    QString address;     // the place and the owner's address
    QString breed;
    qint32 from = 0, to = 0;
};
std::unique_ptr<report::ViewReport> productivityPrint(data::Session &session, const MatingPlanProfile &profile,
                                                      const ProductivityHeading &heading, double meanWeanedMass);

} // namespace flock::matingplans
