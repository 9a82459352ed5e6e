#pragma once
// QStrings printed as text in the request tests' failure messages.

#include "tools/testmain/qstringprinter.h"
