#include "xmldocument.h"

#include "platform/core/codepage.h"
#include "targetfile_p.h"

#include <QtCore/QList>
#include <QtCore/QRegularExpression>

namespace exchange {

namespace {

struct Element
{
    bool comment = false;
    QString name;   // the comment's text for a comment
    QString value;
    QList<std::pair<QString, QString>> attributes;
    QList<Element> children;
};

QString trimmedRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// A character that XML 1.0 cannot hold at all, not even as a reference: the
// controls below a blank other than tab, line feed and carriage return,
// U+FFFE, U+FFFF and half of a surrogate pair.
bool forbiddenInXml(char32_t c)
{
    return (c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || c == 0xFFFE || c == 0xFFFF
           || (c >= 0xD800 && c <= 0xDFFF);
}

// The code point at `i` (a surrogate pair read as one), advancing `i` past it.
char32_t nextCodePoint(QStringView text, qsizetype &i)
{
    const QChar c = text[i++];
    if (c.isHighSurrogate() && i < text.size() && text[i].isLowSurrogate())
        return QChar::surrogateToUcs4(c, text[i++]);
    return c.unicode();
}

// How the text goes out: in the declared code page, or, when the declaration
// names no encoding, in ASCII with every other character as a reference
// (a parser would take the undeclared bytes for UTF-8).
struct Output
{
    core::CodePage codePage = core::CodePage::Cp1250;
    bool asciiOnly = false;
    bool inlineValues = false;   // a leaf element's text between its tags on one line
};

bool encodable(char32_t c, const Output &output)
{
    if (output.asciiOnly)
        return c < 0x7F;
    if (output.codePage == core::CodePage::Utf8)
        return true;
    // C1 controls go out as references: a decoder of the code page may not
    // know the unassigned bytes that carry them.
    if (c >= 0x7F && c <= 0x9F)
        return false;
    return c < 0x80 || (c < 0x10000 && core::canEncode(QString(QChar(char16_t(c))), output.codePage));
}

QString codePointText(char32_t c)
{
    return QString::fromUcs4(&c, 1);
}

// Element text and attribute values: the five markup characters as entities,
// characters the code page lacks as numeric references, characters XML
// cannot hold as '?' (as the code pages do). In attributes tab and line
// breaks are references too, since a parser would read them as blanks; in
// text a carriage return is, since a parser would drop it.
QString escaped(const QString &text, const Output &output, bool attribute)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const char32_t c = nextCodePoint(text, i);
        switch (c) {
        case '&': out += QStringLiteral("&amp;"); continue;
        case '<': out += QStringLiteral("&lt;"); continue;
        case '>': out += QStringLiteral("&gt;"); continue;
        case '\'': out += QStringLiteral("&apos;"); continue;
        case '"': out += QStringLiteral("&quot;"); continue;
        default: break;
        }
        if (forbiddenInXml(c))
            out += u'?';
        else if (c == '\r' || (attribute && (c == '\t' || c == '\n')) || !encodable(c, output))
            out += QStringLiteral("&#%1;").arg(uint(c));
        else
            out += codePointText(c);
    }
    return out;
}

// A comment's text: on one line, never holding "--" (which would end it),
// characters XML cannot hold as '?'. References are not read inside a
// comment, but one is still the best a reader of the file can get for a
// character that the code page lacks.
QString commentText(const QString &text, const Output &output)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        char32_t c = nextCodePoint(text, i);
        if (c == '\r' || c == '\n' || c == '\t')
            c = ' ';
        if (c == '-' && out.endsWith(u'-'))
            out += u' ';
        if (forbiddenInXml(c))
            out += u'?';
        else if (!encodable(c, output))
            out += QStringLiteral("&#%1;").arg(uint(c));
        else
            out += codePointText(c);
    }
    return out;
}

// Name characters as XML 1.0 (fifth edition) allows them, narrowed to
// letters, digits and marks, which parsers that follow the older, stricter
// rules also take (a symbol such as U+1F404 is a name character only in the
// newer ones).
bool inNameStartRanges(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':'
        || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF)
        || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || c == 0x200C || c == 0x200D
        || (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF)
        || (c >= 0x3001 && c <= 0xD7FF) || (c >= 0xF900 && c <= 0xFDCF)
        || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool isNameStart(char32_t c)
{
    return inNameStartRanges(c) && (c == '_' || c == ':' || QChar::isLetter(c));
}

bool isNameChar(char32_t c)
{
    if (isNameStart(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7)
        return true;
    return (inNameStartRanges(c) || (c >= 0x300 && c <= 0x36F)) && (QChar::isDigit(c) || QChar::isMark(c));
}

// An XML name whose every character the code page holds (a name cannot use
// references).
bool isWritableName(const QString &name, const Output &output)
{
    if (name.isEmpty())
        return false;
    for (qsizetype i = 0; i < name.size();) {
        const bool first = i == 0;
        const char32_t c = nextCodePoint(name, i);
        if (!(first ? isNameStart(c) : isNameChar(c)) || !encodable(c, output))
            return false;
    }
    return true;
}

// The most recently added element named `name`: the top-level items from the
// last one back, and within each the children (last first, depth first)
// before the element itself.
Element *findLatest(QList<Element> &items, const QString &name)
{
    for (qsizetype i = items.size() - 1; i >= 0; --i) {
        Element &item = items[i];
        if (item.comment)
            continue;
        if (Element *inner = findLatest(item.children, name))
            return inner;
        if (item.name.compare(name, Qt::CaseInsensitive) == 0)
            return &item;
    }
    return nullptr;
}

void writeElement(const Element &e, int level, const Output &output, QString &out)
{
    const QString indent(level, u' ');
    if (e.comment) {
        out += QStringLiteral("<!-- ") + commentText(trimmedRight(e.name), output) + QStringLiteral(" -->\r\n");
        return;
    }
    QString start = indent + u'<' + e.name;
    for (const auto &[name, value] : e.attributes)
        start += u' ' + name + QStringLiteral("=\"") + escaped(trimmedRight(value), output, true) + u'"';
    const QString value = trimmedRight(e.value);
    if (value.isEmpty() && e.children.isEmpty()) {
        out += start + QStringLiteral("/>\r\n");
        return;
    }
    if (output.inlineValues && e.children.isEmpty()) {
        out += start + u'>' + escaped(value, output, false) + QStringLiteral("</") + e.name + QStringLiteral(">\r\n");
        return;
    }
    out += start + QStringLiteral(">\r\n");
    if (!value.isEmpty())
        out += escaped(value, output, false) + QStringLiteral("\r\n");
    for (const Element &child : e.children)
        writeElement(child, level + 1, output, out);
    out += indent + QStringLiteral("</") + e.name + QStringLiteral(">\r\n");
}

// The first element or attribute name below `items` that the code page
// cannot hold, or an empty text.
QString unwritableName(const QList<Element> &items, const Output &output)
{
    for (const Element &e : items) {
        if (e.comment)
            continue;
        if (!isWritableName(e.name, output))
            return e.name;
        for (const auto &attribute : e.attributes) {
            if (!isWritableName(attribute.first, output))
                return attribute.first;
        }
        const QString inner = unwritableName(e.children, output);
        if (!inner.isEmpty())
            return inner;
    }
    return QString();
}

} // namespace

struct XmlDocument::Private
{
    QString path;
    bool created = false;
    // The file being written, put in place by close() once it is whole.
    std::unique_ptr<core::AtomicFile> file;
    QString version = QStringLiteral("1.0");
    QString encoding;
    Output output{.codePage = core::CodePage::Cp1250, .asciiOnly = true, .inlineValues = false};
    QString root;
    QList<Element> items;
    QString error;
    // The first name or version refused: the document is not written.
    QString refused;

    void fail(const QString &what)
    {
        error = Internal::targetFileError(*file, what);
        file.reset();
    }

    // Takes `name` made valid, or refuses it (false, with the reason).
    bool acceptName(const QString &given, const char *what, QString *name)
    {
        *name = validName(given);
        if (isWritableName(*name, Output{.codePage = core::CodePage::Utf8, .asciiOnly = false, .inlineValues = false}))
            return true;
        error = QStringLiteral("\"%1\" is not a valid XML %2 name.").arg(given, QLatin1String(what));
        if (refused.isEmpty())
            refused = error;
        return false;
    }

    // Why the document cannot be written as it stands, or an empty text.
    QString unwritable() const
    {
        if (!refused.isEmpty())
            return refused;
        if (root.isEmpty())
            return QStringLiteral("The XML document has no root element.");
        const QString name = isWritableName(root, output) ? unwritableName(items, output) : root;
        if (!name.isEmpty())
            return QStringLiteral("The XML name \"%1\" cannot be written in %2.")
                .arg(name, output.asciiOnly ? QStringLiteral("a file without an encoding")
                                            : core::codePageName(output.codePage));
        return QString();
    }
};

XmlDocument::XmlDocument()
    : d(std::make_unique<Private>())
{}

XmlDocument::~XmlDocument() = default;

bool XmlDocument::open(const QString &path)
{
    d->path = path;
    d->items.clear();
    d->error.clear();
    d->refused.clear();
    // The target is made now, so that a file that cannot be written is told
    // before the document is built; it replaces an earlier file only when
    // close() has written it whole.
    d->file = std::make_unique<core::AtomicFile>(path);
    d->created = d->file->open();
    if (!d->created)
        d->fail(QStringLiteral("Can't create target file"));
    return d->created;
}

bool XmlDocument::setVersion(const QString &version)
{
    // XML 1.0's VersionNum: "1." and digits; anything else would end the
    // declaration early or make it one no parser reads.
    static const QRegularExpression versionNumber(QStringLiteral("\\A1\\.[0-9]+\\z"));
    if (!versionNumber.match(version).hasMatch()) {
        d->error = QStringLiteral("\"%1\" is not an XML version.").arg(version);
        if (d->refused.isEmpty())
            d->refused = d->error;
        return false;
    }
    d->version = version;
    return true;
}

bool XmlDocument::setEncoding(const QString &encoding)
{
    core::CodePage codePage = core::CodePage::Cp1250;
    if (!core::codePageFromName(encoding, &codePage)) {
        d->error = QStringLiteral("\"%1\" is not an encoding XML files are written in.").arg(encoding);
        return false;
    }
    d->output = Output{codePage, false, d->output.inlineValues};
    d->encoding = core::codePageName(codePage);
    return true;
}

void XmlDocument::setValuesInline(bool inlineValues)
{
    d->output.inlineValues = inlineValues;
}

bool XmlDocument::setRoot(const QString &name)
{
    QString valid;
    if (!d->acceptName(name, "element", &valid))
        return false;
    d->root = valid;
    return true;
}

void XmlDocument::addComment(const QString &text)
{
    Element e;
    e.comment = true;
    e.name = text;
    d->items.append(e);
}

bool XmlDocument::addRecord(const QString &name, const QString &value)
{
    Element e;
    if (!d->acceptName(name, "element", &e.name))
        return false;
    e.value = value;
    d->items.append(e);
    return true;
}

bool XmlDocument::addField(const QString &parent, const QString &name, const QString &value)
{
    Element e;
    if (!d->acceptName(name, "element", &e.name))
        return false;
    Element *p = findLatest(d->items, validName(parent));
    if (!p)
        return false;
    e.value = value;
    p->children.append(e);
    return true;
}

bool XmlDocument::addAttribute(const QString &element, const QString &name, const QString &value)
{
    QString valid;
    if (!d->acceptName(name, "attribute", &valid))
        return false;
    Element *p = findLatest(d->items, validName(element));
    if (!p)
        return false;
    // An element holds each attribute once: a name given again takes the new value.
    for (auto &attribute : p->attributes) {
        if (attribute.first == valid) {
            attribute.second = value;
            return true;
        }
    }
    p->attributes.append({valid, value});
    return true;
}

bool XmlDocument::isEmpty() const
{
    return d->items.isEmpty();
}

QString xmlText(const QString &text, core::CodePage codePage, bool attribute)
{
    return escaped(trimmedRight(text), Output{.codePage = codePage, .asciiOnly = false, .inlineValues = false}, attribute);
}

QByteArray XmlDocument::toBytes() const
{
    if (d->items.isEmpty() || !d->unwritable().isEmpty())
        return QByteArray();
    QString out = QStringLiteral("<?xml version=\"") + d->version + u'"';
    if (!d->encoding.isEmpty())
        out += QStringLiteral(" encoding=\"") + d->encoding + u'"';
    out += QStringLiteral(" ?>\r\n");
    out += u'<' + d->root + QStringLiteral(">\r\n");
    for (const Element &item : d->items)
        writeElement(item, 1, d->output, out);
    out += QStringLiteral("</") + d->root + QStringLiteral(">\r\n");
    return core::encodeText(out, d->output.codePage);
}

bool XmlDocument::close()
{
    const QString unwritable = !d->refused.isEmpty() ? d->refused : (d->items.isEmpty() ? QString() : d->unwritable());
    const QByteArray bytes = toBytes();
    d->items.clear();
    d->refused.clear();
    if (!d->created)
        return false;
    d->created = false;
    if (!unwritable.isEmpty()) {
        // A refused document leaves nothing new: the earlier file stays.
        d->error = unwritable;
        d->file.reset();
        return false;
    }
    if (d->file->write(bytes) != bytes.size() || !d->file->commit()) {
        d->fail(QStringLiteral("Can't open target file"));
        return false;
    }
    d->file.reset();
    return true;
}

QString XmlDocument::errorMessage() const
{
    return d->error;
}

QString XmlDocument::errorCaption()
{
    return QStringLiteral("Target OpenFile");
}

QString XmlDocument::validName(const QString &name)
{
    QString out = name;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u == ' ' || (u >= '!' && u <= ',') || u == '.' || u == '/' || u == ':'
            || (u >= ';' && u <= '@') || (u >= '[' && u <= '^') || u == '`'
            || (u >= '{' && u <= '~'))
            c = u'_';
    }
    if (!out.isEmpty() && out.at(0).isDigit())
        out.prepend(u'_');
    return out;
}

} // namespace exchange
