// The farm hand-off file read where it is there but gives no farm: a file the
// engine cannot read (no database, a damaged one, a folder in its place, one
// a writer holds locked) and one without the table are refused, saying what
// happened and, where the engine failed, with its words; only a missing file
// is nothing without a word, and a good file reads as it was written.
#include "common/owners/farmhandoff.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>
#include <QtSql/QSqlQuery>

#include <gtest/gtest.h>

#include <functional>

using namespace common;

namespace farmhandoffread {

const FarmHandOff kFarm{12, QStringLiteral("0012"), QStringLiteral("Farma Đurić"), QStringLiteral("Krave")};

bool writeRawBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Runs `statements` on a new SQLite file at `path`.
bool makeRawDatabase(const QString &path, const QStringList &statements)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("handoff_raw"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        for (const QString &sql : statements)
            ok = ok && q.exec(sql);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("handoff_raw"));
    return ok;
}

} // namespace farmhandoffread

using namespace farmhandoffread;

TEST(FarmHandOffRead, AFileThereThatGivesNoFarmIsRefusedWithWhatHappened)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("regfarmK.tbl"));
    struct Case
    {
        const char *what;
        std::function<bool()> make;
        const char *refusal;      // empty: no refusal
        int engineCode;           // the error the engine's words come with; 0: the engine raised none
        const char *engineWords;  // part of them
    };
    const Case cases[] = {
        {"missing", [] { return true; }, "", 0, ""},
        {"a text file", [&] { return writeRawBytes(path, "not a hand-off file\r\n"); },
         "fajl je oštećen ili nije registracioni fajl", data::DatabaseDamaged, "# 26"},
        {"a hand-off file whose header is overwritten",
         [&] {
             if (!writeFarmHandOff(path, kFarm))
                 return false;
             QFile f(path);
             return f.open(QIODevice::ReadWrite) && f.write(QByteArray(32, '\x5a')) == 32;
         },
         "fajl je oštećen ili nije registracioni fajl", data::DatabaseDamaged, "# 26"},
        {"an empty file", [&] { return writeRawBytes(path, {}); }, "u njemu nema tabele REGFARM", 0, ""},
        {"another database", [&] { return makeRawDatabase(path, {QStringLiteral("CREATE TABLE GRLA (IDG TEXT)")}); },
         "u njemu nema tabele REGFARM", 0, ""},
        {"a folder in its place", [&] { return QDir(dir.path()).mkdir(QStringLiteral("regfarmK.tbl")); },
         "na mestu fajla je folder", 0, ""},
        {"a good file", [&] { return writeFarmHandOff(path, kFarm).ok(); }, "", 0, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        QDir(dir.path()).rmdir(QStringLiteral("regfarmK.tbl"));
        ASSERT_TRUE(c.make());
        QString refusal;
        data::Error engine;
        const std::optional<FarmHandOff> read = readFarmHandOff(path, &refusal, &engine);
        EXPECT_EQ(read.has_value(), QLatin1String(c.what) == QLatin1String("a good file"));
        EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
        EXPECT_EQ(engine.code(), c.engineCode);
        EXPECT_TRUE(engine.engineWords().contains(QString::fromUtf8(c.engineWords))) << engine.engineWords().toStdString();
    }
    // Reading made no file where none was.
    QFile::remove(path);
    EXPECT_FALSE(readFarmHandOff(path));
    EXPECT_FALSE(QFile::exists(path));
}

// A writer holding the file locked past the reader's time: the file is
// refused as taken, with the engine's words, and reads again once let go.
TEST(FarmHandOffRead, AFileAWriterHoldsIsToldAsTaken)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("regfarmK.tbl"));
    ASSERT_TRUE(writeFarmHandOff(path, kFarm));
    {
        QSqlDatabase writer = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("handoff_writer"));
        writer.setDatabaseName(path);
        ASSERT_TRUE(writer.open());
        QSqlQuery q(writer);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QString refusal;
        data::Error engine;
        EXPECT_FALSE(readFarmHandOff(path, &refusal, &engine));
        EXPECT_EQ(refusal, QString::fromUtf8("fajl je zauzet: drugi program upravo upisuje u njega"));
        EXPECT_EQ(engine.code(), data::BackEndError);
        EXPECT_TRUE(engine.engineWords().endsWith(QStringLiteral("# 5"))) << engine.engineWords().toStdString();
        ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("handoff_writer"));
    QString refusal;
    EXPECT_EQ(readFarmHandOff(path, &refusal), kFarm);
    EXPECT_TRUE(refusal.isEmpty());
}
