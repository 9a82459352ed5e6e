#pragma once
// The two-part texts the cattle prints join: an owner's or a breeder's name
// with his place, a place with an address, a sire's number with his name.
// A part left empty drops out with the comma before it (core::joinedPresent),
// so a print shows no lone comma for what a record does not hold. The parts
// come trimmed as the print reads them; the print cuts the text to its width.

#include <QtCore/QString>

namespace cattle {

// "Name,Place"
QString nameAndPlace(const QString &name, const QString &place);
// "Place, Address"
QString placeAndAddress(const QString &place, const QString &address);
// "Number,Name": a sire's herd-book number (or code) and his name
QString sireAndName(const QString &number, const QString &name);

} // namespace cattle
