/*
 * Runs sample reports through the PDF writer, a QPrinter printing to a file and the batch that
 * makes a file per record, then judges what lies on disk. Rows pass through a ReportEngine into an
 * output, and the finished file is read back by outside programs (qpdf, pdftotext, pdfinfo,
 * pdfimages), whose text is matched against expected words and numbers. The failure tests take
 * away the folder, the disk space, the file name or the record source and check the message and
 * what remains in the folder. File names are tested by themselves and again as the batch applies
 * them.
 */
#include "platform/report/pdfbatch.h"

#include "platform/core/atomicfile.h"
#include "platform/report/reportservices.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/printeroutput.h"
#include "platform/report/reportengine.h"
#include "platform/report/rowsource.h"
#include "platform/report/safefilename.h"
#include "reporttestsupport.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <QtPrintSupport/QPrinter>

#include <gtest/gtest.h>

#include <optional>

using namespace report;
using namespace report::testing;

namespace {

// GTEST_SKIP returns from the function it stands in, so this belongs directly in a test body; in a
// helper only the helper would end and the test would go on. The name must be a string literal,
// since it is joined to the message at compile time.
#define REQUIRE_TOOL(name)                                                                          \
    if (!toolAvailable(QStringLiteral(name)))                                                       \
        GTEST_SKIP() << name " is not installed (Debian package in scripts/setup.sh); PDF not checked";

// Feeds the rows in and closes the report; the verdict is that of finish(). A failure puts the
// engine's own message into the log, and callers wrap the call in ASSERT_TRUE so that no tool is
// run on a file that was not written.
bool writePdf(const ReportDefinition &def, const QList<Row> &rows, PdfReportWriter &writer)
{
    ReportEngine engine(def, writer);
    for (const Row &row : rows)
        engine.addRecord(row);
    const bool ok = engine.finish();
    EXPECT_TRUE(ok) << engine.errorString().toStdString();
    return ok;
}

// pdftotext pads columns with spaces and breaks lines where the page does. With each run of white
// space made one space, a phrase such as "Ukupno mesta: 22" is found however it was laid out. The
// text is taken by value because replace() changes it in place.
QString squeezed(QString text)
{
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

void expectValidPdf(const QString &file)
{
    // Starting from -1 makes the check fail if the tool never hands back an exit code. qpdf leaves
    // with 0 only when it has neither errors nor warnings, so a file it merely warns about fails
    // here too.
    int code = -1;
    const QString out = runTool(QStringLiteral("qpdf"), {QStringLiteral("--check"), file}, &code);
    EXPECT_EQ(code, 0) << out.toStdString();
}

TEST(PdfReportWriter, GroupedListIsValidPdfWithItsText)
{
    REQUIRE_TOOL("qpdf");
    REQUIRE_TOOL("pdftotext");
    QTemporaryDir dir;
    PdfReportWriter writer;
    writer.setFileName(dir.filePath(QStringLiteral("mesta.pdf")));
    ASSERT_TRUE(writePdf(placesList(), placesRows(), writer));
    expectValidPdf(writer.fileName());
    // "-layout" keeps the words of a printed row on one line, and the last "-" sends the text to
    // standard output instead of a file beside the PDF.
    const QString text = squeezed(runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), writer.fileName(), QStringLiteral("-")}));
    for (const char *expected : {"SPISAK MESTA", "Poljoprivredna stručna služba Šabac", "Salaš Crnobarski",
                                 "Ukupno mesta: 22", "UKUPNO MESTA: 45", "Strana 2", "Čokešina"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // pdfinfo comes with pdftotext in the Poppler utilities, so it has no check of its own here.
    // The test sets no document information: the title has to come out of the report run itself.
    const QString info = runTool(QStringLiteral("pdfinfo"), {writer.fileName()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+IspisMesta")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+2")))) << info.toStdString();
}

// Sets its document information from the hook instead of before the run, so the values found in
// the file show both that the hook is called and that it is called early enough to count.
class CertificateWriter : public PdfReportWriter
{
public:
    // ConfigureOutput of the certificates: fixed document information.
    void configureOutput(const QString &) override
    {
        // The order is title, author, subject, keywords, creator, producer, as the pdfinfo checks
        // of the two tests using it bear out. All are strings, so two swapped values would still
        // compile.
        setDocumentInfo({QStringLiteral("MATICNI LIST"), QString(), QStringLiteral("MaticniList"), QString(),
                         QStringLiteral("Grla"), QStringLiteral("MaticniList")});
    }
};

TEST(PdfReportWriter, CyrillicFormAndDocumentInformation)
{
    REQUIRE_TOOL("qpdf");
    REQUIRE_TOOL("pdftotext");
    QTemporaryDir dir;
    CertificateWriter writer;
    writer.setFileName(dir.filePath(QStringLiteral("izlucena.pdf")));
    ReportDefinition def = culledCowsForm();
    ASSERT_TRUE(writePdf(def, culledCowsRows(), writer));
    expectValidPdf(writer.fileName());
    const QString text = squeezed(runTool(QStringLiteral("pdftotext"), {writer.fileName(), QStringLiteral("-")}));
    for (const char *expected : {"СПИСАК ИЗЛУЧЕНИХ ГРЛА РАСЕ", "ЗА ПЕРИОД ОД", "01.10.2024", "Ред. бр", "Т по реду",
                                 "Петровић Марко", "Đorđević Žarko", "Основна одгајивачка организација", "Љиљана Ђурђевић"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    const QString info = runTool(QStringLiteral("pdfinfo"), {writer.fileName()});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Title:\\s+MATICNI LIST")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Producer:\\s+MaticniList")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Creator:\\s+Grla")))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Subject:\\s+MaticniList")))) << info.toStdString();
    // A4 on its side: 297 mm / 25.4 * 72 = 841.89 points across and 210 mm gives 595.28 down. The
    // pattern takes 841 or 842, so either rounding of the width passes.
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Page size:\\s+84[12].* x 595")))) << info.toStdString();
}

TEST(PdfReportWriter, DocumentInformationInAnyScript)
{
    REQUIRE_TOOL("pdfinfo");
    REQUIRE_TOOL("qpdf");
    QTemporaryDir dir;
    PdfReportWriter writer;
    writer.setFileName(dir.filePath(QStringLiteral("info.pdf")));
    // Parentheses and the backslash have a meaning of their own inside a PDF string, and Cyrillic
    // letters and đ lie outside its one-byte encoding. One title with all of them shows that
    // escaping and encoding work together.
    writer.setDocumentInfo({QStringLiteral("Spisak izlučenih (Ћирић) \\ kraj"), QStringLiteral("Đorđe"), QString(),
                            QStringLiteral("krave; izlučenje"), QString(), QString()});
    ASSERT_TRUE(writePdf(placesList(), placesRows(), writer));
    expectValidPdf(writer.fileName());
    const QString info = runTool(QStringLiteral("pdfinfo"), {writer.fileName()});
    // The spaces are pdfinfo's own column padding, so the text is not squeezed here. The line
    // break at the end proves that nothing follows the value, which a plain search for the title
    // would let pass.
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Spisak izlučenih (Ћирић) \\ kraj\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Author:          Đorđe\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Keywords:        krave; izlučenje\n"))) << info.toStdString();
}

TEST(PdfReportWriter, ScanCopyHoldsOnlyImagesAt200Dpi)
{
    REQUIRE_TOOL("qpdf");
    REQUIRE_TOOL("pdfimages");
    QTemporaryDir dir;
    PdfReportWriter writer;
    writer.setScanCopy(true);
    writer.setFileName(dir.filePath(QStringLiteral("scan.pdf")));
    ASSERT_TRUE(writePdf(placesList(), placesRows(), writer));
    expectValidPdf(writer.fileName());
    // pdftotext still puts a form feed after each page of a PDF without text. It counts as white
    // space, so squeezing and trimming leave an empty string unless real letters are present.
    EXPECT_TRUE(squeezed(runTool(QStringLiteral("pdftotext"), {writer.fileName(), QStringLiteral("-")})).trimmed().isEmpty());
    const QStringList lines = runTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), writer.fileName()})
                                  .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2 + 2) << lines.join(QLatin1Char('\n')).toStdString(); // two heading lines, two pages
    for (const QString &line : lines.mid(2)) {
        // pdfimages pads its columns, so the line is simplified before the split and the positions
        // hold: 3 is the width, 8 the encoding, 12 the horizontal resolution. The width is 148 /
        // 25.4 * 200 = 1165.35, whole pixels 1165.
        const QStringList f = line.simplified().split(QLatin1Char(' '));
        EXPECT_EQ(f.at(3), QStringLiteral("1165")) << line.toStdString(); // 148 mm at 200 dpi
        EXPECT_EQ(f.at(12), QStringLiteral("200")) << line.toStdString();  // x-ppi
        EXPECT_EQ(f.at(8), QStringLiteral("image")) << line.toStdString(); // lossless, not jpeg
    }
}

TEST(PdfReportWriter, UnwritableFileIsReported)
{
    PdfReportWriter writer;
    writer.setFileName(QStringLiteral("/nonexistent-folder/x/y.pdf"));
    ReportDefinition def = placesList();
    ReportEngine engine(def, writer);
    // The file may be refused at a row or only at the end, so both count as the failure. Every row
    // is still offered after a refusal, because addRecord stands before "&& ok"; finish() is
    // called only if all were taken.
    bool ok = true;
    for (const Row &row : placesRows())
        ok = engine.addRecord(row) && ok;
    EXPECT_FALSE(ok && engine.finish());
    EXPECT_FALSE(engine.errorString().isEmpty());
}

// A PDF the disk refuses (at its first bytes, mid-way through its pages, in
// its last bytes) leaves the earlier file of that name byte for byte, or no
// file where there was none, and the error names the file and the cause. The
// same report with room enough writes a valid PDF over it.
TEST(PdfReportWriter, RefusedWriteLeavesTheEarlierFileOrNone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mesta.pdf"));
    // The report is written once as text and once as a scan with nothing holding it back. This
    // shows that path and rows are good, so the refusals below can come only from the limit.
    qint64 whole = 0;
    for (const bool scan : {false, true}) {
        PdfReportWriter writer;
        writer.setFileName(path);
        writer.setScanCopy(scan);
        ASSERT_TRUE(writePdf(placesList(), placesRows(), writer));
        whole = std::max(whole, QFileInfo(path).size());
    }
    ASSERT_GT(whole, 1000);
    // The cases without an earlier file expect none at this path, so the measured one must go
    // first.
    QFile::remove(path);
    struct Case
    {
        const char *name;
        bool earlier;
        bool scan;
        // How many bytes may be written before the disk counts as full; 0 refuses the very first.
        // With a whole file of 30000 bytes, -200 would give a limit of 29800.
        qint64 room;
    };
    const Case cases[] = {
        {"first write, nothing taken", false, false, 0},
        {"first write, half taken", false, false, 2000},
        {"over an earlier file, half taken", true, false, 2000},
        {"scan copy over an earlier file", true, true, 5000},
        {"over an earlier file, the last bytes refused", true, false, -200},
    };
    const QByteArray earlier = "%PDF-1.4 the earlier list\n";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.earlier) {
            // Written before the limit is set up, which would otherwise refuse this file as well.
            ASSERT_TRUE(core::writeWholeFile(path, earlier));
        }
        PdfReportWriter writer;
        writer.setFileName(path);
        writer.setScanCopy(c.scan);
        {
            // A negative room counts back from the size of the whole file.
            std::optional<core::testing::WriteLimit> full;
            // The optional holds the limit back until its size is known: the probe has to be
            // written in full first. The block around it ends the limit before the folder is
            // examined and the next case begins.
            if (c.room < 0) {
                PdfReportWriter probe;
                // A name of its own keeps the probe from replacing the earlier file whose survival
                // is being tested.
                probe.setFileName(dir.filePath(QStringLiteral("probe.pdf")));
                ASSERT_TRUE(writePdf(placesList(), placesRows(), probe));
                full.emplace(QFileInfo(probe.fileName()).size() + c.room);
                // Left in place, the probe would be counted by the check of the folder's files
                // below.
                QFile::remove(probe.fileName());
            } else {
                full.emplace(c.room);
            }
            const ReportDefinition def = placesList();
            ReportEngine engine(def, writer);
            bool ok = true;
            // Stops at the first refused row, unlike the test of the unwritable file, so the
            // message examined is the one from that first refusal.
            for (const Row &row : placesRows())
                ok = ok && engine.addRecord(row);
            EXPECT_FALSE(ok && engine.finish());
            EXPECT_TRUE(engine.errorString().startsWith(QStringLiteral("Datoteka %1 nije upisana: na disku nema dovoljno mesta")
                                                            .arg(QDir::toNativeSeparators(path))))
                << engine.errorString().toStdString();
            // The system's own words for a full disk, in brackets after the Serbian sentence, so
            // the cause is the one the limit brings about and not some other failure to write.
            EXPECT_TRUE(engine.errorString().contains(QStringLiteral("(No space left on device)")));
        }
        QFile file(path);
        if (c.earlier) {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), earlier);
        } else {
            EXPECT_FALSE(file.exists());
        }
        // Hidden files are listed too, because a temporary file left behind may have a name
        // starting with a dot and would be missed otherwise.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.earlier ? 1 : 0);
        QFile::remove(path);
    }
    ASSERT_TRUE(core::writeWholeFile(path, earlier));
    PdfReportWriter writer;
    writer.setFileName(path);
    ASSERT_TRUE(writePdf(placesList(), placesRows(), writer));
    EXPECT_TRUE(writer.wroteFile());
    // A plain condition instead of REQUIRE_TOOL: skipping here would mark the whole test as
    // skipped, though all the checks before it need no tool.
    if (toolAvailable(QStringLiteral("qpdf")))
        expectValidPdf(path);
}

// A printer printing to a PDF file writes it whole: the earlier file is
// replaced only by a finished document, and no temporary file is left; a
// folder that does not exist fails the job before a page is drawn.
TEST(PrinterOutput, PrintToFileReplacesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("stampa.pdf"));
    ASSERT_TRUE(core::writeWholeFile(path, "%PDF-1.4 the earlier print\n"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    const ReportDefinition def = placesList();
    {
        PrinterOutput output(&printer);
        ReportEngine engine(def, output);
        for (const Row &row : placesRows())
            ASSERT_TRUE(engine.addRecord(row)) << engine.errorString().toStdString();
        ASSERT_TRUE(engine.finish()) << engine.errorString().toStdString();
    }
    // The caller's printer must come back with the file name it was given, whatever name was used
    // while the pages were drawn.
    EXPECT_EQ(printer.outputFileName(), path);
    EXPECT_GT(QFileInfo(path).size(), 1000);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    if (toolAvailable(QStringLiteral("qpdf")))
        expectValidPdf(path);

    const QString missing = dir.filePath(QStringLiteral("nema/stampa.pdf"));
    printer.setOutputFileName(missing);
    PrinterOutput output(&printer);
    QString error;
    EXPECT_FALSE(runPlaces(output, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("ne postoji"))) << error.toStdString();
    // The refused job must not create the missing folder either, let alone a file in it.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nema"))));
}

// What the outputs tell when they fail without a reason of the system's own:
// a PDF writer given no file name and a printer that does not open for
// printing.
TEST(PdfReportWriter, FailuresWithoutTheSystemsWordsAreToldInSerbian)
{
    QString error;
    PdfReportWriter unnamed;
    EXPECT_FALSE(runPlaces(unnamed, &error));
    EXPECT_EQ(error, QStringLiteral("Nije zadato ime PDF datoteke."));

    // A PDF printer with no file to print into cannot be opened.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    PrinterOutput output(&printer);
    EXPECT_FALSE(runPlaces(output, &error));
    // The message names the printer only when it has a name, so the expected text is chosen by the
    // same question and the test does not depend on the machine's printers.
    EXPECT_EQ(error, printer.printerName().isEmpty()
                         ? QStringLiteral("Štampač nije otvoren za štampu.")
                         : QStringLiteral("Štampač %1 nije otvoren za štampu.").arg(printer.printerName()));
}

// Both texts are UTF-8: the name is decoded before the call and the result encoded again by
// toStdString(), so the comparison is byte for byte.
struct SafeNameCase
{
    const char *name;
    const char *expected;
};

class SafeFileNameTest : public ::testing::TestWithParam<SafeNameCase>
{
};

TEST_P(SafeFileNameTest, KeepsLettersAndDropsWhatFileSystemsRefuse)
{
    EXPECT_EQ(safeFileName(QString::fromUtf8(GetParam().name)).toStdString(), GetParam().expected);
}

// Each refused character becomes one underscore, so _"Agro" turns into __Agro_ and no characters
// are merged. A dot and a space at the end are dropped, device names get an underscore in front
// even in small letters or with an extension, and an empty name becomes "_". The tests are named
// by index because test names may not hold the letters and signs found here.
INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileNameTest,
    ::testing::Values(SafeNameCase{"Glušci_Petrović Đorđe_RS1234.PDF", "Glušci_Petrović Đorđe_RS1234.PDF"},
                      SafeNameCase{"Crna Bara_\"Agro\" d.o.o./Zorka_RS1.PDF", "Crna Bara__Agro_ d.o.o._Zorka_RS1.PDF"},
                      SafeNameCase{"a<b>c:d|e?f*g\\h.PDF", "a_b_c_d_e_f_g_h.PDF"},
                      SafeNameCase{"Ђурђевац. ", "Ђурђевац"}, SafeNameCase{"CON", "_CON"},
                      SafeNameCase{"lpt1.pdf", "_lpt1.pdf"}, SafeNameCase{"tab\there", "tab_here"},
                      SafeNameCase{"", "_"}),
    [](const ::testing::TestParamInfo<SafeNameCase> &info) { return "case" + std::to_string(info.index); });

TEST(SafeFileName, LongNamesAreCutKeepingTheExtension)
{
    // 200 letters of two bytes and four for the extension make 404 bytes, but only 204 characters.
    // A limit counted in characters would let this name through, so the check is on the UTF-8
    // size.
    const QString name = QString(200, QChar(0x0416)) + QStringLiteral(".PDF"); // Ж: two bytes each
    const QString safe = safeFileName(name);
    EXPECT_LE(safe.toUtf8().size(), 255);
    EXPECT_TRUE(safe.endsWith(QStringLiteral(".PDF")));
    const QString path = safeFilePath(QStringLiteral("/tmp/mlist/krave"), QString(300, QLatin1Char('x')) + QStringLiteral(".PDF"));
    // Here the limit covers the whole path: 16 characters of folder, a slash, 234 of the 300 x's
    // and ".PDF" make 255. The cut falls on the name, and both folder and extension stay whole.
    EXPECT_EQ(path.size(), 255);
    EXPECT_TRUE(path.startsWith(QStringLiteral("/tmp/mlist/krave/x")));
    EXPECT_TRUE(path.endsWith(QStringLiteral("x.PDF")));
}

// Keeps every range it is told but only the last value, so a test can see how often the bar was
// sized and where it ended. It asks for no cancel, so a run goes to its end.
struct Progress : ProgressSink
{
    void setRange(qint64 t) override { ranges.append(t); }
    void setValue(qint64 v) override { value = v; }
    bool cancelRequested() const override { return false; }
    QList<qint64> ranges;
    qint64 value = 0;
};

// One certificate per animal: the count pass sizes the bar, the write pass
// writes a file per selected record under a safe name, replacing old files.
TEST(PdfBatch, OneFilePerRecordWithSafeNames)
{
    REQUIRE_TOOL("qpdf");
    QTemporaryDir dir;
    // Neither level of this folder exists yet and the test does not make them, so the run has to.
    const QString folder = dir.filePath(QStringLiteral("mlist/krave"));
    MemoryRowSource source({Row{{QStringLiteral("MESTO"), QStringLiteral("Glušci")}, {QStringLiteral("VLASNIK"), QStringLiteral("Petrović Đorđe")}, {QStringLiteral("IDG"), QStringLiteral("RS100")}, {QStringLiteral("STATUS"), QString()}},
                            Row{{QStringLiteral("MESTO"), QStringLiteral("Glušci")}, {QStringLiteral("VLASNIK"), QStringLiteral("Petrović Đorđe")}, {QStringLiteral("IDG"), QStringLiteral("RS101")}, {QStringLiteral("STATUS"), QString()}},
                            Row{{QStringLiteral("MESTO"), QStringLiteral("Šabac")}, {QStringLiteral("VLASNIK"), QStringLiteral("\"Agro/Mačva\" d.o.o.")}, {QStringLiteral("IDG"), QStringLiteral("RS102")}, {QStringLiteral("STATUS"), QString()}},
                            Row{{QStringLiteral("MESTO"), QStringLiteral("Šabac")}, {QStringLiteral("VLASNIK"), QStringLiteral("Ilić")}, {QStringLiteral("IDG"), QStringLiteral("RS103")}, {QStringLiteral("STATUS"), QStringLiteral("I")}}});
    PdfBatch batch(folder);
    Progress progress;
    batch.setProgress(&progress);
    batch.setSelection([](const Row &r) { return r.value(QStringLiteral("STATUS")).toString() != QStringLiteral("I"); });
    const ReportDefinition def = culledCowsForm();
    // Gives the raw name, quotes and slash included. Making it safe is left to the batch: the
    // slash in "Agro/Mačva" would otherwise point into another folder.
    auto name = [](const Row &r) {
        return r.value(QStringLiteral("MESTO")).toString() + QLatin1Char('_') + r.value(QStringLiteral("VLASNIK")).toString()
               + QLatin1Char('_') + r.value(QStringLiteral("IDG")).toString() + QStringLiteral(".PDF");
    };
    auto write = [&](const Row &r, const QString &path) {
        // A new writer and engine for each record make each certificate a document of its own. The
        // path is used as it arrives, already made safe.
        PdfReportWriter writer;
        writer.setFileName(path);
        ReportEngine engine(def, writer);
        return engine.addRecord(r) && engine.finish();
    };
    // The second run meets the files of the first and must again report three written, without
    // leaving more files in the folder.
    for (int run = 0; run < 2; ++run)
        EXPECT_EQ(batch.run(source, name, write), 3);
    // One range for each run, and 3 instead of 4 in both: the count pass applies the selection
    // too, so the bar can reach its end.
    EXPECT_EQ(progress.ranges, QList<qint64>({3, 3}));
    EXPECT_EQ(progress.value, 3);
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(files, QStringList({QStringLiteral("Glušci_Petrović Đorđe_RS100.PDF"), QStringLiteral("Glušci_Petrović Đorđe_RS101.PDF"),
                                  QStringLiteral("Šabac__Agro_Mačva_ d.o.o._RS102.PDF")}));
    for (const QString &f : files)
        expectValidPdf(QDir(folder).filePath(f));
}

TEST(PdfBatch, StopQuestionEndsOrContinuesTheRun)
{
    QTemporaryDir dir;
    QList<Row> rows;
    for (int i = 0; i < 5; ++i)
        rows.append(Row{{QStringLiteral("IDG"), QStringLiteral("RS%1").arg(i)}});
    for (const bool stop : {false, true}) {
        MemoryRowSource source(rows);
        PdfBatch batch(dir.path());
        int asked = 0;
        // Counts how often it is asked, since an answer to go on must also settle the request. If
        // it stayed open, the question would come up again at the next records.
        batch.setStopQuestion([&] {
            ++asked;
            return stop;
        });
        const int written = batch.run(source, [](const Row &r) { return r.value(QStringLiteral("IDG")).toString(); },
                                      [&](const Row &r, const QString &) {
                                          // RS1 is the second of five records and its write still
                                          // returns true, so it counts as written. A yes therefore
                                          // ends the run with RS0 and RS1, that is 2, and a no
                                          // carries on to all 5.
                                          if (r.value(QStringLiteral("IDG")) == QStringLiteral("RS1"))
                                              batch.requestStop(); // Cancel on that certificate
                                          return true;
                                      });
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(written, stop ? 2 : 5);
        EXPECT_EQ(batch.stopped(), stop);
    }
}

// Records that cannot be read (opened, or read to their end in either pass)
// say why, and no half run passes for a whole one.
TEST(PdfBatch, RecordsThatCannotBeReadAreReported)
{
    // Gives `readable` rows in each reading, then fails.
    class FailingSource : public MemoryRowSource
    {
    public:
        FailingSource(QList<Row> rows, int readable, bool opens) : MemoryRowSource(std::move(rows)), m_readable(readable), m_opens(opens) {}
        bool open(QString *error) override
        {
            // The batch reads the source twice, once to count and once to write. Each opening
            // starts the tally anew; otherwise the rows of the first pass would count against the
            // second.
            m_read = 0;
            m_lost = false;
            if (!m_opens)
                *error = QStringLiteral("no connection");
            return m_opens && MemoryRowSource::open(error);
        }
        bool next(Row &row) override
        {
            // The loss is decided before a row is fetched. With 2 readable rows the first two
            // calls succeed and the third finds 2 == 2 and fails. With 99 the mark is not reached,
            // so the fourth call simply meets the end of the three rows.
            m_lost = m_read == m_readable;
            // The increment sits in the chain only to count; it yields at least 1 and does not
            // stop the chain.
            return !m_lost && ++m_read && MemoryRowSource::next(row);
        }
        // next() returns false both at the end and at a loss, so this text is what tells them
        // apart: empty means that the rows were read to their end.
        QString readError() const override { return m_lost ? QStringLiteral("page lost") : QString(); }

    private:
        int m_readable;
        bool m_opens;
        int m_read = 0;
        bool m_lost = false;
    };
    QTemporaryDir dir;
    QList<Row> rows;
    for (int i = 0; i < 3; ++i)
        rows.append(Row{{QStringLiteral("IDG"), QStringLiteral("RS%1").arg(i)}});
    struct Case
    {
        int readable;
        bool opens;
        QString error;
    };
    // Whole, lost after two rows, and not opened at all. The first number also tells the cases
    // apart in a failure's message.
    for (const Case &c : {Case{99, true, QString()}, Case{2, true, QStringLiteral("page lost")}, Case{3, false, QStringLiteral("no connection")}}) {
        FailingSource source(rows, c.readable, c.opens);
        PdfBatch batch(dir.path());
        int written = 0;
        batch.run(source, [](const Row &r) { return r.value(QStringLiteral("IDG")).toString(); },
                  [&](const Row &, const QString &) { return ++written > 0; });
        EXPECT_EQ(batch.error(), c.error) << c.readable;
        // Nothing is written in the second case, not even the two readable rows: the loss already
        // shows in the count pass, before the first call to write.
        EXPECT_EQ(written, c.error.isEmpty() ? 3 : 0) << c.readable;
    }
}

} // namespace
