/*
 * Fills one profile that maps the generic roles of an animal register (identifier, dam, sire,
 * status, culling, re-tagging) to Krave's tables and field numbers. The profile is built at the
 * first request and then shared, so shared code can work by role without naming Krave's columns.
 */
#include "cowprofile.h"
#include "families/cattle/identifiers/identifierfollowers.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/Majke.h"
#include "krave_dict/tables/RASE_GOVEDA.h"
#include "krave_dict/tables/REMARK.h"

namespace krave {

namespace {

common::AnimalProfile cows()
{
    common::AnimalProfile s;
    s.dictionary = &dictionary();
    s.animals = &GRLA::def();
    s.animalsAgain = &Majke::def();
    s.identifierKey = GRLA::Key::Po_IDG;
    s.identifier = GRLA::Field::IDG;
    s.shortIdentifier = GRLA::Field::CS4;
    s.dam = GRLA::Field::IDM;
    s.formerDam = GRLA::Field::IDM2;
    s.sire = GRLA::Field::OTAC;
    s.birth = GRLA::Field::DATUM;
    s.status = GRLA::Field::STATUS;
    s.owner = GRLA::Field::SH_VLASNIKA;
    s.place = GRLA::Field::SH_MESTA;
    s.registerNumber = GRLA::Field::MATBR;
    s.office = GRLA::Field::SH_SLUZBE;
    s.holding = GRLA::Field::HID;
    s.cullingWay = GRLA::Field::NACINIZLUCENJA;
    s.cullingDate = GRLA::Field::DATIM_IZLUCENJA;
    s.cullingReason = GRLA::Field::SIFRA_RIZL;
    s.liveStatus = "Ž";
    s.culledStatus = "I";
    // A re-tag leads from ID1, the old number, to ID2, the new one; swapping the two would turn
    // every re-tag round.
    s.retags = &REMARK::def();
    s.retagOld = REMARK::Field::ID1;
    s.retagNew = REMARK::Field::ID2;
    s.retagDate = REMARK::Field::DATUM;
    s.centralBreeds = &RASE_GOVEDA::def();
    s.renamedColumns = cattle::renamedColumns(dictionary());
    return s;
}

} // namespace

// The function-local static is built once, at the first call, and the reference stays valid until
// the program ends.
const common::AnimalProfile &cowProfile()
{
    static const common::AnimalProfile profile = cows();
    return profile;
}

} // namespace krave
