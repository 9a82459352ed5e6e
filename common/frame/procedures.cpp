#include "procedures.h"

#include "profile.h"
#include "services.h"
#include "versioncheck.h"

#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

namespace common {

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
// updater started (unless the profile goes on).
ui::ResponseCode proveraVerzije(const ui::ProcedureCall &call)
{
    const Profile &p = profile();
    std::unique_ptr<VersionDatabase> database =
        services().versionDatabase ? services().versionDatabase() : nullptr;
    NoVersionDatabase none;
    VersionCheck check(database ? *database : none, p.programCode, p.version);
    check.setUpdater(services().startUpdater);
    check.setBlockList(p.blockList);
    if (check.onDemand(call.frame) == VersionCheck::Result::UpdaterStarted
        && p.afterUpdate == AfterUpdate::EndProgram && services().halt)
        services().halt();
    return ui::ResponseCode::Completed;
}

} // namespace

void registerShellProcedures(ui::ProcedureRegistry &registry)
{
    const QString name = profile().versionCheckProcedure;
    registry.add(name.isEmpty() ? QStringLiteral("ProveraVerzije") : name, ui::ProcedureKind::Process,
                 ui::SessionUse::OwnSession, &proveraVerzije);
}

} // namespace common
