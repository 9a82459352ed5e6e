#pragma once
// The lists of a register book's records for the program's period: the older
// (numbered records only, in register order) and the newer (every record of
// the book in the period that is in the register, numbered or not, by date).
// Their buttons start the register's print and XML file on the list's query.

namespace ui { class ProcedureRegistry; }

namespace svinje {

// RegistarPrasenja, RegistarPrasadi, RegistarZalucenja with their newer
// lists (...Nov), and RegistarPrasVla: the litters of the owner's sows in the
// period asked first, by sow and date, with their count.
void registerRegisterLists(ui::ProcedureRegistry &registry);

} // namespace svinje
