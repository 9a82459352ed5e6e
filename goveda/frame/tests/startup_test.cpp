// Goveda's start on the embedded database: a first start on an empty data
// folder, the title from the settings and the central view switch, the start
// log, a cancelled connection, the settings rows read at the next start, and
// the central view permission.

#include "govedafixture.h"

#include "common/frame/tests/openingimagewatch.h"
#include "families/cattle/tests/frame/cattlestartchecks.h"

#include "goveda/frame/govedamenu.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/BOKSOVI.h"
#include "goveda_dict/tables/DRVLOG.h"
#include "goveda_dict/tables/OOOSIFRE.h"
#include "goveda_dict/tables/Paramet.h"
#include "goveda_dict/tables/REGOOO.h"

#include "common/frame/main.h"
#include "common/frame/splashwindow.h"

#include "platform/core/dataroot.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtCore/QPointer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

namespace {

class GovedaStart : public GovedaStartFixture
{
protected:
    // Connects as offered, or with the server, login and password typed.
    struct Typed
    {
        QString server, login, password;
    };
    common::Main::Outcome start(bool cancel = false, const Typed &typed = {})
    {
        closeWindows();
        main.reset();
        onWindow(QStringLiteral("LoginSQL"), [this, cancel, typed](QWidget *w) {
            offeredDatabase = w->findChild<QLineEdit *>(QStringLiteral("MSBASE"))->text();
            if (!typed.server.isEmpty()) {
                w->findChild<QLineEdit *>(QStringLiteral("GLO_SERVER"))->setText(typed.server);
                w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->setText(typed.login);
                w->findChild<QLineEdit *>(QStringLiteral("GLO_PASSWORD"))->setText(typed.password);
            }
            w->findChild<QPushButton *>(cancel ? QStringLiteral("cancel") : QStringLiteral("connect"))->click();
        });
        main = std::make_unique<common::Main>(goveda::profile(), registry);
        main->setShowSplash(false);
        return main->start();
    }

    // The organisation's central row with its view switch.
    void addCentralRow(const QString &registrationNumber, int allowed)
    {
        auto session = localSession();
        datatest_insert(*session, registrationNumber, allowed);
    }
    static void datatest_insert(data::Session &session, const QString &number, int allowed)
    {
        data::TableAccess &table = session.access<goveda::OOOSIFRE>();
        ASSERT_TRUE(table.open());
        table.clearBuffer();
        session.record<goveda::OOOSIFRE>().IDOOO = number;
        session.record<goveda::OOOSIFRE>().DOZVOLI_G = quint8(allowed);
        ASSERT_TRUE(table.insert());
    }

    QStringList startLog()
    {
        auto session = localSession();
        data::TableAccess &log = session->access<goveda::DRVLOG>();
        EXPECT_TRUE(log.open());
        QStringList rows;
        for (data::Result r = log.first(goveda::DRVLOG::Key::PO_ID); r; r = log.next()) {
            const goveda::DRVLOG &row = session->record<goveda::DRVLOG>();
            rows << QStringLiteral("%1|%2|%3|%4").arg(row.IDOOO).arg(row.APLIKACIJA, row.VERZIJA, row.VREME);
        }
        return rows;
    }

    QString offeredDatabase;
};

TEST_F(GovedaStart, FirstStartOnEmptyDataFolderOpensTheFrame)
{
    {
        const shelltest::OpeningImageWatch picture;
        ASSERT_EQ(start(), common::Main::Outcome::Opened);
        EXPECT_TRUE(picture.shown()) << "no picture while the tables open";
        EXPECT_TRUE(picture.gone()) << "the picture stays after the start";
    }
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_001"));
    ASSERT_TRUE(main->frame());
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("GOVEDA-001 3.1.27 - "));
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
    const QDir folder(common::dataFolder());
    EXPECT_TRUE(folder.path().endsWith(QStringLiteral("Tolvenk/Dravena")));
    for (const char *file : {"REGOOO.tbl", "CHKVER.tbl", "DRVC_001.db", "DRVC_000.db", "VERZIJE.db"})
        EXPECT_TRUE(folder.exists(QLatin1String(file))) << file;
    for (const char *species : {"KRAVE", "OVCE", "KOZE", "TOV", "SVINJE"})
        EXPECT_TRUE(QDir(core::DataRoot::mlistFolder(QLatin1String(species))).exists()) << species;
    EXPECT_TRUE(QDir(core::DataRoot::kvirnArchive()).exists());
    EXPECT_FALSE(QDir(core::DataRoot::xml()).exists());

    EXPECT_EQ(startLog(), QStringList{QStringLiteral("1|goveda|3.1.27|2026-12-17 09:05:31")});

    // The 33 settings rows with their captions, and the pen ".".
    auto session = localSession();
    ASSERT_NO_FATAL_FAILURE((cattletest::expectStartRows<goveda::Paramet, goveda::BOKSOVI>(
        *session, 29, QStringLiteral("Spoj HF i RHF"))));

    // No login: everybody is the administrator; "Ostalo" waits for its key.
    EXPECT_TRUE(state->login().administrator);
    EXPECT_FALSE(main->frame()->action(u8("Ostalo"))->isEnabled());
}

// An MLIST that exists is left as it is: no species folders are added to it.
TEST_F(GovedaStart, ExistingMlistGetsNoSpeciesFolders)
{
    ASSERT_TRUE(QDir().mkpath(core::DataRoot::mlist()));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_FALSE(QDir(core::DataRoot::mlistFolder(QStringLiteral("TOV"))).exists());
}

// "&Connect" without a server, or without a login name to a server of the
// network, beeps and keeps the window open; nothing is written.
TEST_F(GovedaStart, ConnectWithoutServerOrLoginBeepsAndStays)
{
    closeWindows();
    main.reset();
    struct Try { QString server, login; } tries[] = {{QString(), QStringLiteral("tov")},
                                                      {QStringLiteral("postgres://127.0.0.1:1/herdbook"), QString()}};
    QList<int> beeped;
    QList<bool> stayed;
    onWindow(QStringLiteral("LoginSQL"), [&](QWidget *w) {
        for (const Try &t : tries) {
            w->findChild<QLineEdit *>(QStringLiteral("GLO_SERVER"))->setText(t.server);
            w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->setText(t.login);
            const int before = ui::MessageBox::beepCount();
            w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
            beeped << ui::MessageBox::beepCount() - before;
            stayed << w->isVisible();
        }
        w->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
    });
    main = std::make_unique<common::Main>(goveda::profile(), registry);
    main->setShowSplash(false);
    EXPECT_EQ(main->start(), common::Main::Outcome::Cancelled);
    EXPECT_EQ(beeped, (QList<int>{1, 1}));
    EXPECT_EQ(stayed, (QList<bool>{true, true}));
    EXPECT_FALSE(QFile::exists(core::DataRoot::loginIniPath()));
}

// A server that does not answer (down, or out of the network's reach): two
// beeps, then what happened, what to look into and the driver's words, never
// the password; no frame opens and the program ends.
TEST_F(GovedaStart, AServerThatDoesNotAnswerIsToldAndTheProgramEnds)
{
    const int beeps = ui::MessageBox::beepCount();
    EXPECT_EQ(start(false, {QStringLiteral("postgres://127.0.0.1:1/herdbook"), QStringLiteral("tov"),
                            QStringLiteral("taj\"na,1")}),
              common::Main::Outcome::Halted);
    EXPECT_FALSE(main->frame());
    EXPECT_EQ(ui::MessageBox::beepCount() - beeps, 2);
    ASSERT_EQ(messages.messages().size(), 1) << messageTexts().join(u'|').toStdString();
    const QString told = messages.messages().first().text;
    const QStringList lines = told.split(u'\n');
    ASSERT_GE(lines.size(), 3) << told.toStdString();
    EXPECT_EQ(lines.at(0), u8("Veza sa bazom podataka \"herdbook\" na serveru 127.0.0.1:1 nije uspostavljena."));
    EXPECT_EQ(lines.at(1), u8("Proverite da li server radi i da li je mreža u redu, i da li su server, port, "
                              "korisničko ime i lozinka tačno upisani, pa pokrenite program ponovo."));
    EXPECT_TRUE(told.endsWith(QStringLiteral(" # 90"))) << told.toStdString();   // the driver's words last
    // Each line of the driver's words starts at the box's margin, as the lines before them.
    for (const QString &line : lines)
        EXPECT_FALSE(line.isEmpty() || line.front().isSpace()) << told.toStdString();
    EXPECT_FALSE(told.contains(QStringLiteral("taj\"na"))) << told.toStdString();
    // The server and the login are kept for the next start, the password never.
    QFile login(core::DataRoot::loginIniPath());
    ASSERT_TRUE(login.open(QIODevice::ReadOnly));
    const QByteArray kept = login.readAll();
    EXPECT_TRUE(kept.contains("postgres://127.0.0.1:1/herdbook")) << kept.toStdString();
    EXPECT_FALSE(kept.contains("taj")) << kept.toStdString();
}

// Settings edited between starts act at the next start: the name in the title,
// switches read in capitals, the central view switch as " ***.".
TEST_F(GovedaStart, SettingsAndViewSwitchActAtTheNextStart)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    setSetting(1, QStringLiteral("0812"));
    setSetting(2, u8("PSS Čačak"));
    setSetting(28, QStringLiteral("da"));
    setSetting(26, QStringLiteral("ne"));
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("GOVEDA-001 3.1.27 - "));

    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 6, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), u8("GOVEDA-001 3.1.27 - PSS Čačak"));
    EXPECT_EQ(state->setting(QStringLiteral("DVOJEZICNO")), QStringLiteral("DA"));
    EXPECT_EQ(state->setting(QStringLiteral("ISPISOCENA")), QStringLiteral("NE"));
    EXPECT_EQ(state->setting(QStringLiteral("MATICNIBROJ")), QStringLiteral("0812"));

    addCentralRow(QStringLiteral("0812"), 1);
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 7, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), u8("GOVEDA-001 3.1.27 - PSS Čačak ***."));
    EXPECT_EQ(startLog().size(), 3);
}

// A cancelled connection ends the program; the start is logged for a known
// organisation only.
TEST_F(GovedaStart, CancelledConnectionEndsAndLogsAKnownOrganisation)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(10, 0, 0)));
    EXPECT_EQ(start(true), common::Main::Outcome::Cancelled);
    EXPECT_FALSE(main->frame());
    EXPECT_EQ(startLog(), (QStringList{QStringLiteral("1|goveda|3.1.27|2026-12-17 09:05:31"),
                                       QStringLiteral("1|goveda|3.1.27|2026-12-17 10:00:00")}));

    // Without an organisation number nothing is logged.
    {
        data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.dataFolder = common::dataFolder();
        data::Session session(goveda::dictionary(), settings);
        data::TableAccess &number = session.access<goveda::REGOOO>();
        ASSERT_TRUE(number.open());
        session.record<goveda::REGOOO>().RB = 1;
        ASSERT_TRUE(number.fetch(0));
        session.record<goveda::REGOOO>().OOO = 0;
        ASSERT_TRUE(number.update());
    }
    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(11, 0, 0)));
    EXPECT_EQ(start(true), common::Main::Outcome::Cancelled);
    EXPECT_EQ(offeredDatabase, QStringLiteral("DRVC_XXX"));
    EXPECT_EQ(startLog().size(), 2);
}

// The settings list shows the 33 rows; a change reaches the title at the next
// start. The locked periods hold their two rows.
TEST_F(GovedaStart, SettingsAndLockedPeriodWindows)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    QWidget *list = nullptr;
    QTableView *table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSettings(list, table));
    EXPECT_LE(list->window()->frameGeometry().width(), 1366);
    EXPECT_LE(list->window()->frameGeometry().height(), 768);
    changeSecondSetting(list, table, u8("PSS Sombor"));
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("GOVEDA-001 3.1.27 - "));
    const QByteArray shots = qgetenv("HERDBOOK_SCREENSHOTS");
    if (!shots.isEmpty())
        main->frame()->grab().save(QString::fromLocal8Bit(shots) + QStringLiteral("/goveda-settings.png"));

    main->frame()->action(QStringLiteral("BrowseZPER"))->trigger();
    QWidget *locks = main->frame()->findChild<QWidget *>(QStringLiteral("BrowseZPER"));
    ASSERT_TRUE(locks);
    auto *lockTable = locks->findChild<QTableView *>(QStringLiteral("list"));
    ASSERT_TRUE(lockTable);
    EXPECT_EQ(lockTable->model()->rowCount(), 2);

    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 9, 0)));
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    EXPECT_EQ(main->frame()->windowTitle(), u8("GOVEDA-001 3.1.27 - PSS Sombor"));
}

// The settings list has no buttons but "&Close": a double click (as the
// toolbar and the keys) opens the form, which shows the row's number in two digits under "RB",
// its caption beside no prompt and the value under "Parametar", without "&Help".
TEST_F(GovedaStart, SettingsListWithoutUpdateButtonsAndItsFormsPrompts)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    QWidget *list = nullptr;
    QTableView *table = nullptr;
    ASSERT_NO_FATAL_FAILURE(openSettings(list, table));
    for (const char *name : {"view", "insert", "change", "delete", "help"}) {
        QPushButton *b = list->findChild<QPushButton *>(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        EXPECT_FALSE(b->isVisibleTo(list)) << name;
    }
    EXPECT_TRUE(list->findChild<QPushButton *>(QStringLiteral("close"))->isVisibleTo(list));
    // The row number's locator steps: "2" then "5" stands on row 5, not 25.
    for (const QChar c : QStringLiteral("25")) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(table, &press);
    }
    EXPECT_EQ(table->model()->index(table->currentIndex().row(), 0).data().toString().trimmed(), QStringLiteral("5"));
    QStringList labels;
    QString number, caption;
    bool help = true;
    onWindow(QStringLiteral("UpdateParamet"), [&](QWidget *w) {
        for (QLabel *l : w->findChildren<QLabel *>())
            if (l->isVisibleTo(w) && !l->text().isEmpty())
                labels << l->text();
        number = w->findChild<QLineEdit *>(QStringLiteral("RB"))->text();
        help = w->findChild<QPushButton *>(QStringLiteral("help"))->isVisibleTo(w);
        w->close();
    });
    table->setCurrentIndex(table->model()->index(1, 0));
    emit table->doubleClicked(table->currentIndex());
    answerWindows();
    EXPECT_EQ(labels, (QStringList{QStringLiteral("RB"), QStringLiteral("Naziv firme"), QStringLiteral("Parametar")}));
    EXPECT_EQ(number.trimmed(), QStringLiteral("2"));
    EXPECT_FALSE(help);
}

// The splash window names the organisation by its first 30 characters, the
// program's title in its own font.
TEST_F(GovedaStart, SplashShowsTheFirstThirtyCharactersOfTheName)
{
    QWidget frame;
    frame.resize(600, 400);
    frame.show();
    QPointer<common::SplashWindow> splash = new common::SplashWindow(
        goveda::profile().splashTitle, u8("Poljoprivredna stručna služba Sombor d.o.o."), &frame);
    splash->show();
    EXPECT_EQ(splash->findChild<QLabel *>(QStringLiteral("organisation"))->text(),
              u8("Poljoprivredna stručna služba"));
    const QLabel *title = splash->findChild<QLabel *>(QStringLiteral("title"));
    EXPECT_EQ(title->text(), u8("MATIČNA EVIDENCIJA GOVEDA"));
    EXPECT_EQ(title->font().family(), QStringLiteral("Bookman Old Style"));
    splash->close();
}

// DozvoliUvid writes the switch of the organisation's central row and says so;
// without the row the write fails, is told, and nothing changes.
TEST_F(GovedaStart, ViewPermissionWithAndWithoutItsCentralRow)
{
    ASSERT_EQ(start(), common::Main::Outcome::Opened);
    state->setSetting(QStringLiteral("MATICNIBROJ"), QStringLiteral("0812"));
    auto run = [this](bool check) {
        onWindow(QStringLiteral("DozvoliUvid"), [check](QWidget *w) {
            w->findChild<QCheckBox *>(QStringLiteral("DOZVOLI_G"))->setChecked(check);
            w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
        });
        ui::ProcedureCall call;
        call.session = std::shared_ptr<data::Session>(localSession());
        return registry.call(QStringLiteral("DozvoliUvid"), ui::RequestCode::None, call, nullptr);
    };
    EXPECT_EQ(run(true), ui::ResponseCode::Cancelled);
    EXPECT_TRUE(messages.messages().last().text.startsWith(u8("Došlo je do greške promena nije evidentirana\n")));

    addCentralRow(QStringLiteral("0812"), 0);
    EXPECT_EQ(run(true), ui::ResponseCode::Completed);
    EXPECT_EQ(messages.messages().last().text, u8("Dozvoljen je uvid ROO i GOO u matične listove!"));
    auto session = localSession();
    data::TableAccess &central = session->access<goveda::OOOSIFRE>();
    ASSERT_TRUE(central.open());
    session->record<goveda::OOOSIFRE>().IDOOO = QStringLiteral("0812");
    ASSERT_TRUE(central.fetch(goveda::OOOSIFRE::Key::PO_ID));
    EXPECT_EQ(session->record<goveda::OOOSIFRE>().DOZVOLI_G, 1);

    EXPECT_EQ(run(false), ui::ResponseCode::Completed);
    EXPECT_EQ(messages.messages().last().text, u8("Nije dozvoljen uvid ROO i GOO u matične listove!"));
    // The window keeps its place under its own name.
    EXPECT_GT(ui::IniManager::instance().fetchInt(QStringLiteral("DozvoliUvid"), QStringLiteral("Width"), 0), 0);
}

} // namespace
