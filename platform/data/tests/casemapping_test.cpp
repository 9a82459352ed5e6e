// UPPER and LOWER in hand-written statements map Serbian Latin and Cyrillic
// letters as Qt's toUpper and toLower do, on every engine: a text the user
// typed, put in upper case by Qt, finds the rows whose stored text the
// statement puts in upper case. On SQLite a value that is not text comes back
// as the engine's own pair gives it.

#include "datatestsupport.h"

#include "platform/data/statement.h"
#include "testdict_dict/tables/REMARKS.h"

#include <QtCore/QStringList>

#include <sqlite3.h>

using namespace testdict;
using namespace Qt::StringLiterals;

namespace {

struct CaseMapping
{
    const char *text;    // nullptr: NULL
    const char *upper;
    const char *lower;
};

// Each fits REMARKS.NAPOMENA (10 characters). ǅ ǈ ǋ are the one-letter
// title-case dž, lj and nj.
const CaseMapping kMappings[] = {
    {"čačak", "ČAČAK", "čačak"},
    {"ČAČAK", "ČAČAK", "čačak"},
    {"Ćuprija", "ĆUPRIJA", "ćuprija"},
    {"žšđ ŽŠĐ", "ŽŠĐ ŽŠĐ", "žšđ žšđ"},
    {"džljnj", "DŽLJNJ", "džljnj"},
    {"Džak Ljig", "DŽAK LJIG", "džak ljig"},
    {"ǅ ǈ ǋ ǆ", "Ǆ Ǉ Ǌ Ǆ", "ǆ ǉ ǌ ǆ"},
    {"Чачак", "ЧАЧАК", "чачак"},
    {"Ђ џ љ њ ћ", "Ђ Џ Љ Њ Ћ", "ђ џ љ њ ћ"},
    {"Novi Sad 2", "NOVI SAD 2", "novi sad 2"},
    {"", "", ""},
    {nullptr, nullptr, nullptr},
};

QString textOf(const char *utf8) { return utf8 ? QString::fromUtf8(utf8) : QString(); }

class CaseMappingTest : public datatest::EngineTest
{
protected:
    void SetUp() override
    {
        datatest::EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(session->access<REMARKS>().open());
        int id = 0;
        for (const CaseMapping &m : kMappings) {
            data::Statement st(*session, u"INSERT INTO {REMARKS} (ID, NAPOMENA, OZNAKA) VALUES (:id, :text, '')"_s);
            st.bind(u"id"_s, ++id);
            st.bind(u"text"_s, m.text ? QVariant(textOf(m.text)) : QVariant());
            ASSERT_TRUE(st.exec()) << m.text;
        }
    }
};

// The stored text and the same text bound to the statement, each in upper and
// lower case; NULL stays NULL, an empty text stays empty.
TEST_P(CaseMappingTest, UpperAndLowerMapAsQtDoes)
{
    data::Statement st(*session, u"SELECT ID, UPPER(NAPOMENA), LOWER(NAPOMENA), UPPER(:text), LOWER(:text) "
                                 u"FROM {REMARKS} WHERE ID = :id"_s);
    int id = 0;
    for (const CaseMapping &m : kMappings) {
        SCOPED_TRACE(m.text ? m.text : "NULL");
        st.bind(u"id"_s, ++id);
        st.bind(u"text"_s, m.text ? QVariant(textOf(m.text)) : QVariant());
        ASSERT_TRUE(st.exec());
        ASSERT_TRUE(st.next()) << st.readResult().text().toStdString();
        for (int column : {1, 3}) {
            EXPECT_EQ(st.value(column).isNull(), m.upper == nullptr) << column;
            EXPECT_EQ(st.value(column).toString().toStdString(), textOf(m.upper).toStdString()) << column;
        }
        for (int column : {2, 4}) {
            EXPECT_EQ(st.value(column).isNull(), m.lower == nullptr) << column;
            EXPECT_EQ(st.value(column).toString().toStdString(), textOf(m.lower).toStdString()) << column;
        }
        if (m.text)
            EXPECT_EQ(textOf(m.upper).toStdString(), textOf(m.text).toUpper().toStdString());
    }
}

// A search as the lists and batches write it: the stored text in upper case
// against the typed one, put in upper case by Qt or by the statement itself.
TEST_P(CaseMappingTest, TypedTextInAnyCaseFindsTheStoredOne)
{
    const struct
    {
        const char *typed;
        QList<int> found;
    } searches[] = {
        {"čačak", {1, 2}},
        {"ČaČaK", {1, 2}},
        {"ćuprija", {3}},
        {"ŽŠĐ žšđ", {4}},
        {"DŽLJNJ", {5}},
        {"чачак", {8}},
        {"ђ џ љ њ ћ", {9}}, {"ђ", {}},
        {"novi sad 2", {10}},
    };
    for (const auto &s : searches) {
        SCOPED_TRACE(s.typed);
        for (const QString &sql : {u"SELECT ID FROM {REMARKS} WHERE UPPER(NAPOMENA) = :typed ORDER BY ID"_s,
                                   u"SELECT ID FROM {REMARKS} WHERE UPPER(NAPOMENA) = UPPER(:typed) ORDER BY ID"_s,
                                   u"SELECT ID FROM {REMARKS} WHERE LOWER(NAPOMENA) = LOWER(:typed) ORDER BY ID"_s}) {
            data::Statement st(*session, sql);
            st.bind(u"typed"_s, sql.contains(u"(:typed)"_s) ? textOf(s.typed) : textOf(s.typed).toUpper());
            ASSERT_TRUE(st.exec()) << sql.toStdString();
            QList<int> found;
            while (st.next())
                found << st.value(0).toInt();
            ASSERT_TRUE(st.readResult());
            EXPECT_EQ(found, s.found) << sql.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, CaseMappingTest, HB_ENGINES);

// The text of each result column of `sql` as a bare SQLite connection gives it:
// the engine's own upper and lower.
QStringList builtIn(const char *sql)
{
    sqlite3 *db = nullptr;
    QStringList out;
    if (sqlite3_open(":memory:", &db) != SQLITE_OK) {
        ADD_FAILURE() << "no in-memory SQLite";
        sqlite3_close(db);
        return out;
    }
    sqlite3_stmt *st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < sqlite3_column_count(st); ++i) {
            const auto text = reinterpret_cast<const char *>(sqlite3_column_text(st, i));
            out << (text ? QString::fromUtf8(text, sqlite3_column_bytes(st, i)) : u"NULL"_s);
        }
    } else {
        ADD_FAILURE() << sqlite3_errmsg(db);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

class SqliteCaseMappingTest : public datatest::EngineTest
{
protected:
    SqliteCaseMappingTest() = default;
};

// Numbers, blobs and NULL come back from upper and lower as the engine's own
// pair gives them: the value's text (a-z mapped), of type text; NULL as NULL.
TEST_P(SqliteCaseMappingTest, ValuesThatAreNotTextAsTheEngineGivesThem)
{
    for (const char *value : {"12", "-3.5", "1e20", "x'6162635a'", "x''", "NULL", "'abc'"}) {
        SCOPED_TRACE(value);
        const QByteArray sql = QByteArray("SELECT upper(") + value + "), typeof(upper(" + value + ")), lower(" + value
                             + "), typeof(lower(" + value + "))";
        data::Statement st(*session, QString::fromLatin1(sql));
        ASSERT_TRUE(st.exec());
        ASSERT_TRUE(st.next());
        QStringList ours;
        for (int i = 0; i < 4; ++i)
            ours << (st.value(i).isNull() ? u"NULL"_s : st.value(i).toString());
        EXPECT_EQ(ours.join(u'|').toStdString(), builtIn(sql.constData()).join(u'|').toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, SqliteCaseMappingTest, ::testing::Values("sqlite"), datatest::engineName);

} // namespace
