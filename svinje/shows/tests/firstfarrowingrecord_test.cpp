// The first-farrowing sows' commission record on every engine: printed whole
// for the list's owner, a sow whose first litter is before the period read but
// not printed (her period's litters in the totals), another office's owner
// left out, no record without an owner; the running numbers written into the
// latest show slots that have none, once, after a completed print only.

#include "showfixture.h"

#include "checkedpages.h"
#include "reportgolden.h"

#include "svinje/shows/firstfarrowingrecord.h"

#include "svinje/registration/firstfarrowings.h"

#include "common/shows/commissionprint.h"

#include "platform/report/page.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"

namespace svinje_shows_test {
namespace {

class FirstFarrowingRecord : public ShowFixture
{
protected:
    void SetUp() override
    {
        ShowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state->setSetting(u"NAZIVFIRME"_s, u"OOO Požarevac"_s);
        // 0001: sow 1 first farrowed in the period with a later litter, her
        // latest slot (3) without a number; sow 2 too, her slot 2 numbered
        // already; sow 3's first litter before the period, her second in it.
        pig(u"0001"_s, u"1"_s, u"Ž"_s, [](svinje::SVINJE &p) {
            p.KLASA = u"E"_s;
            p.GOD1 = 2022;
            p.GOD3 = 2023;
            p.OTAC = u"9"_s;
            p.HB = u"HB-1"_s;
        });
        litter(u"0001"_s, u"1"_s, day(2024, 1, 1), [](svinje::SPRAS &l) {
            l.LEGLO = 1;
            l.DATUMZ = day(2024, 2, 1);
            l.KOMZ = 9;
        });
        litter(u"0001"_s, u"1"_s, day(2024, 6, 30), [](svinje::SPRAS &l) { l.LEGLO = 2; });
        pig(u"0001"_s, u"2"_s, u"Ž"_s, [](svinje::SVINJE &p) {
            p.KLASA = u"Ia"_s;
            p.GOD2 = 2023;
            p.RBSMOTRA2 = 17;
        });
        litter(u"0001"_s, u"2"_s, day(2024, 3, 3), [](svinje::SPRAS &l) { l.LEGLO = 1; });
        pig(u"0001"_s, u"3"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.GOD1 = 2023; });
        litter(u"0001"_s, u"3"_s, day(2023, 6, 1), [](svinje::SPRAS &l) { l.LEGLO = 1; });
        litter(u"0001"_s, u"3"_s, day(2024, 2, 2), [](svinje::SPRAS &l) { l.ZIVIH = 12; });
        pig(u"0001"_s, u"9"_s, u"M"_s, [](svinje::SVINJE &p) {
            p.HB = u"HB-9"_s;
            p.RB = u"RB-9"_s;
            p.SI = 111.5;
            p.KLASA = u"I"_s;
        });
        pig(u"0003"_s, u"1"_s);   // another office
        litter(u"0003"_s, u"1"_s, day(2024, 1, 1), [](svinje::SPRAS &l) { l.LEGLO = 1; });

        io.chooseOutput = [this]() -> std::optional<report::OutputChoice> {
            if (cancelOutput)
                return std::nullopt;
            return report::OutputChoice{};
        };
        io.runPass = [](report::ReportController &controller, report::ReportRequest &request) {
            return controller.run(request);
        };
        io.deliver = [](const report::PageCollector &, const report::OutputChoice &) { return true; };
        common::shows::setCommissionPrintIo(&io);
    }

    void TearDown() override
    {
        common::shows::setCommissionPrintIo(nullptr);
        ShowFixture::TearDown();
    }

    svinje::FirstFarrowingRecordChoice choice() const
    {
        return {day(2024, 1, 1), day(2024, 6, 30), 5, u"0001"_s, kShowDay, false, QString()};
    }

    // The list of owner 0001's sows of office 5 first farrowed in the first half of 2024.
    void listOwnersFirstFarrowings()
    {
        svinje::setFirstFarrowingSelection(5, u"0001"_s);
        ui::Period p = state->period();
        p.from = day(2024, 1, 1);
        p.to = day(2024, 6, 30);
        state->setPeriod(p);
    }

    QStringList showSlots()
    {
        return values(u"SELECT TETOVIR, RBSMOTRA1, RBSMOTRA2, RBSMOTRA3 FROM {SVINJE} WHERE SH_VLASNIKA = '0001' "
                      "AND POL <> 'M' ORDER BY TETOVIR"_s);
    }

    common::shows::CommissionPrintIo io;
    bool cancelOutput = false;
};

TEST_P(FirstFarrowingRecord, TheRecordPrintsTheSowsFirstFarrowedInThePeriodByOwner)
{
    auto numbers = std::make_shared<QList<svinje::SlotNumber>>();
    const auto print = svinje::firstFarrowingRecord(*session, choice(), numbers);
    SpacedPages text;
    print->runTo(text, print->request());
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
    report::testing::expectMatchesGolden(text.text(), QStringLiteral(HERDBOOK_TEST_DATA "/komisijski_prvopras.txt"));
    ASSERT_EQ(numbers->size(), 1);
    EXPECT_EQ(numbers->first().id, u"RS00011"_s);
    EXPECT_EQ(numbers->first().slot, 3);
    EXPECT_EQ(numbers->first().number, 1);
}

TEST_P(FirstFarrowingRecord, TheSlotsAreNumberedOnceAndOnlyAfterACompletedPrint)
{
    listOwnersFirstFarrowings();
    const QStringList before{u"1|0|0|0"_s, u"2|0|17|0"_s, u"3|0|0|0"_s};
    cancelOutput = true;
    EXPECT_EQ(callWindow(u"KomisijskiPrvoPras"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_EQ(showSlots(), before);
    cancelOutput = false;
    EXPECT_EQ(callWindow(u"KomisijskiPrvoPras"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    const QStringList after{u"1|0|0|1"_s, u"2|0|17|0"_s, u"3|0|0|0"_s};
    EXPECT_EQ(showSlots(), after);
    // A second run finds every printed sow's slot numbered.
    exec(u"UPDATE {SVINJE} SET KLASA = 'II' WHERE TETOVIR = '1'"_s);
    EXPECT_EQ(callWindow(u"KomisijskiPrvoPras"_s, ui::RequestCode::None), ui::ResponseCode::Completed);
    EXPECT_EQ(showSlots(), after);
}

// The list's query narrows the record to the sows it keeps: one on the
// litters' fields (the list's own rows) to the sows of the litters it keeps,
// one on the sow's fields straight on the record's sows; the others are not
// read, so neither printed nor counted.
TEST_P(FirstFarrowingRecord, TheListsQueryNarrowsTheRecordToItsSows)
{
    const struct
    {
        QString query;
        QStringList rows;      // the detail lines: running number, tattoo
        QString sowsLitters;   // the closing's "krmača", "legala" (none: no sow read)
        int numbered;          // slots numbered
    } cases[] = {
        {u"UPPER(SPR:TETOVIRM) = '2'"_s, {u"1 | 2"_s}, u"1 | 1"_s, 0},
        {u"UPPER(SPR:TETOVIRM) = '1' AND UPPER(SPR:LEGLO) = 1"_s, {u"1 | 1"_s}, u"1 | 2"_s, 1},
        {u"UPPER(SVI:KLASA) = 'IA'"_s, {u"1 | 2"_s}, u"1 | 1"_s, 0},
        {u"UPPER(SPR:TETOVIRM) = '7'"_s, {}, QString(), 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.query.toStdString());
        svinje::FirstFarrowingRecordChoice narrowed = choice();
        narrowed.query = c.query;
        auto numbers = std::make_shared<QList<svinje::SlotNumber>>();
        const auto print = svinje::firstFarrowingRecord(*session, narrowed, numbers);
        SpacedPages text;
        const report::ReportOutcome outcome = print->runTo(text, print->request());
        ASSERT_EQ(outcome, report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(u'\n').toStdString();
        // The detail lines stand between the column numbers and the closing.
        const QStringList lines = text.text().split(u'\n');
        QStringList rows;
        bool inDetail = false;
        for (const QString &line : lines) {
            const QString body = line.section(u" | "_s, 1);
            if (body.startsWith(u"REZULTATI"_s))
                inDetail = false;
            if (inDetail && !body.isEmpty())
                rows << body.section(u" | "_s, 0, 1);
            if (body.startsWith(u"1 | 2 | 3 | 4"_s))
                inDetail = true;
        }
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(numbers->size(), c.numbered);
        if (c.sowsLitters.isEmpty())
            continue;
        const auto totals = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.contains(u"| E |"_s); });
        ASSERT_NE(totals, lines.end());
        EXPECT_EQ(totals->section(u" | "_s, 7, 8), c.sowsLitters) << totals->toStdString();
    }
}

// A record is one owner's: with no owner chosen in the list's dialog (every
// owner of the office listed) it is not printed, it says how to name one, and
// no slot is numbered; the second owner's sows would otherwise stand under the
// first one's closing, both closings counting them all, and be numbered on
// from the first one's.
TEST_P(FirstFarrowingRecord, WithoutAnOwnerTheRecordIsToldAndNumbersNothing)
{
    pig(u"0002"_s, u"5"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.GOD1 = 2023; });
    litter(u"0002"_s, u"5"_s, day(2024, 2, 1), [](svinje::SPRAS &l) { l.LEGLO = 1; });
    listOwnersFirstFarrowings();
    svinje::setFirstFarrowingSelection(5, QString());
    bool delivered = false;
    io.deliver = [&delivered](const report::PageCollector &, const report::OutputChoice &) { return delivered = true; };
    const QString sowSlots = u"SELECT SH_VLASNIKA, TETOVIR, RBSMOTRA1, RBSMOTRA3 FROM {SVINJE} WHERE POL <> 'M' "
                          "ORDER BY SH_VLASNIKA, TETOVIR"_s;
    const QStringList before = values(sowSlots);
    EXPECT_EQ(callWindow(u"KomisijskiPrvoPras"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_FALSE(delivered);
    EXPECT_EQ(values(sowSlots), before);
    EXPECT_EQ(shown(), QStringList{u"KOMISIJSKI ZAPISNIK: Komisijski zapisnik se štampa za jednog vlasnika. Upišite "
                                   u"vlasnika u dijalogu perioda (\"Vlasnik\") i otvorite spisak prvopraskinja ponovo."_s});
}

// Numbers the database refuses after a completed print are told, what
// happened and what to do before the engine's words; no slot is numbered.
TEST_P(FirstFarrowingRecord, NumbersThatCannotBeWrittenAreTold)
{
    listOwnersFirstFarrowings();
    const QStringList before = showSlots();
    refusePigChanges();
    EXPECT_EQ(callWindow(u"KomisijskiPrvoPras"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_EQ(showSlots(), before);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(toldWithEngineWords(shown().first(), u"Zapisnik je odštampan, ali redni brojevi nisu upisani u "
                                                     "evidenciju grla. Odštampajte zapisnik ponovo."_s))
        << shown().first().toStdString();
}

// Litters that cannot be read end the record at its first sow with what was
// not read and the engine's words: nothing delivered, no slot numbered.
TEST_P(FirstFarrowingRecord, ARecordWhoseLittersCannotBeReadFailsAndNumbersNothing)
{
    listOwnersFirstFarrowings();
    bool delivered = false;
    io.deliver = [&delivered](const report::PageCollector &, const report::OutputChoice &) { return delivered = true; };
    exec(u"DROP TABLE {SPRAS}"_s);
    exec(u"CREATE TABLE {SPRAS} (X INTEGER)"_s);
    const QStringList before = showSlots();
    EXPECT_EQ(callWindow(u"KomisijskiPrvoPras"_s, ui::RequestCode::None), ui::ResponseCode::Cancelled);
    EXPECT_FALSE(delivered);
    EXPECT_EQ(showSlots(), before);
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown().first().contains(u"Ispis nije uspeo: zapisnik nije prikazan, odštampan ni upisan u datoteku."
                                         u"\nLegla krmače 1 nisu pročitana, pa komisijski zapisnik nije odštampan."_s))
        << shown().first().toStdString();
    EXPECT_FALSE(shown().first().section(u'\n', 2).trimmed().isEmpty()) << shown().first().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, FirstFarrowingRecord, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
