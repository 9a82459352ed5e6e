// The e-report sends over the small flock (flocksendfixture.h): a period's
// rows replacing the organisation's in one transaction, and a send marked with
// a code.

#include "common/ereports/centralsend.h"
#include "common/ereports/tests/flocksendfixture.h"

using namespace Qt::StringLiterals;
using namespace common::ereports;

namespace {

using ereportstest::FlockEReportTest;
using ereportstest::lambingReport;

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
    lamb("E1", "L4", ereportstest::day(2025, 4, 1));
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

// A failed send tells, after its error, what became of the central rows and
// what to do: rolled back, or not known when the connection went while it
// committed; the rows are then those of the last send.
TEST_P(FlockEReportTest, AFailedSendTellsWhatBecameOfTheRowsAndWhatToDo)
{
    ASSERT_TRUE(replacePeriod(*session, lambingReport(), organisation, period).sent);
    const QStringList before = sent();
    const SendTexts texts;
    const struct
    {
        SendStep step;
        int code;
        int failedStep;
        const char *tag;
        const QString *told;
    } cases[] = {
        {SendStep::Begun, data::BackEndError, 0, " #00 ", &texts.nothingSent},
        {SendStep::Deleted, data::ConnectionLost, 1, " #01 ", &texts.nothingSent},
        {SendStep::Inserted, data::BackEndError, 2, " #02 ", &texts.nothingSent},
        {SendStep::Committing, data::BackEndError, 3, " #03 ", &texts.nothingSent},
        {SendStep::Committing, data::ConnectionLost, 3, " #03 ", &texts.commitUnknown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag + std::to_string(c.code));
        const SendOutcome out = replacePeriod(*session, lambingReport(), organisation, period, {},
                                              [&c](SendStep step) -> data::Result {
                                                  return step == c.step ? data::Result(data::Error(c.code, u"veza"_s))
                                                                        : data::Result();
                                              });
        EXPECT_FALSE(out.sent);
        EXPECT_EQ(out.failedStep, c.failedStep);
        EXPECT_EQ(out.message, u"Transaction Error - "_s + QString::number(c.code) + QString::fromLatin1(c.tag) + u"veza\n\n"_s
                                   + *c.told);
        EXPECT_EQ(sent(), before);
    }
}

// The rows the joins left out are counted after the commit: a count that
// fails leaves the send made and gives the engine's words to tell, never a
// count of nothing left out.
TEST_P(FlockEReportTest, ALeftOutCountThatFailsIsToldApartFromTheSend)
{
    CentralReport report = lambingReport();
    report.candidates = u"NO_SUCH_CANDIDATES c"_s;
    const SendOutcome out = replacePeriod(*session, report, organisation, period);
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 2);
    EXPECT_EQ(out.leftOut, 0);
    EXPECT_TRUE(out.leftOutUncounted.contains(u" # "_s)) << out.leftOutUncounted.toStdString();
    EXPECT_EQ(sent().size(), 3);
    report.candidates = u"{PJAG} j WHERE j.DATUM >= :e_od AND j.DATUM <= :e_do"_s;
    const SendOutcome counted = replacePeriod(*session, report, organisation, period);
    ASSERT_TRUE(counted.sent) << counted.message.toStdString();
    EXPECT_TRUE(counted.leftOutUncounted.isEmpty()) << counted.leftOutUncounted.toStdString();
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

} // namespace
