#pragma once
// Table 1 read under the small window "Obrada u toku..." with two bars: the
// animals read against the rows of the animal register and the calvings read
// against the rows of the calving register. The window keeps the program
// drawn and holds the other windows off until the table is made.

#include "table1.h"

#include <functional>

class QWidget;
namespace data {
class Session;
struct TableDef;
}

namespace common::shows {

// Told now and then how many animals and calvings are read so far.
using Table1Progress = std::function<void(qint64 animals, qint64 calvings)>;

// The rows a reader has read, told to `progress` (when there is one) every
// thousand or so.
class Table1ReadCount
{
public:
    explicit Table1ReadCount(const Table1Progress &progress) : m_progress(progress) {}
    void animal() { tell(++m_animals); }
    void calving() { tell(++m_calvings); }

private:
    void tell(qint64 count)
    {
        if (m_progress && (count & 1023) == 0)
            m_progress(m_animals, m_calvings);
    }
    const Table1Progress &m_progress;
    qint64 m_animals = 0;
    qint64 m_calvings = 0;
};

// `read` run under the window, the bars' sizes the rows of `animals` and of `calvings`.
Table1 readTable1InWindow(data::Session &session, const data::TableDef &animals, const data::TableDef &calvings,
                          const std::function<Table1(const Table1Progress &)> &read, QWidget *parent);

} // namespace common::shows
