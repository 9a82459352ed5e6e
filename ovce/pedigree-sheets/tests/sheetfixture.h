#pragma once
// An Ovce database on each engine for the pedigree sheets' tests
// (families/flock/tests/certificates/flocksheetfixture.h): two owners in
// places of an "NS" and a "BG" office.

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce/dictionary/ovcetables.h"

#include "families/flock/tests/certificates/flocksheetfixture.h"

#include <QtCore/QStringList>

namespace ovcetest {

struct SheetTraits
{
    using Engine = EngineTest;
    using Animal = ovce::Ovce;
    HERDBOOK_FLOCK_TABLE_NAMES(ovce);

    static constexpr flocksheettest::Office offices[] = {{1, "NS"}, {2, "BG"}};
    static constexpr flocksheettest::Place places[] = {{"00001", "Šid", 1}, {"00002", "Čačak", 2}};
    static constexpr flocksheettest::Owner owners[] = {{"0001", "Petrović Ana", "00001"}, {"0002", "Farma Đurđevo, ZZ", "00002"}};
    static inline const QStringList mailingFolders;
};

class SheetTest : public flocksheettest::SheetFixture<SheetTraits>
{
};

} // namespace ovcetest
