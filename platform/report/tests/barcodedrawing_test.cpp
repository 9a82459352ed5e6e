/*
 * Checks that barcodes, rich text, images and drawings come out where a report's band puts them.
 * The tests build a definition, lay out one row with a ReportEngine and look at the result as
 * rendered text, as pixels of the page image or through an outside tool that reads the output. The
 * barcode tests rely on encoders that the fixture installs before the layout and takes out
 * afterwards. Checks that need an outside tool come last in their test and are skipped without it,
 * so the ones before them still count.
 */
#include "platform/report/barcodes.h"
#include "platform/report/painterrenderer.h"
#include "platform/report/pdfreportwriter.h"
#include "platform/report/reportengine.h"
#include "platform/report/textrenderer.h"
#include "reporttestsupport.h"

#include <QtCore/QHash>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>
#include <QtGui/QTextDocument>

#include <gtest/gtest.h>

using namespace report;
using namespace report::testing;

namespace {

// A Code 39 encoder for the test only (the program's lives in platform/exchange):
// nine elements per character, bar first, '1' = wide; narrow = 1 module, wide = 3.
QString testCode39(const QString &text)
{
    // Holds just the characters these tests print. Text with any other character must not be
    // passed in: value() would give an empty pattern, and the loop below reads nine elements of
    // it.
    static const QHash<QChar, QString> table = {
        {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"}, {'4', "000110001"},
        {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"}, {'8', "100100100"}, {'9', "001100100"},
        {'R', "100000110"}, {'S', "001000110"}, {'-', "010000101"}, {'*', "010010100"}};
    QString modules;
    const QString full = QLatin1Char('*') + text + QLatin1Char('*');
    for (qsizetype c = 0; c < full.size(); ++c) {
        const QString pattern = table.value(full.at(c));
        // Even elements are bars ('1') and odd ones spaces ('0'), so a pattern starts and ends
        // with a bar. Three of the nine are wide, which makes a character 6 * 1 + 3 * 3 = 15
        // modules.
        for (int e = 0; e < 9; ++e)
            modules += QString(pattern.at(e) == QLatin1Char('1') ? 3 : 1, e % 2 == 0 ? QLatin1Char('1') : QLatin1Char('0'));
        // One narrow space parts two characters, with none after the last. "RS0123456789" with its
        // two '*' is 14 characters: 14 * 15 + 13 = 223 modules, the number the text rendering is
        // checked for.
        if (c + 1 < full.size())
            modules += QLatin1Char('0');
    }
    return modules;
}

class BarcodeDrawing : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setCode39Encoder(&testCode39);
        // A checkerboard in place of a real symbol: it ignores the text, and the colour of each
        // module follows from its row and column, so that single modules can be checked by pixel.
        setQrEncoder([](const QByteArray &) {
            BitMatrix m;
            m.size = 21;
            for (int r = 0; r < 21; ++r)
                for (int c = 0; c < 21; ++c)
                    m.modules.push_back((r + c) % 2 == 0);
            return m;
        });
    }
    // The encoders are set through free functions and not held by the fixture, so they are emptied
    // here to keep them from reaching tests that run later.
    void TearDown() override
    {
        setCode39Encoder({});
        setQrEncoder({});
    }

    ReportDefinition workList() const
    {
        ReportDefinition def(QStringLiteral("RListM"));
        def.page.size = QPageSize::A6;
        Band &detail = def.addBand(Band::detail(40));
        detail.add(Item::field(0, 0, QStringLiteral("IDG"), QStringLiteral("@s13")));
        detail.add(Item::code39(10, 6, 70, 14, QStringLiteral("IDG")));
        detail.add(Item::qrCode(10, 22, 17, QStringLiteral("IDG")));
        return def;
    }

    Page layOut(const ReportDefinition &def, const Row &row)
    {
        PageCollector pages;
        ReportEngine engine(def, pages);
        // EXPECT and not ASSERT, because a function that returns a value cannot use the fatal
        // form. When no page was made, value(0) gives a default Page instead of reading past the
        // end.
        EXPECT_TRUE(engine.addRecord(row) && engine.finish());
        return pages.pages.value(0);
    }
};

TEST_F(BarcodeDrawing, Code39BarsDecode)
{
    const Page page = layOut(workList(), Row{{QStringLiteral("IDG"), QStringLiteral("RS0123456789")}});
    // The sheet's top margin of 10 mm is in these positions: the code at 6 mm in the band stands
    // at 16.0, the QR code at 22 mm at 32.0.
    EXPECT_EQ(TextRenderer::renderPage(page, {}),
              QStringLiteral("  10.0 | RS0123456789\n"
                             "  16.0 | [code39 RS0123456789 223 modules 70.0x14.0]\n"
                             "  32.0 | [qr RS0123456789 21x21 modules 17.0x17.0]\n"));
    if (!toolAvailable(QStringLiteral("zbarimg")))
        GTEST_SKIP() << "zbarimg is not installed (zbar-tools); the symbol was not decoded";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("code39.png"));
    ASSERT_TRUE(savePageForScanning(page, 300, file));
    int code = -1;
    // All symbologies are switched off and Code 39 alone switched on, so the checkerboard on the
    // same page plays no part; --raw leaves out the symbology's name before the text.
    const QString out = runTool(QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"), QStringLiteral("-Scode39.enable"), file}, &code);
    EXPECT_EQ(out.trimmed(), QStringLiteral("RS0123456789"));
}

TEST_F(BarcodeDrawing, QrModulesAreDrawnAsSquares)
{
    const Page page = layOut(workList(), Row{{QStringLiteral("IDG"), QStringLiteral("RS1")}});
    const QImage image = pageImage(page, 254); // 10 pixels per millimetre
    // The matrix is a checkerboard of 21 modules over 17 mm at (20, 32) on the sheet.
    const double module = 170.0 / 21;
    // Samples the middle of a module, away from its blurred edges: a module is about 8.1 pixels
    // wide, so column 20 is read at x = 200 + 20.5 * 8.1, about 365.
    auto pixel = [&](int row, int col) {
        return qGray(image.pixel(int(200 + (col + 0.5) * module), int(320 + (row + 0.5) * module)));
    };
    // Modules with an even row and column sum are dark. The first and last rows are both read, so
    // a wrong module size would show up as a shift at the far end.
    EXPECT_LT(pixel(0, 0), 60);
    EXPECT_GT(pixel(0, 1), 200);
    EXPECT_LT(pixel(20, 20), 60);
    EXPECT_GT(pixel(20, 19), 200);
}

TEST_F(BarcodeDrawing, WithoutEncoderNothingIsDrawn)
{
    // Undoes what SetUp() installed, for Code 39 alone. The item still appears in the text
    // rendering, with 0 modules.
    setCode39Encoder({});
    const Page page = layOut(workList(), Row{{QStringLiteral("IDG"), QStringLiteral("RS1")}});
    EXPECT_TRUE(TextRenderer::renderPage(page, {}).contains(QStringLiteral("[code39 RS1 0 modules")));
}

TEST(RichTextItem, PrintsInsideItsBand)
{
    ReportDefinition def(QStringLiteral("IspisUgovora"));
    Band &detail = def.addBand(Band::detail(60));
    detail.add(Item::text(0, 0, QStringLiteral("UGOVOR")).bold());
    detail.add(Item::richTextField(0, 8, 120, 50, QStringLiteral("TEKST")).points(10));
    // The document is built from the record's values through the scope, not from a fixed text, so
    // the name printed below shows that the callback saw this row.
    detail.add(Item::richText(0, 40, 120, 10, [](const ValueScope &s) {
        auto doc = std::make_shared<QTextDocument>();
        doc->setHtml(QStringLiteral("<p>Vlasnik: <i>%1</i></p>").arg(s.value(QStringLiteral("VLASNIK")).toString()));
        return doc;
    }));
    const Row row{{QStringLiteral("TEKST"), QStringLiteral("<p><b>Član 1.</b> Ugovorne strane su saglasne.</p><ul><li>cena po grlu</li><li>obeležavanje</li></ul>")},
                  {QStringLiteral("VLASNIK"), QStringLiteral("Жарко Ђурић")}};
    TextRenderer text;
    {
        ReportEngine engine(def, text);
        ASSERT_TRUE(engine.addRecord(row) && engine.finish());
    }
    EXPECT_TRUE(text.text().contains(QStringLiteral("  18.0 | [rich Član 1. Ugovorne strane su saglasne. / cena po grlu / obeležavanje]")))
        << text.text().toStdString();
    EXPECT_TRUE(text.text().contains(QStringLiteral("[rich Vlasnik: Жарко Ђурић]")));
    if (!toolAvailable(QStringLiteral("pdftotext")))
        GTEST_SKIP() << "pdftotext is not installed; the PDF was not checked";
    QTemporaryDir dir;
    PdfReportWriter writer;
    writer.setFileName(dir.filePath(QStringLiteral("ugovor.pdf")));
    ReportEngine engine(def, writer);
    ASSERT_TRUE(engine.addRecord(row) && engine.finish());
    // simplified() turns line breaks into single blanks, so a sentence is found even where the
    // page wraps it.
    const QString pdfText = runTool(QStringLiteral("pdftotext"), {writer.fileName(), QStringLiteral("-")}).simplified();
    EXPECT_TRUE(pdfText.contains(QStringLiteral("Član 1. Ugovorne strane su saglasne."))) << pdfText.toStdString();
    EXPECT_TRUE(pdfText.contains(QStringLiteral("Жарко Ђурић"))) << pdfText.toStdString();
}

// Images and vector drawings (official forms are drawn, not scanned) land
// where the band puts them.
TEST(FormDrawing, ImagesAndDrawingsArePainted)
{
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ReportDefinition def(QStringLiteral("Obrazac"));
    def.page.size = QPageSize::A6;
    // Without margins the band's millimetres are the sheet's own, and at 254 dpi a position in the
    // image is ten times the one declared.
    def.page.margins = QMarginsF(0, 0, 0, 0);
    Band &form = def.addBand(Band::detail(100));
    form.add(Item::image(10, 10, 20, 20, logo));
    form.add(Item::drawing(40, 10, 30, 30, [](QPainter &p, const QRectF &area) {
        p.setBrush(Qt::blue);
        p.setPen(Qt::NoPen);
        p.drawEllipse(area);
    }, QStringLiteral("pečat")));
    form.add(Item::box(10, 50, 60, 20, 0.5).filled(QColor(0, 128, 0)));
    form.add(Item::checkBox(10, 80, 10, QStringLiteral("HROMOST")));
    form.add(Item::checkBox(30, 80, 10, QStringLiteral("PASISE")));
    PageCollector pages;
    ReportEngine engine(def, pages);
    ASSERT_TRUE(engine.addRecord(Row{{QStringLiteral("HROMOST"), 1}, {QStringLiteral("PASISE"), 0}}) && engine.finish());
    EXPECT_EQ(TextRenderer::renderPage(pages.pages.first(), {}),
              QStringLiteral("  10.0 | [image 10.0,10.0 20.0x20.0] | [drawing pečat 40.0,10.0 30.0x30.0]\n"
                             "  50.0 | [box 10.0,50.0 60.0x20.0]\n"
                             "  80.0 | [x] | [ ]\n"));
    const QImage image = pageImage(pages.pages.first(), 254); // 10 pixels per mm
    // Each point is the middle of its item unless noted: the drawing at 40,10 with sides of 30 mm
    // has its centre at 55,25 mm, which is pixel 550,250.
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::red));
    EXPECT_EQ(image.pixelColor(550, 250), QColor(Qt::blue));
    EXPECT_EQ(image.pixelColor(405, 105), QColor(Qt::white)); // the corner of its square, outside the circle
    EXPECT_EQ(image.pixelColor(400, 600), QColor(0, 128, 0));
    // The tick's lowest point, inside the ticked box only.
    EXPECT_LT(qGray(image.pixel(142, 880)), 100);
    // The same place in the second box, which stands 20 mm (200 pixels) further right and whose
    // value is 0.
    EXPECT_EQ(image.pixelColor(342, 880), QColor(Qt::white));
}

} // namespace
