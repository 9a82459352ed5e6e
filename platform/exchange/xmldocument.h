#pragma once
// An XML export written line by line in the fixed layout every export of the
// system uses: declaration with " ?>", the root on its own line, comments and
// elements each on their own line indented one blank per level, an element's
// text alone on the line after its start tag, empty elements as "<name/>", CR LF
// line ends, the text in the document's code page (windows-1250 by default).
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

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <memory>

namespace exchange {

class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument &) = delete;
    XmlDocument &operator=(const XmlDocument &) = delete;

    // Creates the file empty now (an existing one is replaced). False, with
    // errorMessage(), when it cannot be created; the document can still be
    // built, and close() then writes nothing.
    bool open(const QString &path);

    // The declaration's version ("1.0") and encoding ("windows-1250",
    // "windows-1251" or "UTF-8"); without an encoding the declaration names
    // none and the text is written in code page 1250.
    void setVersion(const QString &version);
    void setEncoding(const QString &encoding);
    void setRoot(const QString &name);

    // A comment at the top level, below the root.
    void addComment(const QString &text);
    // A record element at the top level, with an empty value.
    void addRecord(const QString &name, const QString &value = QString());
    // A child element of the most recently added element named `parent`
    // (names compared without regard to case). False, and nothing added, when
    // no such element exists.
    bool addField(const QString &parent, const QString &name, const QString &value);
    // An attribute of the most recently added element named `element`.
    bool addAttribute(const QString &element, const QString &name, const QString &value);

    // True when nothing has been added yet.
    bool isEmpty() const;
    // The file's bytes as close() writes them (empty when nothing was added).
    QByteArray toBytes() const;
    // Writes the file and forgets the document. Nothing is written when no item
    // was added (the file stays empty). False, with errorMessage(), when the
    // file cannot be opened for writing.
    bool close();

    // The message for the caption "Target OpenFile":
    // "ERROR:(<code>) <system text>\nCan't create target file <path>".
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
