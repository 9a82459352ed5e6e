/*
 * Turns a text into a usable file name in a fixed order: characters replaced, ends trimmed, a
 * reserved name prefixed, and the length cut last, so that an added '_' counts towards the limit.
 * The path form puts the finished name through the same cut again, now measured together with its
 * folder. The two cuts differ only in the test handed to cutStem(): UTF-8 bytes for the name,
 * UTF-16 units for the path.
 */
#include "platform/report/safefilename.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

namespace report {
namespace {

// Cuts the stem (the part before the extension) until `fits` holds.
QString cutStem(const QString &name, const std::function<bool(const QString &)> &fits)
{
    if (fits(name))
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // An extension is the last dot and at most nine characters after it; a leading dot starts
    // none, so ".profile" is all stem.
    const QString ext = dot > 0 && name.size() - dot <= 10 ? name.mid(dot) : QString();
    QString stem = name.left(name.size() - ext.size());
    // A surrogate pair goes as a whole, since half of one is no character.
    while (!stem.isEmpty() && !fits(stem + ext))
        stem.chop(stem.size() >= 2 && stem.at(stem.size() - 1).isLowSurrogate() ? 2 : 1);
    while (stem.endsWith(QLatin1Char(' ')) || stem.endsWith(QLatin1Char('.')))
        stem.chop(1);
    return stem + ext;
}

} // namespace

QString safeFileName(const QString &name)
{
    QString out;
    out.reserve(name.size());
    for (const QChar c : name) {
        if (c.unicode() < 32 || c.unicode() == 127 || QStringLiteral("<>:\"/\\|?*").contains(c))
            out += QLatin1Char('_');
        else
            out += c;
    }
    while (out.endsWith(QLatin1Char(' ')) || out.endsWith(QLatin1Char('.')))
        out.chop(1);
    while (out.startsWith(QLatin1Char(' ')))
        out.remove(0, 1);
    if (out.isEmpty())
        out = QStringLiteral("_");
    static const QRegularExpression reserved(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])(\\..*)?$"),
                                             QRegularExpression::CaseInsensitiveOption);
    if (reserved.match(out).hasMatch())
        out.prepend(QLatin1Char('_'));
    return cutStem(out, [](const QString &n) { return n.toUtf8().size() <= 255; });
}

QString safeFilePath(const QString &folder, const QString &name, int maxPathLength)
{
    const QString dir = folder.isEmpty() || folder.endsWith(QLatin1Char('/')) || folder.endsWith(QLatin1Char('\\'))
                            ? folder
                            : folder + QLatin1Char('/');
    const QString file = cutStem(safeFileName(name), [&](const QString &n) {
        return dir.size() + n.size() <= maxPathLength;
    });
    return dir + file;
}

} // namespace report
