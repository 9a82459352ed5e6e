/*
 * Runs three ways of writing an export file against a disk that fills up and checks that the
 * target path holds either the earlier contents or the complete new ones. The export functions sit
 * in one table, so the same loop drives each of them through a first write and an overwrite. The
 * disk limit is an object that works for as long as its scope lasts, so where it is declared
 * decides which calls fail. Further tests fix the wording of the XML failure message and what
 * stays on disk after a refused, abandoned or cancelled document.
 */
#include "platform/core/atomicfile.h"
#include "platform/exchange/delimitedwriter.h"
#include "platform/exchange/xmldocument.h"
#include "platform/exchange/xmlfile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace exchange;

namespace {

// An unreadable file gives the marker "<missing>" rather than empty bytes, so that a file emptied
// by a failed export is not mistaken for one that was never created.
QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArrayLiteral("<missing>");
}

const QByteArray kEarlierXml = "<?xml version=\"1.0\" ?>\r\n<earlier/>\r\n";

void buildLong(XmlDocument &xml)
{
    xml.setEncoding(QStringLiteral("windows-1250"));
    xml.setRoot(QStringLiteral("grla"));
    for (int i = 0; i < 2000; ++i) {
        xml.addRecord(QStringLiteral("grlo"));
        // Pads the number to ten digits, so i = 7 gives "RS0000000007". The 2000 ids of 12
        // characters come to 24000 bytes by themselves, which takes the export past the 20000 byte
        // limit used below.
        xml.addField(QStringLiteral("grlo"), QStringLiteral("id"), QStringLiteral("RS%1").arg(i, 10, 10, QLatin1Char('0')));
    }
}

// Writes an export of some 50 KB to `path`; false, with the message, when it failed.
using Export = std::function<bool(const QString &path, QString *message)>;

struct Writer
{
    const char *name;
    Export write;
};

// The order matters: the message form test picks the two XML writers by index 0 and 1.
const Writer kWriters[] = {
    {"XmlDocument",
     [](const QString &path, QString *message) {
         XmlDocument xml;
         bool ok = xml.open(path);
         buildLong(xml);
         // close() stands before "&& ok" so that it runs even when open() failed; the other way
         // round would skip it. The message is fetched afterwards, since closing is what writes
         // the file.
         ok = xml.close() && ok;
         *message = xml.errorMessage();
         return ok;
     }},
    {"writeXmlFile",
     [](const QString &path, QString *message) {
         XmlDocument xml;
         buildLong(xml);
         return writeXmlFile(xml, path, message);
     }},
    {"DelimitedWriter",
     [](const QString &path, QString *message) {
         DelimitedWriter w(DelimitedFormat::semicolonSeparated());
         bool ok = w.open(path);
         // Stops at the first refused row, but close() below still runs, and a failure of either
         // one makes the result false.
         for (int i = 0; ok && i < 2000; ++i)
             ok = w.writeFields({QStringLiteral("RS%1").arg(i, 10, 10, QLatin1Char('0')), QStringLiteral("Šarulja")});
         ok = w.close() && ok;
         *message = w.errorString();
         return ok;
     }},
};

} // namespace

// An export that the disk refuses half way leaves the earlier file byte for
// byte, or no file where there was none, and tells the file and the cause.
TEST(WholeFile, RefusedExportLeavesTheEarlierFileOrNone)
{
    for (const Writer &writer : kWriters) {
        for (const bool earlier : {true, false}) {
            SCOPED_TRACE(std::string(writer.name) + (earlier ? " over an earlier file" : " first write"));
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("izvoz.XML"));
            if (earlier) {
                ASSERT_TRUE(core::writeWholeFile(path, kEarlierXml));
            }
            QString message;
            {
                // The limit holds until the end of this block. The checks and the second export
                // have to stay outside it, or the export with room would fail too.
                const core::testing::WriteLimit full(20000);
                EXPECT_FALSE(writer.write(path, &message));
            }
            EXPECT_EQ(bytesOf(path), earlier ? kEarlierXml : QByteArrayLiteral("<missing>"));
            // Hidden files are counted as well, so a temporary file left beside the target would
            // show up as one too many.
            EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), earlier ? 1 : 0);
            EXPECT_TRUE(message.contains(QStringLiteral("Datoteka %1 nije upisana: na disku nema dovoljno mesta")
                                             .arg(QDir::toNativeSeparators(path))))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("(No space left on device)"))) << message.toStdString();

            // With room, the same export replaces the file.
            ASSERT_TRUE(writer.write(path, &message)) << message.toStdString();
            EXPECT_GT(bytesOf(path).size(), 20000);
        }
    }
}

// The two XML writers keep the "Target OpenFile" box's form: the code first,
// then what the user is told, then the box's last line.
TEST(WholeFile, XmlFailureKeepsTheTargetBoxForm)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poreklo.XML"));
    for (const Writer &writer : {kWriters[0], kWriters[1]}) {
        SCOPED_TRACE(writer.name);
        QString message;
        // Declared inside the loop, so each writer meets a fresh limit of 100 bytes.
        const core::testing::WriteLimit full(100);
        EXPECT_FALSE(writer.write(path, &message));
        EXPECT_TRUE(message.startsWith(QStringLiteral("ERROR:(%1) Datoteka ").arg(int(QFileDevice::ResourceError))))
            << message.toStdString();
        // The box's last line carries the path as it was given, while the sentence checked in the
        // test above has it with native separators.
        EXPECT_TRUE(message.endsWith(QStringLiteral(" target file ") + path)) << message.toStdString();
    }
}

// A refused document, or one never closed, leaves the earlier file as it was.
TEST(WholeFile, UnfinishedXmlLeavesTheEarlierFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("poreklo.XML"));
    ASSERT_TRUE(core::writeWholeFile(path, kEarlierXml));
    {
        XmlDocument xml;
        ASSERT_TRUE(xml.open(path));
        xml.addRecord(QStringLiteral("grlo"));   // no root: refused
        EXPECT_FALSE(xml.close());
    }
    EXPECT_EQ(bytesOf(path), kEarlierXml);
    {
        XmlDocument xml;
        ASSERT_TRUE(xml.open(path));
        // The document goes out of scope without close(), and destroying it must not write the
        // file, although its contents are complete.
        buildLong(xml);
    }
    EXPECT_EQ(bytesOf(path), kEarlierXml);
    {
        DelimitedWriter w(DelimitedFormat::rawLines());
        ASSERT_TRUE(w.open(path));
        w.writeLine(QStringLiteral("half"));
        w.cancel();
        // A cancelled writer closes with true: giving up on purpose is not reported as a failure,
        // yet the half line must not reach the file.
        EXPECT_TRUE(w.close());
    }
    EXPECT_EQ(bytesOf(path), kEarlierXml);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
