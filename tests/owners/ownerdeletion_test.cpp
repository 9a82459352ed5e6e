// Deleting an owner through the owners engine, once per program that keeps
// finances, on each engine, on the program's own tables: an owner whom an
// invoice or a posting names is refused with what names him and what to do,
// and nothing of his goes; another owner's invoices do not stand in the way;
// once the finances hold nothing of his, he goes with his animals.

#include "common/owners/ownerengine.h"
#include "goveda/owners/govedaowners.h"
#include "goveda_dict/dictionary.h"
#include "konji/owners/rudivowners.h"
#include "koze_dict/dictionary.h"
#include "krave/owners/kraveowners.h"
#include "krave_dict/dictionary.h"
#include "ovce_dict/dictionary.h"
#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"
#include "rudiv_dict/dictionary.h"
#include "svinje/owners/svinjeowners.h"
#include "svinje_dict/dictionary.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <tuple>

// Ovce's and Koze's owner headers each bring in the flock family's list of
// tables for their own dictionary, which one file holds once: their profiles
// are declared here.
namespace ovce {
const common::OwnerProfile &ownerProfile();
} // namespace ovce
namespace koze {
const common::OwnerProfile &ownerProfile();
} // namespace koze

namespace {

using common::OwnerEngine;
using common::OwnerProfile;

// One program under test. The dictionary and the profile are held as function pointers, so the
// table below is made of addresses alone, and neither is asked for before a test calls program()
// or profile().
struct Program
{
    const char *name;
    const data::Dictionary &(*dictionary)();
    const OwnerProfile &(*profile)();
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Program's own
// namespace; without it a failing parameter would be printed as the raw bytes of the struct.
void PrintTo(const Program &p, std::ostream *os)
{
    *os << p.name;
}

// The instantiation at the end pairs each row with both engines, so these six rows give twelve
// runs of every TEST_P here.
const Program programs[] = {
    {"Krave", &krave::dictionary, &krave::ownerProfile},
    {"Goveda", &goveda::dictionary, &goveda::ownerProfile},
    {"Ovce", &ovce::dictionary, &ovce::ownerProfile},
    {"Koze", &koze::dictionary, &koze::ownerProfile},
    {"Svinje", &svinje::dictionary, &svinje::ownerProfile},
    {"Rudiv", &rudiv::dictionary, &rudiv::ownerProfile},
};

QString tableName(const data::TableDef &table)
{
    // A table labelled X is written {X}: the SQL of these tests names a table by its dictionary
    // label and leaves the real name to data::Statement.
    return QLatin1Char('{') + QString::fromLatin1(table.label) + QLatin1Char('}');
}

QString column(const data::TableDef &table, int field)
{
    // The field numbers come from the program's profile and index TableDef::fields directly, so
    // the same SQL text serves programs whose columns are named differently.
    return QString::fromLatin1(table.fields[field].column);
}

// The fixture builds a database of its own for each run and fills it through SQL, so that
// OwnerEngine is the only code under test that touches the owners' rows. The parameter is the
// engine's name first, then the program.
class OwnerDeletionTest : public ::testing::TestWithParam<std::tuple<const char *, Program>>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        // A false answer skips the test instead of failing it, so a machine without a PostgreSQL
        // server still runs the SQLite half.
        if (!databases.prepare(engine(), program().dictionary(), folder.path()))
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        session = std::make_unique<data::Session>(program().dictionary(), databases.settings(1));
        const data::Result connected = session->connect();
        ASSERT_TRUE(connected) << connected.text().toStdString();
        // All the tables a test writes or counts are opened here. A failed ASSERT in SetUp keeps
        // the test body from running, so a table that does not open is reported by its label and
        // not as a later insert that fails.
        QList<const data::TableDef *> tables{profile().owners};
        if (profile().animals)
            tables << profile().animals;
        // A program without postings has a null table here; the same test stands wherever postings
        // are touched.
        for (const OwnerProfile::OwnerRows *rows : {&profile().invoices, &profile().postings})
            if (rows->table)
                tables << rows->table;
        for (const data::TableDef *table : tables) {
            const data::Result opened = session->access(*table).open();
            ASSERT_TRUE(opened) << table->label << ": " << opened.text().toStdString();
        }
    }
    void TearDown() override
    {
        // The session has to let go of its connection before the databases are dropped. GoogleTest
        // runs TearDown after a skipped SetUp too, when the session is still null, and reset()
        // then does nothing.
        session.reset();
        databases.drop();
    }

    std::string engine() const { return std::get<0>(GetParam()); }
    const Program &program() const { return std::get<1>(GetParam()); }
    const OwnerProfile &profile() const { return program().profile(); }

    // Keys of `values` are the placeholder names without their colon: {"code", "0001"} fills
    // :code. A failing ASSERT leaves only this helper, not the test that called it.
    void exec(const QString &sql, const QVariantMap &values)
    {
        data::Statement s(*session, sql);
        for (auto it = values.begin(); it != values.end(); ++it)
            s.bind(it.key(), it.value());
        const data::Result r = s.exec();
        ASSERT_TRUE(r) << sql.toStdString() << ": " << r.text().toStdString();
    }
    qint64 count(const data::TableDef &table, int ownerField, const QString &owner)
    {
        data::Statement s(*session, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = :owner")
                                        .arg(tableName(table), column(table, ownerField)));
        s.bind(QStringLiteral("owner"), owner);
        const data::Result r = s.exec();
        EXPECT_TRUE(r) << r.text().toStdString();
        // A failed read gives -1, which no expected count equals, so it cannot pass for an empty
        // table.
        return r && s.next() ? s.value(0).toLongLong() : -1;
    }

    // Owner `code` with one animal, where the program's profile names its animals.
    void owner(const QString &code)
    {
        const data::TableDef &o = *profile().owners;
        exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:code, :name)")
                 .arg(tableName(o), column(o, profile().code), column(o, profile().name)),
             {{QStringLiteral("code"), code}, {QStringLiteral("name"), QStringLiteral("Vlasnik ") + code}});
        // The animal's identifier is derived from the owner's code, 0001 giving RS0001, so two
        // owners never share one.
        if (const data::TableDef *a = profile().animals)
            exec(QStringLiteral("INSERT INTO %1 (%2, %3) VALUES (:id, :owner)")
                     .arg(tableName(*a), column(*a, profile().animalId), column(*a, profile().animalOwner)),
                 {{QStringLiteral("id"), QStringLiteral("RS") + code}, {QStringLiteral("owner"), code}});
    }
    void invoice(int number, const QString &owner)
    {
        // The column names are written out here, while count() takes the owner's column from the
        // profile: the two agree only as long as the profile points at SH_VLASNIKA.
        exec(QStringLiteral("INSERT INTO %1 (BROJ, SH_VLASNIKA) VALUES (:n, :owner)").arg(tableName(*profile().invoices.table)),
             {{QStringLiteral("n"), number}, {QStringLiteral("owner"), owner}});
    }
    void posting(int line, const QString &owner)
    {
        // The postings of one test all belong to order '1' and differ by RECNO alone, so `line`
        // has to be different for each.
        exec(QStringLiteral("INSERT INTO %1 (NALOG, SH_VLASNIKA, RECNO) VALUES ('1', :owner, :line)")
                 .arg(tableName(*profile().postings.table)),
             {{QStringLiteral("line"), QString::number(line)}, {QStringLiteral("owner"), owner}});
    }
    void clearFinances()
    {
        for (const OwnerProfile::OwnerRows *rows : {&profile().invoices, &profile().postings})
            if (rows->table)
                exec(QStringLiteral("DELETE FROM %1").arg(tableName(*rows->table)), {});
    }
    qint64 owners(const QString &code) { return count(*profile().owners, profile().code, code); }
    qint64 animals(const QString &code)
    {
        // Where the profile names no animals there is nothing to count, and 0 is what the tests
        // expect for such a program.
        return profile().animals ? count(*profile().animals, profile().animalOwner, code) : 0;
    }

    // Members are destroyed in reverse order, so the folder goes last, after the session and the
    // databases that may keep files in it.
    QTemporaryDir folder;
    datatest::TestDatabases databases;
    std::unique_ptr<data::Session> session;
};

TEST_P(OwnerDeletionTest, RefusedWhileInvoicesOrPostingsNameTheOwner)
{
    const bool postings = profile().postings.table != nullptr;
    ASSERT_TRUE(profile().invoices.table) << "every program with finances keeps invoices";
    struct Case { const char *what; int invoices, postings; const char *told; };
    // `told` is the phrase the engine has to put into its message, with the number of rows in
    // brackets: one invoice and two postings read "fakture (1) i knjiženja (2)".
    const Case cases[] = {
        {"an invoice", 1, 0, "fakture (1)"},
        {"two postings", 0, 2, "knjiženja (2)"},
        {"both", 1, 2, "fakture (1) i knjiženja (2)"},
    };
    // The owner is entered once for all cases, since a refused deletion leaves him in place for
    // the next one.
    owner(QStringLiteral("0001"));
    for (const Case &c : cases) {
        if (c.postings > 0 && !postings)
            continue;
        SCOPED_TRACE(c.what);
        for (int i = 1; i <= c.invoices; ++i)
            invoice(i, QStringLiteral("0001"));
        for (int i = 1; i <= c.postings; ++i)
            posting(i, QStringLiteral("0001"));
        const data::Result r = OwnerEngine(*session, profile()).deleteOwner(QStringLiteral("0001"));
        ASSERT_FALSE(r);
        EXPECT_EQ(r.text(), QStringLiteral("vlasnik 0001 ima %1 u finansijama. Vlasnik se ne briše dok ih ima: obrišite ih "
                                           "ili ih prenesite na drugog vlasnika, pa ponovite brisanje.")
                                .arg(QString::fromUtf8(c.told)));
        EXPECT_EQ(owners(QStringLiteral("0001")), 1);
        EXPECT_EQ(animals(QStringLiteral("0001")), profile().animals ? 1 : 0);
        EXPECT_EQ(count(*profile().invoices.table, profile().invoices.owner, QStringLiteral("0001")), c.invoices);
        if (postings)
            EXPECT_EQ(count(*profile().postings.table, profile().postings.owner, QStringLiteral("0001")), c.postings);
        // Without this the invoice of the first case would still stand in the second, and the
        // message would name both kinds.
        clearFinances();
    }
}

TEST_P(OwnerDeletionTest, AnotherOwnersFinancesDoNotHoldHim)
{
    // The test expects one animal to go with the owner, which a program without an animals table
    // cannot show.
    if (!profile().animals)
        GTEST_SKIP() << program().name << " deletes no owner with his animals";
    owner(QStringLiteral("0001"));
    owner(QStringLiteral("0002"));
    invoice(1, QStringLiteral("0002"));
    if (profile().postings.table)
        posting(1, QStringLiteral("0002"));
    OwnerEngine::Deleted done;
    const data::Result r = OwnerEngine(*session, profile()).deleteOwner(QStringLiteral("0001"), &done);
    ASSERT_TRUE(r) << r.text().toStdString();
    // Only RS0001 may be counted; RS0002 belongs to the other owner.
    EXPECT_EQ(done.animals, 1);
    EXPECT_EQ(owners(QStringLiteral("0001")), 0);
    EXPECT_EQ(animals(QStringLiteral("0001")), 0);
    EXPECT_EQ(owners(QStringLiteral("0002")), 1);
    EXPECT_EQ(count(*profile().invoices.table, profile().invoices.owner, QStringLiteral("0002")), 1);
}

// The invoices cannot be read (their table gone after it was opened): the
// deletion stops with the database's failure and nothing of his goes.
TEST_P(OwnerDeletionTest, UnreadFinancesDeleteNothing)
{
    owner(QStringLiteral("0001"));
    exec(QStringLiteral("DROP TABLE %1").arg(tableName(*profile().invoices.table)), {});
    const data::Result r = OwnerEngine(*session, profile()).deleteOwner(QStringLiteral("0001"));
    ASSERT_FALSE(r);
    // The code has to differ from InvalidFieldValue, so that a refusal carrying that code does not
    // pass for the database's own failure.
    EXPECT_NE(r.code(), data::InvalidFieldValue) << r.text().toStdString();
    EXPECT_EQ(owners(QStringLiteral("0001")), 1);
    EXPECT_EQ(animals(QStringLiteral("0001")), profile().animals ? 1 : 0);
}

std::string caseName(const ::testing::TestParamInfo<OwnerDeletionTest::ParamType> &info)
{
    // Gives names such as Krave_sqlite. GoogleTest takes only letters, digits and underscores
    // here, and each name once.
    return std::string(std::get<1>(info.param).name) + '_' + std::get<0>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Programs, OwnerDeletionTest,
                         ::testing::Combine(::testing::Values("sqlite", "postgres"), ::testing::ValuesIn(programs)),
                         caseName);

} // namespace
