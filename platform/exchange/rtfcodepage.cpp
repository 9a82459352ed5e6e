/*
 * Turns RTF bytes into text by code page number, and helps with the way back for the upper half of
 * a page. upperHalfBytes builds its table by running decodeCodePage on single bytes, so both
 * directions follow the same decoding. codePageOfCharset supplies the page numbers that the other
 * two take.
 */
#include "rtfcodepage.h"

#include "platform/core/codepage.h"

#include <QtCore/QMutex>
#include <QtCore/QStringConverter>

#include <map>

namespace exchange::Internal {

QString decodeCodePage(const QByteArray &bytes, int codePage)
{
    switch (codePage) {
    case 1250: return core::decodeText(bytes, core::CodePage::Cp1250);
    case 1251: return core::decodeText(bytes, core::CodePage::Cp1251);
    case 65001: return QString::fromUtf8(bytes);
    default: break;
    }
    // Reached by numbers without a case of their own: 1253 asks Qt for "windows-1253".
    QStringDecoder decoder(QByteArray("windows-" + QByteArray::number(codePage)).constData());
    if (decoder.isValid())
        return decoder.decode(bytes);
    return QString::fromLatin1(bytes);
}

const QHash<char16_t, uchar> &upperHalfBytes(int codePage)
{
    // A map, not a hash: references to its values stay valid while other
    // threads add code pages.
    static QMutex mutex;
    static std::map<int, QHash<char16_t, uchar>> tables;
    // The lock covers the build as well, so a second caller for the same page waits and then finds
    // the finished table.
    QMutexLocker lock(&mutex);
    auto it = tables.find(codePage);
    if (it == tables.end()) {
        QHash<char16_t, uchar> table;
        for (int b = 0x80; b <= 0xff; ++b) {
            const QString c = decodeCodePage(QByteArray(1, char(b)), codePage);
            // An unassigned byte reads as the C1 control of its number.
            if (c.size() == 1 && (c.at(0).unicode() < 0x80 || c.at(0).unicode() > 0x9f))
                table.insert(c.at(0).unicode(), uchar(b));
        }
        it = tables.emplace(codePage, std::move(table)).first;
    }
    return it->second;
}

int codePageOfCharset(int charset, int documentCodePage)
{
    switch (charset) {
    case 0:
    case 1: return documentCodePage;
    case 161: return 1253;
    case 162: return 1254;
    case 163: return 1258;
    case 177: return 1255;
    case 178: return 1256;
    case 186: return 1257;
    case 204: return 1251;
    case 222: return 874;
    case 238: return 1250;
    // Charset 2 (symbol) ends here too.
    default: return 1252;
    }
}

} // namespace exchange::Internal
