#include "extractprofile.h"

#include "ovce_dict/tables/EIZVODO.h"
#include "ovce_dict/tables/HIDOVI.h"
#include "ovce_dict/tables/IZVNAL.h"
#include "ovce_dict/tables/IZVODI_OVERENI.h"
#include "ovce_dict/tables/IZVSTAV.h"
#include "ovce_dict/tables/MESTA.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Sluzbe.h"
#include "ovce_dict/tables/VLASNICI.h"

namespace ovce::extracts {

namespace {

using common::extracts::columnOf;
using common::extracts::labelOf;

common::extracts::ExtractProfile sheep()
{
    common::extracts::ExtractProfile p;
    using O = Ovce::Field;
    const data::TableDef &o = Ovce::def();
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
    p.male = QStringLiteral("M");
    const data::TableDef &v = VLASNICI::def();
    p.owners = {.table = labelOf(v), .code = columnOf(v, VLASNICI::Field::SH_VLASNIKA),
                .name = columnOf(v, VLASNICI::Field::IME), .place = columnOf(v, VLASNICI::Field::SH_MESTA),
                .address = columnOf(v, VLASNICI::Field::ADRESA), .holdingNumber = columnOf(v, VLASNICI::Field::BPG),
                .inactive = columnOf(v, VLASNICI::Field::NEAKTIVAN), .keepsKind = columnOf(v, VLASNICI::Field::OVCEKOZE)};
    const data::TableDef &m = MESTA::def();
    p.places = {.table = labelOf(m), .code = columnOf(m, MESTA::Field::SH_MESTA), .name = columnOf(m, MESTA::Field::NAZIV),
                .office = columnOf(m, MESTA::Field::SH_SLUZBE)};
    const data::TableDef &s = Sluzbe::def();
    p.offices = {.table = labelOf(s), .code = columnOf(s, Sluzbe::Field::SH_SLUZBE),
                 .number = columnOf(s, Sluzbe::Field::MATBROJ), .name = columnOf(s, Sluzbe::Field::NAZIV1)};
    const data::TableDef &h = HIDOVI::def();
    p.holdings = {.table = labelOf(h), .owner = columnOf(h, HIDOVI::Field::SH_VLASNIKA),
                  .holding = columnOf(h, HIDOVI::Field::HID), .address = columnOf(h, HIDOVI::Field::HIDADRESA),
                  .place = columnOf(h, HIDOVI::Field::HIDMESTO)};
    p.orderHead = labelOf(IZVNAL::def());
    p.orderLines = labelOf(IZVSTAV::def());
    p.sent = labelOf(EIZVODO::def());
    p.certified = labelOf(IZVODI_OVERENI::def());
    return p;
}

} // namespace

const common::extracts::ExtractProfile &extractProfile()
{
    static const common::extracts::ExtractProfile profile = sheep();
    return profile;
}

} // namespace ovce::extracts
