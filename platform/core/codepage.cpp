/*
 * Converts text to and from the code pages 1250 and 1251 by table, and leaves UTF-8 to Qt. Bytes
 * below 0x80 are ASCII in both pages, so the tables hold only the upper 128. Decoding looks a byte
 * up directly; encodeText() and canEncode() share a reverse table derived from the same data,
 * which keeps the two directions in agreement. Zero marks a missing entry in both kinds of table,
 * so the NUL character needs its own handling.
 */
#include "platform/core/codepage.h"

#include <array>

namespace core {

namespace {

// Unicode of the bytes 0x80..0xFF; 0 where the code page assigns no character.
constexpr std::array<char16_t, 128> kCp1250 = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0000, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

constexpr std::array<char16_t, 128> kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// Any value but Cp1251 gets the 1250 table, so callers deal with Utf8 before they come here.
const std::array<char16_t, 128> &upperHalf(CodePage codePage)
{
    return codePage == CodePage::Cp1251 ? kCp1251 : kCp1250;
}

// The character of byte `b` (0x80..0xFF); an unassigned byte reads as the C1
// control character of the same number.
char16_t charOfByte(const std::array<char16_t, 128> &table, uchar b)
{
    // The table starts at byte 0x80: byte 0x8A is entry 10, in 1250 U+0160. A byte below 0x80
    // would index outside it.
    const char16_t c = table[b - 0x80];
    return c ? c : char16_t(b);
}

// The reverse of a table: for each character of the Basic Multilingual Plane
// its byte, 0 when it has none. Built once per code page on first use
// (64 KiB each), so that encoding is one look-up per character.
struct ReverseTable
{
    std::array<uchar, 0x10000> bytes{};

    explicit ReverseTable(const std::array<char16_t, 128> &table)
    {
        // Starts at 1 because a 0 in the reverse table means "no byte"; NUL cannot be told from
        // that here.
        for (int c = 1; c < 0x80; ++c)
            bytes[c] = uchar(c);
        // Going through charOfByte() enters the unassigned bytes too: in 1250, U+0081 maps back to
        // 0x81, as decoding produced it.
        for (int b = 0x80; b < 0x100; ++b)
            bytes[charOfByte(table, uchar(b))] = uchar(b);
    }
};

const ReverseTable &reverseTable(CodePage codePage)
{
    // Local statics are initialised once even when several threads arrive together, and are only
    // read afterwards.
    static const ReverseTable cp1250(kCp1250);
    static const ReverseTable cp1251(kCp1251);
    return codePage == CodePage::Cp1251 ? cp1251 : cp1250;
}

} // namespace

QByteArray encodeText(const QString &text, CodePage codePage)
{
    if (codePage == CodePage::Utf8)
        return text.toUtf8();
    const ReverseTable &reverse = reverseTable(codePage);
    QByteArray out;
    // Each UTF-16 unit gives at most one byte, so this is enough for the whole text.
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text.at(i).unicode();
        // The reverse table would report NUL as missing and turn it into '?'.
        if (c == 0) {
            out.append('\0');
            continue;
        }
        // Without this a pair would give two '?'. A surrogate standing alone falls through to the
        // table, has no entry there and also becomes '?'.
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            ++i;  // one character outside the plane: one '?'
            out.append('?');
            continue;
        }
        const uchar b = reverse.bytes[c];
        out.append(b ? char(b) : '?');
    }
    return out;
}

QString decodeText(const QByteArray &bytes, CodePage codePage)
{
    if (codePage == CodePage::Utf8)
        return QString::fromUtf8(bytes);
    const auto &table = upperHalf(codePage);
    // One byte gives exactly one UTF-16 unit, so the size is known and the loop below fills every
    // position.
    QString out(bytes.size(), Qt::Uninitialized);
    QChar *dst = out.data();
    for (const char ch : bytes) {
        // char may be signed; without the cast, bytes from 0x80 up could be negative and pass for
        // ASCII.
        const uchar b = uchar(ch);
        *dst++ = QChar(b < 0x80 ? char16_t(b) : charOfByte(table, b));
    }
    return out;
}

bool canEncode(const QString &text, CodePage codePage)
{
    if (codePage == CodePage::Utf8)
        return true;
    const ReverseTable &reverse = reverseTable(codePage);
    // False exactly where encodeText() would have to substitute a '?'. Surrogates have no entry,
    // so a character outside the Basic Multilingual Plane makes the answer false.
    for (const QChar c : text) {
        if (c.unicode() != 0 && reverse.bytes[c.unicode()] == 0)
            return false;
    }
    return true;
}

bool codePageFromName(const QString &name, CodePage *codePage)
{
    // Case, outer blanks, hyphens and underscores do not count: " Windows_1250 " and
    // "windows-1250" both become "windows1250".
    QString n = name.trimmed().toLower();
    n.remove(QLatin1Char('-'));
    n.remove(QLatin1Char('_'));
    CodePage found;
    if (n == u"windows1250" || n == u"cp1250" || n == u"1250")
        found = CodePage::Cp1250;
    else if (n == u"windows1251" || n == u"cp1251" || n == u"1251")
        found = CodePage::Cp1251;
    else if (n == u"utf8")
        found = CodePage::Utf8;
    else
        return false;
    *codePage = found;
    return true;
}

QString codePageName(CodePage codePage)
{
    // Utf8 leaves the switch for the return below, which also gives the function a result after
    // the last case.
    switch (codePage) {
    case CodePage::Cp1250: return QStringLiteral("windows-1250");
    case CodePage::Cp1251: return QStringLiteral("windows-1251");
    case CodePage::Utf8: break;
    }
    return QStringLiteral("UTF-8");
}

} // namespace core
