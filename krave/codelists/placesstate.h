#pragma once
// What the places list hands to the field prints it starts, besides the place
// current in the MESTA record buffer, the report date and the breed (both kept
// in ui::AppState's period): whether the blank records print the animals' last
// scores (the check box "OCENE NA BLANKO ZAPISNIKU"). Kept for the program run.

namespace krave {

bool blankRecordsShowScores();
void setBlankRecordsShowScores(bool show);

} // namespace krave
