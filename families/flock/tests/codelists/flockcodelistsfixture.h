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

#include "platform/ui/tests/support/codelistdriver.h"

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

using uitest::asForm;
using uitest::asList;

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

    // The drivers of a list, its forms and their pickers
    // (platform/ui/tests/support/codelistdriver.h), as the tests call them.
    static constexpr auto &actOn = uitest::actOn;
    static constexpr auto &withForm = uitest::withForm;
    static constexpr auto &withPicker = uitest::withPicker;
    static constexpr auto &click = uitest::click;
    static constexpr auto &enter = uitest::enter;
    static constexpr auto &moveTo = uitest::moveTo;
    static constexpr auto &column = uitest::column;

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
