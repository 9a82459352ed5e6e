#pragma once
// The records a flock program's request reads, named once in its traits
// class (flockwindows.h says what else the traits give): a program derives its
// traits from FlockRequestRecords over its dictionary's types, which also
// gives the tables' labels both programs keep alike (flockRequestTables):
//
//   struct SheepRequests : flock::requests::FlockRequestRecords<ZAHTEVHB, ZAHTEVHBV, ZAHTEVHBS, HBBROJ,
//                                                                Ovce, PJAG, VLASNICI, MESTA, Sluzbe> { ... };
//
// flockTraitsProfile<T> is the request's profile over the traits' tables and
// line rules.

#include "flockprofile.h"

namespace data { class Dialect; }

namespace flock::requests {

// The request's head, owner rows, lines and issued numbers; the flock register
// and its births; the owners, places and offices.
template<class Head, class OwnerRows, class Lines, class Numbers, class AnimalT, class BirthsT, class Owners,
         class Places, class Offices>
struct FlockRequestRecords
{
    using ZAHTEVHB = Head;
    using ZAHTEVHBV = OwnerRows;
    using ZAHTEVHBS = Lines;
    using HBBROJ = Numbers;
    using Animal = AnimalT;
    using Births = BirthsT;
    using VLASNICI = Owners;
    using MESTA = Places;
    using Sluzbe = Offices;

    static FlockTables tables() { return flockRequestTables(); }
};

// The request of `kind` over T's tables, with T's line rules when it declares
// them (lineRules(), where the programs' lines differ); `oneOwner`: the fill of
// one owner's animals, which looks a parent up by its tattoo first.
template<class T>
common::requests::RequestProfile flockTraitsProfile(const data::Dialect &dialect, FlockRequestKind kind,
                                                    bool oneOwner = false)
{
    FlockLineRules rules;
    if constexpr (requires { T::lineRules(); })
        rules = T::lineRules();
    rules.parentsByTattoo = oneOwner;
    return flockRequestProfile(dialect, T::tables(), kind, rules);
}

} // namespace flock::requests
