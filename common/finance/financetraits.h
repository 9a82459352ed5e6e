#pragma once
// What the finance windows take from a program's traits struct (see
// invoicewindows.h) beyond its record types, with the defaults a traits
// struct that says nothing gets.

namespace common {

// The owners' key by code: the traits' `ownerCodeKey` when they name one (a
// dictionary that spells the key otherwise), else the owners' `Po_ShVlasnika`.
template<class R>
constexpr int ownerCodeKey()
{
    if constexpr (requires { R::ownerCodeKey; })
        return R::ownerCodeKey;
    else
        return R::VLASNICI::Key::Po_ShVlasnika;
}

// The owners' key by name: the traits' `ownerNameKey` when they name one, else
// the owners' `PO_IMENU`.
template<class R>
constexpr int ownerNameKey()
{
    if constexpr (requires { R::ownerNameKey; })
        return R::ownerNameKey;
    else
        return R::VLASNICI::Key::PO_IMENU;
}

// The services' list offers "ISPIS" (`IspisUsluga`): the traits say so with
// `servicesPrint`; a program whose list has no print says nothing.
template<class R>
constexpr bool servicesPrint()
{
    if constexpr (requires { R::servicesPrint; })
        return R::servicesPrint;
    else
        return false;
}

// Whether the services' list centres the unit of measure ("JM"); by default it stands left.
template<class R>
constexpr bool servicesUnitCentred()
{
    if constexpr (requires { R::servicesUnitCentred; })
        return R::servicesUnitCentred;
    else
        return false;
}

} // namespace common
