// A Goveda request for entry into the main herd-book against a helper playing
// the main organisation: the fill's eligibility cases, "Da" removing animals
// on other requests, the calving date up to the request date (none: no date),
// the 39-column line, the send under a code on a fixed clock and a second send
// keeping the first rows, a failure at every step changing nothing, a
// processed request refused, the status both ways and the take-over from the
// main organisation's answers with and without the supplement mark; the holdings of lines without one; the
// Cyrillic form per breed with its title, sire, regional organisation and code.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/frame/govedaprofile.h"
#include "goveda/requests/requestprocedures.h"
#include "goveda/requests/govedarequestprints.h"
#include "goveda/requests/govedarequestprofile.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/HBBROJ.h"
#include "goveda_dict/tables/HIDOVI.h"
#include "goveda_dict/tables/KRAVE_HBBROJ.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "goveda_dict/tables/ZAHTEVHB.h"
#include "goveda_dict/tables/ZAHTEVHBS.h"
#include "goveda_dict/tables/ZAHTEVHBV.h"

#include "families/cattle/tests/requests/requestexchangefixture.h"
#include "families/cattle/tests/requests/sendfailures.h"

#include "common/requests/centralexchange.h"
#include "common/requests/holdingsfill.h"
#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/reportui/outputtargetdialog.h"
#include "platform/core/tests/qtprint.h"
#include "procedurewindows.h"

#include <QApplication>
#include <QColor>
#include <QFile>
#include <QScopeGuard>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>

#include <functional>

using namespace common::requests;
using namespace Qt::StringLiterals;

namespace {

using RequestOutcome = common::requests::SendOutcome;

const QString kOrg = u"0812"_s;

// Goveda's engine test and the organisation code its sends give.
struct GovedaRequests
{
    using Engine = govedatest::EngineTest;
    static constexpr const char *sender = "0812  ";
};

class GovedaRequestsTest : public cattletest::RequestExchangeFixture<GovedaRequests>
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        profile = goveda::govedaRequestProfile(session->dialect());
        plantBreedBullAndHolding<goveda::Rase, goveda::BIKOVI, goveda::HIDOVI>(u"ANGUS"_s, 12, u"Bor"_s);
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) {
            s.SH_SLUZBE = 1;
            s.NAZIV1 = u"ROO Šabac"_s;
            s.MATBROJ = u"M1"_s;
        });
        datatest::insertRow<goveda::Sluzbe>(*session, [](goveda::Sluzbe &s) { s.SH_SLUZBE = 2; });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) { m.SH_MESTA = u"P1"_s; m.SH_SLUZBE = 1; });
        datatest::insertRow<goveda::MESTA>(*session, [](goveda::MESTA &m) { m.SH_MESTA = u"P2"_s; m.SH_SLUZBE = 2; });
        owner(u"0001"_s, u"P1"_s, 0, u"B1"_s);
        owner(u"0002"_s, u"P1"_s);
        owner(u"0003"_s, u"P2"_s);
        owner(u"0004"_s, u"P1"_s, 1);

        // Evaluated, first calving in the period (and a later one after the request date).
        animal(u"G01"_s, u"0001"_s, [](goveda::GRLA &g) {
            g.OTAC = u"HB1"_s;
            g.HID = u"H1"_s;
            g.CS4 = u"0001"_s;
            g.IDM = u"M1"_s;
            g.OKVIR = 7;
            g.VIME = 5;
            g.TETOVIR_GR = u"T01"_s;
            g.KNJIGA = u"A"_s;
            g.GODREG = 2023;
            g.REGBR = 45;
        });
        calving(u"G01"_s, from + 10, 1);
        calving(u"G01"_s, requestDate + 10, 2);
        // Not evaluated, first calving in the period.
        animal(u"G02"_s, u"0001"_s, [](goveda::GRLA &g) {
            g.DATUMLO = 0;
            g.REGISTAR2 = u"R-77/2024"_s;
            g.KNJIGA = u"B"_s;
        });
        calving(u"G02"_s, from + 20, 1);
        // Evaluated, second calving in the period: no first-calver; no calving date either.
        animal(u"G03"_s, u"0002"_s, [](goveda::GRLA &g) { g.IDM = u"M3"_s; g.IDM2 = u"M3B"_s; });
        calving(u"G03"_s, from + 30, 2);
        // Never taken: a heifer, culled, excluded, numbered, another breed, another
        // organisation's place, an inactive owner.
        animal(u"G04"_s, u"0001"_s, [](goveda::GRLA &g) { g.JUNICA = 1; });
        animal(u"G05"_s, u"0001"_s, [](goveda::GRLA &g) { g.STATUS = u"I"_s; });
        animal(u"G06"_s, u"0001"_s, [](goveda::GRLA &g) { g.FLAG2 = 1; });
        animal(u"G07"_s, u"0001"_s, [](goveda::GRLA &g) { g.HB = u"X7"_s; });
        animal(u"G08"_s, u"0001"_s, [](goveda::GRLA &g) { g.RB = u"R8"_s; });
        animal(u"G09"_s, u"0001"_s, [](goveda::GRLA &g) { g.RASA = u"SIM"_s; });
        animal(u"G10"_s, u"0003"_s);
        animal(u"G11"_s, u"0004"_s);
        for (const char *idg : {"G04", "G05", "G06", "G07", "G08", "G09", "G10", "G11"})
            calving(QString::fromLatin1(idg), from + 5, 1);
    }

    void owner(const QString &code, const QString &place, int inactive = 0, const QString &bpg = QString())
    {
        datatest::insertRow<goveda::VLASNICI>(*session, [&](goveda::VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.SH_MESTA = place;
            v.IME = u"Vlasnik "_s + code;
            v.NEAKTIVAN = inactive;
            v.BPG = bpg;
        });
    }
    void animal(const QString &idg, const QString &owner, const std::function<void(goveda::GRLA &)> &more = {})
    {
        datatest::insertRow<goveda::GRLA>(*session, [&](goveda::GRLA &g) {
            g.IDG = idg;
            g.SH_VLASNIKA = owner;
            g.RASA = u"ANGUS"_s;
            g.POL = u"Z"_s;
            g.DATUMLO = from + 5;
            if (more)
                more(g);
        });
    }
    void calving(const QString &idg, qint32 day, int parity)
    {
        datatest::insertRow<goveda::Promene>(*session, [&](goveda::Promene &p) {
            p.RECID = QString::number(++recid);
            p.IDG = idg;
            p.DATUM_T = day;
            p.PARITET = parity;
        });
    }
    void request(qint32 number, bool withoutLinear, bool firstCalvers, bool removeFromOthers = false)
    {
        datatest::insertRow<goveda::ZAHTEVHB>(*session, [&](goveda::ZAHTEVHB &h) {
            h.BROJ = number;
            h.DATUM = requestDate;
            h.SH_SLUZBE = 1;
            h.RASA = u"ANGUS"_s;
        });
        const StepResult r = fillRequest(*session, profile, kOrg, number, requestDate,
                                         {1, u"ANGUS"_s, withoutLinear, firstCalvers, from, to}, removeFromOthers);
        ASSERT_TRUE(r.ok()) << r.message().toStdString();
    }
    int recid = 0;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaRequestsTest, HB_ENGINES);

TEST_P(GovedaRequestsTest, FillTakesTheEligibleAnimalsByTheRequestsOptions)
{
    struct Case { bool withoutLinear, firstCalvers; QStringList taken; };
    const Case cases[] = {
        {false, false, {u"G01"_s, u"G03"_s}},
        {false, true, {u"G01"_s}},
        {true, false, {u"G01"_s, u"G02"_s, u"G03"_s}},
        {true, true, {u"G01"_s, u"G02"_s}},
    };
    qint32 number = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(number);
        request(++number, c.withoutLinear, c.firstCalvers);
        EXPECT_EQ(lines(number), c.taken);
    }
    // "Da": the animals already on another request are left out.
    request(++number, true, false, true);
    EXPECT_TRUE(lines(number).isEmpty());
}

TEST_P(GovedaRequestsTest, LineCarriesTheAnimalsDataItsScoresAndTheLastCalvingUpToTheRequestDate)
{
    request(1, true, false);
    EXPECT_EQ(lines(1, u"IDG, IDOOO, IDROO, SH_SLUZBE, IDVLASNIKA, VLASNIK, ID4, IDM, OTAC_IME, OKLJUC, IDRASE, "
                       "HIDADRESA, OKVIR, VIME, COALESCE(DATUM_T, -1), CASE WHEN DATUM_T1 IS NULL THEN 1 ELSE 0 END"_s),
              (QStringList{u"G01|0812|M1|1|B1|Vlasnik 0001|0001|M1|Bor|55|12|Glavna 1|7|5|%1|0"_s.arg(from + 10),
                           u"G02|0812|M1|1|B1|Vlasnik 0001||||0|12||0|0|%1|0"_s.arg(from + 20),
                           u"G03|0812|M1|1||Vlasnik 0002||M3B||0|12||0|0|%1|0"_s.arg(from + 30)}));
    // The register number: the printed one, else book, year in four and number in seven; the
    // tattoo as the animal has it; sex, the main organisation's part and the code left empty.
    EXPECT_EQ(rows(u"SELECT IDG, TETOVIR_GR, '[' || RTRIM(REGISTAR) || ']', '[' || COALESCE(POL, '') || COALESCE(DEO, '') "
                   "|| COALESCE(HB, '') || COALESCE(KOD, '') || ']', ODBIJEN FROM {ZAHTEVHBS} "
                   "WHERE IDG IN ('G01', 'G02') ORDER BY IDG"_s),
              (QStringList{u"G01|T01|[A 2023 45]|[]|0"_s, u"G02||[R-77/2024]|[]|0"_s}));
    EXPECT_EQ(rows(u"SELECT SH_VLASNIKA, UKGRLA, GOTOV FROM {ZAHTEVHBV} ORDER BY SH_VLASNIKA"_s),
              (QStringList{u"0001|2|0"_s, u"0002|1|0"_s}));
}

TEST_P(GovedaRequestsTest, SendOnAFixedClockAndASecondSendKeepsTheFirstRows)
{
    request(1, false, false);
    const RequestOutcome first = send(1, 1);
    ASSERT_EQ(first.status, RequestOutcome::Sent) << first.message.toStdString();
    const QString code1 = u"0812-00001-%1-0000001"_s.arg(requestDate);
    EXPECT_EQ(first.code, code1);
    EXPECT_EQ(rows(u"SELECT IDG, KOD FROM {HBBROJ} ORDER BY IDG"_s),
              (QStringList{u"G01|"_s + code1, u"G03|"_s + code1}));
    EXPECT_EQ(rows(u"SELECT KOD, DATUMS, UKGRLA, UKVLASNIKA, PREUZET FROM {ZAHTEVHB}"_s),
              QStringList{u"%1|%2|2|2|0"_s.arg(code1).arg(requestDate)});

    const RequestOutcome second = send(1, 200);
    ASSERT_EQ(second.status, RequestOutcome::Sent) << second.message.toStdString();
    EXPECT_EQ(rows(u"SELECT KOD, COUNT(*) FROM {HBBROJ} GROUP BY KOD ORDER BY KOD"_s),
              (QStringList{code1 + u"|2"_s, second.code + u"|2"_s}));

    cattletest::expectEveryFailedSendStepChangesNothing([this](SendHook hook) { return send(1, 500, std::move(hook)); },
                                                        [this] { return snapshot(); });
}

// Every value of a line at its full length (a 14-character identifier, the
// dam's too, a register number of book, year and number, a sire's number and
// name, a holding number) stands inside its ruled cell, and so do the titles.
TEST_P(GovedaRequestsTest, TheFormsFullLengthValuesAndTitlesStayInsideTheirCells)
{
    ui::AppState state;
    common::setProfile(goveda::profile());
    const auto restore = qScopeGuard([] { common::setProfile(common::Profile{}); });
    datatest::insertRow<goveda::ZAHTEVHB>(*session, [&](goveda::ZAHTEVHB &h) {
        h.BROJ = 7;
        h.DATUM = requestDate;
        h.SH_SLUZBE = 1;
        h.RASA = u"ANGUS"_s;
    });
    datatest::insertRow<goveda::ZAHTEVHBS>(*session, [](goveda::ZAHTEVHBS &l) {
        l.BROJ = 7;
        l.SH_VLASNIKA = u"0001"_s;
        l.VLASNIK = u"Petrović-Jovanović Marko"_s;
        l.IDG = u"RS100000000123"_s;
        l.TETOVIR_GR = u"1234567890123"_s;
        l.DATUMR = 80800;
        l.REGISTAR = u"C01 2024 0000123"_s;
        l.OTAC = u"HB123456789012"_s;
        l.OTAC_IME = u"MAKSIMILIJAN"_s;
        l.IDM = u"RS900000000456"_s;
        l.RASA = u"ANGUS"_s;
        l.RB_SMOTRA = 999;
        l.HID = u"RS0123456789"_s;
        l.HIDMESTO = u"Zrenjanin"_s;
        l.HIDADRESA = u"Njegoševa 4"_s;
    });
    session->record<goveda::ZAHTEVHB>().BROJ = 7;
    session->record<goveda::ZAHTEVHB>().SH_SLUZBE = 1;

    struct Pages : report::TextRenderer
    {
        bool addPage(const report::Page &page) override
        {
            crossed << report::testing::textsAcrossUprightRules(page);
            return report::TextRenderer::addPage(page);
        }
        QStringList crossed;
    };
    auto print = goveda::govedaRequestReport(*session, RequestPrint::AllLines);
    Pages pages;
    ASSERT_EQ(print->runTo(pages), report::ReportOutcome::Completed);
    EXPECT_TRUE(pages.text().contains(u"RS100000000123"_s)) << pages.text().toStdString();
    EXPECT_EQ(pages.crossed, QStringList()) << pages.text().toStdString();
}

TEST_P(GovedaRequestsTest, StatusBothWaysAProcessedRequestRefusedAndTheTakeOverWithAndWithoutTheMark)
{
    request(1, true, false);   // G01, G02, G03
    const RequestOutcome sent = send(1, 1);
    ASSERT_EQ(sent.status, RequestOutcome::Sent);
    const auto centre = [&](const QString &idg, const QString &hb, const QString &deo, int rejected) {
        exec(u"UPDATE {HBBROJ} SET HB = :hb, DEO = :deo, ODBIJEN = :o WHERE KOD = :k AND IDG = :g"_s,
             {{u"hb"_s, hb}, {u"deo"_s, deo}, {u"o"_s, rejected}, {u"k"_s, sent.code}, {u"g"_s, idg}});
    };
    centre(u"G01"_s, u"HB100"_s, u"A"_s, 0);
    centre(u"G02"_s, u"HB102"_s, u"-"_s, 0);
    centre(u"G03"_s, u"HB103"_s, u"A"_s, 1);
    const auto processed = [&](int mark) {
        exec(u"UPDATE {HBSTAT} SET OBRADJEN = :m"_s, {{u"m"_s, mark}});
        bool found = false;
        EXPECT_TRUE(checkStatus(*session, profile, kOrg, 1, &found));
        EXPECT_TRUE(found);
        return rows(u"SELECT OBRADJEN FROM {ZAHTEVHB}"_s);
    };
    EXPECT_EQ(processed(1), QStringList{u"1"_s});
    EXPECT_EQ(processed(0), QStringList{u"0"_s});
    EXPECT_EQ(processed(1), QStringList{u"1"_s});
    const QStringList before = snapshot();
    EXPECT_EQ(send(1, 900).status, RequestOutcome::Processed);
    EXPECT_EQ(snapshot(), before);

    // The sent lines carry the answers the view of a sent request shows, but
    // the numbers are taken over from the main organisation's result table
    // alone: with nothing there, no animal takes one.
    const QString animals =
        u"SELECT IDG, HB, DEOGME, FLAG3 FROM {GRLA} WHERE IDG IN ('G01', 'G02', 'G03', 'G07') ORDER BY IDG"_s;
    const QStringList untouched{u"G01|||0"_s, u"G02|||0"_s, u"G03|||0"_s, u"G07|X7||0"_s};
    StepResult r = takeOverNumbers(*session, profile, kOrg, 1, sent.code, false);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(r.rows, 0);
    EXPECT_EQ(rows(animals), untouched);

    const auto answer = [&](qint32 number, const QString &code, const QString &idg, const QString &hb,
                            const QString &deo, int rejected) {
        datatest::insertRow<goveda::KRAVE_HBBROJ>(*session, [&](goveda::KRAVE_HBBROJ &k) {
            k.BROJ = number;
            k.KOD = code;
            k.IDG = idg;
            k.HB = hb;
            k.DEO = deo;
            k.ODBIJEN = quint8(rejected);
        });
    };
    answer(1, sent.code, u"G01"_s, u"HB100"_s, u"A"_s, 0);                  // given
    answer(1, sent.code, u"G02"_s, u"HB102"_s, u"-"_s, 0);                  // part not entered
    answer(1, sent.code, u"G03"_s, u"HB103"_s, u"A"_s, 1);                  // rejected
    answer(1, sent.code, u"G07"_s, u"HB107"_s, u"A"_s, 0);                  // numbered already
    answer(1, u"0812-00001-00000-0000009"_s, u"G03"_s, u"HB903"_s, u"A"_s, 0);  // an earlier send
    answer(2, u"0812-00002-00000-0000001"_s, u"G02"_s, u"HB202"_s, u"B"_s, 0);  // another request
    r = takeOverNumbers(*session, profile, kOrg, 1, sent.code, false);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(rows(animals), (QStringList{u"G01|HB100|A|0"_s, u"G02|||0"_s, u"G03|||0"_s, u"G07|X7||0"_s}));
    exec(u"UPDATE {GRLA} SET HB = '', DEOGME = '' WHERE IDG = 'G01'"_s);
    r = takeOverNumbers(*session, profile, kOrg, 1, sent.code, true);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(rows(animals), (QStringList{u"G01|HB100|A|1"_s, u"G02|||0"_s, u"G03|||0"_s, u"G07|X7||0"_s}));

    // Two accepted answers for one animal: the number and its part come from
    // one of them, never the number of one and the part of the other.
    answer(1, sent.code, u"G01"_s, u"HB099"_s, u"B"_s, 0);
    exec(u"UPDATE {GRLA} SET HB = '', DEOGME = '' WHERE IDG = 'G01'"_s);
    r = takeOverNumbers(*session, profile, kOrg, 1, sent.code, false);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(rows(animals), (QStringList{u"G01|HB100|A|1"_s, u"G02|||0"_s, u"G03|||0"_s, u"G07|X7||0"_s}));
}

TEST_P(GovedaRequestsTest, HoldingsFillOnlyLinesWithoutOne)
{
    request(1, true, false);   // G01 (holding H1), G02, G03
    exec(u"UPDATE {ZAHTEVHBS} SET HID = '', HIDADRESA = '', HIDMESTO = ''"_s);
    exec(u"UPDATE {GRLA} SET HID = 'H1' WHERE IDG = 'G02'"_s);
    exec(u"UPDATE {ZAHTEVHBS} SET HID = 'X9', HIDADRESA = 'Stara' WHERE IDG = 'G02'"_s);
    const StepResult r = fillMissingHoldings(*session, profile, 1, u"HIDOVI"_s);
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    EXPECT_EQ(r.rows, 1);
    EXPECT_EQ(lines(1, u"IDG, HID, HIDADRESA, HIDMESTO"_s),
              (QStringList{u"G01|H1|Glavna 1|Bogatić"_s, u"G02|X9|Stara|"_s, u"G03|||"_s}));
}

TEST_P(GovedaRequestsTest, TheFormPrintsOneListPerBreedWithItsTitleSireAndCode)
{
    core::FixedClock clock(QDateTime(QDate(2025, 8, 1), QTime(10, 0)));
    core::ClockOverride fixed(clock);
    ui::AppState state;
    // The organisation's number where Goveda keeps it, under Goveda's profile.
    common::setProfile(goveda::profile());
    const auto restore = qScopeGuard([] { common::setProfile(common::Profile{}); });
    state.setSetting(QString::fromLatin1(goveda::settings::kRegistrationNumber), kOrg);
    state.setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
    // The place at the top and both organisations' heads under their signatures.
    state.setSetting(u"MESTO"_s, u"Šabac"_s);
    state.setSetting(u"KADAR2"_s, u"Petar Perić"_s);
    exec(u"UPDATE {Sluzbe} SET OLICE = 'Jovan Jović' WHERE SH_SLUZBE = 1"_s);
    datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) { r.RASA = u"BUŠA"_s; r.IDRASE = 241; });
    animal(u"G20"_s, u"0002"_s, [](goveda::GRLA &g) { g.RASA = u"BUŠA"_s; g.OTAC = u"HB9"_s; });
    request(1, true, false);   // G01, G02, G03 (Angus)
    ASSERT_TRUE(replaceAnimalLine(*session, profile, kOrg, 1, requestDate, u"G20"_s).ok());
    const RequestOutcome sent = send(1, 1);
    ASSERT_EQ(sent.status, RequestOutcome::Sent);
    session->record<goveda::ZAHTEVHB>().BROJ = 1;
    session->record<goveda::ZAHTEVHB>().KOD = sent.code;
    session->record<goveda::ZAHTEVHB>().SH_SLUZBE = 1;
    session->record<goveda::ZAHTEVHBV>().BROJ = 1;
    session->record<goveda::ZAHTEVHBV>().SH_VLASNIKA = u"0002"_s;

    const auto printed = [&](RequestPrint kind, int *pages = nullptr) {
        auto print = goveda::govedaRequestReport(*session, kind);
        report::TextRenderer out;
        EXPECT_EQ(print->runTo(out), report::ReportOutcome::Completed);
        if (pages)
            *pages = out.pageCount();
        return out.text();
    };
    int pages = 0;
    for (RequestPrint kind : {RequestPrint::Request, RequestPrint::AllLines, RequestPrint::Central}) {
        SCOPED_TRACE(int(kind));
        const QString text = printed(kind, &pages);
        EXPECT_EQ(pages, 2) << text.toStdString();
        EXPECT_EQ(text.count(u"МолимоВас да"_s), 2);
        EXPECT_EQ(text.count(u"ЖЕНСКИХ ГРЛА ТОВНИХ РАСА ГОВЕДА"_s), 1);
        EXPECT_EQ(text.count(u"АУТОХТОНИХ РАСА"_s), 1);
        EXPECT_TRUE(text.contains(u"HB1,Bor"_s));
        EXPECT_TRUE(text.contains(u"| HB9\n"_s)) << text.toStdString();   // a sire without a name: no comma
        EXPECT_FALSE(text.contains(u"HB9,"_s));
        EXPECT_TRUE(text.contains(u"ROO Šabac"_s));
        EXPECT_EQ(text.contains(sent.code), kind != RequestPrint::AllLines);
    }
    // The whole form: each breed's closing sentence counts that breed's lines.
    report::testing::expectMatchesGolden(printed(RequestPrint::Request), QStringLiteral(HERDBOOK_TEST_DATA "/requestform.txt"));
    // The applicant's name stands centred under the rule above it, the title in its own width.
    {
        const auto print = goveda::govedaRequestReport(*session, RequestPrint::Request);
        int found = 0;
        for (const report::Band &b : print->definition().bands)
            for (const report::Item &i : b.items)
                if (b.kind == report::BandKind::PageHeader && i.textOrField == u"PSS Mačva"_s) {
                    ++found;
                    EXPECT_EQ(i.align_, report::Align::Center);
                    EXPECT_DOUBLE_EQ(i.rect.left(), 1);
                    EXPECT_DOUBLE_EQ(i.rect.width(), 66);
                } else if (b.kind == report::BandKind::PageHeader && i.textOrField == u"NASLOV"_s) {
                    ++found;   // the title in its 235 mm
                    EXPECT_DOUBLE_EQ(i.rect.left(), 19);
                    EXPECT_DOUBLE_EQ(i.rect.width(), 235);
                }
        EXPECT_EQ(found, 2);
    }
    const QString one = printed(RequestPrint::OneOwner, &pages);
    EXPECT_TRUE(one.contains(u"G03"_s) && one.contains(u"G20"_s));
    EXPECT_FALSE(one.contains(u"G01"_s));
    const QString owners = printed(RequestPrint::ByOwner);
    EXPECT_TRUE(owners.contains(u"Vlasnik 0001"_s) && owners.contains(u"Vlasnik 0002"_s)) << owners.toStdString();
    report::testing::expectMatchesGolden(owners, QStringLiteral(HERDBOOK_TEST_DATA "/requestowners.txt"));
    // The progress window of the four forms and of the owners' list.
    for (RequestPrint kind : {RequestPrint::Request, RequestPrint::AllLines, RequestPrint::OneOwner, RequestPrint::Central})
        EXPECT_EQ(goveda::govedaRequestReport(*session, kind)->controller().progressTitle(), u"Report KZKRAVE"_s) << int(kind);
    EXPECT_EQ(goveda::govedaRequestReport(*session, RequestPrint::ByOwner)->controller().progressTitle(), u"Report ZAHTEVHBV"_s);
    EXPECT_EQ(goveda::requestFormTitle(7447), goveda::requestFormTitle(241));
    EXPECT_NE(goveda::requestFormTitle(0), goveda::requestFormTitle(241));
}

namespace {

// The request's form and its item form, called as the lists call them.
class GovedaRequestFormsTest : public GovedaRequestsTest
{
protected:
    void SetUp() override
    {
        GovedaRequestsTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        windows = newSession();
        ASSERT_TRUE(windows->connect());
        procedures = std::make_unique<uitest::ProcedureWindows>(folder.filePath(u"Goveda.INI"_s),
                                                                &goveda::registerRequestProcedures, 2);   // "Ne"
        common::setProfile(goveda::profile());
        procedures->state.setSetting(common::profile().registrationSetting, kOrg);
    }
    void TearDown() override
    {
        procedures.reset();
        windows.reset();
        common::setProfile(common::Profile{});
        GovedaRequestsTest::TearDown();
    }

    void form(const QString &name, const std::function<void(ui::FormWindow &)> &act)
    {
        EXPECT_TRUE(procedures->call<ui::FormWindow>(name, ui::RequestCode::Insert, windows, act)) << name.toStdString();
    }
    QStringList texts() const { return procedures->texts(); }
    // A new request of office 1's ANGUS animals, those without a linear evaluation too, taken on OK.
    void newAngusRequest()
    {
        windows->record<goveda::ZAHTEVHB>() = goveda::ZAHTEVHB();
        form(u"UpdateZAHTEVHB"_s, [](ui::FormWindow &f) {
            using F = goveda::ZAHTEVHB::Field;
            f.field(F::SH_SLUZBE)->typeText(u"1"_s);
            EXPECT_TRUE(f.field(F::SH_SLUZBE)->accept());
            f.field(F::RASA)->typeText(u"ANGUS"_s);
            EXPECT_TRUE(f.field(F::RASA)->accept());
            f.field(F::PREUZMIROO)->setEditValue(1);
            f.field(F::BEZLO)->setEditValue(1);
            EXPECT_TRUE(f.pressOk());
        });
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<uitest::ProcedureWindows> procedures;
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Engines, GovedaRequestFormsTest, HB_ENGINES);

// The breed is its name: the request keeps all of it, so "PREUZMI GRLA"
// takes the breed's animals.
TEST_P(GovedaRequestFormsTest, NewRequestKeepsTheWholeBreedAndTakesItsAnimals)
{
    newAngusRequest();
    EXPECT_EQ(rows(u"SELECT BROJ, RASA FROM {ZAHTEVHB}"_s), QStringList{u"1|ANGUS"_s}) << texts().join(u'|').toStdString();
    EXPECT_EQ(lines(1), (QStringList{u"G01"_s, u"G02"_s, u"G03"_s})) << texts().join(u'|').toStdString();
}

// A line to be deleted is shown first under "Record Will Be Deleted"; OK
// deletes it without a further question, and the owner rows follow.
TEST_P(GovedaRequestFormsTest, ALineIsDeletedThroughItsFormAndTheOwnersAreCountedAgain)
{
    newAngusRequest();
    ASSERT_EQ(lines(1), (QStringList{u"G01"_s, u"G02"_s, u"G03"_s})) << texts().join(u'|').toStdString();
    const QStringList before = rows(u"SELECT SH_VLASNIKA, UKGRLA FROM {ZAHTEVHBV} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s);
    windows->record<goveda::ZAHTEVHB>().BROJ = 1;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHBS>().open());
    windows->record<goveda::ZAHTEVHBS>().BROJ = 1;
    windows->record<goveda::ZAHTEVHBS>().SH_VLASNIKA = rows(u"SELECT SH_VLASNIKA FROM {ZAHTEVHBS} WHERE IDG = 'G01'"_s).value(0);
    windows->record<goveda::ZAHTEVHBS>().IDG = u"G01"_s;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHBS>().fetch(goveda::ZAHTEVHBS::Key::PO_IDG));
    QString title;
    const int asked = int(texts().size());
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateZAHTEVHBS"_s, ui::RequestCode::Delete, windows,
                                                 [&](ui::FormWindow &f) {
                                                     title = f.window()->windowTitle();
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    EXPECT_EQ(title, u"Record Will Be Deleted"_s);
    EXPECT_EQ(int(texts().size()), asked);
    EXPECT_EQ(lines(1), (QStringList{u"G02"_s, u"G03"_s}));
    const QStringList after = rows(u"SELECT SH_VLASNIKA, UKGRLA FROM {ZAHTEVHBV} WHERE BROJ = 1 ORDER BY SH_VLASNIKA"_s);
    EXPECT_NE(after, before);
}

// An owner row with no items left is deleted through its form: OK deletes it
// without a further question.
TEST_P(GovedaRequestFormsTest, AnOwnerRowIsDeletedThroughItsForm)
{
    newAngusRequest();
    const QString owner = rows(u"SELECT SH_VLASNIKA FROM {ZAHTEVHBS} WHERE IDG = 'G01'"_s).value(0);
    exec(u"DELETE FROM {ZAHTEVHBS} WHERE BROJ = 1 AND SH_VLASNIKA = :o"_s, {{u"o"_s, owner}});
    windows->record<goveda::ZAHTEVHB>().BROJ = 1;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHBV>().open());
    windows->record<goveda::ZAHTEVHBV>().BROJ = 1;
    windows->record<goveda::ZAHTEVHBV>().SH_VLASNIKA = owner;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHBV>().fetch(goveda::ZAHTEVHBV::Key::Po_broju));
    bool shown = false;
    const int asked = int(texts().size());
    EXPECT_TRUE(procedures->call<ui::FormWindow>(u"UpdateZAHTEVHBV"_s, ui::RequestCode::Delete, windows,
                                                 [&](ui::FormWindow &f) {
                                                     shown = true;
                                                     EXPECT_TRUE(f.pressOk());
                                                 }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(int(texts().size()), asked) << texts().join(u'|').toStdString();
    EXPECT_TRUE(rows(u"SELECT SH_VLASNIKA FROM {ZAHTEVHBV} WHERE BROJ = 1 AND SH_VLASNIKA = :o"_s.replace(u":o"_s, u"'"_s + owner + u"'"_s)).isEmpty());
}

// A new request starts with "BEZ LINEARNE OCENE" ticked, and keeps it when
// the user leaves it so.
TEST_P(GovedaRequestFormsTest, ANewRequestStartsWithTheAnimalsWithoutALinearEvaluationTaken)
{
    windows->record<goveda::ZAHTEVHB>() = goveda::ZAHTEVHB();
    form(u"UpdateZAHTEVHB"_s, [](ui::FormWindow &f) {
        EXPECT_EQ(f.field(goveda::ZAHTEVHB::Field::BEZLO)->editValue().toInt(), 1);
        EXPECT_TRUE(f.pressOk());
    });
    EXPECT_EQ(rows(u"SELECT BROJ, BEZLO FROM {ZAHTEVHB}"_s), QStringList{u"1|1"_s}) << texts().join(u'|').toStdString();
}

// The request form's entries with their prompts and pictures: the date with a
// two-digit year, the calving period's days blank when none.
TEST_P(GovedaRequestFormsTest, TheRequestFormsEntriesTakeTheirPictures)
{
    windows->record<goveda::ZAHTEVHB>() = goveda::ZAHTEVHB();
    form(u"UpdateZAHTEVHB"_s, [](ui::FormWindow &f) {
        QStringList entries;
        for (const ui::FormField *field : f.fields())
            if (!field->picture().text().startsWith(u"@n3"_s))   // the check boxes
                entries << field->prompt() + u' ' + field->picture().text();
        EXPECT_EQ(entries, (QStringList{u"BROJ: @n05"_s, u"DATUM: @d5"_s, u"OPIS: @s30"_s, u"ROO: @n02"_s, u"RASA: @s19"_s,
                                        u"KOD: @s30"_s, u"TELENJA OD @d5b"_s, u"DO @d5b"_s}));
        f.pressCancel();
    });
}

// Goveda's request windows ask their questions with the warning icon.
TEST_P(GovedaRequestFormsTest, TheFillsQuestionCarriesTheWarningIcon)
{
    ui::MessageRecorder asked(2);   // "Ne"; the last step of the test, as it takes the message boxes over
    newAngusRequest();
    ASSERT_FALSE(asked.messages().isEmpty());
    const ui::MessageRequest &question = asked.messages().first();
    EXPECT_EQ(question.text, u"Ukloni sa spiska grla koja se već na nekom zahtevu?"_s);
    EXPECT_EQ(question.caption, u"UKLONI SA SPISKA"_s);
    EXPECT_EQ(question.icon, ui::MessageIcon::Exclamation);
}

// A new request that takes no animal says why: none met its conditions (the
// linear evaluation named when it was asked for), or every one stood on another
// request and was removed from this one. One that takes animals says nothing.
TEST_P(GovedaRequestFormsTest, NewRequestThatTakesNoAnimalSaysWhy)
{
    request(5, true, false);   // G01, G02, G03 on request 5
    datatest::insertRow<goveda::Rase>(*session, [](goveda::Rase &r) { r.RASA = u"HEREFORD"_s; r.IDRASE = 7; });
    const struct
    {
        const char *name;
        const char *breed;
        int withoutLinear;
        int answer;   // to "Ukloni sa spiska ...": 1 Da, 2 Ne
        int lines;
        QStringList said;   // parts of the message; none: no message
    } cases[] = {
        {"a breed without animals", "HEREFORD", 0, 2, 0,
         {u"nije upisano nijedno grlo"_s, u"rasa HEREFORD"_s, u"linearno ocenjeno"_s, u"BEZ LINEARNE OCENE"_s}},
        {"every animal on another request", "ANGUS", 0, 1, 0, {u"sva izabrana grla (2) već su na drugim zahtevima"_s}},
        {"animals taken", "ANGUS", 1, 2, 3, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        procedures->setAnswer(c.answer);
        const qsizetype before = texts().size();
        windows->record<goveda::ZAHTEVHB>() = goveda::ZAHTEVHB();
        qint32 number = 0;
        form(u"UpdateZAHTEVHB"_s, [&](ui::FormWindow &f) {
            using F = goveda::ZAHTEVHB::Field;
            f.field(F::SH_SLUZBE)->typeText(u"1"_s);
            EXPECT_TRUE(f.field(F::SH_SLUZBE)->accept());
            f.field(F::RASA)->typeText(QString::fromLatin1(c.breed));
            EXPECT_TRUE(f.field(F::RASA)->accept());
            f.field(F::PREUZMIROO)->setEditValue(1);
            f.field(F::BEZLO)->setEditValue(c.withoutLinear);
            EXPECT_TRUE(f.pressOk());
            number = windows->record<goveda::ZAHTEVHB>().BROJ;
        });
        ASSERT_GT(number, 0);
        EXPECT_EQ(lines(number).size(), c.lines);
        const QStringList said = texts().mid(before).filter(u"nije upisano"_s);
        if (c.said.isEmpty()) {
            EXPECT_TRUE(said.isEmpty()) << said.join(u'|').toStdString();
            continue;
        }
        ASSERT_EQ(said.size(), 1) << texts().mid(before).join(u'|').toStdString();
        for (const QString &part : c.said)
            EXPECT_TRUE(said.first().contains(part)) << said.first().toStdString();
    }
}

// An item of another breed is warned about with the request's whole breed and
// kept; one of the request's breed passes without a word.
// The item form asks for the animal by "ID:" and takes an identifier of
// fourteen characters whole; the animal's birth date it shows with a
// two-digit year, as the lists do.
TEST_P(GovedaRequestFormsTest, TheItemFormTakesAFourteenCharacterIdentifierWhole)
{
    animal(u"RS123456789012"_s, u"0001"_s, [](goveda::GRLA &g) { g.DATUM = core::dayNumber(2020, 3, 15); });
    request(1, false, false);
    goveda::ZAHTEVHB &head = windows->record<goveda::ZAHTEVHB>();
    head.BROJ = 1;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().open());
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().fetch(goveda::ZAHTEVHB::Key::Po_broju));
    goveda::ZAHTEVHBS &item = windows->record<goveda::ZAHTEVHBS>();
    item = goveda::ZAHTEVHBS();
    item.BROJ = 1;
    item.SH_VLASNIKA = u"0001"_s;
    form(u"UpdateZAHTEVHBS"_s, [&](ui::FormWindow &f) {
        ui::FormField *id = f.fieldByPrompt(u"ID:"_s);
        ASSERT_TRUE(id);
        id->typeText(u"RS123456789012"_s);
        EXPECT_TRUE(id->accept());
        ui::FormField *born = f.fieldByPrompt(u"DATUM R:"_s);
        ASSERT_TRUE(born);
        EXPECT_EQ(born->displayText(), u"15/03/20"_s);
        EXPECT_TRUE(f.pressOk());
    });
    EXPECT_TRUE(lines(1).contains(u"RS123456789012"_s)) << lines(1).join(u' ').toStdString();
}

// One owner's items show a fourteen-character identifier and dam whole, the
// show's number unpadded and no linear evaluation's day; the sent request's
// central rows show both identifiers whole too.
TEST_P(GovedaRequestFormsTest, TheOwnersItemsShowTheirIdentifiersWhole)
{
    animal(u"RS123456789012"_s, u"0001"_s, [](goveda::GRLA &g) { g.IDM = u"RS210987654321"_s; });
    request(1, false, false);
    exec(u"UPDATE {ZAHTEVHBS} SET RB_SMOTRA = 7 WHERE IDG = 'RS123456789012'"_s);
    windows->record<goveda::ZAHTEVHB>().BROJ = 1;
    windows->record<goveda::ZAHTEVHBV>().BROJ = 1;
    windows->record<goveda::ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    EXPECT_TRUE(procedures->call<ui::ListWindow>(u"BrowseHBSV"_s, ui::RequestCode::None, windows, [](ui::ListWindow &w) {
        QStringList headers;
        for (const ui::ListColumn &c : w.list()->declaration().columns)
            headers << c.header;
        EXPECT_FALSE(headers.contains(u"DATUM LO"_s)) << headers.join(u" | "_s).toStdString();
        const qsizetype id = headers.indexOf(u"IDG"_s), dam = headers.indexOf(u"ID MAJKE"_s),
                        show = headers.indexOf(u"RB SMOTRA"_s);
        ASSERT_TRUE(id >= 0 && dam >= 0 && show >= 0) << headers.join(u" | "_s).toStdString();
        QStringList shown;
        for (int row = 0; row < w.list()->rowCount(); ++row) {
            w.list()->setCurrentIndex(row);
            const QStringList texts = w.list()->row(row)->texts;
            if (texts.value(id).trimmed() == u"RS123456789012"_s)
                shown = texts;
        }
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.value(dam).trimmed(), u"RS210987654321"_s);
        EXPECT_EQ(shown.value(show).trimmed(), u"7"_s);
    }));
    // The central rows of the sent request the same.
    datatest::insertRow<goveda::HBBROJ>(*session, [](goveda::HBBROJ &c) {
        c.BROJ = 1;
        c.IDOOO = kOrg;
        c.KOD = u"K1"_s;
        c.IDG = u"RS123456789012"_s;
        c.IDM = u"RS210987654321"_s;
    });
    windows->record<goveda::ZAHTEVHB>().KOD = u"K1"_s;
    EXPECT_TRUE(procedures->call<ui::ListWindow>(u"VidiZahtevHBGOO"_s, ui::RequestCode::None, windows, [](ui::ListWindow &w) {
        QStringList headers;
        for (const ui::ListColumn &c : w.list()->declaration().columns)
            headers << c.header;
        ASSERT_EQ(w.list()->rowCount(), 1);
        const QStringList texts = w.list()->row(0)->texts;
        EXPECT_EQ(texts.value(headers.indexOf(u"IDG"_s)).trimmed(), u"RS123456789012"_s);
        EXPECT_EQ(texts.value(headers.indexOf(u"ID MAJKE"_s)).trimmed(), u"RS210987654321"_s);
        // Each tab locates on its own field: the request's number, then the short number.
        QStringList located;
        for (const ui::ListSortOrder &o : w.list()->declaration().orders)
            located << o.tab + u':'
                           + (o.locatorField < 0 ? u"the key's first"_s
                                                 : QString::fromLatin1(goveda::HBBROJ::def().fields[o.locatorField].name));
        EXPECT_EQ(located, (QStringList{u"&1) RASA-RB:BROJ"_s, u"2) ID4:ID4"_s}));
    }));
}

// The sent request's central rows: only this organisation's of the request's
// number and code; a part "-" or the refusal flag is a refused row, red and
// counted; a query narrows the rows and both counts alike.
TEST_P(GovedaRequestFormsTest, TheSentRowsCountTheRefusedAndFollowTheQuery)
{
    const struct { const char *org, *id, *code, *part; int refused; } central[] = {
        {"0812", "RS01", "K1", "A", 0},
        {"0812", "RS02", "K1", "-", 0},   // not entered: refused
        {"0812", "RS03", "K1", "B", 1},   // refused by the flag
        {"9999", "RS04", "K1", "A", 0},   // another organisation's row of the same number
        {"0812", "RS05", "K0", "A", 0},   // an earlier send
    };
    for (const auto &c : central)
        datatest::insertRow<goveda::HBBROJ>(*session, [&](goveda::HBBROJ &h) {
            h.BROJ = 1;
            h.IDOOO = QString::fromLatin1(c.org);
            h.IDG = QString::fromLatin1(c.id);
            h.KOD = QString::fromLatin1(c.code);
            h.DEO = QString::fromLatin1(c.part);
            h.ODBIJEN = c.refused;
        });
    windows->record<goveda::ZAHTEVHB>().BROJ = 1;
    windows->record<goveda::ZAHTEVHB>().KOD = u"K1"_s;
    EXPECT_TRUE(procedures->call<ui::ListWindow>(u"VidiZahtevHBGOO"_s, ui::RequestCode::None, windows, [](ui::ListWindow &w) {
        const auto shown = [&w] {
            QStringList ids, red;
            for (int i = 0; i < w.list()->rowCount(); ++i) {
                const ui::ListRow *row = w.list()->row(i);
                ids << row->texts.value(1).trimmed();
                if (row->colours.text == QColor(255, 0, 0))
                    red << row->texts.value(1).trimmed();
            }
            QStringList labels;
            for (const QLabel *l : w.window()->findChildren<QLabel *>())
                labels << l->text();
            return QStringList{ids.join(u' '), red.join(u' '), labels.join(u'\n')};
        };
        w.list()->refresh();
        QStringList now = shown();
        EXPECT_EQ(now[0], u"RS01 RS02 RS03"_s);
        EXPECT_EQ(now[1], u"RS02 RS03"_s);
        EXPECT_TRUE(now[2].contains(u"ODBIJENIH: 2   BROJ GRLA: 3"_s)) << now[2].toStdString();
        ASSERT_TRUE(w.setQuery(u"HBB:DEO = '-' OR HBB:DEO = 'A'"_s));
        now = shown();
        EXPECT_EQ(now[0], u"RS01 RS02"_s);
        EXPECT_TRUE(now[2].contains(u"ODBIJENIH: 1   BROJ GRLA: 2"_s)) << now[2].toStdString();
    }));
}

TEST_P(GovedaRequestFormsTest, AnItemOfAnotherBreedIsWarnedAboutAndKept)
{
    request(1, false, false);   // G01, G03
    goveda::ZAHTEVHB &head = windows->record<goveda::ZAHTEVHB>();
    head.BROJ = 1;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().open());
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().fetch(goveda::ZAHTEVHB::Key::Po_broju));
    const struct { const char *idg; QStringList warned; } cases[] = {
        {"G02", {}},
        {"G09", {u"Na ovom zahtevu mogu biti samo grla rase ANGUS!"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.idg);
        procedures->setAnswer(1);
        const qsizetype before = texts().size();
        goveda::ZAHTEVHBS &item = windows->record<goveda::ZAHTEVHBS>();
        item = goveda::ZAHTEVHBS();
        item.BROJ = 1;
        item.SH_VLASNIKA = u"0001"_s;
        form(u"UpdateZAHTEVHBS"_s, [&](ui::FormWindow &f) {
            f.field(goveda::ZAHTEVHBS::Field::IDG)->typeText(QString::fromLatin1(c.idg));
            EXPECT_TRUE(f.field(goveda::ZAHTEVHBS::Field::IDG)->accept());
            EXPECT_TRUE(f.pressOk());
        });
        EXPECT_EQ(texts().mid(before), c.warned);
    }
    EXPECT_EQ(lines(1, u"IDG, RASA"_s), (QStringList{u"G01|ANGUS"_s, u"G02|ANGUS"_s, u"G03|ANGUS"_s, u"G09|SIM"_s}));
}

// The list of requests and the owners' list declare their columns (group,
// heading, picture) as the request's rows show them: the breed whole before
// the text, the counts in fourteen places.
TEST_P(GovedaRequestFormsTest, TheRequestsAndTheOwnersListsDeclareTheirColumns)
{
    request(1, false, false);
    windows->record<goveda::ZAHTEVHB>().BROJ = 1;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().open());
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().fetch(goveda::ZAHTEVHB::Key::Po_broju));
    const auto columns = [](ui::ListWindow &w) {
        QStringList out;
        for (const ui::ListColumn &c : w.list()->declaration().columns)
            out << c.group + u'|' + c.header + u'|' + c.picture;
        return out;
    };
    const struct { const char *list; QStringList columns; } cases[] = {
        {"BrowseZahtevHB",
         {u"|BROJ|@n05"_s, u"|DATUM|@d5"_s, u"|ROO|@n02"_s, u"|NAZIV ROO|@s30"_s, u"|RASA|@s19"_s, u"|OPIS|@s30"_s,
          u"U K U P N O|VLASNIKA|@n-14"_s, u"U K U P N O|GRLA|@n-14"_s, u"D A T U M|SLANJE|@d5b"_s,
          u"D A T U M|PREUZIMANJE|@d5b"_s, u"|KOD|@s30"_s}},
        {"BrowseZahtevHBV",
         {u"|ŠIFRA|@s4"_s, u"|BPG|@s12"_s, u"|NAZIV VLASNIKA|@s25"_s, u"|MESTO|@s25"_s, u"|UKUPNO GRLA|@n-14"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        EXPECT_TRUE(procedures->call<ui::ListWindow>(QString::fromLatin1(c.list), ui::RequestCode::None, windows,
                                                     [&](ui::ListWindow &w) { EXPECT_EQ(columns(w), c.columns); }));
    }
}

// "&ZAHTEV GME" of the owners' list prints the whole request, whatever query
// narrows the owners: the query names the owners' columns, not the lines'.
TEST_P(GovedaRequestFormsTest, TheOwnersListPrintsTheWholeRequestWhateverItsQuery)
{
    request(1, false, false);
    windows->record<goveda::ZAHTEVHB>().BROJ = 1;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().open());
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().fetch(goveda::ZAHTEVHB::Key::Po_broju));
    const QString file = folder.filePath(u"zahtev.pdf"_s);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [file] {
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
            chooser->setPdfFileAsker([file](const QString &) { return file; });
            chooser->pdfButton()->setChecked(true);
            chooser->accept();
        }
    });
    const int before = int(texts().size());
    EXPECT_TRUE(procedures->call<ui::ListWindow>(u"BrowseZahtevHBV"_s, ui::RequestCode::None, windows, [&](ui::ListWindow &w) {
        ASSERT_TRUE(w.setQuery(u"UPPER(VLA:IME) = 'VLASNIK 0001'"_s));
        answer.start(20);
        w.runAction(u"request"_s);
        answer.stop();
    }));
    EXPECT_TRUE(QFile::exists(file));
    EXPECT_EQ(texts().mid(before), QStringList());
}

// The owners' list and the list of all the lines name the request above them by
// its number in five digits and its date with a two-digit year.
TEST_P(GovedaRequestFormsTest, TheRequestsListsNameTheRequestByItsNumberAndDate)
{
    request(1, false, false);
    windows->record<goveda::ZAHTEVHB>().BROJ = 1;
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().open());
    ASSERT_TRUE(windows->access<goveda::ZAHTEVHB>().fetch(goveda::ZAHTEVHB::Key::Po_broju));
    windows->record<goveda::ZAHTEVHBV>().BROJ = 1;
    windows->record<goveda::ZAHTEVHBV>().SH_VLASNIKA = u"0001"_s;
    for (const char *list : {"BrowseZahtevHBV", "BrowseHBS"}) {
        SCOPED_TRACE(list);
        EXPECT_TRUE(procedures->call<ui::ListWindow>(QString::fromLatin1(list), ui::RequestCode::None, windows,
                                                     [](ui::ListWindow &w) {
            QStringList captions;
            for (const QLabel *l : w.window()->findChildren<QLabel *>())
                if (l->text().startsWith(u"ZAHTEV BROJ:"_s))
                    captions << l->text().trimmed();
            EXPECT_EQ(captions, QStringList{u"ZAHTEV BROJ: 00001   DATUM: 01/08/25"_s});
        }));
    }
    // Every list of the requests sorts by a click on a column's heading.
    for (const char *list : {"BrowseZahtevHB", "BrowseZahtevHBV", "BrowseHBSV", "BrowseHBS"}) {
        SCOPED_TRACE(list);
        EXPECT_TRUE(procedures->call<ui::ListWindow>(QString::fromLatin1(list), ui::RequestCode::None, windows,
                                                     [](ui::ListWindow &w) { EXPECT_TRUE(w.declaration().headerSorting); }));
    }
}
