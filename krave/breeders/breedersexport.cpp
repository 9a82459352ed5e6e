// ExportOdgajivaciXML: the open breeders list written as XML, run on the
// list's session (its work table); the message says what really happened.

#include "breedersexport.h"
#include "procedures_p.h"

#include "common/breeders/breederslist.h"
#include "common/breeders/breedersxmlprocess.h"
#include "krave_dict/tables/GRLA.h"
#include "krave_dict/tables/MESTA.h"
#include "krave_dict/tables/Osemen.h"
#include "krave_dict/tables/Promene.h"
#include "krave_dict/tables/QSpisak.h"
#include "krave_dict/tables/Rase.h"
#include "krave_dict/tables/Sluzbe.h"
#include "krave_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave {

const common::breeders::BreedersXmlProfile &breedersXmlProfile()
{
    static const common::breeders::BreedersXmlProfile profile = [] {
        common::breeders::BreedersXmlProfile p;
        using common::breeders::column;
        p.work = QString::fromLatin1(QSpisak::def().label);
        p.workOwner = column(QSpisak::F::SH_VLASNIKA);
        using G = GRLA::F;
        // The register keeps no sex: the males' class is written 0.
        p.animals = {QString::fromLatin1(GRLA::def().label), column(G::IDG), column(G::SH_VLASNIKA), column(G::RASA),
                     column(G::STATUS), column(G::DATUM), QString(), column(G::JUNICA)};
        p.breeds = {QString::fromLatin1(Rase::def().label), column(Rase::F::RASA), column(Rase::F::IDRASE)};
        p.services = {QString::fromLatin1(Osemen::def().label), column(Osemen::F::IDG), column(Osemen::F::NALAZ),
                      column(Osemen::F::DATUM_O)};
        using E = Promene::F;
        p.births = {QString::fromLatin1(Promene::def().label), column(E::SH_VLASNIKA), column(E::RASA), column(E::POL),
                    column(E::DATUM_T), column(E::STATUS_T), column(E::OZNAKA)};
        using V = VLASNICI::F;
        p.owners = {QString::fromLatin1(VLASNICI::def().label), column(V::SH_VLASNIKA), column(V::SH_MESTA), column(V::BPG),
                    column(V::HID), column(V::JMBG), column(V::MATBROJ), column(V::PIB), column(V::IME), column(V::ADRESA),
                    column(V::TELEFON1), column(V::TELEFON2), column(V::EMAIL), column(V::NACINDRZANJA)};
        p.places = {QString::fromLatin1(MESTA::def().label), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE),
                    column(MESTA::F::NAZIV), column(MESTA::F::OPSTINA)};
        p.offices = {QString::fromLatin1(Sluzbe::def().label), column(Sluzbe::F::SH_SLUZBE), column(Sluzbe::F::NAZIV1)};
        p.culledStatus = u"I"_s;
        p.maleSex = u"M"_s;
        p.pregnantFinding = u"+"_s;
        p.lostStatus = u"M"_s;
        p.leftOutMarks = {u"U"_s, u"I"_s};
        p.ageDays = {183, 365, 730};
        p.classElements = {u"krave"_s, u"bikovi"_s, u"steone_junice"_s, u"junice_24"_s, u"junice_12_24"_s,
                           u"junice_6_12"_s, u"telad_z"_s, u"junad_m_12"_s, u"junad_m_6_12"_s, u"telad_m"_s};
        p.root = u"odgajivaci"_s;
        p.element = u"odgajivac"_s;
        p.totalElement = u"ukupno_goveda"_s;
        p.written = {{u"hf"_s, 151}, {u"sim"_s, 227}, {u"bs"_s, 145}};
        return p;
    }();
    return profile;
}

QString breedersXmlPath()
{
    return core::DataRoot::resolve(u"c:\\tolvenk\\xml\\spisak_odgajivaca.XML"_s);
}

namespace Internal {

namespace {

ui::ResponseCode exportOdgajivaciXML(const ui::ProcedureCall &call)
{
    return common::breeders::runBreedersXmlExport(call, breedersXmlProfile(), breedersXmlPath());
}

} // namespace

void registerBreedersExport(ui::ProcedureRegistry &registry)
{
    registry.add({u"ExportOdgajivaciXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                  &exportOdgajivaciXML});
}

} // namespace Internal

} // namespace krave
