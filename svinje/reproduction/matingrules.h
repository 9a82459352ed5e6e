#pragma once
// The rules of a mating as the mating forms apply them: the kinship lines
// between the boar's and the sow's pedigrees, the gilt's age limits and the
// weaning of the sow's last litter. They read the session's pigs and
// litters and write nothing.

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace data { class Result; class Session; }

namespace svinje {

struct MatingPigs
{
    QString sowOwner, sow;      // the sow by her owner and tattoo
    QString boarBreeder, boar;  // the boar by his breeder and tattoo
};

// One line of the kinship check: the ancestor of the boar at `boarSide`
// (empty: the boar himself) is the ancestor of the sow at `sowSide` when
// both tattoo and breeder agree. Positions are paths of O (sire) and M (dam)
// read from the animal outwards ("MO" the dam's sire).
struct KinshipLine
{
    const char *boarSide;
    const char *sowSide;
    const char *text;
};
const QList<KinshipLine> &kinshipLines();
inline const QString kKinshipCaption = QStringLiteral("PROVERA SRODSTVA");

// The texts of the lines that hold, in order, each followed by the tattoo
// on the boar's side; the boar without a pig row gives only the lines of
// the boar himself, a sow without one none.
QStringList kinshipMessages(data::Session &session, const MatingPigs &pigs);

// The warnings of a mating on `day`: a gilt younger than `youngLimit` days;
// for a new mating also a gilt (no litter) older than 300 days or a sow whose
// last litter is not weaned before the mating day. A sow without a pig row
// gets none; one without a birth date no age warning.
QStringList ageAndWeaningWarnings(data::Session &session, const MatingPigs &pigs, qint32 day, int youngLimit,
                                  bool newMating);

// The mating-cycle values of a mating, as the mating registers and lists
// print them: "K" for a sow (a litter before the mating, or the litter that
// follows it of a parity above 1), "N" for a gilt; the mating's place among
// the sow's first five services since her last litter (before the next one,
// or up to `periodEnd` when none follows, this mating itself always; a sow
// without an earlier litter counts from her first mating), 1 when it is not
// among them; and the kind
// of service, the mating's own or "VO" when the boar's breeder is not the
// sow's owner, else "PP". A read that fails sets `read` (when given) to why;
// the values are then no count of anything.
struct MatingCycle
{
    QString mark;
    int place = 1;
    QString kind;
};
MatingCycle matingCycle(data::Session &session, const MatingPigs &pigs, qint32 day, const QString &kind,
                        qint32 periodEnd, data::Result *read = nullptr);

} // namespace svinje
