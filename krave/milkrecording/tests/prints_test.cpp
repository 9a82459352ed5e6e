// The prints of a place and an owner over a small herd, on each engine: the
// sampling schedule and the delivered-samples record of a place; the
// delivered samples by owner, as list and print.

#include "milkrecordingfixture.h"

#include "krave/milkrecording/heifersheets.h"
#include "krave/milkrecording/ownersamples.h"
#include "krave/milkrecording/kravesamplinglists.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/UPARENO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "reportgolden.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace krave;

namespace {

// Six owners in two places, differing in the cattle flag, the inactive flag, the place and the
// kind of animals they keep. The schedule goes by the cows an owner has and the delivered-samples
// record by the cattle flag, so owners 0002 and 0004 each appear in just one of the two prints.
class PlacePrintsTest : public milkrecordingtest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        // A skip or a fatal failure in the base SetUp returns only from that function, so it must
        // be asked about here before the herd is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.place(u"00001"_s, u"Čačak"_s).place(u"00002"_s, u"Ub"_s);
        const auto cattle = [](VLASNICI &v) { v.GOVEDA = 1; };
        herd.owner(u"0007"_s, u"Isti Isto"_s, u"00001"_s, [&](VLASNICI &v) {
            cattle(v);
            v.ADRESA = u"Prva 1"_s;
            v.SHKVIRN = 77;
        });
        // Shares its name with 0007 and is entered after it, so an order by name needs the code to
        // put 0003 first.
        herd.owner(u"0003"_s, u"Isti Isto"_s, u"00001"_s, cattle);
        herd.owner(u"0002"_s, u"Bez goveda"_s, u"00001"_s);
        herd.owner(u"0004"_s, u"Samo junice"_s, u"00001"_s, cattle);
        herd.owner(u"0005"_s, u"Neaktivan"_s, u"00001"_s, [&](VLASNICI &v) {
            cattle(v);
            v.NEAKTIVAN = 1;
        });
        herd.owner(u"0006"_s, u"Drugo mesto"_s, u"00002"_s, cattle);
        // Counts on through the calls of `cow`, padded to ten digits, so the nine animals are
        // RS0000000001 to RS0000000009.
        int n = 0;
        const auto cow = [&](const QString &owner, const kravetest::Herd::More<GRLA> &more = {}) {
            herd.animal(u"RS%1"_s.arg(++n, 10, 10, QLatin1Char('0')), owner, [&](GRLA &g) {
                g.STATUS = u"Ž"_s;
                if (more)
                    more(g);
            });
        };
        cow(u"0007"_s);
        cow(u"0007"_s);
        cow(u"0007"_s, [](GRLA &g) { g.JUNICA = 1; });
        cow(u"0003"_s);
        cow(u"0002"_s);
        cow(u"0004"_s, [](GRLA &g) { g.JUNICA = 1; });
        cow(u"0004"_s, [](GRLA &g) { g.STATUS = u"I"_s; });
        cow(u"0005"_s);
        cow(u"0006"_s);
    }
};

TEST_P(PlacePrintsTest, SamplingScheduleCountsTheCowsOfActiveOwners)
{
    session->setName(names::QspisakName, u"#zzz_spis_uzor"_s);
    ASSERT_TRUE(fillSamplingSchedule(*session, u"00001"_s));
    std::unique_ptr<report::ViewReport> print = samplingSchedule(*session, core::dayNumber(2024, 6, 3));
    const QString text = rendered([&](report::PageSink &sink) { print->runTo(sink); });
    EXPECT_TRUE(text.contains(u"RASPORED UZORKOVANJA MLEKA"_s));
    // By owner code, numbered line by line; the owner without cattle has cows all the same.
    const QStringList lines = text.split(u'\n');
    QStringList owners;
    // Rows are known by the sampling date, 3 June. Fields 1 to 2 are the line number and the name,
    // and field -1 is the count, so owner 0007 becomes "3 | Isti Isto | 2"; the columns between
    // are left to the golden file.
    for (const QString &line : lines)
        if (line.contains(u"03/06/24"_s))
            owners << line.section(u" | "_s, 1, 2) + u" | "_s + line.section(u" | "_s, -1);
    // The codes run 0002, 0003, 0007. Owner 0007 has three animals but counts 2, as the heifer is
    // left out, and this count also tells the two owners of the same name apart.
    EXPECT_EQ(owners, (QStringList{u"1 | Bez goveda | 1"_s, u"2 | Isti Isto | 1"_s, u"3 | Isti Isto | 2"_s}))
        << text.toStdString();
    // Left out in turn for having no cow, for being inactive and for belonging to the other place.
    EXPECT_FALSE(text.contains(u"Samo junice"_s));
    EXPECT_FALSE(text.contains(u"Neaktivan"_s));
    EXPECT_FALSE(text.contains(u"Drugo mesto"_s));
    // The total is the sum of the printed counts.
    EXPECT_TRUE(lines.filter(u"| 4"_s).size() >= 1);
    // Once the trailing blank lines are trimmed, the last two lines must hold the total, 1 + 1 + 2
    // = 4.
    EXPECT_TRUE(text.trimmed().section(u'\n', -2).contains(u"4"_s)) << text.toStdString();
    // Compares the whole text, so a change of layout needs the stored file changed too. The same
    // file serves every engine, hence the rows and their order may not depend on the engine.
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/sampling_schedule.txt"));
}

// Here the cattle flag decides and not the animals: owner 0004, with a heifer and a culled animal,
// is listed, while owner 0002, with a cow but no flag, is not.
TEST_P(PlacePrintsTest, DeliveredSamplesListTheActiveOwnersKeepingCattle)
{
    std::unique_ptr<report::ViewReport> print = deliveredSamples(*session, u"00001"_s, u"Čačak"_s, 0);
    const QString text = rendered([&](report::PageSink &sink) { print->runTo(sink); });
    EXPECT_TRUE(text.contains(u"EVIDENCIJA PREDATIH UZORAKA"_s));
    EXPECT_TRUE(text.contains(u"Čačak"_s));
    QStringList owners;
    // Drops the first field and keeps the rest of the line, so owner 0007 gives "7 | Isti Isto |
    // 77". The leading number is the owner's code without its zeros, not a line count as in the
    // schedule.
    for (const QString &line : text.split(u'\n'))
        if (line.contains(u"Isti Isto"_s) || line.contains(u"Samo junice"_s))
            owners << line.section(u" | "_s, 1);
    // By name, then code; the laboratory number blank when there is none.
    EXPECT_EQ(owners, (QStringList{u"3 | Isti Isto"_s, u"7 | Isti Isto | 77"_s, u"4 | Samo junice"_s})) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Bez goveda"_s));
    EXPECT_FALSE(text.contains(u"Neaktivan"_s));
    EXPECT_TRUE(text.contains(u"OSNOVNA ODGAJIVAČKA ORGANIZACIJA:"_s));
    // No date: the date line is empty.
    EXPECT_FALSE(text.contains(u"00.00"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/delivered_record.txt"));
}

// Runs the tests of the suite once for each engine; without it they would have no engine to run
// on.
INSTANTIATE_TEST_SUITE_P(Engines, PlacePrintsTest, KRAVE_ENGINES);

// Owner 0001 has three heifers to be printed, plus a culled one and a cow that must stay out.
// Owner 0002 starts with none, and the heifer of the inactive owner 0003 must not reach the
// place's sheets. The helpers build a heifer, print a request and read the names back in printed
// order.
class HeiferSheetsTest : public milkrecordingtest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.place(u"00001"_s, u"Čačak"_s);
        herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s);
        herd.owner(u"0002"_s, u"Bora"_s, u"00001"_s);
        herd.owner(u"0003"_s, u"Neaktivan"_s, u"00001"_s, [](VLASNICI &v) { v.NEAKTIVAN = 1; });
        // Short number, tattoo and birth date in different orders.
        heifer(u"RS0000000001"_s, u"0001"_s, u"0300"_s, u"T2"_s, core::dayNumber(2023, 3, 1), u"Prva"_s);
        heifer(u"RS0000000003"_s, u"0001"_s, u"0100"_s, u"T1"_s, core::dayNumber(2023, 5, 1), u"Druga"_s);
        // Has the same tattoo as the heifer before it but was born earlier, 1 January against 1
        // May 2023, so it goes first when tattoos are equal.
        heifer(u"RS0000000002"_s, u"0001"_s, u"0200"_s, u"T1"_s, core::dayNumber(2023, 1, 1), u"Treca"_s);
        // Its number, short number and tattoo are the highest of owner 0001's heifers, yet it must
        // be missing because of its status, which `more` sets after the helper's own Ž.
        heifer(u"RS0000000009"_s, u"0001"_s, u"0900"_s, u"T9"_s, 0, u"Izlucena"_s, [](GRLA &g) { g.STATUS = u"I"_s; });
        // Entered directly and not through heifer(), which would set JUNICA; this one is a cow and
        // has no place on a heifer sheet.
        herd.animal(u"RS0000000010"_s, u"0001"_s, [](GRLA &g) {
            g.STATUS = u"Ž"_s;
            g.IME_GRLA = u"Krava"_s;
        });
        heifer(u"RS0000000020"_s, u"0003"_s, u"0020"_s, u"T20"_s, 0, u"Tudja"_s);
        herd.insemination(u"RS0000000001"_s, core::dayNumber(2024, 4, 1), [](Osemen &o) { o.BIK_OS = u"BIK-A"_s; });
        // Later than the insemination by BIK-A but with a finding of "-", so the sheet must go
        // back to the one of 1 April instead of taking the latest date.
        herd.insemination(u"RS0000000001"_s, core::dayNumber(2024, 5, 2), [](Osemen &o) {
            o.BIK_OS = u"BIK-B"_s;
            o.NALAZ = u"-"_s;
        });
        // The only insemination of this heifer and a failed one, so there is no earlier one to go
        // back to and her insemination stays blank.
        herd.insemination(u"RS0000000003"_s, core::dayNumber(2024, 5, 3), [](Osemen &o) {
            o.BIK_OS = u"BIK-C"_s;
            o.NALAZ = u"-"_s;
        });
    }
    // Enters an animal in status Ž with JUNICA set. A birth date of 0 stands for none. `more` runs
    // last, so whatever it sets replaces the values given here.
    void heifer(const QString &id, const QString &owner, const QString &cs4, const QString &tattoo, qint32 born,
                const QString &name, const kravetest::Herd::More<GRLA> &more = {})
    {
        herd.animal(id, owner, [&](GRLA &g) {
            g.CS4 = cs4;
            g.TETOVIR_GR = tattoo;
            g.DATUM = born;
            g.IME_GRLA = name;
            g.JUNICA = 1;
            g.STATUS = u"Ž"_s;
            g.SH_MESTA = u"00001"_s;
            if (more)
                more(g);
        });
    }
    // Gives the known names in the order of the lines, which is the order of printing. The leading
    // "| " ties a match to the start of a column. Tudja and Bora belong to other owners; they are
    // looked for as well so that a row of theirs would lengthen the list and fail the comparison.
    QStringList names(const QString &text)
    {
        QStringList found;
        for (const QString &line : text.split(u'\n'))
            for (const QString &n : {u"Prva"_s, u"Druga"_s, u"Treca"_s, u"Tudja"_s, u"Bora"_s})
                if (line.contains(u"| "_s + n))
                    found << n;
        return found;
    }
    // Takes the request by value, so the firm and the remark added here do not reach the caller's
    // copy. The report is rendered before `sheets` goes out of scope.
    QString print(HeiferSheetRequest request)
    {
        request.firm = u"PSS"_s;
        request.remark = u"Ponesite markice"_s;
        std::unique_ptr<report::ViewReport> sheets = heiferSheets(*session, request);
        return rendered([&](report::PageSink &sink) { sheets->runTo(sink); });
    }
};

TEST_P(HeiferSheetsTest, OwnersHeifersInTheFourOrders)
{
    // The orders follow from the data: short numbers 0100, 0200, 0300 give Druga, Treca, Prva;
    // identity numbers ending in 1, 2, 3 give Prva, Treca, Druga; births in January, March and May
    // give Treca, Prva, Druga; tattoos T1, T1, T2 give Treca, Druga, Prva. No two expected lists
    // are alike, so an order mistaken for another shows.
    const struct { const char *order; QStringList names; } cases[] = {
        {"PO ID4", {u"Druga"_s, u"Treca"_s, u"Prva"_s}},
        {"PO ID", {u"Prva"_s, u"Treca"_s, u"Druga"_s}},
        {"PO DATUMU RODJENJA", {u"Treca"_s, u"Prva"_s, u"Druga"_s}},
        {"PO TETOVIRU", {u"Treca"_s, u"Druga"_s, u"Prva"_s}},   // equal tattoos by birth date
    };
    // The cases must cover every order on offer; a fifth one fails here until it has a case of its
    // own.
    ASSERT_EQ(heiferSheetOrders().size(), 4);
    for (const auto &c : cases) {
        HeiferSheetRequest r;
        r.owner = u"0001"_s;
        r.order = QString::fromLatin1(c.order);
        const QString text = print(r);
        EXPECT_EQ(names(text), c.names) << c.order << text.toStdString();
    }
    // Leaves the order unset, so the golden file below also fixes the order that a plain request
    // gives.
    HeiferSheetRequest r;
    r.owner = u"0001"_s;
    const QString text = print(r);
    // The insemination before the failed check counts; a failed one alone prints nothing.
    EXPECT_TRUE(text.contains(u"01/04/24 | BIK-A"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"BIK-B"_s));
    EXPECT_FALSE(text.contains(u"BIK-C"_s));
    EXPECT_FALSE(text.contains(u"Izlucena"_s));
    EXPECT_FALSE(text.contains(u"| Krava"_s));
    EXPECT_TRUE(text.contains(u"Ponesite markice"_s));
    EXPECT_TRUE(text.contains(u"RADNI LIST br._____________"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/heifer_sheet_owner.txt"));
}

TEST_P(HeiferSheetsTest, PlaceSheetsStartEachOwnerOnANewPage)
{
    // Owner 0002 has no heifer until now. With this one, two active owners have heifers and a
    // second page is due.
    heifer(u"RS0000000030"_s, u"0002"_s, u"0030"_s, u"T30"_s, 0, u"Borina"_s);
    HeiferSheetRequest r;
    r.place = u"00001"_s;
    const QString text = print(r);
    EXPECT_FALSE(text.contains(u"Tudja"_s));   // an inactive owner's heifers
    const qsizetype second = text.indexOf(u"=== page 2, number 2 ==="_s);
    // Has to stop the test: indexOf() gives -1 when the page is missing, and mid() and left()
    // would then return the whole text, so the checks below would no longer tell the pages apart.
    ASSERT_GE(second, 0) << text.toStdString();
    // "Borina" does not contain "Bora", so this check and the next are separate: one finds the
    // heifer on the second page, the other her owner's name.
    EXPECT_TRUE(text.mid(second).contains(u"Borina"_s));
    EXPECT_TRUE(text.mid(second).contains(u"Bora"_s));
    EXPECT_FALSE(text.left(second).contains(u"Borina"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/heifer_sheets_place.txt"));
}

INSTANTIATE_TEST_SUITE_P(Engines, HeiferSheetsTest, KRAVE_ENGINES);

} // namespace

namespace {

// Two owners and seven samples, six of them in May 2024. The counts, the laboratory numbers and
// the dates are chosen so that the orders of the print differ and a sample outside the period
// shows up in the totals.
class OwnerSamplesTest : public milkrecordingtest::Fixture
{
protected:
    void SetUp() override
    {
        Fixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        herd.place(u"00001"_s, u"Čačak"_s);
        herd.owner(u"0001"_s, u"Ana"_s, u"00001"_s, [](VLASNICI &v) { v.SHKVIRN = 11; });
        // 5 comes before 11 as a number but after it as text, so the order by laboratory number
        // must compare numbers. It is also the reverse of the order by count of samples, where
        // owner 0001 leads.
        herd.owner(u"0002"_s, u"Bora"_s, u"00001"_s, [](VLASNICI &v) { v.SHKVIRN = 5; });
        // Only this animal is entered in the herd by name; the other samples carry numbers that
        // have no animal entered here.
        herd.animal(u"RS0000000001"_s, u"0001"_s, [](GRLA &g) { g.IME_GRLA = u"Milka"_s; });
        // Ana: three samples on one day and two on another (one without a cow
        // or bar code read), one outside the period; Bora: one.
        sample(u"0001"_s, day(3), u"RS0000000001"_s, 10.0, 3.8);
        sample(u"0001"_s, day(3), u"RS0000000002"_s, 12.5, 0);
        sample(u"0001"_s, day(3), QString(), 0, 0);
        sample(u"0001"_s, day(20), u"RS0000000003"_s, 8, 4.1);
        sample(u"0001"_s, day(20), u"RS0000000004"_s, 9, 4.2);
        sample(u"0001"_s, day(40), u"RS0000000001"_s, 7, 4.0);
        sample(u"0002"_s, day(4), u"RS0000000005"_s, 15, 3.9);
        // Set before a test fills or reads QSpisak on this session.
        session->setName(names::QspisakName, u"#tmp_qspisu"_s);
    }
    // Day 1 is 1 May 2024, and the count runs on past the month's end: day(31) is 31 May and
    // day(40) is 9 June.
    static qint32 day(int d) { return core::dayNumber(2024, 5, 1) + d - 1; }
    // Stores one test day. RB is a running number over both owners, 1 to 7, starting anew with
    // each test since each has its own fixture object. CS4 is the last four characters of the
    // number, so RS0000000005 gives 0005, and a sample without a number gets none.
    void sample(const QString &owner, qint32 on, const QString &id, double milk, double fat)
    {
        herd.testDay(id, on, milk, [&](UPARENO &u) {
            u.SH_VLASNIKA = owner;
            u.MM = fat;
            u.RB = qint16(++m_number);
            u.CS4 = id.right(4);
        });
    }
    int m_number = 0;
};

TEST_P(OwnerSamplesTest, CountsSamplesAndControlDaysPerOwner)
{
    ASSERT_TRUE(fillDeliveredSamples(*session, day(1), day(31)));
    data::Statement s(*session, u"SELECT SH_VLASNIKA, UKUPNO, SARB, RBR FROM {QSpisak} ORDER BY SH_VLASNIKA"_s);
    ASSERT_TRUE(s.exec());
    QStringList rows;
    while (s.next())
        rows << u"%1 %2 %3 %4"_s.arg(s.value(0).toString()).arg(s.value(1).toInt()).arg(s.value(2).toInt()).arg(s.value(3).toInt());
    // The 5 is owner 0001's six samples less the one of 9 June, with the sample without a cow
    // included; the 2 agrees with her two days, 3 and 20 May. Owner 0002 has one sample on one
    // day.
    EXPECT_EQ(rows, (QStringList{u"0001 5 2 1"_s, u"0002 1 1 1"_s}));
    // Most samples first, then by name.
    std::unique_ptr<report::ViewReport> print = deliveredSamplesPrint(*session, u"PO BROJU UZORAKA"_s, day(1), day(31), QString());
    const QString text = rendered([&](report::PageSink &sink) { print->runTo(sink); });
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/delivered_samples.txt"));
    EXPECT_LT(text.indexOf(u"Ana"_s), text.indexOf(u"Bora"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"od 01.05.2024 do 31.05.2024"_s));
    // The total stands on the next-to-last line of the trimmed text: 5 + 1 = 6.
    const QString total = text.trimmed().section(u'\n', -2, -2);
    EXPECT_TRUE(total.trimmed().endsWith(u"| 6"_s)) << text.toStdString();
    // By the laboratory's number: Bora (5) before Ana (11).
    print = deliveredSamplesPrint(*session, u"PO SIFRI KVIRN"_s, day(1), day(31), QString());
    // No second fill comes between the two prints; the calls differ only in the order asked for.
    const QString byNumber = rendered([&](report::PageSink &sink) { print->runTo(sink); });
    EXPECT_LT(byNumber.indexOf(u"Bora"_s), byNumber.indexOf(u"Ana"_s));
}

TEST_P(OwnerSamplesTest, TheOwnersListAndAnOwnersSamplesOpenAsTheMenuOpensThem)
{
    // OdrediPeriod is named as a form to be completed, and the period itself is put into the
    // program's state just below. It has to be there before the list opens.
    ownWithCompletedForms([](ui::ProcedureRegistry &) {}, {u"OdrediPeriod"_s});
    // Works on a copy, changing only the two dates, and stores the whole period back.
    ui::Period p = state->period();
    p.from = day(1);
    p.to = day(31);
    state->setPeriod(p);
    open<ui::ListWindow>(u"QSpisakUzoraka"_s, [](ui::ListWindow &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"EVIDENCIJA PREDATIH UZORAKA"_s);
        EXPECT_EQ(w.list()->rowCount(), 2);
        w.finish(ui::ResponseCode::Cancelled);
    });
    // An owner's samples of the period, under the title of the list of all controls.
    windows->record<QSpisak>().SH_VLASNIKA = u"0001"_s;
    // The owner comes from the QSpisak record of the windows' session, set just before. The five
    // rows are the same samples that the count gives; the one of 9 June stays out.
    open<ui::ListWindow>(u"UzorciVlasnika"_s, [](ui::ListWindow &w) {
        EXPECT_EQ(w.window()->windowTitle(), u"SVE UNETE KONTROLE MLEČNOSTI"_s);
        EXPECT_EQ(w.list()->rowCount(), 5);
        w.finish(ui::ResponseCode::Cancelled);
    });
}

TEST_P(OwnerSamplesTest, ControlReportTotalAndMean)
{
    // Three samples of 10.0, 12.5 and 0 kg in the period: the zero counts in the mean.
    std::unique_ptr<report::ViewReport> print = controlReport(*session, u"0001"_s, day(1), day(10));
    const QString text = rendered([&](report::PageSink &sink) { print->runTo(sink); });
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/control_report.txt"));
    // 10.0 + 12.5 + 0 = 22.50, over three samples 7.50; with the zero left out the mean would be
    // 11.25. The period ends on 10 May, so the two samples of 20 May do not enter.
    EXPECT_TRUE(text.contains(u"Ukupno: | 22.50"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Prosek: | 7.50"_s));
    EXPECT_TRUE(text.contains(u"NIJE ZVANIČAN IZVEŠTAJ"_s));
    EXPECT_TRUE(text.contains(u"Milka"_s));
    // Fat blank on a sample without results.
    QStringList lines = text.split(u'\n').filter(u"RS0000000002"_s);
    // first() needs a line to return, so the count is asserted. The line ending in the milk,
    // 12.50, shows that nothing is printed after it where the fat would stand.
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().trimmed().endsWith(u"12.50"_s)) << lines.first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, OwnerSamplesTest, KRAVE_ENGINES);

} // namespace
