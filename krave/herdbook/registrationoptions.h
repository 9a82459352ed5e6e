#pragma once
// What the registration dialogs of the program remember between runs: the
// regional organisation and first serial number of the BS group of the show
// numbering, and the two switches of the herd-book number request (animals
// without a linear evaluation, first-calvers only). A dialog shows them and
// keeps what was typed, even when it is cancelled; the work it starts gets
// the values as arguments.

namespace krave::herdbook {

struct RegistrationOptions
{
    int office = 0;                // SLUZBA
    int firstSerialBS = 0;         // RB_BS (HF and SIM are the regional list's)
    bool withoutLinear = false;    // UPISI_V
    bool firstCalversOnly = false; // AUTOM
};

RegistrationOptions &registrationOptions();

} // namespace krave::herdbook
