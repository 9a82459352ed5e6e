#pragma once
// An XML export written line by line in the fixed layout every export of the
// system uses: declaration with " ?>", the root on its own line, comments and
// elements each on their own line indented one blank per level, an element's
// text alone on the line after its start tag, empty elements as "<name/>", CR LF
// line ends, the text in the document's code page. Every value is escaped, and
// a character the code page lacks is written as a character reference (&#1046;),
// so that every file written is well-formed XML.
//
// The document is built in memory and written when it is closed:
//
//   XmlDocument xml;
//   if (!xml.open(path)) showMessage("Target OpenFile", xml.errorMessage());
//   xml.setVersion("1.0"); xml.setEncoding("windows-1250"); xml.setRoot("poreklo");
//   xml.addComment("poreklo za:0012_Petrović");
//   xml.addRecord("grlo");
//   xml.addField("grlo", "id", "RS1234567890");
//   xml.close();

#include "platform/core/codepage.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace exchange {

// An element's text or an attribute's value as XmlDocument writes it in
// `codePage`: trailing blanks dropped, the five markup characters as
// entities, characters the code page lacks as numeric references (for a
// writer that streams a large document of the same form by hand).
QString xmlText(const QString &text, core::CodePage codePage, bool attribute = false);

class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    // Makes the file's temporary file beside it now; the file itself (an
    // existing one replaced) is written by close(), whole. False, with
    // errorMessage(), when it cannot be created; the document can still be
    // built, and close() then writes nothing.
    bool open(const QString &path);

    // The declaration's version ("1.0"; "1." and digits, anything else is
    // refused and the document with it) and encoding ("windows-1250",
    // "windows-1251" or "UTF-8", declared under that name also when given as
    // "cp1250" or "1250"); without an encoding the declaration names none and
    // every character outside ASCII is written as a reference. False, with
    // errorMessage(), for an encoding the document cannot write.
    bool setVersion(const QString &version);
    bool setEncoding(const QString &encoding);

    // An element without children written with its text between its tags
    // on one line (<id>RS1001</id>), for receivers that take the text as it
    // stands: no line break or indentation is added to a value.
    void setValuesInline(bool inlineValues);

    // Names of the root, elements and attributes are made valid (validName());
    // a name that still is not an XML name of letters, digits, marks, '_',
    // '-', '.' and '·' (empty, a control or symbol character, a leading '-'
    // or digit mark ...) is refused: false, errorMessage() says why, nothing
    // is added, and the document is not written (toBytes() is empty, close()
    // fails), so that no file goes out without what it was given.
    bool setRoot(const QString &name);

    // A comment at the top level, below the root, on one line; "--" is
    // written as "- -", which a comment cannot hold.
    void addComment(const QString &text);
    // A record element at the top level, with an empty value.
    bool addRecord(const QString &name, const QString &value = QString());
    // A child element of the most recently added element named `parent`
    // (names compared without regard to case). False, and nothing added, when
    // no such element exists.
    bool addField(const QString &parent, const QString &name, const QString &value);
    // An attribute of the most recently added element named `element`; an
    // attribute named again takes the new value.
    bool addAttribute(const QString &element, const QString &name, const QString &value);

    // True when nothing has been added yet.
    bool isEmpty() const;
    // The file's bytes as close() writes them (empty when nothing was added,
    // or when the document cannot be written: no root, or a name the code
    // page lacks).
    QByteArray toBytes() const;
    // Writes the file and forgets the document; a document without items
    // leaves the file empty. False, with errorMessage(), when the file cannot
    // be written or the document cannot be (no root, a name the code page
    // lacks): an earlier file of that name then stays as it was, and no new
    // file is left. A document never closed writes nothing.
    bool close();

    // The message for the caption "Target OpenFile":
    // "ERROR:(<code>) <system text>\nCan't create target file <path>";
    // or why a name, an encoding or the document was refused.
    QString errorMessage() const;
    // The caption of the box that shows errorMessage(): "Target OpenFile".
    static QString errorCaption();

    // An element or attribute name made valid: blanks and the punctuation
    // ! to , . / ; to @ [ to ^ ` { to ~ and : become '_', and a name beginning
    // with a digit gets a leading '_'.
    static QString validName(const QString &name);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace exchange
