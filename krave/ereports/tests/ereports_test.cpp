// The e-reports against a central database that already holds rows of another
// organisation of the same name, of the sender under a former name and of
// another period: a send replaces only the sender's rows of its period.

#include "kravetestsupport.h"

#include "krave/ereports/ereports.h"
#include "families/cattle/ereports/herdreports.h"
#include "families/cattle/tests/reviews/ereportcentralrows.h"
#include "families/cattle/tests/reviews/ereportregisterrows.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/EIIZLUCEN.h"
#include "krave_dict/tables/EIIZLUCEN_KOD.h"
#include "krave_dict/tables/EIKZKRAVE.h"
#include "krave_dict/tables/EIPERIODI.h"
#include "krave_dict/tables/EIRKRAVE.h"
#include "krave_dict/tables/EIZL.h"
#include "krave_dict/tables/EIZL_KOD.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Knjige.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/RIZL.h"
#include "krave_dict/tables/SMOTRAS.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/data/tableaccess.h"

using namespace common::ereports;
using namespace cattle::ereports;
using namespace krave::ereports;

namespace {

// 64 characters with an apostrophe; the lactation and register tables keep 49 of them.
const QString kLongName = QStringLiteral("Poljoprivredna stručna služba 'Mačva' Šabac, odeljenje za stoku.");
// Differs from the sender's 0812345, so a seeded row under the same name but this number belongs
// to somebody else and must survive a send.
const QString kOtherId = QStringLiteral("0999999");

// The herd is built around two offices. Office 1 (M1) covers place P1 with owners 0001 and 0002;
// office 2, marked "BG", covers P2 with owner 0003. RS1 therefore belongs to a reported service
// and RS2 to one the reports leave out, and the tests add their own lactations, calvings and
// cullings to these.
class EReportsTest : public kravetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base set-up returns from that function alone, so it has
        // to be asked about here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The expected names depend on this length: the lactation rows hold the first 49
        // characters, the commission rows the first 59 and the culled cows' rows all 64. A shorter
        // text could fit a column whole and the cut would go untested.
        ASSERT_EQ(kLongName.size(), 64);
        // The member starts out default-constructed and gets its session here, after the base
        // set-up has passed; rows added through it before this point would have no session to go
        // to.
        herd = kravetest::Herd(*session);
        herd.office(1, QStringLiteral("ROO Šabac"), [](krave::Sluzbe &s) { s.MATBROJ = QStringLiteral("M1"); })
            .office(2, QStringLiteral("ROO Beograd"), [](krave::Sluzbe &s) {
                s.MATBROJ = QStringLiteral("M2");
                s.NS_BG = QStringLiteral("BG");
            })
            .place(QStringLiteral("P1"), QStringLiteral("Bogatić"), [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .place(QStringLiteral("P2"), QStringLiteral("Zemun"), [](krave::MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(QStringLiteral("0001"), QStringLiteral("Petrović Marko"), QStringLiteral("P1"),
                   [](krave::VLASNICI &v) { v.BPG = QStringLiteral("B1"); })
            .owner(QStringLiteral("0002"), QStringLiteral("Jović Ana"), QStringLiteral("P1"),
                   [](krave::VLASNICI &v) { v.BPG = QStringLiteral("B2"); })
            .owner(QStringLiteral("0003"), QStringLiteral("Beogradski Pera"), QStringLiteral("P2"),
                   [](krave::VLASNICI &v) { v.BPG = QStringLiteral("B3"); })
            .animal(QStringLiteral("RS1"), QStringLiteral("0001"), [](krave::GRLA &g) {
                // These values come back in the expected rows: DATUM as DATUM_R 2020-03-01, OTAC
                // and IME_GRLA in the lactations, and DEOGME as MDEOGME in the register. Changing
                // one here means changing those texts too.
                g.DATUM = core::dayNumber(2020, 3, 1);
                g.IDM = QStringLiteral("RSM");
                g.OTAC = QStringLiteral("HB1");
                g.IME_GRLA = QStringLiteral("Cvetka");
                g.DEOGME = QStringLiteral("A");
            })
            .animal(QStringLiteral("RS2"), QStringLiteral("0003"));
    }

    // The blanks around the number are deliberate. The tests look the sent rows up under
    // '0812345', so a send that stored or compared the number untrimmed would miss both its own
    // rows and the seeded ones.
    Organisation sender() const { return {kLongName, QStringLiteral(" 0812345 ")}; }
    // The year is given apart from the dates because the period begins in 2024. The commission
    // records are chosen by the year 2025, the other reports by the two days.
    Period period() const { return {2025, from, to}; }
    // A result without rows gives 0 as well, since value(0) of an empty list is an empty string
    // and toInt() turns that into 0.
    int count(const QString &sql) { return rows(sql).value(0).toInt(); }

    // Rows of another organisation of the same name, of the sender under a
    // former name, of the sender in another period and of the sender's earlier send.
    template<class Row>
    void seedCentral(const std::function<void(Row &, int)> &key)
    {
        // The seeded name has to be cut for the table just as a send cuts it. With the full 64
        // characters the fourth row would not match the sender's stored name, and its replacement
        // could not be tested.
        const QString cut = centralName(Row::def(), kLongName);
        // The order fixes the numbers the tests rely on: 1 is the other organisation, 2 the former
        // name, 3 the period beginning 365 days earlier and 4 the sender's earlier send. After a
        // successful send OLD1 to OLD3 remain and OLD4 is gone.
        cattletest::seedCentralRows<Row>(*session,
                                         {{cut, kOtherId, from}, {QStringLiteral("Stari naziv"), QStringLiteral("0812345"), from},
                                          {cut, QStringLiteral("0812345"), from - 365}, {cut, QStringLiteral("0812345"), from}},
                                         from, to, key);
    }

    kravetest::Herd herd;
    // Both ends belong to the period, 365 days in all. Tests place rows on from and to themselves
    // to check that they are included, and on to + 1 to check that the next day is not.
    const qint32 from = core::dayNumber(2024, 10, 1);
    const qint32 to = core::dayNumber(2025, 9, 30);
};

} // namespace

// Each test below runs once for each engine in KRAVE_ENGINES, so its SQL has to be understood by
// all of them, and table names stand in braces.
INSTANTIATE_TEST_SUITE_P(Engines, EReportsTest, KRAVE_ENGINES);

// Of five lactations two are sent: those of RS1 ending exactly on the first and on the last day.
// Sending twice and getting 2 both times, with no doubled rows in the central table, shows that
// the second send removes what the first one wrote.
TEST_P(EReportsTest, LactationsReplaceOnlyTheSendersRowsOfThePeriod)
{
    seedCentral<krave::EIZL>([](krave::EIZL &r, int n) {
        r.IDG = QStringLiteral("OLD%1").arg(n);
        r.RBR = 1;
    });
    // Stored with the lactation: owner 0002 (the cow has moved to 0001 since).
    auto stored = [](qint32 end) {
        return [end](krave::ZLaktac &z) {
            z.DATUM = end;
            z.SH_VLASNIKA = QStringLiteral("0002");
            z.SH_MESTA = QStringLiteral("P1");
            z.LIT = 6000;
            z.KGMM = 240;
            // Filled in the source on purpose: the central row is expected to have DATUM_KLJUC
            // empty ("prazno"), which proves that the value is not carried over.
            z.DATUM_KLJUC = end;
        };
    };
    // The RS2 row gets owner 0002 and place P1 from stored() like the others, so nothing in those
    // two codes points to the "BG" office. That link runs through the animal's own owner, 0003 at
    // P2.
    herd.lactation(QStringLiteral("RS1"), 1, stored(from))
        .lactation(QStringLiteral("RS1"), 2, stored(to))
        .lactation(QStringLiteral("RS1"), 3, stored(to + 1))          // ended after the period
        .lactation(QStringLiteral("RS2"), 1, stored(from + 10))       // a "BG" service
        .lactation(QStringLiteral("RS9"), 1, stored(from + 10));      // no longer in GRLA

    for (int send = 0; send < 2; ++send) {
        const SendOutcome out = replacePeriod(*session, lactationReport(), sender(), period());
        ASSERT_TRUE(out.sent) << out.message.toStdString();
        EXPECT_EQ(out.rows, 2);
    }
    const QString cut = kLongName.left(49);
    // The expected rows combine two owners. The codes 0002 and P1 are those stored with the
    // lactation, while Petrović Marko and B1 belong to 0001, the cow's present owner.
    // DATUM_VINTREL repeats the day of DATUM as a plain day number, hence the from and to in its
    // place.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RBR, NAZIVOOO, IDOOO, IDROO, SH_VLASNIKA, SH_MESTA, VLASNIK, IDVLASNIKA,"
                                  " MESTO, DATUM, DATUM_VINTREL, LIT, KGMM, OTAC, IME_GRLA, DATUM_R, ODDATUMA, DODATUMA,"
                                  " CASE WHEN DATUM_KLJUC IS NULL THEN 'prazno' END, CASE WHEN DATUMSLANJA IS NULL THEN 0 ELSE 1 END"
                                  " FROM {EIZL} WHERE IDOOO = '0812345' AND NAZIVOOO = :n AND ODDATUMA = :f ORDER BY IDG, RBR"),
                   {{QStringLiteral("n"), cut}, {QStringLiteral("f"), from}}),
              (QStringList{QStringLiteral("RS1|1|%1|0812345|M1|0002|P1|Petrović Marko|B1|Bogatić|2024-10-01|%2|6000|240|HB1|Cvetka|2020-03-01|%2|%3|prazno|1")
                               .arg(cut).arg(from).arg(to),
                           QStringLiteral("RS1|2|%1|0812345|M1|0002|P1|Petrović Marko|B1|Bogatić|2025-09-30|%3|6000|240|HB1|Cvetka|2020-03-01|%2|%3|prazno|1")
                               .arg(cut).arg(from).arg(to)}));
    // The other organisation's, the former name's and the other period's rows stay; the earlier send's is gone.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG FROM {EIZL} WHERE SUBSTR(IDG, 1, 3) = 'OLD' ORDER BY IDG")),
              (QStringList{QStringLiteral("OLD1"), QStringLiteral("OLD2"), QStringLiteral("OLD3")}));
}

// A failure at the delete, the insert or the commit leaves the central rows as
// they were and names the step after "Transaction Error - ".
TEST_P(EReportsTest, AFailedStepLeavesTheCentralRowsAsTheyWere)
{
    seedCentral<krave::EIZL>([](krave::EIZL &r, int n) {
        r.IDG = QStringLiteral("OLD%1").arg(n);
        r.RBR = 1;
    });
    // Gives the insert a row to write, so that an insert left standing after a failure would show
    // up as RS1 in the comparison.
    herd.lactation(QStringLiteral("RS1"), 1, [this](krave::ZLaktac &z) { z.DATUM = from; });
    // Taken after seeding, so it includes OLD4, the sender's own row that the delete removes.
    // Without a full rollback that row would be missing from the later readings.
    const QStringList before = rows(QStringLiteral("SELECT IDG, NAZIVOOO FROM {EIZL} ORDER BY IDG"));
    struct Case { SendStep at; const char *tag; int step; };
    // Each case pairs the step at which the callback fails with the tag in the message and the
    // number in failedStep. The three share one database, which works because each failed send
    // must leave it unchanged for the next.
    for (const Case &c : {Case{SendStep::Deleted, " #01 ", 1}, Case{SendStep::Inserted, " #02 ", 2},
                          Case{SendStep::Committing, " #03 ", 3}}) {
        QList<SendStep> seen;
        const SendOutcome out = replacePeriod(*session, lactationReport(), sender(), period(), {},
                                              [&](SendStep s) -> data::Result {
                                                  // Steps are recorded before the failure is returned,
                                                  // so the last one seen equals the failing one only
                                                  // if the send stops there and reports no further
                                                  // step.
                                                  seen << s;
                                                  if (s == c.at)
                                                      return data::Error(data::BackEndError, QStringLiteral("pad veze"));
                                                  // An empty result means success and lets the send go
                                                  // on to its next step.
                                                  return {};
                                              });
        EXPECT_FALSE(out.sent);
        EXPECT_EQ(out.failedStep, c.step);
        EXPECT_TRUE(out.message.startsWith(u"Transaction Error - ")) << out.message.toStdString();
        EXPECT_TRUE(out.message.contains(QLatin1String(c.tag))) << out.message.toStdString();
        // The driver's text, then what became of the rows and what to do.
        EXPECT_TRUE(out.message.endsWith(QStringLiteral("pad veze\n\n") + SendTexts().nothingSent)) << out.message.toStdString();
        EXPECT_EQ(seen.last(), c.at);
        EXPECT_EQ(rows(QStringLiteral("SELECT IDG, NAZIVOOO FROM {EIZL} ORDER BY IDG")), before);
    }
    // A statement the database refuses is a failed insert too.
    CentralReport broken = lactationReport();
    // No such column exists, so the insert fails in the database itself and not through the
    // callback. By then the delete has run, which is why the step is 2 and the old rows have to
    // come back.
    broken.where = QStringLiteral("z.NEMA_KOLONE = 1");
    const SendOutcome out = replacePeriod(*session, broken, sender(), period());
    EXPECT_EQ(out.failedStep, 2);
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, NAZIVOOO FROM {EIZL} ORDER BY IDG")), before);
    // A guard's refusal is shown and nothing is touched.
    const SendOutcome refused = replacePeriod(*session, lactationReport(), sender(), period(),
                                              {[] { return QStringLiteral("5#A nema tabele"); }});
    EXPECT_FALSE(refused.sent);
    // The guard's text is passed on exactly as returned, without the "Transaction Error - "
    // opening, because no transaction step has failed.
    EXPECT_EQ(refused.message, QStringLiteral("5#A nema tabele"));
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, NAZIVOOO FROM {EIZL} ORDER BY IDG")), before);
}

TEST_P(EReportsTest, RegisteredCalvingsWithTheCalvingsOwnerAndMissingSireOrBookEmpty)
{
    seedCentral<krave::EIRKRAVE>([](krave::EIRKRAVE &r, int n) { r.ID_TELETA = QStringLiteral("OLD%1").arg(n); });
    // The expected rows show a sire for HB1 and a book for K1, and none for HB9 and K9. The second
    // calving below uses the latter pair.
    cattletest::insertRegisterSireAndBook<krave::BIKOVI, krave::Knjige>(*session);
    auto registered = [](int number, const char *book, const char *sire) {
        return cattletest::registeredCalving<krave::Promene>(number, book, sire);
    };
    // Calvings 5 and 6 are sent, from the first and the last day. Number 0 counts as not numbered,
    // and the fourth lies one day past the period. Calving 6 must still be sent although its sire
    // and book are unknown: it keeps the code HB9, and the looked-up names stay NULL.
    herd.calving(QStringLiteral("RS1"), from, 1, registered(5, "K1", "HB1"))
        .calving(QStringLiteral("RS1"), to, 2, registered(6, "K9", "HB9"))
        .calving(QStringLiteral("RS1"), from + 5, 3, registered(0, "K1", "HB1"))      // not numbered
        .calving(QStringLiteral("RS1"), to + 1, 4, registered(7, "K1", "HB1"));       // after the period

    const SendOutcome out = replacePeriod(*session, registerReport(), sender(), period());
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    // The test on the first letter is needed: OLD2, seeded under the former name, has the same
    // number and the same first day and would otherwise be listed too. COALESCE to 'NULL' tells a
    // missing value from an empty text, whereas for KOD_OZNAKA both read as empty.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_TELETA, REGBR, M_ID, ODGAJIVAC, BPG, O_HB,"
                                  " COALESCE(O_IME, 'NULL'), COALESCE(O_ID, 'NULL'), COALESCE(NAZIVKNJIGE, 'NULL'),"
                                  " COALESCE(KOD_OZNAKA, ''), DATUM_T, DATUM_VINTREL, IDROO, MDEOGME"
                                  " FROM {EIRKRAVE} WHERE IDOOO = '0812345' AND ODDATUMA = :f AND SUBSTR(ID_TELETA, 1, 1) = 'T'"
                                  " ORDER BY ID_TELETA"),
                   {{QStringLiteral("f"), from}}),
              (QStringList{QStringLiteral("T5|5|RS1|Jović Ana|B2|HB1|Bik|ID-HB1|Glavna knjiga||2024-10-01|%1|M1|A").arg(from),
                           QStringLiteral("T6|6|RS1|Jović Ana|B2|HB9|NULL|NULL|NULL||2025-09-30|%1|M1|A").arg(to)}));
    EXPECT_EQ(rows(QStringLiteral("SELECT ID_TELETA FROM {EIRKRAVE} WHERE SUBSTR(ID_TELETA, 1, 3) = 'OLD' ORDER BY ID_TELETA")),
              (QStringList{QStringLiteral("OLD1"), QStringLiteral("OLD2"), QStringLiteral("OLD3")}));
}

TEST_P(EReportsTest, CommissionRecordsOfTheYearWithoutBgServices)
{
    auto record = [this](const char *id, int year, int office, const char *owner, const char *place) {
        datatest::insertRow<krave::SMOTRAS>(*session, [=](krave::SMOTRAS &s) {
            s.IDG = QString::fromLatin1(id);
            s.GODINA = qint16(year);
            s.SH_SLUZBE = qint16(office);
            s.SH_VLASNIKA = QString::fromLatin1(owner);
            s.SH_MESTA = QString::fromLatin1(place);
            s.DATUMSMOTRE = core::dayNumber(year, 5, 10);
            s.OKVIR = 7.5;
            s.RASA = QStringLiteral("HF");
        });
    };
    // The one record expected to go out: right year, an office without the "BG" mark, and an owner
    // and a place that exist. Each record after it breaks one of these conditions.
    record("RS1", 2025, 1, "0001", "P1");
    record("RS3", 2024, 1, "0001", "P1");     // another year
    record("RS2", 2025, 2, "0003", "P2");     // a "BG" service
    record("RS4", 2025, 1, "0404", "P1");     // an owner no longer there
    // An earlier send's row of a service marked "BG" since: the resend removes it.
    datatest::insertRow<krave::EIKZKRAVE>(*session, [](krave::EIKZKRAVE &r) {
        r.NAZIVOOO = kLongName;
        r.IDOOO = QStringLiteral("0812345");
        r.GODINA = 2025;
        r.SH_SLUZBE = 2;
        r.IDG = QStringLiteral("RS2");
    });
    // The sender's central row of 2024. Sending 2025 must leave it alone, so the delete has to go
    // by the year as well as by the organisation.
    datatest::insertRow<krave::EIKZKRAVE>(*session, [](krave::EIKZKRAVE &r) {
        r.NAZIVOOO = kLongName;
        r.IDOOO = QStringLiteral("0812345");
        r.GODINA = 2024;
        r.IDG = QStringLiteral("RS3");
    });
    const SendOutcome out = replacePeriod(*session, commissionReport(), sender(), period());
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 1);
    // The 2024 row is the one put into the central table above, not the RS3 commission record: its
    // empty office and owner and its OKVIR of 0 show that, since a sent record would carry M1 and
    // 7.5. The 2025 rows no longer include RS2, and RS4 was left out for its unknown owner.
    EXPECT_EQ(rows(QStringLiteral("SELECT GODINA, IDG, IDROO, VLASNIK, MESTO, IDVLASNIKA, DATUMSMOTRE, OKVIR, NAZIVOOO"
                                  " FROM {EIKZKRAVE} ORDER BY GODINA, IDG")),
              (QStringList{QStringLiteral("2024|RS3||||||0|%1").arg(kLongName.left(59)),
                           QStringLiteral("2025|RS1|M1|Petrović Marko|Bogatić|B1|2025-05-10|7.5|%1").arg(kLongName.left(59))}))
        << rows(QStringLiteral("SELECT GODINA, IDG, IDROO, VLASNIK, MESTO, IDVLASNIKA, DATUMSMOTRE, OKVIR, NAZIVOOO"
                               " FROM {EIKZKRAVE} ORDER BY GODINA, IDG")).join(QLatin1Char('\n')).toStdString();
}

TEST_P(EReportsTest, CulledCowsAreFilledWithTheirTotalsAndSent)
{
    herd.cullingReason(3, QStringLiteral("Sterilitet"));
    // The reference return type is written out because a lambda with a deduced type would return a
    // copy of the herd, and the calls chained below would then work on that copy.
    auto culled = [&](const char *id, const char *owner, qint32 day, int reason) -> kravetest::Herd & {
        return herd.culled(QString::fromLatin1(id), QString::fromLatin1(owner), day, reason,
                           [=](krave::GRLA &g) { g.DATUM = day - 1000; });
    };
    culled("RS5", "0001", from, 3);
    culled("RS6", "0001", to, 3);        // no calvings, no lactations
    culled("RS7", "0001", to + 1, 3);    // after the period
    culled("RS8", "0001", to, 9);        // reason without a row
    // The calls chained after this cow name RS5 themselves, so the calvings and the lactation
    // belong to RS5 and RS10 has none.
    culled("RS10", "0003", to, 3)        // a "BG" service
        .calving(QStringLiteral("RS5"), from - 300, 1, [](krave::Promene &p) { p.STATUS_T = QStringLiteral("M"); })
        .calving(QStringLiteral("RS5"), from - 30, 2)
        .lactation(QStringLiteral("RS5"), 1, [](krave::ZLaktac &z) {
            z.LIT = 5000;
            z.KGMM = 200;
            z.KGPRO = 170;
        });
    int filled = 0;
    // The fill must come before the send, because the report takes its rows from the work table.
    // RS7 is culled too late and RS8 has an unlisted reason, which leaves RS5, RS6 and RS10, so 3.
    // The "BG" cow RS10 is dropped at the send, so 2 rows go out.
    ASSERT_TRUE(fillCulledWorkTable(*session, period(), &filled));
    EXPECT_EQ(filled, 3);
    seedCentral<krave::EIIZLUCEN>([](krave::EIIZLUCEN &r, int n) { r.ID = QStringLiteral("OLD%1").arg(n); });
    const SendOutcome out = replacePeriod(*session, culledReport(), sender(), period());
    ASSERT_TRUE(out.sent) << out.message.toStdString();
    EXPECT_EQ(out.rows, 2);
    // A value of -1 stands for NULL, so that a total wrongly stored as 0 for RS6 would be noticed.
    // RS5 shows its later calving, from - 30, in DATUM_T, two calvings in PARITET and the 5000 of
    // its single lactation in UZPM. The CASE has no ELSE, so a filled DATUM_TX reads as an empty
    // field.
    EXPECT_EQ(rows(QStringLiteral("SELECT ID, GODINA, ODDO, DATUM_I, DATUM_IX, COALESCE(DATUM_T, -1), COALESCE(PARITET, -1),"
                                  " COALESCE(UBZL, -1), COALESCE(UZPM, -1), COALESCE(UZPT, -1), COALESCE(BZT, -1),"
                                  " COALESCE(BMRT, -1), CASE WHEN DATUM_TX IS NULL THEN 'prazno' END, RAZLOG,"
                                  " NAZIVVLASNIKA, IDVLASNIKA, NAZIVOOO"
                                  " FROM {EIIZLUCEN} WHERE SUBSTR(ID, 1, 2) = 'RS' ORDER BY ID")),
              (QStringList{QStringLiteral("RS5|2025|01.10.2024-30.09.2025|%1|2024-10-01|%2|2|1|5000|2|1|1||Sterilitet|"
                                          "Petrović Marko|B1|%3")
                               .arg(from).arg(from - 30).arg(kLongName),
                           QStringLiteral("RS6|2025|01.10.2024-30.09.2025|%1|2025-09-30|-1|-1|-1|-1|-1|-1|-1|prazno|"
                                          "Sterilitet|Petrović Marko|B1|%2")
                               .arg(to).arg(kLongName)}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM {EIIZLUCEN} WHERE SUBSTR(ID, 1, 3) = 'OLD'")), 3);
}

TEST_P(EReportsTest, ThePeriodRowOfTheReportKind)
{
    Period p;
    EXPECT_EQ(periodFromEiperiodi(*session, QStringLiteral("ZL"), &p).code(), data::RecordNotFound);
    datatest::insertRow<krave::EIPERIODI>(*session, [this](krave::EIPERIODI &r) {
        // Stored in small letters and asked for as "ZL" below, so the lookup has to ignore case on
        // every engine.
        r.IZVESTAJ = QStringLiteral("zl");
        r.GODINA = 2025;
        r.ODDATUMA = from;
        r.DODATUMA = to;
    });
    ASSERT_TRUE(periodFromEiperiodi(*session, QStringLiteral("ZL"), &p));
    EXPECT_EQ(p.year, 2025);
    EXPECT_EQ(p.from, from);
    EXPECT_EQ(p.to, to);
    // The table now has a row, but of another kind, and that must not be taken for the one asked
    // for.
    EXPECT_EQ(periodFromEiperiodi(*session, QStringLiteral("REG"), &p).code(), data::RecordNotFound);
}

// The marked send takes a code no earlier send of the organisation holds.
TEST_P(EReportsTest, MarkedSendRefusesACodeAlreadySent)
{
    herd.lactation(QStringLiteral("RS1"), 1, [this](krave::ZLaktac &z) { z.DATUM = from; });
    CentralReport report = lactationReport();
    // The lactation report is copied and pointed at EIZL_KOD, with one more column that receives
    // the code of the send. Its source text stays empty because the value comes from the call and
    // not from the query.
    report.table = &krave::EIZL_KOD::def();
    report.columns.append({QStringLiteral("KOD_OZNAKA"), CentralColumn::Code, QString()});
    ASSERT_TRUE(sendMarked(*session, report, sender(), period(), QStringLiteral("2025-10-15-153012")).sent);
    const SendOutcome again = sendMarked(*session, report, sender(), period(), QStringLiteral("2025-10-15-153012"));
    EXPECT_FALSE(again.sent);
    EXPECT_TRUE(again.message.contains(u"2025-10-15-153012"));
    // The same organisation and period are accepted again under a new code. Unlike replacePeriod,
    // this send leaves the earlier rows in place, so the one lactation ends up stored twice, once
    // for each code.
    EXPECT_TRUE(sendMarked(*session, report, sender(), period(), QStringLiteral("2025-10-16-080000")).sent);
    EXPECT_EQ(rows(QStringLiteral("SELECT IDOOO, KOD_OZNAKA FROM {EIZL_KOD} ORDER BY IDOOO, KOD_OZNAKA")),
              (QStringList{QStringLiteral("0812345|2025-10-15-153012"), QStringLiteral("0812345|2025-10-16-080000")}));
}

// Before the settings hold the organisation's name and number, a send stores
// them empty and a second send replaces its rows, never adding a second set.
TEST_P(EReportsTest, ASendWithoutTheOrganisationsNameOrNumberStillReplacesItsRows)
{
    herd.lactation(QStringLiteral("RS1"), 1, [this](krave::ZLaktac &z) { z.DATUM = from + 5; });
    // The second pass is the real check. If the first send stored NULL for the name or number, an
    // equality test in the delete would not match it, and the lactation would be there twice.
    for (int send = 0; send < 2; ++send) {
        const SendOutcome out = replacePeriod(*session, lactationReport(), Organisation{}, period());
        ASSERT_TRUE(out.sent) << out.message.toStdString();
        EXPECT_EQ(out.rows, 1);
    }
    // The CASE makes a NULL visible as the word 'NULL', so the expected "RS1||" demands empty
    // texts in both columns and exactly one row.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, CASE WHEN NAZIVOOO IS NULL THEN 'NULL' ELSE NAZIVOOO END,"
                                  " CASE WHEN IDOOO IS NULL THEN 'NULL' ELSE IDOOO END FROM {EIZL}")),
              QStringList{QStringLiteral("RS1||")});
}
