#pragma once
// Goveda's calving register as the birth-register engine sees it: books of a
// letter by breed and the regional organisation's two digits, the livestock
// year from 1 October, five-digit tattoos compared as numbers when a clearing
// takes them, and the register windows over Goveda's book table.

#include "common/birthregister/birthregister.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

common::birthregister::RegisterProfile calvingRegisterProfile();

// ZakljuciRegistar, ZakljucivanjeRegistra, SetBrisanjeRegistra,
// ObrisiBrojeveRegistra, SetDodelaTetovira, DodelaTetovira,
// ObrisiTetovireIzRegistra, BrisanjeTetovira.
void registerRegisterWindows(ui::ProcedureRegistry &registry);

} // namespace goveda
