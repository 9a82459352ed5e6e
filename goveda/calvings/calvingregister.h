#pragma once
// Goveda's calving register of a book (KnjigaRegistra) over the register
// engine: the list of the book's calvings in the program's period with its
// count, the in-place edit through the calving-save service, and the prints,
// the e-register and the export the register engine runs with Goveda's
// settings and its central table.

#include "families/cattle/calvingregister/registerrun.h"
#include "families/cattle/calvingregister/registerwindow.h"
#include "platform/ui/list/listwindow.h"

// The window controller's inline accessors need QWidget complete.
#include <QtWidgets/QWidget>

class QLabel;
namespace ui { class ProcedureRegistry; }

namespace goveda {

// Goveda's register as the engine runs it.
const cattle::RegisterProgram &govedaRegister();
// The book in the session's Knjige buffer.
cattle::RegisterBook registerBook(data::Session &session);

// A row of a calving grid (the session's Promene buffer as edited, or
// deleted) written through the calving-save service: a date on or before the
// register's lock is refused with its text. An inserted row takes the book
// in the Knjige buffer.
data::Result writeRegisterRow(data::Session &session, ui::RowWrite write, qint32 storedDay);

// The register's list: the calvings of the book in the session's Knjige
// buffer in the program's period, in register order, with the count UKGRLA.
ui::ListDeclaration registerListDeclaration(data::Session *session);

class KnjigaRegistra : public cattle::RegisterWindow
{
    Q_OBJECT
public:
    explicit KnjigaRegistra(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
};

void registerCalvingRegisterProcedures(ui::ProcedureRegistry &registry);

} // namespace goveda
