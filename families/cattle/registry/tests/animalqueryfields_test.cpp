// The animal register's query fields: a program's own fields stand right
// after the shared field they name, in the order given, with their pictures;
// the shared ones keep their order around them.

#include "families/cattle/registry/animalqueryfields.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

QStringList fieldNames(const QList<ui::QueryField> &fields)
{
    QStringList out;
    // Every field is compared in capitals; the names inside.
    for (const ui::QueryField &f : fields) {
        EXPECT_TRUE(f.field.startsWith(u"UPPER("_s) && f.field.endsWith(u')')) << f.field.toStdString();
        out << f.field.mid(6, f.field.size() - 7);
    }
    return out;
}

TEST(AnimalQueryFieldsTest, OwnFieldsFollowTheFieldTheyNameInTheirOrder)
{
    const QList<ui::QueryField> shared = cattle::animalQueryFields({});
    ASSERT_EQ(shared.size(), 34);
    EXPECT_EQ(shared.first().field, u"UPPER(GRL:IDG)"_s);
    EXPECT_EQ(shared.last().field, u"UPPER(GRL:HID)"_s);

    const QList<ui::QueryField> fields = cattle::animalQueryFields({
        {"GRL:IDM", {{"TETOVIR Majke", "GRL:TM", "@s13"}}},
        {"GRL:DEOGME", {{"BOKS", "GRL:SIFRABOKSA", "@s5"}, {"POL", "GRL:POL", "@s1"}}},
    });
    ASSERT_EQ(fields.size(), 37);
    const QStringList names = fieldNames(fields);
    const qsizetype dam = names.indexOf(u"GRL:IDM"_s);
    EXPECT_EQ(names.at(dam + 1), u"GRL:TM"_s);
    EXPECT_EQ(fields.at(dam + 1).title, u"TETOVIR Majke"_s);
    EXPECT_EQ(fields.at(dam + 1).picture, u"@s13"_s);
    EXPECT_EQ(names.at(dam + 2), u"GRL:KNJIGA"_s);   // the shared order goes on
    const qsizetype part = names.indexOf(u"GRL:DEOGME"_s);
    EXPECT_EQ(names.mid(part, 4), (QStringList{u"GRL:DEOGME"_s, u"GRL:SIFRABOKSA"_s, u"GRL:POL"_s, u"GRL:HID"_s}));
}

TEST(AnimalQueryFieldsTest, TitlesAreReadAsUtf8)
{
    const QList<ui::QueryField> fields =
        cattle::animalQueryFields({{"GRL:HID", {{"Šifra boksa", "GRL:SIFRABOKSA", "@s5"}}}});
    EXPECT_EQ(fields.last().title, u"Šifra boksa"_s);
}

} // namespace
