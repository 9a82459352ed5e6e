#pragma once
// The code page of an exchanged file: the single-byte Windows code pages the
// programs have always written (1250 for Latin, 1251 for Cyrillic) or UTF-8.
// Every file writer and reader of this module converts through these two
// functions, so the conversion lives in one place.

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace exchange {

enum class TextEncoding { Cp1250, Cp1251, Utf8 };

// The name that an XML declaration or a file dialog shows: "windows-1250",
// "windows-1251" or "UTF-8".
QString encodingName(TextEncoding encoding);

// Text to bytes. A character the code page has no byte for is written as '?'
// and clears *ok (when given); otherwise *ok is set.
QByteArray encodeText(const QString &text, TextEncoding encoding, bool *ok = nullptr);

// Bytes to text. A byte the code page leaves undefined (0x81, 0x83, 0x88, 0x90
// and 0x98 in 1250) or a broken UTF-8 sequence clears *ok; the byte comes out
// as the replacement character U+FFFD.
QString decodeText(const QByteArray &bytes, TextEncoding encoding, bool *ok = nullptr);

// The same for any Windows code page by number (1250, 1251, 1252, ...; 65001 is
// UTF-8), as rich-text files name them. Unknown code pages decode as 1252.
QString decodeCodePage(const QByteArray &bytes, int codePage, bool *ok = nullptr);
QByteArray encodeCodePage(const QString &text, int codePage, bool *ok = nullptr);

} // namespace exchange
