/*
 * Registers the breeders' XML export under its procedure name, as a process that works in the
 * caller's session.
 */
#include "families/cattle/breeders/breedersxmlfills.h"

#include "families/cattle/breeders/breedersxmlprocess.h"

using namespace Qt::StringLiterals;

namespace cattle {
using namespace ::common;

void registerBreedersXmlExport(ui::ProcedureRegistry &registry,
                               const cattle::breeders::BreedersXmlProfile &(*profile)(), QString (*path)())
{
    registry.add({u"ExportOdgajivaciXML"_s, ui::ProcedureKind::Process, ui::SessionUse::CallersSession,
                  [profile, path](const ui::ProcedureCall &call) {
                      // Profile and path are asked for at each run, not at registration.
                      return cattle::breeders::runBreedersXmlExport(call, profile(), path());
                  }});
}

} // namespace cattle
