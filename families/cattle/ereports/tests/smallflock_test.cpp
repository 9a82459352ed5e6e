// The births' and the culled animals' e-reports over the small flock
// (common/ereports/tests/flocksendfixture.h): the numbered lambings of a
// period, and the culled sheep with their lambs selected into the work table
// and sent from it.

#include "families/cattle/ereports/herdreports.h"

#include "common/ereports/centralsend.h"
#include "common/ereports/tests/flocksendfixture.h"
#include "families/cattle/tests/support/flockreports.h"
#include "smallherd_dict/tables/REQ_EIIZLUCENE.h"

using namespace Qt::StringLiterals;
using namespace common::ereports;
using namespace cattle::ereports;

namespace {

using ereportstest::FlockEReportTest;
using ereportstest::day;
using ereportstest::lambingReport;

// The flock's births and culled sheep: lambs by their dam's IDM and the
// lambing register's number, no sires, books, parities, dead-birth marks or
// lactations; the culled sheep by their cause UZROK.
HerdReportProfile flockTables()
{
    HerdReportProfile t = smallherd::testing::culledTables();
    t.birthOwner = u"SH_VLASNIKA"_s;
    t.birthRegisterNumber = u"BROJ_REGISTRA"_s;
    // The lambings' columns over the births' alias p.
    for (CentralColumn c : lambingReport().columns) {
        c.expression.replace(u"j."_s, u"p."_s);
        t.birthColumns << c;
    }
    t.culledColumns = {{u"NAZIVOOO"_s, CentralColumn::OrganisationName, {}}, {u"IDOOO"_s, CentralColumn::OrganisationId, {}},
                       {u"ODDATUMA"_s, CentralColumn::From, {}},            {u"DODATUMA"_s, CentralColumn::To, {}},
                       {u"ACS"_s, CentralColumn::Source, u"s.ACS"_s},       {u"DATUM_I"_s, CentralColumn::DayAsDate, u"s.DATUMI"_s},
                       {u"RAZLOG"_s, CentralColumn::Source, u"s.RAZLOG"_s}, {u"JAGNJENJA"_s, CentralColumn::Source, u"s.JAGNJENJA"_s},
                       {u"ZIVA"_s, CentralColumn::Source, u"s.ZIVA"_s},     {u"SH_SLUZBE"_s, CentralColumn::Source, u"l.SH_SLUZBE"_s}};
    return t;
}

INSTANTIATE_TEST_SUITE_P(Engines, FlockEReportTest, HB_ENGINES);

// The births' report over the flock: the numbered lambings of the period with
// the dam and the owner recorded with the lambing, no sire or book joined.
TEST_P(FlockEReportTest, TheBirthsReportSendsTheNumberedLambingsOfThePeriod)
{
    lamb("E1", "L5", day(2025, 5, 1));
    exec(u"UPDATE {PJAG} SET BROJ_REGISTRA = 0 WHERE ACS = 'L5'"_s);   // not numbered yet
    const CentralReport report = calvingRegisterReport(smallherd::REQ_EIJAGNJENJA::def(), u"p.DATUM > 0"_s, flockTables());
    const SendOutcome out = replacePeriod(*session, report, organisation, period);
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(rows(u"SELECT ACS, IDM FROM {REQ_EIJAGNJENJA} WHERE IDOOO = '1234' ORDER BY ACS"_s),
              (QStringList{u"L1|E1"_s, u"L2|E2"_s}));
}

// The culled sheep of the period into the work table, with their cause and
// their lambs summed, and sent from it.
TEST_P(FlockEReportTest, TheCulledSheepAreSelectedWithTheirLambsAndSent)
{
    exec(u"UPDATE {Ovce} SET STATUS = 'I', DATUMIZL = :d, UZROK = 'STAROST' WHERE ACS = 'E2'"_s, {{u"d"_s, day(2025, 6, 1)}});
    exec(u"UPDATE {Ovce} SET STATUS = 'I', DATUMIZL = :d, UZROK = 'NEPOZNAT' WHERE ACS = 'E1'"_s, {{u"d"_s, day(2025, 6, 2)}});
    struct Case { bool reasonRequired; QStringList work; QString notice; };
    const Case cases[] = {
        {true, {u"E2|Starost|2|2|0|0"_s}, u"Izlučena grla čiji razlog izlučenja nije u šifarniku razloga ne ulaze u izveštaj: 1\n\nE1 (šifra 0)"_s},
        {false, {u"E1||1|1|0|0"_s, u"E2|Starost|2|2|0|0"_s}, QString()},
    };
    for (const Case &c : cases) {
        const CulledSelection selection{.workTableName = u"#req_izlucene"_s, .calvingCondition = u"p.DATUM > 0"_s,
                                        .reasonRequired = c.reasonRequired, .lactations = false, .tables = flockTables()};
        int filled = 0;
        ASSERT_TRUE(fillCulledWorkTable(*session, selection, period, &filled));
        EXPECT_EQ(filled, c.work.size());
        EXPECT_EQ(rows(u"SELECT ACS, RAZLOG, JAGNJENJA, ZIVA, MRTVA, LAKTACIJE FROM {REQ_IZLUCENE} ORDER BY ACS"_s).join(u' ').toStdString(),
                  c.work.join(u' ').toStdString());
        QList<LeftOut> left;
        ASSERT_TRUE(culledWithoutListedReason(*session, selection, period, &left));
        EXPECT_EQ(leftOutText(left).toStdString(), c.notice.toStdString());
        const SendOutcome out = replacePeriod(*session, culledReport(smallherd::REQ_EIIZLUCENE::def(), selection.tables),
                                              organisation, period);
        ASSERT_TRUE(out.sent) << out.message.toStdString();
        EXPECT_EQ(out.rows, c.work.size());
    }
    EXPECT_EQ(rows(u"SELECT ACS, RAZLOG, JAGNJENJA, SH_SLUZBE FROM {REQ_EIIZLUCENE} ORDER BY ACS"_s).join(u' ').toStdString(),
              "E1||1|3 E2|Starost|2|3");
}

} // namespace
