#pragma once
// One field of a record buffer as a QVariant, for the form window: integers as
// qlonglong, REAL as double, DECIMAL as text, dates and times as day numbers
// and clock values (whatever the column type), texts right-trimmed.

#include "platform/data/error.h"

#include <QtCore/QVariant>

namespace data { struct TableDef; }

namespace ui::Internal {

QVariant readField(const data::TableDef &table, const void *buffer, int field);
// Stores `value` (any of the forms readField gives, a core::Decimal, a QDate)
// into the field; a value that does not fit the type gives 0 or blank.
void writeField(const data::TableDef &table, void *buffer, int field, const QVariant &value);
// `value` as the field would hold it (cut, trimmed, rounded, converted).
QVariant normalized(const data::TableDef &table, int field, const QVariant &value);
// Whether the field can hold `value` (a number within its type's range, a
// DECIMAL within its precision, a date up to 31.12.9999): refused with the
// platform's message naming the field, before anything is written.
data::Result checkValue(const data::TableDef &table, int field, const QVariant &value);
bool isTextField(const data::TableDef &table, int field);
bool isNumberField(const data::TableDef &table, int field);

} // namespace ui::Internal
