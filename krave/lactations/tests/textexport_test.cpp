// The closed lactations' text file on each engine, byte for byte: two head
// lines, 32 columns, the inseminations within the period after the calving
// and the service period, the dam kept on the cow's row, an empty period,
// the period list's query over any of its tables.

#include "lactationstestsupport.h"

#include "krave/lactations/textexport.h"
#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/core/daynumber.h"
#include "tools/testmain/workingfolderhere.h"

#include <QtCore/QDir>
#include <QtCore/QFile>

using namespace Qt::StringLiterals;

namespace {

using namespace krave;
using lactationstest::LactationsTest;

class TextExportTest : public LactationsTest
{
protected:
    // Each call writes over the same out.txt, so a test that needs an earlier result must hold the
    // returned bytes. The file is opened without QIODevice::Text, which keeps CR LF as written for
    // the byte comparisons.
    QByteArray written(const ClosedExportRequest &request)
    {
        const QString path = folder.filePath(u"out.txt"_s);
        EXPECT_TRUE(writeClosedExport(*session, path, request));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
};

// The TEST_P cases run once for each engine in KRAVE_ENGINES; the plain TEST below needs no
// session and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, TextExportTest, KRAVE_ENGINES);

TEST(TextExportValues, InseminationsAfterTheCalvingWithinThePeriod)
{
    // The days stand in ascending order, as the export's own query delivers them. In the first row
    // 100 and 160 are counted, 180 lies past 170, and 160 - 100 gives the service period of 60.
    const struct { QList<qint32> days; qint32 calving, end; int count, service; } cases[] = {
        {{100, 160, 180}, 100, 170, 2, 60},   // the calving day counts, a day after the period does not
        {{50, 90}, 100, 170, 0, 0},           // only before the calving
        {{100}, 100, 170, 1, 0},              // on the calving day only: no service period
        {{}, 100, 170, 0, 0},
    };
    for (const auto &c : cases) {
        const Inseminations i = inseminationsAfter(c.days, c.calving, c.end);
        EXPECT_EQ(i.count, c.count);
        EXPECT_EQ(i.servicePeriod, c.service);
    }
    // The outer blank goes before the suffix is added, the inner one stays, and the colon and the
    // slash each become an underscore.
    EXPECT_EQ(closedExportName(u"Firma: A/B "_s), u"Firma_ A_B_Z_LAKTAC.TXT"_s);
    // The header's length has to match the number of values writeClosedExport passes for a row; a
    // column added to one needs the other and this number.
    EXPECT_EQ(closedExportHeader().size(), 32);
}

TEST_P(TextExportTest, FileIsWrittenByteForByte)
{
    const qint32 calving = core::dayNumber(2024, 1, 10);
    herd.office(3, u"Južna"_s);
    herd.place(u"00009"_s, u"Šid"_s, [](MESTA &m) { m.SH_SLUZBE = 3; });
    herd.owner(u"0009"_s, u"Đorđe Čolić"_s, u"00009"_s, [](VLASNICI &v) { v.BPG = u"123456"_s; });
    herd.animal(u"RS1"_s, u"0009"_s, [](GRLA &g) {
        g.TETOVIR_GR = u"T1"_s;
        g.IME_GRLA = u"Žuja"_s;
        g.HB = u"HB1"_s;
        g.DATUM = core::dayNumber(2020, 2, 3);
        g.OTAC = u"BIK1"_s;
        // IDM is not set here, so the dam comes from IDM2. Its 7 characters are padded with 6
        // blanks to the column's 13.
        g.IDM2 = u"DAM-OUT"_s;
        g.TM = u"TM9"_s;
        g.HBMAJKE = u"HBM9"_s;
        g.RASA = u"HF"_s;
        g.KLASA = u"E"_s;
    });
    herd.lactation(u"RS1"_s, 2, [&](ZLaktac &z) {
        z.TETOVIR_GR = u"T1"_s;
        z.DATUM_T = calving;
        // 300 days after 10.01.2024, across the leap day, is 05.11.2024, the DATUM_Z of the
        // expected row.
        z.DATUM = calving + 300;
        z.BRDANA = 300;
        z.LIT = 12345;
        z.MM = 4.1;
        z.KGMM = 506;
        z.PRO_PROC = 3.25;
        z.KGPRO = 401;
        z.TRAJANJE = 300;
        z.LIT_S = 12000;
        z.MM_S = 4;
        z.KGMM_S = 480;
        z.PRO_PROC_S = 3.2;
        z.KGPRO_S = 384;
    });
    // Days 0, 60 and 80 after the calving all fall before 31.12.2024: three inseminations and a
    // service period of 80, written as " 3" and "  80".
    herd.insemination(u"RS1"_s, calving);
    herd.insemination(u"RS1"_s, calving + 60);
    herd.insemination(u"RS1"_s, calving + 80);
    const QByteArray got = written({u"Firma"_s, core::dayNumber(2024, 1, 1), core::dayNumber(2024, 12, 31), QString()});
    const QByteArray expected =
        "Firma\t01.01.2024-31.12.2024\r\n"
        "ID_GRLA\tTETOVIR\tIME_GRLA\tHB\tDATUM\tOTAC\tID_MAJKE\tTETOVIR_MAJKE\tHB_MAJKE\tRBR\tBR_DANA\tMLEKA_KG\t"
        "MM_PROC\tMM_KG\tPROT_PROC\tPROT_KG\tBR_DANA_305\tMLEKA_KG_305\tMM_PROC_305\tMM_KG_305\tPROT_PROC_305\t"
        "PROT_KG_305\tDATUM_T\tDATUM_Z\tBPG\tVLASNIK\tMESTO\tREG_SLUZBA\tRASA\tKLASA\tRB. OSEM.\tSERVIS PERIOD\r\n"
        "RS1\tT1\tŽuja\tHB1\t03.02.2020\tBIK1\tDAM-OUT      \tTM9\tHBM9\t 2\t 300\t 12345\t 4.10\t 506\t 3.25\t 401\t"
        " 300\t 12000\t 4.00\t 480\t 3.20\t 384\t10.01.2024\t05.11.2024\t123456\tĐorđe Čolić\tŠid\tJužna\tHF\tE\t"
        " 3\t  80\r\n";
    // A period with no closing date in it still makes a file of the two head lines, so two LFs. It
    // replaces out.txt, but got already holds the first file's bytes.
    EXPECT_EQ(written({u"Firma"_s, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31), QString()}).count('\n'), 2);
    // Code page 1250: the Serbian letters as single bytes.
    QByteArray expected1250 = expected;
    // The literal is split after \xF0 because a hex escape takes in every hex digit that follows,
    // and the e of the name would become part of it.
    expected1250.replace("Žuja", "\x8Euja").replace("Đorđe Čolić", "\xD0or\xF0" "e \xC8oli\xE6")
        .replace("Šid", "\x8Aid").replace("Južna", "Ju\x9Ena");
    EXPECT_EQ(got, expected1250);
}

TEST_P(TextExportTest, InseminationColumnsOfALactationClosedInThePeriod)
{
    const qint32 calving = core::dayNumber(2024, 1, 10);
    herd.animal(u"RS2"_s, u"0001"_s);
    herd.lactation(u"RS2"_s, 1, [&](ZLaktac &z) {
        z.DATUM_T = calving;
        // The lactation closes on day 65 and the period ends on day 70, so the insemination of day
        // 80 is left out: 2 inseminations, service period 60.
        z.DATUM = calving + 65;
        z.BRDANA = 64;
    });
    for (const int after : {0, 60, 80})
        herd.insemination(u"RS2"_s, calving + after);
    const QByteArray got = written({u"F"_s, calving, calving + 70, QString()});
    const QList<QByteArray> lines = got.split('\n');
    // Two head lines, one row and the empty piece after the last LF make 4. Splitting at LF leaves
    // the CR at the end of lines[2].
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[2].endsWith("\t 2\t  60\r")) << lines[2].constData();
}

// The period list hands over its query, which may name any of its query's
// tables: the sire, the owner's assistant and the place's district too.
TEST_P(TextExportTest, ListsQueryOverItsSireAssistantAndDistrictNarrowsTheFile)
{
    const qint32 calving = core::dayNumber(2024, 1, 10);
    datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) { b.HB = u"HB-B1"_s; b.IME_BIKA = u"Bikan"_s; });
    datatest::insertRow<Asist>(*session, [](Asist &a) { a.SHASIST = 8; a.NAZIV = u"Asistent"_s; });
    datatest::insertRow<Trezor>(*session, [](Trezor &t) { t.SHTREZORA = 3; t.NAZIV = u"Trezor"_s; });
    herd.place(u"00009"_s, u"Šid"_s, [](MESTA &m) { m.SHTREZORA = 3; });
    herd.owner(u"0009"_s, u"Đorđe"_s, u"00009"_s, [](VLASNICI &v) { v.SHASIST = 8; });
    herd.animal(u"RS1"_s, u"0009"_s, [](GRLA &g) { g.OTAC = u"HB-B1"_s; });
    herd.animal(u"RS2"_s, u"0001"_s);
    for (const char *id : {"RS1", "RS2"})
        herd.lactation(QString::fromLatin1(id), 1, [&](ZLaktac &z) {
            z.DATUM_T = calving;
            z.DATUM = calving + 200;
        });
    // RS1 alone has the sire, the assistant and the district, so those queries give one row; RS2
    // answers to owner 0001. DRUGI matches nothing, which shows that the query does narrow the
    // file. ShAsist holds a number, yet must work under UPPER.
    const struct { const char *query; int lines; } cases[] = {
        {"UPPER(BIK:IME_BIKA) = 'BIKAN'", 1}, {"UPPER(ASI:NAZIV) = 'ASISTENT'", 1},
        {"UPPER(TRE:NAZIV) = 'TREZOR'", 1},   {"UPPER(TRE:NAZIV) = 'DRUGI'", 0},
        {"UPPER(ASI:ShAsist) = 8", 1},        {"UPPER(VLA:Sh_Vlasnika) = '0001'", 1}};
    for (const auto &c : cases) {
        const QByteArray got = written({u"F"_s, calving, calving + 365, QString::fromLatin1(c.query)});
        EXPECT_EQ(got.count('\n'), 2 + c.lines) << c.query;
    }
}

// A run stopped partway leaves no half file: with no file before there is
// none, and an earlier whole file stays byte for byte.
TEST_P(TextExportTest, StoppedExportLeavesNoHalfFile)
{
    const qint32 calving = core::dayNumber(2024, 1, 10);
    for (const QString &id : {u"RS3"_s, u"RS4"_s}) {
        herd.animal(id, u"0001"_s);
        herd.lactation(id, 1, [&](ZLaktac &z) {
            z.DATUM_T = calving;
            z.DATUM = calving + 100;
            z.BRDANA = 99;
        });
    }
    const ClosedExportRequest request{u"F"_s, calving, calving + 200, QString()};
    const QString path = folder.filePath(u"stopped.txt"_s);
    // The first report comes after one written row with done = 1, so the export stops there with
    // the second row still unwritten.
    const auto stopAtFirst = [](qint64 done, qint64) { return done < 1; };
    int lines = -1;
    // A stop is reported as success, not as an error; the missing file and the 0 lines are what
    // tell it apart.
    EXPECT_TRUE(writeClosedExport(*session, path, request, stopAtFirst, &lines));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(lines, 0);

    const QByteArray whole = written(request);
    ASSERT_EQ(whole.count('\n'), 4);
    QFile::rename(folder.filePath(u"out.txt"_s), path);
    // A third lactation makes a full new export differ from the old one. Without it, equal bytes
    // could not tell a kept file from one written anew.
    herd.animal(u"RS5"_s, u"0001"_s);
    herd.lactation(u"RS5"_s, 1, [&](ZLaktac &z) {
        z.DATUM_T = calving;
        z.DATUM = calving + 100;
    });
    EXPECT_TRUE(writeClosedExport(*session, path, request, stopAtFirst));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), whole);
}

TEST_P(TextExportTest, ProcedureWritesIntoTheWorkingFolderAndTellsTheFileOnlyWhenItWasWritten)
{
    const QByteArray saved = qgetenv("HERDBOOK_DATA_ROOT");
    qputenv("HERDBOOK_DATA_ROOT", folder.path().toUtf8());
    const herdbooktest::WorkingFolderHere working;
    ASSERT_TRUE(working.entered());
    state->setSetting(u"NAZIVFIRME"_s, u"Moja/Firma"_s);
    EXPECT_EQ(call(u"Zlakt2txt"_s), ui::ResponseCode::Completed);
    const QString path = working.filePath(u"Moja_Firma_Z_LAKTAC.TXT"_s);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(QFile::exists(folder.filePath(u"EXPORT/Moja_Firma_Z_LAKTAC.TXT"_s)));
    EXPECT_EQ(texts().value(0), u"Kreirana je datoteka: "_s + QDir::toNativeSeparators(path));
    // The file cannot be made (a folder of its name stands there): no such message.
    QFile::remove(path);
    ASSERT_TRUE(QDir().mkpath(path));
    (void)call(u"Zlakt2txt"_s);
    // The second run adds one message of its own, and it must not be the one that names a created
    // file.
    EXPECT_EQ(texts().size(), 2);
    EXPECT_FALSE(texts().value(1).startsWith(u"Kreirana je datoteka"_s)) << qPrintable(texts().value(1));
    qputenv("HERDBOOK_DATA_ROOT", saved);
}

} // namespace
