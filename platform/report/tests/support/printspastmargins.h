#pragma once
// The prints (by their report names) whose pages are known to be drawn past
// their margins, to be mended: the test programs' margin check passes them
// by. Every other page a test lays out fails its test when an item stands
// past the margins its print declares.

#include <QtCore/QStringList>

namespace report::testing {

inline const QStringList &printsPastMargins()
{
    // Known to be drawn past their margins, to be mended: each leaves the
    // list when its layout is inside its margins again.
    static const QStringList prints{
    };
    return prints;
}

} // namespace report::testing
