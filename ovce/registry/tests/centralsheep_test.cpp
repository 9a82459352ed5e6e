// The registry's sheep on every engine: the tattoo tab keeps the rows that
// contain the typed text anywhere, a parent key of 0 stands first, a pick
// leaves the chosen animal in the buffer, and the view form refuses to write.

#include "registerfixture.h"

#include "ovce_dict/tables/OVCEGOO.h"

#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabBar>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace ovce;

class OvceCentralSheep : public ovce_registry_test::RegisterTest
{
protected:
    void SetUp() override
    {
        RegisterFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        for (auto [key, tattoo, sire] : {std::tuple{10, "A120", 5}, std::tuple{11, "B7", 0}, std::tuple{12, "312", 9},
                                         std::tuple{13, "C99", 3}})
            ASSERT_TRUE(datatest::insertRow<OVCEGOO>(*session, [&](OVCEGOO &o) {
                o.GRLO = key;
                o.TETOVIR = QString::fromLatin1(tattoo);
                o.OTAC = sire;
            }));
    }

    static QStringList keys(const ui::ListWindow &w)
    {
        QStringList out;
        for (int i = 0; i < w.list()->rowCount(); ++i)
            out << w.list()->row(i)->texts.value(0).trimmed();
        return out;
    }
};

TEST_P(OvceCentralSheep, TabsLocateAndTheChosenAnimalIsHandedBack)
{
    EXPECT_EQ(callWindow<ui::ListWindow>(u"BrowseOvceGOO"_s, RequestCode::Select, [&](ui::ListWindow &w) {
                  EXPECT_EQ(w.tabs()->count(), 6);
                  EXPECT_EQ(keys(w), (QStringList{u"10"_s, u"11"_s, u"12"_s, u"13"_s}));
                  w.tabs()->setCurrentIndex(4);   // by sire: the animal without one first
                  QApplication::processEvents();
                  EXPECT_EQ(keys(w), (QStringList{u"11"_s, u"13"_s, u"10"_s, u"12"_s}));
                  w.tabs()->setCurrentIndex(2);   // by tattoo, "12" anywhere in it
                  QApplication::processEvents();
                  ASSERT_TRUE(w.list()->locate(u"12"_s));
                  QApplication::processEvents();
                  EXPECT_EQ(keys(w), (QStringList{u"12"_s, u"10"_s}));
                  // "&VIDI PODATKE O GRLU" stands for the list's own View, and keeps its letter.
                  EXPECT_EQ(w.button(u"view-animal"_s)->text(), u"&VIDI PODATKE O GRLU"_s);
                  EXPECT_FALSE(w.button(u"view"_s)->isVisibleTo(w.widget()));
                  w.list()->last();
                  w.selectCurrent();
              }),
              ResponseCode::Completed);
    EXPECT_EQ(windows->record<OVCEGOO>().GRLO, 10);
}

TEST_P(OvceCentralSheep, ViewOnlyFormRefusesToWrite)
{
    for (RequestCode request : {RequestCode::Insert, RequestCode::Change, RequestCode::Delete})
        EXPECT_NE(callWindow<ui::FormWindow>(u"VidiOvcuGOO"_s, request, [](ui::FormWindow &) {}),
                  ResponseCode::Completed);
    EXPECT_EQ(rows(u"SELECT COUNT(*) FROM {OVCEGOO}"_s), QStringList{u"4"_s});
    windows->record<OVCEGOO>().GRLO = 12;
    QString tattoo;
    callWindow<ui::FormWindow>(u"VidiOvcuGOO"_s, RequestCode::View, [&](ui::FormWindow &form) {
        tattoo = form.record<OVCEGOO>().TETOVIR;
        EXPECT_TRUE(form.field(OVCEGOO::Field::TETOVIR)->isReadOnly());
        form.pressOk();
    });
    EXPECT_EQ(tattoo, u"312"_s);
    // "&IZLAZ" closes the view as OK does.
    QString way;
    EXPECT_EQ(callWindow<ui::FormWindow>(u"VidiOvcuGOO"_s, RequestCode::View, [&](ui::FormWindow &form) {
                  way = form.cancelButton()->text();
                  form.cancelButton()->click();
              }),
              ResponseCode::Cancelled);
    EXPECT_EQ(way, u"&IZLAZ"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceCentralSheep, HB_ENGINES);

} // namespace
