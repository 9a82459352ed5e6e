// The indexes of keys a later dictionary declares for a table an older
// program made without them, on each engine: made when missing, a unique key
// that the rows there break passed over and said, a key over a column the
// table lacks yet left for the opening that adds it.
#include "datatestsupport.h"

#include "platform/data/connection.h"
#include "platform/data/keyindexes.h"
#include "platform/data/postgresdialect.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/tables/BREEDS.h"

namespace {

using datatest::EngineTest;

class KeyIndexesTest : public EngineTest
{
protected:
    // BREEDS as an older program made it: its columns (`columns`), its
    // primary key, no other index.
    void makeOldBreeds(const QString &columns)
    {
        data::Connection &conn = session->connection();
        ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (%2, PRIMARY KEY (SIFRA))")
                                  .arg(conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("BREEDS")), columns)));
    }

    void addBreed(int code, const QString &mark)
    {
        exec(QStringLiteral("INSERT INTO {BREEDS} (SIFRA, NAZIV, OZNAKA) VALUES (:s, :n, :o)"),
             {{QStringLiteral("s"), code}, {QStringLiteral("n"), QStringLiteral("Rasa %1").arg(code)},
              {QStringLiteral("o"), mark}});
    }

    // The names of the breeds' indexes in the catalogue, in lower case.
    QStringList indexes()
    {
        const QString sql = isPostgres()
                                ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = '%1' AND "
                                                 "tablename = 'breeds' AND indexname NOT LIKE '%pkey' ORDER BY indexname")
                                      .arg(data::PostgresDialect::schemaOf(settings.organisationDatabase()))
                                : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND "
                                                 "tbl_name = 'BREEDS' AND sql IS NOT NULL ORDER BY name");
        QStringList out;
        for (const QString &row : rows(sql))
            out << row.toLower();
        return out;
    }

    QList<data::RefusedIndex> addMissing()
    {
        QList<data::RefusedIndex> refused;
        const data::Result r = data::addMissingKeyIndexes(*session, &refused);
        EXPECT_TRUE(r) << r.text().toStdString();
        return refused;
    }
};

// The name key is made; the mark key, unique, is refused while two breeds
// share a mark: said with the table, the key and the duplicate key's error,
// the table serving without it. Once the rows keep the key it is made, and
// then refuses a second breed of a mark.
TEST_P(KeyIndexesTest, MakesTheMissingIndexesAndPassesOverAUniqueKeyTheRowsBreak)
{
    makeOldBreeds(QStringLiteral("SIFRA INTEGER, NAZIV VARCHAR(21), OZNAKA VARCHAR(5)"));
    addBreed(1, QStringLiteral("SIM"));
    addBreed(2, QStringLiteral("SIM"));
    const QList<data::RefusedIndex> refused = addMissing();
    ASSERT_EQ(refused.size(), 1);
    EXPECT_EQ(refused[0].table, QStringLiteral("BREEDS"));
    EXPECT_EQ(refused[0].key, QStringLiteral("BRD:Po_Oznaci"));
    EXPECT_TRUE(refused[0].unique);
    EXPECT_EQ(refused[0].error.code(), data::DuplicateKey) << refused[0].error.text().toStdString();
    EXPECT_EQ(indexes(), QStringList{QStringLiteral("breeds_po_nazivu")});
    // The table serves as it is.
    EXPECT_TRUE(newSession()->access<testdict::BREEDS>().open());

    exec(QStringLiteral("UPDATE {BREEDS} SET OZNAKA = :o WHERE SIFRA = 2"), {{QStringLiteral("o"), QStringLiteral("HF")}});
    EXPECT_TRUE(addMissing().isEmpty());
    EXPECT_EQ(indexes(), (QStringList{QStringLiteral("breeds_po_nazivu"), QStringLiteral("breeds_po_oznaci")}));
    data::Statement twice(*session, QStringLiteral("INSERT INTO {BREEDS} (SIFRA, NAZIV, OZNAKA) VALUES (3, 'x', 'HF')"));
    EXPECT_EQ(twice.exec().code(), data::DuplicateKey);
    // Made once: the next run finds them.
    EXPECT_TRUE(addMissing().isEmpty());
    EXPECT_EQ(indexes().size(), 2);
}

// A key over a column the old table lacks waits for the opening that adds
// the column; a table the database has not got is not made.
TEST_P(KeyIndexesTest, AKeyOverAMissingColumnWaitsForTheOpeningThatAddsIt)
{
    makeOldBreeds(QStringLiteral("SIFRA INTEGER, NAZIV VARCHAR(21)"));
    EXPECT_TRUE(addMissing().isEmpty());
    EXPECT_EQ(indexes(), QStringList{QStringLiteral("breeds_po_nazivu")});
    EXPECT_FALSE(session->connection().tableExists(QStringLiteral("VezaSQL"), QStringLiteral("PLACES")));

    {
        auto other = newSession();
        ASSERT_TRUE(other->access<testdict::BREEDS>().open());   // adds OZNAKA
    }
    EXPECT_TRUE(addMissing().isEmpty());
    EXPECT_EQ(indexes(), (QStringList{QStringLiteral("breeds_po_nazivu"), QStringLiteral("breeds_po_oznaci")}));
}

INSTANTIATE_TEST_SUITE_P(Engines, KeyIndexesTest, HB_ENGINES);

} // namespace
