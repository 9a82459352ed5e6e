#pragma once
// The e-register: a printed calving register of one book sent to the central
// database as rows marked with a code, so that the paper (which prints the
// code at its foot) can be matched with what the main organisation received.
// The row is the program's e-report row of a registered calving (the central
// table, the source and the value of each column, common/ereports); the send
// adds the book and the code, and inserts every row the program's source
// gives for the book in the period (or, when the print listed them, those of
// its calvings alone) in one transaction: all rows or none. Nothing is
// deleted: each send adds its rows under its own code, the next second's when
// an earlier send of the organisation holds the one asked for.

#include "common/calvingregister/registertables.h"
#include "common/ereports/centralsend.h"
#include "platform/data/error.h"

#include <QtCore/QDateTime>
#include <QtCore/QStringList>

#include <functional>
#include <optional>

namespace data { class Session; }

namespace cattle {

// The code of a send: the date as yyyy-mm-dd, "-" and the time as hhmmss.
QString eRegisterCode(const QDateTime &now);

// Whether the organisation may send its registers: its row of the central
// organisations' table (`table`, found by IDOOO) holds 1 in the program's `flag`.
bool eRegisterAllowed(data::Session &session, const QString &organisationId, const QString &table,
                      const QString &flag);

struct ERegisterOutcome
{
    bool sent = false;
    int rows = 0;
    QString error;   // the engine's words of a failed send
    bool commitLost = false; // the connection went while the send committed: the rows may have arrived
    QString code;    // the code the rows were sent under
    int leftOut = 0; // calvings the row's joins left out (CentralReport::candidates; a "BG" region does not count)
    // The engine's words when the rows were sent but the calvings left out
    // could not be counted (then `leftOut` is 0 and says nothing).
    QString leftOutUncounted;
};

// Sends the register of `book` for the period under `code`. `row` is the
// program's register row over its central table with the code: in its
// codeColumn or, when it names none, in the one column it leaves blank (a row
// without either is not sent); `bookColumn`
// the source's expression of the calving's book (Krave's "p.KNJIGA"). With
// `listed`, only the calvings whose `rowIdColumn` (the source's expression of
// the calving's row id, "p.RECID") it names are sent. `advance` is called
// before the transaction is begun, once it is begun and after the statements.
ERegisterOutcome sendERegister(data::Session &session, common::ereports::CentralReport row, const QString &bookColumn,
                               const common::ereports::Organisation &organisation, const common::ereports::Period &period,
                               const QString &code, const QString &book,
                               const std::optional<QStringList> &listed = std::nullopt,
                               const QString &rowIdColumn = QString(),
                               const std::function<void()> &advance = {});

// Tests only: told once the rows are committed, before the calvings left out
// are counted; a failure is taken as the count's (a test breaks the count
// there). Empty: none.
void setERegisterCountHookForTests(std::function<data::Result()> hook);

// What a failed send tells: in Serbian what became of the central rows and
// what to do (the e-reports' words), then the engine's words.
QString eRegisterFailure(const ERegisterOutcome &outcome);

// The message at the end of the register's print: the code "." after a
// failed send, the send switched on (a success, with the calvings it left out
// when there were any, or, when they could not be counted, that it is not
// known whether the whole register went, what to do and the engine's words
// `leftOutUncounted`), or no send.
QString eRegisterClosingMessage(const QString &code, bool sendOn, int leftOut = 0,
                                const QString &leftOutUncounted = QString());

// Whether the closing message warns: calvings were left out or could not be counted.
bool eRegisterClosingWarns(const QString &code, bool sendOn, int leftOut, const QString &leftOutUncounted);

} // namespace cattle
