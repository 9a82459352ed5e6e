#pragma once
// Goveda's profile of the cattle programs' breeding reviews
// (families/cattle/breeding/breedingreviews.h): the cows due to calve (PredTelenje,
// IspisPredTelenje) and the service periods of pregnant and non-pregnant cows
// (SPSteone, SPNesteone, IspisSPsteone, IspisSPNesteone). No lactation test
// and no review of the cows due to dry off; the bull of a service period cut
// to 20 characters; the office named on the prints without its address.

#include "families/cattle/breeding/breedingreviews.h"

namespace ui { class ProcedureRegistry; }

namespace goveda {

cattle::breeding::BreedingReviews breedingReviews();

void registerBreedingReviews(ui::ProcedureRegistry &registry);

} // namespace goveda
