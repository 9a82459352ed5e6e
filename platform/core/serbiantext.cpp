#include "serbiantext.h"

namespace core {

QString serbianUpper(const QString &text)
{
    // Qt's case mapping is the Unicode one, independent of the locale, and
    // covers č ć ž š đ and Cyrillic.
    return text.toUpper();
}

QString serbianLower(const QString &text)
{
    return text.toLower();
}

QString rightTrimmed(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && (text.at(n - 1) == u' ' || text.at(n - 1) == QChar(0)))
        --n;
    return n == text.size() ? text : text.left(n);
}

QString serbianFold(const QString &text)
{
    return serbianUpper(rightTrimmed(text));
}

bool equalIgnoringTrailingBlanks(const QString &a, const QString &b)
{
    return rightTrimmed(a) == rightTrimmed(b);
}

namespace {

// Sort weight of one character: Latin letters with diacritics sit right after
// their base letter; everything else keeps its code point order. Weights are
// spaced so that the inserted letters fit between the base letters.
quint32 weight(QChar ch)
{
    const char16_t c = ch.unicode();
    switch (c) {
    case u'Č': return ('C' << 8) + 1;
    case u'Ć': return ('C' << 8) + 2;
    case u'Đ': return ('D' << 8) + 1;
    case u'Š': return ('S' << 8) + 1;
    case u'Ž': return ('Z' << 8) + 1;
    case u'č': return ('c' << 8) + 1;
    case u'ć': return ('c' << 8) + 2;
    case u'đ': return ('d' << 8) + 1;
    case u'š': return ('s' << 8) + 1;
    case u'ž': return ('z' << 8) + 1;
    default: break;
    }
    // Serbian Cyrillic in its alphabet's order (А Б В Г Д Ђ Е ... Џ Ш), which
    // code point order breaks for Ђ Ј Љ Њ Ћ Џ. The thirty letters take slots
    // right after А (upper case) and а (lower case), before the letters of
    // other Cyrillic alphabets.
    static constexpr char16_t kUpper[] = u"АБВГДЂЕЖЗИЈКЛЉМНЊОПРСТЋУФХЦЧЏШ";
    static constexpr char16_t kLower[] = u"абвгдђежзијклљмнњопрстћуфхцчџш";
    if (c >= 0x0400 && c <= 0x045F) {
        for (quint32 i = 0; i < 30; ++i) {
            if (kUpper[i] == c)
                return (quint32(0x0410) << 8) + i * 4;
            if (kLower[i] == c)
                return (quint32(0x0430) << 8) + i * 4;
        }
    }
    return quint32(c) << 8;
}

} // namespace

int serbianCompare(const QString &a, const QString &b, bool caseInsensitive)
{
    const QString x = caseInsensitive ? serbianFold(a) : rightTrimmed(a);
    const QString y = caseInsensitive ? serbianFold(b) : rightTrimmed(b);
    const qsizetype n = qMin(x.size(), y.size());
    for (qsizetype i = 0; i < n; ++i) {
        const quint32 wx = weight(x.at(i));
        const quint32 wy = weight(y.at(i));
        if (wx != wy)
            return wx < wy ? -1 : 1;
    }
    if (x.size() == y.size())
        return 0;
    return x.size() < y.size() ? -1 : 1;
}

} // namespace core
