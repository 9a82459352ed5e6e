// Koze's start on the embedded database: a first start on an empty data
// folder, the registration with the main organisation, the view mark of the
// title and its switch, the settings rows, the version check at start and on
// demand, the connection's values, the schema steps at opening and the keys
// that show hidden entries.

#include "koze/frame/kozemenu.h"
#include "koze/frame/kozeprocedures.h"
#include "koze/frame/kozeprofile.h"
#include "koze/frame/kozeschemasteps.h"
#include "koze/frame/kozeshellrecords.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/CHKVER.h"
#include "koze_dict/tables/GOOLOG.h"
#include "koze_dict/tables/LVER.h"
#include "koze_dict/tables/OOOSIFRE.h"
#include "koze_dict/tables/Paramet.h"

#include "common/frame/connectionwindow.h"
#include "common/frame/tests/openingimagewatch.h"
#include "common/frame/ruminantsettings.h"
#include "families/flock/tests/frame/flockstartfixture.h"
#include "families/flock/calvingregister/breedregisterwindows.h"
#include "families/flock/calvingregister/flockregister.h"
#include "families/flock/frame/registration.h"
#include "common/frame/services.h"
#include "common/frame/versioncheck.h"

#include "platform/core/dataroot.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextBrowser>

#include <optional>

namespace {

using namespace Qt::StringLiterals;

struct StartTraits
{
    HERDBOOK_FLOCK_START_PARTS(koze);
    // Row 2 of the registration file counts from 1 to 999.
    static constexpr flockframetest::RegistrationCase registrationCases[] = {
        {.number = 0, .registered = false}, {.number = 1, .registered = true}, {.number = 999, .registered = true},
        {.number = 1000, .registered = false}, {.number = -4, .registered = false}};
    static inline const QString organisation = QStringLiteral("KOZARI SOMBOR");
    static inline const QString titlePrefix = QStringLiteral("KOZE 4.2.40 - ");
    static constexpr const char *helpItem = koze::menus::kHelpKoze;
    static constexpr flockframetest::HiddenItem hiddenItems[] = {{.item = koze::kOldProgramItem, .key = Qt::Key_P}, {.item = koze::kLinkWithCorrectionItem, .key = Qt::Key_S}};
    static constexpr const char *firstStartLog = "1|koze|4.2.40|2026-12-17 09:05:31";
    static constexpr int schemaVersion = 9;
    static constexpr const char *viewBox = "DOZVOLI_K";   // the goats' own view switch
};

class KozeStart : public flockframetest::StartFixture<StartTraits>
{
protected:
    // The day of the check is not kept, the register is open, and a new MLIST
    // gets every species' folder.
    void firstStartMakesItsOwn() override
    {
        EXPECT_EQ(checkedDay(), 0);
        EXPECT_TRUE(main->frame()->action(u"BrowseOvce"_s)->isEnabled());
        for (const char *species : {"KRAVE", "OVCE", "KOZE", "TOV", "SVINJE"})
            EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(QLatin1String(species))).exists()) << species;
    }

    void setNow(int hour, int minute)
    {
        drawing.setNow(QDateTime(QDate(2026, 12, 17), QTime(hour, minute, 0)));
    }

    // The organisation's central row with the goats' and the sheep's switches.
    void addCentralRow(const QString &registrationNumber, int goats, int sheep)
    {
        StartFixture::addCentralRow(registrationNumber, [&](koze::OOOSIFRE &r) {
            r.DOZVOLI_K = quint8(goats);
            r.DOZVOLI_O = quint8(sheep);
        });
    }

    // The goats' and the sheep's switches of the organisation's central row.
    std::pair<int, int> centralSwitches(const QString &registrationNumber)
    {
        return centralRow(registrationNumber, [](const koze::OOOSIFRE &r) {
            return std::pair<int, int>{r.DOZVOLI_K, r.DOZVOLI_O};
        });
    }

    // Lists a version in the version database (made now when missing), with
    // "Novo u <version>" as its notes unless `notes` names others.
    void listVersion(const QString &program, const QString &version, const std::optional<QString> &notes = {})
    {
        ASSERT_TRUE(QDir().mkpath(common::dataFolder()));
        data::Session session(koze::dictionary(), shell.versions());
        data::TableAccess &table = session.access<koze::LVER>();
        ASSERT_TRUE(table.open());
        table.clearBuffer();
        session.record<koze::LVER>().SH_PROG = program;
        session.record<koze::LVER>().VERZIJA = version;
        session.record<koze::LVER>().OPIS = notes.value_or(u"Novo u "_s + version);
        ASSERT_TRUE(table.insert());
    }

    // The day of the last check in row 8 of the check file; -1: no row.
    qint32 checkedDay()
    {
        data::ConnectionSettings local;
        local.dataFolder = common::dataFolder();
        data::Session session(koze::dictionary(), local);
        data::TableAccess &file = session.access<koze::CHKVER>();
        EXPECT_TRUE(file.open());
        session.record<koze::CHKVER>().REDBR = 8;
        if (!file.fetch(koze::CHKVER::Key::PO_RB))
            return -1;
        return session.record<koze::CHKVER>().DATUMPROVERE;
    }

    // The question about the update, as last asked.
    const ui::MessageRequest *lastQuestion() const
    {
        const ui::MessageRequest *found = nullptr;
        for (const ui::MessageRequest &m : messages.messages())
            if (m.text == u8(common::kUpdateQuestion))
                found = &m;
        return found;
    }
};

FLOCK_START_TESTS(KozeStart)

// A picture stands on the screen while the frame opens its tables, and goes
// when the frame is there.
TEST_F(KozeStart, APictureStandsWhileTheTablesOpen)
{
    const shelltest::OpeningImageWatch picture;
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(picture.shown()) << "no picture while the tables open";
    EXPECT_TRUE(picture.gone()) << "the picture stays after the start";
}

// The mark follows the goats' own switch; DozvoliUvid stores 1 for a ticked
// box (for organisation 256 too) and 0 for a clear one, leaves the sheep's
// switch alone, and the next start's title says so. Without the central row
// the write fails and is told.
TEST_F(KozeStart, ViewMarkAndItsSwitch)
{
    ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), 256));
    shell.registerWith(812, u"PSS Sombor"_s);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(offeredDatabase, u"DRVC_256"_s);
    auto session = [this] { return std::shared_ptr<data::Session>(shell.session(256)); };
    {
        auto s = session();
        data::TableAccess &table = s->access<koze::Paramet>();
        ASSERT_TRUE(table.open());
        s->record<koze::Paramet>().RB = 1;
        ASSERT_TRUE(table.fetch(koze::Paramet::Key::Po_RB));
        s->record<koze::Paramet>().PODACI = u"0812"_s;
        ASSERT_TRUE(table.update());
    }
    viewMarkFollowsItsSwitch({
        .session = session,
        .addCentralRow = [this] { addCentralRow(u"0812"_s, 0, 1); },
        .expectStored = [this](int goats) { EXPECT_EQ(centralSwitches(u"0812"_s), (std::pair{goats, 1})); },
        // The sheep's switch alone marks nothing.
        .withTheRow =
            [this] {
                ASSERT_EQ(startAtTheNextMinute(), common::Main::Outcome::Opened);
                EXPECT_EQ(main->frame()->windowTitle(), u"KOZE 4.2.40 - PSS Sombor"_s);
            },
        // Opened again, the box shows what is stored.
        .whileTicked =
            [&] {
                bool ticked = false;
                onWindow(u"DozvoliUvid"_s, [&ticked](QWidget *w) {
                    ticked = w->findChild<QCheckBox *>(u"DOZVOLI_K"_s)->isChecked();
                    w->findChild<QPushButton *>(u"Cancel"_s)->click();
                });
                ui::ProcedureCall call;
                call.session = session();
                EXPECT_EQ(registry.call(u"DozvoliUvid"_s, ui::RequestCode::None, call, nullptr), ui::ResponseCode::Cancelled);
                EXPECT_TRUE(ticked);
            },
    });
}

// A switch that cannot be written is told with why and what to do: no
// registration number in the settings, or a central list of organisations the
// program cannot use (here one whose columns are not the program's), then with
// the engine's words. Nothing is written.
TEST_F(KozeStart, AViewSwitchNotWrittenIsToldWhy)
{
    ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), 1));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    const QString failed = u8("Došlo je do greške promena nije evidentirana\n");
    const QString numberSetting = QString::fromLatin1(common::ruminantSettings::kRegistrationNumber);
    const auto setSwitch = [this] {
        onWindow(u"DozvoliUvid"_s, [](QWidget *w) {
            w->findChild<QCheckBox *>(u"DOZVOLI_K"_s)->setChecked(true);
            w->findChild<QPushButton *>(u"OK"_s)->click();
        });
        ui::ProcedureCall call;
        call.session = std::shared_ptr<data::Session>(shell.session());
        return registry.call(u"DozvoliUvid"_s, ui::RequestCode::None, call, nullptr);
    };

    state->setSetting(numberSetting, u"  "_s);
    EXPECT_EQ(setSwitch(), ui::ResponseCode::Cancelled);
    EXPECT_EQ(messageTexts().last(), failed + u8("U postavkama programa nije upisan matični broj organizacije. Upišite "
                                                  "ga (File / \"Postavke programa\"), pokrenite program ponovo i "
                                                  "ponovite izmenu."));

    {
        auto session = shell.session();
        data::Connection &conn = session->connection();
        ASSERT_TRUE(conn.open());
        const QString central = conn.tableName(u"VezaCentralna"_s, u"OOOSIFRE"_s);
        ASSERT_TRUE(conn.exec(u"DROP TABLE IF EXISTS %1"_s.arg(central)));
        ASSERT_TRUE(conn.exec(u"CREATE TABLE %1 (IDOOO integer, DOZVOLI integer)"_s.arg(central)));
        ASSERT_TRUE(conn.exec(u"INSERT INTO %1 VALUES (812, 0)"_s.arg(central)));
        conn.close();
    }
    state->setSetting(numberSetting, u"0812"_s);
    EXPECT_EQ(setSwitch(), ui::ResponseCode::Cancelled);
    const QString told = messageTexts().last();
    EXPECT_TRUE(told.startsWith(failed + u8("Centralna baza nije dostupna ili nije prihvatila izmenu. Proverite "
                                             "internet konekciju i pokušajte ponovo.\n")))
        << told.toStdString();
    EXPECT_GT(told.section(u'\n', 2).trimmed().size(), 0) << "the engine's words after";
}

// The working year (row 25 "Godina") is kept only as four digits, or empty:
// a mistyped year is refused in the form with what to type, what was typed
// stays there, and the row keeps its value.
TEST_F(KozeStart, TheYearSettingTakesOnlyAYear)
{
    ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), 1));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    main->frame()->action(u"BrowseParamet"_s)->trigger();
    auto *list = main->frame()->findChild<QWidget *>(u"BrowseParamet"_s);
    ASSERT_TRUE(list);
    auto *table = list->findChild<QTableView *>(u"list"_s);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->model()->index(24, 1).data().toString(), u"Godina"_s);
    const auto button = [](QWidget *w, const QString &text) {
        for (QPushButton *b : w->findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return static_cast<QPushButton *>(nullptr);
    };
    const struct
    {
        const char *typed;
        bool kept;
    } cases[] = {{"2026", true}, {"2O25", false}, {"25", false}, {"2026/27", false}, {"", true}, {"2027", true}};
    QString stored = table->model()->index(24, 2).data().toString();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        const QString typed = QString::fromLatin1(c.typed);
        bool stayedOpen = false;
        onWindow(u"UpdateParamet"_s, [&](QWidget *w) {
            w->findChild<QLineEdit *>(u"PODACI"_s)->setText(typed);
            button(w, u"&OK"_s)->click();
            stayedOpen = w->isVisible();
            if (stayedOpen) {
                EXPECT_EQ(w->findChild<QLineEdit *>(u"PODACI"_s)->text(), typed);
                button(w, u"&Cancel"_s)->click();
            }
        });
        const qsizetype shown = messages.messages().size();
        table->setCurrentIndex(table->model()->index(24, 0));
        list->findChild<QPushButton *>(u"change"_s)->click();
        EXPECT_EQ(stayedOpen, !c.kept);
        if (c.kept) {
            stored = typed;
            EXPECT_EQ(messages.messages().size(), shown);
        } else {
            ASSERT_EQ(messages.messages().size(), shown + 1);
            EXPECT_EQ(messageTexts().last(), u8("Godina: „%1“ nije godina. Upišite godinu sa četiri cifre (na primer "
                                                "2026) ili ostavite polje prazno.")
                                                 .arg(typed));
        }
        EXPECT_EQ(table->model()->index(24, 2).data().toString(), stored);
    }
}

// The version database lists the program's own version only: the start asks
// nothing and keeps no day; on demand the program is told current, then sees
// the notes, and may still fetch the updater, "Ne" preselected, with no request.
TEST_F(KozeStart, CurrentVersion)
{
    listVersion(u"kozesql"_s, u"4.2.40"_s);
    bool notesShown = false;
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_FALSE(lastQuestion());
    EXPECT_EQ(checkedDay(), 0);

    onWindow(u"PokaziVer"_s, [this, &notesShown](QWidget *w) {
        notesShown = true;
        EXPECT_EQ(shown("Vaš program je ažuran. Koristite poslednju verziju programa.").size(), 1);
        w->close();
    });
    messages.setAnswer(1);
    ui::ProcedureCall call;
    registry.call(u"ProveraVerzije"_s, ui::RequestCode::None, call, main->frame());
    EXPECT_EQ(shown("Vaš program je ažuran. Koristite poslednju verziju programa.").size(), 1);
    EXPECT_TRUE(notesShown);
    ASSERT_TRUE(lastQuestion());
    EXPECT_EQ(lastQuestion()->defaultButton, 2);
    EXPECT_EQ(updaterRuns, 1);
    EXPECT_TRUE(shell.updateRequests().isEmpty());
}

// A current version listed without notes: the start shows nothing, and on
// demand the notes window opens all the same, empty, after the "up to date"
// message and before the offer.
TEST_F(KozeStart, CurrentVersionWithoutNotes)
{
    listVersion(u"kozesql"_s, u"4.2.40"_s, QString());
    // The one notes window of this test comes with File / Update, not at the start.
    bool started = false;
    std::optional<QString> notesText;
    onWindow(u"PokaziVer"_s, [this, &started, &notesText](QWidget *w) {
        EXPECT_TRUE(started);
        EXPECT_EQ(shown("Vaš program je ažuran. Koristite poslednju verziju programa.").size(), 1);
        EXPECT_FALSE(lastQuestion());
        if (const auto *text = w->findChild<QTextBrowser *>(u"notes"_s))
            notesText = text->toPlainText();
        w->close();
    });
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    started = true;
    EXPECT_FALSE(lastQuestion());

    messages.setAnswer(2);
    ui::ProcedureCall call;
    registry.call(u"ProveraVerzije"_s, ui::RequestCode::None, call, main->frame());
    ASSERT_TRUE(notesText);
    EXPECT_TRUE(notesText->isEmpty());
    ASSERT_TRUE(lastQuestion());
    EXPECT_EQ(lastQuestion()->defaultButton, 2);
    EXPECT_EQ(updaterRuns, 0);
}

// Without the version server File / Update offers the updater all the same:
// under "AŽURIRANJE programa", with "Da" and "Ne", "Ne" preselected.
TEST_F(KozeStart, UpdateWithoutTheVersionServer)
{
    listVersion(u"kozesql"_s, u"4.2.40"_s);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    common::services().versionDatabase = [](const core::InstallationSettings &) {
        return std::unique_ptr<common::VersionDatabase>();
    };
    messages.setAnswer(1);
    ui::ProcedureCall call;
    registry.call(u"ProveraVerzije"_s, ui::RequestCode::None, call, main->frame());
    ASSERT_TRUE(lastQuestion());
    EXPECT_EQ(lastQuestion()->caption, u8("AŽURIRANJE programa"));
    EXPECT_EQ(lastQuestion()->buttons, (QStringList{u"Da"_s, u"Ne"_s}));
    EXPECT_EQ(lastQuestion()->defaultButton, 2);
    EXPECT_EQ(updaterRuns, 1);
    EXPECT_TRUE(shell.updateRequests().isEmpty());
    EXPECT_TRUE(main->frame()->isVisible());
}

// A later version listed for "kozesql": the start shows its notes, keeps the
// day in row 8 and asks; No lets the program start and the same day's later
// starts ask nothing. Yes records one request and starts the updater: at the
// start the program then ends, from the menu it goes on.
TEST_F(KozeStart, LaterVersion)
{
    listVersion(u"kozesql"_s, u"4.2.41"_s);
    bool notesShown = false;
    onWindow(u"PokaziVer"_s, [&notesShown](QWidget *w) {
        notesShown = true;
        w->close();
    });
    messages.setAnswer(2);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(notesShown);
    EXPECT_EQ(shown(common::kUpdateQuestion).size(), 1);
    EXPECT_EQ(checkedDay(), state->today());
    EXPECT_EQ(updaterRuns, 0);
    setNow(9, 30);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(shown(common::kUpdateQuestion).size(), 1);

    // From the menu, "Da" preselected: the request, the updater, and the frame stays.
    onWindow(u"PokaziVer"_s, [](QWidget *w) { w->close(); });
    messages.setAnswer(1);
    ui::ProcedureCall call;
    registry.call(u"ProveraVerzije"_s, ui::RequestCode::None, call, main->frame());
    ASSERT_TRUE(lastQuestion());
    EXPECT_EQ(lastQuestion()->defaultButton, 1);
    EXPECT_EQ(updaterRuns, 1);
    EXPECT_EQ(shell.updateRequests(), QStringList{u"marko-PC7-|kozesql|4.2.40"_s});
    EXPECT_TRUE(main->frame()->isVisible());

    // The next day the start asks again; Yes ends the program.
    drawing.setNow(QDateTime(QDate(2026, 12, 18), QTime(8, 0, 0)));
    onWindow(u"PokaziVer"_s, [](QWidget *w) { w->close(); });
    messages.setAnswer(1);
    EXPECT_EQ(start(), common::Main::Outcome::Halted);
    EXPECT_EQ(updaterRuns, 2);
    EXPECT_EQ(shell.updateRequests().size(), 2);
}

// A check file another program of the folder made (its own row 7, no row 8):
// the start adds row 8, checks, and keeps the day there; the other row stays.
TEST_F(KozeStart, ACheckFileWithoutItsRowGetsIt)
{
    ASSERT_TRUE(QDir().mkpath(common::dataFolder()));
    {
        data::ConnectionSettings local;
        local.dataFolder = common::dataFolder();
        data::Session session(koze::dictionary(), local);
        data::TableAccess &file = session.access<koze::CHKVER>();
        ASSERT_TRUE(file.open());
        file.clearBuffer();
        session.record<koze::CHKVER>().REDBR = 7;
        session.record<koze::CHKVER>().DATUMPROVERE = 80000;
        ASSERT_TRUE(file.insert());
    }
    ASSERT_EQ(checkedDay(), -1);
    listVersion(u"kozesql"_s, u"4.2.41"_s);
    onWindow(u"PokaziVer"_s, [](QWidget *w) { w->close(); });
    messages.setAnswer(2);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(shown(common::kUpdateQuestion).size(), 1);
    EXPECT_EQ(checkedDay(), state->today());

    data::ConnectionSettings local;
    local.dataFolder = common::dataFolder();
    data::Session session(koze::dictionary(), local);
    data::TableAccess &file = session.access<koze::CHKVER>();
    ASSERT_TRUE(file.open());
    session.record<koze::CHKVER>().REDBR = 7;
    ASSERT_TRUE(file.fetch(koze::CHKVER::Key::PO_RB));
    EXPECT_EQ(session.record<koze::CHKVER>().DATUMPROVERE, 80000);
}

// Only other programs listed, under codes that sort after "kozesql": the
// question comes without the notes.
TEST_F(KozeStart, OtherProgramsOnlyAskWithoutNotes)
{
    listVersion(u"ovcesql"_s, u"2.0.1"_s);
    listVersion(u"tovsql"_s, u"1.0.0"_s);
    bool notesShown = false;
    onWindowIfShown(u"PokaziVer"_s, [&notesShown](QWidget *w) {
        notesShown = true;
        w->close();
    });
    messages.setAnswer(2);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(shown(common::kUpdateQuestion).size(), 1);
    EXPECT_FALSE(notesShown);
}

// The central start log cannot be opened (here it holds numbers where the
// start writes texts, as a database the program cannot use): the start tells
// so, writes no row and goes on to the frame.
TEST_F(KozeStart, CentralStartLogUnreachable)
{
    ASSERT_TRUE(QDir().mkpath(common::dataFolder()));
    ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), 1));
    listVersion(u"kozesql"_s, u"4.2.40"_s);
    auto session = shell.session();
    data::Connection &conn = session->connection();
    ASSERT_TRUE(conn.open());
    const QString log = conn.tableName(u"VezaCentralna"_s, u"DRVLOG"_s);
    ASSERT_TRUE(conn.exec(u"CREATE TABLE %1 (IDOOO integer, VREME integer)"_s.arg(log)));
    conn.close();
    session.reset();

    ASSERT_EQ(start(), common::Main::Outcome::Opened) << messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(shown("Proverite internet konekciju! Trenutno su šifarnici GOO nedostupni.").size(), 1);
    auto after = shell.session();
    ASSERT_TRUE(after->connection().open());
    data::Statement count(*after, u"SELECT COUNT(*) FROM %1"_s.arg(log));
    ASSERT_TRUE(count.exec());
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.value(0).toInt(), 0);
}

// The connection's values: the login file keeps server, login and port, never
// the password; the port goes to the driver as a value of its own (0: the
// standard port), as do login and password, whatever they hold.
TEST_F(KozeStart, ConnectionValuesAndTheLoginFile)
{
    core::InstallationSettings installation;
    installation.load();
    const struct
    {
        int port;
        const char *password;
    } cases[] = {{0, "tajna,1'2"}, {1433, "a'b,c"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.port);
        common::ConnectionEntry entry;
        entry.server = uR"(SRV\KOZE)"_s;
        entry.port = c.port;
        entry.login = u"koze"_s;
        entry.password = u8(c.password);
        entry.organisation = 42;
        entry.database = common::organisationDatabase(42);
        EXPECT_EQ(entry.database, u"DRVC_042"_s);
        common::storeConnectionEntry(entry);
        QFile file(core::DataRoot::loginIniPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        EXPECT_FALSE(text.contains(u8(c.password))) << text.toStdString();
        EXPECT_FALSE(text.contains(u"tajna"_s) || text.contains(u"a'b"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(uR"(SRV\KOZE)"_s)) << text.toStdString();
        EXPECT_EQ(text.contains(u"1433"_s), c.port == 1433) << text.toStdString();

        const common::ConnectionEntry read = common::initialConnectionEntry(installation, common::dataFolder());
        EXPECT_EQ(read.server, entry.server);
        EXPECT_EQ(read.login, entry.login);
        EXPECT_EQ(read.port, c.port);
        EXPECT_TRUE(read.password.isEmpty());

        const data::ConnectionSettings settings =
            common::connectionSettings(entry, installation, common::dataFolder());
        EXPECT_EQ(settings.engine, data::Engine::SqlServer);
        EXPECT_EQ(settings.host, uR"(SRV\KOZE)"_s);
        EXPECT_EQ(settings.port, c.port);
        EXPECT_EQ(settings.user, u"koze"_s);
        EXPECT_EQ(settings.password, u8(c.password));
        EXPECT_EQ(settings.organisationDatabase(), u"DRVC_042"_s);
    }
}

// The schema steps at opening; the conversion window offers the program's
// own version.
TEST_F(KozeStart, SchemaStepsAtOpeningAndTheConversionWindow)
{
    schemaStepsAtOpeningAndTheConversionWindow([](QLineEdit *version) {
        EXPECT_EQ(version->text(), u"4.2.40"_s);
        // The steps and the version's prompt, no line of another program's versions.
        QStringList labels;
        for (const QLabel *l : version->window()->findChildren<QLabel *>())
            labels << l->text();
        EXPECT_EQ(labels, (QStringList{u"Koraci konverzije baze:"_s, u"verzija"_s}));
    });
}

} // namespace

// Each start gives the kidding register its region "NS" (the book choice and
// the register's prints) and five digits to the tattoo assignment, whatever
// an earlier run in the process chose.
TEST_F(KozeStart, TheStartGivesTheKiddingRegisterItsRegionAndTattooDigits)
{
    ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), 1));
    flock::setFlockRegisterOffice(u"BG"_s);
    flock::breedRegisterValues().digits = u"4"_s;
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(flock::flockRegisterOffice(), u"NS"_s);
    EXPECT_EQ(flock::breedRegisterValues().digits, u"5"_s);
}
