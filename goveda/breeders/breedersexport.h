#pragma once
// The breeders list's XML file "tov_spisak_odgajivaca.XML" in the data root's
// XML folder: every owner of the list's work table once, with the eleven beef
// breeds by central number, ten classes each (bulls counted), the total the
// plain sum of the 110 counts, and each housing element whose words the
// owner's way of keeping holds.

#include "families/cattle/breeders/breedersxml.h"

namespace goveda {

const cattle::breeders::BreedersXmlProfile &breedersXmlProfile();
QString breedersXmlPath();

} // namespace goveda
