#pragma once
// Krave's windows in a test of any of its subsystems: the cattle window
// fixture (families/cattle/tests/frame/cattlewindowfixture.h) over Krave's
// tables and under Krave's name.

#include "kravetestsupport.h"

#include "families/cattle/tests/frame/cattlewindowfixture.h"

#include <QtCore/QString>

namespace kravetest {

// Over `E`, an engine test of Krave's dictionary of a subsystem's own.
template<class E>
struct KraveWindows
{
    using Engine = E;
    static inline const QString name = QStringLiteral("Krave");
};

template<class E>
using WindowTestOn = cattletest::WindowFixture<KraveWindows<E>>;
using WindowTest = WindowTestOn<EngineTest>;

} // namespace kravetest
