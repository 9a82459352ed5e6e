#pragma once
// "IZBOR TABELE 1" (IzborTabele1) of the cattle programs: Table 1 of the
// land ("Zemljište", chosen at first) or of the change of owner ("Promena
// vlasnika"). The list's query handed with the call goes on to the print chosen
// (IspisTabele1 or IspisTabele1PV); a Cancel drops it.

#include "platform/ui/procedureregistry.h"

#include <functional>

class QDialog;
class QVBoxLayout;

namespace cattle {

// `buttons` adds the program's OK and Cancel under the choice, accepting and
// rejecting `dialog`.
ui::ResponseCode chooseTable1(const ui::ProcedureCall &call,
                              const std::function<void(QDialog &dialog, QVBoxLayout *layout)> &buttons);

} // namespace cattle
