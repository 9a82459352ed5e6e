/*
 * Keeps one process-wide set of replaceable callbacks, which services() hands out by reference and
 * resetServices() overwrites in place. Installation settings are loaded inside the callbacks that
 * need them, at each call, so building the set reads nothing.
 */
#include "kraveservices.h"

#include "kraveprogram.h"
#include "versioncheck.h"
#include "versionstore.h"

#include "platform/core/dataroot.h"

#include "platform/core/installationsettings.h"

#include <QtCore/QCoreApplication>

namespace krave {

namespace {

Services defaults()
{
    Services s;
    s.startUpdater = [] {
        core::InstallationSettings settings;
        settings.load();
        return startUpdater(settings.updaterCommand(QString::fromLatin1(kProgramName)));
    };
    // exit() only asks the event loop to end, so code after the call still runs.
    s.halt = [] { QCoreApplication::exit(0); };
    s.versionDatabase = [] {
        core::InstallationSettings settings;
        settings.load();
        return openVersionDatabase(settings, dataFolder());
    };
    s.versionCheckFile = [] { return openVersionCheckFile(dataFolder()); };
    return s;
}

Services g_services = defaults();

} // namespace

QString dataFolder()
{
    return core::DataRoot::userFolder(QString::fromLatin1(kProgramName));
}

Services &services()
{
    return g_services;
}

void resetServices()
{
    g_services = defaults();
}

} // namespace krave
