/*
 * Turns a program's record types into the table labels and column names that the shared extract
 * code works with. Both templates read each record's def() at run time, while the field names are
 * checked when the template is compiled, so a record lacking one of them does not build.
 * flockExtractProfile gives labels with columns by role, and flockExtractTables gives labels
 * alone. Neither touches a session or opens a table, and the two results are independent of each
 * other.
 */
#pragma once
// The small ruminants' extract profile: every program keeping the flock's shared layout
// (the animal register, owners, places, offices, holdings, the orders, their lines, the
// central e-extract and its certified copy) names the same roles with the same fields.
// The program passes its record types; the labels are its own.

#include "common/extracts/extractprofile.h"
#include "flockextract.h"

namespace flock::extracts {

// `T` names the program's record types: Animals, Owners, Places, Offices, Holdings,
// OrderHead, OrderLines, Sent, Certified (and Births, Breeds for flockExtractTables).
template<class T>
common::extracts::ExtractProfile flockExtractProfile(const QString &male)
{
    // Roles not assigned below keep the defaults of ExtractProfile.
    common::extracts::ExtractProfile p;
    using A = typename T::Animals;
    using O = typename A::Field;
    const data::TableDef &o = A::def();
    p.animals.table = common::extracts::labelOf(o);
    p.animals.identifier = common::extracts::columnOf(o, O::ACS);
    // First link of a chain of codes: SH_VLASNIKA leads from animal to owner, SH_MESTA from owner
    // to place, and SH_SLUZBE from place to office. Each code is named on both sides, so a change
    // to one side must be matched on the other.
    p.animals.owner = common::extracts::columnOf(o, O::SH_VLASNIKA);
    p.animals.tattoo = common::extracts::columnOf(o, O::TETOVIR);
    p.animals.breed = common::extracts::columnOf(o, O::RASA);
    p.animals.birth = common::extracts::columnOf(o, O::DATUM);
    p.animals.herdBook = common::extracts::columnOf(o, O::HB);
    p.animals.part = common::extracts::columnOf(o, O::DEO);
    p.animals.sex = common::extracts::columnOf(o, O::POL);
    p.animals.showNumber = common::extracts::columnOf(o, O::RBNASMOTRI);
    p.animals.showDay = common::extracts::columnOf(o, O::DATUMSMOTRE);
    p.animals.damTattoo = common::extracts::columnOf(o, O::TETOVIR_M);
    p.animals.dam = common::extracts::columnOf(o, O::M_ID);
    p.animals.damHerdBook = common::extracts::columnOf(o, O::M_HB);
    // The same HID field name identifies the holding in the holdings table below.
    p.animals.holding = common::extracts::columnOf(o, O::HID);
    p.animals.leftOut = common::extracts::columnOf(o, O::IZBACISAIZVODA);
    p.animals.supplement = common::extracts::columnOf(o, O::FLAG1);
    p.animals.specialRequest = common::extracts::columnOf(o, O::FLAG2);
    // Comes from the caller because it is a value to compare with, not a name that a table
    // definition could supply.
    p.male = male;
    using V = typename T::Owners;
    const data::TableDef &v = V::def();
    // Designated initialisers must follow the order in which the struct declares its members;
    // swapping two of them stops the build.
    p.owners = {.table = common::extracts::labelOf(v), .code = common::extracts::columnOf(v, V::Field::SH_VLASNIKA),
                .name = common::extracts::columnOf(v, V::Field::IME), .place = common::extracts::columnOf(v, V::Field::SH_MESTA),
                .address = common::extracts::columnOf(v, V::Field::ADRESA), .holdingNumber = common::extracts::columnOf(v, V::Field::BPG),
                .inactive = common::extracts::columnOf(v, V::Field::NEAKTIVAN), .keepsKind = common::extracts::columnOf(v, V::Field::OVCEKOZE)};
    using M = typename T::Places;
    const data::TableDef &m = M::def();
    p.places = {.table = common::extracts::labelOf(m), .code = common::extracts::columnOf(m, M::Field::SH_MESTA), .name = common::extracts::columnOf(m, M::Field::NAZIV),
                .office = common::extracts::columnOf(m, M::Field::SH_SLUZBE)};
    using S = typename T::Offices;
    const data::TableDef &s = S::def();
    p.offices = {.table = common::extracts::labelOf(s), .code = common::extracts::columnOf(s, S::Field::SH_SLUZBE),
                 .number = common::extracts::columnOf(s, S::Field::MATBROJ), .name = common::extracts::columnOf(s, S::Field::NAZIV1)};
    using H = typename T::Holdings;
    const data::TableDef &h = H::def();
    // A holding has its own address and place, apart from those of its owner, and refers back to
    // the owner by SH_VLASNIKA.
    p.holdings = {.table = common::extracts::labelOf(h), .owner = common::extracts::columnOf(h, H::Field::SH_VLASNIKA),
                  .holding = common::extracts::columnOf(h, H::Field::HID), .address = common::extracts::columnOf(h, H::Field::HIDADRESA),
                  .place = common::extracts::columnOf(h, H::Field::HIDMESTO)};
    p.orderHead = common::extracts::labelOf(T::OrderHead::def());
    p.orderLines = common::extracts::labelOf(T::OrderLines::def());
    // These entries have no role names, so only their position tells them apart: UKUPNO_B first,
    // UKUPNO_C second.
    p.orderLineCounts = {common::extracts::columnOf(T::OrderLines::def(), T::OrderLines::Field::UKUPNO_B),
                         common::extracts::columnOf(T::OrderLines::def(), T::OrderLines::Field::UKUPNO_C)};
    // The sent and certified tables are given by label only; the profile names no columns for them
    // here.
    p.sent = common::extracts::labelOf(T::Sent::def());
    p.certified = common::extracts::labelOf(T::Certified::def());
    return p;
}

// The same tables by label for flockextract.h; `T` names also `Births` and `Breeds`.
template<class T>
FlockExtractTables flockExtractTables(const QString &male)
{
    // Births and Breeds are needed only when this template is used, so a T without them can still
    // build flockExtractProfile. The order head is not among these labels.
    return {.animals = common::extracts::labelOf(T::Animals::def()), .births = common::extracts::labelOf(T::Births::def()), .owners = common::extracts::labelOf(T::Owners::def()),
            .places = common::extracts::labelOf(T::Places::def()), .offices = common::extracts::labelOf(T::Offices::def()),
            .holdings = common::extracts::labelOf(T::Holdings::def()), .breeds = common::extracts::labelOf(T::Breeds::def()),
            .orderLines = common::extracts::labelOf(T::OrderLines::def()), .sent = common::extracts::labelOf(T::Sent::def()),
            .certified = common::extracts::labelOf(T::Certified::def()), .male = male};
}

} // namespace flock::extracts
