/*
 * Rearranges four entries of an already built form into a two-by-two grid with captions, then
 * repairs the tab order around them. It first checks that the form has the expected layout, and
 * only then moves widgets, so an early return leaves the form as it was.
 */
#include "factortables.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace common::lactation::Internal {

void arrangeFactorGrid(ui::FormWindow &form, const std::array<int, 4> &cells)
{
    std::array<ui::FormField *, 4> fields{};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        fields[i] = form.field(cells[i]);
        if (!fields[i] || !fields[i]->row() || !fields[i]->widget())
            return;
    }
    QWidget *column = fields[0]->row()->parentWidget();
    auto *generated = column ? qobject_cast<QGridLayout *>(column->layout()) : nullptr;
    if (!generated)
        return;
    // All four rows must share one parent, because they are taken out of that parent's layout
    // below.
    for (ui::FormField *f : fields) {
        if (f->row()->parentWidget() != column)
            return;
    }
    // Finds the topmost row the entries occupy: rows 2 to 5 give 2, and the grid goes there.
    int top = generated->rowCount();
    for (ui::FormField *f : fields) {
        int row = 0, col = 0, rowSpan = 0, colSpan = 0;
        generated->getItemPosition(generated->indexOf(f->row()), &row, &col, &rowSpan, &colSpan);
        top = qMin(top, row);
    }

    auto *grid = new QWidget(column);
    grid->setObjectName(u"factorGrid"_s);
    auto *layout = new QGridLayout(grid);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(u"FAKTOR"_s, grid), 0, 1);
    layout->addWidget(new QLabel(u"KOVARIJANSA"_s, grid), 0, 2);
    layout->addWidget(new QLabel(u"JUTARNJA MUŽA"_s, grid), 1, 0);
    layout->addWidget(new QLabel(u"VEČERNJA MUŽA"_s, grid), 2, 0);
    layout->setColumnStretch(3, 1);

    // The prompts give way to the captions; the entries keep their prompts as names.
    const QList<QLabel *> prompts = column->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
    for (QLabel *prompt : prompts) {
        // A prompt is recognised by its buddy, so labels of other fields stay.
        if (std::any_of(fields.begin(), fields.end(), [prompt](ui::FormField *f) { return prompt->buddy() == f->widget(); })) {
            generated->removeWidget(prompt);
            delete prompt;
        }
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        generated->removeWidget(fields[i]->row());
        // Row 0 and column 0 hold the captions, so entries 0 to 3 land at (1,1), (1,2), (2,1) and
        // (2,2).
        layout->addWidget(fields[i]->row(), 1 + int(i) / 2, 1 + int(i) % 2);
    }
    generated->addWidget(grid, top, 0, 1, generated->columnCount());

    // Tab and Enter go from the field before the grid along its rows, then on.
    const QList<ui::FormField *> &all = form.fields();
    const qsizetype first = all.indexOf(fields[0]);
    QWidget *before = nullptr;
    // Walks back to the nearest field with a widget that is not itself in the grid; there may be
    // none.
    for (qsizetype i = first - 1; i >= 0 && !before; --i) {
        if (all[i]->widget() && std::find(fields.begin(), fields.end(), all[i]) == fields.end())
            before = all[i]->widget();
    }
    QWidget *previous = before;
    for (ui::FormField *f : fields) {
        // Qt links tab stops in pairs, so each entry is chained to the one before it.
        if (previous)
            QWidget::setTabOrder(previous, f->widget());
        previous = f->widget();
    }
    QWidget *after = nullptr;
    for (qsizetype i = first + 1; i < all.size() && !after; ++i) {
        if (all[i]->widget() && std::find(fields.begin(), fields.end(), all[i]) == fields.end())
            after = all[i]->widget();
    }
    // When no field follows the grid, the focus goes on to the OK button.
    if (!after)
        after = form.okButton();
    if (after)
        QWidget::setTabOrder(previous, after);
}

} // namespace common::lactation::Internal
