// The cattle programs' calving form over the small flock, on each engine
// (common/calvings/tests/flockbirths.h): a new lambing starts from the ewe; the
// services before a lambing are read from the flock's own table.

#include "families/cattle/calvings/calvingform.h"
#include "families/cattle/calvings/calvinginseminations.h"
#include "common/calvings/calvingsave.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "enginetest.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/BRD_JAGNJAD.h"
#include "smallherd_dict/tables/BRD_PRIPUST.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "common/calvings/tests/flockbirths.h"

namespace {

using namespace birthstest;

// A new lambing row of the ewe in the sheep buffer: her identifier, her breed
// and the flock's values of a new row; the flock keeps no parity on it.
TEST_P(FlockBirthsTest, NewLambingStartsFromTheEwe)
{
    Ovce &ewe = session->record<Ovce>();
    ewe = Ovce();
    ewe.ACS = u"RS100 "_s;
    ewe.RASA = u"PRAMENKA"_s;
    session->record<PJAG>() = PJAG();
    cattle::primeNewCalving(session->access<PJAG>(), session->access<Ovce>(), flockTables());
    const PJAG &row = session->record<PJAG>();
    EXPECT_EQ(row.IDM.toStdString(), "RS100");
    EXPECT_EQ(row.RASA.toStdString(), "PRAMENKA");
    EXPECT_EQ(row.TIP.toStdString(), "J");
}

TEST_P(FlockBirthsTest, ServicesBeforeTheLambingComeFromTheFlocksTable)
{
    // The sheep's window, not the cattle's: a service 300 days before is none of this lambing's.
    const struct { int before; const char *ram; } services[] = {
        {300, "CATTLE"}, {161, "OLD"}, {160, "IN1"}, {141, "IN2"}, {139, "LATE"}};
    int row = 0;
    for (const auto &s : services)
        datatest::insertRow<BRD_PRIPUST>(*session, [&](BRD_PRIPUST &p) {
            p.RECNO = QString::number(++row);
            p.ACS = u"RS100"_s;
            p.DATUM_P = kLambing - s.before;
            p.OVAN = QString::fromLatin1(s.ram);
        });
    QStringList rams;
    for (const common::InseminationRecord &r :
         cattle::inseminationsBeforeCalving(*session, flockTables().services, u"RS100"_s, kLambing))
        rams << r.bull.trimmed();
    rams.sort();
    EXPECT_EQ(rams, (QStringList{u"IN1"_s, u"IN2"_s}));

    // A lambing row without its service day takes the day of the latest
    // mating in the window and the ram of the earliest; a map without a
    // window reads none.
    PJAG &lambing = session->record<PJAG>();
    lambing = PJAG();
    lambing.IDM = u"RS100"_s;
    lambing.DATUM = kLambing;
    EXPECT_TRUE(cattle::fillEmptyInsemination(*session, flockTables(), session->access<PJAG>()));
    EXPECT_EQ(lambing.DATUM_O, kLambing - 141);
    EXPECT_EQ(lambing.IDO.trimmed(), u"IN1"_s);
    lambing = PJAG();
    lambing.IDM = u"RS100"_s;
    lambing.DATUM = kLambing;
    common::CalvingTables noWindow = flockTables();
    noWindow.services.window = {};
    EXPECT_FALSE(cattle::fillEmptyInsemination(*session, noWindow, session->access<PJAG>()));
    EXPECT_EQ(lambing.DATUM_O, 0);
}


INSTANTIATE_TEST_SUITE_P(Engines, FlockBirthsTest, HB_ENGINES);

} // namespace
