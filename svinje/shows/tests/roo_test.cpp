// The choice of a regional organisation and show year on every engine: the
// export's dialog refuses OK without an organisation, starts its year from
// the working year and keeps its values for the next dialog; the lists of an
// organisation's lines follow the ROO of the owner's place, not the line's own.

#include "showfixture.h"

#include "svinje/shows/rooselection.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

namespace svinje_shows_test {
namespace {

using ui::RequestCode;

class RooChoice : public ShowFixture
{
protected:
    void TearDown() override
    {
        svinje::setRooChoice({});
        ShowFixture::TearDown();
    }
};

TEST_P(RooChoice, TheExportsDialogNeedsAnOrganisationAndKeepsTheChoice)
{
    svinje::setRooChoice({});
    const ui::ResponseCode refused = callWindow(u"OdrediGodSmotre"_s, RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget()->window();
        EXPECT_EQ(w->findChild<QSpinBox *>(u"year"_s)->value(), 2024);
        w->findChild<QPushButton *>(u"ok"_s)->click();
        EXPECT_TRUE(w->isVisible());
        w->findChild<QSpinBox *>(u"office"_s)->setValue(6);
        w->findChild<QCheckBox *>(u"supplement"_s)->setChecked(true);
        w->findChild<QPushButton *>(u"ok"_s)->click();
    });
    EXPECT_EQ(refused, ui::ResponseCode::Completed);
    EXPECT_EQ(svinje::rooChoice().office, 6);
    EXPECT_EQ(svinje::rooChoice().year, 2024);
    EXPECT_TRUE(svinje::rooChoice().supplementOnly);
}

// A typed organisation shows its name; one the table lacks opens the picker,
// whose choice replaces it; the button always opens it.
TEST_P(RooChoice, TheOrganisationIsLookedUpAndPickedWhenMissing)
{
    int picked = 0;
    bool completes = true;
    registry.add(u"BrowseSluzbe"_s, ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                 [&](const ui::ProcedureCall &call) {
                     ++picked;
                     if (!completes)
                         return ui::ResponseCode::Cancelled;
                     call.session->record<svinje::Sluzbe>().SH_SLUZBE = 6;
                     return ui::ResponseCode::Completed;
                 });
    callWindow(u"KZ_Izbor_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        QWidget *w = c.widget()->window();
        auto *office = w->findChild<QSpinBox *>(u"office"_s);
        const auto type = [&](int value) {
            office->setValue(value);
            emit office->editingFinished();
            return w->findChild<QLabel *>(u"officeName"_s)->text();
        };
        EXPECT_EQ(type(5), u"ROO 5"_s);
        EXPECT_EQ(picked, 0);
        EXPECT_EQ(type(9), u"ROO 6"_s);
        EXPECT_EQ(office->value(), 6);
        completes = false;
        EXPECT_EQ(type(8), QString());
        EXPECT_EQ(office->value(), 8);
        w->findChild<QPushButton *>(u"officeLookup"_s)->click();
        EXPECT_EQ(picked, 3);
        w->findChild<QPushButton *>(u"cancel"_s)->click();
    });
}

TEST_P(RooChoice, TheListsFollowTheOwnersPlace)
{
    for (const char *owner : {"0001", "0003"}) {
        const svinje::KZNAL o = order(u"Krmače"_s, QString::fromLatin1(owner));
        exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, SH_SLUZBE) "
             "VALUES (2024, 0, 'Krmače', 'LANDRAS', :owner, 0, '7', 6)"_s,
             {{u"owner"_s, o.SH_VLASNIKA}});
    }
    svinje::setRooChoice({5, 2024, false});
    callWindow(u"KZ_Krmace_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 1), QStringList{u"0001"_s});
    });
    svinje::setRooChoice({6, 2023, false});
    callWindow(u"KZ_Krmace_ROO"_s, RequestCode::None, [&](ui::WindowController &c) {
        EXPECT_EQ(asList(c).list()->rowCount(), 0);
    });
}

INSTANTIATE_TEST_SUITE_P(Engines, RooChoice, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
