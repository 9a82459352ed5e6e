#pragma once
// The lists of a register book's records for the program's period: the older
// (numbered records only, in register order) and the newer (every record of
// the book in the period that is in the register, numbered or not, by date).
// Their buttons start the register's print and XML file on the list's query.

#include "platform/ui/list/listdeclaration.h"

namespace ui { class ProcedureRegistry; }

namespace svinje {

// The farrowing register of `book` (RegistarPrasenja; `newer`: RegistarPrasenjaNov).
ui::ListDeclaration farrowingRegisterList(const QString &book, bool newer);

// The piglet register of `book` (RegistarPrasadi; `newer`: RegistarPrasadiNov).
ui::ListDeclaration pigletRegisterList(const QString &book, bool newer);

// The weaning register of `book` by weaning date (RegistarZalucenja; `newer`: RegistarZalucenjaNov).
ui::ListDeclaration weaningRegisterList(const QString &book, bool newer);

// The litters of `owner`'s sows in the period asked first, by sow and date, with their count (RegistarPrasVla).
ui::ListDeclaration ownerFarrowingsList(const QString &owner);

void registerRegisterLists(ui::ProcedureRegistry &registry);

} // namespace svinje
