// A flock table's record reached by its fields' names: a name in any case or
// under the table's prefix reads and writes the field the table declares
// under it, also when named again and again as a row loop names it; a name
// the table lacks, or a field read as another kind, stops the program naming
// the table and the field at that first use.

#include "families/flock/calvings/flocknamedrow.h"

#include "platform/data/tabledef.h"

#include <gtest/gtest.h>

namespace {

using namespace Qt::StringLiterals;

struct Ewe
{
    QString ACS;
    qint16 SILJEZE = 0;
    qint32 DATUM = 0;
    double MLEKO = 0;
};

const data::FieldDef eweFields[] = {
    {"ACS", "ACS", data::FieldType::CString, data::FieldMeaning::Plain, 13, 0, 0, 12, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"SILJEZE", "SILJEZE", data::FieldType::Short, data::FieldMeaning::Plain, 2, 0, 0, 0, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"DATUM", "DATUM", data::FieldType::Date, data::FieldMeaning::DayNumber, 4, 0, 0, 0, nullptr, nullptr, nullptr,
     nullptr, 0},
    {"MLEKO", "MLEKO", data::FieldType::Real, data::FieldMeaning::Plain, 8, 0, 0, 0, nullptr, nullptr, nullptr,
     nullptr, 0},
};
const data::KeyComponent byAcs[] = {{0, false}};
const data::KeyDef eweKeys[] = {{"OVC:PO_ACS", "PO_ACS", data::KeyPrimary, byAcs, 1, nullptr}};

const data::TableDef &eweTable()
{
    static const data::TableDef t = [] {
        data::TableDef d{};
        d.label = "OVCE";
        d.prefix = "OVC";
        d.fields = eweFields;
        d.fieldCount = 4;
        d.keys = eweKeys;
        d.keyCount = 1;
        d.bindBuffer = [](void *buffer, void **out) {
            Ewe *e = static_cast<Ewe *>(buffer);
            out[0] = &e->ACS;
            out[1] = &e->SILJEZE;
            out[2] = &e->DATUM;
            out[3] = &e->MLEKO;
        };
        return d;
    }();
    return t;
}

TEST(FlockNamedRow, ANameInAnyCaseOrUnderThePrefixReachesItsField)
{
    Ewe ewe;
    const flock::FlockNamedRow row(eweTable(), &ewe);
    row.text("acs") = u"RS1"_s;
    row.setNumber("OVC:SILJEZE", 3);
    row.setNumber("Datum", 81000);
    row.real("MLEKO") = 1.5;
    EXPECT_EQ(ewe.ACS, u"RS1"_s);
    EXPECT_EQ(ewe.SILJEZE, 3);
    EXPECT_EQ(ewe.DATUM, 81000);
    EXPECT_EQ(ewe.MLEKO, 1.5);
    EXPECT_EQ(row.field("mleko"), 3);
    EXPECT_EQ(row.key("po_acs"), 0);
    EXPECT_EQ(row.key("OVC:PO_ACS"), 0);
    // Named again for every row of a loop, each name keeps its field.
    qint64 days = 0;
    for (int i = 0; i < 1000; ++i) {
        row.setNumber("DATUM", 81000 + i);
        days += row.number("DATUM") + row.number("SILJEZE");
    }
    EXPECT_EQ(days, 1000 * 81000 + 999 * 1000 / 2 + 3000);
    EXPECT_EQ(row.text("ACS"), u"RS1"_s);
}

TEST(FlockNamedRowDeathTest, ANameTheTableLacksStopsTheProgramNamingTableAndField)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Ewe ewe;
    const flock::FlockNamedRow row(eweTable(), &ewe);
    EXPECT_DEATH(row.text("TETOVIR"), "The table OVCE has no field TETOVIR");
    EXPECT_DEATH((void)row.field("OVC:"), "The table OVCE has no field OVC:");
    EXPECT_DEATH((void)flock::FlockNamedRow(eweTable()).key("PO_TETOVIRU"), "The table OVCE has no key PO_TETOVIRU");
    EXPECT_DEATH(row.text("DATUM"), "The field DATUM of OVCE is no text");
    EXPECT_DEATH((void)row.number("MLEKO"), "The field MLEKO of OVCE is no whole number");
    EXPECT_DEATH(row.real("ACS"), "The field ACS of OVCE is no real number");
}

} // namespace
