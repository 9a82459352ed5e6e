// Koze's herd-book request on every engine, over forty goats of four owners in
// two regional offices: the next number, the six fills (special and regular,
// of the organisation, one office and one owner) with the buck and
// first-kidding rules, the goats of other requests, a failed fill; the send
// under the request's number in one transaction with a failure at each step;
// the refresh and the fetch from a stand-in registry (ear tag, identifier
// number, a refused goat, a missing one); the part fill; and the prints.

#include "koze/requests/goatrequests.h"

#include "koze_dict/tables/HBSTAT.h"
#include "koze_dict/tables/OVCEGOO.h"
#include "koze_dict/tables/Rase.h"

#include "common/requests/centralexchange.h"
#include "families/flock/requests/flockperiod.h"
#include "families/flock/requests/flockletter.h"
#include "families/flock/requests/flockprint.h"
#include "koze/dictionary/tests/kozeenginetest.h"
#include "families/flock/tests/requests/flockpdfinfo.h"
#include "families/flock/tests/requests/flockrequestfixture.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportcontroller.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

#include <QtCore/QRegularExpression>
#include "reportgolden.h"

#include <utility>

using namespace Qt::StringLiterals;
using namespace koze;
using namespace koze::requests;
namespace rq = common::requests;

namespace {

const QString kOrg = u"1234567890"_s;

// Each owner's ten goats, G<owner><n>:
//  1 a doe that first kidded in 2025 (the buck 4 the sire)
//  2 a doe that first kidded in 2024 and again in 2025
//  3 a doe that never kidded
//  4 a buck with offspring
//  5 a buck without offspring
//  6 a doe with a herd-book number, marked for a special request
//  7 a yearling, marked
//  8 a culled doe, marked
//  9 a doe excluded from the herd-book lists
// 10 a doe that first kidded in 2026
struct RequestTables
{
    using Engine = kozetest::EngineTest;
    using Animal = Ovce;
    using OVCEGOO = koze::OVCEGOO;
};

class GoatRequestsTest : public flockrequesttest::RequestFixture<RequestTables>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        data::Session &s = *session;
        for (auto [code, reg, name] : {std::tuple{1, "ROO-A", "PSS Kraljevo"}, std::tuple{2, "ROO-B", "PSS Niš"}})
            datatest::insertRow<Sluzbe>(s, [&](Sluzbe &r) {
                r.SH_SLUZBE = qint16(code);
                r.MATBROJ = QString::fromLatin1(reg);
                r.NAZIV1 = QString::fromUtf8(name);
            });
        for (auto [code, office, name] : {std::tuple{"11", 1, "Kraljevo"}, std::tuple{"21", 2, "Niš"}})
            datatest::insertRow<MESTA>(s, [&](MESTA &r) {
                r.SH_MESTA = QString::fromLatin1(code);
                r.SH_SLUZBE = qint16(office);
                r.NAZIV = QString::fromUtf8(name);
            });
        struct Owner { const char *code, *name, *place; };
        for (const Owner o : {Owner{"0001", "Jović Ana", "11"}, Owner{"0002", "Lukić Mira", "11"},
                              Owner{"0003", "Perić Đorđe", "21"}, Owner{"0004", "Savić Iva", "21"}})
            datatest::insertRow<VLASNICI>(s, [&](VLASNICI &r) {
                r.SH_VLASNIKA = QString::fromLatin1(o.code);
                r.IME = QString::fromUtf8(o.name);
                r.SH_MESTA = QString::fromLatin1(o.place);
                r.BPG = u"BPG"_s + r.SH_VLASNIKA;
            });
        datatest::insertRow<Rase>(s, [](Rase &r) { r.RASA = u"SANSKA"_s; r.IDRASE = 3; });
        int kidding = 0;
        const auto kidded = [&](const QString &dam, const QString &sire, qint32 day) {
            datatest::insertRow<PJAG>(s, [&](PJAG &r) {
                r.RECNO = QString::number(++kidding);
                r.IDM = dam;
                r.IDO = sire;
                r.DATUM = day;
            });
        };
        for (int owner = 1; owner <= 4; ++owner)
            for (int n = 1; n <= 10; ++n)
                datatest::insertRow<Ovce>(s, [&](Ovce &r) {
                    r.ACS = id(owner, n);
                    r.TETOVIR = u"T"_s + r.ACS;
                    r.SH_VLASNIKA = u"000"_s + QString::number(owner);
                    r.POL = n == 4 || n == 5 ? u"M"_s : u"Ž"_s;
                    r.RASA = u"SANSKA"_s;
                    r.DATUM = core::dayNumber(2023, 2, n);
                    r.HB = n == 6 ? u"HB%1"_s.arg(owner) : QString();
                    r.DEO = n == 6 ? u"B"_s : QString();
                    r.FLAG2 = quint8(n >= 6 && n <= 8);
                    r.SILJEZE = quint8(n == 7);
                    r.DATUMIZL = n == 8 ? core::dayNumber(2025, 5, 1) : 0;
                    r.IZBACISAHBSPISKA = quint8(n == 9);
                    if (n == 1) {
                        r.O_ID = id(owner, 4);
                        r.TETOVIR_O = u"T"_s + r.O_ID;
                    }
                });
        for (int owner = 1; owner <= 4; ++owner) {
            kidded(id(owner, 1), id(owner, 4), core::dayNumber(2025, 3, 1));
            kidded(id(owner, 2), QString(), core::dayNumber(2024, 2, 1));
            kidded(id(owner, 2), QString(), core::dayNumber(2025, 4, 1));
            kidded(id(owner, 10), QString(), core::dayNumber(2026, 1, 10));
        }
        for (int number : {1, 2, 7})
            datatest::insertRow<ZAHTEVHB>(s, [&](ZAHTEVHB &r) {
                r.BROJ = number;
                r.VRSTA = u"Redovan"_s;
            });
        datatest::insertRow<ZAHTEVHB>(s, [](ZAHTEVHB &r) { r.BROJ = 8; r.VRSTA = u"Redovan"_s; });
    }

    static QString id(int owner, int n) { return u"G%1%2"_s.arg(owner).arg(n, 2, 10, QLatin1Char('0')); }
    // The goats `ns` of each owner in `owners`, as the lines list them.
    static QString goats(std::initializer_list<int> owners, std::initializer_list<int> ns)
    {
        QStringList all;
        for (int o : owners)
            for (int n : ns)
                all << id(o, n);
        all.sort();
        return all.join(u' ');
    }

    static rq::Selection selection(bool firstKidding, int office = -1, const QString &owner = QString())
    {
        return {.service = office, .breed = QString(), .withoutLinear = true, .firstCalversOnly = firstKidding,
                .from = core::dayNumber(2025, 1, 1), .to = core::dayNumber(2025, 12, 31), .owner = owner};
    }
    rq::StepResult fill(int number, Kind kind, const rq::Selection &sel, bool remove = false)
    {
        return rq::fillRequestLines(*session, requestProfile(session->dialect(), kind), QString(), number, sel,
                                    remove);
    }
};

INSTANTIATE_TEST_SUITE_P(Engines, GoatRequestsTest, HB_ENGINES);

TEST_P(GoatRequestsTest, TheNextRequestFollowsTheHighestNumber)
{
    exec(u"DELETE FROM {ZAHTEVHB} WHERE BROJ = 8"_s);
    const rq::RequestProfile p = requestProfile(session->dialect(), Kind::Regular);
    EXPECT_EQ(rq::nextRequestNumber(*session, p), 8);
    exec(u"DELETE FROM {ZAHTEVHB}"_s);
    EXPECT_EQ(rq::nextRequestNumber(*session, p), 1);
}

// Special fills take the marked goats that are not culled; regular fills the
// goats due for the herd-book: a buck only with offspring, with the switch a
// doe only when her first kidding lies in the period.
TEST_P(GoatRequestsTest, EachOfTheSixFillsTakesTheGoatsOfItsRules)
{
    struct Case { const char *what; Kind kind; rq::Selection sel; QString lines; QStringList owners; };
    const Case cases[] = {
        {"special, organisation", Kind::Special, selection(false), goats({1, 2, 3, 4}, {6, 7}),
         {u"0001|2"_s, u"0002|2"_s, u"0003|2"_s, u"0004|2"_s}},
        {"special, one office", Kind::Special, selection(false, 2), goats({3, 4}, {6, 7}), {u"0003|2"_s, u"0004|2"_s}},
        {"special, one owner", Kind::Special, selection(false, -1, u"0002"_s), goats({2}, {6, 7}), {u"0002|2"_s}},
        {"regular, organisation", Kind::Regular, selection(false), goats({1, 2, 3, 4}, {1, 2, 3, 4, 10}),
         {u"0001|5"_s, u"0002|5"_s, u"0003|5"_s, u"0004|5"_s}},
        {"regular, organisation, first kiddings", Kind::Regular, selection(true), goats({1, 2, 3, 4}, {1, 4}),
         {u"0001|2"_s, u"0002|2"_s, u"0003|2"_s, u"0004|2"_s}},
        {"regular, one office", Kind::Regular, selection(false, 1), goats({1, 2}, {1, 2, 3, 4, 10}),
         {u"0001|5"_s, u"0002|5"_s}},
        {"regular, one office, first kiddings", Kind::Regular, selection(true, 1), goats({1, 2}, {1, 4}),
         {u"0001|2"_s, u"0002|2"_s}},
        {"regular, one owner", Kind::Regular, selection(true, -1, u"0003"_s), goats({3}, {1, 4}), {u"0003|2"_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        clear();
        if (!c.sel.owner.isEmpty())
            datatest::insertRow<ZAHTEVHBV>(*session, [&](ZAHTEVHBV &r) { r.BROJ = 8; r.SH_VLASNIKA = c.sel.owner; });
        const rq::StepResult r = fill(8, c.kind, c.sel);
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
        EXPECT_EQ(lines(8), c.lines);
        EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA FROM {ZAHTEVHBV} WHERE BROJ = 8 ORDER BY SH_VLASNIKA"_s), c.owners);
        EXPECT_EQ(rows(u"SELECT UKVLASNIKA, UKGRLA FROM {ZAHTEVHB} WHERE BROJ = 8"_s),
                  QStringList{u"%1|%2"_s.arg(c.owners.size()).arg(c.lines.count(u' ') + 1)});
    }
}

TEST_P(GoatRequestsTest, ALineCarriesTheGoatItsOwnerOfficeAndSire)
{
    exec(u"UPDATE {Ovce} SET HB = 'HB-B4', DEO = 'A' WHERE ACS = :a"_s, {{u"a"_s, id(1, 4)}});
    exec(u"UPDATE {Ovce} SET BROJ_REGISTRA = 17, RBNASMOTRI = 3 WHERE ACS = :a"_s, {{u"a"_s, id(1, 1)}});
    ASSERT_TRUE(fill(8, Kind::Regular, selection(false, 1)).ok());
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, VLASNIK, SH_SLUZBE, RASA, TETOVIR, POL, REGISTAR, O_HB, O_DEO, O_TETOVIR, "
                   "RB_SMOTRA FROM {ZAHTEVHBS} WHERE ID = :a"_s,
                   {{u"a"_s, id(1, 1)}}),
              QStringList{u"0001|Jović Ana|1|SANSKA|TG101|Ž|17|HB-B4|A|TG104|3"_s});
}

TEST_P(GoatRequestsTest, GoatsOnOtherRequestsLeaveOnlyAfterDa)
{
    ASSERT_TRUE(fill(1, Kind::Special, selection(false, 1)).ok());   // G106 G107 G206 G207 on request 1
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove);
        clear();
        ASSERT_TRUE(fill(1, Kind::Special, selection(false, 1)).ok());
        ASSERT_TRUE(fill(8, Kind::Special, selection(false), remove).ok());
        EXPECT_EQ(lines(8), remove ? goats({3, 4}, {6, 7}) : goats({1, 2, 3, 4}, {6, 7}));
        EXPECT_EQ(lines(1), goats({1, 2}, {6, 7}));
    }
}

// A removal of the goats on another request that the database refuses is
// told under the removal's own step tag.
TEST_P(GoatRequestsTest, ARefusedRemovalIsToldUnderItsStepTag)
{
    if (isPostgres())
        GTEST_SKIP() << "the refusal is staged with an SQLite trigger; the tag does not depend on the engine";
    ASSERT_TRUE(fill(1, Kind::Special, selection(false, 1)).ok());
    exec(u"CREATE TRIGGER refuse_removal BEFORE DELETE ON {ZAHTEVHBS} BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    for (const QString &owner : {QString(), u"0001"_s}) {
        SCOPED_TRACE(owner.toStdString());
        const rq::StepResult r = fill(8, Kind::Special, selection(false, -1, owner), true);
        ASSERT_FALSE(r.ok());
        EXPECT_EQ(r.tag, u"#A "_s);
        EXPECT_TRUE(r.message().contains(u"#A refused"_s)) << r.message().toStdString();
    }
}

// A line that cannot be written (the goat stands on the request already)
// rolls the whole fill back: no line of it, no owner row, no totals.
TEST_P(GoatRequestsTest, AFailedInsertLeavesNoLine)
{
    datatest::insertRow<ZAHTEVHBS>(*session, [&](ZAHTEVHBS &l) { l.BROJ = 8; l.ID = id(3, 7); l.SH_VLASNIKA = u"0003"_s; });
    const rq::StepResult r = fill(8, Kind::Special, selection(false));
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(lines(8), id(3, 7));
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {ZAHTEVHBV}"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT COALESCE(UKVLASNIKA, 0), COALESCE(UKGRLA, 0) FROM {ZAHTEVHB} WHERE BROJ = 8"_s),
              QStringList{u"0|0"_s});
}

TEST_P(GoatRequestsTest, TheSendReplacesTheCentralRowsInOneTransaction)
{
    ASSERT_TRUE(fill(8, Kind::Regular, selection(true)).ok());   // 8 goats
    // A line whose breed the code list lacks is left out of the send.
    exec(u"UPDATE {ZAHTEVHBS} SET RASA = 'NEPOZNATA' WHERE ID = :a"_s, {{u"a"_s, id(4, 4)}});
    const rq::RequestProfile p = requestProfile(session->dialect(), Kind::Regular);
    EXPECT_EQ(rq::linesLeftOut(*session, p, 8), QStringList{id(4, 4)});
    // An earlier send's row, and another organisation's row of the same number.
    exec(u"INSERT INTO {HBBROJ} (BROJ, ID, IDOOO, SH_VLASNIKA) VALUES (8, 'OLD', :o, '0001')"_s, {{u"o"_s, kOrg}});
    exec(u"INSERT INTO {HBBROJ} (BROJ, ID, IDOOO, SH_VLASNIKA) VALUES (8, 'THEIRS', '999', '0001')"_s);
    const qint32 day = core::dayNumber(2025, 8, 1);
    for (const rq::SendStep failing : {rq::SendStep::ClearCentral, rq::SendStep::CentralLines, rq::SendStep::StatusDate,
                                       rq::SendStep::Head, rq::SendStep::Commit}) {
        SCOPED_TRACE(int(failing));
        const rq::SendOutcome out = rq::sendByNumber(*session, p, 8, {kOrg, day, 0, [failing](rq::SendStep s) {
            return s == failing ? data::Result(data::Error(data::BackEndError, u"stop"_s)) : data::Result();
        }});
        EXPECT_EQ(out.status, rq::SendOutcome::Failed);
        EXPECT_EQ(out.message, rq::sendFailedText() + u"\nTransaction Error - 90 # stop"_s);
        EXPECT_EQ(rows(u"SELECT ID FROM {HBBROJ} ORDER BY ID"_s), (QStringList{u"OLD"_s, u"THEIRS"_s}));
        EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HBSTAT}"_s), QStringList{u"0"_s});
        EXPECT_EQ(rows(u"SELECT DATUMS, PREUZET FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"0|0"_s});
    }
    // The central rows are the lines sent, field for field.
    const QString fields = u"BROJ, SH_VLASNIKA, VLASNIK, SH_SLUZBE, RASA, ID, TETOVIR, DATUMR, POL, REGISTAR, O_DEO, "
                           "O_HB, O_TETOVIR, M_DEO, M_HB, M_TETOVIR, RB_SMOTRA"_s;
    for (const qint32 sendDay : {day, day + 5}) {
        SCOPED_TRACE(sendDay);
        const rq::SendOutcome sent = rq::sendByNumber(*session, p, 8, {kOrg, sendDay, 0, {}});
        ASSERT_EQ(sent.status, rq::SendOutcome::Sent) << sent.message.toStdString();
        EXPECT_EQ(sent.lines, 7);
        EXPECT_EQ(rows(u"SELECT %1 FROM {HBBROJ} WHERE IDOOO = :o ORDER BY ID"_s.arg(fields), {{u"o"_s, kOrg}}),
                  rows(u"SELECT %1 FROM {ZAHTEVHBS} WHERE BROJ = 8 AND ID <> :a ORDER BY ID"_s.arg(fields),
                       {{u"a"_s, id(4, 4)}}));
        EXPECT_EQ(rows(u"SELECT DISTINCT KLJUC, IDROO, IDVLASNIKA, IDRASE, ODBIJEN, HB FROM {HBBROJ} "
                       "WHERE IDOOO = :o AND ID = :a"_s,
                       {{u"o"_s, kOrg}, {u"a"_s, id(3, 1)}}),
                  QStringList{u"0|ROO-B|BPG0003|3|0|"_s});
        EXPECT_EQ(rows(u"SELECT IDOOO, BROJ, DATUM, OBRADJEN FROM {HBSTAT}"_s),
                  QStringList{u"%1|8|%2|0"_s.arg(kOrg, core::dateOf(sendDay).toString(Qt::ISODate))});
        EXPECT_EQ(rows(u"SELECT DATUMS, PREUZET FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"%1|0"_s.arg(sendDay)});
        EXPECT_EQ(rows(u"SELECT ID FROM {HBBROJ} WHERE IDOOO = '999'"_s), QStringList{u"THEIRS"_s});
    }
}

class GoatNumbers : public GoatRequestsTest
{
protected:
    void SetUp() override
    {
        GoatRequestsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        ASSERT_TRUE(fill(8, Kind::Regular, selection(true, 1)).ok());   // G101 G104 G201 G204
        exec(u"UPDATE {Ovce} SET KLJUC = 0, MKLJUC = 0, OKLJUC = 77, ODEO = '', MDEO = 'A'"_s);
        exec(u"UPDATE {ZAHTEVHBS} SET O_DEO = 'B', M_DEO = 'C'"_s);
        for (auto [from, to] : {std::pair{"G101", "RS-Č-1"}, std::pair{"G201", "RSK12345"}}) {
            exec(u"UPDATE {ZAHTEVHBS} SET ID = :t WHERE ID = :f"_s, {{u"f"_s, QString::fromLatin1(from)}, {u"t"_s, QString::fromUtf8(to)}});
            exec(u"UPDATE {Ovce} SET ACS = :t WHERE ACS = :f"_s, {{u"f"_s, QString::fromLatin1(from)}, {u"t"_s, QString::fromUtf8(to)}});
        }
        const rq::SendOutcome sent = rq::sendByNumber(*session, profile(), 8, {kOrg, 100, 0, {}});
        ASSERT_EQ(sent.status, rq::SendOutcome::Sent) << sent.message.toStdString();
        // RS-Č-1 by its ear tag in another case; RSK12345 by its identifier without the first three
        // characters; G104 refused; G204 not in the registry.
        registryEntries({{501, "rs-č-1", "", 1234, "B ", ""}, {502, "X", "12345", 88, "C", ""}, {503, "G104", "", 0, "", "nije za upis"}});
    }
    rq::RequestProfile profile() const { return requestProfile(session->dialect(), Kind::Regular); }
};

INSTANTIATE_TEST_SUITE_P(Engines, GoatNumbers, HB_ENGINES);

TEST_P(GoatNumbers, SynchronisingMarksTheRequestProcessedOnceAGoatHasANumber)
{
    // None of the request's goats in the registry by its ear tag: nothing changes.
    exec(u"UPDATE {OVCEGOO} SET USNAMARKICA = 'NEMA'"_s);
    EXPECT_TRUE(flock::requests::refreshFromRegistry(*session, profile(), registryProfile(), kOrg, 8).isEmpty());
    EXPECT_EQ(rows(u"SELECT OBRADJEN FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"0"_s});
    // One goat by its ear tag in another case; the refused goat's row without a number gives "0".
    exec(u"UPDATE {OVCEGOO} SET USNAMARKICA = 'rs-č-1' WHERE GRLO = 501"_s);
    exec(u"UPDATE {OVCEGOO} SET USNAMARKICA = 'G104' WHERE GRLO = 503"_s);
    EXPECT_TRUE(flock::requests::refreshFromRegistry(*session, profile(), registryProfile(), kOrg, 8).isEmpty());
    EXPECT_EQ(rows(u"SELECT ID, HB, DEO FROM {HBBROJ} WHERE IDOOO = :o ORDER BY ID"_s, {{u"o"_s, kOrg}}),
              (QStringList{u"G104|0|"_s, u"G204||"_s, u"RS-Č-1|1234|B"_s, u"RSK12345||"_s}));
    EXPECT_EQ(rows(u"SELECT OBRADJEN FROM {HBSTAT}"_s), QStringList{u"1"_s});
    EXPECT_EQ(rows(u"SELECT BROJ, OBRADJEN FROM {ZAHTEVHB} ORDER BY BROJ"_s),
              (QStringList{u"1|0"_s, u"2|0"_s, u"7|0"_s, u"8|1"_s}));
}

// Koze's refresh runs its three statements in one transaction: the last one
// failing leaves the numbers and the status as they were.
TEST_P(GoatNumbers, ARefreshThatFailsLeavesNothingOfIt)
{
    rq::RequestProfile broken = profile();
    broken.head = u"PJAG"_s;   // a table without the processed mark
    const QList<rq::StepResult> failed = flock::requests::refreshFromRegistryAtOnce(*session, broken, registryProfile(), kOrg, 8);
    ASSERT_EQ(failed.size(), 1);
    EXPECT_TRUE(failed.first().tag.startsWith(u"#b"_s)) << failed.first().message().toStdString();
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HBBROJ} WHERE HB <> ''"_s), QStringList{u"0"_s});
    EXPECT_EQ(rows(u"SELECT OBRADJEN FROM {HBSTAT}"_s), QStringList{u"0"_s});
    EXPECT_TRUE(flock::requests::refreshFromRegistryAtOnce(*session, profile(), registryProfile(), kOrg, 8).isEmpty());
    EXPECT_EQ(rows(u"SELECT OBRADJEN FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"1"_s});
}

TEST_P(GoatNumbers, TakingBackWritesTheNumbersRefusalsAndKeys)
{
    for (const bool supplement : {false, true}) {
        SCOPED_TRACE(supplement);
        exec(u"UPDATE {Ovce} SET HB = '', DEO = '', FLAG1 = 0, IZBACISAHBSPISKA = 0, KLJUC = 0, MKLJUC = 0, "
             "ODEO = '' WHERE SH_VLASNIKA IN ('0001', '0002') AND FLAG2 = 0"_s);
        exec(u"UPDATE {ZAHTEVHB} SET PREUZET = 0, DATUMP = 0"_s);
        const flock::requests::FetchOutcome out = flock::requests::fetchNumbers(*session, profile(), registryProfile(), kOrg, 8, 200, supplement);
        ASSERT_TRUE(out.result.ok()) << out.result.message().toStdString();
        EXPECT_EQ(out.notFound, QStringList{u"G204"_s});
        EXPECT_EQ(out.numbered, 2);
        EXPECT_EQ(out.refused, 0);
        EXPECT_EQ(rows(u"SELECT ID, HB, DEO, KLJUC, OKLJUC, MKLJUC, ODBIJEN, NAPOMENA FROM {HBBROJ} ORDER BY ID"_s),
                  (QStringList{u"G104|||503|1503|2503|1|nije za upis"_s, u"G204|||0|0|0|0|"_s,
                               u"RS-Č-1|1234|B|501|1501|2501|0|"_s, u"RSK12345|88|C|502|1502|2502|0|"_s}));
        // The refused goat's row carries no number, so the goat stays as it was; the
        // numbered ones go on the supplement when asked.
        const QString mark = supplement ? u"1|0"_s : u"0|0"_s;
        EXPECT_EQ(rows(u"SELECT ACS, HB, DEO, KLJUC, OKLJUC, MKLJUC, ODEO, MDEO, FLAG1, IZBACISAHBSPISKA FROM {Ovce} "
                       "WHERE ACS IN ('RS-Č-1', 'RSK12345', 'G104', 'G204') ORDER BY ACS"_s),
                  (QStringList{u"G104|||0|77|0||A|0|0"_s, u"G204|||0|77|0||A|0|0"_s,
                               u"RS-Č-1|1234|B|501|77|2501|B|A|"_s + mark, u"RSK12345|88|C|502|77|2502|B|A|"_s + mark}));
        EXPECT_EQ(rows(u"SELECT PREUZET, DATUMP FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"1|200"_s});
    }
}

TEST_P(GoatNumbers, AnIncompleteTakeBackKeepsTheRequestProcessed)
{
    exec(u"UPDATE {ZAHTEVHB} SET OBRADJEN = 1 WHERE BROJ = 8"_s);
    flock::requests::RegistryProfile broken = registryProfile();
    broken.excludedMark = u"NO_SUCH_COLUMN"_s;
    EXPECT_FALSE(flock::requests::fetchNumbers(*session, profile(), broken, kOrg, 8, 200, false).result.ok());
    EXPECT_EQ(rows(u"SELECT OBRADJEN, PREUZET, DATUMP FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"1|0|0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {HBBROJ} WHERE KLJUC <> 0"_s), QStringList{u"0"_s});
    ASSERT_TRUE(flock::requests::fetchNumbers(*session, profile(), registryProfile(), kOrg, 8, 201, false).result.ok());
    EXPECT_EQ(rows(u"SELECT PREUZET, DATUMP FROM {ZAHTEVHB} WHERE BROJ = 8"_s), QStringList{u"1|201"_s});
}

// A goat numbered in the register already keeps its number and part; the
// central row's number is not written over them.
TEST_P(GoatNumbers, AGoatNumberedAlreadyKeepsItsNumber)
{
    exec(u"UPDATE {Ovce} SET HB = '4321', DEO = 'A' WHERE ACS = 'RSK12345'"_s);
    const flock::requests::FetchOutcome out = flock::requests::fetchNumbers(*session, profile(), registryProfile(), kOrg, 8, 200, true);
    ASSERT_TRUE(out.result.ok()) << out.result.message().toStdString();
    EXPECT_EQ(out.numbered, 1);
    EXPECT_EQ(rows(u"SELECT ACS, HB, DEO, FLAG1 FROM {Ovce} WHERE ACS IN ('RS-Č-1', 'RSK12345') ORDER BY ACS"_s),
              (QStringList{u"RS-Č-1|1234|B|1"_s, u"RSK12345|4321|A|0"_s}));
}

TEST_P(GoatRequestsTest, PartsFollowTheNumberAndAFilledPartStays)
{
    // Culled animals and NULL numbers and parts too.
    const flockrequesttest::PartCase cases[] = {{"0002", "RB12", "", false, false, "C"}, {"0003", "rb3", "", true, false, "C"},
                                                {"0004", "123", "", true, false, "B"},   {"0001", "RB7", "A", false, false, "A"},
                                                {"0002", "55", "A", false, false, "A"},  {"0003", "", "", false, true, ""}};
    partsFollowTheNumberAndAFilledPartStays(cases, GoatRequests::tables().animals, 3);
}

// The prints, each compared whole with its rendering: the request grouped by
// breed, office and owner; one owner's goats whose breeds alternate in
// identifier order, one group each; the owners' summary; and the goat
// register's letters (one owner's present goats from the pedigree's numbers,
// the whole register's with the culled from the parents' own fields).
TEST_P(GoatRequestsTest, ThePrintsMatchTheirRenderings)
{
    core::FixedClock clock(QDateTime(QDate(2025, 8, 2), QTime(10, 30)));
    const core::ClockOverride fixed(clock);
    ui::AppState state;
    state.setSetting(u"NAZIVFIRME"_s, u"OOO Kraljevo"_s);
    datatest::insertRow<Rase>(*session, [](Rase &r) { r.RASA = u"ALPINA"_s; r.IDRASE = 4; });
    exec(u"UPDATE {Ovce} SET RASA = 'ALPINA' WHERE ACS IN ('G102', 'G110')"_s);
    exec(u"UPDATE {Ovce} SET BROJ_REGISTRA = 12 WHERE ACS = 'G103'"_s);
    ASSERT_TRUE(fill(8, Kind::Regular, selection(false, 1)).ok());   // 0001 and 0002, five goats each
    exec(u"UPDATE {ZAHTEVHBS} SET HID = 'H1', HIDADRESA = 'Put 5', HIDMESTO = 'Kraljevo' WHERE ID = 'G101'"_s);
    session->record<ZAHTEVHB>().BROJ = 8;
    session->record<ZAHTEVHB>().DATUM = core::dayNumber(2025, 8, 1);
    session->record<ZAHTEVHBV>().BROJ = 8;
    session->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    const auto rendered = [](std::unique_ptr<report::ViewReport> print, const char *golden) {
        SCOPED_TRACE(golden);
        report::testing::CheckedPages out;
        ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        report::testing::expectMatchesGolden(out.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(golden));
    };
    rendered(flock::requests::FlockPrints<GoatRequests>::requestLetter(*session, false), "request.txt");
    rendered(flock::requests::FlockPrints<GoatRequests>::requestLetter(*session, true), "request-owner.txt");
    for (const bool oneOwner : {false, true})
        EXPECT_EQ(flock::requests::FlockPrints<GoatRequests>::requestLetter(*session, oneOwner)->controller().progressTitle(),
                  u"Report Ovce"_s);
    exec(u"UPDATE {VLASNICI} SET ADRESA = 'Put 5' WHERE SH_VLASNIKA = '0001'"_s);
    datatest::insertRow<ZAHTEVHBV>(*session, [](ZAHTEVHBV &v) { v.BROJ = 8; v.SH_VLASNIKA = u"0004"_s; });
    rendered(flock::requests::FlockPrints<GoatRequests>::requestOwnerSummary(*session), "owner-summary.txt");

    // The letters: G101's sire number from the pedigree (one owner) or the sire's own field (every
    // owner), the dam's from her record; the culled G108, kidded in the period, on the register's alone.
    exec(u"INSERT INTO {PJAG} (RECNO, IDM, IDO, DATUM) VALUES ('99', 'G108', '', :d)"_s, {{u"d"_s, core::dayNumber(2025, 6, 1)}});
    exec(u"UPDATE {Ovce} SET O_HB = 'OHB-1', HBOCA = 'HBO-1', M_ID = 'G206' WHERE ACS = 'G101'"_s);
    exec(u"UPDATE {Ovce} SET GODREG = 2023, BROJ_REGISTRA = 5 WHERE ACS = 'G101'"_s);
    flock::requests::setFillPeriod({false, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31)});
    // The letters are dated by the working date.
    ui::Period working = state.period();
    working.workingDate = core::dayNumber(2025, 7, 30);
    state.setPeriod(working);
    session->record<VLASNICI>().SH_VLASNIKA = u"0001"_s;
    rendered(flock::requests::FlockLetters<GoatRequests>::letter(*session, u"0001"_s), "letter-owner.txt");
    flock::requests::setFillPeriod({true, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31)});
    rendered(flock::requests::FlockLetters<GoatRequests>::letter(*session, QString()), "letter-first-kiddings.txt");
}

// The request's PDF carries "ZahtevZaHB"; one owner's is page images at 200
// dots per inch with no text, the whole request's is text.
TEST_P(GoatRequestsTest, OneOwnersRequestIsWrittenAsPageImagesAt200Dpi)
{
    for (const char *tool : {"pdfinfo", "pdftotext", "pdfimages"})
        if (!report::testing::toolAvailable(QString::fromLatin1(tool)))
            GTEST_SKIP() << tool << " is not installed";
    ASSERT_TRUE(fill(8, Kind::Regular, selection(true, 1)).ok());
    session->record<ZAHTEVHB>().BROJ = 8;
    session->record<ZAHTEVHBV>().BROJ = 8;
    session->record<ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    for (const bool oneOwner : {true, false}) {
        SCOPED_TRACE(oneOwner);
        const QString path = folder.filePath(oneOwner ? u"owner.pdf"_s : u"request.pdf"_s);
        auto print = flock::requests::FlockPrints<GoatRequests>::requestLetter(*session, oneOwner);
        report::PdfReportWriter writer;
        ASSERT_TRUE(flock::requests::FlockPrints<GoatRequests>::configurePdf(writer, oneOwner));
        writer.setFileName(path);
        ASSERT_EQ(print->runTo(writer), report::ReportOutcome::Completed) << writer.errorString().toStdString();
        const QString info = report::testing::runTool(u"pdfinfo"_s, {path});
        EXPECT_TRUE(info.contains(u"ZahtevZaHB"_s)) << info.toStdString();
        const QString text = report::testing::runTool(u"pdftotext"_s, {path, u"-"_s});
        EXPECT_EQ(text.contains(u"TG101"_s), !oneOwner) << text.toStdString();
        const QString images = report::testing::runTool(u"pdfimages"_s, {u"-list"_s, path});
        if (oneOwner) {
            // page num type width height color comp bpc enc interp object ID x-ppi y-ppi ...
            const QStringList lines = images.split(u'\n', Qt::SkipEmptyParts).mid(2);
            ASSERT_EQ(lines.size(), 1) << images.toStdString();   // one group, one page
            for (const QString &line : lines) {
                const QStringList cells = line.simplified().split(u' ');
                EXPECT_EQ(cells.value(12), u"200"_s) << line.toStdString();
            }
        } else {
            EXPECT_FALSE(images.contains(u" image "_s)) << images.toStdString();
        }
    }
}

// Without the first-kidding switch the letters test no period: a reversed
// period prints the goats due all the same; with the switch it prints none.
TEST_P(GoatRequestsTest, TheLettersTestThePeriodOnlyWithTheSwitch)
{
    ui::AppState state;
    for (const bool firstKidding : {false, true}) {
        SCOPED_TRACE(firstKidding);
        flock::requests::setFillPeriod({firstKidding, core::dayNumber(2025, 12, 31), core::dayNumber(2025, 1, 1)});
        auto print = flock::requests::FlockLetters<GoatRequests>::letter(*session, QString());
        report::TextRenderer out;
        (void)print->runTo(out);
        EXPECT_EQ(out.text().contains(u"G101"_s), !firstKidding) << out.text().toStdString();
    }
}

// The letters' PDF is titled and subjected "ZahtevZaHB".
TEST_P(GoatRequestsTest, TheLettersPdfIsTitledZahtevZaHB)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    ui::AppState state;
    flock::requests::setFillPeriod({false, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31)});
    using Letters = flock::requests::FlockLetters<GoatRequests>;
    flockrequesttest::expectPdfInfo(*Letters::letter(*session, u"0001"_s), &Letters::configurePdf,
                                    folder.filePath(u"letter.pdf"_s),
                                    {u"Title:\\s+ZahtevZaHB\\n"_s, u"Subject:\\s+ZahtevZaHB\\n"_s});
}

// The owners' summary's PDF is titled and subjected "IspisSpecifikacijeHB".
TEST_P(GoatRequestsTest, TheOwnersSummarysPdfIsTitledIspisSpecifikacijeHB)
{
    if (!report::testing::toolAvailable(u"pdfinfo"_s))
        GTEST_SKIP() << "pdfinfo is not installed";
    ASSERT_TRUE(fill(8, Kind::Regular, selection(true, 1)).ok());
    ui::AppState state;
    session->record<ZAHTEVHB>().BROJ = 8;
    using Prints = flock::requests::FlockPrints<GoatRequests>;
    flockrequesttest::expectPdfInfo(*Prints::requestOwnerSummary(*session), &Prints::configureSummaryPdf,
                                    folder.filePath(u"summary.pdf"_s),
                                    {u"Title:\\s+IspisSpecifikacijeHB\\n"_s, u"Subject:\\s+IspisSpecifikacijeHB\\n"_s});
}

// The owners' list hands its query to the summary, which applies it once: the
// next summary lists every owner of the request again.
TEST_P(GoatRequestsTest, TheSummaryAppliesTheOwnersListsQueryOnce)
{
    core::FixedClock clock(QDateTime(QDate(2025, 8, 2), QTime(10, 30)));
    const core::ClockOverride fixed(clock);
    ui::AppState state;
    ASSERT_TRUE(fill(8, Kind::Regular, selection(true)).ok());   // two goats of each owner
    session->record<ZAHTEVHB>().BROJ = 8;
    session->record<ZAHTEVHB>().DATUM = core::dayNumber(2025, 8, 1);
    // The owners' list's query, handed to one print.
    QString handed = u"UPPER(VLA:SH_MESTA) = '21'"_s;
    for (const char *golden : {"owner-summary-one-place.txt", "owner-summary-all.txt"}) {
        SCOPED_TRACE(golden);
        auto print = flock::requests::FlockPrints<GoatRequests>::requestOwnerSummary(*session);
        print->request().pendingFilter = std::exchange(handed, QString());
        report::TextRenderer out;
        ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed) << print->controller().errorString().toStdString();
        EXPECT_TRUE(print->request().pendingFilter.isEmpty());
        report::testing::expectMatchesGolden(out.text(), QStringLiteral(HERDBOOK_TEST_DATA "/") + QLatin1String(golden));
    }
}

} // namespace
