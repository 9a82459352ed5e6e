// Ovce's herd-book request on every engine: the next number, the regular and
// the special fill with their rules (a ram that never sired, the first-lambing
// switch, a reversed period, an inactive owner, a missing place or office, a
// parent's number found by identifier under another owner), the sheep that
// stand on another request, one owner's fill (the only one that looks a sire
// up by its tattoo among the owner's sheep), the send of the lines under
// the request's number in one transaction; the refresh and the fetch of the
// numbers the registry issued, the parts written from the numbers, and the
// printed request.

#include "families/flock/requests/flockperiod.h"
#include "ovce/herdbook/requesttraits.h"
#include "ovce/herdbook/ovcerequestprofile.h"

#include "ovce_dict/tables/HBBROJ.h"
#include "ovce_dict/tables/HBSTAT.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/OVCEGOO.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"
#include "ovce_dict/tables/ZAHTEVHB.h"
#include "ovce_dict/tables/ZAHTEVHBS.h"
#include "ovce_dict/tables/ZAHTEVHBV.h"

#include "common/requests/centralexchange.h"
#include "ovce/dictionary/tests/ovceenginetest.h"
#include "families/flock/tests/requests/flockpdfinfo.h"
#include "families/flock/tests/requests/flockrequestfixture.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/pagecheck.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/report/tests/support/checkedpages.h"
#include "reportgolden.h"

#include <QtCore/QRegularExpression>

using namespace Qt::StringLiterals;
using namespace ovce;
using namespace ovce::herdbook;
namespace rq = common::requests;

namespace {

// The organisation every send and fetch is made for; the tests expect it back as IDOOO in both
// HBBROJ and HBSTAT.
const QString kOrg = u"1234567890"_s;

// Tells the shared flock fixture which engine base, animal table and registry table to work with.
// The OVCEGOO alias names its type with the namespace because it bears the same name.
struct RequestTables
{
    using Engine = ovcetest::EngineTest;
    using Animal = Ovce;
    using OVCEGOO = ovce::OVCEGOO;
};

// Seeds one small register in which each sheep breaks or meets a single rule of the fill, so that
// a wrong rule shows as one identifier too many or too few. The tests change single columns of it
// by SQL before they fill, send or print.
class HerdBookRequests : public flockrequesttest::RequestFixture<RequestTables>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from the base, so it has to be
        // asked for here before the session is used.
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        // MATBROJ is what a sent line must carry as IDROO: a sheep of office 1 goes out with
        // ROO-SJ.
        for (auto [code, reg] : {std::pair{1, "ROO-SJ"}, std::pair{2, "ROO-PI"}})
            datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) { r.SH_SLUZBE = qint16(code); r.MATBROJ = QString::fromLatin1(reg); });
        // Place 30 points at office 9, which is not inserted above; its owner 0004 stands for a
        // missing office. Place 99 of owner 0005 is not inserted at all.
        for (auto [code, office] : {std::pair{"12", 1}, std::pair{"20", 2}, std::pair{"30", 9}})
            datatest::insertRow<MESTA>(s, [&](MESTA &r) { r.SH_MESTA = QString::fromLatin1(code); r.SH_SLUZBE = qint16(office); });
        // An owner's office is not stored with the owner but reached through the place: 0001 is in
        // place 12 and so in office 1, 0003 in place 20 and so in office 2.
        struct Owner { const char *code, *name, *place; int inactive; };
        for (const Owner o : {Owner{"0001", "Ilić Jovan", "12", 0}, Owner{"0002", "Rakić Ana", "12", 1},
                              Owner{"0003", "Babić Boris", "20", 0}, Owner{"0004", "Bez Službe", "30", 0},
                              Owner{"0005", "Bez Mesta", "99", 0}})
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(o.code);
                r.IME = QString::fromUtf8(o.name);
                r.SH_MESTA = QString::fromLatin1(o.place);
                r.NEAKTIVAN = quint8(o.inactive);
                r.BPG = u"BPG"_s + r.SH_VLASNIKA;
            });
        // The only breed in the code list. Its IDRASE 7 is expected in the sent rows, and a line
        // of a breed that is not listed here stays out of the send.
        datatest::insertRow<Rase>(s, [](Rase &r) { r.RASA = u"PRAMENKA"_s; r.IDRASE = 7; });
        // The last four numbers are switches written to the row below; `special` is the mark the
        // special fill looks for, and `sire` the identifier of another sheep of this list.
        struct Sheep { const char *acs, *owner, *sex, *hb; int culled, excluded, yearling, special; const char *sire; };
        const Sheep flock[] = {
            {"E1", "0001", "Ž", "", 0, 0, 0, 0, "S1"},   // first lambing in the period; sire found by identifier
            {"E2", "0001", "Ž", "", 0, 0, 0, 0, ""},     // never lambed
            {"E3", "0001", "Ž", "", 0, 0, 0, 0, ""},     // first lambing before the period
            {"R1", "0001", "M", "", 0, 0, 0, 0, ""},     // sired a lamb
            {"R2", "0001", "M", "", 0, 0, 0, 0, ""},     // never a sire
            {"H1", "0001", "Ž", "HB9", 0, 0, 0, 1, ""},  // has a number, marked
            {"X1", "0001", "Ž", "", 0, 1, 0, 1, ""},     // excluded from requests, marked
            {"C1", "0001", "Ž", "", 1, 0, 0, 1, ""},     // culled, marked
            {"Y1", "0001", "Ž", "", 0, 0, 1, 0, ""},     // a yearling
            {"I1", "0002", "Ž", "", 0, 0, 0, 1, ""},     // inactive owner
            {"O1", "0003", "Ž", "", 0, 0, 0, 0, ""},     // the other office
            {"M1", "0004", "Ž", "", 0, 0, 0, 1, ""},     // the place's office is missing
            {"M2", "0005", "Ž", "", 0, 0, 0, 1, ""},     // the place is missing
            {"S1", "0003", "M", "555", 0, 0, 0, 0, ""},  // E1's sire under another owner
        };
        for (const Sheep &x : flock)
            datatest::insertRow<Ovce>(s, [&](Ovce &r) {
                r.ACS = QString::fromLatin1(x.acs);
                // Tattoos are made from the identifier, E1 giving T-E1, so a printed or copied
                // tattoo can be traced back to its sheep.
                r.TETOVIR = u"T-"_s + r.ACS;
                r.SH_VLASNIKA = QString::fromLatin1(x.owner);
                r.POL = QString::fromUtf8(x.sex);
                r.RASA = u"PRAMENKA"_s;
                r.HB = QString::fromLatin1(x.hb);
                // Only a sheep with a number gets a part. S1 therefore has 555 and B, which E1's
                // line must show as the number and part of its sire.
                r.DEO = r.HB.isEmpty() ? QString() : u"B"_s;
                // Any day other than 0 here means the sheep has left the flock; C1 is the only one
                // with such a day.
                r.DATUMIZL = x.culled ? core::dayNumber(2024, 5, 1) : 0;
                r.IZBACISAHBSPISKA = quint8(x.excluded);
                r.SILJEZE = quint8(x.yearling);
                r.FLAG2 = quint8(x.special);
                r.O_ID = QString::fromLatin1(x.sire);
                // The sire's tattoo is filled together with the identifier, so E1 names S1 both
                // ways. S1 belongs to owner 0003, so a search among the sheep of owner 0001 cannot
                // find it.
                r.TETOVIR_O = r.O_ID.isEmpty() ? QString() : u"T-"_s + r.O_ID;
                r.DATUM = core::dayNumber(2022, 3, 1);
            });
        int n = 0;
        // E3 lambs twice, on 1 February 2024 and 1 April 2025. The later day lies in the year 2025
        // the tests ask for, but the first does not, which separates "lambed in the period" from
        // "first lambed in the period". The 2024 lambing also makes R1 a sire.
        for (auto [dam, sire, day] : {std::tuple{"E1", "", core::dayNumber(2025, 3, 1)},
                                      std::tuple{"E3", "R1", core::dayNumber(2024, 2, 1)},
                                      std::tuple{"E3", "", core::dayNumber(2025, 4, 1)}})
            datatest::insertRow<PJAG>(s, [&](PJAG &r) {
                r.RECNO = QString::number(++n);
                r.IDM = QString::fromLatin1(dam);
                r.IDO = QString::fromLatin1(sire);
                r.DATUM = day;
            });
        // Request 1 is a regular one and request 2 a special one, and the highest number is
        // therefore 2. Neither has lines until a test fills it.
        for (int number : {1, 2})
            datatest::insertRow<ZAHTEVHB>(s, [&](ZAHTEVHB &r) {
                r.BROJ = number;
                r.VRSTA = number == 1 ? u"Redovan"_s : u"Poseban"_s;
            });
    }

    // The defaults ask for the calendar year 2025, every office (-1) and every owner (an empty
    // code), so a test names only what it varies.
    rq::Selection selection(bool firstLambing, int office = -1, qint32 from = core::dayNumber(2025, 1, 1),
                            qint32 to = core::dayNumber(2025, 12, 31), const QString &owner = QString())
    {
        return {.service = office, .breed = QString(), .withoutLinear = true, .firstCalversOnly = firstLambing,
                .from = from, .to = to, .owner = owner};
    }
    // Fills the request and reports a failed step with its message. The expectation does not end
    // the test, so callers whose later checks need the lines assert on the returned result as
    // well.
    rq::StepResult fill(int number, RequestKind kind, const rq::Selection &sel, bool remove = false)
    {
        // The profile is told whether one owner is filled from the same selection that is passed
        // on, so the two cannot disagree. That flag decides how a sire is looked up.
        rq::StepResult r = rq::fillRequestLines(*session, requestProfile(session->dialect(), kind, !sel.owner.isEmpty()),
                                                QString(), number, sel, remove);
        EXPECT_TRUE(r.ok()) << r.message().toStdString();
        return r;
    }
};

// Runs each test of the suite once for every engine in HB_ENGINES; the register is seeded afresh
// by SetUp for each run.
INSTANTIATE_TEST_SUITE_P(Engines, HerdBookRequests, HB_ENGINES);

// With requests 1 and 2 present the next is 3; with the table empty the missing maximum must count
// as 0 and give 1.
TEST_P(HerdBookRequests, TheNextNumberIsTheHighestPlusOne)
{
    const rq::RequestProfile p = requestProfile(session->dialect(), RequestKind::Regular);
    EXPECT_EQ(rq::nextRequestNumber(*session, p), 3);
    exec(u"DELETE FROM {ZAHTEVHB}"_s);
    EXPECT_EQ(rq::nextRequestNumber(*session, p), 1);
}

// Runs one seeded flock through five selections and checks the lines, the owner rows and the
// totals in the request's head together, since a fill writes all three.
TEST_P(HerdBookRequests, EachFillTakesTheSheepOfItsRules)
{
    struct Case { const char *what; RequestKind kind; rq::Selection sel; QString lines; QStringList owners; };
    // The regular fill leaves out R2, which never sired, and the numbered, excluded, culled and
    // yearling sheep. With the first-lambing switch E2, E3 and O1 go too, while R1 stays because
    // the switch concerns ewes only. The special fill takes H1 and X1 in spite of the number and
    // the exclusion, but not C1, I1, M1 or M2.
    const Case cases[] = {
        {"regular, whole organisation", RequestKind::Regular, selection(false), u"E1 E2 E3 O1 R1"_s,
         {u"0001|4|0"_s, u"0003|1|0"_s}},
        {"first lambings in the period only", RequestKind::Regular, selection(true), u"E1 R1"_s, {u"0001|2|0"_s}},
        {"one regional office", RequestKind::Regular, selection(false, 1), u"E1 E2 E3 R1"_s, {u"0001|4|0"_s}},
        {"a reversed period", RequestKind::Regular,
         selection(false, -1, core::dayNumber(2025, 12, 31), core::dayNumber(2025, 1, 1)), QString(), {}},
        {"special: the marked sheep", RequestKind::Special, selection(false), u"H1 X1"_s, {u"0001|2|0"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // All cases fill request 1, so nothing of the case before may be left when the next one is
        // counted.
        clear();
        const rq::StepResult r = fill(1, c.kind, c.sel);
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
        // The number of sheep is the spaces plus one: "E1 E2 E3 O1 R1" has four spaces and gives
        // 5. An empty list is handled apart, as it would otherwise give 1.
        EXPECT_EQ(r.rows, int(c.lines.isEmpty() ? 0 : c.lines.count(u' ') + 1));
        EXPECT_EQ(lines(1), c.lines);
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA, GOTOV FROM {ZAHTEVHBV} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s), c.owners);
        // The head's totals are worked out from the expected owner rows: "0001|4|0" and "0003|1|0"
        // give 4 + 1, so the head must read 2|5.
        int sheep = 0;
        for (const QString &o : c.owners)
            sheep += o.section(u'|', 1, 1).toInt();
        // COALESCE lets a total that is null pass as 0, which the reversed period, with no owner
        // and no sheep, may leave.
        EXPECT_EQ(rows(u"SELECT UKVLASNIKA, COALESCE(UKGRLA, 0) FROM {ZAHTEVHB} WHERE BROJ = 1"_s),
                  QStringList{u"%1|%2"_s.arg(c.owners.size()).arg(sheep)});
    }
}

TEST_P(HerdBookRequests, ALineCarriesTheSheepItsOwnerAndItsParents)
{
    // Set before the fill, because the line takes its REGISTAR from the sheep at that moment.
    exec(u"UPDATE {Ovce} SET BROJ_REGISTRA = 12 WHERE ACS = 'E2'"_s);
    // E1's line needs four other rows: the owner, the owner's place for office 1, and S1 for 555,
    // B and T-S1. No dam is recorded for E1, so M_HB stays empty.
    ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false)).ok());
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, VLASNIK, SH_SLUZBE, RASA, TETOVIR, POL, O_HB, O_DEO, O_TETOVIR, M_HB "
                   "FROM {ZAHTEVHBS} WHERE ID = 'E1'"_s),
              QStringList{u"0001|Ilić Jovan|1|PRAMENKA|T-E1|Ž|555|B|T-S1|"_s});
    // The register number in digits, 0 for a sheep without one.
    EXPECT_EQ(rows(u"SELECT ID, REGISTAR FROM {ZAHTEVHBS} WHERE ID IN ('E1', 'E2') ORDER BY ID"_s),
              (QStringList{u"E1|0"_s, u"E2|12"_s}));
}

// The special fill picks H1 and X1 for either request, so the second fill meets both on request 2.
// Without `remove` they stand on both requests; with it they are taken from request 1, the one
// being filled.
TEST_P(HerdBookRequests, SheepOnAnotherRequestLeaveOnlyWhenAsked)
{
    ASSERT_TRUE(fill(2, RequestKind::Special, selection(false)).ok());   // H1 and X1 on request 2
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        // Only request 1 is emptied between the passes. Request 2 has to keep its lines, or there
        // would be no other request to find the sheep on.
        exec(u"DELETE FROM {ZAHTEVHBS} WHERE BROJ = 1"_s);
        exec(u"DELETE FROM {ZAHTEVHBV} WHERE BROJ = 1"_s);
        ASSERT_TRUE(fill(1, RequestKind::Special, selection(false), remove).ok());
        EXPECT_EQ(lines(1), remove ? QString() : u"H1 X1"_s);
        EXPECT_EQ(lines(2), u"H1 X1"_s);
    }
}

// Two owners are filled one after the other into the same request, so the second fill must leave
// the first owner's lines and count alone.
TEST_P(HerdBookRequests, OneOwnersFillCountsOnlyThatOwner)
{
    // Each owner row starts with a count of 9, which no fill of this flock can give. A 9 that is
    // still there afterwards shows a row that was not touched.
    for (const char *owner : {"0001", "0002", "0003"})
        datatest::insertRow<ZAHTEVHBV>(*session, [&](ZAHTEVHBV &r) {
            r.BROJ = 1;
            r.SH_VLASNIKA = QString::fromLatin1(owner);
            r.UKGRLA = 9;
        });
    ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false, -1, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31), u"0001"_s)).ok());
    ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false, -1, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31), u"0002"_s)).ok());
    EXPECT_EQ(lines(1), u"E1 E2 E3 R1"_s);
    // The inactive owner keeps its line without sheep; the owner not filled keeps its own.
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, COALESCE(UKGRLA, -1) FROM {ZAHTEVHBV} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|4"_s, u"0002|0"_s, u"0003|9"_s}));
}

// A sire without a number on the sheep's record: one owner's fill takes the
// owner's sheep of the sire's tattoo first, the fill of the organisation (and
// of an office) the sire by its identifier alone.
TEST_P(HerdBookRequests, OnlyOneOwnersFillLooksTheSireUpByTattoo)
{
    // P1 is the sheep a search by tattoo finds and P2 the one found by identifier. Their numbers
    // and parts differ, 777 with A and 888 with B, so the line shows which way was taken.
    for (auto [acs, owner, tattoo, hb] : {std::tuple{"P1", "0001", "T-P", "777"}, std::tuple{"P2", "0003", "T-Q", "888"},
                                          std::tuple{"K1", "0001", "T-K1", ""}})
        datatest::insertRow<Ovce>(*session, [&](Ovce &r) {
            r.ACS = QString::fromLatin1(acs);
            r.SH_VLASNIKA = QString::fromLatin1(owner);
            r.TETOVIR = QString::fromLatin1(tattoo);
            // P1 and P2 are entered as ewes although K1 names them as its sire; the expected
            // results show that neither way of looking up asks for the sex.
            r.POL = u"Ž"_s;
            r.RASA = u"PRAMENKA"_s;
            r.HB = QString::fromLatin1(hb);
            r.DEO = r.HB.isEmpty() ? QString() : r.HB == u"777"_s ? u"A"_s : u"B"_s;
            r.DATUM = core::dayNumber(2022, 3, 1);
            // K1's two references disagree on purpose. With both naming the same sheep the two
            // kinds of fill would give equal lines.
            if (r.ACS == u"K1"_s) {
                r.TETOVIR_O = u"T-P"_s;   // the owner's P1 by tattoo
                r.O_ID = u"P2"_s;         // another sheep by identifier
            }
        });
    // An empty owner fills the whole organisation and must end at P2; owner 0001 must end at P1,
    // which is that owner's own sheep.
    const struct
    {
        const char *owner, *sire;
    } cases[] = {{"", "888|B"}, {"0001", "777|A"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.owner);
        // Both cases fill request 1, and the check reads K1's line without asking for the request
        // number, so the earlier line has to be gone.
        exec(u"DELETE FROM {ZAHTEVHBS}"_s);
        exec(u"DELETE FROM {ZAHTEVHBV}"_s);
        ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false, -1, core::dayNumber(2025, 1, 1),
                                                            core::dayNumber(2025, 12, 31), QString::fromLatin1(c.owner)))
                        .ok());
        EXPECT_EQ(rows(u"SELECT O_HB, O_DEO FROM {ZAHTEVHBS} WHERE ID = 'K1'"_s), QStringList{QString::fromLatin1(c.sire)});
    }
}

// Checks a send from three sides: a failure at any step leaves the old state, a full send replaces
// the central rows, and a processed request is refused.
TEST_P(HerdBookRequests, TheSendReplacesTheCentralRowsInOneTransaction)
{
    // Office 1 alone gives E1, E2, E3 and R1. With E3 given an unknown breed, three of the four
    // lines can be sent.
    ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false, 1)).ok());
    // A line whose breed the code list lacks is counted and not sent.
    exec(u"UPDATE {ZAHTEVHBS} SET RASA = 'NEPOZNATA' WHERE ID = 'E3'"_s);
    const rq::RequestProfile p = requestProfile(session->dialect(), RequestKind::Regular);
    EXPECT_EQ(rq::linesLeftOut(*session, p, 1), QStringList{u"E3"_s});
    // An earlier send's row that is no longer on the request.
    exec(u"INSERT INTO {HBBROJ} (BROJ, ID, IDOOO, SH_VLASNIKA) VALUES (1, 'OLD', :o, '0001')"_s, {{u"o"_s, kOrg}});
    const qint32 day = core::dayNumber(2025, 8, 1);
    // Each step of the send is made to fail once, the commit included. The state before is the
    // same for all six, which holds only if every failure undoes the steps that ran before it.
    for (const rq::SendStep failing : {rq::SendStep::StatusRow, rq::SendStep::ClearCentral, rq::SendStep::CentralLines,
                                       rq::SendStep::StatusDate, rq::SendStep::Head, rq::SendStep::Commit}) {
        SCOPED_TRACE(int(failing));
        // The hook is asked at each step and answers with an error at the chosen one only, so the
        // steps before it really write to the database.
        const rq::SendOutcome out = rq::sendByNumber(*session, p, 1, {kOrg, day, 0, [failing](rq::SendStep s) -> data::Result {
            return s == failing ? data::Result(data::Error(data::BackEndError, u"stop"_s)) : data::Result();
        }});
        EXPECT_EQ(out.status, rq::SendOutcome::Failed);
        // The message is the general text of a failed send followed by the error of the step, so
        // the cause reaches the user.
        EXPECT_EQ(out.message, rq::sendFailedText() + u"\nTransaction Error - 90 # stop"_s);
        // OLD stands for rows of an earlier send. Finding it alone shows both that its deletion
        // was undone and that no new line was kept.
        EXPECT_EQ(rows(u"SELECT ID FROM {HBBROJ}"_s), QStringList{u"OLD"_s});
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HBSTAT}"_s), QStringList{u"0"_s});
        // The sending day is part of the same transaction; a request marked as sent without its
        // central rows would mislead the next user.
        EXPECT_EQ(rows(u"SELECT DATUMS FROM {ZAHTEVHB} WHERE BROJ = 1"_s), QStringList{u"0"_s});
    }
    // The same request is sent with no hook after six failures, so this also shows that a failed
    // attempt leaves nothing that blocks the next.
    const rq::SendOutcome sent = rq::sendByNumber(*session, p, 1, {kOrg, day, 0, {}});
    ASSERT_EQ(sent.status, rq::SendOutcome::Sent) << sent.message.toStdString();
    EXPECT_EQ(sent.lines, 3);
    // OLD is gone and E3 is absent. The codes come from other tables than the line: ROO-SJ from
    // the office, BPG0001 from the owner and 7 from the breed. The number is empty and the refusal
    // 0, as the registry has not answered yet.
    EXPECT_EQ(rows(u"SELECT ID, SH_VLASNIKA, VLASNIK, SH_SLUZBE, RASA, TETOVIR, O_HB, O_DEO, KLJUC, IDOOO, IDROO, "
                   "IDVLASNIKA, IDRASE, ODBIJEN, HB FROM {HBBROJ} ORDER BY ID"_s),
              (QStringList{u"E1|0001|Ilić Jovan|1|PRAMENKA|T-E1|555|B|0|1234567890|ROO-SJ|BPG0001|7|0|"_s,
                           u"E2|0001|Ilić Jovan|1|PRAMENKA|T-E2|||0|1234567890|ROO-SJ|BPG0001|7|0|"_s,
                           u"R1|0001|Ilić Jovan|1|PRAMENKA|T-R1|||0|1234567890|ROO-SJ|BPG0001|7|0|"_s}));
    // A fresh send opens the status row with OBRADJEN 0; the value 1 set further down is what bars
    // another send.
    EXPECT_EQ(rows(u"SELECT IDOOO, BROJ, OBRADJEN FROM {HBSTAT}"_s), QStringList{u"1234567890|1|0"_s});
    EXPECT_EQ(rows(u"SELECT DATUMS, PREUZET FROM {ZAHTEVHB} WHERE BROJ = 1"_s), QStringList{u"%1|0"_s.arg(day)});

    // A request the main organisation has processed is not sent again.
    exec(u"UPDATE {HBSTAT} SET OBRADJEN = 1"_s);
    // A line is taken off first, so that a send that went through would leave fewer than three
    // central rows. The count of 3 then proves that the rows were not rewritten.
    exec(u"DELETE FROM {ZAHTEVHBS} WHERE ID = 'E1'"_s);
    EXPECT_EQ(rq::sendByNumber(*session, p, 1, {kOrg, day + 1, 0, {}}).status, rq::SendOutcome::Processed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HBBROJ}"_s), QStringList{u"3"_s});
}

// Starts from a request that is filled and sent, with registry rows waiting, so its tests deal
// only with bringing the issued numbers back.
class HerdBookNumbers : public HerdBookRequests
{
protected:
    void SetUp() override
    {
        HerdBookRequests::SetUp();
        // Asked again because the return in the parent's SetUp ends only that function, and the
        // fill below needs the seeded register.
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false, 1)).ok());   // E1 E2 E3 R1
        // Mixes empty and filled fields to see which ones a fetch may write: KLJUC, MKLJUC and
        // ODEO are open, while OKLJUC 77 and MDEO A must survive.
        exec(u"UPDATE {Ovce} SET KLJUC = 0, MKLJUC = 0, OKLJUC = 77, ODEO = '', MDEO = 'A'"_s);
        // The lines offer both parents' parts. The sire's B may go into the empty ODEO, but the
        // dam's C must not replace the A already there.
        exec(u"UPDATE {ZAHTEVHBS} SET O_DEO = 'B', M_DEO = 'C'"_s);
        // The identifier is changed in the line and in the register alike, since the fetch finds
        // the sheep by the line's identifier. It has to happen before the send, which copies the
        // identifier into HBBROJ.
        exec(u"UPDATE {ZAHTEVHBS} SET ID = 'RS-Č-1' WHERE ID = 'E1'"_s);
        exec(u"UPDATE {Ovce} SET ACS = 'RS-Č-1' WHERE ACS = 'E1'"_s);
        exec(u"UPDATE {ZAHTEVHBS} SET ID = 'RSA12345' WHERE ID = 'E2'"_s);
        exec(u"UPDATE {Ovce} SET ACS = 'RSA12345' WHERE ACS = 'E2'"_s);
        // Sent on day 100, earlier than the fetch days 200, 201 and 300 used below, so the two
        // kinds of day cannot be mistaken for each other.
        const rq::SendOutcome sent = rq::sendByNumber(*session, profile(), 1, {kOrg, 100, 0, {}});
        ASSERT_EQ(sent.status, rq::SendOutcome::Sent) << sent.message.toStdString();
        // E1's ear tag differs in case and in "Č"; E2 is found by its identifier from the
        // fourth character; R1 is refused; E3 is not in the registry.
        registryEntries({{501, "rs-č-1", "", 1234, "B ", ""}, {502, "X", "12345", 0, "", ""}, {503, "R1", "", 0, "", "nije za upis"}});
    }
    // The whole organisation's regular profile, the one request 1 was filled and sent with.
    rq::RequestProfile profile() const { return requestProfile(session->dialect(), RequestKind::Regular); }
    QStringList central()
    {
        // The three keys follow the number and part in the order KLJUC, OKLJUC, MKLJUC; the
        // refusal and its note close the row.
        return rows(u"SELECT ID, HB, DEO, KLJUC, OKLJUC, MKLJUC, ODBIJEN, NAPOMENA FROM {HBBROJ} ORDER BY ID"_s);
    }
};

// A derived fixture is a suite of its own to the test library, so the engines have to be named
// again for its tests to run.
INSTANTIATE_TEST_SUITE_P(Engines, HerdBookNumbers, HB_ENGINES);

TEST_P(HerdBookNumbers, TheRefreshTakesTheNumbersByEarTagAndMarksTheRequestProcessed)
{
    // The refresh matches by ear tag only; a registry row without a number gives "0".
    exec(u"UPDATE {OVCEGOO} SET USNAMARKICA = 'RSA12345' WHERE GRLO = 502"_s);
    // The result is empty although E3 has no registry row, so a sheep that is not found is not
    // reported here; the fetch, in contrast, lists it.
    EXPECT_TRUE(flock::requests::refreshFromRegistry(*session, profile(), registryProfile(), kOrg, 1).isEmpty());
    // "B " from the registry arrives as B, without its blank. E3 keeps an empty number because no
    // row matched it, which differs from the 0 of R1 and RSA12345, whose rows matched but held no
    // number.
    EXPECT_EQ(rows(u"SELECT ID, HB, DEO FROM {HBBROJ} ORDER BY ID"_s),
              (QStringList{u"E3||"_s, u"R1|0|"_s, u"RS-Č-1|1234|B"_s, u"RSA12345|0|"_s}));
    // The refresh marks the request as processed in the status row and in the head; request 2 must
    // keep its 0, so the update is bound to the request number.
    EXPECT_EQ(rows(u"SELECT OBRADJEN FROM {HBSTAT}"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT BROJ, OBRADJEN FROM {ZAHTEVHB} ORDER BY BROJ"_s), (QStringList{u"1|1"_s, u"2|0"_s}));
}

// Runs the fetch in all four combinations of a refused sheep with or without a number and of the
// supplement, comparing the central rows and the register after each.
TEST_P(HerdBookNumbers, TheFetchWritesTheNumbersRefusalsAndKeysIntoTheSheep)
{
    // R1 is refused; its central row without a number leaves the sheep as it
    // is, one that still carries a number takes it off the lists and numbers it.
    for (const bool refusedCarriesNumber : {false, true})
        for (const bool supplement : {false, true}) {
            SCOPED_TRACE(testing::Message() << "supplement " << supplement << ", refused with a number "
                                            << refusedCarriesNumber);
            // Puts back what a fetch may have written, so every pass starts alike. OKLJUC and MDEO
            // are not reset, as the fetch must leave them unchanged, and the marked sheep are left
            // out because they are not on this request.
            exec(u"UPDATE {Ovce} SET HB = '', DEO = '', FLAG1 = 0, IZBACISAHBSPISKA = 0, KLJUC = 0, MKLJUC = 0, "
                 "ODEO = '' WHERE SH_VLASNIKA = '0001' AND FLAG2 = 0"_s);
            // Cleared so that the 1 checked at the end of the pass was written by this fetch and
            // not by the one before.
            exec(u"UPDATE {ZAHTEVHB} SET PREUZET = 0"_s);
            // The number is put into R1's central row by hand, since its registry row has none.
            // This gives the case of a refusal that still carries a number.
            exec(u"UPDATE {HBBROJ} SET HB = :hb WHERE ID = 'R1'"_s,
                 {{u"hb"_s, refusedCarriesNumber ? u"777"_s : QString()}});
            const flock::requests::FetchOutcome out =
                flock::requests::fetchNumbers(*session, profile(), registryProfile(), kOrg, 1, 200, supplement);
            ASSERT_TRUE(out.result.ok()) << out.result.message().toStdString();
            // E3 is the only line without a registry row. RSA12345 is not listed, because its row
            // is found through 12345, the identifier from the fourth character on.
            EXPECT_EQ(out.notFound, QStringList{u"E3"_s});
            // RS-Č-1 is numbered in every pass and R1 only when it has 777. RSA12345 is found but
            // has no number, so it counts neither as numbered nor as refused.
            EXPECT_EQ(out.numbered, refusedCarriesNumber ? 2 : 1);
            EXPECT_EQ(out.refused, refusedCarriesNumber ? 1 : 0);
            // Every matched row takes its keys, even one without a number, and R1 its refusal and
            // note. RSA12345's number stays empty here, where the refresh would have written 0.
            EXPECT_EQ(central(), (QStringList{u"E3|||0|0|0|0|"_s,
                                              u"R1|%1||503|1503|2503|1|nije za upis"_s.arg(refusedCarriesNumber ? u"777"_s : QString()),
                                              u"RS-Č-1|1234|B|501|1501|2501|0|"_s, u"RSA12345|||502|1502|2502|0|"_s}));
            // FLAG1 followed by the exclusion: the supplement marks each sheep it numbers, an
            // ordinary fetch leaves the mark at 0.
            const QString mark = supplement ? u"1|0"_s : u"0|0"_s;
            // Keys reach the register only along with a number, so RSA12345 keeps 0 though its
            // central row has 502. R1 with 777 is excluded by an ordinary fetch and marked instead
            // by a supplement. The 77 and the dam's A stay in every pass.
            EXPECT_EQ(rows(u"SELECT ACS, HB, DEO, KLJUC, OKLJUC, MKLJUC, ODEO, MDEO, FLAG1, IZBACISAHBSPISKA FROM {Ovce} "
                           "WHERE ACS IN ('RS-Č-1', 'RSA12345', 'R1') ORDER BY ACS"_s),
                      (QStringList{refusedCarriesNumber ? u"R1|777||503|77|2503|B|A|"_s + (supplement ? u"1|0"_s : u"0|1"_s)
                                                        : u"R1|||0|77|0||A|0|0"_s,
                                   u"RS-Č-1|1234|B|501|77|2501|B|A|"_s + mark, u"RSA12345|||0|77|0||A|0|0"_s}));
            EXPECT_EQ(rows(u"SELECT PREUZET, DATUMP FROM {ZAHTEVHB} WHERE BROJ = 1"_s), QStringList{u"1|200"_s});
        }
    // A sheep that has its number keeps it.
    exec(u"UPDATE {Ovce} SET HB = 'STARI' WHERE ACS = 'RS-Č-1'"_s);
    // The central row still holds 1234, so the fetch has a number to offer and must not put it
    // over the one already in the register. The request was fetched before, and fetching it again
    // still succeeds.
    ASSERT_TRUE(flock::requests::fetchNumbers(*session, profile(), registryProfile(), kOrg, 1, 300, false).result.ok());
    EXPECT_EQ(rows(u"SELECT HB FROM {Ovce} WHERE ACS = 'RS-Č-1'"_s), QStringList{u"STARI"_s});
}

// Breaks the fetch in the middle and then runs it properly, to show that a failure neither loses
// numbers nor leaves the request looking fetched.
TEST_P(HerdBookNumbers, AFailingSheepWriteLeavesTheRequestUnfetchedAndARerunCompletesIt)
{
    // A sheep write that fails (a column the register lacks) rolls the whole fetch back.
    exec(u"UPDATE {ZAHTEVHB} SET PREUZET = 0, DATUMP = 0"_s);
    flock::requests::RegistryProfile broken = registryProfile();
    // The column name is plain text in the profile, so only the database can refuse it, when the
    // statement on the sheep runs. A copy is changed, and the rerun uses the right profile.
    broken.excludedMark = u"NO_SUCH_COLUMN"_s;
    const flock::requests::FetchOutcome failed = flock::requests::fetchNumbers(*session, profile(), broken, kOrg, 1, 200, false);
    EXPECT_FALSE(failed.result.ok());
    // All three tables are looked at, because the fetch writes the head, the sheep and the central
    // rows. Had the central keys been kept, the KLJUC count would not be 0.
    EXPECT_EQ(rows(u"SELECT PREUZET, DATUMP FROM {ZAHTEVHB} WHERE BROJ = 1"_s), QStringList{u"0|0"_s});
    EXPECT_EQ(rows(u"SELECT HB FROM {Ovce} WHERE ACS = 'RS-Č-1'"_s), QStringList{QString()});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HBBROJ} WHERE KLJUC <> 0"_s), QStringList{u"0"_s});
    ASSERT_TRUE(flock::requests::fetchNumbers(*session, profile(), registryProfile(), kOrg, 1, 201, false).result.ok());
    // The day is 201, that of the rerun, and not the 200 of the failed attempt.
    EXPECT_EQ(rows(u"SELECT PREUZET, DATUMP FROM {ZAHTEVHB} WHERE BROJ = 1"_s), QStringList{u"1|201"_s});
    EXPECT_EQ(rows(u"SELECT HB FROM {Ovce} WHERE ACS = 'RS-Č-1'"_s), QStringList{u"1234"_s});
}

// A number that begins with RB, in either case of letters, gives part C, and one of digits gives
// B. RB7 would give C too, but its part A is already filled and stays. Without a number there is
// no part.
TEST_P(HerdBookRequests, PartsFollowTheNumberAndAFilledPartStays)
{
    const flockrequesttest::PartCase cases[] = {{"", "RB12", "", false, false, "C"}, {"", "rb12", "", false, false, "C"},
                                                {"", "123", "", false, false, "B"},  {"", "RB7", "A", false, false, "A"},
                                                {"", "", "", false, false, ""}};
    partsFollowTheNumberAndAFilledPartStays(cases, u"Ovce"_s, 3);
}

} // namespace

namespace {

// The page check, and a column's rule running through a text's letters as a
// fault too: each heading and value stays between its column's rules.
struct RulesClearOfTexts : report::testing::CheckedPages
{
    // Compares every vertical rule with every item on the page, adds a fault for each crossing and
    // then leaves the page to the ordinary check, so both kinds of fault end up in one list.
    bool addPage(const report::Page &page) override
    {
        for (const report::PlacedItem &rule : page.items) {
            // Only a line whose two ends have the same x is a column's rule; horizontal lines are
            // not looked at.
            if (rule.kind != report::PlacedItem::Kind::Line || rule.line.x1() != rule.line.x2())
                continue;
            // A line may be drawn from either end, so the upper and lower ends are sorted before
            // they are compared with the text.
            const double top = std::min(rule.line.y1(), rule.line.y2());
            const double bottom = std::max(rule.line.y1(), rule.line.y2());
            for (const report::PlacedItem &text : page.items) {
                const QRectF ink = report::inkOf(text);
                // The comparisons are strict, so touching is allowed. With ink from 20 to 50 mm a
                // rule at 20 passes and one at 35 is a fault, provided it also overlaps the text
                // in height. Items without ink cannot be crossed.
                if (!ink.isEmpty() && rule.line.x1() > ink.left() && rule.line.x1() < ink.right() && top < ink.bottom()
                    && bottom > ink.top())
                    faults << u"Strana %1: linija na %2 mm prelazi preko \"%3\""_s.arg(page.index).arg(rule.line.x1()).arg(text.text);
            }
        }
        // The parent has to see each page as well; its own checks would otherwise not be made for
        // these prints.
        return CheckedPages::addPage(page);
    }
};

// Prints one filled request three ways, whole, for one owner and as the owners' summary, and
// compares each with its stored text.
TEST_P(HerdBookRequests, TheLetterGroupsTheSheepByBreedOfficeAndOwnerAndTheOwnerSummaryCountsThem)
{
    exec(u"UPDATE {Ovce} SET BROJ_REGISTRA = 17 WHERE ACS = 'E2'"_s);
    ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false)).ok());   // E1 E2 E3 R1 of 0001, O1 of 0003
    exec(u"UPDATE {ZAHTEVHBS} SET HID = 'H1', HIDADRESA = 'Put 5', HIDMESTO = 'Sjenica' WHERE ID = 'E1'"_s);
    exec(u"UPDATE {Sluzbe} SET NAZIV1 = 'PSS Sjenica' WHERE SH_SLUZBE = 1"_s);
    exec(u"UPDATE {Sluzbe} SET NAZIV1 = 'PSS Pirot' WHERE SH_SLUZBE = 2"_s);
    exec(u"UPDATE {MESTA} SET NAZIV = 'Sjenica' WHERE SH_MESTA = '12'"_s);
    exec(u"UPDATE {MESTA} SET NAZIV = 'Babušnica' WHERE SH_MESTA = '20'"_s);
    // A fixed time keeps a date taken from the clock the same on every run, as the stored texts
    // require. The clock is declared before the override and so outlives it.
    core::FixedClock clock(QDateTime(QDate(2025, 8, 2), QTime(10, 30)));
    const core::ClockOverride fixed(clock);
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"OOO Sjenica"_s);
    // The prints are given no request number; they take the request, and for one owner the owner
    // line, from the session's buffers, which must be set before a print is built.
    session->record<ZAHTEVHB>().BROJ = 1;
    session->record<ZAHTEVHB>().DATUM = core::dayNumber(2025, 8, 1);
    session->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    for (const bool oneOwner : {false, true}) {
        SCOPED_TRACE(oneOwner);
        auto print = flock::requests::FlockPrints<SheepRequests>::requestLetter(*session, oneOwner);
        // A new page check for each print, so that the faults and text of the whole request do not
        // run into those of the single owner.
        RulesClearOfTexts out;
        ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed);
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(
            out.text(), QStringLiteral(HERDBOOK_TEST_DATA) + (oneOwner ? u"/letter-owner.txt"_s : u"/letter.txt"_s));
    }
    // The summary of the request's owners, with their counts.
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Put 5' WHERE SH_VLASNIKA = '0001'"_s);
    auto summary = flock::requests::FlockPrints<SheepRequests>::requestOwnerSummary(*session);
    // The summary is compared as text only; the check of rules and page faults is made for the
    // letters above.
    report::TextRenderer out;
    ASSERT_EQ(summary->runTo(out), report::ReportOutcome::Completed);
    report::testing::expectMatchesGolden(out.text(), QStringLiteral(HERDBOOK_TEST_DATA "/owner_summary.txt"));
}

// The printed request's PDF, whole or one owner's: by "Ovce", its subject and
// keywords "ZahtevZaHB", its title the report's.
TEST_P(HerdBookRequests, TheRequestsPdfNamesItsAuthorSubjectAndKeywords)
{
    // The properties are read back with an outside tool, so on a machine without it the test is
    // skipped and not failed.
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false)).ok());
    ui::AppState state;
    session->record<ZAHTEVHB>().BROJ = 1;
    session->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    for (const bool oneOwner : {false, true}) {
        SCOPED_TRACE(oneOwner);
        const QString path = folder.filePath(oneOwner ? u"owner.pdf"_s : u"request.pdf"_s);
        auto print = flock::requests::FlockPrints<SheepRequests>::requestLetter(*session, oneOwner);
        report::PdfReportWriter writer;
        // The properties depend on the kind of print, so the writer is configured with the same
        // flag the letter was built with, and before the run writes the file.
        ASSERT_TRUE(flock::requests::FlockPrints<SheepRequests>::configurePdf(writer, oneOwner));
        // Set after the configuration, so that the file is written to the test's folder under the
        // path read below.
        writer.setFileName(path);
        ASSERT_EQ(print->runTo(writer), report::ReportOutcome::Completed) << writer.errorString().toStdString();
        const QString info = report::testing::runTool(u"pdfinfo"_s, {path});
        // The whole request's title is asked for with the line end behind it. Without that,
        // IspisZahtevaHB would also be found within IspisZahtevaHBV, and a wrong title would pass.
        for (const QString &line : {u"Author:\\s+Ovce"_s, u"Subject:\\s+ZahtevZaHB"_s, u"Keywords:\\s+ZahtevZaHB"_s,
                                    oneOwner ? u"Title:\\s+IspisZahtevaHBV"_s : u"Title:\\s+IspisZahtevaHB\\n"_s})
            EXPECT_TRUE(info.contains(QRegularExpression(line))) << line.toStdString() << "\n" << info.toStdString();
    }
}

// The owners' summary's PDF: by "Ovce", its subject and keywords
// "IspisSpecifikacijeHB", its title the report's.
TEST_P(HerdBookRequests, TheOwnersSummarysPdfNamesItsAuthorSubjectAndKeywords)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    ASSERT_TRUE(fill(1, RequestKind::Regular, selection(false)).ok());
    ui::AppState state;
    // The summary covers all owners of the request, so only the request's buffer is set and no
    // owner line.
    session->record<ZAHTEVHB>().BROJ = 1;
    using Prints = flock::requests::FlockPrints<SheepRequests>;
    // The temporary print lives until the end of this full statement, so the reference handed over
    // stays valid during the whole call.
    flockrequesttest::expectPdfInfo(*Prints::requestOwnerSummary(*session), &Prints::configureSummaryPdf,
                                    folder.filePath(u"summary.pdf"_s),
                                    {u"Author:\\s+Ovce"_s, u"Subject:\\s+IspisSpecifikacijeHB"_s,
                                     u"Keywords:\\s+IspisSpecifikacijeHB"_s, u"Title:\\s+IspisSpecifikacijeHB\\n"_s});
}

// The letters' PDF, one owner's and the register's: by "Ovce", its subject and
// keywords "ZahtevZaHB", its title the report's.
TEST_P(HerdBookRequests, TheLettersPdfNamesItsAuthorSubjectAndKeywords)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    ui::AppState state;
    // These letters read the register directly and need no filled request. They do need the
    // period, which is set here in place of the window that asks for it.
    flock::requests::setFillPeriod({false, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31)});
    using Letters = flock::requests::FlockLetters<SheepRequests>;
    // The empty code stands for the whole register; it selects the other file name and the title
    // ZahtevHBOvceGr in place of ZahtevZaHB.
    for (const char *owner : {"0001", ""}) {
        SCOPED_TRACE(owner);
        flockrequesttest::expectPdfInfo(*Letters::letter(*session, QString::fromLatin1(owner)), &Letters::configurePdf,
                                        folder.filePath(*owner ? u"owner-letter.pdf"_s : u"letter.pdf"_s),
                                        {u"Author:\\s+Ovce"_s, u"Subject:\\s+ZahtevZaHB"_s, u"Keywords:\\s+ZahtevZaHB"_s,
                                         *owner ? u"Title:\\s+ZahtevZaHB\\n"_s : u"Title:\\s+ZahtevHBOvceGr\\n"_s});
    }
}

// The sire's number on the letters: one owner's letter takes the number linked
// into the pedigree first, the register's letter the sheep's own copy.
TEST_P(HerdBookRequests, TheLettersTakeTheSiresNumberEachFromItsOwnField)
{
    ui::AppState state;
    flock::requests::setFillPeriod({false, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31)});
    // Both fields are filled with different values, so that the printed number names the field it
    // came from.
    exec(u"UPDATE {Ovce} SET HBOCA = 'HB-OWN', O_HB = 'HB-LINKED' WHERE ACS = 'E1'"_s);
    const struct
    {
        const char *owner, *shown, *notShown;
    } cases[] = {{"0001", "HB-LINKED", "HB-OWN"}, {"", "HB-OWN", "HB-LINKED"}};
    // Each letter must show its own number and not the other one. The second check matters, as a
    // letter printing both fields would pass the first.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.owner);
        auto print = flock::requests::FlockLetters<SheepRequests>::letter(*session, QString::fromLatin1(c.owner));
        report::TextRenderer out;
        ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        EXPECT_TRUE(out.text().contains(QString::fromLatin1(c.shown))) << out.text().toStdString();
        EXPECT_FALSE(out.text().contains(QString::fromLatin1(c.notShown))) << out.text().toStdString();
    }
}

// Covers one owner without the first-lambing switch and the whole register with it, each against
// its stored text and with the page check.
TEST_P(HerdBookRequests, TheSheepLetterPrintsTheDueSheepOfThePeriod)
{
    core::FixedClock clock(QDateTime(QDate(2025, 8, 2), QTime(10, 30)));
    const core::ClockOverride fixed(clock);
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"OOO Sjenica"_s);
    exec(u"UPDATE {MESTA} SET NAZIV = 'Sjenica' WHERE SH_MESTA = '12'"_s);
    // Only E1 gets a register year and number, so the text compared has a sheep with these values
    // beside sheep without them.
    exec(u"UPDATE {Ovce} SET GODREG = 2022, BROJ_REGISTRA = 5 WHERE ACS = 'E1'"_s);
    struct Case { const char *name; bool firstLambing; const char *owner; };
    for (const Case c : {Case{"letter-flock.txt", false, "0001"}, Case{"letter-first-lambings.txt", true, ""}}) {
        SCOPED_TRACE(c.name);
        // The switch is held together with the period and not passed to the letter, so it has to
        // be set anew before each letter is made.
        flock::requests::setFillPeriod({c.firstLambing, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31)});
        auto print = flock::requests::FlockLetters<SheepRequests>::letter(*session, QString::fromLatin1(c.owner));
        report::testing::CheckedPages out;
        ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(out.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(c.name));
    }
}

// Without the first-lambing switch the register's letter prints every sheep due
// while the period runs forward, and none over one whose start lies after its end.
TEST_P(HerdBookRequests, TheRegistersLetterWithoutTheSwitchAsksOnlyAForwardPeriod)
{
    ui::AppState state;
    // The same two days serve both passes, exchanged for the backward one, so the direction is the
    // only difference between them.
    const qint32 first = core::dayNumber(2025, 1, 1), last = core::dayNumber(2025, 12, 31);
    for (const bool forward : {true, false}) {
        SCOPED_TRACE(forward ? "forward" : "backwards");
        flock::requests::setFillPeriod({false, forward ? first : last, forward ? last : first});
        auto print = flock::requests::FlockLetters<SheepRequests>::letter(*session, QString());
        // The outcome of the run is not checked, because the backward period leaves no sheep to
        // print; the test rests on the text alone.
        report::TextRenderer out;
        (void)print->runTo(out);
        // E1 lambed in the period, E2 never lambed and R1 is a ram, so without the switch lambing
        // does not matter. One check serves both passes: all three tattoos must be there going
        // forward and none going backwards.
        for (const char *tattoo : {"T-E1", "T-E2", "T-R1"})
            EXPECT_EQ(out.text().contains(QString::fromLatin1(tattoo)), forward) << tattoo << "\n" << out.text().toStdString();
    }
}

} // namespace
