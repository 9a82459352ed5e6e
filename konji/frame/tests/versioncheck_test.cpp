// Rudiv's version check on a fixed clock with the version database and the
// updater stubbed: the version is current only while ("konji", "1.3.29") is
// listed; otherwise the notes follow the key read (a later version's, empty
// ones when nothing follows, none when another program's row follows), the
// offer is made once a day, and an accepted update ends the program whether
// the updater started, failed or the computer is blocked. On demand the open
// windows close first; one kept open cancels the update.

#include "rudivfixture.h"

#include "konji/frame/rudivmenu.h"

#include "common/frame/main.h"
#include "common/frame/versioncheck.h"

#include "platform/core/daynumber.h"
#include "platform/ui/frame.h"

#include <QtGui/QCloseEvent>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMdiSubWindow>

namespace {

using R = common::VersionCheck::Result;

// The version table in its key's order (program, then version, as text).
struct Listed
{
    QList<common::VersionRow> rows;
    QStringList blocked;
    QList<common::UpdateRequest> requests;
    QStringList blockLookups;
};

class ListedVersions : public common::VersionDatabase
{
public:
    explicit ListedVersions(Listed &listed)
        : m_listed(listed)
    {
    }
    bool open() override { return true; }
    void close() override {}
    QList<common::VersionRow> versions(const QString &program) override
    {
        QList<common::VersionRow> mine;
        for (const common::VersionRow &row : m_listed.rows)
            if (row.program == program)
                mine << row;
        return mine;
    }
    bool listsProgramAfter(const QString &program) override
    {
        for (const common::VersionRow &row : m_listed.rows)
            if (row.program > program)
                return true;
        return false;
    }
    bool addRequest(const common::UpdateRequest &request) override
    {
        m_listed.requests << request;
        return true;
    }
    bool isBlocked(const QString &computer) override
    {
        m_listed.blockLookups << computer;
        return m_listed.blocked.contains(computer);
    }

private:
    Listed &m_listed;
};

class DayFile : public common::VersionCheckFile
{
public:
    explicit DayFile(std::optional<qint32> &day)
        : m_day(day)
    {
    }
    std::optional<qint32> lastOffered() override { return m_day; }
    void setLastOffered(qint32 d) override { m_day = d; }

private:
    std::optional<qint32> &m_day;
};

Listed listing(const QStringList &pairs)
{
    Listed listed;
    for (const QString &pair : pairs) {
        const QStringList parts = pair.split(u' ');
        listed.rows << common::VersionRow{parts[0], parts[1], 0, QStringLiteral("Novo u ") + parts[1]};
    }
    return listed;
}

struct StartCase
{
    const char *name;
    QStringList listed;            // "program version" rows of the version database
    int answer;                    // 1 yes, 2 no
    bool blocked;                  // the computer is on the block list
    bool updaterStarts;
    R result;
    QStringList notes;             // the notes windows shown, by their text
    int requests;                  // rows recorded in the requests' table
    int updaterRuns;
};

void PrintTo(const StartCase &c, std::ostream *os)
{
    *os << c.name;
}

class RudivVersion : public RudivFixture
{
protected:
    void SetUp() override
    {
        RudivFixture::SetUp();
        state->setUserName(QStringLiteral("marko"));
        state->setWorkstationName(QStringLiteral("PC7"));
    }
    const qint32 today = core::dayNumber(2026, 12, 17);
};

class RudivVersionAtStart : public RudivVersion, public testing::WithParamInterface<StartCase>
{
};

TEST_P(RudivVersionAtStart, OffersOnceADayAsTheKeyReadSays)
{
    const StartCase &c = GetParam();
    Listed listed = listing(c.listed);
    if (c.blocked)
        listed.blocked << QStringLiteral("marko-PC7-");
    ListedVersions database(listed);
    std::optional<qint32> day = 0;
    DayFile file(day);
    common::VersionCheck check(database, QStringLiteral("konji"), QStringLiteral("1.3.29"));
    QStringList notes;
    check.setNotesViewer([&notes](const common::VersionRow &row, QWidget *) { notes << row.notes; });
    int runs = 0;
    check.setUpdater([&runs, &c] {
        ++runs;
        return c.updaterStarts;
    });
    check.setBlockList(rudiv::profile().blockList);
    messages.setAnswer(c.answer);
    EXPECT_EQ(check.atStart(file), c.result);
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(listed.requests.size(), c.requests);
    EXPECT_EQ(runs, c.updaterRuns);
    if (c.result == R::Current) {
        EXPECT_TRUE(messages.messages().isEmpty());
        EXPECT_EQ(*day, 0);
        return;
    }
    const ui::MessageRequest &question = messages.messages().first();
    EXPECT_EQ(question.text, u8("Želite li preuzeti poslednju verziju programa ?"));
    EXPECT_EQ(question.caption, u8("Ažuriranje programa"));
    EXPECT_EQ(question.defaultButton, 2);
    if (c.requests) {
        const common::UpdateRequest &request = listed.requests.first();
        EXPECT_EQ(request.computer, QStringLiteral("marko-PC7-"));
        EXPECT_EQ(request.program, QStringLiteral("konji"));
        EXPECT_EQ(request.oldVersion, QStringLiteral("1.3.29"));
        EXPECT_EQ(request.date, today);
        EXPECT_EQ(request.clock, 9 * 360000 + 5 * 6000 + 31 * 100 + 1);
    }
    if (c.result == R::UpdaterFailed) {
        // What happened, then where the updater's command is set.
        EXPECT_EQ(messages.messages().last().text,
                  u8("Program za ažuriranje nije mogao da se pokrene.\nProverite da li je program za ažuriranje "
                     "instaliran i da li ga podešavanje instalacije (Updater) navodi, ili pozovite podršku, pa "
                     "ponovite ažuriranje."));
    }
    // Asked once a day, whatever the answer: the next start of the day asks nothing.
    EXPECT_EQ(*day, today);
    const qsizetype asked = messages.messages().size();
    EXPECT_EQ(check.atStart(file), R::Skipped);
    EXPECT_EQ(messages.messages().size(), asked);
}

INSTANTIATE_TEST_SUITE_P(Cases, RudivVersionAtStart, testing::Values(
    StartCase{"Registered", {"konji 1.3.29"}, 2, false, true, R::Current, {}, 0, 0},
    StartCase{"RegisteredWithTheNext", {"konji 1.3.29", "konji 1.3.30"}, 2, false, true, R::Current, {}, 0, 0},
    StartCase{"OnlyTheNext", {"konji 1.3.30"}, 2, false, true, R::Declined, {"Novo u 1.3.30"}, 0, 0},
    StartCase{"AnotherProgramNext", {"goveda 3.1.27", "krave 3.1.29"}, 2, false, true, R::Declined, {}, 0, 0},
    StartCase{"NothingFollows", {"goveda 3.1.27"}, 2, false, true, R::Declined, {""}, 0, 0},
    StartCase{"EmptyTable", {}, 2, false, true, R::Declined, {""}, 0, 0},
    StartCase{"Accepted", {"konji 1.3.30"}, 1, false, true, R::UpdaterStarted, {"Novo u 1.3.30"}, 1, 1},
    StartCase{"Blocked", {"konji 1.3.30"}, 1, true, true, R::Blocked, {"Novo u 1.3.30"}, 1, 0},
    StartCase{"UpdaterFails", {"konji 1.3.30"}, 1, false, false, R::UpdaterFailed, {"Novo u 1.3.30"}, 1, 1}),
    [](const testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

// An accepted update ends the start whether the updater started, did not
// start or the computer is blocked; a refused one goes on to the connection.
TEST_F(RudivVersion, AnAcceptedUpdateEndsTheStartBlockedOrNot)
{
    struct Case
    {
        bool blocked;
        bool updaterStarts;
    };
    for (const Case c : {Case{false, true}, Case{true, true}, Case{false, false}}) {
        Listed listed = listing({QStringLiteral("konji 1.3.30")});
        if (c.blocked)
            listed.blocked << QStringLiteral("marko-PC7-");
        std::optional<qint32> day = 0;
        int runs = 0;
        common::services().versionDatabase = [&listed](const core::InstallationSettings &) { return std::make_unique<ListedVersions>(listed); };
        common::services().versionCheckFile = [&day] { return std::make_unique<DayFile>(day); };
        common::services().startUpdater = [&runs, c] {
            ++runs;
            return c.updaterStarts;
        };
        messages.setAnswer(1);
        onWindow(QStringLiteral("PokaziVer"),
                 [](QWidget *w) { w->findChild<QPushButton *>(QStringLiteral("ok"))->click(); });
        common::Main main(rudiv::profile(), registry);
        EXPECT_EQ(main.start(), common::Main::Outcome::Halted) << c.blocked << c.updaterStarts;
        EXPECT_FALSE(main.frame());
        EXPECT_EQ(runs, c.blocked ? 0 : 1);
        EXPECT_EQ(listed.requests.size(), 1);
    }
}

// A window that will not close (a form keeping what was typed).
class KeptOpen : public QWidget
{
protected:
    void closeEvent(QCloseEvent *event) override { event->ignore(); }
};

// File / Update while the version is current: its notes (the window opens
// also when they are empty), the message that it is current, and on "Da" the update of this computer (looked up in the block
// list, no request recorded), after which the program ends. While not current,
// "Da" closes the windows first: one kept open cancels the update.
TEST_F(RudivVersion, OnDemandClosesTheWindowsFirstAndEnds)
{
    state->setOrganisationName(QStringLiteral("Primer"));
    int halts = 0;
    int runs = 0;
    common::services().halt = [&halts] { ++halts; };
    common::services().startUpdater = [&runs] {
        ++runs;
        return true;
    };
    Listed listed = listing({QStringLiteral("konji 1.3.29")});
    listed.rows.first().notes.clear();
    common::services().versionDatabase = [&listed](const core::InstallationSettings &) { return std::make_unique<ListedVersions>(listed); };
    ui::Frame frame(rudiv::frameDeclaration(), registry);
    frame.show();
    messages.setAnswer(1);
    QStringList notes;
    auto readNotes = [&notes] {
        onWindow(QStringLiteral("PokaziVer"), [&notes](QWidget *w) {
            notes << w->windowTitle();
            w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
        });
    };
    readNotes();
    registry.start(QStringLiteral("AzuriranjePrograma"), &frame);
    EXPECT_EQ(messageTexts(), (QStringList{u8("Vaš program je ažuran. Koristite poslednju verziju programa."),
                                           u8("Želite li preuzeti poslednju verziju programa ?")}));
    EXPECT_EQ(messages.messages().last().buttons, (QStringList{QStringLiteral("Da"), QStringLiteral("Ne")}));
    EXPECT_EQ(messages.messages().last().defaultButton, 2);
    EXPECT_TRUE(listed.requests.isEmpty());
    EXPECT_EQ(listed.blockLookups, QStringList{QStringLiteral("marko-PC7-Primer")});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(halts, 1);
    EXPECT_EQ(notes, QStringList{QStringLiteral("AKTUELNE PROMENE")});

    listed = listing({QStringLiteral("konji 1.3.30")});
    QMdiSubWindow *kept = frame.mdiArea()->addSubWindow(new KeptOpen);
    kept->show();
    readNotes();
    registry.start(QStringLiteral("AzuriranjePrograma"), &frame);
    EXPECT_TRUE(kept->isVisible());
    EXPECT_TRUE(listed.requests.isEmpty());
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(halts, 1);

    QMdiSubWindow *closing = frame.mdiArea()->addSubWindow(new QWidget);
    closing->show();
    delete kept;
    readNotes();
    registry.start(QStringLiteral("AzuriranjePrograma"), &frame);
    EXPECT_FALSE(closing->isVisible());
    ASSERT_EQ(listed.requests.size(), 1);
    EXPECT_EQ(listed.requests.first().computer, QStringLiteral("marko-PC7-Primer"));
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(halts, 2);
    EXPECT_EQ(notes.size(), 3);
}

} // namespace
