// The pedigree certificate of a cow: the data assembled from the register
// (open cycle, calvings, the dam kept elsewhere, register numbers, culling,
// lifetime totals, the scores setting), the three forms at their positions,
// the PDF file with its document information and its progress window, and
// the breed dispatch.

#include "certificatestest.h"

#include "families/cattle/tests/extracts/printedtext.h"
#include "krave/certificates/certificateassembly.h"
#include "krave/certificates/certificates.h"
#include "krave/certificates/certificateprocedures.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/procedureregistry.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/RIZL.h"
#include "platform/data/tests/support/tableaway.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/ZLaktac.h"
#include "platform/report/page.h"
#include "platform/report/textrenderer.h"
#include "reportgolden.h"

#include "platform/ui/tests/support/progresswindows.h"

#include "platform/ui/reportui/outputtargetdialog.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

namespace {

using namespace krave;
using certificatestest::CertificatesTest;

// Checks the assembled row by itself, before any form is laid out, so a wrong value is not
// mistaken for a wrong position.
class AssemblyTest : public CertificatesTest
{
protected:
    // The family matters because the lifetime totals are worked out differently: Simmental sums
    // the lactations, while the other breeds take the stored totals.
    report::Row assemble(const QString &id, CertificateFamily family = CertificateFamily::Simmental)
    {
        return assembleCertificate(*session, animal(id), family, certificateContext());
    }
};

TEST_P(AssemblyTest, HeiferGetsHerLastInseminationThatIsNotNegative)
{
    // The two latest inseminations carry a negative finding, written once as "-" and once as
    // "neg.", so both spellings have to be passed over to reach the one of 10 March.
    herd.animal(QStringLiteral("RS01"), QStringLiteral("0001"))
        .insemination(QStringLiteral("RS01"), day(2024, 2, 1), [](Osemen &o) { o.BIK_OS = QStringLiteral("HB100"); })
        .insemination(QStringLiteral("RS01"), day(2024, 3, 10), [](Osemen &o) { o.BIK_OS = QStringLiteral("HB200"); })
        .insemination(QStringLiteral("RS01"), day(2024, 4, 1), [](Osemen &o) { o.NALAZ = QStringLiteral("-"); })
        .insemination(QStringLiteral("RS01"), day(2024, 4, 20), [](Osemen &o) { o.NALAZ = QStringLiteral("neg."); });
    const report::Row row = assemble(QStringLiteral("RS01"));
    EXPECT_EQ(row.value(QStringLiteral("MAT:DO1")).toInt(), day(2024, 3, 10));
    // The slot holds 1 although four inseminations were entered for her.
    EXPECT_EQ(row.value(QStringLiteral("MAT:OS1")).toInt(), 1);
    EXPECT_EQ(row.value(QStringLiteral("MAT:BIK1")).toString(), QStringLiteral("HB200"));
    // She has not calved, so the field must be absent from the row, which is stricter than being
    // empty or zero.
    EXPECT_FALSE(row.contains(QStringLiteral("MAT:DT1")));
}

TEST_P(AssemblyTest, CalvingsLifetimeAndCulling)
{
    // Culled 15 March 2016, born 1 January 2010: 2265 days, 6 years and 2 months.
    herd.animal(QStringLiteral("RS02"), QStringLiteral("0001"), [](GRLA &g) {
        g.DATUM = day(2010, 1, 1);
        g.DATIM_IZLUCENJA = day(2016, 3, 15);
        g.NACINIZLUCENJA = QStringLiteral("Uginula");
        // The stored totals differ on purpose from what the lactations below add up to, so each
        // check shows which source was used.
        g.UKMLEKA = 70000;
        g.UKLAKT = 3;
    });
    // Ten calvings 400 days apart, one more than the form has slots for. Odd ones are male and
    // even ones female, and the second calf is stillborn.
    for (int k = 1; k <= 10; ++k)
        herd.calving(QStringLiteral("RS02"), day(2011, 1, 1) + (k - 1) * 400, k, [k](Promene &p) {
            p.STATUS_T = k == 2 ? QStringLiteral("M") : QStringLiteral("Ž");
            p.POL = k % 2 ? QStringLiteral("M") : QStringLiteral("Ž");
        });
    // The last calving falls 3600 days after the first, in November 2020, so this insemination is
    // later and would open a new cycle if a slot were free.
    herd.insemination(QStringLiteral("RS02"), day(2022, 1, 1));
    for (int k = 1; k <= 9; ++k)
        herd.lactation(QStringLiteral("RS02"), k, [](ZLaktac &z) { z.LIT = 9000; z.KGMM = 360; z.KGPRO = 300; });

    const report::Row row = assemble(QStringLiteral("RS02"));
    // The total takes in the tenth calving too, although the slots end at nine.
    EXPECT_EQ(row.value(QStringLiteral("UKTELENJA")).toInt(), 10);
    EXPECT_EQ(row.value(QStringLiteral("UKTELADI")).toInt(), 9);       // the stillborn calf is not a calf
    // Calvings 1, 3, 5, 7 and 9.
    EXPECT_EQ(row.value(QStringLiteral("UKTOV")).toInt(), 5);
    // Calvings 4, 6, 8 and 10; the second was also female but stillborn, so it is left out here as
    // well.
    EXPECT_EQ(row.value(QStringLiteral("UKPRIPLOD")).toInt(), 4);
    EXPECT_EQ(row.value(QStringLiteral("STAT2")).toString(), QStringLiteral("Mrtvo"));
    // The interval is counted from the calving before, so the first slot has nothing to count from
    // and stays 0.
    EXPECT_EQ(row.value(QStringLiteral("MAT:MT2")).toInt(), 400);
    EXPECT_EQ(row.value(QStringLiteral("MAT:MT1")).toInt(), 0);
    EXPECT_TRUE(row.contains(QStringLiteral("MAT:DT9")));
    EXPECT_FALSE(row.contains(QStringLiteral("MAT:DT10")));
    EXPECT_FALSE(row.contains(QStringLiteral("MAT:DO10")));           // no open cycle after nine slots
    // Nine lactations of 9000 each give 81000, not the stored 70000.
    EXPECT_EQ(row.value(QStringLiteral("UKMLEKA")).toUInt(), 81000u);
    EXPECT_EQ(row.value(QStringLiteral("UKLAKT")).toInt(), 9);
    EXPECT_EQ(row.value(QStringLiteral("GODSTAR")).toInt(), 6);
    EXPECT_EQ(row.value(QStringLiteral("MESSTAR")).toInt(), 2);
    EXPECT_EQ(row.value(QStringLiteral("NAPOMENA")).toString(), QStringLiteral("Datum izlučenja:15/03/16 - Uginula"));

    // The other breeds print the stored totals, at their full width.
    const report::Row other = assemble(QStringLiteral("RS02"), CertificateFamily::Other);
    // The figure is above 65535, so a total squeezed into 16 bits would come out as 4464.
    EXPECT_EQ(other.value(QStringLiteral("UKMLEKA")).toUInt(), 70000u);
    EXPECT_EQ(other.value(QStringLiteral("UKLAKT")).toInt(), 3);
    // Nine lactations of 300 exist, but this family does not add them up, and no stored protein
    // total was entered.
    EXPECT_EQ(other.value(QStringLiteral("UKPROT")).toInt(), 0);
}

TEST_P(AssemblyTest, CowInTheHerdShowsNoLifetimeBlock)
{
    // No culling date is set, and that date is what brings the lifetime block out; one lactation
    // is there so that a total could have been made.
    herd.animal(QStringLiteral("RS03"), QStringLiteral("0001")).lactation(QStringLiteral("RS03"), 1, [](ZLaktac &z) {
        z.LIT = 7000;
    });
    const report::Row row = assemble(QStringLiteral("RS03"));
    // Her lactation is still listed in its own slot; the block of totals is all that stays out.
    EXPECT_EQ(row.value(QStringLiteral("MAT:MLG1")).toInt(), 7000);
    // A missing field and a zero both read as 0 here, so either way of leaving the block out
    // passes.
    for (const char *name : {"UKLAKT", "UKMLEKA", "GODSTAR"})
        EXPECT_EQ(row.value(QString::fromLatin1(name)).toInt(), 0) << name;
    EXPECT_TRUE(row.value(QStringLiteral("NAPOMENA")).toString().isEmpty());
}

TEST_P(AssemblyTest, DamKeptElsewhereAndRegisterNumbers)
{
    // "EXP" in IDM stands for a dam kept elsewhere, whose own number is then in IDM2. What is
    // known of her comes from the cow's record: TM, RBMAJKE and MDEOGME.
    herd.animal(QStringLiteral("RS04"), QStringLiteral("0001"), [](GRLA &g) {
        g.IDM = QStringLiteral("EXP");
        g.IDM2 = QStringLiteral("DE777");
        g.TM = QStringLiteral("T-9");
        g.RBMAJKE = QStringLiteral("1234");
        g.MDEOGME = QStringLiteral("A");
    });
    // A lactation for an animal that this test does not enter in the register, so it can be found
    // by the number in IDM2 alone.
    herd.lactation(QStringLiteral("DE777"), 2, [](ZLaktac &z) { z.LIT = 6500; });
    const report::Row row = assemble(QStringLiteral("RS04"));
    EXPECT_EQ(row.value(QStringLiteral("MAT:MAJKAID")).toString(), QStringLiteral("DE777"));
    EXPECT_EQ(row.value(QStringLiteral("MAT:MAJKATETOVIR")).toString(), QStringLiteral("T-9"));
    EXPECT_EQ(row.value(QStringLiteral("MAT:MAJKAHB")).toString(), QStringLiteral("RB:1234"));
    EXPECT_EQ(row.value(QStringLiteral("MAT:MAJKADEO")).toString(), QStringLiteral("A"));
    // A name would come from the dam's own register entry, and she has none here.
    EXPECT_TRUE(row.value(QStringLiteral("MAT:MAJKAIME")).toString().isEmpty());
    // The slot follows the lactation's number, so number 2 goes to the second slot even though it
    // is the single one.
    EXPECT_EQ(row.value(QStringLiteral("MAT:MML2")).toInt(), 6500);   // her lactations under IDM2

    // A dam in the register with only a register number; her own dam by ID.
    herd.animal(QStringLiteral("GM01"), QStringLiteral("0001"), [](GRLA &g) {
        g.IME_GRLA = QStringLiteral("Baka");
        g.HB = QStringLiteral("HB55");
        g.DEOGME = QStringLiteral("B");
        g.DATUM = day(2005, 5, 5);
    });
    // Unlike the dam above she has an entry of her own, with RB filled and no HB, and she points
    // on to GM01 as her dam.
    herd.animal(QStringLiteral("DAM1"), QStringLiteral("0001"), [](GRLA &g) {
        g.IME_GRLA = QStringLiteral("Majka");
        g.RB = QStringLiteral("1234");
        g.IDM = QStringLiteral("GM01");
        g.OTAC = QStringLiteral("HB-OTAC");
    });
    // The line runs through IDM in two steps, from RS05 to DAM1 and from DAM1 to GM01. RS05 holds
    // no dam's register number, so that value has to be read from DAM1.
    herd.animal(QStringLiteral("RS05"), QStringLiteral("0001"), [](GRLA &g) {
        g.IDM = QStringLiteral("DAM1");
        g.RB = QStringLiteral("77");
        g.MATBR = 123;
    });
    const report::Row withDam = assemble(QStringLiteral("RS05"));
    // The same text as for RS04, but taken from the RB of the dam's entry instead of the cow's
    // RBMAJKE.
    EXPECT_EQ(withDam.value(QStringLiteral("MAT:MAJKAHB")).toString(), QStringLiteral("RB:1234"));
    EXPECT_EQ(withDam.value(QStringLiteral("MAT:MAJKAIME")).toString(), QStringLiteral("Majka"));
    // No bull with this number is entered in the test, and the number itself then stands where his
    // name would be.
    EXPECT_EQ(withDam.value(QStringLiteral("MAT:MOIME")).toString(), QStringLiteral("HB-OTAC"));
    EXPECT_EQ(withDam.value(QStringLiteral("MAT:MMIME")).toString(), QStringLiteral("Baka"));
    EXPECT_EQ(withDam.value(QStringLiteral("MAT:MMDEO")).toString(), QStringLiteral("B"));
    EXPECT_EQ(withDam.value(QStringLiteral("MAT:MMDATUM")).toInt(), day(2005, 5, 5));
    EXPECT_EQ(withDam.value(QStringLiteral("GRLORB")).toString(), QStringLiteral("RB:77"));
    // MATBR is filled with zeros to six digits, 123 becoming 000123.
    EXPECT_EQ(withDam.value(QStringLiteral("MBR")).toString(), QStringLiteral("000123"));
}

TEST_P(AssemblyTest, ScoresSettingNeHidesOwnScoresOnly)
{
    herd.animal(QStringLiteral("RS06"), QStringLiteral("0001"), [](GRLA &g) { g.OKVIR = 7.5; g.DATUMOCENE = 9000; });
    // Given in lower case, so the setting has to be recognised in that spelling too.
    state->setSetting(QStringLiteral("IspisOcena"), QStringLiteral("ne"));
    const report::Row row = assemble(QStringLiteral("RS06"));
    EXPECT_EQ(row.value(QStringLiteral("OKVIR")).toDouble(), 0.0);
    EXPECT_EQ(row.value(QStringLiteral("DATUMOCENE")).toInt(), 0);
    // The hiding works on the certificate's own field and leaves the copy of the animal's record
    // as it was; clearing both would empty this place on the form.
    EXPECT_EQ(row.value(QStringLiteral("GRL:OKVIR")).toDouble(), 7.5);   // printed beside "Red.br. na smotri"
}

INSTANTIATE_TEST_SUITE_P(Engines, AssemblyTest, CERTIFICATES_ENGINES);

// Adds nothing to the common fixture, but gives the rendering and file tests a suite name of their
// own, which lets them be set up for the engines apart from AssemblyTest.
class CertificateOutputTest : public CertificatesTest
{
};

// Each form's values at the places its form gives (front band 6 mm from the
// top of the sheet, back band 3 mm).
TEST_P(CertificateOutputTest, ThreeFormsRenderTheirValuesInPlace)
{
    // The culling date brings out the lifetime block. The stored 70000 differs from the single
    // lactation of 9000, so the printed figure tells which total a form uses.
    herd.animal(QStringLiteral("RS10"), QStringLiteral("0001"), [](GRLA &g) {
        g.MATBR2 = QStringLiteral("A-77");
        g.IME_GRLA = QStringLiteral("Cvetka");
        g.DATUM = day(2019, 4, 2);
        g.DATIM_IZLUCENJA = day(2024, 4, 2);
        g.UKMLEKA = 70000;
        g.POLOZAJZSISA = 0;
    });
    herd.lactation(QStringLiteral("RS10"), 1, [](ZLaktac &z) { z.LIT = 9000; z.KGMM = 360; z.BRDANA = 305; });
    // A calving in a register without its year and number, a stillborn calf,
    // and an open insemination after it.
    herd.calving(QStringLiteral("RS10"), day(2021, 6, 1), 1, [](Promene &p) {
        p.KNJIGA = QStringLiteral("MK");
        p.STATUS_T = QStringLiteral("M");
        p.POL = QStringLiteral("Ž");
        p.BIK_OS = QStringLiteral("HB100");
        p.ID_TELETA = QStringLiteral("RS4400000011");
    });
    // Comes after the calving of June 2021, so the forms have an open cycle to show besides the
    // finished one.
    herd.insemination(QStringLiteral("RS10"), day(2022, 1, 1), [](Osemen &o) { o.BIK_OS = QStringLiteral("HB200"); });
    // Each expected text is a position in mm, a bar and the value. The band's offset is added to
    // the place on the form: for SIM 7 + 6 = 13 on the front and 136 + 3 = 139 on the back. SIM
    // and HF show the summed 9,000, the other breeds the stored 70,000.
    const struct { const char *key; const char *mbr; const char *milk; const char *page; } forms[] = {
        {"SIM", "  13.0 | A-77", " 139.0 | 9,000", "certificate_sim.txt"},     // MBR 189/7; UKMLEKA 156/136
        {"HF", "  10.0 | A-77", " 130.0 | 9,000", "certificate_hf.txt"},       // MBR 206/4; UKMLEKA 154/127
        {"OST", "  16.0 | A-77", " 134.0 | 70,000", "certificate_other.txt"}};  // MBR 192/10; the stored total at 154/131
    for (const auto &f : forms) {
        cattletest::CheckedText text(report::TextRenderer::Options{.graphics = false});   // and no text runs into another
        QString error;
        ASSERT_TRUE(renderCertificate(*session, animal(QStringLiteral("RS10")), QString::fromLatin1(f.key), text, &error))
            << error.toStdString();
        const QString out = text.text();
        // A front and a back; a value that pushed the layout onto a third page would fail here.
        EXPECT_EQ(text.pageCount(), 2) << f.key;
        EXPECT_TRUE(out.contains(QString::fromLatin1(f.mbr))) << f.key << "\n" << out.toStdString();
        EXPECT_TRUE(out.contains(QString::fromLatin1(f.milk))) << f.key << "\n" << out.toStdString();
        EXPECT_TRUE(out.contains(QStringLiteral("Petrović Ana"))) << f.key;
        report::testing::expectMatchesGolden(out, QStringLiteral(HERDBOOK_TEST_DATA "/") + QString::fromLatin1(f.page));
    }
}

// The calvings hold the bull's name and herd-book number in boxes of their own
// (16 mm wide on the Holstein-Friesian form, 24 on the other breeds'): a long
// name or number stops at its box instead of running into the calf's sex,
// score and register number beside it.
TEST_P(CertificateOutputTest, BullsNameAndNumberStayInTheirBoxes)
{
    // The number and the name are both too long for the narrow form, and the calvings below refer
    // to this bull by the number.
    ASSERT_TRUE(datatest::insertRow<BIKOVI>(*session, [](BIKOVI &b) {
        b.HB = QStringLiteral("HB7777777777777");
        b.IME_BIKA = QStringLiteral("Veliki Gospodar Šumadije");
    }));
    // The other breeds' box holds the whole number.
    const struct { const char *key, *id, *name, *number; bool numberWhole; } forms[] = {
        {"HF", "RS11", "| Veliki", "| HB777", false},
        {"OST", "RS12", "| Veliki Gospodar", "| HB7777777777777", true},
    };
    for (const auto &f : forms) {
        SCOPED_TRACE(f.key);
        const QString id = QString::fromLatin1(f.id);
        // A separate animal for each form, so the calving added in one turn cannot appear on the
        // certificate of the next.
        herd.animal(id, QStringLiteral("0001"));
        herd.calving(id, day(2021, 6, 1), 1, [](Promene &p) {
            p.POL = QStringLiteral("M");
            p.BIK_OS = QStringLiteral("HB7777777777777");
            p.ID_TELETA = QStringLiteral("RS4400000012");
        });
        cattletest::CheckedText text(report::TextRenderer::Options{.graphics = false});   // no text runs into another
        QString error;
        ASSERT_TRUE(renderCertificate(*session, animal(id), QString::fromLatin1(f.key), text, &error))
            << error.toStdString();
        const QString out = text.text();
        // What stands of the two is the start of each.
        EXPECT_TRUE(out.contains(QString::fromUtf8(f.name))) << out.toStdString();
        // The last word of the name fits neither box, so it must be missing on both forms.
        EXPECT_FALSE(out.contains(QStringLiteral("Šumadije"))) << out.toStdString();
        EXPECT_TRUE(out.contains(QString::fromLatin1(f.number))) << out.toStdString();
        // Checks both directions: the number must be cut on the Holstein-Friesian form and must
        // stay whole on the other one.
        EXPECT_EQ(out.contains(QStringLiteral("HB7777777777777")), f.numberWhole) << out.toStdString();
    }
}

TEST_P(CertificateOutputTest, PdfFileNamedAfterPlaceOwnerAndAnimalIsReplacedOnRerun)
{
    // Two breeds that lead to different forms. With a single form per animal the file name carries
    // no form key.
    herd.animal(QStringLiteral("RS20"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("HF"); })
        .animal(QStringLiteral("RS21"), QStringLiteral("0001"), [](GRLA &g) { g.RASA = QStringLiteral("BS"); });
    QStringList paths;
    for (const char *id : {"RS20", "RS21"}) {
        // Fills the session's animal, place and owner records, from which the call below takes its
        // arguments and the parts of the file name.
        makeCurrent(QString::fromLatin1(id));
        QString path, error;
        ASSERT_TRUE(writeCertificatePdf(*session, session->record<GRLA>(), certificateKeys(session->record<GRLA>().RASA),
                                        session->record<MESTA>().NAZIV, session->record<VLASNICI>().IME, nullptr,
                                        nullptr, &path, &error))
            << error.toStdString();
        paths << path;
    }
    EXPECT_TRUE(paths[0].endsWith(QStringLiteral("/MLIST/KRAVE/Čonoplja_Petrović Ana_RS20.PDF"))) << paths[0].toStdString();
    EXPECT_TRUE(paths[1].endsWith(QStringLiteral("_RS21.PDF")));
    ASSERT_TRUE(QFile::exists(paths[0]));
    // Cuts the file to 10 bytes, so the size check after the second run can pass only if the file
    // was really written anew.
    QFile::resize(paths[0], 10);
    makeCurrent(QStringLiteral("RS20"));
    QString again, error;
    ASSERT_TRUE(writeCertificatePdf(*session, session->record<GRLA>(), {QStringLiteral("HF")},
                                    session->record<MESTA>().NAZIV, session->record<VLASNICI>().IME, nullptr, nullptr,
                                    &again, &error));
    // The second run uses the same name and adds no number to it.
    EXPECT_EQ(again, paths[0]);
    EXPECT_GT(QFileInfo(again).size(), 1000);

    // The checks with outside tools are left out where a tool is not installed; the checks above
    // do not depend on them.
    if (report::testing::toolAvailable(QStringLiteral("pdfinfo"))) {
        const QString info = report::testing::runTool(QStringLiteral("pdfinfo"), {again});
        EXPECT_TRUE(info.contains(QStringLiteral("MATICNI LIST"))) << info.toStdString();
        EXPECT_TRUE(info.contains(QStringLiteral("MaticniList")));
        EXPECT_TRUE(info.contains(QStringLiteral("Pages:           2"))) << info.toStdString();
    }
    if (report::testing::toolAvailable(QStringLiteral("pdftotext"))) {
        const QString text = report::testing::runTool(QStringLiteral("pdftotext"), {again, QStringLiteral("-")});
        EXPECT_TRUE(text.contains(QStringLiteral("RS20"))) << text.toStdString();
        // Finding Cyrillic words in the extracted text shows that the file maps its glyphs back to
        // characters and does not merely draw them.
        EXPECT_TRUE(text.contains(QStringLiteral("ХОЛШТАЈН"))) << text.toStdString();
    }
}

// A breed code naming both forms gives two certificates, each in its own file.
TEST_P(CertificateOutputTest, TwoFormsOfOneAnimalAreTwoFiles)
{
    herd.animal(QStringLiteral("RS40"), QStringLiteral("0001"));
    makeCurrent(QStringLiteral("RS40"));
    const QStringList keys = certificateKeys(QStringLiteral("SIM-HF"));
    // The order of the keys is the order of writing, Simmental first, whatever the folder listing
    // below shows.
    ASSERT_EQ(keys, (QStringList{QStringLiteral("SIM"), QStringLiteral("HF")}));
    QString path, error;
    ASSERT_TRUE(writeCertificatePdf(*session, session->record<GRLA>(), keys, session->record<MESTA>().NAZIV,
                                    session->record<VLASNICI>().IME, nullptr, nullptr, &path, &error))
        << error.toStdString();
    const QDir folder(QFileInfo(path).absolutePath());
    // With two forms the key is added to the name, as otherwise the second file would replace the
    // first. The listing is sorted by name, so HF stands before SIM here.
    EXPECT_EQ(folder.entryList({QStringLiteral("*RS40*")}, QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("Čonoplja_Petrović Ana_RS40_HF.PDF"), QStringLiteral("Čonoplja_Petrović Ana_RS40_SIM.PDF")}));
    // A single path is handed back for two files, so a caller that needs both cannot rely on it
    // alone.
    EXPECT_EQ(path, folder.filePath(QStringLiteral("Čonoplja_Petrović Ana_RS40_HF.PDF")));   // the last written
    for (const QString &file : folder.entryList({QStringLiteral("*RS40*")}, QDir::Files))
        EXPECT_GT(QFileInfo(folder.filePath(file)).size(), 1000) << file.toStdString();
}

TEST_P(CertificateOutputTest, UnwritableFileIsReported)
{
    herd.animal(QStringLiteral("RS30"), QStringLiteral("0001"));
    makeCurrent(QStringLiteral("RS30"));
    // A folder where the file should be: the writer cannot replace it.
    QDir().mkpath(certificateFile(QStringLiteral("Čonoplja"), QStringLiteral("Petrović Ana"), QStringLiteral("RS30")));
    QString path, error;
    EXPECT_FALSE(writeCertificatePdf(*session, session->record<GRLA>(), {QStringLiteral("OST")},
                                     QStringLiteral("Čonoplja"), QStringLiteral("Petrović Ana"), nullptr, nullptr,
                                     &path, &error));
    // The path is filled in even though the write failed; the message check below uses it to look
    // for the file's name.
    EXPECT_FALSE(error.isEmpty());

    // Called as the list calls it, the message names the file once.
    ui::ProcedureRegistry registry;
    registerCertificateProcedures(registry);
    ui::ProcedureCall caller;
    // The fixture owns the session, so this shared pointer must not delete it.
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    const qsizetype before = messages->messages().size();
    EXPECT_EQ(registry.call(QStringLiteral("MListOst2pdf"), ui::RequestCode::None, caller, nullptr),
              ui::ResponseCode::Cancelled);
    ASSERT_EQ(messages->messages().size(), before + 1);
    const QString told = messages->messages().last().text;
    // The message shows the path with the separators of the platform, so the path is converted
    // before it is searched for.
    const QString file = QDir::toNativeSeparators(path);
    // The error text already names the file, so putting the usual opening with the name in front
    // of it would show it twice.
    EXPECT_EQ(told.count(file), 1) << told.toStdString();
    EXPECT_FALSE(told.startsWith(QStringLiteral("Nije kreirana datoteka ") + file + u':')) << told.toStdString();
}

// A certificate any of whose rows cannot be read (the dam and her dam, the
// lactations, the sire, owner, place, culling reason, calvings, inseminations)
// is neither printed nor written: blank ancestors would pass for none. The
// user is told which animal, what to do and the engine's words, on paper and
// as a file alike, and the file written before stays as it was.
TEST_P(CertificateOutputTest, UnreadRowsMakeNoCertificate)
{
    // Three generations, so reading the certificate goes through the dam and her dam. The sire,
    // the dam's lactation and the calving give the other tables something to be read for.
    herd.animal(QStringLiteral("RS-MM"), QStringLiteral("0001"))
        .animal(QStringLiteral("RS-M"), QStringLiteral("0001"), [](GRLA &g) { g.IDM = QStringLiteral("RS-MM"); })
        .animal(QStringLiteral("RS50"), QStringLiteral("0001"), [](GRLA &g) {
            g.IDM = QStringLiteral("RS-M");
            g.OTAC = QStringLiteral("HB-BIK");
            g.RASA = QStringLiteral("SIM");
        });
    herd.lactation(QStringLiteral("RS-M"), 1, [](ZLaktac &z) { z.LIT = 6000; });
    herd.calving(QStringLiteral("RS50"), day(2022, 3, 1), 1, [](Promene &p) { p.BIK_OS = QStringLiteral("HB100"); });
    makeCurrent(QStringLiteral("RS50"));
    // A copy taken while the tables are in place. With GRLA away it is thus the search for the dam
    // that fails, not the cow herself.
    const GRLA cow = session->record<GRLA>();
    QString path, error;
    ASSERT_TRUE(writeCertificatePdf(*session, cow, {QStringLiteral("SIM")}, session->record<MESTA>().NAZIV,
                                    session->record<VLASNICI>().IME, nullptr, nullptr, &path, &error))
        << error.toStdString();
    // Reads the file at the moment of the call, and gives empty bytes if it cannot be opened.
    const auto contents = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray written = contents();
    // Without this check a file missing from the start would compare equal to itself later and
    // prove nothing.
    ASSERT_FALSE(written.isEmpty());

    const QString told = QStringLiteral("Matični list grla RS50 nije napravljen: iz baze nisu pročitani podaci o "
                                        "njegovom poreklu, laktacijama i telenjima, pa ništa nije odštampano niti "
                                        "upisano u datoteku. Proverite vezu sa bazom, pa pokušajte ponovo.\n");
    // The fixed sentence must come first and something must follow it, but the rest is not
    // compared because its wording depends on the engine.
    const auto toldWhole = [&](const QString &text) {
        return text.startsWith(told) && !text.mid(told.size()).trimmed().isEmpty();   // the engine's words after
    };
    ui::ProcedureRegistry registry;
    registerCertificateProcedures(registry);
    ui::ProcedureCall caller;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    for (const data::TableDef *table : {&GRLA::def(), &ZLaktac::def(), &BIKOVI::def(), &VLASNICI::def(), &MESTA::def(),
                                        &RIZL::def(), &Promene::def(), &Osemen::def()}) {
        SCOPED_TRACE(table->label);
        // The table is gone for one turn of the loop and is back when this object ends, so each
        // failure belongs to a single table.
        datatest::TableAway away(*session, *table);
        data::Result read;
        // The row itself is dropped; what counts is that the result reports the failed read.
        assembleCertificate(*session, cow, CertificateFamily::Simmental, certificateContext(), &read);
        EXPECT_FALSE(read);

        report::TextRenderer text(report::TextRenderer::Options{.graphics = false});
        error.clear();
        EXPECT_FALSE(renderCertificate(*session, cow, QStringLiteral("SIM"), text, &error));
        EXPECT_TRUE(toldWhole(error)) << error.toStdString();
        // The reading comes before the first page is begun, so a failure leaves nothing half
        // printed in the renderer.
        EXPECT_EQ(text.pageCount(), 0);

        bool unread = false;
        error.clear();
        // The names come from records already filled by makeCurrent(), so these arguments are
        // still there when the place or owner table is away.
        EXPECT_FALSE(writeCertificatePdf(*session, cow, {QStringLiteral("SIM")}, session->record<MESTA>().NAZIV,
                                         session->record<VLASNICI>().IME, nullptr, nullptr, &path, &error, &unread));
        // This flag tells a failed read apart from a file that could not be written; both return
        // false with an error text.
        EXPECT_TRUE(unread);
        EXPECT_TRUE(toldWhole(error)) << error.toStdString();
        // Compared byte by byte, so even a rewrite with a blank document would be noticed.
        EXPECT_EQ(contents(), written);

        // Called as the lists call them: told once, as it is, and nothing offered or written.
        for (const char *name : {"MListPoRasi", "MListPoRasi2pdf"}) {
            SCOPED_TRACE(name);
            const qsizetype before = messages->messages().size();
            // Nothing in this test answers a dialog, so a choice of output opened before the data
            // were read would leave the call waiting.
            EXPECT_EQ(registry.call(QString::fromLatin1(name), ui::RequestCode::None, caller, nullptr),
                      ui::ResponseCode::Cancelled);
            ASSERT_EQ(messages->messages().size(), before + 1);
            EXPECT_TRUE(toldWhole(messages->messages().last().text)) << messages->messages().last().text.toStdString();
        }
        EXPECT_EQ(contents(), written);
    }
    // Every table back: the certificate is whole again.
    data::Result read;
    // Shows that the failures above came from the missing tables and not from the animals entered
    // here.
    assembleCertificate(*session, cow, CertificateFamily::Simmental, certificateContext(), &read);
    EXPECT_TRUE(read) << read.error().engineWords().toStdString();
}

// The PDF's progress window keeps its own "Cancel": pressed, it ends the
// certificate and raises the run's stop request. The certificate cancelled is
// not written (not even as a blank document over the one written before), and
// is answered as cancelled, so that a run counts it neither made nor failed.
TEST_P(CertificateOutputTest, ThePdfsProgressWindowKeepsItsCancelAndStopsTheRun)
{
    herd.animal(QStringLiteral("RS40"), QStringLiteral("0001"));
    makeCurrent(QStringLiteral("RS40"));
    QString path, error;
    // Written with neither a stop request nor a parent window, this gives the file that the
    // cancelled run must leave alone.
    ASSERT_TRUE(writeCertificatePdf(*session, session->record<GRLA>(), {QStringLiteral("OST")},
                                    session->record<MESTA>().NAZIV, session->record<VLASNICI>().IME, nullptr, nullptr,
                                    &path, &error))
        << error.toStdString();
    const auto contents = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const QByteArray before = contents();
    ASSERT_FALSE(before.isEmpty());

    QWidget parent;
    uitest::CancelledProgress seen;
    // Has to be arranged before the write, which does not return until it is finished or
    // cancelled.
    uitest::cancelProgressSoon(&seen);
    common::StopRequest stop;
    error.clear();
    // Passing a parent brings up the progress window, and passing the stop request lets its button
    // be noticed by whoever runs a series.
    EXPECT_FALSE(writeCertificatePdf(*session, session->record<GRLA>(), {QStringLiteral("OST")},
                                     session->record<MESTA>().NAZIV, session->record<VLASNICI>().IME, &stop, &parent,
                                     &path, &error));
    // False with an empty error is how a cancel differs from a failure, which returns false with a
    // text.
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(seen.button, QStringLiteral("Cancel"));
    // A loop over several animals can ask this and end, instead of going on to the next
    // certificate.
    EXPECT_TRUE(stop.raised());
    EXPECT_EQ(contents(), before);
}

// The PDF's progress window of the Simmental certificate comes back where it
// was left, under its procedure's name; the Holstein-Friesian one keeps no
// place, and the printed certificate keeps its own.
TEST_P(CertificateOutputTest, OnlySomePdfProgressWindowsKeepTheirPlace)
{
    herd.animal(QStringLiteral("RS41"), QStringLiteral("0001"));
    makeCurrent(QStringLiteral("RS41"));
    // One form that keeps the place of its window and one that does not, each with the name under
    // which a place would be stored.
    const struct { const char *key, *procedure; bool kept; } cases[] = {
        {"SIM", "MListSIM2pdf", true}, {"HF", "MListHF2pdf", false}};
    for (const auto &c : cases) {
        QWidget parent;
        QString path, error;
        ASSERT_TRUE(writeCertificatePdf(*session, session->record<GRLA>(), {QString::fromLatin1(c.key)},
                                        session->record<MESTA>().NAZIV, session->record<VLASNICI>().IME, nullptr,
                                        &parent, &path, &error))
            << error.toStdString();
        const QString procedure = QString::fromLatin1(c.procedure);
        // A stored width under the procedure's name means that the window's place was saved when
        // it closed; an empty answer means that nothing was.
        EXPECT_EQ(!ui::IniManager::instance().fetch(procedure, QStringLiteral("Width")).isEmpty(), c.kept) << c.key;
        // The second argument asks for the PDF variant of the form, so the form's own flag is
        // checked against what was actually stored.
        EXPECT_EQ(certificateForm(QString::fromLatin1(c.key), true).progressPlacementKept, c.kept) << c.key;
    }
    // Without that argument it is the printed variant, which keeps its place although the PDF one
    // of the same breed does not.
    EXPECT_TRUE(certificateForm(QStringLiteral("HF")).progressPlacementKept);
}

// "PDF datoteka" chosen for the printed certificate: the file goes where the
// user named it, not to the certificates' folder under another name (on a new
// workstation that folder is not there yet, and the print was refused).
TEST_P(CertificateOutputTest, ACertificatePrintedToAChosenPdfFileIsWrittenThere)
{
    herd.animal(QStringLiteral("RS42"), QStringLiteral("0001"));
    makeCurrent(QStringLiteral("RS42"));
    // The name the certificate would get in the usual folder, worked out beforehand so that the
    // end of the test can show no file was made there.
    const QString fixed = certificateFile(session->record<MESTA>().NAZIV, session->record<VLASNICI>().IME,
                                          QStringLiteral("RS42"));
    QTemporaryDir chosenFolder;
    ASSERT_TRUE(chosenFolder.isValid());
    const QString chosen = chosenFolder.filePath(QStringLiteral("sarulja.pdf"));
    ui::ProcedureRegistry registry;
    registerCertificateProcedures(registry);
    ui::ProcedureCall caller;
    caller.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    // The call below waits inside the dialog's own event loop, so the answer has to come from a
    // timer that fires within it.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // The timer repeats, and a tick that comes before the dialog is open, or while another
        // window is active, does nothing.
        if (auto *chooser = qobject_cast<reportui::OutputTargetDialog *>(QApplication::activeModalWidget())) {
            chooser->pdfButton()->setChecked(true);
            // Takes the place of the file dialog and has to be set before accept(), which asks for
            // the name when PDF is chosen.
            chooser->setPdfFileAsker([&](const QString &) { return chosen; });
            chooser->accept();
        }
    });
    // Started before the call, since no line after it runs until the dialog has closed.
    answer.start(20);
    EXPECT_EQ(registry.call(QStringLiteral("MListPoRasi"), ui::RequestCode::None, caller, nullptr),
              ui::ResponseCode::Completed);
    // Stopped at once, so that it cannot answer a dialog opened later.
    answer.stop();
    const qsizetype told = messages->messages().size();
    // value(0) gives an empty message when the list is empty, so building the failure text does
    // not itself go out of range.
    EXPECT_EQ(told, 0) << messages->messages().value(0).text.toStdString();
    EXPECT_TRUE(QFileInfo::exists(chosen));
    EXPECT_GT(QFileInfo(chosen).size(), 1000);
    EXPECT_FALSE(QFileInfo::exists(fixed)) << fixed.toStdString();
}

// Runs each test of the suite once for every database engine that the macro lists.
INSTANTIATE_TEST_SUITE_P(Engines, CertificateOutputTest, CERTIFICATES_ENGINES);

} // namespace
