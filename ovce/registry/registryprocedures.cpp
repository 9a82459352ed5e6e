// Ovce's sheep register declared to the flock family's engines: the register
// (BrowseOvce), the owner's flock (OvceVlasnika), the sheep forms (UpdateOvce,
// UpdateOvceV), the registry's sheep, the production records (BrowseOPROIZ,
// UpdateOPROIZ) and the owner changes (families/flock/registry/
// flockownerchangewindows.h): the sheep list one sheep is chosen from
// (PromenaVlasnika1, its ID tab stepping), its move to a new owner
// (MenjajVlasnika) and the move of a whole flock (PromenaVlasnika); and the
// tattoo and identifier changes (families/flock/registry/flockretagging.h): a
// new identifier shorter than twelve characters is refused before the
// question "PROMENA IDa", the log's repeat shows behind Ctrl+R, and the
// production, test days, lactations and pairings follow the ewe after the
// shared catalogue, the sheep's own row named 24.

#include "registryprocedures.h"

#include "sheepprofile.h"
#include "transfer.h"

#include "families/flock/registry/flockownerchangewindows.h"
#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/flockregister.h"
#include "families/flock/registry/flockretagging.h"
#include "families/flock/registry/productionrecords.h"
#include "families/flock/registry/registryanimals.h"
#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {


common::AnimalProfile makeIdProfile()
{
    common::AnimalProfile p =
        flock::sharedFlockIdProfile<Ovce, PJAG, SPARN, SPARS, KZAPO_NS, REMARK>(
            sheepProfile(), flock::NumberedBirthId::Follows);
    // The production, test days, lactations and pairings follow the ewe too.
    p.renamedColumns.insert(p.renamedColumns.end(), {{&OPROIZ::def(), OPROIZ::Field::ACS, 25},
                                                     {&KMLEKO::def(), KMLEKO::Field::ID, 26},
                                                     {&KPROIZ::def(), KPROIZ::Field::ID, 27},
                                                     {&UPARENO::def(), UPARENO::Field::IDG, 28}});
    p.ownRowStep = 24;
    return p;
}

const flock::FlockRetagging &sheepRetagging()
{
    static const flock::FlockRetagging retagging{
        .flock = &sheepProfile(),
        .log = flock::sharedFlockRetagLog<REMARK, Ovce, VLASNICI>(QKeySequence(Qt::CTRL | Qt::Key_R),
                                                                          sheepIdProfile),
        .choiceTitle = u"PROMENA TETOVIRA/ID BROJA OVCE - IZABERI OVCU"_s,
        .idQuestionCaption = u"PROMENA IDa"_s,
        .shortIdRefused = true,
        .tattooProgressShowsOwner = true};
    return retagging;
}

const flock::FlockOwnerChanges &ownerChanges()
{
    static const common::OwnerProfile owners = flock::flockOwnerProfile(sheepProfile(), u"Ovce"_s);
    static const flock::FlockOwnerChanges changes{
        .flock = &sheepProfile(),
        .owners = &owners,
        .newOwners = &AVLASNICI::def(),
        .choiceTitle = u"PROMENA VLASNIKA OVCE - IZABERI OVCU"_s,
        .choiceLocator = ui::LocatorKind::Incremental,
        .choiceIdLocator = ui::LocatorKind::Step,
        .flockTitle = u"PROMENA VLASNIKA OVCE (CELO STADO)"_s};
    return changes;
}

// A sheep's wool and milk records "PROIZVODNJA VUNE I MLEKA", by year and shearing date.
void registerProductionRecords(ui::ProcedureRegistry &registry)
{
    using PF = OPROIZ::Field;
    ui::CodeList<OPROIZ> c(u"BrowseOPROIZ"_s, u"PROIZVODNJA VUNE I MLEKA"_s, u"UpdateOPROIZ"_s);
    c.formTitle = u"Form OPROIZ"_s;
    ui::ListSortOrder &order = c.order(u"&1) TETOVIR"_s, OPROIZ::Key::PO_ACS);
    order.locatorField = PF::GODINA;   // typing a year moves to it within the sheep's rows
    c.field(OPROIZ::F::GODINA).titled(u"GODINA"_s).prompted(u"GODINA"_s).picture(u"@n04"_s).onTab(u"&1) General"_s);
    c.field(OPROIZ::F::DATUM).titled(u"DATUM STRIŽE"_s).prompted(u"DATUM STRIŽE"_s).picture(u"@d5B"_s, u"@d5"_s).as(ui::FieldKind::Date);
    c.field(OPROIZ::F::POSTRIGE).titled(u"POSTRIGE"_s).prompted(u"POSTRIGE"_s).picture(u"@n10.2"_s);
    c.field(OPROIZ::F::RUNSKE).titled(u"RUNSKE"_s).prompted(u"RUNSKE"_s).picture(u"@n10.2"_s);
    c.field(OPROIZ::F::SVEGA).titled(u"SVEGA"_s).prompted(u"SVEGA"_s).picture(u"@n10.2"_s);
    c.field(OPROIZ::F::OPRANE).titled(u"OPRANE"_s).prompted(u"OPRANE"_s).picture(u"@n10.2"_s);
    c.field(OPROIZ::F::FINOCA).titled(u"FINOCA"_s).prompted(u"FINOCA"_s).picture(u"@n-7"_s, u"@n-7B"_s);
    c.field(OPROIZ::F::DUZINA).titled(u"DUZINA"_s).prompted(u"DUZINA"_s).picture(u"@n-7"_s, u"@n-7B"_s);
    c.field(OPROIZ::F::DUZINA_LAK).titled(u"DUZINA LAKTACIJE"_s).prompted(u"DUZINA LAKTACIJE"_s).picture(u"@n-7"_s, u"@n-7B"_s);
    c.field(OPROIZ::F::MLEKA_KG).titled(u"MLEKA KG"_s).prompted(u"MLEKA KG"_s).picture(u"@n10.2"_s, u"@n10.2B"_s);
    c.field(OPROIZ::F::MM_PROC).titled(u"MM%"_s).prompted(u"MM %"_s).picture(u"@n10.2"_s, u"@n10.2B"_s);
    c.field(OPROIZ::F::PROT_PROC).titled(u"PROT. %"_s).prompted(u"PROTEINI %"_s).picture(u"@n10.2"_s, u"@n10.2B"_s);
    c.field(OPROIZ::F::PRIMEDBA).titled(u"PRIMEDBA"_s).prompted(u"PRIMEDBA"_s).picture(u"@s20"_s);
    flock::registerProductionRecords(registry, sheepProfile(), std::move(c), [](ui::ListDeclaration &d) {
        for (ui::ListColumn &col : d.columns) {
            if (col.field >= PF::POSTRIGE && col.field <= PF::DUZINA)
                col.group = u"VUNE"_s;
            else if (col.field >= PF::DUZINA_LAK && col.field <= PF::PROT_PROC)
                col.group = u"MLEKA"_s;
        }
    });
}

} // namespace

const common::AnimalProfile &sheepIdProfile()
{
    static const common::AnimalProfile profile = makeIdProfile();
    return profile;
}

void registerRegistryProcedures(ui::ProcedureRegistry &registry)
{
    const flock::FlockProfile &profile = sheepProfile();
    flock::registerFlockWindows(registry, profile);
    registerProductionRecords(registry);
    flock::registerRegistryAnimals(registry, profile);
    flock::registerFlockRetagging(registry, sheepRetagging());
    flock::registerFlockOwnerChanges(registry, ownerChanges());
    registerCulledProcedures(registry);
    registerTransferProcedures(registry);
}

} // namespace ovce
