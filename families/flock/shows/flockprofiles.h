#pragma once
// The flock programs' show columns from their record types, where both keep
// the same layouts (the register's latest show with its three measurement
// and eight class slots, the commission record's heads and items, the
// register's columns the records read): each program names its own types and
// sets what only it has after these.

#include "flockrecords.h"
#include "registryshows.h"

#include "common/roles/rolemap.h"

#include <QtCore/QByteArray>

namespace flock::shows {

// The column of `Animal`'s field named `name` followed by the slot's number.
template<class Animal>
QString slotColumn(const char *name, int n)
{
    const QByteArray field = QByteArray(name) + QByteArray::number(n);
    return common::fieldColumn(Animal::def(), Animal::def().fieldIndex(field.constData()));
}

// The register's latest show and its slots (the form score left to the program).
template<class Animal>
FlockShowColumns animalShows()
{
    using common::column;
    using G = typename Animal::F;
    FlockShowColumns a;
    a.table = common::label(Animal::def());
    a.identifier = column(G::ACS);
    a.tattoo = column(G::TETOVIR);
    a.owner = column(G::SH_VLASNIKA);
    a.key = column(G::KLJUC);
    a.birthDay = column(G::DATUM);
    a.sex = column(G::POL);
    a.showNumber = column(G::RBNASMOTRI);
    a.showDay = column(G::DATUMSMOTRE);
    a.typeScore = column(G::OCENATIP);
    a.weight = column(G::MASA);
    a.wool = column(G::VUNA);
    a.klass = column(G::KLASA);
    a.classWidth = 3;
    auto slot = [](const char *name, int n) { return slotColumn<Animal>(name, n); };
    for (int n = 1; n <= 3; ++n)
        a.measurements << MeasurementSlotColumns{
            slot("DATUMM", n), slot("TEZ", n),
            {slot("VG", n), slot("DT", n), slot("SG", n), slot("DG", n), slot("OBIM", n), slot("OBIMGRUDI", n),
             slot("SIRINAKARLICE", n), slot("OBIMTESTISA", n)},
            slot("ROGOVI", n)};
    for (int n = 1; n <= 8; ++n)
        a.classes << ClassSlotColumns{slot("GOD", n), slot("KL", n), slot("RBSMOTRA", n), 3};
    return a;
}

// The commission record's heads and items.
template<class Heads, class Items>
void recordTables(FlockRecordProfile &p)
{
    using common::column;
    using I = typename Items::F;
    using H = typename Heads::F;
    p.heads = {common::label(Heads::def()), column(H::GODINA), column(H::OZNAKA), column(H::SH_VLASNIKA),
               column(H::RASA), column(H::DATUM), column(H::DATUMSTRIZE), column(H::GOTOV)};
    p.items = {.table = common::label(Items::def()),
               .year = column(I::GODINA),
               .mark = column(I::OZNAKA),
               .category = column(I::VRSTA),
               .breed = column(I::RASA),
               .number = column(I::REDBR),
               .tattoo = column(I::TETOVIR),
               .identifier = column(I::ID),
               .book = column(I::HB),
               .birthDay = column(I::DATUMR),
               .registerText = column(I::REGBR),
               .sireTattoo = column(I::TETOVIR_O),
               .damTattoo = column(I::TETOVIR_M),
               .sireBook = column(I::HB_O),
               .damBook = column(I::HB_M),
               .sire = column(I::ID_O),
               .dam = column(I::ID_M),
               .weight = column(I::MASA),
               .production = column(I::VUNA_MLEKO),
               .klass = column(I::KLASA),
               .sex = column(I::POL),
               .lastBirth = column(I::DATUM_PJ),
               .listMark = column(I::BR_MLIST),
               .owner = column(I::SH_VLASNIKA),
               .place = column(I::SH_MESTA),
               .office = column(I::SH_ROO),
               .oldIdentifier = column(I::STARI_ID),
               .retagDay = column(I::DATUM_REMARK),
               .typeScore = column(I::OCENATIP),
               .formScore = column(I::OCENAOBLIK),
               .holding = column(I::HID),
               .holdingAddress = column(I::HIDADRESA),
               .holdingPlace = column(I::HIDMESTO),
               .measures = {column(I::VG1), column(I::DT1), column(I::SG1), column(I::DG1), column(I::OBIM1),
                            column(I::OBIMGRUDI1), column(I::SIRINAKARLICE1), column(I::OBIMTESTISA1)},
               .horns = column(I::ROGOVI1)};
}

// The register's columns the records read besides the show's (the form's
// yield left to the program).
template<class Animal>
RecordAnimalColumns recordRegister()
{
    using common::column;
    using G = typename Animal::F;
    RecordAnimalColumns g;
    g.culledDay = column(G::DATUMIZL);
    g.excluded = column(G::IZBACISASMOTRE);
    g.breed = column(G::RASA);
    g.book = column(G::HB);
    g.registerNumber = column(G::BROJ_REGISTRA);
    g.registerYear = column(G::GODREG);
    g.sireTattoo = column(G::TETOVIR_O);
    g.damTattoo = column(G::TETOVIR_M);
    g.sire = column(G::O_ID);
    g.dam = column(G::M_ID);
    g.sireBook = column(G::O_HB);
    g.damBook = column(G::M_HB);
    g.sireSire = column(G::OO);
    g.sireDam = column(G::OM);
    g.damSire = column(G::MO);
    g.damDam = column(G::MM);
    g.retagDay = column(G::DATUM_REMARK);
    g.oldIdentifier = column(G::STARI_ID);
    g.formScore = column(G::OCENAOBLIK);
    g.holding = column(G::HID);
    g.birthWeight = column(G::TEZINAJAG);
    g.weaningDay = column(G::DATUMZALUCENJA);
    g.weaningWeight = column(G::TEZINAZALUC);
    return g;
}

// The pedigree ancestors, the births, the owners, places and holdings.
template<class Ancestors, class Births, class Owners, class Places, class Holdings>
void recordNeighbours(FlockRecordProfile &p)
{
    using common::column;
    p.ancestors = {common::label(Ancestors::def()), column(Ancestors::F::TETOVIR), column(Ancestors::F::O),
                   column(Ancestors::F::M), column(Ancestors::F::ID), column(Ancestors::F::HB)};
    p.births = {common::label(Births::def()), column(Births::F::IDM), column(Births::F::SH_VLASNIKA),
                column(Births::F::TETOVIR_M), column(Births::F::DATUM)};
    p.owners = {common::label(Owners::def()), column(Owners::F::SH_VLASNIKA), column(Owners::F::SH_MESTA)};
    p.places = {common::label(Places::def()), column(Places::F::SH_MESTA), column(Places::F::SH_SLUZBE)};
    p.holdings = {common::label(Holdings::def()), column(Holdings::F::SH_VLASNIKA), column(Holdings::F::HID),
                  column(Holdings::F::HIDADRESA), column(Holdings::F::HIDMESTO)};
}

// The central rows, the owners, offices and the two summaries (the rows'
// number, form score and horns left to the program).
template<class Rows, class Owners, class Offices, class OfficeSummary, class OwnerSummary>
void registryTables(RegistryShowProfile &p)
{
    using common::column;
    using S = typename Rows::F;
    p.rows.table = common::label(Rows::def());
    p.rows.organisation = column(S::IDOOO);
    p.rows.office = column(S::IDROO);
    p.rows.year = column(S::OZNAKAPERIODA);
    p.rows.showDay = column(S::DATUMSMOTRE);
    p.rows.ownerHolding = column(S::ID_VLASNIKA);
    p.rows.tattoo = column(S::TETOVIR);
    p.rows.identifier = column(S::ACS);
    p.rows.key = column(S::KLJUC);
    p.rows.weight = column(S::MASA);
    p.rows.wool = column(S::VUNA);
    p.rows.klass = column(S::KLASA);
    p.rows.typeScore = column(S::OCENATIP);
    p.rows.measures = {column(S::VISINAGREBENA), column(S::DUZINATRUPA), column(S::SIRINAGRUDI), column(S::DUBINAGRUDI),
                       column(S::OBIMPREDCEV),   column(S::OBIMGRUDI),   column(S::SIRINAKARLICE), column(S::OBIMTESTISA)};
    p.owners = {common::label(Owners::def()), column(Owners::F::SH_VLASNIKA), column(Owners::F::IME),
                column(Owners::F::BPG), column(Owners::F::NEAKTIVAN)};
    p.offices = {common::label(Offices::def()), column(Offices::F::SH_SLUZBE), column(Offices::F::NAZIV1),
                 column(Offices::F::MATBROJ)};
    using R = typename OfficeSummary::F;
    using V = typename OwnerSummary::F;
    p.officeSummary = {common::label(OfficeSummary::def()), column(R::IDOOO), column(R::IDROO), column(R::OZNAKAPERIODA),
                       column(R::UKVLASNIKA), column(R::UKGRLA), column(R::SH_SLUZBE), column(R::NAZIVROO)};
    p.ownerSummary = {common::label(OwnerSummary::def()), column(V::IDOOO), column(V::IDROO), column(V::ID_VLASNIKA),
                      column(V::OZNAKAPERIODA), column(V::UKGRLA), column(V::SH_VLASNIKA), column(V::NAZIVV)};
}

// The take of the show rows over a program's show types (flockshowtables.h):
// the central rows, owners, offices and summaries, and the register's latest
// show (the rows' number, form score, horns, production and rules left to
// the program).
template<class T>
RegistryShowProfile registryShowProfileOf()
{
    RegistryShowProfile p;
    registryTables<typename T::Rows, typename T::Owners, typename T::Offices, typename T::OfficeSummary,
                   typename T::OwnerSummary>(p);
    p.animals = animalShows<typename T::Animal>();
    return p;
}

// The commission records over a program's show types, its pedigree
// ancestors and holdings, with the categories both flocks count alike: a
// grown female 1, a young one 2 (a male up to 365 days, "M"), a grown male 3,
// class "I" for an animal without one (the production, the fill and the
// rules left to the program).
template<class T, class Ancestors, class Holdings>
FlockRecordProfile recordProfileOf(const FlockShowColumns &animals)
{
    FlockRecordProfile p;
    recordTables<typename T::Heads, typename T::Items>(p);
    p.animals = animals;
    p.register_ = recordRegister<typename T::Animal>();
    recordNeighbours<Ancestors, typename T::Births, typename T::Owners, typename T::Places, Holdings>(p);
    p.grownFemale = 1;
    p.young = 2;
    p.grownMale = 3;
    p.youngMaleAge = 365;
    p.maleSex = QStringLiteral("M");
    p.defaultClass = QStringLiteral("I");
    return p;
}

} // namespace flock::shows
