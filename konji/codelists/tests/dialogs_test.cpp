// The period and copies dialogs under Rudiv's names, and the contract
// template's form, on every engine: Cancel answers cancelled and keeps the
// dates typed, OK takes a period as typed; the copies chosen are offered
// again and a cancel leaves 1; the template goes to RTF and back with its
// emphasis and letters, a long one whole and without a warning, its trailing
// blanks dropped, and a view shows it.

#include "codelistsfixture.h"

#include "rudiv_dict/tables/Ugovori.h"

#include "konji/frame/rudivperioddialogs.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/tests/shelldialogchecks.h"
#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;
using namespace rudiv_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using shelldialogtest::date;
using shelldialogtest::press;
using shelldialogtest::prompts;

class RudivDialogs : public CodeListFixture
{
protected:
    void SetUp() override
    {
        CodeListFixture::SetUp();
        rudiv::registerPeriodDialogs(registry);
    }

    void TearDown() override
    {
        ui::AppState::instance().setNumberOfCopies(0);
        CodeListFixture::TearDown();
    }
};

// OdDoDatuma: Cancel after typing answers cancelled (the caller stops) and
// the typed start stays; OK takes a period as typed, also one that ends
// before it starts.
TEST_P(RudivDialogs, ThePeriodIsTakenAsTypedAndCancelKeepsTheDates)
{
    shelldialogtest::expectThePeriodTakenAsTyped(
        {.call = [this](const QString &name, const auto &act) { return callWindow(name, RequestCode::None, act); },
         .shown = [this] { return shown(); }},
        *state);
}

// IzborBrojaKopija: 1 at first (from 0); 3 and OK is what the prints take and
// what is offered next; 3 and Cancel leaves 1, offered next.
TEST_P(RudivDialogs, TheCopiesChosenAreOfferedAgainAndACancelLeavesOne)
{
    const auto copies = [&](const std::function<void(QSpinBox &, ui::WindowController &)> &act) {
        return callWindow(u"IzborBrojaKopija"_s, RequestCode::None, [&](ui::WindowController &w) {
            EXPECT_EQ(w.widget()->window()->windowTitle(), u"IZBOR BROJA KOPIJA"_s);
            EXPECT_TRUE(prompts(w).contains(u"BROJ KOPIJA"_s));
            act(*w.widget()->findChild<QSpinBox *>(u"BROJKOPIJA"_s), w);
        });
    };
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 0);
    EXPECT_EQ(copies([&](QSpinBox &n, ui::WindowController &w) {
                  EXPECT_EQ(n.value(), 1);
                  EXPECT_EQ(n.maximum(), 9);
                  n.setValue(3);
                  press(w, "ok");
              }),
              ResponseCode::Completed);
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 3);
    EXPECT_EQ(copies([&](QSpinBox &n, ui::WindowController &w) {
                  EXPECT_EQ(n.value(), 3);
                  press(w, "cancel");
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 1);
    copies([&](QSpinBox &n, ui::WindowController &w) {
        EXPECT_EQ(n.value(), 1);
        press(w, "cancel");
    });
}

// The contract template is stored as RTF and shown again with its bold text
// and the letters č ć ž š đ; a view shows it read-only.
TEST_P(RudivDialogs, TheContractTemplateRoundTripsThroughRtf)
{
    const QString text = u"Ugovor: čuvanje, ćebe, žig, šišanje, đubrivo."_s;
    callWindow(u"BrowseUgovori"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"Osnovni"_s, 1));
        withForm(list, u"change"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            auto *editor = form.widget()->findChild<ui::RichTextControl *>(u"tekstUgovora"_s);
            ASSERT_TRUE(editor);
            editor->textEdit()->setPlainText(text + u"   "_s);
            editor->textEdit()->selectAll();
            editor->action(ui::RichTextControl::Tool::Bold)->trigger();
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"Osnovni"_s, 1));
        withForm(list, u"view"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            auto *editor = form.widget()->findChild<ui::RichTextControl *>(u"tekstUgovora"_s);
            EXPECT_EQ(editor->document()->toPlainText().trimmed(), text);
            EXPECT_GE(editor->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
            EXPECT_TRUE(editor->textEdit()->isReadOnly());
        });
    });
    const QString stored = rows(u"SELECT TEKSTUGOVORA FROM {Ugovori} WHERE SH_UGOVORA = 'A'"_s).value(0);
    EXPECT_TRUE(stored.startsWith(u"{\\rtf1"_s)) << stored.left(40).toStdString();
    EXPECT_FALSE(stored.endsWith(u' ') || stored.endsWith(u'\n')) << stored.right(20).toStdString();
}

// A template of 70,000 characters is stored whole and without a warning.
TEST_P(RudivDialogs, ALongTemplateIsStoredWholeWithoutAWarning)
{
    const QString text = QString(u"Član ugovora. "_s).repeated(5000);
    ASSERT_EQ(text.size(), 70000);
    callWindow(u"BrowseUgovori"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"Osnovni"_s, 1));
        withForm(list, u"change"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            form.widget()->findChild<ui::RichTextControl *>(u"tekstUgovora"_s)->textEdit()->setPlainText(text);
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"Osnovni"_s, 1));
        withForm(list, u"change"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            EXPECT_EQ(form.widget()->findChild<ui::RichTextControl *>(u"tekstUgovora"_s)->document()->toPlainText().trimmed(),
                      text.trimmed());
        });
    });
    EXPECT_TRUE(shown().isEmpty()) << shown().join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivDialogs, HB_ENGINES);

} // namespace
