#pragma once
// The lists of Goveda's bulls: the bulls' register (maintained or picked from
// as BIKOVI, or picked from as ABIKOVI) and the central bull list with its pick.

#include "families/cattle/bullregister/centralbulllist.h"
#include "goveda_dict/tables/GBIKOVI.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

namespace data { struct TableDef; }

namespace goveda {

// BrowseBikovi over BIKOVI, IzaberiABIKOVI over ABIKOVI: one list, told apart
// by its title, its colours, its buttons and its form.
ui::ListDeclaration bullListDeclaration(const data::TableDef &table);

// The ancestors outside the register (BrowseMAJPOR).
ui::ListDeclaration ancestorsDeclaration();

// The central bull list (BrowseBikoviGOO).
ui::ListDeclaration centralBullDeclaration();

// The central bull list as a picker: it hands its choice back in the
// session's GBIKOVI buffer, emptied when it opens and again when it ends
// without a choice (a blank HB and a key of 0: nothing was picked).
using CentralBullPicker = cattle::CentralBullPickerOf<GBIKOVI, &centralBullDeclaration>;

} // namespace goveda
