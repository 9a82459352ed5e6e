#pragma once
// The tables the lists of calvings of a period and their prints read, joined
// alike in a list's declaration and in a print's view (the register engine's
// calvings lists over Krave's tables): the calving (PRO), its bull (BIK), the
// cow (GRL) and, for the list of every owner, the cow's dam (MAJ), the owner
// recorded with the calving (VLA), his assistant (ASI), his place (MES) with
// its office (SLU) and district (TRE).

#include "krave_dict/tables/Asist.h"
#include "krave_dict/tables/BIKOVI.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/Trezor.h"
#include "krave_dict/tables/VLASNICI.h"

#include "families/cattle/calvingregister/calvinglistfills.h"

namespace krave {

// Which calvings a list or print holds: of one owner, or of every owner.
enum class CalvingScope { Owner, All };

inline cattle::CalvingListKind calvingListKind(CalvingScope scope)
{
    return scope == CalvingScope::All ? cattle::CalvingListKind::All : cattle::CalvingListKind::Owner;
}

// The view's tables in the order they are joined.
namespace CalvingView = cattle::CalvingListView;

// Krave's record types as the engine reads them.
using CalvingListRecords =
    cattle::CalvingListRecords<Promene, GRLA, Majke, BIKOVI, VLASNICI, Asist, MESTA, Sluzbe, Trezor>;

// How Krave shows these lists: IDs of 12, the two first breed shares.
const cattle::CalvingListProfile &calvingListProfile();

// Joins the tables of `scope` to a ui::ListDeclaration or a data::View whose
// primary table is Promene.
template<class Target>
void joinCalvingTables(Target &target, CalvingScope scope)
{
    cattle::joinCalvingListTables<CalvingListRecords>(target, scope == CalvingScope::All);
}

} // namespace krave
