// A herd-book request's life against a helper playing the main organisation:
// the automatic fill in its four variants, the line of one animal, the owner
// rows, the send under a code (every step's failure undoing everything), the
// status read back and the take-over of the issued numbers.

#include "kravetestsupport.h"
#include "platform/core/tests/qtprint.h"

#include "families/cattle/tests/requests/requestexchangefixture.h"
#include "families/cattle/tests/requests/sendfailures.h"

#include "common/requests/centralexchange.h"
#include "krave/herdbook/kraverequestprofile.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZAHTEVHB.h"
#include "platform/core/daynumber.h"
#include "platform/data/exec.h"

#include <QtCore/QElapsedTimer>

using namespace common::requests;
using namespace Qt::StringLiterals;
using RequestOutcome = common::requests::SendOutcome;

namespace {

// The sends pass this code with a trailing blank (see KraveRequests::sender), yet the tests look
// for it in its bare form in IDOOO and at the head of each send's code. The two constants must
// therefore stay equal but for that blank.
const QString kOrg = QStringLiteral("1234");

// Krave's engine test and the organisation code its sends give.
struct KraveRequests
{
    using Engine = kravetest::EngineTest;
    // The trailing blank is deliberate input: the expected code starts with "1234-00001-" and the
    // status row holds "1234", so a send that stopped trimming would fail these tests.
    static constexpr const char *sender = "1234 ";
};

// Each test starts from the register SetUp plants and then drives the request functions directly,
// with no window. RS01 to RS13 each stand for one selection rule, so changing an animal's owner,
// calving or flag shifts the expected lists of several tests at once.
class RequestsTest : public cattletest::RequestExchangeFixture<KraveRequests>
{
protected:
    void SetUp() override
    {
        // A skip or fatal failure inside the base SetUp returns from that call alone, so the check
        // after it is what keeps the planting below from running on a session that was not set up.
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The profile is built for the session's SQL dialect, so it can be made only after the
        // engine's session exists. The request functions called below take it along with the
        // session.
        profile = krave::herdbook::requestProfile(session->dialect());
        // These rows feed RS01's line: its sire HB1 gives the name "Bik Jedan" and the key 55, its
        // breed gives 7, and its holding H1 gives "Glavna 1" and "Bogatić".
        plantBreedBullAndHolding<krave::Rase, krave::BIKOVI, krave::HIDOVI>(QStringLiteral("HF"), 7,
                                                                             QStringLiteral("Bik Jedan"));
        kravetest::Herd herd(*session);
        // The defaults are applied before an animal's own lambda, which may override them: RS02
        // sets DATUMLO back to 0 and RS11 changes the breed. The default evaluation day, from + 5,
        // lies inside the period, so an animal left alone counts as evaluated.
        herd.animalDefaults = [this](krave::GRLA &g) {
            g.RASA = QStringLiteral("HF");
            g.DATUMLO = from + 5;
        };
        // The office is reached through the owner's place: P1 belongs to office 1, which the
        // selections ask for, and P2 to office 2. That alone keeps RS10 of owner 0003 out, while
        // RS07 is out because its owner 0004 is inactive.
        herd.office(1, QStringLiteral("ROO Šabac"), [](krave::Sluzbe &s) { s.MATBROJ = QStringLiteral("M1"); })
            .office(2, QStringLiteral("ROO Beograd"))
            .place(QStringLiteral("P1"), QStringLiteral("Bogatić"), [](krave::MESTA &m) { m.SH_SLUZBE = 1; })
            .place(QStringLiteral("P2"), QStringLiteral("Zemun"), [](krave::MESTA &m) { m.SH_SLUZBE = 2; })
            .owner(QStringLiteral("0001"), QStringLiteral("Petrović Marko"), QStringLiteral("P1"),
                   [](krave::VLASNICI &v) { v.BPG = QStringLiteral("B1"); })
            .owner(QStringLiteral("0002"), QStringLiteral("Jović Ana"), QStringLiteral("P1"))
            .owner(QStringLiteral("0003"), QStringLiteral("Beogradski Pera"), QStringLiteral("P2"))
            .owner(QStringLiteral("0004"), QStringLiteral("Neaktivni Laza"), QStringLiteral("P1"),
                   [](krave::VLASNICI &v) { v.NEAKTIVAN = 1; })
            .owner(QStringLiteral("0005"), QStringLiteral("Ilić Mika"), QStringLiteral("P1"))
            // Taken by every variant: first calving in the period, evaluated.
            .animal(QStringLiteral("RS01"), QStringLiteral("0001"), [](krave::GRLA &g) {
                // Book, year and number are joined into REGISTAR, the book padded to three
                // characters and the number to seven: "H01 2020 15" followed by five blanks. An
                // animal with none of them gives three blanks for the book, a separating blank,
                // then "0 0" and six blanks.
                g.KNJIGA = QStringLiteral("H01");
                g.GODREG = 2020;
                g.REGBR = 15;
                g.IDM = QStringLiteral("M1");
                g.OTAC = QStringLiteral("HB1");
                g.HID = QStringLiteral("H1");
                g.CS4 = QStringLiteral("0001");
            })
            .calving(QStringLiteral("RS01"), from + 10, 1)
            .calving(QStringLiteral("RS01"), requestDate + 10, 2)
            // First calving in the period, never evaluated.
            .animal(QStringLiteral("RS02"), QStringLiteral("0001"), [](krave::GRLA &g) { g.DATUMLO = 0; })
            .calving(QStringLiteral("RS02"), from + 20, 1)
            // Calvings of parity 2 and 3 in the period: no first-calver.
            .animal(QStringLiteral("RS03"), QStringLiteral("0002"), [](krave::GRLA &g) {
                // RS03 covers the second choices: IDM2 wins over IDM, so the line shows M3B, and
                // REGISTAR2 replaces the joined register text with "X 77". Its sire is not among
                // the bulls, which leaves the name empty and the key 0.
                g.IDM = QStringLiteral("M3");
                g.IDM2 = QStringLiteral("M3B");
                g.REGISTAR2 = QStringLiteral("X 77");
                g.OTAC = QStringLiteral("NEPOZNAT");
            })
            .calving(QStringLiteral("RS03"), from + 30, 2)
            .calving(QStringLiteral("RS03"), to - 5, 3)
            // First and second calving both in the period: a first-calver.
            .animal(QStringLiteral("RS04"), QStringLiteral("0002"))
            .calving(QStringLiteral("RS04"), from + 1, 1)
            .calving(QStringLiteral("RS04"), to, 2)
            // Never taken.
            .animal(QStringLiteral("RS05"), QStringLiteral("0001"), [](krave::GRLA &g) { g.JUNICA = 1; })
            .animal(QStringLiteral("RS06"), QStringLiteral("0001"), [](krave::GRLA &g) { g.STATUS = QStringLiteral("I"); })
            .animal(QStringLiteral("RS07"), QStringLiteral("0004"))
            .animal(QStringLiteral("RS08"), QStringLiteral("0001"), [](krave::GRLA &g) { g.HB = QStringLiteral("H8"); })
            .animal(QStringLiteral("RS09"), QStringLiteral("0001"), [](krave::GRLA &g) { g.RB = QStringLiteral("R9"); })
            .animal(QStringLiteral("RS10"), QStringLiteral("0003"))
            .animal(QStringLiteral("RS11"), QStringLiteral("0001"), [](krave::GRLA &g) { g.RASA = QStringLiteral("SIM"); })
            .animal(QStringLiteral("RS12"), QStringLiteral("0001"), [](krave::GRLA &g) { g.FLAG2 = 1; })
            // Not evaluated, no calving.
            .animal(QStringLiteral("RS13"), QStringLiteral("0005"), [](krave::GRLA &g) { g.DATUMLO = 0; });
        // The days from - 1 and to + 1 touch the period's bounds from outside. RS03's first
        // calvings there must not make it a first-calver, though the one at to + 1 is still its
        // last calving up to the request date and so appears in DATUM_T.
        for (qint32 c : {from - 40, from - 1, to + 1})   // outside the period
            herd.calving(QStringLiteral("RS05"), c, 1).calving(QStringLiteral("RS03"), c, 1);
    }

    // Plants a bare request head, without lines, owner rows or code. Tests that add lines one by
    // one or only need the number to be taken use it alone; request() calls it before the fill.
    void head(qint32 number)
    {
        datatest::insertRow<krave::ZAHTEVHB>(*session, [&](krave::ZAHTEVHB &h) {
            h.BROJ = number;
            h.DATUM = requestDate;
            h.SH_SLUZBE = 1;
            h.RASA = QStringLiteral("HF");
        });
    }
    Selection selection(bool withoutLinear, bool firstCalvers) const
    {
        // The values are matched to Selection's members by position. The two flags stand side by
        // side and have the same type, so swapping them would still compile and exchange the "#B1
        // " and "#A1 " variants.
        return {1, QStringLiteral("HF"), withoutLinear, firstCalvers, from, to};
    }
    // A request with its automatic fill.
    void request(qint32 number, bool withoutLinear, bool firstCalvers, bool removeFromOthers = false)
    {
        head(number);
        const StepResult r = fillRequest(*session, profile, kOrg, number, requestDate,
                                         selection(withoutLinear, firstCalvers), removeFromOthers);
        // A fatal assertion here leaves this helper but not the calling test, which goes on with a
        // request that was not filled. The message shown here is then the first failure to read.
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
    }
    // Each row reads owner, number of animals, done mark: "0001|2|0" is owner 0001 with two
    // animals, not yet marked done.
    QStringList owners(qint32 number)
    {
        return rows(QStringLiteral("SELECT SH_VLASNIKA, UKGRLA, GOTOV FROM {ZAHTEVHBV} WHERE BROJ = :b ORDER BY SH_VLASNIKA"),
                    {{QStringLiteral("b"), number}});
    }
    // The main organisation: issues numbers (HB, section, rejection per animal) on the
    // request's rows of the code and marks the request processed.
    void processAtCentre(qint32 number, const QString &code, const QList<QStringList> &issued)
    {
        // Each entry holds the animal, its number, its section and the rejection flag, in that
        // order. The code is part of the condition, so rows of an earlier send of the same request
        // keep their state. An empty list issues nothing and leaves just the processed mark below.
        for (const QStringList &i : issued)
            exec(QStringLiteral("UPDATE {HBBROJ} SET HB = :hb, DEO = :deo, ODBIJEN = :odb WHERE IDOOO = :org "
                                "AND BROJ = :b AND KOD = :kod AND IDG = :idg"),
                 {{QStringLiteral("hb"), i[1]}, {QStringLiteral("deo"), i[2]}, {QStringLiteral("odb"), i[3].toInt()},
                  {QStringLiteral("org"), kOrg}, {QStringLiteral("b"), number}, {QStringLiteral("kod"), code},
                  {QStringLiteral("idg"), i[0]}});
        // The mark goes to the central status table, not to the request's own head. The head
        // learns of it through checkStatus, which the status test relies on.
        exec(QStringLiteral("UPDATE {HBSTAT} SET OBRADJEN = 1 WHERE IDOOO = :org AND BROJ = :b"),
             {{QStringLiteral("org"), kOrg}, {QStringLiteral("b"), number}});
    }

};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, RequestsTest, KRAVE_ENGINES);

TEST_P(RequestsTest, NextNumberFollowsTheGreatest)
{
    // With no requests the first number is 1. After 1, 2 and 5 the next is 6: the gap at 3 and 4
    // is not filled.
    EXPECT_EQ(nextRequestNumber(*session, profile), 1);
    for (qint32 n : {1, 2, 5})
        head(n);
    EXPECT_EQ(nextRequestNumber(*session, profile), 6);
}

TEST_P(RequestsTest, AutomaticFillTakesWhatItsBoxesSay)
{
    struct Case { bool withoutLinear, firstCalvers; const char *tag; QStringList taken; };
    // RS02 was never evaluated, so it needs withoutLinear; RS03 has no first calving in the
    // period, so firstCalvers drops it. RS13 has neither an evaluation nor a calving and appears
    // only where withoutLinear is set and firstCalvers is not.
    const Case cases[] = {
        {false, false, "#B ", {u"RS01"_s, u"RS03"_s, u"RS04"_s}},
        {false, true, "#B1 ", {u"RS01"_s, u"RS04"_s}},
        {true, false, "#A1 ", {u"RS01"_s, u"RS02"_s, u"RS03"_s, u"RS04"_s, u"RS13"_s}},
        {true, true, "#A ", {u"RS01"_s, u"RS02"_s, u"RS04"_s}},
    };
    qint32 number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag);
        EXPECT_EQ(fillTag(selection(c.withoutLinear, c.firstCalvers)), QString::fromLatin1(c.tag));
        // Every case gets a request of its own, and removeFromOthers stays false, so animals
        // already taken by an earlier case remain available to the next one.
        request(++number, c.withoutLinear, c.firstCalvers);
        EXPECT_EQ(lines(number), c.taken);
    }
}

TEST_P(RequestsTest, LineTakesTheAnimalsDataByTheRules)
{
    // A test day is no calving: its calving date 0 is not a last calving.
    datatest::insertRow<krave::Promene>(*session, [&](krave::Promene &p) {
        p.RECID = QStringLiteral("T13");
        p.IDG = QStringLiteral("RS13");
        p.DATUM_L = from + 5;
        p.RBR = 1;
    });
    // This variant takes the most animals, five, and so puts full, partly filled and nearly empty
    // register entries side by side in one request.
    request(1, true, false);
    // IDROO is the office's MATBROJ and IDVLASNIKA the owner's BPG, so lines of owners 0002 and
    // 0005, who have none, leave the latter empty. A missing holding likewise leaves address and
    // town empty instead of dropping the animal.
    EXPECT_EQ(lines(1, QStringLiteral("IDG, IDOOO, IDROO, SH_SLUZBE, IDVLASNIKA, REGISTAR, IDM, OTAC_IME, OKLJUC, IDRASE, "
                                      "HIDADRESA, HIDMESTO, ID4")),
              (QStringList{u"RS01|1234|M1|1|B1|H01 2020 15     |M1|Bik Jedan|55|7|Glavna 1|Bogatić|0001"_s,
                           u"RS02|1234|M1|1|B1|    0 0      |||0|7|||"_s, u"RS03|1234|M1|1||X 77|M3B||0|7|||"_s,
                           u"RS04|1234|M1|1||    0 0      |||0|7|||"_s, u"RS13|1234|M1|1||    0 0      |||0|7|||"_s}));
    // The last calving up to the request date; none at all leaves it empty.
    EXPECT_EQ(lines(1, QStringLiteral("IDG, COALESCE(DATUM_T, -1), CASE WHEN DATUM_T1 IS NULL THEN 1 ELSE 0 END")),
              (QStringList{u"RS01|%1|0"_s.arg(from + 10), u"RS02|%1|0"_s.arg(from + 20), u"RS03|%1|0"_s.arg(to + 1),
                           u"RS04|%1|0"_s.arg(to), u"RS13|-1|1"_s}));
    EXPECT_EQ(owners(1), (QStringList{u"0001|2|0"_s, u"0002|2|0"_s, u"0005|1|0"_s}));
}

TEST_P(RequestsTest, AnimalsOnAnotherRequestAreRemovedOnlyWhenAsked)
{
    request(1, false, true);   // RS01, RS04
    // The fill would take RS01, RS03 and RS04; the first and last are already on request 1, which
    // leaves RS03. Owner 0001 then has no row at all, so the owner rows must be counted after the
    // removal.
    request(2, false, false, true);
    EXPECT_EQ(lines(2), QStringList{u"RS03"_s});
    EXPECT_EQ(owners(2), QStringList{u"0002|1|0"_s});
    request(3, false, false, false);
    EXPECT_EQ(lines(3), (QStringList{u"RS01"_s, u"RS03"_s, u"RS04"_s}));
}

TEST_P(RequestsTest, OneAnimalsLineLandsUnderItsOwnerAndClearsTheDoneMarks)
{
    head(1);
    ASSERT_TRUE(replaceAnimalLine(*session, profile, kOrg, 1, requestDate, u"RS01"_s).ok());
    exec(QStringLiteral("UPDATE {ZAHTEVHBV} SET GOTOV = 1"));
    // Adding RS03 touches owner 0002 only, yet owner 0001's mark is cleared as well, since the
    // owner rows are rebuilt for the whole request. A refresh behaves differently and keeps the
    // marks of unchanged owners.
    const StepResult r = replaceAnimalLine(*session, profile, kOrg, 1, requestDate, u"RS03"_s);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(owners(1), (QStringList{u"0001|1|0"_s, u"0002|1|0"_s}));
    // Replacing it again keeps one line; an empty identifier adds nothing, not
    // even where the register holds an animal stored without one.
    ASSERT_TRUE(replaceAnimalLine(*session, profile, kOrg, 1, requestDate, u"RS03"_s).ok());
    // Without this row the empty identifiers below would find no animal and the test would pass
    // even if they were looked up. The loop tries a null string, an empty one and one of blanks.
    exec(QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA) VALUES ('', '0001', 'HF')"));
    for (const QString &none : {QString(), u""_s, u"   "_s})
        ASSERT_TRUE(replaceAnimalLine(*session, profile, kOrg, 1, requestDate, none).ok());
    // A line made singly follows the fill's rule for the last calving: RS01 shows from + 10, not
    // the calving ten days after the request date.
    EXPECT_EQ(lines(1, QStringLiteral("IDG, DATUM_T")),
              (QStringList{u"RS01|%1"_s.arg(from + 10), u"RS03|%1"_s.arg(to + 1)}));
}

TEST_P(RequestsTest, RefreshMovesLinesAndKeepsTheMarksOfUnchangedOwners)
{
    request(1, true, false);
    // All owners start as done, so the marks at the end tell which ones the refresh treated as
    // changed.
    exec(QStringLiteral("UPDATE {ZAHTEVHBV} SET GOTOV = 1"));
    // RS04 moves from owner 0002 to 0001, making their counts 3 and 1. Both lose their done mark,
    // while 0005, whose single line stays put, keeps it.
    exec(QStringLiteral("UPDATE {GRLA} SET SH_VLASNIKA = '0001' WHERE IDG = 'RS04'"));
    // The new sire must be looked up again: the refreshed line has to show HB1's name and key 55,
    // not just the changed tattoo.
    exec(QStringLiteral("UPDATE {GRLA} SET TETOVIR_GR = 'T3', OTAC = 'HB1' WHERE IDG = 'RS03'"));
    const StepResult r = refreshRequest(*session, profile, 1);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(lines(1, QStringLiteral("IDG, SH_VLASNIKA, TETOVIR_GR, OTAC_IME, OKLJUC")),
              (QStringList{u"RS01|0001||Bik Jedan|55"_s, u"RS02|0001|||0"_s, u"RS03|0002|T3|Bik Jedan|55"_s,
                           u"RS04|0001|||0"_s, u"RS13|0005|||0"_s}));
    EXPECT_EQ(owners(1), (QStringList{u"0001|3|0"_s, u"0002|1|0"_s, u"0005|1|1"_s}));
}

TEST_P(RequestsTest, ClearingEmptiesTheRequestOrOneOwnersLines)
{
    request(1, true, false);
    ASSERT_TRUE(clearOwnerLines(*session, profile, 1, u"0001"_s).ok());
    EXPECT_EQ(lines(1), (QStringList{u"RS03"_s, u"RS04"_s, u"RS13"_s}));
    EXPECT_EQ(owners(1), (QStringList{u"0001|2|0"_s, u"0002|2|0"_s, u"0005|1|0"_s}));   // counts stay
    // Clearing the request must remove owner rows by the request's number, because owner 0001's
    // row no longer has a line that would lead to it.
    ASSERT_TRUE(clearRequest(*session, profile, 1).ok());
    EXPECT_TRUE(lines(1).isEmpty());
    EXPECT_TRUE(owners(1).isEmpty());
}

TEST(RequestCode, IsNumberRequestDayAndClockWithLeadingZeros)
{
    // The organisation code loses its trailing blanks but keeps a leading zero. The request number
    // is padded to five digits and the clock to seven, so 7 becomes 00007 and 1 becomes 0000001.
    EXPECT_EQ(requestCode(u"1234  "_s, 7, 81234, 1), u"1234-00007-81234-0000001"_s);
    EXPECT_EQ(requestCode(u"0812345"_s, 123, 81999, 8640001), u"0812345-00123-81999-8640001"_s);
}

TEST_P(RequestsTest, SendCopiesTheLinesUnderTheirCodeAndASecondSendAddsANewSet)
{
    request(1, false, false);
    // The second argument is the clock value that ends the code. Sends of one request on the same
    // day differ in nothing else, so a test that sends twice must pass different values.
    const RequestOutcome first = send(1, 1);
    ASSERT_EQ(first.status, RequestOutcome::Sent) << first.message.toStdString();
    const QString code1 = u"1234-00001-%1-0000001"_s.arg(requestDate);
    EXPECT_EQ(first.code, code1);
    EXPECT_EQ(first.lines, 3);
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, KOD, REGISTAR, OTAC_IME FROM {HBBROJ} ORDER BY IDG")),
              (QStringList{u"RS01|%1|H01 2020 15     |Bik Jedan"_s.arg(code1), u"RS03|%1|X 77|"_s.arg(code1),
                           u"RS04|%1|    0 0      |"_s.arg(code1)}));
    // The head records what was sent: the code, the day, three animals and their two owners.
    // PREUZET stays 0, as the issued numbers have not been taken over.
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD, DATUMS, UKGRLA, UKVLASNIKA, PREUZET FROM {ZAHTEVHB}")),
              QStringList{u"%1|%2|3|2|0"_s.arg(code1).arg(requestDate)});
    EXPECT_EQ(rows(QStringLiteral("SELECT IDOOO, BROJ, OBRADJEN FROM {HBSTAT}")), QStringList{u"1234|1|0"_s});

    // A repeated send leaves the first three central rows under their old code and adds three
    // under the new one. The request's own lines move to the newest code, and the status row is
    // reused, not doubled.
    const RequestOutcome second = send(1, 200);
    ASSERT_EQ(second.status, RequestOutcome::Sent) << second.message.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT KOD, COUNT(*) FROM {HBBROJ} GROUP BY KOD ORDER BY KOD")),
              (QStringList{code1 + u"|3"_s, second.code + u"|3"_s}));
    EXPECT_EQ(rows(QStringLiteral("SELECT DISTINCT KOD FROM {ZAHTEVHBS}")), QStringList{second.code});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {HBSTAT}")), QStringList{u"1"_s});
}

TEST_P(RequestsTest, AFailureAtAnySendStepChangesNothing)
{
    request(1, false, false);
    ASSERT_EQ(send(1, 1).status, RequestOutcome::Sent);   // a first send: its rows must survive too
    // The helper is given the send as a callable so that it can repeat it with a hook that fails
    // at a chosen step, comparing snapshots around each try. The clock 500 gives these tries a
    // code other than the first send's.
    cattletest::expectEveryFailedSendStepChangesNothing([this](SendHook hook) { return send(1, 500, std::move(hook)); },
                                                        [this] { return snapshot(); });
}

TEST_P(RequestsTest, ASendThatCannotHaveItsTablesWithinASecondChangesNothing)
{
    // SQLite: the write lock is not had within the second; PostgreSQL: the
    // head's row is not. The connection itself would wait ten seconds.
    request(1, false, false);
    ASSERT_EQ(send(1, 1).status, RequestOutcome::Sent);   // the tables exist, a first send's rows must survive
    const QStringList before = snapshot();
    // The elapsed time checked below proves something only if the connection's own wait is far
    // longer than a second; with a short one, both waits would look alike.
    ASSERT_GE(session->settings().busyTimeoutMs, 5000);
    // The lock has to be held by a second session. Its update stays uncommitted until the
    // rollback, so the send meets a table or row that is really occupied.
    auto holder = newSession();
    ASSERT_TRUE(holder->connect());
    ASSERT_TRUE(holder->access<krave::ZAHTEVHB>().open());
    ASSERT_TRUE(holder->begin());
    ASSERT_TRUE(data::exec(*holder, QStringLiteral("UPDATE {ZAHTEVHB} SET OPIS = 'x'")));
    QElapsedTimer clock;
    clock.start();
    const RequestOutcome out = send(1, 500);
    EXPECT_LT(clock.elapsed(), session->settings().busyTimeoutMs);   // its own wait, not the connection's
    // The rollback comes before the snapshot for two reasons: it discards the holder's change to
    // OPIS, and it frees the lock that would otherwise stop the last send as well.
    ASSERT_TRUE(holder->rollback());
    EXPECT_EQ(out.status, RequestOutcome::Failed);
    EXPECT_TRUE(out.message.startsWith(common::requests::sendFailedText() + u"\nTransaction Error - "_s))
        << out.message.toStdString();
    EXPECT_EQ(snapshot(), before);
    // The next send waits as before and goes through.
    EXPECT_EQ(send(1, 900).status, RequestOutcome::Sent);
}

TEST_P(RequestsTest, StatusIsReadBackAndAProcessedRequestIsNotSentAgain)
{
    request(1, false, false);
    // Starting from true makes the check meaningful: checkStatus has to write false itself. Its
    // return value says that the check ran, while found says whether the centre has a status for
    // the request, so a request never sent returns true with found false.
    bool found = true;
    ASSERT_TRUE(checkStatus(*session, profile, kOrg, 1, &found));
    EXPECT_FALSE(found);   // never sent
    EXPECT_EQ(rows(QStringLiteral("SELECT OBRADJEN FROM {ZAHTEVHB}")), QStringList{u"0"_s});

    const RequestOutcome sent = send(1, 1);
    ASSERT_EQ(sent.status, RequestOutcome::Sent);
    processAtCentre(1, sent.code, {});
    ASSERT_TRUE(checkStatus(*session, profile, kOrg, 1, &found));
    EXPECT_TRUE(found);
    EXPECT_EQ(rows(QStringLiteral("SELECT OBRADJEN FROM {ZAHTEVHB}")), QStringList{u"1"_s});

    const QStringList before = snapshot();
    // The refusal rests on the processed mark that checkStatus has just stored. It has its own
    // outcome, distinct from Failed, and must leave every row as it was.
    EXPECT_EQ(send(1, 900).status, RequestOutcome::Processed);
    EXPECT_EQ(snapshot(), before);
}

TEST_P(RequestsTest, TakeOverWritesOnlyIssuedNumbersAndMarksTheSupplementWhenAsked)
{
    request(1, true, false);   // RS01, RS02, RS03, RS04, RS13
    const RequestOutcome sent = send(1, 1);
    ASSERT_EQ(sent.status, RequestOutcome::Sent);
    // RS04 receives a number of its own after the send, so the take-over finds it already numbered
    // and must not replace STARI with HB104.
    exec(QStringLiteral("UPDATE {GRLA} SET HB = 'STARI' WHERE IDG = 'RS04'"));
    // Of the four rows only RS01's is a usable issue: RS02 has the section "-", RS03 is rejected
    // by its flag although it has a number, and RS04 is already numbered. RS13 gets no answer at
    // all.
    processAtCentre(1, sent.code,
                    {{u"RS01"_s, u"HB100"_s, u"A"_s, u"0"_s}, {u"RS02"_s, u"HB102"_s, u"-"_s, u"0"_s},
                     {u"RS03"_s, u"HB103"_s, u"A"_s, u"1"_s}, {u"RS04"_s, u"HB104"_s, u"A"_s, u"0"_s}});
    const QString animals = QStringLiteral("SELECT IDG, HB, DEOGME, FLAG3 FROM {GRLA} WHERE IDG IN "
                                           "('RS01', 'RS02', 'RS03', 'RS04', 'RS13') ORDER BY IDG");
    const QStringList untouched{u"RS02|||0"_s, u"RS03|||0"_s, u"RS04|STARI||0"_s, u"RS13|||0"_s};

    // A code that matches no central row is not an error: the step succeeds with 0 rows, so
    // callers must look at the row count to know whether anything was taken over.
    StepResult r = takeOverNumbers(*session, profile, kOrg, 1, u"another code"_s, false);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.rows, 0);

    r = takeOverNumbers(*session, profile, kOrg, 1, sent.code, false);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(rows(animals), QStringList{u"RS01|HB100|A|0"_s} + untouched);

    // An animal that has a number is passed over, so RS01's must be emptied before the second
    // take-over can write it again, this time with FLAG3 set to 1.
    exec(QStringLiteral("UPDATE {GRLA} SET HB = '', DEOGME = '' WHERE IDG = 'RS01'"));
    r = takeOverNumbers(*session, profile, kOrg, 1, sent.code, true);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(r.tag, u" #ax "_s);
    EXPECT_EQ(rows(animals), QStringList{u"RS01|HB100|A|1"_s} + untouched);
}
