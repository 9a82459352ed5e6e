#pragma once
// What makes a window unusable on a small screen, found in its widgets: a
// window without a title, the window reaching past the screen, a closing button (OK, Cancel, Close) out of
// sight (a list's "&Close" kept for its keys alone, property "keysOnly", is closing enough), a button or label narrower than its text, two controls on top of each
// other, a tool bar's tool put away behind its overflow button or reaching past the bar. Each finding is one line naming the control.

#include <QtCore/QStringList>

class QWidget;

namespace windowcheck {

QStringList problems(const QWidget *window);
// The same on each tab the window shows, in turn (a tab's findings begin with
// its title); each tab widget is given back its current tab after.
QStringList problemsOnEveryTab(QWidget *window);

} // namespace windowcheck
