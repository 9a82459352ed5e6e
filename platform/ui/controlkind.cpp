/*
 * Sorts widgets into the kinds that navigation and highlighting act on, and stores per-control
 * marks as dynamic properties. The setters write a property on the widget itself, so a mark lives
 * and dies with its control and needs no table here. controlKindOf() looks at the rich-text mark
 * before any class test; the other two marks have no effect on the kind.
 */
#include "controlkind.h"

#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QTextEdit>

namespace ui {

namespace {
const char kRequired[] = "herdbookRequired";
const char kMovesOnEnter[] = "herdbookTextMovesOnEnter";
const char kRichText[] = "herdbookRichText";

// A mark set on a control (a property of its own, which no class declares):
// looked for among the control's own properties, not first through every
// property its classes declare.
bool marked(const QWidget *control, const char *mark)
{
    // A mark set to false counts as no mark, so a setter can also take one back.
    return control->dynamicPropertyNames().contains(mark) && control->property(mark).toBool();
}
} // namespace

ControlKind controlKindOf(const QWidget *control)
{
    if (!control)
        return ControlKind::Other;
    // Comes first so that a marked QTextEdit is reported as RichText and not as Text.
    if (marked(control, kRichText))
        return ControlKind::RichText;
    if (qobject_cast<const QLineEdit *>(control))
        return ControlKind::Entry;
    if (qobject_cast<const QTextEdit *>(control) || qobject_cast<const QPlainTextEdit *>(control))
        return ControlKind::Text;
    // Date and time entries derive from QAbstractSpinBox and end up here as well.
    if (qobject_cast<const QAbstractSpinBox *>(control))
        return ControlKind::SpinBox;
    if (qobject_cast<const QComboBox *>(control))
        return ControlKind::ComboBox;
    if (qobject_cast<const QAbstractItemView *>(control))
        return ControlKind::List;
    // Radio buttons and check boxes derive from QAbstractButton, so both are tested before it; the
    // other way round they would come out as Button.
    if (qobject_cast<const QRadioButton *>(control))
        return ControlKind::RadioButton;
    if (qobject_cast<const QCheckBox *>(control))
        return ControlKind::CheckBox;
    if (qobject_cast<const QAbstractButton *>(control))
        return ControlKind::Button;
    if (qobject_cast<const QLabel *>(control))
        return ControlKind::Prompt;
    if (qobject_cast<const QGroupBox *>(control) || qobject_cast<const QTabWidget *>(control))
        return ControlKind::Group;
    if (qobject_cast<const QMenu *>(control) || qobject_cast<const QMenuBar *>(control))
        return ControlKind::Menu;
    return ControlKind::Other;
}

void setRequiredControl(QWidget *control, bool required)
{
    if (control)
        control->setProperty(kRequired, required);
}

bool isRequiredControl(const QWidget *control)
{
    // A property that was never set reads as an invalid QVariant, whose toBool() is false: an
    // unmarked control is not required.
    return control && control->property(kRequired).toBool();
}

void setTextMovesOnEnter(QWidget *control, bool moves)
{
    if (control)
        control->setProperty(kMovesOnEnter, moves);
}

bool textMovesOnEnter(const QWidget *control)
{
    return control && control->property(kMovesOnEnter).toBool();
}

void setRichTextControl(QWidget *control, bool richText)
{
    if (control)
        control->setProperty(kRichText, richText);
}

} // namespace ui
