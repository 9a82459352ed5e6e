#pragma once
// The values the code-list windows keep for the procedures they start, one
// copy for the program (GUI thread only). The report date and the chosen
// breed of the places list are the program's period (ui::AppState::period():
// reportDate, breed), shared with the period dialogs.

#include <QtCore/QtGlobal>

namespace common {

struct CodeListValues
{
    // Set by the regional organisations list each time it opens, read by the
    // prints and requests it starts.
    qint32 showDate = 0;        // the show's date (day number), today when the list opened
    int firstSerialHF = 0;      // first serial number of the HF animals on the linear show
    int firstSerialSIM = 0;     // the same for SIM
    bool allRegisterBooks = false;
    // The places list's check box "OCENE NA BLANKO ZAPISNIKU": the blank
    // records print the animals' last scores.
    bool scoresOnBlankRecord = false;
};

CodeListValues &codeListValues();

} // namespace common
