#pragma once
// The work sheet "RADNI LIST br." a controller takes to a holding: one line
// per animal with its current insemination (the latest after the last
// calving whose finding is not "-") and boxes for what the controller writes
// in, each owner's sheet closed by the signatures and the remark typed before
// printing, on pages of its own, numbered through.
//
// A program builds the view over the tables of its profile (its animals with
// their owner and place joined), then hands the report to
// showCurrentInsemination():
//
//     const auto names = common::MilkRecordingNames::of(session.dictionary(), profile);
//     report::ViewReport print(session, animals, cattle::heiferSheetDefinition({...}, names));
//     ... joins, order, filter ...
//     cattle::showCurrentInsemination(print, session, profile, {.where = heifersOfThePlace, .value = place});

#include "common/milkrecording/milkrecordingprofile.h"

#include <QtCore/QString>

namespace data { class Session; }
namespace report {
class ReportDefinition;
class ViewReport;
} // namespace report

namespace cattle {

struct HeiferSheetLayout
{
    QString name;                                           // the report's name
    QString title;                                          // the print job's and the preview's (empty: the name)
    QString firm;                                           // the organisation's name
    QString remark;                                         // under each owner's signatures
    QString animalHeading;                                  // over the animal's columns (the program's word)
    // The identifier under the tattoo, the calf's "ID" among the calving's
    // columns and no boxes for the findings (else the identifier first and a
    // box before each date).
    bool identifierUnderTattoo = false;
};

// The sheet, its items naming the animals' and owners' fields by `names`.
report::ReportDefinition heiferSheetDefinition(const HeiferSheetLayout &layout, const common::MilkRecordingNames &names);

// The animals whose services are read (the animals of the profile as g).
struct InseminationSelection
{
    QString where;                       // SQL over g with the value as :v
    QString value;
};

// Reads the selection's services (the profile's `services`, the last calving
// from its recording state) in one statement and sets DATUMO (0: none) and
// BIKOS on each animal the report prints; a profile without the roles it
// needs is refused, and nothing is set.
data::Result showCurrentInsemination(report::ViewReport &print, data::Session &session,
                                     const common::MilkRecordingProfile &profile, const InseminationSelection &selection);

} // namespace cattle
