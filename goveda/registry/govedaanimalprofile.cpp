#include "govedaanimalprofile.h"

#include "families/cattle/identifiers/identifierfollowers.h"

#include "goveda_dict/dictionary.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/Majke.h"
#include "goveda_dict/tables/RASE_GOVEDA.h"
#include "goveda_dict/tables/REMARK.h"

namespace goveda {

namespace {

common::AnimalProfile cattle()
{
    using F = GRLA::Field;
    common::AnimalProfile s;
    s.dictionary = &dictionary();
    s.animals = &GRLA::def();
    s.animalsAgain = &Majke::def();
    s.identifierKey = GRLA::Key::Po_IDG;
    s.identifier = F::IDG;
    s.shortIdentifier = F::CS4;
    s.dam = F::IDM;
    s.formerDam = F::IDM2;
    s.sire = F::OTAC;
    s.birth = F::DATUM;
    s.status = F::STATUS;
    s.owner = F::SH_VLASNIKA;
    s.place = F::SH_MESTA;
    s.registerNumber = F::MATBR;
    s.office = F::SH_SLUZBE;
    s.holding = F::HID;
    s.cullingWay = F::NACINIZLUCENJA;
    s.cullingDate = F::DATIM_IZLUCENJA;
    s.cullingReason = F::SIFRA_RIZL;
    s.liveStatus = "Ž";
    s.culledStatus = "I";
    s.retags = &REMARK::def();
    s.retagOld = REMARK::Field::ID1;
    s.retagNew = REMARK::Field::ID2;
    s.retagDate = REMARK::Field::DATUM;
    s.centralBreeds = &RASE_GOVEDA::def();
    // What follows a new identifier is the cattle family's, as in Krave.
    s.renamedColumns = cattle::renamedColumns(dictionary());
    return s;
}

} // namespace

const common::AnimalProfile &animalProfile()
{
    static const common::AnimalProfile profile = cattle();
    return profile;
}

} // namespace goveda
