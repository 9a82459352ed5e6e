// A pedigree order handed from organisation 5 to organisation 7 by name: the
// transfer rows carry the recipient beside the code, organisation 8 typing
// the same code is refused and takes nothing, organisation 7 takes the
// animals over.

#include "kravetestsupport.h"
#include "krave/extracts/kravepedigreeorders.h"
#include "platform/core/tests/qtprint.h"

#include "common/extracts/pedigreetransfer.h"
#include "common/registry/transfercode.h"
#include "krave/registry/reviews/kravetakeover.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/PEDN.h"
#include "krave_dict/tables/PEDS.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/YYGRLA.h"
#include "krave_dict/tables/YYOSEM.h"
#include "krave_dict/tables/YYPROMENE.h"
#include "krave_dict/tables/YYZL.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

// Runs one hand-over through three real sessions on each engine: organisation 5 sells, 7 is the
// named recipient, and 8 stands for everybody else. SetUp gives the seller order 12 with the
// single animal C1 and gives both buyers the same owner. The transfer writes the YY tables through
// the seller's session, and the take-overs reach those rows through their own. The issued code of
// the first hand-over is kept and typed again after the second.
const qint32 kRecipientDay = core::dayNumber(2025, 9, 1);

class PedigreeRecipientTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so without
        // this check the seeding would go on without a usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (int n : {5, 7, 8}) {
            orgs[n] = std::make_unique<data::Session>(krave::dictionary(), databases.settings(n));
            ASSERT_TRUE(orgs[n]->connect());
            for (const data::TableDef *t : {&krave::YYGRLA::def(), &krave::YYOSEM::def(), &krave::YYPROMENE::def(),
                                            &krave::YYZL::def(), &krave::Promene::def(), &krave::Osemen::def(),
                                            &krave::ZLaktac::def(), &krave::GRLA::def()})
                ASSERT_TRUE(orgs[n]->access(*t).open());
            // Both buyers get the same office, place and owner O, so the two take-over requests
            // differ in nothing but the organisation.
            if (n != 5)
                kravetest::Herd(*orgs[n])
                    .office(3, u"ROO"_s)
                    .place(u"P"_s, u"Ruma"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 3; })
                    .owner(u"O"_s, u"Kupac"_s, u"P"_s);
        }
        kravetest::Herd(*orgs[5])
            .office(1, u"ROO"_s)
            .place(u"P5"_s, u"Šabac"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .owner(u"O5"_s, u"Prodavac"_s, u"P5"_s)
            .animal(u"C1"_s, u"O5"_s)
            .insemination(u"C1"_s, kRecipientDay - 100);
        datatest::insertRow<krave::PEDS>(*orgs[5], [](krave::PEDS &p) {
            p.BROJ = 12;
            p.RB = 1;
            p.ID = u"C1"_s;
            p.SH_ODG = u"O5"_s;
            p.DATUM_PROD = kRecipientDay;
        });
        datatest::insertRow<krave::PEDN>(*orgs[5], [](krave::PEDN &p) { p.BROJ = 12; });
    }

    void TearDown() override
    {
        // The sessions are dropped before the base teardown, since they were opened with settings
        // from its databases.
        for (auto &o : orgs)
            o.reset();
        EngineTest::TearDown();
    }

    QStringList rowsOf(data::Session &s, const QString &sql)
    {
        data::Statement st(s, sql);
        EXPECT_TRUE(st.exec()) << st.sql().toStdString();
        QStringList out;
        while (st.next())
            out << st.value(0).toString().trimmed();
        return out;
    }

    // The issued code is turned back into the transfer code first, as a user would type the issued
    // form. Replacing an existing animal is agreed to without asking.
    krave::reviews::TakeOverResult takeOver(int organisation, const QString &issued)
    {
        krave::reviews::TakeOverRequest request;
        request.transferCode = common::transferCodeOf(issued);
        request.owner = u"O"_s;
        request.holding = u"RS1"_s;
        request.organisation = organisation;
        request.replaceExisting = [](const QString &) { return true; };
        return krave::reviews::takeOverAnimals(*orgs[organisation], request);
    }

    // Indexed by organisation number, so 8 is the last valid index; the slots other than 5, 7 and
    // 8 stay null.
    std::unique_ptr<data::Session> orgs[9];
};

TEST_P(PedigreeRecipientTest, OnlyTheNamedOrganisationTakesTheAnimalsOver)
{
    const ex::PedigreeTransferOutcome out = ex::transferPedigreeOrder(*orgs[5], krave::extracts::pedigreeTransferTables(), ex::PedigreeHandOver{12, 5, 7, kRecipientDay});
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    // Organisation 5 padded to three digits and order 12 to six give 005 and 000012. The recipient
    // is not part of this code; it stands only in the rows, as the ending /007.
    EXPECT_EQ(out.code, u"005000012"_s);
    for (const char *t : {"YYGRLA", "YYOSEM"})
        EXPECT_EQ(rowsOf(*orgs[5], u"SELECT DISTINCT KOD FROM {%1}"_s.arg(QLatin1String(t))), QStringList{u"005000012/007"_s});

    // Organisation 8 tries first, so the success of 7 afterwards also shows that a refused attempt
    // leaves the transfer rows usable.
    const krave::reviews::TakeOverResult refused = takeOver(8, out.issued);
    EXPECT_FALSE(refused.result);
    EXPECT_EQ(refused.takenOver, 0);
    EXPECT_EQ(rowsOf(*orgs[8], u"SELECT COUNT(*) FROM {GRLA}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rowsOf(*orgs[8], u"SELECT COUNT(*) FROM {Osemen}"_s), QStringList{u"0"_s});

    const krave::reviews::TakeOverResult taken = takeOver(7, out.issued);
    ASSERT_TRUE(taken.result) << taken.result.text().toStdString();
    EXPECT_EQ(taken.takenOver, 1);
    EXPECT_EQ(rowsOf(*orgs[7], u"SELECT IDG FROM {GRLA}"_s), QStringList{u"C1"_s});
    EXPECT_EQ(rowsOf(*orgs[7], u"SELECT IDG FROM {Osemen}"_s), QStringList{u"C1"_s});

    // Handed over again without a recipient: open to anyone, the earlier rows replaced.
    ASSERT_TRUE(ex::transferPedigreeOrder(*orgs[5], krave::extracts::pedigreeTransferTables(), 12, 5, kRecipientDay).result);
    // One distinct code means that the rows ending in /007 are gone. The replacement therefore has
    // to find earlier rows with a recipient too, not only those equal to the plain code.
    EXPECT_EQ(rowsOf(*orgs[5], u"SELECT DISTINCT KOD FROM {YYGRLA}"_s), QStringList{u"005000012"_s});
    EXPECT_TRUE(takeOver(8, out.issued).result);
}

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, PedigreeRecipientTest, KRAVE_ENGINES);
