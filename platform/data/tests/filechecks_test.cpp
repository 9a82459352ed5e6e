// The embedded files' check once a file, whole: a file opens at once and is
// read on a thread of its own; a damage found then, or by any
// statement, stops every write to the file from every connection of the
// process; a run of many rows waits for the check before it writes on, and
// keeps nothing of a damaged file; the server's connections never wait.

#include "datatestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/filechecks.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/dictionary.h"
#include "testdict_dict/tables/PLACES.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QScopeGuard>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <functional>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

using namespace testdict;
using data::FileChecks;
using data::Result;

namespace {

// The rows of a few kilobytes a large file's making adds (some thousand pages).
constexpr qint64 kLargeRows = 2500;

class FileCheckTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.setOrganisation(1);
        settings.dataFolder = folder.path();
        settings.busyTimeoutMs = 100;
    }

    void TearDown() override
    {
        FileChecks &checks = FileChecks::instance();
        checks.holdChecks(false);
        checks.waitForAll();
        checks.setWaiter({});
        checks.setDamageListener({});
    }

    std::unique_ptr<data::Session> newSession() { return std::make_unique<data::Session>(testdict::dictionary(), settings); }

    QString organisationFile() const
    {
        return QDir(folder.path()).filePath(settings.organisationDatabase() + QStringLiteral(".db"));
    }

    // The organisation's file with a few places and, with `large`, some
    // thousand pages more.
    void make(bool large)
    {
        {
            std::unique_ptr<data::Session> s = newSession();
            ASSERT_TRUE(s->access<PLACES>().open());
            data::Transaction tx(*s);
            for (int i = 0; i < 50; ++i) {
                s->record<PLACES>().SIFRA = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
                s->record<PLACES>().NAZIV = QStringLiteral("Mesto %1").arg(i);
                ASSERT_TRUE(s->access<PLACES>().insert());
            }
            ASSERT_TRUE(tx.commit());
        }
        // The check of the file as the session made it is over: the next
        // opening checks the file as it is then.
        FileChecks::instance().waitForAll();
        if (!large)
            return;
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open(organisationFile().toUtf8().constData(), &h), SQLITE_OK);
        const qint64 rows = kLargeRows;
        const QByteArray fill = "CREATE TABLE EXTRA (V BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                "FROM n WHERE i < "
                                + QByteArray::number(rows) + ") INSERT INTO EXTRA SELECT randomblob(3900) FROM n;";
        EXPECT_EQ(sqlite3_exec(h, fill.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(h);
        sqlite3_close(h);
        ASSERT_GT(QFileInfo(organisationFile()).size(), kLargeRows * 3900);
    }


    // A page in the middle of the file written over.
    void damageMiddle()
    {
        const QString file = organisationFile();
        const qint64 at = QFileInfo(file).size() / 2 / 4096 * 4096;
        overwrite(file, at, QByteArray(4096, char(0x5A)));
    }

    static void overwrite(const QString &path, qint64 offset, const QByteArray &bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(offset));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QString damagedSaid() const
    {
        return QStringLiteral("Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne upisuje. Zatvorite program, "
                              "vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa pokrenite program ponovo.\n")
            .arg(QDir::toNativeSeparators(organisationFile()));
    }

    Result insertPlace(data::Session &s, const QString &code)
    {
        s.record<PLACES>().SIFRA = code;
        s.record<PLACES>().NAZIV = QStringLiteral("Novo mesto");
        return s.access<PLACES>().insert();
    }

    QTemporaryDir folder;
    data::ConnectionSettings settings;
};

// A file is opened without being read whole; what its opening can see
// at once (a file that is no database, one cut short) is still refused by
// name then. A page damaged in its middle is found by the check on its own
// thread: the listener hears of it in the user's words, every connection's
// write to the file is refused so, its rows are still read, and the file is
// left as it was.
TEST_F(FileCheckTest, AFileOpensAtOnceAndADamageItsCheckFindsStopsEveryWrite)
{
    struct Case
    {
        const char *what;
        std::function<void()> damage;
        bool refusedAtOpen;
        const char *engineSays;
    };
    const Case cases[] = {
        {"a page in the middle written over", [this] { damageMiddle(); }, false, "Page"},
        {"the file is no database", [this] { overwrite(organisationFile(), 0, QByteArray(100, 'x')); },
         true, "file is not a database"},
        {"the file cut short",
         [this] {
             QFile f(organisationFile());
             ASSERT_TRUE(f.resize((f.size() - f.size() / 8) / 4096 * 4096));
         },
         true, "pages"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        folder = QTemporaryDir();
        settings.dataFolder = folder.path();
        make(true);
        c.damage();
        const QByteArray before = bytesOf(organisationFile());
        QStringList heard;
        FileChecks::instance().setDamageListener([&heard](const data::Error &e) { heard << e.message().text; });

        // The checks held until the sessions are open: what an opening finds is the
        // opening's, and a second session opened while the check runs opens at once
        // (one opened after a damage was found is refused, as a damaged file is).
        FileChecks::instance().holdChecks(true);
        const auto released = qScopeGuard([] { FileChecks::instance().holdChecks(false); });
        std::unique_ptr<data::Session> s = newSession();
        const Result opened = s->connect();
        if (c.refusedAtOpen) {
            FileChecks::instance().holdChecks(false);
            ASSERT_EQ(opened.code(), data::DatabaseDamaged) << opened.text().toStdString();
            EXPECT_TRUE(opened.error().message().text.startsWith(damagedSaid())) << opened.error().message().text.toStdString();
            EXPECT_TRUE(opened.error().message().text.contains(QLatin1String(c.engineSays)))
                << opened.error().message().text.toStdString();
        } else {
            ASSERT_TRUE(opened) << opened.text().toStdString();
            std::unique_ptr<data::Session> other = newSession();
            const Result otherOpened = other->access<PLACES>().open();
            FileChecks::instance().holdChecks(false);
            ASSERT_TRUE(otherOpened) << otherOpened.text().toStdString();
            FileChecks::instance().waitForAll();
            ASSERT_EQ(heard.size(), 1);
            EXPECT_TRUE(heard[0].startsWith(damagedSaid())) << heard[0].toStdString();
            EXPECT_TRUE(heard[0].contains(QLatin1String(c.engineSays))) << heard[0].toStdString();
            for (data::Session *writer : {s.get(), other.get()}) {
                ASSERT_TRUE(writer->access<PLACES>().open());
                const Result r = insertPlace(*writer, QStringLiteral("NOVO"));
                EXPECT_EQ(r.code(), data::DatabaseDamaged) << r.text().toStdString();
                EXPECT_TRUE(r.error().message().text.startsWith(damagedSaid())) << r.error().message().text.toStdString();
                EXPECT_FALSE(data::exec(*writer, QStringLiteral("DELETE FROM {PLACES}"))) << "a statement writes nothing either";
            }
            EXPECT_EQ(data::scalar(*s, QStringLiteral("SELECT COUNT(*) FROM {PLACES}")).toInt(), 50)
                << "what the file holds is still read";
        }
        FileChecks::instance().setDamageListener({});
        s.reset();
        EXPECT_EQ(bytesOf(organisationFile()), before) << "nothing is written to a damaged file";
    }
}

// While the check of a file runs, a form's save of a row goes through
// at once; a batch writes its first rows, then waits for the check (the
// waiter shows it) before it writes on. The check finds the file damaged:
// the batch's next row and its commit are refused in the user's words, and
// nothing of the batch is in the file.
TEST_F(FileCheckTest, ARunOfManyRowsWaitsForTheCheckAndKeepsNothingOfADamagedFile)
{
    make(true);
    damageMiddle();
    FileChecks &checks = FileChecks::instance();
    checks.holdChecks(true);
    int waits = 0;
    qint64 writtenBeforeTheWait = -1;
    int written = 0;
    checks.setWaiter([&](const std::function<bool(int)> &waitSome) {
        ++waits;
        writtenBeforeTheWait = written;
        checks.holdChecks(false);
        while (!waitSome(1000)) {
        }
    });

    std::unique_ptr<data::Session> s = newSession();
    ASSERT_TRUE(s->access<PLACES>().open());
    ASSERT_TRUE(insertPlace(*s, QStringLiteral("FORMA"))) << "the user's first save waits for nothing";
    EXPECT_EQ(waits, 0);
    const QByteArray before = bytesOf(organisationFile());

    ASSERT_TRUE(s->begin());
    Result refused;
    for (int i = 0; i < 3 * int(FileChecks::kRowsBeforeCheck) && refused.ok(); ++i) {
        refused = insertPlace(*s, QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0')));
        if (refused)
            ++written;
    }
    EXPECT_EQ(waits, 1);
    EXPECT_LT(writtenBeforeTheWait, qint64(FileChecks::kRowsBeforeCheck)) << "it waited after its first rows";
    EXPECT_EQ(refused.code(), data::DatabaseDamaged) << refused.text().toStdString();
    EXPECT_TRUE(refused.error().message().text.startsWith(damagedSaid())) << refused.error().message().text.toStdString();
    const Result committed = s->commit();
    EXPECT_EQ(committed.code(), data::DatabaseDamaged) << "the commit keeps nothing";
    EXPECT_FALSE(s->inTransaction());
    s.reset();
    EXPECT_EQ(bytesOf(organisationFile()), before) << "nothing of the batch is in the file";
}

// A run refused because its check found the file damaged is refused only
// once the damage has been told: the program's message of the damage never
// comes after what the refusal makes it say. The waiter here looks at the
// check every millisecond, as a window's waiter does between its paints,
// and the listener takes its time.
TEST_F(FileCheckTest, ARunIsRefusedForADamageOnlyOnceTheDamageIsTold)
{
    make(true);
    damageMiddle();
    FileChecks &checks = FileChecks::instance();
    checks.holdChecks(true);
    std::atomic<bool> refusedYet{false};
    std::atomic<bool> refusedBeforeTold{false};
    checks.setDamageListener([&](const data::Error &) {
        for (int i = 0; i < 300 && !refusedYet.load(); ++i)
            usleep(1000);
        refusedBeforeTold = refusedYet.load();
    });
    checks.setWaiter([&](const std::function<bool(int)> &waitSome) {
        checks.holdChecks(false);
        while (!waitSome(1)) {
        }
    });
    std::unique_ptr<data::Session> s = newSession();
    ASSERT_TRUE(s->access<PLACES>().open());
    ASSERT_TRUE(s->begin());
    Result refused;
    for (int i = 0; i < 3 * int(FileChecks::kRowsBeforeCheck) && refused.ok(); ++i)
        refused = insertPlace(*s, QStringLiteral("R%1").arg(i, 4, 10, QLatin1Char('0')));
    refusedYet = true;
    EXPECT_EQ(refused.code(), data::DatabaseDamaged) << refused.text().toStdString();
    (void)s->commit();
    s.reset();
    checks.waitForAll();
    checks.setDamageListener({});
    EXPECT_FALSE(refusedBeforeTold.load()) << "the refusal came before the damage was told";
}

// A damage one connection's statement meets stops the writes of the
// others on the same file too: a second workstation's window writes
// nothing more, and its transaction begun before keeps none of its rows.
TEST_F(FileCheckTest, ADamageAStatementMeetsStopsTheWritesOfEveryConnection)
{
    make(false);
    std::unique_ptr<data::Session> reader = newSession();
    std::unique_ptr<data::Session> writer = newSession();
    ASSERT_TRUE(reader->access<PLACES>().open());
    ASSERT_TRUE(writer->access<PLACES>().open());
    ASSERT_TRUE(writer->begin());
    ASSERT_TRUE(insertPlace(*writer, QStringLiteral("PRE")));
    // The file's own check found it sound: the damage is the statement's to meet.
    FileChecks::instance().waitForAll();

    // Every page past the schema's, the file's change counter moved so that
    // the reader reads its pages again.
    const QString file = organisationFile();
    overwrite(file, 2 * 4096, QByteArray(int(QFileInfo(file).size() - 2 * 4096), char(0x5A)));
    QByteArray counter = bytesOf(file).mid(24, 4);
    counter[3] = char(counter[3] + 1);
    overwrite(file, 24, counter);
    const QByteArray before = bytesOf(file);

    Result r = reader->access<PLACES>().first(PLACES::Key::Po_Sifri);
    while (r)
        r = reader->access<PLACES>().next();
    ASSERT_EQ(r.code(), data::DatabaseDamaged) << r.text().toStdString();

    const Result more = insertPlace(*writer, QStringLiteral("POSLE"));
    EXPECT_EQ(more.code(), data::DatabaseDamaged) << more.text().toStdString();
    const Result committed = writer->commit();
    EXPECT_EQ(committed.code(), data::DatabaseDamaged) << committed.text().toStdString();
    EXPECT_TRUE(committed.error().message().text.startsWith(damagedSaid())) << committed.error().message().text.toStdString();
    writer.reset();
    reader.reset();
    EXPECT_EQ(bytesOf(file), before) << "nothing is written to a damaged file";
}

// A page the check finds damaged may be one another connection was writing
// then (a file being made has its first page written before the others):
// the file is read again under the engine's lock, and found sound then it
// is no damage. Here the page is put back as the check reads the file the
// second time (its connection's opening).
namespace halfwritten {
std::atomic<int> openings{0};
QByteArray watched;   // the file whose check's openings are counted
std::function<void()> putBack;
int policy = -1;       // the checking thread's scheduling at its second opening
QByteArray vfs;        // the file access the second opening reads through
int onOpen(sqlite3 *db, char **, const sqlite3_api_routines *)
{
    const char *name = sqlite3_db_filename(db, "main");
    if (name && watched == QFileInfo(QString::fromUtf8(name)).canonicalFilePath().toUtf8() && ++openings == 2
        && putBack) {
        policy = sched_getscheduler(0);
        sqlite3_vfs *used = nullptr;
        if (sqlite3_file_control(db, "main", SQLITE_FCNTL_VFS_POINTER, &used) == SQLITE_OK && used)
            vfs = used->zName;
        putBack();
    }
    return SQLITE_OK;
}
} // namespace halfwritten

TEST_F(FileCheckTest, APageFoundDamagedWhileWrittenIsNoDamageWhenTheFileReadsSoundUnderTheLock)
{
    make(true);
    FileChecks &checks = FileChecks::instance();
    checks.forget();   // checked again when next opened
    QStringList heard;
    checks.setDamageListener([&heard](const data::Error &e) { heard << e.message().text; });
    checks.holdChecks(true);
    std::unique_ptr<data::Session> s = newSession();
    ASSERT_TRUE(s->access<PLACES>().open());

    const QString file = organisationFile();
    const qint64 at = QFileInfo(file).size() / 2 / 4096 * 4096;
    const QByteArray page = bytesOf(file).mid(at, 4096);
    overwrite(file, at, QByteArray(4096, char(0x5A)));
    halfwritten::openings = 0;
    halfwritten::watched = QFileInfo(file).canonicalFilePath().toUtf8();
    halfwritten::putBack = [&] { overwrite(file, at, page); };
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&halfwritten::onOpen));
    checks.holdChecks(false);
    checks.waitForAll();
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(&halfwritten::onOpen));
    halfwritten::putBack = {};
    checks.setDamageListener({});

    EXPECT_EQ(halfwritten::openings, 2) << "read once as it lay, once under the lock";
    // Every writer waits while the lock is held: the second reading neither
    // runs at the idle priority nor gives the processor away.
    EXPECT_NE(halfwritten::policy, SCHED_IDLE);
    EXPECT_NE(halfwritten::vfs, QByteArray("hb_yielding")) << halfwritten::vfs.constData();
    EXPECT_TRUE(heard.isEmpty()) << heard.join(u'|').toStdString();
    EXPECT_TRUE(insertPlace(*s, QStringLiteral("ZDRAV"))) << "the file is no damaged one";
}

// The check of a file reads it while the process's connections write to it:
// it keeps every lock they hold on the file (a descriptor of the file closed
// by the check would let go of them, and another workstation's program
// could then write under the writer's rows).
TEST_F(FileCheckTest, TheCheckKeepsTheLocksTheWritersHold)
{
    make(false);
    FileChecks &checks = FileChecks::instance();
    checks.forget();   // checked again when next opened
    checks.holdChecks(true);
    std::unique_ptr<data::Session> writer = newSession();
    ASSERT_TRUE(writer->access<PLACES>().open());
    ASSERT_TRUE(writer->begin());
    ASSERT_TRUE(insertPlace(*writer, QStringLiteral("ZAKLJ")));
    checks.holdChecks(false);
    checks.waitForAll();

    // The engine's write lock on the file: the byte after its pending byte.
    const int fd = ::open(organisationFile().toUtf8().constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    struct flock asked
    {
    };
    asked.l_type = F_WRLCK;
    asked.l_whence = SEEK_SET;
    asked.l_start = 0x40000001;
    asked.l_len = 1;
    const int rc = ::fcntl(fd, F_OFD_GETLK, &asked);
    ::close(fd);
    ASSERT_EQ(rc, 0);
    EXPECT_NE(asked.l_type, F_UNLCK) << "the writer's lock was let go while it wrote";
    EXPECT_TRUE(writer->commit());
}

// The server's connections have no files to check: while an embedded
// file's check runs (held), a batch of many rows on either engine's
// session of the test goes through without a wait.
class FileCheckEngines : public datatest::EngineTest
{
protected:
    Result insertPlace(const QString &code)
    {
        session->record<PLACES>().SIFRA = code;
        session->record<PLACES>().NAZIV = QStringLiteral("Novo mesto");
        return session->access<PLACES>().insert();
    }
};

TEST_P(FileCheckEngines, ABatchNeverWaitsForTheCheckOfAnotherFile)
{
    FileChecks &checks = FileChecks::instance();
    QTemporaryDir large;
    ASSERT_TRUE(large.isValid());
    const QString file = QDir(large.path()).filePath(QStringLiteral("large.db"));
    {
        sqlite3 *h = nullptr;
        ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &h), SQLITE_OK);
        const QByteArray fill = "CREATE TABLE EXTRA (V BLOB); WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                "FROM n WHERE i < "
                                + QByteArray::number(kLargeRows)
                                + ") INSERT INTO EXTRA SELECT randomblob(3900) FROM n;";
        ASSERT_EQ(sqlite3_exec(h, fill.constData(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(h);
    }
    // The test's own file checked first: held, its check would hold the batch.
    checks.waitForAll();
    checks.holdChecks(true);
    int waits = 0;
    checks.setWaiter([&](const std::function<bool(int)> &) { ++waits; });
    data::ConnectionSettings local = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    local.mainFile = file;
    local.dataFolder = large.path();
    {
        data::Connection held(local, QStringLiteral("filecheck_held"));
        ASSERT_TRUE(held.open());
        ASSERT_TRUE(checks.anyRunning());
        ASSERT_TRUE(session->access<PLACES>().open());
        const Result batch = data::Transaction::run(*session, [&]() -> Result {
            for (int i = 0; i < 3 * int(FileChecks::kRowsBeforeCheck); ++i)
                if (Result r = insertPlace(QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0'))); !r)
                    return r;
            return {};
        });
        EXPECT_TRUE(batch) << batch.text().toStdString();
        EXPECT_EQ(waits, 0);
        checks.holdChecks(false);
        checks.waitForAll();
    }
    checks.setWaiter({});
    EXPECT_EQ(data::scalar(*session, QStringLiteral("SELECT COUNT(*) FROM {PLACES}")).toInt(),
              3 * int(FileChecks::kRowsBeforeCheck));
}

INSTANTIATE_TEST_SUITE_P(Engines, FileCheckEngines, HB_ENGINES);

} // namespace
