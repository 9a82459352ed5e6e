// Svinje's version check on the embedded version database, the clock fixed
// and the updater a stub: the version is current only while ("dediro",
// "2.1.28") is listed; otherwise the update is offered with the notes the
// version table's key read gives (the next version as text, empty ones when
// nothing follows, none when another program's row follows), and at start a
// "Yes" ends the program (also when the computer is blocked or the updater
// does not start); File / Update says when the program is current, opens
// its notes window (also without notes), still offers the updater, and
// leaves the program running.

#include "svinjefixture.h"

#include "svinje_dict/tables/BLLIST.h"
#include "svinje_dict/tables/CHKVER.h"
#include "svinje_dict/tables/LVER.h"
#include "svinje_dict/tables/LVERX.h"

#include "common/frame/services.h"
#include "common/frame/versioncheck.h"

#include "platform/core/daynumber.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"

#include <QtGui/QAction>
#include <QtWidgets/QTextBrowser>

#include <optional>

namespace {

const QString kQuestion = QString::fromUtf8(common::kUpdateQuestion);

class SvinjeVersions : public SvinjeFixture
{
protected:
    void SetUp() override
    {
        SvinjeFixture::SetUp();
        common::resetServices();
        common::services().startUpdater = [this] {
            ++updaterRuns;
            return updaterStarts;
        };
        common::services().halt = [this] { ++halts; };
        state->setUserName(QStringLiteral("marko"));
        state->setWorkstationName(QStringLiteral("PC7"));
        // The first start makes the data folder with its version database,
        // which lists this version: nothing is asked.
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        ASSERT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
        main.reset();
    }

    // The version database holds these rows, "version" of the program or
    // "program version" of another one; each version's notes name it, but
    // for a version marked "!", which has none.
    static void listVersions(const QStringList &versions)
    {
        auto session = versionSession();
        data::TableAccess &table = session->access<svinje::LVER>();
        ASSERT_TRUE(table.open());
        ASSERT_TRUE(table.removeAll());
        svinje::LVER &row = session->record<svinje::LVER>();
        for (const QString &version : versions) {
            table.clearBuffer();
            const QStringList parts = version.split(u' ');
            row.SH_PROG = parts.size() > 1 ? parts[0] : QStringLiteral("dediro");
            QString listed = parts.last();
            const bool withoutNotes = listed.endsWith(u'!');
            listed.remove(u'!');
            row.VERZIJA = listed;
            row.OPIS = withoutNotes ? QString() : QStringLiteral("<p>Novo u %1</p>").arg(listed);
            ASSERT_TRUE(table.insert());
        }
    }

    static void block(const QString &computer)
    {
        auto session = versionSession();
        data::TableAccess &table = session->access<svinje::BLLIST>();
        ASSERT_TRUE(table.open());
        session->record<svinje::BLLIST>().COMP_NAME = computer;
        ASSERT_TRUE(table.insert());
    }

    // The requests recorded: "COMP_NAME|SH_PROG|STARA|DATUM|VREME".
    static QStringList requests()
    {
        auto session = versionSession();
        data::TableAccess &table = session->access<svinje::LVERX>();
        EXPECT_TRUE(table.open());
        QStringList rows;
        for (data::Result r = table.first(svinje::LVERX::Key::PO_COMP); r; r = table.next()) {
            const svinje::LVERX &row = session->record<svinje::LVERX>();
            rows << QStringLiteral("%1|%2|%3|%4|%5").arg(row.COMP_NAME, row.SH_PROG, row.STARA).arg(row.DATUM).arg(row.VREME);
        }
        return rows;
    }

    // The day the check file keeps in row 1; `day` is written there first when given.
    static qint32 checkedOn(std::optional<qint32> day = std::nullopt)
    {
        auto files = localSession(0);
        data::TableAccess &file = files->access<svinje::CHKVER>();
        EXPECT_TRUE(file.open());
        svinje::CHKVER &row = files->record<svinje::CHKVER>();
        row.REDBR = 1;
        EXPECT_TRUE(file.fetch(svinje::CHKVER::Key::PO_RB));
        if (day) {
            row.DATUMPROVERE = *day;
            EXPECT_TRUE(file.update());
        }
        return row.DATUMPROVERE;
    }

    // The notes window is read and closed as soon as it opens (the cases
    // compare the notes read with those the case expects, none included).
    void readNotes()
    {
        onWindowIfShown(QStringLiteral("PokaziVer"), [this](QWidget *w) {
            notes << w->findChild<QTextBrowser *>(QStringLiteral("notes"))->toPlainText();
            toldBeforeNotes << int(messages.messages().size());
            w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
        });
    }

    bool updaterStarts = true;
    int updaterRuns = 0;
    int halts = 0;
    QStringList notes;
    QList<int> toldBeforeNotes;    // for each notes window, the messages shown before it
    const qint32 today = core::dayNumber(2026, 12, 17);
    const QString request = QStringLiteral("marko-PC7-|dediro|2.1.28|%1|%2").arg(today).arg(core::clockValue(9, 5, 31));
};

struct StartCase
{
    const char *name;
    QStringList listed;            // versions of "dediro" in the version database
    bool checkedToday;             // the check file already holds today
    int answer;                    // 1 Yes, 2 No
    bool blocked;                  // the computer is on the block list
    bool updaterStarts;
    common::Main::Outcome outcome;
    QStringList notes;             // notes shown before the question
    QStringList messages;          // what was asked and told, in order
    bool requestRecorded;
    int updaterRuns;
    bool dayRecorded;
};

void PrintTo(const StartCase &c, std::ostream *os)
{
    *os << c.name;
}

class SvinjeStartCheck : public SvinjeVersions, public testing::WithParamInterface<StartCase> {};

TEST_P(SvinjeStartCheck, OnceADayBeforeTheConnection)
{
    const StartCase &c = GetParam();
    listVersions(c.listed);
    if (c.blocked)
        block(QStringLiteral("marko-PC7-"));
    if (c.checkedToday)
        checkedOn(today);
    updaterStarts = c.updaterStarts;
    messages.setAnswer(c.answer);
    readNotes();
    EXPECT_EQ(start(), c.outcome);
    EXPECT_EQ(bool(main->frame()), c.outcome == common::Main::Outcome::Opened);
    EXPECT_EQ(notes, c.notes);
    QStringList told = messageTexts();
    for (QString &text : told)
        text = text.left(40);
    EXPECT_EQ(told, c.messages);
    EXPECT_EQ(requests(), c.requestRecorded ? QStringList{request} : QStringList());
    EXPECT_EQ(updaterRuns, c.updaterRuns);
    EXPECT_EQ(checkedOn(), c.dayRecorded || c.checkedToday ? today : 0);
    if (!c.messages.isEmpty()) {
        const ui::MessageRequest &question = messages.messages().first();
        EXPECT_EQ(question.caption, u8("Ažuriranje programa"));
        EXPECT_EQ(question.icon, ui::MessageIcon::Exclamation);
        EXPECT_EQ(question.defaultButton, 2);
    }
}

using O = common::Main::Outcome;
const QString asked = kQuestion.left(40);
const QString failed = u8("Program za ažuriranje nije mogao da se pokrene.").left(40);

INSTANTIATE_TEST_SUITE_P(Cases, SvinjeStartCheck, testing::Values(
    StartCase{"SameVersionIsSilent", {"2.1.28", "2.1.100", "krave 3.1.100"}, false, 1, false, true, O::Opened, {}, {},
              false, 0, false},
    // Versions follow as text: 2.1.100 comes before 2.1.28, so the row after
    // the program's own place is another program's and no notes are shown.
    StartCase{"NotListedAnotherProgramFollowsNoGoesOn", {"2.1.27", "2.1.100", "krave 3.1.100"}, false, 2, false, true,
              O::Opened, {}, {asked}, false, 0, true},
    StartCase{"TheNextAsTextIsShown", {"2.1.100", "2.1.29", "2.1.3", "krave 3.1.100"}, false, 2, false, true,
              O::Opened, {"Novo u 2.1.29"}, {asked}, false, 0, true},
    // 2.1.9 comes after 2.1.28 as text: offered although it is older.
    StartCase{"AnOlderOneAfterItAsTextIsOffered", {"2.1.9", "1.9", "krave 3.1.100"}, false, 2, false, true,
              O::Opened, {"Novo u 2.1.9"}, {asked}, false, 0, true},
    // The key compares in upper case: 2.1.28a comes before 2.1.28B.
    StartCase{"LetterCaseAsideInTheKeysOrder", {"2.1.28B", "2.1.28a", "krave 3.1.100"}, false, 2, false, true,
              O::Opened, {"Novo u 2.1.28a"}, {asked}, false, 0, true},
    // Only an older row and nothing after it: the question with empty notes.
    StartCase{"NothingFollowsShowsEmptyNotes", {"2.1.27"}, false, 2, false, true, O::Opened, {""}, {asked}, false, 0,
              true},
    StartCase{"YesRecordsStartsTheUpdaterAndEnds", {"2.1.29", "krave 3.1.100"}, false, 1, false, true, O::Halted,
              {"Novo u 2.1.29"}, {asked}, true, 1, true},
    StartCase{"YesOnABlockedComputerEndsWithoutTheUpdater", {"2.1.29", "krave 3.1.100"}, false, 1, true, true,
              O::Halted, {"Novo u 2.1.29"}, {asked}, true, 0, true},
    StartCase{"YesWithAnUpdaterThatFailsIsToldAndEnds", {"2.1.29", "krave 3.1.100"}, false, 1, false, false,
              O::Halted, {"Novo u 2.1.29"}, {asked, failed}, true, 1, true},
    StartCase{"CheckedTodayAsksNothing", {"2.1.29", "krave 3.1.100"}, true, 1, false, true, O::Opened, {}, {}, false,
              0, false}),
    [](const testing::TestParamInfo<StartCase> &info) { return std::string(info.param.name); });

struct OnDemandCase
{
    const char *name;
    QStringList listed;
    bool reachable;
    QStringList notes;
    QStringList messages;
    const char *caption;           // of the question
    bool requestRecorded;
    QList<int> toldBeforeNotes;    // messages shown before each notes window
    bool blocked = false;          // the computer is on the block list (for the start only)
};

void PrintTo(const OnDemandCase &c, std::ostream *os)
{
    *os << c.name;
}

class SvinjeUpdateItem : public SvinjeVersions, public testing::WithParamInterface<OnDemandCase> {};

// File / Update, answered "Yes": the updater starts in every case and the
// program goes on.
TEST_P(SvinjeUpdateItem, OffersTheUpdaterAndLeavesTheProgramRunning)
{
    const OnDemandCase &c = GetParam();
    ASSERT_EQ(start(), O::Opened);
    listVersions(c.listed);
    if (!c.reachable)
        common::services().versionDatabase = [](const core::InstallationSettings &) { return std::unique_ptr<common::VersionDatabase>(); };
    if (c.blocked)
        block(QStringLiteral("marko-PC7-"));
    messages.setAnswer(1);
    readNotes();
    main->frame()->action(QStringLiteral("AzuriranjePrograma"))->trigger();
    EXPECT_EQ(notes, c.notes);
    QStringList told = messageTexts();
    for (QString &text : told)
        text = text.left(40);
    EXPECT_EQ(told, c.messages);
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(toldBeforeNotes, c.toldBeforeNotes);
    const ui::MessageRequest &question = messages.messages().last();
    EXPECT_EQ(question.caption, u8(c.caption));
    // Yes and No (shown as "&Da" and "&Ne"), No the default, in every case.
    EXPECT_EQ(question.buttons, (QStringList{QStringLiteral("&Da"), QStringLiteral("&Ne")}));
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(requests(), c.requestRecorded ? QStringList{request} : QStringList());
    EXPECT_EQ(updaterRuns, 1);
    EXPECT_EQ(halts, 0);
    EXPECT_TRUE(main->frame()->isVisible());
}

const QString current = u8("Vaš program je ažuran. Koristite poslednju verziju programa.").left(40);

INSTANTIATE_TEST_SUITE_P(Cases, SvinjeUpdateItem, testing::Values(
    // Current: the message first, then the notes of the own version.
    OnDemandCase{"CurrentWithANewerOneRegistered", {"2.1.28", "2.1.29", "krave 3.1.100"}, true, {"Novo u 2.1.28"},
                 {current, asked}, "Ažuriranje programa", false, {1}},
    OnDemandCase{"BehindShowsTheNextNotes", {"2.1.27", "2.1.29", "krave 3.1.100"}, true, {"Novo u 2.1.29"}, {asked},
                 "Ažuriranje programa", true, {0}},
    OnDemandCase{"CurrentWithoutNotesStillShowsTheNotesWindow", {"2.1.28!", "krave 3.1.100"}, true, {""},
                 {current, asked}, "Ažuriranje programa", false, {1}},
    OnDemandCase{"NotListedAnotherProgramFollows", {"2.1.100", "krave 3.1.100"}, true, {}, {asked},
                 "Ažuriranje programa", true, {}},
    // Unlike the start, nothing after the own place shows no notes window.
    OnDemandCase{"NotListedNothingFollows", {"2.1.27"}, true, {}, {asked}, "Ažuriranje programa", true, {}},
    OnDemandCase{"Unreachable", {"2.1.29"}, false, {}, {asked}, "AŽURIRANJE programa", false, {}},
    // The block list is the start's: File / Update starts the updater on a blocked computer too.
    OnDemandCase{"BehindOnABlockedComputer", {"2.1.27", "2.1.29", "krave 3.1.100"}, true, {"Novo u 2.1.29"}, {asked},
                 "Ažuriranje programa", true, {0}, true},
    OnDemandCase{"CurrentOnABlockedComputer", {"2.1.28", "2.1.29", "krave 3.1.100"}, true, {"Novo u 2.1.28"},
                 {current, asked}, "Ažuriranje programa", false, {1}, true}),
    [](const testing::TestParamInfo<OnDemandCase> &info) { return std::string(info.param.name); });

} // namespace
