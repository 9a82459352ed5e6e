#pragma once
// What the flock register's prints and XML export read of a program's
// dictionary: the animal table with a second buffer on it, the birth and
// service register, the owners with their places and the places' offices,
// and the field that plays each role there (field indices; keys by their
// index in the table). A program fills one from its own dictionary; the
// engines name no table or column of their own.

#include <QtCore/QString>

namespace data {
struct TableDef;
} // namespace data

namespace common {

struct FlockPrintTables
{
    const data::TableDef *animals = nullptr;
    // An alias of the animal table: the parents are looked up through it, so
    // the animal buffer stays as the caller left it.
    const data::TableDef *animalsAgain = nullptr;
    // The birth and service register: one row per young animal, with its
    // dam's and its sire's tattoo and the day of the service that led to it
    // (an alias of it keeps the caller's buffer as it was).
    const data::TableDef *births = nullptr;
    const data::TableDef *owners = nullptr;
    const data::TableDef *places = nullptr;
    const data::TableDef *offices = nullptr;

    // The animal's fields (the alias has the same).
    int tattoo = -1;
    int identifier = -1;
    int owner = -1;
    int sex = -1;
    int herdBook = -1;           // herd-book or register number
    int damTattoo = -1;
    int sireTattoo = -1;
    int damId = -1;
    int sireId = -1;
    int damHerdBook = -1;        // the parents' herd-book numbers as entered
    int sireHerdBook = -1;
    int culled = -1;             // day of culling, 0 while the animal is in the flock
    // Keys: owner and tattoo; owner, sex descending and birth; tattoo (with
    // duplicates); the identifier (unique).
    int byOwnerTattoo = -1;
    int byShow = -1;
    int byTattoo = -1;
    int byIdentifier = -1;

    // The register's fields and its keys (owner, dam's tattoo, day, row) and
    // (owner, sire's tattoo, day, row).
    int birthOwner = -1;
    int birthDamTattoo = -1;
    int birthSireTattoo = -1;
    int birthDay = -1;
    int serviceDay = -1;
    int birthsByDam = -1;
    int birthsBySire = -1;

    int ownerCode = -1;
    int ownerPlace = -1;
    int placeCode = -1;
    int placeOffice = -1;
    int officeCode = -1;

    // The sex code of a male; any other code is a female's.
    QString maleSex;
};

} // namespace common
