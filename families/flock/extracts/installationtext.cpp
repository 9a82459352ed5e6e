/*
 * Looks a letterhead text up in the running program first and in the installation's settings
 * second.
 */
#include "installationtext.h"

#include "platform/core/clippedtext.h"
#include "platform/core/installationsettings.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace flock {

QString installationText(const QString &name)
{
    // A setting of blanks alone is empty once clipped, so the installation's value is used
    // instead.
    if (const QString held = core::clipped(ui::AppState::instance().setting(name)); !held.isEmpty())
        return held;
    core::InstallationSettings installation;
    if (!installation.load())
        return QString();
    return core::clipped(installation.value(u"Letterhead"_s, name));
}

} // namespace flock
