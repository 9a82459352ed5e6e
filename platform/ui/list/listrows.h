#pragma once
// The rows a list holds, in the order they are shown: a ring of rows made
// once, which a list reading on at one end and letting rows go at the other
// keeps reusing. A row let go is emptied where it lies (its values, texts and
// colours let go) and takes the values of a row read later in its place, so
// that a page read makes no row and allocates nothing (a deque made and freed
// a block every three rows). The rows' values lie in a ring of their own,
// beside the ring of the rest of the rows, packed four to a cache line, with
// a byte a row that says whether the rest of it was handed out to be
// changed: a page read writes only values, a row never shown that is let go
// or given other values (a locate, a change of tab) reads only its byte, and
// the rest of a row (its texts, values shown and colours, about nine times
// the size of its values) is touched only when the row is shown or typed
// into. The rings grow, moving the rows held, only when more rows are held
// than ever before; the rows beyond those held are always empty.

#include "recordlistview.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace ui::Internal {

class ListRows
{
public:
    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // A row to change (its texts, values shown, colours or marks): marked, so
    // that it is emptied when it is let go.
    ListRow &operator[](std::size_t i)
    {
        const std::size_t s = slot(i);
        m_touched[s] = 1;
        return m_ring[s];
    }
    const ListRow &operator[](std::size_t i) const { return m_ring[slot(i)]; }
    ListRow &front() { return (*this)[0]; }
    const ListRow &front() const { return (*this)[0]; }
    ListRow &back() { return (*this)[m_size - 1]; }
    const ListRow &back() const { return (*this)[m_size - 1]; }
    // The values of the row at `i`, read without touching the rest of it.
    const data::ViewRow &values(std::size_t i) const { return m_values[slot(i)]; }

    // A row after the last one (before the first) with `values`, the rest of it empty.
    void append(data::ViewRow values)
    {
        reserve(m_size + 1);
        ++m_size;
        m_values[slot(m_size - 1)] = std::move(values);
    }
    void prepend(data::ViewRow values)
    {
        reserve(m_size + 1);
        m_head = (m_head + m_mask) & m_mask;
        ++m_size;
        m_values[slot(0)] = std::move(values);
    }
    // The rows of a page handed over after the last one, each made where its
    // values lie in the ring.
    void appendTaken(data::TakenRows &rows)
    {
        reserve(m_size + rows.size());
        data::ViewRow *values = m_values.data();
        const std::size_t at = m_head + m_size;
        const std::size_t mask = m_mask;
        m_size += rows.size();
        rows.takeAll([values, at, mask](int i) -> data::ViewRow & { return values[(at + std::size_t(i)) & mask]; });
    }
    // The row at `i` takes `values` in place of its own; its texts, values
    // shown and colours, where it has any, are let go (made anew when it is
    // shown).
    void refill(std::size_t i, data::ViewRow values)
    {
        const std::size_t s = slot(i);
        emptyRest(s);
        m_values[s] = std::move(values);
    }
    // Lets the first `count` rows go.
    void dropFront(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            letGo(slot(i));
        m_head = (m_head + count) & m_mask;
        m_size -= count;
    }
    // Lets the rows from `from` on go.
    void dropFrom(std::size_t from)
    {
        for (std::size_t i = from; i < m_size; ++i)
            letGo(slot(i));
        m_size = from;
    }
    void clear() { dropFrom(0); }
    // As many rows: empty ones added after the last, or the last let go.
    void resize(std::size_t count)
    {
        if (count < m_size) {
            dropFrom(count);
            return;
        }
        reserve(count);
        m_size = count;
    }
    // `row` at `at`, the rows from there on one further.
    void insert(std::size_t at, ListRow row)
    {
        reserve(m_size + 1);
        ++m_size;
        for (std::size_t i = m_size - 1; i > at; --i)
            swapRows(slot(i), slot(i - 1));
        const std::size_t s = slot(at);
        m_values[s] = row.values();
        takeRest(m_ring[s], std::move(row));
        m_touched[s] = 1;
    }
    // Lets the row at `at` go, the rows after it one back.
    void erase(std::size_t at)
    {
        for (std::size_t i = at; i + 1 < m_size; ++i)
            swapRows(slot(i), slot(i + 1));
        dropFrom(m_size - 1);
    }

private:
    std::size_t slot(std::size_t i) const { return (m_head + i) & m_mask; }

    // `row` takes the rest of `from` (all but the values), keeping its own
    // values where they lie.
    static void takeRest(ListRow &row, ListRow &&from)
    {
        const data::ViewRow *values = row.m_values;
        row = std::move(from);
        row.m_values = values;
    }
    // Empties the rest of the row at slot `s`. A row never shown nor typed
    // into holds nothing but its values: its texts, values shown and colours
    // are made by fillRow(), and a row is marked filled before it runs, so
    // only a filled or new row is made anew (a row made anew costs as much
    // as its four lists and four colours). A row never handed out to be
    // changed is not looked at: the rows a page read adds and the trim lets
    // go unseen touch only their values and marks.
    void emptyRest(std::size_t s)
    {
        if (!m_touched[s])
            return;
        m_touched[s] = 0;
        ListRow &row = m_ring[s];
        if (row.filled || row.isNew)
            takeRest(row, ListRow());
    }
    // Empties the row at slot `s` where it lies.
    void letGo(std::size_t s)
    {
        emptyRest(s);
        m_values[s] = data::ViewRow();
    }
    void swapRows(std::size_t a, std::size_t b)
    {
        std::swap(m_values[a], m_values[b]);
        std::swap(m_touched[a], m_touched[b]);
        ListRow rest = std::move(m_ring[a]);
        takeRest(m_ring[a], std::move(m_ring[b]));
        takeRest(m_ring[b], std::move(rest));
    }
    // Room for `count` rows (checked at every row added: the rings grow
    // seldom, out of line).
    void reserve(std::size_t count)
    {
        if (count > m_room)
            grow(count);
    }
    // Rings twice as large or more, the rows held moved into them in order,
    // each row given the place of its values.
    void grow(std::size_t count)
    {
        std::size_t room = m_room == 0 ? 128 : m_room;
        while (room < count)
            room *= 2;
        std::vector<ListRow> ring(room);
        std::vector<data::ViewRow> values(room);
        std::vector<unsigned char> touched(room);
        for (std::size_t i = 0; i < m_size; ++i) {
            const std::size_t s = slot(i);
            ring[i] = std::move(m_ring[s]);
            values[i] = std::move(m_values[s]);
            touched[i] = m_touched[s];
        }
        for (std::size_t i = 0; i < room; ++i)
            ring[i].m_values = &values[i];
        m_ring.swap(ring);
        m_values.swap(values);
        m_touched.swap(touched);
        m_head = 0;
        m_room = room;
        m_mask = room - 1;
    }

    std::vector<ListRow> m_ring;
    std::vector<data::ViewRow> m_values;
    // Whether each row was handed out to be changed since it was emptied.
    std::vector<unsigned char> m_touched;
    std::size_t m_room = 0;
    std::size_t m_head = 0;
    std::size_t m_size = 0;
    std::size_t m_mask = 0;
};

} // namespace ui::Internal
