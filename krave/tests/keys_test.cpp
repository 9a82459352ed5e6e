// The keys of the animal list and the animal form: Enter changes the row,
// Insert adds one, Delete asks before deleting, Esc and Ctrl+F4 close the
// window, and no two buttons of a window answer the same Alt key.

#include "kravewindows.h"

#include "platform/ui/buttonrow.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTableView>

namespace {

using ui::RequestCode;
using ui::ResponseCode;

class KraveKeys : public kravetest::KraveWindows
{
protected:
    // The caption of the window `objectName` that `press` opens (it is closed
    // at once), empty when none opened.
    static QString captionOpenedBy(const QString &objectName, const std::function<void()> &press)
    {
        // Stays empty if no visible window named `objectName` is seen, so a key that does nothing
        // fails the caller's comparison instead of hanging.
        QString caption;
        QTimer poll;
        poll.setInterval(10);
        // A window opened by `press` may run its own event loop, and then `press` returns only
        // once that window closes. The timer fires inside that loop, so it has to be running
        // before `press` is called; started afterwards it could never close the window.
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->objectName() == objectName) {
                    caption = w->windowTitle();
                    w->close();
                }
            }
        });
        poll.start();
        press();
        QApplication::processEvents();
        return caption;
    }

    // The Alt letters that more than one button of `window` answers.
    static QStringList clashingAccelerators(const QWidget *window)
    {
        QHash<QChar, QStringList> byKey;
        // Hidden and disabled buttons count too, since findChildren looks at neither state.
        for (const QAbstractButton *b : window->findChildren<QAbstractButton *>()) {
            const QChar key = ui::acceleratorOf(b->text());
            // Buttons without an Alt letter are left out; they would otherwise share the null key
            // and be reported as one clash.
            if (!key.isNull())
                byKey[key] << b->text();
        }
        QStringList out;
        for (auto it = byKey.cbegin(); it != byKey.cend(); ++it) {
            if (it.value().size() > 1)
                out << QStringLiteral("Alt+%1: %2").arg(it.key()).arg(it.value().join(QStringLiteral(", ")));
        }
        return out;
    }

    static QTableView *grid(QWidget *window) { return window->findChild<QTableView *>(); }
};

TEST_F(KraveKeys, TheAnimalListAnswersItsKeysAsItsButtonsAllow)
{
    // Filled in while the window is open and checked after the call. An ASSERT in the lambda
    // leaves only the lambda, but the captions then stay empty and the checks below fail as well.
    QString onEnter, onInsert;
    bool closedByEsc = false;
    QStringList clashes;
    callAndVisit(QStringLiteral("BrowseGrla"), RequestCode::None, [&](QWidget *window) {
        QTableView *table = grid(window);
        ASSERT_TRUE(table);
        clashes = clashingAccelerators(window);
        table->setFocus();
        // Enter and Delete act on the current row, so one is chosen before the keys are sent.
        table->setCurrentIndex(table->model()->index(0, 0));
        const QString form = QStringLiteral("UpdateGRLAWindow");
        onEnter = captionOpenedBy(form, [&] { QTest::keyClick(table, Qt::Key_Return); });
        onInsert = captionOpenedBy(form, [&] { QTest::keyClick(table, Qt::Key_Insert); });
        // Counted first, so that an earlier message cannot pass for the delete question.
        const qsizetype before = messages->messages().size();
        QTest::keyClick(table, Qt::Key_Delete);   // asked, answered "no"
        ASSERT_GT(messages->messages().size(), before);
        EXPECT_EQ(messages->messages().last().caption, QStringLiteral("Confirm Delete"));
        // Closing may also delete the window. The guard then turns null, so a window that is gone
        // and one that is merely hidden both count as closed.
        QPointer<QWidget> guard(window);
        QTest::keyClick(table, Qt::Key_Escape);
        QApplication::processEvents();
        closedByEsc = !guard || !guard->isVisible();
    });
    EXPECT_EQ(onEnter, QStringLiteral("Record Will Be Changed"));
    EXPECT_EQ(onInsert, QStringLiteral("Record Will Be Added"));
    EXPECT_TRUE(closedByEsc);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

TEST_F(KraveKeys, CtrlF4ClosesTheListAndTheForm)
{
    // The list is called without a request and the form for a new row; only the form's response is
    // checked, as only it has an insert to cancel.
    for (const auto &[name, request] : {std::pair{QStringLiteral("BrowseGrla"), RequestCode::None},
                                        std::pair{QStringLiteral("UpdateGRLA"), RequestCode::Insert}}) {
        bool closed = false;
        const ResponseCode r = callAndVisit(name, request, [&](QWidget *window) {
            QPointer<QWidget> guard(window);
            QApplication::setActiveWindow(window);
            // The key goes to the child holding the window's focus, as a user's would, or to the
            // window itself when no child has it.
            QWidget *focus = window->focusWidget() ? window->focusWidget() : window;
            QTest::keyClick(focus, Qt::Key_F4, Qt::ControlModifier);
            QApplication::processEvents();
            closed = !guard || !guard->isVisible();
        });
        EXPECT_TRUE(closed) << name.toStdString();
        if (request == RequestCode::Insert) {
            EXPECT_EQ(r, ResponseCode::Cancelled);
        }
    }
}

TEST_F(KraveKeys, EscCancelsTheFormAndItsButtonsHaveTheirOwnAltKeys)
{
    bool closed = false;
    QStringList clashes;
    const ResponseCode r = callAndVisit(QStringLiteral("UpdateGRLA"), RequestCode::Insert, [&](QWidget *window) {
        clashes = clashingAccelerators(window);
        QPointer<QWidget> guard(window);
        // Here the focus is the application's, which can be null when no window is active; the
        // form then gets the key directly.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window, Qt::Key_Escape);
        QApplication::processEvents();
        closed = !guard || !guard->isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_EQ(r, ResponseCode::Cancelled);
    EXPECT_TRUE(clashes.isEmpty()) << clashes.join(u'\n').toStdString();
}

} // namespace
