#pragma once
// "Select the Order": the orders a report can be read in, the first one
// highlighted; OK or a double click takes the highlighted one.
//
//     const std::optional<QString> order = reportui::chooseOrder(columns.orderNames(), parent);
//     if (!order) return ui::ResponseCode::Cancelled;
//     columns.applyOrder(print.view(), *order);

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <optional>

class QWidget;

namespace reportui {

// The chosen order's name, or nothing when the dialog is cancelled. The
// dialog is named "selectOrder", its list "orders".
std::optional<QString> chooseOrder(const QStringList &orders, QWidget *parent = nullptr);
// The same with the captions the user knows the orders by (a list's tab
// captions) shown in place of the orders' names; the chosen order's name is
// answered. A missing caption shows the name.
std::optional<QString> chooseOrder(const QStringList &orders, const QStringList &captions, QWidget *parent = nullptr);

} // namespace reportui
