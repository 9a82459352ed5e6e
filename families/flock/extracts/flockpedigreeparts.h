#pragma once
// What the compiled pedigree order windows share (flockpedigreeorders.h): a
// record buffer read and written by the field names of the flock's shared
// layout, and the entries of the windows the registration names.

#include "flockpedigreeorders.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

namespace flock::extracts::flockpedigree {

// A record buffer of one of the program's tables by field name.
class Record
{
public:
    Record(const data::TableDef &table, void *buffer) : m_table(&table), m_buffer(buffer) {}
    Record(data::Session &s, const data::TableDef &table) : Record(table, s.buffer(table)) {}

    const data::TableDef &table() const { return *m_table; }
    int field(const char *name) const { return m_table->fieldIndex(name); }
    int key(const char *name) const { return m_table->keyIndex(name); }
    // A text field as the buffer holds it, to read or to write.
    QString &text(const char *name) const;
    // Any field as the data layer gives it, and a number of it.
    QVariant value(const char *name) const { return data::fieldValue(*m_table, m_buffer, field(name)); }
    qint64 whole(const char *name) const { return value(name).toLongLong(); }
    // A value stored as the data layer stores it (a refused one leaves the field).
    void set(const char *name, const QVariant &value) const
    {
        (void)data::setFieldValue(*m_table, m_buffer, field(name), value);
    }

private:
    const data::TableDef *m_table;
    void *m_buffer;
};

// Runs `sql` with its named values.
data::Result run(data::Session &s, const QString &sql, const QVariantMap &values = {});
// The marking table named for the session.
void nameMarking(data::Session &s, const FlockPedigreeTables &t);

// The windows and procedures, each over the program's tables.
ui::ResponseCode markingList(const ui::ProcedureCall &call, const FlockPedigreeTables &t);
ui::ResponseCode markingForm(const ui::ProcedureCall &call, const FlockPedigreeTables &t);
ui::ResponseCode orderForm(const ui::ProcedureCall &call, const FlockPedigreeTables &t);
ui::ResponseCode itemList(const ui::ProcedureCall &call, const FlockPedigreeTables &t);
ui::ResponseCode itemForm(const ui::ProcedureCall &call, const FlockPedigreeTables &t);
ui::ResponseCode requestList(const ui::ProcedureCall &call, const FlockPedigreeTables &t);
// The order in the caller's Orders buffer handed over; the code told, then
// the sold animals culled on request and counted.
ui::ResponseCode handOver(const ui::ProcedureCall &call, const FlockPedigreeTables &t);

} // namespace flock::extracts::flockpedigree
