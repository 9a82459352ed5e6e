#pragma once
// Writes Qt's document model as RTF that word processors and RtfReader read
// back. See richtext.h.

#include "richtext.h"

class QTextDocument;

namespace exchange {

class RtfWriter
{
public:
    // The document as RTF: 7-bit text, code page 1250 declared, characters
    // outside the font's code page as Unicode escapes.
    static QByteArray write(const QTextDocument *document);
};

} // namespace exchange
