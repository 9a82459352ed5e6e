#pragma once
// Krave's register windows: the birth register's small windows over Krave's
// book table.

#include "common/calvingregister/registerdialog.h"

namespace krave::registers {

class RegisterDialog : public common::RegisterDialog
{
public:
    RegisterDialog(const ui::ProcedureCall &call, const QString &title);
};

// Krave's book table for the register windows.
common::RegisterBooks registerBooks();

} // namespace krave::registers
