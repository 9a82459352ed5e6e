#pragma once
// The registry keys of a flock program's animals that have none, taken from
// the main organisation's registry of them (common/registry/registrykeys.h):
// both flock programs keep the animals' and the registry's fields under the
// same names and ask in the same words, over their own record types.

#include "common/registry/registrykeys.h"

#include <QtCore/QString>

namespace flock::ereports {

// How the window goes on after its OK. Ovce's asks with the exclamation icon
// and closes once the question is answered; Koze's asks with the question
// icon and stays open for another run, the question given up or not, until
// "&Cancel" closes it.
enum class KeysWindow { ClosesAfterRun, StaysOpen };

// The declaration over `Animals` (the register: ACS, KLJUC) and `Registry`
// (the registry: GRLO, USNAMARKICA, ID_BROJ, ID_SLOVO), made once per program.
template<class Animals, class Registry, KeysWindow window = KeysWindow::ClosesAfterRun>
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
        if constexpr (window == KeysWindow::StaysOpen) {
            d.questionIcon = ui::MessageIcon::Question;
            d.staysOpen = true;
        }
        return d;
    }();
    return declaration;
}

} // namespace flock::ereports
