// Two programs' dictionaries that import the same shared tables work on one
// database: both see the same rows of a shared table, each keeps its own tables
// apart (one by its table prefix), an imported table takes the relations its
// importer gives it, and the generator refuses a faulty import with the file
// and line.

#include "alpha_dict/alpha.h"
#include "alpha_dict/dictionary.h"
#include "beta_dict/beta.h"
#include "beta_dict/dictionary.h"
#include "enginetest.h"

#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

namespace {

// Holds two open sessions on one database: the base class's session works from alpha's dictionary,
// and beta is opened with the same settings but its own dictionary. Whatever one writes to a
// shared table the other must find there.
class SharedTables : public datatest::DatabaseTest
{
protected:
    SharedTables() : DatabaseTest(alpha::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        // A skip or fatal failure inside the base SetUp only leaves that function, so it has to be
        // looked for here. Without the return, beta would try to connect for an engine that the
        // test has already given up.
        if (IsSkipped() || HasFatalFailure())
            return;
        beta = std::make_unique<data::Session>(beta::dictionary(), settings);
        const data::Result connected = beta->connect();
        ASSERT_TRUE(connected) << connected.text().toStdString();
    }
    void TearDown() override
    {
        // The second session ends before the base class takes down what both of them use.
        beta.reset();
        DatabaseTest::TearDown();
    }

    template<class Record> static qint64 count(data::Session &s)
    {
        // Starts at -1, a number no table can have, so a count that fails cannot pass for an empty
        // table. EXPECT is used because ASSERT cannot return from a function that gives a value.
        qint64 n = -1;
        EXPECT_TRUE(s.access<Record>().count({}, {}, &n));
        return n;
    }

    std::unique_ptr<data::Session> beta;
};

TEST_P(SharedTables, OneSharedTableTheirOwnTablesApart)
{
    // The shared table keeps its name; the prefixed program's own table does not meet the other's.
    EXPECT_STREQ(alpha::Paramet::def().sqlName, "PARAMET");
    EXPECT_STREQ(beta::Paramet::def().sqlName, "PARAMET");
    // Alpha's dictionary is generated with a table prefix, beta's without one. The prefix falls on
    // VLASNICI, which each program owns, and leaves PARAMET alone.
    EXPECT_STREQ(alpha::VLASNICI::def().sqlName, "A_VLASNICI");
    EXPECT_STREQ(beta::VLASNICI::def().sqlName, "VLASNICI");

    data::TableAccess &aPar = session->access<alpha::Paramet>();
    data::TableAccess &bPar = beta->access<beta::Paramet>();
    ASSERT_TRUE(aPar.open());
    ASSERT_TRUE(bPar.open());
    session->record<alpha::Paramet>().RB = 2;
    session->record<alpha::Paramet>().PODACI = QStringLiteral("Zadruga");
    ASSERT_TRUE(aPar.insert());
    // The key field is set in beta's own record before the fetch. The two sessions share rows, not
    // record buffers, so PODACI can only arrive here through the database.
    beta->record<beta::Paramet>().RB = 2;
    ASSERT_TRUE(bPar.fetch(beta::Paramet::Key::Po_RB));
    EXPECT_EQ(beta->record<beta::Paramet>().PODACI, QStringLiteral("Zadruga"));
    beta->record<beta::Paramet>().PODACI = QStringLiteral("Zadruga Bačka");
    ASSERT_TRUE(bPar.update());
    // Alpha's record still holds RB 2 and the old text from its insert. The fetch has to replace
    // that text, so the next check proves that the row was read again after beta's update.
    ASSERT_TRUE(aPar.fetch(alpha::Paramet::Key::Po_RB));
    EXPECT_EQ(session->record<alpha::Paramet>().PODACI, QStringLiteral("Zadruga Bačka"));

    // Each program's owner 00001 is its own row.
    data::TableAccess &aVla = session->access<alpha::VLASNICI>();
    data::TableAccess &bVla = beta->access<beta::VLASNICI>();
    ASSERT_TRUE(aVla.open());
    ASSERT_TRUE(bVla.open());
    session->record<alpha::VLASNICI>().SH_VLASNIKA = QStringLiteral("00001");
    session->record<alpha::VLASNICI>().IME = QStringLiteral("Petrović Jovan");
    ASSERT_TRUE(aVla.insert());
    beta->record<beta::VLASNICI>().SH_VLASNIKA = QStringLiteral("00001");
    // Alpha has just inserted owner 00001. If both programs used one table, this fetch would find
    // that row instead of answering RecordNotFound.
    EXPECT_EQ(bVla.fetch(beta::VLASNICI::Key::Po_ShVlasnika).code(), data::RecordNotFound);
    beta->record<beta::VLASNICI>().IME = QStringLiteral("Jovanović Petar");
    ASSERT_TRUE(bVla.insert());
    // One row on each side, not two, shows that neither insert landed in the other's table.
    EXPECT_EQ(count<alpha::VLASNICI>(*session), 1);
    EXPECT_EQ(count<beta::VLASNICI>(*beta), 1);
    // Read back after beta's insert of the same number, to show that alpha's owner kept its own
    // name.
    ASSERT_TRUE(aVla.fetch(alpha::VLASNICI::Key::Po_ShVlasnika));
    EXPECT_EQ(session->record<alpha::VLASNICI>().IME, QStringLiteral("Petrović Jovan"));
}

TEST_P(SharedTables, AnImportedTableTakesItsImportersRelations)
{
    ASSERT_TRUE(session->relations<alpha::Ugovori>().open());
    ASSERT_TRUE(session->relations<alpha::VLASNICI>().open());
    // Contract type U1 must exist before an owner can point to it, so it goes in first.
    session->record<alpha::Ugovori>().SH_UGOVORA = QStringLiteral("U1");
    ASSERT_TRUE(session->relations<alpha::Ugovori>().insert());
    alpha::VLASNICI &owner = session->record<alpha::VLASNICI>();
    owner.SH_VLASNIKA = QStringLiteral("00001");
    owner.SH_UGOVORA = QStringLiteral("U2");
    // No row U2 was entered, so the lookup that alpha declares under its import refuses the owner.
    // With U1 in the same field the check passes and the owner can be inserted.
    EXPECT_EQ(session->access<alpha::VLASNICI>().checkLookups().code(), data::InvalidFieldValue);
    owner.SH_UGOVORA = QStringLiteral("U1");
    ASSERT_TRUE(session->access<alpha::VLASNICI>().checkLookups());
    ASSERT_TRUE(session->relations<alpha::VLASNICI>().insert());

    // The contract type is in use by this program's owner: its delete is refused.
    session->record<alpha::Ugovori>().SH_UGOVORA = QStringLiteral("U1");
    ASSERT_TRUE(session->access<alpha::Ugovori>().fetch(alpha::Ugovori::Key::Po_ShUgovora));
    // The fetch just before makes U1 the current row. The remove then finds the owner that carries
    // U1 and answers RelationDeleteRefused, so the row stays for the second half of the test.
    EXPECT_EQ(session->relations<alpha::Ugovori>().remove().code(), data::RelationDeleteRefused);

    // The other program declares no such relation: to it the row is free.
    ASSERT_TRUE(beta->relations<beta::Ugovori>().open());
    beta->record<beta::Ugovori>().SH_UGOVORA = QStringLiteral("U1");
    ASSERT_TRUE(beta->access<beta::Ugovori>().fetch(beta::Ugovori::Key::Po_ShUgovora));
    // Alpha's owner still points to U1 at this moment, yet the delete succeeds. The restriction
    // therefore lives in the dictionary of the program that declares it, not in a constraint of
    // the database.
    EXPECT_TRUE(beta->relations<beta::Ugovori>().remove());
}

INSTANTIATE_TEST_SUITE_P(Engines, SharedTables, HB_ENGINES);

// One faulty dictionary text and the complaint the generator must make about it.
struct ImportFault
{
    // Becomes the end of the test's name, so googletest needs it unique and made of letters,
    // digits or underscores.
    const char *name;
    const char *declaration;
    const char *message;   // expected in the error output, after "t.dict:<line>: error: "
    int line;
};

class ImportFaults : public ::testing::TestWithParam<ImportFault>
{
};

// Runs the real generator as a separate process on a temporary file, then looks at its exit code
// and error output.
TEST_P(ImportFaults, NameTheFileAndLine)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("t.dict")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(GetParam().declaration);
    // Closing writes out the buffered text; the generator, another process, must find the whole
    // file.
    f.close();
    const QString shared = QStringLiteral(HERDBOOK_SHARED_DICTIONARY_DIR "/organisation.dict");
    QProcess p;
    p.start(QStringLiteral(HERDBOOK_DICTGEN), {QStringLiteral("--namespace"), QStringLiteral("t"), QStringLiteral("--out"),
                                               dir.filePath(QStringLiteral("out")), QStringLiteral("--import"), shared,
                                               f.fileName()});
    // False when the generator could not be started as well as when it takes longer than 30
    // seconds.
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_NE(p.exitCode(), 0);
    // For UnknownFile this gives "t.dict:2: error: no shared file settings". The generator is
    // handed the file's full path, so the test looks for this text inside the output and does not
    // compare the whole of it.
    const QString expected = QStringLiteral("t.dict:%1: error: %2").arg(GetParam().line).arg(QString::fromUtf8(GetParam().message));
    EXPECT_TRUE(err.contains(expected)) << err.toStdString();
}

// LabelCase shows that a label must be written in the letters its file uses, and
// OwnTableWithTheSharedName that the SQL name is compared too, not just the label. The faults
// inside a block expect the line of the faulty entry, not the line where the import or layout
// begins.
INSTANTIATE_TEST_SUITE_P(
    All, ImportFaults,
    ::testing::Values(
        ImportFault{"UnknownTable", "import Parametri from organisation\n", "no table Parametri in organisation", 1},
        ImportFault{"LabelCase", "import PARAMET from organisation\n", "write Paramet as organisation declares it", 1},
        ImportFault{"UnknownFile", "\nimport Paramet from settings\n", "no shared file settings", 2},
        ImportFault{"OwnTableWithTheSharedName",
                    "import Paramet from organisation\ntable Podesavanja prefix POD sql PARAMET connection VezaSQL\n"
                    "  field RB SHORT\nend\n",
                    "table Podesavanja: SQL table PARAMET is the shared table Paramet of organisation; import it instead", 2},
        ImportFault{"FieldInAnImport", "import Paramet from organisation\n  field X LONG\nend\n",
                    "an import takes only relation and lookup lines", 2},
        ImportFault{"RelationToATableTheProgramLacks",
                    "import Ugovori from organisation\n"
                    "  relation VLASNICI key VLA:Po_Ugovoru update restrict delete restrict link SH_UGOVORA=SH_UGOVORA\nend\n",
                    "relation to an unknown table VLASNICI", 2},
        ImportFault{"FieldInALayout", "layout Paramet from organisation\n  field X LONG\nend\n",
                    "a layout takes only relation and lookup lines", 2},
        ImportFault{"UnknownWordInALayout", "layout Paramet from organisation keep\n",
                    "unknown word 'keep' in a layout", 1},
        ImportFault{"LayoutOfAnUnknownTable", "layout Parametri from organisation\n",
                    "no table Parametri in organisation", 1}),
    [](const ::testing::TestParamInfo<ImportFault> &info) { return std::string(info.param.name); });

// A layout takes another file's fields and keys for a table of the program's
// own: it takes the program's table prefix (or keeps its name when shared), its
// own prefix and SQL name when given, and the relations written under it.
TEST(LayoutFromAnotherFile, IsTheProgramsOwnTable)
{
    QTemporaryDir dir;
    QFile f(dir.filePath(QStringLiteral("t.dict")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Three layouts, each with another choice: its own prefix, the word shared, and its own SQL
    // name with a relation under it.
    f.write("layout Paramet from organisation prefix PRM\n"
            "layout Ugovori from organisation shared\n"
            "layout FMLEKO from organisation sql FAKTORI\n"
            "  relation Paramet\n"
            "end\n");
    f.close();
    QProcess p;
    p.start(QStringLiteral(HERDBOOK_DICTGEN),
            {QStringLiteral("--namespace"), QStringLiteral("t"), QStringLiteral("--out"), dir.filePath(QStringLiteral("out")),
             QStringLiteral("--table-prefix"), QStringLiteral("T_"), QStringLiteral("--import"),
             QStringLiteral(HERDBOOK_SHARED_DICTIONARY_DIR "/organisation.dict"), f.fileName()});
    ASSERT_TRUE(p.waitForFinished(30000));
    // Checked before the generated file is opened, so a refusal shows the generator's own words
    // and not just a missing file.
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QFile generated(dir.filePath(QStringLiteral("out/t.cpp")));
    ASSERT_TRUE(generated.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(generated.readAll());
    // PRM replaces the layout's prefix and T_ goes before the SQL name. The key label follows the
    // new prefix as well, which the next check looks for.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Paramet\", \"PRM\", \"T_PARAMET\""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"PRM:Po_RB\""))) << text.toStdString();
    // The word shared keeps T_ off the name.
    EXPECT_TRUE(text.contains(QStringLiteral("\"Ugovori\", \"UGO\", \"UGOVORI\"")));
    // A name given with sql still takes the program's prefix: FAKTORI becomes T_FAKTORI, while FML
    // stays as the table's own prefix.
    EXPECT_TRUE(text.contains(QStringLiteral("\"FMLEKO\", \"FML\", \"T_FAKTORI\"")));
}

} // namespace
