#pragma once
// The forms of the form tests, declared as a program declares its forms.

namespace ui { class ProcedureRegistry; }

namespace testforms {

// UpdateTrezor, UpdateTrezorShown (delete shows the row), UpdateTrezorHeaded
// (its code above the tabs), UpdateMesta, UpdateMestaRows (fields
// sharing rows, without a prompt, above the sheet), UpdateTrezorRows (fourteen
// fields in eight rows), UpdateMestaByRequest (two rows shown on a change only),
// UpdateZPER (view and change only) and UpdateGRLA (owner-bound).
void registerForms(ui::ProcedureRegistry &registry);

} // namespace testforms
