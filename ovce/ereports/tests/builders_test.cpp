// The five e-report sends of the sheep against a central database that holds
// the rows of another organisation and the goats' periods in the same period
// table: each send replaces only the sender's rows of its period, with the
// period's stamp, in one transaction.

#include "ovce/ereports/builders.h"

#include "ovce/dictionary/tests/ovceenginetest.h"
#include "ovce_dict/tables/EIIZLUCEN_O.h"
#include "ovce_dict/tables/EIOKP.h"
#include "ovce_dict/tables/EIOKZ.h"
#include "ovce_dict/tables/EIREGO.h"
#include "ovce_dict/tables/EISPAR_O.h"
#include "ovce_dict/tables/EIZAHTEVOOO.h"
#include "ovce_dict/tables/KZAPO_NS.h"
#include "ovce_dict/tables/KZAPO_N_NS.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PEDO.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/SPARN.h"
#include "ovce_dict/tables/SPARS.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/tests/ereports/flockkilledsends.h"
#include "families/flock/tests/ereports/flocksendfixture.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"


using namespace common::ereports;
using namespace flock::ereports;
using namespace ovce;
using namespace ovce::ereports;

namespace {

using flocksendtest::kUs;

// The sex mark of a ewe is not an ASCII letter, so it is decoded from UTF-8; rams are entered with
// "M".
const QString kEwe = QString::fromUtf8("Ž");

// What the shared send fixture needs to know about the sheep: their tables, profile, names and
// owners. Several values come back in the expected rows further down, so changing one here means
// changing those strings too.
struct SendTraits
    : flocksendtest::EReportTables<ovcetest::EngineTest, Sluzbe, MESTA, VLASNICI, Rase, Ovce, PJAG, EIZAHTEVOOO>
{
    using Sales = PEDO;
    static const RequestProfile &profile() { return requestProfile(); }
    // This is the GRLA value of the sheep's periods. The other species lives in the same period
    // table, which lets a test see that its period is left alone.
    static inline const QString species = QStringLiteral("Ovce");
    static inline const QString otherSpecies = QStringLiteral("Koze");
    static inline const QString organisation = QStringLiteral("OOO Ovčar");
    static inline const QString place = QStringLiteral("Kulpin");
    static inline const QString breed = QStringLiteral("Virtemberg");
    // The number returns as IDRASE in the expected productivity row and as the last value of the
    // expected pairing row.
    static constexpr int breedId = 23;
    static inline const QString sire = QStringLiteral("RAM1");

    // V1 supplies the B1 seen as ID_VLASNIKA in the expected rows. V2 has no BPG but is marked
    // inactive, so it must not stop a send; V3 is active and has one, which the guards test
    // blanks.
    static constexpr flocksendtest::SendOwner owners[] = {{"V1", "B1", 0}, {"V2", "", 1}, {"V3", "B3", 0}};

    static constexpr const char *const kinds[] = {"1", "2", "3", "4", "5", "I", "S"};
};

// The commission records' send: the program's items and what it reads back.
struct CommissionCase
{
    static inline const QString breed = QStringLiteral("Virtemberg");
    static inline const QString female = QStringLiteral("E1");
    static inline const QString third = QStringLiteral("E3");
    using Heads = KZAPO_N_NS;
    using Items = KZAPO_NS;
    static constexpr double itemYield = 0;
    // A null KLJUC is read as -1, so that it shows up in the joined text and can be compared like
    // the other columns.
    static inline const QString commissionColumns =
        QStringLiteral("RBSMOTRA, ACS, PRIMEDBA, DEO, "
                       "COALESCE(KLJUC, -1), IDROO, ID_VLASNIKA");
    // The values follow commissionColumns in order: the first row has DEO "A" and KLJUC 11, the
    // second an empty DEO and -1. The second row's remark stops in the middle of a word at 19
    // characters, the same length as its identifier.
    static inline const QStringList commissionRows = {QStringLiteral("1|E1|kratko|A|11|R1|B1"),
                                                       QStringLiteral("2|NEPOZNATA1234567890|napomena duza od de||-1|R1|B1")};
};

// The pairings' send: RAM1 with his period of the quarter, RAM2 without.
struct PairingCase
{
    using Periods = SPARN;
    using Pairs = SPARS;
    static inline const QString male = QStringLiteral("RAM1");
    static inline const QString otherMale = QStringLiteral("RAM2");
    static inline const QString female = QStringLiteral("E1");
    static inline const QString secondFemale = QStringLiteral("E2");
    // Of these three pairings only the first is expected back. RAM2 has no period of his own, and
    // the last one belongs to quarter 2, with a day 92 earlier, while the send is for quarter 3.
    static constexpr flocksendtest::SendPairing pairings[] = {{"RAM1", "E1", 3, 0}, {"RAM2", "E2", 3, 0}, {"RAM1", "E2", 2, -92}};
    static inline const QStringList pairingRows = {QStringLiteral("2024|3|RAM1|E1|D-17|B1|23")};
};

// The suite takes all its set-up from the shared fixture; the class gives the shared and the
// sheep's own cases a common suite name.
class BuildersTest : public flocksendtest::SendFixture<SendTraits>
{
};

} // namespace

// A parameterised test runs once for each engine listed, and only for a suite that is
// instantiated, so KilledSends below needs a line of its own.
INSTANTIATE_TEST_SUITE_P(Engines, BuildersTest, HB_ENGINES);

// The macro puts the cases common to the flock species into this suite, where they run with the
// sheep's traits.
FLOCK_SEND_CASES(BuildersTest)

FLOCK_COMMISSION_SEND_CASE(BuildersTest, CommissionCase)

FLOCK_PAIRING_SEND_CASE(BuildersTest, PairingCase)

// The sends killed part-way, each in a child process of its own.
class KilledSends : public flockkilltest::KilledSendFixture<SendTraits, ovce::OvceTables>
{
};

// The killed sends are a separate suite because they use another fixture, which also takes the
// sheep's set of tables.
INSTANTIATE_TEST_SUITE_P(Engines, KilledSends, HB_ENGINES);

FLOCK_KILLED_SEND_CASES(KilledSends)

TEST_P(BuildersTest, TheGuardsRefuseLockedConfirmedAndUnregisteredOwners)
{
    // The fixture builds the period of kind "1"; its mark 2024 must have been read into a year and
    // a first day.
    RequestPeriod p = period(QStringLiteral("1"));
    EXPECT_EQ(p.period.year, 2024);
    EXPECT_EQ(p.period.from, from);
    // An empty text means that nothing stands against the send. V2 has no BPG at this point, yet
    // being inactive it does not count.
    EXPECT_EQ(requestRefusal(*session, requestProfile(), p), QString()) << "an inactive owner without BPG does not block";
    // V3 is active, so blanking its BPG turns the same period into one that must be refused, and
    // the shared check is told which owner to expect.
    exec(QStringLiteral("UPDATE {VLASNICI} SET BPG = '' WHERE SH_VLASNIKA = 'V3'"));
    expectTheGuards(p, QStringLiteral("V3"));
    // The goats' rows are their program's.
    RequestPeriod none;
    // Kind "9" is not among the kinds the fixture uses, so the read must report a missing record
    // and not return some other period.
    EXPECT_EQ(readRequestPeriod(*session, requestProfile(), kUs, QStringLiteral("9"), QStringLiteral("2024"), &none).code(),
              data::RecordNotFound);
    // Year and quarter are folded into one number, so a single comparison checks both: 2024 * 10 +
    // 3 is 20243.
    int year = 0, quarter = 0;
    markParts(QStringLiteral("2024/3"), &year, &quarter);
    EXPECT_EQ(year * 10 + quarter, 20243);
    // The quarter still holds 3 from the call before, so the 0 expected next shows that an
    // unreadable quarter is written as 0 and does not leave the old value standing.
    markParts(QStringLiteral("2024/x"), &year, &quarter);
    EXPECT_EQ(quarter, 0);
}

TEST_P(BuildersTest, ProductivityControlSendsTheEwesThatLambedInThePeriod)
{
    // Time is held still so that the stamp written by the send can be compared exactly at the end.
    // The clock is declared before its override and is therefore destroyed after it.
    core::FixedClock clock(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
    core::ClockOverride over(clock);
    // Puts the row M99|OLD of another organisation into the central table; it has to survive the
    // send.
    seedCentral("EIOKP", "ACS");
    animal(QStringLiteral("E1"), kEwe);
    animal(QStringLiteral("E2"), kEwe);
    // E1 lambs twice within 2024, with weights 4 and 5, and once after the period. The row sent
    // must count two lambings and carry the mean weight, (4 + 5) / 2 = 4.5.
    birth(QStringLiteral("L1"), QStringLiteral("E1"), QStringLiteral("J"), core::dayNumber(2024, 2, 1),
         [](PJAG &j) { j.TEZINA = 4; });
    birth(QStringLiteral("L2"), QStringLiteral("E1"), QStringLiteral("J"), core::dayNumber(2024, 9, 1),
         [](PJAG &j) { j.TEZINA = 5; });
    birth(QStringLiteral("L3"), QStringLiteral("E1"), QStringLiteral("J"), core::dayNumber(2025, 1, 2));   // after the period
    // The text in MANA begins with X and goes on with another word, and the lamb is still passed
    // over. It is the only one of E2, so that ewe gets no row and the send reports a single one.
    birth(QStringLiteral("L4"), QStringLiteral("E2"), QStringLiteral("B"), core::dayNumber(2024, 3, 1),
         [](PJAG &j) { j.MANA = QStringLiteral("X druga"); });
    const SendOutcome out = send(QStringLiteral("1"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 1);
    EXPECT_EQ(out.leftOut, 0) << "a lamb marked X is not a row its joins left out";
    // One new row for M12 and the old one of M99: the send removed nothing that belongs to another
    // organisation.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDOOO, ACS FROM {EIOKP} ORDER BY IDOOO, ACS")),
              (QStringList{QStringLiteral("M12|E1"), QStringLiteral("M99|OLD")}));
    // BROJJ is 2 because the lamb of January 2025 is not counted, and MASA_ROD is the mean 4.5.
    // Nothing was weaned, so BROJ_ZAL and MASA_ZAL are 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT BROJJ, BROJ_ROD, BROJ_ZAL, MASA_ROD, MASA_ZAL, SH_SLUZBE, IDROO, ID_VLASNIKA, RASA,"
                                  " IDRASE, OZNAKAPERIODA, VLASNIK, MESTO FROM {EIOKP} WHERE IDOOO = 'M12'")),
              QStringList{QStringLiteral("2|2|0|4.5|0|3|R1|B1|Virtemberg|23|2024|Vlasnik V1|Kulpin")});
    const QStringList last = rows(QStringLiteral("SELECT DATUM_PJ FROM {EIOKP} WHERE IDOOO = 'M12'"));
    ASSERT_EQ(last.size(), 1);
    // The last lambing is the latest one inside the period, 1 September 2024, and not that of
    // January 2025. Only the first ten characters are compared, which leaves out any time of day
    // an engine adds.
    EXPECT_EQ(last[0].left(10), QStringLiteral("2024-09-01"));
    // The period sent carries the fixed clock's time as its stamp, with UKUPNOSTAVKI at 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT VREME, UKUPNOSTAVKI FROM {EIZAHTEVOOO} WHERE IDOOO = 'M12' AND GRLA = 'Ovce' AND VRSTA = '1'")),
              QStringList{QStringLiteral("%1|0").arg(clock.clockNow())});
    // The goats' period of the same kind keeps the values it was seeded with, which shows that the
    // update also selects by species.
    EXPECT_EQ(rows(QStringLiteral("SELECT VREME, UKUPNOSTAVKI FROM {EIZAHTEVOOO} WHERE GRLA = 'Koze' AND VRSTA = '1'")),
              QStringList{QStringLiteral("0|5")});
}

TEST_P(BuildersTest, TheLambingRegisterSendsTheNumberedLambsOfThePeriod)
{
    seedCentral("EIREGO", "ACS");
    registeredParents(QStringLiteral("E1"), kEwe);
    // The lamb goes with the keys its row keeps of its parents.
    birth(QStringLiteral("L1"), QStringLiteral("E1"), QStringLiteral("J"), core::dayNumber(2024, 2, 1), numbered(7));
    // Register number 0 means that the lamb is not numbered. It is not sent, and it is not
    // reported as left out either.
    birth(QStringLiteral("L2"), QStringLiteral("E1"), QStringLiteral("J"), core::dayNumber(2024, 3, 1), numbered(0));
    // This lamb has a number but is marked X in MANA, so it too is passed over without being
    // counted.
    birth(QStringLiteral("L3"), QStringLiteral("E1"), QStringLiteral("J"), core::dayNumber(2024, 4, 1), [](PJAG &j) {
        j.BROJ_REGISTRA = 8;
        j.MANA = QStringLiteral("X");
    });
    // The dam NEMA is not in the register. This lamb is otherwise fit to be sent, so it is the one
    // that leftOut counts.
    birth(QStringLiteral("L4"), QStringLiteral("NEMA"), QStringLiteral("J"), core::dayNumber(2024, 4, 1), numbered(9));
    const SendOutcome out = send(QStringLiteral("2"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.leftOut, 1) << "the lamb of a dam not in the register";
    // A single row comes back, for L1 with number 7. The 5 and 6 at its end are the keys of dam
    // and sire taken from the lamb's own row, and ADRESA joins the place and the owner's name with
    // a comma.
    EXPECT_EQ(rows(QStringLiteral("SELECT ACS, BROJ_REGISTRA, GODREG, ADRESA, MDEO, ODEO, DEO, KLJUC, IDROO, MKLJUC, OKLJUC"
                                  " FROM {EIREGO} WHERE IDOOO = 'M12'")),
              QStringList{QStringLiteral("L1|7|2024|Kulpin,Vlasnik V1|B|A||0|R1|5|6")});
    // A lamb not yet weaned carries day 0.
    const QStringList weaned = rows(QStringLiteral("SELECT DATUMZ FROM {EIREGO} WHERE IDOOO = 'M12'"));
    // The size is asserted first because reading element 0 of an empty list is not allowed.
    ASSERT_EQ(weaned.size(), 1);
    // Day number 0 reaches the database as the date 1800-12-28, not as a null.
    EXPECT_EQ(weaned[0].left(10), QStringLiteral("1800-12-28"));
}

TEST_P(BuildersTest, CulledSheepLeaveOutThoseSoldWithinThirtyDays)
{
    // Sets up four animals, of which only E2 and RAM1 are expected in the rows sent; E1 and E3
    // must not appear.
    culledAfterASale("E1", "E2", "RAM1", "E3");
    // One twin litter of E2 by RAM1, one of the twins died.
    birth(QStringLiteral("L1"), QStringLiteral("E2"), QStringLiteral("B"), core::dayNumber(2023, 3, 1));
    // The mark "U" in UPOTREBA makes this twin the dead one, so two lambs are born and one is
    // counted as living.
    birth(QStringLiteral("L2"), QStringLiteral("E2"), QStringLiteral("B"), core::dayNumber(2023, 3, 1), [](PJAG &j) {
        j.UPOTREBA = QStringLiteral("U");
    });
    const SendOutcome out = send(QStringLiteral("I"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    // Animals kept back by the rule on sales are not reported as left out.
    EXPECT_EQ(out.leftOut, 0);
    // For E2 the row reads one lambing, two lambs, one alive. RAM1 has the same two lambs and one
    // alive, but 0 in RB_JAG, since the lambing is not his. Sorting by ID fixes E2 as the first
    // row, and the date checks below rely on that.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, RB_JAG, UBJ, UBZ, BMJ, BJA, RAZLOG_I, POL, ID_VLASNIKA, ID_ROO, RASA FROM {EIIZLUCEN_O}"
                                  " WHERE IDOOO = 'M12' ORDER BY ID")),
              (QStringList{QStringLiteral("E2|1|2|1|1|0|starost|") + kEwe + QStringLiteral("|B1|R1|Virtemberg"),
                           QStringLiteral("RAM1|0|2|1|1|0||M|B1|R1|Virtemberg")}));
    const QStringList last = rows(QStringLiteral("SELECT DATUM_PJ FROM {EIIZLUCEN_O} WHERE IDOOO = 'M12' ORDER BY ID"));
    ASSERT_EQ(last.size(), 2);
    EXPECT_EQ(last[0].left(10), QStringLiteral("2023-03-01"));
    EXPECT_EQ(last[1].left(10), QStringLiteral("1800-12-28")) << "a ram has no last lambing";
    // The other organisation's row is still there, and still just once.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_O} WHERE IDOOO = 'M99'")), QStringList{QStringLiteral("1")});
}

TEST_P(BuildersTest, ASecondSendGivesTheSameRowsAndAFailedStepLeavesAllAsBefore)
{
    // One small flock serves all three sends: the culling date in 2024 gives kind "I" a row, the
    // lambing gives one to kind "1", and the register number set on the lamb gives one to kind
    // "2".
    animal(QStringLiteral("E1"), kEwe, [](Ovce &o) { o.DATUMIZL = core::dayNumber(2024, 5, 1); });
    animal(QStringLiteral("RAM1"), QStringLiteral("M"));
    birth(QStringLiteral("L1"), QStringLiteral("E1"), QStringLiteral("J"), core::dayNumber(2024, 2, 1),
         [](PJAG &j) { j.BROJ_REGISTRA = 1; });
    expectSendsRepeatAndFailedStepsLeaveAll({"1", "2", "I"});
    // The productivity control tells its own step numbers.
    expectTheStepNumberOfAFailedInsert("1", " #11 ");
}

// The sheep's send tells a failure's error text whole, however long.
TEST_P(BuildersTest, AFailedSendTellsItsWholeErrorThenWhatBecameOfTheRows)
{
    // The text is 300 characters long, so that any shortening on its way into the message would
    // show.
    const QString driver = QString(300, QLatin1Char('x'));
    // The callback is asked at the steps of the send. Returning an error at Inserted makes that
    // step fail, while the default Result lets the others pass.
    const SendOutcome out = send(QStringLiteral("2"), [&](SendStep s) {
        return s == SendStep::Inserted ? data::Result(data::Error(data::BackEndError, driver)) : data::Result();
    });
    // The whole message is compared: the error code 90, the step number 02, the driver's text at
    // full length, then an empty line and the statement that nothing was sent.
    EXPECT_EQ(out.message, QStringLiteral("Transaction Error - 90 #02 ") + driver + QStringLiteral("\n\n") + SendTexts().nothingSent);

    // The production control's text begins with the platform's text of the
    // error, not its code.
    const SendOutcome control = send(QStringLiteral("1"), [](SendStep s) {
        // This error also carries a state, "08006", so the test can see where the message puts it.
        return s == SendStep::Inserted
                   ? data::Result(data::Error(data::BackEndError, QStringLiteral("pad veze"), QStringLiteral("08006")))
                   : data::Result();
    });
    // Start and end are checked separately, which leaves the part between them, with the step
    // numbers, out of this test.
    EXPECT_TRUE(control.message.startsWith(QStringLiteral("Transaction Error - pad veze # 08006 #"))) << control.message.toStdString();
    EXPECT_TRUE(control.message.endsWith(QStringLiteral(" pad veze\n\n") + SendTexts().nothingSent)) << control.message.toStdString();
}
