// The export file's dialog: as wide as its caption, Enter in the name is OK
// (the picker beside it stays shut), the picker replaces the name with the
// file chosen or, left without a choice, keeps the name typed, and the
// dialog opens where it was left.

#include "families/cattle/registry/exportfiledialog.h"

#include "platform/ui/filedialogs.h"

#include <QtCore/QDir>
#include <QtGui/QFontMetrics>
#include <QtGui/QKeyEvent>
#include <QtGui/QScreen>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ExportFileDialogTest : ::testing::Test
{
    QStringList asked;   // the pickers' titles, in the order they opened
    QString answer;      // what the picker answers

    void SetUp() override
    {
        ui::FileDialogs::setAnswerer([this](ui::FileDialogs::Kind, const QString &title, const QString &) {
            asked << title;
            return answer;
        });
    }
    void TearDown() override { ui::FileDialogs::setAnswerer({}); }
};

TEST_F(ExportFileDialogTest, TheCaptionFitsAndEnterInTheNameIsOk)
{
    cattle::ExportFileDialog dialog({.defaultName = u"FARMA_Grla.txt"_s, .pickerTitle = u"Select A File"_s}, nullptr);
    dialog.show();
    QFont bold = dialog.font();
    bold.setBold(true);
    EXPECT_EQ(dialog.windowTitle(), u"Odredi naziv datoteke za eksport u excel"_s);
    EXPECT_GT(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 60);

    QLineEdit *name = dialog.nameEntry();
    name->setFocus();
    name->setText(u"izvoz.txt"_s);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(name, &enter);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(asked.isEmpty());
    EXPECT_EQ(dialog.fileName(), u"izvoz.txt"_s);
}

// Closed either way, it opens again where and as large as it was left, on
// the screen.
TEST_F(ExportFileDialogTest, ItOpensWhereItWasLeft)
{
    for (const bool accepted : {true, false}) {
        SCOPED_TRACE(accepted);
        const QRect left(120 + accepted * 10, 90, 640 + accepted * 20, 110);
        QPoint at;   // where its frame stood
        {
            cattle::ExportFileDialog dialog({.defaultName = u"FARMA_Grla.txt"_s, .pickerTitle = u"All Files"_s}, nullptr);
            dialog.show();
            dialog.setGeometry(left);
            at = dialog.pos();
            accepted ? dialog.accept() : dialog.reject();
        }
        cattle::ExportFileDialog again({.defaultName = u"FARMA_Grla.txt"_s, .pickerTitle = u"All Files"_s}, nullptr);
        EXPECT_EQ(again.size(), left.size());
        EXPECT_EQ(again.pos(), at);
    }
    // Left off the screen, it comes back whole onto it.
    {
        cattle::ExportFileDialog dialog({.defaultName = u"FARMA_Grla.txt"_s, .pickerTitle = u"All Files"_s}, nullptr);
        dialog.show();
        dialog.setGeometry(3000, 2000, 640, 110);
        dialog.reject();
    }
    cattle::ExportFileDialog again({.defaultName = u"FARMA_Grla.txt"_s, .pickerTitle = u"All Files"_s}, nullptr);
    EXPECT_TRUE(again.screen()->availableGeometry().contains(again.frameGeometry()))
        << again.frameGeometry().x() << "," << again.frameGeometry().y();
}

TEST_F(ExportFileDialogTest, ThePickerReplacesTheNameOrKeepsIt)
{
    const struct { const char *chosen; const char *name; } cases[] = {
        {"/tmp/izvoz/grla.txt", "/tmp/izvoz/grla.txt"},   // a file chosen takes the name's place
        {"", "moj naziv.txt"},                            // left without a choice: the name typed stays
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.chosen);
        asked.clear();
        answer = QString::fromUtf8(c.chosen);
        const QString folder = QDir::currentPath();
        cattle::ExportFileDialog dialog({.defaultName = u"FARMA_Grla.txt"_s, .pickerTitle = u"All Files"_s}, nullptr);
        dialog.nameEntry()->setText(u"moj naziv.txt"_s);
        auto *browse = dialog.findChild<QAbstractButton *>(u"browse"_s);
        ASSERT_TRUE(browse);
        EXPECT_EQ(browse->focusPolicy(), Qt::NoFocus);
        browse->click();
        EXPECT_EQ(asked, QStringList{u"All Files"_s});
        EXPECT_EQ(dialog.fileName(), QString::fromUtf8(c.name));
        EXPECT_EQ(QDir::currentPath(), folder);
    }
}

} // namespace
