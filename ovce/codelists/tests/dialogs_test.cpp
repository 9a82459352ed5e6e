// The period and copies dialogs under Ovce's names, and the contract
// template's form, on every engine: Cancel answers cancelled and keeps what
// was typed, OK hands the period over as typed; an unknown breed opens the
// breeds to pick from; the copies chosen are offered again and a cancel
// offers 1; the template goes to RTF and back with its emphasis and letters.

#include "codelistsfixture.h"

#include "families/flock/tests/codelists/flockdialogdriver.h"

#include "ovce_dict/tables/Ugovori.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"
#include "platform/ui/appstate.h"
#include "platform/ui/richtext/richtextcontrol.h"

#include <QtGui/QTextBlock>
#include <QtGui/QTextDocument>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTextEdit>

using namespace Qt::StringLiterals;
using namespace ovce_codelists_test;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using flockdialogtest::date;
using flockdialogtest::press;
using shelldialogtest::prompts;

class OvceDialogs : public CodeListFixture
{
protected:
    void TearDown() override
    {
        ui::AppState::instance().setNumberOfCopies(0);
        CodeListFixture::TearDown();
    }
};

// OdDoDatuma: Cancel after typing answers cancelled (the caller stops) and
// the typed start stays; OK hands over a period as typed, also one that
// ends before it starts.
TEST_P(OvceDialogs, ThePeriodIsTakenAsTypedAndCancelSaysCancelled)
{
    shelldialogtest::expectThePeriodTakenAsTyped(
        {.call = [this](const QString &name, const auto &act) { return callWindow(name, RequestCode::None, act); },
         .shown = [this] { return shown(); }},
        *state);
}

// OdDoDatumaRasa: a breed that is not in the breeds opens them to pick from;
// a cancelled pick keeps the dialog open, a picked breed is taken; an empty
// breed is taken without a look-up.
TEST_P(OvceDialogs, AnUnknownBreedOpensTheBreedsToPickFrom)
{
    EXPECT_EQ(callWindow(u"OdDoDatumaRasa"_s, RequestCode::None, [&](ui::WindowController &w) {
                  auto *breed = w.widget()->findChild<QLineEdit *>(u"IzabranaRasa"_s);
                  EXPECT_EQ(breed->text(), QString());
                  EXPECT_TRUE(prompts(w).contains(u"RASA:"_s));
                  breed->setText(u"MERINO"_s);
                  bool picked = false;
                  actOn(u"BrowseRase"_s, [&](ui::WindowController &list) {
                      picked = true;
                      click(asList(list), u"close"_s);
                  }, [&] { press(w, "ok"); });
                  ASSERT_TRUE(picked);
                  ASSERT_TRUE(w.isOpen());
                  actOn(u"BrowseRase"_s, [&](ui::WindowController &list) {
                      ASSERT_TRUE(moveTo(asList(list), u"PRAMENKA"_s, 1));
                      click(asList(list), u"select"_s);
                  }, [&] { press(w, "ok"); });
              }),
              ResponseCode::Completed);
    EXPECT_EQ(state->period().breed, u"PRAMENKA"_s);
    EXPECT_EQ(callWindow(u"OdDoDatumaRasa"_s, RequestCode::None, [&](ui::WindowController &w) {
                  w.widget()->findChild<QLineEdit *>(u"IzabranaRasa"_s)->clear();
                  press(w, "ok");
              }),
              ResponseCode::Completed);
    EXPECT_EQ(state->period().breed, QString());
}

// IzborBrojaKopija: 1 at first; 3 chosen is what the prints take and what is
// offered next; a cancel leaves 1, offered next.
TEST_P(OvceDialogs, TheCopiesChosenAreOfferedAgainAndACancelOffersOne)
{
    const auto copies = [&](const std::function<void(QSpinBox &, ui::WindowController &)> &act) {
        return callWindow(u"IzborBrojaKopija"_s, RequestCode::None, [&](ui::WindowController &w) {
            EXPECT_EQ(w.widget()->window()->windowTitle(), u"ODREDI BROJ KOPIJA"_s);
            EXPECT_TRUE(prompts(w).contains(u"BROJ KOPIJA:"_s));
            act(*w.widget()->findChild<QSpinBox *>(u"BROJKOPIJA"_s), w);
        });
    };
    EXPECT_EQ(copies([&](QSpinBox &n, ui::WindowController &w) {
                  EXPECT_EQ(n.value(), 1);
                  EXPECT_GE(n.maximum(), 255);
                  n.setValue(3);
                  press(w, "ok");
              }),
              ResponseCode::Completed);
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 3);
    EXPECT_EQ(copies([&](QSpinBox &n, ui::WindowController &w) {
                  EXPECT_EQ(n.value(), 3);
                  n.setValue(5);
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
// and the letters č ć ž š đ.
TEST_P(OvceDialogs, TheContractTemplateRoundTripsThroughRtf)
{
    const QString text = u"Ugovor: čuvanje, ćebe, žig, šišanje, đubrivo."_s;
    callWindow(u"BrowseUgovori"_s, RequestCode::None, [&](ui::WindowController &w) {
        ui::ListWindow &list = asList(w);
        ASSERT_TRUE(moveTo(list, u"Osnovni"_s, 1));
        withForm(list, u"change"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            auto *editor = form.widget()->findChild<ui::RichTextControl *>(u"tekstUgovora"_s);
            ASSERT_TRUE(editor);
            editor->textEdit()->setPlainText(text);
            editor->textEdit()->selectAll();
            editor->action(ui::RichTextControl::Tool::Bold)->trigger();
            EXPECT_TRUE(form.pressOk());
        });
        ASSERT_TRUE(moveTo(list, u"Osnovni"_s, 1));
        withForm(list, u"change"_s, u"UpdateUgovori"_s, [&](ui::FormWindow &form) {
            auto *editor = form.widget()->findChild<ui::RichTextControl *>(u"tekstUgovora"_s);
            EXPECT_EQ(editor->document()->toPlainText(), text);
            EXPECT_GE(editor->document()->begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
        });
    });
    const QString stored = rows(u"SELECT TEKSTUGOVORA FROM {Ugovori} WHERE SH_UGOVORA = 'A'"_s).value(0);
    EXPECT_TRUE(stored.startsWith(u"{\\rtf1"_s)) << stored.left(40).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceDialogs, HB_ENGINES);

} // namespace
