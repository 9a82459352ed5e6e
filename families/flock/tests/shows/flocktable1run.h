#pragma once
// A whole run of a flock's Table 1 in a program's tests: the order chosen in
// "Select the Order" once it shows, the two questions answered, the print
// rendered as text with every page checked for texts running into each other
// or off the sheet.

#include "families/flock/shows/flocktable1.h"
#include "platform/report/pagecheck.h"
#include "platform/report/textrenderer.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace flocktable1test {

class CheckedText : public report::TextRenderer
{
public:
    bool addPage(const report::Page &page) override
    {
        faults << report::layoutFaults(page);
        return TextRenderer::addPage(page);
    }
    QStringList faults;
};

struct Answers
{
    bool send = false;         // "Da" to the final version's question
    bool youngStock = true;    // "Da" to the birth register's
    int order = 0;             // the row chosen in "Select the Order"
    QString query = QString();
};

// The print as text; every message shown is appended to `shown`.
inline QString run(const ui::ProcedureCall &call, const flock::shows::FlockTable1Profile &p,
                   const flock::shows::FlockTable1Owner &owner, const Answers &a, QStringList *shown,
                   ui::ResponseCode expected = ui::ResponseCode::Completed)
{
    ui::MessageBox::setResponder([&a, shown](const ui::MessageRequest &m) {
        *shown << m.text;
        if (m.caption == QStringLiteral("eTABELA1") && m.buttons.size() == 2)
            return a.send ? 1 : 2;
        if (m.caption == QStringLiteral("TABELA 1"))
            return a.youngStock ? 1 : 2;
        return 1;
    });
    const int row = a.order;
    QTimer::singleShot(0, [row] {
        for (QWidget *top : QApplication::topLevelWidgets())
            if (auto *dialog = qobject_cast<QDialog *>(top);
                dialog && dialog->objectName() == QStringLiteral("selectOrder") && dialog->isVisible()) {
                dialog->findChild<QListWidget *>(QStringLiteral("orders"))->setCurrentRow(row);
                dialog->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                return;
            }
    });
    CheckedText text;
    EXPECT_EQ(flock::shows::runFlockTable1(call, p, owner, a.query, &text), expected);
    ui::MessageBox::setResponder({});
    EXPECT_TRUE(text.faults.isEmpty()) << text.faults.join(QLatin1Char('\n')).toStdString();
    return text.text();
}

} // namespace flocktable1test
