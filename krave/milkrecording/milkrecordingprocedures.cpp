/*
 * Gathers the registration of the milk-recording procedures and holds the small helpers their
 * groups share. The entry point calls one registration function per group, all on the same
 * registry. The helpers supply the firm's name, the insert of the per-owner work table and its
 * joins to owner and place.
 */
#include "milkrecordingprocedures.h"

#include "milkrecording_p.h"

#include "krave/frame/kraveprofile.h"
#include "platform/ui/appstate.h"

namespace krave {

namespace Internal {

QString recordingFirm()
{
    // Leading blanks stay, and a name of blanks alone ends up empty; the isEmpty() test keeps
    // back() off an empty string.
    QString firm = ui::AppState::instance().setting(QString::fromLatin1(settings::kOrganisationName));
    while (!firm.isEmpty() && firm.back().isSpace())
        firm.chop(1);
    return firm;
}

QString perOwnerInsert()
{
    return QStringLiteral("INSERT INTO {QSpisak} (RBR, SH_VLASNIKA, KSAHB, KBEZHB, JSAHB, JBEZHB, UKUPNO, HFKRAVA, HFJUNICA,"
                          " SIMKRAVA, SIMJUNICA, BSKRAVA, BSJUNICA, SLOBODNO, VEZANO, UKGOVEDA, MPROSEK, UKMLEKA, UKLAKTACIJA,"
                          " SARB, PODMLADAK, UKDANA, UKMM, UKPROT, MMPROC, PROTPROC) ");
}

PerOwnerTables joinOwnerAndPlace(ui::ListDeclaration &d, ui::ViewTable<QSpisak> rows)
{
    // Outer joins keep a work row whose owner or place is not found. The place hangs on the
    // owner's SH_MESTA, so the owner must be joined first.
    const auto owner = d.join<VLASNICI>(rows, data::View::Join::LeftOuter, {{QSpisak::F::SH_VLASNIKA, VLASNICI::F::SH_VLASNIKA}});
    const auto place = d.join<MESTA>(owner, data::View::Join::LeftOuter, {{VLASNICI::F::SH_MESTA, MESTA::F::SH_MESTA}});
    return {owner, place};
}

} // namespace Internal

void registerMilkRecordingProcedures(ui::ProcedureRegistry &registry)
{
    Internal::registerWorkLists(registry);
    Internal::registerControlCharges(registry);
    Internal::registerFarmFiles(registry);
    Internal::registerControlPlan(registry);
    Internal::registerSamplingLists(registry);
    Internal::registerHeiferSheets(registry);
    Internal::registerOwnerSamples(registry);
    Internal::registerOwnerAnimals(registry);
}

} // namespace krave
