#pragma once
// The birth rows' roles in the small ruminants' register layout, which every
// program of the flock keeps with its field names (the animals' ACS, SILJEZE,
// JAG_DATUM; the births' RECNO, IDM, DATUM, TIP, ACS; the plans' ID, GODINA,
// KVARTAL, ODDANA, DODANA, ID_OVCE): the program names its tables, the
// layout gives their columns.
//
//     const common::FlockBirthTables t = common::flockLayoutBirthTables(
//         {.animals = u"Ovce"_s, .births = u"PJAG"_s, .femalePlans = u"SPARS"_s, .malePlans = u"SPARN"_s,
//          .young = u"OvceAlias"_s});

#include "flockbirthsave.h"
#include "flockbirthwords.h"

namespace common {

// The program's tables (dictionary labels); the young: the animals' second buffer.
struct FlockLayoutTables
{
    QString animals = {};
    QString births = {};
    QString femalePlans = {};
    QString malePlans = {};
    QString young = {};
};

FlockBirthTables flockLayoutBirthTables(const FlockLayoutTables &tables);

// The births' rules both flock programs keep: the register year from
// October, the litter types J, B, T and 4 with their service days, the two
// forms' proposals, the checks' limits and the checks' texts that read the
// same in both. The program sets its parents' rules and its other texts.
FlockBirthProfile flockLayoutBirthProfile();
// The birth windows' words that read the same in both flock programs (the
// dam's form's title, the register form's prompts, the yearling's and the
// kinship check's messages); the program sets the rest.
FlockBirthWords flockLayoutBirthWords();

} // namespace common
