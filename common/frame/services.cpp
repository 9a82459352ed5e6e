#include "services.h"

#include "profile.h"
#include "versioncheck.h"
#include "versionstore.h"

#include "platform/core/dataroot.h"
#include "platform/core/installationsettings.h"

#include <QtCore/QCoreApplication>

namespace common {

namespace {

Services defaults()
{
    Services s;
    s.startUpdater = [] {
        core::InstallationSettings settings;
        settings.load();
        return startUpdater(settings.updaterCommand(profile().programName));
    };
    s.halt = [] { QCoreApplication::exit(0); };
    s.startRemoteHelp = [] {
        core::InstallationSettings settings;
        settings.load();
        return startUpdater(settings.updaterCommand(QStringLiteral("remotehelp")));
    };
    s.versionDatabase = [](const core::InstallationSettings &settings) {
        return openVersionDatabase(settings, dataFolder());
    };
    s.versionCheckFile = [] { return openVersionCheckFile(dataFolder()); };
    return s;
}

Services g_services = defaults();

} // namespace

QString dataFolder()
{
    return core::DataRoot::userFolder(profile().folderBase, profile().folder);
}

Services &services()
{
    return g_services;
}

void resetServices()
{
    g_services = defaults();
}

} // namespace common
