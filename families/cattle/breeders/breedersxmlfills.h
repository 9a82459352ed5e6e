#pragma once
// The breeders list's XML file of both cattle programs (common/breeders/
// breedersxml.h) over the cattle columns: the list's work table and its
// owner, the animals, breeds, services, births, owners, places and offices,
// the culled, male, pregnant, lost and left-out marks, the three age limits
// and the ten classes' and the file's element names. The program gives the
// animals' sex column (empty where its register keeps none, the males' class
// then written 0) and adds its breeds written and how it counts.

#include "common/breeders/breederslist.h"
#include "families/cattle/breeders/breedersxml.h"
#include "platform/data/tabledef.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QString>

namespace cattle {

template<class QSpisak, class GRLA, class VLASNICI, class MESTA, class Sluzbe, class Rase, class Osemen, class Promene>
cattle::breeders::BreedersXmlProfile breedersXmlProfile(const QString &animalSex)
{
    using namespace Qt::StringLiterals;
    using common::breeders::column;
    auto label = [](const data::TableDef &def) { return QString::fromLatin1(def.label); };
    using G = typename GRLA::F;
    using E = typename Promene::F;
    using V = typename VLASNICI::F;
    cattle::breeders::BreedersXmlProfile p;
    p.work = label(QSpisak::def());
    p.workOwner = column(QSpisak::F::SH_VLASNIKA);
    p.animals = {.table = label(GRLA::def()), .identifier = column(G::IDG), .owner = column(G::SH_VLASNIKA),
                 .breed = column(G::RASA), .status = column(G::STATUS), .birthDay = column(G::DATUM),
                 .sex = animalSex, .young = column(G::JUNICA)};
    p.breeds = {.table = label(Rase::def()), .code = column(Rase::F::RASA), .number = column(Rase::F::IDRASE)};
    p.services = {.table = label(Osemen::def()), .animal = column(Osemen::F::IDG), .finding = column(Osemen::F::NALAZ),
                  .day = column(Osemen::F::DATUM_O)};
    p.births = {.table = label(Promene::def()), .owner = column(E::SH_VLASNIKA), .breed = column(E::RASA),
                .sex = column(E::POL), .day = column(E::DATUM_T), .status = column(E::STATUS_T), .mark = column(E::OZNAKA)};
    p.owners = {.table = label(VLASNICI::def()), .code = column(V::SH_VLASNIKA), .place = column(V::SH_MESTA),
                .farmNumber = column(V::BPG), .holding = column(V::HID), .personalNumber = column(V::JMBG),
                .registrationNumber = column(V::MATBROJ), .taxNumber = column(V::PIB), .name = column(V::IME),
                .address = column(V::ADRESA), .phone = column(V::TELEFON1), .mobile = column(V::TELEFON2),
                .email = column(V::EMAIL), .keeping = column(V::NACINDRZANJA)};
    p.places = {.table = label(MESTA::def()), .code = column(MESTA::F::SH_MESTA), .office = column(MESTA::F::SH_SLUZBE),
                .name = column(MESTA::F::NAZIV), .municipality = column(MESTA::F::OPSTINA)};
    p.offices = {.table = label(Sluzbe::def()), .code = column(Sluzbe::F::SH_SLUZBE), .name = column(Sluzbe::F::NAZIV1)};
    // A young animal still with its owner: not dead ("M"), not sold or culled.
    p.culledStatus = u"I"_s;
    p.maleSex = u"M"_s;
    p.pregnantFinding = u"+"_s;
    p.lostStatus = u"M"_s;
    p.leftOutMarks = {u"U"_s, u"I"_s};
    p.ageDays = {183, 365, 730};
    p.classElements = {u"krave"_s,       u"bikovi"_s,  u"steone_junice"_s, u"junice_24"_s,    u"junice_12_24"_s,
                       u"junice_6_12"_s, u"telad_z"_s, u"junad_m_12"_s,    u"junad_m_6_12"_s, u"telad_m"_s};
    p.root = u"odgajivaci"_s;
    p.element = u"odgajivac"_s;
    p.totalElement = u"ukupno_goveda"_s;
    return p;
}

// ExportOdgajivaciXML on the list's session (its work table): the file of
// `profile` written to `path`, the message saying what really happened.
void registerBreedersXmlExport(ui::ProcedureRegistry &registry,
                               const cattle::breeders::BreedersXmlProfile &(*profile)(), QString (*path)());

} // namespace cattle
