#pragma once
// The transfer code of a take-over: the same for every program.

#include "common/registry/transfercode.h"

namespace krave::reviews {

using common::issuedCode;
using common::issuedCodeChecks;
using common::issuingOrganisation;
using common::transferCodeOf;

} // namespace krave::reviews
