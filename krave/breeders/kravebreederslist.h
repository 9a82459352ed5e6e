#pragma once
// Krave's breeders of quality breeding stock: the profile of the counts (HF,
// SIM and the B breeds; tied housing "VEZ...") and the filling of the list's
// work table "#tmp_qspisodg".

#include "common/breeders/breederslist.h"

#include <QtCore/QVariant>

namespace krave {

inline constexpr const char *kBreedersListTable = "#tmp_qspisodg";

const common::breeders::BreedersProfile &breedersProfile();
common::breeders::FillOutcome fillBreedersList(data::Session &session, qint32 reportDate, const QString &breed);
// The average yield under the list: the average of the owners' averages, its fraction dropped.
qint64 averageYield(const QVariant &average);

} // namespace krave
