#pragma once
// The record types and keys of the flock programs' season recording, which
// both keep with the same tables and key names in their own dictionaries:
// the pairing of samples with animals, the delivered samples
// (seasonsamples.h), the laboratory's season windows and the lactation
// windows. A program names its types once, in a struct of its own (the
// engines keep their declarations per type), and hands it to those engines:
//
//   struct MilkTables : flock::FlockMilkTables<UPARENO, VLASNICI, MESTA, Ovce, HBZAHTEV, QSpisak,
//                                               names::HbzahtevName, names::QspisakName> {};
//   struct LactationTables : flock::FlockLactationTables<KPROIZ, KMLEKO, Ovce, VLASNICI, MESTA, PJAG, Sluzbe, Rase> {};
//
// A type handed in the wrong place does not compile: each key is read from
// the type that must hold it.

#include "platform/data/tabledef.h"

namespace flock {

// The samples' pairing, its owners, places and animals, the work table of
// the pairing's lines and the delivered samples' counts.
template<class PairingT, class OwnerT, class PlaceT, class AnimalT, class WorkT, class CountsT,
         data::NameVar WorkName, data::NameVar CountsName>
struct FlockMilkTables
{
    using Pairing = PairingT;
    using Owner = OwnerT;
    using Place = PlaceT;
    using Animal = AnimalT;
    using Work = WorkT;
    static constexpr int ownerByCode = OwnerT::Key::PO_SHVLASNIKA;
    static constexpr int ownerByName = OwnerT::Key::PO_IMENU;
    static constexpr int ownerByPlace = OwnerT::Key::PO_SHMESTA;
    static constexpr int pairingsByOwner = PairingT::Key::PO_VLASNIKU;
    static constexpr int animalByOwnerAndId = AnimalT::Key::PO_VL_ACS;
    static constexpr int workByLine = WorkT::Key::PO_IDG;
    static constexpr data::NameVar workName = WorkName;
    // The delivered samples' tables.
    using Counts = CountsT;
    static constexpr data::NameVar countsName = CountsName;
    static constexpr int countsByOwner = CountsT::Key::po_shvlasnika;
};

// The lactation windows' tables: the yearly lactations, their test days, the
// animals with their owners, places and births, the offices and breeds.
template<class LactationT, class TestDayT, class AnimalT, class OwnerT, class PlaceT, class BirthT, class OfficeT,
         class BreedT>
struct FlockLactationTables
{
    using Lactation = LactationT;
    using TestDay = TestDayT;
    using Animal = AnimalT;
    using Owner = OwnerT;
    using Place = PlaceT;
    using Birth = BirthT;
    using Office = OfficeT;
    using Breed = BreedT;
    static constexpr int lactationById = LactationT::Key::PO_ID;
    static constexpr int testDaysById = TestDayT::Key::PO_ID;
    static constexpr int officeByCode = OfficeT::Key::PO_SHSLUZBE;
    static constexpr int breedByName = BreedT::Key::PO_RASI;
};

} // namespace flock
