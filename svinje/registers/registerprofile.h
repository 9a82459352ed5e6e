#pragma once
// Svinje's four herd-book registers over the book-register engine: the
// farrowing, piglet and weaning registers of the litters and the register of
// matings, each numbered within a book and livestock year (1 October), by
// date, then the sow's owner and her tattoo as text; a record flagged out of
// the register is never numbered. A holding that keeps its own registers has
// the book of its owner code, every other owner the book "RP" and the two
// digits of its place's regional organisation.

#include "bookregisters.h"

#include <QtCore/QString>

namespace svinje {

enum class Register { Farrowings, Piglets, Weanings, Matings };

// The `KojiRegistar` value of a register: "Prasenja", "Prasadi", "Zalucenja", "Pripusta".
QString registerValue(Register r);

// The books, owners, places and organisations.
const common::birthregister::RegisterProfile &registerProfile();
const NumberedRegister &numberedRegister(Register r);
const OwnBookRules &ownBookRules();

// "RP" and the organisation's code in two digits.
QString regionalBook(int service);

} // namespace svinje
