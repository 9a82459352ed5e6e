#include "kravefixture.h"

#include "families/cattle/tests/frame/cattlemenuchecks.h"

#include "common/frame/framerights.h"
#include "common/frame/main.h"
#include "common/frame/printsetup.h"
#include "krave/frame/kravemenu.h"
#include "common/frame/splashwindow.h"

#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtGui/QAction>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

#include <QtCore/QSet>

#include <functional>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

using cattletest::Separators;

class KraveMenuTest : public KraveShell {};

TEST_F(KraveMenuTest, MenuBarAndSubmenusInTheirOrder)
{
    ui::Frame &frame = openFrame();
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("KRAVE-000 3.1.29 - "));
    EXPECT_EQ(cattletest::menuTexts(frame.menuBar()->actions(), Separators::AsDash),
              (QStringList{u8("&File"), u8("&Edit"), u8("&Matični podaci"), u8("Kontrole mlečnosti"),
                           u8("Pedigrei"), u8("Izvodi"), u8("Zahtevi GME"), u8("Linearne ocene"),
                           u8("Registri telenja"), u8("Laktacije"), u8("Smotre"), u8("Finansije"),
                           u8("Pregledi"), u8("e-Izveštaji"), u8("&Window"), u8("Ostalo"),
                           u8("&Help")}));

    // A table of menus with every item and separator in order.
    const QList<std::pair<QString, QStringList>> expected{
        {u8("File"),
         {u8("&Print Setup ..."), u8("Update (ažuriranje poslednje verzije programa)"),
          u8("Promena lozinke"), u8("Preuzmi podatke iz stare verzije"), u8("-"),
          u8("Postavke programa"), u8("Uvid ROO i GOO u matične listove"), u8("Zaključani periodi"),
          u8("Podesavanje (vlasnika)"), u8("Errorcode 47"), u8("E&xit")}},
        {u8("Edit"), {u8("Cu&t"), u8("&Copy"), u8("&Paste")}},
        {u8("Kontrole mlečnosti"),
         {u8("1.) Unos kontrola"), u8("2.) Pošalji uparene kodove Kvirnu"),
          u8("3.) Preuzmi rezultate iz Kvirna"), u8("-"), u8("Pregled svih unetih kontrola"),
          u8("Evidencija predatih uzoraka po vlasnicima")}},
        {u8("Zaključivanje registara telenja"),
         {u8("1.) Odredi knjige registra za telenja"), u8("2.) Zaključi registar teljena"),
          u8("3.) Dodeli tetovir brojeve u registru telenja"), u8("-"),
          u8("Obrisi brojeve registra iz knjige registra teljenja"),
          u8("Obrisi tetovir brojeve iz registra teladi")}},
        {u8("Laktacije"),
         {u8("Zaključene  laktacije"), u8("Zaključene laktacije po gazdinstvima"),
          u8("Laktacije u toku"), u8("Proizvodnja mleka po odgajivačima"), u8("-"),
          u8("Zaključene laktacije za grla koja nisu u bazi")}},
        {u8("Finansije"),
         {u8("Finansijsko knjiženje"), u8("Fakture"), u8("Izrada uplatnica i zaduženje"), u8("-"),
          u8("Stanja komitenata"), u8("Finansijske kartice"), u8("-"),
          u8("Formiraj početno stanje finansijskih kartica")}},
        {u8("Pregledi"),
         {u8("Izvod iz matične evidencije"), u8("-"), u8("Spisak prvotelki"),
          u8("Izvod iz GME za prvotelke"), u8("-"), u8("Servis period kod steonih krava"),
          u8("Servis period kod nesteonih krava"), u8("Podaci o poreklu"), u8("-"),
          u8("Osemenjavanja"), u8("Spisak osemenjenih grla"), u8("Spisak pripuštenih grla"), u8("-"),
          u8("Spisak krava pred telenje"), u8("Spisak krava pred zasušenje"),
          u8("Proizvodnja i ocena kvaliteta teladi (podmladak)"), u8("-"),
          u8("Spisak HID brojeva"), u8("Obrasci")}},
        {u8("Window"), {u8("T&ile"), u8("&Cascade"), u8("&Arrange Icons")}},
        {u8("Ostalo"),
         {u8("Promeni termin muže na radnim listovima"),
          u8("Kreiraj junice u maticnoj evidenciji iz registra telenja"),
          u8("Dodeli klasu grla u matičnoj evidenciji"), u8("Upis kontrola osemenjavanja"),
          u8("Upis lečenja (mastitis)"), u8("-"), u8("Kontrole-provere")}},
        {u8("Help"),
         {u8("Korisnička podrška"), u8("Instaliraj MS SQL Client"), u8("&Contents"),
          u8("&Search for Help On..."), u8("&How to Use Help"), u8("-"), u8("Spoj HF i RHF"),
          u8("Otvori naloge"), u8("Ispravi laktacije"), u8("D-registar"),
          u8("Vrati greškom izlučena grla"), u8("-"), u8("Proveri incest"), u8("-"),
          u8("Dopisi osemenjavanja"), u8("Dopisi ocenjvača")}},
    };
    ASSERT_NO_FATAL_FAILURE(cattletest::expectMenuItems(frame, expected, Separators::AsDash));

    // Counted over the whole tree: 129 items and 20 separators under 19 submenus, numbered -2 to -169.
    int items = 0, separators = 0, submenus = 0;
    cattletest::walkMenu(krave::frameDeclaration().menu, {}, [&](const ui::MenuEntry &entry, const QStringList &) {
        items += entry.kind == ui::MenuEntry::Kind::Item;
        separators += entry.kind == ui::MenuEntry::Kind::Separator;
        submenus += entry.kind == ui::MenuEntry::Kind::Submenu;
    });
    EXPECT_EQ(submenus, 19);
    EXPECT_EQ(separators, 20);
    EXPECT_EQ(items + separators + submenus, 168);

    // Tips, hidden and disabled items as declared.
    EXPECT_EQ(frame.action(u8("&Print Setup ..."))->statusTip(), u8("Setup printer"));
    EXPECT_EQ(frame.action(u8("E&xit"))->statusTip(), u8("Exit this application"));
    EXPECT_FALSE(frame.action(u8("DopisiOsemen"))->isVisible());
    EXPECT_TRUE(frame.action(u8("PreuzmiStariProgram"))->isVisible());
    EXPECT_FALSE(frame.action(u8("HelpContents"))->isEnabled());

    // Print Setup opens the printer's page set-up, not a print dialog.
    common::connectPrintSetup(frame);
    QString opened;
    QTimer::singleShot(50, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (auto *dialog = qobject_cast<QDialog *>(top); dialog && dialog->isVisible()) {
                opened = QString::fromLatin1(dialog->metaObject()->className());
                dialog->reject();
            }
        }
    });
    frame.action(u8("&Print Setup ..."))->trigger();
    EXPECT_EQ(opened, QStringLiteral("QPageSetupDialog"));
}

TEST_F(KraveMenuTest, EveryItemStartsItsProcedureByName)
{
    ui::Frame &frame = openFrame();
    const QStringList procedures = cattletest::menuProcedures(krave::frameDeclaration().menu);
    EXPECT_EQ(procedures.size(), QSet<QString>(procedures.cbegin(), procedures.cend()).size()) << "a procedure is named twice";
    ASSERT_NO_FATAL_FAILURE(cattletest::expectPlaceholderItems(frame, registry, messages, procedures,
                                                               cattletest::ItemsEnabled::NotChecked));
}

TEST_F(KraveMenuTest, ToolbarNavigationAndLargeButtons)
{
    ui::Frame &frame = openFrame();
    QStringList tips;
    for (QAction *action : frame.toolBar()->actions()) {
        if (!action->isSeparator())
            tips << action->toolTip();
    }
    EXPECT_EQ(tips, (QStringList{u8("Go to the First Page"), u8("Go to the Prior Page"),
                                 u8("Go to the Prior Record"), u8("Locate record"),
                                 u8("Go to the Next Record"), u8("Go to the Next Page"),
                                 u8("Go to the Last Page"), u8("Select This Record"),
                                 u8("Insert a New Record"), u8("Edit This Record"),
                                 u8("Delete This Record"), u8("Previous value"), u8("Get Help"),
                                 u8("EVIDENCIJA GRLA - MATIČNI PODACI"),
                                 u8("EVIDENCIJA VLASNIKA GRLA"), u8("KONTROLE MLECNOSTI"),
                                 u8("PREGLED GRLA PO BOKSOVIMA!")}));
    cattletest::expectPlaceholderButtons(frame, messages, {"BrowseGrla", "BrowseVLASNICI", "BrowseUpareno", "IzborBoksova"});
}

TEST(KraveFrameTitle, OrganisationNumberVersionNameAndViewMark)
{
    common::setProfile(krave::profile());
    EXPECT_EQ(common::Main::frameTitle(7, QStringLiteral("3.1.29 "), u8("OOO Sombor  "), false),
              u8("KRAVE-007 3.1.29 - OOO Sombor"));
    EXPECT_EQ(common::Main::frameTitle(123, QStringLiteral("3.1.29"), u8("Čačak"), true),
              u8("KRAVE-123 3.1.29 - Čačak ***"));
}

// What each kind of user reaches in the frame.
TEST_F(KraveMenuTest, RightsDecideMenusAndHiddenKeyWorksForAdministratorsOnly)
{
    ui::Frame &frame = openFrame();
    auto enabled = [&frame](const char *key) { return frame.action(u8(key))->isEnabled(); };
    auto visible = [&frame](const char *key) { return frame.action(u8(key))->isVisible(); };

    // Nobody logged in: the restricted frame.
    common::applyFrameRights(frame, {false, false});
    EXPECT_FALSE(enabled("Matični podaci"));
    EXPECT_FALSE(enabled("Pregledi"));
    EXPECT_FALSE(enabled("Ostalo"));
    EXPECT_FALSE(enabled("Help"));
    EXPECT_FALSE(visible("Finansije"));
    EXPECT_FALSE(enabled(krave::kAnimalsButton));
    EXPECT_FALSE(enabled(krave::kOwnersButton));
    EXPECT_TRUE(enabled("toolbar:BrowseUpareno"));
    for (const char *open : {"File", "Edit", "Kontrole mlečnosti", "Linearne ocene", "Registri telenja",
                             "Laktacije", "Smotre", "e-Izveštaji", "Window", "PedigreNalozi",
                             "IzvodiNalozi", "BrowseZahtevHB", "ProveraVerzije"})
        EXPECT_TRUE(enabled(open)) << open;
    const auto administrators = {"BrowseParamet", "BrowseZPER", "ZZZErrorcode47", "PravaAsistenata",
                                 "PreuzmiStariProgram"};
    for (const char *item : administrators)
        EXPECT_FALSE(enabled(item)) << item;

    // Logged in, not an administrator: Ctrl+O opens nothing.
    ui::Login user;
    user.user = QStringLiteral("5");
    user.confirmed = true;
    state->setLogin(user);
    common::applyFrameRights(frame, {true, false});
    EXPECT_TRUE(enabled("Matični podaci"));
    EXPECT_TRUE(enabled("Help"));
    EXPECT_FALSE(enabled("Ostalo"));
    EXPECT_FALSE(visible("Finansije"));
    for (const char *item : administrators)
        EXPECT_FALSE(enabled(item)) << item;
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(enabled("Ostalo"));
    EXPECT_FALSE(enabled("BrowseParamet"));
    EXPECT_FALSE(visible(krave::kHiddenHelpItem));

    // An administrator: everything, and Ctrl+O shows the hidden help item.
    user.administrator = true;
    state->setLogin(user);
    common::applyFrameRights(frame, {true, true});
    EXPECT_TRUE(enabled("Ostalo"));
    EXPECT_TRUE(visible("Finansije"));
    for (const char *item : administrators)
        EXPECT_TRUE(enabled(item)) << item;
    EXPECT_FALSE(visible(krave::kHiddenHelpItem));
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_TRUE(visible(krave::kHiddenHelpItem));
}

} // namespace

namespace {

// The splash window names the program and the organisation and closes itself
// on a click (or after three seconds, or when it loses the focus).
TEST_F(KraveFixture, SplashNamesProgramAndOrganisationAndClosesOnClick)
{
    QWidget frame;
    frame.resize(600, 400);
    frame.show();
    QPointer<common::SplashWindow> splash = new common::SplashWindow(krave::profile().splashTitle, QString::fromUtf8("PSS Čačak "), &frame);
    splash->show();
    EXPECT_EQ(splash->findChild<QLabel *>(QStringLiteral("title"))->text(),
              QString::fromUtf8("MATIČNA EVIDENCIJA GRLA"));
    EXPECT_EQ(splash->findChild<QLabel *>(QStringLiteral("organisation"))->text(), QString::fromUtf8("PSS Čačak"));
    QTest::mouseClick(splash, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(splash.isNull());

    splash = new common::SplashWindow(krave::profile().splashTitle, QString(), &frame);
    splash->show();
    EXPECT_TRUE(QTest::qWaitFor([&splash] { return splash.isNull() || !splash->isVisible(); },
                                common::SplashWindow::kShowMilliseconds + 120000));
}

} // namespace
