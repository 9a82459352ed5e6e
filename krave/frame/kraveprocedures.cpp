#include "kraveprocedures.h"

#include "kraveprogram.h"
#include "kraveservices.h"
#include "lockedperiods.h"
#include "perioddialogs.h"
#include "rightswindows.h"
#include "settingswindows.h"
#include "versioncheck.h"

#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

namespace krave {

namespace {

// The version database when none can be reached.
class NoVersionDatabase : public VersionDatabase
{
public:
    bool open() override { return false; }
    void close() override {}
    QList<VersionRow> versions(const QString &) override { return {}; }
    bool addRequest(const UpdateRequest &) override { return false; }
    bool isBlocked(const QString &) override { return false; }
};

// File / Update: the version check on demand; the program ends when the
// updater started.
ui::ResponseCode proveraVerzije(const ui::ProcedureCall &call)
{
    std::unique_ptr<VersionDatabase> database =
        services().versionDatabase ? services().versionDatabase() : nullptr;
    NoVersionDatabase none;
    VersionCheck check(database ? *database : none, QString::fromLatin1(kProgramCode),
                       QString::fromLatin1(kVersion));
    check.setUpdater(services().startUpdater);
    if (check.onDemand(call.frame) == VersionCheck::Result::UpdaterStarted && services().halt)
        services().halt();
    return ui::ResponseCode::Completed;
}

} // namespace

void registerProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(QStringLiteral("ProveraVerzije"), ui::ProcedureKind::Process,
                 ui::SessionUse::OwnSession, &proveraVerzije);
    registerPeriodDialogs(registry);
    registerLockedPeriods(registry);
    registerSettingsWindows(registry);
    registerRightsWindows(registry);
}

} // namespace krave
