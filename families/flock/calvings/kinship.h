#pragma once
// The kinship check of a mating: the sire of a birth and his recorded
// ancestors compared with the dam's recorded ancestors, by tattoo, as one
// table of rows in data (kinshipRows). The birth forms show each match as a
// warning; a run over a period asks each, and the user may stop it. It reads
// nothing: the caller hands over the sire's tattoo and both pedigrees.
//
//     for (const flock::KinshipMatch &m : flock::kinshipMatches(flock::KinshipForm::Warning, tattoo, ram, ewe))
//         ui::MessageBox::warning(..., m.text + m.tattoo);

#include <QtCore/QList>
#include <QtCore/QString>

namespace flock {

// The pedigree tattoos of one animal: the path from it, O the sire and M the
// dam, read left to right (OM is the sire's dam).
struct KinshipPedigree
{
    QString o, m;                              // the parents
    QString oo, om, mo, mm;                    // the grandparents
    QString ooo, oom, omo, omm, moo, mom, mmo, mmm;   // the great-grandparents
};

// Where a compared tattoo is taken from.
enum class KinshipSide {
    Sire,                                      // the birth's sire tattoo
    RamO, RamM, RamOO, RamOM, RamMO, RamMM,    // the ram's ancestors
    EweO, EweM, EweOO, EweOM, EweMO, EweMM, EweOOO, EweOMO, EweMOO, EweMMO,   // the ewe's
};

enum class KinshipForm { Warning, Ask };

// One comparison: made when its guard is non-empty; a match when the ram's
// side equals the ewe's (trailing blanks ignored, case counts). The guard is
// the ram's side in every row.
struct KinshipRow
{
    KinshipSide ram;
    KinshipSide ewe;
    const char16_t *text;   // kept exactly, blanks included
};

// The rows of a form, in their order.
const QList<KinshipRow> &kinshipRows(KinshipForm form);

struct KinshipMatch
{
    QString text;     // the row's text
    QString tattoo;   // the ram's side, trailing blanks removed
};

QList<KinshipMatch> kinshipMatches(KinshipForm form, const QString &sireTattoo, const KinshipPedigree &ram,
                                   const KinshipPedigree &ewe);

} // namespace flock
