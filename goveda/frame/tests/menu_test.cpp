// The Goveda frame: the menu bar and toolbar in their order and texts, every
// item starting its procedure by name, the hidden items and the two unlock keys,
// and the title.

#include "govedafixture.h"

#include "goveda/frame/govedamenu.h"

#include "families/cattle/tests/frame/cattlemenuchecks.h"
#include "common/frame/main.h"

#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

namespace {

using cattletest::Separators;

// Gives these tests their own suite name over Goveda's whole-shell fixture, which supplies
// openFrame(), registry and messages. It adds no state of its own.
class GovedaMenuTest : public GovedaShell {};

// Compares the open frame with literal texts, so a changed wording, ampersand or order in the menu
// declaration must be repeated here.
TEST_F(GovedaMenuTest, MenuBarAndSubmenusInTheirOrder)
{
    ui::Frame &frame = openFrame();
    // With organisation 0 and no name, the number is still padded to three digits and the title
    // ends in a dash and a blank.
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("GOVEDA-000 3.1.27 - "));
    EXPECT_EQ(cattletest::menuTexts(frame.menuBar()->actions(), Separators::LeftOut),
              (QStringList{u8("&File"), u8("&Edit"), u8("&Matični podaci"), u8("Pedigrei"), u8("Zahtevi GME"),
                           u8("Izvodi"), u8("Registri telenja"), u8("Smotre"), u8("Finansije"), u8("Pregledi"),
                           u8("e-Izveštaji"), u8("&Window"), u8("Ostalo"), u8("&Help")}));
    // Each row pairs a menu's name, without its ampersand, with its items in order. A submenu
    // stands twice: as an item of its parent and as a row of its own, as "Obrasci" does under
    // "Pregledi". "Pedigrei", "Zahtevi GME", "Izvodi" and "e-Izveštaji" have no row.
    const QList<std::pair<QString, QStringList>> expected{
        {u8("File"), {u8("&Print Setup ..."), u8("Update (ažuriranje poslednje verzije programa)"), u8("Promena lozinke"), u8("Preuzmi podatke iz stare verzije"), u8("Postavke programa"), u8("Uvid za ROO i GOO u matične listove"), u8("Zaključani periodi"), u8("Errorcode 47"), u8("E&xit")}},
        {u8("Edit"), {u8("Cu&t"), u8("&Copy"), u8("&Paste")}},
        {u8("Matični podaci"), {u8("Evidencija grla"), u8("Grla koja nisu u bazi (podaci za poreklo)"), u8("Evidencija bikova"), u8("Evidencija bikova GOO"), u8("Promena vlasnika gazdinstva"), u8("Uvoz iz druge OOO"), u8("Promena ID broja"), u8("Evidencija remarkiranih grla"), u8("Vlasnici"), u8("Asistenti"), u8("Mesta"), u8("Okruzi"), u8("Regionalne odgaivačke organizacije"), u8("Rase"), u8("Boksovi"), u8("Šabloni mera"), u8("Knjige (registara teljenja)"), u8("Vrste ugovora"), u8("Metode"), u8("Podaci za izveštaje"), u8("Razlozi izlučenja"), u8("Pisma"), u8("Spisak usluga")}},
        {u8("Registri telenja"), {u8("Izvod iz knjige registra teljenja"), u8("Telenja koja nemaju broj u registru"), u8("Telanja"), u8("Telenja (otac u evidenciji OOO)"), u8("Zaključivanje registara telenja")}},
        {u8("Zaključivanje registara telenja"), {u8("1.) Odredi knjige registra za telenja"), u8("2.) Zaključi registar teljena"), u8("3.) Dodeli tetovir brojeve u registru telenja"), u8("Obrisi brojeve registra iz knjige registra teljenja"), u8("Obrisi tetovir brojeve iz registra teladi")}},
        {u8("Smotre"), {u8("Smotre"), u8("Komisijski zapisnici"), u8("Komisijski zapisnici po gazdinstvima")}},
        {u8("Finansije"), {u8("Finansijsko knjiženje"), u8("Fakture"), u8("Izrada uplatnica i zaduženje"), u8("Stanja komitenata"), u8("Finansijske kartice"), u8("Formiraj početno stanje finansijskih kartica")}},
        {u8("Pregledi"), {u8("Izvod iz matične evidencije"), u8("Spisak prvotelki"), u8("Izvod iz GME za prvotelke"), u8("Servis period kod steonih krava"), u8("Servis period kod nesteonih krava"), u8("Podaci o poreklu"), u8("Osemenjavanja"), u8("Spisak osemenjenih grla"), u8("Spisak pripuštenih grla"), u8("Spisak krava pred telenje"), u8("Proizvodnja i ocena kvaliteta teladi (podmladak)"), u8("Spisak HID brojeva"), u8("Obrasci")}},
        {u8("Obrasci"), {u8("Početno stanje za pregled plodnosti"), u8("Pregled plodnosti krava"), u8("Brojno stanje goveda"), u8("Brojno stanje goveda po gazdinstvima"), u8("Spisak izlučenih grla"), u8("Pregled reprodukcije"), u8("Pregled zdravstvenog stanja"), u8("Spisak odgajivača"), u8("Spisak neaktivnih odgajivača")}},
        {u8("Window"), {u8("T&ile"), u8("&Cascade"), u8("&Arrange Icons")}},
        {u8("Ostalo"), {u8("Kreiraj junice u maticnoj evidenciji iz registra telenja"), u8("Kontrole-provere")}},
        {u8("Kontrole-provere"), {u8("Upisi poslednje (telenje,osemenjavanje)"), u8("Upisi kontrole osemenjavanja"), u8("Upiši reg. brojeve u matičnu evidenciju"), u8("Upis  IDa majki"), u8("Provera mesta vlasnika u evidenciji grla"), u8("Sve promene"), u8("Prava asistenata"), u8("Ukloni oznaku (izbaci sa izvoda) kod svih grla"), u8("Ukloni oznaku (dopuna izvoda) kod svih grla"), u8("Upis HID brojeva")}},
        {u8("Help"), {u8("Korisnička podrška"), u8("Instaliraj MS SQL Client"), u8("&Contents"), u8("&Search for Help On..."), u8("&How to Use Help"), u8("Otvori naloge i upisi ID bikova"), u8("Vrati greškom izlučena grla"), u8("Knjiga registra Sarole (Cxx-Šxx)"), u8("Upiši većinski gen u rasu u telenjima"), u8("Proveri incest"), u8("Dopisi osemenjavanja")}},
    };
    // A fatal failure inside a helper returns only from that helper. The macro passes it on and
    // ends this test too.
    ASSERT_NO_FATAL_FAILURE(cattletest::expectMenuItems(frame, expected, Separators::LeftOut));
    EXPECT_FALSE(frame.action(u8("HelpContents"))->isEnabled());
}

// Takes the procedure names from the declaration and then works the items of the open frame, so
// the two are checked against each other.
TEST_F(GovedaMenuTest, EveryItemAndButtonStartsItsProcedureByName)
{
    ui::Frame &frame = openFrame();
    const QStringList procedures = cattletest::menuProcedures(goveda::frameDeclaration().menu);
    // The size is exact. A change to the declaration that lengthens or shortens this list needs
    // the figure changed with it.
    EXPECT_EQ(procedures.size(), 94);
    for (const char *renamed : {"UpisVecinskogGena", "UpisPoslednjih", "UpisIDMajki", "UpisHIDBrojeva",
                                "UpisRegBrojeva", "InstalirajSQLClient", "AzuriranjePrograma"})
        EXPECT_TRUE(procedures.contains(u8(renamed))) << renamed;
    // Hidden items and the locked menu are opened first, so that every item can be chosen.
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    // The two keys do different work: the first enables "Ostalo" and shows the insemination
    // letters item, the second shows the old version item. Leaving out either would leave an item
    // that cannot be chosen.
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    int undefined = 0;
    // The helper hands its count back through the pointer, so undefined can be read only after
    // this call.
    ASSERT_NO_FATAL_FAILURE(cattletest::expectPlaceholderItems(frame, registry, messages, procedures,
                                                               cattletest::ItemsEnabled::Checked, &undefined));
    // The bound is strict: 60 fails and 61 passes.
    EXPECT_GT(undefined, 60);

    // Separators are left out, so a position in this list counts buttons only.
    QStringList tips;
    for (QAction *action : frame.toolBar()->actions()) {
        if (!action->isSeparator())
            tips << action->toolTip();
    }
    // Skips the first thirteen tips and compares all that remain, so the toolbar must hold exactly
    // 13 + 3 = 16 buttons, with these three last.
    EXPECT_EQ(tips.mid(13), (QStringList{u8("EVIDENCIJA GRLA - MATIČNI PODACI"), u8("EVIDENCIJA VLASNIKA GRLA"),
                                         u8("PREGLED GRLA PO BOKSOVIMA!")}));
    cattletest::expectPlaceholderButtons(frame, messages, {"BrowseGrla", "BrowseVLASNICI", "IzborBoksa"});
}

// "Ostalo" and two items wait for the installation's unlock keys; a key pressed
// twice shows its item once, and nothing hides them again.
TEST_F(GovedaMenuTest, UnlockKeysOpenOstaloAndShowTheHiddenItems)
{
    // The steps build on one another in a single frame: locked, wrong key, first key, second key
    // twice. Their order matters, because no step locks anything again.
    ui::Frame &frame = openFrame();
    // Both helpers look the action up by its key at every call, so each check sees the present
    // state and not one kept from before a key press.
    auto enabled = [&frame](const char *key) { return frame.action(u8(key))->isEnabled(); };
    auto visible = [&frame](const char *key) { return frame.action(u8(key))->isVisible(); };
    // "Ostalo" is locked by being disabled and still stands in the menu bar, whereas the two items
    // are hidden altogether. That is why one is checked with enabled and the others with visible.
    EXPECT_FALSE(enabled("Ostalo"));
    EXPECT_FALSE(visible(goveda::kInseminationLettersItem));
    EXPECT_FALSE(visible(goveda::kOldVersionItem));
    // The administrator's key of the other programs opens nothing here.
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(enabled("Ostalo"));

    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(enabled("Ostalo"));
    EXPECT_TRUE(visible(goveda::kInseminationLettersItem));
    EXPECT_FALSE(visible(goveda::kOldVersionItem));

    // The second press would hide the item again if the key worked as a toggle.
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(visible(goveda::kOldVersionItem));
    EXPECT_TRUE(enabled("Ostalo"));
    EXPECT_TRUE(frame.menu(u8("File"))->actions().contains(frame.action(u8(goveda::kOldVersionItem))));

    // The frame and its menus fit a 1366x768 screen.
    frame.resize(1366, 768);
    // Measured after both keys, so the revealed items count towards the size. The size hint is
    // what the bar asks for, whatever width the frame was given.
    EXPECT_LE(frame.menuBar()->sizeHint().width(), 1366);
    // findChildren searches recursively, so submenus parented below the bar are measured as well.
    for (QMenu *menu : frame.menuBar()->findChildren<QMenu *>())
        EXPECT_LE(menu->sizeHint().height(), 768) << menu->title().toStdString();
    // An unset variable reads as empty and no picture is written. The result of save is not
    // checked, so a failed write does not fail the test.
    const QByteArray shots = qgetenv("HERDBOOK_SCREENSHOTS");
    if (!shots.isEmpty())
        frame.grab().save(QDir(QString::fromLocal8Bit(shots)).filePath(QStringLiteral("goveda-frame.png")));
}

// The keys come from the installation settings when they name them.
TEST_F(GovedaMenuTest, UnlockKeysAreInstallationSettings)
{
    core::InstallationSettings installation;
    core::IniFile ini(installation.path(), core::CodePage::Utf8);
    ini.setValue(QStringLiteral("UnlockKeys"), QString::fromLatin1(goveda::settings::kFirstUnlockKey),
                 QStringLiteral("Ctrl+Shift+F9"));
    // The setting must be in the file before the frame opens, since the frame is told of the key
    // in no other way.
    ASSERT_TRUE(ini.save());
    ui::Frame &frame = openFrame();
    // The key from the settings replaces the built-in one instead of joining it: Ctrl+Alt+O now
    // does nothing, and Ctrl+Shift+F9 opens "Ostalo".
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(frame.action(u8("Ostalo"))->isEnabled());
    QTest::keyClick(&frame, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(frame.action(u8("Ostalo"))->isEnabled());
}

// One row of the title table: the three inputs that vary and the whole title they must give. The
// version is the same for all rows.
struct TitleCase
{
    int organisation;
    const char *name;
    bool viewAllowed;
    const char *title;
};

// Uses the plain program fixture, because the title is computed by a static call and no frame has
// to be opened.
class GovedaTitle : public GovedaFixture, public testing::WithParamInterface<TitleCase> {};

TEST_P(GovedaTitle, NamesOrganisationVersionAndTheViewMark)
{
    const TitleCase &c = GetParam();
    EXPECT_EQ(common::Main::frameTitle(c.organisation, QStringLiteral("3.1.27"), u8(c.name), c.viewAllowed),
              u8(c.title));
}

// 12 becomes "012", and the blank after "PSS Čačak " is dropped. With an empty name the blank
// after the dash stays. When viewing is allowed, " ***." follows the name, as in "OOO Sombor
// ***.".
INSTANTIATE_TEST_SUITE_P(Titles, GovedaTitle, testing::Values(
    TitleCase{12, "PSS Čačak ", false, "GOVEDA-012 3.1.27 - PSS Čačak"},
    TitleCase{0, "", false, "GOVEDA-000 3.1.27 - "},
    TitleCase{7, "OOO Sombor", true, "GOVEDA-007 3.1.27 - OOO Sombor ***."}));

} // namespace
