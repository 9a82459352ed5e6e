// The line forms on every engine: a finished order refuses inserting,
// changing and deleting a line in each of the three forms; a new sow's line
// is filled from her tattoo each time it is taken in its entry or by the
// lookup button (the check of every field on OK keeps what the user
// changed), and stands under the owner's regional organisation from its
// opening; a pig of another breed, or a boar on a sows' order, is refused on
// the tattoo and again on save; the picker offers the owner's
// pigs of the order's breed and sex, a culled pig in grey and a boar in green.

#include "showfixture.h"

#include "svinje/registry/registryprocedures.h"

#include "svinje_dict/tables/KZSTA_K.h"
#include "svinje_dict/tables/KZSTA_N.h"
#include "svinje_dict/tables/KZSTA_NZ.h"

#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>

namespace svinje_shows_test {
namespace {

using ui::RequestCode;
using L = svinje::KZSTA_K::Field;

class LineForms : public ShowFixture
{
protected:
    // The pig form too, which the picker's "&View" opens.
    void registerProcedures(ui::ProcedureRegistry &r) override
    {
        ShowFixture::registerProcedures(r);
        svinje::registerRegistryProcedures(r);
    }

    void SetUp() override
    {
        ShowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        pig(u"0001"_s, u"10"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.KLASA = u"I"_s; p.OCENAEXT = 4; });
        pig(u"0001"_s, u"11"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.RASA = u"PIETREN"_s; });
        pig(u"0001"_s, u"12"_s, u"M"_s);
        pig(u"0001"_s, u"13"_s, u"Ž"_s, [](svinje::SVINJE &p) { p.STATUS = u"I"_s; });
        litter(u"0001"_s, u"10"_s, kShowDay, [](svinje::SPRAS &l) { l.KOMZ = 8; });
        litter(u"0001"_s, u"10"_s, kShowDay + 1);
    }
};

TEST_P(LineForms, AFinishedOrderRefusesEveryOpeningOfItsLines)
{
    svinje::KZNAL o = order(u"Krmače"_s);
    o.GOTOV = 1;
    exec(u"UPDATE {KZNAL} SET GOTOV = 1"_s);
    exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR) "
         "VALUES (2024, 0, 'Krmače', 'LANDRAS', '0001', 1, '10')"_s);
    windows->record<svinje::KZNAL>() = o;
    for (const char *form : {"UpdateKZSTA_K", "UpdateKZSTA_NZ", "UpdateKZSTA_NER"})
        for (RequestCode request : {RequestCode::Insert, RequestCode::Change, RequestCode::View, RequestCode::Delete}) {
            answerMessages();
            bool opened = false;
            callWindow(QString::fromLatin1(form), request, [&](ui::WindowController &) { opened = true; });
            EXPECT_FALSE(opened) << form;
            EXPECT_EQ(shown(), QStringList{u": Zapisnik je gotov, zabranjene su promene!"_s}) << form;
        }
    EXPECT_EQ(count("KZSTA_K"), 1);
}

TEST_P(LineForms, ANewSowsLineIsFilledOnceFromHerTattoo)
{
    windows->record<svinje::KZNAL>() = order(u"Krmače"_s);
    callWindow(u"UpdateKZSTA_K"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        EXPECT_FALSE(enter(form, L::TETOVIR, u"11"_s));   // another breed
        EXPECT_FALSE(enter(form, L::TETOVIR, u"12"_s));   // a boar
        EXPECT_TRUE(enter(form, L::TETOVIR, u"10"_s));
        EXPECT_EQ(form.record<svinje::KZSTA_K>().BROJ_LEGALA, 1);
        EXPECT_TRUE(enter(form, L::KLASA, u"E"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(shown(), (QStringList{u": Rasa komisijskog zapisnika nije ista sa rasom odabranog grla."_s,
                                    u": Nerastovi idu na poseban komisijski zapisnik."_s}));
    EXPECT_EQ(values(u"SELECT TETOVIR, REDBR, BROJ_LEGALA, UK_ZIVO, UK_ZAL, PROS_ZAL, DATUM_PP, OCENA_EXT, KLASA, "
                     "SH_SLUZBE FROM {KZSTA_K}"_s),
              QStringList{u"10|0|1|10|8|8|%1|4|E|5"_s.arg(kShowDay)});

    // A line changed to another breed's pig is refused on save.
    answerMessages();
    exec(u"UPDATE {SVINJE} SET RASA = 'PIETREN' WHERE TETOVIR = '10'"_s);
    windows->record<svinje::KZSTA_K>().TETOVIR = u"10"_s;
    callWindow(u"UpdateKZSTA_K"_s, RequestCode::Change, [&](ui::WindowController &c) {
        EXPECT_FALSE(asForm(c).pressOk());
        asForm(c).pressCancel();
    });
    EXPECT_EQ(shown(), QStringList{u": Rasa komisijskog zapisnika nije ista sa rasom odabranog grla."_s});
}

// A new line stands under the owner's regional organisation from its opening,
// before any pig fills it; it is filled again each time its tattoo is accepted
// in its entry or chosen by the lookup button, never by OK's pass.
TEST_P(LineForms, ANewLineIsFilledEachTimeItsTattooIsTaken)
{
    windows->record<svinje::KZNAL>() = order(u"Krmače"_s);
    callWindow(u"UpdateKZSTA_K"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        const svinje::KZSTA_K &l = form.record<svinje::KZSTA_K>();
        EXPECT_EQ(l.SH_SLUZBE, 5);
        EXPECT_TRUE(enter(form, L::TETOVIR, u"10"_s));
        EXPECT_EQ(l.KLASA.trimmed(), u"I"_s);
        EXPECT_TRUE(enter(form, L::KLASA, u"E"_s));
        EXPECT_TRUE(enter(form, L::TETOVIR, u"10"_s));
        EXPECT_EQ(l.KLASA.trimmed(), u"I"_s) << "the tattoo accepted again";
        EXPECT_TRUE(enter(form, L::KLASA, u"E"_s));
        auto *button = form.widget()->window()->findChild<QToolButton *>(u"tattooLookup"_s);
        ASSERT_TRUE(button);
        actOn(u"IzborSvinje_Smotra"_s, [&](ui::WindowController &w) {
            ASSERT_TRUE(moveTo(asList(w), u"10"_s, 1));
            click(asList(w), u"select"_s);
        }, [&] { button->click(); });
        EXPECT_EQ(l.KLASA.trimmed(), u"I"_s) << "the same pig chosen again";
        EXPECT_TRUE(enter(form, L::KLASA, u"E"_s));
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(values(u"SELECT KLASA, SH_SLUZBE FROM {KZSTA_K} WHERE TETOVIR = '10'"_s), QStringList{u"E|5"_s});
}

// A pig that cannot be read leaves its breed and sex unchecked, so the line
// is not saved: the user is told why and what to do, the engine's words after.
TEST_P(LineForms, ALineWhosePigCannotBeReadIsNotSaved)
{
    windows->record<svinje::KZNAL>() = order(u"Krmače"_s);
    exec(u"INSERT INTO {KZSTA_K} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, KLASA) "
         "VALUES (2024, 0, 'Krmače', 'LANDRAS', '0001', 0, '10', 'I')"_s);
    svinje::KZSTA_K &line = windows->record<svinje::KZSTA_K>();
    line.GODINA = 2024;
    line.OZNAKA = 0;
    line.TIP = u"Krmače"_s;
    line.RASA = u"LANDRAS"_s;
    line.SH_VLASNIKA = u"0001"_s;
    line.TETOVIR = u"10"_s;
    line.KLASA = u"I"_s;
    answerMessages();
    callWindow(u"UpdateKZSTA_K"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        exec(u"ALTER TABLE {SVINJE} RENAME COLUMN TETOVIR TO TETOVIR_X"_s);
        EXPECT_TRUE(enter(form, L::KLASA, u"E"_s));
        if (form.pressOk())
            ADD_FAILURE() << "the line was saved";
        else
            form.pressCancel();
    });
    ASSERT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(shown().first().contains(u"Grlo nije pročitano, pa rasa i pol nisu provereni i stavka nije upisana. "
                                         "Proverite vezu sa bazom i potvrdite tetovir ponovo.\n"_s))
        << shown().first().toStdString();
    EXPECT_EQ(values(u"SELECT TETOVIR, KLASA FROM {KZSTA_K}"_s), QStringList{u"10|I"_s});
}

// A new line whose pig is read but whose litters cannot be is not filled:
// the user is told why and what to do, the engine's words after.
TEST_P(LineForms, ALineWhoseFiguresCannotBeReadIsNotFilled)
{
    windows->record<svinje::KZNAL>() = order(u"Krmače"_s);
    exec(u"ALTER TABLE {SPRAS} DROP COLUMN KOMZ"_s);
    answerMessages();
    callWindow(u"UpdateKZSTA_K"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        enter(form, L::TETOVIR, u"10"_s);
        EXPECT_EQ(form.record<svinje::KZSTA_K>().IDBROJ, QString());
        form.pressCancel();
    });
    ASSERT_EQ(shown().size(), 1) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(toldWithEngineWords(shown().first(), u"Podaci grla nisu preuzeti u stavku. Proverite vezu sa bazom i "
                                                     "potvrdite tetovir ponovo."_s))
        << shown().first().toStdString();
    EXPECT_EQ(count("KZSTA_K"), 0);
}

// A boar's line keeps its counts when changed, unless "Ponovo preuzmi
// plodnost" is ticked and its question answered "Da".
TEST_P(LineForms, ABoarsLineTakesItsCountsAgainOnlyWhenAsked)
{
    windows->record<svinje::KZNAL>() = order(u"Nerastovi"_s);
    mating(u"0001"_s, u"10"_s, kShowDay - 200, u"0001"_s, u"12"_s);
    exec(u"INSERT INTO {KZSTA_N} (GODINA, OZNAKA, TIP, RASA, SH_VLASNIKA, REDBR, TETOVIR, OSEM_UK) "
         "VALUES (2024, 0, 'Nerastovi', 'LANDRAS', '0001', 1, '12', 99)"_s);
    for (auto [tick, answer, expected] : {std::tuple{false, 1, "99"}, std::tuple{true, 2, "99"}, std::tuple{true, 1, "1"}}) {
        svinje::KZSTA_N &line = windows->record<svinje::KZSTA_N>();
        line = svinje::KZSTA_N();
        line.GODINA = 2024;
        line.TIP = u"Nerastovi"_s;
        line.RASA = u"LANDRAS"_s;
        line.SH_VLASNIKA = u"0001"_s;
        line.TETOVIR = u"12"_s;
        ASSERT_TRUE(windows->access<svinje::KZSTA_N>().open());
        ASSERT_TRUE(windows->access<svinje::KZSTA_N>().fetch(svinje::KZSTA_N::def().primaryKey()));
        answerMessages(answer);
        callWindow(u"UpdateKZSTA_NER"_s, RequestCode::Change, [&](ui::WindowController &c) {
            ui::FormWindow &form = asForm(c);
            auto *again = form.widget()->window()->findChild<QCheckBox *>(u"PONOVI"_s);
            ASSERT_TRUE(again && again->isVisible());
            EXPECT_FALSE(again->isChecked());
            again->setChecked(tick);
            EXPECT_TRUE(form.pressOk());
        });
        EXPECT_EQ(shown().size(), tick ? 1 : 0);
        EXPECT_EQ(values(u"SELECT OSEM_UK FROM {KZSTA_N}"_s), QStringList{QString::fromLatin1(expected)})
            << tick << answer;
    }

    // Counts asked for again that cannot be read are told, and the line is
    // not saved as if it had them.
    exec(u"UPDATE {KZSTA_N} SET OSEM_UK = 99"_s);
    exec(u"ALTER TABLE {SPRAS} DROP COLUMN ZIVIH"_s);
    answerMessages(1);
    callWindow(u"UpdateKZSTA_NER"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        form.widget()->window()->findChild<QCheckBox *>(u"PONOVI"_s)->setChecked(true);
        EXPECT_TRUE(enter(form, svinje::KZSTA_N::Field::KLASA, u"E"_s));
        EXPECT_FALSE(form.pressOk());
        form.pressCancel();
    });
    ASSERT_EQ(shown().size(), 2) << shown().join(u'\n').toStdString();
    EXPECT_TRUE(toldWithEngineWords(shown().at(1), u"Podaci grla nisu preuzeti u stavku. Proverite vezu sa bazom i "
                                                   "potvrdite tetovir ponovo."_s))
        << shown().at(1).toStdString();
    EXPECT_EQ(values(u"SELECT OSEM_UK, KLASA FROM {KZSTA_N}"_s), QStringList{u"99|"_s});
}

// Counts taken again for a boar with no show year set his origin and
// production scores to 0, as the intake does, and leave the rates of no
// matings blank, as the intake stores them.
TEST_P(LineForms, ABoarsCountsTakenAgainAreTheIntakes)
{
    const svinje::KZNAL o = order(u"Nerastovi"_s);
    windows->record<svinje::KZNAL>() = o;
    mating(u"0001"_s, u"10"_s, kShowDay - 200, u"0001"_s, u"12"_s);
    ASSERT_TRUE(svinje::PigShows(*session).takeIn(o).ok());
    const QString columns = u"SELECT POREKLO, PLODNOST, OSEM_K, OSEM_N, PROC_K, PROC_N, PROC_UK FROM {KZSTA_N}"_s;
    const QStringList taken = values(columns);
    EXPECT_EQ(taken, QStringList{u"0|0|0|1||0|0"_s});
    exec(u"UPDATE {KZSTA_N} SET POREKLO = 3.5, PLODNOST = 4.5, PROC_K = 50"_s);
    svinje::KZSTA_N &line = windows->record<svinje::KZSTA_N>();
    line = svinje::KZSTA_N();
    line.GODINA = 2024;
    line.TIP = u"Nerastovi"_s;
    line.RASA = u"LANDRAS"_s;
    line.SH_VLASNIKA = u"0001"_s;
    line.TETOVIR = u"12"_s;
    ASSERT_TRUE(windows->access<svinje::KZSTA_N>().open());
    ASSERT_TRUE(windows->access<svinje::KZSTA_N>().fetch(svinje::KZSTA_N::def().primaryKey()));
    answerMessages(1);
    callWindow(u"UpdateKZSTA_NER"_s, RequestCode::Change, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        form.widget()->window()->findChild<QCheckBox *>(u"PONOVI"_s)->setChecked(true);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(values(columns), taken);
}

// The tattoo's lookup button opens the owner's pigs whatever is typed; the
// chosen pig's tattoo fills a new line.
TEST_P(LineForms, TheTattoosButtonOpensThePicker)
{
    windows->record<svinje::KZNAL>() = order(u"Krmače"_s);
    int picked = 0;
    callWindow(u"UpdateKZSTA_K"_s, RequestCode::Insert, [&](ui::WindowController &c) {
        ui::FormWindow &form = asForm(c);
        EXPECT_TRUE(enter(form, L::TETOVIR, u"13"_s));   // found: no picker on leaving
        auto *button = form.widget()->window()->findChild<QToolButton *>(u"tattooLookup"_s);
        ASSERT_TRUE(button);
        actOn(u"IzborSvinje_Smotra"_s, [&](ui::WindowController &w) {
            ++picked;
            ASSERT_TRUE(moveTo(asList(w), u"10"_s, 1));
            click(asList(w), u"select"_s);
        }, [&] { button->click(); });
        EXPECT_EQ(form.record<svinje::KZSTA_K>().TETOVIR.trimmed(), u"10"_s);
        EXPECT_EQ(form.record<svinje::KZSTA_K>().BROJ_LEGALA, 1);
        EXPECT_TRUE(form.pressOk());
    });
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(values(u"SELECT TETOVIR, BROJ_LEGALA FROM {KZSTA_K}"_s), QStringList{u"10|1"_s});
}

TEST_P(LineForms, ThePickerOffersTheOwnersPigsOfTheOrdersBreedAndSex)
{
    windows->record<svinje::KZNAL>() = order(u"Prvopraskinje"_s);
    callWindow(u"IzborSvinje_Smotra"_s, RequestCode::Select, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 1), QStringList{u"10"_s});
    });
    windows->record<svinje::KZNAL>() = order(u"Nerastovi"_s);
    callWindow(u"IzborSvinje_Smotra"_s, RequestCode::Select, [&](ui::WindowController &c) {
        EXPECT_EQ(column(asList(c), 1), QStringList{u"12"_s});
    });
    // A pig with a culling date in grey, a boar in green, the selection bar too.
    exec(u"UPDATE {SVINJE} SET DATUM_I = :day WHERE TETOVIR = '11'"_s, {{u"day"_s, kShowDay}});
    windows->record<svinje::KZNAL>().TIP = u"Ostalo"_s;
    callWindow(u"IzborSvinje_Smotra"_s, RequestCode::Select, [&](ui::WindowController &c) {
        const ui::RecordListView &list = *asList(c).list();
        EXPECT_EQ(column(asList(c), 1), (QStringList{u"10"_s, u"11"_s, u"12"_s, u"13"_s}));
        const QColor grey(128, 128, 128), green(0, 128, 0);
        const QList<QColor> colours{QColor(), grey, green, QColor()};
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(list.row(i), nullptr);
            EXPECT_EQ(list.row(i)->colours.text, colours[i]) << i;
            EXPECT_EQ(list.row(i)->colours.selectedBackground, colours[i]) << i;
        }
    });
}

// The picker's buttons are "&Select", "&View", "&Close" and "&Help"; "&View"
// shows the highlighted pig in the pig form, read-only.
TEST_P(LineForms, ThePickersViewShowsThePigReadOnly)
{
    windows->record<svinje::KZNAL>() = order(u"Krmače"_s);
    callWindow(u"IzborSvinje_Smotra"_s, RequestCode::Select, [&](ui::WindowController &c) {
        ui::ListWindow &list = asList(c);
        QStringList buttons;
        for (const QPushButton *b : list.widget()->window()->findChildren<QPushButton *>())
            if (b->isVisible())
                buttons << b->text();
        EXPECT_EQ(buttons, (QStringList{u"&Select"_s, u"&View"_s, u"&Close"_s, u"&Help"_s}));
        ASSERT_TRUE(moveTo(list, u"10"_s, 1));
        int viewed = 0;
        actOn(u"UpdateSVINJE"_s, [&](ui::WindowController &w) {
            ++viewed;
            ui::FormWindow &form = asForm(w);
            EXPECT_TRUE(form.isViewMode());
            EXPECT_EQ(form.record<svinje::SVINJE>().TETOVIR.trimmed(), u"10"_s);
            form.pressCancel();
        }, [&] { click(list, u"viewPig"_s); });
        EXPECT_EQ(viewed, 1);
    });
}

// The gilts' and boars' show lists and the pig picker tell what they browse
// in the grid's tip; the sows' list has none. The picker's "&Select" says
// "Select the Record".
TEST_P(LineForms, TheListsGridsCarryTheirTips)
{
    const struct { const char *category; int mark; const char *list; const char *tip; } cases[] = {
        {"Nazimice", 0, "SmotraNazimice", "Browsing the KZSTA_NZ file"},
        {"Nerastovi", 0, "SmotraNerastovi", "Browsing the KZSTA_N file"},
        {"Krmače", 0, "SmotraKrmace", ""},
        {"Nerastovi", 1, "IzborSvinje_Smotra", "Browsing the SVINJE file"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.list);
        windows->record<svinje::KZNAL>() = order(QString::fromUtf8(c.category), u"0001"_s, c.mark);
        bool opened = false;
        callWindow(QString::fromLatin1(c.list), RequestCode::None, [&](ui::WindowController &w) {
            opened = true;
            EXPECT_EQ(asList(w).list()->table()->toolTip(), QString::fromLatin1(c.tip));
            if (QLatin1String(c.list) == QLatin1String("IzborSvinje_Smotra"))
                EXPECT_EQ(asList(w).button(u"select"_s)->toolTip(), u"Select the Record"_s);
        });
        EXPECT_TRUE(opened);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LineForms, HB_ENGINES);

} // namespace
} // namespace svinje_shows_test
