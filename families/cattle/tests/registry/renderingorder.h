#pragma once
// The register prints' tests of both cattle programs check the order rows
// stand in by where their texts stand in the rendering.

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <algorithm>

namespace cattletest {

// The texts `items` in the order they first stand in `text`; one it lacks
// is "(missing ...)", first.
inline QStringList orderIn(const QString &text, const QStringList &items)
{
    QList<QPair<qsizetype, QString>> at;
    for (const QString &i : items)
        at.append({text.indexOf(i), i});
    std::sort(at.begin(), at.end());
    QStringList out;
    for (const auto &p : at)
        out << (p.first < 0 ? QStringLiteral("(missing %1)").arg(p.second) : p.second);
    return out;
}

} // namespace cattletest
