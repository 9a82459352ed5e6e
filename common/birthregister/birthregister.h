#pragma once
// The birth register of a herd-book program: every birth row (a calving, a
// lambing, a farrowing...) gets a register book by breed group and regional
// service, then a number within book and livestock year when the register of
// a book is closed for a period; a deletion takes the numbers of a period out
// again. The tables are named by their dictionary labels and the book rules
// are the program's (`RegisterProfile`); the livestock year, the book's last
// number and the deletion's year are the same for every program.
//
//   common::birthregister::RegisterProfile p = program.registerProfile();   // the maps, books and kinds
//   AssignmentOutcome a = assignBooks(session, p);            // statement by statement
//   ClosingOutcome c = closeRegister(session, p, {book, year, last, from, to});
//
// A birth row is outside the register while its hand-typed designation (where
// the program keeps one) is empty and its register year and number are 0;
// only such rows are assigned or numbered. A row with a hand-typed
// designation is never touched by the automatic steps.

#include "platform/data/error.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

namespace data { class Session; }

namespace common::birthregister {

// The first day of the livestock year (1 October for the cattle programs).
struct YearStart
{
    int month = 10;
    int day = 1;
};

// The livestock year of a day: numbered by the calendar year in which it ends.
int livestockYear(qint32 day, YearStart start = {});

// One step of the book assignment: rows outside the register that `condition`
// lets through (SQL over the birth row's own columns, unqualified) get the
// book `letter` followed by the service of their place in two digits. Steps
// run in order, so a later step moves rows an earlier one assigned.
struct BookStep
{
    QString mark = QString();                 // Krave's "HF" (the failure tells "#HF ")
    QString letter = QString();               // Krave's "H"
    QString condition = QString();            // Krave's "RASA IN ('HF', 'RHF')"
    bool crossbreedsOnly = false; // runs only for an organisation with a crossbreed register
};

// A book every service gets: its letter and the name's first part.
struct BookKind
{
    QString letter = QString();               // Krave's "S"
    QString namePrefix = QString();           // Krave's "SIM - " (followed by the service's place)
};

// The tables of a register and the columns that play each role there, all
// by their dictionary labels and column names; a program fills them from its
// dictionary (the cattle fill: Promene, GRLA, VLASNICI, MESTA, Sluzbe, Knjige,
// Osemen). A role left empty is one the program does not keep where the
// comment says so; an operation refuses to run while a role it needs is empty.
struct BirthRoles
{
    QString table = QString();
    QString rowId = QString();            // unique; orders one day's rows
    QString birthDay = QString();         // 0 while not born
    QString owner = QString();
    QString place = QString();            // empty: the owner's place is read where a book is made
    QString assignedBook = QString();     // empty: the assignment gives `book` itself
    QString book = QString();
    QString registerYear = QString();
    QString registerNumber = QString();
    QString typedDesignation = QString(); // a designation typed by hand; empty: none kept
    QString dam = QString();              // the dam's identifier
    QString damTattoo = QString();        // the dam's tattoo as the birth row keeps it
    QString newborn = QString();          // the newborn's identifier
    QString tattoo = QString();           // the newborn's tattoo
    QString newbornStatus = QString();    // empty: none kept
    QString deadNewborn = QString();      // the status of a newborn born dead
    QString newbornSex = QString();
    QString mark = QString();             // a mark that keeps a newborn out of the heifers
    QString serviceDay = QString();       // the day of the service the birth came from
    QString parity = QString();
};

struct AnimalRoles
{
    QString table = QString();
    QString identifier = QString();
    QString owner = QString();
    QString place = QString();
    QString book = QString();
    QString registerYear = QString();
    QString registerNumber = QString();
    QString typedDesignation = QString(); // empty: none kept
    QString tattoo = QString();
    QString dam = QString();
    QString formerDam = QString();        // a dam identifier kept until that dam is in the register
    QString status = QString();
    QString culledStatus = QString();     // the status value of a culled animal
    QString lastBirth = QString();
    QString lastService = QString();
    QString parity = QString();
};

struct OwnerRoles
{
    QString table = QString();
    QString code = QString();
    QString place = QString();
};

struct PlaceRoles
{
    QString table = QString();
    QString code = QString();
    QString service = QString();          // the regional service's number
};

struct ServiceRoles
{
    QString table = QString();
    QString number = QString();
    QString seat = QString();             // the place a book's name ends with
};

struct BookRoles
{
    QString table = QString();
    QString key = QString();              // the unique key on the code (its label or name)
    QString code = QString();
    QString name = QString();
    QString year = QString();             // the year of the last number
    QString number = QString();           // the last number
    QString closedOn = QString();         // the last day closed
};

// The services (inseminations, matings) a last-events run reads.
struct MatingRoles
{
    QString table = QString();
    QString animal = QString();
    QString day = QString();
    QString finding = QString();
    // The findings' beginnings (in capitals) of a service that failed.
    QStringList failedFindings = QStringList();
};

struct RegisterTables
{
    BirthRoles births;
    AnimalRoles animals;
    OwnerRoles owners;
    PlaceRoles places;
    ServiceRoles services;
    BookRoles books;
    MatingRoles matings;
};

struct RegisterProfile
{
    RegisterTables tables;
    YearStart yearStart;
    QList<BookStep> steps;        // in order, after the place step ("#MES ")
    QList<BookKind> books;        // in order, every service gets each
    bool crossbreeds = false;     // the organisation keeps a crossbreed register
    // The book assignment's place step takes only the births whose dam is in the animals' table.
    bool placeWithDamOnly = false;
    // The book assignment makes the books of the codes the born births carry
    // (named by `books` and `alsoNamed`, a code of another letter without a
    // name), not every service's books of every kind.
    bool booksOfBirthsOnly = false;
    QList<BookKind> alsoNamed;    // letters of earlier codes named as one of `books`
    int bookNameWidth = 30;
    int tattooDigits = 5;         // a birth's tattoo number, with leading zeros
    // The first letters of the books whose tattoos a clearing takes (empty:
    // the letters of `books`).
    QStringList tattooLetters = QStringList();
    // A clearing compares a tattoo made of digits as a number (a hand-typed
    // "7" is below "00050"); any other tattoo is compared as text.
    bool tattoosAsNumbers = false;
};

// The highest service number a two-digit book code holds. Rows of a service
// above it are not assigned, and it gets no books.
inline constexpr int kHighestService = 99;

// "H" and 7 give "H07".
QString bookCode(const QString &letter, int service);

// A failed statement as the register's runs tell it: the engine's code, the
// step's mark ("#MES ") and the words the platform gave the failure (what
// happened and what to do, the engine's own on the last line), else the
// driver's text.
QString failureText(const data::Result &result, const QString &mark);
// The platform's words for a failure, else the driver's text.
QString failureWords(const data::Result &result);

// A birth row a run went past because the database refused to write it (its
// tattoo, or the heifer made from it): the dam, the newborn and the birth day
// by which the user finds it, and the refusal.
struct UnwrittenBirth
{
    QString dam = QString();
    QString newborn = QString();
    qint32 day = 0;
    data::Error error = {};
};

// What the book assignment did: the failed statements' messages (failureText
// with "#<mark> "), each told by the caller; the run goes on after each.
struct AssignmentOutcome
{
    QStringList failures;
    int booksAdded = 0;
};

// The place step, the profile's steps, then the books of every service that
// are missing. `step(done, total)` is called before each statement.
AssignmentOutcome assignBooks(data::Session &session, const RegisterProfile &profile,
                              const std::function<void(int done, int total)> &step = {});

// The books every organisation gets (the profile's `books` kinds), added
// where missing; the count added.
data::Result addServiceBooks(data::Session &session, const RegisterProfile &profile, int *added);

// The last numbered row of a book (highest year, then number); 0, 0 without one.
struct LastNumber
{
    int year = 0;
    qint32 number = 0;
};
data::Result lastRegisterNumber(data::Session &session, const RegisterProfile &profile, const QString &book,
                                LastNumber *last);

// A book's row as it stands.
struct Book
{
    QString code = QString();
    QString name = QString();
    int year = 0;
    qint32 number = 0;
    qint32 closedOn = 0;
};
// False (and `book` untouched) when the book is not there.
bool readBook(data::Session &session, const RegisterProfile &profile, const QString &code, Book *book,
              data::Result *result = nullptr);

inline const QString kNoBookChosen = QStringLiteral("Nema izabrane knjige");
inline const QString kBookMissing = QStringLiteral("Izabrana knjiga nepostoji!");
inline const QString kYearsDiffer = QStringLiteral("Datumi zaključenja registra nisu u istoj stočarskoj godini!");
// A period ending before it starts would number nothing and set the book's
// closing date back to its end.
inline const QString kPeriodReversed =
    QStringLiteral("Registar nije zaključen: početak perioda (OD) je posle njegovog kraja (DO), pa nijedno grlo nije "
                   "numerisano, a knjiga je ostala kakva je bila. Ispravite period, pa ponovo zaključite registar.");
inline const QString kCheckLastNumber =
    QStringLiteral("Proveri poslednji zakljuceni broj u podacima za izabranu knjigu!");

// What a closing that went through tells the user: how many rows it numbered
// and from which number to which, or that the period held none to number.
// Every program's closing window shows it, so a closing never ends silent.
QString closingSummary(int numbered, qint32 firstNumber);

struct ClosingRequest
{
    QString book = QString();
    int year = 0;                 // the year of the last number, as the window shows it
    qint32 lastNumber = 0;        // the last number of that year
    qint32 from = 0;
    qint32 to = 0;
};

enum class ClosingRefusal { None, NoBook, PeriodReversed, YearsDiffer, Failed };

struct ClosingOutcome
{
    ClosingRefusal refusal = ClosingRefusal::None;
    data::Result result;          // the failure, its text starting with the step's mark
    int year = 0;                 // the year numbered
    qint32 firstNumber = 0;       // the first number given (0: none given)
    int numbered = 0;
    qint32 bookNumber = 0;        // the book's last number afterwards
    // When nothing was numbered: the period's births outside the register by
    // the book they are in (an empty code: no book determined yet), in code order.
    QList<QPair<QString, int>> elsewhere;
    bool ok() const { return refusal == ClosingRefusal::None; }
};

// The births of the days from `from` to `to` outside the register
// (`outside`, a condition over the table's columns) counted by `bookColumn`.
data::Result unnumberedByBook(data::Session &session, const QString &table, const QString &bookColumn,
                              const QString &dayColumn, const QString &outside, qint32 from, qint32 to,
                              QList<QPair<QString, int>> *books);

// What a closing of `book` tells the user: as closingSummary() when it
// numbered rows or the period holds none outside the register; otherwise why
// nothing was numbered, the books that hold the period's births and, for
// births without a book, that `assignStep` (the menu item that determines
// the books) comes first.
QString closingSummary(const ClosingOutcome &outcome, const QString &book, qint32 from, qint32 to,
                       const QString &assignStep);

// Closes the register of a book for a period. The period must lie in one
// livestock year (checked before anything is written). A year before the
// period's starts it again at 1; a period of an earlier year continues the
// given year. In one transaction that keeps other closings and deletions of
// the book waiting: the book's rows of the period outside the register are
// numbered by birth date (one date's rows in row-identifier order), from the
// given last number or, when higher, the year's highest number already
// given, so no number is given twice; then the book takes the year, the
// highest number of the year and the period's end. A failure rolls all back.
ClosingOutcome closeRegister(data::Session &session, const RegisterProfile &profile, const ClosingRequest &request);

struct DeletionRequest
{
    QString book = QString();
    qint32 from = 0;
    qint32 to = 0;
    bool alsoTypedByHand = false; // also rows whose designation was typed by hand
};

struct DeletionOutcome
{
    bool bookFound = true;
    bool periodReversed = false;  // refused: the period ends before it starts
    data::Result result;          // the failure, its text starting with "#A " or "#B "
    int cleared = 0;
    int year = 0;                 // the book's year afterwards
    qint32 bookNumber = 0;
    bool ok() const { return bookFound && !periodReversed && result.ok(); }
};
// A deletion whose period ends before it starts would take out no number and
// still set the book back to the day before its start.
inline const QString kDeletionPeriodReversed =
    QStringLiteral("Brojevi registra nisu obrisani: početak perioda (OD DATUMA) je posle njegovog kraja (DO DATUMA), "
                   "a brojevi i knjiga ostali su kakvi su bili. Ispravite period, pa ponovo pokrenite brisanje.");

// Takes the rows of the period numbered in or assigned to the book out of the
// register (book assignment emptied too), then sets the book back to the year
// that ends before the period's first day, its highest remaining number and
// the day before the period. One transaction, serialised with the book's
// closings. A book that is not there clears nothing.
DeletionOutcome deleteNumbers(data::Session &session, const RegisterProfile &profile, const DeletionRequest &request);

// The condition of a birth row outside the register (columns unqualified).
QString outsideRegister(const BirthRoles &births);

} // namespace common::birthregister
