/*
 * Builds a QTextDocument from RTF bytes in a single pass. Parser::run splits the input into
 * braces, control words and bytes; controlWord and textByte handle them by the destination of the
 * current group, the top of a stack that '{' copies and '}' pops. Document text waits in
 * m_pendingBytes and m_pendingText until flushRun inserts it with the format still in force. Font,
 * colour and list tables must therefore come before the text that uses them. Paragraph properties
 * sit outside the stack, and endParagraph applies them when the paragraph closes.
 */
#include "rtfreader.h"

#include "rtfcodepage.h"

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtGui/QColor>
#include <QtGui/QTextBlock>
#include <QtGui/QTextCursor>
#include <QtGui/QTextDocument>
#include <QtGui/QTextList>

namespace exchange {

bool isRtf(const QByteArray &bytes)
{
    return bytes.trimmed().startsWith("{\\rtf");
}

using Internal::codePageOfCharset;
using Internal::decodeCodePage;

namespace {

// Where the text of a group goes.
enum class Destination {
    Text,              // the document
    Skip,              // nowhere (pictures, document information, unknown \* groups)
    FontTable,
    ColorTable,
    ListTable,         // \listtable: the style of each list definition
    ListOverrideTable, // \listoverridetable: \ls number to list definition
    Numbering,         // {\*\pn ...}: the list style of the current paragraph
};

// Character properties: saved by '{' and restored by '}'.
struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    bool hidden = false; // \v: hidden text is not part of the document
    int font = -1; // -1: the default font (\deff)
    int halfPoints = 24;
    int foreground = 0; // colour-table index; 0 is "automatic"
    int background = 0;
};

// One entry of the group stack. The destination is inherited as well, so a group nested in a
// skipped one is skipped with it.
struct GroupState
{
    Destination destination = Destination::Text;
    CharState chars;
    int unicodeSkip = 1; // \ucN: characters that stand in for each \uN
};

// Paragraph properties. Files keep them from \pard to \pard rather than by
// group, so they live outside the group stack.
struct ParagraphState
{
    Qt::Alignment alignment = Qt::AlignLeft;
    int leftTwips = 0;
    int rightTwips = 0;
    int firstTwips = 0;
    int beforeTwips = 0;
    int afterTwips = 0;
    QList<QTextOption::Tab> tabs;
    QTextOption::TabType nextTabType = QTextOption::LeftTab;
    // Set from inside the \pn group but needed after that group has closed, which works because
    // this struct is not on the stack.
    QTextListFormat::Style numbering = QTextListFormat::ListStyleUndefined;
    int listOverride = 0; // \lsN
};

struct FontEntry
{
    QString name;
    int charset = 0;
};

constexpr int twipsPerPoint = 20;
// The indent of one list level that writers put into \li (a quarter inch).
constexpr int listIndentTwips = 360;

// The list style of a \levelnfc number.
QTextListFormat::Style styleOfLevelFormat(int nfc)
{
    switch (nfc) {
    case 0: return QTextListFormat::ListDecimal;
    case 1: return QTextListFormat::ListUpperRoman;
    case 2: return QTextListFormat::ListLowerRoman;
    case 3: return QTextListFormat::ListUpperAlpha;
    case 4: return QTextListFormat::ListLowerAlpha;
    default: return QTextListFormat::ListDisc;
    }
}

// Good for one document: run adds to the group stack and the tables without resetting them, so
// RtfReader::read makes a new Parser each time.
class Parser
{
public:
    Parser(const QByteArray &rtf, QTextDocument *document)
        : m_data(rtf)
        , m_document(document)
        , m_cursor(document)
    {}

    bool run();

private:
    // Needs a non-empty stack; run keeps a base entry below the outermost group for this.
    GroupState &state() { return m_stack.last(); }
    void controlWord(const QByteArray &word, bool hasParam, int param);
    void textDestinationWord(const QByteArray &word, bool hasParam, int param);
    void textByte(char byte);
    void appendText(const QString &text);
    void flushBytes();
    void flushRun();
    void openParagraphIfNeeded();
    void endParagraph();
    void finishFontEntry();
    int currentCodePage() const;
    QTextCharFormat charFormat() const;

    const QByteArray m_data;
    QTextDocument *m_document;
    QTextCursor m_cursor;
    QList<GroupState> m_stack;

    int m_documentCodePage = 1252;
    int m_defaultFont = 0;
    QHash<int, FontEntry> m_fonts;
    // The entry that finishFontEntry will store; -1 until the first \f, so a name before it is
    // dropped.
    int m_fontNumber = -1;
    QByteArray m_fontName;
    int m_fontCharset = 0;
    QList<QColor> m_colors;
    int m_red = -1, m_green = -1, m_blue = -1;
    // \listtable and \listoverridetable
    QHash<int, QTextListFormat::Style> m_listStyles; // by \listid
    QHash<int, int> m_overrides;                     // \ls to \listid
    int m_listLevels = 0;
    int m_listStyleNumber = -1;
    int m_overrideList = 0;

    ParagraphState m_paragraph;
    bool m_starPending = false;
    int m_skipChars = 0;
    // These bytes come after everything in m_pendingText, so whatever is added to that text
    // directly must call flushBytes first.
    QByteArray m_pendingBytes;
    QString m_pendingText;
    bool m_blockPending = false; // a \par was read; the next content opens a block
    QTextList *m_list = nullptr; // the list the previous paragraph joined
};

// Each branch moves pos past what it consumed. The final check of the stack depth finds groups
// left open, since only the base entry should remain.
bool Parser::run()
{
    m_document->clear();
    m_cursor = QTextCursor(m_document);
    m_stack.append(GroupState());
    bool balanced = true;
    bool started = false;
    const qsizetype n = m_data.size();
    qsizetype pos = 0;
    while (pos < n) {
        const char c = m_data.at(pos);
        if (c == '{') {
            flushRun();
            m_stack.append(m_stack.last());
            m_skipChars = 0;
            started = true;
            ++pos;
        } else if (c == '}') {
            // Has to come before the pop, since charFormat and currentCodePage read the top entry.
            flushRun();
            // The last font name may lack its ';'.
            if (state().destination == Destination::FontTable && !m_fontName.isEmpty())
                finishFontEntry();
            m_stack.removeLast();
            m_skipChars = 0;
            ++pos;
            if (m_stack.size() == 1 && started)
                break; // the end of the outer group; anything after it is not RTF
            if (m_stack.isEmpty()) {
                balanced = false;
                m_stack.append(GroupState());
            }
        } else if (c == '\\') {
            ++pos;
            if (pos >= n)
                break;
            const char s = m_data.at(pos);
            if ((s >= 'a' && s <= 'z') || (s >= 'A' && s <= 'Z')) {
                const qsizetype start = pos;
                while (pos < n && ((m_data.at(pos) >= 'a' && m_data.at(pos) <= 'z')
                                   || (m_data.at(pos) >= 'A' && m_data.at(pos) <= 'Z')))
                    ++pos;
                const QByteArray word = m_data.mid(start, pos - start);
                bool hasParam = false;
                bool negative = false;
                long long param = 0;
                if (pos < n && m_data.at(pos) == '-') {
                    negative = true;
                    ++pos;
                }
                while (pos < n && m_data.at(pos) >= '0' && m_data.at(pos) <= '9') {
                    hasParam = true;
                    // Digits are dropped once the value has nine of them, so it stays below
                    // 1000000000 and fits an int.
                    if (param < 100000000)
                        param = param * 10 + (m_data.at(pos) - '0');
                    ++pos;
                }
                // One space ends the control word and is not text; a second one is.
                if (pos < n && m_data.at(pos) == ' ')
                    ++pos;
                // The length is cut to what remains, so a count larger than the input ends the
                // loop instead of running past it.
                if (word == "bin") {
                    // Binary data (of a picture): its bytes are not RTF.
                    pos += qMin<qsizetype>(qMax(0LL, param), n - pos);
                    continue;
                }
                controlWord(word, hasParam, int(negative ? -param : param));
            } else if (s == '\'') {
                bool ok = false;
                const int value = m_data.mid(pos + 1, 2).toInt(&ok, 16);
                // Passes the quote and two digits even when they are not hexadecimal. Going past
                // the end just stops the loop.
                pos += 3;
                if (ok)
                    textByte(char(value));
            } else {
                ++pos;
                switch (s) {
                case '\\':
                case '{':
                case '}': textByte(s); break;
                case '*': m_starPending = true; break;
                case '~': appendText(QString(QChar(0x00a0))); break;
                case '_': appendText(QString(QChar(0x2011))); break;
                // A backslash before a line break means \par; a bare line break is only layout of
                // the file.
                case '\r':
                case '\n': controlWord("par", false, 0); break;
                default: break; // \- optional hyphen, \| \: index marks
                }
            }
        } else if (c == '\r' || c == '\n') {
            ++pos;
        } else {
            textByte(c);
            ++pos;
        }
    }
    flushRun();
    if (m_stack.size() != 1)
        balanced = false;
    // Formats a last paragraph that had no \par of its own. After a final \par no block is open,
    // so none is formatted or added.
    if (!m_pendingText.isEmpty() || !m_blockPending)
        endParagraph();
    return balanced;
}

void Parser::controlWord(const QByteArray &word, bool hasParam, int param)
{
    if (m_skipChars > 0 && word != "u") {
        --m_skipChars;
        return;
    }
    if (m_starPending) {
        m_starPending = false;
        if (word != "pn" && word != "listtable" && word != "listoverridetable") {
            state().destination = Destination::Skip;
            return;
        }
    }
    if (word == "u") {
        // A Unicode character: text in the document, passed over elsewhere;
        // either way its stand-in characters follow.
        if (state().destination == Destination::Text) {
            flushBytes();
            m_pendingText += QChar(char16_t(param < 0 ? param + 65536 : param));
        }
        m_skipChars = state().unicodeSkip;
        return;
    }
    // Nothing inside a group being passed over opens another destination.
    if (state().destination == Destination::Skip)
        return;
    if (word == "pn") {
        state().destination = Destination::Numbering;
        return;
    }

    // Destinations that any group may open.
    static const QSet<QByteArray> skipped = {
        "stylesheet", "info", "pict", "object", "footnote", "fldinst", "pntext", "listtext",
        "header", "headerl", "headerr", "headerf", "footer", "footerl", "footerr", "footerf",
        "themedata", "colorschememapping", "latentstyles", "datastore", "xmlnstbl", "rsidtbl",
        "generator", "bkmkstart", "bkmkend", "nonshppict", "shp", "shpinst", "docvar",
        "template", "revtbl", "filetbl", "pgdsctbl", "ftnsep", "ftnsepc", "aftnsep", "aftnsepc",
        "pntxta", "pntxtb", "leveltext", "levelnumbers", "listname"};
    if (word == "fonttbl") {
        state().destination = Destination::FontTable;
        return;
    }
    if (word == "colortbl") {
        state().destination = Destination::ColorTable;
        return;
    }
    if (word == "listtable") {
        state().destination = Destination::ListTable;
        return;
    }
    if (word == "listoverridetable") {
        state().destination = Destination::ListOverrideTable;
        return;
    }
    // The marker texts in \pntext and \listtext are dropped because QTextList supplies its own;
    // keeping them would show markers twice.
    if (skipped.contains(word)) {
        state().destination = Destination::Skip;
        return;
    }
    if (word == "uc") {
        state().unicodeSkip = qMax(0, param);
        return;
    }

    switch (state().destination) {
    case Destination::Skip:
        return;
    case Destination::FontTable:
        if (word == "f") {
            // Fonts may be listed without a group for each, so a new \f also closes the entry
            // before it.
            if (!m_fontName.isEmpty())
                finishFontEntry();
            m_fontNumber = param;
            m_fontCharset = 0;
        } else if (word == "fcharset") {
            m_fontCharset = param;
        }
        return;
    case Destination::ColorTable:
        if (word == "red")
            m_red = param;
        else if (word == "green")
            m_green = param;
        else if (word == "blue")
            m_blue = param;
        return;
    case Destination::ListTable:
        // Starts a new definition. \listid stores it, so that word must come after the levels.
        if (word == "list") {
            m_listLevels = 0;
            m_listStyleNumber = -1;
        } else if (word == "listlevel") {
            ++m_listLevels;
        } else if ((word == "levelnfc" || word == "levelnfcn") && m_listLevels == 1
                   && m_listStyleNumber < 0) {
            // The first level alone decides the style, and its first number wins, be it \levelnfc
            // or \levelnfcn.
            m_listStyleNumber = param;
        } else if (word == "listid") {
            m_listStyles.insert(param, styleOfLevelFormat(m_listStyleNumber));
        }
        return;
    case Destination::ListOverrideTable:
        // Relies on \listid standing before \ls in an override.
        if (word == "listid")
            m_overrideList = param;
        else if (word == "ls")
            m_overrides.insert(param, m_overrideList);
        return;
    case Destination::Numbering:
        // The later word wins: in \pnlvlbody\pnlcrm the first sets decimal and the second lower
        // Roman.
        if (word == "pnlvlblt")
            m_paragraph.numbering = QTextListFormat::ListDisc;
        else if (word == "pnlvlbody" || word == "pndec" || (word == "pnlvl" && hasParam))
            m_paragraph.numbering = QTextListFormat::ListDecimal;
        else if (word == "pnlcltr")
            m_paragraph.numbering = QTextListFormat::ListLowerAlpha;
        else if (word == "pnucltr")
            m_paragraph.numbering = QTextListFormat::ListUpperAlpha;
        else if (word == "pnlcrm")
            m_paragraph.numbering = QTextListFormat::ListLowerRoman;
        else if (word == "pnucrm")
            m_paragraph.numbering = QTextListFormat::ListUpperRoman;
        return;
    case Destination::Text:
        textDestinationWord(word, hasParam, param);
        return;
    }
}

// Symbols and paragraph ends return early. Other words reach the flushRun below before a property
// changes, so an unknown word does no more than split the run.
void Parser::textDestinationWord(const QByteArray &word, bool hasParam, int param)
{
    const bool on = !hasParam || param != 0;
    CharState &chars = state().chars;

    // Texts that control words stand for.
    static const QHash<QByteArray, char16_t> symbols = {
        {"tab", u'\t'},     {"cell", u'\t'},     {"line", 0x2028},   {"emdash", 0x2014},
        {"endash", 0x2013}, {"bullet", 0x2022},  {"lquote", 0x2018}, {"rquote", 0x2019},
        {"ldblquote", 0x201c}, {"rdblquote", 0x201d}, {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005}};
    // No flushRun here: a symbol takes the format of the text around it. Table cells come out as
    // text parted by tabs, with \row ending the line.
    const auto symbol = symbols.constFind(word);
    if (symbol != symbols.constEnd()) {
        appendText(QString(QChar(*symbol)));
        return;
    }

    if (word == "par" || word == "row" || word == "page") {
        // In "a\par\par b" the first \par closes the block of a. The second finds m_blockPending
        // set, so it opens an empty block and closes that; b then opens a third.
        flushRun();
        openParagraphIfNeeded();
        endParagraph();
        return;
    }

    // Everything below changes a format: the text so far keeps the old one.
    flushRun();
    // \ansicpg has to come after these words, as they set 1252 again.
    if (word == "ansi" || word == "mac" || word == "pc" || word == "pca") {
        m_documentCodePage = 1252;
    } else if (word == "ansicpg") {
        m_documentCodePage = param;
    } else if (word == "deff") {
        m_defaultFont = param;
    } else if (word == "plain") {
        // Also goes back to the default font and to 24 half-points, which is 12 points.
        chars = CharState();
    } else if (word == "b") {
        chars.bold = on;
    } else if (word == "i") {
        chars.italic = on;
    } else if (word == "ul" || word == "uld" || word == "uldb" || word == "ulw" || word == "uldash"
               || word == "ulth" || word == "ulwave" || word == "uldashd" || word == "uldashdd") {
        chars.underline = on;
    } else if (word == "ulnone") {
        chars.underline = false;
    } else if (word == "strike" || word == "striked") {
        chars.strike = on;
    } else if (word == "v") {
        chars.hidden = on;
    } else if (word == "f") {
        chars.font = param;
    } else if (word == "fs") {
        chars.halfPoints = hasParam && param > 0 ? param : 24;
    } else if (word == "cf") {
        chars.foreground = param;
    } else if (word == "cb" || word == "highlight") {
        // Both words share one field, so the later one wins.
        chars.background = param;
    } else if (word == "pard") {
        // Clears tabs, margins and list membership together, so list markup has to follow \pard or
        // it is lost here.
        m_paragraph = ParagraphState();
    } else if (word == "ql") {
        m_paragraph.alignment = Qt::AlignLeft;
    } else if (word == "qc") {
        m_paragraph.alignment = Qt::AlignHCenter;
    } else if (word == "qr") {
        m_paragraph.alignment = Qt::AlignRight;
    } else if (word == "qj") {
        m_paragraph.alignment = Qt::AlignJustify;
    } else if (word == "li") {
        m_paragraph.leftTwips = param;
    } else if (word == "ri") {
        m_paragraph.rightTwips = param;
    } else if (word == "fi") {
        m_paragraph.firstTwips = param;
    } else if (word == "sb") {
        m_paragraph.beforeTwips = param;
    } else if (word == "sa") {
        m_paragraph.afterTwips = param;
    } else if (word == "tqr") {
        m_paragraph.nextTabType = QTextOption::RightTab;
    } else if (word == "tqc") {
        m_paragraph.nextTabType = QTextOption::CenterTab;
    } else if (word == "tqdec") {
        m_paragraph.nextTabType = QTextOption::DelimiterTab;
    } else if (word == "tx") {
        QTextOption::Tab tab;
        // 720 twips become 36 points.
        tab.position = qreal(param) / twipsPerPoint;
        tab.type = m_paragraph.nextTabType;
        if (tab.type == QTextOption::DelimiterTab)
            tab.delimiter = u'.';
        m_paragraph.tabs.append(tab);
        // A tab kind holds for one \tx only.
        m_paragraph.nextTabType = QTextOption::LeftTab;
    } else if (word == "ls") {
        m_paragraph.listOverride = param;
    }
}

void Parser::textByte(char byte)
{
    if (m_skipChars > 0) {
        --m_skipChars;
        return;
    }
    switch (state().destination) {
    case Destination::Text:
        m_pendingBytes += byte;
        return;
    case Destination::FontTable:
        if (byte == ';')
            finishFontEntry();
        else
            m_fontName += byte;
        return;
    case Destination::ColorTable:
        if (byte == ';') {
            // An entry without components is the automatic colour. It is stored as an invalid
            // QColor so that the entries after it keep their index.
            m_colors.append(m_red < 0 && m_green < 0 && m_blue < 0
                                ? QColor()
                                : QColor(qMax(0, m_red), qMax(0, m_green), qMax(0, m_blue)));
            m_red = m_green = m_blue = -1;
        }
        return;
    default:
        return;
    }
}

// For characters that need no decoding. Bytes already waiting stand earlier in the file, so they
// are decoded ahead of the new text.
void Parser::appendText(const QString &text)
{
    if (state().destination != Destination::Text)
        return;
    flushBytes();
    m_pendingText += text;
}

// Stores the name gathered by textByte. It is decoded here and now by the entry's charset, so
// \fcharset must come before the closing ';' and \ansicpg before the font table. A font number
// given twice keeps the later entry.
void Parser::finishFontEntry()
{
    if (m_fontNumber >= 0) {
        FontEntry entry;
        entry.charset = m_fontCharset;
        entry.name = decodeCodePage(m_fontName, codePageOfCharset(m_fontCharset, m_documentCodePage))
                         .trimmed();
        m_fonts.insert(m_fontNumber, entry);
    }
    m_fontName.clear();
}

// The font decides, by its charset: with \ansicpg1250, a font of charset 204 gives 1251. A font
// missing from the table counts as charset 0 and so gets the document's code page.
int Parser::currentCodePage() const
{
    const int font = m_stack.last().chars.font < 0 ? m_defaultFont : m_stack.last().chars.font;
    const auto entry = m_fonts.constFind(font);
    const int charset = entry == m_fonts.constEnd() ? 0 : entry->charset;
    return codePageOfCharset(charset, m_documentCodePage);
}

// Bytes of text are decoded when something else follows them, so that the
// code page in force (the font's) applies to the whole run.
void Parser::flushBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    // Bytes collected together may form one character: under 65001, C3 A9 gives a single é.
    m_pendingText += decodeCodePage(m_pendingBytes, currentCodePage());
    m_pendingBytes.clear();
}

// Must run before the top of the stack changes, as it applies the format found there now. Text
// that is hidden or outside the document is thrown away and opens no paragraph.
void Parser::flushRun()
{
    flushBytes();
    if (m_pendingText.isEmpty() || m_stack.last().destination != Destination::Text
        || m_stack.last().chars.hidden) {
        m_pendingText.clear();
        return;
    }
    openParagraphIfNeeded();
    m_cursor.insertText(m_pendingText, charFormat());
    m_pendingText.clear();
}

// Built from scratch for each run, so nothing carries over from the run before. The charset is
// kept as a property because the writer needs it to choose a code page.
QTextCharFormat Parser::charFormat() const
{
    const CharState &chars = m_stack.last().chars;
    QTextCharFormat format;
    const int font = chars.font < 0 ? m_defaultFont : chars.font;
    const auto entry = m_fonts.constFind(font);
    if (entry != m_fonts.constEnd()) {
        if (!entry->name.isEmpty())
            format.setFontFamilies(QStringList{entry->name});
        format.setProperty(FontCharsetProperty, entry->charset);
    }
    format.setFontPointSize(chars.halfPoints / 2.0);
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    format.setFontStrikeOut(chars.strike);
    // Index 0, an index past the table and an automatic entry all leave the colour unset.
    const QColor foreground = m_colors.value(chars.foreground);
    if (chars.foreground > 0 && foreground.isValid())
        format.setForeground(foreground);
    const QColor background = m_colors.value(chars.background);
    if (chars.background > 0 && background.isValid())
        format.setBackground(background);
    return format;
}

// Blocks are opened late, by content or by the next \par, so that a closing \par adds no empty
// paragraph at the end. The default block format keeps the new block from taking over margins and
// list membership.
void Parser::openParagraphIfNeeded()
{
    if (!m_blockPending)
        return;
    m_blockPending = false;
    m_cursor.insertBlock(QTextBlockFormat(), charFormat());
}

// Gives the current block the paragraph properties in force at its \par
// (RTF applies them to the whole paragraph) and joins it to a list.
void Parser::endParagraph()
{
    // Numbering from a \pn group goes before an \ls number. An \ls for which no list style is
    // found gives bullets.
    QTextListFormat::Style style = m_paragraph.numbering;
    if (style == QTextListFormat::ListStyleUndefined && m_paragraph.listOverride > 0) {
        const int list = m_overrides.value(m_paragraph.listOverride, -1);
        style = m_listStyles.value(list, QTextListFormat::ListDisc);
    }
    const bool inList = style != QTextListFormat::ListStyleUndefined;

    QTextBlockFormat block;
    block.setAlignment(m_paragraph.alignment);
    // \li includes the indent that the list itself adds: \li720 leaves 720 - 360 = 360 twips, or
    // 18 points, and \li360 leaves 0.
    const int left = inList ? qMax(0, m_paragraph.leftTwips - listIndentTwips) : m_paragraph.leftTwips;
    block.setLeftMargin(qreal(left) / twipsPerPoint);
    block.setRightMargin(qreal(m_paragraph.rightTwips) / twipsPerPoint);
    // In a list, \fi only makes room for the marker, which Qt places itself.
    block.setTextIndent(inList ? 0 : qreal(m_paragraph.firstTwips) / twipsPerPoint);
    block.setTopMargin(qreal(m_paragraph.beforeTwips) / twipsPerPoint);
    block.setBottomMargin(qreal(m_paragraph.afterTwips) / twipsPerPoint);
    if (!m_paragraph.tabs.isEmpty())
        block.setTabPositions(m_paragraph.tabs);
    // Replaces the whole block format, list membership included, so it has to come before the
    // block joins a list.
    m_cursor.setBlockFormat(block);

    if (inList) {
        // Neighbouring items of one style share a list, so their numbers run on. The comparison is
        // by style, not by \ls number.
        if (m_list && m_list->format().style() == style) {
            m_list->add(m_cursor.block());
        } else {
            QTextListFormat format;
            format.setStyle(style);
            format.setIndent(1);
            m_list = m_cursor.createList(format);
        }
    } else {
        m_list = nullptr;
    }
    m_blockPending = true;
}

} // namespace

bool RtfReader::read(const QByteArray &rtf, QTextDocument *document)
{
    const bool undo = document->isUndoRedoEnabled();
    // Keeps the insertions out of the undo stack. Qt also drops the document's existing undo
    // history at this point.
    document->setUndoRedoEnabled(false);
    bool good = true;
    if (!isRtf(rtf)) {
        QString text = decodeCodePage(rtf, 1250);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        document->setPlainText(text);
    } else {
        Parser parser(rtf, document);
        good = parser.run();
    }
    document->setUndoRedoEnabled(undo);
    // Has to come last, as filling the document marks it modified.
    document->setModified(false);
    return good;
}

} // namespace exchange
