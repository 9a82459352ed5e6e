/*
 * Turns table columns into old-file fields and gathers them into layouts that point at field lists
 * held by the same set.
 */
#include "oldlayouts.h"

#include "platform/data/tabledef.h"

namespace common {

OldField oldFieldAsColumn(const data::FieldDef &f, OldTexts texts)
{
    switch (f.type) {
    case data::FieldType::Byte: return {f.name, OldType::Byte, 1};
    case data::FieldType::Short: return {f.name, OldType::Short, 2};
    case data::FieldType::UShort: return {f.name, OldType::UShort, 2};
    case data::FieldType::Long:
    case data::FieldType::Date: return {f.name, OldType::Long, 4};
    case data::FieldType::ULong: return {f.name, OldType::ULong, 4};
    case data::FieldType::Real: return {f.name, OldType::Real, 8};
    case data::FieldType::String: return {f.name, OldType::String, int(f.size)};
    case data::FieldType::Memo: return {f.name, OldType::Memo, int(f.size)};
    default:
        // Types not listed above are kept as text: with size 21 and maxChars 20, a CString of 21
        // bytes or a String of 20.
        return texts == OldTexts::AsColumns ? OldField{f.name, OldType::CString, int(f.size)}
                                            : OldField{f.name, OldType::String, int(f.maxChars)};
    }
}

void OldLayoutSet::add(const char *prefix, const char *file, const char *table, std::vector<OldField> fields,
                       const char *notCarried, int recordSize)
{
    // Memos add nothing: a Long, a String of 20 and a Memo give 24.
    if (recordSize == 0)
        for (const OldField &f : fields)
            recordSize += f.type == OldType::Memo ? 0 : f.size;
    // Growing a deque at its end never moves its elements, so kept.data() and the pointers in
    // m_order survive later calls.
    const std::vector<OldField> &kept = m_fields.emplace_back(std::move(fields));
    m_layouts.push_back({prefix, file, recordSize, table, kept.data(), int(kept.size()), notCarried});
    m_order << &m_layouts.back();
}

} // namespace common
