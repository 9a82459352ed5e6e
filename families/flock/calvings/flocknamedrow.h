#pragma once
// A record buffer of one of a flock program's tables, its fields and keys
// reached by the names the small ruminants' register layout gives them in
// every program (ACS, TETOVIR, DATUM, PO_ACS), so that the family's windows
// are compiled once over whichever program's tables they are given.
//
//     flock::FlockNamedRow dam(Dams::def(), session.buffer(Dams::def()));
//     dam.text("TETOVIR") = u"R1"_s;
//     dam.setNumber("SILJEZE", 0);

#include <QtCore/QString>

#include <vector>

namespace data {
struct TableDef;
}

namespace flock {

class FlockNamedRow
{
public:
    FlockNamedRow(const data::TableDef &table, void *buffer);
    // The table's names only, with no buffer to read (field() and key()).
    explicit FlockNamedRow(const data::TableDef &table) : FlockNamedRow(table, nullptr) {}

    const data::TableDef &table() const { return *m_table; }
    void *buffer() const { return m_buffer; }
    // The index of the field or key of that name, found in the table's hashed
    // names (data::TableDef::fieldIndex), so that a row loop may name its
    // fields; a name the table lacks is a fault of the program's declaration
    // and stops it with the table and the name told.
    int field(const char *name) const;
    int key(const char *name) const;
    // A text field as the buffer holds it.
    QString &text(const char *name) const;
    // A whole-number field (a byte, a short, a long, a day number).
    qint64 number(const char *name) const;
    void setNumber(const char *name, qint64 value) const;
    // A real field as the buffer holds it.
    double &real(const char *name) const;
    // Every field as a new record has it.
    void clear() const;
    // Every field as `other` (a buffer of the same table) holds it.
    void copyFrom(const void *other) const;

private:
    const data::TableDef *m_table;
    void *m_buffer;
    std::vector<void *> m_addresses;
};

// A record buffer of its own, as a new record of the table has it, for a
// row kept beside the session's (the previous young of a litter).
class FlockNamedBuffer
{
public:
    explicit FlockNamedBuffer(const data::TableDef &table);
    ~FlockNamedBuffer();
    FlockNamedBuffer(const FlockNamedBuffer &) = delete;
    FlockNamedBuffer &operator=(const FlockNamedBuffer &) = delete;

    FlockNamedRow row() const { return FlockNamedRow(*m_table, m_buffer); }
    void *buffer() const { return m_buffer; }

private:
    const data::TableDef *m_table;
    void *m_buffer;
};

} // namespace flock
