#pragma once
// Krave's windows in a test of any of its subsystems: the cattle window
// fixture (families/cattle/tests/frame/cattlewindowfixture.h) over Krave's
// tables and under Krave's name.

#include "kravetestsupport.h"

#include "families/cattle/tests/frame/cattlewindowfixture.h"

#include <QtCore/QString>

namespace kravetest {

struct KraveWindows
{
    using Engine = EngineTest;
    static inline const QString name = QStringLiteral("Krave");
};

using WindowTest = cattletest::WindowFixture<KraveWindows>;

} // namespace kravetest
