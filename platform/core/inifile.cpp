#include "platform/core/inifile.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>
#include <QtCore/QStringDecoder>
#include <QtCore/QStringEncoder>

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
    QString name;     // section name or key, trimmed
    QString value;    // for an entry: the value as a program reads it
};

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What GetPrivateProfileString-style readers return: the text after '=',
// blanks removed on both sides, one pair of enclosing quotes removed.
QString readValue(QStringView raw)
{
    QStringView v = raw.trimmed();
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
        const qsizetype close = t.indexOf(u']');
        line.kind = Line::Section;
        line.name = (close < 0 ? t.mid(1) : t.mid(1, close - 1)).trimmed().toString();
        return line;
    }
    const qsizetype eq = t.indexOf(u'=');
    if (eq <= 0)
        return line;
    line.kind = Line::Entry;
    line.name = t.left(eq).trimmed().toString();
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

    // Index of the header of `section`, -1 when missing. Keys before the
    // first header belong to no section and are never found.
    qsizetype findSection(const QString &section) const
    {
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].kind == Line::Section && sameName(lines[i].name, section))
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
        const qsizetype end = sectionEnd(header);
        for (qsizetype i = header + 1; i < end; ++i) {
            if (lines[i].kind == Line::Entry && sameName(lines[i].name, key))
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

bool IniFile::load()
{
    QFile file(d->path);
    if (!file.exists()) {
        d->lines.clear();
        d->bom = Bom::None;
        return true;
    }
    if (!file.open(QIODevice::ReadOnly))
        return false;
    fromBytes(file.readAll());
    return true;
}

bool IniFile::save() const
{
    if (d->path.isEmpty())
        return false;
    const QFileInfo info(d->path);
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    QSaveFile file(d->path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(toBytes());
    return file.commit();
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
        line.text = line.name + u'=' + value;
        line.value = readValue(value);
        return;
    }
    const Line entry = parseLine(k + u'=' + value);
    qsizetype header = d->findSection(section);
    if (header < 0) {
        d->lines.push_back(parseLine(u'[' + section.trimmed() + u']'));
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
