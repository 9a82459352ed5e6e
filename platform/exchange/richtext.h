#pragma once
// Rich text stored as RTF: the reader and writer that convert between RTF and
// Qt's document model, for the texts the rich-text editor saves (letter and
// contract templates, notes) and for ordinary RTF files from word processors.
//
//   QTextDocument doc;
//   exchange::RtfReader::read(bytes, &doc);      // editor, merge, print
//   QByteArray stored = exchange::RtfWriter::write(&doc);
//
// What is kept: fonts (name, size, character set), bold, italic, underline,
// strike-out, font and background colour, paragraph alignment, indents, space
// before and after, tab stops, line breaks, bulleted and numbered lists.
// Pictures, tables, headers and footers of foreign files are left out.

#include <QtCore/QByteArray>
#include <QtGui/QTextFormat>

namespace exchange {

// The character set of a run's font as RTF names it (0 Western, 238 Central
// European, 204 Cyrillic, ...), kept in the run's character format. Text in
// Qt is Unicode whatever the font; the value only decides how the text is
// written for other RTF readers.
constexpr int FontCharsetProperty = QTextFormat::UserProperty + 0x126;

// The character set the writer gives a font whose runs name none.
constexpr int DefaultFontCharset = 238;

// True when the bytes begin (after blanks) with "{\rtf".
bool isRtf(const QByteArray &bytes);

} // namespace exchange
