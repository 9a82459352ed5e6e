/*
 * Reaches the fields of a table's row buffer by name, for code that has no record type of its own
 * for the table. The constructor has the table work out each field's address once, and the
 * accessors look up the name's index, check the type and use that address. An unknown name or a
 * wrong type ends the program through qFatal. FlockNamedRow only points at a buffer, while
 * FlockNamedBuffer owns one.
 */
#include "flocknamedrow.h"

#include "platform/data/tabledef.h"

#include <QtCore/QtGlobal>

namespace flock {

// The table and the buffer must outlive this object. With a null buffer no addresses are taken, so
// only field() and key() may then be called.
FlockNamedRow::FlockNamedRow(const data::TableDef &table, void *buffer)
    : m_table(&table), m_buffer(buffer)
{
    if (buffer) {
        m_addresses.resize(size_t(table.fieldCount));
        table.bindBuffer(buffer, m_addresses.data());
    }
}

int FlockNamedRow::field(const char *name) const
{
    const int i = m_table->fieldIndex(name);
    if (i < 0)
        qFatal("The table %s has no field %s", m_table->label, name);
    return i;
}

int FlockNamedRow::key(const char *name) const
{
    const int i = m_table->keyIndex(name);
    if (i < 0)
        qFatal("The table %s has no key %s", m_table->label, name);
    return i;
}

// The reference leads into the buffer itself: assigning to it changes the row, and it must not be
// kept longer than the buffer.
QString &FlockNamedRow::text(const char *name) const
{
    const int i = field(name);
    const data::FieldType t = m_table->fields[i].type;
    if (t != data::FieldType::String && t != data::FieldType::CString && t != data::FieldType::PString
        && t != data::FieldType::Memo)
        qFatal("The field %s of %s is no text", name, m_table->label);
    return *static_cast<QString *>(m_addresses[size_t(i)]);
}

double &FlockNamedRow::real(const char *name) const
{
    const int i = field(name);
    if (m_table->fields[i].type != data::FieldType::Real)
        qFatal("The field %s of %s is no real number", name, m_table->label);
    return *static_cast<double *>(m_addresses[size_t(i)]);
}

// The wide return type holds every case, including a ULong above 2147483647, which a qint32 could
// not.
qint64 FlockNamedRow::number(const char *name) const
{
    const int i = field(name);
    const void *a = m_addresses[size_t(i)];
    switch (m_table->fields[i].type) {
    case data::FieldType::Byte: return *static_cast<const quint8 *>(a);
    case data::FieldType::Short: return *static_cast<const qint16 *>(a);
    case data::FieldType::UShort: return *static_cast<const quint16 *>(a);
    case data::FieldType::Long:
    case data::FieldType::Date:
    case data::FieldType::Time: return *static_cast<const qint32 *>(a);
    case data::FieldType::ULong: return *static_cast<const quint32 *>(a);
    default: qFatal("The field %s of %s is no whole number", name, m_table->label);
    }
}

// The value is cut to the field's width without a check, so 300 put into a Byte field is stored as
// 44. The caller must keep it in range.
void FlockNamedRow::setNumber(const char *name, qint64 value) const
{
    const int i = field(name);
    void *a = m_addresses[size_t(i)];
    switch (m_table->fields[i].type) {
    case data::FieldType::Byte: *static_cast<quint8 *>(a) = quint8(value); break;
    case data::FieldType::Short: *static_cast<qint16 *>(a) = qint16(value); break;
    case data::FieldType::UShort: *static_cast<quint16 *>(a) = quint16(value); break;
    case data::FieldType::Long:
    case data::FieldType::Date:
    case data::FieldType::Time: *static_cast<qint32 *>(a) = qint32(value); break;
    case data::FieldType::ULong: *static_cast<quint32 *>(a) = quint32(value); break;
    default: qFatal("The field %s of %s is no whole number", name, m_table->label);
    }
}

// Copies a newly created buffer over this one and lets it go at the end of the call. The row's own
// buffer stays in place, so the addresses taken by the constructor remain good.
void FlockNamedRow::clear() const
{
    FlockNamedBuffer fresh(*m_table);
    copyFrom(fresh.buffer());
}

// `other` must be a buffer of the same table; as a void pointer it gets no check from the
// compiler.
void FlockNamedRow::copyFrom(const void *other) const
{
    m_table->copyBuffer(m_buffer, other);
}

FlockNamedBuffer::FlockNamedBuffer(const data::TableDef &table) : m_table(&table), m_buffer(table.createBuffer()) {}

// The table that created the buffer also destroys it, so the definition has to live at least as
// long as this object.
FlockNamedBuffer::~FlockNamedBuffer()
{
    m_table->destroyBuffer(m_buffer);
}

} // namespace flock
