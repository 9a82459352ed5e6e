// "Select the Order": the report's orders offered by name; OK takes the
// highlighted one, Cancel none.

#include "platform/ui/reportui/orderdialog.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the dialog once it shows.
void whenShown(std::function<void(QDialog &)> answer)
{
    // The zero timer fires on the next turn of an event loop, so a test calls whenShown before
    // chooseOrder, which blocks until the dialog closes. The lambda keeps its own copy of answer
    // because whenShown has returned by then.
    QTimer::singleShot(0, [answer] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(top);
            // topLevelWidgets also lists hidden widgets, hence the visibility test beside the
            // name.
            if (dialog && dialog->objectName() == QLatin1String("selectOrder") && dialog->isVisible()) {
                answer(*dialog);
                return;
            }
        }
        ADD_FAILURE() << "the order dialog did not show";
    });
}

const QStringList orders = {QStringLiteral("PO HIDu"), QStringLiteral("PO BPGu"), QStringLiteral("PO VLASNIKU")};

TEST(OrderDialog, OffersTheOrdersAndAnswersTheChosenOne)
{
    QString title, prompt, okTip, cancelTip;
    // Starts at -1, which is no row, so a 0 later can only have been read from the list.
    int highlighted = -1;
    whenShown([&](QDialog &dialog) {
        title = dialog.windowTitle();
        prompt = dialog.findChild<QLabel *>()->text();
        okTip = dialog.findChild<QPushButton *>(QStringLiteral("ok"))->toolTip();
        cancelTip = dialog.findChild<QPushButton *>(QStringLiteral("cancel"))->toolTip();
        auto *list = dialog.findChild<QListWidget *>(QStringLiteral("orders"));
        highlighted = list->currentRow();
        // Row 2 is the third order, "PO VLASNIKU". It differs from the preselected row 0, so the
        // answer proves that the choice is returned and not the default.
        list->setCurrentRow(2);
        dialog.findChild<QPushButton *>(QStringLiteral("ok"))->click();
    });
    EXPECT_EQ(reportui::chooseOrder(orders), QStringLiteral("PO VLASNIKU"));
    EXPECT_EQ(title, QStringLiteral("Select the Order"));
    EXPECT_EQ(prompt, QStringLiteral("Select the order to process the data."));
    EXPECT_EQ(highlighted, 0);
    EXPECT_EQ(okTip, QStringLiteral("Accept data and close the window"));
    EXPECT_EQ(cancelTip, QStringLiteral("Cancel operation"));
}

TEST(OrderDialog, CancelChoosesNothing)
{
    whenShown([](QDialog &dialog) { dialog.findChild<QPushButton *>(QStringLiteral("cancel"))->click(); });
    // nullopt keeps a cancelled dialog apart from an order with an empty name.
    EXPECT_EQ(reportui::chooseOrder(orders), std::nullopt);
}

} // namespace
