/*
 * Registers the sampling lists by filling in the shared cattle registration with Goveda's tables,
 * profile, organisation and report day. The printing itself is left to the shared code.
 */
#include "govedasamplinglists.h"
#include "govedamilkrecordingprofile.h"

#include "families/cattle/milkrecording/samplinglistprints.h"
#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/QSpisak.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace goveda::Internal {

namespace {

cattle::SamplingFirm organisation()
{
    const ui::AppState &state = ui::AppState::instance();
    return {state.setting(u"NAZIVFIRME"_s).trimmed(), state.setting(u"ADRESA"_s).trimmed(),
            state.setting(u"MESTO"_s).trimmed()};
}

// The period's report date, today when none is set.
qint32 reportDay()
{
    const ui::AppState &state = ui::AppState::instance();
    // A report date of 0 means that none is set.
    return state.period().reportDate ? state.period().reportDate : state.today();
}

} // namespace

cattle::DeliveredSamplesLook deliveredSamplesLook()
{
    return {.signatureBeforeCount = true, .stampLine = false, .pageNumbers = false};
}

void registerSamplingLists(ui::ProcedureRegistry &registry)
{
    // Profile, organisation and report day are passed as functions, so settings need not be read
    // at registration; the look of the delivered samples is a value fixed here.
    cattle::registerSamplingLists<QSpisak, MESTA>(
        registry, {.profile = &milkRecordingProfile, .firm = &organisation, .reportDay = &reportDay,
                   .scheduleTable = names::QspisakName, .delivered = deliveredSamplesLook()});
}

} // namespace goveda::Internal
