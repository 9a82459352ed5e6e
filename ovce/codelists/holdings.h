#pragma once
// The owners' holdings: BrowseHIDovi, the holdings of the owner in the owners'
// record buffer (a new one is his), with the form UpdateHIDOVI, which after a
// change may write the holding identifier into the owner's sheep (all of them,
// or those without one); and UpisIzabranogHIDsmotra ("IZABERI HID"), which
// writes one typed holding, with its address and place, into every item of the
// commission record in the record buffer. Each write is one statement.

namespace ui { class ProcedureRegistry; }

namespace ovce::Internal {

void registerHoldings(ui::ProcedureRegistry &registry);

} // namespace ovce::Internal
