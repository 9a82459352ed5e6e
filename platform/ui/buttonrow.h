#pragma once
// The buttons at the foot of a window or dialog.

#include <QtCore/QString>

#include <initializer_list>

class QAbstractButton;
class QHBoxLayout;
class QPushButton;
class QWidget;

namespace ui {

// A push button with its object name (what tests and key handling find it by).
QPushButton *namedButton(const QString &text, const QString &name, QWidget *parent = nullptr);
// The buttons right-aligned in a row, in this order.
QHBoxLayout *buttonRow(std::initializer_list<QAbstractButton *> buttons);

} // namespace ui
