#pragma once
// Old record layouts made from the new tables' fields: a program whose old
// files kept its tables' fields in their order lists the files and, for each,
// the fields it builds from the table (the ones the old file did not keep
// left out, others of another type); the set keeps the fields and layouts
// for as long as it lives.

#include "common/schema/oldfiles.h"

#include <QtCore/QList>

#include <deque>
#include <vector>

namespace data {
struct FieldDef;
}

namespace common {

// How the old files kept a text column of n characters with its end zero
// (CSTRING): as the column (n bytes, zero-ended), or blank-padded to the n - 1
// characters it holds.
enum class OldTexts { AsColumns, BlankPadded };

// The old field of a column the old file keeps as it is (day numbers as LONG).
OldField oldFieldAsColumn(const data::FieldDef &field, OldTexts texts);

class OldLayoutSet
{
public:
    // A layout of `fields`; a record size of 0 is the fields' bytes (memos aside).
    void add(const char *prefix, const char *file, const char *table, std::vector<OldField> fields,
             const char *notCarried = "", int recordSize = 0);
    // The layouts in the order added.
    const QList<const OldFileLayout *> &order() const { return m_order; }

private:
    std::deque<std::vector<OldField>> m_fields;
    std::deque<OldFileLayout> m_layouts;
    QList<const OldFileLayout *> m_order;
};

} // namespace common
