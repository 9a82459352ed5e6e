#pragma once
// Krave's animals as the registry engines of every program see them: the
// animal register GRLA with its role fields, the re-tag table REMARK and the
// central breed list RASE_GOVEDA.

#include "common/registry/animalprofile.h"

namespace krave {

const common::AnimalProfile &cowProfile();

} // namespace krave
