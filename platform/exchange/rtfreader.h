#pragma once
// Reads RTF into Qt's document model: the RTF that RtfWriter produces and
// ordinary RTF files (code pages by \ansicpg and font character sets, \'xx
// and \u escapes, old and new list markup). See richtext.h.

#include "richtext.h"

class QTextDocument;

namespace exchange {

class RtfReader
{
public:
    // Replaces the document's content with the RTF text. Bytes that are not
    // RTF are taken as plain text in code page 1250 (lines by CR LF). Returns
    // false when the RTF is broken (unbalanced groups); what could be read is
    // kept in the document all the same.
    static bool read(const QByteArray &rtf, QTextDocument *document);
};

} // namespace exchange
