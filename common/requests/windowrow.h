#pragma once
// What the compiled request windows share: a record buffer read and written
// by field name, the number check of a new request, and the entry of a
// window class over the tables it was registered with.

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <vector>

namespace ui {
class FormWindow;
}

namespace common::requests::windowparts {

// A record buffer of one of the program's tables, its fields named as the
// request's layout names them.
class Row
{
public:
    Row(const data::TableDef &table, void *buffer) : m_table(table), m_buffer(buffer) {}
    Row(data::Session &s, const data::TableDef &table) : Row(table, s.buffer(table)) {}

    int field(const char *name) const { return m_table.fieldIndex(name); }
    int number(const char *name) const { return data::fieldValue(m_table, m_buffer, field(name)).toInt(); }
    // A text as the buffer holds it (another field as the data layer gives
    // it), and a text put in as it is.
    QString text(const char *name) const
    {
        switch (m_table.fields[field(name)].type) {
        case data::FieldType::String:
        case data::FieldType::CString:
        case data::FieldType::PString:
        case data::FieldType::Memo: return textAt(name);
        default: return data::fieldValue(m_table, m_buffer, field(name)).toString();
        }
    }
    void setText(const char *name, const QString &value) const { textAt(name) = value; }
    // A value stored as the data layer stores it (a refused one leaves the field).
    void set(const char *name, const QVariant &value) const
    {
        (void)data::setFieldValue(m_table, m_buffer, field(name), value);
    }

private:
    QString &textAt(const char *name) const
    {
        std::vector<void *> addresses(size_t(m_table.fieldCount));
        m_table.bindBuffer(m_buffer, addresses.data());
        return *static_cast<QString *>(addresses[size_t(field(name))]);
    }

    const data::TableDef &m_table;
    void *m_buffer;
};

// Whether the number typed into a new request's form is free: the request of
// that number is looked for (the form's buffer kept); a number taken is
// refused with "Zahtev sa tim rednim brojem već postoji!" and Cancel focused.
bool requestNumberFree(ui::FormWindow &form);

// The entry of a window class made with the tables it was registered with.
template<class Window, class Tables>
ui::ProcedureEntry entryOf(const Tables &t)
{
    return [t](const ui::ProcedureCall &call) { return (new Window(call, t))->execute(); };
}

} // namespace common::requests::windowparts
