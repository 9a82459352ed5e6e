/*
 * Rearranges the widgets of a form that is already built, by lifting them out of their layouts and
 * inserting them into others. Prompts are found through the label's buddy, and both kinds of move
 * rely on that to carry or delete them. The layouts are cast to QBoxLayout unchecked, so rows and
 * the sheet's parent must use one.
 */
#include "formrows.h"

#include <QtWidgets/QBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>

namespace cattle {

namespace {

// Takes a widget out of the layout it stands in.
void takeOut(QWidget *widget)
{
    if (QLayout *around = widget->parentWidget() ? widget->parentWidget()->layout() : nullptr)
        around->removeWidget(widget);
}

} // namespace

QLabel *promptOf(ui::FormWindow &form, const ui::FormField &field)
{
    for (QLabel *prompt : form.tabs()->findChildren<QLabel *>())
        if (prompt->buddy() == field.widget())
            return prompt;
    return nullptr;
}

void removePrompt(ui::FormWindow &form, ui::FormField &field)
{
    // Deleting null does nothing, so a field without a prompt may be passed, or the same field
    // twice.
    delete promptOf(form, field);
}

void placeAboveSheet(ui::FormWindow &form, ui::FormField &field, Qt::Alignment side)
{
    removePrompt(form, field);
    takeOut(field.row());
    static_cast<QBoxLayout *>(form.tabs()->parentWidget()->layout())->insertWidget(0, field.row(), 0, side);
}

void moveIntoRow(ui::FormWindow &form, ui::FormField &host, ui::FormField &guest, int at, bool prompted)
{
    auto *row = static_cast<QBoxLayout *>(host.row()->layout());
    const QList<QLabel *> shown = host.shownBeside();
    if (at < 0 && !shown.isEmpty())
        at = row->indexOf(shown.first());
    if (at < 0) {   // after the last control, before the space that ends the row
        at = row->count();
        // With entry, button and spacer, `at` falls from 3 to 2, so the guest lands between button
        // and spacer.
        while (at > 0 && row->itemAt(at - 1)->spacerItem())
            --at;
    }
    if (QLabel *prompt = prompted ? promptOf(form, guest) : nullptr) {
        takeOut(prompt);
        // The increment puts the guest right after its prompt.
        row->insertWidget(at++, prompt);
    } else {
        removePrompt(form, guest);
    }
    takeOut(guest.row());
    row->insertWidget(at, guest.row());
}

void moveIntoRow(ui::FormWindow &form, int host, const QList<int> &guests)
{
    // The position is worked out anew for each guest, which keeps their order.
    for (const int guest : guests)
        moveIntoRow(form, *form.field(host), *form.field(guest));
}

} // namespace cattle
