#pragma once
// What the show tests share: test failures show texts as texts.

#include "platform/core/tests/qtprint.h"
