// A list window's benchmarks beside their raw sides: the platform's list
// opened, its tabs changed and its locator typed, and on the raw side the
// same keyset pages read with the columns the list's view reads. Each
// benchmark keeps its own list (its declaration, its totals), its raw page
// reader and its statements; what it passes here is run as it was given.
#pragma once

#include "bench/support/rawgrid.h"
#include "platform/core/picture.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QLatin1String>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <benchmark/benchmark.h>

#include <chrono>
#include <span>
#include <utility>
#include <vector>

namespace benchsupport::lists {

// The SELECT of a list's view over `tables`, aliased t0, t1, ... in their
// order: every column but memos and blobs, as the view reads them.
inline QString viewColumns(std::span<const data::TableDef *const> tables)
{
    QStringList columns;
    for (int t = 0; t < int(tables.size()); ++t)
        for (int f = 0; f < tables[t]->fieldCount; ++f)
            if (tables[t]->fields[f].type != data::FieldType::Memo && tables[t]->fields[f].type != data::FieldType::Blob)
                columns << QStringLiteral("t%1.\"%2\"").arg(t).arg(QString::fromLatin1(tables[t]->fields[f].column));
    return QStringLiteral("SELECT ") + columns.join(QLatin1String(", "));
}

// The grid a list makes for `declaration`: each column's header and its
// width, or its picture's width where it gives none.
inline std::vector<RawGridColumn> gridColumns(const ui::ListDeclaration &declaration)
{
    std::vector<RawGridColumn> columns;
    for (const ui::ListColumn &c : declaration.columns)
        columns.push_back({c.header, c.width > 0 ? c.width : core::Picture::parse(c.picture).width()});
    return columns;
}

// Four digits to look for anywhere in a column, the `i`-th of a run.
inline QString containsText(int i)
{
    return QString::number(1000 + (i * 7919) % 9000);
}

// A list window's own declaration (its `declare`), without opening the window.
template <class Window>
class DeclaredList : public Window
{
public:
    template <class... Args>
    explicit DeclaredList(Args &&...args) : Window(std::forward<Args>(args)...)
    {
    }
    ui::ListDeclaration declaration()
    {
        ui::ListDeclaration d;
        this->declare(d);
        return d;
    }
};

// The list made by `newList` opened anew each turn, as its window opens it.
template <class NewList>
void open(benchmark::State &state, NewList newList)
{
    for (auto _ : state) {
        auto list = newList();
        if (!list->open() || list->rowCount() == 0)
            state.SkipWithError("open failed");
    }
}

// The list of `declaration` made anew each turn with its grid, and opened.
inline void openWithGrid(benchmark::State &state, data::Session &session, const ui::ListDeclaration &declaration)
{
    for (auto _ : state) {
        ui::RecordListView list(session, declaration);
        list.table();
        if (!list.open())
            state.SkipWithError("open failed");
        benchmark::DoNotOptimize(list.rowCount());
    }
}

// How long each turn of a page-down pair on a database server leaves the
// server idle between two timed page reads, on both sides of the pair. The
// list's turn ends untimed (its current row put on its last row, its far rows
// let go), about 0.1 ms, where a bare reader would send its next statement at
// once: a server left idle longer is slower to answer the next statement
// (here a tenth or so of the read's time), which the list's side alone paid.
// Both sides now wait as long untimed, busy as the list's own untimed step
// is; a user's page downs come further apart still.
constexpr std::chrono::microseconds kPageDownGap{200};

// Busy until `gap` has passed since `from` (the timing paused).
inline void idleUntil(std::chrono::steady_clock::time_point from, std::chrono::microseconds gap = kPageDownGap)
{
    while (std::chrono::steady_clock::now() - from < gap) {
    }
}

// The tabs `first` and `second` in turn on one open list.
template <class NewList>
void changeTab(benchmark::State &state, NewList newList, int first, int second)
{
    auto list = newList();
    if (!list->open())
        state.SkipWithError("open failed");
    int tab = second;
    for (auto _ : state) {
        tab = tab == first ? second : first;
        list->setOrder(tab);
        if (list->rowCount() == 0)
            state.SkipWithError("tab failed");
    }
}

// The locator typed with `text(i)` on the i-th turn of one open list; a turn
// that finds nothing skips with `failure`.
template <class NewList, class Text>
void locate(benchmark::State &state, NewList newList, Text text, const char *failure)
{
    auto list = newList();
    if (!list->open())
        state.SkipWithError("open failed");
    int i = 0;
    for (auto _ : state) {
        if (!list->locate(text(i++)))
            state.SkipWithError(failure);
    }
}

// The raw side's one page `sql` read by `page(state, sql, values)` each turn
// (no values).
template <class Page>
void rawOpen(benchmark::State &state, Page page, const QString &sql)
{
    for (auto _ : state)
        page(state, sql, QVariantList());
}

// The raw pages `first` and `second` in turn, as the list's tabs change.
template <class Page>
void rawChangeTab(benchmark::State &state, Page page, const QString &first, const QString &second)
{
    bool atFirst = false;
    for (auto _ : state) {
        atFirst = !atFirst;
        page(state, atFirst ? first : second, QVariantList());
    }
}

// The raw page `sql` bound with `text(i)` on the i-th turn by
// `page(state, sql, values)`, which returns its rows; none skips with `failure`.
template <class Page, class Text>
void rawFind(benchmark::State &state, Page page, const QString &sql, Text text, const char *failure)
{
    int i = 0;
    for (auto _ : state)
        if (page(state, sql, QVariantList{text(i++)}) == 0)
            state.SkipWithError(failure);
}

} // namespace benchsupport::lists
