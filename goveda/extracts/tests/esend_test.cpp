// Goveda's e-extract: no question without the organisation's permission (no
// row, flag 0), "Ne" sends nothing; "Da" sends the lines as they were printed
// under one mark, two sends in one second take two marks, a failure on the
// fifth row sends none; the closing messages.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/extracts/esend.h"
#include "goveda_dict/tables/OOOSIFRE.h"

#include "platform/core/clock.h"
#include "platform/data/statement.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/messagebox.h"

using namespace Qt::StringLiterals;

namespace {

namespace gx = goveda::extracts;
namespace cx = common::extracts;

// Sets up an organisation, a clock that stands still and six printed lines, so that marks and sent
// rows can be compared as exact text. No permission row is inserted here; a test that needs one
// calls organisation().
class GovedaESendTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        // The same number as IDOOO in organisation(), which ties the permission row to this
        // organisation.
        state->setSetting(u"MATICNIBROJ"_s, u"0812"_s);
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
        state->setSetting(u"GODINA"_s, u"2025"_s);
        // The clock is a member of the fixture and is set by address, so TearDown must take it
        // away again before the fixture is destroyed.
        core::Clock::setCurrent(&clock);
        session = newSession();
        ASSERT_TRUE(session->connect());
        // Six lines leave one after the fifth, which the failure test makes fail. The third is
        // male, so the sent sex is seen to come from the line.
        for (int i = 1; i <= 6; ++i) {
            cx::ExtractLine l;
            l.id = u"RS12345678901"_s + QString::number(i);   // 14 characters
            l.name = u"Grlo "_s + QString::number(i);
            l.number = u"HB-"_s + QString::number(i);
            l.sex = i == 3 ? u"M"_s : u"Z"_s;
            l.breed = u"Simentalska"_s;
            l.holding = u"BPG1"_s;
            lines << l;
        }
    }
    void TearDown() override
    {
        core::Clock::setCurrent(nullptr);
        session.reset();
        state.reset();
        errors.reset();
        EngineTest::TearDown();
    }
    // Takes 0 or 1. The other switch gets the opposite value: with flag 0, TOV_IZVOD is 0 and
    // KRAVE_IZVOD is 1, so code reading the wrong column would ask its question and fail the test.
    void organisation(int flag)
    {
        datatest::insertRow<goveda::OOOSIFRE>(*session, [&](goveda::OOOSIFRE &o) {
            o.IDOOO = u"0812"_s;
            o.TOV_IZVOD = quint8(flag);
            o.KRAVE_IZVOD = quint8(1 - flag);   // the dairy switch is not Goveda's
        });
    }
    QStringList sent()
    {
        // The loop below reads eight values, so its bound has to follow the columns named here.
        // Marks sort as text in order of time, which puts a later send after an earlier one.
        data::Statement s(*session, u"SELECT OZNAKA, REDBR, ID, HB, POL, DOPUNA, IDOOO, GODINA FROM {EIIZVODKRAVE} ORDER BY OZNAKA, REDBR"_s);
        QStringList out;
        for (bool ok = bool(s.exec()); ok && s.next();) {
            QStringList row;
            for (int i = 0; i < 8; ++i)
                row << s.value(i).toString().trimmed();
            out << row.join(u'|');
        }
        return out;
    }

    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<data::Session> session;
    core::FixedClock clock{QDateTime(QDate(2025, 9, 1), QTime(9, 30, 15))};
    QList<cx::ExtractLine> lines;
};

TEST_P(GovedaESendTest, NoQuestionWithoutThePermission)
{
    // -1 stands for no row at all and must come first, because the row inserted for 0 stays for
    // the rest of the test.
    for (int flag : {-1, 0}) {
        if (flag == 0)
            organisation(0);
        ui::MessageRecorder messages(1);
        EXPECT_FALSE(gx::askToSend(*session, nullptr));
        EXPECT_TRUE(messages.messages().isEmpty());
        EXPECT_EQ(gx::closingMessage(false, {}), u"Ovaj izvod nije poslat u GOO nema kod i ne moze se overiti!"_s);
    }
}

TEST_P(GovedaESendTest, TheAnswerDecidesAndTheRowsAreThePrintedLines)
{
    organisation(1);
    {
        // Answers with the second button, the refusal, which is also expected to be the default.
        ui::MessageRecorder no(2);
        EXPECT_FALSE(gx::askToSend(*session, nullptr));
        ASSERT_EQ(no.messages().size(), 1);
        EXPECT_EQ(no.messages()[0].defaultButton, 2);
    }
    // Stays in force to the end of the test, so any later question would also be answered with the
    // first button.
    ui::MessageRecorder yes(1);
    ASSERT_TRUE(gx::askToSend(*session, nullptr));
    const cx::ExtractSendOutcome first = gx::sendLines(*session, lines, 0);
    ASSERT_TRUE(first.sent) << first.error.toStdString();
    // The mark is the fixed clock's time, 1 September 2025 at 9:30:15, written as date and time of
    // day.
    EXPECT_EQ(first.mark, u"2025-09-01-093015"_s);
    EXPECT_EQ(gx::closingMessage(true, first), u"Uspešno je poslan i eIzvod pod oznakom:2025-09-01-093015 Ukupno grla:6"_s);
    // The same second again: the next one.
    const cx::ExtractSendOutcome second = gx::sendLines(*session, lines.mid(0, 1), 9);
    // The clock has not moved, so the same mark would come out again; the second send moves on to
    // 093016.
    EXPECT_EQ(second.mark, u"2025-09-01-093016"_s);
    const QStringList rows = sent();
    // Six rows from the first send and one from the second, whose row number starts again at 1 and
    // whose supplement code is 9.
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[0], u"2025-09-01-093015|1|RS123456789011|HB-1|Z|0|0812|2025"_s);
    EXPECT_EQ(rows[2], u"2025-09-01-093015|3|RS123456789013|HB-3|M|0|0812|2025"_s);
    EXPECT_EQ(rows[6], u"2025-09-01-093016|1|RS123456789011|HB-1|Z|9|0812|2025"_s);
}

TEST_P(GovedaESendTest, AFailureOnTheFifthRowSendsNone)
{
    organisation(1);
    // Rows one to four have different identifiers and can be written before the repeated one is
    // refused, so the empty table at the end shows that they were taken back.
    lines[4].id = lines[0].id;   // the central key refuses the fifth row
    const cx::ExtractSendOutcome out = gx::sendLines(*session, lines, 0);
    EXPECT_FALSE(out.sent);
    // On failure the mark carries this text in place of a code, so a caller must look at `sent` to
    // tell the two apart.
    EXPECT_EQ(out.mark, u"NEUSPELO SLANJE eIZVODA"_s);
    EXPECT_TRUE(gx::closingMessage(true, out).startsWith(u"Došlo je do greške prilikom slanja eIzvoda\nNijedno grlo nije poslato u GOO"_s));
    EXPECT_TRUE(gx::closingMessage(true, out).endsWith(u'\n' + out.error.trimmed()));
    EXPECT_TRUE(sent().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaESendTest, HB_ENGINES);

} // namespace
