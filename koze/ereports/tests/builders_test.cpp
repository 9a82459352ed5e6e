// The six e-report sends of the goats against a central database that holds
// the rows of another organisation and the sheep's periods in the same period
// table: each send writes its report's columns, replaces only the sender's rows
// of its period, with the period's stamp, in one transaction.

#include "koze/ereports/builders.h"

#include "koze/dictionary/tests/kozeenginetest.h"
#include "koze_dict/tables/EIZAHTEVOOO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/KZAPO_NS.h"
#include "koze_dict/tables/KZAPO_N_NS.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PEDO.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/SPARN.h"
#include "koze_dict/tables/SPARS.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/VLASNICI.h"

#include "families/flock/tests/ereports/flockkilledsends.h"
#include "families/flock/tests/ereports/flocksendfixture.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"


using namespace common::ereports;
using namespace flock::ereports;
using namespace koze;
using namespace koze::ereports;

namespace {

using flocksendtest::kUs;

// The sex of a female goat. It is also read back in POL, where D2's expected row is put together
// from it.
const QString kDoe = QString::fromUtf8("Ž");

// What the shared fixtures need to know about goats: their tables, names and sample owners. Both
// the ordinary sends and the killed ones take it, so a change here reaches the two suites.
struct SendTraits
    : flocksendtest::EReportTables<kozetest::EngineTest, Sluzbe, MESTA, VLASNICI, Rase, Ovce, PJAG, EIZAHTEVOOO>
{
    using Sales = PEDO;
    static const RequestProfile &profile() { return requestProfile(); }
    // The two species stand side by side in GRLA of the period table. A send must stamp the goats'
    // period and leave the sheep's alone.
    static inline const QString species = QStringLiteral("Koze");
    static inline const QString otherSpecies = QStringLiteral("Ovce");
    static inline const QString organisation = QStringLiteral("OOO Kozar");
    // A place name of 25 characters: the register's address keeps its first 23.
    static inline const QString place = QStringLiteral("Bački Petrovac Selo Jug 2");
    static inline const QString breed = QStringLiteral("Sanska");
    // Comes back as IDRASE in the productivity control and as the last column of the matings'
    // rows, so the literal 41 there must change with it.
    static constexpr int breedId = 41;
    static inline const QString sire = QStringLiteral("BUCK1");

    // Code, BPG and a mark that is 1 for the inactive owner. V2 has no BPG but is inactive, so it
    // does not block a send; V1, V3 and V4 are active and have one.
    static constexpr flocksendtest::SendOwner owners[] = {{"V1", "B1", 0}, {"V2", "", 1}, {"V3", "B3", 0}, {"V4", "B4", 0}};

    static constexpr const char *const kinds[] = {"1", "2", "3", "4", "5", "I", "S", "L"};
};

// The commission records' send: the program's items and what it reads back.
struct CommissionCase
{
    static inline const QString breed = QStringLiteral("Sanska");
    static inline const QString female = QStringLiteral("D1");
    static inline const QString third = QStringLiteral("D3");
    using Heads = KZAPO_N_NS;
    using Items = KZAPO_NS;
    // The record's milk goes with its items.
    static constexpr double itemYield = 612;
    // COALESCE turns a null key into -1, which keeps a goat without a key apart from one whose key
    // is 0.
    static inline const QString commissionColumns =
        QStringLiteral("RBSMOTRA, ACS, PRIMEDBA, MLEKA, LAKT, DANALAKT, MM, PROT, DEO, "
                       "COALESCE(KLJUC, -1), IDROO, ID_VLASNIKA");
    // D1's row ends with her key 11 and carries the 612 of itemYield; the goat NEPOZNATA1234567890
    // has no key and shows -1, and her yield is 0. Both rows still get the office R1 and the
    // owner's BPG B1.
    static inline const QStringList commissionRows = {QStringLiteral("1|D1|kratko|612|0|0|0|0|A|11|R1|B1"),
                                                       QStringLiteral("2|NEPOZNATA1234567890|napomena duza od de|0|0|0|0|0||-1|R1|B1")};
};

// The matings' send: BUCK1 with his period of the quarter, BUCK2 without.
struct PairingCase
{
    using Periods = SPARN;
    using Pairs = SPARS;
    static inline const QString male = QStringLiteral("BUCK1");
    static inline const QString otherMale = QStringLiteral("BUCK2");
    static inline const QString female = QStringLiteral("D1");
    static inline const QString secondFemale = QStringLiteral("D2");
    // Male, female, quarter and a day offset. Four pairs are seeded and two arrive: BUCK2's drops
    // out because he has no period of the quarter, and BUCK1's last one because it belongs to
    // quarter 2 while quarter 3 is sent.
    static constexpr flocksendtest::SendPairing pairings[] = {
        {"BUCK1", "D1", 3, 0}, {"BUCK1", "D2", 3, 0}, {"BUCK2", "D2", 3, 1}, {"BUCK1", "D2", 2, -92}};
    static inline const QStringList pairingRows = {QStringLiteral("2024|3|BUCK1|D1|D-17|B1|41"),
                                                   QStringLiteral("2024|3|BUCK1|D2|D-17|B1|41")};
};

// Adds nothing to the shared fixture; it gives the goats' suite a name of its own, to which the
// shared cases and the tests below are attached.
class BuildersTest : public flocksendtest::SendFixture<SendTraits>
{
};

} // namespace

// Runs each test of the suite once per database engine, since the SQL of the sends has to give the
// same rows on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, BuildersTest, HB_ENGINES);

// The shared send cases are expanded here with the goats' traits; the two macros below do the same
// for the commission records and the matings, each with its own case data.
FLOCK_SEND_CASES(BuildersTest)

FLOCK_COMMISSION_SEND_CASE(BuildersTest, CommissionCase)

FLOCK_PAIRING_SEND_CASE(BuildersTest, PairingCase)

// The sends killed part-way, each in a child process of its own.
class KilledSends : public flockkilltest::KilledSendFixture<SendTraits, koze::KozeTables>
{
};

// A parameterised suite runs no test until it is instantiated, so this one needs its own line
// besides that of BuildersTest.
INSTANTIATE_TEST_SUITE_P(Engines, KilledSends, HB_ENGINES);

FLOCK_KILLED_SEND_CASES(KilledSends)

TEST_P(BuildersTest, TheGuardsRefuseLockedRecordedAndUnregisteredOwners)
{
    RequestPeriod p = period(QStringLiteral("1"));
    // An empty refusal means the send may go on. V2 is the owner without BPG at this point.
    EXPECT_EQ(requestRefusal(*session, requestProfile(), p), QString()) << "an inactive owner without BPG does not block";
    // The lowest active owner's code without BPG is named, for every kind.
    exec(QStringLiteral("UPDATE {VLASNICI} SET BPG = NULL WHERE SH_VLASNIKA IN ('V3', 'V4')"));
    // V3 and V4 now both lack a BPG and V1 still has one, so V3 is the code to be named, not V4.
    expectTheGuards(p, QStringLiteral("V3"));
    // The kinds are told apart case-sensitively: "s" is no kind of the goats.
    EXPECT_EQ(requestProfile().kind(QStringLiteral("s")), nullptr);
    // A trailing blank does not hide a kind: "L " still finds the lactations, although the case of
    // the letter matters.
    EXPECT_NE(requestProfile().kind(QStringLiteral("L ")), nullptr);
}

// Checks three things at once: how kids add up to kiddings, that a weight of 0 stays out of the
// averages, and that the send touches neither another organisation's rows nor the sheep's period.
TEST_P(BuildersTest, ProductivityControlCountsEachDamsKiddingsAndAveragesTheWeighedKids)
{
    // The clock stands still so that the stamp written by the send equals the clockNow() read at
    // the end of the test; with a running clock the two could differ.
    core::FixedClock clock(QDateTime(QDate(2025, 1, 15), QTime(10, 0)));
    core::ClockOverride over(clock);
    // Plants the row OLD of the organisation M99 in the central table, which must survive the
    // send.
    seedCentral("EIOKP", "ACS");
    // Per dam: her kids' types in the period, then the kiddings and kids born.
    struct Dam { const char *id; const char *types; int kiddings; };
    const Dam dams[] = {{"D1", "BB", 1}, {"D2", "BBBB", 2}, {"D3", "JBB", 2}, {"D4", "BBB", 1}, {"D5", "JQ", 1}};
    // Kids are numbered across the dams, not within each: D1 has K1 and K2, D2 has K3 to K6, D3
    // starts at K7. The updates below address kids by these numbers, so lengthening an earlier
    // dam's types would shift the weights to other kids.
    int n = 0;
    for (const Dam &d : dams) {
        animal(QString::fromLatin1(d.id), kDoe, [](Ovce &o) { o.MASA = 52; o.VUNA = 410; });
        for (const char *t = d.types; *t; ++t)
            birth(QStringLiteral("K%1").arg(++n), QString::fromLatin1(d.id), QString(QLatin1Char(*t)), core::dayNumber(2024, 3, 1));
    }
    // D1's kids weighed: birth 3 and 0 (not weighed), weaning 0 and 0.
    exec(QStringLiteral("UPDATE {PJAG} SET TEZINA = 3 WHERE ACS = 'K1'"));
    // D2's: birth 2, 3, 4 and 0; weaned 20 and 22.
    exec(QStringLiteral("UPDATE {PJAG} SET TEZINA = 2, TEZINAZ = 20 WHERE ACS = 'K3'"));
    exec(QStringLiteral("UPDATE {PJAG} SET TEZINA = 3, TEZINAZ = 22 WHERE ACS = 'K4'"));
    exec(QStringLiteral("UPDATE {PJAG} SET TEZINA = 4 WHERE ACS = 'K5'"));
    // A kid marked X, after the period, or of another dam counts nowhere.
    birth(QStringLiteral("KX"), QStringLiteral("D1"), QStringLiteral("J"), core::dayNumber(2024, 11, 1),
        [](PJAG &j) { j.MANA = QStringLiteral("X drugi"); j.TEZINA = 9; });
    birth(QStringLiteral("KL"), QStringLiteral("D1"), QStringLiteral("J"), core::dayNumber(2025, 1, 2));
    const SendOutcome out = send(QStringLiteral("1"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    // One row per dam, however many kids she has.
    EXPECT_EQ(out.rows, 5);
    // BROJJ counts a J as one kidding and two Bs as one: JBB gives 2, BBBB gives 2, and BBB gives
    // 1 because the odd B adds none. The Q of D5 counts among the kids born but makes no kidding.
    // D2's birth weight is (2 + 3 + 4) / 3 = 3, not 9 / 4, and her weaning weight (20 + 22) / 2 =
    // 21. D1's is 3, not 1.5.
    EXPECT_EQ(rows(QStringLiteral("SELECT ACS, BROJJ, BROJ_ROD, BROJ_ZAL, MASA_ROD, MASA_ZAL FROM {EIOKP} WHERE IDOOO = 'M12' ORDER BY ACS")),
              (QStringList{QStringLiteral("D1|1|2|0|3|0"), QStringLiteral("D2|2|4|2|3|21"), QStringLiteral("D3|2|3|0|0|0"),
                           QStringLiteral("D4|1|3|0|0|0"), QStringLiteral("D5|1|2|0|0|0")}));
    // TMASA and PRINOS take the 52 and 410 given to the goat as MASA and VUNA; the rest comes from
    // her owner V1, the breed and the period's mark.
    EXPECT_EQ(rows(QStringLiteral("SELECT TMASA, PRINOS, SH_SLUZBE, IDROO, ID_VLASNIKA, RASA, IDRASE, OZNAKAPERIODA, VLASNIK FROM {EIOKP}"
                                  " WHERE ACS = 'D1'")),
              QStringList{QStringLiteral("52|410|3|R1|B1|Sanska|41|2024|Vlasnik V1")});
    EXPECT_EQ(firstDay(QStringLiteral("SELECT DATUM_PJ FROM {EIOKP} WHERE ACS = 'D1'")), QStringLiteral("2024-03-01"))
        << "the X-marked kid of November is not her last kidding";
    EXPECT_EQ(rows(QStringLiteral("SELECT ACS FROM {EIOKP} WHERE IDOOO = 'M99'")), QStringList{QStringLiteral("OLD")});
    // The sheep's period has the same organisation and the same kind, so only the species tells
    // the two rows apart. The goats' row carries the stamp; the sheep's still reads 0 and 5.
    EXPECT_EQ(rows(QStringLiteral("SELECT GRLA, VREME, UKUPNOSTAVKI FROM {EIZAHTEVOOO} WHERE IDOOO = 'M12' AND VRSTA = '1' ORDER BY GRLA")),
              (QStringList{QStringLiteral("Koze|%1|0").arg(clock.clockNow()), QStringLiteral("Ovce|0|5")}));
}

// Three kids separate three outcomes: K1 is sent, K2 has no register number, and K3 has a number
// but a dam unknown to the register.
TEST_P(BuildersTest, TheKiddingRegisterSendsTheNumberedKidsWithTheAddress)
{
    seedCentral("EIREGO", "ACS");
    registeredParents(QStringLiteral("D1"), kDoe);
    // The keys the kid's row keeps of its parents are not the ones sent.
    birth(QStringLiteral("K1"), QStringLiteral("D1"), QStringLiteral("J"), core::dayNumber(2024, 2, 1), numbered(7));
    // Register number 0 means not numbered. Such a kid is neither sent nor told as left out, which
    // is why the count below is 1 and not 2.
    birth(QStringLiteral("K2"), QStringLiteral("D1"), QStringLiteral("J"), core::dayNumber(2024, 3, 1), numbered(0));
    birth(QStringLiteral("K3"), QStringLiteral("NEMA"), QStringLiteral("J"), core::dayNumber(2024, 4, 1), numbered(9));
    const SendOutcome out = send(QStringLiteral("2"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.leftOut, 1) << "the kid of a dam not in the register";
    // The address is the first 23 characters of the place, "Bački Petrovac Selo Jug" without its "
    // 2", then a comma and the owner's name. The keys 21 and 31 at the end are those of the
    // registered dam and sire.
    EXPECT_EQ(rows(QStringLiteral("SELECT ACS, BROJ_REGISTRA, GODREG, ADRESA, MDEO, ODEO, DEO, KLJUC, IDROO, MKLJUC, OKLJUC"
                                  " FROM {EIREGO} WHERE IDOOO = 'M12'")),
              QStringList{QString::fromUtf8("K1|7|2024|Bački Petrovac Selo Jug,Vlasnik V1|B|A||0|R1|21|31")});
    // Day number 0 is stored as the calendar day 1800-12-28, not as null, so a reader of the
    // central table sees this date for a day never entered.
    EXPECT_EQ(firstDay(QStringLiteral("SELECT DATUMZ FROM {EIREGO} WHERE IDOOO = 'M12'")), QStringLiteral("1800-12-28"))
        << "a kid not yet weaned carries day 0";
}

// Of the goats prepared, D2 and BUCK1 are sent and D1 is not, because she was sold shortly before
// her culling. The kids check the totals of a dam and of a buck from the same births.
TEST_P(BuildersTest, CulledGoatsLeaveOutThoseSoldWithinThirtyDays)
{
    culledAfterASale("D1", "D2", "BUCK1", "D3");
    // D2: one single, one twin and one triplet kidding by BUCK1, one kid culled, one with a defect.
    int n = 0;
    // The six kids are born on 1 to 6 March 2023, before the period sent. They count nevertheless:
    // the totals cover a goat's whole life, while the period chooses only by the day of culling.
    for (const char *type : {"J", "B", "B", "T", "T", "T"}) {
        ++n;
        birth(QStringLiteral("K%1").arg(n), QStringLiteral("D2"), QString::fromLatin1(type), core::dayNumber(2023, 3, n));
    }
    exec(QStringLiteral("UPDATE {PJAG} SET UPOTREBA = 'U' WHERE ACS = 'K2'"));
    exec(QStringLiteral("UPDATE {PJAG} SET MANA = 'Sa manom' WHERE ACS = 'K3'"));
    const SendOutcome out = send(QStringLiteral("I"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    // RB_JAG of D2 is 3: one J, one pair of B and one set of three T. The same six kids give 6 in
    // UBJ and 5 in UBZ for her and for their sire, whose own RB_JAG is 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, RB_JAG, UBJ, UBZ, BMJ, BJA, RAZLOG_I, POL, ID_VLASNIKA, ID_ROO, RASA FROM {EIIZLUCEN_O}"
                                  " WHERE IDOOO = 'M12' ORDER BY ID")),
              (QStringList{QStringLiteral("BUCK1|0|6|5|1|1||M|B1|R1|Sanska"),
                           QStringLiteral("D2|3|6|5|1|1|starost|") + kDoe + QStringLiteral("|B1|R1|Sanska")}));
    // Counts the text of day 0 over the two rows joined. Exactly one occurrence means that the
    // buck has it and D2 does not.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, DATUM_PJ FROM {EIIZLUCEN_O} WHERE IDOOO = 'M12' ORDER BY ID")).join(u' ').count(
                  QStringLiteral("1800-12-28")),
              1) << "a buck has no last kidding";
    // The day of her sixth kid, the latest of the births above.
    EXPECT_EQ(firstDay(QStringLiteral("SELECT DATUM_PJ FROM {EIIZLUCEN_O} WHERE ID = 'D2'")), QStringLiteral("2023-03-06"));
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_O} WHERE IDOOO = 'M99'")), QStringList{QStringLiteral("1")});
}

// A goat culled in the period that the joins leave out is told in the count,
// whether its owner's place is missing (it never reaches the work table) or
// its breed; one sold shortly before its culling is no goat left out.
TEST_P(BuildersTest, CulledGoatsLeftOutForAMissingPlaceOrBreedAreCounted)
{
    culledAfterASale("D1", "D2", "BUCK1", "D3");
    // The place NEMA is not among the places. The BPG is filled in because an active owner without
    // one would have the whole send refused before any goat is counted.
    ASSERT_TRUE(datatest::insertRow<VLASNICI>(*session, [](VLASNICI &v) {
        v.SH_VLASNIKA = QStringLiteral("V9");
        v.IME = QStringLiteral("Bez mesta");
        v.SH_MESTA = QStringLiteral("NEMA");
        v.BPG = QStringLiteral("B9");
    }));
    // Lies inside the period, so D4 and D5 would be sent were it not for the place and the breed.
    const qint32 culled = core::dayNumber(2024, 8, 1);
    animal(QStringLiteral("D4"), kDoe, [&](Ovce &o) {
        o.SH_VLASNIKA = QStringLiteral("V9");
        o.DATUMIZL = culled;
    });
    // Keeps the fixture's owner, whose place exists, so that the unknown breed is the sole reason
    // this goat drops out.
    animal(QStringLiteral("D5"), kDoe, [&](Ovce &o) {
        o.RASA = QStringLiteral("Nepoznata");
        o.DATUMIZL = culled;
    });
    const SendOutcome out = send(QStringLiteral("I"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT ID FROM {EIIZLUCEN_O} WHERE IDOOO = 'M12' ORDER BY ID")),
              (QStringList{QStringLiteral("BUCK1"), QStringLiteral("D2")}));
    // The count is 2 and not 3, since the sale of D1 is a rule of the report and not a gap in the
    // registers.
    EXPECT_EQ(out.leftOut, 2) << "D4 without her owner's place and D5 without her breed; D1 was sold";
}

// A period whose days are missing or the wrong way round is refused by every
// kind that chooses its rows by them, before anything is written; the kinds
// that read the mark alone send it.
TEST_P(BuildersTest, APeriodWhoseDaysAreWrongIsRefusedByTheKindsThatReadThem)
{
    // Each of the four tables gets a row to lose; with empty tables a send that deleted first and
    // refused afterwards would go unnoticed. The lactations' key has two columns, hence the extra
    // values.
    seedCentral("EIOKP", "ACS");
    seedCentral("EIREGO", "ACS");
    seedCentral("EIIZLUCEN_O", "ID");
    seedCentral("EIKL", "ID, RBLAKT", "'OLD', 1");
    // A stamp that no send would write by itself, so a refused send that stamped the period
    // nevertheless would change it.
    exec(QStringLiteral("UPDATE {EIZAHTEVOOO} SET VREME = 4242"));
    // Joins the four tables into one list with a tag per table, so that a single comparison before
    // and after covers them together.
    const QString central = QStringLiteral(
        "SELECT 'KP', IDOOO, ACS FROM {EIOKP} UNION ALL SELECT 'REG', IDOOO, ACS FROM {EIREGO}"
        " UNION ALL SELECT 'IZL', IDOOO, ID FROM {EIIZLUCEN_O} UNION ALL SELECT 'KL', IDOOO, ID FROM {EIKL} ORDER BY 1, 2");
    const QStringList before = rows(central);
    const QStringList stamped = stamps();
    const struct
    {
        qint32 from, to;
        const char *told;
    } periods[] = {
        {core::dayNumber(2024, 12, 31), core::dayNumber(2024, 1, 1), "od 31.12.2024 do 01.01.2024"},
        {0, core::dayNumber(2024, 12, 31), "od (nije upisan) do 31.12.2024"},
        {core::dayNumber(2024, 1, 1), 0, "od 01.01.2024 do (nije upisan)"},
    };
    for (const auto &wrong : periods) {
        SCOPED_TRACE(wrong.told);
        // Without a condition the update reaches every period, so whichever kind is sent next
        // finds the wrong days.
        exec(QStringLiteral("UPDATE {EIZAHTEVOOO} SET ODDATUMA = :f, DODATUMA = :t"),
             {{QStringLiteral("f"), wrong.from}, {QStringLiteral("t"), wrong.to}});
        for (const char *kind : {"1", "2", "I", "L"}) {
            SCOPED_TRACE(kind);
            const SendOutcome out = send(QString::fromLatin1(kind));
            EXPECT_FALSE(out.sent);
            // Step 0 tells a refusal made before the first step, as opposed to a step that ran and
            // failed.
            EXPECT_EQ(out.failedStep, 0);
            // The message quotes both days as they stand and puts "(nije upisan)" for a day of 0,
            // so the user can tell the central organisation what to correct.
            EXPECT_EQ(out.message,
                      QStringLiteral("Period e-izveštaja u GOO nije ispravno zadat: ") + QString::fromUtf8(wrong.told)
                          + QStringLiteral(". Prvi i poslednji dan moraju biti upisani i prvi ne sme biti posle poslednjeg. "
                                           "Izveštaj nije poslat, a podaci u GOO su ostali kakvi su bili. Javite GOO da "
                                           "ispravi period, pa pošaljite ponovo."));
        }
        EXPECT_EQ(rows(central), before);
        EXPECT_EQ(stamps(), stamped);
    }
    // The commission records and the matings read the mark only.
    for (const char *kind : {"3", "S"}) {
        SCOPED_TRACE(kind);
        // The periods still carry the last wrong pair, 1 January 2024 to no day at all, and these
        // two kinds go through with it.
        EXPECT_TRUE(send(QString::fromLatin1(kind)).sent);
    }
}

// The goat and her lactation name different owners on purpose: D1 belongs to V3 today, while the
// lactation was recorded under V1.
TEST_P(BuildersTest, LactationsSendTheClosedOnesWithTheGoatsPresentOwner)
{
    seedCentral("EIKL", "ID, RBLAKT", "'OLD', 1");
    animal(QStringLiteral("D1"), kDoe, [](Ovce &o) {
        o.SH_VLASNIKA = QStringLiteral("V3");
        o.O_ID = QStringLiteral("OTAC1");
        o.O_TETOVIR = QStringLiteral("TO1");
        o.M_ID = QStringLiteral("MAJKA1");
        o.M_TETOVIR = QStringLiteral("TM1");
    });
    // The first closes on the period's last day and is sent, so the end of the period counts as
    // inside. The second has a day within the period but the status O, and the third closes one
    // day too late.
    struct Lactation { int number; const char *status; qint32 closed; };
    for (const Lactation &l : {Lactation{1, "Z", core::dayNumber(2024, 12, 31)}, Lactation{2, "O", core::dayNumber(2024, 6, 1)},
                               Lactation{3, "Z", core::dayNumber(2025, 1, 1)}})
        ASSERT_TRUE(datatest::insertRow<KPROIZ>(*session, [&](KPROIZ &k) {
            k.ID = QStringLiteral("D1");
            k.SH_VLASNIKA = QStringLiteral("V1");
            k.TETOVIR = QStringLiteral("TD1");
            k.GODINA = 2024;
            k.RBLAKT = qint16(l.number);
            k.STATUSL = QString::fromLatin1(l.status);
            k.DATUMZ = l.closed;
            k.DATUM = core::dayNumber(2024, 2, 1);
            k.DUZINA_LAK = 240;
            k.MLEKA_KG = 512.5;
        }));
    const SendOutcome out = send(QStringLiteral("L"));
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    // SH_VLASNIKA stays V1 as the lactation has it, while the BPG B3 and the name come from the
    // goat's present owner V3. The parents' numbers and tattoos come from the goat's own row;
    // neither parent is registered here, so their keys read 0.
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, ID, RBLAKT, DUZINA_LAK, MLEKA_KG, STATUSL, ID_VLASNIKA, VLASNIK, IDROO, RASA,"
                                  " OTAC_ID, OTAC_TETOVIR, OTAC_DEO, OTAC_KLJUC, MAJKA_ID, MAJKA_TETOVIR, MAJKA_KLJUC, GME, KLJUC"
                                  " FROM {EIKL} WHERE IDOOO = 'M12'")),
              QStringList{QStringLiteral("V1|D1|1|240|512.5|Z|B3|Vlasnik V3|R1|Sanska|OTAC1|TO1||0|MAJKA1|TM1|0|HBD1|11")});
    // The kidding day is the lactation's DATUM, not DATUMZ, the day it was closed.
    EXPECT_EQ(firstDay(QStringLiteral("SELECT DATUM_JARENJA FROM {EIKL} WHERE IDOOO = 'M12'")), QStringLiteral("2024-02-01"));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID FROM {EIKL} WHERE IDOOO = 'M99'")), QStringList{QStringLiteral("OLD")});
}

// Gives each of the six reports something to send, then lets the shared check repeat the sends and
// fail their steps. The tail of the test breaks a preparing step and reads the text and number of
// the failure.
TEST_P(BuildersTest, ASecondSendGivesTheSameRowsAndAFailedStepLeavesAllAsBefore)
{
    // Culled inside the period, so the same goat serves the culled goats' report as well as being
    // dam, milked goat and mate in the others.
    animal(QStringLiteral("D1"), kDoe, [](Ovce &o) { o.DATUMIZL = core::dayNumber(2024, 5, 1); });
    animal(QStringLiteral("BUCK1"), QStringLiteral("M"));
    birth(QStringLiteral("K1"), QStringLiteral("D1"), QStringLiteral("J"), core::dayNumber(2024, 2, 1),
        [](PJAG &j) { j.BROJ_REGISTRA = 1; });
    ASSERT_TRUE(datatest::insertRow<KPROIZ>(*session, [&](KPROIZ &k) {
        k.ID = QStringLiteral("D1");
        k.RBLAKT = 1;
        k.STATUSL = QStringLiteral("Z");
        k.DATUMZ = core::dayNumber(2024, 4, 1);
    }));
    // A commission record is a head and its items, two tables joined by year, owner and breed;
    // both rows are needed.
    ASSERT_TRUE(datatest::insertRow<KZAPO_N_NS>(*session, [](KZAPO_N_NS &h) {
        h.GODINA = 2024;
        h.SH_VLASNIKA = QStringLiteral("V1");
        h.RASA = QStringLiteral("Sanska");
    }));
    ASSERT_TRUE(datatest::insertRow<KZAPO_NS>(*session, [](KZAPO_NS &k) {
        k.GODINA = 2024;
        k.SH_VLASNIKA = QStringLiteral("V1");
        k.RASA = QStringLiteral("Sanska");
        k.ID = QStringLiteral("D1");
        k.REDBR = 1;
    }));
    // The matings also need two rows, the buck's period and the pair, with the same buck, year and
    // quarter.
    ASSERT_TRUE(datatest::insertRow<SPARN>(*session, [](SPARN &n) {
        n.ID = QStringLiteral("BUCK1");
        n.GODINA = 2024;
        n.KVARTAL = 3;
    }));
    ASSERT_TRUE(datatest::insertRow<SPARS>(*session, [](SPARS &p) {
        p.ID = QStringLiteral("BUCK1");
        p.ID_OVCE = QStringLiteral("D1");
        p.GODINA = 2024;
        p.KVARTAL = 3;
    }));
    expectSendsRepeatAndFailedStepsLeaveAll({"1", "2", "3", "S", "I", "L"});
    // A failed preparing step of the culled goats sends nothing.
    exec(QStringLiteral("DELETE FROM {EIIZLUCEN_O}"));
    // Clears the stamp of the earlier sends, which would otherwise make the period count as sent
    // already.
    exec(QStringLiteral("UPDATE {EIZAHTEVOOO} SET VREME = 0"));
    // A copy of the report, so breaking a step of it leaves the shared profile intact.
    CentralReport broken = requestProfile().kind(QStringLiteral("I"))->report();
    // The column does not exist, so the statement fails in the database. Index 3 is the fourth
    // step and is reported as 4 below, since steps are counted from 1.
    broken.preparation[3].sql = QStringLiteral("UPDATE {IZLUCENO} SET NEMA_KOLONE = 1");
    const RequestKind &culled = *requestProfile().kind(QStringLiteral("I"));
    // replacePeriod is called directly with the altered report, so the test has to run the kind's
    // own before and after around it.
    ASSERT_TRUE(culled.before(*session));
    const SendOutcome failed = replacePeriod(*session, broken, {QStringLiteral("OOO Kozar"), kUs}, period(QStringLiteral("I")).period);
    culled.after(*session);
    EXPECT_FALSE(failed.sent);
    // Told as the error code, "#D " and the driver's text.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^-?\\d+#D \\S")).match(failed.message).hasMatch()) << failed.message.toStdString();
    EXPECT_EQ(failed.failedStep, 4);
    // The table was emptied above, so 0 shows that the failed preparation let no row through.
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN_O}")), QStringList{QStringLiteral("0")});
    // The productivity control and the lactations tell their own step numbers.
    for (const auto &[kind, step] : {std::pair{"1", " #11 "}, std::pair{"L", " #01 "}})
        expectTheStepNumberOfAFailedInsert(kind, step);
}

// A failed send tells at most 255 characters of its error text (the code, or the
// production control's platform text of the error, the step and the driver's
// words), then whole what became of the rows and what to do.
TEST_P(BuildersTest, AFailedSendTellsAtMost255CharactersOfItsErrorThenWhatBecameOfTheRows)
{
    // Longer than 255 by itself, so the cut has to fall inside the driver's words whatever stands
    // in front of them.
    const QString driver = QString(300, QLatin1Char('x'));
    for (const char *kind : {"2", "I", "L"}) {
        SCOPED_TRACE(kind);
        for (const SendStep at : {SendStep::Inserted, SendStep::Committing}) {
            // The callback is asked at each step and answers with an error at the chosen one,
            // which imitates a failing database without needing one.
            const SendOutcome out = send(QString::fromLatin1(kind), [&](SendStep s) {
                return s == at ? data::Result(data::Error(data::BackEndError, driver)) : data::Result();
            });
            // The insert is step 01 for the lactations and 02 for the other two kinds; the commit
            // is 03 for all three.
            const QString step = QString::fromLatin1(at == SendStep::Inserted ? (kind[0] == 'L' ? "01" : "02") : "03");
            // The cut applies to code, step and driver's text together: "90 #02 " takes 7
            // characters and leaves room for 248 of the 300. The heading before it and the advice
            // after it are not counted.
            EXPECT_EQ(out.message, QStringLiteral("Transaction Error - ")
                                       + (QStringLiteral("90 #") + step + QLatin1Char(' ') + driver).left(255)
                                       + QStringLiteral("\n\n") + SendTexts().nothingSent);
        }
    }
    // A shorter one goes whole.
    const SendOutcome out = send(QStringLiteral("2"), [](SendStep s) {
        return s == SendStep::Inserted ? data::Result(data::Error(data::BackEndError, QStringLiteral("pad veze")))
                                       : data::Result();
    });
    EXPECT_EQ(out.message, QStringLiteral("Transaction Error - 90 #02 pad veze\n\n") + SendTexts().nothingSent);

    // The production control's error text begins with the platform's text of the
    // error (its message as the user is shown it), the code nowhere; cut as the others'.
    data::Error lost(data::ConnectionLost, QStringLiteral("server closed the connection"), QStringLiteral("57P01"));
    // Gives the error the message a user would see for a lost connection, so that it differs from
    // the driver's text and the test can tell which of them comes first.
    lost.setMessage(data::messages::engineFailure(data::messages::EngineFailure::ConnectionLost, QStringLiteral("goo"),
                                                  lost.text(), lost.sqlState()));
    // The first case fits whole, with the SQL state between the error's text and the step. In the
    // second, 300 characters of text use up the limit, so state and step fall away. In the third
    // the connection is lost while committing; whether the rows were stored cannot be known, so
    // the closing text is commitUnknown, not nothingSent.
    const struct
    {
        SendStep at;
        data::Error error;
        QString told;
        QString rows;
    } cases[] = {
        {SendStep::Inserted, data::Error(data::BackEndError, QStringLiteral("pad veze"), QStringLiteral("08006")),
         QStringLiteral("pad veze # 08006 #11 pad veze"), SendTexts().nothingSent},
        {SendStep::Inserted, data::Error(data::BackEndError, driver, QStringLiteral("08006")),
         (driver + QStringLiteral(" # 08006 #11 ") + driver).left(255), SendTexts().nothingSent},
        {SendStep::Committing, lost, (lost.message().text + QStringLiteral(" #03 server closed the connection")).left(255),
         SendTexts().commitUnknown},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told.toStdString());
        const SendOutcome control = send(QStringLiteral("1"), [&](SendStep s) { return s == c.at ? data::Result(c.error) : data::Result(); });
        EXPECT_EQ(control.message, QStringLiteral("Transaction Error - ") + c.told + QStringLiteral("\n\n") + c.rows);
    }
}
