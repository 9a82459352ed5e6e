#pragma once
// The kinship check of a planned pair: the male's own tattoo and his
// ancestors compared with the female's ancestors by the birth forms' warning
// table (families/flock/calvings/kinship.h). It answers "OK" or the last match's text
// followed by the male's tattoo, at most 30 characters; the caller decides
// what a finding means.

#include "platform/data/error.h"

#include <QtCore/QString>

namespace data {
class Session;
}

namespace flock {
struct KinshipPedigree;
}

namespace flock::matingplans {

struct MatingPlanProfile;

QString pairKinship(const QString &maleTattoo, const flock::KinshipPedigree &male, const flock::KinshipPedigree &female);

// The pedigree of the animal with identifier `id`, read from the animals
// table by the profile's ancestor fields (empty when there is none); its own
// tattoo in `tattoo`. A read that fails is left in `failed` (the pedigree
// empty, as if none).
flock::KinshipPedigree pedigreeOf(data::Session &session, const MatingPlanProfile &profile, const QString &id,
                                  QString *tattoo = nullptr, data::Result *failed = nullptr);

// pairKinship of the two animals as the table holds them now; a read that
// fails is left in `failed` (and the answer is no finding).
QString pairKinship(data::Session &session, const MatingPlanProfile &profile, const QString &maleId,
                    const QString &femaleId, data::Result *failed = nullptr);

} // namespace flock::matingplans
