// Krave and a second program on the shell (Proba, of the shell's tests) in one
// database: the tables they import from the shared declarations are one table
// for both (the start log, the settings rows), and their own tables keep apart
// (Proba's carry its prefix PRB_).

#include "enginetest.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/DRVLOG.h"
#include "krave_dict/tables/Paramet.h"
#include "krave_dict/tables/ZPER.h"
#include "proba_dict/dictionary.h"
#include "proba_dict/proba.h"

#include "platform/data/tableaccess.h"

namespace {

class KraveBesideProba : public datatest::DatabaseTest
{
protected:
    KraveBesideProba() : DatabaseTest(krave::dictionary()) {}

    void SetUp() override
    {
        DatabaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        proba = std::make_unique<data::Session>(proba::dictionary(), settings);
        const data::Result connected = proba->connect();
        ASSERT_TRUE(connected) << connected.text().toStdString();
    }
    void TearDown() override
    {
        proba.reset();
        DatabaseTest::TearDown();
    }

    std::unique_ptr<data::Session> proba;
};

TEST_P(KraveBesideProba, ShareTheImportedTablesAndKeepTheirOwnApart)
{
    EXPECT_STREQ(krave::ZPER::def().sqlName, "ZPER");
    EXPECT_STREQ(proba::ZPER::def().sqlName, "PRB_ZPER");

    // A start logged by Krave is in the start log Proba reads.
    data::TableAccess &kLog = session->access<krave::DRVLOG>();
    ASSERT_TRUE(kLog.open());
    session->record<krave::DRVLOG>().IDOOO = 7;
    session->record<krave::DRVLOG>().VREME = QStringLiteral("2026-12-17 09:05:31");
    session->record<krave::DRVLOG>().APLIKACIJA = QStringLiteral("krave");
    ASSERT_TRUE(kLog.insert());
    data::TableAccess &pLog = proba->access<proba::DRVLOG>();
    ASSERT_TRUE(pLog.open());
    proba->record<proba::DRVLOG>().IDOOO = 7;
    proba->record<proba::DRVLOG>().VREME = QStringLiteral("2026-12-17 09:05:31");
    ASSERT_TRUE(pLog.fetch(proba::DRVLOG::Key::PO_ID));
    EXPECT_EQ(proba->record<proba::DRVLOG>().APLIKACIJA, QStringLiteral("krave"));

    // One settings row for both.
    data::TableAccess &pPar = proba->access<proba::Paramet>();
    ASSERT_TRUE(pPar.open());
    proba->record<proba::Paramet>().RB = 2;
    proba->record<proba::Paramet>().PODACI = QStringLiteral("Zadruga");
    ASSERT_TRUE(pPar.insert());
    data::TableAccess &kPar = session->access<krave::Paramet>();
    ASSERT_TRUE(kPar.open());
    session->record<krave::Paramet>().RB = 2;
    ASSERT_TRUE(kPar.fetch(krave::Paramet::Key::Po_RB));
    EXPECT_EQ(session->record<krave::Paramet>().PODACI, QStringLiteral("Zadruga"));

    // Each program's locked period 1 is its own row.
    data::TableAccess &kLocks = session->access<krave::ZPER>();
    ASSERT_TRUE(kLocks.open());
    session->record<krave::ZPER>().RB = 1;
    session->record<krave::ZPER>().OPIS = QStringLiteral("LAKTACIJE");
    ASSERT_TRUE(kLocks.insert());
    data::TableAccess &pLocks = proba->access<proba::ZPER>();
    ASSERT_TRUE(pLocks.open());
    qint64 rows = -1;
    ASSERT_TRUE(pLocks.count({}, {}, &rows));
    EXPECT_EQ(rows, 0);
    proba->record<proba::ZPER>().RB = 1;
    proba->record<proba::ZPER>().OPIS = QStringLiteral("REGISTAR");
    EXPECT_TRUE(pLocks.insert()) << "Proba's row 1 met Krave's";
}

INSTANTIATE_TEST_SUITE_P(Engines, KraveBesideProba, HB_ENGINES);

} // namespace
