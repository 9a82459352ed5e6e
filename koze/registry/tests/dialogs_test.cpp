// The period and copies dialogs under Koze's names on every engine: Cancel
// answers cancelled and keeps the dates typed for the next dialog, OK takes
// the period as typed, an inverted one too; the copies chosen are offered
// again and a cancel leaves 1.

#include "registerfixture.h"

#include "families/flock/tests/codelists/flockdialogdriver.h"

#include "common/frame/copiesdialog.h"
#include "common/frame/dateentry.h"

#include "platform/core/daynumber.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include "platform/ui/appstate.h"
#include "platform/ui/list/listwindow.h"
#include "codelistdriver.h"
#include "platform/ui/windowcontroller.h"
#include "koze/dictionary/kozetables.h"

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using flockdialogtest::date;
using flockdialogtest::press;

class KozeDialogs : public koze_registry_test::RegisterTest
{
protected:
    void TearDown() override
    {
        ui::AppState::instance().setNumberOfCopies(0);
        RegisterFixture::TearDown();
    }
};

TEST_P(KozeDialogs, ThePeriodIsTakenAsTypedAndCancelSaysCancelled)
{
    const qint32 june = core::dayNumber(2025, 6, 1), may = core::dayNumber(2025, 5, 1);
    // Cancel answers cancelled (the caller stops); the date typed is the next dialog's.
    EXPECT_EQ(callWindow<ui::WindowController>(u"OdDoDatuma"_s, RequestCode::None, [&](ui::WindowController &w) {
                  EXPECT_EQ(w.widget()->window()->windowTitle(), u"ODREDI PERIOD"_s);
                  EXPECT_EQ(w.widget()->findChild<QPushButton *>(u"ok"_s)->toolTip(), u"Accept operation"_s);
                  EXPECT_EQ(w.widget()->findChild<QPushButton *>(u"cancel"_s)->toolTip(), u"Cancel Operation"_s);
                  date(w, "ODDATUMA")->setDay(june);
                  press(w, "cancel");
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(state->period().from, june);
    // OK takes the period as typed, one that ends before it starts too.
    EXPECT_EQ(callWindow<ui::WindowController>(u"OdDoDatuma"_s, RequestCode::None, [&](ui::WindowController &w) {
                  EXPECT_EQ(date(w, "ODDATUMA")->day(), june);
                  date(w, "DODATUMA")->setDay(may);
                  press(w, "ok");
              }),
              ResponseCode::Completed);
    EXPECT_EQ(state->period().from, june);
    EXPECT_EQ(state->period().to, may);
    EXPECT_EQ(callWindow<ui::WindowController>(u"OdDoDatumaRasa"_s, RequestCode::None, [&](ui::WindowController &w) {
                  EXPECT_EQ(date(w, "ODDATUMA")->day(), june);
                  press(w, "ok");
              }),
              ResponseCode::Completed);
}

// OdDoDatumaRasa: a breed the breeds do not hold opens them to pick from (a
// closed pick leaves the dialog open with the text typed, a picked breed is
// taken); a known one stands as typed, in any case; an empty one stands.
TEST_P(KozeDialogs, TheBreedStandsWhenKnownAndIsPickedWhenNot)
{
    for (const char *name : {"SANSKA", "ALPINA"})
        ASSERT_TRUE(datatest::insertRow<Rase>(*session, [&](Rase &r) { r.RASA = QString::fromLatin1(name); }));
    const auto breed = [](ui::WindowController &w) { return w.widget()->findChild<QLineEdit *>(u"IzabranaRasa"_s); };
    EXPECT_EQ(callWindow<ui::WindowController>(u"OdDoDatumaRasa"_s, RequestCode::None, [&](ui::WindowController &w) {
                  ASSERT_TRUE(breed(w));
                  breed(w)->setText(u"NEPOZNATA"_s);
                  bool offered = false;
                  uitest::actOn(u"BrowseRase"_s, [&](ui::WindowController &list) {
                      offered = true;
                      uitest::click(uitest::asList(list), u"close"_s);
                  }, [&] { press(w, "ok"); });
                  ASSERT_TRUE(offered);
                  ASSERT_TRUE(w.isOpen());
                  EXPECT_EQ(breed(w)->text(), u"NEPOZNATA"_s);
                  uitest::actOn(u"BrowseRase"_s, [&](ui::WindowController &list) {
                      ASSERT_TRUE(uitest::moveTo(uitest::asList(list), u"ALPINA"_s, 1));
                      uitest::asList(list).selectCurrent();
                  }, [&] { press(w, "ok"); });
              }),
              ResponseCode::Completed);
    EXPECT_EQ(state->period().breed, u"ALPINA"_s);
    for (const QString &typed : {u"sanska"_s, QString()}) {
        SCOPED_TRACE(typed.toStdString());
        EXPECT_EQ(callWindow<ui::WindowController>(u"OdDoDatumaRasa"_s, RequestCode::None, [&](ui::WindowController &w) {
                      breed(w)->setText(typed);
                      press(w, "ok");
                  }),
                  ResponseCode::Completed);
        EXPECT_EQ(state->period().breed, typed);
    }
}

TEST_P(KozeDialogs, TheCopiesChosenAreOfferedAgainAndACancelLeavesOne)
{
    const auto copies = [&](int typed, const char *button) {
        int offered = 0;
        const ResponseCode r = callWindow<ui::WindowController>(u"IzborBrojaKopija"_s, RequestCode::None,
                                                                [&](ui::WindowController &w) {
                                                                    EXPECT_EQ(w.widget()->window()->windowTitle(),
                                                                              u"ODREDI BROJ KOPIJA"_s);
                                                                    auto *n = w.widget()->findChild<QSpinBox *>(u"BROJKOPIJA"_s);
                                                                    offered = n->value();
                                                                    n->setValue(typed);
                                                                    press(w, button);
                                                                });
        return std::pair{r, offered};
    };
    EXPECT_EQ(copies(3, "ok"), std::pair(ResponseCode::Completed, 1));
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 3);
    EXPECT_EQ(copies(3, "ok"), std::pair(ResponseCode::Completed, 3));
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 3);
    EXPECT_EQ(copies(5, "cancel"), std::pair(ResponseCode::Cancelled, 3));
    EXPECT_EQ(ui::AppState::instance().numberOfCopies(), 1);
    EXPECT_EQ(copies(1, "cancel").second, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeDialogs, HB_ENGINES);

} // namespace
