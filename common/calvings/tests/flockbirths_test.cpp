// The calvings engine over the small flock, on each engine: a twin lambing
// saved through the one service lands in the flock's lambing register, gives
// each lamb its register data in the sheep table and its identifier to its
// young-stock row; a new lambing starts from the ewe; the services before a
// lambing are read from the flock's own table; a map left unfilled refuses
// the save and leaves nothing behind.

#include "common/calvings/tests/flockbirths.h"
#include "common/calvings/calvingsave.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/BRD_JAGNJAD.h"
#include "smallherd_dict/tables/BRD_PRIPUST.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"

namespace {

using namespace birthstest;

INSTANTIATE_TEST_SUITE_P(Engines, FlockBirthsTest, HB_ENGINES);

TEST_P(FlockBirthsTest, TwinLambingLandsInTheFlocksTables)
{
    common::CalvingSave service(*session, flockTables());
    int number = 0;
    for (const auto &[acs, tattoo] : {std::pair{u"RS201"_s, u"T1"_s}, std::pair{u"RS202"_s, u"T2"_s}}) {
        const common::CalvingSaveResult r = service.save(lamb(service, acs, tattoo, ++number), 0, admin);
        ASSERT_TRUE(r.saved()) << r.message.toStdString();
        EXPECT_FALSE(r.youngStockFailed) << acs.toStdString();
    }
    EXPECT_EQ(rows(u"SELECT ACS, IDM, DATUM, GODREG, BROJ_REGISTRA FROM {PJAG} ORDER BY ACS"_s),
              (QStringList{u"RS201|RS100|%1|2025|1"_s.arg(kLambing), u"RS202|RS100|%1|2025|2"_s.arg(kLambing)}));
    EXPECT_EQ(rows(u"SELECT ACS, KNJIGA, GODREG, BROJ_REGISTRA FROM {Ovce} ORDER BY ACS"_s),
              (QStringList{u"RS100||0|0"_s, u"RS201|J01|2025|1"_s, u"RS202|J01|2025|2"_s}));
    EXPECT_EQ(rows(u"SELECT TETOVIR, ACS FROM {BRD_JAGNJAD} ORDER BY TETOVIR"_s),
              (QStringList{u"T1|RS201"_s, u"T2|RS202"_s}));
}

// Without the animal table's roles the follow-ups cannot run: the save fails,
// names the missing role, and the lambing row written before is rolled back.
TEST_P(FlockBirthsTest, UnfilledRoleRefusesTheWholeSave)
{
    const struct { const char *name; common::CalvingTables tables; const char *message; } cases[] = {
        {"no animal table", [] { auto t = flockTables(); t.animals.table.clear(); return t; }(),
         "CalvingTables.animals.table ?"},
        {"no identifier", [] { auto t = flockTables(); t.animals.identifier.clear(); return t; }(),
         "CalvingTables.animals.identifier ?"},
    };
    for (const auto &c : cases) {
        common::CalvingSave service(*session, c.tables);
        const common::CalvingSaveResult r = service.save(lamb(service, u"RS201"_s, u"T1"_s, 1), 0, admin);
        EXPECT_EQ(r.refusal, common::CalvingRefusal::Failed) << c.name;
        EXPECT_TRUE(r.message.contains(QLatin1String(c.message))) << c.name << ": " << r.message.toStdString();
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {PJAG}"_s), QStringList{u"0"_s}) << c.name;
        EXPECT_EQ(rows(u"SELECT ACS FROM {BRD_JAGNJAD} WHERE ACS <> ''"_s), QStringList{}) << c.name;
    }
}

} // namespace
