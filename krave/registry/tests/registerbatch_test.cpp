// Set-based register changes: culled animals returned by day, holding
// identifiers written into an owner's animals and filled in from the owners.

#include "registrytestsupport.h"

#include "krave/registry/registerbatch.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "platform/data/error.h"
#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"

namespace {

using registrytest::RegistryEngineTest;
using krave::RegisterBatch;

// Adds nothing to the base fixture. The tests put animals, owners and holdings in, call one
// RegisterBatch function, and read the tables again through animalValue and countRows.
class RegisterBatchTest : public RegistryEngineTest
{
};

TEST_P(RegisterBatchTest, ReturnsOnlyTheAnimalsCulledOnTheDayAndKeepsTheirReason)
{
    auto culled = [](qint32 day) {
        // The inner function captures the day by value, because it is called after the outer one
        // has returned and its parameter is gone.
        return [day](krave::GRLA &g) {
            g.STATUS = QStringLiteral("I");
            g.DATIM_IZLUCENJA = day;
            g.NACINIZLUCENJA = QStringLiteral("Uginula");
            g.SIFRA_RIZL = 4;
        };
    };
    herd.animal(QStringLiteral("A"), {}, culled(80000));
    herd.animal(QStringLiteral("B"), {}, culled(80000));
    herd.animal(QStringLiteral("C"), {}, culled(80001));
    // Starts at -1 so that the 0 expected below proves the count was written even when no animal
    // matched.
    int rows = -1;
    ASSERT_TRUE(RegisterBatch::returnCulled(*session, 79999, &rows));
    EXPECT_EQ(rows, 0);
    ASSERT_TRUE(RegisterBatch::returnCulled(*session, 80000, &rows));
    // A and B were culled on day 80000. C, culled one day later, has to keep its status, which the
    // last line of the test checks.
    EXPECT_EQ(rows, 2);
    for (const char *id : {"A", "B"}) {
        const QString i = QString::fromLatin1(id);
        EXPECT_EQ(animalValue(i, QStringLiteral("STATUS")).toString(), QStringLiteral("Ž"));
        EXPECT_EQ(animalValue(i, QStringLiteral("NACINIZLUCENJA")).toString(), QString());
        // The status and the manner of culling are reset, but the reason's code 4 stays, so the
        // return does not clear everything about the culling.
        EXPECT_EQ(animalValue(i, QStringLiteral("SIFRA_RIZL")).toInt(), 4);
        // The date is read through the table's own record, with the key field set before the fetch
        // by that key. A cleared date reads as 0.
        session->record<krave::GRLA>().IDG = i;
        ASSERT_TRUE(session->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG));
        EXPECT_EQ(session->record<krave::GRLA>().DATIM_IZLUCENJA, 0);
    }
    EXPECT_EQ(animalValue(QStringLiteral("C"), QStringLiteral("STATUS")).toString(), QStringLiteral("I"));
}

TEST_P(RegisterBatchTest, HoldingWrittenIntoAllOrOnlyTheMissingOfTheOwner)
{
    herd.animal(QStringLiteral("A"), QStringLiteral("0001"));
    // B already has a holding and is culled, so it tells the two targets apart and shows whether
    // culled animals are written too.
    herd.animal(QStringLiteral("B"), {}, [](krave::GRLA &g) {
        g.SH_VLASNIKA = QStringLiteral("0001");
        g.HID = QStringLiteral("OTHER");
        g.STATUS = QStringLiteral("I");
    });
    herd.animal(QStringLiteral("C"), QStringLiteral("0002"));
    int rows = 0;
    ASSERT_TRUE(RegisterBatch::writeHolding(*session, QStringLiteral("0001"), QStringLiteral("H1"),
                                            RegisterBatch::HoldingTarget::AnimalsWithoutOne, &rows));
    // Only A lacks an identifier among the animals of owner 0001, so one row changes and B keeps
    // OTHER.
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(animalValue(QStringLiteral("A"), QStringLiteral("HID")).toString(), QStringLiteral("H1"));
    EXPECT_EQ(animalValue(QStringLiteral("B"), QStringLiteral("HID")).toString(), QStringLiteral("OTHER"));
    ASSERT_TRUE(RegisterBatch::writeHolding(*session, QStringLiteral("0001"), QStringLiteral("H2"),
                                            RegisterBatch::HoldingTarget::AllAnimals, &rows));
    // Both animals of the owner are written, B over its old value and in spite of being culled. C
    // belongs to owner 0002 and stays empty.
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(animalValue(QStringLiteral("B"), QStringLiteral("HID")).toString(), QStringLiteral("H2"));
    EXPECT_EQ(animalValue(QStringLiteral("C"), QStringLiteral("HID")).toString(), QString());
}

TEST_P(RegisterBatchTest, MissingHoldingsFilledFromOwnersAndRegisteredOnce)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Prvi"), {}, [](krave::VLASNICI &v) {
        v.HID = QStringLiteral("H1");
        v.HIDADRESA = QStringLiteral("Adresa 1");
    });
    herd.owner(QStringLiteral("0002"), QStringLiteral("Drugi"), {});
    herd.owner(QStringLiteral("0003"), QStringLiteral("Treći"), {}, [](krave::VLASNICI &v) { v.HID = QStringLiteral("H3"); });
    herd.animal(QStringLiteral("A"), QStringLiteral("0001"));
    // A second animal of the same owner: both take H1, but the holding may be registered once, not
    // once for each animal.
    herd.animal(QStringLiteral("A2"), QStringLiteral("0001"));
    herd.animal(QStringLiteral("B"), QStringLiteral("0002"));
    // No owner 0099 exists, so X has nowhere to take an identifier from and must stay empty, as
    // must B, whose owner has none.
    herd.animal(QStringLiteral("X"), QStringLiteral("0099"));
    // H3 is known already under owner 0001: not added again for 0003.
    data::TableAccess &h = session->access<krave::HIDOVI>();
    ASSERT_TRUE(h.open());
    session->record<krave::HIDOVI>() = krave::HIDOVI();
    session->record<krave::HIDOVI>().SH_VLASNIKA = QStringLiteral("0001");
    session->record<krave::HIDOVI>().HID = QStringLiteral("H3");
    ASSERT_TRUE(h.insert());
    herd.animal(QStringLiteral("C"), QStringLiteral("0003"));

    // The second run meets its own results. It must succeed again and leave the same values and
    // the same number of holdings.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        data::Result update, insert;
        RegisterBatch::fillMissingHoldings(*session, &update, &insert);
        ASSERT_TRUE(update) << update.text().toStdString();
        ASSERT_TRUE(insert) << insert.text().toStdString();
        EXPECT_EQ(animalValue(QStringLiteral("A"), QStringLiteral("HID")).toString(), QStringLiteral("H1"));
        EXPECT_EQ(animalValue(QStringLiteral("B"), QStringLiteral("HID")).toString(), QString());
        EXPECT_EQ(animalValue(QStringLiteral("X"), QStringLiteral("HID")).toString(), QString());
        EXPECT_EQ(animalValue(QStringLiteral("C"), QStringLiteral("HID")).toString(), QStringLiteral("H3"));
        // One is H3, put in above, and the other H1, added by the first run. H3 counts as known by
        // its identifier alone, though it stands under another owner.
        EXPECT_EQ(countRows(QStringLiteral("HIDOVI")), 2);
        // The new holding also carries the owner's address, so the match is on owner, identifier
        // and address together.
        EXPECT_EQ(countRows(QStringLiteral("HIDOVI"), QStringLiteral("SH_VLASNIKA = :o AND HID = :h AND HIDADRESA = :a"),
                            {{QStringLiteral("o"), QStringLiteral("0001")},
                             {QStringLiteral("h"), QStringLiteral("H1")},
                             {QStringLiteral("a"), QStringLiteral("Adresa 1")}}),
                  1);
    }
}

// A failing second statement (its table gone) undoes the first: no animal
// takes its owner's identifier.
TEST_P(RegisterBatchTest, MissingHoldingsFailedInsertChangesNothing)
{
    herd.owner(QStringLiteral("0001"), QStringLiteral("Prvi"), {}, [](krave::VLASNICI &v) { v.HID = QStringLiteral("H1"); });
    herd.animal(QStringLiteral("A"), QStringLiteral("0001"));
    ASSERT_TRUE(session->access<krave::HIDOVI>().open());
    data::Connection &c = session->connection();
    // The name is built by the connection from the table's definition, so the same statement works
    // on each engine the suite runs on.
    ASSERT_TRUE(c.exec(QStringLiteral("DROP TABLE ") + c.tableName(QString::fromUtf8(krave::HIDOVI::def().connection),
                                                                    QString::fromUtf8(krave::HIDOVI::def().sqlName))));
    data::Result update, insert;
    RegisterBatch::fillMissingHoldings(*session, &update, &insert);
    // The first result tells how its own statement went, not whether the change was kept: it is
    // true here although the update is undone. A caller has to look at both results before taking
    // the fill as done.
    EXPECT_TRUE(update);
    EXPECT_FALSE(insert);
    EXPECT_EQ(animalValue(QStringLiteral("A"), QStringLiteral("HID")).toString(), QString());
}

INSTANTIATE_TEST_SUITE_P(Engines, RegisterBatchTest, REGISTRY_ENGINES);

} // namespace
