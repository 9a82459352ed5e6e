#pragma once
// A sire's offspring by register year, for the use-in-breeding table of his
// pedigree sheet: every row of the litter register whose sire identifier is
// his is one young of the year it is registered under, counted by class and
// sex, by litter type, by use and sex, with its birth weight. The litters
// (mated and given birth) are the young less half the twins and a third of
// the triplets (3 single, 4 twin and 3 triplet young give 10 - 2 - 1 = 7;
// any other type is not reduced), computed exactly and rounded to whole
// litters with halves up, so that a lone twin is one litter. Read only: the
// years are gathered in memory.
//
//     const QList<flock::OffspringYear> years = flock::offspringYears(session, profile, ramId);

#include "families/flock/certificates/ancestorblock.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace data {
class Session;
struct TableDef;
} // namespace data

namespace flock {

struct OffspringProfile
{
    const data::TableDef *litters = nullptr;
    QString sireId, year, klass, sex, type, use, weight;
    QString male;                       // the sex of a male young, exactly
    QStringList classes;                // the classes I, II, III, exactly
    // A young of another class counts in the first class while its use is
    // empty or exactly one of these.
    QStringList firstClassUses;
    QString single, twins, triplets;    // the litter types counted apart; any other is the fourth column
    QString breeding, slaughtered, died; // uses by their first letter in capitals; any other is breeding
};

struct OffspringYear
{
    int year = 0;
    int litters = 0;                    // mated and lambed
    int male[3] = {0, 0, 0};
    int female[3] = {0, 0, 0};
    int young = 0;
    int byType[4] = {0, 0, 0, 0};       // single, twins, triplets, others
    double averageWeight = 0;
    int breeding[2] = {0, 0};           // male, female
    int slaughtered[2] = {0, 0};
    int died[2] = {0, 0};
};

// The sire's years in year order; none for an empty identifier, and none,
// with the engine's answer in `failed`, when his young could not be read to
// their end (a part of them would print as his whole use in breeding).
QList<OffspringYear> offspringYears(data::Session &session, const OffspringProfile &profile, const QString &sireId,
                                    data::Result *failed = nullptr);

} // namespace flock
