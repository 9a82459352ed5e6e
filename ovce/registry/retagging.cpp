// Ovce's declaration of the flock register's tattoo and identifier changes:
// a new identifier shorter than twelve characters is refused before the
// question "PROMENA IDa", the log's repeat shows behind Ctrl+R, and the
// production, test days, lactations and pairings follow the ewe after the
// shared catalogue, the sheep's own row named 24.

#include "registryprocedures.h"

#include "sheepprofile.h"

#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/flockretagging.h"
#include "ovce/dictionary/ovcetables.h"

using namespace Qt::StringLiterals;

namespace ovce {

namespace {

common::AnimalProfile makeIdProfile()
{
    common::AnimalProfile p =
        common::flock::sharedFlockIdProfile<Ovce, PJAG, SPARN, SPARS, KZAPO_NS, REMARK>(
            sheepProfile(), common::flock::NumberedBirthId::Follows);
    // The production, test days, lactations and pairings follow the ewe too.
    p.renamedColumns.insert(p.renamedColumns.end(), {{&OPROIZ::def(), OPROIZ::Field::ACS, 25},
                                                     {&KMLEKO::def(), KMLEKO::Field::ID, 26},
                                                     {&KPROIZ::def(), KPROIZ::Field::ID, 27},
                                                     {&UPARENO::def(), UPARENO::Field::IDG, 28}});
    p.ownRowStep = 24;
    return p;
}

const common::flock::FlockRetagging &sheepRetagging()
{
    static const common::flock::FlockRetagging retagging{
        .flock = &sheepProfile(),
        .log = common::flock::sharedFlockRetagLog<REMARK, Ovce, VLASNICI>(QKeySequence(Qt::CTRL | Qt::Key_R),
                                                                          sheepIdProfile),
        .choiceTitle = u"PROMENA TETOVIRA/ID BROJA OVCE - IZABERI OVCU"_s,
        .idQuestionCaption = u"PROMENA IDa"_s,
        .shortIdRefused = true};
    return retagging;
}

} // namespace

const common::AnimalProfile &sheepIdProfile()
{
    static const common::AnimalProfile profile = makeIdProfile();
    return profile;
}

void registerRetaggingProcedures(ui::ProcedureRegistry &registry)
{
    common::flock::registerFlockRetagging(registry, sheepRetagging());
}

} // namespace ovce
