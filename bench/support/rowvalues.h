// The plain values a strict side reads a row into: none for NULL, a whole
// number, a real, or a text's UTF-8 bytes; a row is its values in column
// order. The sqlite3 C API side (capi.h) and the libpq side (libpq.h) read
// into the same kind of rows, kept from one run to the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace benchsupport {

using CValue = std::variant<std::monostate, std::int64_t, double, std::string>;
using CRow = std::vector<CValue>;

// `text` into `v`, written over the text buffer `v` already holds.
inline void assignText(CValue &v, std::string_view text)
{
    if (auto *t = std::get_if<std::string>(&v))
        t->assign(text);
    else
        v = std::string(text);
}

} // namespace benchsupport
