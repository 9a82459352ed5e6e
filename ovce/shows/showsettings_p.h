#pragma once
// The settings the show windows read: the working year and the organisation's
// registration number.

#include "platform/ui/appstate.h"

namespace ovce::showsettings {

inline int workingYear()
{
    return ui::AppState::instance().setting(QStringLiteral("GODINA")).trimmed().toInt();
}

inline QString registrationNumber()
{
    return ui::AppState::instance().setting(QStringLiteral("MATICNIBROJ")).trimmed();
}

} // namespace ovce::showsettings
