#include "shellfixture.h"
#include "versioncheckfakes.h"

#include "common/frame/main.h"
#include "common/frame/services.h"
#include "common/frame/versioncheck.h"
#include "common/frame/versionnotes.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/frame.h"

#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextBrowser>

namespace {

using versiontest::FakeCheckFile;
using versiontest::FakeVersionDatabase;

common::VersionRow row(const char *program, const char *version, const char *notes = "")
{
    return {QLatin1String(program), QLatin1String(version), 0, QString::fromUtf8(notes)};
}

// The verdict on a version: current only for a row of exactly its text,
// otherwise the first row at or after it in the key's text order (in upper
// case where the key ignores letter case).
struct VerdictCase
{
    const char *name;
    QStringList listed;
    const char *version;
    bool ignoreCase;
    bool current;
    const char *next;              // the version offered (empty: none follows)
};

void PrintTo(const VerdictCase &c, std::ostream *os)
{
    *os << c.name;
}

class JudgeVersion : public ::testing::TestWithParam<VerdictCase>
{
};

TEST_P(JudgeVersion, ExactTextAndTheNextInKeyOrder)
{
    const VerdictCase &c = GetParam();
    QList<common::VersionRow> listed;
    for (const QString &version : c.listed)
        listed << common::VersionRow{QStringLiteral("krave"), version, 0, QString()};
    const common::VersionVerdict verdict =
        common::judgeVersion(listed, QLatin1String(c.version), c.ignoreCase);
    EXPECT_EQ(verdict.current, c.current);
    EXPECT_EQ(verdict.next ? verdict.next->version.trimmed() : QString(),
              c.current ? QLatin1String(c.version).trimmed() : QLatin1String(c.next));
}

INSTANTIATE_TEST_SUITE_P(
    Verdicts, JudgeVersion,
    ::testing::Values(
        VerdictCase{"Listed", {"3.1.28", "3.1.29", "3.1.30"}, "3.1.29", false, true, ""},
        VerdictCase{"ListedWithBlanks", {" 3.1.29 "}, "3.1.29", false, true, ""},
        VerdictCase{"SameNumberOtherText", {"3.1.029", "3.1.28"}, "3.1.29", false, false, ""},
        VerdictCase{"NextAsText", {"3.1.100", "3.1.4", "3.1.30"}, "3.1.29", false, false, "3.1.30"},
        VerdictCase{"OlderAfterItAsText", {"3.1.100", "3.1.3"}, "3.1.29", false, false, "3.1.3"},
        VerdictCase{"CaseCounts", {"3.1.29A"}, "3.1.29a", false, false, ""},
        VerdictCase{"CaseAsideKeyEqualIsOffered", {"3.1.29A", "3.1.30"}, "3.1.29a", true, false, "3.1.29A"},
        VerdictCase{"CaseAsideExactIsCurrent", {"3.1.29a", "3.1.30"}, " 3.1.29a", true, true, ""},
        VerdictCase{"CaseCountsInTheOrder", {"3.1.29b", "3.1.29C"}, "3.1.29", false, false, "3.1.29C"},
        VerdictCase{"CaseAsideInTheOrder", {"3.1.29C", "3.1.29b"}, "3.1.29", true, false, "3.1.29b"},
        VerdictCase{"NothingListed", {}, "3.1.29", true, false, ""}),
    [](const ::testing::TestParamInfo<VerdictCase> &info) { return std::string(info.param.name); });

class VersionCheckTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        state->setUserName(QStringLiteral("marko"));
        state->setWorkstationName(QStringLiteral("PC7"));
    }

    void TearDown() override
    {
        common::resetServices();
        ShellFixture::TearDown();
    }

    // A check of version 3.1.29 that records the notes shown and the updater's starts.
    std::unique_ptr<common::VersionCheck> check()
    {
        auto made = std::make_unique<common::VersionCheck>(database, QStringLiteral("krave"),
                                                          QStringLiteral("3.1.29"));
        made->setNotesViewer([this](const common::VersionRow &r, QWidget *) { notesShown << r.version; });
        made->setUpdater([this] {
            ++updaterStarts;
            return updaterWorks;
        });
        return made;
    }

    // The notes go to a window of their own: it is closed as soon as it opens.
    static void closeNotesSoon()
    {
        onWindow(QStringLiteral("PokaziVer"), [](QWidget *w) { w->close(); });
    }

    FakeVersionDatabase database;
    FakeCheckFile file;
    QStringList notesShown;
    int updaterStarts = 0;
    bool updaterWorks = true;
    const qint32 today = core::dayNumber(2026, 12, 17);
};

using Result = common::VersionCheck::Result;

TEST_F(VersionCheckTest, CurrentVersionAsksNothingAndKeepsTheDay)
{
    database.rows = {row("krave", "3.1.29"), row("ovce", "4.0.1")};
    file.day = core::dayNumber(2026, 12, 1);
    EXPECT_EQ(check()->atStart(file), Result::Current);
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_EQ(*file.day, core::dayNumber(2026, 12, 1));
}

TEST_F(VersionCheckTest, NewerVersionOfferedOnceADayWithItsNotes)
{
    database.rows = {row("krave", "3.1.30", "Novo u 3.1.30"), row("krave", "3.1.100"),
                     row("goveda", "3.1.31")};
    messages.setAnswer(2); // No
    EXPECT_EQ(check()->atStart(file), Result::Declined);
    EXPECT_EQ(notesShown, QStringList{QStringLiteral("3.1.30")});
    ASSERT_EQ(messages.messages().size(), 1);
    const ui::MessageRequest &question = messages.messages().first();
    EXPECT_EQ(question.text, QString::fromUtf8("Želite li preuzeti poslednju verziju programa ?"));
    EXPECT_EQ(question.caption, QString::fromUtf8("Ažuriranje programa"));
    EXPECT_EQ(question.icon, ui::MessageIcon::Question);
    EXPECT_EQ(question.defaultButton, 2);
    EXPECT_EQ(*file.day, today);
    EXPECT_TRUE(database.requests.isEmpty());

    // The same day nothing is asked, not even the server.
    const int opens = database.opens;
    EXPECT_EQ(check()->atStart(file), Result::Skipped);
    EXPECT_EQ(database.opens, opens);
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(VersionCheckTest, OnlyOlderVersionsListedOfferWithoutNotes)
{
    database.rows = {row("krave", "3.1.28")};
    messages.setAnswer(2);
    EXPECT_EQ(check()->atStart(file), Result::Declined);
    EXPECT_TRUE(notesShown.isEmpty());
    EXPECT_EQ(messages.messages().size(), 1);
}

TEST_F(VersionCheckTest, AcceptedUpdateRecordsRequestAndStartsUpdaterUnlessBlocked)
{
    database.rows = {row("krave", "3.1.100")};
    messages.setAnswer(1); // Yes
    EXPECT_EQ(check()->atStart(file), Result::UpdaterStarted);
    ASSERT_EQ(database.requests.size(), 1);
    const common::UpdateRequest request = database.requests.first();
    EXPECT_EQ(request.computer, QStringLiteral("marko-PC7-"));
    EXPECT_EQ(request.program, QStringLiteral("krave"));
    EXPECT_EQ(request.oldVersion, QStringLiteral("3.1.29"));
    EXPECT_EQ(request.date, today);
    EXPECT_EQ(request.clock, core::clockValue(9, 5, 31));
    EXPECT_EQ(updaterStarts, 1);

    // A blocked computer records its request, but the updater is not started
    // and the program goes on.
    file.day = 0;
    database.blocked = {QStringLiteral("marko-PC7-")};
    EXPECT_EQ(check()->atStart(file), Result::Blocked);
    EXPECT_EQ(database.requests.size(), 2);
    EXPECT_EQ(updaterStarts, 1);

    // An updater that does not start does not end the program either.
    file.day = 0;
    database.blocked.clear();
    updaterWorks = false;
    EXPECT_EQ(check()->atStart(file), Result::UpdaterFailed);
    EXPECT_EQ(messages.messages().last().text,
              QString::fromUtf8("Program za ažuriranje nije mogao da se pokrene. Program nastavlja rad.\n"
                                "Proverite da li je program za ažuriranje instaliran i da li ga podešavanje instalacije "
                                "(Updater) navodi, ili pozovite podršku, pa ponovite ažuriranje."));
}

TEST_F(VersionCheckTest, UnreachableServerOrMissingRowIsSilentAtStart)
{
    database.reachable = false;
    EXPECT_EQ(check()->atStart(file), Result::Unreachable);
    EXPECT_EQ(*file.day, 0);
    file.day.reset();
    database.reachable = true;
    database.rows = {row("krave", "3.1.30")};
    EXPECT_EQ(check()->atStart(file), Result::Skipped);
    EXPECT_TRUE(messages.messages().isEmpty());
}

// On demand each case has one answer: current (its notes when it has any),
// an offer of the newer version, or, unreachable, the offer without a record.
TEST_F(VersionCheckTest, OnDemandAnswersEachCaseOnce)
{
    state->setOrganisationName(QString::fromUtf8("OOO Čačak"));
    database.rows = {row("krave", "3.1.29", "Ova verzija")};
    messages.setAnswer(1);
    EXPECT_EQ(check()->onDemand(), Result::Current);
    EXPECT_EQ(notesShown, QStringList{QStringLiteral("3.1.29")});
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().at(0).text,
              QString::fromUtf8("Vaš program je ažuran. Koristite poslednju verziju programa."));
    EXPECT_TRUE(database.requests.isEmpty());
    EXPECT_EQ(updaterStarts, 0);
    // A current version without notes shows no empty notes window.
    database.rows = {row("krave", "3.1.29")};
    EXPECT_EQ(check()->onDemand(), Result::Current);
    EXPECT_EQ(notesShown.size(), 1);

    // Not current: Da is the default, and Da records the request under the full computer name.
    database.rows = {row("krave", "3.1.30")};
    messages.setAnswer(1);
    EXPECT_EQ(check()->onDemand(), Result::UpdaterStarted);
    EXPECT_EQ(messages.messages().last().defaultButton, 1);
    ASSERT_EQ(database.requests.size(), 1);
    EXPECT_EQ(database.requests.first().computer, QString::fromUtf8("marko-PC7-OOO Čačak"));

    // Unreachable: the upper-case caption; the updater starts without any record.
    database.reachable = false;
    EXPECT_EQ(check()->onDemand(), Result::UpdaterStarted);
    EXPECT_EQ(messages.messages().last().caption, QString::fromUtf8("AŽURIRANJE PROGRAMA"));
    EXPECT_EQ(database.requests.size(), 1);
    EXPECT_EQ(updaterStarts, 2);
}

// How File / Update asks, in each program's way: where the notes of a
// current version come (before or after the "up to date" message), and the
// caption, buttons and default of the question that ends each case.
struct AskingCase
{
    const char *name;
    void (*declare)(common::Profile &);
    bool reachable;
    const char *listed;      // the version listed with its notes
    int toldBeforeNotes;     // messages shown before the notes window (-1: none opens)
    const char *caption;     // of the last question
    const char *buttons;     // as shown: the standard Yes and No read "&Da" and "&Ne"
    int defaultButton;
};

void PrintTo(const AskingCase &c, std::ostream *os)
{
    *os << c.name;
}

// The cattle's, the horses' and the farm's way is the default.
void cattleWay(common::Profile &p)
{
    p.offerUpdateWhenCurrent = true;
}

void flockWay(common::Profile &p)
{
    p.offerUpdateWhenCurrent = true;
    p.offlineUpdateCaption = QString::fromUtf8("AŽURIRANJE programa");
    p.offlineUpdateButtons = QStringLiteral("Da|Ne");
    p.upToDateBeforeNotes = true;
}

void pigsWay(common::Profile &p)
{
    p.offerUpdateWhenCurrent = true;
    p.offlineUpdateCaption = QString::fromUtf8("AŽURIRANJE programa");
    p.updateButtons = QStringLiteral("&Yes|&No");
    p.outdatedUpdateDefault = 2;
    p.upToDateBeforeNotes = true;
}

class OnDemandAsking : public VersionCheckTest, public ::testing::WithParamInterface<AskingCase>
{
};

TEST_P(OnDemandAsking, InTheProgramsWords)
{
    const AskingCase &c = GetParam();
    common::Profile p = common::profile();
    c.declare(p);
    common::setProfile(p);
    database.rows = {row("krave", c.listed, "Novo")};
    database.reachable = c.reachable;
    messages.setAnswer(2);
    int toldBeforeNotes = -1;
    auto made = check();
    made->setNotesViewer([&](const common::VersionRow &, QWidget *) {
        toldBeforeNotes = int(messages.messages().size());
    });
    made->onDemand();
    EXPECT_EQ(toldBeforeNotes, c.toldBeforeNotes);
    ASSERT_FALSE(messages.messages().isEmpty());
    const ui::MessageRequest &question = messages.messages().last();
    EXPECT_EQ(question.text, QString::fromUtf8(common::kUpdateQuestion));
    EXPECT_EQ(question.caption, QString::fromUtf8(c.caption));
    EXPECT_EQ(question.buttons, QString::fromUtf8(c.buttons).split(u'|'));
    EXPECT_EQ(question.defaultButton, c.defaultButton);
    EXPECT_EQ(updaterStarts, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Programs, OnDemandAsking,
    ::testing::Values(
        AskingCase{"CattleCurrent", &cattleWay, true, "3.1.29", 0, "Ažuriranje programa", "Da|Ne", 2},
        AskingCase{"CattleBehind", &cattleWay, true, "3.1.30", 0, "Ažuriranje programa", "Da|Ne", 1},
        AskingCase{"CattleUnreachable", &cattleWay, false, "3.1.30", -1, "AŽURIRANJE PROGRAMA", "&Da|&Ne", 2},
        AskingCase{"FlockCurrent", &flockWay, true, "3.1.29", 1, "Ažuriranje programa", "Da|Ne", 2},
        AskingCase{"FlockBehind", &flockWay, true, "3.1.30", 0, "Ažuriranje programa", "Da|Ne", 1},
        AskingCase{"FlockUnreachable", &flockWay, false, "3.1.30", -1, "AŽURIRANJE programa", "Da|Ne", 2},
        AskingCase{"PigsCurrent", &pigsWay, true, "3.1.29", 1, "Ažuriranje programa", "&Da|&Ne", 2},
        AskingCase{"PigsBehind", &pigsWay, true, "3.1.30", 0, "Ažuriranje programa", "&Da|&Ne", 2},
        AskingCase{"PigsUnreachable", &pigsWay, false, "3.1.30", -1, "AŽURIRANJE programa", "&Da|&Ne", 2}),
    [](const ::testing::TestParamInfo<AskingCase> &info) { return std::string(info.param.name); });

// File / Update's waiting window shows the version, and the program's label
// where it has one, while the version server is asked.
TEST_F(VersionCheckTest, WaitingWindowWhileTheServerIsAsked)
{
    struct Watched : FakeVersionDatabase
    {
        QStringList seen;
        bool open() override
        {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && w->objectName() == u"ProveraVerzijeWait")
                    for (const QLabel *label : w->findChildren<QLabel *>())
                        seen << label->text();
            return FakeVersionDatabase::open();
        }
    };
    messages.setAnswer(2);
    for (const char *label : {"", "KOZE"}) {
        common::Profile p = common::profile();
        p.updateWaitLabel = QString::fromUtf8(label);
        common::setProfile(p);
        Watched watched;
        watched.rows = {row("krave", "3.1.30")};
        common::VersionCheck made(watched, QStringLiteral("krave"), QStringLiteral("3.1.29"));
        made.setNotesViewer([](const common::VersionRow &, QWidget *) {});
        EXPECT_EQ(made.onDemand(), Result::Declined);
        QStringList expected{QStringLiteral("Provera poslednje verzije u toku..."), QStringLiteral("3.1.29")};
        if (*label)
            expected << QString::fromUtf8(label);
        EXPECT_EQ(watched.seen, expected);
    }
}

// At start the question comes with the question icon, or the exclamation
// icon where the program asks so.
TEST_F(VersionCheckTest, StartQuestionIcon)
{
    database.rows = {row("krave", "3.1.30")};
    messages.setAnswer(2);
    for (const bool exclamation : {false, true}) {
        common::Profile p = common::profile();
        p.startUpdateExclamation = exclamation;
        common::setProfile(p);
        file.day = core::dayNumber(2026, 12, 1);
        EXPECT_EQ(check()->atStart(file), Result::Declined);
        ASSERT_FALSE(messages.messages().isEmpty());
        EXPECT_EQ(messages.messages().last().icon,
                  exclamation ? ui::MessageIcon::Exclamation : ui::MessageIcon::Question);
    }
}

TEST(VersionComputerName, JoinedTrimmedAndCut)
{
    EXPECT_EQ(common::computerName(QStringLiteral(" ana "), QStringLiteral("PC1 "), QString()),
              QStringLiteral("ana-PC1-"));
    EXPECT_EQ(common::computerName(QStringLiteral("ana"), QStringLiteral("PC1"),
                                  QStringLiteral("Poljoprivredna stručna služba Sombor d.o.o."))
                  .size(),
              39);
}

TEST(VersionUpdater, StartsTheConfiguredCommandOnly)
{
    EXPECT_FALSE(common::startUpdater(QString()));
    EXPECT_FALSE(common::startUpdater(QStringLiteral("/nonexistent/Kestrovan --now")));
    EXPECT_TRUE(common::startUpdater(QStringLiteral("/bin/true")));
}

// The start: a newer version is offered with its notes in the PokaziVer
// window; accepted with a working updater, the program ends before its frame.
TEST_F(VersionCheckTest, StartOffersNewerVersionAndHaltsOnlyWhenUpdaterStarted)
{
    auto install = [] {
        common::services().versionDatabase = [](const core::InstallationSettings &) -> std::unique_ptr<common::VersionDatabase> {
            auto made = std::make_unique<FakeVersionDatabase>();
            made->rows = {row("proba", "1.0.4", "<p><b>Novo:</b> izvodi u PDF-u</p>")};
            return made;
        };
        common::services().versionCheckFile = [] { return std::make_unique<FakeCheckFile>(); };
    };
    install();
    common::services().startUpdater = [this] {
        ++updaterStarts;
        return false;
    };
    QString notesTitle, notesText;
    onWindow(QStringLiteral("PokaziVer"), [&](QWidget *w) {
        notesTitle = w->windowTitle();
        notesText = w->findChild<QTextBrowser *>(QStringLiteral("notes"))->toPlainText();
        w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    messages.setAnswer(1);
    {
        common::Main main(proba::profile(), registry);
        main.setShowSplash(false);
        EXPECT_EQ(main.start(), common::Main::Outcome::Opened) << "the updater did not start";
        EXPECT_TRUE(main.frame());
    }
    EXPECT_EQ(notesTitle, QStringLiteral("AKTUELNE PROMENE"));
    EXPECT_EQ(notesText, QStringLiteral("Novo: izvodi u PDF-u"));
    EXPECT_EQ(updaterStarts, 1);

    common::services().startUpdater = [] { return true; };
    closeWindows();
    common::Main main(proba::profile(), registry);
    main.setShowSplash(false);
    closeNotesSoon();
    EXPECT_EQ(main.start(), common::Main::Outcome::Halted);
    EXPECT_FALSE(main.frame());
}

TEST_F(VersionCheckTest, MenuUpdateEndsTheProgramWhenTheUpdaterStarted)
{
    int halts = 0;
    common::services().versionDatabase = [](const core::InstallationSettings &) -> std::unique_ptr<common::VersionDatabase> {
        auto made = std::make_unique<FakeVersionDatabase>();
        made->rows = {row("proba", "1.0.4")};
        return made;
    };
    common::services().halt = [&halts] { ++halts; };
    common::services().startUpdater = [] { return false; };
    common::Main main(proba::profile(), registry);
    main.setShowSplash(false);
    ASSERT_EQ(main.start(), common::Main::Outcome::Opened);
    messages.setAnswer(1);
    closeNotesSoon();
    main.frame()->action(QStringLiteral("ProveraVerzije"))->trigger();
    EXPECT_EQ(halts, 0);
    common::services().startUpdater = [] { return true; };
    closeNotesSoon();
    main.frame()->action(QStringLiteral("ProveraVerzije"))->trigger();
    EXPECT_EQ(halts, 1);
}

// File / Update compares the version the program runs under now: one that
// "Errorcode 47" took as the program's is older than the version listed.
TEST_F(VersionCheckTest, MenuUpdateComparesTheProgramsVersionAsItStandsNow)
{
    common::services().versionDatabase = [](const core::InstallationSettings &) -> std::unique_ptr<common::VersionDatabase> {
        auto made = std::make_unique<FakeVersionDatabase>();
        made->rows = {row("proba", "1.0.3")};
        return made;
    };
    common::services().startUpdater = [] { return false; };
    common::Main main(proba::profile(), registry);
    main.setShowSplash(false);
    ASSERT_EQ(main.start(), common::Main::Outcome::Opened);
    messages.setAnswer(2);
    main.frame()->action(QStringLiteral("ProveraVerzije"))->trigger();
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text,
              QString::fromUtf8("Vaš program je ažuran. Koristite poslednju verziju programa."));
    ui::AppState::instance().setVersion(QStringLiteral("1.0.2"));
    closeNotesSoon();   // the newer version's notes come first
    main.frame()->action(QStringLiteral("ProveraVerzije"))->trigger();
    EXPECT_EQ(messages.messages().last().text, QString::fromUtf8("Želite li preuzeti poslednju verziju programa ?"));
}

// A computer on the block list that answers Yes from the menu: the request
// is recorded, the updater is not started, and the program ends as it does
// after a started updater.
TEST_F(VersionCheckTest, MenuUpdateOnABlockedComputerRecordsTheRequestAndEnds)
{
    struct Blocked : FakeVersionDatabase
    {
        QList<common::UpdateRequest> *recorded = nullptr;
        bool isBlocked(const QString &) override { return true; }
        bool addRequest(const common::UpdateRequest &request) override
        {
            recorded->append(request);
            return true;
        }
    };
    QList<common::UpdateRequest> recorded;
    int halts = 0;
    int starts = 0;
    common::services().versionDatabase = [&recorded](const core::InstallationSettings &) -> std::unique_ptr<common::VersionDatabase> {
        auto made = std::make_unique<Blocked>();
        made->rows = {row("proba", "1.0.4")};
        made->recorded = &recorded;
        return made;
    };
    common::services().halt = [&halts] { ++halts; };
    common::services().startUpdater = [&starts] {
        ++starts;
        return true;
    };
    common::Main main(proba::profile(), registry);
    main.setShowSplash(false);
    ASSERT_EQ(main.start(), common::Main::Outcome::Opened);
    const int startsAtStart = starts;
    const qsizetype recordedAtStart = recorded.size();
    messages.setAnswer(1);
    closeNotesSoon();
    main.frame()->action(QStringLiteral("ProveraVerzije"))->trigger();
    EXPECT_EQ(halts, 1);
    EXPECT_EQ(starts, startsAtStart);
    EXPECT_EQ(recorded.size(), recordedAtStart + 1);
}

} // namespace
