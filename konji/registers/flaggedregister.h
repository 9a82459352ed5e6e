#pragma once
// The birth register of a program whose rows say themselves whether they
// stand outside it (an exclusion flag) and keep their register year when
// their number is taken out again: a row takes part while its flag is 0 and
// its number is 0. Its books are named by two numbers, the service of the
// place of the owner the row names and the breed's number ("05-12"); the
// book's last number is the highest the book's rows hold (excluded rows
// left out); a closing numbers the period's rows in the program's order.
//
//   FlaggedRules rules{.excluded = "IZBACI", .order = {"MAJKA_CIP", "ZDREBE_IME"}, ...};
//   common::birthregister::AssignmentOutcome a = assignNumberedBooks(session, profile, rules);
//   common::birthregister::ClosingOutcome c = closeFlaggedRegister(session, profile, rules, {book, 0, 0, from, to});
//
// The maps of `common::birthregister::RegisterProfile` name the tables: the births (table, row,
// birth day, owner, book, year, number), the owners (code, place), the
// places (code, service) and the books (code, name, year, number, day).

#include "common/birthregister/birthregister.h"

namespace rudiv {

struct FlaggedRules
{
    QString excluded = QString();          // the births' flag: 1 keeps a row out of the register
    QStringList order = QStringList();     // the numbering's order after the birth day
    // The breeds: the births' breed column, the breeds' table, their name and number.
    QString breed = QString();
    QString breeds = QString();
    QString breedName = QString();
    QString breedNumber = QString();
    int nameWidth = 30;                    // a new book's name is cut to it
};

// The highest number of a service or a breed a book's code holds.
inline constexpr int kHighestCodeNumber = 99;
// "Broj službe ili rase je veći od 99: knjige nisu određene."
extern const QString kCodeNumberTooHigh;

// "05-12" of service 5 and breed 12.
QString numberedBookCode(int service, int breed);

// In one transaction: the rows that take part and whose owner's place and
// breed (a number other than 0) are known get the book of their service and
// breed; a book missing gets the code and the service's two digits, a blank
// and the breed as its name. A service or a breed above 99 refuses the whole
// run (`failures` tells it) before anything is written.
common::birthregister::AssignmentOutcome assignNumberedBooks(data::Session &session, const common::birthregister::RegisterProfile &profile,
                                      const FlaggedRules &rules);

// The book's last year and number: the highest its rows that are not excluded hold.
data::Result lastFlaggedNumber(data::Session &session, const common::birthregister::RegisterProfile &profile, const FlaggedRules &rules,
                               const QString &book, common::birthregister::LastNumber *last);

// Closes a book's register for a period in one livestock year (checked, with
// the book, before anything is written). In one transaction that keeps other
// closings and deletions of the book waiting: the book's last number is
// read; a livestock year after its year starts at 1, else the numbers
// continue its year; the period's rows that take part are numbered by birth
// day and the rules' order; the book takes the year, the year's highest
// number and the period's end. A failure rolls all back. The request's year
// and last number are not read.
common::birthregister::ClosingOutcome closeFlaggedRegister(data::Session &session, const common::birthregister::RegisterProfile &profile, const FlaggedRules &rules,
                                    const common::birthregister::ClosingRequest &request);

// The numbers of the book's rows of the period (excluded rows left out) back
// to 0, their years and the book's row as they are; serialised with the
// book's closings.
common::birthregister::DeletionOutcome clearFlaggedNumbers(data::Session &session, const common::birthregister::RegisterProfile &profile, const FlaggedRules &rules,
                                    const common::birthregister::DeletionRequest &request);

} // namespace rudiv
