#pragma once
// Values between the database, the grid and the keyboard: what a stored value
// shows as, what a locator text stands for, and what an edited cell stores.

#include <QtCore/QVariant>

namespace core { class Picture; }
namespace data { struct FieldDef; }

namespace ui::Internal {

// A view's value as pictures take it: dates as QDate, decimals exact, texts
// without trailing blanks.
QVariant displayValue(const data::FieldDef &field, const QVariant &stored);
// A locator's text as a value of the field (through the column's picture for
// numbers and dates); invalid when it cannot be read.
QVariant locatorValue(const data::FieldDef &field, const core::Picture &picture, const QString &text);
// The filter-expression text of a "contains" locator: the rows whose field
// `label` (PREFIX:FIELD) holds `text`. A text holds it with Serbian letters
// folded; a whole number holds it in the text its column shows through
// `picture`, so "0008" finds 8 in a column of leading zeros.
QString containsCondition(const data::FieldDef &field, const QString &label, const core::Picture &picture,
                          const QString &text);
// An edited cell's text as the value to store in the field (as bound to
// SQL), read as a form's entry of the column's picture reads it. A text the
// entry would refuse (too long, a character the picture does not take, not
// read through the picture, a number wider than the picture shows or past
// what its column holds) gives an invalid value and, in `refusal`, the
// form's message naming the column `header`; empty when read.
QVariant editedValue(const data::FieldDef &field, const core::Picture &picture, const QString &header,
                     const QString &text, QString *refusal);

} // namespace ui::Internal
