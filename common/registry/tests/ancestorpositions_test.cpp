// Ancestor positions: the paths of each generation in order, their fields
// by position and suffix, and the sex by the last letter.

#include "common/registry/ancestorpositions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(AncestorPositions, GenerationsInOrderWithFieldsAndSex)
{
    EXPECT_EQ(common::ancestry::positions(1, 2), (QStringList{u"O"_s, u"M"_s, u"OO"_s, u"OM"_s, u"MO"_s, u"MM"_s}));
    const QStringList fourth = common::ancestry::positions(4, 4);
    ASSERT_EQ(fourth.size(), 16);
    EXPECT_EQ(fourth.first(), u"OOOO"_s);
    EXPECT_EQ(fourth[5], u"OMOM"_s);
    EXPECT_EQ(fourth.last(), u"MMMM"_s);
    EXPECT_EQ(common::ancestry::positions(2, 3).size(), 12);
    EXPECT_EQ(common::ancestry::fieldName(u"OM"_s, u"_ID"_s), u"OM_ID"_s);
    EXPECT_EQ(common::ancestry::fieldName(u"OMM"_s, u"_KLASA"_s), u"OMM_KLASA"_s);
    EXPECT_EQ(common::ancestry::fieldName(u"OO"_s), u"OO"_s);
    EXPECT_TRUE(common::ancestry::isFemale(u"OMM"_s));
    EXPECT_FALSE(common::ancestry::isFemale(u"MMO"_s));
}

TEST(AncestorPositions, DamFirstOrderAndTheRegistryPaths)
{
    using common::ancestry::LetterOrder;
    EXPECT_EQ(common::ancestry::positions(1, 3, LetterOrder::DamFirst),
              (QStringList{u"M"_s, u"O"_s, u"MM"_s, u"MO"_s, u"OM"_s, u"OO"_s, u"MMM"_s, u"MMO"_s, u"MOM"_s,
                           u"MOO"_s, u"OMM"_s, u"OMO"_s, u"OOM"_s, u"OOO"_s}));
    EXPECT_EQ(common::ancestry::path(u"MOO"_s), u"moo"_s);
    EXPECT_EQ(common::ancestry::pathFromParent(u"M"_s), u"."_s);
    EXPECT_EQ(common::ancestry::pathFromParent(u"OMO"_s), u"mo"_s);
    EXPECT_TRUE(common::ancestry::onDamSide(u"MOO"_s));
    EXPECT_FALSE(common::ancestry::onDamSide(u"OMM"_s));
}

} // namespace
