/*
 * Proves only that the dictionary header compiles; the test itself always passes.
 */
#include "formtest_dict/dictionary.h"
TEST(FormPlaceholder, Builds) { SUCCEED(); }
