#pragma once
// The text export of Ovce's lambing register of one breed for the working
// period (families/flock/calvingregister/flockregister.h, whose view, prints
// and layouts the register's windows use over Ovce's records).

#include "families/flock/calvingregister/flockregister.h"

namespace ovce {

// The breed's rows of the period in the register (no "X" remark), the
// numbered ones only when asked.
using RegisterSelection = common::FlockRegisterSelection;

// Writes the selection's lines to `path` (replaced): fifteen fields separated
// by ";", code page 1250, CR LF, no header. A ";", CR or LF inside a value is
// written as a blank. `progress(percent)` false stops (the lines written stay,
// `cancelled` says so).
data::Result writeRegisterText(data::Session &session, const RegisterSelection &selection, const QString &path,
                               const std::function<bool(int percent)> &progress = {}, bool *cancelled = nullptr);

} // namespace ovce
