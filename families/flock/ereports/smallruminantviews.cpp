/*
 * Declares the list windows over the central tables and registers each of them under a procedure
 * name. Each declaration function only fills a fresh ItemViewDeclaration from the tables and the
 * program's words, so the functions share no state and can be called in any order. The registered
 * handler calls its function anew whenever the procedure runs, adds the settings common to the
 * views and hands the result to runItemView. A declaration taken straight from its function
 * therefore lacks the program's locator and its choice of capitals.
 */
#include "smallruminantviews.h"

#include "smallruminants.h"

#include "platform/ui/procedureregistry.h"

namespace flock::ereports {
using namespace ::common;
using namespace ::common::ereports;

// The headings RODJ. and ZAL. each occur twice, once for counts (BROJ_ROD, BROJ_ZAL) and once for
// mass (MASA_ROD, MASA_ZAL); only the group heading tells the pairs apart. Of these groups the
// program words the first, while the second is fixed here.
ItemViewDeclaration productivityView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words)
{
    ItemViewDeclaration v;
    v.title = words.productivityTitle;
    v.table = tables.productivity;
    v.key = "PO_ID";
    v.tab = QStringLiteral("&1) ID");
    v.locatorField = "ACS";
    v.columns = {{"ID", "ACS", "@s19", nullptr, 13}, {"VL.", "SH_VLASNIKA", "@s4"}, {"TETOVIR", "TETOVIR", "@s19", nullptr, 11},
                 {"HB", "HB", "@s19", nullptr, 11}, {"DATUM R", "DATUM", "@d17"}, {"DATUM PJ", "DATUM_PJ", "@D17"},
                 {"MASA", "TMASA", "@n10.2"}, {words.productivityYield, "PRINOS", "@n10.2"}, {"BROJ J", "BROJJ", "@n-7"},
                 {"RODJ.", "BROJ_ROD", "@n10.2", words.youngGroup}, {"ZAL.", "BROJ_ZAL", "@n10.2", words.youngGroup},
                 {"RODJ.", "MASA_ROD", "@n10.2", "PROS. MASA"}, {"ZAL.", "MASA_ZAL", "@n10.2", "PROS. MASA"}};
    // The query is wider than the list: IDROO, IDRASE and SH_SLUZBE are no columns of this view,
    // so the central table has to carry them for the query alone.
    v.query = {{"IDROO", "IDROO", "@n-7"}, {"SH_VLASNIKA", "SH_VLASNIKA", "@s4"}, {"IDRASE", "IDRASE", "@n02"},
               {"SH_SLUZBE", "SIFRA ROO", "@n-7"}};
    // RASA goes last, so the other query items keep their places whether or not the program offers
    // it. It too is queried without being shown.
    if (words.productivityBreedQuery)
        v.query.append({"RASA", "RASA", "@s25"});
    v.prints = {{"&ISPIS", "Ispis_EI_KP", true}, {"&SPECIFIKACIJA", "Ispis_EI_KP_Spec"},
                {"SPECIFIKACIJA &DETALJNA", "Ispis_EI_KP_SpecDetaljan"}};
    v.officeEntry = true;
    v.breedEntry = true;
    return v;
}

// The columns are the same for both settings of registerPrints; only the prints and the office
// entry differ.
ItemViewDeclaration birthRegisterView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words)
{
    ItemViewDeclaration v;
    v.title = words.registerTitle;
    v.table = tables.register_;
    v.key = "PO_REG";
    v.tab = QStringLiteral("&1) GODINA");
    v.locatorField = "IDRASE";
    // Entries are positional: nullptr and 0 hold the places of the group heading and the number
    // before the alignment, and have to stay if a column is to be centred.
    v.columns = {{"BROJ", "BROJ_REGISTRA", "@s6"}, {"GODINA", "GODREG", "@n04"},
                 {"RASA", "IDRASE", "@n02", nullptr, 0, Qt::AlignCenter}, {"ODG.", "SH_VLASNIKA", "@s4"},
                 {"DATUM", "DATUM", "@d17"}, {"TETOVIR", "TETOVIR", "@s14"}, {"ID", "ACS", "@s20"},
                 {"TETOVIR O", "TETOVIR_O", "@s14"}, {"TETOVIR M", "TETOVIR_M", "@s14"},
                 {"TIP", "TIP", "@s1", nullptr, 0, Qt::AlignCenter}, {"OCENA", "OCENA", "@n1", nullptr, 0, Qt::AlignCenter},
                 {"NAPOMENA", "ANOMALIJE", "@s15"}};
    v.query = {{"IDROO", "IDROO", "@n-7"}, {"SH_VLASNIKA", "SH_VLASNIKA", "@s4"}, {"IDRASE", "IDRASE", "@n02"}};
    // One flag governs the prints, the office entry and its focus together. When it is false,
    // v.prints stays empty and the two office settings keep the declaration's defaults.
    if (words.registerPrints) {
        v.prints = {{"&ISPIS", "IspisEI_reg", true}, {"&SPECIFIKACIJA", "IspisEI_reg_spec"}};
        v.officeEntry = true;
        v.officeKeepsFocus = true;
    }
    return v;
}

ItemViewDeclaration commissionView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words)
{
    ItemViewDeclaration v;
    v.title = words.commissionTitle;
    v.table = tables.commission;
    v.key = "PO_VLASNIKU";
    v.tab = QStringLiteral("&1) VLASNIK");
    v.locatorField = "SH_VLASNIKA";
    v.columns = {{"VLASNIK", "SH_VLASNIKA", "@s4", nullptr, 0, Qt::AlignRight}, {"RBSMOTRA", "RBSMOTRA", "@n13"},
                 {"TETOVIR", "TETOVIR", "@s19", nullptr, 12}, {"ID", "ACS", "@s19", nullptr, 13}, {"HB", "HB", "@s19", nullptr, 11},
                 {"POL", "POL", "@s1", nullptr, 0, Qt::AlignCenter}, {"KL.", "KLASA", "@s3", nullptr, 0, Qt::AlignCenter},
                 {"DATUM", "DATUM", "@d5"}, {"TETOVIR O", "TETOVIR_O", "@s19", nullptr, 12},
                 {"TETOVIR M", "TETOVIR_M", "@s19", nullptr, 12}};
    // The program's yield columns follow TETOVIR_M; with an empty list the view ends there.
    // SmallRuminantTables::commissionYield separately lists the yield that is sent, so a change to
    // one list calls for a look at the other: a column here must name a field of the central
    // table.
    v.columns << words.commissionYield;
    v.query = {{"IDROO", "IDROO", "@n-7"}, {"SH_VLASNIKA", "SH_VLASNIKA", "@s4"}, {"IDRASE", "IDRASE", "@n02"}};
    return v;
}

// The title is fixed here, and the only word taken from the program is the heading of RB_JAG.
// SH_VLASNIKA and MESTO can be queried but are not shown; the owner appears through VLASNIK.
ItemViewDeclaration culledView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words)
{
    ItemViewDeclaration v;
    v.title = QStringLiteral("IZLUCENA GRLA");
    v.table = tables.culled;
    v.key = "PO_IDOO";
    v.tab = QStringLiteral("&1) ID");
    v.locatorField = "ID";
    v.columns = {{"ID GRLA", "ID", "@s20", nullptr, 14}, {"TETOVIR", "TETOVIR", "@s12"},
                 {"POL", "POL", "@s1", nullptr, 0, Qt::AlignCenter}, {"DATUM R", "DATUMR", "@d10-", nullptr, 0, Qt::AlignCenter},
                 {"DATUM I", "DATUMI", "@D10-", nullptr, 0, Qt::AlignCenter}, {"RAZLOG I", "RAZLOG_I", "@s29", nullptr, 18},
                 {"DATUM PJ", "DATUM_PJ", "@D10-B", nullptr, 0, Qt::AlignCenter}, {words.culledBirthNumber, "RB_JAG", "@n2"},
                 {"UBJ", "UBJ", "@n5"}, {"UBZ", "UBZ", "@n5"}, {"BMJ", "BMJ", "@n5"}, {"BJA", "BJA", "@n5"},
                 {"ROO", "SH_SLUZBE", "@n02B", nullptr, 0, Qt::AlignCenter}, {"VLASNIK", "VLASNIK", "@s25", nullptr, 18}};
    v.query = {{"SH_SLUZBE", "SIFRA ROO", "@n-7"}, {"SH_VLASNIKA", "SIFRA VLASNIKA", "@s4"}, {"MESTO", "MESTO", "@s25"},
               {"RAZLOG_I", "RAZLOG_I", "@s29"}, {"POL", "POL", "@s1"}, {"VLASNIK", "VLASNIK", "@s25"}};
    v.prints = {{"&ISPIS", "IspisEI_Izlucena", true}, {"&SPECIFIKACIJA PO VLASNICIMA", "IspisEI_Izlucen_Spec"}};
    v.officeEntry = true;
    v.officeTip = QStringLiteral("UNESI SIFRU ROO ZA SPECIFIKACIJU.\n00 - SVE ROO");
    return v;
}

// Neither query items nor prints are set for this view, so both lists stay empty.
ItemViewDeclaration pairingView(const SmallRuminantTables &tables, const SmallRuminantViewWords &words)
{
    ItemViewDeclaration v;
    v.title = QStringLiteral("SPARENA GRLA");
    v.table = tables.pairing;
    v.key = "PO_IDOO";
    v.tab = QStringLiteral("&1) ID_OVNA");
    v.locatorField = "ID_OVNA";
    // Headings are matched by position: h[0] to h[3] stand over the male's columns, h[4] to h[6]
    // over the female's. Swapped words still compile and simply label the wrong column, and an
    // element the program leaves out is a null pointer.
    const auto &h = words.pairingHeadings;
    v.columns = {{h[0], "SH_VLASNIKA_O", "@s4"}, {h[1], "ID_OVNA", "@s19"}, {h[2], "TETOVIR_OVNA", "@s19"},
                 {h[3], "HB_OVNA", "@s19"}, {h[4], "SH_VLASNIKA", "@s4"}, {h[5], "ID_OVCE", "@s19"},
                 {h[6], "TETOVIR_OVCE", "@s19"}, {"ODDANA", "ODDANA", "@d6.", nullptr, 0, Qt::AlignCenter},
                 {"DODANA", "DODANA", "@d6.", nullptr, 0, Qt::AlignCenter}};
    return v;
}

// The handlers copy tables and words, but the table definitions and the const char headings inside
// them are copied as pointers only. What they point to must live as long as the registration;
// string literals and static definitions do.
void registerSmallRuminantViews(ui::ProcedureRegistry &registry, const SmallRuminantTables &tables,
                                const SmallRuminantViewWords &words)
{
    using Declaration = ItemViewDeclaration (*)(const SmallRuminantTables &, const SmallRuminantViewWords &);
    struct View { const char *name; Declaration declaration; };
    for (const View &v : {View{"VidiEIKP_O", &productivityView}, View{"VidiEIReg_O", &birthRegisterView},
                          View{"VidiEIKZ_O", &commissionView}, View{"VidiEIIzl_O", &culledView},
                          View{"VidiEISpar_O", &pairingView}}) {
        // The handler keeps its own copy of the function pointer, because the list that v refers
        // to ends with the loop.
        const Declaration declaration = v.declaration;
        registry.add(QString::fromLatin1(v.name), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [declaration, tables, words](const ui::ProcedureCall &call) {
                         ItemViewDeclaration view = declaration(tables, words);
                         // Set here and not in the declaration functions, so that the views cannot
                         // differ in how typing and querying behave.
                         view.locator = words.locator;
                         view.queryInCapitals = words.queryInCapitals;
                         return runItemView(call, view);
                     });
    }
}

} // namespace flock::ereports
