#pragma once
// The breeders list's XML file "spisak_odgajivaca.XML" in the data root's XML
// folder: every owner of the list's work table with HF (151), SIM (227) and
// BS (145) stock.

#include "families/cattle/breeders/breedersxml.h"

namespace krave {

const cattle::breeders::BreedersXmlProfile &breedersXmlProfile();
QString breedersXmlPath();

} // namespace krave
