// ExportOdgajivaciXML: the open breeders list written as XML, run on the
// list's session (its work table); the message says what really happened.

#include "breedersexport.h"
#include "procedures_p.h"

#include "common/breeders/breederslist.h"
#include "families/cattle/breeders/breedersxmlfills.h"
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

const cattle::breeders::BreedersXmlProfile &breedersXmlProfile()
{
    static const cattle::breeders::BreedersXmlProfile profile = [] {
        // The register keeps no sex: the males' class is written 0.
        cattle::breeders::BreedersXmlProfile p =
            cattle::breedersXmlProfile<QSpisak, GRLA, VLASNICI, MESTA, Sluzbe, Rase, Osemen, Promene>(QString());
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

void registerBreedersExport(ui::ProcedureRegistry &registry)
{
    cattle::registerBreedersXmlExport(registry, &breedersXmlProfile, &breedersXmlPath);
}

} // namespace Internal

} // namespace krave
