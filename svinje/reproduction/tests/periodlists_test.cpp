// The period's matings, piglets and weanings on every engine: the
// mating-cycle values (a litter before: K; the next litter of parity 2: K;
// none: N; the places 1 to 5 and a sixth service; VO/PP), the lists' period
// edges on both tabs, the matings' print compared whole, and the prints of
// a sow that cannot be read failing with the read told.

#include "litterfixture.h"

#include "svinje/reproduction/litterprint.h"
#include "svinje/reproduction/matingrules.h"
#include "svinje/reproduction/periodlists.h"

#include "platform/core/clock.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "reportgolden.h"

#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using namespace svinje_reproduction_test;
using ui::RequestCode;

namespace {

using namespace svinje;

const qint32 kDay = core::dayNumber(2024, 6, 1);

class SvinjePeriodLists : public LitterFixture
{
protected:
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        LitterFixture::registerProcedures(r);
        r.add(u"OdrediPeriod"_s, ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
              [](const ui::ProcedureCall &) { return ui::ResponseCode::Completed; });
    }

    MatingCycle cycleOf(int days, const QString &kind = QString(), const QString &breeder = u"0001"_s)
    {
        return matingCycle(*session, {u"0001"_s, u"101"_s, breeder, u"103"_s}, kDay + days, kind, kDay + 1000);
    }
};

TEST_P(SvinjePeriodLists, TheMatingCycleValues)
{
    // A gilt mated twice, never farrowed: N, places 1 and 2; the same breeder as owner: PP.
    mating(kDay, 0);
    mating(kDay, -20);
    EXPECT_EQ(cycleOf(0).mark, u"N"_s);
    EXPECT_EQ(cycleOf(0).place, 1);
    EXPECT_EQ(cycleOf(20).place, 2);
    EXPECT_EQ(cycleOf(0).kind, u"PP"_s);
    EXPECT_EQ(cycleOf(0, QString(), u"0003"_s).kind, u"VO"_s);
    EXPECT_EQ(cycleOf(0, u"VOX"_s).kind, u"VO"_s);
    // Her second mating on the last day of the period printed is her second still.
    EXPECT_EQ(matingCycle(*session, {u"0001"_s, u"101"_s, u"0001"_s, u"103"_s}, kDay + 20, QString(), kDay + 20).place, 2);
    // The next litter of parity 1 leaves her a gilt; of parity 2 she is a sow.
    litter(kDay + 130, u"n"_s);
    exec(u"UPDATE {SPRAS} SET LEGLO = 1, REDBR = 7"_s);
    EXPECT_EQ(cycleOf(0).mark, u"N"_s);
    exec(u"UPDATE {SPRAS} SET LEGLO = 2, REDBR = 1"_s);
    EXPECT_EQ(cycleOf(0).mark, u"K"_s);
    // A litter before: K, and six services after it: the sixth is not among the five.
    exec(u"DELETE FROM {SPRAS}"_s);
    exec(u"DELETE FROM {PRIPUST}"_s);
    litter(kDay - 10, u"p"_s);
    for (int d = 0; d < 6; ++d)
        mating(kDay, -3 * d);
    EXPECT_EQ(cycleOf(0).mark, u"K"_s);
    for (int d = 0; d < 5; ++d)
        EXPECT_EQ(cycleOf(3 * d).place, d + 1) << d;
    EXPECT_EQ(cycleOf(15).place, 1);
}

TEST_P(SvinjePeriodLists, TheListsHoldThePeriodOnBothTabs)
{
    ui::Period p = state->period();
    p.from = kDay;
    p.to = kDay + 30;
    state->setPeriod(p);
    for (int d : {-1, 0, 30, 31})
        mating(kDay, -d);
    litter(kDay - 1, u"a"_s);
    litter(kDay, u"b"_s);
    litter(kDay + 30, u"c"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 28, KNJIGA = 'RP05'"_s);
    exec(u"UPDATE {PRIPUST} SET KNJIGA = 'RP05'"_s);
    const struct { const char *list; int rows, rowsByBook; } lists[] = {
        {"BrowsePripustiSvi", 2, 2}, {"BrowsePrasadSve", 2, 2}, {"BrowseZalucenjaSve", 2, 2}};
    for (const auto &l : lists)
        callWindow(QString::fromLatin1(l.list), RequestCode::None, [&](ui::WindowController &c) {
            ui::ListWindow &w = asList(c);
            EXPECT_EQ(w.list()->rowCount(), l.rows) << l.list;
            w.tabs()->setCurrentIndex(1);
            QApplication::processEvents();
            EXPECT_EQ(w.list()->rowCount(), l.rowsByBook) << l.list;
        });
}

TEST_P(SvinjePeriodLists, TheMatingsPrint)
{
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    exec(u"UPDATE {VLASNICI} SET SIFRA = 'P1'"_s);
    litter(kDay - 100, u"p"_s);
    for (int d : {0, 20})
        mating(kDay, -d);
    exec(u"UPDATE {PRIPUST} SET BROJ_PRIP = '7/24', SH_O = '0002' WHERE DATUM = :d"_s, {{u"d"_s, kDay + 20}});
    const auto print = allMatingsPrint(*windows, kDay, kDay + 30, QString());
    report::TextRenderer text;
    print->runTo(text, print->request());
    core::Clock::setCurrent(nullptr);
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/spisak_pripusta_svi.txt"));
}

TEST(LitterRegisterValues, HerdBookMarksAndPigletBreed)
{
    EXPECT_EQ(markedHerdBook(u"123"_s, u"45"_s), u"HB:123"_s);
    EXPECT_EQ(markedHerdBook(QString(), u"45"_s), u"RB:45"_s);
    EXPECT_EQ(markedHerdBook(QString(), QString()), QString());
    EXPECT_EQ(markedHerdBook(u"1234567890"_s, QString()), u"HB:1234567"_s);
    EXPECT_EQ(pigletBreed(u"VJ"_s, u"VJ"_s), u"VJ"_s);
    EXPECT_EQ(pigletBreed(u"L "_s, u"VJ"_s), u"LVJ"_s);
}

TEST_P(SvinjePeriodLists, ThePigletsAndWeaningsPrints)
{
    core::FixedClock clock(QDateTime(QDate(2024, 7, 1), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    exec(u"UPDATE {VLASNICI} SET SIFRA = 'P1'"_s);
    exec(u"UPDATE {SVINJE} SET HB = '123' WHERE TETOVIR = '101'"_s);
    exec(u"UPDATE {SVINJE} SET RB = '45' WHERE TETOVIR = '103'"_s);
    litter(kDay, u"a"_s);
    litter(kDay + 3, u"b"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0001', TETOVIRO = '103', ORASA = 'L', REGPRAS = 4, ZTETOD = 11, ZTETDO = 15, "
         "MTETOD = 6, MTETDO = 9, DATUMZ = DATUM + 28, KOMZ = 9, KGZ = 70, REGZAL = 2 WHERE RECNO = 'a'"_s);
    for (const bool weanings : {false, true}) {
        const auto print = litterRegisterPrint(*windows, weanings, kDay, kDay + 40, QString());
        report::TextRenderer text;
        print->runTo(text, print->request());
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/")
                                                              + (weanings ? u"spisak_zalucenja.txt"_s : u"spisak_prasadi.txt"_s));
    }
    core::Clock::setCurrent(nullptr);
}

// A mating and a litter of a sow that has no pig record: her ID, breed,
// herd-book number and owner's code stay blank (the owner is hers, joined
// through her record), and the row still prints.
TEST_P(SvinjePeriodLists, ASowWithoutAPigRecordLeavesHerColumnsBlank)
{
    exec(u"UPDATE {VLASNICI} SET SIFRA = 'P1'"_s);
    mating(kDay, 0);
    litter(kDay, u"a"_s);
    exec(u"UPDATE {PRIPUST} SET TETOVIR_K = '999'"_s);
    exec(u"UPDATE {SPRAS} SET TETOVIRM = '999'"_s);
    auto lineOf = [](report::ViewReport &print) {
        report::TextRenderer text;
        EXPECT_EQ(print.runTo(text, print.request()), report::ReportOutcome::Completed);
        for (const QString &line : text.text().split(u'\n'))
            if (line.split(u" | "_s).contains(u"999"_s))
                return line;
        return QString();
    };
    const QString mating = lineOf(*allMatingsPrint(*windows, kDay, kDay + 30, QString()));
    EXPECT_FALSE(mating.isEmpty());
    EXPECT_FALSE(mating.contains(u"P1"_s)) << mating.toStdString();
    for (const bool weanings : {false, true}) {
        exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM"_s);
        const QString litter = lineOf(*litterRegisterPrint(*windows, weanings, kDay, kDay + 30, QString()));
        EXPECT_FALSE(litter.isEmpty()) << weanings;
        EXPECT_FALSE(litter.contains(u"P1"_s)) << litter.toStdString();
        EXPECT_FALSE(litter.contains(u"JORKSIR"_s)) << litter.toStdString();
    }
}

// A sow the print cannot read (her owner's regional office fails to compute)
// fails the litters' and matings' prints there, told which sow and what to do
// with the engine's words after; no print comes out with her columns blank.
TEST_P(SvinjePeriodLists, APrintWhoseSowCannotBeReadFailsWithTheReadTold)
{
    mating(kDay, 0);
    litter(kDay, u"a"_s);
    litter(kDay + 3, u"b"_s);
    exec(u"UPDATE {SPRAS} SET SH_VLAO = '0001', TETOVIRO = '103'"_s);
    exec(u"UPDATE {SPRAS} SET DATUMZ = DATUM + 1 WHERE RECNO = 'b'"_s);
    exec(u"DROP TABLE IF EXISTS {Sluzbe}"_s);
    exec(isPostgres() ? u"CREATE VIEW {Sluzbe} AS SELECT 5 AS SH_SLUZBE, "
                        "CAST(1 / (length(current_user) - length(current_user)) AS text) AS NAZIV1"_s
                      : u"CREATE VIEW {Sluzbe} AS SELECT 5 AS SH_SLUZBE, abs(-9223372036854775807 - 1) AS NAZIV1"_s);
    const qint32 from = kDay - 10, to = kDay + 30;
    const struct
    {
        const char *name;
        std::function<std::unique_ptr<report::ViewReport>()> print;
    } prints[] = {
        {"IspisSvihPrasenja", [&] { return litterPrint(*windows, {QString(), QString(), from, to, QString()}); }},
        {"IspisNezalucenih", [&] { return litterPrint(*windows, {QString(), QString(), from, to, QString(), true}); }},
        {"IspisPrasenjaNer", [&] { return litterPrint(*windows, {u"0001"_s, u"103"_s, from, to, QString()}); }},
        {"IspisPrasadSve", [&] { return litterRegisterPrint(*windows, false, from, to, QString()); }},
        {"IspisZalucenjeSve", [&] { return litterRegisterPrint(*windows, true, from, to, QString()); }},
        {"IspisPripustaSve", [&] { return allMatingsPrint(*windows, from, to, QString()); }},
    };
    for (const auto &p : prints) {
        SCOPED_TRACE(p.name);
        const auto print = p.print();
        report::TextRenderer text;
        ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed);
        const QStringList told = print->controller().errorString().split(u'\n');
        EXPECT_EQ(told.value(0), u"Krmača 101 vlasnika 0001 nije pročitana, pa izveštaj nije prikazan, odštampan ni "
                                 "upisan u datoteku. Proverite vezu sa bazom i pokušajte ponovo."_s);
        EXPECT_GT(told.size(), 1);   // the engine's words
        EXPECT_FALSE(told.value(1).trimmed().isEmpty());
        EXPECT_TRUE(print->controller().errorWorded());
    }
}

// A mating cycle whose litters cannot be read says so, not that she is a
// gilt on her first service (the matings' print then fails with it).
TEST_P(SvinjePeriodLists, AMatingCycleNotReadIsTold)
{
    mating(kDay, 0);
    const MatingPigs pigs{u"0001"_s, u"101"_s, u"0001"_s, u"103"_s};
    data::Result read;
    matingCycle(*windows, pigs, kDay, QString(), kDay + 1000, &read);
    EXPECT_TRUE(read) << read.text().toStdString();
    exec(u"DROP TABLE IF EXISTS {SPRAS}"_s);
    exec(isPostgres() ? u"CREATE VIEW {SPRAS} AS SELECT '0001' AS SH_VLAM, '101' AS TETOVIRM, 'x' AS RECNO, 2 AS LEGLO, "
                        "1 / (length(current_user) - length(current_user)) AS DATUM"_s
                      : u"CREATE VIEW {SPRAS} AS SELECT '0001' AS SH_VLAM, '101' AS TETOVIRM, 'x' AS RECNO, 2 AS LEGLO, "
                        "abs(-9223372036854775807 - 1) AS DATUM"_s);
    matingCycle(*windows, pigs, kDay, QString(), kDay + 1000, &read);
    EXPECT_FALSE(read);
    const auto print = allMatingsPrint(*windows, kDay - 10, kDay + 30, QString());
    report::TextRenderer text;
    ASSERT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed);
    EXPECT_TRUE(print->controller().errorString().startsWith(u"Pripusti i prašenja krmače 101 vlasnika 0001 nisu "
                                                             "pročitani, pa izveštaj nije prikazan"_s))
        << print->controller().errorString().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, SvinjePeriodLists, HB_ENGINES);

} // namespace
