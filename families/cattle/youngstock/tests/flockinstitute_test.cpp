// The institute's review of a book's lambs over the small flock
// (common/youngstock/tests/flocktransfer.h), on each engine: it prints the
// flock's own rows, leaving out the further columns the flock does not keep.

#include "families/cattle/youngstock/youngstockprints.h"

#include "common/youngstock/tests/flocktransfer.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/appstate.h"
#include "reportgolden.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/REG_KNJIGE.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

namespace {

using namespace Qt::StringLiterals;
using namespace smallherd;
using youngstocktest::FlockTransferTest;
using youngstocktest::kBorn;
using youngstocktest::kToday;

// The young-stock windows' map over the flock: the lambs with the dam's
// buffer AOVCE, the flock's owners, places, offices and register books; the
// flock keeps none of the calves' further columns.
cattle::YoungStockTables flockYoungStock()
{
    return {.birth = youngstocktest::flockTables(), .dams = u"AOVCE"_s, .owners = u"VLASNICI"_s, .ownerCode = u"SH_VLASNIKA"_s,
            .ownerName = u"NAZIV"_s, .ownerPlace = u"SH_MESTA"_s, .places = u"MESTA"_s, .placeCode = u"SH_MESTA"_s,
            .placeName = u"NAZIV"_s, .placeOffice = u"SH_SLUZBE"_s, .offices = u"Sluzbe"_s,
            .officeCode = u"SH_SLUZBE"_s, .officeName = u"NAZIV"_s, .books = u"REG_KNJIGE"_s,
            .bookCode = u"OZNAKA"_s, .bookName = u"NAZIV"_s, .breeds = u"Rase"_s, .byRegister = u"PO_REGISTRU"_s};
}

INSTANTIATE_TEST_SUITE_P(Engines, FlockTransferTest, HB_ENGINES);

// Two lambs of book J01 in the period in register order, with their dam's
// tattoo from the flock; a lamb of another book and one born after the period
// are left out.
TEST_P(FlockTransferTest, InstitutePrintListsTheBooksLambs)
{
    datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
        v.SH_VLASNIKA = u"001"_s;
        v.NAZIV = u"Jovanović Marko"_s;
        v.SH_MESTA = u"00011"_s;
    });
    datatest::insertRow<MESTA>(*session, [](MESTA &m) {
        m.SH_MESTA = u"00011"_s;
        m.NAZIV = u"Sjenica"_s;
        m.SH_SLUZBE = 7;
    });
    datatest::insertRow<Sluzbe>(*session, [](Sluzbe &o) {
        o.SH_SLUZBE = 7;
        o.NAZIV = u"PSS Sjenica"_s;
    });
    lamb(u"RS202"_s, 2);
    lamb(QString(), 1);
    lamb(u"RS203"_s, 3);
    datatest::insertRow<BRD_JAGNJAD>(*session, [](BRD_JAGNJAD &j) {   // after the period
        j.TETOVIR = u"T9"_s;
        j.KNJIGA = u"J01"_s;
        j.GODREG = 2025;
        j.BROJ_REGISTRA = 9;
        j.DATUM = kToday + 1;
    });
    datatest::insertRow<BRD_JAGNJAD>(*session, [](BRD_JAGNJAD &j) {   // another book
        j.TETOVIR = u"T8"_s;
        j.KNJIGA = u"J02"_s;
        j.GODREG = 2025;
        j.BROJ_REGISTRA = 8;
        j.DATUM = kBorn;
    });
    ui::AppState state;
    ui::Period period;
    period.from = core::dayNumber(2025, 1, 1);
    period.to = kToday;
    period.reportDate = kToday;
    state.setPeriod(period);
    session->record<REG_KNJIGE>().OZNAKA = u"J01"_s;

    auto print = cattle::institutePrint(*session, {u"Institut za ovčarstvo"_s}, flockYoungStock());
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/flock_institute.txt"));
}

} // namespace
