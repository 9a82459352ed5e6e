#pragma once
// The pedigree engines as the small ruminants' registers declare them: a
// register that keeps the shared layout (the animals' ACS, TETOVIR,
// SH_VLASNIKA, the ancestors' positions with their _ID, _HB, _DATUM, ...
// fields, the births' IDO, IDM, REGVLASNIK, MANA, the central pedigree row's
// ID, TETOVIR, ID_O, ...) gets its pedigree linking, its registry walk, its
// central pedigree table and their windows from here, its own tables handed
// in. What a program words or decides apart (whether the linking asks first,
// what the central row's weight is sent from, the list's title) it says.

#include "families/flock/registry/centralpedigree.h"
#include "families/flock/registry/centralpedigreewindows.h"
#include "common/registry/pedigreelink.h"
#include "common/registry/registrywalk.h"

#include "platform/data/session.h"
#include "platform/data/statement.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QString>

namespace ui {
class ProcedureRegistry;
}

namespace flock {

// The linking over `animals` and its birth register `births`: the parents
// from the birth row, by tattoo within the owner and by identifier, the dams
// of the births by tattoo, breed and an age of 440 days, the statements'
// marks ("# IDO ", "# E2 " ... "# E96 "; "# J1 " ... "# MMM ").
common::PedigreeLinkDeclaration sharedFlockPedigreeLinks(const data::TableDef &animals, const data::TableDef &births);

// The linking over Animals and Births, declared once for the program.
template<class Animals, class Births>
const common::PedigreeLinkDeclaration &flockPedigreeLinks()
{
    static const common::PedigreeLinkDeclaration declaration = sharedFlockPedigreeLinks(Animals::def(), Births::def());
    return declaration;
}

struct FlockLinkProcedures
{
    // PoveziPoreklo and PoveziPorekloKorekcija ask "Povezivanje podataka o
    // poreklu?" first; else they start at once.
    bool askBeforeLinking = true;
    // UpisIDaRoditelja, the parents' identifiers by tattoo, is registered too.
    bool parentIds = false;
    // The icon of UpisIDBrojevaUPoreklo's question.
    ui::MessageIcon idsQuestionIcon = ui::MessageIcon::Exclamation;
};
// PoveziPoreklo (filling), PoveziPorekloKorekcija (overwriting),
// UpisIDBrojevaUPoreklo and, where asked, UpisIDaRoditelja.
void registerFlockPedigreeLinks(ui::ProcedureRegistry &registry, const common::PedigreeLinkDeclaration &(*links)(),
                                const FlockLinkProcedures &procedures);

// The walk over the registry `Registry`, filling the buffer of `Animals`,
// an ancestor's own record read through `Alias` (an alias of `Animals`):
// three generations, tattoos of 15, identifiers of 20 and older herd-book
// numbers of 13 characters; class, weight, pedigree number, fertility and
// wool for every position, the milk yield for the females, the fat for the dam.
template<class Registry, class Animals, class Alias>
common::RegistryAncestry sharedFlockRegistryAncestry()
{
    using GF = typename Registry::Field;
    using SF = typename Animals::Field;
    using AF = typename Alias::Field;
    common::RegistryAncestry a;
    a.registry = &Registry::def();
    a.registryKey = Registry::Key::PO_GRLO;
    a.animal = GF::GRLO;
    a.dam = GF::MAJKA;
    a.sire = GF::OTAC;
    a.tattoo = GF::TETOVIR;
    a.earTag = GF::USNAMARKICA;
    a.herdBook = GF::GME_HB;
    a.oldHerdBook = GF::GME_HB_STARI;
    a.registerNumber = GF::GME_RB;
    a.birth = GF::DATUMRODJENJA;
    a.animals = &Animals::def();
    a.ownKey = SF::KLJUC;
    a.damId = SF::M_ID;
    a.sireId = SF::O_ID;
    a.damTattoo = SF::TETOVIR_M;
    a.sireTattoo = SF::TETOVIR_O;
    a.idSuffix = QStringLiteral("_ID");
    a.herdBookSuffix = QStringLiteral("_HB");
    a.birthSuffix = QStringLiteral("_DATUM");
    a.tattooWidth = 15;
    a.idWidth = 20;
    a.oldHerdBookWidth = 13;
    a.ownRecords = &Alias::def();
    a.ownRecordKey = Alias::Key::PO_ACS;
    a.ownRecordId = AF::ACS;
    a.details = {{QStringLiteral("_KLASA"), AF::KLASA},
                 {QStringLiteral("_MASA"), AF::MASA},
                 {QStringLiteral("_PEDBR"), AF::BROJPEDIGREA},
                 {QStringLiteral("_PLODNOST"), AF::PLODN},
                 {QStringLiteral("_VUNA"), AF::VUNA},
                 {QStringLiteral("_MLECNOST"), AF::MLECNOST, common::AncestorDetailFor::FemalePositions},
                 {QStringLiteral("_MMAST"), AF::MMAST, common::AncestorDetailFor::DamOnly}};
    a.generations = 3;
    return a;
}

// The walk above, declared once for the program.
template<class Registry, class Animals, class Alias>
const common::RegistryAncestry &flockRegistryAncestry()
{
    static const common::RegistryAncestry ancestry = sharedFlockRegistryAncestry<Registry, Animals, Alias>();
    return ancestry;
}

// PreuzmiPorekloIzGOO (from the animal's own registry key) and
// PreuzmiPorekloIzGOOPoMarkici (from its parents' ear tags): the animal in
// the caller's buffer of the walk's animal table, on the caller's session,
// in the window "POVEZIVANJE POREKLA...".
void registerFlockRegistryFills(ui::ProcedureRegistry &registry, const common::RegistryAncestry &(*ancestry)());

// The central pedigree row `central` of the register `animals` and its
// `owners`: the send of the animals with known parents of owners with a
// holding, the take-overs' columns, logs and texts; an animal filled on
// another workstation while a take-over runs is left. The central weight is
// sent from the animal's column `weightFrom` (empty: 0).
flock::CentralPedigreeDeclaration sharedFlockCentralPedigree(const data::TableDef &central, const data::TableDef &animals,
                                                      const data::TableDef &owners, const QString &weightFrom);

// The central table's list `SveOvcePoreklo` titled `listTitle`, its form
// `VidiPOREKLO_O` and the take-overs `PreuzimanjeID_O` and `PreuzimanjeOst_O`
// over `Central`, with the sending organisation's name from `Organisations`
// and the holder's from `Holdings`; the organisation the session's setting
// IDOOO, the logs in the data root.
flock::CentralPedigreeWindows flockCentralWindowTexts(const QString &listTitle);
// The tabs' locators are `locator`.
template<class Central, class Organisations, class Holdings>
flock::CentralPedigreeWindows sharedFlockCentralWindows(const QString &listTitle,
                                                 ui::LocatorKind locator = ui::LocatorKind::Contains)
{
    flock::CentralPedigreeWindows w = flockCentralWindowTexts(listTitle);
    w.columns = [locator](ui::ListDeclaration &l) {
        using PF = typename Central::Field;
        const int organisation =
            l.join(Organisations::def(), data::View::Join::LeftOuter, {{PF::IDOOO, Organisations::Field::IDOOO}});
        const int holder = l.join(Holdings::def(), data::View::Join::LeftOuter, {{PF::IDPKPO, Holdings::Field::IDPKPO}});
        l.column(QStringLiteral("ID"), PF::ID, QStringLiteral("@s20"));
        l.column(QStringLiteral("TETOVIR"), PF::TETOVIR, QStringLiteral("@s19"));
        l.column(QStringLiteral("HB"), PF::HB, QStringLiteral("@s19"));
        l.column(QStringLiteral("DATUM"), PF::DATUM, QStringLiteral("@D5"));
        l.column(QStringLiteral("DATUM IZL"), PF::DATUM_IZL, QStringLiteral("@D5B"));
        l.column(QStringLiteral("POL"), PF::POL, QStringLiteral("@s1")).alignment = Qt::AlignHCenter;
        l.column(QStringLiteral("OTAC"), PF::ID_O, QStringLiteral("@s20"));
        l.column(QStringLiteral("MAJKA"), PF::ID_M, QStringLiteral("@s20"));
        l.column(QStringLiteral("NAZIV OOO"), Organisations::Field::NAZIV, QStringLiteral("@s80"), organisation).width = 30;
        l.column(QStringLiteral("Azurirano"), PF::DATUM_SIN, QStringLiteral("@d5")).alignment = Qt::AlignRight;
        l.column(QStringLiteral("VLASNIK"), Holdings::Field::IME, QStringLiteral("@s80"), holder).width = 30;
        l.order(QStringLiteral("&1) ID"), Central::Key::PO_ID, locator);
        l.order(QStringLiteral("&2) TETOVIR"), Central::Key::PO_GOM, locator);
    };
    w.formNames = [](data::Session &session) {
        const Central &row = session.record<Central>();
        QStringList names;
        const std::pair<QString, QVariant> lookups[] = {
            {QStringLiteral("SELECT IME FROM {%1} WHERE IDPKPO = :k").arg(QLatin1String(Holdings::def().label)), row.IDPKPO},
            {QStringLiteral("SELECT NAZIV FROM {%1} WHERE IDOOO = :k").arg(QLatin1String(Organisations::def().label)),
             row.IDOOO}};
        for (const auto &[sql, key] : lookups) {
            data::Statement read(session, sql);
            read.bind(QStringLiteral("k"), key);
            names << (read.exec() && read.next() ? read.value(0).toString().trimmed() : QString());
        }
        return names;
    };
    return w;
}

} // namespace flock
