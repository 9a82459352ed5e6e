#include "kravefixture.h"

#include "codelistdriver.h"

#include "common/frame/tests/openingimagewatch.h"
#include "common/frame/tests/startdatabases.h"
#include "common/frame/tests/versioncheckfakes.h"

#include "families/cattle/tests/frame/cattlestartchecks.h"

#include "families/cattle/dictionary/schemasteps.h"
#include "common/frame/connectionwindow.h"
#include "common/frame/framerights.h"
#include "common/frame/main.h"
#include "krave/admin/kraveadminprocedures.h"
#include "krave/frame/kravemenu.h"
#include "krave/frame/kravelockedperiods.h"
#include "common/frame/services.h"
#include "common/frame/organisationsettings.h"
#include "common/frame/passwordhash.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/tables/OOOSIFRE.h"
#include "krave_dict/tables/REGOOO.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/versions.h"

#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/dialect.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QPointer>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtGui/QIcon>
#include <QtGui/QImage>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMdiSubWindow>
#include <QtWidgets/QTabBar>
#include <QtWidgets/QTableView>
#include <QtWidgets/QTextBrowser>
#include <QtWidgets/QPushButton>

#include <tuple>

namespace {

QString startupText(const char *text)
{
    return QString::fromUtf8(text);
}

// A list window's grid: the rows held, a cell as shown, choosing a row.
int rows(const QTableView *table)
{
    return table->model()->rowCount();
}

QString cell(const QTableView *table, int row, int column)
{
    return table->model()->index(row, column).data().toString();
}

void choose(QTableView *table, int row)
{
    table->setCurrentIndex(table->model()->index(row, 0));
}

// A form window's button by its text ("&OK", "&Cancel").
QPushButton *formButton(QWidget *window, const char *text)
{
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->text() == QLatin1String(text))
            return b;
    ADD_FAILURE() << "no button " << text;
    return nullptr;
}

class StartTest : public KraveStartFixture
{
protected:
    // Answers the connection window: fills what is given, then Connect (or Cancel).
    struct Answer
    {
        QString server;       // empty: as offered
        QString login;
        QString password;
        bool cancel = false;
    };
    void answerConnection(const Answer &answer)
    {
        onWindow(QStringLiteral("LoginSQL"), [this, answer](QWidget *w) {
            offeredServer = w->findChild<QLineEdit *>(QStringLiteral("GLO_SERVER"))->text();
            offeredDatabase = w->findChild<QLineEdit *>(QStringLiteral("MSBASE"))->text();
            if (!answer.server.isEmpty())
                w->findChild<QLineEdit *>(QStringLiteral("GLO_SERVER"))->setText(answer.server);
            if (!answer.login.isEmpty())
                w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->setText(answer.login);
            w->findChild<QLineEdit *>(QStringLiteral("GLO_PASSWORD"))->setText(answer.password);
            w->findChild<QPushButton *>(answer.cancel ? QStringLiteral("cancel") : QStringLiteral("connect"))
                ->click();
        });
    }

    // Answers the login window with a code and a password (or Cancel).
    void answerLogin(const QString &code, const QString &password, bool cancel = false)
    {
        onWindow(QStringLiteral("Prijava"), [code, password, cancel](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("ASISTENT"))->setText(code);
            w->findChild<QLineEdit *>(QStringLiteral("LOZINKA"))->setText(password);
            w->findChild<QPushButton *>(cancel ? QStringLiteral("cancel") : QStringLiteral("ok"))->click();
        });
    }

    common::Main::Outcome start() { return start(Answer()); }
    common::Main::Outcome start(const Answer &answer, const common::Profile &profile = krave::profile())
    {
        closeWindows();
        main.reset();
        answerConnection(answer);
        main = std::make_unique<common::Main>(profile, registry);
        main->setShowSplash(false);
        return main->start();
    }

    void addAssistant(int code, const char *name, const QString &password, bool admin, bool readOnly = false)
    {
        auto session = localSession();
        data::TableAccess &table = session->access<krave::Asist>();
        ASSERT_TRUE(table.open());
        krave::Asist &row = session->record<krave::Asist>();
        table.clearBuffer();
        row.SHASIST = qint16(code);
        row.NAZIV = startupText(name);
        row.LOZINKA = password;
        row.ADMIN = admin ? 1 : 0;
        row.READONLY = readOnly ? 1 : 0;
        ASSERT_TRUE(table.insert());
        table.close();
    }

    bool enabled(const char *key) const { return main->frame()->action(startupText(key))->isEnabled(); }
    bool visible(const char *key) const { return main->frame()->action(startupText(key))->isVisible(); }

    QString offeredServer, offeredDatabase;
};

// A first start on an empty data folder: the embedded default is set up, the
// window offers it, Connect creates the databases and opens the frame.
TEST_F(StartTest, FirstStartOnEmptyDataFolderCreatesWhatIsMissing)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(offeredServer, QStringLiteral("local"));
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_001"));
    ASSERT_TRUE(main->frame());
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("KRAVE-001 3.1.29 - "));
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();

    const QDir folder(common::dataFolder());
    for (const char *file : {"REGOOO.tbl", "CHKVER.tbl", "DRVC_001.db", "DRVC_000.db", "VERZIJE.db", "GOO.db"})
        EXPECT_TRUE(folder.exists(QLatin1String(file))) << file;
    EXPECT_TRUE(QFile::exists(core::DataRoot::installationSettingsPath()));

    // Server, login name and port are kept for the next start; no password anywhere.
    core::IniFile login(core::DataRoot::loginIniPath());
    ASSERT_TRUE(login.load());
    EXPECT_EQ(login.value(QStringLiteral("Server"), QStringLiteral("Server")), QStringLiteral("local"));
    EXPECT_EQ(login.intValue(QStringLiteral("ServerPort"), QStringLiteral("ServerPort"), -1), 0);

    // The start log row, the settings rows with their captions, the pen ".".
    auto session = localSession();
    data::TableAccess &log = session->access<krave::DRVLOG>();
    ASSERT_TRUE(log.open());
    krave::DRVLOG &entry = session->record<krave::DRVLOG>();
    ASSERT_TRUE(log.first(krave::DRVLOG::Key::PO_ID));
    EXPECT_EQ(entry.IDOOO, 1);
    EXPECT_EQ(entry.VREME, QStringLiteral("2026-12-17 09:05:31"));
    EXPECT_EQ(entry.SERVERNAME, QStringLiteral("local"));
    EXPECT_EQ(entry.COMPUSER, QStringLiteral("marko"));
    EXPECT_EQ(entry.COMPUTERNAME, QStringLiteral("PC7"));
    EXPECT_EQ(entry.APLIKACIJA, QStringLiteral("krave"));
    EXPECT_EQ(entry.VERZIJA, QStringLiteral("3.1.29"));
    EXPECT_FALSE(log.next());

    // Texts are stored right-trimmed.
    ASSERT_NO_FATAL_FAILURE((cattletest::expectStartRows<krave::Paramet, krave::BOKSOVI>(
        *session, 27, QStringLiteral("Smotra br."))));

    // Without the login setting everybody is administrator 99.
    EXPECT_EQ(state->login().user, QStringLiteral("99"));
    EXPECT_TRUE(state->login().administrator);
    EXPECT_TRUE(enabled("Ostalo"));
    EXPECT_TRUE(visible("Finansije"));
}

// While the start opens its tables and reads its settings a picture of the
// program stands on the screen, gone before the frame opens. The title
// carries " ***" while the organisation's row of the central list allows the
// view; without the row, or with the view not allowed, it carries no mark.
TEST_F(StartTest, PictureWhileTheTablesOpenAndTheViewMarkOfTheCentralList)
{
    {
        const shelltest::OpeningImageWatch seen;
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        EXPECT_TRUE(seen.shown()) << "no picture while the tables open";
        EXPECT_TRUE(seen.gone()) << "the picture stays after the start";
    }
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("KRAVE-001 3.1.29 - "));

    setSetting(1, QStringLiteral("0812"));
    setSetting(2, QStringLiteral("PSS Sombor"));
    auto centralRow = [this](int allowed) {
        auto session = localSession();
        data::TableAccess &table = session->access<krave::OOOSIFRE>();
        ASSERT_TRUE(table.open());
        krave::OOOSIFRE &row = session->record<krave::OOOSIFRE>();
        table.clearBuffer();
        row.IDOOO = QStringLiteral("0812");
        const bool there = bool(table.fetch(krave::OOOSIFRE::Key::PO_ID));
        row.IDOOO = QStringLiteral("0812");
        row.NAZIV = QStringLiteral("PSS Sombor");
        row.DOZVOLI_PREGLED = quint8(allowed);
        ASSERT_TRUE(there ? table.update() : table.insert());
    };
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("KRAVE-001 3.1.29 - PSS Sombor"));
    for (const int allowed : {1, 0}) {
        SCOPED_TRACE(allowed);
        centralRow(allowed);
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        EXPECT_EQ(main->frame()->windowTitle(),
                  allowed ? QStringLiteral("KRAVE-001 3.1.29 - PSS Sombor ***") : QStringLiteral("KRAVE-001 3.1.29 - PSS Sombor"));
    }
}

// Every start makes the settings rows that are missing, with their captions
// and empty values; of the captions it mends only the first row's. A value
// is taken no longer than its row's width.
TEST_F(StartTest, SettingsRowsAreMadeAgainAndOnlyTheFirstCaptionIsMended)
{
    using namespace Qt::StringLiterals;
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    auto rows = [this] {
        auto session = localSession();
        data::TableAccess &table = session->access<krave::Paramet>();
        EXPECT_TRUE(table.open());
        QStringList found;
        for (data::Result r = table.first(krave::Paramet::Key::Po_RB); r; r = table.next()) {
            const krave::Paramet &row = session->record<krave::Paramet>();
            found << QStringLiteral("%1|%2|%3").arg(row.RB).arg(row.OPIS, row.PODACI);
        }
        return found;
    };
    const QStringList made = {
        u"1|Maticni broj|"_s,     u"2|Naziv firme|"_s,   u"3|Adresa|"_s,         u"4|Mesto|"_s,
        u"5|Iz mesta|"_s,         u"6|U mestu|"_s,       u"7|Telefoni|"_s,       u"8|PIB|"_s,
        u"9|EPPDV|"_s,            u"10|TEKUCI RACUN|"_s, u"11|KADAR 1|"_s,       u"12|KADAR 2|"_s,
        u"13|KADAR 3|"_s,         u"14|KADAR 4|"_s,      u"15|KADAR 5|"_s,       u"16|OPREMA 1|"_s,
        u"17|OPREMA 2|"_s,        u"18|OPREMA 3|"_s,     u"19|OPREMA 4|"_s,      u"20|METOD 1|"_s,
        u"21|METOD 2|"_s,         u"22|METOD 3|"_s,      u"23|FAX|"_s,           u"24|EMAIL|"_s,
        u"25|Godina|"_s,          u"26|Ispis ocena (DA-NE)|"_s, u"27|Smotra br.|"_s, u"28|Dvojezicno|"_s,
        u"29|Spoj HF i RHF|"_s,   u"30|PRIJAVLJIVANJE|"_s, u"31|REGISTAR MELEZA|"_s, u"32|FIN. DD/MM/GG|"_s,
        u"77|HELP MENI|"_s};
    EXPECT_EQ(rows(), made);

    {
        auto session = localSession();
        data::TableAccess &table = session->access<krave::Paramet>();
        ASSERT_TRUE(table.open());
        krave::Paramet &row = session->record<krave::Paramet>();
        for (const auto &[number, caption, value] :
             {std::tuple{1, u"Broj"_s, u"0812"_s}, std::tuple{3, u"Ulica"_s, u"Kralja Petra 1"_s},
              std::tuple{8, u"PIB"_s, u"1234567890123"_s}}) {
            row.RB = qint16(number);
            ASSERT_TRUE(table.fetch(krave::Paramet::Key::Po_RB));
            row.OPIS = caption;
            row.PODACI = value;
            ASSERT_TRUE(table.update());
        }
        for (int number : {2, 77}) {
            row.RB = qint16(number);
            ASSERT_TRUE(table.fetch(krave::Paramet::Key::Po_RB));
            ASSERT_TRUE(table.remove());
        }
        table.close();
    }

    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    QStringList expected = made;
    expected[0] = u"1|Maticni broj|0812"_s;
    expected[2] = u"3|Ulica|Kralja Petra 1"_s;
    expected[7] = u"8|PIB|1234567890123"_s;
    EXPECT_EQ(rows(), expected);
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(state->setting(QStringLiteral("Adresa")), QStringLiteral("Kralja Petra 1"));
    EXPECT_EQ(state->setting(QStringLiteral("PIB")), QStringLiteral("123456789"));
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("KRAVE-001 3.1.29 - "));
}

// The start-log row names the organisation from its settings row as the
// database holds it; a second start in the same second adds no row and says
// nothing; a start log out of reach is told, and the start goes on.
TEST_F(StartTest, StartLogNamesTheOrganisationAndIsToldOnlyWhenOutOfReach)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(2, startupText("PSS Čačak"));
    auto rows = [this] {
        auto session = localSession();
        data::TableAccess &log = session->access<krave::DRVLOG>();
        EXPECT_TRUE(log.open());
        QStringList found;
        for (data::Result r = log.first(krave::DRVLOG::Key::PO_ID); r; r = log.next())
            found << session->record<krave::DRVLOG>().VREME + u'|' + session->record<krave::DRVLOG>().NAZIVFIRME;
        return found;
    };
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 7, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(rows(), (QStringList{QStringLiteral("2026-12-17 09:05:31|"), startupText("2026-12-17 09:07:00|PSS Čačak")}));
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();

    common::Profile profile = krave::profile();
    profile.tables.writeStartLog = [](data::Session &, const common::StartLogEntry &) {
        return common::StartLogWrite::Unreachable;
    };
    ASSERT_EQ(start(Answer(), profile), common::Main::Outcome::Opened);
    EXPECT_EQ(messageTexts(), QStringList{startupText("Proverite internet konekciju! Trenutno su šifarnici GOO nedostupni.")});
    EXPECT_EQ(main->frame()->windowTitle(), startupText("KRAVE-001 3.1.29 - PSS Čačak"));
}

TEST_F(StartTest, CancelledConnectionEndsWithoutFrameOrMessage)
{
    Answer cancel;
    cancel.cancel = true;
    EXPECT_EQ(start(cancel), common::Main::Outcome::Cancelled);
    EXPECT_FALSE(main->frame());
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_FALSE(QFile::exists(core::DataRoot::loginIniPath())) << "Cancel wrote the connection file";
}

// The program's icon is the whole program's: the connection window, which
// shows before the frame, carries it, as every window opened later does.
TEST_F(StartTest, ConnectionWindowCarriesTheProgramsIcon)
{
    const QImage cow = krave::profile().programIcon().pixmap(32).toImage();
    ASSERT_FALSE(cow.isNull());
    QImage shown;
    onWindow(QStringLiteral("LoginSQL"), [&shown](QWidget *w) {
        shown = w->windowIcon().pixmap(32).toImage();
        w->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    });
    main = std::make_unique<common::Main>(krave::profile(), registry);
    main->setShowSplash(false);
    EXPECT_EQ(main->start(), common::Main::Outcome::Cancelled);
    EXPECT_TRUE(shown == cow) << "the connection window shows another icon";
}

// An unreachable PostgreSQL server: the driver's message, two beeps, the end.
TEST_F(StartTest, UnreachablePostgresShowsTheMessageAndEnds)
{
    Answer unreachable;
    unreachable.server = QStringLiteral("postgres://127.0.0.1:1/herdbook");
    unreachable.login = QStringLiteral("krave");
    unreachable.password = QStringLiteral("sec,ret\"'");
    const int beeps = ui::MessageBox::beepCount();
    EXPECT_EQ(start(unreachable), common::Main::Outcome::Halted);
    EXPECT_FALSE(main->frame());
    EXPECT_EQ(ui::MessageBox::beepCount() - beeps, 2);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_TRUE(messages.messages().first().text.contains(QStringLiteral(" # ")))
        << messages.messages().first().text.toStdString();
    EXPECT_FALSE(messages.messages().first().text.contains(QStringLiteral("sec,ret")));

    core::IniFile login(core::DataRoot::loginIniPath());
    ASSERT_TRUE(login.load());
    EXPECT_EQ(login.value(QStringLiteral("Server"), QStringLiteral("Server")),
              QStringLiteral("postgres://127.0.0.1:1/herdbook"));
    EXPECT_EQ(login.value(QStringLiteral("Name"), QStringLiteral("Name")), QStringLiteral("krave"));
    QFile file(core::DataRoot::loginIniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("sec,ret"));
}

// Without a readable organisation's number the start knows no organisation's
// database: it says so and ends, and no empty database "DRVC_XXX" is made, nor
// one of organisation 1 beside another organisation's.
// A number file that holds no number is told after the window that offers
// DRVC_XXX; a damaged one before it, with the engine's words.
TEST_F(StartTest, NoOrganisationNumberEndsTheStartAndMakesNoDatabase)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    const QString numberFile = QDir(common::dataFolder()).filePath(QStringLiteral("REGOOO.tbl"));
    const QString noDatabase = QDir(common::dataFolder()).filePath(QStringLiteral("DRVC_XXX.db"));
    struct Case
    {
        const char *what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        {"the number 0", [] { ASSERT_TRUE(common::writeOrganisationNumber(common::dataFolder(), 0)); }},
        {"no row 1",
         [this] {
             auto session = localSession();
             data::TableAccess &file = session->access<krave::REGOOO>();
             ASSERT_TRUE(file.open());
             session->record<krave::REGOOO>().RB = 1;
             ASSERT_TRUE(file.fetch(krave::REGOOO::Key::PO_RB));
             ASSERT_TRUE(file.remove());
             file.close();
         }},
        // A lost number file is not written for organisation 1 beside another organisation's database.
        {"no file beside organisation 7's database",
         [] {
             const QDir folder(common::dataFolder());
             ASSERT_TRUE(QFile::rename(folder.filePath(QStringLiteral("DRVC_001.db")),
                                       folder.filePath(QStringLiteral("DRVC_007.db"))));
             ASSERT_TRUE(QFile::remove(folder.filePath(QStringLiteral("REGOOO.tbl"))));
         }},
    };
    for (const Case &c : cases) {
        c.prepare();
        const qsizetype shown = messages.messages().size();
        const int beeps = ui::MessageBox::beepCount();
        EXPECT_EQ(start(), common::Main::Outcome::Halted) << c.what;
        EXPECT_FALSE(main->frame()) << c.what;
        EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_XXX")) << c.what;
        EXPECT_EQ(ui::MessageBox::beepCount() - beeps, 1) << c.what;
        EXPECT_EQ(messageTexts().mid(shown),
                  QStringList{startupText("Broj organizacije nije upisan (datoteka \"%1\"), pa program ne zna bazu "
                                          "koje organizacije da otvori. Program se zatvara; neka se broj organizacije "
                                          "upiše pri instalaciji programa (ili vratite poslednju rezervnu kopiju te "
                                          "datoteke), pa pokrenite program ponovo.")
                                  .arg(QDir::toNativeSeparators(numberFile))})
            << c.what;
        EXPECT_FALSE(QFile::exists(noDatabase)) << c.what;
    }
    EXPECT_FALSE(QFile::exists(QDir(common::dataFolder()).filePath(QStringLiteral("DRVC_001.db"))));

    // A damaged number file: told before any connection window, nothing made.
    {
        QFile file(numberFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(QByteArray(4096, 'x')), 4096);
    }
    closeWindows();
    main.reset();
    const qsizetype shown = messages.messages().size();
    bool connectionOffered = false;
    onWindowIfShown(QStringLiteral("LoginSQL"), [&connectionOffered](QWidget *w) {
        connectionOffered = true;
        w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
    });
    main = std::make_unique<common::Main>(krave::profile(), registry);
    main->setShowSplash(false);
    EXPECT_EQ(main->start(), common::Main::Outcome::Halted);
    EXPECT_FALSE(main->frame());
    EXPECT_FALSE(connectionOffered);
    ASSERT_EQ(messageTexts().size(), shown + 1);
    const QString told = messageTexts().last();
    EXPECT_TRUE(told.startsWith(startupText("Broj organizacije nije pročitan iz datoteke \"%1\", pa program ne zna "
                                            "bazu koje organizacije da otvori.\n")
                                    .arg(QDir::toNativeSeparators(numberFile))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(startupText("je oštećena"))) << "the engine's words follow: " << told.toStdString();
    EXPECT_FALSE(QFile::exists(noDatabase));
}

// The working folders: a new MLIST gets the folders of every species; an
// MLIST that exists is left as it is, whatever it holds.
TEST_F(StartTest, NewMlistGetsEverySpeciesFolderAndAnExistingOneIsLeftAlone)
{
    cattletest::expectSpeciesFoldersOnlyInANewMlist([this] { return start(); });
}

// The login window shows the assistant's code in three digits with leading
// zeros once it is typed; the code logs in as typed.
TEST_F(StartTest, LoginShowsTheCodeInThreeDigits)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(7, "Petrović Đorđe", QString(), true);
    QStringList shown;
    onWindow(QStringLiteral("Prijava"), [&shown](QWidget *w) {
        auto *code = w->findChild<QLineEdit *>(QStringLiteral("ASISTENT"));
        shown << code->text();
        code->setFocus();
        code->setText(QStringLiteral("7"));
        w->findChild<QLineEdit *>(QStringLiteral("LOZINKA"))->setFocus();
        emit code->editingFinished();
        shown << code->text();
        // OK and Cancel keep Enter and the arrows to themselves.
        ui::WindowController *controller = ui::WindowController::of(w);
        for (const char *button : {"ok", "cancel"}) {
            if (controller && controller->navigator())
                shown << QLatin1String(button)
                             + (controller->navigator()->isExcluded(w->findChild<QPushButton *>(QLatin1String(button)))
                                    ? QStringLiteral(" excluded")
                                    : QStringLiteral(" navigated"));
        }
        w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(shown, (QStringList{QString(), QStringLiteral("007"), QStringLiteral("ok excluded"),
                                  QStringLiteral("cancel excluded")}));
    EXPECT_TRUE(state->login().confirmed);
    EXPECT_EQ(state->login().user, QStringLiteral("7"));
    EXPECT_TRUE(state->login().administrator);
}

// An assistant's code that does not read is refused at OK naming the field:
// the window stays with the code as typed (not padded to three digits) and
// nobody is logged in meanwhile; the code typed right then logs in.
TEST_F(StartTest, LoginRefusesACodeThatDoesNotRead)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(7, "Petrović Đorđe", QString(), true);
    const struct Case {
        const char *typed, *told;
    } cases[] = {
        {"1x", "ŠIFRA ASISTENTA: „1x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"x", "ŠIFRA ASISTENTA: „x“ nije ispravan broj: znak „x“ polje ne prima."},
        {"-5", "ŠIFRA ASISTENTA: „-5“ nije ispravan broj: znak „-“ polje ne prima."},
    };
    QStringList kept, told;
    QList<bool> stayed;
    onWindow(QStringLiteral("Prijava"), [&](QWidget *w) {
        const QPointer<QWidget> window(w);
        auto *code = w->findChild<QLineEdit *>(QStringLiteral("ASISTENT"));
        for (const Case &c : cases) {
            const qsizetype shown = messages.messages().size();
            code->setText(QString::fromUtf8(c.typed));
            emit code->editingFinished();
            w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
            stayed << (window && window->isVisible());
            if (!stayed.last())
                return;
            kept << code->text();
            told << messageTexts().mid(shown);
            EXPECT_FALSE(state->login().confirmed);
        }
        code->setText(QStringLiteral("007"));
        w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(stayed, (QList<bool>{true, true, true}));
    EXPECT_EQ(kept, (QStringList{QStringLiteral("1x"), QStringLiteral("x"), QStringLiteral("-5")}));
    QStringList expected;
    for (const Case &c : cases)
        expected << QString::fromUtf8(c.told);
    EXPECT_EQ(told, expected);
    EXPECT_TRUE(state->login().confirmed);
    EXPECT_EQ(state->login().user, QStringLiteral("7"));
}

// A damaged check file would stop every version check unseen: the start says
// so, with the engine's words, and goes on.
TEST_F(StartTest, DamagedCheckFileIsToldAndTheStartGoesOn)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    const QString checkFile = QDir(common::dataFolder()).filePath(QStringLiteral("CHKVER.tbl"));
    {
        QFile file(checkFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(QByteArray(4096, 'x')), 4096);
    }
    const qsizetype shown = messages.messages().size();
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_EQ(messageTexts().size(), shown + 1);
    const QString told = messageTexts().last();
    EXPECT_TRUE(told.startsWith(startupText("Provera nove verzije programa nije urađena: datoteka \"%1\" sa danom "
                                            "poslednje provere nije pročitana. Program nastavlja rad.\n")
                                    .arg(QDir::toNativeSeparators(checkFile))))
        << told.toStdString();
    EXPECT_TRUE(told.contains(startupText("je oštećena"))) << "the engine's words follow: " << told.toStdString();
}

// The organisation's database damaged in the middle of its file: the frame
// opens, the damage is told naming the file, and no write reaches it.
TEST_F(StartTest, DamagedOrganisationDatabaseIsToldAndKeptFromWrites)
{
    expectDamagedOrganisationDatabaseToldAndKeptFromWrites([this] { return start(); }, [this] { return main && main->frame(); });
}

// The organisation's database emptied to no bytes: named as damaged, never
// opened as a new, empty herd-book.
TEST_F(StartTest, EmptiedOrganisationDatabaseIsNamedAndNotOpenedAsANewOne)
{
    expectEmptiedOrganisationDatabaseRefused([this] { return start(); }, [this] { return main && main->frame(); });
}

// A password typed into the server entry in any of its forms is never kept,
// and the login file is made readable by its owner alone on every save, also
// when an older one was readable by others.
TEST_F(StartTest, LoginFileKeepsNoPasswordInAnyFormAndOnlyItsOwnerReadsIt)
{
    const struct { const char *typed, *stored; } cases[] = {
        {"postgres://krave:tajna@127.0.0.1:1/herdbook", "postgres://127.0.0.1:1/herdbook"},
        {"postgres://127.0.0.1:1/herdbook?password=tajna", "postgres://127.0.0.1:1/herdbook"},
        {"postgres://127.0.0.1:1/herdbook?sslmode=disable&Password=tajna", "postgres://127.0.0.1:1/herdbook?sslmode=disable"},
        {"postgres://krave:tajna@127.0.0.1:1/x@evil.example", "postgres://127.0.0.1:1/x@evil.example"},
        {"host=127.0.0.1 port=1 password=tajna", "host=127.0.0.1 port=1"},
        {"Server=127.0.0.1,1;Uid=krave;Pwd={tajna}", "Server=127.0.0.1,1;Uid=krave"},
        {"krave:tajna@127.0.0.1", "127.0.0.1"},
    };
    const QString path = core::DataRoot::loginIniPath();
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        {
            core::IniFile older(path);
            older.setValue(QStringLiteral("Server"), QStringLiteral("Server"), QStringLiteral("local"));
            ASSERT_TRUE(older.save());
            ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                         | QFileDevice::ReadGroup | QFileDevice::ReadOther));
        }
        common::ConnectionEntry entry;
        entry.server = QString::fromUtf8(c.typed);
        entry.login = QStringLiteral("krave");
        common::storeConnectionEntry(entry);
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_FALSE(file.readAll().contains("tajna"));
        EXPECT_EQ(file.permissions() & others, QFileDevice::Permissions());
        core::IniFile stored(path);
        ASSERT_TRUE(stored.load());
        EXPECT_EQ(stored.value(QStringLiteral("Server"), QStringLiteral("Server")), QString::fromUtf8(c.stored));
    }
    // Typed into the connection window, the query's password reaches the
    // connection and is kept nowhere.
    Answer typed;
    typed.server = QStringLiteral("postgres://127.0.0.1:1/herdbook?password=tajna");
    typed.login = QStringLiteral("krave");
    EXPECT_EQ(start(typed), common::Main::Outcome::Halted);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains("tajna"));
    EXPECT_EQ(file.permissions() & others, QFileDevice::Permissions());
}

// An organisation database an older program made: the start brings it up to
// date before anything else opens a table, so the step fills its new column.
TEST_F(StartTest, OlderDatabaseIsUpgradedAtTheStart)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);   // no upgrade set: the database is taken as it is
    {
        // GRLA as a program before 3.1.23 made it, without OTK.
        auto session = localSession();
        ASSERT_TRUE(session->connect());
        data::Connection &conn = session->connection();
        const data::TableDef &grla = *krave::dictionary().table("GRLA");
        QStringList columns;
        for (int i = 0; i < grla.fieldCount; ++i) {
            const QString c = QString::fromUtf8(grla.fields[i].column);
            if (c.compare(QLatin1String("OTK"), Qt::CaseInsensitive) != 0)
                columns << conn.dialect().quote(c) + u' ' + conn.dialect().columnType(grla.fields[i]);
        }
        const QString name = conn.tableName(QString::fromUtf8(grla.connection), QString::fromUtf8(grla.sqlName));
        ASSERT_TRUE(conn.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name)));
        ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QLatin1String(", ")))));
        int version = -1;
        ASSERT_TRUE(krave::schemaUpgrade().recordedVersion(*session, &version));
        EXPECT_EQ(version, 0);
    }

    closeWindows();
    main.reset();
    answerConnection(Answer());
    main = std::make_unique<common::Main>(krave::profile(), registry);
    main->setShowSplash(false);
    main->setSchemaUpgrade(&krave::upgradeSchema);
    ASSERT_EQ(main->start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();

    auto session = localSession();
    const data::SchemaUpgrade upgrade = krave::schemaUpgrade();
    int version = -1;
    ASSERT_TRUE(upgrade.recordedVersion(*session, &version));
    EXPECT_EQ(version, upgrade.programVersion());
    QList<data::AppliedStep> history;
    ASSERT_TRUE(upgrade.history(*session, &history));
    QStringList lines;
    for (const data::AppliedStep &step : std::as_const(history))
        lines += step.lines;
    EXPECT_EQ(lines, QStringList{krave::conversionMessage(QStringLiteral("GRLA"), 2, 2)});
}

// A failed upgrade is shown and ends the start like a database that cannot be opened.
TEST_F(StartTest, FailedUpgradeEndsTheStart)
{
    bool ran = false;
    closeWindows();
    answerConnection(Answer());
    main = std::make_unique<common::Main>(krave::profile(), registry);
    main->setShowSplash(false);
    main->setSchemaUpgrade([&ran](data::Session &) {
        ran = true;
        data::SchemaUpgrade::Outcome out;
        out.failedStep = 3;
        out.failedLines = QStringList{QStringLiteral("GRLA 1 od 1# ...")};
        out.result = data::Error(1, QStringLiteral("disk full"));
        return out;
    });
    EXPECT_EQ(main->start(), common::Main::Outcome::Halted);
    EXPECT_TRUE(ran);
    EXPECT_FALSE(main->frame());
    ASSERT_EQ(messages.messages().size(), 1);
    // Which step was not applied and what to do, then the engine's words and
    // code; not the lines of the step rolled back.
    const QString told = messages.messages().first().text;
    EXPECT_TRUE(told.startsWith(QString::fromUtf8("Korak 3 izmene šeme baze nije primenjen: ništa od njega nije "
                                                  "promenjeno.")))
        << told.toStdString();
    EXPECT_TRUE(told.endsWith(QStringLiteral("\ndisk full # 1"))) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("GRLA 1 od 1"))) << told.toStdString();
    EXPECT_EQ(state->login().user, QString());
}

TEST_F(StartTest, ConnectNeedsServerAndForAServerALoginName)
{
    int beeps = ui::MessageBox::beepCount();
    bool stayedOpen = false;
    onWindow(QStringLiteral("LoginSQL"), [&](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("GLO_SERVER"))->clear();
        w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        w->findChild<QLineEdit *>(QStringLiteral("GLO_SERVER"))->setText(QStringLiteral("postgres://db.example"));
        w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->clear();
        w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        stayedOpen = w->isVisible();
        w->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    });
    const std::optional<common::ConnectionEntry> entry =
        common::runConnectionWindow(common::ConnectionEntry{QStringLiteral("local"), 0, QStringLiteral("DRVC_001"),
                                                          QString(), QString(), 1, QString()});
    EXPECT_FALSE(entry);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(ui::MessageBox::beepCount() - beeps, 2);
}

TEST_F(StartTest, NewerVersionInTheVersionDatabaseIsOfferedBeforeTheConnection)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    {
        auto session = localSession();
        data::TableAccess &versions = session->access<krave::LVER>();
        ASSERT_TRUE(versions.open());
        versions.clearBuffer();
        session->record<krave::LVER>().SH_PROG = QStringLiteral("krave");
        session->record<krave::LVER>().VERZIJA = QStringLiteral("3.1.29");
        ASSERT_TRUE(versions.fetch(krave::LVER::Key::PO_PROGRAMU));
        ASSERT_TRUE(versions.remove());
        versions.clearBuffer();
        session->record<krave::LVER>().SH_PROG = QStringLiteral("krave");
        session->record<krave::LVER>().VERZIJA = QStringLiteral("3.1.30");
        session->record<krave::LVER>().OPIS = QStringLiteral("Izvodi u PDF-u");
        ASSERT_TRUE(versions.insert());
    }
    QString notes;
    onWindow(QStringLiteral("PokaziVer"), [&notes](QWidget *w) {
        notes = w->windowTitle();
        w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    messages.setAnswer(2); // No
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(notes, QStringLiteral("AKTUELNE PROMENE"));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages().first().text, startupText("Želite li preuzeti poslednju verziju programa ?"));

    // Accepted, with an updater that starts: the request is recorded and the program ends.
    auto session = localSession();
    data::TableAccess &check = session->access<krave::LVERX>();
    ASSERT_TRUE(check.open());
    EXPECT_FALSE(check.first(krave::LVERX::Key::PO_COMP));
    check.close();
    QFile::remove(common::dataFolder() + QStringLiteral("/CHKVER.tbl"));
    common::services().startUpdater = [] { return true; };
    onWindow(QStringLiteral("PokaziVer"), [](QWidget *w) { w->close(); });
    messages.setAnswer(1);
    closeWindows();
    main.reset();
    main = std::make_unique<common::Main>(krave::profile(), registry);
    main->setShowSplash(false);
    EXPECT_EQ(main->start(), common::Main::Outcome::Halted);
    ASSERT_TRUE(check.open());
    ASSERT_TRUE(check.first(krave::LVERX::Key::PO_COMP));
    EXPECT_EQ(session->record<krave::LVERX>().COMP_NAME, QStringLiteral("marko-PC7-"));
    EXPECT_EQ(session->record<krave::LVERX>().STARA, QStringLiteral("3.1.29"));
}

// The start's check reads the version table by its key: current only for a
// row of exactly "3.1.29", otherwise the next version as text (letter case
// aside) is offered with its notes, and without notes when no version of
// Krave follows.
// The versions listed are of "krave", or "program version" of another one.
using StartVersionCase = versiontest::ListingCase;

class StartVersionCheck : public StartTest, public testing::WithParamInterface<StartVersionCase>
{
};

TEST_P(StartVersionCheck, ExactVersionAndTheNextAsText)
{
    const StartVersionCase &c = GetParam();
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    {
        auto session = localSession();
        data::TableAccess &versions = session->access<krave::LVER>();
        ASSERT_TRUE(versions.open());
        ASSERT_TRUE(versions.removeAll());
        krave::LVER &row = session->record<krave::LVER>();
        for (const QString &listed : c.listed) {
            const QStringList parts = listed.split(u' ');
            versions.clearBuffer();
            row.SH_PROG = parts.size() > 1 ? parts.first() : QStringLiteral("krave");
            row.VERZIJA = parts.last();
            row.OPIS = QStringLiteral("Novo u ") + parts.last();
            ASSERT_TRUE(versions.insert());
        }
    }
    QStringList notes;
    onWindowIfShown(QStringLiteral("PokaziVer"), [&notes](QWidget *w) {
        notes << w->findChild<QTextBrowser *>(QStringLiteral("notes"))->toPlainText();
        w->findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    messages.setAnswer(2); // No
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(notes, c.notes);
    EXPECT_EQ(messageTexts(), c.asked ? QStringList{startupText("Želite li preuzeti poslednju verziju programa ?")}
                                      : QStringList());
}

INSTANTIATE_TEST_SUITE_P(
    Listings, StartVersionCheck,
    testing::Values(
        StartVersionCase{"ListedIsCurrent", {"3.1.28", "3.1.29", "3.1.30"}, false, {}},
        StartVersionCase{"SameNumberOtherTextIsNotCurrent", {"3.1.029"}, true, {}},
        StartVersionCase{"TheNextAsTextIsShown", {"3.1.100", "3.1.30", "3.1.4"}, true, {"Novo u 3.1.30"}},
        StartVersionCase{"NoVersionOfKraveFollows", {"3.1.100", "3.1.28", "ovce 4.0.1"}, true, {}},
        StartVersionCase{"LetterCaseAsideInTheOrder", {"3.1.29C", "3.1.29b"}, true, {"Novo u 3.1.29b"}}),
    versiontest::listingName<testing::TestParamInfo<StartVersionCase>>);

// File / Update with the version current: the update is still offered and
// "Da" starts the updater and ends the program; on a computer of the block
// list "Da" starts nothing and ends the program all the same.
TEST_F(StartTest, MenuUpdateOffersACurrentVersionAndEndsABlockedComputer)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    int halts = 0;
    int updaters = 0;
    common::services().halt = [&halts] { ++halts; };
    common::services().startUpdater = [&updaters] {
        ++updaters;
        return true;
    };
    // The version the first start listed has no notes: its window opens all the same.
    int notesWindows = 0;
    onWindow(QStringLiteral("PokaziVer"), [&notesWindows](QWidget *w) {
        ++notesWindows;
        w->close();
    });
    messages.setAnswer(1);
    main->frame()->action(QStringLiteral("ProveraVerzije"))->trigger();
    EXPECT_EQ(notesWindows, 1);
    EXPECT_TRUE(messageTexts().contains(startupText("Vaš program je ažuran. Koristite poslednju verziju programa.")));
    EXPECT_TRUE(messageTexts().contains(startupText("Želite li preuzeti poslednju verziju programa ?")));
    EXPECT_EQ(updaters, 1);
    EXPECT_EQ(halts, 1);

    {
        auto session = localSession();
        data::TableAccess &blocked = session->access<krave::BLLIST>();
        ASSERT_TRUE(blocked.open());
        blocked.clearBuffer();
        session->record<krave::BLLIST>().COMP_NAME = QStringLiteral("marko-PC7-");
        ASSERT_TRUE(blocked.insert());
    }
    onWindow(QStringLiteral("PokaziVer"), [](QWidget *w) { w->close(); });
    main->frame()->action(QStringLiteral("ProveraVerzije"))->trigger();
    EXPECT_EQ(updaters, 1);
    EXPECT_EQ(halts, 2);
}

// Settings or locked periods that cannot be read at the start end it with a
// message: read as empty, the login's switch would let everybody in as
// administrator and every locked period would stand open to changes.
TEST_F(StartTest, UnreadableSettingsOrLockedPeriodsEndTheStart)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    struct Case
    {
        const char *table;
        const char *columns;  // the same names, of another kind than declared
        const char *told;
    };
    const Case cases[] = {
        {"PARAMET", "RB TEXT, OPIS INTEGER, PODACI INTEGER",
         "Podešavanja programa nisu pročitana, pa se ne zna ni da li se korisnici prijavljuju. Program se zatvara; "
         "pokrenite ga ponovo, a ako se poruka ponovi, javite se onome ko održava bazu podataka.\n"},
        {"ZPER", "RB TEXT, OPIS INTEGER, DATUM TEXT",
         "Zaključani periodi nisu pročitani, pa zaključani podaci ne bi bili zaštićeni od izmena. Program se zatvara; "
         "pokrenite ga ponovo, a ako se poruka ponovi, javite se onome ko održava bazu podataka.\n"},
    };
    for (const Case &c : cases) {
        const QString table = QString::fromLatin1(c.table);
        {
            auto session = localSession();
            ASSERT_TRUE(session->connect());
            ASSERT_TRUE(data::Statement(*session, QStringLiteral("ALTER TABLE %1 RENAME TO %1_KEPT").arg(table)).exec());
            ASSERT_TRUE(data::Statement(*session, QStringLiteral("CREATE TABLE %1 (%2)").arg(table, QLatin1String(c.columns))).exec());
        }
        const qsizetype shown = messages.messages().size();
        EXPECT_EQ(start(), common::Main::Outcome::Halted) << c.table;
        EXPECT_FALSE(main->frame()) << c.table;
        ASSERT_EQ(messageTexts().size(), shown + 1) << c.table;
        EXPECT_TRUE(messageTexts().last().startsWith(startupText(c.told))) << messageTexts().last().toStdString();
        EXPECT_GT(messageTexts().last().size(), startupText(c.told).size()) << "the engine's words follow";
        {
            auto session = localSession();
            ASSERT_TRUE(session->connect());
            ASSERT_TRUE(data::Statement(*session, QStringLiteral("DROP TABLE %1").arg(table)).exec());
            ASSERT_TRUE(data::Statement(*session, QStringLiteral("ALTER TABLE %1_KEPT RENAME TO %1").arg(table)).exec());
        }
    }
}

// The organisation's name in the title and the login, as settings changed
// between starts make them; a change takes effect at the next start.
TEST_F(StartTest, SettingsTakeEffectAtTheNextStartAndLoginDecidesRights)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(2, startupText("PSS Čačak"));
    setSetting(30, QStringLiteral("da"));
    setSetting(32, QStringLiteral("31/12/24"));
    setSetting(3, QStringLiteral("Kralja Petra 1"));
    setSetting(26, QStringLiteral("da"));
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("KRAVE-001 3.1.29 - ")) << "changed at once";
    addAssistant(5, "Jovanović Ana", common::hashPassword(startupText("ta,jna\"'")), false);
    addAssistant(7, "Petrović Đorđe", QString(), true);
    addAssistant(8, "Nikolić Mara", QStringLiteral("stara"), false, true);

    // Wrong password: restricted, nobody logged in, and told so with what to do.
    answerLogin(QStringLiteral("5"), QStringLiteral("pogresna"));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), startupText("KRAVE-001 3.1.29 - PSS Čačak"));
    EXPECT_EQ(state->setting(QStringLiteral("Prijavljivanje")), QStringLiteral("DA"));
    EXPECT_EQ(state->lockDate(QStringLiteral("DatumFin")), core::dayNumber(2024, 12, 31));
    // Settings are found by name whatever its case; values marked so are in capitals.
    EXPECT_EQ(state->setting(QStringLiteral("ADRESA")), QStringLiteral("Kralja Petra 1"));
    EXPECT_EQ(state->setting(QStringLiteral("IspisOcena")), QStringLiteral("DA"));
    EXPECT_FALSE(state->login().confirmed);
    EXPECT_TRUE(state->login().user.isEmpty());
    EXPECT_FALSE(enabled("Matični podaci"));
    EXPECT_FALSE(enabled("Ostalo"));
    EXPECT_FALSE(visible("Finansije"));
    // The File menu's settings, locked periods and schema steps are closed.
    EXPECT_FALSE(enabled("BrowseParamet"));
    EXPECT_FALSE(enabled("BrowseZPER"));
    EXPECT_FALSE(enabled("ZZZErrorcode47"));
    const QString refused = startupText(
        "Prijava nije uspela: nema asistenta sa upisanom šifrom ili lozinka nije tačna. Program radi bez prijave, "
        "samo za pregled; da biste se prijavili, zatvorite ga, pokrenite ponovo i upišite tačnu šifru asistenta i "
        "lozinku.");
    ASSERT_EQ(messageTexts().size(), 1);
    EXPECT_EQ(messageTexts().last(), refused);

    // A code that no assistant has: the same word, nothing said of which was wrong.
    answerLogin(QStringLiteral("6"), QStringLiteral("pogresna"));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_FALSE(state->login().confirmed);
    ASSERT_EQ(messageTexts().size(), 2);
    EXPECT_EQ(messageTexts().last(), refused);

    // Cancelled: restricted as well, but the user chose it and is told nothing.
    answerLogin(QString(), QString(), true);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_FALSE(state->login().confirmed);
    EXPECT_FALSE(enabled("Help"));
    EXPECT_EQ(messageTexts().size(), 2);

    // The right password of an assistant who is no administrator.
    answerLogin(QStringLiteral("5"), startupText("ta,jna\"'"));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(state->login().confirmed);
    EXPECT_EQ(state->login().user, QStringLiteral("5"));
    EXPECT_FALSE(state->login().administrator);
    EXPECT_TRUE(enabled("Matični podaci"));
    EXPECT_FALSE(enabled("Ostalo"));
    EXPECT_FALSE(visible("Finansije"));
    EXPECT_FALSE(enabled("BrowseParamet"));
    EXPECT_FALSE(enabled("PreuzmiStariProgram"));

    // An administrator without a password.
    answerLogin(QStringLiteral("7"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(state->login().administrator);
    EXPECT_TRUE(enabled("Ostalo"));
    EXPECT_TRUE(visible("Finansije"));
    EXPECT_TRUE(enabled("BrowseParamet"));
}

// Assistants that cannot be read at the login are told (it is no wrong
// password); the frame opens restricted, nobody logged in.
TEST_F(StartTest, UnreadableAssistantsAreToldAtTheLogin)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(7, "Petrović Đorđe", QString(), true);
    {
        auto session = localSession();
        ASSERT_TRUE(session->connect());
        ASSERT_TRUE(data::Statement(*session, QStringLiteral("ALTER TABLE ASIST RENAME TO ASIST_KEPT")).exec());
        ASSERT_TRUE(data::Statement(*session, QStringLiteral("CREATE TABLE ASIST (SHASIST TEXT, NAZIV INTEGER, "
                                                             "ADMIN TEXT, LOZINKA INTEGER, READONLY TEXT)"))
                        .exec());
    }
    const qsizetype shown = messages.messages().size();
    answerLogin(QStringLiteral("7"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_EQ(messageTexts().size(), shown + 1);
    const QString told = startupText("Prijava nije proverena: podaci asistenata nisu pročitani. Program radi bez "
                                     "prijave, samo za pregled; zatvorite ga i pokrenite ponovo, a ako se poruka "
                                     "ponovi, javite se onome ko održava bazu podataka.\n");
    EXPECT_TRUE(messageTexts().last().startsWith(told)) << messageTexts().last().toStdString();
    EXPECT_GT(messageTexts().last().size(), told.size()) << "the engine's words follow";
    EXPECT_FALSE(state->login().confirmed);
    EXPECT_FALSE(enabled("Matični podaci"));
    EXPECT_FALSE(enabled("Ostalo"));
    EXPECT_FALSE(visible("Finansije"));
}

// A view-only user: his password of older data is stored hashed at his first
// login, and every form opens in view mode whatever it was asked.
TEST_F(StartTest, ReadOnlyUserSeesEveryFormInViewMode)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(8, "Nikolić Mara", QStringLiteral("stara"), false, true);
    answerLogin(QStringLiteral("8"), QStringLiteral("stara"));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(state->login().confirmed);
    EXPECT_TRUE(state->login().readOnly);
    {
        auto session = localSession();
        data::TableAccess &table = session->access<krave::Asist>();
        ASSERT_TRUE(table.open());
        session->record<krave::Asist>().SHASIST = 8;
        ASSERT_TRUE(table.fetch(krave::Asist::Key::Po_ShAsist));
        EXPECT_TRUE(common::isHashedPassword(session->record<krave::Asist>().LOZINKA));
        EXPECT_TRUE(common::passwordMatches(session->record<krave::Asist>().LOZINKA, QStringLiteral("stara")));
    }

    // The form window's rights hook answers view-only; his own forms open to view.
    ASSERT_TRUE(ui::formAccessCheck());
    ui::FormAccessQuery query;
    query.request = ui::RequestCode::Change;
    EXPECT_EQ(ui::formAccessCheck()(query), ui::FormAccess::ViewOnly);
    QString title;
    onWindow(QStringLiteral("UpdateAsist"), [&title](QWidget *w) {
        title = w->windowTitle();
        EXPECT_TRUE(w->findChild<QLineEdit *>(QStringLiteral("NAZIV"))->isReadOnly());
        formButton(w, "&OK")->click();
    });
    main->frame()->action(QStringLiteral("BrowseAsist"))->trigger();
    QWidget *codes = main->frame()->findChild<QWidget *>(QStringLiteral("BrowseAsist"));
    ASSERT_TRUE(codes);
    codes->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_EQ(title, QStringLiteral("View Record"));
    const qsizetype before = messages.messages().size();
    codes->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    ASSERT_EQ(messages.messages().size(), before + 1);
    EXPECT_EQ(messages.messages().last().text, startupText("Nemate pravo pristupa podacima!"));
}

// A lock date set in the locked-periods form applies at once: the calving
// register refuses a change dated on or before it without a restart.
TEST_F(StartTest, LockDateRefusesChangeAtOnce)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(krave::lockedPeriodRefusal(krave::LockedPeriod::CalvingRegister, core::dayNumber(2020, 1, 1))
                    .isEmpty());
    main->frame()->action(QStringLiteral("BrowseZPER"))->trigger();
    QWidget *list = main->frame()->findChild<QWidget *>(QString::fromUtf8("BrowseZPER"));
    ASSERT_TRUE(list);
    auto *table = list->findChild<QTableView *>(QStringLiteral("list"));
    ASSERT_EQ(rows(table), 2);
    EXPECT_EQ(cell(table, 0, 1), QStringLiteral("LAKTACIJE"));
    EXPECT_EQ(cell(table, 1, 1), QStringLiteral("TELENJA"));
    EXPECT_EQ(cell(table, 1, 2), QString());

    // Insert and delete are refused by the form; the table keeps its rows.
    list->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("This form cannot be used to insert a record"));
    list->findChild<QPushButton *>(QStringLiteral("delete"))->click();
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("This form cannot be used to delete a record"));
    EXPECT_EQ(rows(table), 2);

    QString title;
    onWindow(QStringLiteral("UpdateZPER"), [&title](QWidget *w) {
        title = w->windowTitle();
        w->findChild<QLineEdit *>(QStringLiteral("DATUM"))->setText(QStringLiteral("31/12/26"));
        formButton(w, "&OK")->click();
    });
    choose(table, 1);
    list->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_EQ(title, QStringLiteral("Record Will Be Changed"));
    EXPECT_EQ(cell(table, 1, 2), QStringLiteral("31/12/26"));
    EXPECT_EQ(state->lockDate(QStringLiteral("RegistarZakljucanDo")), core::dayNumber(2026, 12, 31));
    EXPECT_EQ(krave::lockedPeriodRefusal(krave::LockedPeriod::CalvingRegister, core::dayNumber(2026, 12, 31)),
              startupText("Registar telenja je zaključan do 31/12/26"));
    EXPECT_TRUE(krave::lockedPeriodRefusal(krave::LockedPeriod::CalvingRegister, core::dayNumber(2027, 1, 1))
                    .isEmpty());
    EXPECT_TRUE(krave::lockedPeriodRefusal(krave::LockedPeriod::Lactations, core::dayNumber(2020, 1, 1))
                    .isEmpty());

    // Viewing shows the row read-only.
    bool readOnly = false;
    onWindow(QStringLiteral("UpdateZPER"), [&](QWidget *w) {
        title = w->windowTitle();
        readOnly = w->findChild<QLineEdit *>(QStringLiteral("DATUM"))->isReadOnly();
        formButton(w, "&OK")->click();
    });
    list->findChild<QPushButton *>(QStringLiteral("view"))->click();
    EXPECT_EQ(title, QStringLiteral("View Record"));
    EXPECT_TRUE(readOnly);

    // A save the table refuses (the number of the other row) moves neither date.
    bool stayedOpen = false;
    onWindow(QStringLiteral("UpdateZPER"), [&](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("RB"))->setText(QStringLiteral("1"));
        w->findChild<QLineEdit *>(QStringLiteral("DATUM"))->setText(QStringLiteral("01/01/30"));
        formButton(w, "&OK")->click();
        stayedOpen = w->isVisible();
        formButton(w, "&Cancel")->click();
    });
    choose(table, 1);
    list->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(state->lockDate(QStringLiteral("RegistarZakljucanDo")), core::dayNumber(2026, 12, 31));
    EXPECT_EQ(state->lockDate(QStringLiteral("LaktacijeZakljucaneDo")), 0);
    EXPECT_EQ(cell(table, 1, 2), QStringLiteral("31/12/26"));

    // The next start reads the date from the table.
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(state->lockDate(QStringLiteral("RegistarZakljucanDo")), core::dayNumber(2026, 12, 31));
}

// The settings, the users' rights, the locked periods, the schema conversion
// and the migration are the administrator's: for an assistant who is none, and
// after a failed or cancelled login, each item is disabled and, started as the
// frame starts it, refuses before a window opens. A failed or cancelled login
// changes nothing else either: forms open to view, procedures that write refuse.
TEST_F(StartTest, AdministratorsItemsAreClosedToOtherUsersAndWithoutALogin)
{
    // The schema conversion and the migration too, as the program's main registers them.
    krave::registerAdminProcedures(registry);
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(5, "Jovanović Ana", common::hashPassword(QStringLiteral("tajna")), false);
    addAssistant(7, "Petrović Đorđe", QString(), true);

    struct Case
    {
        const char *who;
        const char *code;
        const char *password;
        bool cancel;
        bool loggedIn;
    };
    const Case cases[] = {
        {"an assistant who is no administrator", "5", "tajna", false, true},
        {"a wrong password", "5", "pogresna", false, false},
        {"a cancelled login", "", "", true, false},
    };
    ASSERT_FALSE(krave::administratorProcedures().isEmpty());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.who);
        answerLogin(QLatin1String(c.code), QLatin1String(c.password), c.cancel);
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        ASSERT_EQ(state->login().confirmed, c.loggedIn);
        for (const QString &item : krave::administratorProcedures()) {
            SCOPED_TRACE(item.toStdString());
            ASSERT_TRUE(main->frame()->action(item));
            EXPECT_FALSE(main->frame()->action(item)->isEnabled());
            const qsizetype before = messages.messages().size();
            EXPECT_EQ(main->frame()->startProcedure(item), ui::ResponseCode::Cancelled);
            ASSERT_EQ(messages.messages().size(), before + 1);
            EXPECT_EQ(messages.messages().last().text, startupText("Nemate pravo pristupa podacima!"));
            EXPECT_TRUE(main->frame()->findChildren<QMdiSubWindow *>().isEmpty());
        }
        // The forms of those windows refuse too, whoever calls them.
        for (const char *form : {"UpdateParamet", "UpdatePrava", "UpdateZPER"}) {
            ui::FormAccessQuery query;
            query.procedure = QLatin1String(form);
            query.request = ui::RequestCode::Change;
            EXPECT_EQ(ui::formAccessCheck()(query), ui::FormAccess::Refused) << form;
        }
        if (c.loggedIn)
            continue;
        // Without a login: an ordinary form only views, a procedure that writes refuses.
        ui::FormAccessQuery query;
        query.procedure = QStringLiteral("UpdateAsist");
        query.request = ui::RequestCode::Change;
        EXPECT_EQ(ui::formAccessCheck()(query), ui::FormAccess::ViewOnly);
        const qsizetype before = messages.messages().size();
        EXPECT_EQ(main->frame()->startProcedure(QStringLiteral("UkloniOznakuIzvoda")), ui::ResponseCode::Cancelled);
        ASSERT_EQ(messages.messages().size(), before + 1);
        EXPECT_EQ(messages.messages().last().text, startupText("Nemate pravo pristupa podacima!"));
    }

    // The administrator reaches each of them.
    answerLogin(QStringLiteral("7"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    for (const char *item : {"BrowseParamet", "BrowseZPER", "PravaAsistenata"}) {
        const qsizetype before = messages.messages().size();
        EXPECT_TRUE(enabled(item)) << item;
        main->frame()->action(QLatin1String(item))->trigger();
        EXPECT_EQ(messages.messages().size(), before) << item;
        EXPECT_TRUE(main->frame()->findChild<QWidget *>(QLatin1String(item))) << item;
    }
}

// An administrator marked "Samo pregled" still changes the settings and the
// rights, and unticks the mark himself; elsewhere his forms open to view.
TEST_F(StartTest, AdministratorWhoMayOnlyLookUnticksItHimself)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(7, "Petrović Đorđe", QString(), true, true);
    answerLogin(QStringLiteral("7"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_TRUE(state->login().administrator);
    ASSERT_TRUE(state->login().readOnly);

    main->frame()->action(QStringLiteral("PravaAsistenata"))->trigger();
    QWidget *rights = main->frame()->findChild<QWidget *>(QStringLiteral("PravaAsistenata"));
    ASSERT_TRUE(rights);
    QString title;
    onWindow(QStringLiteral("UpdatePrava"), [&title](QWidget *w) {
        title = w->windowTitle();
        auto *viewOnly = w->findChild<QCheckBox *>(QStringLiteral("READONLY"));
        ASSERT_TRUE(viewOnly);
        EXPECT_TRUE(viewOnly->isChecked());
        EXPECT_TRUE(viewOnly->isEnabled());
        viewOnly->setChecked(false);
        formButton(w, "&OK")->click();
    });
    choose(rights->findChild<QTableView *>(QStringLiteral("list")), 0);
    rights->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_EQ(title, QStringLiteral("Record Will Be Changed"));
    {
        auto session = localSession();
        data::TableAccess &asist = session->access<krave::Asist>();
        ASSERT_TRUE(asist.open());
        session->record<krave::Asist>().SHASIST = 7;
        ASSERT_TRUE(asist.fetch(krave::Asist::Key::Po_ShAsist));
        EXPECT_EQ(session->record<krave::Asist>().READONLY, 0);
        EXPECT_EQ(session->record<krave::Asist>().ADMIN, 1);
    }

    // The settings open for a change as well.
    QWidget *list = nullptr;
    QTableView *table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSettings(list, table));
    changeSecondSetting(list, table, startupText("PSS Sombor"), [&title](QWidget *w) { title = w->windowTitle(); });
    EXPECT_EQ(title, QStringLiteral("Record Will Be Changed"));
    EXPECT_EQ(cell(table, 1, 2), startupText("PSS Sombor"));

    // Until the next start his other forms still open to view.
    ui::FormAccessQuery query;
    query.procedure = QStringLiteral("UpdateAsist");
    query.request = ui::RequestCode::Change;
    EXPECT_EQ(ui::formAccessCheck()(query), ui::FormAccess::ViewOnly);
    answerLogin(QStringLiteral("7"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_FALSE(state->login().readOnly);
    EXPECT_EQ(ui::formAccessCheck()(query), ui::FormAccess::Full);
}

// The finance date (row 32) is kept only as a date of day, month and two-digit
// year, or empty: a value that gives no date would let the work lists count
// every record without a word. What was typed stays in the form.
TEST_F(StartTest, FinanceDateSettingTakesOnlyADate)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    QWidget *list = nullptr;
    QTableView *table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSettings(list, table));
    ASSERT_EQ(cell(table, 31, 1), QStringLiteral("FIN. DD/MM/GG"));
    struct Case
    {
        const char *typed;
        bool kept;
    };
    const Case cases[] = {{"31.12.24", true}, {"31/13/24", false}, {"3l/12/24", false}, {"12/24", false}, {"", true}};
    for (const Case &c : cases) {
        const QString typed = QString::fromLatin1(c.typed);
        bool stayedOpen = false;
        onWindow(QStringLiteral("UpdateParamet"), [typed, &stayedOpen](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("PODACI"))->setText(typed);
            formButton(w, "&OK")->click();
            stayedOpen = w->isVisible();
            if (stayedOpen) {
                EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("PODACI"))->text(), typed);
                formButton(w, "&Cancel")->click();
            }
        });
        const qsizetype shown = messages.messages().size();
        choose(table, 31);
        list->findChild<QPushButton *>(QStringLiteral("change"))->click();
        EXPECT_EQ(stayedOpen, !c.kept) << c.typed;
        if (c.kept) {
            EXPECT_EQ(cell(table, 31, 2), typed) << c.typed;
            EXPECT_EQ(messages.messages().size(), shown) << c.typed;
        } else {
            EXPECT_EQ(cell(table, 31, 2), QStringLiteral("31.12.24")) << "the value before: " << c.typed;
            ASSERT_EQ(messages.messages().size(), shown + 1) << c.typed;
            EXPECT_EQ(messageTexts().last(), startupText("FIN. DD/MM/GG: „%1“ nije datum. Upišite datum kao DD/MM/GG "
                                                         "(na primer 31/12/24) ili ostavite polje prazno.")
                                                 .arg(typed));
        }
    }
}

// A setting as long as its row holds (64 letters) shows whole in its form,
// when the row is viewed as when it is changed.
TEST_F(StartTest, ASettingAsLongAsItsRowShowsWholeInTheForm)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    QWidget *list = nullptr;
    QTableView *table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSettings(list, table));
    const QString name = startupText("Poljoprivredna stručna služba Novi Sad doo za unapređenje stočar");
    ASSERT_EQ(name.size(), 64);
    changeSecondSetting(list, table, name);
    ASSERT_EQ(cell(table, 1, 2), name);
    for (const char *request : {"change", "view"}) {
        SCOPED_TRACE(request);
        int needed = 0;
        int width = 0;
        onWindow(QStringLiteral("UpdateParamet"), [&](QWidget *w) {
            QApplication::processEvents();
            auto *edit = w->findChild<QLineEdit *>(QStringLiteral("PODACI"));
            ASSERT_TRUE(edit);
            EXPECT_EQ(edit->text(), name);
            needed = edit->fontMetrics().horizontalAdvance(name);
            // The frame and the text's margins take a few pixels of each side.
            width = edit->width() - 12;
            formButton(w, "&Cancel")->click();
        });
        choose(table, 1);
        list->findChild<QPushButton *>(QLatin1String(request))->click();
        EXPECT_LE(needed, width);
    }
}

// A setting changed in the settings window is written at once and read at the next start.
TEST_F(StartTest, SettingsWindowChangeTakesEffectAtTheNextStart)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    QWidget *list = nullptr;
    QTableView *table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSettings(list, table));
    EXPECT_EQ(cell(table, 0, 0), QStringLiteral("1"));
    auto *notice = list->findChild<QLabel *>(QStringLiteral("notice"));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), startupText("IZMENE KOJE STE UNELI BIĆE AKTIVIRANE TEK PRI SLEDEĆEM ULASKU U PROGRAM!"));

    QString title;
    changeSecondSetting(list, table, startupText("PSS Sombor"), [&title](QWidget *w) { title = w->windowTitle(); });
    EXPECT_EQ(title, QStringLiteral("Record Will Be Changed"));
    EXPECT_EQ(cell(table, 1, 2), startupText("PSS Sombor"));
    EXPECT_EQ(state->organisationName(), QString());
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("KRAVE-001 3.1.29 - "));

    // A second row with the same number is refused by the table.
    onWindow(QStringLiteral("UpdateParamet"), [](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("RB"))->setText(QStringLiteral("2"));
        formButton(w, "&OK")->click();
        formButton(w, "&Cancel")->click();
    });
    const qsizetype before = messages.messages().size();
    list->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    EXPECT_EQ(messages.messages().size(), before + 1);
    EXPECT_EQ(rows(table), 33);

    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), startupText("KRAVE-001 3.1.29 - PSS Sombor"));
    EXPECT_FALSE(visible("PreuzmiStariProgram"));
}

// The login is switched on in the settings only while an assistant can log
// in as the administrator: otherwise nobody could open the settings again.
TEST_F(StartTest, LoginIsSwitchedOnOnlyWhileAnAdministratorCanLogIn)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    QWidget *list = nullptr;
    QTableView *table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSettings(list, table));
    int loginRow = -1;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        if (cell(table, r, 0) == QStringLiteral("30"))
            loginRow = r;
    }
    ASSERT_GE(loginRow, 0);
    const auto stored = [this] {
        auto session = localSession();
        data::TableAccess &t = session->access<krave::Paramet>();
        EXPECT_TRUE(t.open());
        session->record<krave::Paramet>().RB = 30;
        EXPECT_TRUE(t.fetch(krave::Paramet::Key::Po_RB));
        return session->record<krave::Paramet>().PODACI.trimmed();
    };
    const auto switchOn = [&] {
        bool stayedOpen = false;
        onWindow(QStringLiteral("UpdateParamet"), [&stayedOpen](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("PODACI"))->setText(QStringLiteral("da"));
            formButton(w, "&OK")->click();
            stayedOpen = w->isVisible();
            if (stayedOpen)
                formButton(w, "&Cancel")->click();
        });
        table->setCurrentIndex(table->model()->index(loginRow, 0));
        list->findChild<QPushButton *>(QStringLiteral("change"))->click();
        return stayedOpen;
    };

    // An assistant without the administrator's rights is no way back in.
    addAssistant(7, "Petrović Đorđe", QString(), false);
    const qsizetype before = messages.messages().size();
    EXPECT_TRUE(switchOn());
    ASSERT_EQ(messages.messages().size(), before + 1);
    EXPECT_TRUE(messages.messages().last().text.startsWith(startupText("Prijavljivanje se ne može uključiti")))
        << messages.messages().last().text.toStdString();
    EXPECT_NE(stored().toUpper(), QStringLiteral("DA"));

    addAssistant(8, "Šošić Žika", QStringLiteral("tajna"), true);
    EXPECT_FALSE(switchOn());
    EXPECT_EQ(stored().toUpper(), QStringLiteral("DA"));
}

// While the login is on, the last administrator keeps his mark and his row:
// without one, the next start would lock everybody out of the settings and
// the rights. Once another assistant is administrator, he may go.
TEST_F(StartTest, TheLastAdministratorKeepsHisRightsWhileTheLoginIsOn)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(5, "Jovanović Ana", QString(), false);
    addAssistant(7, "Petrović Đorđe", QString(), true);
    answerLogin(QStringLiteral("7"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_TRUE(state->login().administrator);
    auto administrator = [this](int code) {
        auto session = localSession();
        data::TableAccess &asist = session->access<krave::Asist>();
        EXPECT_TRUE(asist.open());
        session->record<krave::Asist>().SHASIST = qint16(code);
        const bool found = bool(asist.fetch(krave::Asist::Key::Po_ShAsist));
        return found ? int(session->record<krave::Asist>().ADMIN) : -1;
    };
    const auto refusal = [](const char *what) {
        return startupText("Asistent 007 je jedini administrator, a prijavljivanje je uključeno: %1, posle sledećeg "
                           "ulaska niko ne bi mogao da otvori podešavanja i prava. Prvo dajte administratorska prava "
                           "drugom asistentu (Prava asistenata).")
            .arg(startupText(what));
    };
    auto setAdministrator = [](QWidget *list, int row, bool on, bool *stayedOpen) {
        auto *table = list->findChild<QTableView *>(QStringLiteral("list"));
        choose(table, row);
        onWindow(QStringLiteral("UpdatePrava"), [on, stayedOpen](QWidget *w) {
            w->findChild<QCheckBox *>(QStringLiteral("ADMIN"))->setChecked(on);
            formButton(w, "&OK")->click();
            *stayedOpen = w->isVisible();
            if (*stayedOpen)
                formButton(w, "&Cancel")->click();
        });
        list->findChild<QPushButton *>(QStringLiteral("change"))->click();
    };

    main->frame()->action(QStringLiteral("PravaAsistenata"))->trigger();
    QWidget *rights = main->frame()->findChild<QWidget *>(QStringLiteral("PravaAsistenata"));
    ASSERT_TRUE(rights);
    bool stayedOpen = false;
    setAdministrator(rights, 1, false, &stayedOpen);
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(messageTexts().last(), refusal("bez tih prava"));
    EXPECT_EQ(administrator(7), 1);

    // Deleted from the assistants' code list: refused before it is asked.
    main->frame()->action(QStringLiteral("BrowseAsist"))->trigger();
    QWidget *assistants = main->frame()->findChild<QWidget *>(QStringLiteral("BrowseAsist"));
    ASSERT_TRUE(assistants);
    choose(assistants->findChild<QTableView *>(QStringLiteral("list")), 1);
    const qsizetype shown = messages.messages().size();
    assistants->findChild<QPushButton *>(QStringLiteral("delete"))->click();
    ASSERT_EQ(messageTexts().size(), shown + 1);
    EXPECT_EQ(messageTexts().last(), refusal("obrisan"));
    EXPECT_EQ(administrator(7), 1);

    // Another administrator first: then the mark goes.
    setAdministrator(rights, 0, true, &stayedOpen);
    EXPECT_FALSE(stayedOpen);
    setAdministrator(rights, 1, false, &stayedOpen);
    EXPECT_FALSE(stayedOpen);
    EXPECT_EQ(administrator(5), 1);
    EXPECT_EQ(administrator(7), 0);
}

// In the assistants' code list a clerk (no administrator's rights) neither
// changes nor deletes an administrator's row; his own kind of row he changes.
// A row is stored with a code and a name only.
TEST_F(StartTest, AClerkLeavesAnAdministratorsRowAsItIsAndNoAssistantGoesWithoutCodeOrName)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(5, "Jovanović Ana", QString(), false);
    addAssistant(7, "Petrović Đorđe", QString(), true);
    addAssistant(8, "Šošić Žika", QString(), false);
    answerLogin(QStringLiteral("5"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_FALSE(state->login().administrator);
    const auto assistants = [this] {
        auto session = localSession();
        QStringList out;
        data::Statement s(*session, QStringLiteral("SELECT SHASIST, NAZIV, ADMIN FROM {Asist} ORDER BY SHASIST"));
        EXPECT_TRUE(s.exec());
        while (s.next())
            out << s.value(0).toString() + u'|' + s.value(1).toString().trimmed() + u'|' + s.value(2).toString();
        return out;
    };
    const QStringList before = assistants();

    main->frame()->action(QStringLiteral("BrowseAsist"))->trigger();
    QWidget *list = main->frame()->findChild<QWidget *>(QStringLiteral("BrowseAsist"));
    ASSERT_TRUE(list);
    auto *table = list->findChild<QTableView *>(QStringLiteral("list"));
    const QString refused = startupText("Asistent 007 je administrator: njegov zapis menja i briše samo administrator. "
                                        "Obratite se administratoru programa.");
    // A form that opens over the administrator's row is what the clerk must not get.
    bool guarding = true;
    int formsOverTheAdministrator = 0;
    windowWatch().wait(
        QStringLiteral("UpdateAsist"),
        [&guarding](const QWidget *w) { return guarding && w->objectName() == QStringLiteral("UpdateAsistWindow"); },
        [&formsOverTheAdministrator](QWidget *w) {
            ++formsOverTheAdministrator;
            formButton(w, "&Cancel")->click();
        },
        false);
    for (const char *button : {"change", "delete"}) {
        SCOPED_TRACE(button);
        choose(table, 1);
        const qsizetype shown = messages.messages().size();
        list->findChild<QPushButton *>(QString::fromLatin1(button))->click();
        ASSERT_EQ(messageTexts().size(), shown + 1);
        EXPECT_EQ(messageTexts().last(), refused);
    }
    guarding = false;
    EXPECT_EQ(formsOverTheAdministrator, 0);

    // A clerk's row opens for a change.
    bool opened = false;
    onWindow(QStringLiteral("UpdateAsist"), [&opened](QWidget *w) {
        opened = true;
        formButton(w, "&Cancel")->click();
    });
    choose(table, 2);
    list->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_TRUE(opened);

    // An insert needs a code and a name.
    QStringList told;
    onWindow(QStringLiteral("UpdateAsist"), [this, &told](QWidget *w) {
        const qsizetype shown = messages.messages().size();
        formButton(w, "&OK")->click();
        w->findChild<QLineEdit *>(QStringLiteral("SHASIST"))->setText(QStringLiteral("9"));
        formButton(w, "&OK")->click();
        told = messageTexts().mid(shown);
        EXPECT_TRUE(w->isVisible());
        formButton(w, "&Cancel")->click();
    });
    list->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    EXPECT_EQ(told, (QStringList{startupText("Šifra: upišite šifru asistenta (broj od 1 do 999)."),
                                 startupText("Prezime i ime: upišite prezime i ime asistenta.")}));
    EXPECT_EQ(assistants(), before);
}

// Users' rights: an administrator adds a user with a password and rights; a
// change without a password keeps it; an assistant added in the code list has
// no password and no rights, and logs in with an empty password.
TEST_F(StartTest, UsersRightsAreKeptAndLoggedInWith)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(30, QStringLiteral("DA"));
    addAssistant(7, "Petrović Đorđe", QString(), true);
    answerLogin(QStringLiteral("7"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    ASSERT_TRUE(state->login().administrator);

    main->frame()->action(QStringLiteral("PravaAsistenata"))->trigger();
    QWidget *rights = main->frame()->findChild<QWidget *>(QStringLiteral("PravaAsistenata"));
    ASSERT_TRUE(rights);
    onWindow(QStringLiteral("UpdatePrava"), [](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("SHASIST"))->setText(QStringLiteral("9"));
        w->findChild<QLineEdit *>(QStringLiteral("NAZIV"))->setText(startupText("Šošić Žika"));
        w->findChild<QLineEdit *>(QStringLiteral("LOZINKA"))->setText(startupText("a,b\"c'"));
        w->findChild<QCheckBox *>(QStringLiteral("ADMIN"))->setChecked(true);
        formButton(w, "&OK")->click();
    });
    rights->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    auto *table = rights->findChild<QTableView *>(QStringLiteral("list"));
    ASSERT_EQ(rows(table), 2);
    EXPECT_EQ(cell(table, 1, 0), QStringLiteral("009"));

    auto storedPassword = [this](int code) {
        auto session = localSession();
        data::TableAccess &asist = session->access<krave::Asist>();
        EXPECT_TRUE(asist.open());
        session->record<krave::Asist>().SHASIST = qint16(code);
        EXPECT_TRUE(asist.fetch(krave::Asist::Key::Po_ShAsist));
        return session->record<krave::Asist>().LOZINKA;
    };
    const QString hashed = storedPassword(9);
    EXPECT_TRUE(common::isHashedPassword(hashed));
    EXPECT_TRUE(common::passwordMatches(hashed, startupText("a,b\"c'")));

    // Changed without typing a password: the name changes, the password stays.
    QString shownPassword = QStringLiteral("?");
    onWindow(QStringLiteral("UpdatePrava"), [&shownPassword](QWidget *w) {
        shownPassword = w->findChild<QLineEdit *>(QStringLiteral("LOZINKA"))->text();
        w->findChild<QLineEdit *>(QStringLiteral("NAZIV"))->setText(startupText("Šošić Živko"));
        formButton(w, "&OK")->click();
    });
    choose(table, 1);
    rights->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_TRUE(shownPassword.isEmpty());
    EXPECT_EQ(cell(table, 1, 1), startupText("Šošić Živko"));
    EXPECT_EQ(storedPassword(9), hashed);

    // The second tab lists by name.
    rights->findChild<QTabBar *>(QStringLiteral("orders"))->setCurrentIndex(1);
    EXPECT_EQ(cell(table, 0, 1), startupText("Petrović Đorđe"));
    EXPECT_EQ(cell(table, 1, 1), startupText("Šošić Živko"));

    // The print button stands between View and Insert, where Tab reaches it
    // too, and shows the placeholder message; so in the code list.
    QApplication::processEvents();
    auto *print = rights->findChild<QPushButton *>(QStringLiteral("print"));
    // Alt+I belongs to Insert: the print's mark moves to a free letter.
    EXPECT_EQ(print->text().remove(u'&'), QStringLiteral("ISPIS"));
    const QStringList order{QStringLiteral("view"),   QStringLiteral("print"), QStringLiteral("insert"),
                            QStringLiteral("change"), QStringLiteral("delete"), QStringLiteral("close"),
                            QStringLiteral("help")};
    EXPECT_EQ(uitest::buttonsAsTheyStand(rights), order);
    EXPECT_EQ(uitest::buttonsInTabOrder(rights), order);
    rights->findChild<QPushButton *>(QStringLiteral("print"))->click();
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("The Procedure IspisAsist has not been defined."));

    // An assistant added in the code list: no password, no rights.
    main->frame()->action(QStringLiteral("BrowseAsist"))->trigger();
    QWidget *codes = main->frame()->findChild<QWidget *>(QStringLiteral("BrowseAsist"));
    ASSERT_TRUE(codes);
    EXPECT_EQ(uitest::buttonsAsTheyStand(codes), order);
    EXPECT_EQ(uitest::buttonsInTabOrder(codes), order);
    onWindow(QStringLiteral("UpdateAsist"), [](QWidget *w) {
        EXPECT_FALSE(w->findChild<QLineEdit *>(QStringLiteral("LOZINKA")));
        w->findChild<QLineEdit *>(QStringLiteral("SHASIST"))->setText(QStringLiteral("10"));
        w->findChild<QLineEdit *>(QStringLiteral("NAZIV"))->setText(startupText("Ilić Ana"));
        formButton(w, "&OK")->click();
    });
    codes->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    EXPECT_TRUE(storedPassword(10).isEmpty());
    answerLogin(QStringLiteral("10"), QString());
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_TRUE(state->login().confirmed);
    EXPECT_FALSE(state->login().administrator);
    EXPECT_FALSE(enabled("Ostalo"));
}

// In the users' rights list a code already taken is refused with the form
// left open, a changed code goes with the assistant into his owners, and an
// assistant who still has owners is not deleted.
TEST_F(StartTest, AssistantsCodeIsUniqueGoesIntoHisOwnersAndKeepsHimWhileHeHasThem)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    addAssistant(4, "Jovanović Mara", QString(), false);
    addAssistant(7, "Petrović Đorđe", QString(), false);
    {
        auto session = localSession();
        data::TableAccess &owners = session->access<krave::VLASNICI>();
        ASSERT_TRUE(owners.open());
        owners.clearBuffer();
        session->record<krave::VLASNICI>().SH_VLASNIKA = QStringLiteral("000101");
        session->record<krave::VLASNICI>().SHASIST = 7;
        ASSERT_TRUE(owners.insert());
        owners.close();
    }
    auto ownersAssistant = [this] {
        auto session = localSession();
        data::TableAccess &owners = session->access<krave::VLASNICI>();
        EXPECT_TRUE(owners.open());
        EXPECT_TRUE(owners.first(krave::VLASNICI::Key::Po_ShVlasnika));
        return int(session->record<krave::VLASNICI>().SHASIST);
    };
    auto codes = [this] {
        auto session = localSession();
        data::TableAccess &asist = session->access<krave::Asist>();
        EXPECT_TRUE(asist.open());
        QList<int> found;
        for (data::Result r = asist.first(krave::Asist::Key::Po_ShAsist); r; r = asist.next())
            found << session->record<krave::Asist>().SHASIST;
        return found;
    };

    main->frame()->action(QStringLiteral("PravaAsistenata"))->trigger();
    QWidget *rights = main->frame()->findChild<QWidget *>(QStringLiteral("PravaAsistenata"));
    ASSERT_TRUE(rights);
    auto *table = rights->findChild<QTableView *>(QStringLiteral("list"));

    bool stayedOpen = false;
    qsizetype shown = messages.messages().size();
    onWindow(QStringLiteral("UpdatePrava"), [&stayedOpen](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("SHASIST"))->setText(QStringLiteral("4"));
        w->findChild<QLineEdit *>(QStringLiteral("NAZIV"))->setText(startupText("Ilić Ana"));
        formButton(w, "&OK")->click();
        stayedOpen = w->isVisible();
        if (stayedOpen)
            formButton(w, "&Cancel")->click();
    });
    rights->findChild<QPushButton *>(QStringLiteral("insert"))->click();
    EXPECT_TRUE(stayedOpen);
    EXPECT_GT(messages.messages().size(), shown);
    EXPECT_EQ(codes(), (QList<int>{4, 7}));

    onWindow(QStringLiteral("UpdatePrava"), [](QWidget *w) {
        w->findChild<QLineEdit *>(QStringLiteral("SHASIST"))->setText(QStringLiteral("8"));
        formButton(w, "&OK")->click();
    });
    choose(table, 1);
    rights->findChild<QPushButton *>(QStringLiteral("change"))->click();
    EXPECT_EQ(codes(), (QList<int>{4, 8}));
    EXPECT_EQ(ownersAssistant(), 8);

    shown = messages.messages().size();
    // Refused before the form is asked.
    choose(table, 1);
    rights->findChild<QPushButton *>(QStringLiteral("delete"))->click();
    EXPECT_GT(messages.messages().size(), shown);
    EXPECT_EQ(codes(), (QList<int>{4, 8}));
    EXPECT_EQ(ownersAssistant(), 8);
}

// The assistants' list is also the picker of other forms' assistant field:
// called to select, it leaves the chosen row in the caller's record buffer.
TEST_F(StartTest, AssistantsListPicksAnAssistant)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    addAssistant(4, "Jovanović Mara", QString(), false);
    addAssistant(7, "Petrović Đorđe", QString(), false);
    ui::ProcedureCall caller;
    caller.session = std::shared_ptr<data::Session>(localSession());
    caller.frame = main->frame();
    QWidget callerWindow;
    callerWindow.show();
    bool selectShown = false;
    onWindow(QStringLiteral("BrowseAsist"), [&selectShown](QWidget *w) {
        auto *table = w->findChild<QTableView *>(QStringLiteral("list"));
        choose(table, 1);
        QPushButton *select = w->findChild<QPushButton *>(QStringLiteral("select"));
        selectShown = select->isVisible();
        select->click();
    });
    EXPECT_EQ(registry.call(QStringLiteral("BrowseAsist"), ui::RequestCode::Select, caller, &callerWindow),
              ui::ResponseCode::Completed);
    EXPECT_TRUE(selectShown);
    EXPECT_EQ(caller.session->record<krave::Asist>().SHASIST, 7);
    EXPECT_EQ(caller.session->record<krave::Asist>().NAZIV, startupText("Petrović Đorđe"));
}

// Records that belong to an owner open for a user who is no administrator
// only when the form's looked-up assistant is his own; adding is free.
TEST_F(StartTest, OwnerBoundFormsOpenOnlyForTheRecordsAssistant)
{
    auto session = localSession();
    session->record<krave::Asist>().SHASIST = 5;
    ui::FormAccessQuery query;
    query.ownerBound = true;
    query.session = session.get();
    query.request = ui::RequestCode::Change;
    auto as = [this](const char *user, bool administrator) {
        ui::Login login;
        login.user = QLatin1String(user);
        login.confirmed = true;
        login.administrator = administrator;
        state->setLogin(login);
    };
    as("5", false);
    EXPECT_EQ(common::formAccess(query), ui::FormAccess::Full);
    as("6", false);
    EXPECT_EQ(common::formAccess(query), ui::FormAccess::Refused);
    query.request = ui::RequestCode::Insert;
    EXPECT_EQ(common::formAccess(query), ui::FormAccess::Full);
    query.request = ui::RequestCode::View;
    EXPECT_EQ(common::formAccess(query), ui::FormAccess::Refused);
    as("6", true);
    EXPECT_EQ(common::formAccess(query), ui::FormAccess::Full);
    state->setLogin(ui::Login{});
    EXPECT_EQ(common::formAccess(query), ui::FormAccess::Refused) << "nobody logged in";
    query.ownerBound = false;
    EXPECT_EQ(common::formAccess(query), ui::FormAccess::ViewOnly) << "nobody logged in changes nothing";
}

// The same program on a PostgreSQL server named in the connection window:
// credentials go separately, a wrong password ends the start with the
// driver's message, the right one opens the frame and writes the start log.
class PostgresStartTest : public StartTest, public shelltest::StartDatabases
{
};

TEST_F(PostgresStartTest, ServerWrongPasswordThenConnected)
{
    core::InstallationSettings installation;
    preparePostgresSchemas(installation, QStringLiteral("k"));
    if (IsSkipped() || HasFatalFailure())
        return;
    const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
    const QUrl address(url);
    const QString user = login;
    messages.setAnswer(2); // no update from the (empty) version database

    Answer wrong;
    wrong.login = user;
    wrong.password = QStringLiteral("wrong,\"password'");
    EXPECT_EQ(start(wrong), common::Main::Outcome::Halted);
    EXPECT_EQ(offeredServer, server);
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().icon, ui::MessageIcon::Error);

    // A login of its own whose password holds a comma and quotes.
    const QString role = base + QStringLiteral("_user");
    const QString awkward = QStringLiteral("p,a\"s's;w");
    {
        data::ConnectionSettings admin = data::ConnectionSettings::fromPostgresUrl(url);
        admin.dataFolder = common::dataFolder();
        data::Session session(krave::dictionary(), admin);
        ASSERT_TRUE(session.connect());
        QString literal = awkward;
        literal.replace(u'\'', QStringLiteral("''"));
        ASSERT_TRUE(session.connection().exec(
            QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'").arg(role, literal)));
        ASSERT_TRUE(session.connection().exec(
            QStringLiteral("GRANT CREATE ON DATABASE %1 TO %2").arg(address.path().mid(1), role)));
    }

    Answer right;
    right.login = role;
    right.password = awkward;
    ASSERT_EQ(start(right), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("KRAVE-%1 3.1.29 - ").arg(organisation));

    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(server);
    settings.user = user;
    settings.password = password;
    settings.setOrganisation(organisation);
    settings.applyInstallation(installation);
    {
        data::Session session(krave::dictionary(), settings);
        data::TableAccess &log = session.access<krave::DRVLOG>();
        ASSERT_TRUE(log.open());
        session.record<krave::DRVLOG>().IDOOO = qint16(organisation);
        ASSERT_TRUE(log.first(krave::DRVLOG::Key::PO_ID, 1));
        EXPECT_EQ(session.record<krave::DRVLOG>().USERNAME, role);
        // Clean-up: a statement that fails here leaves only a test schema or role behind.
        log.close();
        main.reset();
        for (const QString &schema : settings.databases)
            (void)session.connection().exec(QStringLiteral("DROP SCHEMA IF EXISTS %1 CASCADE").arg(schema.toLower()));
        (void)session.connection().exec(QStringLiteral("REVOKE CREATE ON DATABASE %1 FROM %2").arg(address.path().mid(1), role));
        (void)session.connection().exec(QStringLiteral("DROP OWNED BY %1").arg(role));
        (void)session.connection().exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    }
}

} // namespace
