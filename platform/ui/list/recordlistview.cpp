#include "recordlistview.h"

#include "columngroupheader.h"
#include "listvalues.h"

#include "platform/core/picture.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/data/tabledef.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QMap>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtSql/QSqlError>
#include <QtSql/QSqlQuery>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

namespace ui {

namespace {

constexpr int kPage = 100;        // rows read at a time
constexpr int kMaxRows = 1000;    // rows held at most; the far end is let go

// Shows a row's own selected colours (a rule may colour a selected row too).
class RowColourDelegate : public QStyledItemDelegate
{
public:
    RowColourDelegate(RecordListView *list, QObject *parent) : QStyledItemDelegate(parent), m_list(list) {}

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const ListRow *row = m_list->row(index.row());
        if (!row)
            return;
        if (row->colours.selectedText.isValid())
            option->palette.setColor(QPalette::HighlightedText, row->colours.selectedText);
        if (row->colours.selectedBackground.isValid())
            option->palette.setColor(QPalette::Highlight, row->colours.selectedBackground);
    }

private:
    RecordListView *m_list;
};

} // namespace

// The grid's model: the rows held by the list, read further at either end.
class RecordListModel : public QAbstractTableModel
{
public:
    explicit RecordListModel(RecordListView *list) : QAbstractTableModel(list), m_list(list) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    void beginReset() { beginResetModel(); }
    void endReset() { endResetModel(); }
    void beginInsert(int first, int last) { beginInsertRows(QModelIndex(), first, last); }
    void endInsert() { endInsertRows(); }
    void beginRemove(int first, int last) { beginRemoveRows(QModelIndex(), first, last); }
    void endRemove() { endRemoveRows(); }
    void rowChanged(int row) { emit dataChanged(index(row, 0), index(row, columnCount() - 1)); }

private:
    RecordListView *m_list;
};

struct RecordListView::Private
{
    data::Session *session = nullptr;
    ListDeclaration decl;
    data::FilterScope scope;
    std::unique_ptr<data::View> view;
    QPointer<QTableView> table;
    RecordListModel *model = nullptr;

    std::deque<ListRow> rows;
    bool atStart = true;
    bool atEnd = true;
    bool opened = false;
    bool trimPending = false;
    qint64 total = -1;

    int order = 0;
    QList<int> headerOrder;
    // The current order's columns (table, field), the primary key appended, as the view orders.
    QList<QPair<int, int>> orderColumns;

    data::FilterExpression fixedFilter;
    data::FilterExpression query;
    data::FilterExpression locatorFilter;
    QHash<QString, QVariant> totals;

    QList<core::Picture> pictures;
    QList<data::FilterExpression> computed;   // per column; empty when not an expression

    bool readOnly = false;
    std::function<void()> primer;
    int editRow = -1;
    bool editNew = false;
    QMap<int, QString> pending;

    const data::TableDef &tableDef(int t) const { return t == 0 ? *decl.primary : *decl.joins[size_t(t - 1)].table; }
    data::TableAccess &primaryAccess() const { return session->access(*decl.primary); }
};

// ---- model ---------------------------------------------------------------------

int RecordListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_list->rowCount();
}

int RecordListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_list->declaration().columns.size());
}

QVariant RecordListModel::data(const QModelIndex &index, int role) const
{
    const ListRow *row = m_list->row(index.row());
    if (!row || index.column() >= row->texts.size())
        return QVariant();
    const ListColumn &column = m_list->declaration().columns[index.column()];
    switch (role) {
    case Qt::DisplayRole:
        return row->texts[index.column()];
    case Qt::EditRole:
        return row->texts[index.column()].trimmed();
    case Qt::TextAlignmentRole: {
        if (column.alignment)
            return QVariant::fromValue(column.alignment | Qt::AlignVCenter);
        const core::Picture &p = m_list->d->pictures[index.column()];
        const bool right = p.kind() == core::Picture::Kind::Number || p.kind() == core::Picture::Kind::Date
                           || p.kind() == core::Picture::Kind::Time;
        return QVariant::fromValue((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    case Qt::ForegroundRole:
        return row->colours.text.isValid() ? QVariant(row->colours.text) : QVariant();
    case Qt::BackgroundRole:
        return row->colours.background.isValid() ? QVariant(row->colours.background) : QVariant();
    case Qt::DecorationRole:
        return column.icon ? QVariant(column.icon(row->shown.value(index.column()))) : QVariant();
    default:
        return QVariant();
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    const auto &columns = m_list->declaration().columns;
    return section < columns.size() ? QVariant(columns[section].header) : QVariant();
}

Qt::ItemFlags RecordListModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const ListDeclaration &decl = m_list->declaration();
    if (index.isValid() && decl.editInPlace && !m_list->isReadOnly()) {
        const ListColumn &c = decl.columns[index.column()];
        if (c.editable && c.table == 0 && c.field >= 0)
            f |= Qt::ItemIsEditable;
    }
    return f;
}

bool RecordListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    return m_list->setCellText(index.row(), index.column(), value.toString());
}

bool RecordListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_list->atEnd() && !m_list->isEmpty() && !m_list->isEditing();
}

void RecordListModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        m_list->fetchAfter();
}

// ---- reading -------------------------------------------------------------------------

namespace {

// Reads a page next to `anchor` (after it, or before it), keyed on the
// anchor's order values; when the view's page already ends at the anchor,
// it continues from there without the keyed read.
data::Result readBeside(data::View &view, const QVariantList &anchor, bool forward,
                        const std::function<QVariantList(const data::ViewRow &)> &valuesOf)
{
    const auto &page = view.page();
    if (!page.empty() && valuesOf(forward ? page.back() : page.front()) == anchor)
        return forward ? view.next(kPage) : view.previous(kPage);
    data::Result r = view.locate(anchor, 1);
    if (!r)
        return r;
    if (view.page().empty())
        return forward ? data::Result(data::Error(data::RecordNotFound, QStringLiteral("No more rows.")))
                       : view.last(kPage);
    if (forward && valuesOf(view.page().front()) != anchor)
        return view.locate(anchor, kPage);   // the anchor is gone: its successor starts the page
    return forward ? view.next(kPage) : view.previous(kPage);
}

} // namespace

RecordListView::RecordListView(data::Session &session, const ListDeclaration &declaration, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->session = &session;
    d->decl = declaration;
    d->scope.addTable(0, *d->decl.primary);
    for (size_t j = 0; j < d->decl.joins.size(); ++j)
        d->scope.addTable(int(j) + 1, *d->decl.joins[j].table);
    for (const auto &v : d->decl.values)
        d->scope.addValue(v.first, v.second);
    for (const auto &e : d->decl.expressions)
        d->scope.addExpression(e.first, e.second);
    d->fixedFilter = data::FilterExpression::parse(d->decl.filter, d->scope);
    if (!d->fixedFilter.isValid())
        qWarning("RecordListView: filter \"%s\": %s", qPrintable(d->decl.filter), qPrintable(d->fixedFilter.errorText()));
    for (const ListColumn &c : d->decl.columns) {
        d->pictures << core::Picture::parse(c.picture);
        data::FilterExpression e;
        if (c.field < 0 && !c.expression.isEmpty()) {
            e = data::FilterExpression::parse(c.expression, d->scope);
            if (!e.isValid())
                qWarning("RecordListView: column \"%s\": %s", qPrintable(c.header), qPrintable(e.errorText()));
        }
        d->computed << e;
    }
    if (d->decl.orders.isEmpty())
        d->decl.orders.append({QString(), d->decl.primary->primaryKey(), LocatorKind::None});
    d->model = new RecordListModel(this);
}

RecordListView::~RecordListView()
{
    if (d->table && !d->table->parent())
        delete d->table.data();
}

data::Session &RecordListView::session() const { return *d->session; }
const ListDeclaration &RecordListView::declaration() const { return d->decl; }
data::View &RecordListView::view() const { return *d->view; }
const data::FilterScope &RecordListView::scope() const { return d->scope; }
QAbstractItemModel *RecordListView::model() const { return d->model; }

QTableView *RecordListView::table() const
{
    if (d->table)
        return d->table;
    auto *t = new QTableView;
    d->table = t;
    t->setObjectName(QStringLiteral("list"));
    t->setModel(d->model);
    t->setItemDelegate(new RowColourDelegate(const_cast<RecordListView *>(this), t));
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    t->setWordWrap(false);
    t->setEditTriggers(d->decl.editInPlace ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                           : QAbstractItemView::NoEditTriggers);
    bool grouped = false;
    for (const ListColumn &c : d->decl.columns)
        grouped = grouped || !c.group.isEmpty();
    if (grouped) {
        QStringList groups;
        for (const ListColumn &c : d->decl.columns)
            groups << c.group;
        t->setHorizontalHeader(new Internal::ColumnGroupHeader(groups, t));
    }
    t->horizontalHeader()->setSectionsMovable(true);
    t->horizontalHeader()->setHighlightSections(false);
    // Digits are wider than the average character: pictures mostly show them.
    const int charWidth = qMax(t->fontMetrics().averageCharWidth(), t->fontMetrics().horizontalAdvance(u'0'));
    for (int c = 0; c < d->decl.columns.size(); ++c) {
        const ListColumn &col = d->decl.columns[c];
        const int chars = col.width > 0 ? col.width : qMax(d->pictures[c].width(), 2);
        const int header = t->fontMetrics().horizontalAdvance(col.header) + 12;
        t->setColumnWidth(c, qMax(header, (chars + 1) * charWidth + 8));
    }
    auto *self = const_cast<RecordListView *>(this);
    connect(t->selectionModel(), &QItemSelectionModel::currentRowChanged, self,
            [self](const QModelIndex &now, const QModelIndex &before) {
                if (self->d->editRow >= 0 && before.isValid() && before.row() == self->d->editRow
                    && now.row() != before.row())
                    QTimer::singleShot(0, self, [self] { self->commitEdit(); });
                self->onNewSelection();
                emit self->currentChanged();
            });
    // At the top of what is held, the page before it is read.
    connect(t->verticalScrollBar(), &QScrollBar::valueChanged, self, [self](int value) {
        if (value == self->d->table->verticalScrollBar()->minimum() && !self->d->atStart && !self->d->rows.empty()
            && self->d->editRow < 0)
            QTimer::singleShot(0, self, [self] {
                const int added = self->fetchBefore();
                if (added > 0 && self->d->table)
                    self->d->table->verticalScrollBar()->setValue(self->d->table->verticalScrollBar()->value() + added);
            });
    });
    return t;
}

data::Result RecordListView::open()
{
    d->opened = true;
    refreshOrder();
    if (data::Result r = d->view->open(); !r)
        return r;
    reloadRows({});
    refreshFromView();
    return {};
}

// ---- order and filters ----

int RecordListView::order() const { return d->order; }

void RecordListView::setOrder(int index)
{
    if (index < 0 || index >= d->decl.orders.size())
        index = 0;
    switchOrder(index);
}

void RecordListView::switchOrder(int index)
{
    if (d->editRow >= 0 && !commitEdit())
        return;
    const bool changed = index != d->order || !d->headerOrder.isEmpty();
    d->order = index;
    d->headerOrder.clear();
    d->locatorFilter = data::FilterExpression();
    if (changed || !d->view) {
        if (d->opened)
            reorder();
        emit orderChanged(index);
    }
}

void RecordListView::setHeaderOrder(const QList<int> &columns)
{
    if (d->editRow >= 0 && !commitEdit())
        return;
    d->headerOrder.clear();
    for (int c : columns) {
        const int col = c < 0 ? -c - 1 : c;
        if (col < d->decl.columns.size() && d->decl.columns[col].field >= 0)
            d->headerOrder << c;
    }
    if (d->opened)
        reorder();
}

// A new order: the current row stays the current one.
void RecordListView::reorder()
{
    const ListRow *row = current();
    const std::optional<data::ViewRow> stay = row && !row->isNew ? std::optional(row->values) : std::nullopt;
    refreshOrder();
    reloadRows(stay ? orderValues(*stay) : QVariantList());
    refreshFromView();
}

QList<int> RecordListView::headerOrder() const { return d->headerOrder; }

void RecordListView::refreshOrder()
{
    auto v = std::make_unique<data::View>(*d->session, *d->decl.primary);
    for (const auto &j : d->decl.joins)
        v->join(*j.table, j.kind, j.on, j.from);
    d->orderColumns.clear();
    if (!d->headerOrder.isEmpty()) {
        QList<data::View::OrderColumn> columns;
        for (int c : d->headerOrder) {
            const ListColumn &col = d->decl.columns[c < 0 ? -c - 1 : c];
            columns.append({col.table, col.field, c < 0});
            d->orderColumns << qMakePair(col.table, col.field);
        }
        v->orderBy(columns);
    } else {
        const int key = d->decl.orders[d->order].key;
        if (key >= 0) {
            v->orderByKey(key);
            const data::KeyDef &k = d->decl.primary->keys[key];
            for (int c = 0; c < k.componentCount; ++c)
                d->orderColumns << qMakePair(0, int(k.components[c].field));
        } else {
            v->orderBy({});
        }
    }
    const int pk = d->decl.primary->primaryKey();
    if (pk >= 0) {
        const data::KeyDef &k = d->decl.primary->keys[pk];
        for (int c = 0; c < k.componentCount; ++c) {
            const auto column = qMakePair(0, int(k.components[c].field));
            if (!d->orderColumns.contains(column))
                d->orderColumns << column;
        }
    }
    const data::Dialect &dialect = d->session->dialect();
    const data::Condition filter = d->fixedFilter.condition(dialect) && d->query.condition(dialect)
                                   && d->locatorFilter.condition(dialect);
    v->setFilter(filter);
    // Opened at once: row values are read through the view that reads them.
    if (data::Result r = v->open(); !r)
        qWarning("RecordListView: %s", qPrintable(r.text()));
    d->view = std::move(v);
}

void RecordListView::setQuery(const data::FilterExpression &query)
{
    if (d->editRow >= 0 && !commitEdit())
        return;
    d->query = query.isValid() ? query : data::FilterExpression();
    if (!d->opened)
        return;
    refreshOrder();
    reloadRows({});
    refreshFromView();
}

data::FilterExpression RecordListView::query() const { return d->query; }

data::FilterExpression RecordListView::filter() const
{
    QStringList parts;
    for (const data::FilterExpression *e : {&d->fixedFilter, &d->query, &d->locatorFilter})
        if (!e->isEmpty())
            parts << QLatin1Char('(') + e->text() + QLatin1Char(')');
    return data::FilterExpression::parse(parts.join(QLatin1String(" AND ")), d->scope);
}

void RecordListView::setLocatorFilter(const data::FilterExpression &filter)
{
    d->locatorFilter = filter;
    if (!d->opened)
        return;
    refreshOrder();
    reloadRows({});
    refreshFromView();
}

// ---- rows ----

int RecordListView::rowCount() const { return int(d->rows.size()); }
bool RecordListView::isEmpty() const { return d->rows.empty(); }

// Rows are filled (texts, colours) when first shown or asked for: a page
// read costs the query, and only the rows on screen are formatted.
const ListRow *RecordListView::row(int index) const
{
    if (index < 0 || index >= int(d->rows.size()))
        return nullptr;
    ListRow &r = d->rows[size_t(index)];
    if (!r.filled) {
        r.filled = true;
        const_cast<RecordListView *>(this)->fillRow(r);
    }
    return &r;
}

int RecordListView::currentIndex() const
{
    if (!d->table || !d->table->selectionModel())
        return -1;
    const QModelIndex i = d->table->selectionModel()->currentIndex();
    return i.isValid() ? i.row() : -1;
}

const ListRow *RecordListView::current() const { return row(currentIndex()); }

void RecordListView::setCurrentIndex(int index)
{
    QTableView *t = table();
    if (index < 0 || index >= rowCount())
        return;
    const QModelIndex i = d->model->index(index, qMax(0, t->currentIndex().column()));
    t->selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    t->scrollTo(i);
}

bool RecordListView::atStart() const { return d->atStart; }
bool RecordListView::atEnd() const { return d->atEnd; }
qint64 RecordListView::totalRows() const { return d->total; }

QVariantList RecordListView::orderValues(const data::ViewRow &row) const
{
    QVariantList values;
    for (const auto &c : d->orderColumns)
        values << d->view->value(row, c.first, c.second);
    return values;
}

QVariantList RecordListView::bufferOrderValues() const
{
    QVariantList values;
    for (const auto &c : d->orderColumns)
        values << d->session->access(d->tableDef(c.first)).sqlValue(c.second);
    return values;
}

namespace {
ListRow makeRow(data::ViewRow values)
{
    ListRow r;
    r.values = std::move(values);
    return r;
}
} // namespace

void RecordListView::reloadRows(const QVariantList &positionValues)
{
    d->model->beginReset();
    d->rows.clear();
    int currentRow = 0;
    data::Result r;
    if (positionValues.isEmpty()) {
        r = d->view->first(kPage);
        d->atStart = true;
        d->atEnd = d->view->atEnd();
    } else {
        r = d->view->locate(positionValues, kPage);
        d->atStart = false;
        d->atEnd = d->view->atEnd();
        if (r && d->view->page().empty()) {
            // Past the last row: the last page, on its last row.
            r = d->view->last(kPage);
            d->atEnd = true;
            d->atStart = d->view->atStart();
            currentRow = int(d->view->page().size()) - 1;
        }
    }
    if (!r)
        qWarning("RecordListView: %s", qPrintable(r.text()));
    for (const auto &row : d->view->page()) {
        d->rows.push_back(makeRow(row));
    }
    d->model->endReset();
    if (!positionValues.isEmpty() && !d->atStart && !d->rows.empty()) {
        const int before = fetchBefore();
        if (currentRow >= 0)
            currentRow += before;
    }
    if (!d->rows.empty())
        setCurrentIndex(qBound(0, currentRow, rowCount() - 1));
    emit rowsReloaded();
}

QVariant RecordListView::total(const QString &name) const
{
    return d->totals.value(name);
}

void RecordListView::refreshFromView()
{
    d->total = -1;
    d->totals.clear();
    if (!d->decl.totals.isEmpty()) {
        QApplication::setOverrideCursor(Qt::WaitCursor);   // while the database adds up
        computeTotals();
        QApplication::restoreOverrideCursor();
    } else if (d->decl.countRows) {
        QApplication::setOverrideCursor(Qt::WaitCursor);   // while the database counts
        qint64 n = 0;
        if (d->view->count(&n))
            d->total = n;
        QApplication::restoreOverrideCursor();
    }
}

// One statement over the view's tables and filter: the row count and each
// declared sum, every value bound. Averages are sums divided by the count.
void RecordListView::computeTotals()
{
    const data::Dialect &dialect = d->session->dialect();
    QStringList select{QStringLiteral("COUNT(*)")};
    QVariantList params;
    QString missing;
    QList<int> sumColumn;   // per total, its column in the result (0 = the count)
    for (const ListTotal &t : d->decl.totals) {
        if (t.kind == ListTotal::Count) {
            sumColumn << 0;
            continue;
        }
        const data::FilterExpression e = data::FilterExpression::parse(t.expression, d->scope);
        if (!e.isValid()) {
            qWarning("RecordListView: total %s: %s", qPrintable(t.name), qPrintable(e.errorText()));
            sumColumn << -1;
            continue;
        }
        const data::FilterExpression::SqlValue v = e.valueSql(dialect);
        select << QStringLiteral("SUM(%1)").arg(data::Internal::namedToPositional(v.sql, v.parameters, &params, &missing));
        sumColumn << int(select.size()) - 1;
    }
    auto column = [&](int t, int f) {
        return QStringLiteral("t%1.").arg(t) + dialect.quote(QString::fromUtf8(d->tableDef(t).fields[f].column));
    };
    QString from = d->session->access(*d->decl.primary).sqlName() + QLatin1String(" t0");
    for (size_t j = 0; j < d->decl.joins.size(); ++j) {
        const ListDeclaration::Join &join = d->decl.joins[j];
        const int t = int(j) + 1;
        QStringList on;
        for (const auto &p : join.on)
            on << column(join.from, p.first) + QLatin1String(" = ") + column(t, p.second);
        from += (join.kind == data::View::Join::Inner ? QLatin1String(" JOIN ") : QLatin1String(" LEFT JOIN "))
                + d->session->access(*join.table).sqlName() + QStringLiteral(" t%1 ON ").arg(t)
                + on.join(QLatin1String(" AND "));
    }
    QString sql = QLatin1String("SELECT ") + select.join(QLatin1String(", ")) + QLatin1String(" FROM ") + from;
    const data::Condition where = filter().condition(dialect);
    if (const data::Condition::Node *n = where.node())
        sql += QLatin1String(" WHERE ") + data::Internal::namedToPositional(n->fragment, n->parameters, &params, &missing);
    for (size_t t = 0; t <= d->decl.joins.size(); ++t)
        sql.replace(QStringLiteral("{t%1}").arg(t), QStringLiteral("t%1").arg(t));
    data::Error error;
    QSqlQuery *q = d->session->connection().prepared(sql, &error);
    if (!q) {
        qWarning("RecordListView: totals: %s", qPrintable(error.text()));
        return;
    }
    for (int i = 0; i < params.size(); ++i)
        q->bindValue(i, params[i]);
    if (!q->exec() || !q->next()) {
        qWarning("RecordListView: totals: %s", qPrintable(d->session->connection().errorOf(q->lastError()).text()));
        q->finish();
        return;
    }
    const qint64 count = q->value(0).toLongLong();
    d->total = count;
    for (int i = 0; i < d->decl.totals.size(); ++i) {
        const ListTotal &t = d->decl.totals[i];
        if (sumColumn[i] < 0)
            continue;
        if (t.kind == ListTotal::Count) {
            d->totals.insert(t.name, count);
            continue;
        }
        const QVariant sum = q->value(sumColumn[i]);
        const double value = sum.isNull() ? 0.0 : sum.toDouble();
        d->totals.insert(t.name, t.kind == ListTotal::Sum ? QVariant(value) : QVariant(count ? value / double(count) : 0.0));
    }
    q->finish();
}

int RecordListView::fetchAfter()
{
    if (d->atEnd || d->rows.empty())
        return 0;
    const QVariantList anchor = orderValues(d->rows.back().values);
    data::Result r = readBeside(*d->view, anchor, true, [this](const data::ViewRow &row) { return orderValues(row); });
    if (!r) {
        d->atEnd = true;
        return 0;
    }
    const auto &page = d->view->page();
    const int first = rowCount();
    d->model->beginInsert(first, first + int(page.size()) - 1);
    for (const auto &row : page) {
        d->rows.push_back(makeRow(row));
    }
    d->model->endInsert();
    d->atEnd = d->view->atEnd();
    scheduleTrim(true);
    return int(page.size());
}

int RecordListView::fetchBefore()
{
    if (d->atStart || d->rows.empty())
        return 0;
    const QVariantList anchor = orderValues(d->rows.front().values);
    data::Result r = readBeside(*d->view, anchor, false, [this](const data::ViewRow &row) { return orderValues(row); });
    if (!r || d->view->page().empty()) {
        d->atStart = true;
        return 0;
    }
    const auto &page = d->view->page();
    // A page read with last() (the anchor was gone) may reach the anchor's successors.
    std::vector<data::ViewRow> rows;
    const QVariantList first = anchor;
    for (const auto &row : page) {
        if (orderValues(row) == first)
            break;
        rows.push_back(row);
    }
    if (rows.empty()) {
        d->atStart = true;
        return 0;
    }
    d->model->beginInsert(0, int(rows.size()) - 1);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        d->rows.push_front(makeRow(*it));
    }
    d->model->endInsert();
    d->atStart = d->view->atStart();
    scheduleTrim(false);
    return int(rows.size());
}

// Keeps about kMaxRows: after reading forward the first rows go, after
// reading backward the last ones, once the grid has finished with the event;
// never the current row nor the rows between it and the rows just read.
void RecordListView::scheduleTrim(bool dropFront)
{
    if (int(d->rows.size()) <= kMaxRows || d->trimPending)
        return;
    d->trimPending = true;
    QTimer::singleShot(0, this, [this, dropFront] {
        d->trimPending = false;
        int extra = int(d->rows.size()) - kMaxRows;
        if (extra <= 0 || d->editRow >= 0)
            return;
        // The current row and what lies between it and the rows read stay.
        const int current = currentIndex();
        if (dropFront) {
            if (current >= 0)
                extra = qMin(extra, current);
            if (extra <= 0)
                return;
            const int scroll = d->table ? d->table->verticalScrollBar()->value() : 0;
            d->model->beginRemove(0, extra - 1);
            d->rows.erase(d->rows.begin(), d->rows.begin() + extra);
            d->model->endRemove();
            d->atStart = false;
            if (d->table)
                d->table->verticalScrollBar()->setValue(qMax(0, scroll - extra));
        } else {
            const int keep = qMax(kMaxRows, current + 1);
            if (keep >= int(d->rows.size()))
                return;
            d->model->beginRemove(keep, int(d->rows.size()) - 1);
            d->rows.erase(d->rows.begin() + keep, d->rows.end());
            d->model->endRemove();
            d->atEnd = false;
        }
    });
}

void RecordListView::refresh()
{
    if (!d->opened)
        return;
    const ListRow *row = current();
    const QVariantList stay = row && !row->isNew ? orderValues(row->values) : QVariantList();
    refreshOrder();
    reloadRows(stay);
    refreshFromView();
}

void RecordListView::refreshToBuffers()
{
    if (!d->opened)
        return;
    refreshOrder();
    reloadRows(bufferOrderValues());
    refreshFromView();
}

void RecordListView::first()
{
    if (d->editRow >= 0 && !commitEdit())
        return;
    reloadRows({});
}

void RecordListView::last()
{
    if (d->editRow >= 0 && !commitEdit())
        return;
    d->model->beginReset();
    d->rows.clear();
    data::Result r = d->view->last(kPage);
    d->atEnd = true;
    d->atStart = d->view->atStart();
    for (const auto &row : d->view->page()) {
        d->rows.push_back(makeRow(row));
    }
    d->model->endReset();
    if (!d->rows.empty())
        setCurrentIndex(rowCount() - 1);
    emit rowsReloaded();
}

void RecordListView::nextRecord()
{
    const int i = currentIndex();
    if (i + 1 >= rowCount())
        fetchAfter();
    if (i + 1 < rowCount())
        setCurrentIndex(i + 1);
}

void RecordListView::previousRecord()
{
    int i = currentIndex();
    if (i <= 0)
        i += fetchBefore();
    if (i > 0)
        setCurrentIndex(i - 1);
}

void RecordListView::pageDown()
{
    const QTableView *t = table();
    const int step = qMax(1, t->viewport()->height() / qMax(1, t->verticalHeader()->defaultSectionSize()) - 1);
    const int target = qMax(0, currentIndex()) + step;
    while (target >= rowCount() && fetchAfter() > 0) {
    }
    setCurrentIndex(qMin(target, rowCount() - 1));
}

void RecordListView::pageUp()
{
    const QTableView *t = table();
    const int step = qMax(1, t->viewport()->height() / qMax(1, t->verticalHeader()->defaultSectionSize()) - 1);
    int i = qMax(0, currentIndex());
    if (i - step < 0)
        i += fetchBefore();
    setCurrentIndex(qMax(0, i - step));
}

QVariant RecordListView::locatorValue(const QString &text) const
{
    if (d->orderColumns.isEmpty())
        return QVariant();
    const auto [t, f] = d->orderColumns.first();
    const data::FieldDef &field = d->tableDef(t).fields[f];
    core::Picture picture;
    for (int c = 0; c < d->decl.columns.size(); ++c)
        if (d->decl.columns[c].table == t && d->decl.columns[c].field == f)
            picture = d->pictures[c];
    return Internal::locatorValue(field, picture, text);
}

bool RecordListView::locate(const QString &text)
{
    if (d->editRow >= 0 && !commitEdit())
        return false;
    const LocatorKind kind = d->headerOrder.isEmpty() ? d->decl.orders[d->order].locator : LocatorKind::Incremental;
    if (kind == LocatorKind::None)
        return false;
    if (kind == LocatorKind::Contains) {
        // The field contains the text, Serbian letters folded.
        const auto [t, f] = d->orderColumns.first();
        const data::TableDef &def = d->tableDef(t);
        QString quoted = text;
        quoted.replace(QLatin1Char('\''), QLatin1String("''"));
        const QString label = QString::fromUtf8(def.prefix) + QLatin1Char(':') + QString::fromUtf8(def.fields[f].name);
        setLocatorFilter(text.isEmpty() ? data::FilterExpression()
                                        : data::FilterExpression::parse(
                                              QStringLiteral("INSTRING(UPPER('%1'), UPPER(%2), 1, 1)").arg(quoted, label),
                                              d->scope));
        return !isEmpty();
    }
    if (text.isEmpty()) {
        reloadRows({});
        return !isEmpty();
    }
    const QVariant value = locatorValue(text);
    if (!value.isValid())
        return false;
    reloadRows({value});
    return !isEmpty();
}

bool RecordListView::loadCurrent()
{
    const ListRow *row = current();
    if (!row || row->isNew)
        return false;
    d->view->load(row->values);
    data::TableAccess &a = d->primaryAccess();
    return bool(a.fetch(a.position()));
}

QVariant RecordListView::columnValue(int column, const data::ViewRow &row) const
{
    const ListColumn &c = d->decl.columns[column];
    if (c.field >= 0)
        return Internal::displayValue(d->tableDef(c.table).fields[c.field], d->view->value(row, c.table, c.field));
    if (!d->computed[column].isEmpty()) {
        const data::View &v = *d->view;
        return d->computed[column].evaluate([&v, &row](int t, int f) { return v.value(row, t, f); });
    }
    if (c.value)
        return c.value(*this, row);
    return QVariant();
}

void RecordListView::fillRow(ListRow &row)
{
    const int n = int(d->decl.columns.size());
    row.shown.clear();
    row.texts.clear();
    for (int c = 0; c < n; ++c) {
        const QVariant v = row.isNew ? QVariant() : columnValue(c, row.values);
        row.shown << v;
        const core::Picture &p = d->pictures[c];
        row.texts << (row.isNew ? QString() : (p.isValid() ? p.format(v).trimmed() : v.toString()));
    }
    if (d->decl.rowColours && !row.isNew)
        row.colours = d->decl.rowColours(*this, row.values);
}

void RecordListView::onNewSelection()
{
}

// ---- edit in place ----

namespace {

// Ends a cell editor still open in the grid: its text is taken over first
// (commit) or dropped, so that it cannot write into a row read again later.
void endCellEditor(QTableView *table, bool commit)
{
    if (!table)
        return;
    for (QWidget *editor : table->viewport()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible())
            continue;
        if (commit)
            QMetaObject::invokeMethod(table, "commitData", Q_ARG(QWidget *, editor));
        QMetaObject::invokeMethod(table, "closeEditor", Q_ARG(QWidget *, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

} // namespace

void RecordListView::setReadOnly(bool readOnly) { d->readOnly = readOnly; }
bool RecordListView::isReadOnly() const { return d->readOnly; }
bool RecordListView::isEditing() const { return d->editRow >= 0; }
void RecordListView::setRecordPrimer(std::function<void()> primer) { d->primer = std::move(primer); }

void RecordListView::insertInPlace()
{
    if (d->readOnly || !d->decl.editInPlace)
        return;
    if (d->editRow >= 0 && !commitEdit())
        return;
    const int at = qMax(0, currentIndex());
    ListRow r;
    r.isNew = true;
    r.filled = true;
    fillRow(r);
    d->model->beginInsert(at, at);
    d->rows.insert(d->rows.begin() + at, r);
    d->model->endInsert();
    d->editRow = at;
    d->editNew = true;
    d->pending.clear();
    setCurrentIndex(at);
    for (int c = 0; c < d->decl.columns.size(); ++c) {
        if (d->model->flags(d->model->index(at, c)) & Qt::ItemIsEditable) {
            QTableView *t = table();
            t->setCurrentIndex(d->model->index(at, c));
            if (t->isVisible())
                t->edit(d->model->index(at, c));
            break;
        }
    }
}

bool RecordListView::setCellText(int rowIndex, int column, const QString &text)
{
    if (d->readOnly || rowIndex < 0 || rowIndex >= rowCount())
        return false;
    if (d->editRow >= 0 && d->editRow != rowIndex && !commitEdit())
        return false;
    if (d->editRow < 0) {
        d->editRow = rowIndex;
        d->editNew = d->rows[size_t(rowIndex)].isNew;
        d->pending.clear();
    }
    d->pending.insert(column, text);
    row(rowIndex);   // filled before its text is replaced
    d->rows[size_t(rowIndex)].texts[column] = text;
    d->model->rowChanged(rowIndex);
    return true;
}

bool RecordListView::commitEdit()
{
    if (d->editRow < 0)
        return true;
    endCellEditor(d->table, true);
    data::TableAccess &a = d->primaryAccess();
    data::TableRelations &relations = d->session->relations(*d->decl.primary);
    const ListRow &row = d->rows[size_t(d->editRow)];
    if (d->editNew) {
        a.clearBuffer();
        if (d->primer)
            d->primer();
    } else {
        d->view->load(row.values);
        if (data::Result r = a.fetch(a.position()); !r) {
            const data::PlatformMessage m = r.error().message();
            MessageBox::show(m.text, m.title, MessageIcon::Exclamation);
            return false;
        }
    }
    for (auto it = d->pending.constBegin(); it != d->pending.constEnd(); ++it) {
        const ListColumn &c = d->decl.columns[it.key()];
        const data::FieldDef &field = d->decl.primary->fields[c.field];
        bool ok = true;
        const QVariant value = Internal::editedValue(field, d->pictures[it.key()], it.value(), &ok);
        if (!ok) {
            MessageBox::show(QStringLiteral("%1: \"%2\" is not a valid value.").arg(c.header, it.value()),
                             QStringLiteral("Invalid Entry"), MessageIcon::Exclamation);
            return false;
        }
        a.setSqlValue(c.field, value);
    }
    const data::Result r = d->editNew ? relations.insert() : relations.update();
    if (!r) {
        const data::PlatformMessage m = r.error().message();
        MessageBox::show(m.text, m.title, MessageIcon::Exclamation);
        return false;
    }
    d->editRow = -1;
    d->editNew = false;
    d->pending.clear();
    // Read again, so that computed columns show the row as saved.
    refreshToBuffers();
    return true;
}

void RecordListView::cancelEdit()
{
    if (d->editRow < 0)
        return;
    endCellEditor(d->table, false);
    const int at = d->editRow;
    d->editRow = -1;
    d->pending.clear();
    if (d->editNew) {
        d->editNew = false;
        d->model->beginRemove(at, at);
        d->rows.erase(d->rows.begin() + at);
        d->model->endRemove();
    } else {
        fillRow(d->rows[size_t(at)]);
        d->model->rowChanged(at);
    }
}

} // namespace ui
