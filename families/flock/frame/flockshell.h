#pragma once
// What the small flocks' programs declare alike in their shell profile:
//
//     common::Profile p;
//     flock::declareFlockShell(p);
//     p.programName = ...;   // then the program's own
//
// the files under the user's application data, the record card as the
// program's icon, only the exact version current (an update offered also
// when it is, after its notes window, opened even for empty notes), no block list of computers, no users' login, no hidden
// unlock key, the ruminants' setting rows with the organisation's name in
// row 2 and no caption written over, and the registration number's setting.
//
// With it, the two steps of the start both programs take alike:
//
//     p.afterSettings = flock::flockAfterSettings<GOOLOG, pkpo>(kHighestRegisteredNumber);
//     p.frameReady = flock::flockFrameReady(&prepareFrame, menus::kGoo);

#include "families/flock/frame/dayshift.h"
#include "families/flock/frame/registration.h"
#include "families/flock/owners/registrylink.h"

#include "platform/ui/appstate.h"

#include <QtCore/QString>

#include <functional>

namespace data {
class Session;
}
namespace ui {
class Frame;
}

namespace common {
struct Profile;
}

namespace flock {

void declareFlockShell(common::Profile &profile);

// Once the settings are read: the registration from the program's
// registration file (numbers above `highestRegisteredNumber` are none), the
// day shift drawn, and the link to the central registry whose holdings
// (Holdings) the owners' colours and the registry's writes follow, under the
// number registered and whether the holdings answered at the start.
template<class RegistrationFile, class Holdings>
std::function<void(data::Session &, ui::AppState &)> flockAfterSettings(int highestRegisteredNumber)
{
    return [highestRegisteredNumber](data::Session &session, ui::AppState &state) {
        flock::readRegistration<RegistrationFile>(session, state, highestRegisteredNumber);
        flock::drawDayShift(state);
        flock::takeRegistryLink<Holdings>(session, state.setting(QString::fromLatin1(flock::registration::kNumber)).toInt());
    };
}

// The frame once it is built: the program's own preparation (`prepare`),
// its menu of the central registry (`registryMenu`, UTF-8) greyed while the
// installation is not registered, and the updater's icon in the tray.
std::function<void(ui::Frame &)> flockFrameReady(void (*prepare)(ui::Frame &), const char *registryMenu);

} // namespace flock
