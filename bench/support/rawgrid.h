// The raw side of a list's open: the grid a list makes (a table view with its
// headers, selection model and column widths) over a plain model, filled from
// a plain query. The list benchmarks of the programs compare their list's open
// with this, so that both sides make the same grid and read the same page.
#pragma once

#include <QtCore/QAbstractTableModel>
#include <QtSql/QSqlQuery>
#include <QtSql/QSqlRecord>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

#include <benchmark/benchmark.h>

#include <vector>

namespace benchsupport {

// The rows of a page as a plain grid shows them: the values read, as text.
class RawGridModel : public QAbstractTableModel
{
public:
    explicit RawGridModel(QStringList headers) : headers_(std::move(headers)) {}
    std::vector<QVariantList> rows;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(headers_.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return QVariant();
        return rows[size_t(index.row())].value(index.column()).toString();
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QVariant();
        return headers_.value(section);
    }
    void reset(std::vector<QVariantList> page)
    {
        beginResetModel();
        rows = std::move(page);
        endResetModel();
    }

private:
    QStringList headers_;
};

// One grid column: its header and its width in characters.
struct RawGridColumn
{
    QString header;
    int chars = 0;
};

// Makes the grid as a list sets up its own (rows selected whole, no row
// header, fixed row height, movable columns, each column as wide as its
// picture or header) over `model`.
inline QTableView *makeRawGrid(QAbstractTableModel *model, const std::vector<RawGridColumn> &columns)
{
    auto *t = new QTableView;
    t->setModel(model);
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    t->setWordWrap(false);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setSectionsMovable(true);
    t->horizontalHeader()->setHighlightSections(false);
    const int charWidth = qMax(t->fontMetrics().averageCharWidth(), t->fontMetrics().horizontalAdvance(u'0'));
    for (int c = 0; c < int(columns.size()); ++c) {
        const int header = t->fontMetrics().horizontalAdvance(columns[size_t(c)].header) + 12;
        t->setColumnWidth(c, qMax(header, (qMax(columns[size_t(c)].chars, 2) + 1) * charWidth + 8));
    }
    return t;
}

// Makes the first row of the filled grid current, then lets the grid and its model go.
inline void releaseRawGrid(QTableView *t, QAbstractTableModel *model)
{
    const QModelIndex first = model->index(0, 0);
    t->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    t->scrollTo(first);
    benchmark::DoNotOptimize(model->rowCount());
    delete t;
    delete model;
}

// The grid made, the prepared query run, its rows put into the grid, the
// first row made current, and all of it let go.
inline void rawGridOpen(benchmark::State &state, const std::vector<RawGridColumn> &columns, QSqlQuery &query)
{
    QStringList headers;
    for (const RawGridColumn &c : columns)
        headers << c.header;
    auto *model = new RawGridModel(headers);
    QTableView *t = makeRawGrid(model, columns);
    if (!query.exec())
        state.SkipWithError("raw query failed");
    const int count = query.record().count();
    std::vector<QVariantList> page;
    while (query.next()) {
        QVariantList values;
        values.reserve(count);
        for (int c = 0; c < count; ++c)
            values << query.value(c);
        page.push_back(std::move(values));
    }
    query.finish();
    model->reset(std::move(page));
    releaseRawGrid(t, model);
}

} // namespace benchsupport
