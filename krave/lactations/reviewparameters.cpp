// "PODACI ZA PREGLED" (UnosBrojaGrla): the report date, the least number of
// animals a breeder must have, the breed (empty for all) and whether heifers
// of the young stock count, for the review of breeders of quality breeding
// stock. OK and Cancel both keep what was typed; the caller decides by the answer.

#include "reviewparameters.h"
#include "lactationprocedures_p.h"

#include "families/cattle/breeders/breedersreviewdialog.h"
#include "platform/ui/appstate.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QMutex>

using namespace Qt::StringLiterals;

namespace krave {

namespace {

QMutex g_mutex;
BreedersReviewParameters &keptParameters()
{
    return ui::AppState::instance().keptInput<BreedersReviewParameters>(QStringLiteral("lactations.breedersReview"));
}

} // namespace

BreedersReviewParameters breedersReviewParameters()
{
    QMutexLocker lock(&g_mutex);
    return keptParameters();
}

void setBreedersReviewParameters(const BreedersReviewParameters &parameters)
{
    QMutexLocker lock(&g_mutex);
    keptParameters() = parameters;
}

namespace Internal {

namespace {

ui::ResponseCode unosBrojaGrla(const ui::ProcedureCall &call)
{
    const BreedersReviewParameters p = breedersReviewParameters();
    // The breed's hint stands on its own line below the breed, once.
    const cattle::BreedersReviewLook look{.breedPlaceholder = QString(),
                                                  .heifersText = u"Uključi i junice iz podmlatka"_s,
                                                  .okIsDefault = false,
                                                  .cancelKeepsValues = true};
    return cattle::breedersReviewDialog(
        call, look, {.reportDate = std::nullopt, .minimumAnimals = p.minimumAnimals, .breed = p.breed, .heifers = false},
        [](const cattle::BreedersReviewValues &typed) {
            if (typed.reportDate) {
                ui::AppState &state = ui::AppState::instance();
                ui::Period period = state.period();
                period.to = *typed.reportDate;
                state.setPeriod(period);
            }
            setBreedersReviewParameters(
                {.minimumAnimals = typed.minimumAnimals, .breed = typed.breed, .heifers = typed.heifers});
        });
}

} // namespace

void registerReviewParameters(ui::ProcedureRegistry &registry)
{
    registry.add({u"UnosBrojaGrla"_s, ui::ProcedureKind::PlainWindow, ui::SessionUse::CallersSession, &unosBrojaGrla});
}

} // namespace Internal

} // namespace krave
