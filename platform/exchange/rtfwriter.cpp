/*
 * Writes a QTextDocument as 7-bit RTF in two passes. collect walks the runs first, giving fonts
 * and colours their table numbers and noting whether a bullet font is needed. writeParagraph then
 * builds the text in m_body, looking the numbers up again through fontIndex and colorIndex, and
 * run puts the header and tables in front. writeText encodes the characters and appends to m_body,
 * so callers that want its output elsewhere set the body aside and put it back.
 */
#include "rtfwriter.h"

#include "rtfcodepage.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtGui/QColor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>

namespace exchange {

namespace {

constexpr int outTwipsPerPoint = 20;
// Has to equal the reader's listIndentTwips, or list margins shift with each round of saving and
// loading.
constexpr int outListIndentTwips = 360;
constexpr int documentCodePage = 1250;

// The charset is part of the key: one family used with two charsets gets two table entries, each
// with its own code page.
struct FontKey
{
    QString family;
    int charset;
    bool operator==(const FontKey &other) const
    {
        return charset == other.charset && family == other.family;
    }
};

size_t qHash(const FontKey &key, size_t seed = 0)
{
    return qHashMulti(seed, key.family, key.charset);
}

QByteArray number(qreal points)
{
    return QByteArray::number(qRound(points * outTwipsPerPoint));
}

class Writer
{
public:
    explicit Writer(const QTextDocument *document)
        : m_document(document)
    {}
    QByteArray run();

private:
    FontKey fontOf(const QTextCharFormat &format) const;
    int fontIndex(const FontKey &key);
    int colorIndex(const QColor &color);
    void collect();
    void writeParagraph(const QTextBlock &block);
    void writeText(const QString &text, int codePage);
    QByteArray listMarkup(const QTextBlock &block, QTextList *list);

    const QTextDocument *m_document;
    QList<FontKey> m_fonts;
    QHash<FontKey, int> m_fontIndex;
    QList<QColor> m_colors;
    // -1: no disc lists; -2: wanted but not yet numbered; otherwise an index into m_fonts.
    int m_symbolFont = -1;
    QByteArray m_body;
};

// Both passes call this for the same runs and get the same key, so the second finds what the first
// added. A format that names no family takes the document's default font.
FontKey Writer::fontOf(const QTextCharFormat &format) const
{
    FontKey key;
    // Formats made by older code name one family rather than a list.
    const QStringList families = format.fontFamilies().toStringList();
    const QString single = format.property(QTextFormat::FontFamily).toString();
    key.family = !families.isEmpty() ? families.first()
                 : !single.isEmpty() ? single
                                     : m_document->defaultFont().family();
    key.charset = format.hasProperty(FontCharsetProperty) ? format.intProperty(FontCharsetProperty)
                                                          : DefaultFontCharset;
    return key;
}

// Adds a key on first sight. Its position in m_fonts is the number written after \f, so entries
// must not be moved or removed.
int Writer::fontIndex(const FontKey &key)
{
    auto it = m_fontIndex.constFind(key);
    if (it != m_fontIndex.constEnd())
        return *it;
    m_fonts.append(key);
    m_fontIndex.insert(key, int(m_fonts.size() - 1));
    return int(m_fonts.size() - 1);
}

// Counts from 1, as number 0 is the automatic colour that the table opens with. Colours are
// compared by rgb(), so two that differ in transparency alone share an entry.
int Writer::colorIndex(const QColor &color)
{
    const QRgb rgb = color.rgb();
    for (qsizetype i = 0; i < m_colors.size(); ++i) {
        if (m_colors.at(i).rgb() == rgb)
            return int(i) + 1;
    }
    m_colors.append(color);
    return int(m_colors.size());
}

// Fonts and colours first: the tables come before the text. Only fonts that
// runs use are listed; the first of them is the default (\deff0).
void Writer::collect()
{
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            fontIndex(fontOf(format));
            if (format.hasProperty(QTextFormat::ForegroundBrush))
                colorIndex(format.foreground().color());
            if (format.hasProperty(QTextFormat::BackgroundBrush))
                colorIndex(format.background().color());
        }
        if (block.textList() && block.textList()->format().style() == QTextListFormat::ListDisc)
            m_symbolFont = -2;
    }
    // A document of empty paragraphs has no runs, but \deff0 still needs a font 0.
    if (m_fonts.isEmpty())
        fontIndex(fontOf(QTextCharFormat()));
    // Added last, so that a font taken from the text stays number 0.
    if (m_symbolFont == -2)
        m_symbolFont = fontIndex(FontKey{QStringLiteral("Symbol"), 2});
}

QByteArray Writer::run()
{
    collect();
    for (QTextBlock block = m_document->begin(); block.isValid(); block = block.next())
        writeParagraph(block);

    QByteArray out = "{\\rtf1\\ansi\\ansicpg" + QByteArray::number(documentCodePage)
                     + "\\deff0\\deflang2074{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        const FontKey &font = m_fonts.at(i);
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset" + QByteArray::number(font.charset)
               + ' ';
        const QByteArray saved = m_body;
        m_body.clear();
        // The name is encoded by its font's own charset, which is how the reader decodes it.
        writeText(font.family, Internal::codePageOfCharset(font.charset, documentCodePage));
        out += m_body + ";}";
        m_body = saved;
    }
    out += "}\r\n{\\colortbl ;";
    for (const QColor &color : std::as_const(m_colors))
        out += "\\red" + QByteArray::number(color.red()) + "\\green" + QByteArray::number(color.green())
               + "\\blue" + QByteArray::number(color.blue()) + ';';
    out += "}\r\n\\viewkind4\\uc1\r\n";
    out += m_body;
    out += "}\r\n";
    return out;
}

// The list markup older readers understand: the marker text for readers that
// know no lists (\pntext) and the paragraph numbering (\pn) for those that do.
QByteArray Writer::listMarkup(const QTextBlock &block, QTextList *list)
{
    // RtfReader drops the \pntext part and takes the style from the \pn words.
    const QTextListFormat::Style style = list->format().style();
    if (style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle
        || style == QTextListFormat::ListSquare) {
        const QByteArray f = QByteArray::number(m_symbolFont < 0 ? 0 : m_symbolFont);
        return "{\\pntext\\f" + f + "\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnf" + f
               + "\\pnindent0{\\pntxtb\\'b7}}";
    }
    QByteArray kind = "\\pndec";
    switch (style) {
    case QTextListFormat::ListLowerAlpha: kind = "\\pnlcltr"; break;
    case QTextListFormat::ListUpperAlpha: kind = "\\pnucltr"; break;
    case QTextListFormat::ListLowerRoman: kind = "\\pnlcrm"; break;
    case QTextListFormat::ListUpperRoman: kind = "\\pnucrm"; break;
    default: break;
    }
    QString item = list->itemText(block);
    QByteArray marker;
    {
        const QByteArray saved = m_body;
        m_body.clear();
        writeText(item, documentCodePage);
        marker = m_body;
        m_body = saved;
    }
    // The kind follows \pnlvlbody because the reader lets the later word decide.
    return "{\\pntext\\f0 " + marker + "\\tab}{\\*\\pn\\pnlvlbody\\pnf0\\pnindent0\\pnstart1" + kind
           + "{\\pntxta.}}";
}

// Starts from \pard and writes what differs from its defaults, so left alignment and zero margins
// leave no words. The \pn group must stand after \pard, which resets numbering.
void Writer::writeParagraph(const QTextBlock &block)
{
    const QTextBlockFormat format = block.blockFormat();
    QByteArray &out = m_body;
    out += "\\pard";
    const Qt::Alignment alignment = format.alignment() & Qt::AlignHorizontal_Mask;
    if (alignment & Qt::AlignHCenter)
        out += "\\qc";
    else if (alignment & Qt::AlignJustify)
        out += "\\qj";
    else if (alignment & (Qt::AlignRight | Qt::AlignTrailing))
        out += "\\qr";

    QTextList *list = block.textList();
    int left = qRound(format.leftMargin() * outTwipsPerPoint);
    int first = qRound(format.textIndent() * outTwipsPerPoint);
    if (list) {
        out += listMarkup(block, list);
        // A margin of 18 points becomes 360 + 360 = 720 twips, and the reader takes the 360 off
        // again. The hanging indent replaces the item's own text indent.
        left += outListIndentTwips;
        first = -outListIndentTwips;
    }
    if (left)
        out += "\\li" + QByteArray::number(left);
    if (format.rightMargin() != 0)
        out += "\\ri" + number(format.rightMargin());
    if (first)
        out += "\\fi" + QByteArray::number(first);
    if (format.topMargin() != 0)
        out += "\\sb" + number(format.topMargin());
    if (format.bottomMargin() != 0)
        out += "\\sa" + number(format.bottomMargin());
    // The kind goes in front of its \tx, and a left tab needs none.
    for (const QTextOption::Tab &tab : format.tabPositions()) {
        if (tab.type == QTextOption::RightTab)
            out += "\\tqr";
        else if (tab.type == QTextOption::CenterTab)
            out += "\\tqc";
        else if (tab.type == QTextOption::DelimiterTab)
            out += "\\tqdec";
        out += "\\tx" + number(tab.position);
    }

    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment fragment = it.fragment();
        const QTextCharFormat cf = fragment.charFormat();
        const FontKey font = fontOf(cf);
        // Each run is a group that states its whole format, because the closing brace drops it
        // again.
        out += "{\\f" + QByteArray::number(fontIndex(font));
        // Zero means that the format sets no size. A default font measured in pixels reports -1,
        // and then \fs is left out.
        qreal size = cf.fontPointSize();
        if (size <= 0)
            size = m_document->defaultFont().pointSizeF();
        if (size > 0)
            out += "\\fs" + QByteArray::number(qRound(size * 2));
        if (cf.fontWeight() >= QFont::DemiBold)
            out += "\\b";
        if (cf.fontItalic())
            out += "\\i";
        if (cf.fontUnderline())
            out += "\\ul";
        if (cf.fontStrikeOut())
            out += "\\strike";
        if (cf.hasProperty(QTextFormat::ForegroundBrush))
            out += "\\cf" + QByteArray::number(colorIndex(cf.foreground().color()));
        if (cf.hasProperty(QTextFormat::BackgroundBrush))
            out += "\\highlight" + QByteArray::number(colorIndex(cf.background().color()));
        // Ends the last control word. Without the space, a text "12" after \fs24 would read as
        // \fs2412.
        out += ' ';
        writeText(fragment.text(), Internal::codePageOfCharset(font.charset, documentCodePage));
        out += '}';
    }
    // Stands outside the run groups. The last paragraph gets one too, for which the reader adds no
    // empty block.
    out += "\\par\r\n";
}

// Text as 7-bit RTF: ASCII as it is, characters of the font's code page as
// \'xx, all others as \uN followed by '?' for readers without Unicode.
void Writer::writeText(const QString &text, int codePage)
{
    const QHash<char16_t, uchar> &table = Internal::upperHalfBytes(codePage);
    QByteArray &out = m_body;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += char(u);
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u == 0x2028 || u == 0x000b || u == 0x2029) {
            // These three all come back from the reader as U+2028.
            out += "\\line ";
        } else if (u == 0x00a0) {
            out += "\\~";
        } else if (u == 0x2011) {
            out += "\\_";
        } else if (u >= 0x20 && u < 0x7f) {
            out += char(u);
        } else if (u < 0x20 || u == QChar::ObjectReplacementCharacter) {
            // control characters and embedded objects are not text
        } else if (const auto it = table.constFind(u); it != table.constEnd()) {
            static const char hex[] = "0123456789abcdef";
            // é is 0xe9 in code page 1250: the high four bits give 'e' and the low four '9'.
            out += "\\'";
            out += hex[*it >> 4];
            out += hex[*it & 0xf];
        } else {
            // RTF takes N as a signed 16-bit number, so values from 0x8000 up turn negative:
            // U+F0B7 becomes 61623 - 65536 = -3913.
            out += "\\u" + QByteArray::number(int(qint16(u))) + '?';
        }
    }
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument *document)
{
    // An empty document gives no bytes at all rather than RTF with an empty body, so the format of
    // its one paragraph is not kept.
    if (document->isEmpty())
        return QByteArray();
    return Writer(document).run();
}

} // namespace exchange
