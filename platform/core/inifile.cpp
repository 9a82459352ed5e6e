#include "platform/core/inifile.h"

#include "platform/core/atomicfile.h"
#include "platform/core/dataroot.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

#include <optional>
#include <vector>

namespace core {

namespace {

enum class Bom { None, Utf8, Utf16Le };

// One line of the file as read. Only section headers and key=value lines are
// understood; every other line (comments, blanks, text without '=') is kept
// as it was and written back unchanged.
struct Line
{
    enum Kind { Other, Section, Entry };
    Kind kind = Other;
    QString text;     // the line as it stands in the file
    QString name;     // section name or key as a program reads it
    QString rawName;  // for an entry: the key as it is spelled in the file
    QString value;    // for an entry: the value as a program reads it
};

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A name or value that an INI line cannot hold as it is (a line break or any
// other control character, a character the file's code page lacks, a text
// that the reader would take for something else) is written escaped: a
// backslash and a quote, the text with \\, \", \r, \n, \t and \uXXXX (one per
// UTF-16 unit) inside, and a closing quote (Name1=\"Krave\r\nmuzne").
// Other programs' files hardly ever hold a value that begins with a backslash
// and a quote and ends in a quote; one that is not a valid escape is read as
// Windows reads it.
constexpr QStringView kEscapeStart = u"\\\"";

bool isControl(char16_t c)
{
    return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F);
}

QString escapedText(QStringView text, CodePage codePage, bool unicodeFile)
{
    QString out = kEscapeStart.toString();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        switch (c.unicode()) {
        case u'\\': out += u"\\\\"; continue;
        case u'"': out += u"\\\""; continue;
        case u'\r': out += u"\\r"; continue;
        case u'\n': out += u"\\n"; continue;
        case u'\t': out += u"\\t"; continue;
        default: break;
        }
        bool plain = !isControl(c.unicode()) && !c.isSurrogate();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            // A character outside the Basic Multilingual Plane: both halves
            // plain in a Unicode file, both escaped otherwise.
            if (unicodeFile) {
                out += c;
                out += text[++i];
                continue;
            }
        }
        if (plain && !unicodeFile)
            plain = canEncode(QString(c), codePage);
        if (plain)
            out += c;
        else
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    }
    out += u'"';
    return out;
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads an escaped text starting at `from` (at its opening \"); returns the
// index one past its closing quote, or -1 when the text there is not one.
qsizetype readEscaped(QStringView text, qsizetype from, QString *out)
{
    if (!text.mid(from).startsWith(kEscapeStart))
        return -1;
    out->clear();
    for (qsizetype i = from + kEscapeStart.size(); i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            return i + 1;
        if (c != u'\\') {
            out->append(c);
            continue;
        }
        if (++i >= text.size())
            return -1;
        switch (text[i].unicode()) {
        case u'\\': out->append(u'\\'); break;
        case u'"': out->append(u'"'); break;
        case u'r': out->append(u'\r'); break;
        case u'n': out->append(u'\n'); break;
        case u't': out->append(u'\t'); break;
        case u'u': {
            char16_t unit = 0;
            for (int k = 1; k <= 4; ++k) {
                const qsizetype at = i + k;
                const int digit = at < text.size() ? hexDigit(text[at]) : -1;
                if (digit < 0)
                    return -1;
                unit = char16_t(unit * 16 + digit);
            }
            out->append(QChar(unit));
            i += 4;
            break;
        }
        default:
            return -1;
        }
    }
    return -1;
}

// What GetPrivateProfileString-style readers return: the text after '=',
// blanks removed on both sides, one pair of enclosing quotes removed; an
// escaped value is read back as it was set.
QString readValue(QStringView raw)
{
    QStringView v = raw.trimmed();
    QString escaped;
    if (readEscaped(v, 0, &escaped) == v.size())
        return escaped;
    if (v.size() >= 2 && ((v.front() == u'"' && v.back() == u'"') || (v.front() == u'\'' && v.back() == u'\'')))
        v = v.mid(1, v.size() - 2);
    return v.toString();
}

Line parseLine(const QString &text)
{
    Line line;
    line.text = text;
    const QStringView t = QStringView(text).trimmed();
    if (t.isEmpty() || t.front() == u';')
        return line;
    if (t.front() == u'[') {
        line.kind = Line::Section;
        QString escaped;
        const qsizetype end = readEscaped(t, 1, &escaped);
        if (end > 0 && t.mid(end).trimmed().startsWith(u']')) {
            line.name = escaped.trimmed();   // names never hold edge blanks
            return line;
        }
        const qsizetype close = t.indexOf(u']');
        line.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed().toString();
        return line;
    }
    QString escaped;
    const qsizetype keyEnd = readEscaped(t, 0, &escaped);
    if (keyEnd > 0) {
        const QStringView rest = t.mid(keyEnd).trimmed();
        if (rest.startsWith(u'=')) {
            line.kind = Line::Entry;
            line.name = escaped.trimmed();
            line.rawName = t.left(keyEnd).toString();
            line.value = readValue(rest.mid(1));
            return line;
        }
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0)
        return line;
    line.kind = Line::Entry;
    line.name = t.left(eq).trimmed().toString();
    line.rawName = line.name;
    line.value = readValue(t.mid(eq + 1));
    return line;
}

} // namespace

struct IniFile::Private
{
    QString path;
    CodePage codePage;
    Bom bom = Bom::None;
    std::vector<Line> lines;
    std::optional<QByteArray> loaded;   // the bytes the last load() read; none for a missing file

    bool unicodeFile() const { return bom != Bom::None || codePage == CodePage::Utf8; }

    bool plainFits(QStringView text) const
    {
        if (text.startsWith(kEscapeStart))
            return false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (isControl(c.unicode()))
                return false;
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                ++i;
                continue;
            }
            if (c.isSurrogate())
                return false;
        }
        return unicodeFile() || canEncode(text.toString(), codePage);
    }

    QString escaped(QStringView text) const { return escapedText(text, codePage, unicodeFile()); }

    // A value as it is written after '=': as it is when it reads back the
    // same, in quotes when only its edge blanks or its own enclosing quotes
    // would be lost (as Windows reads them too), escaped otherwise.
    QString writtenValue(const QString &value) const
    {
        if (!plainFits(value))
            return escaped(value);
        if (readValue(value) != value)
            return u'"' + value + u'"';
        return value;
    }

    // A key (already trimmed) that a reader would take for a comment, a
    // section or a shorter key is escaped.
    QString writtenKey(const QString &key) const
    {
        if (!plainFits(key) || key.isEmpty() || key.contains(u'=') || key.startsWith(u'[')
            || key.startsWith(u';'))
            return escaped(key);
        return key;
    }

    QString writtenSection(const QString &section) const
    {
        if (!plainFits(section) || section.contains(u']'))
            return u'[' + escaped(section) + u']';
        return u'[' + section + u']';
    }

    // Index of the header of `section`, -1 when missing. Keys before the
    // first header belong to no section and are never found.
    qsizetype findSection(const QString &section) const
    {
        const QString name = section.trimmed();
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind == Line::Section && sameName(lines[i].name, name))
                return qsizetype(i);
        }
        return -1;
    }

    // One past the last line of the section whose header is at `header`.
    qsizetype sectionEnd(qsizetype header) const
    {
        qsizetype i = header + 1;
        while (i < qsizetype(lines.size()) && lines[i].kind != Line::Section)
            ++i;
        return i;
    }

    qsizetype findEntry(const QString &section, const QString &key) const
    {
        const qsizetype header = findSection(section);
        if (header < 0)
            return -1;
        const QString name = key.trimmed();
        const qsizetype end = sectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (lines[i].kind == Line::Entry && sameName(lines[i].name, name))
                return i;
        }
        return -1;
    }
};

IniFile::IniFile(const QString &path, CodePage codePage)
    : d(std::make_unique<Private>())
{
    d->path = path;
    d->codePage = codePage;
}

IniFile::~IniFile() = default;

QString IniFile::path() const
{
    return d->path;
}

CodePage IniFile::codePage() const
{
    return d->codePage;
}

bool IniFile::load(QString *message)
{
    // Opened first: whether the file is there is asked only when it cannot be.
    QFile file(d->path);
    const auto unread = [&] {
        if (!message)
            return false;
        const QFileInfo info(d->path);
        const QString cause = info.isDir() ? QStringLiteral("na tom mestu je folder. Uklonite ga ili preimenujte, "
                                                            "pa pokušajte ponovo.")
                              : !info.isReadable()
                                  ? QStringLiteral("nemate pravo čitanja te datoteke. Zatražite pravo čitanja.")
                                  : QStringLiteral("čitanje nije uspelo.");
        *message = QStringLiteral("Datoteka %1 nije pročitana: %2").arg(QDir::toNativeSeparators(d->path), cause);
        if (const QString system = file.errorString(); !system.isEmpty())
            *message += QStringLiteral("\n(%1)").arg(system);
        return false;
    };
    if (!file.open(QIODevice::ReadOnly)) {
        if (QFileInfo::exists(d->path))
            return unread();
        d->lines.clear();
        d->bom = Bom::None;
        d->loaded.reset();
        return true;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unread();
    d->loaded = std::move(bytes);
    fromBytes(*d->loaded);
    return true;
}

bool IniFile::holdsWhatWasLoaded() const
{
    return d->loaded && toBytes() == *d->loaded;
}

bool IniFile::save(QString *message) const
{
    if (d->path.isEmpty())
        return false;
    const QFileInfo info(d->path);
    if (!DataRoot::makeFolder(info.absolutePath())) {
        if (message)
            *message = writeFailureMessage(d->path, WriteFailure::FolderMissing, QString());
        return false;
    }
    const QByteArray bytes = toBytes();
    // A file that already holds this content is left as it is: a program
    // saves its settings at every start, and a rewrite would sync the disk
    // for nothing.
    if (info.exists() && info.size() == bytes.size()) {
        QFile current(d->path);
        if (current.open(QIODevice::ReadOnly) && current.readAll() == bytes)
            return true;
    }
    // A new file is made readable by its owner alone before anything is
    // written to it (INI files may name servers and logins); the whole-file
    // write then gives the file it writes the permissions of the file it
    // replaces.
    const bool existed = info.exists();
    if (!existed) {
        QFile created(d->path);
        if (created.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                         QFileDevice::ReadOwner | QFileDevice::WriteOwner))
            created.close();
    }
    // Whole or not at all: a full disk leaves the earlier settings as they
    // were, and no empty file where there was none (nor a message of an
    // earlier file kept, told once the file made for the write is gone).
    AtomicFile file(d->path);
    if (file.open() && file.write(bytes) == bytes.size() && file.commit())
        return true;
    file.cancelWriting();
    if (!existed)
        QFile::remove(d->path);
    if (message)
        *message = file.message();
    return false;
}

namespace {

constexpr QFileDevice::Permissions kOwnerReadWrite = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Read from the file's status alone (no check of the running user's access).
bool openToOthers(const QFileInfo &info)
{
    for (const QFileDevice::Permission p :
         {QFileDevice::ExeOwner, QFileDevice::ReadGroup, QFileDevice::WriteGroup, QFileDevice::ExeGroup,
          QFileDevice::ReadOther, QFileDevice::WriteOther, QFileDevice::ExeOther}) {
        if (info.permission(p))
            return true;
    }
    return false;
}

} // namespace

bool IniFile::isOpenToOthers(const QString &path)
{
    return openToOthers(QFileInfo(path));
}

bool IniFile::restrictToOwner(const QString &path)
{
    const QFileInfo info(path);
    if (info.permission(kOwnerReadWrite) && !openToOthers(info))
        return true;
    if (!info.isFile())
        return true;
    return QFile::setPermissions(path, kOwnerReadWrite);
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return d->findEntry(section, key) >= 0;
}

QString IniFile::value(const QString &section, const QString &key, const QString &defaultValue) const
{
    const qsizetype i = d->findEntry(section, key);
    return i < 0 ? defaultValue : d->lines[i].value;
}

int IniFile::intValue(const QString &section, const QString &key, int defaultValue) const
{
    const qsizetype i = d->findEntry(section, key);
    if (i < 0)
        return defaultValue;
    const QString &v = d->lines[i].value;
    qsizetype p = 0;
    bool negative = false;
    if (p < v.size() && (v[p] == u'-' || v[p] == u'+'))
        negative = v[p++] == u'-';
    const qsizetype digitsFrom = p;
    qint64 n = 0;
    while (p < v.size() && v[p] >= u'0' && v[p] <= u'9' && n < 0x100000000LL)
        n = n * 10 + (v[p++].unicode() - u'0');
    if (p == digitsFrom)
        return defaultValue;
    return int(negative ? -n : n);
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const QString k = key.trimmed();
    const qsizetype i = d->findEntry(section, k);
    if (i >= 0) {
        Line &line = d->lines[i];
        line.text = line.rawName + u'=' + d->writtenValue(value);
        line.value = value;
        return;
    }
    const Line entry = parseLine(d->writtenKey(k) + u'=' + d->writtenValue(value));
    qsizetype header = d->findSection(section);
    if (header < 0) {
        d->lines.push_back(parseLine(d->writtenSection(section.trimmed())));
        d->lines.push_back(entry);
        return;
    }
    // After the section's last entry, so that blank lines and comments that
    // lead into the next section stay where they are.
    qsizetype at = header + 1;
    const qsizetype end = d->sectionEnd(header);
    for (qsizetype j = header + 1; j < end; ++j) {
        if (d->lines[j].kind == Line::Entry)
            at = j + 1;
    }
    d->lines.insert(d->lines.begin() + at, entry);
}

void IniFile::setValue(const QString &section, const QString &key, int value)
{
    setValue(section, key, QString::number(value));
}

void IniFile::remove(const QString &section, const QString &key)
{
    const qsizetype i = d->findEntry(section, key);
    if (i >= 0)
        d->lines.erase(d->lines.begin() + i);
}

void IniFile::removeSection(const QString &section)
{
    const qsizetype header = d->findSection(section);
    if (header >= 0)
        d->lines.erase(d->lines.begin() + header, d->lines.begin() + d->sectionEnd(header));
}

QStringList IniFile::sections() const
{
    QStringList out;
    for (const Line &line : d->lines) {
        if (line.kind != Line::Section)
            continue;
        const bool seen = std::any_of(out.cbegin(), out.cend(),
                                      [&](const QString &s) { return sameName(s, line.name); });
        if (!seen)
            out.append(line.name);
    }
    return out;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList out;
    const qsizetype header = d->findSection(section);
    if (header < 0)
        return out;
    const qsizetype end = d->sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &line = d->lines[i];
        if (line.kind != Line::Entry)
            continue;
        const bool seen = std::any_of(out.cbegin(), out.cend(),
                                      [&](const QString &s) { return sameName(s, line.name); });
        if (!seen)
            out.append(line.name);
    }
    return out;
}

QByteArray IniFile::toBytes() const
{
    QString text;
    for (const Line &line : d->lines) {
        text += line.text;
        text += QLatin1String("\r\n");
    }
    switch (d->bom) {
    case Bom::Utf8:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case Bom::Utf16Le: {
        QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
        return encoder.encode(text);
    }
    case Bom::None:
        break;
    }
    return encodeText(text, d->codePage);
}

void IniFile::fromBytes(const QByteArray &bytes)
{
    QString text;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        d->bom = Bom::Utf8;
        text = QString::fromUtf8(bytes.mid(3));
    } else if (bytes.startsWith("\xFF\xFE")) {
        d->bom = Bom::Utf16Le;
        QStringDecoder decoder(QStringConverter::Utf16LE);
        text = decoder.decode(bytes.mid(2));
    } else {
        d->bom = Bom::None;
        text = decodeText(bytes, d->codePage);
    }

    d->lines.clear();
    // Lines end in CRLF, LF or a lone CR; the text after the last line end,
    // when there is any, is one more line.
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        d->lines.push_back(parseLine(text.mid(start, i - start)));
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        d->lines.push_back(parseLine(text.mid(start)));
}

} // namespace core
