/*
 * Turns text into Code 39 bars and bytes into a QR matrix, both as bare modules without scale or
 * quiet zone. Code 39 text is upper-cased, looked up character by character in a fixed table and
 * widened into a string of '1' (bar) and '0' (space). QR bytes go to libqrencode, whose symbol is
 * copied out. Both return an empty result on failure and keep no state between calls.
 */
#include "barcode.h"

#include <qrencode.h>

namespace exchange {

namespace {

// Code 39: each character is nine elements, bar and space alternating and
// starting with a bar, three of them wide. The pattern gives the elements from
// left to right, '1' for a wide one.
struct Code39Character
{
    char character;
    const char *pattern;
};

constexpr Code39Character code39Table[] = {
    {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"},
    {'4', "000110001"}, {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"},
    {'8', "100100100"}, {'9', "001100100"}, {'A', "100001001"}, {'B', "001001001"},
    {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"}, {'F', "001011000"},
    {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
    {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"},
    {'O', "100010010"}, {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"},
    {'S', "001000110"}, {'T', "000010110"}, {'U', "110000001"}, {'V', "011000001"},
    {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"}, {'Z', "011010000"},
    {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'$', "010101000"},
    {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}, {'*', "010010100"},
};

// A linear search that gives null for a character outside the table; lower-case letters are not in
// it, so the caller upper-cases first.
const char *code39Pattern(char16_t c)
{
    for (const Code39Character &entry : code39Table) {
        if (entry.character == c)
            return entry.pattern;
    }
    return nullptr;
}

void appendCharacter(const char *pattern, QString &modules)
{
    for (int i = 0; i < 9; ++i) {
        // Even elements are bars and odd ones spaces, so 'A' (100001001) becomes 111010100010111.
        const QChar module = (i % 2 == 0) ? u'1' : u'0';
        const int width = pattern[i] == '1' ? 3 : 1;
        for (int w = 0; w < width; ++w)
            modules += module;
    }
}

} // namespace

QString code39Modules(const QString &text)
{
    const QString upper = text.toUpper();
    QString modules;
    // Six narrow and three wide elements make 15 modules, plus a gap of one: "A1" with its two
    // asterisks takes 4 * 16 - 1 = 63.
    modules.reserve((upper.size() + 2) * 16);
    appendCharacter(code39Pattern(u'*'), modules);
    for (QChar c : upper) {
        // The asterisk is the start and stop mark, so inside the text it would end the symbol
        // early; it is refused like an unknown character.
        const char *pattern = c == u'*' ? nullptr : code39Pattern(c.unicode());
        if (!pattern)
            return QString();
        // A character ends with a bar, so without this narrow space it would merge with the next
        // one's first bar.
        modules += u'0';
        appendCharacter(pattern, modules);
    }
    modules += u'0';
    appendCharacter(code39Pattern(u'*'), modules);
    return modules;
}

QList<QList<bool>> qrMatrix(const QByteArray &payload, QrErrorCorrection level)
{
    QRecLevel recLevel = QR_ECLEVEL_M;
    switch (level) {
    case QrErrorCorrection::Low: recLevel = QR_ECLEVEL_L; break;
    case QrErrorCorrection::Medium: recLevel = QR_ECLEVEL_M; break;
    case QrErrorCorrection::Quartile: recLevel = QR_ECLEVEL_Q; break;
    case QrErrorCorrection::High: recLevel = QR_ECLEVEL_H; break;
    }
    // Version 0 lets the library pick the smallest symbol that fits; it returns null when the data
    // is empty or too long.
    QRcode *code = QRcode_encodeData(int(payload.size()),
                                     reinterpret_cast<const unsigned char *>(payload.constData()),
                                     0, recLevel);
    QList<QList<bool>> matrix;
    if (!code)
        return matrix;
    matrix.reserve(code->width);
    for (int y = 0; y < code->width; ++y) {
        QList<bool> row;
        row.reserve(code->width);
        // Only the lowest bit of a module's byte tells dark from light; the others describe its
        // role in the symbol.
        for (int x = 0; x < code->width; ++x)
            row.append((code->data[y * code->width + x] & 1) != 0);
        matrix.append(row);
    }
    QRcode_free(code);
    return matrix;
}

} // namespace exchange
