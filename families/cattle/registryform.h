#pragma once
// What the animal register's form of both cattle programs (UpdateGRLA) does
// alike around its fields: the pickers it calls only when the program has
// them, no lookup button where there is no picker to open, and the holding
// identifier taken from the owner's holdings.

#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/form/formwindow.h"

#include <QtCore/QString>

namespace ui {
class WindowController;
} // namespace ui

namespace common::cattle {

// `name` when the registry `window` calls through (its frame's, else the
// program's) holds a procedure of that name; an empty text otherwise.
QString registeredPicker(const ui::WindowController &window, const QString &name);

// Hides the lookup button of each of the form's fields whose lookup names no picker.
void hidePickerlessLookups(const ui::FormWindow &form);

// The holding identifier typed on the animal's form: a holding of the
// animal's owner under that identifier is taken as it is; else the owner's
// holdings are offered by the picker `holdings` (it lists the holdings of the
// owner in the VLASNICI buffer, which is set to the animal's) and the one
// chosen gives the animal its owner and identifier. False when the picker was
// left without a choice; an empty `holdings` keeps the identifier as typed.
template<class GRLA, class HIDOVI, class VLASNICI>
bool acceptAnimalHolding(ui::FormWindow &form, const QString &holdings)
{
    data::Session &s = *form.session();
    GRLA &g = form.template record<GRLA>();
    if (g.HID.trimmed().isEmpty())
        return true;
    HIDOVI &h = s.template record<HIDOVI>();
    h = HIDOVI();
    h.SH_VLASNIKA = g.SH_VLASNIKA;
    h.HID = g.HID;
    if (s.template access<HIDOVI>().open() && s.template access<HIDOVI>().fetch(HIDOVI::Key::PO_HIDU))
        return true;
    if (holdings.isEmpty())
        return true;
    VLASNICI &owner = s.template record<VLASNICI>();
    owner.SH_VLASNIKA = g.SH_VLASNIKA;
    // An owner not on file is no error here: the picker then lists no holdings.
    (void)s.template access<VLASNICI>().fetch(VLASNICI::Key::Po_ShVlasnika);
    if (form.callProcedure(holdings, ui::RequestCode::Select) != ui::ResponseCode::Completed)
        return false;
    g.SH_VLASNIKA = h.SH_VLASNIKA;
    g.HID = h.HID;
    form.refresh();
    return true;
}

} // namespace common::cattle
