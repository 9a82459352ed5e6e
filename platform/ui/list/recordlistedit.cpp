// Editing in place: a row inserted or changed in the grid, written through
// the relation manager (or the list's own writer) when it is left.

#include "recordlistview_p.h"

#include "listvalues.h"

#include "platform/data/connection.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tablerelations.h"
#include "platform/data/tabledef.h"
#include "platform/ui/form/settledwrite.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QLineEdit>

namespace ui {

namespace {

// Ends a cell editor still open in the grid: its text is taken over first
// (commit) or dropped, so that it cannot write into a row read again later.
// A cell's editor is a line edit (the model edits texts); the viewport holds
// other widgets too (the focus marks), which are no editors of the grid.
void endCellEditor(QTableView *table, bool commit)
{
    if (!table)
        return;
    for (QLineEdit *editor : table->viewport()->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible())
            continue;
        if (commit)
            QMetaObject::invokeMethod(table, "commitData", Q_ARG(QWidget *, editor));
        QMetaObject::invokeMethod(table, "closeEditor", Q_ARG(QWidget *, editor),
                                  Q_ARG(QAbstractItemDelegate::EndEditHint, QAbstractItemDelegate::NoHint));
    }
}

// Puts the cursor back into the cell whose text was refused, with its text
// as typed, to be mended: the row left stays the row edited.
void backToCell(QTableView *table, const QModelIndex &cell)
{
    if (!table || !cell.isValid())
        return;
    table->setCurrentIndex(cell);
    if (table->isVisible())
        table->edit(cell);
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
    d->rows.insert(size_t(at), std::move(r));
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
    // A stored row's cell left as it shows its value (its editor opened and
    // closed unchanged) is not typed into: the stored value stays whole, as a
    // form's entry nobody edited keeps it (a text longer than the picture
    // shows, a number with more decimals, a sign the picture leaves out).
    const bool typed = d->editRow == rowIndex && d->pending.contains(column);
    if (const ListRow *shown = row(rowIndex);
        !typed && shown && !shown->isNew && text == shown->texts.value(column).trimmed())
        return true;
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

namespace {

// A read or write of the row edited in place that the engine refused with no
// message of the platform's own (a duplicate key, a row another workstation
// changed have theirs): what was not done, that what was typed stayed in the
// row, and what to do, then the engine's words.
void tellRowRefused(const data::Error &e, const QString &notDone)
{
    if (e.hasMessage()) {
        const data::PlatformMessage m = e.message();
        MessageBox::show(m.text, m.title, MessageIcon::Exclamation);
        return;
    }
    MessageBox::show(notDone + QStringLiteral(" Ono što ste uneli ostalo je u redu. Proverite vezu sa bazom i pokušajte "
                                              "ponovo.\n")
                         + e.engineWords(),
                     QString(), MessageIcon::Exclamation);
}

} // namespace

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
        d->view->load(row.values());
        if (data::Result r = a.fetch(a.position()); !r) {
            tellRowRefused(r.error(), QStringLiteral("Red nije upisan: zapis nije pročitan pre upisa."));
            return false;
        }
    }
    for (auto it = d->pending.constBegin(); it != d->pending.constEnd(); ++it) {
        const ListColumn &c = d->decl.columns[it.key()];
        const data::FieldDef &field = d->decl.primary->fields[c.field];
        QString refusal;
        const QVariant value = Internal::editedValue(field, d->pictures[it.key()], c.header, it.value(), &refusal);
        if (!refusal.isEmpty()) {
            MessageBox::show(refusal, QStringLiteral("Neispravna vrednost"), MessageIcon::Exclamation);
            backToCell(d->table, d->model->index(d->editRow, it.key()));
            return false;
        }
        // A value its field cannot hold (a number past its range) is refused with the field's message.
        if (const data::Result set = a.setSqlValue(c.field, value); !set) {
            const data::PlatformMessage m = set.error().message();
            MessageBox::show(m.text, m.title, MessageIcon::Exclamation);
            backToCell(d->table, d->model->index(d->editRow, it.key()));
            return false;
        }
    }
    const data::Result r = d->decl.writeRow
                               ? d->decl.writeRow(*this, d->editNew ? RowWrite::Insert : RowWrite::Change,
                                                  d->editNew ? nullptr : &row.values())
                           : d->editNew ? relations.insert()
                                        : relations.update();
    if (!r) {
        // The pending values stay in the row, to be saved again.
        tellRowRefused(r.error(), QStringLiteral("Red nije upisan: baza podataka nije prihvatila upis."));
        return false;
    }
    // A save whose answer the lost server connection took, found stored.
    if (data::Connection *connection = a.connection())
        tellSettledWrite(*connection, d->table ? d->table->window() : nullptr);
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
        d->rows.erase(size_t(at));
        d->model->endRemove();
    } else {
        fillRow(d->rows[size_t(at)]);
        d->model->rowChanged(at);
    }
}

} // namespace ui
