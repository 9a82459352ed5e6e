// The owners' prints as text: the list by code (holdings, the query of the
// list, the inactive and non-cattle owners and "999" left out, the count), the
// list of one place, and the owner's data sheet; each whole rendering is also
// compared with the expected one under data/.

#include "letterstest.h"

#include "krave/letters/ownerprints.h"
#include "krave_dict/tables/HIDOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/METODE.h"
#include "krave_dict/tables/Ugovori.h"
#include "platform/core/daynumber.h"
#include "platform/data/tests/support/tableaway.h"
#include "reportgolden.h"

using namespace Qt::StringLiterals;

namespace {

// The fixture holds five owners in two places, and each exists for one rule of the prints: 0002
// has everything filled in, 0001 lives elsewhere and has no contract or holdings, and 0003, 0004
// and 999 must be left out of the list. print() renders one kind of print as text for the tests to
// search and compare.
class LettersOwnerPrintTest : public letterstest::LettersTest
{
protected:
    void SetUp() override
    {
        LettersTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // The second place gives the list of one place an owner to leave out.
        herd.place(u"25000"_s, u"Čonoplja"_s).place(u"24000"_s, u"Bajmok"_s);
        herd.owner(u"0002"_s, u"Žarić Šćepan"_s, u"25000"_s, [](krave::VLASNICI &v) {
            v.BPG = u"700000000001"_s;
            // The number has 12 digits, its leading zero missing; the list must print it with 13,
            // as 0101970800001.
            v.JMBG = u"101970800001"_s;
            v.IMEOCA = u"Marko"_s;
            v.EMAIL = u"zaric@example.rs"_s;
            v.BROJUGOVORA = u"5/24"_s;
            v.DATUMUGOVORA = core::dayNumber(2024, 2, 1);
            v.SH_UGOVORA = u"A"_s;
            v.SHMETODE = 2;
            // The two listed owners have different values here, 2 and 1, so a query on SHASIST can
            // tell them apart.
            v.SHASIST = 2;
        });
        herd.owner(u"0001"_s, u"Anić Ana"_s, u"24000"_s, [](krave::VLASNICI &v) { v.SHASIST = 1; });
        herd.owner(u"0003"_s, u"Bivši"_s, u"25000"_s, [](krave::VLASNICI &v) { v.NEAKTIVAN = 1; });
        herd.owner(u"0004"_s, u"Ovčar"_s, u"25000"_s, [](krave::VLASNICI &v) { v.GOVEDA = 0; });
        herd.owner(u"999"_s, u"Nepoznat"_s, u"25000"_s);
        // Four holdings inserted out of order test both the sorting and the limits: the list
        // prints two, so RS300 must be missing there, and the data sheet prints three, so RS400
        // must be.
        for (const char *hid : {"RS400", "RS100", "RS300", "RS200"})
            ASSERT_TRUE(datatest::insertRow<krave::HIDOVI>(*session, [&](krave::HIDOVI &h) {
                h.SH_VLASNIKA = u"0002"_s;
                h.HID = QString::fromLatin1(hid);
            }));
        ASSERT_TRUE(datatest::insertRow<krave::Ugovori>(*session, [](krave::Ugovori &u) {
            u.SH_UGOVORA = u"A"_s;
            u.NAZIVUGOVORA = u"Osnovni ugovor"_s;
        }));
        ASSERT_TRUE(datatest::insertRow<krave::METODE>(*session, [](krave::METODE &m) {
            m.SHMETODE = 2;
            m.OPISMETODE = u"AT4"_s;
        }));
    }

    QString print(krave::OwnerPrint::Kind kind, const QString &query = QString())
    {
        // An empty query leaves the print with its own conditions alone.
        krave::OwnerPrint p(*session, kind, query);
        return render(p.controller(), p.request());
    }
};

TEST_P(LettersOwnerPrintTest, ListByCodeTwoHoldingsActiveCattleOwnersOnlyAndTheCount)
{
    // The list by code is not narrowed to the selected owner: 0001 is expected in it too.
    selectOwner(u"0002"_s);
    const QString text = print(krave::OwnerPrint::Kind::ByCode);
    EXPECT_TRUE(text.contains(u"report IspisVlasnikaSifra"_s));
    EXPECT_TRUE(text.contains(u"EVIDENCIJA VLASNIKA GRLA"_s));
    EXPECT_TRUE(text.contains(u"PS Sombor"_s));
    // By code: 0001 before 0002; 0003 (inactive), 0004 (no cattle) and 999 left out.
    EXPECT_LT(text.indexOf(u"Anić Ana"_s), text.indexOf(u"Žarić Šćepan"_s));
    EXPECT_FALSE(text.contains(u"Bivši"_s));
    EXPECT_FALSE(text.contains(u"Ovčar"_s));
    EXPECT_FALSE(text.contains(u"Nepoznat"_s));
    // The first two holdings in holding order, the second under the first.
    EXPECT_TRUE(text.contains(u"| RS100 |"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"| RS200 |"_s));
    EXPECT_FALSE(text.contains(u"RS300"_s));
    EXPECT_TRUE(text.contains(u"0101970800001"_s));   // JMBG through @N013
    EXPECT_TRUE(text.contains(u"01/02/24"_s));
    // The line break in the expected text pins the end of the number, so a count such as 20 would
    // not match.
    EXPECT_TRUE(text.contains(u"Ukupno: | 2\n"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"Strana   1"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/owners_by_code.txt"));
}

TEST_P(LettersOwnerPrintTest, TheListQueryNarrowsAndThePlaceListTakesTheOwnersPlace)
{
    selectOwner(u"0002"_s);
    // The query names the field under two table prefixes, so both must be known to the print.
    // Owner 0001 has the value 1 and stays; 0002 has 2 and drops out.
    const QString one = print(krave::OwnerPrint::Kind::ByCode, u"ASI:SHASIST = 1 OR VLA:SHASIST = 1"_s);
    EXPECT_TRUE(one.contains(u"Anić Ana"_s));
    EXPECT_FALSE(one.contains(u"Žarić"_s));
    // No place is passed here: it is taken from the selected owner 0002, who lives in 25000, so
    // the owner in 24000 is left out.
    const QString place = print(krave::OwnerPrint::Kind::ByPlace);
    EXPECT_TRUE(place.contains(u"report IspisVlasnikaMesto"_s));
    EXPECT_TRUE(place.contains(u"Čonoplja"_s));
    EXPECT_TRUE(place.contains(u"Žarić Šćepan"_s));
    EXPECT_FALSE(place.contains(u"Anić"_s));
    report::testing::expectMatchesGolden(place, QStringLiteral(HERDBOOK_TEST_DATA "/owners_by_place.txt"));
}

TEST_P(LettersOwnerPrintTest, DataSheetThreeHoldingsAndABlankContractDate)
{
    selectOwner(u"0002"_s);
    QString text = print(krave::OwnerPrint::Kind::DataSheet);
    EXPECT_TRUE(text.contains(u"PODACI O VLASNIKU - ODGAJIVAČU"_s));
    report::testing::expectMatchesGolden(text, QStringLiteral(HERDBOOK_TEST_DATA "/owner_data_sheet.txt"));
    for (const char *want : {"Žarić Šćepan", "Marko", "RS100", "RS200", "RS300", "Osnovni ugovor", "AT4",
                             "zaric@example.rs", "01/02/24"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(want))) << want;
    // Neither the fourth holding nor an owner other than the selected one may be on the sheet.
    EXPECT_FALSE(text.contains(u"RS400"_s));
    EXPECT_FALSE(text.contains(u"Anić"_s));
    // Owner 0001 was entered without a contract date, which must print as blank and not as a date
    // of zeros.
    selectOwner(u"0001"_s);
    text = print(krave::OwnerPrint::Kind::DataSheet);
    EXPECT_TRUE(text.contains(u"Anić Ana"_s));
    EXPECT_FALSE(text.contains(u"00/00/00"_s));
    // The line break straight after the label shows that nothing at all was printed for the date.
    EXPECT_TRUE(text.contains(u"Datum ugovora:\n"_s)) << text.toStdString();
}

// A print whose owners' holdings, or the name of whose place, cannot be read
// stops and says what was not read, that nothing was printed and what to do,
// then the engine's words: never owners with their holdings left blank.
TEST_P(LettersOwnerPrintTest, PrintsStopWhenTheirHoldingsOrPlaceCannotBeRead)
{
    selectOwner(u"0002"_s);
    // The owner in the message is the first one printed: 0001 in the list by code, but 0002 in the
    // list of the place, where 0001 does not live. In the last case the name of the place itself
    // cannot be read.
    const struct { krave::OwnerPrint::Kind kind; const data::TableDef *away; const char *told; } cases[] = {
        {krave::OwnerPrint::Kind::ByCode, &krave::HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0001 nisu pročitani"},
        {krave::OwnerPrint::Kind::ByPlace, &krave::HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0002 nisu pročitani"},
        {krave::OwnerPrint::Kind::DataSheet, &krave::HIDOVI::def(), "Identifikatori gazdinstava (HID) vlasnika 0002 nisu pročitani"},
        {krave::OwnerPrint::Kind::ByPlace, &krave::MESTA::def(), "Naziv mesta nije pročitan"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(krave::OwnerPrint::procedureName(c.kind).toStdString() + " without " + c.away->label);
        // The guard lasts for one pass, so the next case again starts with all tables there but
        // its own.
        datatest::TableAway away(*session, *c.away);
        krave::OwnerPrint p(*session, c.kind, QString());
        // The common end of the message is added here, so the table above holds just the part that
        // differs.
        expectStopsTelling(p.controller(), p.request(), QString::fromUtf8(c.told) + u", pa ništa nije odštampano."_s);
    }
}

// Both the contents and the error messages are checked on each engine in LETTERS_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, LettersOwnerPrintTest, LETTERS_ENGINES);

} // namespace
