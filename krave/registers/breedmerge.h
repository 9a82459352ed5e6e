#pragma once
// Folds the red Holstein-Friesians ("RHF") into the Holstein-Friesian code
// "HF": the animals keep their former code in the breed note, then the
// animals, the closed lactations and the event rows take "HF". The four
// statements run in one transaction: a failure leaves every table as it was
// and names its step ("#1 " to "#4 ").

#include "platform/data/error.h"

#include <functional>

namespace data { class Session; }

namespace krave {

data::Result mergeRedHolsteins(data::Session &session, const std::function<void(int done)> &step = {});

} // namespace krave
