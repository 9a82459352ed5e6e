// A table's fields and keys found by name (`fieldIndex`, `keyIndex`) from its
// hashed names: the same answers as reading the table's names in order, for
// every table of a dictionary, in any case and under the table's prefix; a
// copy of a table given other fields, and a table made again in the same
// place with other names, find their own names; threads looking up a table's
// names for the first time at once all get them right.

#include "testdict_dict/dictionary.h"
#include "testdict_dict/tables/ANIMALS.h"
#include "testdict_dict/tables/OWNERS.h"

#include "platform/data/tabledef.h"

#include <QtCore/QByteArray>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// The first position whose name qstricmp takes for `name`, as a scan finds it.
template<class Item>
int scanned(const Item *items, int count, const char *name, const char *Item::*member)
{
    for (int i = 0; i < count; ++i)
        if (qstricmp(items[i].*member, name) == 0)
            return i;
    return -1;
}

TEST(TableNames, EveryFieldAndKeyOfADictionaryIsFoundWhereAScanFindsIt)
{
    const data::Dictionary &dict = testdict::dictionary();
    int looked = 0;
    for (int t = 0; t < dict.tableCount; ++t) {
        const data::TableDef &table = *dict.tables[t];
        SCOPED_TRACE(table.label);
        for (int i = 0; i < table.fieldCount; ++i) {
            const char *name = table.fields[i].name;
            const int expected = scanned(table.fields, table.fieldCount, name, &data::FieldDef::name);
            const QByteArray lower = QByteArray(name).toLower();
            const QByteArray prefixed = QByteArray(table.prefix) + ':' + name;
            EXPECT_EQ(table.fieldIndex(name), expected) << name;
            EXPECT_EQ(table.fieldIndex(lower.constData()), expected) << lower.constData();
            EXPECT_EQ(table.fieldIndex(prefixed.constData()), expected) << prefixed.constData();
            ++looked;
        }
        for (int k = 0; k < table.keyCount; ++k) {
            const data::KeyDef &key = table.keys[k];
            EXPECT_EQ(table.keyIndex(key.label), scanned(table.keys, table.keyCount, key.label, &data::KeyDef::label))
                << key.label;
            EXPECT_EQ(table.keyIndex(key.name), scanned(table.keys, table.keyCount, key.name, &data::KeyDef::name))
                << key.name;
            EXPECT_EQ(table.keyIndex(QByteArray(key.label).toUpper().constData()), k) << key.label;
        }
    }
    EXPECT_GT(looked, 40);
}

TEST(TableNames, NamesATableLacksAreNotFound)
{
    const data::TableDef &a = testdict::ANIMALS::def();
    const struct
    {
        const char *name;
        int field, key;
    } cases[] = {
        {"", -1, -1},
        {"IDG_", -1, -1},
        {"ID", -1, -1},
        {"ANI:", -1, -1},
        {"SIFRA", -1, -1},            // another table's field
        {"Po_Sifri", -1, -1},         // another table's key
        {"OWN:IDG", testdict::ANIMALS::Field::IDG, -1},   // the name is what follows any prefix
        {"ANI:Po_IDG", -1, testdict::ANIMALS::Key::Po_IDG},
        {"XYZ:po_idg", -1, testdict::ANIMALS::Key::Po_IDG},
        {"Č", -1, -1},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(a.fieldIndex(c.name), c.field) << c.name;
        EXPECT_EQ(a.keyIndex(c.name), c.key) << c.name;
    }
}

TEST(TableNames, ACopyWithOtherFieldsAndATableMadeAgainInOnePlaceFindTheirOwnNames)
{
    const data::TableDef &animals = testdict::ANIMALS::def();
    const data::TableDef &owners = testdict::OWNERS::def();
    ASSERT_GE(animals.fieldIndex("TEZINA"), 0);   // the original's names made first
    data::TableDef copy = animals;
    copy.fields = owners.fields;
    copy.fieldCount = owners.fieldCount;
    copy.keys = owners.keys;
    copy.keyCount = owners.keyCount;
    EXPECT_EQ(copy.fieldIndex("TEZINA"), -1);
    EXPECT_EQ(copy.fieldIndex("NAPOMENA"), testdict::OWNERS::Field::NAPOMENA);
    EXPECT_EQ(copy.keyIndex("Po_Imenu"), testdict::OWNERS::Key::Po_Imenu);
    // Given other fields after its first look-up, the same copy follows them.
    copy.fields = animals.fields;
    copy.fieldCount = animals.fieldCount;
    EXPECT_EQ(copy.fieldIndex("TEZINA"), testdict::ANIMALS::Field::TEZINA);
    EXPECT_EQ(animals.fieldIndex("NAPOMENA"), -1);

    // One array of fields filled twice with other names, a table over it each time.
    data::FieldDef fields[2] = {};
    const auto tableOver = [&fields](const char *first, const char *second) {
        fields[0].name = first;
        fields[1].name = second;
        data::TableDef t{};
        t.label = "MADE";
        t.fields = fields;
        t.fieldCount = 2;
        return t;
    };
    const data::TableDef once = tableOver("ALFA", "BETA");
    EXPECT_EQ(once.fieldIndex("beta"), 1);
    const data::TableDef again = tableOver("GAMA", "ALFA");
    EXPECT_EQ(again.fieldIndex("alfa"), 1);
    EXPECT_EQ(again.fieldIndex("BETA"), -1);
}

TEST(TableNames, ThreadsLookingUpATablesNamesFirstAtOnceAllFindThem)
{
    // A copy made here has no names yet: every thread asks for them at once.
    const data::TableDef &animals = testdict::ANIMALS::def();
    const data::TableDef copy = animals;
    std::atomic<int> ready{0}, wrong{0};
    std::vector<std::thread> threads;
    for (int n = 0; n < 8; ++n)
        threads.emplace_back([&] {
            ++ready;
            while (ready.load() < 8) {
            }
            for (int round = 0; round < 200; ++round)
                for (int i = 0; i < copy.fieldCount; ++i)
                    if (copy.fieldIndex(copy.fields[i].name)
                        != scanned(copy.fields, copy.fieldCount, copy.fields[i].name, &data::FieldDef::name))
                        ++wrong;
        });
    for (std::thread &t : threads)
        t.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
