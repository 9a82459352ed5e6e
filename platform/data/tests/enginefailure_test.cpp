// The embedded engine's failures as the user meets them: a damaged file is
// never written to, and a locked, full, read-only or
// damaged file is said in Serbian first, naming the file, with the engine's
// own words after.

#include "platform/data/connection.h"
#include "platform/data/exec.h"
#include "platform/data/filechecks.h"
#include "platform/data/repeatedstatement.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/view.h"
#include "testdict_dict/dictionary.h"
#include "testdict_dict/tables/CENTRAL.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>

using namespace testdict;
using data::Result;

namespace {

class EngineFailureTest : public ::testing::Test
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

    std::unique_ptr<data::Session> newSession() { return std::make_unique<data::Session>(testdict::dictionary(), settings); }

    QString fileOf(const QString &dictionaryConnection) const
    {
        return QDir(folder.path()).filePath(settings.databaseOf(dictionaryConnection) + QStringLiteral(".db"));
    }

    // Enough rows of both tables that each file has pages beyond its first few.
    void fill()
    {
        std::unique_ptr<data::Session> s = newSession();
        data::TableAccess &places = s->access<PLACES>();
        data::TableAccess &central = s->access<CENTRAL>();
        ASSERT_TRUE(places.open());
        ASSERT_TRUE(central.open());
        data::Transaction tx(*s);
        for (int i = 0; i < 3000; ++i) {
            s->record<PLACES>().SIFRA = QStringLiteral("P%1").arg(i, 4, 10, QLatin1Char('0'));
            s->record<PLACES>().NAZIV = QStringLiteral("Mesto broj %1 u okrugu").arg(i);
            ASSERT_TRUE(places.insert());
            s->record<CENTRAL>().OOO = 1;
            s->record<CENTRAL>().IDG = QStringLiteral("RS%1").arg(i, 10, 10, QLatin1Char('0'));
            ASSERT_TRUE(central.insert());
        }
        ASSERT_TRUE(tx.commit());
    }

    // The data folder made anew and filled.
    void refill()
    {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        fill();
    }

    static QByteArray bytesOf(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Writes `bytes` over the file at `offset`; with `announce` the file's
    // change counter moves too, as another program's write would move it, so
    // that an open connection reads its pages again.
    static void overwrite(const QString &path, qint64 offset, const QByteArray &bytes, bool announce = false)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(offset));
        ASSERT_EQ(f.write(bytes), bytes.size());
        if (announce) {
            ASSERT_TRUE(f.seek(24));
            QByteArray counter = f.read(4);
            counter[3] = char(counter[3] + 1);
            ASSERT_TRUE(f.seek(24));
            ASSERT_EQ(f.write(counter), 4);
        }
    }

    static QByteArray garbage(int size) { return QByteArray(size, char(0x5A)); }

    QString damagedSaid(const QString &file) const
    {
        return QStringLiteral("Datoteka baze podataka \"%1\" je oštećena. Program u nju ništa ne upisuje. Zatvorite program, "
                              "vratite poslednju rezervnu kopiju te datoteke na njeno mesto, pa pokrenite program ponovo.\n")
            .arg(QDir::toNativeSeparators(file));
    }

    QTemporaryDir folder;
    data::ConnectionSettings settings;
};

// A first start makes the organisation's file with its first page at once,
// before any table: a file of no bytes found later was emptied, and is refused
// by name as a damaged file is, never opened as a new herd-book.
TEST_F(EngineFailureTest, AnEmptiedOrganisationFileIsRefusedAsDamagedWhereAFirstStartMakesOne)
{
    const QString file = fileOf(QStringLiteral("VezaSQL"));
    {
        std::unique_ptr<data::Session> first = newSession();
        const Result made = first->connect();
        ASSERT_TRUE(made) << made.text().toStdString();
    }
    EXPECT_GT(QFileInfo(file).size(), 0) << "made with its first page";
    {
        std::unique_ptr<data::Session> again = newSession();
        ASSERT_TRUE(again->connect()) << "a file made and not filled yet is no emptied one";
    }

    refill();
    ASSERT_TRUE(QFile::resize(file, 0));
    std::unique_ptr<data::Session> s = newSession();
    const Result opened = s->connect();
    ASSERT_EQ(opened.code(), data::DatabaseDamaged) << opened.text().toStdString();
    EXPECT_EQ(opened.error().message().text, damagedSaid(file) + QStringLiteral("the database file is empty (0 bytes) # 11"));
    EXPECT_FALSE(s->access<PLACES>().open());
    s.reset();
    EXPECT_EQ(QFileInfo(file).size(), 0) << "nothing is made in its place";
}

// A file that is no database is refused when opened. A damaged page is
// the file's check's to find, after the opening: from then on the session
// writes nothing to it and a new one is refused as at its opening. Either
// way the file is named, the engine's words after, and left as it was.
TEST_F(EngineFailureTest, ADamagedFileIsNamedAndLeftAsItWas)
{
    struct Case
    {
        const char *what;
        const char *connection;
        qint64 offset;      // where the damage is written
        int size;
        bool atOpen;        // refused when opened
        const char *engineSays;
    };
    const Case cases[] = {
        {"a damaged page of the organisation's file", "VezaSQL", 6 * 4096, 4096, false, "Page"},
        {"the organisation's file is no database", "VezaSQL", 0, 100, true, "file is not a database"},
        {"a damaged page of an attached file", "VezaCentralna", 6 * 4096, 4096, false, "Page"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        refill();
        // The files' checks as they were made are over: the next opening checks them as they are then.
        data::FileChecks::instance().waitForAll();
        const QString file = fileOf(QString::fromLatin1(c.connection));
        ASSERT_GT(QFileInfo(file).size(), c.offset + c.size);
        overwrite(file, c.offset, garbage(c.size));
        const QByteArray before = bytesOf(file);

        // The checks held until the session is open: what its opening finds is the opening's.
        data::FileChecks &checks = data::FileChecks::instance();
        checks.holdChecks(true);
        std::unique_ptr<data::Session> s = newSession();
        Result opened = s->connect();
        checks.holdChecks(false);
        std::unique_ptr<data::Session> later;
        if (!c.atOpen) {
            ASSERT_TRUE(opened) << opened.text().toStdString();
            checks.waitForAll();
            const Result written = data::exec(*s, QStringLiteral("DELETE FROM {PLACES}"));
            EXPECT_EQ(written.code(), data::DatabaseDamaged) << written.text().toStdString();
            EXPECT_TRUE(written.error().message().text.startsWith(damagedSaid(file))) << written.text().toStdString();
            later = newSession();
            opened = later->connect();
        }
        ASSERT_EQ(opened.code(), data::DatabaseDamaged) << opened.text().toStdString();
        const QString said = opened.error().message().text;
        EXPECT_TRUE(said.startsWith(damagedSaid(file))) << said.toStdString();
        EXPECT_TRUE(said.contains(QLatin1String(c.engineSays))) << "the engine's words after: " << said.toStdString();
        EXPECT_FALSE((later ? later : s)->access<PLACES>().open());
        later.reset();
        s.reset();
        EXPECT_EQ(bytesOf(file), before) << "nothing is written to a damaged file";
    }
}

// A file whose schema cannot be read (its header sound) is refused when a
// session opens, the file named, for the organisation's file and for an
// attached one alike; the next session is refused so too, and nothing is
// written to the file.
TEST_F(EngineFailureTest, AFileWhoseSchemaIsDamagedIsRefusedByNameWhenOpened)
{
    for (const char *connection : {"VezaSQL", "VezaCentralna"}) {
        SCOPED_TRACE(connection);
        refill();
        data::FileChecks::instance().waitForAll();
        const QString file = fileOf(QString::fromLatin1(connection));
        // The schema's first page past the file's header: its page header and cells.
        overwrite(file, 100, garbage(8));
        overwrite(file, 3000, garbage(4096 - 3000));
        const QByteArray before = bytesOf(file);
        for (int attempt = 0; attempt < 2; ++attempt) {
            SCOPED_TRACE(attempt);
            std::unique_ptr<data::Session> s = newSession();
            const Result opened = s->connect();
            ASSERT_EQ(opened.code(), data::DatabaseDamaged) << opened.text().toStdString();
            EXPECT_TRUE(opened.error().message().text.startsWith(damagedSaid(file))) << opened.text().toStdString();
            EXPECT_FALSE(s->access<PLACES>().open());
        }
        data::FileChecks::instance().waitForAll();
        EXPECT_EQ(bytesOf(file), before) << "nothing is written to a damaged file";
    }
}

TEST_F(EngineFailureTest, EngineFailuresAreSaidInSerbianNamingTheFileWithTheEngineWordsAfter)
{
    const QString file = QDir::toNativeSeparators(fileOf(QStringLiteral("VezaSQL")));
    struct Case
    {
        const char *what;
        // Brings the failure about on the open session (or from outside it).
        std::function<void(data::Session &, sqlite3 **other)> cause;
        int code;
        QString said;
        const char *engineSays;
    };
    const Case cases[] = {
        {"another program holds the file",
         [&](data::Session &, sqlite3 **other) {
             ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), other), SQLITE_OK);
             ASSERT_EQ(sqlite3_exec(*other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
         },
         data::BackEndError,
         QStringLiteral("Baza podataka \"%1\" je zauzeta: drugi program ili druga radna stanica upravo upisuje u nju. Ništa "
                        "nije upisano. Sačekajte da završi (ili zatvorite drugi program koji je koristi), pa pokušajte ponovo.\n")
             .arg(file),
         "database is locked"},
        {"the disk is full",
         [](data::Session &s, sqlite3 **) {
             ASSERT_TRUE(s.connection().exec(QStringLiteral("PRAGMA max_page_count = 1")));
         },
         data::BackEndError,
         QStringLiteral("Baza podataka \"%1\" ne može da primi nove podatke: disk je pun. Ništa nije upisano. Oslobodite "
                        "prostor na disku, pa pokušajte ponovo.\n")
             .arg(file),
         "database or disk is full"},
        {"the file may only be read",
         [](data::Session &s, sqlite3 **) { ASSERT_TRUE(s.connection().exec(QStringLiteral("PRAGMA query_only = 1"))); },
         data::BackEndError,
         QStringLiteral("U bazu podataka \"%1\" ne može da se upisuje: datoteka ili njen folder su samo za čitanje. Ništa "
                        "nije upisano. Proverite prava pristupa datoteci, pa pokušajte ponovo.\n")
             .arg(file),
         "readonly"},
        {"the file is damaged under the open program",
         [&](data::Session &, sqlite3 **) {
             // Every page past the schema's: the read meets the damage wherever the rows lie.
             overwrite(file, 2 * 4096, garbage(int(QFileInfo(file).size() - 2 * 4096)), true);
         },
         data::DatabaseDamaged, damagedSaid(file), "malformed"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        refill();
        std::unique_ptr<data::Session> s = newSession();
        data::TableAccess &places = s->access<PLACES>();
        ASSERT_TRUE(places.open());
        sqlite3 *other = nullptr;
        c.cause(*s, &other);
        // A read of every row, then a new one written.
        Result r = places.first(PLACES::Key::Po_Sifri);
        while (r)
            r = places.next();
        if (r.code() == data::RecordNotFound) {
            s->record<PLACES>().SIFRA = QStringLiteral("NOVO");
            s->record<PLACES>().NAZIV = QString(30, QLatin1Char('x'));
            r = places.insert();
            for (int i = 0; r && i < 1000; ++i) {   // a full file still takes rows into its pages' room
                s->record<PLACES>().SIFRA = QStringLiteral("N%1").arg(i);
                r = places.insert();
            }
        }
        ASSERT_EQ(r.code(), c.code) << r.text().toStdString();
        const QString said = r.error().message().text;
        EXPECT_TRUE(said.startsWith(c.said)) << said.toStdString();
        EXPECT_TRUE(said.contains(QLatin1String(c.engineSays))) << "the engine's words after: " << said.toStdString();
        if (c.code == data::DatabaseDamaged) {
            const QByteArray before = bytesOf(file);
            s->record<PLACES>().SIFRA = QStringLiteral("JOS");
            EXPECT_EQ(places.insert().code(), data::DatabaseDamaged) << "nothing more is written to it";
            EXPECT_EQ(bytesOf(file), before);
        }
        s.reset();
        if (other)
            sqlite3_close(other);
    }
}

// A full disk inside a batch's transaction: SQLite rolls the whole
// transaction back by itself when a write finds no room. What the batch
// writes after that refusal (a batch that goes on past a refused row) is
// refused too, never stored on its own outside any transaction, and the
// commit answers the failure: the batch's rows are stored all together or
// not at all.
TEST_F(EngineFailureTest, AFullDiskInsideABatchStoresNoneOfItsRows)
{
    struct Case
    {
        const char *what;
        data::OnFailure onFailure;
        bool nested;   // the refused write inside a nested transaction that is rolled back
    };
    const Case cases[] = {
        {"a batch that goes on past a refused row", data::OnFailure::GoesOn, false},
        {"a batch whose rows are each a nested transaction", data::OnFailure::GoesOn, true},
        {"a batch that a refusal ends", data::OnFailure::EndsIt, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        refill();
        std::unique_ptr<data::Session> s = newSession();
        data::TableAccess &places = s->access<PLACES>();
        ASSERT_TRUE(places.open());
        const auto count = [&] {
            return data::scalar(*s, QStringLiteral("SELECT COUNT(*) FROM {PLACES}")).toInt();
        };
        const int before = count();
        // The file may grow by a few pages only.
        {
            QSqlQuery q = s->connection().query();
            ASSERT_TRUE(q.exec(QStringLiteral("PRAGMA page_count")) && q.next());
            const int now = q.value(0).toInt();
            ASSERT_TRUE(s->connection().exec(QStringLiteral("PRAGMA max_page_count = %1").arg(now + 2)));
        }
        ASSERT_TRUE(s->begin(c.onFailure));
        Result refused;
        int written = 0;
        int writtenAfter = 0;
        for (int i = 0; i < 400; ++i) {
            // (After the refusal a nested transaction is refused as it begins.)
            Result r = c.nested ? s->begin() : Result();
            const bool nestedOpen = c.nested && r.ok();
            if (r) {
                s->record<PLACES>().SIFRA = QStringLiteral("B%1").arg(i, 4, 10, QLatin1Char('0'));
                s->record<PLACES>().NAZIV = QString(60, QLatin1Char('n'));
                r = places.insert();
            }
            if (nestedOpen)
                (void)(r ? s->commit() : s->rollback());
            if (r) {
                ++written;
                if (!refused)
                    ++writtenAfter;
            } else if (refused) {
                refused = r;
            }
        }
        ASSERT_FALSE(refused) << "the file took every row: " << written;
        EXPECT_EQ(writtenAfter, 0) << "a write after the refusal went through";
        EXPECT_EQ(refused.code(), data::BackEndError) << refused.text().toStdString();
        const Result committed = s->commit();
        EXPECT_FALSE(committed) << "the commit answers the failure";
        EXPECT_TRUE(committed.error().message().text.contains(QStringLiteral("disk je pun"))) << committed.text().toStdString();
        EXPECT_FALSE(s->inTransaction());
        ASSERT_TRUE(s->connection().exec(QStringLiteral("PRAGMA max_page_count = 1073741823")));
        EXPECT_EQ(count(), before) << "some of the batch's rows were stored";
        // The connection goes on: the next transaction stores what it writes.
        data::Transaction tx(*s);
        s->record<PLACES>().SIFRA = QStringLiteral("POSLE");
        EXPECT_TRUE(places.insert());
        EXPECT_TRUE(tx.commit());
        EXPECT_EQ(count(), before + 1);
    }
}

// Another program holds the file while a table is first opened: the look at
// the catalogue that fails is a failed read, told as the lock it met, never
// taken for a missing table. Nothing is made; once the file is free the
// opening goes on as always (the missing table made then, once).
TEST_F(EngineFailureTest, ATableFirstOpenedWhileAnotherProgramHoldsTheFileIsToldLockedAndNothingIsMade)
{
    struct Case
    {
        const char *what;
        const char *connection;   // whose file the other program holds
        const char *table;        // its SQL name
        std::function<data::TableAccess &(data::Session &)> access;
        bool made;                // whether fill() made it
    };
    const Case cases[] = {
        {"a table of the file", "VezaSQL", "PLACES", [](data::Session &s) -> data::TableAccess & { return s.access<PLACES>(); },
         true},
        {"a table not made yet", "VezaSQL", "OWNERS", [](data::Session &s) -> data::TableAccess & { return s.access<OWNERS>(); },
         false},
        {"a table of an attached file", "VezaCentralna", "CENTRALTAB",
         [](data::Session &s) -> data::TableAccess & { return s.access<CENTRAL>(); }, true},
    };
    // SQLite does not say which file it found locked: the organisation's is named.
    const QString locked = QStringLiteral("Baza podataka \"%1\" je zauzeta: drugi program ili druga radna stanica upravo upisuje "
                                          "u nju. Ništa nije upisano. Sačekajte da završi (ili zatvorite drugi program koji je "
                                          "koristi), pa pokušajte ponovo.\n")
                               .arg(QDir::toNativeSeparators(fileOf(QStringLiteral("VezaSQL"))));
    const auto tablesNamed = [](sqlite3 *db, const char *table) {
        sqlite3_stmt *st = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", -1, &st, nullptr)
                == SQLITE_OK
            && sqlite3_bind_text(st, 1, table, -1, SQLITE_STATIC) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
        return n;
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        refill();
        std::unique_ptr<data::Session> s = newSession();
        ASSERT_TRUE(s->connect());
        sqlite3 *other = nullptr;
        ASSERT_EQ(sqlite3_open(fileOf(QString::fromLatin1(c.connection)).toUtf8().constData(), &other), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

        data::TableAccess &table = c.access(*s);
        const Result r = table.open();
        EXPECT_EQ(r.code(), data::BackEndError) << r.text().toStdString();
        const QString said = r.error().message().text;
        EXPECT_TRUE(said.startsWith(locked)) << said.toStdString();
        EXPECT_TRUE(said.contains(QLatin1String("database is locked"))) << "the engine's words after: " << said.toStdString();
        EXPECT_FALSE(table.isOpen());

        ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        EXPECT_EQ(tablesNamed(other, c.table), c.made ? 1 : 0) << "nothing is made while the file is held";
        const Result opened = table.open();
        EXPECT_TRUE(opened) << opened.error().message().text.toStdString();
        EXPECT_EQ(tablesNamed(other, c.table), 1);
        sqlite3_close(other);
    }
}

// Another program writes to the file (it holds SQLite's RESERVED lock: others
// may read, none may write) while a table is first opened. The catalogue is
// read; what the opening would write waits and then gives up. A missing table
// is not made: message 12 as the platform words it, with the Serbian of the
// lock and what to do before it. A table that lacks a column keeps its rows
// and gets none of it; it is told locked. Once the file is free the openings
// go on as always.
TEST_F(EngineFailureTest, ATableFirstOpenedWhileAnotherProgramWritesIsNotMadeNorChangedAndSaysWhatToDo)
{
    refill();
    const QString file = fileOf(QStringLiteral("VezaSQL"));
    const QString locked = QStringLiteral("Baza podataka \"%1\" je zauzeta: drugi program ili druga radna stanica upravo upisuje "
                                          "u nju. Ništa nije upisano. Sačekajte da završi (ili zatvorite drugi program koji je "
                                          "koristi), pa pokušajte ponovo.\n")
                               .arg(QDir::toNativeSeparators(file));
    {
        // PLACES as an older program left it: the code only.
        std::unique_ptr<data::Session> s = newSession();
        ASSERT_TRUE(s->connect());
        ASSERT_TRUE(s->connection().exec(QStringLiteral("DROP TABLE PLACES")));
        ASSERT_TRUE(s->connection().exec(QStringLiteral("CREATE TABLE PLACES (SIFRA VARCHAR(5))")));
        ASSERT_TRUE(s->connection().exec(QStringLiteral("INSERT INTO PLACES VALUES ('11000'), ('21000')")));
    }
    std::unique_ptr<data::Session> s = newSession();
    ASSERT_TRUE(s->connect());
    sqlite3 *other = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const Result made = s->access<OWNERS>().open();
    EXPECT_EQ(made.code(), data::FileCreationError) << made.text().toStdString();
    EXPECT_EQ(made.error().message().title, QStringLiteral("File Creation Error"));
    const QString said = made.error().message().text;
    EXPECT_TRUE(said.startsWith(locked + QStringLiteral("Error: ("))) << said.toStdString();
    EXPECT_TRUE(said.contains(QLatin1String("database is locked"))) << "the engine's words: " << said.toStdString();
    EXPECT_TRUE(said.endsWith(QStringLiteral(") creating OWNERS."))) << said.toStdString();

    const Result widened = s->access<PLACES>().open();
    EXPECT_FALSE(widened);
    EXPECT_TRUE(widened.error().message().text.startsWith(locked)) << widened.error().message().text.toStdString();
    EXPECT_FALSE(s->access<PLACES>().isOpen());

    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(s->access<OWNERS>().open());
    data::TableAccess &places = s->access<PLACES>();
    ASSERT_TRUE(places.open());
    QStringList codes;
    Result r = places.first(PLACES::Key::Po_Sifri);
    while (r) {
        codes << s->record<PLACES>().SIFRA;
        r = places.next();
    }
    EXPECT_EQ(r.code(), data::RecordNotFound) << r.text().toStdString();
    EXPECT_EQ(codes, (QStringList{QStringLiteral("11000"), QStringLiteral("21000")}));
}

// The second half of the file is damaged under the open program: a read
// from the start gives the rows of the pages before the damage and then
// meets it. The rows read are not taken for all of them: each reader stops
// and says so (a statement's loop by readResult(), a view's or a table's page
// by its answer), in the words of a damaged file, never as the end.
TEST_F(EngineFailureTest, AReadThatMeetsDamageMidwayIsToldNeverTakenForTheEnd)
{
    // In the table's own order, so that the rows come as its pages are read
    // (an order sorted first would read them all before the first row).
    const QString select = QStringLiteral("SELECT SIFRA, NAZIV FROM {PLACES}");
    struct Case
    {
        const char *what;
        // Reads every row, counting them; the answer of the read's end.
        std::function<Result(data::Session &, int *rows)> read;
    };
    const Case cases[] = {
        {"a statement",
         [&](data::Session &s, int *rows) {
             data::Statement statement(s, select);
             if (Result r = statement.exec(); !r)
                 return r;
             while (statement.next())
                 ++*rows;
             return statement.readResult();
         }},
        {"a repeated statement",
         [&](data::Session &s, int *rows) {
             data::RepeatedStatement repeated(s, select);
             if (Result r = repeated.open({}); !r)
                 return r;
             while (repeated.next())
                 ++*rows;
             return repeated.readResult();
         }},
        {"a view's pages",
         [](data::Session &s, int *rows) {
             data::View view(s, PLACES::def());
             if (Result r = view.open(); !r)
                 return r;
             // Pages of many rows: the damage lies inside one. A reader
             // stops at the page the view says is the last.
             Result r = view.first(50);
             while (r) {
                 *rows += int(view.page().size());
                 if (view.atEnd())
                     break;
                 r = view.next(1000);
             }
             return r;
         }},
        {"a table's rows in key order",
         [](data::Session &s, int *rows) {
             data::TableAccess &places = s.access<PLACES>();
             if (Result r = places.open(); !r)
                 return r;
             Result r = places.first(PLACES::Key::Po_Sifri);
             while (r) {
                 ++*rows;
                 r = places.next();
             }
             return r;
         }},
    };
    const QString file = fileOf(QStringLiteral("VezaSQL"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        refill();
        std::unique_ptr<data::Session> s = newSession();
        ASSERT_TRUE(s->connect());
        const qint64 half = QFileInfo(file).size() / 2 / 4096 * 4096;
        overwrite(file, half, garbage(int(QFileInfo(file).size() - half)), true);
        int rows = 0;
        const Result r = c.read(*s, &rows);
        EXPECT_GT(rows, 0) << "the rows before the damage are read";
        EXPECT_LT(rows, 3000);
        EXPECT_EQ(r.code(), data::DatabaseDamaged) << rows << " rows read, then: " << r.text().toStdString();
        const QString said = r.error().message().text;
        EXPECT_TRUE(said.startsWith(damagedSaid(file))) << said.toStdString();
        EXPECT_TRUE(said.contains(QLatin1String("malformed"))) << "the engine's words after: " << said.toStdString();
    }
}

} // namespace
