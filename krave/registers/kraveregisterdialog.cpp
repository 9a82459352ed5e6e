/*
 * Binds the shared register dialog to Krave by constructing it with the books named in the calving
 * register profile.
 */
#include "kraveregisterdialog.h"

#include "calvingregisterprofile.h"

namespace krave::registers {

common::RegisterBooks registerBooks()
{
    return common::registerBooks(calvingRegisterProfile(false).tables.books);
}

RegisterDialog::RegisterDialog(const ui::ProcedureCall &call, const QString &title)
    : common::RegisterDialog(call, title, registerBooks())
{
}

} // namespace krave::registers
