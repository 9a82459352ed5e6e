// Koze's declaration of the flock register's tattoo and identifier changes:
// a new identifier shorter than twelve characters only beeps after the
// question "PROMENA TETOVIRA", the log's repeat shows behind Ctrl+O and the
// log has its print; the catalogue names the goat's own row too.

#include "retagging.h"

#include "goatprofile.h"

#include "families/flock/registry/flockprofile.h"
#include "families/flock/registry/flockretagging.h"
#include "koze/dictionary/kozetables.h"

using namespace Qt::StringLiterals;

namespace koze {

namespace {

common::AnimalProfile makeIdProfile()
{
    // A kid's own identifier moves only in a register not yet numbered.
    common::AnimalProfile p =
        flock::sharedFlockIdProfile<Ovce, PJAG, SPARN, SPARS, KZAPO_NS, REMARK>(
            goatProfile(), flock::NumberedBirthId::Kept);
    // The catalogue names every reference and the goat's own row, each with its
    // number: a new identifier another goat holds fails at the goat's own row.
    p.shortIdentifier = -1;
    p.catalogueHoldsIdentifier = true;
    p.renamedColumns.insert(p.renamedColumns.end(),
                            {{&KPROIZ::def(), KPROIZ::Field::ID, 23},
                             {&KMLEKO::def(), KMLEKO::Field::ID, 24},
                             // A pending sample of the goat follows it too.
                             {&UPARENO::def(), UPARENO::Field::IDG, 25},
                             // So do her yearly production rows, which the register's
                             // relation holds to her identifier.
                             {&OPROIZ::def(), OPROIZ::Field::ACS, 26}});
    // The goat's own row last; a repeat leaves it (it carries the new identifier).
    common::AnimalProfile::RenamedColumn own{&Ovce::def(), Ovce::Field::ACS, 24};
    own.repeated = false;
    p.renamedColumns.push_back(own);
    return p;
}

} // namespace

const common::AnimalProfile &goatIdProfile()
{
    static const common::AnimalProfile profile = makeIdProfile();
    return profile;
}

static flock::FlockRetagLog goatRetagLog()
{
    flock::FlockRetagLog log =
        flock::sharedFlockRetagLog<REMARK, Ovce, VLASNICI>(QKeySequence(Qt::CTRL | Qt::Key_O), goatIdProfile);
    // The goats' print gives its period and days with a two-digit year.
    log.printDatePicture = u"@d5"_s;
    // Its list orders by a clicked column header too; its PDF is titled after the print.
    log.headerSorting = true;
    log.printDocument = {.title = u"IspisRemarkiraniGrla"_s, .subject = u"IspisRemarkiraniGrla"_s};
    return log;
}

const flock::FlockRetagging &goatRetagging()
{
    static const flock::FlockRetagging retagging{
        .flock = &goatProfile(),
        .log = goatRetagLog(),
        .choiceTitle = u"PROMENA TETOVIRA/ID BROJA KOZE - IZABERI KOZU"_s,
        .idQuestionCaption = u"PROMENA TETOVIRA"_s,
        .shortIdRefused = false,
        .logPrint = true,
        .tattooProgressShowsOwner = true};
    return retagging;
}

void registerRetaggingProcedures(ui::ProcedureRegistry &registry)
{
    flock::registerFlockRetagging(registry, goatRetagging());
}

} // namespace koze
