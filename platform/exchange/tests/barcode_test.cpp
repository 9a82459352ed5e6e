#include "platform/exchange/barcode.h"

#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include "platform/core/tests/qtprint.h"

using namespace exchange;

namespace {

// Decodes a PNG with zbarimg and returns the symbol's bytes (a final line
// end is dropped); empty when nothing was found. *available is false when
// zbarimg is not installed. Bytes are asked for as they are ("binary"), since
// zbar otherwise guesses a character set for 8-bit QR data.
QByteArray zbarDecode(const QImage &image, bool *available)
{
    *available = false;
    const QString zbarimg = QStandardPaths::findExecutable(QStringLiteral("zbarimg"));
    if (zbarimg.isEmpty())
        return QByteArray();
    *available = true;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("symbol.png"));
    EXPECT_TRUE(image.save(path));
    QProcess zbar;
    zbar.start(zbarimg, {QStringLiteral("--raw"), QStringLiteral("-q"), QStringLiteral("-Sbinary"), path});
    EXPECT_TRUE(zbar.waitForFinished(30000));
    QByteArray out = zbar.readAllStandardOutput();
    if (out.endsWith('\n'))
        out.chop(1);
    return out;
}

// Draws the modules as vector rectangles, the way a report draws them.
QImage drawCode39(const QString &modules, int moduleWidth = 3, int height = 80)
{
    const int quiet = 10 * moduleWidth;
    QImage image(int(modules.size()) * moduleWidth + 2 * quiet, height + 2 * quiet, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (qsizetype i = 0; i < modules.size(); ++i) {
        if (modules.at(i) == u'1')
            p.fillRect(QRectF(quiet + i * moduleWidth, quiet, moduleWidth, height), Qt::black);
    }
    return image;
}

QImage drawQr(const QList<QList<bool>> &matrix, int moduleSize = 6)
{
    const int quiet = 4;
    const int side = (int(matrix.size()) + 2 * quiet) * moduleSize;
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (qsizetype y = 0; y < matrix.size(); ++y) {
        for (qsizetype x = 0; x < matrix.at(y).size(); ++x) {
            if (matrix.at(y).at(x))
                p.fillRect(QRect((quiet + int(x)) * moduleSize, (quiet + int(y)) * moduleSize,
                                 moduleSize, moduleSize), Qt::black);
        }
    }
    return image;
}

TEST(Code39, ModulesOfOneCharacter)
{
    // "*A*": start, gap, A, gap, stop; narrow one module, wide three.
    // '*' is bar n, space w, bar n, space n, bar w, space n, bar w, space n, bar n.
    const QString star = QStringLiteral("1" "000" "1" "0" "111" "0" "111" "0" "1");
    // 'A' is bar w, space n, bar n, space n, bar n, space w, bar n, space n, bar w.
    const QString a = QStringLiteral("111" "0" "1" "0" "1" "000" "1" "0" "111");
    EXPECT_EQ(code39Modules(QStringLiteral("A")), star + u'0' + a + u'0' + star);
    EXPECT_EQ(code39Modules(QStringLiteral("a")), code39Modules(QStringLiteral("A")));
    EXPECT_EQ(code39Modules(QString()), star + u'0' + star);
}

TEST(Code39, EveryCharacterHasThreeWideElements)
{
    const QString all = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ-. $/+%");
    const QString modules = code39Modules(all);
    // 6 narrow and 3 wide elements are 15 modules, plus one gap between
    // characters, for the text and start and stop.
    EXPECT_EQ(modules.size(), (all.size() + 2) * 16 - 1);
    EXPECT_EQ(modules.count(u'1') + modules.count(u'0'), modules.size());
}

TEST(Code39, RefusesCharactersItCannotCarry)
{
    for (const char *text : {"AB*C", "RS#12", "12,5"})
        EXPECT_TRUE(code39Modules(QString::fromLatin1(text)).isEmpty()) << text;
    EXPECT_TRUE(code39Modules(QString::fromUtf8("ČAČAK")).isEmpty());
}

TEST(Code39, DrawnSymbolDecodes)
{
    for (const char *text : {"RS1234567890", "HB-2024/17 +5%", "0012$A.B"}) {
        bool available = false;
        const QByteArray decoded = zbarDecode(drawCode39(code39Modules(QString::fromLatin1(text))), &available);
        if (!available)
            GTEST_SKIP() << "zbarimg is not installed (Debian package zbar-tools); symbols not decoded";
        EXPECT_EQ(decoded, QByteArray(text));
    }
}

TEST(QrMatrix, SquareSymbolThatDecodes)
{
    const QByteArray payload = QString::fromUtf8(
        "K:PR|V:01|C:1|R:840000000000000000|N:Udruženje odgajivača Čačak|I:RSD1250,00|SF:189").toUtf8();
    const QList<QList<bool>> matrix = qrMatrix(payload);
    ASSERT_FALSE(matrix.isEmpty());
    EXPECT_EQ((matrix.size() - 17) % 4, 0); // sides are 21, 25, 29, ...
    for (const QList<bool> &row : matrix)
        ASSERT_EQ(row.size(), matrix.size());
    // The finder pattern's corner.
    EXPECT_TRUE(matrix.at(0).at(0));
    EXPECT_TRUE(matrix.at(0).at(6));
    EXPECT_FALSE(matrix.at(1).at(1));

    bool available = false;
    const QByteArray decoded = zbarDecode(drawQr(matrix), &available);
    if (!available)
        GTEST_SKIP() << "zbarimg is not installed (Debian package zbar-tools); symbol not decoded";
    EXPECT_EQ(decoded, payload);
}

TEST(QrMatrix, HigherCorrectionNeedsALargerSymbolAndTooLongIsEmpty)
{
    const QByteArray payload(200, 'x');
    EXPECT_LT(qrMatrix(payload, QrErrorCorrection::Low).size(),
              qrMatrix(payload, QrErrorCorrection::High).size());
    EXPECT_TRUE(qrMatrix(QByteArray(4000, 'x')).isEmpty());
}

} // namespace
