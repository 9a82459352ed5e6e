// The e-report sends over the small flock: the lambings of a period from the
// lambing register PJAG, the dam by ACS, her owner, place and regional service,
// into the central table REQ_EIJAGNJENJA, every row of a send in one
// transaction.

#include "common/ereports/centralsend.h"
#include "common/ereports/herdreports.h"

#include "common/smallherd/support/flockreports.h"
#include "smallherd_dict/dictionary.h"
#include "smallherd_dict/tables/MESTA.h"
#include "smallherd_dict/tables/Ovce.h"
#include "smallherd_dict/tables/PJAG.h"
#include "smallherd_dict/tables/REQ_EIIZLUCENE.h"
#include "smallherd_dict/tables/REQ_RAZLOZI.h"
#include "smallherd_dict/tables/REQ_EIJAGNJENJA.h"
#include "smallherd_dict/tables/Sluzbe.h"
#include "smallherd_dict/tables/VLASNICI.h"

#include "enginetest.h"
#include "platform/core/daynumber.h"

using namespace Qt::StringLiterals;
using namespace common::ereports;

namespace {

CentralReport lambingReport()
{
    CentralReport r;
    r.table = &smallherd::REQ_EIJAGNJENJA::def();
    r.source = u"{PJAG} j JOIN {Ovce} o ON o.ACS = j.IDM JOIN {VLASNICI} v ON v.SH_VLASNIKA = o.SH_VLASNIKA "
               "JOIN {MESTA} m ON m.SH_MESTA = v.SH_MESTA JOIN {Sluzbe} l ON l.SH_SLUZBE = m.SH_SLUZBE"_s;
    r.where = u"j.DATUM >= :e_od AND j.DATUM <= :e_do"_s;
    r.sourceTables = {u"PJAG"_s, u"Ovce"_s, u"VLASNICI"_s, u"MESTA"_s, u"Sluzbe"_s};
    r.columns = {{u"NAZIVOOO"_s, CentralColumn::OrganisationName, {}}, {u"IDOOO"_s, CentralColumn::OrganisationId, {}},
                 {u"ODDATUMA"_s, CentralColumn::From, {}},            {u"DODATUMA"_s, CentralColumn::To, {}},
                 {u"SH_SLUZBE"_s, CentralColumn::Source, u"l.SH_SLUZBE"_s},
                 {u"ACS"_s, CentralColumn::Source, u"j.ACS"_s},   {u"IDM"_s, CentralColumn::Source, u"j.IDM"_s},
                 {u"DATUM_J"_s, CentralColumn::DayAsDate, u"j.DATUM"_s},
                 {u"POL"_s, CentralColumn::Source, u"j.POL"_s},
                 {u"VLASNIK"_s, CentralColumn::SourceCut, u"v.NAZIV"_s},
                 {u"KOD_OZNAKA"_s, CentralColumn::Blank, {}}};
    return r;
}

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

qint32 day(int y, int m, int d)
{
    return core::dayNumber(y, m, d);
}

class FlockEReportTest : public datatest::DatabaseTest
{
protected:
    FlockEReportTest() : DatabaseTest(smallherd::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (!session)
            return;
        datatest::insertRow<smallherd::Sluzbe>(*session, [](smallherd::Sluzbe &s) { s.SH_SLUZBE = 3; s.NAZIV = u"Novi Sad"_s; });
        datatest::insertRow<smallherd::MESTA>(*session, [](smallherd::MESTA &m) { m.SH_MESTA = u"21000"_s; m.SH_SLUZBE = 3; });
        datatest::insertRow<smallherd::VLASNICI>(*session, [](smallherd::VLASNICI &v) {
            v.SH_VLASNIKA = u"001"_s; v.SH_MESTA = u"21000"_s; v.NAZIV = u"Petrović Đorđe, Salaš kod Kaća, broj pet"_s;
        });
        for (const char *ewe : {"E1", "E2"})
            datatest::insertRow<smallherd::Ovce>(*session, [&](smallherd::Ovce &o) {
                o.ACS = QString::fromUtf8(ewe); o.SH_VLASNIKA = u"001"_s; o.POL = u"Ž"_s;
            });
        lamb("E1", "L1", day(2025, 2, 10));
        lamb("E2", "L2", day(2025, 3, 5));
        lamb("E2", "L3", day(2025, 7, 1));   // after the period
        datatest::insertRow<smallherd::REQ_RAZLOZI>(*session, [](smallherd::REQ_RAZLOZI &r) { r.SIFRA = u"STAROST"_s; r.RAZLOG = u"Starost"_s; });
        // Another organisation's row of the same period stays as it is.
        datatest::insertRow<smallherd::REQ_EIJAGNJENJA>(*session, [this](smallherd::REQ_EIJAGNJENJA &e) {
            e.NAZIVOOO = u"Druga"_s; e.IDOOO = u"9999"_s; e.ODDATUMA = period.from; e.DODATUMA = period.to; e.ACS = u"X1"_s;
        });
    }

    void lamb(const char *dam, const char *acs, qint32 born)
    {
        datatest::insertRow<smallherd::PJAG>(*session, [&](smallherd::PJAG &j) {
            j.IDM = QString::fromUtf8(dam); j.ACS = QString::fromUtf8(acs); j.RECNO = j.ACS; j.DATUM = born; j.POL = u"M"_s;
            j.SH_VLASNIKA = u"001"_s; j.BROJ_REGISTRA = ++registered;
        });
    }

    QStringList sent()
    {
        return rows(u"SELECT IDOOO, SH_SLUZBE, ACS, IDM, POL, VLASNIK, KOD_OZNAKA FROM {REQ_EIJAGNJENJA} ORDER BY IDOOO, ACS"_s);
    }

    int registered = 0;
    const Organisation organisation{u"Ovčari"_s, u"1234"_s};
    const Period period{2025, day(2025, 1, 1), day(2025, 6, 30)};
};

INSTANTIATE_TEST_SUITE_P(Engines, FlockEReportTest, HB_ENGINES);

TEST_P(FlockEReportTest, APeriodsRowsReplaceTheOrganisationsRowsInOneTransaction)
{
    const QString owner = u"Petrović Đorđe, Sala"_s;   // cut to the central column's 20
    const QStringList first{u"1234|3|L1|E1|M|"_s + owner + u'|', u"1234|3|L2|E2|M|"_s + owner + u'|',
                            u"9999|0|X1||||"_s};
    SendOutcome out = replacePeriod(*session, lambingReport(), organisation, period);
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 2);
    EXPECT_EQ(sent().join(u' ').toStdString(), first.join(u' ').toStdString());

    // A failure at any step after the delete leaves the rows of the last send.
    lamb("E1", "L4", day(2025, 4, 1));
    for (const SendStep failing : {SendStep::Deleted, SendStep::Inserted, SendStep::Committing}) {
        out = replacePeriod(*session, lambingReport(), organisation, period, {}, [failing](SendStep step) -> data::Result {
            return step == failing ? data::Result(data::Error(data::BackEndError, u"stop"_s)) : data::Result();
        });
        EXPECT_FALSE(out.sent) << int(failing);
        EXPECT_TRUE(out.message.startsWith(u"Transaction Error - "_s)) << out.message.toStdString();
        EXPECT_EQ(sent().join(u' ').toStdString(), first.join(u' ').toStdString()) << int(failing);
    }
    out = replacePeriod(*session, lambingReport(), organisation, period);
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 3);
}

TEST_P(FlockEReportTest, AMarkedSendTakesItsCodeOnce)
{
    CentralReport report = lambingReport();
    report.columns.last() = {u"KOD_OZNAKA"_s, CentralColumn::Code, {}};
    SendOutcome out = sendMarked(*session, report, organisation, period, u"K-1"_s);
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(rows(u"SELECT ACS, KOD_OZNAKA FROM {REQ_EIJAGNJENJA} WHERE IDOOO = '1234' ORDER BY ACS"_s),
              (QStringList{u"L1|K-1"_s, u"L2|K-1"_s}));
    out = sendMarked(*session, report, organisation, period, u"K-1"_s);
    EXPECT_FALSE(out.sent);
    EXPECT_EQ(out.message, u"Slanje pod oznakom K-1 je već poslato u GOO."_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {REQ_EIJAGNJENJA} WHERE IDOOO = '1234'"_s), QStringList{u"2"_s});
}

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
