/*
 * Orders two dotted versions part by part, numerically where both parts are numbers, so 3.1.29
 * comes before 3.1.100.
 */
#include "versionnumber.h"

#include <QtCore/QStringList>

namespace common {

int compareVersions(const QString &a, const QString &b)
{
    const QStringList left = a.trimmed().split(u'.');
    const QStringList right = b.trimmed().split(u'.');
    const qsizetype count = qMax(left.size(), right.size());
    for (qsizetype i = 0; i < count; ++i) {
        // A missing part counts as 0, so 3.1 equals 3.1.0.
        const QString l = i < left.size() ? left.at(i).trimmed() : QStringLiteral("0");
        const QString r = i < right.size() ? right.at(i).trimmed() : QStringLiteral("0");
        bool lNumber = false, rNumber = false;
        const qulonglong ln = (l.isEmpty() ? QStringLiteral("0") : l).toULongLong(&lNumber);
        const qulonglong rn = (r.isEmpty() ? QStringLiteral("0") : r).toULongLong(&rNumber);
        if (lNumber && rNumber) {
            if (ln != rn)
                return ln < rn ? -1 : 1;
            continue;
        }
        // A number sorts before a part with letters: 29 before 29A, and also 30 before 29A.
        if (lNumber != rNumber)
            return lNumber ? -1 : 1;
        const int text = QString::compare(l, r, Qt::CaseInsensitive);
        if (text != 0)
            return text < 0 ? -1 : 1;
    }
    return 0;
}

} // namespace common
