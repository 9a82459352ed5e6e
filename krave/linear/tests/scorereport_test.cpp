// The linear-score reports of one office and their filing in the central tables.

#include "linearfixture.h"

#include "krave/linear/linearprocedures.h"
#include "krave/linear/scorereport.h"
#include "checkedpages.h"
#include "reportgolden.h"

#include "common/ereports/centralsend.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EILOBS.h"
#include "krave_dict/tables/EILOHF.h"
#include "krave_dict/tables/Promene.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"

using namespace Qt::StringLiterals;
using krave::LinearScheme;
using krave::linear::scoreReportProfile;

namespace {

// Each cow that SetUp adds fails the Holstein office report on one point only (breed, date or
// place), or passes it, so a wrong row in a printed page points to the rule that let it in. The
// tests change the herd or the values first, then run a report through render. They compare its
// text with the rows it filed, which ties the printed page to the central table.
class ScoreReportTest : public lineartest::LinearFixture
{
protected:
    void SetUp() override
    {
        LinearFixture::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so control
        // still arrives here. Without this check the inserts below would run on a fixture that was
        // never completed.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The second office exists so that RS400 can stand at P2. Her breed and date fit the
        // Holstein report, so her place alone keeps her out.
        herd.office(2, u"ROO Valjevo"_s).place(u"P2"_s, u"Ub"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 2; });
        // The third of June lies inside the period 1 to 30 June 2024 that the values below ask
        // for.
        const qint32 june = core::dayNumber(2024, 6, 3);
        // RS100 (HF, from the fixture): evaluated in June, first calving recorded, a later one too.
        exec(u"UPDATE {GRLA} SET DATUMLO = :d, SH_MESTA = 'P1', DATUMUNOSA = 3, IMEOCENJIVACA = 'Jovanović', "
             "VISINAKRSTA = 7, PASISE = 2 WHERE IDG = 'RS100'"_s,
             {{u"d"_s, june}});
        // Two calvings one year apart let the report be tested on its choice. The page must show
        // 01/03/24 and must not show 01/03/25.
        herd.calving(u"RS100"_s, core::dayNumber(2024, 3, 1), 1).calving(u"RS100"_s, core::dayNumber(2025, 3, 1), 2);
        // RS100 names this bull by number alone. The row here supplies the name, so the page can
        // print "Sedmi,HB77".
        datatest::insertRow<krave::BIKOVI>(*session, [](krave::BIKOVI &b) {
            b.HB = u"HB77"_s;
            b.IME_BIKA = u"Sedmi"_s;
        });
        // Builds a cow of owner 0001 with a fixed DATUM, so that the golden pages do not vary. The
        // extra step runs last and can therefore add to or override what was set before it.
        auto cow = [&](const char *id, const char *breed, const char *place, qint32 day,
                       const std::function<void(krave::GRLA &)> &more = {}) {
            herd.animal(QLatin1String(id), u"0001"_s, [&](krave::GRLA &g) {
                g.RASA = QLatin1String(breed);
                g.SH_MESTA = QLatin1String(place);
                g.DATUMLO = day;
                g.DATUM = core::dayNumber(2021, 5, 5);
                if (more)
                    more(g);
            });
        };
        // RS200 has her dam in IDM, while RS100 is expected under her second form. The two
        // together cover both places a dam's number can come from.
        cow("RS200", "RHF", "P1", june, [](krave::GRLA &g) { g.IDM = u"RSM200"_s; });
        cow("RS300", "HF", "P1", core::dayNumber(2023, 6, 3));   // outside the period
        cow("RS400", "HF", "P2", june);                          // another office's place
        // The two marks differ on purpose: the Brown Swiss back line must come out as 7, and a 3
        // would mean that the Holstein field was read.
        cow("RS500", "BS", "P1", june, [](krave::GRLA &g) {
            g.POLIMASTIJA = 7;
            g.LINIJALEDJA = 3;   // a Holstein field: not the Brown Swiss back line
        });
        // The values are filled by position, so this list has to follow the order of the members
        // in ScoreReportValues. Tests later overwrite from, to or owner by name.
        values = {u"OOO Šabac"_s, u"Adresa 1"_s, u"Šabac"_s, 1, {}, u"ROO Šabac"_s, core::dayNumber(2024, 6, 1),
                  core::dayNumber(2024, 6, 30), lineartest::kOrganisation};
    }

    // Shorthand for the office reports: it looks up the profile of the scheme and hands everything
    // on. The owner reports have profiles of their own and call the other overload directly.
    QString render(LinearScheme scheme, const QString &code = {}, bool *sent = nullptr, QString *after = nullptr)
    {
        return render(scoreReportProfile(scheme), code, sent, after);
    }
    // Runs one whole report into text pages and returns their text. The optional pointers receive
    // what the report says about its send, so a test can compare the pages with the outcome of the
    // same run.
    QString render(const krave::linear::ScoreReportProfile &profile, const QString &code = {}, bool *sent = nullptr,
                   QString *after = nullptr)
    {
        krave::linear::ScoreReport print(*session, profile, values, code);
        report::testing::CheckedPages text;
        // The fixed output has to be set before run, and the pages object has to live until the
        // run is over, since the controller is given only its address.
        print.controller().setFixedOutput(&text);
        // These checks are EXPECT and not ASSERT because a fatal assertion can only stand in a
        // function returning void, and this one returns the text.
        EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        // Both answers are read after run because the send happens during it. The code may then
        // differ from the one passed in: a refused send turns it into ".".
        if (sent)
            *sent = print.sent();
        if (after)
            *after = print.code();
        return text.text();
    }

    // Filled anew by SetUp for each test. A change made here takes effect in the next report that
    // is constructed, because render passes the values at construction.
    krave::linear::ScoreReportValues values;
};

TEST_P(ScoreReportTest, TheHolsteinReportTakesHfAndRhfOfTheOfficeAndPeriod)
{
    const QString out = render(LinearScheme::Holstein);
    // The golden file holds the layout of the whole page. The single checks after it name the rule
    // that broke when the comparison fails.
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/holstein_scores.txt"));
    EXPECT_TRUE(out.contains(u"ЛИНЕАРНА ОЦЕНА ПРВОТЕЛКИ ХФ РАСЕ"_s)) << qPrintable(out);
    EXPECT_TRUE(out.contains(u"RS100"_s));
    EXPECT_TRUE(out.contains(u"RS200"_s));
    EXPECT_FALSE(out.contains(u"RS300"_s));
    EXPECT_FALSE(out.contains(u"RS400"_s));
    EXPECT_FALSE(out.contains(u"RS500"_s));
    // The sire as name and number, the first calving (not the second), the dam's second form.
    EXPECT_TRUE(out.contains(u"Sedmi,HB77"_s));
    EXPECT_TRUE(out.contains(u"01/03/24"_s));
    EXPECT_FALSE(out.contains(u"01/03/25"_s));
    EXPECT_TRUE(out.contains(u"RSMAJKA2"_s));
    EXPECT_TRUE(out.contains(u"VIME"_s));
    EXPECT_TRUE(out.contains(u"Ред"_s));
}

TEST_P(ScoreReportTest, BrownSwissPrintsAndSendsItsBackLineFromItsOwnField)
{
    bool sent = false;
    const QString out = render(LinearScheme::BrownSwiss, u"2024-07-01-101010"_s, &sent);
    // Fatal, because the code on the page and the filed row mean nothing if the send did not go
    // through.
    ASSERT_TRUE(sent);
    EXPECT_TRUE(out.contains(u"Линија леђа"_s));
    EXPECT_TRUE(out.contains(u"RS500"_s));
    EXPECT_TRUE(out.contains(u"2024-07-01-101010"_s));
    report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/brownswiss_scores.txt"));
    // The 7 is the cow's POLIMASTIJA, filed under LINIJALEDJA. PERIOD is the text of values.from
    // and values.to joined by a dash.
    EXPECT_EQ(rows(u"SELECT REDBR, ID_GRLA, LINIJALEDJA, KOD, IDOOO, PERIOD FROM {EILOBS}"_s),
              QStringList{u"1|RS500|7|2024-07-01-101010|%1|01.06.2024-30.06.2024"_s.arg(lineartest::kOrganisation)});
}

TEST_P(ScoreReportTest, TheCentralRowsAreThePrintedRowsAndASecondSendOfTheCodeFilesNothing)
{
    bool sent = false;
    (void)render(LinearScheme::Holstein, u"2024-07-01-101010"_s, &sent);
    ASSERT_TRUE(sent);
    // RS200 has no sire, evaluator or scores, so her row shows empty texts and zeros and is still
    // filed. The order numbers 1 and 2 follow the order asked for by REDBR.
    EXPECT_EQ(rows(u"SELECT REDBR, ID_GRLA, ID_MAJKE, OTAC_IME, OTAC_HB, VISINA_KRSTA, PASISE, OCENJIVAC, VLASNIK, MESTO "
                   "FROM {EILOHF} ORDER BY REDBR"_s),
              (QStringList{u"1|RS100|RSMAJKA2|Sedmi|HB77|7|2|Jovanović|Petrović Marko|Bogatić"_s,
                           u"2|RS200|RSM200|||0|0||Petrović Marko|Bogatić"_s}));
    // RS200 has no calving, so her date is filed as NULL and not as a zero day. RS100 has one,
    // which makes the count exactly 1.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EILOHF} WHERE DATUM_T IS NULL"_s), QStringList{u"1"_s});

    // The same code again (another workstation in the same second): refused whole, the pages say ".".
    QString code;
    // The flag still holds true from the first run, so finding it false afterwards shows that this
    // run set it.
    const QString out = render(LinearScheme::Holstein, u"2024-07-01-101010"_s, &sent, &code);
    EXPECT_FALSE(sent);
    EXPECT_EQ(code, u"."_s);
    // Still the two rows of the first send: the refused one neither added to them nor replaced
    // them.
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EILOHF}"_s), QStringList{u"2"_s});
    EXPECT_EQ(krave::linear::scoreReportMessage(scoreReportProfile(LinearScheme::Holstein), code, sent),
              u"Došlo je do greške prilikom slanja linearnih ocena"_s);
    // The free code of that second is the next one.
    EXPECT_EQ(krave::linear::freeSendCode(*session, scoreReportProfile(LinearScheme::Holstein), lineartest::kOrganisation,
                                          QDateTime(QDate(2024, 7, 1), QTime(10, 10, 10))),
              u"2024-07-01-101011"_s);
}

// A send that fails leaves no page with its code: the rows are sent before the
// first page is printed, so no page of a refused send claims to be certified.
TEST_P(ScoreReportTest, AFailedSendPrintsItsFailureOnEveryPage)
{
    // Eighty more Holstein cows at P1 join RS100 and RS200, which gives 82 rows, enough to run
    // past one page.
    const qint32 june = core::dayNumber(2024, 6, 3);
    for (int i = 0; i < 80; ++i)
        herd.animal(u"RSX%1"_s.arg(i, 3, 10, QLatin1Char('0')), u"0001"_s, [&](krave::GRLA &g) {
            g.RASA = u"HF"_s;
            g.SH_MESTA = u"P1"_s;
            g.DATUMLO = june;
        });
    bool sent = false;
    const QString first = render(LinearScheme::Holstein, u"2024-07-01-101010"_s, &sent);
    ASSERT_TRUE(sent);
    // The page label is counted to get the number of pages. With a single page the footer checks
    // would prove nothing, so the test stops here in that case.
    ASSERT_GT(first.count(u"Strana"_s), 1) << "the rows fill several pages";
    // The count may exceed the number of pages because the end block names the code as well.
    EXPECT_GE(first.count(u"2024-07-01-101010"_s), first.count(u"Strana"_s));   // every footer

    // The same code again is refused: every footer and the end block say ".".
    QString code;
    const QString again = render(LinearScheme::Holstein, u"2024-07-01-101010"_s, &sent, &code);
    EXPECT_FALSE(sent);
    EXPECT_EQ(code, u"."_s);
    EXPECT_FALSE(again.contains(u"2024-07-01-101010"_s)) << qPrintable(again);
}

TEST_P(ScoreReportTest, ASendTheCentralTableRefusesIsToldWithTheEngineWordsAndWhatToDo)
{
    // The table is opened first so that it is in place for the ALTER that follows.
    ASSERT_TRUE(session->access<krave::EILOHF>().open());
    exec(u"ALTER TABLE {EILOHF} RENAME COLUMN OCENJIVAC TO NEDOSTUPNA"_s);
    const auto &profile = scoreReportProfile(LinearScheme::Holstein);
    // The report is built here and not through render because the test needs failure(), which
    // render does not hand out.
    krave::linear::ScoreReport print(*session, profile, values, u"2024-07-01-090909"_s);
    report::testing::CheckedPages text;
    print.controller().setFixedOutput(&text);
    // A refused send does not fail the print: the run completes and the pages carry "." in place
    // of the code.
    EXPECT_EQ(print.controller().run(print.request()), report::ReportOutcome::Completed);
    // The column gets its name back before any check, so that a failed assertion cannot leave the
    // table altered.
    exec(u"ALTER TABLE {EILOHF} RENAME COLUMN NEDOSTUPNA TO OCENJIVAC"_s);
    EXPECT_FALSE(print.sent());
    EXPECT_EQ(print.code(), u"."_s);
    const QString told = krave::linear::scoreReportMessage(profile, print.code(), print.sent(), print.failure());
    const QStringList lines = told.split(u'\n');
    // The size is checked before the first line is indexed. The message has to hold more than the
    // general sentence: the cause and what to do follow it.
    ASSERT_GE(lines.size(), 3) << told.toStdString();
    EXPECT_EQ(lines[0], u"Došlo je do greške prilikom slanja linearnih ocena"_s);
    EXPECT_TRUE(told.contains(common::ereports::SendTexts().nothingSent)) << told.toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EILOHF}"_s), QStringList{u"0"_s});
}

TEST_P(ScoreReportTest, CalvingsThatCannotBeReadFailThePrintAndSendNothing)
{
    // A cow's first calving unread would print blank and go to the central table without its date.
    exec(u"ALTER TABLE {Promene} RENAME COLUMN PARITET TO NEDOSTUPNA"_s);
    // Built directly because render expects a completed run, and this one has to fail. The outcome
    // is kept until the column has its name again.
    krave::linear::ScoreReport print(*session, scoreReportProfile(LinearScheme::Holstein), values, u"2024-07-01-080808"_s);
    report::testing::CheckedPages text;
    print.controller().setFixedOutput(&text);
    const report::ReportOutcome outcome = print.controller().run(print.request());
    exec(u"ALTER TABLE {Promene} RENAME COLUMN NEDOSTUPNA TO PARITET"_s);
    // Unlike a refused send, unread calvings stop the print itself, and the controller reports the
    // rows as the cause.
    EXPECT_EQ(outcome, report::ReportOutcome::Failed);
    EXPECT_EQ(print.controller().failure(), report::ReportFailure::Rows);
    // Only the start is compared, since what follows the sentence may depend on the engine.
    EXPECT_TRUE(print.controller().errorString().startsWith(
        u"Teljenja grla RS100 nisu pročitana, pa ispis nije završen i ništa nije poslato u GOO."_s))
        << print.controller().errorString().toStdString();
    EXPECT_FALSE(print.sent());
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EILOHF}"_s), QStringList{u"0"_s});
}

TEST_P(ScoreReportTest, AnEmptyPeriodFilesNoRowButNamesItsCode)
{
    // A period of one day long before the herd's evaluations, so no cow qualifies.
    values.from = values.to = core::dayNumber(2020, 1, 1);
    bool sent = false;
    QString code;
    const QString out = render(LinearScheme::Holstein, u"2024-07-01-121212"_s, &sent, &code);
    // Having nothing to file counts as a successful send, and the code stays as given.
    EXPECT_TRUE(sent);
    EXPECT_EQ(code, u"2024-07-01-121212"_s);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {EILOHF}"_s), QStringList{u"0"_s});
    EXPECT_EQ(krave::linear::scoreReportMessage(scoreReportProfile(LinearScheme::Holstein), code, sent),
              u"Uspešno su poslate linearne ocene HF pod oznakom: 2024-07-01-121212"_s);
    // An empty code is the third case of the message, beside a sent code and the "." of a refusal:
    // the print was never meant for the centre.
    EXPECT_EQ(krave::linear::scoreReportMessage(scoreReportProfile(LinearScheme::Holstein), QString(), false),
              u"Ovaj ispis nije poslat u GOO nema kod i ne moze se overiti!"_s);
}

TEST_P(ScoreReportTest, TheOwnersReportsSplitByTheBreedsFirstLetterInLatin)
{
    using krave::linear::ownerScoreReportProfile;
    // A second owner at the same place, so that only the owner can separate RS700 from the first
    // owner's cows.
    herd.owner(u"0002"_s, u"Jović Ana"_s, u"P1"_s);
    herd.animal(u"RS600"_s, u"0001"_s, [](krave::GRLA &g) {
        g.RASA = u"sim"_s;   // a lower-case "s" is Simmental too
        g.DATUMLO = core::dayNumber(2024, 6, 9);
        g.DATUM_T = core::dayNumber(2023, 9, 9);
    });
    herd.animal(u"RS700"_s, u"0002"_s, [](krave::GRLA &g) {   // another owner's
        g.RASA = u"HF"_s;
        g.DATUMLO = core::dayNumber(2024, 6, 9);
    });
    // The animal's own date, 2 February, is set apart from her recorded first calving on 1 March.
    // The page thereby shows which of the two the owner's report reads.
    exec(u"UPDATE {GRLA} SET LINKLASA = 'VG', UGLATOST = 6, DATUM_T = :t WHERE IDG = 'RS100'"_s,
         {{u"t"_s, core::dayNumber(2024, 2, 2)}});
    values.owner = u"0001"_s;
    const QString hf = render(ownerScoreReportProfile(LinearScheme::Holstein));
    for (const char *id : {"RS100", "RS200", "RS500"})   // HF, RHF and Brown Swiss: every breed but "S"
        EXPECT_TRUE(hf.contains(QLatin1String(id))) << id;
    // RS600 is left out by her breed, RS700 by her owner.
    EXPECT_FALSE(hf.contains(u"RS600"_s));
    EXPECT_FALSE(hf.contains(u"RS700"_s));
    EXPECT_TRUE(hf.contains(u"LINEARNA OCENA PRVOTELKI HF RASE"_s));
    EXPECT_TRUE(hf.contains(u"Linija leđa"_s));
    EXPECT_TRUE(hf.contains(u"KLASA PRVOTELKE"_s));
    EXPECT_TRUE(hf.contains(u"VG"_s));
    EXPECT_TRUE(hf.contains(u"02/02/24"_s));    // the animal's own calving date, not the first calving's
    EXPECT_FALSE(hf.contains(u"01/03/24"_s));
    EXPECT_TRUE(hf.contains(u"GLAVNA ODGAJIVAČKA SLUŽBA"_s));
    // The office report has its title in Cyrillic. Its absence shows that the owner's report does
    // not borrow that heading.
    EXPECT_FALSE(hf.contains(u"ЛИНЕАРНА"_s));
    report::testing::expectMatchesGolden(hf, QStringLiteral(HERDBOOK_TEST_DATA "/owner_holstein_scores.txt"));
    // Only the profile changes between the two reports, so the same owner's cows are divided
    // between them by breed alone.
    const QString sim = render(ownerScoreReportProfile(LinearScheme::Simmental));
    report::testing::expectMatchesGolden(sim, QStringLiteral(HERDBOOK_TEST_DATA "/owner_simmental_scores.txt"));
    EXPECT_TRUE(sim.contains(u"RS600"_s));
    EXPECT_FALSE(sim.contains(u"RS100"_s));
    EXPECT_TRUE(sim.contains(u"09/09/23"_s));
}

// Runs every test above once for each value that KRAVE_ENGINES supplies.
INSTANTIATE_TEST_SUITE_P(Engines, ScoreReportTest, KRAVE_ENGINES);

} // namespace
