#pragma once
// The birth rows' roles in the small ruminants' register layout, which every
// program of the flock keeps with its field names (the animals' ACS, SILJEZE,
// JAG_DATUM; the births' RECNO, IDM, DATUM, TIP, ACS; the plans' ID, GODINA,
// KVARTAL, ODDANA, DODANA, ID_OVCE): the layout gives the tables' labels both
// flock programs keep (a program may name others) and their columns.
//
//     const flock::FlockBirthTables t = flock::flockLayoutBirthTables({});

#include "flockbirthsave.h"
#include "flockbirthwords.h"

namespace flock {

// The program's tables (dictionary labels); the young: the animals' second
// buffer. Both flock programs keep the labels given here.
struct FlockLayoutTables
{
    QString animals = QStringLiteral("Ovce");
    QString births = QStringLiteral("PJAG");
    QString femalePlans = QStringLiteral("SPARS");
    QString malePlans = QStringLiteral("SPARN");
    QString young = QStringLiteral("OvceAlias");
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

} // namespace flock
