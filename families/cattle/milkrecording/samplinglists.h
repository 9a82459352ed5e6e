#pragma once
// The lists of a place for a milk-recording visit, over the tables a
// program's profile names: the sampling schedule "RASPORED UZORKOVANJA
// MLEKA" (the place's active owners with cows, their count and the sampling
// date, numbered line by line, the total of cows at the end) and the record
// of delivered samples "EVIDENCIJA PREDATIH UZORAKA" (the place's active
// owners keeping the program's animals, by code, with space for the count
// and a signature).

#include "common/milkrecording/milkrecordingprofile.h"

#include "platform/data/error.h"
#include "platform/report/item.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }

namespace cattle {

// The organisation's name, address and place at the head of both lists.
struct SamplingFirm
{
    QString name;
    QString address;
    QString place;

    QList<report::Item> lines() const;
};

// Fills the schedule's work table (the profile's `schedule`): per active
// owner of the place, the number of the animals it counts; every other
// column 0 (the breed empty).
data::Result fillSamplingSchedule(data::Session &session, const common::MilkRecordingProfile &profile, const QString &place);

// The schedule printed from the work table, by owner; null when the profile
// leaves a role the print needs empty.
std::unique_ptr<report::ViewReport> samplingSchedule(data::Session &session, const common::MilkRecordingProfile &profile,
                                                     const SamplingFirm &firm, qint32 day);

// What one program's record of delivered samples prints its own way.
struct DeliveredSamplesLook
{
    bool signatureBeforeCount = false;   // "Potpis" stands before "Broj uzoraka"
    bool stampLine = true;               // "Potpis i pečat:" under the organisation
    bool pageNumbers = true;             // "Strana" and the page number at the foot
    double lineHeight = 8;               // millimetres of one owner's line
};

// The place's active owners keeping the program's animals; null when the
// profile leaves a role the print needs empty.
std::unique_ptr<report::ViewReport> deliveredSamples(data::Session &session, const common::MilkRecordingProfile &profile,
                                                     const SamplingFirm &firm, const QString &place,
                                                     const QString &placeName, qint32 day,
                                                     const DeliveredSamplesLook &look = {});

} // namespace cattle
