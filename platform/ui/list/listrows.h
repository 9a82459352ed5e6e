#pragma once
// The rows a list holds, in the order they are shown: a ring of rows made
// once, which a list reading on at one end and letting rows go at the other
// keeps reusing. A row let go is emptied where it lies (its values, texts and
// colours let go) and takes the values of a row read later in its place, so
// that a page read makes no row and allocates nothing (a deque made and freed
// a block every three rows). The ring grows, moving the rows held, only when
// more rows are held than ever before; the rows beyond those held are always
// empty.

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
    ListRow &operator[](std::size_t i) { return m_ring[(m_head + i) & m_mask]; }
    const ListRow &operator[](std::size_t i) const { return m_ring[(m_head + i) & m_mask]; }
    ListRow &front() { return (*this)[0]; }
    const ListRow &front() const { return (*this)[0]; }
    ListRow &back() { return (*this)[m_size - 1]; }
    const ListRow &back() const { return (*this)[m_size - 1]; }

    // An empty row after the last one (before the first), to be given its values.
    ListRow &append()
    {
        reserve(m_size + 1);
        ++m_size;
        return back();
    }
    ListRow &prepend()
    {
        reserve(m_size + 1);
        m_head = (m_head + m_mask) & m_mask;
        ++m_size;
        return front();
    }
    // The rows of a page handed over after the last one, each made where it
    // lies in the ring.
    void appendTaken(data::TakenRows &rows)
    {
        reserve(m_size + rows.size());
        ListRow *ring = m_ring.data();
        const std::size_t at = m_head + m_size;
        const std::size_t mask = m_mask;
        m_size += rows.size();
        rows.takeAll([ring, at, mask](int i) -> data::ViewRow & { return ring[(at + std::size_t(i)) & mask].values; });
    }
    // Lets the first `count` rows go.
    void dropFront(std::size_t count)
    {
        for (std::size_t i = 0; i < count; ++i)
            letGo((*this)[i]);
        m_head = (m_head + count) & m_mask;
        m_size -= count;
    }
    // Lets the rows from `from` on go.
    void dropFrom(std::size_t from)
    {
        for (std::size_t i = from; i < m_size; ++i)
            letGo((*this)[i]);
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
        append();
        for (std::size_t i = m_size - 1; i > at; --i)
            std::swap((*this)[i], (*this)[i - 1]);
        (*this)[at] = std::move(row);
    }
    // Lets the row at `at` go, the rows after it one back.
    void erase(std::size_t at)
    {
        for (std::size_t i = at; i + 1 < m_size; ++i)
            std::swap((*this)[i], (*this)[i + 1]);
        dropFrom(m_size - 1);
    }

    // Empties `row` where it lies. A row never shown nor typed into holds
    // nothing but its values: its texts, values shown and colours are made
    // by fillRow(), and a row is marked filled before it runs, so only a
    // filled or new row is made anew (a row made anew costs as much as its
    // four lists and four colours).
    static void letGo(ListRow &row)
    {
        if (row.filled || row.isNew)
            row = ListRow();
        else
            row.values = data::ViewRow();
    }

private:
    // Room for `count` rows (checked at every row added: the ring grows
    // seldom, out of line).
    void reserve(std::size_t count)
    {
        if (count > m_room)
            grow(count);
    }
    // A ring twice as large or more, the rows held moved into it in order.
    void grow(std::size_t count)
    {
        std::size_t room = m_room == 0 ? 128 : m_room;
        while (room < count)
            room *= 2;
        std::vector<ListRow> ring(room);
        for (std::size_t i = 0; i < m_size; ++i)
            ring[i] = std::move((*this)[i]);
        m_ring.swap(ring);
        m_head = 0;
        m_room = room;
        m_mask = room - 1;
    }

    std::vector<ListRow> m_ring;
    std::size_t m_room = 0;
    std::size_t m_head = 0;
    std::size_t m_size = 0;
    std::size_t m_mask = 0;
};

} // namespace ui::Internal
