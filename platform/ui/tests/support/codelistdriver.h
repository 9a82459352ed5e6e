#pragma once
// Driving code lists and their forms from a test as a user does: the list's
// buttons by object name, a form's entries typed and left, a row highlighted
// by what a column shows, and the form or picker a button opens acted on.
//
//   uitest::withForm(list, u"insert"_s, u"UpdateMesta"_s, [&](ui::FormWindow &form) {
//       uitest::enter(form, MESTA::F::NAZIV, u"Kostolac"_s);
//       form.pressOk();
//   });

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace ui {
class FormWindow;
class ListWindow;
class WindowController;
} // namespace ui

class QWidget;

namespace uitest {

ui::ListWindow &asList(ui::WindowController &c);
ui::FormWindow &asForm(ui::WindowController &c);

// Acts on the window `name` that `call` opens (a form from its list, a picker from its form).
void actOn(const QString &name, const std::function<void(ui::WindowController &)> &act,
           const std::function<void()> &call);
// A list's button that opens `form`, acting on the form.
void withForm(ui::ListWindow &list, const QString &button, const QString &form,
              const std::function<void(ui::FormWindow &)> &act);
// The form's button that opens the list `picker`, acting on the list.
void withPicker(ui::FormWindow &form, const QString &button, const QString &picker,
                const std::function<void(ui::ListWindow &)> &act);
// Clicks a list's button by object name, failing the test when it is not
// there or not enabled.
void click(ui::ListWindow &list, const QString &button);
// Types into the form's entry of `field` and leaves it; whether it was accepted.
bool enter(ui::FormWindow &form, int field, const QString &text);
// Highlights the list's row whose column shows `text`; false when none does.
bool moveTo(ui::ListWindow &list, const QString &text, int column);
// What a column shows in every row, trimmed.
QStringList column(const ui::ListWindow &list, int column);
// The object names of a window's buttons in sight, as they stand (row by
// row, left to right) and as Tab reaches them.
QStringList buttonsAsTheyStand(QWidget *window);
QStringList buttonsInTabOrder(QWidget *window);

} // namespace uitest
