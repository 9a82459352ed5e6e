/*
 * Builds a modal list dialog on the stack, runs it and turns the highlighted row back into an
 * order's name. Captions change only what is shown; the answer is taken from the orders by row
 * number, so the rows must stay in the order of that list.
 */
#include "platform/ui/reportui/orderdialog.h"

#include "platform/ui/buttonrow.h"
#include "platform/ui/dialogfocus.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace reportui {

std::optional<QString> chooseOrder(const QStringList &orders, QWidget *parent)
{
    return chooseOrder(orders, QStringList(), parent);
}

std::optional<QString> chooseOrder(const QStringList &orders, const QStringList &captions, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("selectOrder"));
    dialog.setWindowTitle(QStringLiteral("Select the Order"));
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("orders"));
    // The caption list may be shorter than the orders: value(i) past its end gives an empty
    // string, which selects the name, so captions[i] is read only where it exists.
    for (int i = 0; i < orders.size(); ++i)
        list->addItem(captions.value(i).isEmpty() ? orders[i] : captions[i]);
    list->setCurrentRow(0);
    auto *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), &dialog);
    ok->setDefault(true);
    ok->setToolTip(QStringLiteral("Accept data and close the window"));
    auto *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), &dialog);
    cancel->setToolTip(QStringLiteral("Cancel operation"));
    auto *layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("Select the order to process the data."), &dialog));
    layout->addWidget(list);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(list, &QListWidget::itemDoubleClicked, &dialog, &QDialog::accept);
    ui::keepFocusWhileModal(&dialog);
    // With no orders the current row stays -1, so OK then answers nothing, as Cancel does.
    if (dialog.exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return orders.value(list->currentRow());
}

} // namespace reportui
