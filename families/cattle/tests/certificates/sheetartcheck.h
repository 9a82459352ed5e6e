#pragma once
// The check of the blank forms the cattle certificates and record sheets are
// printed over: common/certificates/tests/formartcheck.h, under the cattle
// tests' namespace.

#include "common/certificates/tests/formartcheck.h"

namespace cattletest {
using namespace certtest;
} // namespace cattletest
