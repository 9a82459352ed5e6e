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

#include "families/flock/milkrecording/flockseasontables.h"

namespace ui { class ProcedureRegistry; }

namespace koze::Internal {

// VidiEILakt, the closed lactations an e-report period sent (ereportview.cpp).
void registerLactationEReportView(ui::ProcedureRegistry &registry);

// The season recording's samples and lactations over this program's tables.
struct MilkTables : flock::FlockMilkTables<UPARENO, VLASNICI, MESTA, Ovce, HBZAHTEV, QSpisak, names::HbzahtevName,
                                            names::QspisakName>
{
};
struct LactationTables : flock::FlockLactationTables<KPROIZ, KMLEKO, Ovce, VLASNICI, MESTA, PJAG, Sluzbe, Rase>
{
};

} // namespace koze::Internal
