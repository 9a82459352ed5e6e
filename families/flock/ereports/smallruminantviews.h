#pragma once
// The five views of the rows a small ruminants' request period sent
// (smallruminants.h): productivity control "VidiEIKP_O", the births' register
// "VidiEIReg_O", commission records "VidiEIKZ_O", culled animals
// "VidiEIIzl_O" and pairings "VidiEISpar_O", over the central tables a
// program names. Their columns are the layout's; the program gives its words
// and what only its views have.

#include "families/flock/ereports/itemview.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <array>

namespace ui {
class ProcedureRegistry;
}

namespace flock::ereports {

struct SmallRuminantTables;

struct SmallRuminantViewWords
{
    QString productivityTitle;                // "Kontrola produktivnosti ovce"
    const char *productivityYield = "";       // the heading of the yield (PRINOS): "VUNA"
    const char *youngGroup = "";              // over the young born and weaned: "PROS. BROJ JAGNJADI"
    bool productivityBreedQuery = false;      // the query also offers the breed's name (RASA)
    QString registerTitle;                    // "Registar jagnjenja"
    // The register's prints "IspisEI_reg" and "IspisEI_reg_spec" with the
    // office's entry, which keeps the focus on Enter.
    bool registerPrints = false;
    QString commissionTitle;                  // "KOMISIJSKI ZAPISNIK OVCE"
    QList<ItemColumn> commissionYield;        // after the dam's tattoo: {"VUNA", "VUNA", "@n10.2"}, ...
    const char *culledBirthNumber = "";       // the heading of the dam's birth number (RB_JAG): "RB JAG"
    // The pairings' headings: the male's owner, identifier, tattoo and book,
    // the female's owner, identifier and tattoo.
    std::array<const char *, 7> pairingHeadings = {};
    // What typing in a view does (ItemViewDeclaration::locator).
    ui::LocatorKind locator = ui::LocatorKind::Contains;
    // The views' query items compare their fields in capitals, a text whatever
    // the case typed (ItemViewDeclaration::queryInCapitals).
    bool queryInCapitals = false;
};

// The views' declarations, each as its procedure shows it.
ItemViewDeclaration productivityView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words);
ItemViewDeclaration birthRegisterView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words);
ItemViewDeclaration commissionView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words);
ItemViewDeclaration culledView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words);
ItemViewDeclaration pairingView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words);

// Registers the five views as list windows on their caller's session.
void registerSmallRuminantViews(ui::ProcedureRegistry &registry, const SmallRuminantTables &tables,
                                const SmallRuminantViewWords &words);

} // namespace flock::ereports
