// The two lists of a place for a milk-recording visit, from the places'
// list: the sampling schedule "RASPORED UZORKOVANJA MLEKA"
// (IspisSpiskaUzorkovanja) and the record of delivered samples "EVIDENCIJA
// PREDATIH UZORAKA" (EvPredatihUz).

#include "milkrecording_p.h"
#include "kravemilkrecordingprofile.h"
#include "kravesamplinglists.h"

#include "families/cattle/milkrecording/samplinglists.h"
#include "families/cattle/milkrecording/samplinglistprints.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/data/condition.h"
#include "platform/data/exec.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/report/columnreport.h"
#include "platform/report/reportengine.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave {

namespace {

cattle::SamplingFirm samplingFirm()
{
    const ui::AppState &state = ui::AppState::instance();
    return {Internal::recordingFirm(), state.setting(u"Adresa"_s).trimmed(), state.setting(u"Mesto"_s).trimmed()};
}

} // namespace

data::Result fillSamplingSchedule(data::Session &session, const QString &place)
{
    return cattle::fillSamplingSchedule(session, milkRecordingProfile(), place);
}

std::unique_ptr<report::ViewReport> samplingSchedule(data::Session &session, qint32 day)
{
    return cattle::samplingSchedule(session, milkRecordingProfile(), samplingFirm(), day);
}

std::unique_ptr<report::ViewReport> deliveredSamples(data::Session &session, const QString &place, const QString &placeName,
                                                     qint32 day)
{
    return cattle::deliveredSamples(session, milkRecordingProfile(), samplingFirm(), place, placeName, day,
                                    {.lineHeight = 6});
}

namespace Internal {

void registerSamplingLists(ui::ProcedureRegistry &registry)
{
    // The lists are of the period's report date as it stands.
    cattle::registerSamplingLists<QSpisak, MESTA>(
        registry, {.profile = &milkRecordingProfile, .firm = &samplingFirm,
                   .reportDay = [] { return ui::AppState::instance().period().reportDate; },
                   .scheduleTable = names::QspisakName});
}

} // namespace Internal

} // namespace krave
