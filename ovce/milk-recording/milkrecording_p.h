#pragma once
// Ovce's tables as the season recording's windows name them.

#include "ovce_dict/dictionary.h"
#include "ovce_dict/tables/HBZAHTEV.h"
#include "ovce_dict/tables/KMLEKO.h"
#include "ovce_dict/tables/KPROIZ.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/PJAG.h"
#include "ovce_dict/tables/QSpisak.h"
#include "ovce_dict/tables/Rase.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/UPARENO.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "families/flock/milkrecording/flockseasontables.h"

namespace ovce::Internal {

// The season recording's samples and lactations over this program's tables.
struct MilkTables : flock::FlockMilkTables<UPARENO, VLASNICI, MESTA, Ovce, HBZAHTEV, QSpisak, names::HbzahtevName,
                                            names::QspisakName>
{
};
struct LactationTables : flock::FlockLactationTables<KPROIZ, KMLEKO, Ovce, VLASNICI, MESTA, PJAG, Sluzbe, Rase>
{
};

} // namespace ovce::Internal
