// The Ovce frame: the menu bar and toolbar in their order and texts, every item
// starting its procedure by name, the items the sheep program does not have,
// the hidden entries and the item that hides itself again once started.

#include "ovce/frame/ovcemenu.h"

#include "families/flock/tests/frame/flockmenufixture.h"

#include "platform/core/tests/qtprint.h"
#include "platform/ui/frame.h"
#include "platform/ui/menudeclaration.h"

#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>
#include <QtWidgets/QToolBar>

#include <functional>
#include <vector>

namespace {

QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

QString notDefined(const QString &procedure)
{
    return QStringLiteral("The Procedure %1 has not been defined.").arg(procedure);
}

// Each action of a menu in its order: "-" for a separator.
QStringList texts(const QList<QAction *> &actions)
{
    QStringList list;
    for (QAction *action : actions)
        list << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return list;
}

// Every action of the menu bar, its menus and their submenus.
void walk(const QList<QAction *> &actions, const std::function<void(QAction *)> &visit)
{
    for (QAction *action : actions) {
        visit(action);
        if (action->menu())
            walk(action->menu()->actions(), visit);
    }
}

// Every entry of the declared menu bar, submenus' entries after their submenu.
QList<ui::MenuEntry> declaredEntries(const QList<ui::MenuEntry> &entries = ovce::frameDeclaration().menu)
{
    QList<ui::MenuEntry> all;
    for (const ui::MenuEntry &entry : entries) {
        all << entry;
        all << declaredEntries(entry.children);
    }
    return all;
}

// The frame as the start-up makes it: the declared menu and toolbar, then
// prepareFrame(), with no procedure of the program registered.
struct MenuTraits
{
    static inline const QString iniFileName = QStringLiteral("Ovce.INI");
    static ui::FrameDeclaration frameDeclaration() { return ovce::frameDeclaration(); }
    static void prepareFrame(ui::Frame &frame) { ovce::prepareFrame(frame); }
};

class OvceMenuTest : public flockframetest::MenuFixture<MenuTraits>
{
protected:
    void SetUp() override
    {
        MenuFixture::SetUp();
        activate(frame.get());
    }

    // Chooses an action and answers the text of the one message it showed.
    QString choose(QAction *action)
    {
        const qsizetype before = messages.messages().size();
        action->trigger();
        if (messages.messages().size() != before + 1)
            return QStringLiteral("%1 message(s)").arg(messages.messages().size() - before);
        return messages.messages().last().text;
    }

};

// An entry of a menu in its order: a separator ("-"), a submenu (no
// procedure), a standard action of the frame (no procedure) or an item with
// the procedure it starts.
struct Entry
{
    const char *text;
    const char *procedure = nullptr;
};

struct MenuCase
{
    const char *menu; // its key; empty: the menu bar itself
    std::vector<Entry> entries;
};

const std::vector<MenuCase> &menuTree()
{
    static const std::vector<MenuCase> tree{
        {"", {{"&File"}, {"&Edit"}, {"&Matični podaci"}, {"Matični podaci (GOO)"}, {"Kontrole mlečnosti"},
              {"Jagnjenja", "BrowseJagnjenja"}, {"Registri"}, {"Izvodi", "IzvodiNalozi"},
              {"Zahtevi GME", "BrowseZahtevHB"}, {"Pedigrei", "PedigreNaloziO"}, {"Smotre"}, {"Finansije"},
              {"Pregledi"}, {"&Window"}, {"Ostalo (ovce)"}, {"&Help"}}},
        {"File", {{"&Print Setup ..."},
                  {"Update  (provera poslednje verzije programa)", "ProveraVerzije"},
                  {"Promena lozinke", "PromenaLozinke"},
                  {"Poveži se sa GOO", "PoveziSaGOO"},
                  {"-"},
                  {"Postavke programa", "BrowseParamet"},
                  {"Dozvoli uvid za ROO i GOO u matične listove", "DozvoliUvid"},
                  {"Errorcode 47", "ZZZErrorcode47"},
                  {"E&xit"}}},
        {"Edit", {{"Cu&t"}, {"&Copy"}, {"&Paste"}}},
        {"Matični podaci", {{"Ovce", "BrowseOvce"},
                            {"Vlasnici", "BrowseVLASNICI"},
                            {"Asistenti", "BrowseAsist"},
                            {"Mesta", "BrowseMesta"},
                            {"Okruzi", "BrowseTrezor"},
                            {"R.O.O.", "BrowseSluzbe"},
                            {"Rase", "BrowseRase"},
                            {"Vrste ugovora", "BrowseUgovori"},
                            {"Metode", "BrowseMetode"},
                            {"Boksovi", "BrowseBoksovi"},
                            {"Podaci za izveštaje", "BrowsePIzvest"},
                            {"Spisak usluga", "BrowseUsluge"},
                            {"Tabele faktora i kovarijansi"},
                            {"-"},
                            {"Promena vlasnika (celo stado)", "PromenaVlasnika"},
                            {"Promena vlasnika (pojedinačno)", "PromenaVlasnika1"},
                            {"-"},
                            {"Promena tetovira / ID broja", "PromenaTetovira"},
                            {"Spisak remerkiranih grla", "BrowseRemark"},
                            {"-"},
                            {"OVCE Uvoz", "UvozOOO"}}},
        {"Tabele faktora i kovarijansi", {{"Faktori i kovarijanse za prinose mleka", "BrowseFMleko"},
                                          {"Faktori za procenat mlečne masti", "BrowseFMasti"}}},
        {"Matični podaci (GOO)", {{"Ovce", "BrowseOvceGOO"},
                                  {"ROO", "BrowseROO"},
                                  {"Vlasnici", "BrowsePKPO"},
                                  {"Vlasnici (u postupku registracije)", "BrowsePKPOIN"},
                                  {"-"},
                                  {"Ovce (podaci za poreklo)", "SveOvcePoreklo"},
                                  {"e-Izveštaji", "BrowseEIZOOO"}}},
        {"Kontrole mlečnosti", {{"1.) Unos kontrola", "BrowseUpareno"},
                                {"2.) Pošalji uparene kodove Kvirnu", "PosaljiUpareno"},
                                {"3.) Preuzmi rezultate iz Kvirna", "PreuzmiIzKvirna"},
                                {"-"},
                                {"Evidencija predatih uzoraka po vlasnicima", "QSpisakUzoraka"},
                                {"Pregled svih unetih kontrola", "SveKontroleVL"},
                                {"Zaključene laktacije", "SpisakLaktacija"}}},
        {"Registri", {{"Registar jagnjenja", "IzborKnjige"},
                      {"-"},
                      {"Zaključi registar jagnjenja", "SetZakljuciRegistar"},
                      {"Obriši registar jagnjenja", "SetBrisanjeRegistra"},
                      {"-"},
                      {"Dodeli tetovir brojeve", "SetDodelaTetovira"},
                      {"Obriši tetovir brojeve", "SetBrisanjeTetovira"}}},
        {"Smotre", {{"Smotre OOO", "KZapisniciOvceNS"}, {"Smotre ROO", "SmotreROO"}}},
        {"Finansije", {{"Finansijsko knjiženje", "FinansNalozi"},
                       {"Fakture", "BrowseSveFakture"},
                       {"Izrada uplatnica i zaduženja", "BrowseNUPLAT"},
                       {"-"},
                       {"Stanja komitenata", "BrowseFStanja"},
                       {"Finansijske kartice", "IzborFinKartice"},
                       {"-"},
                       {"Formiraj početno stanje finansijskih kartica", "SetKreirajPS"}}},
        {"Pregledi", {{"Sparivanje"},
                      {"Ovnovi"},
                      {"Spisak odgajivaca", "BrowseSpisakOdg"},
                      {"Spisak neaktivnih odgajivača", "BrowseNeaktivnihO"},
                      {"Spisak izlučenih grla", "SpisakIzlucenih"},
                      {"Spisak ovaca koje se nisu jagnjile", "SpisakNeJagnjene"},
                      {"-"},
                      {"Provera srodstva (po tetoviru)", "SrodstvoOvce"},
                      {"Provera srodstva (po IDu)", "SrodstvoOvceID"}}},
        {"Sparivanje", {{"Sve stavke", "SparivanjeSveStavke"},
                        {"Po kvartalima", "Sparivanje_kvartal"},
                        {"Po ovnovima", "Sparivanje_ovan"},
                        {"Po ovcama", "Sparivanje_ovca"},
                        {"-"},
                        {"Specifikacija po ovnovima", "Sparivanje_ovan_rek"}}},
        {"Ovnovi", {{"Spisak aktivnih ovnova", "OvnoviAktivni"},
                    {"Ovnovi kojima je istekla dozvola", "OvnoviIsteklaDozvola"},
                    {"Ovnovi kojima ističe dozvola za 60 dana", "OvnoviIsticeDozvola"},
                    {"Ovnovi bez potomstva stariji od 2 godine", "OvnoviBezPotomstva"},
                    {"Ovnovi stariji od 12 meseci  za koje nije podnet zahtev", "OvnoviBezZahteva"},
                    {"Pregled poslatih zahteva za izdavanje dozvole", "OvnoviPoslatiZahtevi"}}},
        {"Window", {{"T&ile"}, {"&Cascade"}, {"&Arrange Icons"}}},
        {"Ostalo (ovce)", {{"Preuzmi ključeve za grla iz GOO", "PreuzmiKljuceve"},
                           {"Upis kljuceva u registar jagnjenja", "UpisKljucevaURegistar"},
                           {"Upisi DEO za broj GME", "UpisDela"},
                           {"Upis ID brojeva u poreklo", "UpisIDBrojevaUPoreklo"},
                           {"Poveži poreklo", "PoveziPoreklo"},
                           {"Poveži poreklo (sa korekcijom već upisanih podataka)", "PoveziPorekloKorekcija"},
                           {"-"},
                           {"Kreiraj siljezad u maticnoj evidenciji", "KreirajSiljezadOvce"},
                           {"Provera duplih ID brojeva u registru", "ProveraDuplihID"},
                           {"Upisi brojeve registra u maticnu evidenciju", "SetUpisiRegBr"},
                           {"Upisi tezine iz registra u maticnu evidenciju", "UpisTezinaIzRegistra"},
                           {"Upis klasa u registar jagnjenja", "UpisKlasaRegistarO"},
                           {"Upis proizvodnje vune iz komisijskih zapisnika", "UpisVuneIzKZ"},
                           {"Kreiraj sparivanje na osnovu unetih jagnjenja", "KreiranjeSparivanja"},
                           {"-"},
                           {"Brisanje"}}},
        {"Brisanje", {{"Poništi spisak za dopunu izvoda", "PonistiSpisakZaDopunu"},
                      {"Poništi spisak za poseban HB zahtev", "PonistiPosebanHBZahtev"}}},
        {"Help", {{"-"},
                  {"Korisnička podrška", "PomocNaDaljinu"},
                  {"Instaliraj MS SQL Client", "InstalacijaSQLClienta"},
                  {"&Contents"},
                  {"&Search for Help On..."},
                  {"&How to Use Help"},
                  {"-"},
                  {"Poravnaj u levo tetovire u registru", "PoravnajTetovire"},
                  {"Proveri ID oca u registru jagnjenja", "IspraviIDoca"},
                  {"Ovce"}}},
        {"Ovce", {{"Upis datuma oplodnje", "UpisDatumaOplodnje"},
                  {"Upisi ocene na jagnjenju", "UpisOcenaNaJagnjenju"},
                  {"Upiši težine na zalučenju", "UpisTezinaZ_Set"},
                  {"Korekcija tetovira u maticnoj evidenciji iz registara", "SetUpisiTetovir"},
                  {"Upis IDa roditelja na osnovu nadjenih tetovira", "UpisIDaRoditelja"},
                  {"Obrisi smotru vlasnika", "ObrisiSmotruVlasnika"}}},
    };
    return tree;
}

// Each menu holds its entries in their order, in the texts the users know
// (letter for letter, blanks included), and each item, opened, starts its
// procedure: none is built here, so each answers that it is not defined.
TEST_F(OvceMenuTest, EveryMenuHoldsItsEntriesInOrderAndEachItemStartsItsProcedure)
{
    frame->setItemVisible(u8(ovce::menus::kHelpOvce), true);
    frame->setItemVisible(u8(ovce::kLinkWithCorrectionItem), true);
    QStringList opened;
    QStringList menus;
    for (const MenuCase &menu : menuTree()) {
        SCOPED_TRACE(menu.menu);
        const QString key = u8(menu.menu);
        QMenu *found = key.isEmpty() ? nullptr : frame->menu(key);
        ASSERT_TRUE(key.isEmpty() || found);
        if (found)
            menus << found->title();
        const QList<QAction *> actions = found ? found->actions() : frame->menuBar()->actions();
        QStringList expected;
        for (const Entry &entry : menu.entries)
            expected << u8(entry.text);
        ASSERT_EQ(texts(actions), expected);
        for (qsizetype i = 0; i < actions.size(); ++i) {
            const Entry &entry = menu.entries[size_t(i)];
            if (!entry.procedure)
                continue;
            SCOPED_TRACE(entry.text);
            opened << u8(entry.procedure);
            EXPECT_FALSE(actions[i]->menu());
            EXPECT_TRUE(actions[i]->isEnabled());
            EXPECT_EQ(choose(actions[i]), notDefined(u8(entry.procedure)));
        }
    }
    // Nothing of the frame is left out of the tree above: no item, no menu.
    QStringList declared;
    for (const ui::MenuEntry &entry : declaredEntries()) {
        if (!entry.procedure.isEmpty())
            declared << entry.procedure;
    }
    opened.sort();
    declared.sort();
    EXPECT_EQ(opened, declared);
    QStringList titles;
    walk(frame->menuBar()->actions(), [&titles](QAction *action) {
        if (action->menu())
            titles << action->menu()->title();
    });
    titles.sort();
    menus.sort();
    EXPECT_EQ(titles, menus);

    // The help system's entries stand where users look for them, disabled: the
    // program ships no help file.
    for (const char *help : {"HelpContents", "HelpSearch", "HelpHowTo"})
        EXPECT_FALSE(frame->action(u8(help))->isEnabled()) << help;
}

// Each entry is found by one key of its own, so that the start-up and the keys
// reach the entry they mean and no other.
TEST_F(OvceMenuTest, EveryEntryHasAKeyOfItsOwn)
{
    QStringList keys;
    for (const ui::MenuEntry &entry : declaredEntries()) {
        if (entry.kind != ui::MenuEntry::Kind::Separator)
            keys << entry.key().remove(QLatin1Char('&')).toLower();
    }
    QStringList twice;
    for (const QString &key : keys) {
        if (keys.count(key) > 1 && !twice.contains(key))
            twice << key;
    }
    EXPECT_EQ(twice, QStringList());
    EXPECT_EQ(frame->menu(u8(ovce::menus::kGoo))->title(), u8("Matični podaci (GOO)"));
    EXPECT_EQ(frame->menu(u8(ovce::menus::kHelp))->title(), u8("&Help"));
    EXPECT_EQ(frame->menu(u8(ovce::menus::kHelpOvce))->menuAction()->text(), u8("Ovce"));
    EXPECT_EQ(frame->action(u8(ovce::kLinkWithCorrectionItem))->text(),
              u8("Poveži poreklo (sa korekcijom već upisanih podataka)"));
}

// What the sheep program does not have is nowhere in its frame, under no text
// and no procedure; the e-reports are reached through the registry's menu only.
TEST_F(OvceMenuTest, ItemsTheSheepProgramDoesNotHaveAreAbsent)
{
    const QStringList absentTexts{u8("Preuzmi iz starog programa"), u8("Spisak HID brojeva"),
                                  u8("Upis HID brojeva"), u8("Pisma")};
    const QStringList absentProcedures{u8("PreuzmiStariProgram"), u8("BrowseHIDBrojeva"), u8("UpisHIDova"),
                                       u8("BrowsePisma"), u8("BrowseRaseGOO")};
    int eReports = 0;
    walk(frame->menuBar()->actions(), [&](QAction *action) {
        EXPECT_FALSE(absentTexts.contains(action->text())) << action->text().toStdString();
        EXPECT_FALSE(absentProcedures.contains(action->objectName(), Qt::CaseInsensitive))
            << action->objectName().toStdString();
        if (action->text() == u8("e-Izveštaji"))
            ++eReports;
    });
    for (const QString &procedure : absentProcedures)
        EXPECT_FALSE(frame->action(procedure)) << procedure.toStdString();
    EXPECT_FALSE(frame->action(QStringLiteral("toolbar:PreuzmiStariProgram")));
    EXPECT_EQ(eReports, 1);
    EXPECT_TRUE(frame->menu(u8(ovce::menus::kGoo))->actions().contains(frame->action(u8("BrowseEIZOOO"))));
    EXPECT_FALSE(texts(frame->menu(u8(ovce::menus::kGoo))->actions()).contains(u8("Rase")));
}

// The Help submenu and the correction run are hidden at every start. The
// submenu, once shown, stays while the frame lives, also after one of its
// items ran; the correction item goes again right after its start, and its key
// shows it anew.
TEST_F(OvceMenuTest, HiddenEntriesShowOnDemandAndTheCorrectionRunHidesAgainOnceStarted)
{
    QAction *helpOvce = frame->action(u8(ovce::menus::kHelpOvce));
    QAction *link = frame->action(u8(ovce::kLinkWithCorrectionItem));
    ASSERT_TRUE(helpOvce && link);
    ASSERT_TRUE(helpOvce->menu());
    QStringList hidden;
    walk(frame->menuBar()->actions(), [&](QAction *action) {
        if (!action->isVisible())
            hidden << action->text();
    });
    EXPECT_EQ(hidden, (QStringList{u8("Poveži poreklo (sa korekcijom već upisanih podataka)"), u8("Ovce")}));

    frame->setItemVisible(u8(ovce::menus::kHelpOvce), true);
    EXPECT_TRUE(helpOvce->isVisible());
    EXPECT_EQ(choose(frame->action(u8("ObrisiSmotruVlasnika"))), notDefined(u8("ObrisiSmotruVlasnika")));
    EXPECT_TRUE(helpOvce->isVisible());

    frame->setItemVisible(u8(ovce::kLinkWithCorrectionItem), true);
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(choose(link), notDefined(u8("PoveziPorekloKorekcija")));
    EXPECT_FALSE(link->isVisible());
    EXPECT_TRUE(frame->action(u8("PoveziPoreklo"))->isVisible());
    frame->setItemVisible(u8(ovce::kLinkWithCorrectionItem), true);
    EXPECT_TRUE(link->isVisible());
    EXPECT_EQ(choose(link), notDefined(u8("PoveziPorekloKorekcija")));
    EXPECT_FALSE(link->isVisible());
    EXPECT_TRUE(helpOvce->isVisible());
}

// Greying the registry's menu, as the start-up does for an unregistered
// organisation, greys it alone: the other menus and the bar's items still work.
TEST_F(OvceMenuTest, GreyingTheRegistryMenuLeavesTheOthersWorking)
{
    frame->setItemEnabled(u8(ovce::menus::kGoo), false);
    QAction *goo = frame->menu(u8(ovce::menus::kGoo))->menuAction();
    EXPECT_FALSE(goo->isEnabled());
    for (QAction *action : frame->menuBar()->actions()) {
        if (action != goo) {
            EXPECT_TRUE(action->isEnabled()) << action->text().toStdString();
        }
    }
    EXPECT_EQ(choose(frame->action(u8("BrowseOvce"))), notDefined(u8("BrowseOvce")));
    EXPECT_EQ(choose(frame->action(u8("BrowseJagnjenja"))), notDefined(u8("BrowseJagnjenja")));
    frame->setItemEnabled(u8(ovce::menus::kGoo), true);
    EXPECT_TRUE(goo->isEnabled());
}

// The thirteen navigation buttons and the owners' button, which opens the same
// list as the menu's "Vlasnici".
TEST_F(OvceMenuTest, ToolbarHasTheNavigationButtonsAndTheOwnersButton)
{
    QStringList tips;
    for (QAction *action : frame->toolBar()->actions()) {
        if (!action->isSeparator())
            tips << action->toolTip();
    }
    ASSERT_EQ(tips.size(), 14);
    EXPECT_EQ(tips.first(), QStringLiteral("Go to the First Page"));
    EXPECT_EQ(tips.at(12), QStringLiteral("Get Help"));
    EXPECT_EQ(tips.at(13), u8("EVIDENCIJA VLASNIKA"));
    QAction *owners = frame->action(QStringLiteral("toolbar:BrowseVLASNICI"));
    ASSERT_TRUE(owners);
    EXPECT_EQ(frame->toolBar()->actions().last(), owners);
    EXPECT_EQ(choose(owners), notDefined(u8("BrowseVLASNICI")));
    EXPECT_EQ(choose(frame->action(u8("BrowseVLASNICI"))), notDefined(u8("BrowseVLASNICI")));
    // The menu's item of the owners carries its own tip.
    EXPECT_EQ(frame->action(u8("BrowseVLASNICI"))->statusTip(), u8("Browse Maticna VLASNICI"));
}

// The whole menu bar and every menu, hidden entries shown, fit a 1366x768 screen.
TEST_F(OvceMenuTest, MenusFitTheScreen)
{
    frame->setItemVisible(u8(ovce::menus::kHelpOvce), true);
    frame->setItemVisible(u8(ovce::kLinkWithCorrectionItem), true);
    frame->resize(1366, 768);
    EXPECT_LE(frame->menuBar()->sizeHint().width(), 1366);
    for (QMenu *menu : frame->menuBar()->findChildren<QMenu *>())
        EXPECT_LE(menu->sizeHint().height(), 768) << menu->title().toStdString();
}

} // namespace
