#pragma once

#include <QtCore/QString>

namespace ovce {

// The main organisation whose register layout the prints take: "NS" (the
// start's) or "BG", as the register's period dialog left it.
QString registerOffice();
void setRegisterOffice(const QString &office);

} // namespace ovce
