#include "platform/core/fixedtext.h"

namespace core {

namespace {

// The index in UTF-16 units at which the character number `chars` starts,
// or text.size() when the text has no more characters.
qsizetype unitIndexOf(const QString &text, qsizetype chars)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    for (qsizetype c = 0; c < chars && i < n; ++c) {
        if (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            i += 2;
        else
            ++i;
    }
    return i;
}

} // namespace

qsizetype characterCount(const QString &text)
{
    qsizetype count = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i, ++count) {
        if (text.at(i).isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
    }
    return count;
}

QString truncated(const QString &text, qsizetype maxChars)
{
    if (maxChars <= 0)
        return QString();
    if (text.size() <= maxChars)
        return text;   // fewer units than allowed: fewer characters too
    return text.left(unitIndexOf(text, maxChars));
}

QString padded(const QString &text, qsizetype width, bool alignRight)
{
    const QString cut = truncated(text, width);
    const qsizetype missing = width - characterCount(cut);
    if (missing <= 0)
        return cut;
    const QString blanks(missing, u' ');
    return alignRight ? blanks + cut : cut + blanks;
}

QString fixedString(const QString &text, qsizetype size)
{
    return padded(text, size);
}

QString cString(const QString &text, qsizetype size)
{
    return truncated(text, size - 1);
}

} // namespace core
