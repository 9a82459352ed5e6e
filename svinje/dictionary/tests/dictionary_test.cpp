// What Svinje's dictionary declares: every table with its name, connection,
// fields and keys (a table of facts), the pig register's keys on its three
// buffers, the transfer tables against the tables they carry, the relation
// modes and their two ends, and the keys' flags.

#include "svinjeenginetest.h"

#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

using svinjetest::table;

QString label(int tableIndex)
{
    return QString::fromLatin1(svinje::dictionary().tables[tableIndex]->label);
}

using datatest::fieldNames;

struct TableFact
{
    const char *label;
    const char *sqlName;     // nullptr: named at run time
    const char *connection;  // "" for files
    int fields;
    int keys;
};

void PrintTo(const TableFact &fact, std::ostream *os)
{
    *os << fact.label;
}

const TableFact facts[] = {
    // The shell's tables.
    {"AAA", "AAA", "VezaSQL", 1, 1},
    {"CHKVER", "CHKVER", "", 4, 1},
    {"REGOOO", "REGOOO", "", 2, 1},
    {"REGFARM", "regfarmS", "", 4, 1},
    {"DRVLOG", "DRVLOG", "VezaCentralna", 10, 1},
    {"LVER", "LVER", "VezaVerzije", 4, 1},
    {"LVERX", "LVERX", "VezaVerzije", 5, 1},
    {"BLLIST", "BLLIST", "VezaVerzije", 1, 1},
    {"Paramet", "S_PARAMET", "VezaSQL", 3, 1},
    {"Knjige", "S_KNJIGE", "VezaSQL", 5, 2},
    {"Asist", "S_ASIST", "VezaSQL", 5, 2},
    // The register, matings and litters.
    {"SVINJE", "S_SVINJE", "VezaSQL", 136, 9},
    {"ASVINJE", "S_SVINJE", "VezaSQL", 136, 9},
    {"AASVINJE", "S_SVINJE", "VezaSQL", 136, 9},
    {"SVINJEGOO", "SvinjeMATPOD", "VezaGOO", 21, 3},
    {"REMARK", "S_REMARK", "VezaSQL", 3, 2},
    {"PRIPUST", "S_PRIPUST", "VezaSQL", 25, 5},
    {"APRIPUST", "S_PRIPUST", "VezaSQL", 25, 5},
    {"SPRAS", "S_SPRAS", "VezaSQL", 77, 8},
    {"ASPRAS", "S_SPRAS", "VezaSQL", 77, 8},
    {"REZTEST", "S_REZTEST", "VezaSQL", 13, 2},
    {"ODABRANO", "S_ODABRANO", "VezaSQL", 29, 4},
    {"OCENES", "S_OCENES", "VezaSQL", 9, 1},
    // Commission records.
    {"KZNAL", "S_KZNAL", "VezaSQL", 11, 1},
    {"KZSTA_K", "S_KZSTA_K", "VezaSQL", 37, 2},
    {"KZSTA_1", "S_KZSTA_1", "VezaSQL", 36, 2},
    {"KZSTA_NZ", "S_KZSTA_NZ", "VezaSQL", 31, 2},
    {"KZSTA_N", "S_KZSTA_N", "VezaSQL", 47, 2},
    // Requests, pedigree orders, licences.
    {"ZAHTEVHBZ", "S_ZAHTEVHBZ", "VezaSQL", 15, 1},
    {"ZAHTEVHBVZ", "S_ZAHTEVHBVZ", "VezaSQL", 5, 1},
    {"ZAHTEVHBSZ", "S_ZAHTEVHBSZ", "VezaSQL", 12, 2},
    {"ZAHTEVHBM", "S_ZAHTEVHBM", "VezaSQL", 15, 1},
    {"ZAHTEVHBVM", "S_ZAHTEVHBVM", "VezaSQL", 5, 1},
    {"ZAHTEVHBSM", "S_ZAHTEVHBSM", "VezaSQL", 12, 2},
    {"PEDNS", "S_PEDNS", "VezaSQL", 15, 1},
    {"PEDSS", "S_PEDSS", "VezaSQL", 18, 1},
    {"NDOZVOLE", "S_NDOZVOLE", "VezaSQL", 3, 1},
    {"SDOZVOLE", "S_SDOZVOLE", "VezaSQL", 13, 2},
    // Owners and invoicing; the contract types' four fields and their text.
    {"VLASNICI", "S_VLASNICI", "VezaSQL", 39, 3},
    {"ODGAJIVAC", "S_VLASNICI", "VezaSQL", 39, 3},
    {"Ugovori", "S_UGOVORI", "VezaSQL", 5, 1},
    {"Fakture", "S_FAKTURE", "VezaSQL", 8, 2},
    {"StavkeF", "S_StavkeF", "VezaSQL", 13, 2},
    {"Usluge", "S_USLUGE", "VezaSQL", 5, 2},
    {"STUPLAT", "S_STUPLAT", "VezaSQL", 24, 3},
    {"NUPLAT", "S_NUPLAT", "VezaSQL", 14, 1},
    // Code lists.
    {"Rase", "S_RASE", "VezaSQL", 2, 1},
    {"MESTA", "S_MESTA", "VezaSQL", 6, 3},
    {"Sluzbe", "S_SLUZBE", "VezaSQL", 13, 2},
    {"ROO", "S_ROO", "VezaCentralna", 12, 1},
    {"METODE", "S_METODE", "VezaSQL", 7, 1},
    {"RIZL", "S_RIZL", "VezaSQL", 2, 1},
    // The central transfer tables.
    {"XXSVINJE", "XXSVINJE", "VezaCentralna", 137, 1},
    {"XXSPRAS", "XXSPRAS", "VezaCentralna", 79, 1},
    {"XXPRIPUST", "XXPRIPUST", "VezaCentralna", 27, 1},
    // Work tables and files named at run time; the scratch file's memo too.
    {"AINC", nullptr, "VezaSQL", 4, 1},
    {"TSQLVAR", nullptr, "VezaSQL", 5, 1},
    {"EKSPORT", nullptr, "", 1, 0},
    {"Let_tmp", nullptr, "", 2, 1},
    {"OCPRAS", nullptr, "VezaSQL", 14, 2},
    {"BILO", nullptr, "VezaSQL", 9, 1},
    {"MUS1", nullptr, "VezaSQL", 19, 1},
    {"MUS2", nullptr, "VezaSQL", 15, 1},
    {"VOREZ", nullptr, "VezaSQL", 31, 2},
    {"XPRIJVA", nullptr, "VezaSQL", 13, 2},
    {"T1", nullptr, "VezaSQL", 7, 4},
    {"BEZSMOTRE", nullptr, "VezaSQL", 5, 1},
    {"SPISODG", nullptr, "VezaSQL", 12, 1},
    {"SPISODGR", nullptr, "VezaSQL", 13, 1},
};

class SvinjeTableFact : public testing::TestWithParam<TableFact> {};

TEST_P(SvinjeTableFact, IsDeclaredWithItsNameConnectionFieldsAndKeys)
{
    const TableFact &fact = GetParam();
    const data::TableDef &t = table(fact.label);
    datatest::expectDeclared(t, {fact.label, fact.sqlName, fact.connection, fact.fields});
    EXPECT_EQ(t.keyCount, fact.keys);
}

INSTANTIATE_TEST_SUITE_P(Tables, SvinjeTableFact, testing::ValuesIn(facts),
                         [](const testing::TestParamInfo<TableFact> &info) { return std::string(info.param.label); });

// The facts above are the whole dictionary: 69 tables, 14 of them named at run
// time, each with a variable of its own.
TEST(SvinjeDictionary, HoldsSixtyNineTablesFourteenNamedAtRunTime)
{
    const data::Dictionary &d = svinje::dictionary();
    EXPECT_EQ(d.tableCount, int(std::size(facts)));
    EXPECT_EQ(d.tableCount, 69);
    QSet<int> variables;
    for (int i = 0; i < d.tableCount; ++i)
        if (d.tables[i]->nameVariable >= 0)
            variables.insert(d.tables[i]->nameVariable);
    EXPECT_EQ(variables.size(), 14);
    EXPECT_EQ(d.nameVariableCount, 14);
}

// The register's nine keys, the same on its two further buffers under their
// own prefixes; the primary one is owner and identification number.
TEST(SvinjeDictionary, PigRegisterHasNineKeysOnEachBuffer)
{
    struct Key
    {
        const char *name;
        bool unique;
        const char *components;
    };
    const Key keys[] = {
        {"PO_ID", true, "ID"},
        {"PO_V_ID", true, "SH_VLASNIKA ID"},
        {"PO_TET", false, "TETOVIR"},
        {"PO_V_TET", true, "SH_VLASNIKA TETOVIR"},
        {"PO_O_ID", false, "SH_ODG ID"},
        {"PO_O_TET", true, "SH_ODG TETOVIR"},
        {"PO_INTOZ", false, "SH_VLASNIKA INTOZNAKA"},
        {"PO_V_R_TET", true, "SH_VLASNIKA RASA TETOVIR"},
        {"PO_MB", false, "MB"},
    };
    for (const char *buffer : {"SVINJE", "ASVINJE", "AASVINJE"}) {
        SCOPED_TRACE(buffer);
        const data::TableDef &t = table(buffer);
        ASSERT_EQ(t.keyCount, int(std::size(keys)));
        for (int k = 0; k < t.keyCount; ++k) {
            const data::KeyDef &key = t.keys[k];
            EXPECT_STREQ(key.name, keys[k].name);
            EXPECT_EQ(key.isUnique(), keys[k].unique) << key.label;
            EXPECT_EQ(key.has(data::KeyPrimary), k == 1) << key.label;
            EXPECT_TRUE(key.has(data::KeyNoCase)) << key.label;
            EXPECT_EQ(datatest::keyText(t, key), QString::fromLatin1(keys[k].components)) << key.label;
        }
    }
    EXPECT_STREQ(table("SVINJE").keys[0].label, "SVI:PO_ID");
    EXPECT_STREQ(table("ASVINJE").keys[0].label, "ASV:PO_ID");
    EXPECT_STREQ(table("AASVINJE").keys[0].label, "AAS:PO_ID");
}

// The positions the lookups name (1, 2, 9, 12) and the ends of the register.
TEST(SvinjeDictionary, PigRegisterFieldsStandAtTheirNumbers)
{
    const QStringList names = fieldNames(table("SVINJE"));
    const std::pair<int, const char *> at[] = {
        {1, "SH_VLASNIKA"}, {2, "SH_ODG"}, {5, "ID"}, {9, "KNJIGA"}, {12, "RASA"}, {17, "SH_RAZLOGAI"},
        {18, "RAZLOG"}, {58, "OCENAEXT"}, {83, "INTOZNAKA"}, {99, "OOO"}, {106, "RBSMOTRA"}, {128, "MB"},
        {136, "SMOTRAREDBR"},
    };
    for (const auto &[number, name] : at)
        EXPECT_EQ(names.value(number - 1), QString::fromLatin1(name)) << number;
    EXPECT_EQ(table("SVINJE").fields[17].maxChars, 29);
}

// A transfer table carries the fields of the table it transfers in their order
// and types, except those named, then the code's date and the code.
struct Transfer
{
    const char *table;
    const char *transfer;
    QStringList dropped;                    // no counterpart
    QList<std::pair<const char *, data::FieldType>> retyped;
};

TEST(SvinjeDictionary, TransferTablesCarryTheirTablesFields)
{
    const Transfer transfers[] = {
        {"SVINJE", "XXSVINJE", {u"SH_RAZLOGAI"_s}, {}},
        {"SPRAS", "XXSPRAS", {},
         {{"MTETOD", data::FieldType::ULong}, {"MTETDO", data::FieldType::ULong}, {"ZTETOD", data::FieldType::ULong},
          {"ZTETDO", data::FieldType::ULong}}},
        {"PRIPUST", "XXPRIPUST", {}, {{"VOPP", data::FieldType::String}}},
    };
    for (const Transfer &tr : transfers) {
        SCOPED_TRACE(tr.transfer);
        const data::TableDef &from = table(tr.table);
        const data::TableDef &to = table(tr.transfer);
        QStringList carried = fieldNames(from);
        for (const QString &name : tr.dropped)
            carried.removeAll(name);
        const QStringList sent = carried + QStringList{u"DATUMKODA"_s, u"KOD"_s};
        EXPECT_EQ(fieldNames(to), sent);
        for (const QString &name : std::as_const(carried)) {
            const QByteArray n = name.toLatin1();
            const data::FieldDef &a = from.fields[from.fieldIndex(n.constData())];
            const data::FieldDef &b = to.fields[to.fieldIndex(n.constData())];
            auto retyped = std::find_if(tr.retyped.begin(), tr.retyped.end(),
                                        [&](const auto &r) { return name == QLatin1String(r.first); });
            if (retyped != tr.retyped.end()) {
                EXPECT_EQ(b.type, retyped->second) << n.constData();
                continue;
            }
            EXPECT_EQ(a.type, b.type) << n.constData();
            if (name != u"RAZLOG"_s) {
                EXPECT_EQ(a.maxChars, b.maxChars) << n.constData();
            }
        }
        const data::FieldDef &code = to.fields[to.fieldIndex("KOD")];
        EXPECT_EQ(code.maxChars, 15);
        EXPECT_EQ(to.fields[to.fieldIndex("DATUMKODA")].type, data::FieldType::Long);
        ASSERT_EQ(to.keyCount, 1);
        EXPECT_STREQ(to.keys[0].name, "PO_KODU");
        EXPECT_TRUE(to.keys[0].has(data::KeyPrimary));
        EXPECT_EQ(to.fields[to.keys[0].components[0].field].name, std::string("KOD"));
    }
    const data::TableDef &pigs = table("XXSVINJE");
    EXPECT_EQ(pigs.fields[pigs.fieldIndex("RAZLOG")].maxChars, 19);
    EXPECT_EQ(table("XXPRIPUST").fields[table("XXPRIPUST").fieldIndex("VOPP")].maxChars, 2);
}

// Modes: only the pig's identification number is carried into its grades; the
// many-to-one lookups check nothing; every other relation refuses both the
// change and the delete.
TEST(SvinjeDictionary, RelationModes)
{
    const QSet<QString> lookups{u"SVINJE>Knjige"_s,       u"SVINJE>Rase"_s,        u"SVINJE>RIZL"_s,
                                u"VLASNICI>Asist"_s,      u"VLASNICI>Ugovori"_s,   u"PEDNS>VLASNICI"_s,
                                u"ZAHTEVHBSM>SVINJE"_s,   u"ZAHTEVHBSZ>SVINJE"_s};
    const data::Dictionary &d = svinje::dictionary();
    QSet<QString> none;
    QStringList cascades;
    // Rows kept while others name them, whose codes may change (a boar as the sire).
    QStringList keptOnly;
    int declared = 0;
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        for (int r = 0; r < t.relationCount; ++r) {
            const data::RelationDef &rel = t.relations[r];
            if (rel.isOtherEnd())
                continue;
            ++declared;
            const QString name = label(i) + u'>' + label(rel.relatedTable);
            EXPECT_NE(rel.onUpdate, data::RelationMode::Clear) << name.toStdString();
            EXPECT_NE(rel.onDelete, data::RelationMode::Clear) << name.toStdString();
            if (rel.onUpdate == data::RelationMode::None && rel.onDelete == data::RelationMode::Restrict) {
                keptOnly << name;
            } else if (rel.onUpdate == data::RelationMode::None) {
                EXPECT_EQ(rel.onDelete, data::RelationMode::None) << name.toStdString();
                none.insert(name);
            } else if (rel.onUpdate == data::RelationMode::Cascade) {
                cascades << name;
                EXPECT_EQ(rel.onDelete, data::RelationMode::Restrict) << name.toStdString();
            } else {
                EXPECT_EQ(rel.onUpdate, data::RelationMode::Restrict) << name.toStdString();
                EXPECT_EQ(rel.onDelete, data::RelationMode::Restrict) << name.toStdString();
            }
        }
    }
    EXPECT_EQ(none, lookups);
    EXPECT_EQ(cascades, QStringList{u"SVINJE>OCENES"_s});
    // A boar's matings and litters refuse his renaming as a sow's do (a
    // relation of their own, restricted both ways): none is only kept.
    EXPECT_EQ(keptOnly, QStringList());
    EXPECT_EQ(declared, 40);

    // The register's nine, in the order it declares them: a sow's matings and
    // litters, then a boar's.
    const data::TableDef &pigs = table("SVINJE");
    QStringList order;
    for (int r = 0; r < pigs.relationCount; ++r)
        if (!pigs.relations[r].isOtherEnd())
            order << label(pigs.relations[r].relatedTable);
    EXPECT_EQ(order, (QStringList{u"PRIPUST"_s, u"SPRAS"_s, u"PRIPUST"_s, u"SPRAS"_s, u"Knjige"_s, u"Rase"_s, u"RIZL"_s,
                                  u"OCENES"_s, u"SDOZVOLE"_s}));
}

// Each declared relation is registered at its other end, and each other end
// answers a relation that the related table declares.
TEST(SvinjeDictionary, EveryRelationHasBothEnds)
{
    const data::Dictionary &d = svinje::dictionary();
    QMultiHash<int, int> declared, otherEnds;
    for (int i = 0; i < d.tableCount; ++i)
        for (int r = 0; r < d.tables[i]->relationCount; ++r) {
            const data::RelationDef &rel = d.tables[i]->relations[r];
            (rel.isOtherEnd() ? otherEnds : declared).insert(i, rel.relatedTable);
        }
    for (auto it = declared.cbegin(); it != declared.cend(); ++it)
        EXPECT_TRUE(otherEnds.contains(it.value(), it.key()))
                << label(it.value()).toStdString() << " does not name " << label(it.key()).toStdString();
    for (auto it = otherEnds.cbegin(); it != otherEnds.cend(); ++it)
        EXPECT_TRUE(declared.contains(it.value(), it.key()))
                << label(it.value()).toStdString() << " declares nothing to " << label(it.key()).toStdString();
}

// Every key ignores case but the central regional organisations' number; no
// key numbers its rows itself.
TEST(SvinjeDictionary, KeyFlags)
{
    const data::Dictionary &d = svinje::dictionary();
    QStringList exact, numbered;
    for (int i = 0; i < d.tableCount; ++i)
        for (int k = 0; k < d.tables[i]->keyCount; ++k) {
            const data::KeyDef &key = d.tables[i]->keys[k];
            if (!key.has(data::KeyNoCase))
                exact << QString::fromLatin1(key.label);
            if (key.has(data::KeyAutoNumber))
                numbered << QString::fromLatin1(key.label);
        }
    EXPECT_EQ(exact, QStringList{u"ROO:PK_ROO"_s});
    EXPECT_TRUE(numbered.isEmpty()) << numbered.join(u' ').toStdString();
    const data::TableDef &roo = table("ROO");
    EXPECT_STREQ(roo.fields[roo.fieldIndex("OVL_LICE")].column, "Ovl.lice");
}

} // namespace
