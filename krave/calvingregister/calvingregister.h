#pragma once
// The calving register of one book for a period (KnjigaRegistra) and what it
// starts: the three register prints, the e-register sent with the register of
// matings, and the export file. The book is the Knjige buffer's row, the
// period the program's; the list's query goes to each print and the export
// as a parameter.

#include "families/cattle/calvingregister/eregister.h"
#include "families/cattle/calvingregister/registerprints.h"
#include "families/cattle/calvingregister/registerrun.h"
#include "families/cattle/calvingregister/registerwindow.h"
#include "platform/ui/list/listwindow.h"

#include <QtWidgets/QWidget>

class QLabel;

namespace krave {

// Krave's register as the engine runs it: its tables and columns, the
// prints' fields, the export's layout, its settings and e-register row.
const cattle::RegisterProgram &kraveRegister();

// The register's list: the calvings of the book in the session's Knjige
// buffer in the program's period, in register order, with the count UKGRLA.
ui::ListDeclaration registerListDeclaration(data::Session *session);

// Writes the Promene buffer's row as the register's grid edited it (or deletes
// it) through the calving-save service: a date on or before the register's
// lock date, or another assistant's cow, is refused with the service's text.
data::Result writeRegisterRow(data::Session &session, ui::RowWrite write, qint32 storedDay, int ownerAssistant);

class KnjigaRegistra : public cattle::RegisterWindow
{
    Q_OBJECT
public:
    explicit KnjigaRegistra(const ui::ProcedureCall &call);

protected:
    void declare(ui::ListDeclaration &d) override;
};

// Krave's register row of the e-register: the e-report row of a registered
// calving over EIRKRAVE_KOD, its code column filled with the send's code.
common::ereports::CentralReport eRegisterRow();

// What a print of the register of the session's book prints with: the
// organisation, the book, the period and the report day.
cattle::RegisterPrintValues registerPrintValues(data::Session &session);

// IzborIspisaRegistra: the register of matings, or the Latin register for a
// book whose name holds "_".
ui::ResponseCode printRegister(data::Session &session, const QString &query, QWidget *parent);

} // namespace krave
