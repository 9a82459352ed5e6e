// A second program on the shell: its profile alone decides its folder, its
// database names, its title, its settings rows, its locked period, that it
// has no login, and the schema steps it runs; on the embedded
// database and on PostgreSQL.

#include "shellfixture.h"

#include "common/schema/schemasteps.h"
#include "common/frame/connectionwindow.h"
#include "common/frame/main.h"
#include "common/frame/tests/startdatabases.h"
#include "common/admin/adminprocedures.h"

#include "proba_dict/dictionary.h"
#include "proba_dict/proba.h"

#include "readonlypath.h"

#include "platform/core/atomicfile.h"
#include "platform/core/dataroot.h"
#include "platform/core/daynumber.h"
#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/dialect.h"
#include "platform/data/filechecks.h"
#include "platform/data/schemaupgrade.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtCore/QUrl>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>

#include <sqlite3.h>

#include <iostream>
#include <optional>

namespace {

class ProbaStart : public ShellFixture, public shelltest::StartDatabases, public ::testing::WithParamInterface<const char *>
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // Made now: its file lies under the test's data root.
        installation = std::make_unique<core::InstallationSettings>();
        common::services().useDatabase = true;
        common::services().startUpdater = [] { return false; };
        state->setUserName(QStringLiteral("marko"));
        state->setWorkstationName(QStringLiteral("PC7"));
        if (std::string(GetParam()) == "postgres")
            preparePostgres();
    }

    void TearDown() override
    {
        main.reset();
        if (!base.isEmpty()) {
            data::Session session(proba::dictionary(), settings());
            if (session.connect()) {
                dropSchemas(session, settings());
            }
        }
        ShellFixture::TearDown();
    }

    // The organisation's and the central databases on the test's server, in
    // schemas of this run's own.
    void preparePostgres()
    {
        preparePostgresSchemas(*installation, QStringLiteral("p"));
    }

    // What every session of the program connects with (as the start makes it).
    data::ConnectionSettings settings() const { return startSettings(*installation); }

    // Makes PROBNA again without `without`, as an older program made it, with one row.
    void makeOldProbna(data::Session &session, const QStringList &without)
    {
        ASSERT_TRUE(session.connect());
        data::Connection &conn = session.connection();
        const data::TableDef &table = proba::PROBNA::def();
        const QString name = conn.tableName(QString::fromUtf8(table.connection), QString::fromUtf8(table.sqlName));
        QStringList columns;
        for (int i = 0; i < table.fieldCount; ++i) {
            if (!without.contains(QString::fromUtf8(table.fields[i].column)))
                columns << conn.dialect().quote(QString::fromUtf8(table.fields[i].column)) + u' '
                               + conn.dialect().columnType(table.fields[i]);
        }
        ASSERT_TRUE(conn.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(name)));
        ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (%2)").arg(name, columns.join(QLatin1String(", ")))));
        ASSERT_TRUE(conn.exec(QStringLiteral("INSERT INTO %1 (SIFRA, NAZIV) VALUES (7, 'Stara')").arg(name)));
    }

    // Starts the program again, connecting from the connection window (the
    // disk full after `writeLimit` bytes while it connects, when given): it
    // opens, and says what the start said.
    QStringList connectAgain(std::optional<qint64> writeLimit = std::nullopt)
    {
        closeWindows();
        main.reset();
        const qsizetype said = messages.messages().size();
        onWindow(QStringLiteral("LoginSQL"), [this, writeLimit](QWidget *w) {
            w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->setText(login);
            w->findChild<QLineEdit *>(QStringLiteral("GLO_PASSWORD"))->setText(password);
            std::optional<core::testing::WriteLimit> full;
            if (writeLimit)
                full.emplace(*writeLimit);
            w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        });
        main = std::make_unique<common::Main>(proba::profile(), registry);
        EXPECT_EQ(main->start(), common::Main::Outcome::Opened);
        return messageTexts().mid(said);
    }

    // The rows of a few kilobytes enlargeAndDamage adds.
    static constexpr qint64 kLargeRows = 2500;

    // The organisation's file as a first start makes it, then enlarged and
    // damaged in its middle (enlargeAndDamage): its path into `file`.
    void makeLargeDamagedFile(QString *file)
    {
        ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
        main.reset();
        *file = QDir(common::dataFolder()).filePath(QStringLiteral("PRB_001.db"));
        enlargeAndDamage(*file);
    }

    // What `file` holds now, to tell whether anything was written to it.
    static QByteArray bytesOf(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Makes the organisation's file `file` some thousand pages larger, and
    // writes over a page in its middle.
    static void enlargeAndDamage(const QString &file)
    {
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK);
        const QByteArray fill = "CREATE TABLE HB_VELIKA (V BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                "FROM n WHERE i < "
                                + QByteArray::number(kLargeRows)
                                + ") INSERT INTO HB_VELIKA SELECT randomblob(3900) FROM n;";
        EXPECT_EQ(sqlite3_exec(h, fill.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        sqlite3_close(h);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), kLargeRows * 3900);
        ASSERT_TRUE(f.seek(f.size() / 2 / 4096 * 4096));
        ASSERT_EQ(f.write(QByteArray(4096, char(0x5A))), 4096);
    }

    // The last step the database recorded (-1 when it cannot be read).
    static int recordedStep(data::Session &session)
    {
        int version = -1;
        if (!proba::schemaSteps().steps().recordedVersion(session, &version))
            return -1;
        return version;
    }

    // The columns of PROBNA that the database lacks, of those given.
    static QStringList lacking(data::Session &session, const QStringList &columns)
    {
        data::UpgradeContext context(session, QStringLiteral("VezaSQL"));
        QStringList out;
        for (const QString &column : columns)
            if (context.lacksColumns(proba::PROBNA::def(), {column}))
                out << column;
        return out;
    }

    common::Main::Outcome start(const common::Profile &profile)
    {
        closeWindows();
        main.reset();
        onWindow(QStringLiteral("LoginSQL"), [this](QWidget *w) {
            offeredDatabase = w->findChild<QLineEdit *>(QStringLiteral("MSBASE"))->text();
            w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->setText(login);
            w->findChild<QLineEdit *>(QStringLiteral("GLO_PASSWORD"))->setText(password);
            w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        });
        main = std::make_unique<common::Main>(profile, registry);
        return main->start();
    }

    std::unique_ptr<core::InstallationSettings> installation;
    std::unique_ptr<common::Main> main;
    QString offeredDatabase;
};

TEST_P(ProbaStart, StartsFromItsProfileAndRunsItsSchemaSteps)
{
    // A first start without the step: the database as the program made it.
    ASSERT_EQ(start(proba::profile(false)), common::Main::Outcome::Opened);
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
    const QString number = QStringLiteral("%1").arg(organisation, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(offeredDatabase, QStringLiteral("PRB_") + number);
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("PROBA-%1 1.0.3 - ").arg(number));
    EXPECT_TRUE(common::dataFolder().endsWith(QStringLiteral("/Users/Documents/Tolvenk/Proba")));
    EXPECT_TRUE(QFile::exists(core::DataRoot::loginIniPath()));
    if (base.isEmpty()) {
        const QDir folder(common::dataFolder());
        EXPECT_TRUE(folder.exists(QStringLiteral("PRB_001.db")));
        EXPECT_FALSE(folder.exists(QStringLiteral("DRVC_001.db")));
    }
    // No login: everybody is administrator 99, and the menus are open.
    EXPECT_EQ(state->login().user, QStringLiteral("99"));
    EXPECT_TRUE(state->login().administrator);
    EXPECT_TRUE(main->frame()->action(QStringLiteral("Ostalo"))->isEnabled());

    data::Session session(proba::dictionary(), settings());
    {
        // The start log row, under the program's code.
        data::TableAccess &log = session.access<proba::DRVLOG>();
        ASSERT_TRUE(log.open());
        const proba::DRVLOG &entry = session.record<proba::DRVLOG>();
        session.record<proba::DRVLOG>().IDOOO = qint16(organisation);
        ASSERT_TRUE(log.first(proba::DRVLOG::Key::PO_ID, 1));
        EXPECT_EQ(entry.APLIKACIJA, QStringLiteral("proba"));
        EXPECT_EQ(entry.VERZIJA, QStringLiteral("1.0.3"));
        EXPECT_EQ(entry.VREME, QStringLiteral("2026-12-17 09:05:31"));
        EXPECT_EQ(entry.USERNAME, login);
        log.close();

        // Its three settings rows, with their captions.
        data::TableAccess &rows = session.access<proba::Paramet>();
        ASSERT_TRUE(rows.open());
        QStringList captions;
        for (data::Result r = rows.first(proba::Paramet::Key::Po_RB); r; r = rows.next())
            captions << QString::number(session.record<proba::Paramet>().RB) + u' '
                            + session.record<proba::Paramet>().OPIS;
        EXPECT_EQ(captions, (QStringList{QStringLiteral("1 Maticni broj"), QStringLiteral("2 Naziv firme"),
                                         QStringLiteral("3 Izvestaj (DA-NE)")}));
        session.record<proba::Paramet>().RB = 2;
        ASSERT_TRUE(rows.fetch(proba::Paramet::Key::Po_RB));
        session.record<proba::Paramet>().PODACI = QStringLiteral("Proba d.o.o.");
        ASSERT_TRUE(rows.update());
        rows.close();

        // Both locked periods dated: only row 2 locks anything in this program.
        data::TableAccess &locks = session.access<proba::ZPER>();
        ASSERT_TRUE(locks.open());
        for (int row : {1, 2}) {
            locks.clearBuffer();
            session.record<proba::ZPER>().RB = quint8(row);
            session.record<proba::ZPER>().DATUM = core::dayNumber(2025, 12, 31);
            ASSERT_TRUE(locks.insert());
        }
        locks.close();

        // PROBNA as the program before 1.0.2 made it: without OZNAKA and BROJ, one row.
        makeOldProbna(session, {QStringLiteral("OZNAKA"), QStringLiteral("BROJ")});
    }

    clock.setNow(QDateTime(QDate(2026, 12, 17), QTime(9, 6, 0)));
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
    EXPECT_EQ(main->frame()->windowTitle(), QStringLiteral("PROBA-%1 1.0.3 - Proba d.o.o.").arg(number));
    EXPECT_EQ(state->setting(QStringLiteral("ProbaNaziv")), QStringLiteral("Proba d.o.o."));
    EXPECT_EQ(state->lockDate(QString::fromLatin1(proba::kRegisterLockedTo)), core::dayNumber(2025, 12, 31));
    EXPECT_EQ(state->lockDate(QStringLiteral("LaktacijeZakljucaneDo")), 0);

    data::Session after(proba::dictionary(), settings());
    data::TableAccess &probna = after.access<proba::PROBNA>();
    ASSERT_TRUE(probna.open());
    after.record<proba::PROBNA>().SIFRA = 7;
    ASSERT_TRUE(probna.fetch(proba::PROBNA::Key::PO_SIFRI));
    EXPECT_EQ(after.record<proba::PROBNA>().OZNAKA, QString::fromLatin1(proba::kOldRowMark));
    EXPECT_EQ(after.record<proba::PROBNA>().BROJ, 1);
    probna.close();
    EXPECT_EQ(recordedStep(after), 2);

    // A second start's row in the start log.
    data::TableAccess &log = after.access<proba::DRVLOG>();
    ASSERT_TRUE(log.open());
    after.record<proba::DRVLOG>().IDOOO = qint16(organisation);
    int starts = 0;
    for (data::Result r = log.first(proba::DRVLOG::Key::PO_ID, 1); r; r = log.next())
        ++starts;
    EXPECT_EQ(starts, 2);
    log.close();
}

// The shell's windows on the program's own tables: the locked periods' list
// creates the program's one lock row, and the settings list shows its rows.
TEST_P(ProbaStart, ShellWindowsWorkOnTheProgramsTables)
{
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    main->frame()->startProcedure(QStringLiteral("BrowseZPER"));
    // The list opens inside the frame's window area, not as a window of its own.
    QPointer<QWidget> window;
    ui::RecordListView *list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            window = main->frame()->findChild<QWidget *>(QStringLiteral("BrowseZPERWindow"));
            list = window && window->isVisible() ? window->findChild<ui::RecordListView *>() : nullptr;
            return list && list->rowCount() > 0;
        },
        120000));
    QStringList shown;
    for (int row = 0; row < list->rowCount(); ++row)
        shown << list->row(row)->texts.join(u' ');
    window->close();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.first().startsWith(QStringLiteral("2 REGISTAR"))) << shown.first().toStdString();

    data::Session session(proba::dictionary(), settings());
    data::TableAccess &locks = session.access<proba::ZPER>();
    ASSERT_TRUE(locks.open());
    int rows = 0;
    for (data::Result r = locks.first(proba::ZPER::Key::PO_RB); r; r = locks.next())
        ++rows;
    EXPECT_EQ(rows, 1);
    locks.close();
}

// A cancelled connection window ends the start; whether it still logs the start
// is the profile's to say.
TEST_P(ProbaStart, ACancelledConnectionLogsTheStartOnlyWhenTheProfileSaysSo)
{
    const auto startsLogged = [this] {
        data::Session session(proba::dictionary(), settings());
        data::TableAccess &log = session.access<proba::DRVLOG>();
        int starts = 0;
        if (!log.open())
            return -1;
        session.record<proba::DRVLOG>().IDOOO = qint16(organisation);
        for (data::Result r = log.first(proba::DRVLOG::Key::PO_ID, 1); r; r = log.next())
            ++starts;
        log.close();
        return starts;
    };
    // A start that connected first: the connection window offers its values again.
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    int expected = startsLogged();
    ASSERT_EQ(expected, 1);
    clock.setNow(clock.now().addSecs(1));
    for (const bool logs : {false, true}) {
        closeWindows();
        main.reset();
        onWindow(QStringLiteral("LoginSQL"), [](QWidget *w) {
            w->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
        });
        common::Profile profile = proba::profile();
        profile.startLogWhenCancelled = logs;
        main = std::make_unique<common::Main>(profile, registry);
        EXPECT_EQ(main->start(), common::Main::Outcome::Cancelled);
        // The embedded database needs no password; a server does, and the
        // connection window's password is never stored, so there nothing is logged.
        expected += logs && base.isEmpty() ? 1 : 0;
        EXPECT_EQ(startsLogged(), expected) << (logs ? "logging" : "not logging");
        EXPECT_TRUE(messages.messages().isEmpty()) << messageTexts().join(u'|').toStdString();
        clock.setNow(clock.now().addSecs(1));
    }
}

// A login file that cannot be written (here a full disk) is told with the
// file and the cause; the connection is made all the same, and the earlier
// file stays as it was.
TEST_P(ProbaStart, ALoginFileThatCannotBeWrittenIsToldAndTheConnectionStillMade)
{
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    const QString path = core::DataRoot::loginIniPath(proba::profile().loginIniFile);
    {
        // An older login name, so that the next connection has something to write.
        core::IniFile ini(path);
        ASSERT_TRUE(ini.load());
        ini.setValue(QStringLiteral("Name"), QStringLiteral("Name"), QStringLiteral("stari"));
        ASSERT_TRUE(ini.save());
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    const QStringList texts = connectAgain(4);
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.first(),
              QStringLiteral("Server, korisničko ime i port nisu sačuvani za sledeće pokretanje; veza sa bazom se ipak "
                             "uspostavlja.\nDatoteka %1 nije upisana: na disku nema dovoljno mesta. Oslobodite prostor "
                             "na disku i pokušajte ponovo. Ranija datoteka tog imena ostala je nepromenjena.\n"
                             "(No space left on device)")
                  .arg(QDir::toNativeSeparators(path)));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

// A login file that cannot be read (here a folder in its place, with a file
// of its own) is not replaced by the three values alone: told with the file
// and the cause, left as it was, and the connection is made all the same.
TEST_P(ProbaStart, ALoginFileThatCannotBeReadIsNotReplacedAndTheConnectionStillMade)
{
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    const QString path = core::DataRoot::loginIniPath(proba::profile().loginIniFile);
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    const QString inside = path + QStringLiteral("/ostalo.txt");
    ASSERT_TRUE(core::writeWholeFile(inside, QByteArrayLiteral("ostalo")));
    const QFile::Permissions folderRights = QFileInfo(path).permissions();
    QFile probe(path);
    ASSERT_FALSE(probe.open(QIODevice::ReadOnly));
    const QStringList texts = connectAgain();
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_EQ(texts.first().toStdString(),
              QStringLiteral("Server, korisničko ime i port nisu sačuvani za sledeće pokretanje; veza sa bazom se ipak "
                             "uspostavlja.\nDatoteka %1 nije pročitana: na tom mestu je folder. Uklonite ga ili "
                             "preimenujte, pa pokušajte ponovo.\n(%2)")
                  .arg(QDir::toNativeSeparators(path), probe.errorString())
                  .toStdString());
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(QFileInfo(path).permissions(), folderRights);
    QFile kept(inside);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArrayLiteral("ostalo"));
}

// The steps' trigger is the profile's: declared but with no hook at the start,
// the database keeps its old table until the runner applies what is pending; a
// version named again runs only its own step, and nothing more is recorded.
TEST_P(ProbaStart, RunsItsSchemaStepsWhenItsProfileSays)
{
    ASSERT_EQ(start(proba::profile(false)), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    const QStringList both{QStringLiteral("OZNAKA"), QStringLiteral("BROJ")};
    {
        data::Session session(proba::dictionary(), settings());
        makeOldProbna(session, both);
    }
    common::Profile profile = proba::profile();
    profile.schemaUpgrade = {};
    ASSERT_EQ(start(profile), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();

    data::Session session(proba::dictionary(), settings());
    ASSERT_TRUE(session.connect());
    EXPECT_EQ(lacking(session, both), both);
    const common::SchemaSteps &steps = profile.schemaSteps;
    data::SchemaUpgrade::Outcome out = common::upgradeSchema(steps, session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 2);
    const QStringList message{common::conversionMessage(QStringLiteral("PROBNA"), 1, 1)};
    EXPECT_EQ(out.applied[0].lines, message);
    EXPECT_EQ(out.applied[1].lines, message);
    EXPECT_EQ(lacking(session, both), QStringList());
    EXPECT_EQ(recordedStep(session), 2);
    EXPECT_TRUE(common::upgradeSchema(steps, session).applied.isEmpty());

    // 1.0.3 again, on a table that lost both columns: only its own comes back.
    makeOldProbna(session, both);
    ASSERT_EQ(common::stepsOfVersion(steps, QStringLiteral("1.0.3 ")), QList<int>{2});
    EXPECT_EQ(common::stepsOfVersion(steps, QStringLiteral("1.0.4")), QList<int>());
    out = common::runStepsAgain(steps, session, common::stepsOfVersion(steps, QStringLiteral("1.0.3")));
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 1);
    EXPECT_EQ(out.applied[0].number, 2);
    EXPECT_EQ(lacking(session, both), QStringList{QStringLiteral("OZNAKA")});
    EXPECT_EQ(recordedStep(session), 2);
}

// The settings form shows a row's caption but takes no typing in it: a row
// changed keeps the program's caption, a row inserted keeps none.
TEST_P(ProbaStart, TheSettingsFormShowsTheCaptionWithoutTakingItsTyping)
{
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    main->frame()->startProcedure(QStringLiteral("BrowseParamet"));
    auto *list = main->frame()->findChild<QWidget *>(QStringLiteral("BrowseParamet"));
    ASSERT_TRUE(list);
    auto *table = list->findChild<QTableView *>(QStringLiteral("list"));
    ASSERT_TRUE(table);
    const struct
    {
        const char *button;
        const char *number;   // typed into RB on an insert
        int row;
        const char *caption;  // stored after OK
    } cases[] = {{"change", nullptr, 2, "Naziv firme"}, {"insert", "9", 9, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        onWindow(QStringLiteral("UpdateParamet"), [&c](QWidget *w) {
            auto *caption = w->findChild<QLineEdit *>(QStringLiteral("OPIS"));
            ASSERT_TRUE(caption);
            EXPECT_TRUE(caption->isReadOnly());
            const QString shown = caption->text();
            caption->setFocus();
            QTest::keyClicks(caption, QStringLiteral("Drugi opis"));
            EXPECT_EQ(caption->text(), shown);
            if (c.number)
                w->findChild<QLineEdit *>(QStringLiteral("RB"))->setText(QLatin1String(c.number));
            auto *value = w->findChild<QLineEdit *>(QStringLiteral("PODACI"));
            EXPECT_FALSE(value->isReadOnly());
            value->setText(QStringLiteral("Proba d.o.o."));
            for (QPushButton *b : w->findChildren<QPushButton *>())
                if (b->text() == QStringLiteral("&OK")) {
                    b->click();
                    break;
                }
        });
        table->setCurrentIndex(table->model()->index(1, 0));
        list->findChild<QPushButton *>(QLatin1String(c.button))->click();
        ASSERT_TRUE(answerWindows());
        data::Session session(proba::dictionary(), settings());
        ASSERT_TRUE(session.connect());
        data::TableAccess &rows = session.access<proba::Paramet>();
        ASSERT_TRUE(rows.open());
        session.record<proba::Paramet>().RB = qint16(c.row);
        ASSERT_TRUE(rows.fetch(proba::Paramet::Key::Po_RB));
        EXPECT_EQ(session.record<proba::Paramet>().OPIS, QLatin1String(c.caption));
        EXPECT_EQ(session.record<proba::Paramet>().PODACI, QStringLiteral("Proba d.o.o."));
        rows.close();
    }
}

// OK in the conversion window runs the steps and says what they did; then
// the window closes, or, where the program keeps it open, shows the steps
// anew (applied, with what they reported) and stays for another version: an
// OK there that finds nothing left to do says nothing. Cancel closes it.
TEST_P(ProbaStart, TheConversionWindowClosesAfterOkOrStaysAsTheProgramSays)
{
    // The steps are left pending at the start.
    ASSERT_EQ(start(proba::profile(false)), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    closeWindows();
    main.reset();
    ui::Login administrator;
    administrator.administrator = true;
    state->setLogin(administrator);
    const QStringList both{QStringLiteral("OZNAKA"), QStringLiteral("BROJ")};
    const QString done = common::conversionMessage(QStringLiteral("PROBNA"), 1, 1);
    auto session = std::make_shared<data::Session>(proba::dictionary(), settings());
    makeOldProbna(*session, both);
    const auto convert = [&](bool staysOpen, const std::function<void(QWidget *)> &act) {
        common::Profile profile = proba::profile();
        profile.schemaSteps.windowStaysOpen = staysOpen;
        common::setProfile(profile);
        QWidget caller;
        caller.show();
        ui::ProcedureCall call;
        call.name = QStringLiteral("ZZZErrorcode47");
        call.session = session;
        call.caller = &caller;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            QWidget *w = QApplication::activeModalWidget();
            ASSERT_TRUE(w);
            act(w);
            answered = true;
        });
        const ui::ResponseCode answer = common::schemaConversion(call);
        EXPECT_TRUE(answered);
        return answer;
    };
    const auto ok = [](QWidget *w, const char *version) {
        w->findChild<QLineEdit *>(QStringLiteral("VERZIJA"))->setText(QLatin1String(version));
        w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
    };

    // A version named: its step again, and the window closes.
    qsizetype before = messages.messages().size();
    EXPECT_EQ(convert(false, [&](QWidget *w) { ok(w, "1.0.3"); }), ui::ResponseCode::Completed);
    EXPECT_EQ(messageTexts().mid(before), QStringList{done});
    EXPECT_EQ(lacking(*session, both), QStringList{QStringLiteral("OZNAKA")});

    // Kept open: what is pending applied, and shown so.
    before = messages.messages().size();
    const ui::ResponseCode kept = convert(true, [&](QWidget *w) {
        auto *steps = w->findChild<QPlainTextEdit *>(QStringLiteral("KORACI"));
        ASSERT_TRUE(steps);
        EXPECT_TRUE(steps->toPlainText().contains(QStringLiteral("čeka")));
        ok(w, "1.0.9");
        // (Step 2 finds its column there already and says nothing.)
        EXPECT_EQ(messageTexts().mid(before), QStringList{done});
        ASSERT_TRUE(w->isVisible());
        EXPECT_FALSE(steps->toPlainText().contains(QStringLiteral("čeka")))
            << steps->toPlainText().toStdString();
        EXPECT_TRUE(steps->toPlainText().contains(done)) << steps->toPlainText().toStdString();
        EXPECT_EQ(w->findChild<QLineEdit *>(QStringLiteral("VERZIJA"))->text(), QStringLiteral("1.0.9"));
        ok(w, "1.0.3");
        EXPECT_EQ(messageTexts().mid(before), QStringList{done}) << "nothing left to do";
        EXPECT_TRUE(w->isVisible());
        w->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
    });
    EXPECT_EQ(kept, ui::ResponseCode::Cancelled);
    EXPECT_EQ(lacking(*session, both), QStringList());
}

// A server address that names no database: the program asks for the database
// "herdbook"; when the server has none the start says so in Serbian, naming
// the database and the server, and ends.
TEST_P(ProbaStart, AServerWithoutTheProgramsDatabaseSaysWhichOneItLookedFor)
{
    if (base.isEmpty())
        GTEST_SKIP() << "the embedded database has no server to ask";
    const QUrl address(qEnvironmentVariable("HERDBOOK_PG_URL"));
    ASSERT_NE(address.path(), QStringLiteral("/herdbook")) << "the test server's own database is the default one";
    installation->setDefaultServer(QStringLiteral("postgres://%1:%2").arg(address.host()).arg(address.port()));
    ASSERT_TRUE(installation->save());
    EXPECT_EQ(start(proba::profile()), common::Main::Outcome::Halted);
    const QStringList texts = messageTexts();
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    const QStringList lines = texts.first().split(u'\n');
    ASSERT_GE(lines.size(), 2) << texts.first().toStdString();
    EXPECT_EQ(lines.at(0), QStringLiteral("Veza sa bazom podataka \"herdbook\" na serveru %1:%2 nije uspostavljena.")
                               .arg(address.host())
                               .arg(address.port()));
    // The driver's own words follow, for whoever prepares the server.
    EXPECT_TRUE(texts.first().endsWith(QStringLiteral(" # 90"))) << texts.first().toStdString();
}

// A damaged embedded file at start (here the version database, which every
// session of the program attaches): the start says in Serbian which file is
// damaged and that its last copy must be put back, writes nothing to it, and ends.
TEST_P(ProbaStart, ADamagedVersionDatabaseIsNamedAndLeftAsItWas)
{
    if (!base.isEmpty())
        GTEST_SKIP() << "the version database is an embedded file";
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    main.reset();
    const QString file = QDir(common::dataFolder()).filePath(QStringLiteral("VERZIJE.db"));
    QByteArray before;
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite)) << file.toStdString();
        ASSERT_EQ(f.write(QByteArray(100, 'x')), 100);   // its header: no database any more
        f.close();
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        before = f.readAll();
    }
    const qsizetype said = messages.messages().size();
    EXPECT_EQ(start(proba::profile()), common::Main::Outcome::Halted);
    const QStringList texts = messageTexts().mid(said);
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.first().startsWith(
        QStringLiteral("Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne upisuje. Zatvorite program, "
                       "vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa pokrenite program ponovo.\n")
            .arg(QDir::toNativeSeparators(file))))
        << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(QStringLiteral("file is not a database"))) << "the engine's words after";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before) << "nothing is written to a damaged file";
}

// A large organisation's file with a page in its middle damaged before the
// start: the frame opens without reading the whole file first; once the
// program waits for the user, the file's check on a thread of its own
// begins, and when it finds the damage the frame says which file
// is damaged and what to do, the engine's words after, and nothing more is
// written to the file.
TEST_P(ProbaStart, ALargeFileDamagedInItsMiddleOpensAndIsToldOnceItsCheckEnds)
{
    if (!base.isEmpty())
        GTEST_SKIP() << "an embedded file's check";
    QString file;
    makeLargeDamagedFile(&file);
    if (HasFatalFailure())
        return;

    const qsizetype said = messages.messages().size();
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().mid(said).join(u'|').toStdString();
    ASSERT_NE(main->frame(), nullptr);
    // The check begins once the program waits for the user (its event loop
    // waits for the next event), and tells what it found.
    QTimer bound;
    bound.setSingleShot(true);
    bound.start(120000);
    while (messageTexts().size() == said && bound.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    ASSERT_GT(messageTexts().size(), said) << "the damage was not told";
    const QStringList texts = messageTexts().mid(said);
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.first().startsWith(
        QStringLiteral("Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne upisuje. Zatvorite program, "
                       "vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa pokrenite program ponovo.\n")
            .arg(QDir::toNativeSeparators(file))))
        << texts.first().toStdString();
    EXPECT_TRUE(texts.first().contains(QStringLiteral("Page"))) << "the engine's words after";

    const QByteArray before = bytesOf(file);
    // A window's session opened from now on is refused, naming the file.
    data::Session session(proba::dictionary(), settings());
    const data::Result opened = session.access<proba::PROBNA>().open();
    EXPECT_EQ(opened.code(), data::DatabaseDamaged) << opened.text().toStdString();
    main.reset();
    EXPECT_EQ(bytesOf(file), before) << "nothing more is written to the damaged file";
}

// While the check of a large organisation's file runs (held back here), a
// run of many rows waits for it before it writes on, in a small window on
// the screen; the check finds a page damaged: the run's next row and its
// commit are refused naming the file, nothing of the run is kept, and the
// frame says so.
TEST_P(ProbaStart, ARunOfManyRowsWaitsForTheCheckInAWindowAndKeepsNothingOfADamagedFile)
{
    if (!base.isEmpty())
        GTEST_SKIP() << "an embedded file's check";
    QString file;
    makeLargeDamagedFile(&file);
    if (HasFatalFailure())
        return;
    data::FileChecks &checks = data::FileChecks::instance();
    checks.holdChecks(true);
    const qsizetype said = messages.messages().size();
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().mid(said).join(u'|').toStdString();
    QString shownText;
    onWindow(QStringLiteral("FileCheckWait"), [&](QWidget *w) {
        shownText = w->windowTitle();
        checks.holdChecks(false);
    });

    data::Session session(proba::dictionary(), settings());
    data::TableAccess &probna = session.access<proba::PROBNA>();
    ASSERT_TRUE(probna.open());
    const QByteArray before = bytesOf(file);
    ASSERT_TRUE(session.begin());
    data::Result refused;
    int written = 0;
    for (int i = 0; i < 3 * int(data::FileChecks::kRowsBeforeCheck) && refused.ok(); ++i) {
        session.record<proba::PROBNA>().SIFRA = 100 + i;
        session.record<proba::PROBNA>().NAZIV = QStringLiteral("Red %1").arg(i);
        refused = probna.insert();
        if (refused)
            ++written;
    }
    checks.holdChecks(false);
    EXPECT_EQ(shownText, QStringLiteral("Provera baze podataka")) << "the wait was shown";
    EXPECT_LT(written, 2 * int(data::FileChecks::kRowsBeforeCheck)) << "it waited after its first rows";
    EXPECT_EQ(refused.code(), data::DatabaseDamaged) << refused.text().toStdString();
    EXPECT_TRUE(refused.error().message().text.contains(QDir::toNativeSeparators(file))) << "the file named";
    EXPECT_EQ(session.commit().code(), data::DatabaseDamaged) << "the commit keeps nothing";
    EXPECT_EQ(bytesOf(file), before) << "nothing of the run is in the file";
    QCoreApplication::sendPostedEvents();
    const QStringList texts = messageTexts().mid(said);
    ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.first().contains(QStringLiteral("je oštećena. Program u nju ništa ne upisuje."))) << texts.first().toStdString();
}

// The organisation's file, or its folder, made read-only before a start:
// the start names the file, says that nothing can be written and what to
// do, and the program opens for reading.
TEST_P(ProbaStart, AReadOnlyDatabaseFileIsToldAtTheStartAndTheProgramOpensForReading)
{
    if (!base.isEmpty())
        GTEST_SKIP() << "a database file is the embedded engine's";
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened) << messageTexts().join(u'|').toStdString();
    main.reset();
    const QString folder = common::dataFolder();
    const QString file = QDir(folder).filePath(QStringLiteral("PRB_001.db"));
    ASSERT_TRUE(QFileInfo::exists(file));
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.db")}, QDir::Files, QDir::Name);
    const struct
    {
        const char *name;
        QString readOnly;
        QString told;
    } cases[] = {
        {"the file", file,
         QStringLiteral("U bazu podataka \"%1\" ne može da se upisuje: datoteka ili njen folder su samo za čitanje. "
                        "Program se otvara samo za pregled podataka: ništa od onoga što se unese neće biti upisano. "
                        "Da biste upisivali, zatvorite program, proverite prava pristupa datoteci i njenom folderu, "
                        "pa pokrenite program ponovo.")
             .arg(QDir::toNativeSeparators(file))},
        // Every file the session opens lies in it.
        {"its folder", folder, files.size() == 1 ? QString() : QStringLiteral("U baze podataka \"")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        datatest::ReadOnlyPath readOnly(c.readOnly);
        if (!readOnly.made()) {
            std::cerr << "(passed over: " << c.name << " read-only, which this machine cannot make)\n";
            continue;
        }
        const qsizetype said = messages.messages().size();
        ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened);
        ASSERT_NE(main->frame(), nullptr);
        const QStringList texts = messageTexts().mid(said);
        ASSERT_FALSE(texts.isEmpty()) << "nothing was told";
        EXPECT_TRUE(texts.first().startsWith(c.told)) << texts.first().toStdString();
        EXPECT_TRUE(texts.first().contains(QDir::toNativeSeparators(file))) << texts.first().toStdString();
        EXPECT_TRUE(texts.first().endsWith(QStringLiteral("pa pokrenite program ponovo.")))
            << texts.first().toStdString();
        // Read as before: the locked periods' list opens over the file.
        main->frame()->startProcedure(QStringLiteral("BrowseZPER"));
        EXPECT_EQ(messageTexts().mid(said).size(), texts.size()) << messageTexts().mid(said).join(u'|').toStdString();
        closeWindows();
        main.reset();
        EXPECT_TRUE(readOnly.lift());
    }
    // Writable again, the start says nothing.
    const qsizetype said = messages.messages().size();
    ASSERT_EQ(start(proba::profile()), common::Main::Outcome::Opened);
    EXPECT_EQ(messageTexts().mid(said), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Engines, ProbaStart, ::testing::Values("sqlite", "postgres"),
                         [](const ::testing::TestParamInfo<const char *> &info) { return std::string(info.param); });

} // namespace
