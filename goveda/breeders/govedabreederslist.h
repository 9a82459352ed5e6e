#pragma once
// The breeders list of Goveda: per owner and breed (or per owner, for one
// breed or "SVE") the active animals of the active owners, counted into the
// work table "#tmp_qspisodg" by common/breeders.

#include "common/breeders/breederslist.h"

#include <QtCore/QString>

namespace data { class Session; }

namespace goveda {

inline constexpr const char *kBreedersListTable = "#tmp_qspisodg";

const common::breeders::BreedersProfile &breedersProfile();

// Names the work table on the session and fills it anew.
common::breeders::FillOutcome fillBreedersList(data::Session &session, qint32 reportDate, const QString &breed);

// The least number of animals the list shows, as "PODACI ZA PREGLED" left it.
int breedersMinimum();
void setBreedersMinimum(int minimum);

} // namespace goveda
