// The female animal's record sheet on each engine: ancestors from the first
// source that holds them, nine calving rows with the open insemination after
// them, the totals and the culling, the scores setting, the register number;
// the sheet as text at its positions (one page, or two when culled) and as a
// PDF file that stays in its folder; a sheet whose rows cannot all be read
// neither printed nor written, and told.

#include "sheetfixture.h"

#include "goveda/breeding/bullsheet.h"
#include "goveda/certificates/certificateprocedures.h"
#include "goveda/certificates/femalesheet.h"
#include "families/cattle/certificates/sheetprocedure.h"
#include "goveda_dict/tables/MAJPOR.h"
#include "goveda_dict/tables/RIZL.h"

#include "platform/data/tests/support/tableaway.h"
#include "platform/report/tests/support/reportgolden.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "programprocedures.h"
#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QRadioButton>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

// Puts animals, calvings and inseminations into the tables through the base fixture's helpers,
// assembles the row and looks at its values by name.
class FemaleSheetTest : public govedatest::SheetTest
{
protected:
    // The assembly's read result is not asked for, so in tests using this helper a failed read
    // shows up only as missing values.
    report::Row sheet(const GRLA &g, bool scores = true)
    {
        return assembleFemaleSheet(*session, g, {.showScores = scores});
    }
    // A name that is not in the row and a blank value both compare equal to an empty string here.
    // Where the difference matters the tests ask row.contains instead.
    static QString text(const report::Row &row, const QString &name) { return row.value(name).toString().trimmed(); }
    // Gives 0 for a missing name as well, so an expected 0 does not prove that the value was set.
    static qint64 number(const report::Row &row, const QString &name) { return row.value(name).toLongLong(); }
};

// Three sources in one pedigree: the sire is found in GRLA through IDOTAC2, his sire in BIKOVI
// through the herd-book number in OTAC, and his dam, who is in no table, is described by the
// fields that his own row holds about her.
TEST_P(FemaleSheetTest, SireFromTheRegisterHisSireFromTheBullsHisDamFromHisRow)
{
    bull(u"HB-OO"_s, [](BIKOVI &b) {
        b.ID = u"DE0001"_s;
        b.IME_BIKA = u"Deda"_s;
        b.PDP = 1.25;
        b.MASAKLANJE = 700.9;
    });
    animal(u"RS-SIRE"_s, [](GRLA &g) {
        g.HB = u"HB-S"_s;
        g.IME_GRLA = u"Otac"_s;
        g.OTAC = u"HB-OO"_s;
        g.IDM2 = u"RS-OM2"_s;
        g.HBMAJKE = u"HB-OM"_s;
        g.MDEOGME = u"A"_s;
        g.TM = u"T-OM"_s;
        // Longer than the sheet keeps: forty characters go in and thirty are expected below.
        g.NAPOMENA = QString(40, u'n');
    });
    const report::Row row = sheet(animal(u"RS-COW"_s, [](GRLA &g) { g.IDOTAC2 = u"RS-SIRE"_s; }));
    EXPECT_EQ(text(row, u"MAT:OTACIME"_s), u"Otac"_s);
    // The name is not set in this test; it comes from the owner the base fixture gives its
    // animals.
    EXPECT_EQ(text(row, u"MAT:OTACODGAJIVAC"_s), u"Petrović Ana"_s);
    EXPECT_EQ(text(row, u"MAT:OTACNAPOMENA"_s).size(), 30);
    EXPECT_EQ(text(row, u"MAT:OOHB"_s), u"HB-OO"_s);
    EXPECT_EQ(text(row, u"MAT:OOID"_s), u"DE0001"_s);
    EXPECT_EQ(text(row, u"MAT:OOIME"_s), u"Deda"_s);
    EXPECT_DOUBLE_EQ(row.value(u"MAT:OOPDP"_s).toDouble(), 1.25);
    // 700.9 is cut to 700, not rounded to 701.
    EXPECT_EQ(number(row, u"MAT:OOMASAKL"_s), 700);
    EXPECT_EQ(text(row, u"MAT:OMID"_s), u"RS-OM2"_s);
    EXPECT_EQ(text(row, u"MAT:OMHB"_s), u"HB-OM"_s);
    EXPECT_EQ(text(row, u"MAT:OMDEO"_s), u"A"_s);
    EXPECT_EQ(text(row, u"MAT:OMTETOVIR"_s), u"T-OM"_s);
}

// With IDM in no table, the dam is described from the cow's own row: IDM2 as her identifier,
// RBMAJKE with "RB:" before it in place of a herd-book number, and TM as her tattoo. Without a
// dam's row there is nothing to lead to the grand-dam, so her values stay empty.
TEST_P(FemaleSheetTest, DamNowhereShowsHerSecondIdentifier)
{
    const report::Row row = sheet(animal(u"RS-COW"_s, [](GRLA &g) {
        g.IDM = u"NOT-HERE"_s;
        g.IDM2 = u"RS-DAM2"_s;
        g.RBMAJKE = u"77"_s;
        g.TM = u"T9"_s;
    }));
    EXPECT_EQ(text(row, u"MAT:MAJKAID"_s), u"RS-DAM2"_s);
    EXPECT_EQ(text(row, u"MAT:MAJKAHB"_s), u"RB:77"_s);
    EXPECT_EQ(text(row, u"MAT:MAJKATETOVIR"_s), u"T9"_s);
    EXPECT_EQ(text(row, u"MAT:MMID"_s), QString());
    EXPECT_EQ(text(row, u"MAT:MMIME"_s), QString());
}

// Follows IDM twice, from the cow to her dam and from the dam to the grand-dam, and checks that
// the dam's calvings fill numbered rows while the grand-dam's are only counted.
TEST_P(FemaleSheetTest, DamInTheRegisterWithHerFertilityAndTheGrandDamsTotals)
{
    animal(u"RS-MM"_s, [](GRLA &g) { g.IME_GRLA = u"Baba"_s; g.HB = u"HB-MM"_s; g.OKVIR = 7; });
    animal(u"RS-DAM"_s, [](GRLA &g) {
        g.IME_GRLA = u"Majka"_s;
        // The dam has no herd-book number set, so this one stands in after "RB:". It is cut to
        // seven characters, which with the prefix makes the ten that the form's @s10 takes.
        g.RB = u"1234567890"_s;
        g.DEOGME = u"B"_s;
        g.KNJIGA = u"H01"_s;
        g.GODREG = 2020;
        g.REGBR = 15;
        g.IDM = u"RS-MM"_s;
    });
    calving(u"RS-DAM"_s, day(2019, 3, 1), [](Promene &p) { p.PARITET = 1; p.UPOTREBA = u"Tov"_s; });
    calving(u"RS-DAM"_s, day(2020, 3, 1), [](Promene &p) { p.PARITET = 2; p.UPOTREBA = u"Priplod"_s; });
    // A parity of six lies beyond the five rows of the form, and the row must not hold a MAJKADT6.
    calving(u"RS-DAM"_s, day(2021, 3, 1), [](Promene &p) { p.PARITET = 6; });
    calving(u"RS-MM"_s, day(2015, 3, 1), [](Promene &p) { p.UPOTREBA = u"Tov"_s; });
    calving(u"RS-MM"_s, day(2016, 3, 1), [](Promene &) {});
    // A calving without a date does not count: three records for RS-MM give a total of 2.
    calving(u"RS-MM"_s, 0, [](Promene &) {});
    const report::Row row = sheet(animal(u"RS-COW"_s, [](GRLA &g) { g.IDM = u"RS-DAM"_s; }));
    EXPECT_EQ(text(row, u"MAT:MAJKAHB"_s), u"RB:1234567"_s);
    EXPECT_EQ(text(row, u"MAT:MAJKADEO"_s), u"B"_s);
    EXPECT_EQ(text(row, u"REGMAJ"_s), u"H01   15/2020"_s);
    EXPECT_EQ(number(row, u"MAT:MAJKADT1"_s), day(2019, 3, 1));
    EXPECT_EQ(number(row, u"MAT:MAJKATOV1"_s), 1);
    EXPECT_EQ(number(row, u"MAT:MAJKAPRIP2"_s), 1);
    EXPECT_EQ(number(row, u"MAT:MAJKARBR2"_s), 2);
    EXPECT_FALSE(row.contains(u"MAT:MAJKADT6"_s));
    EXPECT_EQ(text(row, u"MAT:MMIME"_s), u"Baba"_s);
    EXPECT_DOUBLE_EQ(row.value(u"MAT:MMOKVIR"_s).toDouble(), 7.0);
    EXPECT_EQ(number(row, u"MAT:MMUKRBR"_s), 2);
    EXPECT_EQ(number(row, u"MAT:MMUKTOV"_s), 1);
    // Of the two dated calvings one is marked "Tov"; the other, whose use this test leaves unset,
    // counts as breeding stock.
    EXPECT_EQ(number(row, u"MAT:MMUKPRIP"_s), 1);
}

// Three spellings of a negative finding must all be recognised. The assembly reads the tables anew
// for each sheet, so the same `cow` can be used before and after the open insemination is added.
TEST_P(FemaleSheetTest, NegativeFindingsLeaveTheRowsEmptyAnOpenOneFillsRowOne)
{
    const GRLA cow = animal(u"RS-COW"_s);
    insemination(u"RS-COW"_s, day(2024, 1, 1), u"-"_s, u"B1"_s);
    insemination(u"RS-COW"_s, day(2024, 2, 1), u"neg."_s, u"B2"_s);
    insemination(u"RS-COW"_s, day(2024, 3, 1), u"Negativan"_s, u"B3"_s);
    // Asks for the name itself, because number() would give 0 for an absent date just as for an
    // empty one.
    EXPECT_FALSE(sheet(cow).contains(u"MAT:DO1"_s));
    insemination(u"RS-COW"_s, day(2024, 4, 1), QString(), u"B4"_s);
    const report::Row row = sheet(cow);
    EXPECT_EQ(number(row, u"MAT:DO1"_s), day(2024, 4, 1));
    // 1 and not 4: the negative inseminations before it are not counted.
    EXPECT_EQ(number(row, u"MAT:OS1"_s), 1);
    EXPECT_EQ(text(row, u"MAT:BIK1"_s), u"B4"_s);
}

// The calvings take rows one and two, and the insemination after the last of them takes the next
// free row. The one of May 2020 is older than the last calving and must not appear there.
TEST_P(FemaleSheetTest, TwoCalvingsAndALaterInseminationInRowThree)
{
    calving(u"RS-COW"_s, day(2020, 1, 10), [](Promene &p) { p.PARITET = 1; p.DAT_OS = day(2019, 4, 1); p.RBR_OS = 2; });
    calving(u"RS-COW"_s, day(2021, 2, 20), [](Promene &p) {
        p.PARITET = 2;
        p.STATUS_T = u"M"_s;
        p.KNJIGA = u"A"_s;
        p.GODREG = 2021;
        p.REGBR = 9;
        // The trailing blanks are deliberate: the check below reads the value without text(),
        // which would trim them itself, and so proves that the assembly removes them.
        p.ID_TELETA = u"RS-CALF  "_s;
    });
    insemination(u"RS-COW"_s, day(2020, 5, 1), u"+"_s, u"OLD"_s);   // before the last calving
    insemination(u"RS-COW"_s, day(2021, 5, 1), u"+"_s, u"NEW"_s);
    const report::Row row = sheet(animal(u"RS-COW"_s));
    EXPECT_EQ(number(row, u"MAT:DT1"_s), day(2020, 1, 10));
    EXPECT_EQ(number(row, u"MAT:DO1"_s), day(2019, 4, 1));
    // The first calving has none before it to measure from. For the second the interval is the
    // difference of the two dates, 407 days.
    EXPECT_EQ(number(row, u"MAT:MT1"_s), 0);
    EXPECT_EQ(number(row, u"MAT:MT2"_s), day(2021, 2, 20) - day(2020, 1, 10));
    EXPECT_EQ(number(row, u"MAT:SP2"_s), 0);
    EXPECT_EQ(text(row, u"STAT2"_s), u"Mrtvo"_s);
    // Book, year, then the number set to the right of six characters, so that 9 has five blanks
    // before it.
    EXPECT_EQ(text(row, u"MAT:REG2"_s), u"A 2021     9"_s);
    EXPECT_EQ(row.value(u"MAT:TID2"_s).toString(), u"RS-CALF"_s);
    EXPECT_EQ(number(row, u"MAT:DO3"_s), day(2021, 5, 1));
    // Only one insemination follows the last calving, yet 3 is expected; as with OS1 in the test
    // above, the value equals the row's number.
    EXPECT_EQ(number(row, u"MAT:OS3"_s), 3);
    EXPECT_EQ(text(row, u"MAT:BIK3"_s), u"NEW"_s);
    EXPECT_EQ(number(row, u"MAT:DT3"_s), 0);
}

// Separates what is shown from what is counted: the rows keep the first nine calvings, 2010 to
// 2018, and not the latest nine, while the totals take in all twelve.
TEST_P(FemaleSheetTest, TwelveCalvingsNineRowsTwelveCountedAndTheCalvesTotals)
{
    for (int i = 0; i < 12; ++i)
        calving(u"RS-COW"_s, day(2010 + i, 3, 1), [i](Promene &p) {
            p.PARITET = i + 1;
            p.STATUS_T = i == 0 ? u"M"_s : u"Ž"_s;
            p.POL = i % 2 ? u"M"_s : u"Ž"_s;
        });
    // Later than the last calving, but with the nine rows full there is no place for it, so no
    // DO10 may appear.
    insemination(u"RS-COW"_s, day(2022, 5, 1), u"+"_s, u"NONE"_s);
    const report::Row row = sheet(animal(u"RS-COW"_s));
    EXPECT_EQ(number(row, u"MAT:DT9"_s), day(2018, 3, 1));
    EXPECT_FALSE(row.contains(u"MAT:DT10"_s));
    EXPECT_FALSE(row.contains(u"MAT:DO10"_s));
    EXPECT_EQ(number(row, u"UKTELENJA"_s), 12);
    EXPECT_EQ(number(row, u"UKTELADI"_s), 11);   // the stillborn one aside
    EXPECT_EQ(number(row, u"UKTOV"_s), 6);       // "Ž" with "M": for fattening
    // Calves of even i are female, six in all; the stillborn first one is left out, which leaves
    // five. With the six males they make the eleven of UKTELADI.
    EXPECT_EQ(number(row, u"UKPRIPLOD"_s), 5);
}

TEST_P(FemaleSheetTest, RegisterNumberScoresNumberAndCulling)
{
    bull(u"HB-X"_s, [](BIKOVI &) {});
    // The reason's text reaches the sheet through its code: SIFRA_RIZL 3 in the cow's row finds
    // this record.
    datatest::insertRow<RIZL>(*session, [](RIZL &r) { r.SIFRA = 3; r.RAZLOG = u"Sterilitet"_s; });
    const GRLA cow = animal(u"RS-COW"_s, [](GRLA &g) {
        g.KNJIGA = u"A"_s;
        g.GODREG = 2019;
        g.REGBR = 123;
        g.MATBR = 42;
        g.OKVIR = 6.5;
        g.DATUMOCENE = 9000;
        g.DATUM = day(2010, 3, 1);
        g.DATIM_IZLUCENJA = day(2018, 5, 15);
        g.NACINIZLUCENJA = u"Klanje"_s;
        g.SIFRA_RIZL = 3;
    });
    report::Row row = sheet(cow);
    // Compared without trimming, since the blanks that align the number are part of the expected
    // value.
    EXPECT_EQ(row.value(u"MAT:REGBR"_s).toString(), u"A 2019   123"_s);
    // The number 42 is filled with zeros to six digits.
    EXPECT_EQ(text(row, u"MBR"_s), u"000042"_s);
    EXPECT_DOUBLE_EQ(row.value(u"OKVIR"_s).toDouble(), 6.5);
    EXPECT_EQ(number(row, u"DATUMOCENE"_s), 9000);
    // Checks the example itself: eight years with two leap days are 2922 days, and 75 more reach
    // 15 May. That is eight years, two months and fourteen days, hence the 8 and 2 expected next.
    EXPECT_EQ(day(2018, 5, 15) - day(2010, 3, 1), 2997);
    EXPECT_EQ(number(row, u"GODSTAR"_s), 8);
    EXPECT_EQ(number(row, u"MESSTAR"_s), 2);
    EXPECT_EQ(text(row, u"NAPOMENA"_s), u"Datum izlučenja:15/05/18 - Klanje"_s);
    EXPECT_EQ(text(row, u"RIZ:RAZLOG"_s), u"Sterilitet"_s);
    // The same cow with the scores off: her stored 6.5 and 9000 must no longer come through the
    // sheet's own names.
    row = sheet(cow, false);
    EXPECT_DOUBLE_EQ(row.value(u"OKVIR"_s).toDouble(), 0.0);
    EXPECT_EQ(number(row, u"DATUMOCENE"_s), 0);
    // The second number wins, cut to seven characters; the book's register line.
    row = sheet(animal(u"RS-2"_s, [](GRLA &g) { g.MATBR2 = u"ABCDEFGHIJ"_s; g.REGISTAR2 = u"R2/2020"_s; }));
    EXPECT_EQ(text(row, u"MBR"_s), u"ABCDEFG"_s);
    EXPECT_EQ(text(row, u"MAT:REGBR"_s), u"R2/2020"_s);
    // No culling date was set for this animal, and this zero is what keeps her sheet to one page.
    EXPECT_EQ(number(row, u"IZLUCENA"_s), 0);
}

// Blanks around the word and its letter case do not matter, and an empty setting counts as yes, so
// scores are hidden only when that was asked for.
TEST_P(FemaleSheetTest, TheSettingNeInAnyCaseHidesTheScores)
{
    struct Case { const char *setting; bool shows; };
    for (const Case &c : {Case{"NE", false}, Case{"ne", false}, Case{" Ne ", false}, Case{"DA", true}, Case{"", true}}) {
        ui::AppState::instance().setSetting(u"ISPISOCENA"_s, QString::fromLatin1(c.setting));
        EXPECT_EQ(femaleSheetContext().showScores, c.shows) << c.setting;
    }
    // The application state is a single instance shared by the tests of the process; left at
    // another value, the setting would carry over into those that follow.
    ui::AppState::instance().setSetting(u"ISPISOCENA"_s, QString());
}

// The culling date is what makes the second page: the first cow has none and gets one page, the
// second has one and gets two.
TEST_P(FemaleSheetTest, OnePageOrTwoWhenCulledAsText)
{
    const GRLA cow = animal(u"RS-COW"_s, [](GRLA &g) {
        g.IME_GRLA = u"Milka"_s;
        g.HB = u"HB-1"_s;
        g.NAPOMENA = u"mirna"_s;
        g.VGREBENA1 = 131;
        g.RBNASMOTRI = 17;
    });
    // With graphics off the drawn form is left out, so the strings looked for must come from
    // items. That covers the values and the two captions that the form adds as text.
    report::TextRenderer one(report::TextRenderer::Options{.graphics = false});
    QString error;
    ASSERT_TRUE(renderFemaleSheet(*session, cow, {}, one, &error)) << error.toStdString();
    EXPECT_EQ(one.pageCount(), 1);
    const QString front = one.text();
    for (const QString &expected : {u"Milka"_s, u"HB-1"_s, u"Petrović Ana"_s, u"Čonoplja"_s, u"Napomena:"_s,
                                    u"mirna"_s, u"Red.br. na smotri"_s, u"131"_s, u"17"_s})
        EXPECT_TRUE(front.contains(expected)) << expected.toStdString() << "\n" << front.toStdString();

    const GRLA culled = animal(u"RS-OUT"_s, [](GRLA &g) {
        g.DATUM = day(2010, 3, 1);
        g.DATIM_IZLUCENJA = day(2018, 5, 15);
        g.NACINIZLUCENJA = u"Prodaja"_s;
    });
    report::TextRenderer two(report::TextRenderer::Options{.graphics = false});
    ASSERT_TRUE(renderFemaleSheet(*session, culled, {}, two, &error)) << error.toStdString();
    EXPECT_EQ(two.pageCount(), 2);
    EXPECT_TRUE(two.text().contains(u"Prodaja"_s)) << two.text().toStdString();
    EXPECT_TRUE(two.text().contains(u"15/05/18"_s)) << two.text().toStdString();
}

// Guards the layout against an accidental shift by comparing chosen items with fixed millimetres.
// A deliberate move in femaleFront or femaleBack has to be repeated in this table.
TEST_P(FemaleSheetTest, ValuesStandAtTheirMillimetres)
{
    const common::CertificateForm form = femaleSheetForm();
    const report::ReportDefinition def = common::certificateDefinition(form);
    EXPECT_EQ(def.page.orientation, QPageLayout::Portrait);
    // Returns the first item of that name, so of a value printed twice, such as VLA:IME, only the
    // left copy could be checked. A name that is not found gives -1, -1, which matches none of the
    // cases.
    const auto at = [&](const QList<report::Item> &items, const QString &field) -> QPointF {
        for (const report::Item &item : items)
            if (item.textOrField == field)
                return item.rect.topLeft();
        return QPointF(-1, -1);
    };
    struct Case { const char *field; double x, y; bool back; };
    // The numbered names also test the counting of rows: DT9 must take the ninth lower line, 255,
    // and OTT4 the fourth, 208.
    for (const Case &c : {Case{"MBR", 122, 1, false}, Case{"GRL:IME_GRLA", 40, 17, false},
                          Case{"MAT:REGBR", 40, 27, false}, Case{"GRL:IDM2", 111, 94, false},
                          Case{"MAT:DO1", 8, 175, false}, Case{"MAT:DT9", 8, 255, false},
                          Case{"OTT4", 102, 208, false}, Case{"STAT9", 178, 250, false},
                          Case{"MAT:MMUKPRIP", 180, 120, false}, Case{"GRL:RBNASMOTRI", 180, 265, false},
                          Case{"UKTELENJA", 49, 41, true}, Case{"RIZ:RAZLOG", 107, 70, true},
                          Case{"MESSTAR", 94, 111, true}, Case{"NAPOMENA", 25, 162, true}}) {
        const QPointF p = at(c.back ? form.back : form.front, QString::fromLatin1(c.field));
        EXPECT_DOUBLE_EQ(p.x(), c.x) << c.field;
        EXPECT_DOUBLE_EQ(p.y(), c.y) << c.field;
    }
}

// Identifier, place and owner hold slashes, a colon, a backslash and two dots, all of which go
// into the file's name. The file must still land directly in the sheets' folder.
TEST_P(FemaleSheetTest, PdfFileStaysInItsFolderWithItsDocumentInformation)
{
    const GRLA cow = animal(u"RS/01:X"_s, [](GRLA &g) { g.IME_GRLA = u"Milka"_s; });
    // The sheet is written into this folder, so the test makes sure that it exists first.
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    QString path, error;
    common::StopRequest stop;
    ASSERT_TRUE(writeFemaleSheetPdf(*session, cow, u"Novi/Sad"_s, u"..\\Ana: P"_s, &stop, nullptr, &path, &error))
        << error.toStdString();
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(bullSheetFolder()).absolutePath());
    EXPECT_FALSE(QFileInfo(path).fileName().contains(u'/'));
    EXPECT_FALSE(QFileInfo(path).fileName().contains(u".."_s + u'/'));
    EXPECT_TRUE(QFileInfo(path).fileName().endsWith(u".PDF"_s));
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_FALSE(stop.raised());
    // These checks run only where the tools are installed; elsewhere the test covers the path and
    // the file's existence alone. The Cyrillic title belongs to the drawn form, so finding it
    // shows that captions are stored in the PDF as text.
    if (report::testing::toolAvailable(u"pdftotext"_s)) {
        const QString text = report::testing::runTool(u"pdftotext"_s, {path, u"-"_s});
        EXPECT_TRUE(text.contains(u"Milka"_s)) << text.toStdString();
        EXPECT_TRUE(text.contains(u"МАТИЧНИ ЛИСТ КРАВЕ"_s)) << text.toStdString();
    }
    if (report::testing::toolAvailable(u"pdfinfo"_s)) {
        const QString info = report::testing::runTool(u"pdfinfo"_s, {path});
        EXPECT_TRUE(info.contains(u"MATICNI LIST"_s)) << info.toStdString();
        EXPECT_TRUE(info.contains(u"MaticniList"_s)) << info.toStdString();
        EXPECT_TRUE(info.contains(u"Grla"_s)) << info.toStdString();
    }
}

// "PDF datoteka" chosen for the sheet: the file goes where the user named it,
// even when the sheets' folder is not there.
TEST_P(FemaleSheetTest, ASheetPrintedToAChosenPdfFileIsWrittenThere)
{
    const GRLA cow = animal(u"RS01"_s, [](GRLA &g) { g.IME_GRLA = u"Milka"_s; });
    const QString file = folder.filePath(u"milka.pdf"_s);
    ui::MessageRecorder messages;
    // printFemaleSheetChoice waits in a modal dialog, so the answer has to come from the event
    // loop. The timer looks every 20 milliseconds for the active dialog and does nothing until the
    // chooser is up.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(w)) {
            chooser->pdfButton()->setChecked(true);
            // Set before accept(), so that the file's name comes from here and no further dialog
            // waits for a user.
            chooser->setPdfFileAsker([&](const QString &) { return file; });
            chooser->accept();
        }
    });
    answer.start(20);
    EXPECT_EQ(printFemaleSheetChoice(*session, cow, u"Novi Sad"_s, u"Ana"_s, nullptr), ui::ResponseCode::Completed);
    answer.stop();
    EXPECT_TRUE(QFileInfo::exists(file));
    EXPECT_TRUE(messages.messages().isEmpty());
}

// A sheet any of whose rows cannot be read (her ancestors, owner, place,
// calvings, inseminations, culling reason) is neither printed nor written:
// the user is told in Serbian what was not made and what to do, the engine's
// words after, and the file written before stays as it was.
TEST_P(FemaleSheetTest, UnreadRowsMakeNoSheet)
{
    const GRLA cow = animal(u"RS-COW"_s, [](GRLA &g) {
        g.IDM = u"RS-DAM"_s;   // in no table: each source is asked in turn
        g.IDM2 = u"RS-DAM2"_s;
        g.OTAC = u"HB-X"_s;
        g.IDOTAC = u"RS-SIRE"_s;
        g.IME_GRLA = u"Milka"_s;
    });
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    QString path, error;
    common::StopRequest stop;
    // A good sheet is written first; its bytes are what the failed attempts below must leave
    // untouched.
    ASSERT_TRUE(writeFemaleSheetPdf(*session, cow, u"Sid"_s, u"Ana"_s, &stop, nullptr, &path, &error))
        << error.toStdString();
    const QByteArray written = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(written.isEmpty());

    const QString told = u"Matični list krave RS-COW nije napravljen: njeno poreklo, vlasnik, telenja i "
                         u"osemenjavanja nisu pročitani do kraja, pa ništa nije odštampano niti upisano u datoteku. "
                         u"Pokušajte ponovo; ako se greška ponovi, javite je administratoru.\n"_s;
    // Wants the fixed Serbian text at the start and something more after it, since the engine's
    // own words differ from one engine to another.
    const auto toldWhole = [&](const QString &text) {
        return text.startsWith(told) && !text.mid(told.size()).trimmed().isEmpty();   // the engine's words after
    };
    // The tables the assembly is expected to need, taken away one at a time. A table it comes to
    // read later should be added here, or its failed read goes untested. RIZL fails the sheet too,
    // though this test gives the cow no culling reason.
    for (const data::TableDef *table : {&GRLA::def(), &BIKOVI::def(), &MAJPOR::def(), &VLASNICI::def(),
                                        &MESTA::def(), &Promene::def(), &Osemen::def(), &RIZL::def()}) {
        SCOPED_TRACE(table->label);
        // Lasts for one turn of the loop: the table is back before the next one is taken, so each
        // failure has a single cause.
        datatest::TableAway away(*session, *table);
        data::Result read;
        assembleFemaleSheet(*session, cow, {}, &read);
        // A data::Result is false when the read failed.
        EXPECT_FALSE(read);

        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        error.clear();
        EXPECT_FALSE(renderFemaleSheet(*session, cow, {}, text, &error));
        EXPECT_TRUE(toldWhole(error)) << error.toStdString();
        // The refusal comes before any output: not even an empty page reached the renderer.
        EXPECT_EQ(text.pageCount(), 0);

        // Tells rows that could not be read from a file that could not be written; both answer
        // false with `error`.
        bool unread = false;
        error.clear();
        EXPECT_FALSE(writeFemaleSheetPdf(*session, cow, u"Sid"_s, u"Ana"_s, &stop, nullptr, &path, &error, &unread));
        EXPECT_TRUE(unread);
        EXPECT_TRUE(toldWhole(error)) << error.toStdString();
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), written);

        // On paper: told, and no output offered.
        messages.reset();
        // The old recorder is released first because plain assignment would build the new one
        // while the old still exists.
        messages = std::make_unique<ui::MessageRecorder>(1);
        // No timer answers a dialog here, so if the output chooser did open, the test would hang
        // instead of passing.
        EXPECT_EQ(printFemaleSheetChoice(*session, cow, u"Sid"_s, u"Ana"_s, nullptr), ui::ResponseCode::Cancelled);
        // Stops the test before front() is called on an empty list.
        ASSERT_EQ(messages->messages().size(), 1);
        EXPECT_TRUE(toldWhole(messages->messages().front().text)) << messages->messages().front().text.toStdString();
    }
    // Every table back: the sheet is made again.
    data::Result read;
    assembleFemaleSheet(*session, cow, {}, &read);
    // Shows that the failures above came from the missing tables and not from this cow, whose
    // ancestors are in no table: an ancestor that is not found is no failed read.
    EXPECT_TRUE(read) << read.error().engineWords().toStdString();
}

// MlistKrava2pdf tells a sheet it could not read as such, not as a file it
// could not create; to a caller that asks (a run of sheets by name) it answers
// that instead, with the file it was to write, and shows nothing.
TEST_P(FemaleSheetTest, TheProcedureTellsOrAnswersAnUnreadSheet)
{
    const uitest::ProgramProcedures procedures(&registerCertificateProcedures);
    // The procedure takes no animal as an argument; it works on the session's current records, so
    // animal, place and owner are set here. The same three make up the file's name expected below.
    session->record<GRLA>() = animal(u"RS-COW"_s);
    session->record<MESTA>().NAZIV = u"Sid"_s;
    session->record<VLASNICI>().IME = u"Ana"_s;
    ui::ProcedureCall caller;
    caller.name = u"Test"_s;
    // The fixture owns the session. The empty deleter lets the call hold a shared pointer without
    // destroying it at the end.
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    // With the folder in place, a missing folder cannot be the reason why no sheet is written.
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    const QString file = bullSheetFile(u"Sid"_s, u"Ana"_s, u"RS-COW"_s);
    datatest::TableAway away(*session, Promene::def());
    // Without an answer holder the failure is shown in a message; with one it is put into the
    // holder and nothing is shown, which lets a run go on without stopping at a window.
    for (const bool asks : {false, true}) {
        SCOPED_TRACE(asks ? "answered" : "told");
        messages.reset();
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureHandover handed;
        if (asks)
            handed.answer = std::make_shared<std::any>();
        // Through the dispatcher, as the runs call it.
        EXPECT_EQ(ui::ProcedureRegistry::program().call(u"MlistPoPolu2pdf"_s, ui::RequestCode::None, caller, nullptr,
                                                        handed),
                  ui::ResponseCode::Cancelled);
        EXPECT_FALSE(QFileInfo::exists(file));
        if (asks) {
            EXPECT_TRUE(messages->messages().isEmpty());
            // The pointer form of any_cast gives null, not an exception, when the holder is empty
            // or has another type, and the next check then ends the test.
            const auto *answered = std::any_cast<cattle::SheetNotWritten>(handed.answer.get());
            ASSERT_NE(answered, nullptr);
            EXPECT_EQ(answered->path, file);
            EXPECT_TRUE(answered->error.startsWith(u"Matični list krave RS-COW nije napravljen"_s))
                << answered->error.toStdString();
        } else {
            ASSERT_EQ(messages->messages().size(), 1);
            EXPECT_EQ(messages->messages().front().caption, u"MlistKrava2pdf"_s);
            EXPECT_TRUE(messages->messages().front().text.startsWith(u"Matični list krave RS-COW nije napravljen"_s))
                << messages->messages().front().text.toStdString();
        }
    }
}

// Repeats the whole suite for each engine listed in HB_ENGINES.
INSTANTIATE_TEST_SUITE_P(Engines, FemaleSheetTest, HB_ENGINES);

} // namespace
