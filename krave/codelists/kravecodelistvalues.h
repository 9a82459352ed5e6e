#pragma once
// The values the code-list windows keep for the procedures they start: the
// code-list pattern's one copy for the program (common/codelists).

#include "common/codelists/codelistvalues.h"

namespace krave {

using CodeListValues = common::CodeListValues;
using common::codeListValues;

} // namespace krave
