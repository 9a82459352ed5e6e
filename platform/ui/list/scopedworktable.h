#pragma once
// A work table that lives as long as the window that filled it: dropped from
// its database when the object goes (the window closes), whatever opened it
// meanwhile. A list that asks a period and fills a work table declares the
// table in ListDeclaration::prepare; the list window holds one of these per
// table.

namespace data {
class Session;
struct TableDef;
}

namespace ui {

class ScopedWorkTable
{
public:
    ScopedWorkTable(data::Session &session, const data::TableDef &table);
    ~ScopedWorkTable();
    ScopedWorkTable(const ScopedWorkTable &) = delete;
    ScopedWorkTable &operator=(const ScopedWorkTable &) = delete;

    // Closes the table in the session and drops it now (once).
    void drop();

private:
    data::Session *m_session;
    const data::TableDef *m_table;
};

} // namespace ui
