// One owner's goats on every engine: the living goats with their last
// kidding refreshed, the culled ones blue when shown, the counters, the
// buttons of a buck and of a doe, an owner without goats, and "&SMOTRA"
// through IzborSmotre: the show report, or with the supplement box ticked
// the supplement the answer chooses.

#include "families/flock/registry/ownerflock.h"

#include "registerfixture.h"

#include "families/flock/tests/registry/flockregisterwindow.h"
#include "koze/dictionary/kozetables.h"

#include "platform/ui/list/recordlistview.h"
#include "platform/ui/list/totalsbar.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

using namespace Qt::StringLiterals;
using ui::RequestCode;
using ui::ResponseCode;

namespace {

using namespace koze;
using flock::OwnerFlock;

struct OwnerFlockTraits : koze_registry_test::RegistryTraits
{
    static void flockOwner(koze::VLASNICI &) {}
};

class KozeOwnerFlock : public flockregistrytest::OwnerFlockWindowFixture<OwnerFlockTraits>
{
protected:
    void SetUp() override
    {
        OwnerFlockWindowFixture::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        addFlock({{.acs = "RK1", .tattoo = "D1", .sex = "Ž"},
                  {.acs = "RK2", .tattoo = "D2", .sex = "Ž"},
                  {.acs = "RK3", .tattoo = "B1", .sex = "M"},
                  {.acs = "RK4", .tattoo = "C1", .sex = "Ž", .yearling = 1, .culled = 81000},
                  {.acs = "RK5", .tattoo = "Y1", .sex = "M", .yearling = 1},
                  {.acs = "RK6", .tattoo = "O1", .owner = "0002", .sex = "Ž"}},
                 u"K"_s, {{"RK1", 80100}, {"RK1", 80500}});
    }
};

TEST_P(KozeOwnerFlock, ShowsTheOwnersLivingGoatsWithTheirLastKidding)
{
    // "Ukupno:", "Koza:", "Jarčeva:", "Šilježad:" of the living goats.
    showsTheOwnersLivingAnimalsWithTheirLastBirth(
        {.tattoos = {u"B1"_s, u"D1"_s, u"D2"_s, u"Y1"_s},
         .opened = [](OwnerFlock &w) { EXPECT_EQ(w.widget()->window()->windowTitle(), u"KOZE"_s); },
         .counted = [](OwnerFlock &) {},
         .lastBirths = {u"RK1|80500"_s, u"RK2|0"_s, u"RK3|0"_s, u"RK4|0"_s, u"RK5|0"_s},
         .otherOwnersAnimal = u"RK6"_s});
}

TEST_P(KozeOwnerFlock, ButtonsFollowTheGoatAndTheShowGoesThroughIzborSmotre)
{
    QStringList started;
    for (const char *name : {"SmotraKoze", "SmotraKozeD", "SmotraKozeDroo"})
        registry.add(QString::fromLatin1(name), ui::ProcedureKind::Report, ui::SessionUse::CallersSession,
                     [&, name](const ui::ProcedureCall &) {
                         started << QString::fromLatin1(name);
                         return ResponseCode::Completed;
                     });
    const QStringList buckOnly = {u"IzvestajOdabir"_s, u"KnjigaPripusta"_s, u"BioTest1"_s, u"BrowsePripust"_s,
                                  u"IzvestajLicenc"_s, u"SparivanjeOvce"_s};
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        ASSERT_TRUE(moveTo(w, u"B1"_s));
        EXPECT_FALSE(shown(w, u"BrowsePJAG"_s));
        for (const QString &b : buckOnly)
            EXPECT_TRUE(shown(w, b)) << b.toStdString();
        EXPECT_TRUE(w.hub()->reportText()->isVisibleTo(w.widget()));
        ASSERT_TRUE(moveTo(w, u"D1"_s));
        EXPECT_TRUE(shown(w, u"BrowsePJAG"_s));
        EXPECT_EQ(w.button(u"BrowsePJAG"_s)->text(), u"&JARENJA"_s);
        for (const QString &b : buckOnly)
            EXPECT_FALSE(shown(w, b)) << b.toStdString();

        w.button(u"IzborSmotre"_s)->click();   // the box clear: the show report, nothing asked
        w.supplementBox()->setChecked(true);
        messages->setAnswer(1);
        w.button(u"IzborSmotre"_s)->click();
        messages->setAnswer(2);
        w.button(u"IzborSmotre"_s)->click();
    });
    EXPECT_EQ(started, (QStringList{u"SmotraKoze"_s, u"SmotraKozeD"_s, u"SmotraKozeDroo"_s}));
    EXPECT_EQ(shownMessages().count(u"Dopuna smotre preko OOO ili ROO?"_s), 2);
    // Started by name with no box handed over, it runs the show report.
    EXPECT_EQ(callWindow<ui::WindowController>(u"IzborSmotre"_s, RequestCode::None, [](ui::WindowController &) {}),
              ResponseCode::Completed);
    EXPECT_EQ(started.last(), u"SmotraKoze"_s);
    EXPECT_EQ(started.size(), 4);
}

// The goats of one owner show the list's View, Insert, Change and Delete and
// then their own buttons in their order, with the same accelerators whichever
// goat the list opens on ("ISPIS" gives its letters to those before it); "&UPIT" follows the commission record's button and
// is no entry of the pop-up menu.
TEST_P(KozeOwnerFlock, ShowsItsButtonsInTheirOrder)
{
    using flockregistrytest::popupEntries;
    using flockregistrytest::shownButtons;
    const QStringList head = {u"&View"_s, u"&Insert"_s, u"&Change"_s, u"&Delete"_s, u"ISPIS"_s, u"I&ZVOD*"_s,
                              u"IZVOD IZ &REGISTRA"_s, u"&MATIČNI LIST"_s, u"&SMOTRA"_s, u"DOPUNA IZVODA*"_s};
    const QStringList middle = {u"&PROIZVODNJA MLEKA"_s, u"K&OMISIJSKI ZAPISNIK"_s, u"&UPIT"_s,
                                u"KONTROLA PRODUKTIVNOSTI"_s, u"SPISAK ZA GME*"_s, u"TABELA 1"_s};
    const QStringList tail = {u"SPISAK NESPARENIH GRLA"_s, u"ISPIS SPISKA SPARENIH"_s, u"XML"_s,
                              u"PROVERA (nije na smotri)"_s};
    // The calendar's button of the report date stands in the top area, last in the focus order.
    const QStringList closing = {u"C&lose"_s, u"&Help (off)"_s, u"..."_s};
    const QStringList doe = head + middle + QStringList{u"&JARENJA"_s, u"MATIČNI LISTOVI"_s} + tail;
    const QStringList buck = head + QStringList{u"Izveštaj sa odabira"_s, u"&KNJIGA PRIPUSTA"_s, u"&BIOLOSKI TEST"_s}
                             + middle
                             + QStringList{u"UPO&TREBA U PRIPLODU"_s, u"Izveštaj sa licenciranja"_s, u"MATIČNI LISTOVI"_s,
                                           u"SPISAK SPARENIH"_s}
                             + tail;
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        ASSERT_TRUE(w.list()->current());   // the flock opens on a buck, B1
        EXPECT_EQ(shownButtons(w), buck + closing);
        ASSERT_TRUE(moveTo(w, u"D1"_s));
        EXPECT_EQ(shownButtons(w), doe + closing);
        const QStringList menu = popupEntries(w);
        EXPECT_TRUE(menu.contains(u"&JARENJA"_s)) << menu.join(u", "_s).toStdString();
        EXPECT_FALSE(menu.contains(u"&UPIT"_s));
    });
    // A flock that opens on a doe gives its buttons the same letters.
    withFlock(u"0002"_s, [&](OwnerFlock &w) {
        ASSERT_TRUE(w.list()->current());
        EXPECT_EQ(shownButtons(w), doe + closing);
    });
}

TEST_P(KozeOwnerFlock, HeadersTellTheirTipsAndTheMilkShowsInWholeKilograms)
{
    exec(u"UPDATE {Ovce} SET VUNA = 523.4 WHERE ACS = 'RK1'"_s);
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        EXPECT_EQ(headerTips(w), (QMap<QString, QString>{{u"POSL. JAR."_s, u"DATUM POSLEDNJEG JARENJA"_s},
                                                         {u"L"_s, u"LICENCA JARAC"_s},
                                                         {u"Smotra"_s, u"IZBACI SA SMOTRE"_s}}));
        EXPECT_EQ(shownIn(w, u"D1"_s, u"MLEKO"_s).trimmed(), u"523"_s);
        EXPECT_EQ(shownIn(w, u"D2"_s, u"MLEKO"_s).trimmed(), QString());   // blank when 0
    });
}

// The legend of the row colours stands under the list, each text in its colour.
TEST_P(KozeOwnerFlock, TheColoursLegendStandsUnderTheList)
{
    withFlock(u"0001"_s, [&](OwnerFlock &w) {
        QWidget *window = w.window();
        window->resize(1366, 700);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QWidget *table = w.list()->table();
        const int listBottom = table->mapTo(window, QPoint(0, table->height())).y();
        const std::pair<QString, QString> legends[] = {
            {u"šilježe"_s, u"#008000"_s}, {u"izlučeno"_s, u"#0000ff"_s}, {u"izbaci sa izvoda"_s, u"#808080"_s}};
        for (const auto &[text, colour] : legends) {
            SCOPED_TRACE(text.toStdString());
            QLabel *legend = nullptr;
            for (QLabel *label : window->findChildren<QLabel *>())
                if (label->text() == text)
                    legend = label;
            ASSERT_TRUE(legend);
            EXPECT_GE(legend->mapTo(window, QPoint()).y(), listBottom);
            EXPECT_TRUE(legend->styleSheet().contains(colour)) << legend->styleSheet().toStdString();
        }
    });
}

TEST_P(KozeOwnerFlock, AnOwnerWithoutGoatsDisablesTheButtons)
{
    anOwnerWithoutAnimalsDisablesTheButtons({u"IspisOvceVlasnika"_s, u"IzvodOvce"_s, u"IzborSmotre"_s, u"ExportOvceXML"_s,
                                             u"Ovce2PDF"_s, u"NijeNaSmotri"_s, u"BrowseKPROIZ"_s, u"IspisTabele11"_s});
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeOwnerFlock, HB_ENGINES);

} // namespace
