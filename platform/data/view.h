#pragma once
// The rows of a list or a report: a primary table, joined tables (inner or
// outer), a filter, an order (a key of the primary table or chosen columns),
// read a page at a time by key (keyset paging) and positioned at a value
// (locators). Each page's statement is read to its end and released at once,
// so a list over a million rows opens as fast as over a hundred and holds no
// read open between events. Counting is done only on demand.

#include "condition.h"
#include "error.h"

#include <QtCore/QVariantList>

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace data {

class Session;
struct TableDef;

namespace Internal {
struct ViewPage;
// The rows that share a page, counted by the page itself: a page read gives
// each of its rows its share with one write, where a shared pointer a row
// takes an atomic step each. Rows may be copied and let go on any thread.
struct PageShares
{
    mutable std::atomic<std::size_t> shares{0};
};
// Frees a page whose last share was let go.
void dropPage(const PageShares *page);
} // namespace Internal

// The values of a row of a view, held as the database gave them with the
// rest of their page (one buffer of texts a page) and made into QVariants
// only when asked for: a page read costs no value that is never shown. A
// copy shares the page.
class ViewValues
{
public:
    ViewValues() = default;
    ViewValues(const ViewValues &other) noexcept : m_page(other.m_page), m_row(other.m_row)
    {
        if (m_page)
            m_page->shares.fetch_add(1, std::memory_order_relaxed);
    }
    ViewValues(ViewValues &&other) noexcept : m_page(std::exchange(other.m_page, nullptr)), m_row(other.m_row) {}
    ViewValues &operator=(const ViewValues &other) noexcept
    {
        if (other.m_page)
            other.m_page->shares.fetch_add(1, std::memory_order_relaxed);
        if (m_page)
            letGo();
        m_page = other.m_page;
        m_row = other.m_row;
        return *this;
    }
    ViewValues &operator=(ViewValues &&other) noexcept
    {
        if (this != &other) {
            if (m_page)
                letGo();
            m_page = std::exchange(other.m_page, nullptr);
            m_row = other.m_row;
        }
        return *this;
    }
    ~ViewValues()
    {
        if (m_page)
            letGo();
    }
    qsizetype size() const;
    bool isEmpty() const { return size() == 0; }
    // The value at `index`; an invalid QVariant past the end.
    QVariant value(qsizetype index) const;
    QVariantList toList() const;
    operator QVariantList() const { return toList(); }
    // Whether `other` is this very row of the same page read (a copy of it):
    // the same values without one of them compared.
    bool isSameRead(const ViewValues &other) const { return m_page && m_page == other.m_page && m_row == other.m_row; }

private:
    friend class View;
    friend class TakenRows;
    // A row of a page read, given one of the shares the page was made with.
    ViewValues(const Internal::PageShares *page, int row) noexcept : m_page(page), m_row(row) {}
    // An empty value made row `row` of `page`, with one of its shares.
    void adopt(const Internal::PageShares *page, int row) noexcept
    {
        Q_ASSERT(!m_page);
        m_page = page;
        m_row = row;
    }
    // Gives up the share held (of a page held).
    void letGo() noexcept
    {
        if (m_page->shares.fetch_sub(1, std::memory_order_acq_rel) == 1)
            Internal::dropPage(m_page);
    }
    const Internal::ViewPage *page() const;
    const Internal::PageShares *m_page = nullptr;
    int m_row = 0;
};

// One row of a view: the values of every field of every table of the view,
// table after table, each in declaration order (memos and blobs left out).
struct ViewRow
{
    ViewValues values;
};

// The rows of a page read, handed over whole (see View::next): each row is
// made where its taker keeps it, with one of the shares the page was given
// when it was read, so that no row is made twice nor moved. Rows not taken
// let their shares go with it.
class TakenRows
{
public:
    TakenRows() = default;
    TakenRows(const TakenRows &) = delete;
    TakenRows &operator=(const TakenRows &) = delete;
    ~TakenRows() { clear(); }
    std::size_t size() const { return std::size_t(m_count); }
    bool empty() const { return m_count == 0; }
    // Makes each row, in the page's order, in the empty row `emptyAt(i)`
    // gives for it (`i` its index among them): once, after which none is
    // left. The row given holds nothing, so nothing is let go there.
    template <class EmptyAt>
    void takeAll(EmptyAt &&emptyAt)
    {
        const Internal::PageShares *page = std::exchange(m_page, nullptr);
        const int count = std::exchange(m_count, 0);
        for (int i = 0; i < count; ++i) {
            ViewRow &row = emptyAt(i);
            row.values.adopt(page, i);
        }
    }
    // Lets the rows not taken go.
    void clear() noexcept
    {
        if (m_count > 0 && m_page->shares.fetch_sub(std::size_t(m_count), std::memory_order_acq_rel) == std::size_t(m_count))
            Internal::dropPage(m_page);
        m_page = nullptr;
        m_count = 0;
    }

private:
    friend class View;
    // The first `count` rows of `page`, each with one of its shares.
    void hand(const Internal::PageShares *page, int count) noexcept
    {
        clear();
        m_page = page;
        m_count = count;
    }
    const Internal::PageShares *m_page = nullptr;
    int m_count = 0;
};

class View
{
public:
    enum class Join { Inner, LeftOuter };

    View(Session &session, const TableDef &primary);
    ~View();
    View(const View &) = delete;
    View &operator=(const View &) = delete;

    // Joins a table on pairs (field of table `from`, field of the joined
    // table); returns the joined table's index in the view.
    int join(const TableDef &table, Join kind, const QList<QPair<int, int>> &on, int from = 0);
    void setFilter(const Condition &filter);
    // Orders by a key of the primary table (its directions; ties broken by the primary key).
    void orderByKey(int key);
    // Orders by columns (table index, field index, descending).
    struct OrderColumn
    {
        int table = 0;
        int field = 0;
        bool descending = false;
    };
    void orderBy(const QList<OrderColumn> &columns);

    // Opens the tables of the view (created when missing).
    Result open();
    void close();

    // Pages. After first() and locate(), next() and previous() continue from
    // the current page's last or first row.
    Result first(int rows);
    Result last(int rows);
    Result next(int rows);
    Result previous(int rows);
    // next() that hands the rows it read over to `*taken` (in place of what
    // it held) where a caller keeps them, instead of leaving them to be
    // copied: the view keeps of its page only the first and the last row
    // (page() then holds those), from which it reads on either way. When it
    // reads no rows, its page stays whole and `*taken` as it was.
    Result next(int rows, TakenRows *taken);
    // previous() that hands the rows of the page it turned from to `*left`
    // (in place of what it held) where it lets them go otherwise: when it
    // read rows before them. Otherwise `*left` stays as it was.
    Result previous(int rows, std::vector<ViewRow> *left);
    // The page that starts at the first row whose leading order columns are at
    // or after `values` (a locator).
    Result locate(const QVariantList &values, int rows);
    // The same at `row`'s values of the leading `keyColumns` order columns:
    // a row of this view or of another over the same tables (a list's row
    // read on from, or stood on in another order). They are bound as the
    // row's page holds them, none made into a QVariant.
    Result locate(const ViewRow &row, int keyColumns, int rows);
    const std::vector<ViewRow> &page() const;
    bool atEnd() const;     // the last next() or first() reached the end
    bool atStart() const;   // the last previous() or last() reached the start

    Result count(qint64 *rows);
    // Aggregates over the filtered rows, computed by the database in one
    // statement: `expressions` are SQL of the view's columns ({t0}.x, or
    // column(t, f)), e.g. "COUNT(DISTINCT {t0}.SH_VLASNIKA)"; one value each.
    Result aggregate(const QStringList &expressions, QVariantList *values);

    // A typed total over the filtered rows, for lists and footers. Counts come
    // back as qint64; a sum with `places` 0 as qint64, otherwise as an exact
    // core::Decimal: each value is rounded to `places` by the database and the
    // whole units are added, so no binary fraction drifts into a money total.
    // An average is a core::Decimal rounded to `places` (0 for no rows).
    struct Total
    {
        enum Kind { Count, CountDistinct, Sum, Average };
        Kind kind = Count;
        // SQL of the view's columns ({t0}.x or column(t, f)) with :named
        // parameters; none for Count.
        QString expression{};
        QVariantMap parameters{};
        Condition where{};    // only the rows that also match are counted or added
        int places = 0;       // Sum and Average: decimals of the result
    };
    // All totals in one statement; `values` gets one value each.
    Result totals(const QList<Total> &totals, QVariantList *values);

    // Loads a row into the session's record buffers of the view's tables.
    void load(const ViewRow &row) const;
    // A value of a row: table index, field index.
    QVariant value(const ViewRow &row, int table, int field) const;
    // The SQL of a column, for Condition::sql fragments ({t0} etc. also work).
    QString column(int table, int field) const;

    // The view's session and tables (the primary table first, then each join).
    Session &session() const;
    QList<const TableDef *> tables() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace data
