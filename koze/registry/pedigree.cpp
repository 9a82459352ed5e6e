#include "pedigree.h"

#include "families/flock/owners/organisationlink.h"
#include "families/flock/registry/flockpedigree.h"
#include "koze/dictionary/kozetables.h"

#include "platform/ui/procedureregistry.h"

using namespace Qt::StringLiterals;

namespace koze {

const common::PedigreeLinkDeclaration &goatPedigreeLinks()
{
    return flock::flockPedigreeLinks<Ovce, PJAG>();
}

const common::RegistryAncestry &goatRegistryAncestry()
{
    return flock::flockRegistryAncestry<OVCEGOO, Ovce, OvceAlias>();
}

const flock::CentralPedigreeDeclaration &goatCentralPedigree()
{
    // The central row carries the goat's own weight.
    static const flock::CentralPedigreeDeclaration declaration =
        flock::sharedFlockCentralPedigree(POREKLO_O::def(), Ovce::def(), VLASNICI::def(), u"MASA"_s);
    return declaration;
}

void registerPedigreeProcedures(ui::ProcedureRegistry &registry)
{
    // Both linking runs start at once, without a question; the run of the IDs asks as a question.
    flock::registerFlockPedigreeLinks(registry, &goatPedigreeLinks,
                                      {.askBeforeLinking = false, .idsQuestionIcon = ui::MessageIcon::Question});
    flock::registerFlockRegistryFills(registry, &goatRegistryAncestry);
    // The central list's questions ask with the question icon; a value typed
    // into a tab moves to the first row at or after it; "&VIDI GRLO" is its view.
    static const flock::CentralPedigreeWindows windows = [] {
        flock::CentralPedigreeWindows w = flock::sharedFlockCentralWindows<POREKLO_O, OOO, pkpo>(
            u"KOZE - poreklo"_s, ui::LocatorKind::Incremental);
        w.hiddenButtons = {u"view"_s};
        w.questionIcon = ui::MessageIcon::Question;
        // The day of the send and the holder stand before the parents' tattoos.
        const auto indexOf = [&w](const QString &field) {
            for (qsizetype i = 0; i < w.formFields.size(); ++i)
                if (w.formFields.at(i).field == field)
                    return i;
            return qsizetype(-1);
        };
        for (const QString &field : {u"DATUM_SIN"_s, u"IDPKPO"_s})
            if (const qsizetype at = indexOf(field), before = indexOf(u"TETOVIR_O"_s); before >= 0 && at > before)
                w.formFields.move(at, before);
        return w;
    }();
    flock::registerCentralPedigree(registry, goatCentralPedigree(), windows);
    flock::registerHoldingsInRegistration<pkpoIN>(registry);
}

} // namespace koze
