// The views of a period's rows sent, one declaration each over the engine's view.

#include "procedures.h"

#include "common/ereports/itemview.h"
#include "koze_dict/tables/EIIZLUCEN_O.h"
#include "koze_dict/tables/EIOKP.h"
#include "koze_dict/tables/EIOKZ.h"
#include "koze_dict/tables/EIREGO.h"
#include "koze_dict/tables/EISPAR_O.h"
#include "platform/ui/procedureregistry.h"

namespace koze::ereports {

namespace {

using common::ereports::ItemViewDeclaration;

ItemViewDeclaration productivityView()
{
    ItemViewDeclaration v;
    v.title = QStringLiteral("Kontrola produktivnosti koze");
    v.table = &EIOKP::def();
    v.key = "PO_PERIODU";
    v.tab = QStringLiteral("&1) ID");
    v.columns = {{"ID", "ACS", "@s19", nullptr, 13}, {"VL.", "SH_VLASNIKA", "@s4"}, {"TETOVIR", "TETOVIR", "@s19", nullptr, 11},
                 {"HB", "HB", "@s19", nullptr, 11}, {"DATUM R", "DATUM", "@d17"}, {"DATUM PJ", "DATUM_PJ", "@D17"},
                 {"MASA", "TMASA", "@n10.2"}, {"MLEKO", "PRINOS", "@n10.2"}, {"BROJ J", "BROJJ", "@n-7"},
                 {"RODJ.", "BROJ_ROD", "@n10.2", "PROS. BROJ JARADI"}, {"ZAL.", "BROJ_ZAL", "@n10.2", "PROS. BROJ JARADI"},
                 {"RODJ.", "MASA_ROD", "@n10.2", "PROS. MASA"}, {"ZAL.", "MASA_ZAL", "@n10.2", "PROS. MASA"}};
    v.query = {{"IDROO", "IDROO", "@n-7"}, {"SH_VLASNIKA", "SH_VLASNIKA", "@s4"}, {"IDRASE", "IDRASE", "@n02"},
               {"SH_SLUZBE", "SIFRA ROO", "@n-7"}};
    v.prints = {{"&ISPIS", "Ispis_EI_KP", true}, {"&SPECIFIKACIJA", "Ispis_EI_KP_Spec"},
                {"SPECIFIKACIJA &DETALJNA", "Ispis_EI_KP_SpecDetaljan"}};
    v.officeEntry = true;
    v.breedEntry = true;
    return v;
}

ItemViewDeclaration registerView()
{
    ItemViewDeclaration v;
    v.title = QStringLiteral("Registar jarenja");
    v.table = &EIREGO::def();
    v.key = "PO_REG";
    v.tab = QStringLiteral("&1) GODINA");
    v.columns = {{"BROJ", "BROJ_REGISTRA", "@s6"}, {"GODINA", "GODREG", "@n04"}, {"RASA", "IDRASE", "@n02"},
                 {"ODG.", "SH_VLASNIKA", "@s4"}, {"DATUM", "DATUM", "@d17"}, {"TETOVIR", "TETOVIR", "@s14"},
                 {"ID", "ACS", "@s20"}, {"TETOVIR O", "TETOVIR_O", "@s14"}, {"TETOVIR M", "TETOVIR_M", "@s14"},
                 {"TIP", "TIP", "@s1"}, {"OCENA", "OCENA", "@n1"}, {"NAPOMENA", "ANOMALIJE", "@s15"}};
    v.query = {{"IDROO", "IDROO", "@n-7"}, {"SH_VLASNIKA", "SH_VLASNIKA", "@s4"}, {"IDRASE", "IDRASE", "@n02"}};
    return v;
}

ItemViewDeclaration commissionView()
{
    ItemViewDeclaration v;
    v.title = QStringLiteral("KOMISIJSKI ZAPISNIK KOZE");
    v.table = &EIOKZ::def();
    v.key = "PO_VLASNIKU";
    v.tab = QStringLiteral("&1) VLASNIK");
    v.columns = {{"VLASNIK", "SH_VLASNIKA", "@s4"}, {"RBSMOTRA", "RBSMOTRA", "@n13"}, {"TETOVIR", "TETOVIR", "@s19", nullptr, 12},
                 {"ID", "ACS", "@s19", nullptr, 13}, {"HB", "HB", "@s19", nullptr, 11}, {"POL", "POL", "@s1"},
                 {"KL.", "KLASA", "@s3"}, {"DATUM", "DATUM", "@d5"}, {"TETOVIR O", "TETOVIR_O", "@s19", nullptr, 12},
                 {"TETOVIR M", "TETOVIR_M", "@s19", nullptr, 12}};
    v.query = {{"IDROO", "IDROO", "@n-7"}, {"SH_VLASNIKA", "SH_VLASNIKA", "@s4"}, {"IDRASE", "IDRASE", "@n02"}};
    return v;
}

ItemViewDeclaration culledView()
{
    ItemViewDeclaration v;
    v.title = QStringLiteral("IZLUCENA GRLA");
    v.table = &EIIZLUCEN_O::def();
    v.key = "PO_PERIODU";
    v.tab = QStringLiteral("&1) ID");
    v.columns = {{"ID GRLA", "ID", "@s20", nullptr, 14}, {"TETOVIR", "TETOVIR", "@s12"}, {"POL", "POL", "@s1"},
                 {"DATUM R", "DATUMR", "@d10-"}, {"DATUM I", "DATUMI", "@D10-"}, {"RAZLOG I", "RAZLOG_I", "@s29", nullptr, 18},
                 {"DATUM PJ", "DATUM_PJ", "@D10-B"}, {"RB JAR", "RB_JAG", "@n2"}, {"UBJ", "UBJ", "@n5"},
                 {"UBZ", "UBZ", "@n5"}, {"BMJ", "BMJ", "@n5"}, {"BJA", "BJA", "@n5"}, {"ROO", "SH_SLUZBE", "@n02B"},
                 {"VLASNIK", "VLASNIK", "@s25", nullptr, 18}};
    v.query = {{"SH_SLUZBE", "SIFRA ROO", "@n-7"}, {"SH_VLASNIKA", "SIFRA VLASNIKA", "@s4"}, {"MESTO", "MESTO", "@s25"},
               {"RAZLOG_I", "RAZLOG_I", "@s29"}, {"POL", "POL", "@s1"}, {"VLASNIK", "VLASNIK", "@s25"}};
    v.prints = {{"&ISPIS", "IspisEI_Izlucena", true}, {"&SPECIFIKACIJA PO VLASNICIMA", "IspisEI_Izlucen_Spec"}};
    v.officeEntry = true;
    v.officeTip = QStringLiteral("UNESI SIFRU ROO ZA SPECIFIKACIJU.\n00 - SVE ROO");
    return v;
}

ItemViewDeclaration matingView()
{
    ItemViewDeclaration v;
    v.title = QStringLiteral("SPARENA GRLA");
    v.table = &EISPAR_O::def();
    v.key = "PO_PERIODU";
    v.tab = QStringLiteral("&1) ID_OVNA");
    v.columns = {{"VLASNIK JARCA", "SH_VLASNIKA_O", "@s4"}, {"ID JARCA", "ID_OVNA", "@s19"},
                 {"TETOVIR JARAC", "TETOVIR_OVNA", "@s19"}, {"HB JARACA", "HB_OVNA", "@s19"},
                 {"VLASNIK KOZA", "SH_VLASNIKA", "@s4"}, {"ID_KOZA", "ID_OVCE", "@s19"},
                 {"TETOVIR KOZA", "TETOVIR_OVCE", "@s19"}, {"ODDANA", "ODDANA", "@d6."}, {"DODANA", "DODANA", "@d6."}};
    return v;
}

} // namespace

void registerViews(ui::ProcedureRegistry &registry)
{
    struct View { const char *name; ItemViewDeclaration (*declaration)(); };
    for (const View &v : {View{"VidiEIKP_O", &productivityView}, View{"VidiEIReg_O", &registerView},
                          View{"VidiEIKZ_O", &commissionView}, View{"VidiEIIzl_O", &culledView},
                          View{"VidiEISpar_O", &matingView}}) {
        const auto declaration = v.declaration;
        registry.add(QString::fromLatin1(v.name), ui::ProcedureKind::ListWindow, ui::SessionUse::CallersSession,
                     [declaration](const ui::ProcedureCall &call) { return common::ereports::runItemView(call, declaration()); });
    }
}

} // namespace koze::ereports
