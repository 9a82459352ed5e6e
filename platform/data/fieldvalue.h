#pragma once
// Moving one field between a record buffer and a bound SQL value: texts
// right-trimmed and cut to their declared length, day numbers to SQL dates,
// clock values to SQL times, NULL read as 0 or blank.

#include "boundvalue.h"
#include "error.h"
#include "tabledef.h"

#include <QtCore/QStringView>
#include <QtCore/QVariant>

namespace data {

class SqlQuery;

// One field of a record buffer of `table` (a generated record, `&animal`), by
// its index (`GRLA::F::DATUMLO`): numbers as numbers, DECIMAL as its text,
// dates and times as day numbers and clock values, texts right-trimmed.
QVariant fieldValue(const TableDef &table, const void *buffer, int field);
// Stores a value as the database gives it (a QDate or a day number into a
// date field, a number, a text cut to the field's length) into the field. A
// value the field cannot hold (a number past its range or with a fraction in
// a whole-number field, a text that is no number in a number field) is
// refused with ValueOutOfRange and a message naming the field; the field
// keeps its value then.
[[nodiscard]] Result setFieldValue(const TableDef &table, void *buffer, int field, const QVariant &value);

namespace Internal {

// The value to bind for the field at `address`.
QVariant toSql(const FieldDef &field, const void *address);
// toSql() of a text field (a String, CString, PString or Memo: isTextField),
// as the text itself.
QString textOf(const FieldDef &field, const void *address);
bool isTextField(const FieldDef &field);
// Binds that value as the `index`-th value of `query`, straight from the
// buffer: a text's UTF-8 written from the field itself, cut and trimmed in
// place, a number as it is; no QVariant is made for texts and numbers.
void bindField(SqlQuery &query, int index, const FieldDef &field, const void *address);
// The text bindField() binds for a text field, as toSql() makes it: cut to
// the field's length, trailing blanks and NULs off (a view of the field's
// own text).
inline QStringView textToBind(QStringView text, qsizetype maxChars)
{
    if (maxChars > 0 && text.size() > maxChars)
        text = text.left(maxChars);
    qsizetype n = text.size();
    while (n > 0 && (text[n - 1] == u' ' || text[n - 1] == QChar(0)))
        --n;
    return text.left(n);
}
inline QStringView textToBind(const FieldDef &field, const void *address)
{
    return textToBind(*static_cast<const QString *>(address), field.maxChars);
}
// Whether `value` fits the field: whole numbers within the type's range (a
// fraction is refused, never rounded or cut), DECIMAL
// within its precision, dates (and day numbers) up to 31.12.9999, texts
// without the character NUL (cut to their length when stored). A NULL value
// always fits. Refused with ValueOutOfRange and a message naming the field.
Result checkValue(const FieldDef &field, const QVariant &value);
// checkValue() of a value at hand, without a QVariant made where it is a
// text for a text field, a whole number or a real for a number field.
Result checkBound(const FieldDef &field, const BoundValue &value);
// Whether the buffer's value at `address` can be stored in the field's column
// (DECIMAL precision, dates up to 31.12.9999, texts without NUL).
Result checkBuffer(const FieldDef &field, const void *address);
// Copies the field's value at `from` to `to` (both buffers of its table).
void copyField(const FieldDef &field, void *to, const void *from);
// Whether checkBuffer() passes the value, without making its answer (every
// field of every row written is checked).
bool bufferFits(const FieldDef &field, const void *address);
// The day number of 31.12.9999, the last day a date or a day number holds.
qint32 lastDayNumber();
// Stores a value read from the database into the field at `address`. A
// number its whole-number field cannot hold (written there by other SQL) is
// refused as checkValue() refuses it and the field is set to 0, never to a
// wrapped or rounded value.
Result fromSql(const FieldDef &field, void *address, const QVariant &value);
// setFieldValue() for the field at `address` (a manager's or caller's address
// of a buffer's field, found once).
[[nodiscard]] Result setValue(const FieldDef &field, void *address, const QVariant &value);
// setValue() of a text, a real and a whole number, without a QVariant where
// the field is of the value's kind.
[[nodiscard]] Result setText(const FieldDef &field, void *address, const QString &text);
[[nodiscard]] Result setReal(const FieldDef &field, void *address, double value);
[[nodiscard]] Result setWhole(const FieldDef &field, void *address, qint64 value);
// fromSql() of the current row's `column` of `query`, read without a QVariant
// where the engine allows (SQLite: numbers and texts as it gave them).
Result readColumn(const SqlQuery &query, int column, const FieldDef &field, void *address);
// True when the field at `address` is blank (0 or an empty text).
bool isBlank(const FieldDef &field, const void *address);
// Clears the field (0 or an empty text).
void clear(const FieldDef &field, void *address);
// The value as a comparable QVariant of the buffer (for tests and lookups).
QVariant bufferValue(const FieldDef &field, const void *address);

} // namespace Internal
} // namespace data
