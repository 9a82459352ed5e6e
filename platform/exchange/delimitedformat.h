#pragma once
// How a delimited text file is laid out: the separator between fields (tab,
// semicolon, or none for a file of raw lines), the code page, whether the
// first line is a header, and the habits of the comma-separated driver that
// older exports went through. Lines always end in CR LF when written; LF alone
// is accepted when read.

#include "platform/core/codepage.h"

#include <QtCore/QChar>

namespace exchange {

struct DelimitedFormat
{
    // The field separator; a null QChar makes every line one field (raw lines).
    QChar separator = u'\t';
    core::CodePage codePage = core::CodePage::Cp1250;
    // The first line holds the column names.
    bool headerLine = false;
    // Every field, the last one too, is followed by the separator ("a;b;c;").
    bool separatorAfterLastField = false;
    // The comma-separated driver's way with one-column records: a line that
    // holds a comma or a double quote is written enclosed in double quotes
    // (inner quotes doubled), and a line read ends at its first comma outside
    // quotes. Values themselves are never quoted, so a value holding the
    // separator shifts the columns of its line.
    bool commaDriverQuoting = false;
    // A line read with more characters than this is refused; 0 leaves the
    // reader's own limit of 1,048,576 characters. A longer line is refused
    // while it is read, without being held in memory.
    int maxLineLength = 0;

    static DelimitedFormat tabSeparated(core::CodePage codePage = core::CodePage::Cp1250)
    {
        DelimitedFormat f;
        f.separator = u'\t';
        f.codePage = codePage;
        return f;
    }
    static DelimitedFormat semicolonSeparated(core::CodePage codePage = core::CodePage::Cp1250)
    {
        DelimitedFormat f;
        f.separator = u';';
        f.codePage = codePage;
        return f;
    }
    static DelimitedFormat rawLines(core::CodePage codePage = core::CodePage::Cp1250)
    {
        DelimitedFormat f;
        f.separator = QChar();
        f.codePage = codePage;
        return f;
    }
};

} // namespace exchange
