/*
 * Finds buttons, fields and rows in list and form windows and works them as a user would, so that
 * tests read as steps. Opening a window from another goes through actOn, which pairs the click
 * that opens it with the action to run on it; withForm and withPicker only choose the button and
 * the cast. The remaining functions read back what a list shows and how a window's buttons are
 * ordered.
 */
#include "codelistdriver.h"

#include "windowdriver.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <algorithm>

#include <gtest/gtest.h>

namespace uitest {

ui::ListWindow &asList(ui::WindowController &c)
{
    return *qobject_cast<ui::ListWindow *>(&c);
}

ui::FormWindow &asForm(ui::WindowController &c)
{
    return *qobject_cast<ui::FormWindow *>(&c);
}

void actOn(const QString &name, const std::function<void(ui::WindowController &)> &act,
           const std::function<void()> &call)
{
    // callAndAct wants a response code from the opener, but a click yields none, so None stands
    // in.
    callAndAct<ui::WindowController>(name, act, [&] {
        call();
        return ui::ResponseCode::None;
    });
}

void withForm(ui::ListWindow &list, const QString &button, const QString &form,
              const std::function<void(ui::FormWindow &)> &act)
{
    actOn(form, [&](ui::WindowController &c) { act(asForm(c)); }, [&] { click(list, button); });
}

void withPicker(ui::FormWindow &form, const QString &button, const QString &picker,
                const std::function<void(ui::ListWindow &)> &act)
{
    actOn(picker, [&](ui::WindowController &c) { act(asList(c)); }, [&] {
        // Searched from the top-level window, so a button standing outside the form's own widget
        // is found too.
        auto *b = form.widget()->window()->findChild<QPushButton *>(button);
        ASSERT_TRUE(b) << button.toStdString();
        b->click();
    });
}

void click(ui::ListWindow &list, const QString &button)
{
    QPushButton *b = list.button(button);
    ASSERT_TRUE(b) << button.toStdString();
    // Qt ignores click() on a disabled button, so without this check the test would go on as if it
    // had been pressed. A failed ASSERT leaves only this function; the caller runs on.
    ASSERT_TRUE(b->isEnabled()) << button.toStdString();
    b->click();
    QApplication::processEvents();
}

bool enter(ui::FormWindow &form, int field, const QString &text)
{
    ui::FormField *f = form.field(field);
    EXPECT_TRUE(f) << field;
    // False also means a refused text, but only a missing field fails the test here.
    if (!f)
        return false;
    f->typeText(text);
    return f->accept();
}

bool moveTo(ui::ListWindow &list, const QString &text, int column)
{
    ui::RecordListView &rows = *list.list();
    for (int i = 0; i < rows.rowCount(); ++i) {
        // Only the row's text is trimmed, so pass `text` without outer spaces. The whole text must
        // match, case included: "Kostolac" finds " Kostolac " but not "Kostolac 2". The first
        // match wins.
        if (rows.row(i)->texts.value(column).trimmed() == text) {
            rows.setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QStringList column(const ui::ListWindow &list, int column)
{
    QStringList out;
    const ui::RecordListView &rows = *list.list();
    for (int i = 0; i < rows.rowCount(); ++i)
        out << rows.row(i)->texts.value(column).trimmed();
    return out;
}

namespace {

QList<QPushButton *> buttonsInSight(QWidget *window)
{
    QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    // isVisibleTo() leaves out a button hidden by itself or by a parent within the window, yet
    // does not need the window itself to be shown.
    buttons.removeIf([window](QPushButton *b) { return b->objectName().isEmpty() || !b->isVisibleTo(window); });
    return buttons;
}

QStringList namesOf(const QList<QPushButton *> &buttons)
{
    QStringList names;
    for (QPushButton *b : buttons)
        names << b->objectName();
    return names;
}

} // namespace

QStringList buttonsAsTheyStand(QWidget *window)
{
    // Lets pending layout work run before positions are read.
    QApplication::processEvents();
    QList<QPushButton *> buttons = buttonsInSight(window);
    std::sort(buttons.begin(), buttons.end(), [](QPushButton *a, QPushButton *b) {
        // Buttons may have different parents, so their positions are compared in screen
        // coordinates. Buttons at (300,40), (10,80) and (10,40) come out as (10,40), (300,40),
        // (10,80); a row means exactly the same y.
        const QPoint p = a->mapToGlobal(QPoint()), q = b->mapToGlobal(QPoint());
        return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();
    });
    return namesOf(buttons);
}

QStringList buttonsInTabOrder(QWidget *window)
{
    const QList<QPushButton *> inSight = buttonsInSight(window);
    QList<QPushButton *> reached;
    // The focus chain is a ring, so the walk ends when it comes back to the window.
    for (QWidget *w = window->nextInFocusChain(); w && w != window; w = w->nextInFocusChain()) {
        auto *b = qobject_cast<QPushButton *>(w);
        if (b && inSight.contains(b) && !reached.contains(b))
            reached << b;
    }
    return namesOf(reached);
}

} // namespace uitest
