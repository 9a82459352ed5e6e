#pragma once
// Lets the user move through a window with Enter and the arrow keys as with
// Tab and Shift+Tab, by kind of control: Enter moves on from entries, spin
// boxes, combo boxes, lists, radio buttons and check boxes; Up and Down move
// from entries (and marked texts), Left and Right from lists; the four arrows
// from buttons and check boxes. Explicit successors override the tab order.
// Controls excluded (as a rule OK, Cancel and Help) keep Enter: it presses them.

#include <QtCore/QHash>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPointer>

class QWidget;

namespace ui {

class EnterKeyNavigator : public QObject
{
    Q_OBJECT
public:
    // Init: a navigator for the controls of `window`; it handles nothing until setup().
    explicit EnterKeyNavigator(QWidget *window);
    // Kill.
    ~EnterKeyNavigator() override;

    QWidget *window() const { return m_window; }

    // Leaves `control` alone: Enter and the arrows keep their own meaning there.
    void excludeControl(QWidget *control);
    bool isExcluded(const QWidget *control) const;

    // Tab from `control` goes to `next`, Shift+Tab from `next` back to `control`.
    void setNextTabStop(QWidget *control, QWidget *next);

    // Takes the window's controls as they are now. With `keepListArrows` Left
    // and Right stay with lists. Call again after adding controls.
    virtual void setup(bool keepListArrows = false);
    bool isSetUp() const { return m_setUp; }

    // Handles `event` of `watched` when it is one of the navigator's keys;
    // true when it did (the window then does nothing more with it).
    virtual bool takeEvent(QObject *watched, QEvent *event);

    // Sends a key as the user would press it on `control`: Tab and Shift+Tab
    // move the focus (following the explicit successors), others are delivered.
    void pressKey(QWidget *control, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // The control that Tab (or Shift+Tab) moves to from `control`.
    QWidget *nextControl(QWidget *control, bool forward) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void moveFocus(QWidget *from, bool forward);

    QPointer<QWidget> m_window;
    QList<QPointer<QWidget>> m_excluded;
    QList<QPair<QPointer<QWidget>, QPointer<QWidget>>> m_nextTabStops;
    QHash<QWidget *, int> m_keys; // control -> the keys it reacts to (bit set)
    bool m_keepListArrows = false;
    bool m_setUp = false;
};

} // namespace ui
