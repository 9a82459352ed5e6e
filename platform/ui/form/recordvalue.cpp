/*
 * Moves a single field between a record buffer and a QVariant, whatever the column's type. Both
 * directions find the field's memory through address(), then switch on the declared type:
 * readField evens out what bufferValue gives, and writeField turns the caller's value into
 * something fromSql can store. writeField reports no failure, so a caller that must refuse a bad
 * value asks checkValue first. normalized runs a write and a read on a scratch buffer.
 */
#include "recordvalue.h"

#include "platform/core/daynumber.h"
#include "platform/core/decimal.h"
#include "platform/data/fieldvalue.h"
#include "platform/data/tabledef.h"

#include <QtCore/QDate>
#include <QtCore/QTime>

#include <memory>
#include <vector>

namespace ui::Internal {

namespace {

// Has the table bind the whole buffer and picks one pointer, so field must lie within 0 to
// fieldCount - 1.
void *address(const data::TableDef &table, const void *buffer, int field)
{
    std::vector<void *> ptrs(size_t(table.fieldCount));
    table.bindBuffer(const_cast<void *>(buffer), ptrs.data());
    return ptrs[size_t(field)];
}

qint64 toInteger(const QVariant &v)
{
    if (v.metaType() == QMetaType::fromType<core::Decimal>())
        return v.value<core::Decimal>().toInteger();
    // Text goes through Decimal because QVariant's own conversion gives 0 for text with a
    // fraction, such as "12.50"; unparsable text also gives 0.
    if (v.typeId() == QMetaType::QString) {
        const core::Decimal d = core::Decimal::fromString(v.toString());
        return d.isValid() ? d.toInteger() : 0;
    }
    return v.toLongLong();
}

} // namespace

bool isTextField(const data::TableDef &table, int field)
{
    switch (table.fields[field].type) {
    case data::FieldType::String:
    case data::FieldType::CString:
    case data::FieldType::PString:
    case data::FieldType::Memo: return true;
    default: return false;
    }
}

bool isNumberField(const data::TableDef &table, int field)
{
    // Dates and times count as numbers here, matching the qlonglong that readField returns for
    // them.
    return !isTextField(table, field) && table.fields[field].type != data::FieldType::Blob;
}

QVariant readField(const data::TableDef &table, const void *buffer, int field)
{
    const data::FieldDef &f = table.fields[field];
    const QVariant v = data::Internal::bufferValue(f, address(table, buffer, field));
    switch (f.type) {
    case data::FieldType::Byte:
    case data::FieldType::Short:
    case data::FieldType::UShort:
    case data::FieldType::Long:
    case data::FieldType::ULong:
    case data::FieldType::Date:
    case data::FieldType::Time: return qlonglong(v.toLongLong());
    default: return v;
    }
}

void writeField(const data::TableDef &table, void *buffer, int field, const QVariant &value)
{
    const data::FieldDef &f = table.fields[field];
    void *a = address(table, buffer, field);
    QVariant v;
    switch (f.type) {
    case data::FieldType::Byte:
    case data::FieldType::Short:
    case data::FieldType::UShort:
    case data::FieldType::Long:
    case data::FieldType::ULong: v = qlonglong(toInteger(value)); break;
    case data::FieldType::Real:
        v = value.metaType() == QMetaType::fromType<core::Decimal>() ? value.value<core::Decimal>().toDouble()
                                                                     : value.toDouble();
        break;
    case data::FieldType::Decimal:
        // A Decimal is handed on as text, so its digits never pass through a binary double.
        v = value.metaType() == QMetaType::fromType<core::Decimal>() ? value.value<core::Decimal>().toString()
                                                                     : value.toString();
        break;
    case data::FieldType::Date: {
        // A QDate must skip toInteger, which would give 0 for it and leave the field blank.
        if (value.typeId() == QMetaType::QDate) {
            v = value;
            break;
        }
        const qint64 day = toInteger(value);
        // Day 0 or below becomes a null QVariant, the blank date; day 1 is the first one
        // converted.
        v = day > 0 ? QVariant(core::dateOf(qint32(day))) : QVariant();
        break;
    }
    case data::FieldType::Time: {
        if (value.typeId() == QMetaType::QTime) {
            v = value;
            break;
        }
        const qint64 clock = toInteger(value);
        v = clock > 0 ? QVariant(core::timeOf(qint32(clock))) : QVariant();
        break;
    }
    case data::FieldType::String:
    case data::FieldType::CString:
    case data::FieldType::PString:
    case data::FieldType::Memo: {
        QString s = value.metaType() == QMetaType::fromType<core::Decimal>() ? value.value<core::Decimal>().toString()
                                                                             : value.toString();
        // With maxChars 20, a text of 25 keeps its first 20; a maxChars of 0 sets no limit.
        if (f.maxChars > 0 && s.size() > f.maxChars)
            s.truncate(f.maxChars);
        v = s;
        break;
    }
    case data::FieldType::Blob: v = value.toByteArray(); break;
    }
    // Typed values come checked (checkValue); one the field cannot hold reads 0, never a wrapped number.
    (void)data::Internal::fromSql(f, a, v);
}

data::Result checkValue(const data::TableDef &table, int field, const QVariant &value)
{
    const data::FieldDef &f = table.fields[field];
    if (f.type == data::FieldType::Time || f.meaning == data::FieldMeaning::ClockValue)
        return {};
    // Zero or negative days pass because writeField stores them as blank. The QDate test comes
    // first, since toInteger gives 0 for a QDate and would let every one through unchecked.
    if (f.type == data::FieldType::Date && value.typeId() != QMetaType::QDate && toInteger(value) <= 0)
        return {};
    return data::Internal::checkValue(f, value);
}

QVariant normalized(const data::TableDef &table, int field, const QVariant &value)
{
    // The table's own destroyBuffer frees the scratch record on return, and the caller's record is
    // never touched.
    std::unique_ptr<void, void (*)(void *)> scratch(table.createBuffer(), table.destroyBuffer);
    writeField(table, scratch.get(), field, value);
    return readField(table, scratch.get(), field);
}

} // namespace ui::Internal
