#include "platform/core/numerals.h"
#include "qtprint.h"

#include <gtest/gtest.h>

using namespace core;

// The noun after each number, as a Serbian reader expects it: the last two
// digits decide, and eleven to fourteen take the plural of many.
TEST(CountNoun, TakesTheFormTheNumberAsks)
{
    const struct { qint64 number; const char *characters, *decimals; } cases[] = {
        {0, "znakova", "decimala"},   {1, "znak", "decimala"},      {2, "znaka", "decimale"},
        {4, "znaka", "decimale"},     {5, "znakova", "decimala"},   {11, "znakova", "decimala"},
        {12, "znakova", "decimala"},  {14, "znakova", "decimala"},  {21, "znak", "decimala"},
        {22, "znaka", "decimale"},    {25, "znakova", "decimala"},  {101, "znak", "decimala"},
        {111, "znakova", "decimala"}, {-3, "znaka", "decimale"},    {-11, "znakova", "decimala"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(charactersNoun(c.number), QString::fromUtf8(c.characters)) << c.number;
        EXPECT_EQ(decimalsNoun(c.number), QString::fromUtf8(c.decimals)) << c.number;
    }
}
