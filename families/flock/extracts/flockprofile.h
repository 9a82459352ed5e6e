#pragma once
// The small ruminants' extract profile: every program keeping the flock's shared layout
// (the animal register, owners, places, offices, holdings, the orders, their lines, the
// central e-extract and its certified copy) names the same roles with the same fields.
// The program passes its record types; the labels are its own.

#include "common/extracts/extractprofile.h"
#include "flockextract.h"

namespace common::extracts {

// `T` names the program's record types: Animals, Owners, Places, Offices, Holdings,
// OrderHead, OrderLines, Sent, Certified (and Births, Breeds for flockExtractTables).
template<class T>
ExtractProfile flockExtractProfile(const QString &male)
{
    ExtractProfile p;
    using A = typename T::Animals;
    using O = typename A::Field;
    const data::TableDef &o = A::def();
    p.animals.table = labelOf(o);
    p.animals.identifier = columnOf(o, O::ACS);
    p.animals.owner = columnOf(o, O::SH_VLASNIKA);
    p.animals.tattoo = columnOf(o, O::TETOVIR);
    p.animals.breed = columnOf(o, O::RASA);
    p.animals.birth = columnOf(o, O::DATUM);
    p.animals.herdBook = columnOf(o, O::HB);
    p.animals.part = columnOf(o, O::DEO);
    p.animals.sex = columnOf(o, O::POL);
    p.animals.showNumber = columnOf(o, O::RBNASMOTRI);
    p.animals.showDay = columnOf(o, O::DATUMSMOTRE);
    p.animals.damTattoo = columnOf(o, O::TETOVIR_M);
    p.animals.dam = columnOf(o, O::M_ID);
    p.animals.damHerdBook = columnOf(o, O::M_HB);
    p.animals.holding = columnOf(o, O::HID);
    p.animals.leftOut = columnOf(o, O::IZBACISAIZVODA);
    p.animals.supplement = columnOf(o, O::FLAG1);
    p.animals.specialRequest = columnOf(o, O::FLAG2);
    p.male = male;
    using V = typename T::Owners;
    const data::TableDef &v = V::def();
    p.owners = {.table = labelOf(v), .code = columnOf(v, V::Field::SH_VLASNIKA),
                .name = columnOf(v, V::Field::IME), .place = columnOf(v, V::Field::SH_MESTA),
                .address = columnOf(v, V::Field::ADRESA), .holdingNumber = columnOf(v, V::Field::BPG),
                .inactive = columnOf(v, V::Field::NEAKTIVAN), .keepsKind = columnOf(v, V::Field::OVCEKOZE)};
    using M = typename T::Places;
    const data::TableDef &m = M::def();
    p.places = {.table = labelOf(m), .code = columnOf(m, M::Field::SH_MESTA), .name = columnOf(m, M::Field::NAZIV),
                .office = columnOf(m, M::Field::SH_SLUZBE)};
    using S = typename T::Offices;
    const data::TableDef &s = S::def();
    p.offices = {.table = labelOf(s), .code = columnOf(s, S::Field::SH_SLUZBE),
                 .number = columnOf(s, S::Field::MATBROJ), .name = columnOf(s, S::Field::NAZIV1)};
    using H = typename T::Holdings;
    const data::TableDef &h = H::def();
    p.holdings = {.table = labelOf(h), .owner = columnOf(h, H::Field::SH_VLASNIKA),
                  .holding = columnOf(h, H::Field::HID), .address = columnOf(h, H::Field::HIDADRESA),
                  .place = columnOf(h, H::Field::HIDMESTO)};
    p.orderHead = labelOf(T::OrderHead::def());
    p.orderLines = labelOf(T::OrderLines::def());
    p.orderLineCounts = {columnOf(T::OrderLines::def(), T::OrderLines::Field::UKUPNO_B),
                         columnOf(T::OrderLines::def(), T::OrderLines::Field::UKUPNO_C)};
    p.sent = labelOf(T::Sent::def());
    p.certified = labelOf(T::Certified::def());
    return p;
}

// The same tables by label for flockextract.h; `T` names also `Births` and `Breeds`.
template<class T>
FlockExtractTables flockExtractTables(const QString &male)
{
    return {.animals = labelOf(T::Animals::def()), .births = labelOf(T::Births::def()), .owners = labelOf(T::Owners::def()),
            .places = labelOf(T::Places::def()), .offices = labelOf(T::Offices::def()),
            .holdings = labelOf(T::Holdings::def()), .breeds = labelOf(T::Breeds::def()),
            .orderLines = labelOf(T::OrderLines::def()), .sent = labelOf(T::Sent::def()),
            .certified = labelOf(T::Certified::def()), .male = male};
}

} // namespace common::extracts
