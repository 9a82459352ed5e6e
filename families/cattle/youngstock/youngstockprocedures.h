#pragma once
// The young-stock windows of a cattle program, declared once over the tables
// by their dictionary labels: the lists of an owner, of a breeder, of a book
// and period and of a dam, the form's three variants, the transfer of a calf
// into the animal register, the calf review's book picker and the prints.
// The program gives what differs: the transfer's rules of each list, the
// form variants' pickers, whether it has the breeder's list.
//
//   cattle::YoungStockProcedures p;
//   p.youngStockTables = krave::youngStockTables();
//   p.damTransfer.culledStatus = u"I"_s;
//   cattle::registerYoungStockProcedures(registry, p);

#include "common/youngstock/animalfrombirth.h"
#include "youngstockform.h"

#include "platform/ui/list/listdeclaration.h"

#include <functional>

namespace ui { class ProcedureRegistry; }

namespace cattle {

struct YoungStockProcedures
{
    YoungStockTables youngStockTables;    // the program's fill: the lists', the form's, the prints' and the transfer's
    common::AnimalFromBirthRules ownerTransfer;   // the transfer of BrowsePodmladV
    common::AnimalFromBirthRules damTransfer;     // and of BrowsePodmladG
    YoungStockFormVariant ownerForm;      // UpdatePodmladV
    YoungStockFormVariant bookForm;       // UpdatePodmladK
    YoungStockFormVariant damForm;        // UpdatePodmladG
    bool breederList = false;             // VidiJunicePodmladak
    // IzborKnjigePod: the register books with "VIDI PROIZVODNJU I OCENU KVALITETA TELADI".
    std::function<ui::ListDeclaration(const ui::ListAction &review)> bookPicker;
};

// BrowsePodmladV, BrowseProizvodnja, BrowsePodmladG (and VidiJunicePodmladak),
// UpdatePodmladV, UpdatePodmladK, UpdatePodmladG, IzborKnjigePod, the prints
// IspisPodmlatkaV and IspisProizIns, and IspisProizvodnje and IspisPodmlatkaG,
// which are not built and say so.
void registerYoungStockProcedures(ui::ProcedureRegistry &registry, const YoungStockProcedures &program);

} // namespace cattle
