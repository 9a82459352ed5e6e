#pragma once
// Goveda's windows in a test of any of its subsystems: the cattle window
// fixture (families/cattle/tests/frame/cattlewindowfixture.h) over Goveda's
// own dictionary and under its name.

#include "goveda/dictionary/tests/govedaenginetest.h"

#include "families/cattle/tests/frame/cattlewindowfixture.h"

#include <QtCore/QString>

namespace govedatest {

struct GovedaWindows
{
    using Engine = EngineTest;
    static inline const QString name = QStringLiteral("Goveda");
};

using WindowTest = cattletest::WindowFixture<GovedaWindows>;

} // namespace govedatest
