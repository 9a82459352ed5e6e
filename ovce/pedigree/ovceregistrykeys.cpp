// PreuzmiKljuceve: the registry keys of the sheep that have none, from the
// main organisation's registry (common/registry/registrykeys.h).

#include "pedigreelinks.h"

#include "common/registry/registrykeys.h"
#include "ovce/dictionary/ovcetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace ovce {

const common::RegistryKeysDeclaration &sheepRegistryKeys()
{
    static const common::RegistryKeysDeclaration declaration = [] {
        common::RegistryKeysDeclaration d;
        d.animals = &Ovce::def();
        d.id = u"ACS"_s;
        d.key = u"KLJUC"_s;
        d.registry = &OVCEGOO::def();
        d.registryKey = u"GRLO"_s;
        d.earTag = u"USNAMARKICA"_s;
        d.idNumber = u"ID_BROJ"_s;
        d.idLetters = u"ID_SLOVO"_s;
        d.title = u"PREUZIMANJE KLJUČEVA ZA GRLA IZ GOO"_s;
        d.text = u"Upis ključeva za grla u vašu bazu iz baze podataka GOO"_s;
        d.question = u"Preuzmi kljuceva za grla kojima nije upisan kljuc?"_s;
        d.caption = u"UPIS KLJUCEVA"_s;
        d.buttons = u"PUN ID|NUMERICKI DEO IDa|ODUSTANI"_s;
        d.ambiguousText = u"Nije upisan ključ grlima sa više različitih ključeva u GOO: %1"_s;
        return d;
    }();
    return declaration;
}

void registerRegistryKeyProcedures(ui::ProcedureRegistry &registry)
{
    registry.add(common::registryKeysProcedure(u"PreuzmiKljuceve"_s, sheepRegistryKeys()));
}

} // namespace ovce
