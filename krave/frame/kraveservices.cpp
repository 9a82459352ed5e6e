#include "kraveservices.h"

#include "kraveprogram.h"
#include "versioncheck.h"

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
    s.halt = [] { QCoreApplication::exit(0); };
    return s;
}

Services g_services = defaults();

} // namespace

Services &services()
{
    return g_services;
}

void resetServices()
{
    g_services = defaults();
}

} // namespace krave
