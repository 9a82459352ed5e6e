// The commission records of an order compared whole with their renderings:
// the sows' class counts (exact texts: "Ia " counts, "ia" does not, a sow
// without a litter in none), parity 1 to 8 and more, the averages per
// litter; the gilts' scores 5 to 1 (4.5 in none); the boars' three lines and
// their farrowing period; a list's query narrowing the lines.

#include "showfixture.h"

#include "checkedpages.h"
#include "reportgolden.h"

#include "svinje/shows/commissionrecords.h"
#include "svinje/shows/windows.h"

#include "platform/core/clock.h"
#include "platform/report/viewreport.h"

namespace svinje_shows_test {
namespace {

// Most tests here fill the line tables directly instead of through the intake, so a record is
// checked apart from how its lines are computed. The order's records take their order from the
// session's KZNAL record, which has to be set before the print is made.
class CommissionRecords : public ShowFixture
{
protected:
    void SetUp() override
    {
        ShowFixture::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone. Without this
        // check the lines below would go on to use a state and a session that may not have been
        // set up.
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Požarevac"_s);
        state->setSetting(u"ADRESA"_s, u"Moravska 1"_s);
        state->setSetting(u"MESTO"_s, u"Požarevac"_s);
        exec(u"UPDATE {VLASNICI} SET ADRESA = 'Selo 5'"_s);
    }

    // The members are set on the copy after order() has stored the row, so they reach the
    // session's record but not the KZNAL table. Tests of an organisation's records, which run over
    // many orders, write the members to the table instead.
    svinje::KZNAL current(const QString &type)
    {
        svinje::KZNAL o = order(type);
        o.CLAN1 = u"Petar Petrović"_s;
        o.CLAN2 = u"Jovan Jovanović"_s;
        o.CLAN3 = u"Ana Anić"_s;
        session->record<svinje::KZNAL>() = o;
        return o;
    }

    // Takes over the print, runs it into text pages and checks three things: that it completed,
    // that the pages report no layout faults, and that the text equals the stored rendering. These
    // are EXPECT checks, so one run can report more than one of them.
    void expectPrint(std::unique_ptr<report::ViewReport> print, const QString &file)
    {
        SpacedPages text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed) << file.toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << file.toStdString() << '\n' << text.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + file);
    }
};

TEST_P(CommissionRecords, TheSowsRecordCountsClassesAndParity)
{
    current(u"Krmače"_s);
    struct Sow { const char *tattoo; int litters; const char *klass; };
    // The rows cover the edges of the counts: "Ia " with a trailing space beside "ia" in small
    // letters, 9 litters for the last parity group, and a sow with class II but no litter, who
    // belongs to no class count.
    const Sow sows[] = {{"1", 1, "E"}, {"2", 1, "Ia "}, {"3", 2, "ia"}, {"4", 9, "VK"}, {"5", 0, "II"}};
    int n = 0;
    // Sums grow with the litters so that the averages per litter are easy to follow: 9 litters
    // give 90 live and 81 weaned, thus 10 and 9 per litter. The sow without a litter has 0 in
    // both, and her average is stored as 0 too.
    for (const Sow &s : sows)
        exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, HBRB, IDBROJ, DATUM_R, "
             "DATUM_PP, BROJ_LEGALA, UK_ZIVO, UK_MRTVO, UK_ZAL, PROS_ZIVO, PROS_ZAL, OCENA_EXT, KLASA) VALUES (2024, 0, "
             "'Krmače', 'LANDRAS', '0001', :n, :tattoo, 'HB:1', 'RS1', 80000, 81000, :litters, :alive, 1, :weaned, "
             ":avg, 9.5, 4, :class)"_s,
             {{u"n"_s, ++n}, {u"tattoo"_s, QString::fromLatin1(s.tattoo)}, {u"litters"_s, s.litters},
              {u"alive"_s, 10 * s.litters}, {u"weaned"_s, 9 * s.litters}, {u"avg"_s, s.litters ? 10.0 : 0.0},
              {u"class"_s, QString::fromLatin1(s.klass)}});
    // The renderings are compared whole, so the time of printing has to be fixed. The clock is a
    // local object that is registered by its address, which is why the current clock is reset
    // before the test returns.
    core::FixedClock clock(QDateTime(QDate(2024, 3, 20), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    expectPrint(svinje::sowsRecord(*session, QString()), u"kz_krmace.txt"_s);
    // The query names its column with the prefix of the sows' lines and keeps sows 1 and 2, so
    // this print has its own stored rendering.
    expectPrint(svinje::sowsRecord(*session, u"KZSK:BROJ_LEGALA = 1"_s), u"kz_krmace_upit.txt"_s);
    core::Clock::setCurrent(nullptr);
}

TEST_P(CommissionRecords, TheGiltsRecordCountsWholeScores)
{
    current(u"Nazimice"_s);
    int n = 0;
    // Whole scores alone are counted: 5 twice and 3 once. The 4.5 is neither rounded to 5 nor cut
    // to 4, and 0 lies below the lowest group, so those two gilts are printed but counted nowhere.
    for (double score : {5.0, 4.5, 0.0, 3.0, 5.0})
        exec(u"INSERT INTO {KZSTA_NZ} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, FARMA, DATUM_R, "
             "BROJ_SISA, OCENA_EXT, DATUM_PP, TETOVIR_NER) VALUES (2024, 0, 'Nazimice', 'LANDRAS', '0001', :n, :tattoo, "
             "'RS2', '012', 81000, 14, :score, 81100, '200')"_s,
             {{u"n"_s, ++n}, {u"tattoo"_s, QString::number(n)}, {u"score"_s, score}});
    expectPrint(svinje::giltsRecord(*session, QString()), u"kz_nazimice.txt"_s);
}

TEST_P(CommissionRecords, TheBoarsRecordTakesThreeLinesAndItsPeriod)
{
    current(u"Nerastovi"_s);
    // One stored line gives three printed ones, for the sows (_K), the gilts (_N) and both
    // together (_UK). The figures agree with each other: 4 of 6 matings farrowed is 66.67, 39 live
    // in 4 litters is 9.75 and 43 in all is 10.75.
    exec(u"INSERT INTO {KZSTA_N} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, HBRB, BROJ_DOZVOLE, "
         "DATUM_R, OSEM_K, OSEM_N, OSEM_UK, OPRAS_K, OPRAS_N, OPRAS_UK, PROC_K, PROC_N, PROC_UK, ZIVO_K, ZIVO_N, "
         "ZIVO_UK, MRTVO_K, MRTVO_N, MRTVO_UK, UK_K, UK_N, UK_UK, LZIVO_K, LZIVO_N, LZIVO_UK, LMRTVO_K, LMRTVO_N, "
         "LMRTVO_UK, LUK_K, LUK_N, LUK_UK, OCENA_EXT, POREKLO, PLODNOST, KLASA) VALUES (2024, 0, 'Nerastovi', "
         "'LANDRAS', '0001', 1, '200', 'RS3', 'HB:123', 'D-17', 80000, 4, 2, 6, 3, 1, 4, 75, 50, 66.67, 30, 9, 39, "
         "3, 1, 4, 33, 10, 43, 10, 9, 9.75, 1, 1, 1, 11, 10, 10.75, 4, 3, 5, 'E')"_s);
    expectPrint(svinje::boarsRecord(*session, QString()), u"kz_nerastovi.txt"_s);
    // The record leaves its farrowing period in the shared application state, starting on 1
    // October of the year before the show. The check has to come after the print.
    EXPECT_EQ(ui::AppState::instance().period().from, core::dayNumber(2023, 10, 1));
}

// The progress window of an order's record is titled "Report SVINJE",
// whichever category's lines it prints.
TEST_P(CommissionRecords, AnOrdersRecordTitlesItsProgressAfterThePigs)
{
    current(u"Krmače"_s);
    // The prints are made but not run, so the title has to be set when a record is built. The
    // sows' order stays in hand for all three.
    for (auto make : {&svinje::sowsRecord, &svinje::giltsRecord, &svinje::boarsRecord})
        EXPECT_EQ(make(*session, QString())->controller().progressTitle(), u"Report SVINJE"_s);
}

TEST_P(CommissionRecords, AnOrganisationsRecordsRunOverItsOwnersOrders)
{
    // Owners are inserted out of order, so the sequence in the record cannot come from the order
    // of insertion. Each has a member and a code of his own (0002 gets 02), so a heading that
    // belongs to another owner would show in the comparison.
    for (const char *owner : {"0002", "0001", "0003"}) {
        svinje::KZNAL o = order(u"Krmače"_s, QString::fromLatin1(owner));
        exec(u"UPDATE {KZNAL} SET CLAN1 = :member WHERE SH_VLASNIKA = :owner"_s,
             {{u"member"_s, u"Član "_s + o.SH_VLASNIKA}, {u"owner"_s, o.SH_VLASNIKA}});
        exec(u"UPDATE {VLASNICI} SET SIFRA = :code WHERE SH_VLASNIKA = :owner"_s,
             {{u"code"_s, o.SH_VLASNIKA.right(2)}, {u"owner"_s, o.SH_VLASNIKA}});
        // SH_SLUZBE is 6 on these lines while the record is asked for organisation 5. Other tests
        // here print lines for organisation 5 without setting that column at all, so it is not
        // what ties a line to the organisation.
        for (int n = 1; n <= 2; ++n)
            exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, BROJ_LEGALA, "
                 "UK_ZIVO, KLASA, SH_SLUZBE) VALUES (2024, 0, 'Krmače', 'LANDRAS', :owner, :n, :tattoo, :id, :n, 10, "
                 ":class, 6)"_s,
                 {{u"owner"_s, o.SH_VLASNIKA}, {u"n"_s, n}, {u"tattoo"_s, QString::number(n)},
                  {u"id"_s, u"RS"_s + o.SH_VLASNIKA + QString::number(n)}, {u"class"_s, n == 1 ? u"E"_s : u"I"_s}});
        order(u"Nazimice"_s, o.SH_VLASNIKA);
        exec(u"INSERT INTO {KZSTA_NZ} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, OCENA_EXT) "
             "VALUES (2024, 0, 'Nazimice', 'LANDRAS', :owner, 1, '9', :id, 4)"_s,
             {{u"owner"_s, o.SH_VLASNIKA}, {u"id"_s, u"RS"_s + o.SH_VLASNIKA + u"9"_s}});
    }
    // The identity equals the one on owner 0001's gilt line, "RS" + "0001" + "9", so that line has
    // a pig behind it. The gilt lines of the other two owners have none and are part of the print
    // all the same.
    pig(u"0001"_s, u"9"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.ID = u"RS00019"_s; p.SI = 112; });
    expectPrint(svinje::sowsRecordOfOrganisation(*session, 5, 2024, QString()), u"kz_krmace_roo.txt"_s);
    expectPrint(svinje::giltsRecordOfOrganisation(*session, 5, 2024, QString()), u"kz_nazimice_roo.txt"_s);
    // The boars': the licence over the breed, the owner's code and the show's
    // day, the period up to the day of the order in hand.
    for (const char *owner : {"0002", "0001"}) {
        const svinje::KZNAL o = order(u"Nerastovi"_s, QString::fromLatin1(owner));
        // The category in the condition keeps the members of the same owner's sow and gilt orders
        // as they are. The session's record is replaced on each pass, so the boars' order of owner
        // 0001, the last one, is in hand when the record prints.
        exec(u"UPDATE {KZNAL} SET CLAN2 = :member WHERE SH_VLASNIKA = :owner AND TIP = 'Nerastovi'"_s,
             {{u"member"_s, u"Član N"_s + o.SH_VLASNIKA}, {u"owner"_s, o.SH_VLASNIKA}});
        exec(u"INSERT INTO {KZSTA_N} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, HBRB, BROJ_DOZVOLE, "
             "OSEM_K, OSEM_N, OSEM_UK, OCENA_EXT, KLASA) VALUES (2024, 0, 'Nerastovi', 'LANDRAS', :owner, 1, '300', :id, "
             "'HB:9', :licence, 4, 2, 6, 4.5, 'I')"_s,
             {{u"owner"_s, o.SH_VLASNIKA}, {u"id"_s, u"RS"_s + o.SH_VLASNIKA + u"300"_s},
              {u"licence"_s, u"D-"_s + o.SH_VLASNIKA}});
        session->record<svinje::KZNAL>() = o;
    }
    expectPrint(svinje::boarsRecordOfOrganisation(*session, 5, 2024, QString()), u"kz_nerastovi_roo.txt"_s);
    EXPECT_EQ(ui::AppState::instance().period().from, core::dayNumber(2023, 10, 1));
}

// An organisation's boars' period starts from the order in hand and ends on
// the day of the order of the page's first line; a record without a line
// prints no summary, the order's or the organisation's.
TEST_P(CommissionRecords, AnOrganisationsBoarsPeriodEndsOnItsLinesOrderAndNoLineHasNoSummary)
{
    const auto printed = [](std::unique_ptr<report::ViewReport> print) {
        SpacedPages text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Completed);
        return text.text();
    };
    svinje::KZNAL o = order(u"Nerastovi"_s);
    exec(u"INSERT INTO {KZSTA_N} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ) "
         "VALUES (2024, 0, 'Nerastovi', 'LANDRAS', '0001', 1, '300', 'RS0001300')"_s);
    // The date is changed on the order in hand alone; its row in the table keeps 15 March 2024.
    // The two ends of the period can then be told apart: 1 June 2023 gives a start on 1 October
    // 2022, and the row gives the end.
    o.DATUM = day(2023, 6, 1);
    session->record<svinje::KZNAL>() = o;
    const QString boars = printed(svinje::boarsRecordOfOrganisation(*session, 5, 2024, QString()));
    EXPECT_TRUE(boars.contains(u"за период прашења од 01.10.2022 до 15.03.2024 године."_s)) << boars.toStdString();
    EXPECT_TRUE(boars.contains(u"Комисија у стаставу:"_s));

    // Organisation 6 has no lines in this test. Its records must still complete, without the
    // commission's summary, which would otherwise stand under an empty list.
    for (auto make : {&svinje::sowsRecordOfOrganisation, &svinje::giltsRecordOfOrganisation,
                      &svinje::boarsRecordOfOrganisation}) {
        // Their window is titled after the pigs, as the orders' records'.
        EXPECT_EQ(make(*session, 6, 2024, QString())->controller().progressTitle(), u"Report SVINJE"_s);
        const QString none = printed(make(*session, 6, 2024, QString()));
        EXPECT_FALSE(none.contains(u"Комисија у"_s)) << none.toStdString();
    }
    // The same is checked for single orders. The boars are left out because their table still
    // holds the line inserted above.
    for (const char *type : {"Krmače", "Nazimice"}) {
        current(QString::fromUtf8(type));
        const QString none = printed(QString::fromUtf8(type) == u"Krmače"_s ? svinje::sowsRecord(*session, QString())
                                                                            : svinje::giltsRecord(*session, QString()));
        EXPECT_FALSE(none.contains(u"Комисија у"_s)) << type << none.toStdString();
    }
}

// An owner that cannot be read ends the order's record at its first line,
// saying what was not read and what to do, then the engine's words: no record
// prints with a blank heading.
TEST_P(CommissionRecords, ARecordWhoseHeadingCannotBeReadFails)
{
    // Checks a print that has to fail: the message starts with what was not read and the advice to
    // try again, and the engine's own words follow from the second line on. One row read means
    // that the print stopped at its first line and did not go through the rest.
    const auto expectFailed = [](std::unique_ptr<report::ViewReport> print, const QString &what, const char *which) {
        SpacedPages text;
        EXPECT_EQ(print->runTo(text, print->request()), report::ReportOutcome::Failed) << which;
        const QString told = print->controller().errorString();
        EXPECT_TRUE(told.startsWith(what + u", pa komisijski zapisnik nije odštampan. Pokušajte ponovo"_s))
            << which << ": " << told.toStdString();
        EXPECT_TRUE(told.section(u'\n', 1).contains(u"# "_s)) << which << ": " << told.toStdString();
        EXPECT_EQ(print->controller().rowsRead(), 1) << which;
    };
    current(u"Krmače"_s);
    // A line is needed for the failure to show at all, since the heading is read when the first
    // line is reached. Dropping the towns' table then makes reading the owner fail, while the
    // lines and the order can still be read.
    exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, BROJ_LEGALA) "
         "VALUES (2024, 0, 'Krmače', 'LANDRAS', '0001', 1, '1', 'RS00011', 1)"_s);
    exec(u"DROP TABLE {MESTA}"_s);
    expectFailed(svinje::sowsRecord(*session, QString()), u"Vlasnik nije pročitan"_s, "the order's sows");
    exec(u"DELETE FROM {KZSTA_K}"_s);
    exec(u"INSERT INTO {KZSTA_N} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ) "
         "VALUES (2024, 0, 'Nerastovi', 'LANDRAS', '0001', 1, '300', 'RS0001300')"_s);
    current(u"Nerastovi"_s);
    expectFailed(svinje::boarsRecord(*session, QString()), u"Vlasnik nije pročitan"_s, "the order's boars");
}

// Values as long as a herd-book writes them (a breed of two words, a
// nine-letter identity, three-letter classes, three-digit counts) stand whole
// in their columns of every record, the order's and the organisation's.
TEST_P(CommissionRecords, LongValuesStandWholeInTheirColumns)
{
    // The long breed goes both to the table row and to the order in hand, because each category is
    // printed twice: as the order's record, which uses the session's copy, and as the
    // organisation's, which runs over the stored orders.
    const auto orderOf = [&](const QString &type) {
        svinje::KZNAL o = current(type);
        exec(u"UPDATE {KZNAL} SET RASA = 'VELIKI JORKŠIR' WHERE TIP = :type"_s, {{u"type"_s, type}});
        o.RASA = u"VELIKI JORKŠIR"_s;
        session->record<svinje::KZNAL>() = o;
    };
    // The first nine columns and their values are shared by the three inserts and matched by
    // position, so a change in one string needs the same change in the other. The :type inside the
    // values is bound anew by each insert.
    const QString head = u"GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, IDBROJ, DATUM_R, "_s;
    const QString values = u"2024, 0, :type, 'VELIKI JORKŠIR', '0001', 123, '12345', 'RS123456789', 80000, "_s;
    exec(u"UPDATE {VLASNICI} SET SIFRA = '1234'"_s);
    orderOf(u"Nazimice"_s);
    exec(u"INSERT INTO {KZSTA_NZ} ("_s + head + u"DATUM_PP, FARMA, BROJ_SISA, OCENA_EXT, TETOVIR_NER, TETOVIR_O, HBRB_O, KLASA_O, "
         "TETOVIR_M, HBRB_M, KLASA_M, PRIMEDBA) VALUES ("_s + values + u"81000, '012', 16, 4.75, '12345', '12345', "
         "'HB:12345', 'III', '12345', 'RB:12345', 'III', 'dobra')"_s, {{u"type"_s, u"Nazimice"_s}});
    // The pig has the same identity as the gilt's line, so that the data a gilts' record takes
    // from the pig itself is filled in as well.
    pig(u"0001"_s, u"12345"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.ID = u"RS123456789"_s; p.SI = 118; });
    // The absence of page faults covers values that do not fit their columns. Searching for the
    // identity makes sure that the line was printed at all, since a page without lines could have
    // no faults either.
    const auto expectWhole = [](std::unique_ptr<report::ViewReport> print) {
        SpacedPages pages;
        EXPECT_EQ(print->runTo(pages, print->request()), report::ReportOutcome::Completed);
        EXPECT_TRUE(pages.faults.isEmpty()) << print->definition().name.toStdString() << '\n'
                                            << pages.faults.join(u'\n').toStdString();
        EXPECT_TRUE(pages.text().contains(u"RS123456789"_s)) << pages.text().toStdString();
    };
    expectWhole(svinje::giltsRecord(*session, QString()));
    expectWhole(svinje::giltsRecordOfOrganisation(*session, 5, 2024, QString()));
    // The order in hand has to follow the category: each block first makes its order and then adds
    // one line with wide values in that category's own table.
    orderOf(u"Krmače"_s);
    exec(u"INSERT INTO {KZSTA_K} ("_s + head + u"DATUM_PP, HBRB, BROJ_LEGALA, UK_ZIVO, UK_MRTVO, UK_ZAL, PROS_ZIVO, PROS_ZAL, "
         "OCENA_EXT, TETOVIR_O, HBRB_O, KLASA_O, TETOVIR_M, HBRB_M, KLASA_M, PRIMEDBA, KLASA) VALUES ("_s + values +
         u"81000, 'HB:12345', 12, 148, 12, 131, 12.33, 10.92, 4.75, '12345', 'HB:12345', 'III', '12345', 'RB:12345', "
         "'III', 'dobra', 'III')"_s, {{u"type"_s, u"Krmače"_s}});
    expectWhole(svinje::sowsRecord(*session, QString()));
    expectWhole(svinje::sowsRecordOfOrganisation(*session, 5, 2024, QString()));
    orderOf(u"Nerastovi"_s);
    exec(u"INSERT INTO {KZSTA_N} ("_s + head + u"HBRB, BROJ_DOZVOLE, OSEM_K, OSEM_N, OSEM_UK, OPRAS_K, OPRAS_N, "
         "OPRAS_UK, PROC_K, PROC_N, PROC_UK, ZIVO_K, ZIVO_N, ZIVO_UK, MRTVO_K, MRTVO_N, MRTVO_UK, UK_K, UK_N, UK_UK, "
         "LZIVO_K, LZIVO_N, LZIVO_UK, LMRTVO_K, LMRTVO_N, LMRTVO_UK, LUK_K, LUK_N, LUK_UK, OCENA_EXT, POREKLO, "
         "PLODNOST, KLASA) VALUES ("_s + values + u"'HB:12345', 'D-1234/24', 120, 35, 155, 100, 30, 130, 83.33, "
         "85.71, 83.87, 1230, 350, 1580, 101, 32, 133, 1331, 382, 1713, 12.3, 11.67, 12.15, 1.01, 1.07, 1.02, "
         "13.31, 12.73, 13.18, 4.75, 4.5, 4.25, 'III')"_s, {{u"type"_s, u"Nerastovi"_s}});
    expectWhole(svinje::boarsRecord(*session, QString()));
    expectWhole(svinje::boarsRecordOfOrganisation(*session, 5, 2024, QString()));
}

// The widest values the sows' record's lines get (an identity of 18
// characters, a tattoo of 9, the herd-book texts of 10 the intake writes)
// stand whole and apart from the next column's, within the page; a long one
// in smaller letters.
TEST_P(CommissionRecords, TheSowsRecordsWidestValuesStandWholeAndApart)
{
    current(u"Krmače"_s);
    const QString id = u"RS1234567890123456"_s, herdBook = u"HB:1234567"_s;
    // The lengths are asserted first because the test is about them: a shorter literal would still
    // pass the checks below but no longer try the full column width.
    ASSERT_EQ(id.size(), 18);
    ASSERT_EQ(herdBook.size(), 10);
    exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, HBRB, IDBROJ, DATUM_R, "
         "DATUM_PP, BROJ_LEGALA, UK_ZIVO, UK_MRTVO, UK_ZAL, PROS_ZIVO, PROS_ZAL, OCENA_EXT, TETOVIR_O, HBRB_O, KLASA_O, "
         "TETOVIR_M, HBRB_M, KLASA_M, PRIMEDBA, KLASA) VALUES (2024, 0, 'Krmače', 'LANDRAS', '0001', 999, '123456789', "
         ":hb, :id, 80000, 81000, 99, 999, 999, 999, 99.99, 99.99, 9.99, '123456789', :hb, 'III', '123456789', :hb, "
         "'III', 'dobra', 'III')"_s,
         {{u"hb"_s, herdBook}, {u"id"_s, id}});
    const auto print = svinje::sowsRecord(*session, QString());
    SpacedPages pages;
    ASSERT_EQ(print->runTo(pages, print->request()), report::ReportOutcome::Completed);
    EXPECT_TRUE(pages.faults.isEmpty()) << pages.faults.join(u'\n').toStdString();
    const QString text = pages.text();
    // The neighbouring columns are searched as one piece with their separators, so a value that is
    // cut or runs into the next one fails. The herd-book text must occur three times: for the sow,
    // her father and her mother.
    EXPECT_TRUE(text.contains(u"| 123456789 | "_s + herdBook + u" | "_s + id + u" | "_s)) << text.toStdString();
    EXPECT_EQ(text.count(herdBook), 3) << text.toStdString();
}

TEST_P(CommissionRecords, TheOrdersOfTheYearPrintWithTheirTotal)
{
    order(u"Krmače"_s);
    order(u"Nerastovi"_s, u"0003"_s);
    // The totals are set by owner alone, so these updates have to come before the 2023 order of
    // owner 0001 is inserted; after it they would overwrite its 9 with 12.
    exec(u"UPDATE {KZNAL} SET UKUPNO = 12 WHERE SH_VLASNIKA = '0001'"_s);
    exec(u"UPDATE {KZNAL} SET UKUPNO = 3 WHERE SH_VLASNIKA = '0003'"_s);
    // An order of another year with a total of its own: the print for 2024 adds 12 + 3 = 15, and
    // 24 would mean that the year was not respected.
    exec(u"INSERT INTO {KZNAL} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, UKUPNO) "
         "VALUES (2023, 0, 'Krmače', 'LANDRAS', '0001', 9)"_s);
    core::FixedClock clock(QDateTime(QDate(2024, 3, 20), QTime(9, 30)));
    core::Clock::setCurrent(&clock);
    expectPrint(svinje::ordersPrint(*session, 2024, QString()), u"nalozi.txt"_s);
    // The query leaves the boars' order of owner 0003, with a total of 3. It compares in capitals,
    // so the category is written that way in the condition although it is stored as Nerastovi.
    expectPrint(svinje::ordersPrint(*session, 2024, u"UPPER(KZN:TIP) = 'NERASTOVI'"_s), u"nalozi_upit.txt"_s);
    core::Clock::setCurrent(nullptr);
}

INSTANTIATE_TEST_SUITE_P(Engines, CommissionRecords, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
