#include "govedamilkrecordingprofile.h"

#include "families/cattle/milkrecording/milkfills.h"

namespace goveda {

namespace {

// The cattle layout's fill; the sampling schedule keeps the breed.
common::MilkRecordingProfile makeProfile()
{
    common::MilkRecordingProfile p = cattle::milkRecordingProfile();
    p.schedule.breed = "RASA";
    return p;
}

} // namespace

const common::MilkRecordingProfile &milkRecordingProfile()
{
    static const common::MilkRecordingProfile profile = makeProfile();
    return profile;
}

} // namespace goveda
