// A pedigree order handed from organisation 5 to organisation 7 through the
// central transfer tables: the code of nine digits and the code shown, the
// rows of the order's animals replaced on a second transfer, the take-over by
// the code on the other side, and a failure of a copy or of the order's row
// that leaves the transfer tables and the order as they were.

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
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/YYGRLA.h"
#include "krave_dict/tables/YYOSEM.h"
#include "krave_dict/tables/YYPROMENE.h"
#include "krave_dict/tables/YYZL.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;
namespace ex = common::extracts;

namespace {

// Drives a transfer from a seller's session to a buyer's and compares the stored rows on both
// sides. The seller's data mixes what must travel with what must not: an animal outside the order,
// an item without an animal, and values that stay behind. The failure tests first make a good
// transfer, take a snapshot, block one table with a trigger and transfer again, expecting the
// snapshot unchanged. Step numbers reported by a transfer tell where it stopped.
const qint32 kTransferDay = core::dayNumber(2025, 8, 1);

class PedigreeTransferTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        org5 = std::make_unique<data::Session>(krave::dictionary(), databases.settings(5));
        // Each ASSERT here ends SetUp at once, so the seeding below runs only with both sessions
        // connected and their tables open.
        ASSERT_TRUE(org5->connect());
        org7 = std::make_unique<data::Session>(krave::dictionary(), databases.settings(7));
        ASSERT_TRUE(org7->connect());
        for (data::Session *s : {org5.get(), org7.get()})
            for (const data::TableDef *t : {&krave::YYGRLA::def(), &krave::YYOSEM::def(), &krave::YYPROMENE::def(),
                                            &krave::YYZL::def(), &krave::Promene::def(), &krave::Osemen::def(),
                                            &krave::ZLaktac::def()})
                ASSERT_TRUE(s->access(*t).open());

        kravetest::Herd seller(*org5);
        seller.office(1, u"ROO Mačva"_s)
            .place(u"P5"_s, u"Šabac"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .owner(u"O5"_s, u"Prodavac"_s, u"P5"_s)
            .animal(u"C1"_s, u"O5"_s, [](krave::GRLA &g) {
                g.HB = u"H1"_s;
                g.RASA = u"HF"_s;
                // SIFRABOKSA and HID are filled so that their loss can be seen: the transfer row
                // is expected to hold a full stop for the first and nothing for the second.
                g.SIFRABOKSA = u"B7"_s;
                g.HID = u"RS555"_s;
            })
            .animal(u"C2"_s, u"O5"_s, [](krave::GRLA &g) { g.RASA = u"HF"_s; })
            .animal(u"C3"_s, u"O5"_s)                                     // not on the order
            .calving(u"C1"_s, kTransferDay - 300, 1)
            .insemination(u"C1"_s, kTransferDay - 200)
            .insemination(u"C3"_s, kTransferDay - 200)
            .lactation(u"C1"_s, 1);
        // C1 and C2 are animals of the order, while NIJE has an item but no row in GRLA. Three
        // items therefore yield two animals sent. C3 is the opposite case, an animal with no item.
        for (const auto &[number, id] : {std::pair{1, u"C1"_s}, {2, u"C2"_s}, {3, u"NIJE"_s}})
            datatest::insertRow<krave::PEDS>(*org5, [&](krave::PEDS &p) {
                p.BROJ = 12;
                p.RB = quint16(number);
                p.ID = id;
                p.SH_ODG = u"O5"_s;
                p.DATUM_PROD = kTransferDay;
            });
        // The order starts with an old KOD, so the test sees it overwritten by the issued code and
        // not merely filled in.
        datatest::insertRow<krave::PEDN>(*org5, [](krave::PEDN &p) {
            p.BROJ = 12;
            p.KOD = u"staro"_s;
        });

        kravetest::Herd buyer(*org7);
        buyer.office(3, u"ROO Srem"_s)
            .place(u"P7"_s, u"Ruma"_s, [](krave::MESTA &m) { m.SH_SLUZBE = 3; })
            .owner(u"O7"_s, u"Kupac"_s, u"P7"_s);
    }

    void TearDown() override
    {
        org7.reset();
        org5.reset();
        EngineTest::TearDown();
    }

    // Gives each row as its trimmed columns joined by a bar, reading columns until the first
    // invalid value, which marks the end of the row. An empty column does not end it:
    // C2||.||005000012 is five columns, the second and fourth empty.
    QStringList rowsOf(data::Session &s, const QString &sql)
    {
        data::Statement st(s, sql);
        EXPECT_TRUE(st.exec()) << st.sql().toStdString();
        QStringList out;
        while (st.next()) {
            QStringList r;
            for (int i = 0; st.value(i).isValid(); ++i)
                r << st.value(i).toString().trimmed();
            out << r.join(u'|');
        }
        return out;
    }

    // What the transfer tables and the order hold.
    QStringList snapshot()
    {
        QStringList out;
        // Sorting makes two snapshots comparable whatever order the engine returns rows in. Only
        // KOD and IDG are compared, which shows added, lost or recoded rows but not a change in
        // another column.
        for (const char *t : {"YYGRLA", "YYOSEM", "YYPROMENE", "YYZL"})
            out << rowsOf(*org5, u"SELECT KOD, IDG FROM {%1} ORDER BY KOD, IDG"_s.arg(QLatin1String(t)));
        out << rowsOf(*org5, u"SELECT KOD, DATUMKODA FROM {PEDN}"_s);
        return out;
    }

    // Every insert into (or update of) `table` fails from now on.
    void block(const QString &table, const char *what)
    {
        // The probe is never executed. It only lets the statement turn the name in braces into the
        // engine's own table name, which the trigger's SQL then needs.
        data::Statement probe(*org5, u"SELECT 1 FROM {%1}"_s.arg(table));
        const QString name = QRegularExpression(u"FROM (.+)$"_s).match(probe.sql()).captured(1).trimmed();
        // PostgreSQL needs a trigger function and FOR EACH ROW, SQLite takes the error in the
        // trigger body. Both fire per row, so a statement that touches no row still passes.
        // SQLite's ABORT undoes just the failing statement and leaves an open transaction open, so
        // the transfer itself must roll back its earlier steps.
        if (isPostgres()) {
            ASSERT_TRUE(data::Statement(*org5, u"CREATE OR REPLACE FUNCTION g32_block() RETURNS trigger LANGUAGE plpgsql "
                                               "AS $f$ BEGIN RAISE EXCEPTION 'blocked'; END $f$"_s).exec());
            ASSERT_TRUE(data::Statement(*org5, u"CREATE TRIGGER g32_block BEFORE %1 ON %2 FOR EACH ROW "
                                               "EXECUTE FUNCTION g32_block()"_s.arg(QLatin1String(what), name)).exec());
        } else {
            ASSERT_TRUE(data::Statement(*org5, u"CREATE TEMP TRIGGER g32_block BEFORE %1 ON %2 "
                                               "BEGIN SELECT RAISE(ABORT, 'blocked'); END"_s.arg(QLatin1String(what), name)).exec());
        }
    }

    std::unique_ptr<data::Session> org5, org7;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, PedigreeTransferTest, KRAVE_ENGINES);

// The code is computed from two numbers alone, so this runs once, without the fixture or an
// engine.
TEST(PedigreeTransferCode, NineDigitsOrNone)
{
    EXPECT_EQ(ex::pedigreeTransferCode(5, 12), u"005000012"_s);
    EXPECT_EQ(ex::pedigreeTransferCode(123, 999999), u"123999999"_s);
    // The order has six places and the organisation three: 999999 is the last order that fits,
    // 1000000 has seven digits and 1000 has four. Either overflow gives an empty code, not a
    // truncated one.
    EXPECT_TRUE(ex::pedigreeTransferCode(5, 1000000).isEmpty());
    EXPECT_TRUE(ex::pedigreeTransferCode(1000, 1).isEmpty());
}

TEST_P(PedigreeTransferTest, TheOrdersAnimalsReachTheOtherOrganisationByTheCode)
{
    QList<int> steps;
    // The callback gets each step's number in turn. The failure tests read failedStep on the same
    // scale.
    ex::PedigreeTransferOutcome out = ex::transferPedigreeOrder(*org5, krave::extracts::pedigreeTransferTables(), 12, 5, kTransferDay, [&](int s) { steps << s; });
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(steps, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(out.code, u"005000012"_s);
    EXPECT_EQ(out.issued, common::issuedCode(u"005000012"_s));
    // Two animals, C1 and C2, then one row in each of the other three tables, all from C1. The
    // insemination of C3 is not counted because C3 is not on the order.
    EXPECT_EQ(out.rows, (QList<int>{2, 1, 1, 1}));
    EXPECT_EQ(rowsOf(*org5, u"SELECT KOD, DATUMKODA FROM {PEDN}"_s), QStringList{u"%1|%2"_s.arg(out.issued).arg(kTransferDay)});
    EXPECT_EQ(rowsOf(*org5, u"SELECT IDG, HB, SIFRABOKSA, HID, KOD FROM {YYGRLA} ORDER BY IDG"_s),
              (QStringList{u"C1|H1|.||005000012"_s, u"C2||.||005000012"_s}));

    // Again: the rows of the code are replaced, not doubled.
    out = ex::transferPedigreeOrder(*org5, krave::extracts::pedigreeTransferTables(), 12, 5, kTransferDay);
    ASSERT_TRUE(out.result);
    EXPECT_EQ(rowsOf(*org5, u"SELECT COUNT(*) FROM {YYGRLA}"_s), QStringList{u"2"_s});
    EXPECT_EQ(rowsOf(*org5, u"SELECT COUNT(*) FROM {YYOSEM}"_s), QStringList{u"1"_s});

    // The buying organisation takes them over by the code shown.
    krave::reviews::TakeOverRequest request;
    // Two forms of the code are in use: the order keeps the issued one, the transfer rows the nine
    // digits. The take-over looks for the latter, hence the conversion.
    request.transferCode = common::transferCodeOf(out.issued);
    request.owner = u"O7"_s;
    request.holding = u"RS77"_s;
    request.organisation = 7;
    request.replaceExisting = [](const QString &) { return true; };
    const krave::reviews::TakeOverResult taken = krave::reviews::takeOverAnimals(*org7, request);
    ASSERT_TRUE(taken.result) << taken.result.text().toStdString();
    EXPECT_EQ(taken.takenOver, 2);
    // The owner comes from the request, O7, and not from the seller's O5, while HB travels with
    // the animal.
    EXPECT_EQ(rowsOf(*org7, u"SELECT IDG, SH_VLASNIKA, HB FROM {GRLA} ORDER BY IDG"_s),
              (QStringList{u"C1|O7|H1"_s, u"C2|O7|"_s}));
    EXPECT_EQ(rowsOf(*org7, u"SELECT IDG FROM {Osemen}"_s), QStringList{u"C1"_s});
    EXPECT_EQ(rowsOf(*org7, u"SELECT IDG, RBR FROM {ZLaktac}"_s), QStringList{u"C1|1"_s});
}

TEST_P(PedigreeTransferTest, AFailedCopyOrOrderRowChangesNothing)
{
    // This good transfer is dated a day earlier, so the snapshot holds rows to lose and a
    // DATUMKODA that would differ if the failed transfer left its own date behind.
    ASSERT_TRUE(ex::transferPedigreeOrder(*org5, krave::extracts::pedigreeTransferTables(), 12, 5, kTransferDay - 1).result);
    const QStringList before = snapshot();
    // Meanwhile another insemination: a transfer that went through would send it.
    kravetest::Herd(*org5).insemination(u"C2"_s, kTransferDay - 10);

    block(u"YYPROMENE"_s, "INSERT");
    ex::PedigreeTransferOutcome out = ex::transferPedigreeOrder(*org5, krave::extracts::pedigreeTransferTables(), 12, 5, kTransferDay);
    EXPECT_FALSE(out.result);
    // Step 6 comes after other steps have run. The equal snapshot therefore proves that their work
    // was undone, including a second YYOSEM row for the new insemination of C2.
    EXPECT_EQ(out.failedStep, 6);
    EXPECT_EQ(snapshot(), before);
}

TEST_P(PedigreeTransferTest, AnOrderRowThatCannotBeWrittenChangesNothing)
{
    ASSERT_TRUE(ex::transferPedigreeOrder(*org5, krave::extracts::pedigreeTransferTables(), 12, 5, kTransferDay - 1).result);
    const QStringList before = snapshot();
    kravetest::Herd(*org5).insemination(u"C2"_s, kTransferDay - 10);
    // The order's row is written in the last step, so this block lets all the copies finish first
    // and tests the widest rollback.
    block(u"PEDN"_s, "UPDATE");
    const ex::PedigreeTransferOutcome out = ex::transferPedigreeOrder(*org5, krave::extracts::pedigreeTransferTables(), 12, 5, kTransferDay);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 9);
    EXPECT_EQ(snapshot(), before);

    // An order that does not exist, or whose number does not fit the code, gets no code.
    EXPECT_EQ(ex::transferPedigreeOrder(*org5, krave::extracts::pedigreeTransferTables(), 13, 5, kTransferDay).failedStep, 9);
    // With no code to be had, the transfer stops before its first step, hence failedStep 0. Order
    // 13 has a valid code and fails only at step 9, where its row is missing; the last snapshot
    // covers both attempts.
    const ex::PedigreeTransferOutcome big = ex::transferPedigreeOrder(*org5, krave::extracts::pedigreeTransferTables(), 1000000, 5, kTransferDay);
    EXPECT_FALSE(big.result);
    EXPECT_EQ(big.failedStep, 0);
    EXPECT_EQ(snapshot(), before);
}
