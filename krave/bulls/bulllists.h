#pragma once
// The lists of bulls: the organisation's bull list (maintained, or picked
// from as BIKOVI or, through its second buffer, as ABIKOVI), the lists of
// where a bull is used, and the central bull list with its pick.

#include "families/cattle/bullregister/centralbulllist.h"
#include "krave_dict/tables/GBIKOVI.h"
#include "platform/ui/list/listdeclaration.h"
#include "platform/ui/list/listwindow.h"

class QLabel;

namespace data { struct TableDef; }

namespace krave {

// The bull list over BIKOVI (BrowseBikovi) or ABIKOVI (IzaberiABIKOVI): one
// list, told apart by its title, its gene column, its buttons and its form.
ui::ListDeclaration bullListDeclaration(const data::TableDef &table);

// Where the bull in the session's BIKOVI buffer is used.
enum class BullUse { Inseminations, Calvings, Animals };
ui::ListDeclaration bullUseDeclaration(BullUse use);

// The central bull list (BrowseBikoviGOO).
ui::ListDeclaration centralBullDeclaration();

// A list that shows under its rows how many the view holds.
class CountedList : public ui::ListWindow
{
public:
    CountedList(const ui::ProcedureCall &call, ui::ListDeclaration declaration);
    QString countText() const;

protected:
    int startup() override;

private:
    QLabel *m_count = nullptr;
};

// The central bull list as a picker: what it leaves for its caller is the
// session's GBIKOVI buffer, emptied when it opens and again when it ends
// without a choice (a blank HB and a key of 0: nothing was picked).
using CentralBullPicker = cattle::CentralBullPickerOf<GBIKOVI, &centralBullDeclaration>;

} // namespace krave
