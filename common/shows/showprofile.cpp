/*
 * Finds the numbered group of a breed and names the roles a profile must fill before a given kind
 * of work. Both only read the profile and touch no table.
 */
#include "showprofile.h"

#include "common/roles/rolemap.h"

namespace common::shows {

const BreedGroup *ShowProfile::groupOf(const QString &breed) const
{
    // Only the argument is normalised, so " sim " finds a group entry "SIM", while an entry
    // written "sim" in the profile is never matched.
    const QString b = breed.trimmed().toUpper();
    // The first group that fits wins, by exact code or by prefix, so a prefix in an earlier group
    // takes a breed that a later group lists exactly. The pointer returned points into `groups`
    // and lasts only as long as that list stays unchanged.
    for (const BreedGroup &g : groups) {
        if (g.breeds.contains(b))
            return &g;
        for (const QString &p : g.prefixes)
            if (b.startsWith(p))
                return &g;
    }
    return nullptr;
}

QStringList missingRoles(const ShowProfile &p, ShowWork need)
{
    RoleCheck check;
#define HB_ROLE(member) HERDBOOK_ROLE(p, member)
    check.need({HB_ROLE(lines.table), HB_ROLE(lines.year), HB_ROLE(lines.mark), HB_ROLE(lines.owner),
             HB_ROLE(lines.identifier), HB_ROLE(animals.table), HB_ROLE(animals.identifier)});
    // The needs add up: NumberingByKind asks for the base roles, these, the numbering ones and the
    // kind's, while Scores asks for the base roles alone.
    const bool holdings = need == ShowWork::Holdings || need == ShowWork::TakeOver || need == ShowWork::Numbering
                          || need == ShowWork::NumberingByKind;
    if (holdings)
        check.need({HB_ROLE(lines.office), HB_ROLE(lines.holding), HB_ROLE(lines.holdingAddress), HB_ROLE(lines.holdingPlace),
                 HB_ROLE(animals.holding), HB_ROLE(holdings.table), HB_ROLE(holdings.owner), HB_ROLE(holdings.holding),
                 HB_ROLE(holdings.address), HB_ROLE(holdings.place)});
    if (need == ShowWork::TakeOver)
        check.need({HB_ROLE(lines.number), HB_ROLE(lines.place), HB_ROLE(lines.showDay), HB_ROLE(lines.birthDay),
                 HB_ROLE(lines.breed), HB_ROLE(animals.owner), HB_ROLE(animals.status), HB_ROLE(animals.cullingDay),
                 HB_ROLE(animals.birthDay), HB_ROLE(animals.breed), HB_ROLE(owners.table), HB_ROLE(owners.code),
                 HB_ROLE(owners.place), HB_ROLE(places.table), HB_ROLE(places.code), HB_ROLE(places.office),
                 HB_ROLE(culledStatus)});
    if (need == ShowWork::Numbering || need == ShowWork::NumberingByKind)
        check.need({HB_ROLE(lines.number), HB_ROLE(lines.breed), HB_ROLE(lines.birthDay), HB_ROLE(lines.showDay)});
    if (need == ShowWork::NumberingByKind)
        check.need({HB_ROLE(lines.kind), HB_ROLE(sequenceKind)});
#undef HB_ROLE
    return check.missing;
}

} // namespace common::shows
