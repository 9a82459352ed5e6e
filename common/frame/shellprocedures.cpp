#include "shellprocedures.h"

#include "profile.h"
#include "services.h"
#include "versioncheck.h"

#include "platform/core/installationsettings.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"
#include "platform/ui/procedureregistry.h"

#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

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

// Closes the frame's windows in their order; a form may ask about what was
// typed and stay. True when none stayed open.
bool closeFrameWindows(ui::Frame &frame)
{
    frame.mdiArea()->closeAllSubWindows();
    for (QMdiSubWindow *child : frame.mdiArea()->subWindowList()) {
        if (child->isVisible())
            return false;
    }
    return true;
}

// File / Update: the version check on demand; the program ends when the
// updater started (unless the profile goes on), or after any accepted update
// once the windows closed (AfterUpdate::EndAlways).
ui::ResponseCode proveraVerzije(const ui::ProcedureCall &call)
{
    const Profile &p = profile();
    std::unique_ptr<VersionDatabase> database;
    if (services().versionDatabase) {
        core::InstallationSettings installation;
        installation.load();
        database = services().versionDatabase(installation);
    }
    NoVersionDatabase none;
    // The program's version as it stands now: "Errorcode 47" may have set another.
    const QString version = ui::AppState::instance().version();
    VersionCheck check(database ? *database : none, p.programCode, version.isEmpty() ? p.version : version);
    check.setUpdater(services().startUpdater);
    check.setBlockList(p.blockList);
    if (p.afterUpdate == AfterUpdate::EndAlways && call.frame)
        check.setBeforeUpdate([frame = call.frame] { return closeFrameWindows(*frame); });
    if (updateEndsProgram(check.onDemand(call.frame), p.afterUpdate) && services().halt)
        services().halt();
    return ui::ResponseCode::Completed;
}

} // namespace

bool updateEndsProgram(VersionCheck::Result result, AfterUpdate after)
{
    using R = VersionCheck::Result;
    switch (after) {
    case AfterUpdate::EndProgram:
        // A blocked computer's accepted update is recorded and ends the
        // program as a started updater does: only the updater is withheld.
        return result == R::UpdaterStarted || result == R::Blocked;
    case AfterUpdate::EndAlways:
        return result == R::UpdaterStarted || result == R::Blocked || result == R::UpdaterFailed;
    case AfterUpdate::GoOn:
        return false;
    }
    return false;
}

void registerShellProcedures(ui::ProcedureRegistry &registry)
{
    const QString name = profile().versionCheckProcedure;
    registry.add(name.isEmpty() ? QStringLiteral("ProveraVerzije") : name, ui::ProcedureKind::Process,
                 ui::SessionUse::OwnSession, &proveraVerzije);
}

} // namespace common
