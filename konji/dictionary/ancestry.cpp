/*
 * Builds the ancestor paths once, on the first call, and derives column names from a path.
 */
#include "ancestry.h"

namespace rudiv {

const QStringList &ancestorPaths()
{
    static const QStringList paths = [] {
        QStringList all;
        // Starting from the empty path, the rounds add 2, 4, 8 and 16 paths, 30 in all.
        QStringList generation{QString()};
        for (int g = 0; g < 4; ++g) {
            QStringList next;
            for (const QString &child : generation)
                next << child + QLatin1Char('M') << child + QLatin1Char('O');
            all << next;
            generation = next;
        }
        return all;
    }();
    return paths;
}

QString ancestorColumn(const QString &path, AncestorColumn column)
{
    // Indexed by the enum's value, so both must keep one order.
    static const char *const suffixes[] = {"_IME", "_CIP", "_GOD", "_MESTO"};
    return path + QLatin1StringView(suffixes[int(column)]);
}

} // namespace rudiv
