#pragma once
// Registers of records numbered within a book and livestock year, where a
// record's book is its owner's own (an owner that keeps its own registers) or
// its regional organisation's (a letter and the organisation's two digits),
// and a record flagged out of the register is never numbered. A program
// declares each of its registers (`NumberedRegister`): the table, its date,
// book, year and number, the flag and what else a numbered record needs.
//
//   assignOwnBooks(session, profile, rules, {litters, matings});
//   FirstNumber f = firstNumber(session, profile, litters, book, from);
//   closeByWalk(session, profile, litters, {book, from, to, f.number, BookWrite::UpdateOrAdd, name});
//
// The books and organisations are the profile's `books` and `services` roles,
// its livestock year start the year of every date. Each run is one
// transaction that holds the book's row: a second closing or deletion of the
// book waits for it, and a failure leaves every record and the book as they
// were.

#include "common/birthregister/birthregister.h"

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data { class Session; }

namespace svinje {

struct NumberedRegister
{
    QString table = QString();
    QStringList key = QStringList();      // the columns that name one record, none of them null
    QString day = QString();              // orders the register and limits a period
    QString book = QString();
    QString year = QString();
    QString number = QString();
    QString outOfRegister = QString();    // not 0: out of the register; empty: none kept
    QString condition = QString();        // SQL a record must meet to be numbered (unqualified); empty: none
    QStringList order = QStringList();    // after the day, ascending
    QString owner = QString();            // the owner whose books the assignment gives
};

// The owners' flag of a register of their own and the regional books' letter.
struct OwnBookRules
{
    QString ownRegister = QString();      // owners' column: 1 keeps the owner's own book
    QString regionalLetter = QString();   // before the organisation's two digits
};

struct OwnBooksOutcome
{
    data::Result result;                  // the failure, its text starting with the statement's mark
    int assigned = 0;
    QList<int> skippedServices;           // organisations whose code is no two-digit book code
    bool ok() const { return result.ok(); }
};

// Gives every record of each register whose number is 0 its book from its
// owner: the owner's code when the owner keeps its own register, else the
// regional letter and the organisation of the owner's place in two digits.
// Records whose owner or place is not found keep their book, and so do the
// records of an organisation above 99 (listed in the outcome). The marks of
// the statements are "#A " and "#B " for the first register, "#A1 " and
// "#B1 " for the second...
OwnBooksOutcome assignOwnBooks(data::Session &session, const common::birthregister::RegisterProfile &profile, const OwnBookRules &rules,
                               const QList<NumberedRegister> &registers);

// The book's row as it stands (the book roles alone); false when it is not there.
bool readRegisterBook(data::Session &session, const common::birthregister::RegisterProfile &profile, const QString &code, common::birthregister::Book *book,
                      data::Result *result = nullptr);

inline const QString kNumbersInPeriod = QStringLiteral("U zadatom periodu ima unetih brojava registra!");

struct FirstNumber
{
    data::Result result;
    qint32 number = 1;
    bool warning = false;                 // the highest number is dated in the period
};

// The first number a closing of the book from `from` gives: the highest
// number (at most 99,999) of the book in that day's livestock year, plus 1.
FirstNumber firstNumber(data::Session &session, const common::birthregister::RegisterProfile &profile, const NumberedRegister &reg,
                        const QString &book, qint32 from);

// What a walk closing writes into the book's row.
enum class BookWrite {
    UpdateOrAdd,   // when something was numbered: the period's end, the last year and number; a missing row is added
    AddOnly,       // when something was numbered and the row is missing: the code and name only
    Always,        // the period's end and the last number even when nothing was numbered; never added
    None,
};

struct WalkRequest
{
    QString book = QString();
    qint32 from = 0;
    qint32 to = 0;
    qint32 first = 1;                     // the window's first number (0: 1)
    BookWrite write = BookWrite::UpdateOrAdd;
    QString name = QString();             // the name of a book row that is added
};

struct NumberingOutcome
{
    data::Result result;
    int numbered = 0;
    qint32 firstNumber = 0;               // the first number given
    qint32 next = 0;                      // the number after the last one given
    int year = 0;                         // the year of the last record numbered (0: none)
    bool ok() const { return result.ok(); }
};

// Numbers the book's records of the period that are out of no register and
// not numbered, by date and the register's order, from the window's first
// number (or the book's next, when another closing gave more meanwhile); each
// record takes the livestock year of its own date, so the numbers run on
// across the start of a year.
NumberingOutcome closeByWalk(data::Session &session, const common::birthregister::RegisterProfile &profile, const NumberedRegister &reg,
                             const WalkRequest &request);

struct SetRequest
{
    QString book = QString();
    qint32 from = 0;
    qint32 to = 0;
    qint32 next = 0;                      // the window's first number (0: 1), checked when `checkNext`
    bool checkNext = false;
    bool fromTop = false;                 // the last number is the book's highest of any year
};

enum class SetRefusal { None, NoBook, YearsDiffer, Collision, Failed };

struct SetOutcome : NumberingOutcome
{
    SetRefusal refusal = SetRefusal::None;
    qint32 windowNext = 0;                // a collision's two numbers
    qint32 lastNumber = 0;
};

// "NAREDNI:13 POSLEDNJI:11 Proverite ..."
QString collisionMessage(qint32 next, qint32 last);

// Numbers the book's records of a period that lies in one livestock year
// after the book's last number: the highest of the period's end's year (or of
// any year, `fromTop`) among the records out of no register; a year before
// the period's starts again at 1. Then the book takes the year, its highest
// number and the period's end. A missing book, a period across the start of
// a year and (with `checkNext`) a window whose first number does not follow
// the last number refuse before anything is written.
SetOutcome closeBySet(data::Session &session, const common::birthregister::RegisterProfile &profile, const NumberedRegister &reg,
                      const SetRequest &request);

struct ClearOutcome
{
    data::Result result;                  // the failure, its text starting with "# "
    int cleared = 0;
    bool ok() const { return result.ok(); }
};

// Sets the numbers of the book's records of the period that are out of no
// register back to 0 (their year stays); `resetBook` also sets the book's row
// to the day before the period, year 0 and number 0.
ClearOutcome clearNumbers(data::Session &session, const common::birthregister::RegisterProfile &profile, const NumberedRegister &reg,
                          const QString &book, qint32 from, qint32 to, bool resetBook);

} // namespace svinje
