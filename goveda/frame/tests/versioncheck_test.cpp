// Goveda's version check: its version is current only while the version
// database lists exactly ("goveda", "3.1.27"); the cases of the start.

#include "govedafixture.h"

#include "common/frame/tests/versioncheckfakes.h"
#include "common/frame/versioncheck.h"

#include "platform/core/daynumber.h"

namespace {

using ListedVersions = versiontest::FakeVersionDatabase;
using DayFile = versiontest::FakeCheckFile;

struct VersionCase
{
    const char *name;
    QStringList listed;            // "program version" pairs in the version database
    int answer;                    // 1 yes, 2 no
    bool blocked;                  // the computer is on the block list
    bool updaterStarts;
    common::VersionCheck::Result result;
    QStringList notes;             // versions whose notes were shown
    int requests;                  // rows recorded in the requests' table
    int updaterRuns;
};

void PrintTo(const VersionCase &c, std::ostream *os)
{
    *os << c.name;
}

using VR = common::VersionCheck::Result;

class GovedaVersion : public GovedaFixture, public testing::WithParamInterface<VersionCase>
{
protected:
    void SetUp() override
    {
        GovedaFixture::SetUp();
        state->setUserName(QStringLiteral("marko"));
        state->setWorkstationName(QStringLiteral("PC7"));
    }
};

TEST_P(GovedaVersion, AtTheStart)
{
    const VersionCase &c = GetParam();
    ListedVersions database;
    for (const QString &pair : c.listed) {
        const QStringList parts = pair.split(u' ');
        database.rows << common::VersionRow{parts[0], parts[1], 0, QStringLiteral("Novo u ") + parts[1]};
    }
    if (c.blocked)
        database.blocked << QStringLiteral("marko-PC7-");
    DayFile file;
    common::VersionCheck check(database, QStringLiteral("goveda"), QStringLiteral("3.1.27"));
    QStringList notes;
    check.setNotesViewer([&notes](const common::VersionRow &row, QWidget *) { notes << row.version; });
    int runs = 0;
    check.setUpdater([&runs, &c] {
        ++runs;
        return c.updaterStarts;
    });
    messages.setAnswer(c.answer);
    EXPECT_EQ(check.atStart(file), c.result);
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(database.requests.size(), c.requests);
    EXPECT_EQ(runs, c.updaterRuns);
    if (c.result == VR::Current) {
        EXPECT_TRUE(messages.messages().isEmpty());
        return;
    }
    // Asked once a day: the next start of the day asks nothing.
    EXPECT_EQ(*file.day, core::dayNumber(2026, 12, 17));
    const qsizetype asked = messages.messages().size();
    EXPECT_EQ(check.atStart(file), VR::Skipped);
    EXPECT_EQ(messages.messages().size(), asked);
}

// On demand a current version shows its notes window (also with no notes),
// says so and still offers the updater: "Da" starts it (the block list
// asked, no request recorded), "Ne" does nothing.
TEST_F(GovedaFixture, OnDemandACurrentVersionIsStillOfferedTheUpdater)
{
    state->setUserName(QStringLiteral("marko"));
    state->setWorkstationName(QStringLiteral("PC7"));
    for (const auto &[answer, stored] : {std::pair{1, "Novo"}, std::pair{2, "Novo"}, std::pair{2, ""}}) {
        ListedVersions database;
        database.rows << common::VersionRow{QStringLiteral("goveda"), QStringLiteral("3.1.27"), 0,
                                            QString::fromLatin1(stored)};
        common::VersionCheck check(database, QStringLiteral("goveda"), QStringLiteral("3.1.27"));
        QStringList notes;
        check.setNotesViewer([&notes](const common::VersionRow &row, QWidget *) { notes << row.version; });
        int runs = 0;
        check.setUpdater([&runs] {
            ++runs;
            return true;
        });
        messages.setAnswer(answer);
        EXPECT_EQ(check.onDemand(), answer == 1 ? VR::UpdaterStarted : VR::Current) << answer;
        EXPECT_EQ(runs, answer == 1 ? 1 : 0);
        EXPECT_TRUE(database.requests.isEmpty());
        EXPECT_EQ(notes, QStringList{QStringLiteral("3.1.27")}) << answer << " " << stored;
        EXPECT_TRUE(messageTexts().join(u'\n').contains(QString::fromUtf8("Vaš program je ažuran.")));
        EXPECT_TRUE(messageTexts().join(u'\n').contains(QString::fromUtf8("Želite li preuzeti poslednju verziju programa ?")));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, GovedaVersion, testing::Values(
    VersionCase{"BothRegistered", {"goveda 3.1.27", "goveda 3.1.28"}, 2, false, true, VR::Current, {}, 0, 0},
    VersionCase{"OnlyTheNewer", {"goveda 3.1.28"}, 2, false, true, VR::Declined, {"3.1.28"}, 0, 0},
    // Text order, as the key reads: "3.1.3" comes after "3.1.27".
    VersionCase{"NewerByText", {"goveda 3.1.3"}, 2, false, true, VR::Declined, {"3.1.3"}, 0, 0},
    // The key compares in upper case: "3.1.27a" comes before "3.1.27B".
    VersionCase{"LetterCaseAside", {"goveda 3.1.27B", "goveda 3.1.27a"}, 2, false, true, VR::Declined, {"3.1.27a"}, 0,
                0},
    VersionCase{"OtherProgramsOnly", {"krave 3.1.29", "ovce 4.0.1"}, 2, false, true, VR::Declined, {}, 0, 0},
    VersionCase{"AcceptedStartsTheUpdater", {"goveda 3.1.28"}, 1, false, true, VR::UpdaterStarted, {"3.1.28"}, 1, 1},
    VersionCase{"ListedComputerRecordsAndStartsNothing", {"goveda 3.1.28"}, 1, true, true, VR::Blocked, {"3.1.28"}, 1, 0},
    VersionCase{"FailingUpdaterIsToldAndTheProgramGoesOn", {"goveda 3.1.28"}, 1, false, false, VR::UpdaterFailed,
                {"3.1.28"}, 1, 1}),
    [](const testing::TestParamInfo<VersionCase> &info) { return std::string(info.param.name); });

} // namespace
