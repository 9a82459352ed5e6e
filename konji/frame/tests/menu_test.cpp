// Rudiv's frame as the user sees it: the menu bar and each menu in order with
// the procedure every item starts, the hot keys, the toolbar, "eIzveštaji"
// doing nothing, and the remote help's two tools.

#include "rudivfixture.h"

#include "konji/frame/rudivmenu.h"

#include "common/frame/main.h"
#include "common/frame/remotehelp.h"
#include "common/frame/versioncheck.h"

#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <QtGui/QAction>
#include <QtGui/QKeySequence>
#include <QtGui/QPainter>
#include <QtGui/QScreen>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMdiArea>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

namespace {

// A menu's entries as shown: "text > procedure" for an item that starts one,
// "text" for the frame's own actions, "-" for a separator.
QStringList shown(const QList<QAction *> &actions, const QList<ui::MenuEntry> &declared)
{
    QStringList out;
    // Actions and declared entries are paired by position, so the frame must make one action for
    // each declared entry, separators included. A separator still uses up an index, which keeps
    // the entries after it in step.
    for (qsizetype i = 0; i < actions.size(); ++i) {
        QAction *a = actions[i];
        if (a->isSeparator()) {
            out << QStringLiteral("-");
            continue;
        }
        // The bound check lets a menu with more actions than declared entries show the extra ones
        // as bare text, so the comparison fails readably instead of reading past the list.
        // "Promena lozinke" declared with PromenaLozinke gives "Promena lozinke > PromenaLozinke";
        // "E&xit" with no procedure stays "E&xit".
        const QString procedure = i < declared.size() ? declared[i].procedure : QString();
        out << (procedure.isEmpty() ? a->text() : a->text() + QStringLiteral(" > ") + procedure);
    }
    return out;
}

// Opens the real main frame before each test. The procedure registry and the recorded messages
// come from the base fixture.
class RudivMenu : public RudivFixture
{
protected:
    void SetUp() override
    {
        RudivFixture::SetUp();
        // The frame as the start opens it (here without a database).
        main = std::make_unique<common::Main>(rudiv::profile(), registry);
        // A fatal failure here leaves frame null, but GoogleTest then skips the test's body, so
        // the tests use frame without checking it.
        ASSERT_EQ(main->start(), common::Main::Outcome::Opened);
        frame = main->frame();
    }
    void TearDown() override
    {
        // Main was built on the base fixture's registry, so it goes before the base is torn down.
        main.reset();
        RudivFixture::TearDown();
    }
    std::unique_ptr<common::Main> main;
    // Borrowed from main and not deleted here; it is not to be used once main is reset.
    ui::Frame *frame = nullptr;
};

TEST_F(RudivMenu, MenuBarAndMenusInOrder)
{
    const QList<ui::MenuEntry> declared = rudiv::frameDeclaration().menu;
    const QList<QAction *> bar = frame->menuBar()->actions();
    QStringList barTexts;
    for (QAction *a : bar)
        barTexts << a->text();
    EXPECT_EQ(barTexts, (QStringList{u8("&File"), u8("&Edit"), u8("&Matični podaci"), u8("Matični podaci (GOO)"),
                                     u8("eIzveštaji"), u8("Registar"), u8("Smotre"), u8("Pedigrei"), u8("Zahtevi"),
                                     u8("Pregledi"), u8("Finansije"), u8("&Window"), u8("&Help")}));
    // Fatal, because the loop below and the check of declared[7] index the declaration by the
    // bar's positions.
    ASSERT_EQ(bar.size(), declared.size());

    // Keyed by the bar text with its "&". Eleven of the thirteen bar entries are here;
    // "eIzveštaji" and "Pedigrei" open no menu and so have no key.
    const QMap<QString, QStringList> menus{
        {u8("&File"),
         {u8("&Print Setup ..."), u8("-"), u8("Promena lozinke > PromenaLozinke"), u8("Postavke programa > BrowseParamet"),
          u8("Update (Ažuriranje programa) > AzuriranjePrograma"), u8("Errorcode 47 > ZZZErrorcode47"), u8("-"),
          u8("E&xit")}},
        {u8("&Edit"), {u8("Cu&t"), u8("&Copy"), u8("&Paste")}},
        {u8("&Matični podaci"),
         {u8("Rudiv > BrowseKonji"), u8("Rudiv-fotografije > BrowseFoto"), u8("-"),
          u8("Podaci o poreklu > BrowsePoreklo"), u8("Upis podataka o poreklu > UpisPodatakaOPoreklu"), u8("-"),
          u8("Vlasnici > BrowseVlasnici"), u8("Mesta > BrowseMesta"),
          u8("Regionalne odgajivačke organizacije > BrowseSluzbe"), u8("Rase > BrowseRase"),
          u8("Knjige > BrowseKnjige"), u8("Šabloni ugovora > BrowseUgovori"), u8("Metode > BrowseMetode"),
          u8("Asistenti > BrowseAsist"), u8("-"), u8("Remarkiranje grla > RemarkiranjeIzbor"),
          u8("Spisak remarkiranih grla > SpisakRemarkGrla")}},
        {u8("Matični podaci (GOO)"), {u8("Grla - GOO > BrowseKonjiGOO")}},
        {u8("Registar"),
         {u8("Registar ždrebljenja > IzborKnjigeRegistra"), u8("Ždrebljenja > ZdrebljenjaSva"), u8("-"),
          u8("1) Odredi knjige registra > OdrediKnjigeRegistra"), u8("2) Zaključi registre > ZakljuciRegistar"),
          u8("-"), u8("Brisanje brojeva registra > BrisanjeRegistra")}},
        {u8("Smotre"),
         {u8("Smotre > BrowseSmotreOznake"), u8("-"), u8("Komisijski zapisnici > SetKomisijskiZapisnikROO"),
          u8("Komisijski zapisnici po gazdinstvima > SetKomisijskiZapisnikVL")}},
        {u8("Zahtevi"), {u8("Zahtev za upis u GME > BrowseZahtevHB"), u8("Zahtev DNK > BrowseZahtevDNK")}},
        {u8("Pregledi"), {u8("Spisak neaktivnih odgajivača > BrowseNeaktivnihO")}},
        {u8("Finansije"),
         {u8("Finansijsko knjiženje > FinansNalozi"), u8("Fakture > BrowseSveFakture"),
          u8("Izrada uplatnica i zaduženja > BrowseNUPLAT"), u8("-"), u8("Stanja komitenata > BrowseFstanja"),
          u8("Finansijske kartice > IzborVlasnika"), u8("-"), u8("Formiraj početno stanje > SetKreirajPS")}},
        {u8("&Window"), {u8("T&ile"), u8("&Cascade"), u8("&Arrange Icons")}},
        {u8("&Help"),
         {u8("Korisnička podrška > PomocNaDaljinu"), u8("&Contents"), u8("&Search for Help On..."),
          u8("&How to Use Help"), u8("-"), u8("Preuzmi kljuceve > PreuzmiKljuceve"),
          u8("Upis HID brojeva > UpisHIDova")}},
    };
    for (qsizetype i = 0; i < bar.size(); ++i) {
        const QString text = bar[i]->text();
        // An entry without a menu must be missing from the map too, so a menu that is listed here
        // but lost from the frame fails instead of being passed over.
        if (!bar[i]->menu()) {
            EXPECT_FALSE(menus.contains(text)) << text.toStdString();
            continue;
        }
        // A text missing from the map yields an empty list, so a new menu with entries fails here
        // until it is listed above.
        EXPECT_EQ(shown(bar[i]->menu()->actions(), declared[i].children), menus.value(text)) << text.toStdString();
    }
    // "Pedigrei" starts its procedure right from the menu bar.
    EXPECT_EQ(declared[7].procedure, QStringLiteral("PedigreNalozi"));
}

// The bar's hot keys are Alt+F, E, M, W and H, and no two entries of one menu
// share a hot key.
TEST_F(RudivMenu, HotKeys)
{
    QStringList keys;
    // Compares the key Qt derives from the letter after "&": "Cu&t" gives Alt+T. Separators and
    // texts without a marked letter give an empty sequence and cannot clash.
    auto unique = [](const QList<QAction *> &actions) {
        QStringList seen;
        for (QAction *a : actions) {
            const QKeySequence key = QKeySequence::mnemonic(a->text());
            if (key.isEmpty())
                continue;
            if (seen.contains(key.toString()))
                return false;
            seen << key.toString();
        }
        return true;
    };
    // Keys are gathered in bar order, so the exact list at the end also proves that no two bar
    // entries share one. "Matični podaci (GOO)" has no "&" and leaves Alt+M to "&Matični podaci".
    for (QAction *a : frame->menuBar()->actions()) {
        const QKeySequence key = QKeySequence::mnemonic(a->text());
        if (!key.isEmpty())
            keys << key.toString(QKeySequence::PortableText);
        if (a->menu()) {
            EXPECT_TRUE(unique(a->menu()->actions())) << a->text().toStdString();
        }
    }
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Alt+F"), QStringLiteral("Alt+E"), QStringLiteral("Alt+M"),
                                 QStringLiteral("Alt+W"), QStringLiteral("Alt+H")}));
}

// The thirteen navigation buttons, then the owners' button; "eIzveštaji" is
// there, disabled, and does nothing.
TEST_F(RudivMenu, ToolbarAndTheEntryWithoutAction)
{
    const QList<ui::ToolbarEntry> toolbar = rudiv::frameDeclaration().toolbar;
    // Fatal, since the checks below read indexes 0 to 13.
    ASSERT_EQ(toolbar.size(), 14);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(toolbar[i].kind, ui::ToolbarEntry::Kind::Navigation) << i;
    EXPECT_EQ(toolbar[13].procedure, QLatin1String(rudiv::kOwnerList));
    // The toolbar's action is looked up under its own "toolbar:" prefix, apart from the menu item
    // that starts the same procedure.
    EXPECT_TRUE(frame->action(QStringLiteral("toolbar:") + QLatin1String(rudiv::kOwnerList)));

    QAction *reports = nullptr;
    for (QAction *a : frame->menuBar()->actions())
        if (a->text() == u8(rudiv::kEReportsEntry))
            reports = a;
    // Stops here when the text was not found, before the pointer is used.
    ASSERT_TRUE(reports);
    EXPECT_FALSE(reports->isEnabled());
    EXPECT_FALSE(reports->menu());
    // Triggered from code, without a click. No message and no child window afterwards shows that
    // nothing was started.
    reports->trigger();
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(frame->mdiArea()->subWindowList().isEmpty());
}

// Each menu of the bar opens inside the screen, wide enough for its texts.
// With HERDBOOK_SCREENSHOTS set to a folder, each open menu is pictured over
// the frame there (rudiv-menu-<n>.png).
TEST_F(RudivMenu, EachMenuOpensWhole)
{
    frame->showMaximized();
    // Lets the maximized frame settle its layout before the positions of the bar's entries are
    // read.
    QApplication::processEvents();
    const QRect screen = frame->screen()->availableGeometry();
    const QString shots = qEnvironmentVariable("HERDBOOK_SCREENSHOTS");
    int n = 0;
    for (QAction *entry : frame->menuBar()->actions()) {
        QMenu *menu = entry->menu();
        if (!menu)
            continue;
        // Counts only the entries that have a menu, so the picture's number is not the place in
        // the bar: "Registar" is sixth there but gets number 5, because "eIzveštaji" is passed
        // over.
        ++n;
        const QRect at = frame->menuBar()->actionGeometry(entry);
        // popup() returns at once, where exec() would wait for a choice and hang the test. The
        // events processed next let the menu be shown and placed before it is measured.
        menu->popup(frame->menuBar()->mapToGlobal(at.bottomLeft()));
        QApplication::processEvents();
        EXPECT_TRUE(screen.contains(menu->geometry())) << entry->text().toStdString();
        for (QAction *a : menu->actions()) {
            if (a->isSeparator())
                continue;
            // The "&" is taken out of a copy of the text, as it marks a letter and takes no width:
            // "Cu&t" is measured as "Cut".
            EXPECT_GE(menu->actionGeometry(a).width(), menu->fontMetrics().horizontalAdvance(a->text().remove(u'&')))
                << a->text().toStdString();
        }
        if (!shots.isEmpty()) {
            QPixmap picture = frame->grab();
            QPainter painter(&picture);
            // The menu is a window of its own and is not in the frame's picture, so it is drawn
            // over it. The difference of the two global origins is its place within the frame: a
            // menu at (50, 40) over a frame at (10, 10) is drawn at (40, 30).
            painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - frame->mapToGlobal(QPoint(0, 0)), menu->grab());
            // Painting must be finished before the pixmap is saved.
            painter.end();
            EXPECT_TRUE(picture.save(QStringLiteral("%1/rudiv-menu-%2.png").arg(shots).arg(n)));
        }
        // Closed before the next one opens, so the menus are measured one at a time.
        menu->hide();
    }
}

// "Korisnička podrška" asks which tool; the first is the default. Each starts
// its installation command (its name when none is set) without waiting; a
// start that failed is told.
TEST_F(RudivMenu, RemoteHelpStartsTheChosenTool)
{
    QStringList started;
    bool starts = true;
    // Stands in for the real starter, so no program is launched. Both locals are held by
    // reference, which lets the test change the outcome later without setting a new starter.
    common::remoteHelpStarter() = [&started, &starts](const QString &command) {
        started << command;
        return starts;
    };
    // The answer is set first because the question is asked while the procedure runs. Answers
    // count the buttons from 1: 1 is Quick Assist, 2 is AnyDesk.
    auto run = [this](int answer) {
        messages.setAnswer(answer);
        registry.start(QStringLiteral("PomocNaDaljinu"), frame);
    };
    run(1);
    run(2);
    {
        // Written only after two runs, so the third shows that the setting is read at each start:
        // answer 2 gives AnyDesk.exe before and the set path after.
        const core::InstallationSettings installation;
        core::IniFile ini(installation.path(), core::CodePage::Utf8);
        ini.load();
        ini.setValue(QStringLiteral("RemoteHelp"), QStringLiteral("AnyDesk"), QStringLiteral("/opt/anydesk/anydesk"));
        ASSERT_TRUE(ini.save());
    }
    run(2);
    EXPECT_EQ(started, (QStringList{QStringLiteral("quickassist.exe"), QStringLiteral("AnyDesk.exe"),
                                    QStringLiteral("/opt/anydesk/anydesk")}));
    // The first run's question; its fields are checked before the run below records more messages.
    const ui::MessageRequest &question = messages.messages().first();
    EXPECT_EQ(question.text, u8("Pokreni pomoć na daljinu?"));
    EXPECT_EQ(question.caption, QStringLiteral("POMOC NA DALJINU"));
    EXPECT_EQ(question.icon, ui::MessageIcon::Question);
    EXPECT_EQ(question.buttons, (QStringList{QStringLiteral("Quick Assist"), QStringLiteral("AnyDesk")}));
    EXPECT_EQ(question.defaultButton, 1);

    starts = false;
    run(1);
    // The question of this run is recorded first and the failure after it, hence last(). Only
    // AnyDesk was given a command, so Quick Assist is still named by its default.
    EXPECT_EQ(messages.messages().last().text, u8("Pomoć na daljinu nije pokrenuta. Program za pomoć na daljinu mora da bude instaliran tamo gde ga "
                                                       "navodi podešavanje instalacije (RemoteHelp, QuickAssist). Proverite instalaciju "
                                                       "ili pozovite podršku svoje organizacije.\nProgram: quickassist.exe"));
    common::remoteHelpStarter() = [](const QString &command) { return common::startUpdater(command); };
}

} // namespace
