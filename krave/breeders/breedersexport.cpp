// ExportOdgajivaciXML: the open breeders list written as XML, run on the
// list's session (its work table); the message says what really happened.

#include "breedersexport.h"
#include "procedures_p.h"

#include "common/breeders/breedersxmlprocess.h"
#include "platform/core/dataroot.h"
#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace krave {

const common::breeders::BreedersXmlProfile &breedersXmlProfile()
{
    static const common::breeders::BreedersXmlProfile profile = [] {
        common::breeders::BreedersXmlProfile p;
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
