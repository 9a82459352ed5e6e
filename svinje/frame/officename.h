#pragma once
// The name of a regional organisation (`Sluzbe`) by its code, as the prints
// and dialogs head their pages with it: trimmed, empty when no organisation
// has the code or it cannot be read.

#include "platform/data/exec.h"

#include <QtCore/QString>

namespace svinje {

inline QString officeName(data::Session &session, int office)
{
    return data::scalar(session, QStringLiteral("SELECT NAZIV1 FROM {Sluzbe} WHERE SH_SLUZBE = :s"),
                        {{QStringLiteral("s"), office}})
        .toString()
        .trimmed();
}

} // namespace svinje
