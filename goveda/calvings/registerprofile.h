#pragma once
// Goveda's calving register as the birth-register engine sees it: books of a
// letter by breed and the regional organisation's two digits, the livestock
// year from 1 October, five-digit tattoos compared as numbers when a clearing
// takes them, the heifers' rules, and the register windows over Goveda's book
// table.

#include "common/birthregister/heifers.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

common::birthregister::RegisterProfile calvingRegisterProfile();
// Heifers: the serial number after the highest (no upper bound), the sex, the
// sire's ID, the birth weight and the dam's herd kind ("Dojilje" become "Tovne").
common::birthregister::HeiferRules heiferRules();

// ZakljuciRegistar, ZakljucivanjeRegistra, SetBrisanjeRegistra,
// ObrisiBrojeveRegistra, SetDodelaTetovira, DodelaTetovira,
// ObrisiTetovireIzRegistra, BrisanjeTetovira, SetKreiranjaJunica,
// KreiranjeJunica, and the corrections KorekcijaMesta, UpisIDMajki and
// UpisPoslednjih (each one transaction, stopped at its first failed
// statement).
void registerRegisterWindows(ui::ProcedureRegistry &registry);

} // namespace goveda
