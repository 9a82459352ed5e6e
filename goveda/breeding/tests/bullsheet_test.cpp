// The bull's record sheet on each engine: each ancestor from the first source
// that holds it (register, bulls' register, origin data), the dam's calvings
// by parity, the four years of matings and sired calves, the calf scores,
// four shows, the scores setting and the number; both pages as text, and the
// PDF file that stays in its folder and is replaced.

#include "goveda/breeding/bullsheet.h"
#include "goveda/dictionary/tests/govedaenginetest.h"
#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MAJPOR.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/PRIPUST.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/SMOTRAS.h"
#include "goveda_dict/tables/VLASNICI.h"

#include "platform/core/daynumber.h"
#include "platform/report/textrenderer.h"
#include "platform/data/tests/support/tableaway.h"
#include "platform/ui/tests/support/progresswindows.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QWidget>

using namespace Qt::StringLiterals;

namespace {

using namespace goveda;

// Seeds a test database through small row helpers, assembles the sheet from a GRLA row and
// compares named fields of the resulting report row with values worked out by hand. SetUp lays
// down one place and one owner, which the animals made later point to by code. The data tests go
// through sheet(), with its fixed current date; the later ones call the text renderer and the PDF
// writer, which must refuse where assembling fails. The PDF tests create the output folder first,
// because the writer reports a missing one as an error. Running counters keep the keys distinct
// within a test.
class BullSheetTest : public govedatest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so without
        // this check the inserts below would still run.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The variable belongs to the whole process, so its earlier value is kept for TearDown to
        // put back; later tests would otherwise inherit this test's folder.
        savedRoot = qgetenv("HERDBOOK_DATA_ROOT");
        qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
        // owner() writes this place code into its rows, and the text test expects the place's name
        // in print, so code and name must stay in step with both.
        datatest::insertRow<MESTA>(*session, [](MESTA &m) {
            m.SH_MESTA = u"00001"_s;
            m.NAZIV = u"Čonoplja"_s;
        });
        // animal() assigns this owner by default; the breeder's name expected on the sire, and the
        // owner's name in the printed text, come from this row.
        owner(u"0001"_s, u"Petrović Ana"_s);
    }
    void TearDown() override
    {
        qputenv("HERDBOOK_DATA_ROOT", savedRoot);
        EngineTest::TearDown();
    }
    QByteArray savedRoot;

    static qint32 day(int y, int m, int d) { return core::dayNumber(y, m, d); }

    void owner(const QString &code, const QString &name)
    {
        datatest::insertRow<VLASNICI>(*session, [&](VLASNICI &v) {
            v.SH_VLASNIKA = code;
            v.IME = name;
            v.SH_MESTA = u"00001"_s;
        });
    }
    // Defaults are set before fill runs, so a test may override them, as the one with MATBR 42
    // does. The finished row is copied out and returned because the sheet is assembled from a GRLA
    // value, not from an identifier.
    template<class Fill>
    GRLA animal(const QString &id, Fill &&fill)
    {
        GRLA g;
        datatest::insertRow<GRLA>(*session, [&](GRLA &r) {
            r.IDG = id;
            r.SH_VLASNIKA = u"0001"_s;
            r.MATBR = ++matbr;
            fill(r);
            g = r;
        });
        return g;
    }
    template<class Fill>
    void bull(const QString &hb, Fill &&fill)
    {
        datatest::insertRow<BIKOVI>(*session, [&](BIKOVI &b) {
            b.HB = hb;
            fill(b);
        });
    }
    // Serves both sides of a calving: with no sire it is a dam's own calving, found through IDG;
    // with a sire it is also a calf of that bull, found through ID_BIKA. RECID is a running
    // number, so two calvings of one cow on similar data remain separate rows.
    void calving(const QString &cow, qint32 date, int parity, const QString &use, const QString &sire = {},
                 int score = 0, const QString &sex = u"M"_s)
    {
        datatest::insertRow<Promene>(*session, [&](Promene &p) {
            p.RECID = QString::number(++recid);
            p.IDG = cow;
            p.DATUM_T = date;
            p.PARITET = parity;
            p.UPOTREBA = use;
            p.ID_BIKA = sire;
            p.OTT = score;
            p.POL = sex;
        });
    }
    // IDG holds the bull here and the female goes into ID_KRAVE, whereas in calving() IDG is the
    // cow.
    void mating(const QString &bullId, qint32 date, const QString &cow)
    {
        datatest::insertRow<PRIPUST>(*session, [&](PRIPUST &p) {
            p.IDG = bullId;
            p.DATUM = date;
            p.ID_KRAVE = cow;
        });
    }
    void show(const QString &id, int year, int mark, const QString &ownerCode, int serial, double frame)
    {
        datatest::insertRow<SMOTRAS>(*session, [&](SMOTRAS &s) {
            s.GODINA = year;
            s.OZNAKA = mark;
            s.SH_VLASNIKA = ownerCode;
            s.IDG = id;
            s.REDBR = serial;
            s.OKVIR = frame;
            s.DATUMSMOTRE = day(year, 5, 1);
        });
    }
    // The date is fixed at 1 June 2026, so the four years on the sheet are 2026 back to 2023
    // whenever the tests run.
    report::Row sheet(const GRLA &g, bool scores = true)
    {
        return assembleBullSheet(*session, g, {.today = day(2026, 6, 1), .showScores = scores});
    }
    // Trimming lets a value padded with blanks compare equal to the plain text.
    static QString text(const report::Row &row, const char *name)
    {
        return row.value(QString::fromLatin1(name)).toString().trimmed();
    }
    // A value that does not convert to a number also reads as 0, so 0 does not prove that the
    // field was set. Where absence matters, the tests ask row.contains() instead.
    static qint64 number(const report::Row &row, const char *name)
    {
        return row.value(QString::fromLatin1(name)).toLongLong();
    }

    // GoogleTest builds a new fixture object for each test, so both counters start again from 0.
    qint32 matbr = 0;
    int recid = 0;
};

TEST_P(BullSheetTest, SireFromTheRegisterItsSireFromTheBullsRegisterItsDamFromItsRow)
{
    // Reached from the sire's OTAC number, since the sire's IDOTAC names an animal that has no
    // row.
    bull(u"HB-OO"_s, [](BIKOVI &b) {
        b.ID = u"DE0001"_s;
        b.IME_BIKA = u"Deda"_s;
        b.PDP = 1.25;
    });
    // The 40-character note and the mass with a fraction are there to show how the sheet shortens
    // them.
    animal(u"RS-SIRE"_s, [](GRLA &g) {
        g.HB = u"HB-S"_s;
        g.IME_GRLA = u"Otac"_s;
        g.IDOTAC = u"NOT-HERE"_s;
        g.OTAC = u"HB-OO"_s;
        g.IDM2 = u"RS-OM2"_s;
        g.TM = u"T-OM"_s;
        g.HBMAJKE = u"HB-OM"_s;
        g.MASAKLANJE = 612.9;
        g.NAPOMENA = QString(40, u'n');
    });
    // IDOTAC is found in the register, so the number in OTAC must not be looked at; if it were,
    // the sire's fields would not be those of RS-SIRE.
    const GRLA b = animal(u"RS-BULL"_s, [](GRLA &g) { g.IDOTAC = u"RS-SIRE"_s; g.OTAC = u"IGNORED"_s; });
    const report::Row row = sheet(b);
    EXPECT_EQ(text(row, "MAT:OTACIME"), u"Otac"_s);
    EXPECT_EQ(text(row, "MAT:OTACODGAJIVAC"), u"Petrović Ana"_s);
    // The note of 40 characters is cut to 30.
    EXPECT_EQ(text(row, "MAT:OTACNAPOMENA").size(), 30);
    // 612.9 becomes 612: the fraction is dropped, not rounded.
    EXPECT_EQ(number(row, "MAT:OTACMASAKL"), 612);
    EXPECT_EQ(text(row, "MAT:OOHB"), u"HB-OO"_s);
    EXPECT_EQ(text(row, "MAT:OOID"), u"DE0001"_s);
    EXPECT_EQ(text(row, "MAT:OOIME"), u"Deda"_s);
    EXPECT_DOUBLE_EQ(row.value(u"MAT:OOPDP"_s).toDouble(), 1.25);
    // RS-OM2 has no row of its own, so the paternal granddam is pieced together from the sire's
    // row: IDM2, HBMAJKE and TM.
    EXPECT_EQ(text(row, "MAT:OMID"), u"RS-OM2"_s);
    EXPECT_EQ(text(row, "MAT:OMHB"), u"HB-OM"_s);
    EXPECT_EQ(text(row, "MAT:OMTETOVIR"), u"T-OM"_s);
}

TEST_P(BullSheetTest, EachSireSourceInTurn)
{
    // No identifiers and a number the bulls' register lacks: the number alone.
    const GRLA alone = animal(u"RS-A"_s, [](GRLA &g) { g.OTAC = u"UNKNOWN"_s; });
    report::Row row = sheet(alone);
    EXPECT_EQ(text(row, "MAT:OTACHB"), u"UNKNOWN"_s);
    EXPECT_EQ(text(row, "MAT:OTACIME"), QString());
    EXPECT_EQ(text(row, "MAT:OOHB"), QString());

    // The bulls' register with the grandparents of its pedigree.
    bull(u"HB-B"_s, [](BIKOVI &b) {
        b.IME_BIKA = u"Bik"_s;
        b.OTAC_HB = u"HB-BO"_s;
        b.MAJKA_IME = u"Majka bika"_s;
        b.MASAKLANJE = 500.7;
    });
    // IDOTAC2 leads nowhere, so the search goes on to the number in OTAC instead of stopping at an
    // identifier that fails.
    row = sheet(animal(u"RS-B"_s, [](GRLA &g) { g.OTAC = u"HB-B"_s; g.IDOTAC2 = u"NOT-HERE"_s; }));
    EXPECT_EQ(text(row, "MAT:OTACIME"), u"Bik"_s);
    // No bull HB-BO exists; the grandsire's number is taken as it stands in the bull's own
    // pedigree fields.
    EXPECT_EQ(text(row, "MAT:OOHB"), u"HB-BO"_s);
    EXPECT_EQ(text(row, "MAT:OMIME"), u"Majka bika"_s);
    EXPECT_EQ(number(row, "MAT:OTACMASAKL"), 500);

    // Not in the register, no number: the origin data of IDOTAC2.
    datatest::insertRow<MAJPOR>(*session, [](MAJPOR &p) {
        p.IDG = u"AT-OUT"_s;
        p.HB = u"HB-OUT"_s;
        p.IME = u"Stranac"_s;
        p.OTAC_HB = u"HB-OUT-O"_s;
        p.MAJKA_ID = u"AT-OUT-M"_s;
    });
    // With OTAC blank there is no number to fall back on, so this case depends on the MAJPOR row
    // found by IDOTAC2.
    row = sheet(animal(u"RS-C"_s, [](GRLA &g) { g.IDOTAC2 = u"AT-OUT"_s; }));
    EXPECT_EQ(text(row, "MAT:OTACHB"), u"HB-OUT"_s);
    EXPECT_EQ(text(row, "MAT:OTACID"), u"AT-OUT"_s);
    EXPECT_EQ(text(row, "MAT:OTACIME"), u"Stranac"_s);
    EXPECT_EQ(text(row, "MAT:OOHB"), u"HB-OUT-O"_s);
    EXPECT_EQ(text(row, "MAT:OMID"), u"AT-OUT-M"_s);
}

TEST_P(BullSheetTest, DamSourcesAndHerCalvingsByParity)
{
    // The dam has no HB, which forces the RB form of her number, and her IDM has no row, which
    // leaves IDM2 and HBMAJKE to describe her own dam.
    animal(u"RS-DAM"_s, [](GRLA &g) {
        g.IME_GRLA = u"Majka"_s;
        g.RB = u"1234567890"_s;
        g.DEOGME = u"B"_s;
        g.KNJIGA = u"H01"_s;
        g.GODREG = 2020;
        g.REGBR = 15;
        g.IDM = u"NOT-HERE"_s;
        g.IDM2 = u"AT-MM"_s;
        g.HBMAJKE = u"HB-MM"_s;
        g.OKVIR = 6.5;
    });
    calving(u"RS-DAM"_s, day(2019, 3, 1), 1, u"Tov"_s);
    calving(u"RS-DAM"_s, day(2020, 3, 1), 2, u"Tov"_s);
    // A second calving under parity 2 with another use: the uses are counted apart, one Tov and
    // one Priplod, while the date shown is the later, 2021.
    calving(u"RS-DAM"_s, day(2021, 3, 1), 2, u"Priplod"_s);
    calving(u"RS-DAM"_s, day(2022, 3, 1), 5, u"Tov"_s);
    calving(u"RS-DAM"_s, 0, 3, u"Tov"_s);
    report::Row row = sheet(animal(u"RS-BULL"_s, [](GRLA &g) { g.IDM = u"RS-DAM"_s; }));
    // "RB:" takes three of the ten characters, so seven digits of 1234567890 remain.
    EXPECT_EQ(text(row, "MAT:MAJKAHB"), u"RB:1234567"_s);   // cut to ten characters
    EXPECT_EQ(text(row, "MAT:MAJKADEO"), u"B"_s);
    // Built from KNJIGA, three spaces, then REGBR/GODREG: 15 and 2020 give "15/2020".
    EXPECT_EQ(text(row, "REGMAJ"), u"H01   15/2020"_s);
    EXPECT_EQ(text(row, "MAT:MMID"), u"AT-MM"_s);
    EXPECT_EQ(text(row, "MAT:MMHB"), u"HB-MM"_s);
    EXPECT_DOUBLE_EQ(row.value(u"MAJ:OKVIR"_s).toDouble(), 6.5);
    EXPECT_EQ(number(row, "MAT:MAJKADT1"), day(2019, 3, 1));
    EXPECT_EQ(number(row, "MAT:MAJKADT2"), day(2021, 3, 1));   // the later of two
    EXPECT_EQ(number(row, "MAT:MAJKATOV2"), 1);
    EXPECT_EQ(number(row, "MAT:MAJKAPRIP2"), 1);
    EXPECT_EQ(number(row, "MAT:MAJKABT2"), 1);
    EXPECT_EQ(number(row, "MAT:MAJKADT3"), 0);                 // no calving date
    // Parity 5 gets no field at all, unlike parity 3 above, whose date reads 0.
    EXPECT_FALSE(row.contains(u"MAT:MAJKADT5"_s));

    // Outside the register: the origin data of IDM2, then the bull's own row.
    datatest::insertRow<MAJPOR>(*session, [](MAJPOR &p) {
        p.IDG = u"AT-DAM"_s;
        p.HB = u"HB-D"_s;
        p.BROJ_REGISTRA = u"REG-7"_s;
        p.OTAC_HB = u"HB-MO"_s;
    });
    // IDM matches nothing, so the dam is found by IDM2 in the origin data, whose register number
    // is printed as it stands.
    row = sheet(animal(u"RS-B2"_s, [](GRLA &g) { g.IDM = u"X"_s; g.IDM2 = u"AT-DAM"_s; }));
    EXPECT_EQ(text(row, "MAT:MAJKAHB"), u"HB-D"_s);
    EXPECT_EQ(text(row, "REGMAJ"), u"REG-7"_s);
    EXPECT_EQ(text(row, "MAT:MOHB"), u"HB-MO"_s);
    // Neither identifier has a row anywhere, so what the bull's row says of his dam is used: IDM2
    // as her identifier, RBMAJKE behind "RB:", and TM.
    row = sheet(animal(u"RS-B3"_s, [](GRLA &g) { g.IDM2 = u"NONE"_s; g.RBMAJKE = u"77"_s; g.TM = u"T9"_s; }));
    EXPECT_EQ(text(row, "MAT:MAJKAID"), u"NONE"_s);
    EXPECT_EQ(text(row, "MAT:MAJKAHB"), u"RB:77"_s);
    EXPECT_EQ(text(row, "MAT:MAJKATETOVIR"), u"T9"_s);
}

TEST_P(BullSheetTest, YearsScoresMatingsAndShows)
{
    // MATBR replaces the running number, so that the padded MBR can be checked; DATUMOCENE is what
    // the scores setting shows or hides.
    const GRLA b = animal(u"RS-BULL"_s, [](GRLA &g) {
        g.MATBR = 42;
        g.DATUMOCENE = 9000;
    });
    calving(u"C1"_s, day(2026, 2, 1), 1, u"Tov"_s, u"RS-BULL"_s, 2, u"M"_s);
    calving(u"C2"_s, day(2026, 3, 1), 1, u"Tov"_s, u"RS-BULL"_s, 5, u"Z"_s);
    calving(u"C3"_s, day(2024, 3, 1), 1, u"Tov"_s, u"RS-BULL"_s, 3, u"Z"_s);
    calving(u"C4"_s, day(2024, 4, 1), 1, u"Tov"_s, u"RS-BULL"_s, 1, u"M"_s);   // below 2: nowhere
    calving(u"C5"_s, day(2018, 4, 1), 1, u"Tov"_s, u"RS-BULL"_s, 4, u"M"_s);   // before the four years
    mating(u"RS-BULL"_s, day(2025, 5, 1), u"C1"_s);
    mating(u"RS-BULL"_s, day(2022, 5, 1), u"C9"_s);
    // Serial and frame both equal i, so the frame found in a slot tells which show landed there.
    // Five shows for four slots: the first four stay and the fifth is dropped.
    for (int i = 1; i <= 5; ++i)
        show(u"RS-BULL"_s, 2020 + i, 1, u"0001"_s, i, i);
    show(u"RS-BULL"_s, 2020, 1, u"0001"_s, 0, 9.0);   // serial 0: never
    report::Row row = sheet(b);
    EXPECT_EQ(number(row, "MAT:GOD1"), 2026);
    EXPECT_EQ(number(row, "MAT:GOD2"), 2025);
    EXPECT_EQ(number(row, "MAT:GOD3"), 2024);
    EXPECT_EQ(number(row, "MAT:GOD4"), 0);   // nothing in 2023
    // C1 and C2 are the two calves of 2026, one of each sex. For 2024 the count is 1, because C4
    // with score 1 is left out.
    EXPECT_EQ(number(row, "MAT:U1"), 2);
    EXPECT_EQ(number(row, "MAT:M1"), 1);
    EXPECT_EQ(number(row, "MAT:Z1"), 1);
    EXPECT_EQ(number(row, "MAT:U3"), 1);
    EXPECT_EQ(number(row, "MAT:UKSKOK2"), 1);
    // Both matings count here, and the first date is that of 2022: these two fields reach back
    // beyond the four years that bound the yearly columns.
    EXPECT_EQ(number(row, "MAT:FERT_SKOK"), 2);
    EXPECT_EQ(number(row, "MAT:DATUMPRVOGSKOKA"), day(2022, 5, 1));
    EXPECT_EQ(number(row, "MAT:BIO2"), 1);
    EXPECT_EQ(number(row, "MAT:BIO3"), 1);
    EXPECT_EQ(number(row, "MAT:BIO4"), 1);
    // The score counts are not bounded by the four years either: C5 from 2018 supplies the single
    // 4 counted just above.
    EXPECT_EQ(number(row, "MAT:BIO5"), 1);
    // (2 + 5 + 3 + 4) / 4 = 3.5; had C4's score of 1 been included, it would be 15 / 5 = 3.0.
    EXPECT_DOUBLE_EQ(row.value(u"MAT:BIO_PROS"_s).toDouble(), 3.5);
    EXPECT_DOUBLE_EQ(row.value(u"MAT:SMOTRAO1"_s).toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(row.value(u"MAT:SMOTRAO4"_s).toDouble(), 4.0);
    EXPECT_FALSE(row.contains(u"MAT:SMOTRAO5"_s));
    // MATBR is padded with zeros to six digits.
    EXPECT_EQ(text(row, "MBR"), u"000042"_s);
    EXPECT_EQ(number(row, "DATUMOCENE"), 9000);
    // The same bull with the setting off: the date 9000 must not reach the sheet.
    EXPECT_EQ(number(sheet(b, false), "DATUMOCENE"), 0);

    // Without calves the average is 0.
    EXPECT_DOUBLE_EQ(sheet(animal(u"RS-NONE"_s, [](GRLA &) {})).value(u"MAT:BIO_PROS"_s).toDouble(), 0.0);
}

TEST_P(BullSheetTest, BothPagesAsText)
{
    const GRLA b = animal(u"RS-BULL"_s, [](GRLA &g) {
        g.IME_GRLA = u"Bata"_s;
        g.MATBR2 = u"B-7"_s;
        g.VGREBENA1 = 131;
        g.NAPOMENA = u"miran"_s;
    });
    // The single event of this bull, which gives 2026 something to print while 2025 must stay out
    // of the text.
    mating(u"RS-BULL"_s, day(2026, 1, 5), u"C1"_s);
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    QString error;
    ASSERT_TRUE(renderBullSheet(*session, b, {.today = day(2026, 6, 1)}, text, &error)) << error.toStdString();
    const QString out = text.text();
    EXPECT_EQ(text.pageCount(), 2);
    for (const QString &expected : {u"B-7"_s, u"Bata"_s, u"Petrović Ana"_s, u"Čonoplja"_s, u"Napomena:"_s, u"miran"_s,
                                    u"Red.br. na smotri"_s, u"131"_s, u"2026"_s})
        EXPECT_TRUE(out.contains(expected)) << expected.toStdString() << "\n" << out.toStdString();
    EXPECT_FALSE(out.contains(u"2025"_s)) << out.toStdString();   // a year without anything prints empty
}

TEST_P(BullSheetTest, PdfFileStaysInItsFolderAndIsReplaced)
{
    // Identifier, place and owner carry slashes, a colon and a parent-folder prefix, characters
    // that would split the path or lead out of the folder if they entered the file name unchanged.
    const GRLA b = animal(u"RS/01:X"_s, [](GRLA &) {});
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    QString path, error;
    common::StopRequest stop;
    ASSERT_TRUE(writeBullSheetPdf(*session, b, u"Novi/Sad"_s, u"..\\Ana: P"_s, &stop, nullptr, &path, &error))
        << error.toStdString();
    // Compared as absolute paths, so a name that climbed out of the folder or into a subfolder
    // would show.
    EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(bullSheetFolder()).absolutePath());
    EXPECT_FALSE(QFileInfo(path).fileName().contains(u'/'));
    EXPECT_FALSE(QFileInfo(path).fileName().contains(u':'));
    EXPECT_TRUE(QFileInfo(path).fileName().endsWith(u".PDF"_s));
    ASSERT_TRUE(QFileInfo::exists(path));
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // Three bytes stand in for an earlier sheet; a size above 3 after the second write shows that
    // the content was replaced.
    old.write("old");
    old.close();
    ASSERT_TRUE(writeBullSheetPdf(*session, b, u"Novi/Sad"_s, u"..\\Ana: P"_s, &stop, nullptr, &path, &error));
    EXPECT_GT(QFileInfo(path).size(), 3);
    EXPECT_FALSE(stop.raised());

    // No folder: told, nothing written.
    ASSERT_TRUE(QDir(bullSheetFolder()).removeRecursively());
    // The writer does not create the folder itself, so callers must make it beforehand.
    EXPECT_FALSE(writeBullSheetPdf(*session, b, u"P"_s, u"O"_s, &stop, nullptr, &path, &error));
    EXPECT_FALSE(error.isEmpty());
}

// A sheet whose calvings (or any of its rows) cannot be read is neither
// printed nor written: told in Serbian with the engine's words after, the
// file written before left as it was.
TEST_P(BullSheetTest, UnreadRowsMakeNoSheet)
{
    const GRLA b = animal(u"RS-AWAY"_s, [](GRLA &) {});
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    QString path, error;
    common::StopRequest stop;
    // Written while the calvings can still be read, to have an earlier file whose size can be
    // compared at the end.
    ASSERT_TRUE(writeBullSheetPdf(*session, b, u"Sid"_s, u"Ana"_s, &stop, nullptr, &path, &error)) << error.toStdString();
    const qint64 written = QFileInfo(path).size();

    // Kept in scope to the end of the test, so assembling, rendering and writing below all meet
    // the same unreadable table.
    datatest::TableAway away(*session, Promene::def());
    data::Result read;
    assembleBullSheet(*session, b, {.today = day(2026, 6, 1)}, &read);
    // The failure is reported through the result argument; the returned row is not to be relied on
    // without checking it.
    EXPECT_FALSE(read);
    report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
    EXPECT_FALSE(renderBullSheet(*session, b, {.today = day(2026, 6, 1)}, text, &error));
    EXPECT_TRUE(error.startsWith(u"Matični list bika RS-AWAY nije napravljen"_s)) << error.toStdString();
    EXPECT_GT(error.indexOf(u'\n'), 0) << error.toStdString();   // the engine's words after
    // No page was started: the rows are read before anything goes to the renderer.
    EXPECT_EQ(text.pageCount(), 0);

    bool unread = false;
    // Cleared so that the message checked below comes from the writer and not from the rendering
    // before it.
    error.clear();
    EXPECT_FALSE(writeBullSheetPdf(*session, b, u"Sid"_s, u"Ana"_s, &stop, nullptr, &path, &error, &unread));
    // This flag lets a caller tell rows that could not be read from other reasons for a missing
    // file.
    EXPECT_TRUE(unread);
    EXPECT_TRUE(error.startsWith(u"Matični list bika RS-AWAY nije napravljen"_s)) << error.toStdString();
    EXPECT_EQ(QFileInfo(path).size(), written);
}

// The PDF's progress window offers to stop the whole run of sheets; its
// button ends this sheet and raises the run's stop request. The sheet
// cancelled is not written (the file before it stays as it was) and is
// answered as not written without a reason, so that a run counts it neither
// made nor failed.
TEST_P(BullSheetTest, StoppingThePdfRunFromItsProgressWindow)
{
    const GRLA b = animal(u"RS-STOP"_s, [](GRLA &) {});
    ASSERT_TRUE(QDir().mkpath(bullSheetFolder()));
    QString path, error;
    common::StopRequest stop;
    ASSERT_TRUE(writeBullSheetPdf(*session, b, u"Sid"_s, u"Ana"_s, &stop, nullptr, &path, &error)) << error.toStdString();
    // Whole contents are compared, since a rewritten PDF could have the same size. A file that
    // does not open gives an empty array, hence the check that the first reading is not empty: two
    // failed readings would otherwise compare equal.
    const auto contents = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = contents();
    ASSERT_FALSE(before.isEmpty());

    QWidget parent;
    uitest::CancelledProgress seen;
    // Arranged before the write, because that call returns only after the sheet has ended; seen
    // must outlive it, as it receives the button's text.
    uitest::cancelProgressSoon(&seen);
    EXPECT_FALSE(writeBullSheetPdf(*session, b, u"Sid"_s, u"Ana"_s, &stop, &parent, &path, &error));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(seen.button, u"PREKINI KREIRANJE PDFa"_s);
    // The request stays raised after the call, which is how the loop over the remaining sheets can
    // learn that it should end.
    EXPECT_TRUE(stop.raised());
    EXPECT_EQ(contents(), before);
}

// Runs each TEST_P above once for every engine that HB_ENGINES lists, so the expected values must
// hold on all of them.
INSTANTIATE_TEST_SUITE_P(Engines, BullSheetTest, HB_ENGINES);

} // namespace
