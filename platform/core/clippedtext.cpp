/*
 * Trims field texts and joins the non-empty parts of a line.
 */
#include "clippedtext.h"

namespace core {

QString clipped(const QString &text)
{
    qsizetype n = text.size();
    while (n > 0 && text.at(n - 1).isSpace())
        --n;
    return n == text.size() ? text : text.left(n);
}

QString clipped(const QVariant &value)
{
    return clipped(value.toString());
}

QString joinedPresent(const QStringList &parts, const QStringList &separators)
{
    QString out;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty())
            continue;
        // The separator goes by position: with "a", "", "c" the "c" follows separators[1]; a
        // missing separator adds nothing.
        if (!out.isEmpty())
            out += separators.value(i - 1);
        out += parts[i];
    }
    return out;
}

} // namespace core
