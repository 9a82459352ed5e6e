// The owner's work sheet and pig list on every engine, each compared whole
// with its checked-in rendering: the work sheet holds the owner's sows and
// gilts that are not culled, in tattoo order, a sow with her litter count,
// her latest litter and her later mating; the pig list the owner's pigs that
// are not culled, narrowed by a query. The register's "&ISPIS" hands its
// query and the highlighted pig's owner to the list, once.

#include "pigfixture.h"

#include "svinje/registry/pigprints.h"


#include "platform/core/clock.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

using namespace Qt::StringLiterals;
using namespace svinje_registry_test;
using ui::RequestCode;

namespace {

using namespace svinje;

class SvinjePigPrints : public PigFixture
{
protected:
    void SetUp() override
    {
        PigFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        exec(u"UPDATE {VLASNICI} SET ADRESA = 'Dunavska 4' WHERE SH_VLASNIKA = '0001'"_s);
        exec(u"UPDATE {SPRAS} SET UKM = 5, UKZ = 6, MRTVIH = 1, KG = 14, MTETOD = 11, MTETDO = 13 WHERE RECNO = '2'"_s);
        exec(u"UPDATE {SVINJE} SET KLASA = 'E', SI = 104.5 WHERE TETOVIR = '101'"_s);
        exec(u"UPDATE {SVINJE} SET POL = 'M', HB = 'HB-104' WHERE TETOVIR IN ('104', '110')"_s);
        exec(u"UPDATE {SVINJE} SET ODG_MAJKA = '0001', MAJKA = '101', ODG_OTAC = '0003', OTAC = '103' "
             "WHERE TETOVIR = '110'"_s);
    }

    // The print made and run on a fixed day and time.
    void expectRendering(const std::function<std::unique_ptr<report::ViewReport>()> &make, const char *file)
    {
        core::FixedClock clock(QDateTime(QDate(2026, 2, 2), QTime(8, 15)));
        core::Clock::setCurrent(&clock);
        const std::unique_ptr<report::ViewReport> print = make();
        report::TextRenderer text;
        const report::ReportOutcome outcome = print->runTo(text, print->request());
        core::Clock::setCurrent(nullptr);
        ASSERT_EQ(outcome, report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(file));
    }
};

TEST_P(SvinjePigPrints, WorkSheetOfAnOwner)
{
    expectRendering([&] { return workSheetPrint(*windows, u"0001"_s); }, "radnilist.txt");
}

TEST_P(SvinjePigPrints, PigListOfAnOwnerWithAndWithoutAQuery)
{
    expectRendering([&] { return pigListPrint(*windows, u"0001"_s, QString()); }, "spisakgrla.txt");
    expectRendering([&] { return pigListPrint(*windows, u"0001"_s, u"SVI:POL = 'M'"_s); }, "spisakgrla_nerastovi.txt");
    // The register's query may name the owner's and the breeder's names too.
    expectRendering(
        [&] {
            return pigListPrint(*windows, u"0001"_s,
                                u"UPPER(VLA:IME) = 'PETROVIĆ MARKO' AND UPPER(ODG:IME) = 'PETROVIĆ MARKO' AND SVI:POL = 'M'"_s);
        },
        "spisakgrla_nerastovi.txt");
}

// A pig whose litters or matings cannot be read would print as one without
// them: the print stops there and says why, with the engine's words after.
// The matings unreadable stop the work sheet only; the litters both prints.
TEST_P(SvinjePigPrints, AnUnreadableLitterOrMatingFailsThePrintWithItsWords)
{
    const struct { const char *table; bool sheetFails, listFails; } cases[] = {
        {"PRIPUST", true, false},
        {"SPRAS", true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.table);
        for (const QString &sql : {u"DROP TABLE {%1}"_s, u"CREATE TABLE {%1} (X INTEGER)"_s})
            exec(sql.arg(QString::fromLatin1(c.table)));
        for (const bool sheet : {true, false}) {
            const std::unique_ptr<report::ViewReport> print =
                sheet ? workSheetPrint(*windows, u"0001"_s) : pigListPrint(*windows, u"0001"_s, QString());
            report::TextRenderer text;
            const bool fails = sheet ? c.sheetFails : c.listFails;
            EXPECT_EQ(print->runTo(text, print->request()),
                      fails ? report::ReportOutcome::Failed : report::ReportOutcome::Completed) << sheet;
            const QString why = print->controller().errorString();
            if (fails)
                EXPECT_TRUE(why.startsWith(u"Podaci o vlasniku, prašenjima ili pripustima grla nisu pročitani, pa "
                                           u"spisak nije odštampan. Proverite"_s) && why.contains(u'\n'))
                    << why.toStdString();
        }
    }
}

TEST_P(SvinjePigPrints, RegistersPrintTakesTheQueryAndThePigsOwnerOnce)
{
    QStringList handed;
    registry.remove(u"IspisSvinje"_s);
    registry.add(u"IspisSvinje"_s, ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     handed << call.session->record<VLASNICI>().SH_VLASNIKA + u'|' + call.handed.query;
                     return ui::ResponseCode::Completed;
                 });
    callWindow(u"BrowseSvinje"_s, RequestCode::None, [&](ui::WindowController &c) {
        ui::ListWindow &w = asList(c);
        ASSERT_TRUE(moveTo(w, u"106"_s, 1));
        ASSERT_TRUE(w.setQuery(u"SVI:POL = 'M'"_s));
        QApplication::processEvents();
        ASSERT_TRUE(moveTo(w, u"106"_s, 1));
        click(w, u"IspisSvinje"_s);
        EXPECT_TRUE(uitest::handedToNextCall(windows).query.isEmpty());   // nothing outlives the print
    });
    EXPECT_EQ(handed, QStringList{u"0003|SVI:POL = 'M'"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjePigPrints, HB_ENGINES);

} // namespace
