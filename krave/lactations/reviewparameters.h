#pragma once
// What the review of breeders of quality breeding stock is built for, as the
// dialog "PODACI ZA PREGLED" (UnosBrojaGrla) leaves it; the report date is the
// period's last day.

#include <QtCore/QString>

namespace krave {

struct BreedersReviewParameters
{
    int minimumAnimals = 0;   // the least number of animals a breeder must have
    QString breed;            // empty: every breed
    bool heifers = false;     // heifers of the young stock count too
};

BreedersReviewParameters breedersReviewParameters();
void setBreedersReviewParameters(const BreedersReviewParameters &parameters);

} // namespace krave
