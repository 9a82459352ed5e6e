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

// A setting of the program, trimmed (the organisation's name, address, place).
inline QString setting(const QString &name)
{
    return ui::AppState::instance().setting(name).trimmed();
}

} // namespace ovce::showsettings
