#pragma once
// The whole numbers each whole-number field type holds: the one table of
// these ranges, which the buffers, the filters and the form entries all check
// against.

#include "platform/data/tabledef.h"

#include <cstdint>
#include <optional>

namespace data {

// The smallest and largest whole number a field's type holds.
struct WholeRange
{
    std::int64_t lowest;
    std::int64_t highest;
};

// The range of a BYTE, SHORT, USHORT, LONG or ULONG field (a LONG's as
// stored, day numbers and clock values too); none for any other type.
constexpr std::optional<WholeRange> wholeRangeOf(FieldType type)
{
    switch (type) {
    case FieldType::Byte: return WholeRange{0, 255};
    case FieldType::Short: return WholeRange{-32768, 32767};
    case FieldType::UShort: return WholeRange{0, 65535};
    case FieldType::Long: return WholeRange{INT32_MIN, INT32_MAX};
    case FieldType::ULong: return WholeRange{0, UINT32_MAX};
    default: return std::nullopt;
    }
}

} // namespace data
