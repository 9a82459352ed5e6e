/*
 * Assembles the cattle programs' menu bar and toolbar from fixed items and the lists a program
 * hands in through MenuLook and FrameMenus. The builders keep no state of their own, and the order
 * in which they append is the order of the entries. Those that divide a menu into groups pass them
 * through grouped(), the one place that reads separatesGroups. cattleFrame() joins the submenus
 * with the program's own menus; it does not call codeListItems() or helpItems(), since the
 * registry and help menus reach it already built.
 */
#include "families/cattle/frame/cattlemenus.h"

#include <QtCore/QString>

namespace cattle {

namespace {

using ui::item;
using ui::submenu;

// The groups in their order, a separator between two when the program writes one.
QList<ui::MenuEntry> grouped(const MenuLook &look, const QList<QList<ui::MenuEntry>> &groups)
{
    QList<ui::MenuEntry> entries;
    for (const QList<ui::MenuEntry> &group : groups) {
        // The test looks at what is gathered so far, so no separator opens the menu. It does not
        // look at the coming group: an empty one after the first would still bring its separator,
        // so each group passed needs at least one item.
        if (!entries.isEmpty() && look.separatesGroups)
            entries << ui::separator();
        entries << group;
    }
    return entries;
}

} // namespace

QList<ui::MenuEntry> helpItems(const MenuLook &look)
{
    QList<ui::MenuEntry> items{item("Korisnička podrška", "PomocNaDaljinu")};
    // Null leaves the item out. The help items stay one flat list, so separatesGroups has no
    // effect on them.
    if (look.sqlClientProcedure)
        items << item("Instaliraj MS SQL Client", look.sqlClientProcedure);
    return items << ui::helpSystemItem("&Contents", "HelpContents")
                 << ui::helpSystemItem("&Search for Help On...", "HelpSearch")
                 << ui::helpSystemItem("&How to Use Help", "HelpHowTo");
}

QList<ui::MenuEntry> codeListItems(const MenuLook &look)
{
    QList<ui::MenuEntry> codeLists{
        item("Vlasnici", "BrowseVLASNICI"),
        item("Asistenti", "BrowseAsist"),
        item("Mesta", "BrowseMesta"),
        item("Okruzi", "BrowseTrezor"),
        item(look.officesText, "BrowseSluzbe"),
        item("Rase", "BrowseRase"),
        item("Boksovi", "BrowseBoksovi"),
        item("Šabloni mera", "BrowseSabloniMera"),
        item("Knjige (registara teljenja)", "BrowseKnjige"),
        item("Vrste ugovora", "BrowseUgovori"),
        item("Metode", "BrowseMetode"),
    };
    // The program's lists go in ahead of the group's last fixed item; when there are none, the two
    // fixed parts simply meet.
    codeLists << look.reportCodeLists << item("Razlozi izlučenja", "BrowseRIZL");
    // Without program lists the first group has 12 items and the second 2, which gives 15 entries
    // with a separator and 14 without; each program list adds one.
    return grouped(look, {codeLists, {item("Pisma", "BrowsePisma"), item("Spisak usluga", "BrowseUsluge")}});
}

ui::MenuEntry calvingRegistersMenu(const MenuLook &look)
{
    QList<ui::MenuEntry> lists{
        item("Izvod iz knjige registra teljenja", "IzaberiKnjigu"),
        item("Telenja koja nemaju broj u registru", "TelenjaBez"),
        item("Telanja", "SvaTelenja"),
    };
    // Appended before the closing submenu, which therefore stays last. This outer list is not
    // grouped; separatesGroups acts only inside that submenu.
    lists << look.calvingLists;
    // The three numbered steps and the two deletions are separate groups: 3 + 1 + 2 = 6 entries
    // with a separator, 5 without.
    lists << submenu(QString::fromUtf8("Zaključivanje registara telenja"),
                     grouped(look, {{
                                        item("1.) Odredi knjige registra za telenja", "OdrediKnjigeRegistra"),
                                        item("2.) Zaključi registar teljena", "ZakljuciRegistar"),
                                        item("3.) Dodeli tetovir brojeve u registru telenja", "SetDodelaTetovira"),
                                    },
                                    {
                                        item("Obrisi brojeve registra iz knjige registra teljenja",
                                             "SetBrisanjeRegistra"),
                                        item("Obrisi tetovir brojeve iz registra teladi", "ObrisiTetovireIzRegistra"),
                                    }}));
    return submenu(QString::fromUtf8("Registri telenja"), lists);
}

ui::MenuEntry showsMenu(const MenuLook &look)
{
    return submenu(QString::fromUtf8("Smotre"),
                   grouped(look, {{item("Smotre", "BrowseSmotreOznake")},
                                  {
                                      item("Komisijski zapisnici", "SetKomisijskiZapisnikROO"),
                                      item("Komisijski zapisnici po gazdinstvima", "SetKomisijskiZapisnikVL"),
                                  }}));
}

ui::MenuEntry financeMenu(const MenuLook &look)
{
    // Groups of 3, 2 and 1 items: with separators the menu has 8 entries, without them 6.
    return submenu(QString::fromUtf8("Finansije"),
                   grouped(look, {{
                                      item("Finansijsko knjiženje", "FinansNalozi"),
                                      item("Fakture", "BrowseSveFakture"),
                                      item("Izrada uplatnica i zaduženje", "BrowseNUPLAT"),
                                  },
                                  {
                                      item("Stanja komitenata", "BrowseFStanja"),
                                      item("Finansijske kartice", "IzborVlasnika"),
                                  },
                                  {item("Formiraj početno stanje finansijskih kartica", "SetKreirajPS")}}));
}

ui::MenuEntry reviewsMenu(const MenuLook &look)
{
    // Built ahead of the menu because it becomes a submenu in the last group below. It is flat,
    // and each program list must be appended right after its fixed neighbour to keep its place.
    QList<ui::MenuEntry> forms{
        item("Početno stanje za pregled plodnosti", "PSzaPlodnost"),
        item("Pregled plodnosti krava", "PregledPlodnosti"),
    };
    forms << look.fertilityForms;
    forms << item("Brojno stanje goveda", "PregledBrojnoStanje")
          << item("Brojno stanje goveda po gazdinstvima", "PregledBrojnoStanjeGaz")
          << item("Spisak izlučenih grla", "SpisakIzlucenih")
          << item("Pregled reprodukcije", "PregledReprod")
          << item("Pregled zdravstvenog stanja", "PregledZdrStanja");
    forms << look.healthForms;
    forms << item("Spisak odgajivača", "SpisakOdgajivaca")
          << item("Spisak neaktivnih odgajivača", "BrowseNeaktivnihO");

    // This group is built apart because the program's lists fall between its two fixed items,
    // which also keep it from ever being empty, as grouped() needs.
    QList<ui::MenuEntry> due{item("Spisak krava pred telenje", "PredTelenje")};
    due << look.dueLists << item("Proizvodnja i ocena kvaliteta teladi (podmladak)", "IzborKnjigePod");
    // Six groups, so five separators at most. The procedure for the HID numbers goes to item()
    // without a null test, so a program has to name one.
    return submenu(QString::fromUtf8("Pregledi"),
                   grouped(look, {
                                     {item("Izvod iz matične evidencije", "BrowseIzvod")},
                                     {
                                         item("Spisak prvotelki", "SpisakPrvotelki"),
                                         item("Izvod iz GME za prvotelke", "IzvodZaPrvotelke"),
                                     },
                                     {
                                         item("Servis period kod steonih krava", "SPSteone"),
                                         item("Servis period kod nesteonih krava", "SPNesteone"),
                                         item("Podaci o poreklu", "PedigreFajl"),
                                     },
                                     {
                                         item("Osemenjavanja", "SvaOsemen"),
                                         item("Spisak osemenjenih grla", "SpisakOsemenjenih"),
                                         item("Spisak pripuštenih grla", "SpisakPripustenih"),
                                     },
                                     due,
                                     {
                                         item("Spisak HID brojeva", look.hidNumbersProcedure),
                                         submenu(QString::fromUtf8("Obrasci"), forms),
                                     },
                                 }));
}

ui::MenuEntry eReportsMenu(const MenuLook &look)
{
    QList<ui::MenuEntry> reports{
        item("Komisijski zapisnici", "EIKomisijski"),
        item("Registri telenja", "EIRegistri"),
    };
    // The list is not passed through grouped(), so the program's reports follow the fixed ones
    // without a separator in either look.
    reports << look.eReports << item("Spisak izlučenih grla", "EIIzlucena");
    return submenu(QString::fromUtf8("e-Izveštaji"), reports);
}

// Takes the menus by value, so moving its members out below leaves a caller's own copy as it was.
ui::FrameDeclaration cattleFrame(const MenuLook &look, FrameMenus menus)
{
    ui::FrameDeclaration frame;
    frame.title = QString::fromUtf8(menus.title);
    // This assignment replaces the whole menu list, so it has to come before the appends that
    // follow.
    frame.menu = {std::move(menus.file), ui::standardEditMenu(), std::move(menus.registry)};
    // Either program list may be empty; the calving registers then stand directly next to the
    // neighbouring fixed menu.
    frame.menu << menus.beforeRegisters << calvingRegistersMenu(look) << menus.afterRegisters;
    frame.menu << showsMenu(look) << financeMenu(look) << reviewsMenu(look) << eReportsMenu(look)
               << ui::standardWindowMenu() << std::move(menus.other) << std::move(menus.help);
    frame.toolbar = ui::navigationButtons();
    frame.toolbar << ui::toolbarButton(QStringLiteral("BrowseGrla"), QString::fromUtf8("EVIDENCIJA GRLA - MATIČNI PODACI"))
                  << ui::toolbarButton(QStringLiteral("BrowseVLASNICI"), QStringLiteral("EVIDENCIJA VLASNIKA GRLA"))
                  << menus.toolbar;
    return frame;
}

} // namespace cattle
