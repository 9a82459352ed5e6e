// ExportOdgajivaciXML of Goveda, on the list's session (its work table).

#include "breedersexport.h"
#include "breeders_p.h"

#include "common/breeders/breederslist.h"
#include "common/breeders/breedersxmlprocess.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MESTA.h"
#include "goveda_dict/tables/Osemen.h"
#include "goveda_dict/tables/Promene.h"
#include "goveda_dict/tables/QSpisak.h"
#include "goveda_dict/tables/Rase.h"
#include "goveda_dict/tables/Sluzbe.h"
#include "goveda_dict/tables/VLASNICI.h"
#include "platform/core/dataroot.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace goveda {

namespace {

// The tables the file reads and the columns of each role in them.
void fillTables(common::breeders::BreedersXmlProfile &p)
{
    using common::breeders::column;
    auto label = [](const data::TableDef &def) { return QString::fromLatin1(def.label); };
    p.work = label(QSpisak::def());
    p.workOwner = column(QSpisak::F::SH_VLASNIKA);
    p.animals.table = label(GRLA::def());
    p.animals.identifier = column(GRLA::F::IDG);
    p.animals.owner = column(GRLA::F::SH_VLASNIKA);
    p.animals.breed = column(GRLA::F::RASA);
    p.animals.status = column(GRLA::F::STATUS);
    p.animals.birthDay = column(GRLA::F::DATUM);
    p.animals.sex = column(GRLA::F::POL);
    p.animals.young = column(GRLA::F::JUNICA);
    p.breeds.table = label(Rase::def());
    p.breeds.code = column(Rase::F::RASA);
    p.breeds.number = column(Rase::F::IDRASE);
    p.services.table = label(Osemen::def());
    p.services.animal = column(Osemen::F::IDG);
    p.services.finding = column(Osemen::F::NALAZ);
    p.services.day = column(Osemen::F::DATUM_O);
    p.births.table = label(Promene::def());
    p.births.owner = column(Promene::F::SH_VLASNIKA);
    p.births.breed = column(Promene::F::RASA);
    p.births.sex = column(Promene::F::POL);
    p.births.day = column(Promene::F::DATUM_T);
    p.births.status = column(Promene::F::STATUS_T);
    p.births.mark = column(Promene::F::OZNAKA);
    common::breeders::BreedersXmlProfile::Owners &o = p.owners;
    o.table = label(VLASNICI::def());
    o.code = column(VLASNICI::F::SH_VLASNIKA);
    o.place = column(VLASNICI::F::SH_MESTA);
    o.farmNumber = column(VLASNICI::F::BPG);
    o.holding = column(VLASNICI::F::HID);
    o.personalNumber = column(VLASNICI::F::JMBG);
    o.registrationNumber = column(VLASNICI::F::MATBROJ);
    o.taxNumber = column(VLASNICI::F::PIB);
    o.name = column(VLASNICI::F::IME);
    o.address = column(VLASNICI::F::ADRESA);
    o.phone = column(VLASNICI::F::TELEFON1);
    o.mobile = column(VLASNICI::F::TELEFON2);
    o.email = column(VLASNICI::F::EMAIL);
    o.keeping = column(VLASNICI::F::NACINDRZANJA);
    p.places = {label(MESTA::def()), column(MESTA::F::SH_MESTA), column(MESTA::F::SH_SLUZBE), column(MESTA::F::NAZIV),
                column(MESTA::F::OPSTINA)};
    p.offices = {label(Sluzbe::def()), column(Sluzbe::F::SH_SLUZBE), column(Sluzbe::F::NAZIV1)};
}

} // namespace

const common::breeders::BreedersXmlProfile &breedersXmlProfile()
{
    static const common::breeders::BreedersXmlProfile profile = [] {
        common::breeders::BreedersXmlProfile p;
        fillTables(p);
        // A young animal still with its owner: not dead ("M"), not sold or culled.
        p.culledStatus = u"I"_s;
        p.maleSex = u"M"_s;
        p.pregnantFinding = u"+"_s;
        p.lostStatus = u"M"_s;
        p.leftOutMarks = {u"U"_s, u"I"_s};
        p.ageDays = {183, 365, 730};
        p.classElements = {u"krave"_s,    u"bikovi"_s,  u"steone_junice"_s, u"junice_24"_s,    u"junice_12_24"_s,
                           u"junice_6_12"_s, u"telad_z"_s, u"junad_m_12"_s,  u"junad_m_6_12"_s, u"telad_m"_s};
        p.root = u"odgajivaci"_s;
        p.element = u"odgajivac"_s;
        p.totalElement = u"ukupno_goveda"_s;
        p.written = {{u"hereford"_s, 310}, {u"angus"_s, 252}, {u"sarole"_s, 274},   {u"limuzin"_s, 343},
                     {u"blondakiten"_s, 309}, {u"bplavo"_s, 315}, {u"tovsim"_s, 6442}, {u"salers"_s, 327},
                     {u"podolac"_s, 241},  {u"busa"_s, 7447},  {u"dbivo"_s, 360}};
        p.countBulls = true;
        p.totalOfAll = true;
        p.housingByWords = true;
        return p;
    }();
    return profile;
}

QString breedersXmlPath()
{
    return core::DataRoot::resolve(u"c:\\tolvenk\\xml\\tov_spisak_odgajivaca.XML"_s);
}

namespace Internal {

void registerBreedersExport(ui::ProcedureRegistry &registry)
{
    registry.add({u"ExportOdgajivaciXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                  [](const ui::ProcedureCall &call) {
                      return common::breeders::runBreedersXmlExport(call, breedersXmlProfile(), breedersXmlPath());
                  }});
}

} // namespace Internal

} // namespace goveda
