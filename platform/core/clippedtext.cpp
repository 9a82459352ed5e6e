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

} // namespace core
