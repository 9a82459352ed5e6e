// The focus of a called window or box stays in it while it is up: a window
// it blocks that takes the focus (the frame, which a window manager hands it
// to as a progress window closes) gives it back, to the control that had it;
// a window the called one opens, or one it does not block, keeps its focus.

#include "shellfixture.h"

#include "platform/ui/processwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtGui/QWindow>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <functional>

namespace {

// A dialog with one number, as a print's copies are asked; `act` runs once it
// is open and active, and the dialog ends after it.
class NumberDialog : public ui::WindowController
{
public:
    NumberDialog(const ui::ProcedureCall &call, std::function<void(QWidget &)> act)
        : WindowController(call, ui::ProcedureKind::Form), m_act(std::move(act))
    {
    }

protected:
    int startup() override
    {
        auto *page = new QWidget;
        page->setWindowTitle(QStringLiteral("BROJ"));
        auto *number = new QSpinBox(page);
        number->setObjectName(QStringLiteral("number"));
        number->setRange(0, 9);
        auto *ok = new QPushButton(QStringLiteral("&OK"), page);
        auto *row = new QHBoxLayout(page);
        row->addWidget(number);
        row->addWidget(ok);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        return 0;
    }
    void afterOpen() override
    {
        QTimer::singleShot(0, this, [this] {
            QWidget *shown = window();
            EXPECT_TRUE(QTest::qWaitForWindowActive(shown, 120000));
            if (m_act)
                m_act(*shown);
            if (QWidget *still = window())
                still->close();
        });
    }

private:
    std::function<void(QWidget &)> m_act;
};

class DialogFocusTest : public ShellFixture
{
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        for (const char *name : {"Number", "Inner"})
            registry.add(QString::fromLatin1(name), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                         [this](const ui::ProcedureCall &call) {
                             auto act = call.name == QStringLiteral("Number") ? outerAct : innerAct;
                             return (new NumberDialog(call, act))->execute();
                         });
    }

    // Calls the number dialog over the frame as a print does after its progress window.
    void callAfterProgress()
    {
        ui::Frame &f = openFrame();
        {
            ui::ProcessWindow progress(ui::ProcessWindow::Look::ExecutingQuery, &f);
            progress.setRange(3);
            progress.run([](ui::ProcessWindow &w) {
                w.step();
                return w.progress() < 3;
            });
        }
        ui::ProcedureCall caller;
        registry.call(QStringLiteral("Number"), ui::RequestCode::None, caller, &f);
    }

    static bool waitActive(const QWidget *window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 60000);
    }

    // The window system gives `window` the focus, as a window manager does;
    // returns once it has it.
    static void giveFocusTo(QWidget *window)
    {
        bool given = false;
        const QMetaObject::Connection heard =
            QObject::connect(qApp, &QGuiApplication::focusWindowChanged, [&given, window](QWindow *focus) {
                given = given || focus == window->windowHandle();
            });
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&given] { return given; }, 60000));
        QObject::disconnect(heard);
    }

    std::function<void(QWidget &)> outerAct;
    std::function<void(QWidget &)> innerAct;
};

// The frame takes the focus from the open dialog, as a window manager gives it
// back after the progress window closed: the dialog takes it back, into its
// number, and what is typed lands there.
TEST_F(DialogFocusTest, ADialogTakesTheFocusBackFromTheFrameItBlocks)
{
    bool reached = false;
    outerAct = [&](QWidget &dialog) {
        auto *number = dialog.findChild<QSpinBox *>(QStringLiteral("number"));
        ASSERT_EQ(QApplication::focusWidget(), number);
        giveFocusTo(frame.get());
        ASSERT_TRUE(waitActive(&dialog));
        EXPECT_EQ(QApplication::focusWidget(), number);
        number->selectAll();
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_5);
        EXPECT_EQ(number->value(), 5);
        reached = true;
    };
    callAfterProgress();
    EXPECT_TRUE(reached);
}

// A window the dialog opens keeps the focus, and takes it back itself; a
// window the dialog does not block keeps the focus the user gave it.
TEST_F(DialogFocusTest, OnlyTheTopmostDialogTakesTheFocusAndOnlyFromWindowsItBlocks)
{
    bool reached = false;
    QWidget *inner = nullptr;
    innerAct = [&](QWidget &dialog) {
        inner = &dialog;
        giveFocusTo(frame.get());
        ASSERT_TRUE(waitActive(&dialog));
        QWidget other;
        other.setWindowTitle(QStringLiteral("other"));
        other.show();
        giveFocusTo(&other);
        // What would take it back runs once the focus has moved.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), &other);
        reached = true;
    };
    outerAct = [&](QWidget &dialog) {
        ui::ProcedureCall caller;
        registry.call(QStringLiteral("Inner"), ui::RequestCode::None, caller, dialog.findChild<QSpinBox *>());
        EXPECT_NE(inner, &dialog);
    };
    callAfterProgress();
    EXPECT_TRUE(reached);
}

} // namespace
