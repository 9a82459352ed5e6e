#pragma once
// Texts held in fixed-width record fields. A STRING(n) field always holds n
// characters, blank-padded; a CSTRING(n) holds at most n-1 (its last place was
// the terminating zero). Lengths count characters, never bytes, so a Serbian
// letter takes one place like any other.

#include <QtCore/QString>

namespace core {

// The number of characters of `text` (a character outside the Basic
// Multilingual Plane, two UTF-16 units, counts once).
qsizetype characterCount(const QString &text);

// The first `maxChars` characters of `text` (all of it when shorter); never
// splits a character in two.
QString truncated(const QString &text, qsizetype maxChars);

// The text as a STRING(size) field holds it: cut to `size` characters and
// padded with blanks to exactly `size`.
QString fixedString(const QString &text, qsizetype size);

// The text as a CSTRING(size) field holds it: at most size-1 characters, no
// padding added.
QString cString(const QString &text, qsizetype size);

// Pads `text` with blanks on the right (or left, with `alignRight`) to
// `width` characters; a longer text is cut to `width`.
QString padded(const QString &text, qsizetype width, bool alignRight = false);

} // namespace core
