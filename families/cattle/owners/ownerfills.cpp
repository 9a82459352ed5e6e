/*
 * Names the register's cells for the origin list and stores what the owner prints' boxes hold.
 */
#include "families/cattle/owners/ownerfills.h"

#include "common/frame/dateentry.h"
#include "platform/ui/appstate.h"

namespace cattle {
using namespace ::common;

cattle::OriginCells originCells()
{
    // Filled by position, so the order must follow the fields of OriginCells.
    return {QStringLiteral("GRL:IDG"),   QStringLiteral("GRL:TETOVIR_GR"), QStringLiteral("GRL:DATUM"),
            QStringLiteral("GRL:RASA"),  QStringLiteral("GRL:KLASA"),      QStringLiteral("GRL:STATUS"),
            QStringLiteral("GRL:OTAC")};
}

void keepOwnerPrintOptions(const cattle::OwnerOptions &options, const common::DateEntry &reportDate)
{
    cattle::setOwnerOptions(options);
    bool ok = false;
    const qint32 day = reportDate.day(&ok);
    ui::AppState &state = ui::AppState::instance();
    ui::Period period = state.period();
    // The options are already kept by now, so an unreadable date loses only itself; an unchanged
    // one sets no period.
    if (ok && day != period.reportDate) {
        period.reportDate = day;
        state.setPeriod(period);
    }
}

} // namespace cattle
