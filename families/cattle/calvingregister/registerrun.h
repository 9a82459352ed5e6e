#pragma once
// What the register of a book starts, for any program: the three prints (the
// register of matings with the e-register sent before the output is chosen,
// the Latin register of a book kept apart, the register by date) and the
// export file, each with the list's query. A program states its tables, the
// names of the settings it prints, its e-register row and where it differs
// in a RegisterProgram; the book is handed over as its code and name.
//
//     cattle::RegisterProgram program{...};
//     cattle::printRegister(program, session, {code, name}, query, parent);

#include "families/cattle/calvingregister/eregister.h"
#include "common/calvingregister/registerexport.h"
#include "families/cattle/calvingregister/registerprints.h"
#include "common/calvingregister/registertables.h"

#include "platform/ui/procedure.h"

#include <functional>

class QWidget;

namespace cattle {

struct RegisterProgram
{
    // The tables and columns, the prints' fields and the export's layout.
    common::RegisterTables tables;
    // The application state's names of the settings printed and sent.
    QString organisationName;
    QString registrationNumber;
    QString address;
    QString place;
    QString staffBasic;
    QString staffZootechnician;
    // The program's e-register row over its central table (the code column blank).
    std::function<common::ereports::CentralReport()> eRegisterRow;
    // The organisations' table and the switch that lets an organisation send.
    QString switchTable = QString();
    QString switchFlag = QString();
    // The pseudo-owner whose dams the register of matings leaves out.
    QString excludedOwner = QString();
    // The register by date written to a PDF file as a scanned copy.
    bool byDateScanCopy = false;
    // The Latin register of a book kept apart asks the number of copies first.
    bool bookAsksCopies = true;
    // The export holds the book's register in register order (else every
    // calving of the period in calving-date order).
    bool exportByBook = false;
    // The export's file types in the file dialog (empty: the dialog's own) and
    // the title of its progress window (empty: the window's own).
    QString exportFilter = QString();
    QString exportTitle = QString();
    // The footer's date-and-place line is the third signature line (after the
    // basic and the regional organisation), else the first.
    bool datePlaceThird = false;
    // The calf's and the dam's identifiers as the prints show them.
    QString idPicture = QStringLiteral("@s13");
    // The sire's herd-book number as the print by date shows it.
    QString sirePicture = QStringLiteral("@s10");
    // The organisation's name, address and place in the page header cut to
    // this width (0: the name in 60 in the Cyrillic print and 30 in the
    // others, the address and the place whole).
    int headerWidth = 0;
    // The send's "Executing query..." bar in four steps, advanced before and
    // after the transaction is begun and after the statement (else one step
    // while the statement runs).
    bool sendInFourSteps = false;
};

struct RegisterBook
{
    QString code;
    QString name;
};

// The organisation, the book, the period and the report day, as the prints print them.
RegisterPrintValues registerPrintValues(const RegisterProgram &program, const RegisterBook &book);

// The register of matings, or the Latin register for a book whose name holds "_".
ui::ResponseCode printRegister(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                               const QString &query, QWidget *parent);
ui::ResponseCode printRegisterByDate(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                     const QString &query, QWidget *parent);
ui::ResponseCode printRegisterOfMatings(const RegisterProgram &program, data::Session &session,
                                       const RegisterBook &book, const QString &query, QWidget *parent);
ui::ResponseCode printRegisterBG(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                 const QString &query, QWidget *parent);
// The export file of the book for the period: the name asked, then written.
ui::ResponseCode exportRegister(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                                const QString &query, QWidget *parent);

// Sends the book for the period under `*code` (or the next free second's,
// left in `*code`) in its progress window; a failure is shown and leaves "."
// in `*code`. With `listed`, only those calvings (their row ids) are sent;
// `leftOut`, when given, gets the calvings the send left out, and
// `leftOutUncounted` the engine's words when they could not be counted.
void sendRegisterWithCode(const RegisterProgram &program, data::Session &session, const RegisterBook &book,
                          QString *code, QWidget *parent, const std::optional<QStringList> &listed = std::nullopt,
                          int *leftOut = nullptr, QString *leftOutUncounted = nullptr);

} // namespace cattle
