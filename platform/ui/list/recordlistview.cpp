#include "recordlistview_p.h"

#include "columngroupheader.h"
#include "listvalues.h"

#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QItemSelectionModel>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleOptionHeader>
#include <QtWidgets/QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

// The width a column's heading needs in the header's own style and font: its
// text between the section's margins and, in a list that sorts by a click on
// a heading, the sort mark beside it (the style narrows the text's room by
// the mark, so a heading sized for its text alone is cut once it is sorted).
int headingWidth(const QHeaderView &header, const QString &text, bool sortMark)
{
    QStyleOptionHeader option;
    option.initFrom(&header);
    option.orientation = Qt::Horizontal;
    option.text = text;
    if (sortMark)
        option.sortIndicator = QStyleOptionHeader::SortDown;
    return header.style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), &header).width();
}

} // namespace

const data::ViewRow ListRow::kNoValues;

RecordListView::RecordListView(data::Session &session, const ListDeclaration &declaration, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->session = &session;
    d->decl = declaration;
    // Read through a const reference: the declaration's lists stay shared
    // with the caller's instead of being copied on a first non-const access.
    const ListDeclaration &decl = d->decl;
    d->scope.addTable(0, *decl.primary);
    for (size_t j = 0; j < decl.joins.size(); ++j)
        d->scope.addTable(int(j) + 1, *decl.joins[j].table);
    for (const auto &v : decl.values)
        d->scope.addValue(v.first, v.second);
    for (const auto &e : decl.expressions)
        d->scope.addExpression(e.first, e.second);
    d->fixedFilter = data::FilterExpression::parse(decl.filter, d->scope);
    if (!d->fixedFilter.isValid())
        qWarning("RecordListView: filter \"%s\": %s", qPrintable(decl.filter), qPrintable(d->fixedFilter.errorText()));
    d->pictures.reserve(decl.columns.size());
    d->computed.reserve(decl.columns.size());
    for (const ListColumn &c : decl.columns) {
        d->pictures << core::Picture::parse(c.picture);
        data::FilterExpression e;
        if (c.field < 0 && !c.expression.isEmpty()) {
            e = data::FilterExpression::parse(c.expression, d->scope);
            if (!e.isValid())
                qWarning("RecordListView: column \"%s\": %s", qPrintable(c.header), qPrintable(e.errorText()));
        }
        d->computed << e;
    }
    if (decl.orders.isEmpty())
        d->decl.orders.append({QString(), decl.primary->primaryKey(), LocatorKind::None});
    d->orderFilters.reserve(decl.orders.size());
    for (const ListSortOrder &o : decl.orders) {
        data::FilterExpression e = data::FilterExpression::parse(o.filter, d->scope);
        if (!e.isValid())
            qWarning("RecordListView: filter of \"%s\": %s", qPrintable(o.tab), qPrintable(e.errorText()));
        d->orderFilters << (e.isValid() ? e : data::FilterExpression());
    }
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
    const ListDeclaration &decl = d->decl;
    // The header before the model: a header is tied to its model by many
    // connections. Titles in groups need a header of their own; any other
    // list keeps the grid's, which lays its titles out again only when its
    // model is reset, and a page read resets it only where the grid held no
    // rows or comes to hold none.
    bool grouped = false;
    for (const ListColumn &c : decl.columns)
        grouped = grouped || !c.group.isEmpty();
    if (grouped) {
        QStringList groups;
        for (const ListColumn &c : decl.columns)
            groups << c.group;
        t->setHorizontalHeader(new Internal::ColumnGroupHeader(groups, t));
    }
    t->setModel(d->model);
    // The column header shows titles only, never a cell's value, yet lays its
    // titles out again whenever it hears that values changed, as it does at
    // every page read over as many rows: it is not told of them.
    QObject::disconnect(d->model, SIGNAL(dataChanged(QModelIndex, QModelIndex, QList<int>)), t->horizontalHeader(),
                        SLOT(dataChanged(QModelIndex, QModelIndex, QList<int>)));
    // Nor of the rows a page read adds: a header is a view of the model too,
    // and as one it has nothing to do for rows (the column header's sections
    // are the columns; the row header, hidden, takes the rows as its sections
    // through a signal of its own, which stays).
    for (QHeaderView *header : {t->horizontalHeader(), t->verticalHeader()}) {
        QObject::disconnect(d->model, SIGNAL(rowsInserted(QModelIndex, int, int)), header,
                            SLOT(rowsInserted(QModelIndex, int, int)));
        QObject::disconnect(d->model, SIGNAL(rowsInserted(QModelIndex, int, int)), header,
                            SLOT(_q_rowsInserted(QModelIndex, int, int)));
    }
    // One row at most is selected, so no range of the selection can straddle
    // the rows a page read adds, and every selection made takes in the one
    // before it: the selection need not be told of the rows before they come
    // (it moves with them all the same).
    QObject::disconnect(d->model, SIGNAL(rowsAboutToBeInserted(QModelIndex, int, int)), t->selectionModel(),
                        SLOT(_q_rowsAboutToBeInserted(QModelIndex, int, int)));
    // Each header made a selection model of its own when it was given the
    // model, and keeps it though it takes the grid's: unused, it would still
    // follow every row a page read adds or the far end lets go.
    for (QHeaderView *header : {t->horizontalHeader(), t->verticalHeader()})
        for (QItemSelectionModel *own : header->findChildren<QItemSelectionModel *>(Qt::FindDirectChildrenOnly))
            if (own != t->selectionModel() && own != header->selectionModel())
                delete own;
    // A list spans no cells: the grid need not move spans with the rows.
    QObject::disconnect(d->model, SIGNAL(rowsInserted(QModelIndex, int, int)), t,
                        SLOT(_q_updateSpanInsertedRows(QModelIndex, int, int)));
    QObject::disconnect(d->model, SIGNAL(rowsRemoved(QModelIndex, int, int)), t,
                        SLOT(_q_updateSpanRemovedRows(QModelIndex, int, int)));
    // The grid's own delegate serves a list whose rows have no colours of
    // their own and are not typed into.
    const bool cellColours = std::any_of(decl.columns.cbegin(), decl.columns.cend(),
                                         [](const ListColumn &c) { return bool(c.colours); });
    if (decl.rowColours || cellColours || decl.editInPlace)
        t->setItemDelegate(Internal::rowColourDelegate(const_cast<RecordListView *>(this), t));
    t->setSelectionBehavior(QAbstractItemView::SelectRows);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    t->verticalHeader()->hide();
    t->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 4);
    t->setWordWrap(false);
    t->setEditTriggers(decl.editInPlace ? QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                                        : QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setSectionsMovable(true);
    t->horizontalHeader()->setHighlightSections(false);
    // Digits are wider than the average character: pictures mostly show them.
    const int charWidth = qMax(t->fontMetrics().averageCharWidth(), t->fontMetrics().horizontalAdvance(u'0'));
    for (int c = 0; c < decl.columns.size(); ++c) {
        const ListColumn &col = decl.columns[c];
        const int chars = col.width > 0 ? col.width : qMax(d->pictures[c].width(), 2);
        const int header = qMax(t->fontMetrics().horizontalAdvance(col.header) + 12,
                                headingWidth(*t->horizontalHeader(), col.header, decl.headerSorting));
        t->setColumnWidth(c, qMax(header, (chars + 1) * charWidth + 8));
    }
    // A group's caption wider than its columns widens the last of them.
    for (int first = 0; first < decl.columns.size();) {
        const QString &group = decl.columns[first].group;
        int last = first;
        while (last + 1 < decl.columns.size() && decl.columns[last + 1].group == group)
            ++last;
        if (!group.isEmpty()) {
            int span = 0;
            for (int c = first; c <= last; ++c)
                span += t->columnWidth(c);
            const int needed = t->horizontalHeader()->fontMetrics().horizontalAdvance(group) + 12;
            if (span < needed)
                t->setColumnWidth(last, t->columnWidth(last) + needed - span);
        }
        first = last + 1;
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

namespace Internal {

data::PlatformMessage readFailureMessage(const data::Result &failure)
{
    const QString what = QStringLiteral("Redovi spiska nisu pročitani.");
    if (failure.error().hasMessage()) {
        // The engine's failure already says what happened and what to do.
        const data::PlatformMessage m = failure.error().message();
        return {m.title, what + QLatin1Char('\n') + m.text};
    }
    const QString code = failure.error().sqlState().isEmpty() ? QString::number(failure.code())
                                                               : failure.error().sqlState();
    return {QStringLiteral("Spisak nije pročitan"),
            what + QStringLiteral(" Baza podataka nije dala redove. Osvežite spisak (ili ga zatvorite i otvorite "
                                  "ponovo); ako se greška ponovi, javite je administratoru.\n")
                + failure.text() + QStringLiteral(" # ") + code};
}

} // namespace Internal

bool RecordListView::Private::readWorked(const data::Result &r)
{
    if (r || r.code() == data::RecordNotFound) {
        readFailureTold = false;
        return true;
    }
    if (readFailureTold)
        return false;
    readFailureTold = true;
    const data::PlatformMessage m = Internal::readFailureMessage(r);
    MessageBox::show(m.text, m.title, MessageIcon::Exclamation, QStringLiteral("&OK"), 1, false, table.data());
    return false;
}

data::Result RecordListView::open()
{
    d->opened = true;
    refreshOrder();
    if (data::Result r = d->view->open(); !r) {
        d->readWorked(r);
        return r;
    }
    refreshFromView();
    reloadRows({});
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
    // Only the row's values are needed: it is not filled for that.
    const ListRow *row = d->held(currentIndex());
    const std::optional<data::ViewRow> stay = row && !row->isNew ? std::optional(row->values()) : std::nullopt;
    refreshOrder();
    refreshFromView();
    // Located at the row's values as its page holds them, none made a QVariant.
    reloadAround(nullptr, stay ? &*stay : nullptr);
}

QList<int> RecordListView::headerOrder() const { return d->headerOrder; }

void RecordListView::refreshOrder()
{
    // A tab's view is made once: the current one is given its filter again,
    // the one of a tab chosen again is taken back from those left open.
    const bool byTab = d->headerOrder.isEmpty();
    std::unique_ptr<data::View> v;
    if (byTab && d->viewTab == d->order)
        v = std::move(d->view);
    else if (byTab && d->order < int(d->tabViews.size()))
        v = std::move(d->tabViews[size_t(d->order)]);
    const bool made = !v;
    if (made) {
        v = std::make_unique<data::View>(*d->session, *d->decl.primary);
        for (const auto &j : d->decl.joins)
            v->join(*j.table, j.kind, j.on, j.from);
    }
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
        const int key = std::as_const(d->decl).orders[d->order].key;
        if (key >= 0) {
            if (made)
                v->orderByKey(key);
            const data::KeyDef &k = d->decl.primary->keys[key];
            for (int c = 0; c < k.componentCount; ++c)
                d->orderColumns << qMakePair(0, int(k.components[c].field));
        } else if (made) {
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
    const data::Condition filter = d->fixedFilter.condition(dialect) && d->orderFilter().condition(dialect)
                                   && d->query.condition(dialect) && d->locatorFilter.condition(dialect);
    v->setFilter(filter);
    // Opened at once: row values are read through the view that reads them.
    // A failure is told; the next read opens the view again.
    d->readWorked(v->open());
    // The tab's view that is left stays open for the tab's return.
    if (d->view && d->viewTab >= 0) {
        if (d->tabViews.size() <= size_t(d->viewTab))
            d->tabViews.resize(size_t(d->viewTab) + 1);
        d->tabViews[size_t(d->viewTab)] = std::move(d->view);
    }
    d->view = std::move(v);
    d->viewTab = byTab ? d->order : -1;
}

void RecordListView::setQuery(const data::FilterExpression &query)
{
    if (d->editRow >= 0 && !commitEdit())
        return;
    d->query = query.isValid() ? query : data::FilterExpression();
    if (!d->opened)
        return;
    refreshOrder();
    refreshFromView();
    reloadRows({});
}

data::FilterExpression RecordListView::query() const { return d->query; }

data::FilterExpression RecordListView::filter() const
{
    QStringList parts;
    for (const data::FilterExpression *e :
         std::initializer_list<const data::FilterExpression *>{&d->fixedFilter, &d->orderFilter(), &d->query, &d->locatorFilter})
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
    refreshFromView();
    reloadRows({});
}

data::TableAccess &RecordListView::Private::primaryAccess() const { return session->access(*decl.primary); }

// ---- totals ----

QVariant RecordListView::total(const QString &name) const
{
    return d->totals.value(name);
}

void RecordListView::setTotalsEnabled(bool enabled)
{
    if (d->totalsEnabled == enabled)
        return;
    d->totalsEnabled = enabled;
    if (d->opened)
        refreshFromView();
}

bool RecordListView::totalsEnabled() const { return d->totalsEnabled; }

// The count and totals of the view as it now reads. Callers take them before
// the rows, so a window that shows the count when its rows reload shows the
// new one. A count that cannot be read is told and leaves the figures shown
// before; only totals switched off (or never counted) are dropped.
void RecordListView::refreshFromView()
{
    if (!d->decl.totals.isEmpty() && d->totalsEnabled) {
        QApplication::setOverrideCursor(Qt::WaitCursor);   // while the database adds up
        computeTotals();
        QApplication::restoreOverrideCursor();
    } else if (d->decl.countRows) {
        d->totals.clear();
        QApplication::setOverrideCursor(Qt::WaitCursor);   // while the database counts
        qint64 n = 0;
        const data::Result r = d->view->count(&n);
        QApplication::restoreOverrideCursor();
        if (d->readWorked(r))
            d->total = n;
    } else {
        d->total = -1;
        d->totals.clear();
    }
    if (!d->decl.totals.isEmpty())
        emit totalsChanged();
}

// The decimals of a total: as declared, else those of the DECIMAL (or REAL)
// field it adds, else whole numbers.
static int placesOf(const ListTotal &t, const ListDeclaration &decl)
{
    if (t.places >= 0 || t.kind == ListTotal::Count || t.kind == ListTotal::CountDistinct)
        return qMax(0, t.places);
    static const QRegularExpression label(QStringLiteral("^\\s*(\\w+):(\\w+)\\s*$"));
    const QRegularExpressionMatch m = label.match(t.expression);
    if (!m.hasMatch())
        return 0;
    for (int table = 0; table <= int(decl.joins.size()); ++table) {
        const data::TableDef *def = table == 0 ? decl.primary : decl.joins[size_t(table - 1)].table;
        if (QString::fromUtf8(def->prefix).compare(m.captured(1), Qt::CaseInsensitive) != 0)
            continue;
        for (int f = 0; f < def->fieldCount; ++f) {
            if (QString::fromUtf8(def->fields[f].name).compare(m.captured(2), Qt::CaseInsensitive) != 0)
                continue;
            if (def->fields[f].type == data::FieldType::Decimal)
                return def->fields[f].scale;
            return def->fields[f].type == data::FieldType::Real ? 2 : 0;
        }
    }
    return 0;
}

// One statement of the view (its tables, joins and whole filter): the row
// count and each declared total, typed by the data layer.
void RecordListView::computeTotals()
{
    using Total = data::View::Total;
    const data::Dialect &dialect = d->session->dialect();
    QList<Total> wanted{{.kind = Total::Count}};
    QList<int> at;   // per declared total, its place in `wanted`; -1 when it cannot be read
    for (const ListTotal &t : std::as_const(d->decl.totals)) {
        Total v;
        v.kind = t.kind == ListTotal::Sum       ? Total::Sum
                 : t.kind == ListTotal::Average ? Total::Average
                 : t.kind == ListTotal::CountDistinct ? Total::CountDistinct
                                                      : Total::Count;
        v.places = placesOf(t, d->decl);
        bool ok = true;
        if (t.kind != ListTotal::Count) {
            const data::FilterExpression e = data::FilterExpression::parse(t.expression, d->scope);
            ok = e.isValid() && !e.isEmpty();
            if (ok) {
                const data::FilterExpression::SqlValue sql = e.valueSql(dialect);
                v.expression = sql.sql;
                v.parameters = sql.parameters;
            } else {
                qWarning("RecordListView: total %s: %s", qPrintable(t.name), qPrintable(e.errorText()));
            }
        }
        if (ok && !t.where.isEmpty()) {
            const data::FilterExpression w = data::FilterExpression::parse(t.where, d->scope);
            ok = w.isValid();
            if (ok)
                v.where = w.condition(dialect);
            else
                qWarning("RecordListView: total %s: %s", qPrintable(t.name), qPrintable(w.errorText()));
        }
        at << (ok ? int(wanted.size()) : -1);
        if (ok)
            wanted << v;
    }
    QVariantList values;
    if (!d->readWorked(d->view->totals(wanted, &values)))
        return;
    d->total = values.value(0).toLongLong();
    d->totals.clear();
    for (int i = 0; i < d->decl.totals.size(); ++i)
        if (at[i] >= 0)
            d->totals.insert(d->decl.totals[i].name, values.value(at[i]));
}

int RecordListView::locatorColumn() const
{
    if (!d->headerOrder.isEmpty() || d->orderColumns.isEmpty())
        return d->orderColumns.isEmpty() ? -1 : 0;
    const int field = std::as_const(d->decl).orders[d->order].locatorField;
    if (field < 0)
        return 0;
    return int(d->orderColumns.indexOf(qMakePair(0, field)));
}

QVariant RecordListView::locatorValue(const QString &text) const
{
    const int column = locatorColumn();
    if (column < 0)
        return QVariant();
    const auto [t, f] = d->orderColumns[column];
    return Internal::locatorValue(d->tableDef(t).fields[f], d->pictureOf(t, f), text);
}

core::Picture RecordListView::Private::pictureOf(int table, int field) const
{
    core::Picture picture;
    for (int c = 0; c < decl.columns.size(); ++c)
        if (decl.columns[c].table == table && decl.columns[c].field == field)
            picture = pictures[c];
    return picture;
}

bool RecordListView::locate(const QString &text)
{
    if (d->editRow >= 0 && !commitEdit())
        return false;
    const LocatorKind kind = d->headerOrder.isEmpty() ? d->decl.orders[d->order].locator : LocatorKind::Incremental;
    if (kind == LocatorKind::None)
        return false;
    const int column = locatorColumn();
    if (column < 0)
        return false;
    if (kind == LocatorKind::Contains) {
        // The field contains the text: a text with Serbian letters folded, a
        // number as its column shows it.
        const auto [t, f] = d->orderColumns[column];
        const data::TableDef &def = d->tableDef(t);
        const QString label = QString::fromUtf8(def.prefix) + QLatin1Char(':') + QString::fromUtf8(def.fields[f].name);
        setLocatorFilter(text.isEmpty() ? data::FilterExpression()
                                        : data::FilterExpression::parse(
                                              Internal::containsCondition(def.fields[f], label, d->pictureOf(t, f), text),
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
    // A later key component: the earlier ones stay the current row's.
    QVariantList position;
    if (column > 0) {
        const ListRow *row = current();
        if (row && row->isNew)
            row = nullptr;
        if (!row && !d->rows.empty())
            row = &d->rows.front();
        if (!row)
            return false;
        for (int c = 0; c < column; ++c) {
            const auto [t, f] = d->orderColumns[c];
            position << d->view->value(row->values(), t, f);
        }
    }
    position << value;
    reloadRows(position);
    return !isEmpty();
}

bool RecordListView::loadCurrent(data::Result *read)
{
    const ListRow *row = current();
    if (!row || row->isNew)
        return false;
    d->view->load(row->values());
    data::TableAccess &a = d->primaryAccess();
    data::Result r = a.fetch(a.position());
    const bool ok = bool(r);
    if (read)
        *read = std::move(r);
    return ok;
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
        const QVariant v = row.isNew ? QVariant() : columnValue(c, row.values());
        row.shown << v;
        const core::Picture &p = d->pictures[c];
        row.texts << (row.isNew ? QString() : (p.isValid() ? p.format(v).trimmed() : v.toString()));
    }
    if (d->decl.rowColours && !row.isNew)
        row.colours = d->decl.rowColours(*this, row.values());
    row.cells.clear();
    for (int c = 0; c < n; ++c) {
        const ListColumn &column = d->decl.columns[c];
        if (!column.colours || row.isNew)
            continue;
        if (row.cells.isEmpty())
            row.cells.resize(n);
        row.cells[c] = column.colours(*this, row.values());
    }
}

void RecordListView::onNewSelection()
{
}

} // namespace ui
