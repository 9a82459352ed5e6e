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

namespace flock {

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

// The tables of a dictionary that keeps the small ruminants' shared layout:
// the animal table and its second buffer, the register's alias, the owners,
// places and offices, each under the shared field and key names (ACS,
// TETOVIR, PO_VL_TET, ...). `maleSex` is the male's sex code.
template<class Animals, class AnimalsAgain, class Births, class Owners, class Places, class Offices>
FlockPrintTables sharedFlockPrintTables(const QString &maleSex)
{
    using F = typename Animals::Field;
    using K = typename Animals::Key;
    using B = typename Births::Field;
    return {.animals = &Animals::def(),
            .animalsAgain = &AnimalsAgain::def(),
            .births = &Births::def(),
            .owners = &Owners::def(),
            .places = &Places::def(),
            .offices = &Offices::def(),
            .tattoo = F::TETOVIR,
            .identifier = F::ACS,
            .owner = F::SH_VLASNIKA,
            .sex = F::POL,
            .herdBook = F::HB,
            .damTattoo = F::TETOVIR_M,
            .sireTattoo = F::TETOVIR_O,
            .damId = F::M_ID,
            .sireId = F::O_ID,
            .damHerdBook = F::HBMAJKE,
            .sireHerdBook = F::HBOCA,
            .culled = F::DATUMIZL,
            .byOwnerTattoo = K::PO_VL_TET,
            .byShow = K::PO_SMOTRI,
            .byTattoo = K::PO_TETOVIRU,
            .byIdentifier = K::PO_ACS,
            .birthOwner = B::SH_VLASNIKA,
            .birthDamTattoo = B::TETOVIR_M,
            .birthSireTattoo = B::TETOVIR_O,
            .birthDay = B::DATUM,
            .serviceDay = B::DATUM_O,
            .birthsByDam = Births::Key::PO_TETOVIR_M,
            .birthsBySire = Births::Key::PO_TETOVIR_O,
            .ownerCode = Owners::Field::SH_VLASNIKA,
            .ownerPlace = Owners::Field::SH_MESTA,
            .placeCode = Places::Field::SH_MESTA,
            .placeOffice = Places::Field::SH_SLUZBE,
            .officeCode = Offices::Field::SH_SLUZBE,
            .maleSex = maleSex};
}

} // namespace flock
