#pragma once
// The regional organisation and show year chosen for the commission records
// per organisation, kept for the program's life: each dialog starts from the
// last choice (a year of 0 from the working year) and takes its values on OK
// only.

namespace ui { class ProcedureRegistry; }

namespace svinje {

struct RooChoice
{
    int office = 0;
    int year = 0;
    bool supplementOnly = false;   // "SAMO DOPUNA SMOTRE"
};

RooChoice rooChoice();
void setRooChoice(const RooChoice &choice);

void registerRooSelection(ui::ProcedureRegistry &registry);

} // namespace svinje
