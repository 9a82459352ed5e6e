// ExportOdgajivaciXML of Goveda, on the list's session (its work table).

#include "breedersexport.h"
#include "breeders_p.h"

#include "common/breeders/breederslist.h"
#include "families/cattle/breeders/breedersxmlfills.h"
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

// The lambda builds the profile on the first call and the static keeps it for the rest of the run,
// so later calls hand out the same object and a caller may hold on to the reference.
const cattle::breeders::BreedersXmlProfile &breedersXmlProfile()
{
    static const cattle::breeders::BreedersXmlProfile profile = [] {
        // The shared cattle template fills in the part bound to the eight table types. The
        // assignments below add to it or replace values in it, so they have to come after this.
        cattle::breeders::BreedersXmlProfile p =
            cattle::breedersXmlProfile<QSpisak, GRLA, VLASNICI, MESTA, Sluzbe, Rase, Osemen, Promene>(
                common::breeders::column(GRLA::F::POL));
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

// The path is resolved again on each call; nothing is cached here.
QString breedersXmlPath()
{
    return core::DataRoot::resolve(u"c:\\tolvenk\\xml\\tov_spisak_odgajivaca.XML"_s);
}

namespace Internal {

void registerBreedersExport(ui::ProcedureRegistry &registry)
{
    // Passes the two functions, not their results, so this line itself neither builds the profile
    // nor resolves the path.
    cattle::registerBreedersXmlExport(registry, &breedersXmlProfile, &breedersXmlPath);
}

} // namespace Internal

} // namespace goveda
