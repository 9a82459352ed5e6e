// The names the engines build from a program's role map: a field under its
// table's prefix as the filters and the reports' items write it, and a
// role's column in a select list.

#include "common/roles/rolemap.h"

#include "stado_dict/dictionary.h"
#include "stado_dict/stado.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(RoleMap, NamesAFieldUnderItsTablesPrefix)
{
    const data::TableDef &animals = stado::ZIVOTINJE::def();
    data::TableDef lower = animals;
    lower.prefix = "ziv";
    const int identifier = animals.fieldIndex("OZNAKA");
    const struct
    {
        const char *what;
        QString name, expected;
    } cases[] = {
        {"a field by name", common::filterName(animals, u"OZNAKA"), u"ZIV:OZNAKA"_s},
        {"a field by its number", common::filterName(animals, identifier), u"ZIV:OZNAKA"_s},
        {"a Latin-1 name", common::filterName(animals, "MAJKA"_L1), u"ZIV:MAJKA"_s},
        {"the prefix as declared", common::filterName(lower, u"OZNAKA"), u"ziv:OZNAKA"_s},
        {"the prefix in capitals", common::filterName(lower, u"OZNAKA", common::PrefixCase::Upper), u"ZIV:OZNAKA"_s},
        {"the prefix alone", common::filterPrefix(animals), u"ZIV:"_s},
        {"an empty field keeps the prefix", common::filterName(animals, QString()), u"ZIV:"_s},
        {"a role filled", common::roleFilterName(animals, u"MAJKA"), u"ZIV:MAJKA"_s},
        {"a role left empty", common::roleFilterName(animals, QString()), QString()},
        {"a column", common::columnOrNull(u"IME"), u"IME"_s},
        {"a column under an alias", common::columnOrNull(QByteArray("IME"), "b"_L1), u"b.IME"_s},
        {"a role left empty selects NULL", common::columnOrNull(QByteArray()), u"NULL"_s},
        {"under an alias too", common::columnOrNull(QString(), "b"_L1), u"NULL"_s},
    };
    for (const auto &c : cases)
        EXPECT_EQ(c.name, c.expected) << c.what;
}

// The roles left empty, each named once in the order asked, from either
// kind of map.
TEST(RoleMap, CheckNamesTheEmptyRolesOnce)
{
    const QString table = u"GRLA"_s, empty;
    const QByteArray column = "IDG", none;
    common::RoleCheck check;
    check.need({{"table", &table}, {"owner", &empty}});
    check.need({{"identifier", &column}, {"breed", &none}, {"owner", &none}});
    EXPECT_EQ(check.missing, QStringList({u"owner"_s, u"breed"_s}));
}

} // namespace
