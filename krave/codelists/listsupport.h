#pragma once
// What several code-list windows do alike: start a procedure on the
// highlighted row, and link a record to one of a central list.

#include <QtCore/QString>

#include <functional>

namespace ui {
class FormWindow;
class ListWindow;
}

namespace krave::Internal {

// Loads the highlighted row into the record buffer, where `procedure` reads
// it, and calls it; then reads the list again when `rereadsList` and gives
// the focus back to the list.
void callOnCurrent(ui::ListWindow &list, const QString &procedure, bool rereadsList);

// Adds the small button `objectName` beside the link field: it opens the
// central list `picker` to choose from and, when a row was chosen, calls
// `take` to copy the chosen row's id; the form then shows its record anew.
void addCentralLink(ui::FormWindow &form, const QString &objectName, const QString &picker,
                    const std::function<void()> &take);

} // namespace krave::Internal
