#include "xmldocument.h"

#include "platform/core/codepage.h"

#include <QtCore/QFile>
#include <QtCore/QList>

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

QString escaped(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '\'': out += QStringLiteral("&apos;"); break;
        case '"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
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

void writeElement(const Element &e, int level, QString &out)
{
    const QString indent(level, u' ');
    if (e.comment) {
        out += QStringLiteral("<!-- ") + trimmedRight(e.name) + QStringLiteral(" -->\r\n");
        return;
    }
    QString start = indent + u'<' + e.name;
    for (const auto &[name, value] : e.attributes)
        start += u' ' + name + QStringLiteral("=\"") + trimmedRight(value) + u'"';
    const QString value = trimmedRight(e.value);
    if (value.isEmpty() && e.children.isEmpty()) {
        out += start + QStringLiteral("/>\r\n");
        return;
    }
    out += start + QStringLiteral(">\r\n");
    if (!value.isEmpty())
        out += escaped(value) + QStringLiteral("\r\n");
    for (const Element &child : e.children)
        writeElement(child, level + 1, out);
    out += indent + QStringLiteral("</") + e.name + QStringLiteral(">\r\n");
}

} // namespace

struct XmlDocument::Private
{
    QString path;
    bool created = false;
    QString version = QStringLiteral("1.0");
    QString encoding;
    QString root;
    QList<Element> items;
    QString error;

    void fail(const QFile &file, const QString &what)
    {
        error = QStringLiteral("ERROR:(%1) %2\n%3 %4")
                    .arg(int(file.error()))
                    .arg(file.errorString(), what, path);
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
    QFile file(path);
    d->created = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (!d->created)
        d->fail(file, QStringLiteral("Can't create target file"));
    return d->created;
}

void XmlDocument::setVersion(const QString &version)
{
    d->version = version;
}

void XmlDocument::setEncoding(const QString &encoding)
{
    d->encoding = encoding;
}

void XmlDocument::setRoot(const QString &name)
{
    d->root = validName(name);
}

void XmlDocument::addComment(const QString &text)
{
    Element e;
    e.comment = true;
    e.name = text;
    d->items.append(e);
}

void XmlDocument::addRecord(const QString &name, const QString &value)
{
    Element e;
    e.name = validName(name);
    e.value = value;
    d->items.append(e);
}

bool XmlDocument::addField(const QString &parent, const QString &name, const QString &value)
{
    Element *p = findLatest(d->items, validName(parent));
    if (!p)
        return false;
    Element e;
    e.name = validName(name);
    e.value = value;
    p->children.append(e);
    return true;
}

bool XmlDocument::addAttribute(const QString &element, const QString &name, const QString &value)
{
    Element *p = findLatest(d->items, validName(element));
    if (!p)
        return false;
    p->attributes.append({validName(name), value});
    return true;
}

bool XmlDocument::isEmpty() const
{
    return d->items.isEmpty();
}

QByteArray XmlDocument::toBytes() const
{
    if (d->items.isEmpty())
        return QByteArray();
    QString out = QStringLiteral("<?xml version=\"") + d->version + u'"';
    if (!d->encoding.isEmpty())
        out += QStringLiteral(" encoding=\"") + d->encoding + u'"';
    out += QStringLiteral(" ?>\r\n");
    out += u'<' + d->root + QStringLiteral(">\r\n");
    for (const Element &item : d->items)
        writeElement(item, 1, out);
    out += QStringLiteral("</") + d->root + QStringLiteral(">\r\n");

    core::CodePage codePage = core::CodePage::Cp1250;
    core::codePageFromName(d->encoding, &codePage);
    return core::encodeText(out, codePage);
}

bool XmlDocument::close()
{
    const QByteArray bytes = toBytes();
    d->items.clear();
    if (!d->created)
        return false;
    d->created = false;
    if (bytes.isEmpty())
        return true;
    QFile file(d->path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        d->fail(file, QStringLiteral("Can't open target file"));
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        d->fail(file, QStringLiteral("Can't open target file"));
        return false;
    }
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
