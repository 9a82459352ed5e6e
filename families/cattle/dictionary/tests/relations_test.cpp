// The animal register's integrity as the Krave dictionary declares it, on each
// engine: a changed identifier follows into the events and closed lactations,
// treatments and inseminations hold it, nothing is deleted from under its
// children; lookups name the field and table as the dictionary spells them; an
// alias reads into a buffer of its own; only inseminations hold a bull's number.

#include "kravetestsupport.h"

#include "krave_dict/milk.h"
#include "krave_dict/owners.h"
#include "krave_dict/register.h"
#include "krave_dict/reproduction.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"

using data::Result;

namespace {

// The add helpers clear a table's buffer, fill it and insert, and leave the new row in that
// buffer; some tests then set another field and update it. The relation calls take no key and work
// on the row in the buffer, so a test reads the animal or bull back first. Tables that only one
// test needs, such as Majke and the bulls, are opened there.
class KraveRelations : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns only from that function, so it has to
        // be looked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        const Result r = session->relations<krave::GRLA>().open();
        ASSERT_TRUE(r) << r.text().toStdString();
        for (data::TableAccess *a : {&session->access<krave::Promene>(), &session->access<krave::ZLaktac>(),
                                     &session->access<krave::LECENJE>(), &session->access<krave::Osemen>(),
                                     &session->access<krave::VLASNICI>()})
            ASSERT_TRUE(a->open()) << a->label().toStdString();
    }

    void addAnimal(const QString &idg, const QString &dam = QString())
    {
        auto &a = session->access<krave::GRLA>();
        // Without this, fields left from the last animal read, such as OTAC, would be inserted
        // with the new one.
        a.clearBuffer();
        auto &g = session->record<krave::GRLA>();
        g.IDG = idg;
        g.IDM = dam;
        g.IME_GRLA = QStringLiteral("Krava ") + idg;
        ASSERT_TRUE(a.insert());
    }

    // recid is set by the caller and differs between the events of one animal, as with e1 and e2
    // for RS100. The inserted event stays in the buffer, where the bull test adds BIK_OS to it.
    void addEvent(const QString &idg, const QString &recid)
    {
        auto &a = session->access<krave::Promene>();
        a.clearBuffer();
        session->record<krave::Promene>().IDG = idg;
        session->record<krave::Promene>().RECID = recid;
        ASSERT_TRUE(a.insert());
    }

    void addLactation(const QString &idg, qint16 number)
    {
        auto &a = session->access<krave::ZLaktac>();
        a.clearBuffer();
        session->record<krave::ZLaktac>().IDG = idg;
        session->record<krave::ZLaktac>().RBR = number;
        ASSERT_TRUE(a.insert());
    }

    void addTreatment(const QString &idg)
    {
        auto &a = session->access<krave::LECENJE>();
        a.clearBuffer();
        session->record<krave::LECENJE>().IDG = idg;
        session->record<krave::LECENJE>().RB = 1;
        session->record<krave::LECENJE>().NALAZ = QStringLiteral("Mastitis");
        ASSERT_TRUE(a.insert());
    }

    // BIK_OS is not filled here, so the row names no bull until a test sets it and updates. The
    // day is the same in every call.
    void addInsemination(const QString &idg)
    {
        auto &a = session->access<krave::Osemen>();
        a.clearBuffer();
        session->record<krave::Osemen>().IDG = idg;
        session->record<krave::Osemen>().DATUM_O = 80000;
        ASSERT_TRUE(a.insert());
    }

    // Sets the key field in the shared buffer, then fetches by Po_IDG, which replaces what the
    // buffer held; an unsaved change to an animal is lost here.
    void readAnimal(const QString &idg)
    {
        session->record<krave::GRLA>().IDG = idg;
        ASSERT_TRUE(session->access<krave::GRLA>().fetch(krave::GRLA::Key::Po_IDG)) << idg.toStdString();
    }

    // Rows of a table whose field holds the value.
    template<class Record>
    qint64 rows(int field, const QString &value)
    {
        // An ASSERT cannot be used in a function that returns a value, hence EXPECT. If the count
        // fails and leaves n alone, -1 matches none of the expected counts, so a failure cannot
        // pass for zero rows.
        qint64 n = -1;
        EXPECT_TRUE(session->access<Record>().count({field}, {value}, &n));
        return n;
    }
};

TEST_P(KraveRelations, ChangedIdentifierFollowsIntoEventsAndLactations)
{
    addAnimal(QStringLiteral("RS100"));
    addEvent(QStringLiteral("RS100"), QStringLiteral("e1"));
    addEvent(QStringLiteral("RS100"), QStringLiteral("e2"));
    addLactation(QStringLiteral("RS100"), 1);
    readAnimal(QStringLiteral("RS100"));

    // Only the buffer changes here; the update goes through the relations and not the table
    // access, so that the children are handled too.
    session->record<krave::GRLA>().IDG = QStringLiteral("RS200");
    const Result r = session->relations<krave::GRLA>().update();
    ASSERT_TRUE(r) << r.text().toStdString();

    // Two events under RS200 and none under RS100 show that the rows were moved, not copied.
    EXPECT_EQ(rows<krave::Promene>(krave::Promene::Field::IDG, QStringLiteral("RS200")), 2);
    EXPECT_EQ(rows<krave::Promene>(krave::Promene::Field::IDG, QStringLiteral("RS100")), 0);
    EXPECT_EQ(rows<krave::ZLaktac>(krave::ZLaktac::Field::IDG, QStringLiteral("RS200")), 1);
    EXPECT_EQ(rows<krave::GRLA>(krave::GRLA::Field::IDG, QStringLiteral("RS100")), 0);
}

// A treatment or an insemination holds the identifier: the change is refused and
// undone in the buffer, and nothing in any table moves.
TEST_P(KraveRelations, TreatmentOrInseminationHoldsTheIdentifier)
{
    for (int withTreatment = 0; withTreatment < 2; ++withTreatment) {
        SCOPED_TRACE(withTreatment ? "treatment" : "insemination");
        // The insemination pass runs first, with RS400, then the treatment pass with RS300. The
        // refused delete leaves the first animal and its children stored, so the second pass has
        // an identifier of its own.
        const QString idg = withTreatment ? QStringLiteral("RS300") : QStringLiteral("RS400");
        addAnimal(idg);
        // An event alone would follow the change, so finding it still under idg afterwards shows
        // that a refusal by one child also stops the others from moving.
        addEvent(idg, idg + QLatin1String("-e"));
        if (withTreatment)
            addTreatment(idg);
        else
            addInsemination(idg);
        readAnimal(idg);

        session->record<krave::GRLA>().IDG = QStringLiteral("RS999");
        const Result changed = session->relations<krave::GRLA>().update();
        EXPECT_EQ(changed.code(), data::RelationUpdateRefused);
        EXPECT_EQ(session->record<krave::GRLA>().IDG, idg);
        EXPECT_EQ(rows<krave::GRLA>(krave::GRLA::Field::IDG, idg), 1);
        EXPECT_EQ(rows<krave::Promene>(krave::Promene::Field::IDG, idg), 1);

        readAnimal(idg);
        const Result removed = session->relations<krave::GRLA>().remove();
        EXPECT_EQ(removed.code(), data::RelationDeleteRefused);
        EXPECT_EQ(rows<krave::GRLA>(krave::GRLA::Field::IDG, idg), 1);
    }
}

// Events and closed lactations follow a new identifier but still keep the animal
// from being deleted; an animal with nothing on record goes.
TEST_P(KraveRelations, AnimalIsDeletedOnlyWithoutChildren)
{
    // Each refusal is tried with one kind of child only: RS500 has just a lactation, RS600 just an
    // event, so neither can hide the other's failure.
    addAnimal(QStringLiteral("RS500"));
    addLactation(QStringLiteral("RS500"), 1);
    readAnimal(QStringLiteral("RS500"));
    EXPECT_EQ(session->relations<krave::GRLA>().remove().code(), data::RelationDeleteRefused);

    addAnimal(QStringLiteral("RS600"));
    addEvent(QStringLiteral("RS600"), QStringLiteral("e6"));
    readAnimal(QStringLiteral("RS600"));
    EXPECT_EQ(session->relations<krave::GRLA>().remove().code(), data::RelationDeleteRefused);

    addAnimal(QStringLiteral("RS700"));
    readAnimal(QStringLiteral("RS700"));
    EXPECT_TRUE(session->relations<krave::GRLA>().remove());
    EXPECT_EQ(rows<krave::GRLA>(krave::GRLA::Field::IDG, QStringLiteral("RS700")), 0);
}

TEST_P(KraveRelations, LookupNamesTheFieldAndTheTable)
{
    // The inserted owner stays in this buffer, and the last check of the test relies on it:
    // looking up 0001 and 9999 must not disturb it.
    auto &owners = session->access<krave::VLASNICI>();
    owners.clearBuffer();
    session->record<krave::VLASNICI>().SH_VLASNIKA = QStringLiteral("0001");
    session->record<krave::VLASNICI>().IME = QStringLiteral("Petrović Đorđe");
    ASSERT_TRUE(owners.insert());

    auto &animals = session->access<krave::GRLA>();
    auto &g = session->record<krave::GRLA>();
    animals.clearBuffer();
    // No animal is inserted: checkField tests the value in the buffer, so one cleared buffer
    // serves the blank, held and missing values in turn.
    g.SH_VLASNIKA = QString();
    EXPECT_TRUE(animals.checkField(krave::GRLA::Field::SH_VLASNIKA));   // blank passes
    g.SH_VLASNIKA = QStringLiteral("0001");
    EXPECT_TRUE(animals.checkField(krave::GRLA::Field::SH_VLASNIKA));
    g.SH_VLASNIKA = QStringLiteral("9999");
    const Result r = animals.checkField(krave::GRLA::Field::SH_VLASNIKA);
    ASSERT_EQ(r.code(), data::InvalidFieldValue);
    const data::PlatformMessage m = r.error().message();
    EXPECT_EQ(m.title, QStringLiteral("Field contents error"));
    EXPECT_EQ(m.text, QStringLiteral("The value of GRL:Sh_Vlasnika must be found in the VLASNICI file."));
    // The looked-up table's buffer is as it was.
    EXPECT_EQ(session->record<krave::VLASNICI>().IME, QStringLiteral("Petrović Đorđe"));
}

TEST_P(KraveRelations, DamIsReadIntoABufferOfItsOwn)
{
    addAnimal(QStringLiteral("RS801"));
    addAnimal(QStringLiteral("RS802"), QStringLiteral("RS801"));
    ASSERT_TRUE(session->access<krave::Majke>().open());
    readAnimal(QStringLiteral("RS802"));

    auto &dam = session->record<krave::Majke>();
    // The dam's key comes from the animal just read: RS802's IDM is RS801. The fetch must then
    // fill dam with RS801 while GRLA keeps RS802.
    dam.IDG = session->record<krave::GRLA>().IDM;
    ASSERT_TRUE(session->access<krave::Majke>().fetch(krave::Majke::Key::Po_IDG));
    EXPECT_EQ(dam.IDG, QStringLiteral("RS801"));
    EXPECT_EQ(dam.IME_GRLA, QStringLiteral("Krava RS801"));
    EXPECT_EQ(session->record<krave::GRLA>().IDG, QStringLiteral("RS802"));
    EXPECT_EQ(session->record<krave::GRLA>().IME_GRLA, QStringLiteral("Krava RS802"));

    // And the other way round.
    readAnimal(QStringLiteral("RS801"));
    EXPECT_EQ(dam.IDG, QStringLiteral("RS801"));
    EXPECT_EQ(session->record<krave::GRLA>().IDM, QString());
    // Both buffers now hold RS801's row, so comparing values cannot tell them apart; comparing
    // addresses can.
    EXPECT_NE(static_cast<void *>(&dam), static_cast<void *>(&session->record<krave::GRLA>()));
}

// Only insemination records hold a bull's herd-book number: a bull that only
// events and animals name takes a new number (they keep the old one) and may be
// deleted; one with an insemination keeps its number and its row.
TEST_P(KraveRelations, OnlyInseminationsHoldTheBullsNumber)
{
    data::TableRelations &bulls = session->relations<krave::BIKOVI>();
    ASSERT_TRUE(bulls.open());
    // A reference into the one BIKOVI buffer, shared by the table access, the relations and both
    // lambdas below, so setting bull.HB prepares the next fetch or update.
    auto &bull = session->record<krave::BIKOVI>();
    auto addBull = [&](const QString &hb) {
        session->access<krave::BIKOVI>().clearBuffer();
        bull.HB = hb;
        bull.IME_BIKA = QStringLiteral("Bik ") + hb;
        ASSERT_TRUE(session->access<krave::BIKOVI>().insert());
    };
    auto readBull = [&](const QString &hb) {
        bull.HB = hb;
        ASSERT_TRUE(session->access<krave::BIKOVI>().fetch(krave::BIKOVI::Key::PO_HB)) << hb.toStdString();
    };

    addBull(QStringLiteral("HB100"));
    addAnimal(QStringLiteral("RS901"));
    readAnimal(QStringLiteral("RS901"));
    session->record<krave::GRLA>().OTAC = QStringLiteral("HB100");
    ASSERT_TRUE(session->access<krave::GRLA>().update());
    addEvent(QStringLiteral("RS901"), QStringLiteral("e9"));
    // addEvent left e9 in the buffer, so this completes that row and the update rewrites it.
    session->record<krave::Promene>().BIK_OS = QStringLiteral("HB100");
    ASSERT_TRUE(session->access<krave::Promene>().update());

    readBull(QStringLiteral("HB100"));
    bull.HB = QStringLiteral("HB101");
    const Result renamed = bulls.update();
    ASSERT_TRUE(renamed) << renamed.text().toStdString();
    EXPECT_EQ(rows<krave::BIKOVI>(krave::BIKOVI::Field::HB, QStringLiteral("HB101")), 1);
    // The animal and the event still say HB100, a number that no bull row now has, and the rename
    // succeeds all the same.
    EXPECT_EQ(rows<krave::GRLA>(krave::GRLA::Field::OTAC, QStringLiteral("HB100")), 1);
    EXPECT_EQ(rows<krave::Promene>(krave::Promene::Field::BIK_OS, QStringLiteral("HB100")), 1);
    readBull(QStringLiteral("HB101"));
    EXPECT_TRUE(bulls.remove());
    EXPECT_EQ(rows<krave::BIKOVI>(krave::BIKOVI::Field::HB, QStringLiteral("HB101")), 0);

    addBull(QStringLiteral("HB200"));
    // HB200 gets one insemination and nothing else, so the refusals below can come only from that
    // table.
    addInsemination(QStringLiteral("RS901"));
    session->record<krave::Osemen>().BIK_OS = QStringLiteral("HB200");
    ASSERT_TRUE(session->access<krave::Osemen>().update());
    readBull(QStringLiteral("HB200"));
    bull.HB = QStringLiteral("HB201");
    EXPECT_EQ(bulls.update().code(), data::RelationUpdateRefused);
    EXPECT_EQ(bull.HB, QStringLiteral("HB200"));
    EXPECT_EQ(rows<krave::BIKOVI>(krave::BIKOVI::Field::HB, QStringLiteral("HB201")), 0);
    readBull(QStringLiteral("HB200"));
    EXPECT_EQ(bulls.remove().code(), data::RelationDeleteRefused);
    EXPECT_EQ(rows<krave::BIKOVI>(krave::BIKOVI::Field::HB, QStringLiteral("HB200")), 1);
    EXPECT_EQ(rows<krave::Osemen>(krave::Osemen::Field::BIK_OS, QStringLiteral("HB200")), 1);
}

// TEST_P bodies run only through this, once for each engine that KRAVE_ENGINES lists.
INSTANTIATE_TEST_SUITE_P(Engines, KraveRelations, KRAVE_ENGINES);

} // namespace
