#pragma once
// Goveda's animals as the registry engines of every program see them: the
// animal register GRLA with its role fields, the re-tag table REMARK and the
// central breed list RASE_GOVEDA.

#include "common/registry/animalprofile.h"

namespace goveda {

const common::AnimalProfile &animalProfile();

} // namespace goveda
