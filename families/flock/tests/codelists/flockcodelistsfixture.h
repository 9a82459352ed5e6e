#pragma once
// A small-ruminant program's code-list windows on each engine, the fixture
// written once over the program's traits P: its engine test (Engine), its
// name (which also names its INI file), its organisation's name, its
// code-list procedures and the dialogs they call (registerProcedures), the
// frame's size (frameWidth, frameHeight) and the rows its code lists start
// with (fill). The process-wide managers, a frame the windows call through,
// and every message answered and recorded; with the helpers that drive a
// list, its forms and their pickers.

#include "families/flock/tests/frame/flockwindowsfixture.h"

#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>

namespace flockcodeliststest {

inline ui::ListWindow &asList(ui::WindowController &c) { return *qobject_cast<ui::ListWindow *>(&c); }
inline ui::FormWindow &asForm(ui::WindowController &c) { return *qobject_cast<ui::FormWindow *>(&c); }

// A picker of the code lists: the list, the row chosen by the text of its
// column, the value of the caller's buffer it hands back, and that value
// after "close" (nullptr: the one chosen, left as it was).
struct PickerCase
{
    const char *list;
    int column;
    const char *row;
    std::function<QString()> chosen;
    const char *expected;
    const char *afterClose = nullptr;
};

template<class P>
class CodeListsFixture : public flockframetest::WindowsFixture<P>
{
protected:
    void SetUp() override
    {
        P::Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        this->openWindows(&P::registerProcedures, P::frameWidth, P::frameHeight,
                          [](ui::AppState &state) { state.setOrganisationName(P::organisation); });
        if (this->HasFatalFailure())
            return;
        P::fill(*this->session);
        if (this->HasFatalFailure())
            return;
        // Messages of the test only.
        this->answerMessages();
    }

    void TearDown() override
    {
        this->closeWindows();
        P::Engine::TearDown();
    }

    // Calls a procedure as another window does, acts on its window once it is
    // open (left open, it is cancelled); the response.
    ui::ResponseCode callWindow(const QString &name, ui::RequestCode request,
                                const std::function<void(ui::WindowController &)> &act = {})
    {
        return this->template callAs<ui::WindowController>(QStringLiteral("BrowseTest"), name, request, act);
    }

    // Acts on the window `name` that `call` opens (a form from its list, a picker from its form).
    static void actOn(const QString &name, const std::function<void(ui::WindowController &)> &act,
                      const std::function<void()> &call)
    {
        uitest::callAndAct<ui::WindowController>(name, act, [&] {
            call();
            return ui::ResponseCode::None;
        });
    }

    // A list's button that opens `form`, acting on the form.
    static void withForm(ui::ListWindow &list, const QString &button, const QString &form,
                         const std::function<void(ui::FormWindow &)> &act)
    {
        actOn(form, [&](ui::WindowController &c) { act(asForm(c)); }, [&] { click(list, button); });
    }

    // The form's button that opens the list `picker`, acting on the list.
    static void withPicker(ui::FormWindow &form, const QString &button, const QString &picker,
                           const std::function<void(ui::ListWindow &)> &act)
    {
        actOn(picker, [&](ui::WindowController &c) { act(asList(c)); },
              [&] { form.widget()->window()->findChild<QPushButton *>(button)->click(); });
    }

    // Clicks a list's button by object name, asserting that it is there and enabled.
    static void click(ui::ListWindow &list, const QString &button)
    {
        QPushButton *b = list.button(button);
        ASSERT_TRUE(b) << button.toStdString();
        ASSERT_TRUE(b->isEnabled()) << button.toStdString();
        b->click();
        QApplication::processEvents();
    }

    // Types into the form's entry of `field` and leaves it; whether it was accepted.
    static bool enter(ui::FormWindow &form, int field, const QString &text)
    {
        ui::FormField *f = form.field(field);
        EXPECT_TRUE(f) << field;
        if (!f)
            return false;
        f->typeText(text);
        return f->accept();
    }

    // Highlights the list's row whose column shows `text`.
    static bool moveTo(ui::ListWindow &list, const QString &text, int column)
    {
        ui::RecordListView &rows = *list.list();
        for (int i = 0; i < rows.rowCount(); ++i) {
            if (rows.row(i)->texts.value(column).trimmed() == text) {
                rows.setCurrentIndex(i);
                return true;
            }
        }
        return false;
    }

    static QStringList column(const ui::ListWindow &list, int column)
    {
        QStringList out;
        const ui::RecordListView &rows = *list.list();
        for (int i = 0; i < rows.rowCount(); ++i)
            out << rows.row(i)->texts.value(column).trimmed();
        return out;
    }

    // "caption: text" of every message so far.
    QStringList shown() const { return this->shownWithCaptions(); }

    // Each picker called to select: the chosen row hands its value back and
    // completes; "close" cancels.
    void expectPickersHandBack(std::initializer_list<PickerCase> cases)
    {
        using namespace Qt::StringLiterals;
        for (const PickerCase &c : cases) {
            SCOPED_TRACE(c.list);
            const QString name = QString::fromLatin1(c.list);
            EXPECT_EQ(callWindow(name, ui::RequestCode::Select, [&](ui::WindowController &w) {
                          ASSERT_TRUE(moveTo(asList(w), QString::fromUtf8(c.row), c.column));
                          click(asList(w), u"select"_s);
                      }),
                      ui::ResponseCode::Completed);
            EXPECT_EQ(c.chosen().trimmed(), QString::fromUtf8(c.expected));
            EXPECT_EQ(callWindow(name, ui::RequestCode::Select, [&](ui::WindowController &w) { click(asList(w), u"close"_s); }),
                      ui::ResponseCode::Cancelled);
            EXPECT_EQ(c.chosen().trimmed(), QString::fromUtf8(c.afterClose ? c.afterClose : c.expected));
        }
    }
};

} // namespace flockcodeliststest
