// Ancestor positions: the paths of each generation in order, their fields
// by position and suffix, and the sex by the last letter.

#include "common/registry/ancestorpositions.h"

#include <gtest/gtest.h>

#include <QtCore/QMap>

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

// The keys of four generations over a small registry: each position of the
// first three read once in order, a key of 0 never read, and a position with
// key 0 or without its row giving 0 to all beyond it.
TEST(AncestorPositions, AncestorKeysOverARegistryWithGaps)
{
    // key -> (sire, dam); 30 names a sire 0 and a dam 31 without a row.
    const QMap<qint64, common::ancestry::ParentKeys> rows = {
        {10, {20, 30}}, {11, {0, 12}}, {20, {40, 41}}, {30, {0, 31}}, {12, {50, 51}}, {40, {60, 61}}};
    QList<qint64> read;
    auto parentsOf = [&](qint64 key) -> std::optional<common::ancestry::ParentKeys> {
        read << key;
        if (!rows.contains(key))
            return std::nullopt;
        return rows.value(key);
    };
    const QHash<QString, qint64> keys = common::ancestry::ancestorKeys(10, 11, 4, parentsOf);
    EXPECT_EQ(keys.size(), 30);
    EXPECT_EQ(read, (QList<qint64>{10, 11, 20, 30, 12, 40, 41, 31, 50, 51}));
    EXPECT_EQ(keys.value(u"O"_s), 10);
    EXPECT_EQ(keys.value(u"MM"_s), 12);
    EXPECT_EQ(keys.value(u"OOO"_s), 40);
    EXPECT_EQ(keys.value(u"OOOO"_s), 60);
    EXPECT_EQ(keys.value(u"OOOM"_s), 61);
    EXPECT_EQ(keys.value(u"OMM"_s), 31);
    EXPECT_EQ(keys.value(u"OMMO"_s), 0);   // 31 has no row
    EXPECT_EQ(keys.value(u"MO"_s), 0);
    EXPECT_EQ(keys.value(u"MOOO"_s), 0);   // beyond a key of 0
    EXPECT_EQ(keys.value(u"MMMO"_s), 0);   // 51 has no row
    EXPECT_TRUE(common::ancestry::ancestorKeys(1, 2, 0, parentsOf).isEmpty());
}

} // namespace
