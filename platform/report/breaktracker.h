#pragma once
// Tells where the groups of a report break: compares each row's break fields
// with the previous row's. A procedure that must act when a group starts (reset
// its own counters, read the owner's row) overrides onBreakStart.

#include "platform/report/reportdefinition.h"
#include "platform/report/row.h"

namespace report {

class BreakTracker
{
public:
    virtual ~BreakTracker() = default;

    void reset(const QList<Group> &groups);
    // The outermost group level whose key changed with `row` (0 for the first
    // row), or -1 when the row continues every group. Remembers the row's keys.
    int observe(const Row &row);

    // OnBreakStart: a new group of `group` begins with `row`, before its header.
    virtual void onBreakStart(const Group &group, const Row &row);

private:
    QList<Group> m_groups;
    QList<QVariantList> m_keys;
    bool m_first = true;
};

} // namespace report
