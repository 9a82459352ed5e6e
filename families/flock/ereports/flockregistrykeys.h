#pragma once
// The registry keys of a flock program's animals that have none, taken from
// the main organisation's registry of them (common/registry/registrykeys.h):
// both flock programs keep the animals' and the registry's fields under the
// same names and ask in the same words, over their own record types.

#include "common/registry/registrykeys.h"

#include <QtCore/QString>

namespace flock::ereports {

// The declaration over `Animals` (the register: ACS, KLJUC) and `Registry`
// (the registry: GRLO, USNAMARKICA, ID_BROJ, ID_SLOVO), made once per program.
template<class Animals, class Registry>
const common::RegistryKeysDeclaration &flockRegistryKeys()
{
    static const common::RegistryKeysDeclaration declaration = [] {
        common::RegistryKeysDeclaration d;
        d.animals = &Animals::def();
        d.id = QStringLiteral("ACS");
        d.key = QStringLiteral("KLJUC");
        d.registry = &Registry::def();
        d.registryKey = QStringLiteral("GRLO");
        d.earTag = QStringLiteral("USNAMARKICA");
        d.idNumber = QStringLiteral("ID_BROJ");
        d.idLetters = QStringLiteral("ID_SLOVO");
        d.title = QStringLiteral("PREUZIMANJE KLJUČEVA ZA GRLA IZ GOO");
        d.text = QStringLiteral("Upis ključeva za grla u vašu bazu iz baze podataka GOO");
        d.question = QStringLiteral("Preuzmi kljuceva za grla kojima nije upisan kljuc?");
        d.caption = QStringLiteral("UPIS KLJUCEVA");
        d.buttons = QStringLiteral("PUN ID|NUMERICKI DEO IDa|ODUSTANI");
        d.ambiguousText = QStringLiteral("Nije upisan ključ grlima sa više različitih ključeva u GOO: %1");
        return d;
    }();
    return declaration;
}

} // namespace flock::ereports
