// The grid's model over the rows the list holds, and its delegate.

#include "recordlistview_p.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QStyledItemDelegate>
#include <QtWidgets/QTableView>

#include <cmath>

namespace ui {

namespace {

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
        const RowColours cell = Internal::cellColours(*row, index.column());
        if (cell.selectedText.isValid())
            option->palette.setColor(QPalette::HighlightedText, cell.selectedText);
        if (cell.selectedBackground.isValid())
            option->palette.setColor(QPalette::Highlight, cell.selectedBackground);
        Internal::keepSelectedTextReadable(option->palette);
    }

    // Tab and Shift+Tab in a cell go on to the next cell the row lets the user
    // type into, past the columns that are only shown (a computed value, a
    // joined table's field), instead of ending the editing there.
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *editor = qobject_cast<QWidget *>(object);
        if (editor && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && nextEditable(editor, key == Qt::Key_Tab ? 1 : -1))
                return true;
            const Qt::KeyboardModifiers mods = static_cast<QKeyEvent *>(event)->modifiers() & ~Qt::KeypadModifier;
            if ((key == Qt::Key_Up || key == Qt::Key_Down) && mods == Qt::NoModifier
                && nextRow(editor, key == Qt::Key_Down ? 1 : -1))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

    // The row whose cell is being typed into is shown as edited meanwhile.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QWidget *editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            editedModel(index)->setEditorRow(index.row());
        return editor;
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        if (RecordListModel *model = editedModel(index))
            model->setEditorRow(-1);
        QStyledItemDelegate::destroyEditor(editor, index);
    }

private:
    static RecordListModel *editedModel(const QModelIndex &index)
    {
        return dynamic_cast<RecordListModel *>(const_cast<QAbstractItemModel *>(index.model()));
    }

    // Up and Down in a cell write the row and go on editing the row above or
    // below, in the same column; a row the list refuses stays to be mended.
    bool nextRow(QWidget *editor, int step)
    {
        QTableView *table = m_list->table();
        const int column = table->currentIndex().column();
        if (column < 0)
            return false;
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (m_list->isEditing() && !m_list->commitEdit())
            return true;
        const QAbstractItemModel *model = table->model();
        const int row = m_list->currentIndex() + step;
        if (row < 0 || row >= model->rowCount())
            return true;
        const QModelIndex next = model->index(row, column);
        table->setCurrentIndex(next);
        if (model->flags(next) & Qt::ItemIsEditable)
            table->edit(next);
        return true;
    }

    bool nextEditable(QWidget *editor, int step)
    {
        QTableView *table = m_list->table();
        const QAbstractItemModel *model = table->model();
        const QModelIndex at = table->currentIndex();
        if (!at.isValid())
            return false;
        const QHeaderView *header = table->horizontalHeader();
        for (int v = header->visualIndex(at.column()) + step; v >= 0 && v < header->count(); v += step) {
            const int column = header->logicalIndex(v);
            const QModelIndex next = model->index(at.row(), column);
            if (header->isSectionHidden(column) || !(model->flags(next) & Qt::ItemIsEditable))
                continue;
            emit commitData(editor);
            emit closeEditor(editor, QAbstractItemDelegate::NoHint);
            table->setCurrentIndex(next);
            table->edit(next);
            return true;
        }
        return false;   // the row's last editable cell: as the grid does by itself
    }

    RecordListView *m_list;
};

} // namespace

namespace {

double selectionLuminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double selectionContrast(const QColor &a, const QColor &b)
{
    const double la = selectionLuminance(a), lb = selectionLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

// A selected row's text stays readable on its background: a text colour too
// close to it (grey on the selection's blue) gives way to white or black,
// whichever stands out more.
void Internal::keepSelectedTextReadable(QPalette &palette)
{
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor background = palette.color(group, QPalette::Highlight);
        const QColor text = palette.color(group, QPalette::HighlightedText);
        if (selectionContrast(text, background) >= 3.0)
            continue;
        const QColor white(Qt::white), black(Qt::black);
        palette.setColor(group, QPalette::HighlightedText,
                         selectionContrast(white, background) >= selectionContrast(black, background) ? white : black);
    }
}

// A cell's colours: its column's where it has them, else its row's.
RowColours Internal::cellColours(const ListRow &row, int column)
{
    RowColours c = row.colours;
    if (column < 0 || column >= row.cells.size())
        return c;
    const RowColours &own = row.cells[column];
    if (own.text.isValid())
        c.text = own.text;
    if (own.background.isValid())
        c.background = own.background;
    if (own.selectedText.isValid())
        c.selectedText = own.selectedText;
    if (own.selectedBackground.isValid())
        c.selectedBackground = own.selectedBackground;
    return c;
}

QStyledItemDelegate *Internal::rowColourDelegate(RecordListView *list, QObject *parent)
{
    return new RowColourDelegate(list, parent);
}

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
        // An icon column shows its mark only: the value behind it is what picks the icon.
        return column.icon ? QString() : row->texts[index.column()];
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
    case Qt::ForegroundRole: {
        const QColor c = Internal::cellColours(*row, index.column()).text;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::BackgroundRole: {
        // While a row is edited the cells it cannot change stand in the
        // button face's colour, apart from those typed into.
        if (shownAsEdited(index.row()) && !(flags(index) & Qt::ItemIsEditable) && m_list->table())
            return m_list->table()->palette().color(QPalette::Button);
        const QColor c = Internal::cellColours(*row, index.column()).background;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::DecorationRole:
        return column.icon ? QVariant(column.icon(row->shown.value(index.column()))) : QVariant();
    default:
        return QVariant();
    }
}

QVariant RecordListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    const auto &columns = m_list->declaration().columns;
    if (orientation != Qt::Horizontal || section >= columns.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return columns[section].header;
    if (role == Qt::ToolTipRole && !columns[section].tip.isEmpty())
        return columns[section].tip;
    return QVariant();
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

void RecordListModel::setEditorRow(int row)
{
    const int before = m_editorRow;
    m_editorRow = row;
    if (before >= 0 && before < rowCount())
        rowChanged(before);
    if (row >= 0 && row != before && row < rowCount())
        rowChanged(row);
}

bool RecordListModel::shownAsEdited(int row) const
{
    if (!m_list->declaration().editInPlace || m_list->isReadOnly())
        return false;
    return row == m_list->d->editRow || row == m_editorRow;
}

bool RecordListModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    return m_list->setCellText(index.row(), index.column(), value.toString());
}

bool RecordListModel::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !m_list->atEnd() && !m_list->isEmpty() && !m_list->isEditing()
           && !m_list->d->placingUnshown;
}

void RecordListModel::fetchMore(const QModelIndex &parent)
{
    if (canFetchMore(parent))
        m_list->fetchAfter();
}

} // namespace ui
