// The Svinje frame: the menu bar, its submenus and the toolbar in their order
// and texts with their hot keys, every item and button starting its procedure
// by name, the hidden take-over item and its key, and the title.

#include "svinjefixture.h"

#include "svinje/frame/svinjemenu.h"

#include "platform/core/inifile.h"
#include "platform/core/installationsettings.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <QtCore/QDir>
#include <QtGui/QAction>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

#include <functional>

namespace {

const QString kItemOld = QString::fromLatin1(svinje::kOldProgramItem);

// The texts of the actions, a separator as "-".
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Depth first, a submenu before its children. The visitor also receives submenus and any other
// kind of entry, so a caller that wants items has to filter by kind.
void walk(const QList<ui::MenuEntry> &entries, const std::function<void(const ui::MenuEntry &)> &visit)
{
    for (const ui::MenuEntry &entry : entries) {
        visit(entry);
        if (entry.kind == ui::MenuEntry::Kind::Submenu)
            walk(entry.children, visit);
    }
}

// Tests call openFrame() first and work on the frame it returns. That frame belongs to `main`, so
// a second call in the same test would replace `main` and leave the earlier reference dangling.
class SvinjeMenu : public SvinjeFixture
{
protected:
    // The frame as the start opens it, without a database.
    ui::Frame &openFrame()
    {
        main = std::make_unique<common::Main>(svinje::profile(), registry);
        main->setShowSplash(false);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_EQ(main->start(), common::Main::Outcome::Opened);
        ui::Frame *frame = main->frame();
        activate(frame);
        return *frame;
    }

    // Takes the expected wording from `errors`, so the tests check which procedure is named
    // without repeating the sentence.
    QString notDefined(const QString &procedure) const
    {
        return errors->text(ui::PlatformMessage::ProcedureNotDefined, procedure);
    }
};

TEST_F(SvinjeMenu, MenuBarSubmenusAndToolbarInTheirOrder)
{
    ui::Frame &frame = openFrame();
    // With no database there is no organisation: number 0 is padded to 000 and the empty name
    // leaves the pattern's trailing "- ". The version is a literal, so a new kVersion has to be
    // entered here too.
    EXPECT_EQ(frame.windowTitle(), QStringLiteral("SVINE-000 2.1.28 - "));
    EXPECT_EQ(texts(frame.menuBar()->actions()),
              (QStringList{u8("&File"), u8("&Edit"), u8("&Matični podaci"), u8("Matični podaci - GOO"), u8("Pregledi"),
                           u8("Registri"), u8("Izvodi"), u8("Zahtevi"), u8("Pedigrei"), u8("Smotre"), u8("Fakture"),
                           u8("XML"), u8("&Window"), u8("Ostalo"), u8("&Help")}));
    // Menus are looked up without their ampersand, while the item texts keep theirs. "Izvodi" and
    // "Pedigrei" stand in the bar but have no row here; "MUS Obrasci" and "Registri (stari
    // registri)" are submenus. "Preuzmi iz starog programa" is listed although it is still hidden,
    // because actions() returns invisible actions as well.
    const QList<std::pair<QString, QStringList>> expected{
        {u8("File"), {u8("&Print Setup ..."), u8("Update (ažuriranje poslednje verzije programa)"), u8("-"), u8("Postavke programa"), u8("Promena lozinke"), u8("Preuzmi iz starog programa"), u8("Errorcode 47"), u8("E&xit")}},
        {u8("Edit"), {u8("Cu&t"), u8("&Copy"), u8("&Paste")}},
        {u8("Matični podaci"), {u8("Svinje"), u8("Vlasnici"), u8("Remarkirana grla"), u8("-"), u8("Regionalne odgajivačke organizacije"), u8("Šifarnik ROO u GOO"), u8("-"), u8("Mesta"), u8("Rase"), u8("Knjige registra"), u8("Asistenti"), u8("Ugovori"), u8("Odgajivačke metode"), u8("Razlozi izlučenja"), u8("-"), u8("Uvoz iz druge OOO")}},
        {u8("Matični podaci - GOO"), {u8("Svinje - GOO")}},
        {u8("Pregledi"), {u8("Prašenja"), u8("Pripusti"), u8("Prasad"), u8("Zalučenja"), u8("-"), u8("Spisak prvopraskinja za registraciju"), u8("Spisak nerastova za registraciju"), u8("Rezultati korišćenja nerastova VO"), u8("-"), u8("Spisak odgajivača sa specifikacijom"), u8("Spisak izlučenih grla"), u8("-"), u8("MUS Obrasci"), u8("-"), u8("Odabir"), u8("Očekivana prašenja u izabranom periodu"), u8("Spisak nezalučenih legala")}},
        {u8("MUS Obrasci"), {u8("MUS 1"), u8("MUS 2"), u8("MUS 3"), u8("MUS 4"), u8("MUS 5"), u8("MUS 6")}},
        {u8("Registri"), {u8("Registri"), u8("Registri (stari registri)"), u8("-"), u8("1.) Odredi knjige registra"), u8("2.) Zakljuci registre po gazdinstvima"), u8("2.) Zakljuci registre po ROO"), u8("-"), u8("Obriši registar")}},
        {u8("Registri (stari registri)"), {u8("Registri"), u8("Stari registar pripusta")}},
        {u8("Zahtevi"), {u8("Registracija ženskih grla"), u8("Registracija muških grla"), u8("Dozvole o korišćenju nerasta")}},
        {u8("Smotre"), {u8("Smotre"), u8("Komisijski zapisnici")}},
        {u8("Fakture"), {u8("Izrada faktura")}},
        {u8("XML"), {u8("Registar prašenja"), u8("Registar prasadi"), u8("Registar pripusta"), u8("Registar zalučenja"), u8("-"), u8("Komisijski zapisnici"), u8("Izlučena grla")}},
        {u8("Window"), {u8("T&ile"), u8("&Cascade"), u8("&Arrange Icons")}},
        {u8("Ostalo"), {u8("Preuzmi kljuceve i maticne brojeve iz GOO"), u8("Promena vlasnika"), u8("Promena tetovira"), u8("-"), u8("Upisi klasu u maticnu evidenciju"), u8("Poveži poreklo"), u8("Ukloni oznaku za dopunu izvoda"), u8("Prenos ocena u novu tabelu")}},
        {u8("Help"), {u8("&Contents"), u8("&Search for Help On..."), u8("&How to Use Help"), u8("-"), u8("Kreiraj pripuste iz prasenja"), u8("Ukloni prazne karaktere iza tetovira")}},
    };
    for (const auto &[menu, items] : expected) {
        // The ASSERT stops the test before a missing menu is dereferenced.
        QMenu *found = frame.menu(menu);
        ASSERT_TRUE(found) << menu.toStdString();
        EXPECT_EQ(texts(found->actions()), items) << menu.toStdString();
    }
    // The help system's entries stand where users look for them; the program ships no help file.
    EXPECT_FALSE(frame.action(u8("HelpContents"))->isEnabled());

    // The thirteen navigation buttons, then the pigs and the owners, with their pictures.
    const QList<QAction *> buttons = frame.toolBar()->actions();
    QStringList tips;
    for (QAction *action : buttons)
        if (!action->isSeparator())
            tips << action->toolTip();
    // Separators were left out, so the 13 navigation buttons take indexes 0 to 12, and mid(13)
    // yields exactly the last two.
    ASSERT_EQ(tips.size(), 15);
    EXPECT_EQ(tips.mid(13), (QStringList{u8("Svinje"), u8("Vlasnici")}));
    // A button's action is found under "toolbar:" plus its procedure, a menu item's under the
    // procedure alone. The pictures come from the profile's toolbarIcon, which returns a null icon
    // for a name it doesn't know.
    for (const char *procedure : {svinje::kPigsButton, svinje::kOwnersButton})
        EXPECT_FALSE(frame.action(QStringLiteral("toolbar:") + QLatin1String(procedure))->icon().isNull()) << procedure;
    EXPECT_FALSE(frame.windowIcon().isNull());
}

// Every item and button starts its procedure by name: the ones not built yet
// (and "Izvodi", a placeholder) say they are not defined, with their own name.
// The built ones open in the start's and the whole program's tests.
TEST_F(SvinjeMenu, EveryItemAndButtonStartsItsProcedureByName)
{
    ui::Frame &frame = openFrame();
    QStringList procedures;
    // The names come from the declaration, not from the opened frame, so an item that was declared
    // but got no action fails in the loop below.
    walk(svinje::frameDeclaration().menu, [&](const ui::MenuEntry &entry) {
        if (entry.kind == ui::MenuEntry::Kind::Item && !entry.procedure.isEmpty())
            procedures << entry.procedure;
    });
    EXPECT_EQ(procedures.size(), 67);
    // removeDuplicates() returns how many it removed. Zero means no two items share a procedure,
    // which matters because actions are looked up by that name.
    EXPECT_EQ(procedures.removeDuplicates(), 0);
    // Shows the take-over item, which would otherwise fail the visibility check below.
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    int undefined = 0;
    for (const QString &procedure : procedures) {
        QAction *action = frame.action(procedure);
        ASSERT_TRUE(action) << procedure.toStdString();
        EXPECT_TRUE(action->isEnabled()) << procedure.toStdString();
        EXPECT_TRUE(action->isVisible()) << procedure.toStdString();
        // Registered procedures are not started here. BrowseIzvodiNalozi is the exception: it is
        // registered, but its handler gives the "not defined" answer itself.
        if (registry.contains(procedure) && procedure != u"BrowseIzvodiNalozi")
            continue;
        ++undefined;
        const qsizetype before = messages.messages().size();
        action->trigger();
        // Exactly one new message per trigger; the ASSERT also keeps last() from being called on
        // an empty list.
        ASSERT_EQ(messages.messages().size(), before + 1) << procedure.toStdString();
        EXPECT_EQ(messages.messages().last().text, notDefined(procedure));
    }
    // 67 items less 63 leaves four that were skipped as registered. Registering another menu
    // procedure lowers this count by one.
    EXPECT_EQ(undefined, 63);

    for (const char *procedure : {svinje::kPigsButton, svinje::kOwnersButton}) {
        const qsizetype before = messages.messages().size();
        frame.action(QStringLiteral("toolbar:") + QLatin1String(procedure))->trigger();
        ASSERT_EQ(messages.messages().size(), before + 1) << procedure;
        // The message names the bare procedure, without the "toolbar:" prefix of the action.
        EXPECT_EQ(messages.messages().last().text, notDefined(QLatin1String(procedure)));
    }
}

// The take-over from the previous program waits for Ctrl+Alt+P; pressed twice
// it shows the item once, and the administrator's key of other programs
// (Ctrl+O) does nothing here.
TEST_F(SvinjeMenu, CtrlAltPShowsTheTakeOverItem)
{
    ui::Frame &frame = openFrame();
    QAction *item = frame.action(kItemOld);
    ASSERT_TRUE(item);
    EXPECT_FALSE(item->isVisible());
    QTest::keyClick(&frame, Qt::Key_O, Qt::ControlModifier);
    EXPECT_FALSE(item->isVisible());
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(item->isVisible());
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(item->isVisible());
    // Counts this very action in the menu, so a second key press that inserted it again would give
    // 2.
    EXPECT_EQ(frame.menu(u8("File"))->actions().count(item), 1);
}

// The installation may name another key.
TEST_F(SvinjeMenu, TheKeyIsAnInstallationSetting)
{
    core::InstallationSettings installation;
    core::IniFile ini(installation.path(), core::CodePage::Utf8);
    // Saved before openFrame(), so that the setting is in place when the frame is built. It
    // replaces the profile's Ctrl+Alt+P rather than adding a second key, which is why the old
    // combination is tried first and must do nothing.
    ini.setValue(QStringLiteral("UnlockKeys"), QString::fromLatin1(svinje::settings::kOldProgramUnlockKey),
                 QStringLiteral("Ctrl+Shift+F9"));
    ASSERT_TRUE(ini.save());
    ui::Frame &frame = openFrame();
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(frame.action(kItemOld)->isVisible());
    QTest::keyClick(&frame, Qt::Key_F9, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(frame.action(kItemOld)->isVisible());
}

// The frame and each menu of its bar fit a 1366x768 screen;
// with HERDBOOK_SCREENSHOTS set, each menu is pictured open over the frame.
TEST_F(SvinjeMenu, FrameAndMenusFitTheScreen)
{
    ui::Frame &frame = openFrame();
    // The File menu is tallest with the take-over item showing, so that is the state to measure.
    QTest::keyClick(&frame, Qt::Key_P, Qt::ControlModifier | Qt::AltModifier);
    frame.resize(1366, 768);
    QApplication::processEvents();
    // sizeHint() is the width the bar asks for to show its entries, whatever width the frame
    // currently has.
    EXPECT_LE(frame.menuBar()->sizeHint().width(), 1366);
    const QByteArray shots = qgetenv("HERDBOOK_SCREENSHOTS");
    int index = 0;
    for (QAction *bar : frame.menuBar()->actions()) {
        QMenu *menu = bar->menu();
        if (!menu)
            continue;
        // Counts only bar entries that open a menu, so the numbers in the picture names have no
        // gaps for plain items.
        ++index;
        EXPECT_LE(menu->sizeHint().height(), 768) << menu->title().toStdString();
        // Without the variable only the heights are checked, and no menu is opened.
        if (shots.isEmpty())
            continue;
        const QRect place = frame.menuBar()->actionGeometry(bar);
        // popup() returns at once, unlike exec(), so the loop can go on; processEvents() then lets
        // the menu appear before it is pictured.
        menu->popup(frame.menuBar()->mapToGlobal(place.bottomLeft()));
        QApplication::processEvents();
        // An open menu is a window of its own and is missing from the frame's picture, so it is
        // grabbed separately and drawn at its position converted to frame coordinates.
        QPixmap picture = frame.grab();
        QPainter painter(&picture);
        painter.drawPixmap(frame.mapFromGlobal(menu->pos()), menu->grab());
        // The painter has to let go of the pixmap before it is saved.
        painter.end();
        menu->hide();
        // The third menu, "&Matični podaci", becomes svinje-menu-03-Matični_podaci.png: ampersand
        // removed, spaces turned into underscores, number padded to two digits.
        QString name = menu->title().remove(u'&');
        name.replace(u' ', u'_');
        picture.save(QDir(QString::fromLocal8Bit(shots))
                         .filePath(QStringLiteral("svinje-menu-%1-%2.png").arg(index, 2, 10, QLatin1Char('0')).arg(name)));
    }
}

// One title to build: the organisation's number and name as they go in, and the whole title
// expected back.
struct TitleCase
{
    int organisation;
    const char *name;
    const char *title;
};

class SvinjeTitle : public SvinjeFixture, public testing::WithParamInterface<TitleCase> {};

TEST_P(SvinjeTitle, NamesOrganisationVersionAndName)
{
    const TitleCase &c = GetParam();
    // frameTitle() is called without opening a frame, and the version is passed in as a literal,
    // so these cases don't depend on kVersion.
    EXPECT_EQ(common::Main::frameTitle(c.organisation, QStringLiteral("2.1.28"), u8(c.name), true), u8(c.title));
}

// The cases cover padding and trimming: 12 becomes 012, and the space after "PSS Čačak " is
// dropped. With an empty name the title still ends in "- ", so the pattern's own space stays.
INSTANTIATE_TEST_SUITE_P(Titles, SvinjeTitle, testing::Values(
    TitleCase{12, "PSS Čačak ", "SVINE-012 2.1.28 - PSS Čačak"},
    TitleCase{0, "", "SVINE-000 2.1.28 - "},
    TitleCase{7, "OOO Sombor", "SVINE-007 2.1.28 - OOO Sombor"}));

} // namespace
