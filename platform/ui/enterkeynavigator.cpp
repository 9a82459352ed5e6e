/*
 * Moves the keyboard focus through a window by filtering the key presses of its controls. setup()
 * works out a set of key bits for each widget inside the window and installs the filter;
 * takeEvent() looks up the bits of the control that got the key and leaves the move to
 * moveFocus(), which asks nextControl() for the target. Exclusions and explicit successors reach
 * the bits only through setup(), so they are given before it or setup() is called again.
 */
#include "enterkeynavigator.h"

#include "controlkind.h"

#include <QtGui/QKeyEvent>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QWidget>

#include <algorithm>

namespace ui {

namespace {

// The bits are combined into one int per control: an entry, for example, gets Enter | Up | Down =
// 1 + 2 + 4 = 7.
enum KeyBit { Enter = 1, Up = 2, Down = 4, Left = 8, Right = 16, TabKeys = 32 };

// A key the control needs for itself gets no bit: Up and Down change the value of a spin box or
// combo box, and Enter starts a new line in a rich text.
int keysOf(const QWidget *control, bool keepListArrows)
{
    switch (controlKindOf(control)) {
    case ControlKind::Text:
        return textMovesOnEnter(control) ? Enter | Up | Down : 0;
    case ControlKind::RichText:
        return 0;
    case ControlKind::SpinBox:
    case ControlKind::ComboBox:
    case ControlKind::RadioButton:
        return Enter;
    case ControlKind::Entry:
        return Enter | Up | Down;
    case ControlKind::List:
        return keepListArrows ? Enter : Enter | Left | Right;
    case ControlKind::Button:
        // No Enter bit here: takeEvent() presses push and tool buttons before it looks at the
        // bits.
        return Up | Down | Left | Right;
    case ControlKind::CheckBox:
        return Enter | Up | Down | Left | Right;
    default:
        return 0;
    }
}

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A control that can take the focus by Tab inside `window`.
bool isTabStop(const QWidget *w, const QWidget *window)
{
    // isVisibleTo() tells whether the control would show once the window does, so the test also
    // holds before the window is shown. As to the policy, StrongFocus (11) contains the TabFocus
    // bit (1) and passes, ClickFocus (2) does not.
    return w && window->isAncestorOf(w) && !w->focusProxy()
        && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled()
        && w->isVisibleTo(window);
}

// The buttons of the option group `w` belongs to (its exclusive button group,
// else its auto-exclusive siblings); empty when it is in none.
QList<QAbstractButton *> optionGroupOf(const QWidget *w)
{
    auto *button = qobject_cast<const QAbstractButton *>(w);
    if (!button || !button->isCheckable() || controlKindOf(w) != ControlKind::RadioButton)
        return {};
    // Qt ignores autoExclusive for a button in a QButtonGroup, so a group that is not exclusive
    // ends the search here instead of falling through to the siblings.
    if (QButtonGroup *group = button->group())
        return group->exclusive() ? group->buttons() : QList<QAbstractButton *>{};
    if (!button->autoExclusive() || !button->parentWidget())
        return {};
    QList<QAbstractButton *> members;
    // Auto-exclusive buttons exclude each other only under the same parent, hence direct children
    // only. The result includes `w` itself.
    const auto siblings = button->parentWidget()->findChildren<QAbstractButton *>(Qt::FindDirectChildrenOnly);
    for (QAbstractButton *sibling : siblings) {
        if (sibling->isCheckable() && sibling->autoExclusive() && !sibling->group())
            members << sibling;
    }
    return members;
}

// Where the focus lands when it moves onto `w`: an option group is entered
// on its chosen button, the one the user sees as the group's value.
QWidget *landingOf(QWidget *w, const QWidget *window)
{
    // If no member is checked, or the checked one is hidden or disabled, the focus goes to `w` as
    // asked.
    const QList<QAbstractButton *> group = optionGroupOf(w);
    for (QAbstractButton *member : group) {
        if (member->isChecked() && isTabStop(member, window))
            return member;
    }
    return w;
}

} // namespace

EnterKeyNavigator::EnterKeyNavigator(QWidget *window)
    : QObject(window)
    , m_window(window)
{
}

EnterKeyNavigator::~EnterKeyNavigator() = default;

void EnterKeyNavigator::excludeControl(QWidget *control)
{
    if (control && !isExcluded(control))
        m_excluded << control;
}

bool EnterKeyNavigator::isExcluded(const QWidget *control) const
{
    for (const auto &excluded : m_excluded) {
        if (excluded == control)
            return true;
    }
    return false;
}

void EnterKeyNavigator::setNextTabStop(QWidget *control, QWidget *next)
{
    // Pairs stay in the order given and nextControl() takes the first one with a usable target, so
    // a later pair for the same control is a fallback, not a replacement.
    if (control && next)
        m_nextTabStops.append(qMakePair(QPointer<QWidget>(control), QPointer<QWidget>(next)));
}

void EnterKeyNavigator::setup(bool keepListArrows)
{
    if (!m_window)
        return;
    m_keepListArrows = keepListArrows;
    const QList<QWidget *> controls = m_window->findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // Controls known from an earlier setup() already have their filter and connection; their
        // bits are still worked out anew in the loop below.
        if (m_keys.contains(control))
            continue;
        control->installEventFilter(this);
        // The table is keyed by plain pointers, so an entry must go with its widget: a new widget
        // at the same address would otherwise pass for a known one and get no filter. The pointer
        // serves only as a key here and is not followed.
        connect(control, &QObject::destroyed, this,
                [this, control] { m_keys.remove(control); });
        m_keys.insert(control, 0);
    }
    for (auto it = m_keys.begin(); it != m_keys.end(); ++it) {
        QWidget *control = it.key();
        int keys = 0;
        if (!isExcluded(control))
            keys = keysOf(control, keepListArrows);
        // Added after the exclusion test, so an excluded control still follows its explicit
        // successor. Both ends need the bit, the first for Tab and the second for Shift+Tab.
        for (const auto &pair : std::as_const(m_nextTabStops)) {
            if (pair.first == control || pair.second == control)
                keys |= TabKeys;
        }
        it.value() = keys;
    }
    m_setUp = true;
}

bool EnterKeyNavigator::eventFilter(QObject *watched, QEvent *event)
{
    return takeEvent(watched, event);
}

bool EnterKeyNavigator::takeEvent(QObject *watched, QEvent *event)
{
    if (!m_setUp || !event || event->type() != QEvent::KeyPress)
        return false;
    auto *control = qobject_cast<QWidget *>(watched);
    if (!control || !m_keys.contains(control))
        return false;
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    // Without the keypad flag, Enter on the numeric keypad counts like Return. Shift is judged
    // separately below; Ctrl, Alt or Meta leaves the key to the control.
    const Qt::KeyboardModifiers modifiers =
        keyEvent->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (modifiers != Qt::NoModifier)
        return false;
    const bool shift = keyEvent->modifiers() & Qt::ShiftModifier;
    const int key = keyEvent->key();

    // Enter on a push button presses it, also outside dialogs (the excluded
    // OK and Cancel buttons rely on it); so does Enter on a lookup or calendar
    // button beside an entry, instead of falling through to the default OK.
    if (isEnter(key) && !shift) {
        auto *button = qobject_cast<QAbstractButton *>(control);
        if (button && (qobject_cast<QPushButton *>(control) || qobject_cast<QToolButton *>(control))) {
            if (button->isEnabled())
                button->click();
            // Also reached for a disabled button: the key is then taken without a click.
            return true;
        }
    }
    const int keys = m_keys.value(control);
    if ((keys & TabKeys) && (key == Qt::Key_Tab || key == Qt::Key_Backtab)) {
        moveFocus(control, key == Qt::Key_Tab && !shift);
        return true;
    }
    // Must come after the Tab test, which needs Shift. Shift with Enter or an arrow stays with the
    // control, for example to extend a selection.
    if (shift)
        return false;
    if ((keys & Enter) && isEnter(key)) {
        moveFocus(control, true);
        return true;
    }
    if (((keys & Up) && key == Qt::Key_Up) || ((keys & Left) && key == Qt::Key_Left)) {
        moveFocus(control, false);
        return true;
    }
    if (((keys & Down) && key == Qt::Key_Down) || ((keys & Right) && key == Qt::Key_Right)) {
        moveFocus(control, true);
        return true;
    }
    return false;
}

void EnterKeyNavigator::pressKey(QWidget *control, int key, Qt::KeyboardModifiers modifiers)
{
    if (!control)
        return;
    // Tab is not sent as an event but moves the focus directly, so it works without the control's
    // Tab bit and even before setup().
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && (modifiers & Qt::ShiftModifier))) {
        moveFocus(control, false);
        return;
    }
    if (key == Qt::Key_Tab) {
        moveFocus(control, true);
        return;
    }
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(control, &release);
}

QWidget *EnterKeyNavigator::nextControl(QWidget *control, bool forward) const
{
    if (!control || !m_window)
        return nullptr;
    // Read from first to second going forward and the other way round going back. A pair whose
    // target is hidden, disabled or deleted is passed over, and the tab order below decides.
    for (const auto &pair : m_nextTabStops) {
        QWidget *from = forward ? pair.first : pair.second;
        QWidget *to = forward ? pair.second : pair.first;
        if (from == control && isTabStop(to, m_window))
            return landingOf(to, m_window);
    }
    // The window's tab order: the focus chain, kept to this window's tab stops.
    // A group with a chosen button is one stop: it is entered on that button
    // and moving on leaves it. Without a choice each of its buttons is a stop.
    QList<QAbstractButton *> ownGroup = optionGroupOf(control);
    // With options A, B, C and B checked, moving on from B skips A and C; with none checked the
    // list is emptied and A leads to B.
    if (std::none_of(ownGroup.cbegin(), ownGroup.cend(), [](const QAbstractButton *b) { return b->isChecked(); }))
        ownGroup.clear();
    QWidget *next = control;
    // The focus chain is a ring, so the walk ends at `control` itself when there is no other stop;
    // the guard limits it to 10000 steps.
    for (int guard = 0; guard < 10000; ++guard) {
        next = forward ? next->nextInFocusChain() : next->previousInFocusChain();
        if (!next || next == control)
            return control;
        if (!isTabStop(next, m_window))
            continue;
        if (auto *button = qobject_cast<QAbstractButton *>(next); button && ownGroup.contains(button))
            continue;
        return landingOf(next, m_window);
    }
    return control;
}

void EnterKeyNavigator::moveFocus(QWidget *from, bool forward)
{
    QWidget *to = nextControl(from, forward);
    // The reason tells the target how it was entered; a line edit, for one, selects its text on
    // Tab focus.
    if (to && to != from)
        to->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

} // namespace ui
