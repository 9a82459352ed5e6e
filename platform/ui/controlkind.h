#pragma once
// The kinds of control that keyboard navigation and the focus highlight tell
// apart, and the marks a window puts on its controls (required, Enter and the
// arrows move in a multi-line text).

class QWidget;

namespace ui {

enum class ControlKind {
    Entry,        // one-line entry (QLineEdit)
    Text,         // multi-line text
    RichText,     // rich-text editor (marked with setRichTextControl)
    SpinBox,      // spin boxes, date and time entries
    ComboBox,
    List,         // lists, tables and trees
    Button,
    RadioButton,
    CheckBox,
    Prompt,       // labels
    Group,        // group boxes, frames, tab sheets
    Menu,
    Other
};

ControlKind controlKindOf(const QWidget *control);

// A required control: its highlight frame is red.
void setRequiredControl(QWidget *control, bool required = true);
bool isRequiredControl(const QWidget *control);

// A multi-line text in which Enter and the arrows move the focus like in an
// entry, instead of starting a new line and moving the cursor.
void setTextMovesOnEnter(QWidget *control, bool moves = true);
bool textMovesOnEnter(const QWidget *control);

// Marks the rich-text editor control (it keeps its own colours and Enter).
void setRichTextControl(QWidget *control, bool richText = true);

} // namespace ui
