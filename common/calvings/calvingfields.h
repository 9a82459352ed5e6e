#pragma once
// The fields of the form that edits a calving chosen from a calf's own form
// (IzborTelenja): parity, dates, bull, course, calf status and sex, the calf's
// IDs and its register year and number, over the program's calving table.

namespace data { struct TableDef; }
namespace ui { class FormWindow; }

namespace common {

void declareChosenCalvingFields(ui::FormWindow &form, const data::TableDef &calvings);

} // namespace common
