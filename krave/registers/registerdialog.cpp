/*
 * Gives Krave's register dialogs the books of the Knjige table by passing them to the shared base
 * class.
 */
#include "registerdialog.h"

#include "krave_dict/tables/Knjige.h"

namespace krave::registers {

common::RegisterBooks registerBooks()
{
    return common::registerBooksOf<Knjige>();
}

RegisterDialog::RegisterDialog(const ui::ProcedureCall &call, const QString &title)
    : common::RegisterDialog(call, title, registerBooks())
{
}

} // namespace krave::registers
