// The service periods over the small flock, on each engine: the lambings of
// the flock's register and the services of its own table fill the flock's
// work table, for the pregnant ewes and for the open ones; a culled ewe and
// one whose owner's place is missing drop out; a map without a role it needs
// is refused before anything runs.

#include "families/cattle/breeding/breedingreviews.h"
#include "enginetest.h"
#include "platform/core/daynumber.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/BRD_PRIPUST.h"
#include "smallherd_dict/tables/BRD_SPERIOD.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/VLASNICI.h"

namespace {

using namespace Qt::StringLiterals;
using namespace smallherd;
namespace br = common::breeding;

// The window both tests fill for, 1 January to 30 June 2025 as day numbers. Each lambing and
// service that SetUp inserts lies inside it, so no ewe drops out merely for her dates.
const qint32 kFrom = core::dayNumber(2025, 1, 1);
// The end of the window is also where an open ewe's period stops: E2 lambed on 1 February, so kTo
// - day(2, 1) gives her 149 days, although she was served on 15 March.
const qint32 kTo = core::dayNumber(2025, 6, 30);

// The flock's fill: sheep keyed on ACS and culled by their culling day, the
// lambing register by dam (no parity kept), the services BRD_PRIPUST, the
// work table BRD_SPERIOD; no owner is ever inactive.
cattle::breeding::ServicePeriodTables flockServicePeriodTables()
{
    // A role left out of these initialisers keeps its default. The expected rows carry 0 in RBJ
    // because the lambing register names no parity, and the sheep name no status, since that would
    // make animals.culledStatus a needed role too.
    cattle::breeding::ServicePeriodTables t;
    t.animals = {.table = u"Ovce"_s, .identifier = u"ACS"_s, .owner = u"SH_VLASNIKA"_s, .dam = u"M_ID"_s,
                 .birthDay = u"DATUM"_s, .sire = u"O_ID"_s, .breed = u"RASA"_s, .herdBook = u"HB"_s,
                 .cullingDay = u"DATUMIZL"_s};
    t.owners = {.table = u"VLASNICI"_s, .code = u"SH_VLASNIKA"_s, .place = u"SH_MESTA"_s, .name = u"NAZIV"_s};
    t.places = {.table = u"MESTA"_s, .code = u"SH_MESTA"_s, .name = u"NAZIV"_s, .office = u"SH_SLUZBE"_s};
    t.births = {.table = u"PJAG"_s, .animal = u"IDM"_s, .day = u"DATUM"_s};
    t.services = {.table = u"BRD_PRIPUST"_s, .animal = u"ACS"_s, .day = u"DATUM_P"_s, .finding = u"NALAZ"_s,
                  .sire = u"OVAN"_s};
    t.work = {.table = u"BRD_SPERIOD"_s, .identifier = u"ACS"_s, .dam = u"M_ID"_s, .birthDay = u"DATUM"_s,
              .sire = u"O_ID"_s, .lastBirth = u"DATUM_J"_s, .births = u"RBJ"_s, .lastService = u"DATUM_P"_s,
              .services = u"PRIPUSTA"_s, .periodEnd = u"DATUM_SP"_s, .days = u"DANA_SP"_s, .serviceSire = u"OVAN"_s,
              .owner = u"SH_VLASNIKA"_s, .ownerName = u"VLASNIK"_s, .place = u"SH_MESTA"_s, .placeName = u"MESTO"_s,
              .breed = u"RASA"_s, .office = u"SH_SLUZBE"_s, .herdBook = u"HB"_s};
    return t;
}

class FlockServicePeriodTest : public datatest::DatabaseTest
{
protected:
    FlockServicePeriodTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or a fatal assertion in the base SetUp only returns from that function, so it has
        // to be looked for here; otherwise the inserts below would run on a session that may not
        // be ready.
        if (IsSkipped() || HasFatalFailure())
            return;
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"1100"_s;
            m.NAZIV = u"Beograd"_s;
            m.SH_SLUZBE = 3;
        });
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"001"_s;
            v.NAZIV = u"Ana Anić"_s;
            v.SH_MESTA = u"1100"_s;
        });
        datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
            v.SH_VLASNIKA = u"002"_s;
            v.SH_MESTA = u"9999"_s;   // no such place
        });
        // E1 pregnant (twins, served twice), E2 open, E3 culled, E4 of the owner without a place.
        ewe(u"E1"_s, u"001"_s, 0, day(1, 10), {{day(3, 1), u""_s}, {day(4, 1), u"+"_s}});
        lambing(u"E1"_s, day(1, 10));   // the twin
        ewe(u"E2"_s, u"001"_s, 0, day(2, 1), {{day(3, 15), u"-"_s}});
        // E3 and E4 carry a "+" just as E1 does, so only the culling day and the missing place
        // 9999 keep them out. If either rule stopped working, the pregnant case would find more
        // than one row.
        ewe(u"E3"_s, u"001"_s, day(5, 1), day(2, 1), {{day(3, 15), u"+"_s}});
        ewe(u"E4"_s, u"002"_s, 0, day(2, 1), {{day(3, 15), u"+"_s}});
    }

    static qint32 day(int month, int d) { return core::dayNumber(2025, month, d); }

    // Inserts a sheep with one lambing and her services; a `culled` of 0 means she is still in the
    // flock. Dam, sire, herd book and ram are built from her number (E1 gives M-E1, O-E1, HB-E1,
    // RAM-E1), so a value that lands in the wrong column shows in the comparison.
    void ewe(const QString &acs, const QString &owner, qint32 culled, qint32 lambed,
             const QList<std::pair<qint32, QString>> &services)
    {
        datatest::insertRow<Ovce>(*session, [&](Ovce &o) {
            o.ACS = acs;
            o.SH_VLASNIKA = owner;
            o.DATUMIZL = culled;
            o.M_ID = u"M-"_s + acs;
            o.O_ID = u"O-"_s + acs;
            o.DATUM = core::dayNumber(2022, 3, 1);
            o.RASA = u"PRAMENKA"_s;
            o.HB = u"HB-"_s + acs;
        });
        lambing(acs, lambed);
        for (const auto &[served, finding] : services)
            datatest::insertRow<BRD_PRIPUST>(*session, [&](BRD_PRIPUST &p) {
                p.RECNO = u"%1-%2"_s.arg(acs).arg(served);
                p.ACS = acs;
                p.DATUM_P = served;
                p.OVAN = u"RAM-"_s + acs;
                p.NALAZ = finding;
            });
    }

    void lambing(const QString &dam, qint32 on)
    {
        datatest::insertRow<PJAG>(*session, [&](PJAG &p) {
            // Twins share dam and day, so the running count is what tells their records apart:
            // E1's lambs become E1-1 and E1-2, and E2's lamb E2-3.
            p.RECNO = u"%1-%2"_s.arg(dam).arg(++m_lambs);
            p.IDM = dam;
            p.DATUM = on;
        });
    }

    // Only the service period map is filled; the other members keep their defaults. The map is
    // copied, so the temporary default argument need not outlive the call.
    cattle::breeding::BreedingReviews program(const cattle::breeding::ServicePeriodTables &tables = flockServicePeriodTables()) const
    {
        cattle::breeding::BreedingReviews p;
        p.servicePeriods = tables;
        return p;
    }

private:
    int m_lambs = 0;
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockServicePeriodTest, HB_ENGINES);

TEST_P(FlockServicePeriodTest, ServicePeriodsLandInTheFlocksWorkTable)
{
    // E1 lambed on 10 January and was last served on 1 April, hence 81 days (21 + 28 + 31 + 1).
    // Her service on 1 March raises the count to 2 without moving the dates, and the twin's record
    // must neither add a row nor double that count.
    const struct { const char *name; cattle::breeding::Pregnancy which; QString rows; } cases[] = {
        {"pregnant", cattle::breeding::Pregnancy::Pregnant,
         u"E1|M-E1|O-E1|%1|0|%2|2|%2|81|RAM-E1|001|Ana Anić|1100|Beograd|PRAMENKA|3|HB-E1"_s.arg(day(1, 10))
              .arg(day(4, 1))},
        {"open", cattle::breeding::Pregnancy::NotPregnant,
         u"E2|M-E2|O-E2|%1|0|%2|1|%3|%4|RAM-E2|001|Ana Anić|1100|Beograd|PRAMENKA|3|HB-E2"_s.arg(day(2, 1))
              .arg(day(3, 15))
              .arg(kTo)
              .arg(kTo - day(2, 1))},
    };
    for (const auto &c : cases) {
        const br::StatementsOutcome out = cattle::breeding::fillServicePeriods(*session, program(), c.which, kFrom, kTo);
        ASSERT_TRUE(out.ok()) << c.name << ": " << out.message.toStdString();
        EXPECT_EQ(out.rows, 1) << c.name;
        EXPECT_EQ(rows(u"SELECT ACS, M_ID, O_ID, DATUM_J, RBJ, DATUM_P, PRIPUSTA, DATUM_SP, DANA_SP, OVAN, SH_VLASNIKA, "
                       "VLASNIK, SH_MESTA, MESTO, RASA, SH_SLUZBE, HB FROM {BRD_SPERIOD} ORDER BY ACS"_s)
                      .join(QLatin1Char('\n'))
                      .toStdString(),
                  c.rows.toStdString())
            << c.name;
        (void)session->access<BRD_SPERIOD>().drop();   // a procedure's session holds one of the two
    }
}

TEST_P(FlockServicePeriodTest, UnfilledRoleIsRefusedBeforeAnythingRuns)
{
    // The first two cases empty a role, while the third fills one: once a status column is named,
    // the value that marks a culled animal is needed as well, so the refusal names
    // animals.culledStatus.
    const struct { const char *name; void (*clear)(cattle::breeding::ServicePeriodTables &); const char *role; } cases[] = {
        {"births' day", [](cattle::breeding::ServicePeriodTables &t) { t.births.day.clear(); }, "births.day"},
        {"work table", [](cattle::breeding::ServicePeriodTables &t) { t.work.table.clear(); }, "work.table"},
        {"culled status", [](cattle::breeding::ServicePeriodTables &t) { t.animals.status = u"STATUS"_s; }, "animals.culledStatus"},
    };
    for (const auto &c : cases) {
        // Each case starts from a fresh map, so a role emptied by one case cannot cause the
        // refusal of the next.
        cattle::breeding::ServicePeriodTables tables = flockServicePeriodTables();
        c.clear(tables);
        const br::StatementsOutcome out = cattle::breeding::fillServicePeriods(*session, program(tables), cattle::breeding::Pregnancy::Pregnant, kFrom, kTo);
        EXPECT_FALSE(out.ok()) << c.name;
        EXPECT_TRUE(out.message.contains(u"ServicePeriodTables.%1 ?"_s.arg(QLatin1String(c.role))))
            << c.name << ": " << out.message.toStdString();
    }
}

} // namespace
