#pragma once
// What a program's request line is written with: the SQL of a text or number
// that may be NULL, a number aligned in a fixed width, and the line's columns
// in the line table's order, the named ones as declared and the rest taken
// from the animal register's same-named columns.

#include "requestprofile.h"

namespace data {
class Dialect;
struct TableDef;
} // namespace data

namespace common::requests {

// "COALESCE(e, '')" and "COALESCE(e, 0)".
QString textOrBlank(const QString &expression);
QString numberOrZero(const QString &expression);

// The text right-aligned (blanks before it) or left-aligned (blanks after it)
// in `width` characters.
QString rightAligned(const data::Dialect &dialect, const QString &text, int width);
QString leftAligned(const data::Dialect &dialect, const QString &text, int width);

// Every column of `lines` in its order: a named one as `named` declares it; one
// the animal register `animals` has too from that column under `animalAlias`,
// refreshed with the line; the others are left out of the fill.
QList<LineColumn> lineColumnsInOrder(const QList<LineColumn> &named, const data::TableDef &lines,
                                     const data::TableDef &animals, const QString &animalAlias);

} // namespace common::requests
