// Goveda's herd-book number requests: each exclusion of the two fills (a
// number already, culled, taken off, a heifer, a male, a second calving, a
// first calving before the period, another organisation's place, an
// inactive owner), a cow with two first calvings proposed once, "SAMO
// PRVOTELKE" both ways; the letter as text: groups by breed and by breed and
// owner, pages numbered from 1 in each, the title by the caller's switch,
// the register number's text when its number is 0, the dam's second
// identifier first; a row deleted from the work table gone from the print.

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda/herdbook/govedanumberrequests.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/data/statement.h"
#include "platform/report/tests/support/checkedpages.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/report/viewreport.h"
#include "platform/ui/appstate.h"

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

class GovedaNumberRequestsTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        state = std::make_unique<ui::AppState>();
        state->setSetting(u"NAZIVFIRME"_s, u"PSS Mačva"_s);
        state->setSetting(u"MESTO"_s, u"Šabac"_s);
        datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"HB1"_s; b.IME_BIKA = u"Bor"_s; });
        datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) { s.SH_SLUZBE = 1; s.NAZIV1 = u"ROO Šabac"_s; s.OLICE = u"Marić"_s; });
        datatest::insertRow<Sluzbe>(*session, [](Sluzbe &s) { s.SH_SLUZBE = 2; s.NAZIV1 = u"ROO Beograd"_s; });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) { m.SH_MESTA = u"P1"_s; m.NAZIV = u"Bogatić"_s; m.SH_SLUZBE = 1; });
        datatest::insertRow<MESTA>(*session, [](MESTA &m) { m.SH_MESTA = u"P2"_s; m.NAZIV = u"Zemun"_s; m.SH_SLUZBE = 2; });
        owner(u"0001"_s, u"P1"_s);
        owner(u"0002"_s, u"P1"_s);
        owner(u"0003"_s, u"P2"_s);
        owner(u"0004"_s, u"P1"_s, 1);
    }
    void TearDown() override
    {
        state.reset();
        EngineTest::TearDown();
    }

    void owner(const QString &code, const QString &place, int inactive = 0)
    {
        datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = u"Vlasnik "_s + code;
            v.SH_MESTA = place;
            v.NEAKTIVAN = quint8(inactive);
        });
    }
    void cow(const char *id, const char *ownerCode, const std::function<void(GRLA &)> &more = {})
    {
        datatest::insertRow<GRLA>(*session, [&](GRLA &g) {
            g.IDG = QString::fromLatin1(id);
            g.SH_VLASNIKA = QString::fromLatin1(ownerCode);
            g.RASA = u"Angus"_s;
            g.POL = u"Ž"_s;
            g.MATBR = ++matbr;
            if (more)
                more(g);
        });
    }
    void calving(const char *id, qint32 day, int parity)
    {
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = QString::number(++recid);
            p.IDG = QString::fromLatin1(id);
            p.DATUM_T = day;
            p.PARITET = qint16(parity);
        });
    }
    QStringList requested()
    {
        QStringList out;
        data::Statement s(*session, u"SELECT ID FROM {#ZAHB} ORDER BY ID"_s);
        EXPECT_TRUE(s.exec());
        while (s.next())
            out << s.value(0).toString().trimmed();
        return out;
    }
    void empty() { ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {#ZAHB}"_s).exec()); }
    // The herd: who is proposed and who is not, and why.
    void herd()
    {
        cow("OK1", "0001", [](GRLA &g) { g.OTAC = u"HB1"_s; g.IDM = u"M1"_s; g.IDM2 = u"M1B"_s; });
        calving("OK1", from + 5, 1);
        cow("TWICE", "0002", [](GRLA &g) { g.RASA = u"Limuzin"_s; g.OTAC = u"NN"_s; g.REGISTAR2 = u"R-2"_s; });
        calving("TWICE", from + 6, 1);
        calving("TWICE", from + 90, 1);      // a second first calving: proposed once
        cow("HB", "0001", [](GRLA &g) { g.HB = u"1"_s; });
        calving("HB", from + 1, 1);
        cow("RB", "0001", [](GRLA &g) { g.RB = u"1"_s; });
        calving("RB", from + 1, 1);
        cow("CULLED", "0001", [](GRLA &g) { g.STATUS = u"I"_s; });
        calving("CULLED", from + 1, 1);
        cow("OFF", "0001", [](GRLA &g) { g.FLAG2 = 1; });
        calving("OFF", from + 1, 1);
        cow("HEIFER", "0001", [](GRLA &g) { g.JUNICA = 1; });
        calving("HEIFER", from + 1, 1);
        cow("MALE", "0001", [](GRLA &g) { g.POL = u"M"_s; });
        calving("MALE", from + 1, 1);
        cow("SECOND", "0001");
        calving("SECOND", from + 2, 2);
        calving("SECOND", from + 3, 3);
        cow("BEFORE", "0001");
        calving("BEFORE", from - 1, 1);
        calving("BEFORE", from + 50, 2);
        cow("ELSEWHERE", "0003");
        calving("ELSEWHERE", from + 1, 1);
        cow("INACTIVE", "0004");
        calving("INACTIVE", from + 1, 1);
        cow("NOCALF", "0001");
    }

    std::unique_ptr<ui::AppState> state;
    const qint32 from = core::dayNumber(2025, 1, 1);
    const qint32 to = core::dayNumber(2025, 6, 30);
    qint32 matbr = 0;
    int recid = 0;
    int pages = 0;
};

TEST_P(GovedaNumberRequestsTest, FromFirstCalversEachCowOnceWithItsData)
{
    herd();
    const common::requests::StepResult r = fillGovedaFromFirstCalvers(*session, {7, from, to, false, 0});
    ASSERT_TRUE(r.ok()) << r.message().toStdString();
    // Another organisation's place and an inactive owner count here: the period's first calvings.
    EXPECT_EQ(requested(), (QStringList{u"ELSEWHERE"_s, u"INACTIVE"_s, u"OK1"_s, u"TWICE"_s}));
    data::Statement s(*session, u"SELECT IDOOO, O_IME, O_HB, M_ID2, REGBR FROM {#ZAHB} WHERE ID = 'OK1'"_s);
    ASSERT_TRUE(s.exec() && s.next());
    EXPECT_EQ(s.value(0).toInt(), 7);
    EXPECT_EQ(s.value(1).toString().trimmed(), u"Bor"_s);
    EXPECT_EQ(s.value(2).toString().trimmed(), u"HB1"_s);
    EXPECT_EQ(s.value(3).toString().trimmed(), u"M1B"_s);
    // The switch does not change this request.
    empty();
    ASSERT_TRUE(fillGovedaFromFirstCalvers(*session, {7, from, to, true, 0}).ok());
    EXPECT_EQ(requested().size(), 4);
}

TEST_P(GovedaNumberRequestsTest, FromTheRegisterOfOneOrganisationBothWays)
{
    herd();
    ASSERT_TRUE(fillGovedaFromRegister(*session, {7, from, to, false, 1}).ok());
    // Whatever the calvings: the second calvers, the first calver before the period, no calving at all.
    EXPECT_EQ(requested(), (QStringList{u"BEFORE"_s, u"NOCALF"_s, u"OK1"_s, u"SECOND"_s, u"TWICE"_s}));
    empty();
    ASSERT_TRUE(fillGovedaFromRegister(*session, {7, from, to, true, 1}).ok());
    EXPECT_EQ(requested(), (QStringList{u"OK1"_s, u"TWICE"_s}));
    empty();
    ASSERT_TRUE(fillGovedaFromRegister(*session, {7, from, to, false, 2}).ok());
    EXPECT_EQ(requested(), QStringList{u"ELSEWHERE"_s});
}

TEST_P(GovedaNumberRequestsTest, TheLetterGroupsNumbersAndTitles)
{
    herd();
    cow("OK2", "0002", [](GRLA &g) { g.RBNASMOTRI = 3; g.KNJIGA = u"K1"_s; g.GODREG = 2024; g.REGBR = 12; });
    calving("OK2", from + 7, 1);
    ASSERT_TRUE(fillGovedaFromFirstCalvers(*session, {7, from, to, false, 0}).ok());
    const auto printed = [this](const RequestLetterOptions &o, const QString &query = QString()) {
        auto print = govedaRequestLetter(*session, o);
        print->request().pendingFilter = query;
        report::testing::CheckedPages out;
        EXPECT_EQ(print->runTo(out), report::ReportOutcome::Completed);
        EXPECT_TRUE(out.faults.isEmpty()) << out.faults.join(u'\n').toStdString();
        pages = out.pageCount();
        return out.text();
    };
    // By breed: Angus (OK1, OK2 of two owners, and two of the other places), Limuzin.
    QString text = printed({.order = u"po id4"_s}, u"ZHB:SH_VLASNIKA <> '0003' AND ZHB:SH_VLASNIKA <> '0004'"_s);
    EXPECT_EQ(pages, 2) << text.toStdString();
    EXPECT_EQ(text.count(u"МолимоВас да"_s), 2);
    EXPECT_TRUE(text.contains(u"ЖЕНСКИХ ГРЛА ТОВНИХ РАСА ГОВЕДА"_s));
    EXPECT_FALSE(text.contains(u"АУТОХТОНИХ"_s));
    EXPECT_TRUE(text.contains(u"HB1,Bor"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"M1B"_s));                     // the dam's second identifier first
    EXPECT_TRUE(text.contains(u"R-2"_s));                     // no register number: its text
    EXPECT_TRUE(text.contains(u"K1 2024    12"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"ROO Šabac"_s));
    EXPECT_EQ(text.count(u"Strana | 1"_s), 2) << text.toStdString();   // each group from page 1
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/numberrequest.txt"));

    // By breed and owner, the autochthonous title, the date the caller hands.
    text = printed({.byOwner = true, .autochthonous = true, .date = core::dayNumber(2025, 3, 4), .order = u"PO ID4"_s},
                   u"ZHB:SH_VLASNIKA <> '0003' AND ZHB:SH_VLASNIKA <> '0004'"_s);
    EXPECT_EQ(pages, 3) << text.toStdString();
    EXPECT_TRUE(text.contains(u"АУТОХТОНИХ РАСА"_s));
    EXPECT_TRUE(text.contains(u"04.03.2025"_s)) << text.toStdString();

    // A row taken out of the work table is gone from the next print.
    ASSERT_TRUE(data::Statement(*session, u"DELETE FROM {#ZAHB} WHERE ID = 'TWICE'"_s).exec());
    text = printed({.order = u"PO_RB na smotri"_s}, u"ZHB:SH_VLASNIKA <> '0003' AND ZHB:SH_VLASNIKA <> '0004'"_s);
    EXPECT_EQ(pages, 1);
    EXPECT_FALSE(text.contains(u"TWICE"_s));
}

// A cow whose every value runs to its full length (a 14-character
// identifier, the dam's, a tattoo of 13 digits, book, year and number of the
// register, a sire's number and name, an owner's name of 25 characters, a
// holding number): each stands inside its ruled cell, the titles too.
TEST_P(GovedaNumberRequestsTest, TheLettersFullLengthValuesStayInsideTheirCells)
{
    datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"HB123456789012"_s; b.IME_BIKA = u"MAKSIMILIJAN"_s; });
    cow("RS100000000123", "0001", [](GRLA &g) {
        g.TETOVIR_GR = u"1234567890123"_s;
        g.OTAC = u"HB123456789012"_s;
        g.IDM = u"RS900000000456"_s;
        g.KNJIGA = u"C01"_s;
        g.GODREG = 2024;
        g.REGBR = 12345;
        g.HID = u"RS0123456789"_s;
        g.RBNASMOTRI = 999;
    });
    calving("RS100000000123", from + 7, 1);
    ASSERT_TRUE(data::Statement(*session, u"UPDATE {VLASNICI} SET IME = 'Petrović-Jovanović Marko' WHERE SH_VLASNIKA = '0001'"_s).exec());
    ASSERT_TRUE(fillGovedaFromFirstCalvers(*session, {7, from, to, false, 0}).ok());
    auto print = govedaRequestLetter(*session, {.order = u"po id4"_s});
    struct Pages : report::testing::CheckedPages
    {
        bool addPage(const report::Page &page) override
        {
            crossed << report::testing::textsAcrossUprightRules(page);
            return CheckedPages::addPage(page);
        }
        QStringList crossed;
    } out;
    ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed);
    EXPECT_TRUE(out.text().contains(u"RS100000000123"_s)) << out.text().toStdString();
    EXPECT_EQ(out.crossed, QStringList()) << out.text().toStdString();
}

// The table of the request is one ruled grid: the first animal's line stands
// right under the box of the column headings, its rules joining the box, not
// a strip of blank paper below it with the line's top left open.
TEST_P(GovedaNumberRequestsTest, TheFirstLineJoinsTheHeadingsBox)
{
    herd();
    ASSERT_TRUE(fillGovedaFromFirstCalvers(*session, {7, from, to, false, 0}).ok());
    auto print = govedaRequestLetter(*session, {.order = u"po id4"_s});
    struct Pages : report::testing::CheckedPages
    {
        bool addPage(const report::Page &page) override
        {
            if (first.isEmpty())
                first = page.items;
            return CheckedPages::addPage(page);
        }
        QList<report::PlacedItem> first;
    } out;
    ASSERT_EQ(print->runTo(out), report::ReportOutcome::Completed);
    double boxBottom = -1;
    for (const report::PlacedItem &item : out.first)
        if (item.kind == report::PlacedItem::Kind::Box && qFuzzyCompare(item.rect.height(), 13.0))
            boxBottom = item.rect.bottom();
    ASSERT_GT(boxBottom, 0) << out.text().toStdString();
    double firstLineTop = -1;
    for (const report::PlacedItem &item : out.first)
        if (item.kind == report::PlacedItem::Kind::Line && item.line.x1() == item.line.x2()) {
            const double top = std::min(item.line.y1(), item.line.y2());
            if (top >= boxBottom - 0.01 && (firstLineTop < 0 || top < firstLineTop))
                firstLineTop = top;
        }
    EXPECT_NEAR(firstLineTop, boxBottom, 0.01) << out.text().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaNumberRequestsTest, HB_ENGINES);

} // namespace
