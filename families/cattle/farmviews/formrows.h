#pragma once
// Where a cattle form's fields stand when its sheet shows several of them in
// one row, or one above the sheet: the form declares its fields one to a row
// as usual, and once its widgets exist (after FormWindow::startup) these move
// a field, with or without its prompt, into another field's row.

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QList>
#include <QtCore/Qt>

class QLabel;

namespace cattle {

// The prompt of `field` on the form's sheet; null where it has none.
QLabel *promptOf(ui::FormWindow &form, const ui::FormField &field);

// A field that keeps its place among the fields without a prompt.
void removePrompt(ui::FormWindow &form, ui::FormField &field);

// Places a field above the form's sheet, without its prompt, at `side`.
void placeAboveSheet(ui::FormWindow &form, ui::FormField &field, Qt::Alignment side);

// Moves `guest` into the row of `host`, with its prompt before it where
// `prompted`, else without: at `at`, or before the values shown beside the
// host's entry, or after its last control.
void moveIntoRow(ui::FormWindow &form, ui::FormField &host, ui::FormField &guest, int at = -1, bool prompted = false);

// Moves the fields `guests`, in their order, into the row of `host` after
// its last control, without their prompts.
void moveIntoRow(ui::FormWindow &form, int host, const QList<int> &guests);

// The four breeds with their shares (addGeneShareEntries) under the breed, a
// breed and its share to a row, without prompts.
template<class Record>
void geneShareRows(ui::FormWindow &form)
{
    using F = typename Record::Field;
    const int pairs[][2] = {{F::GR1, F::GPR1}, {F::GR2, F::GPR2}, {F::GR3, F::GPR3}, {F::GR4, F::GPR4}};
    for (const auto &[breed, share] : pairs) {
        removePrompt(form, *form.field(breed));
        moveIntoRow(form, breed, {share});
    }
}

} // namespace cattle
