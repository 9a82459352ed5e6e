#pragma once
// Koze's tables as the season recording's windows name them.

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/HBZAHTEV.h"
#include "koze_dict/tables/KMLEKO.h"
#include "koze_dict/tables/KPROIZ.h"
#include "koze_dict/tables/MESTA.h"
#include "koze_dict/tables/Ovce.h"
#include "koze_dict/tables/PJAG.h"
#include "koze_dict/tables/QSpisak.h"
#include "koze_dict/tables/Rase.h"
#include "koze_dict/tables/Sluzbe.h"
#include "koze_dict/tables/UPARENO.h"
#include "koze_dict/tables/VLASNICI.h"

namespace ui { class ProcedureRegistry; }

namespace koze::Internal {

// VidiEILakt, the closed lactations an e-report period sent (ereportview.cpp).
void registerLactationEReportView(ui::ProcedureRegistry &registry);

struct MilkTables
{
    using Pairing = UPARENO;
    using Owner = VLASNICI;
    using Place = MESTA;
    using Animal = Ovce;
    using Work = HBZAHTEV;
    static constexpr int ownerByCode = VLASNICI::Key::PO_SHVLASNIKA;
    static constexpr int ownerByName = VLASNICI::Key::PO_IMENU;
    static constexpr int ownerByPlace = VLASNICI::Key::PO_SHMESTA;
    static constexpr int pairingsByOwner = UPARENO::Key::PO_VLASNIKU;
    static constexpr int animalByOwnerAndId = Ovce::Key::PO_VL_ACS;
    static constexpr int workByLine = HBZAHTEV::Key::PO_IDG;
    static constexpr data::NameVar workName = names::HbzahtevName;
    // The delivered samples' tables.
    using Counts = QSpisak;
    static constexpr data::NameVar countsName = names::QspisakName;
    static constexpr int countsByOwner = QSpisak::Key::po_shvlasnika;
};

// The lactation windows' tables.
struct LactationTables
{
    using Lactation = KPROIZ;
    using TestDay = KMLEKO;
    using Animal = Ovce;
    using Owner = VLASNICI;
    using Place = MESTA;
    using Birth = PJAG;
    using Office = Sluzbe;
    using Breed = Rase;
    static constexpr int lactationById = KPROIZ::Key::PO_ID;
    static constexpr int testDaysById = KMLEKO::Key::PO_ID;
    static constexpr int officeByCode = Sluzbe::Key::PO_SHSLUZBE;
    static constexpr int breedByName = Rase::Key::PO_RASI;
};

} // namespace koze::Internal
