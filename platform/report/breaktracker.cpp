/*
 * Rows go one by one through observe(), which checks their group keys against the remembered ones,
 * outermost group first. Call reset() before the first row.
 */
#include "platform/report/breaktracker.h"

namespace report {

void BreakTracker::reset(const QList<Group> &groups)
{
    m_groups = groups;
    m_keys.clear();
    m_first = true;
}

int BreakTracker::observe(const Row &row)
{
    QList<QVariantList> keys;
    for (const Group &g : m_groups) {
        QVariantList k;
        for (const QString &f : g.fields)
            k.append(row.value(f));
        keys.append(k);
    }
    int level = -1;
    if (m_first) {
        level = m_groups.isEmpty() ? -1 : 0;
        m_first = false;
    } else {
        // The outermost change wins: keys (A, 1) followed by (B, 1) give level 0.
        for (int i = 0; i < keys.size(); ++i) {
            if (keys.at(i) != m_keys.at(i)) {
                level = i;
                break;
            }
        }
    }
    m_keys = keys;
    return level;
}

void BreakTracker::onBreakStart(const Group &, const Row &) {}

} // namespace report
