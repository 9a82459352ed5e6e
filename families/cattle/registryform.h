#pragma once
// What the animal register's form of both cattle programs (UpdateGRLA) does
// alike around its fields: the pickers it calls only when the program has
// them, and no lookup button where there is no picker to open.

#include <QtCore/QString>

namespace ui {
class FormWindow;
class WindowController;
} // namespace ui

namespace common::cattle {

// `name` when the registry `window` calls through (its frame's, else the
// program's) holds a procedure of that name; an empty text otherwise.
QString registeredPicker(const ui::WindowController &window, const QString &name);

// Hides the lookup button of each of the form's fields whose lookup names no picker.
void hidePickerlessLookups(const ui::FormWindow &form);

} // namespace common::cattle
