// Koze's dictionary as declared: every table's name by the goats' naming rule
// from the sheep program's, the stores, the layouts taken whole from the sheep
// program and those that differ, the goat register's columns and keys, and the
// relations with their modes.

#include "koze_dict/dictionary.h"
#include "sheep_dict/dictionary.h"

#include "platform/data/tabledef.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QHash>
#include <QtCore/QSet>
#include <QtCore/QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using datatest::fieldNames;
using datatest::keyText;

const data::TableDef &table(const data::Dictionary &d, const char *label)
{
    return datatest::tableOf(d, label);
}

const data::TableDef &goats(const char *label)
{
    return table(koze::dictionary(), label);
}

// The names the goats' program gives otherwise than by putting K_ where the
// sheep program has O_ (its other tables keep the sheep program's name).
const QHash<QString, QString> &namedApart()
{
    static const QHash<QString, QString> names{
        {u"EIZVODO"_s, u"EIZVODO_K"_s},   {u"EIOKZ"_s, u"EIOKZ_K"_s},         {u"EIREGO"_s, u"EIREGO_K"_s},
        {u"EIOKP"_s, u"EIOKP_K"_s},       {u"GOO_GRLA"_s, u"GOO_GRLA_K"_s},   {u"EIIZLUCEN_O"_s, u"EIIZLUCEN_K"_s},
        {u"EISPAR_O"_s, u"EISPAR_K"_s},   {u"Usluge"_s, u"K_USLUGE"_s},       {u"POREKLO_O"_s, u"K_POREKLO"_s},
        {u"PODPOR_O"_s, u"K_PODPOR"_s},   {u"SMOTRAGOO"_s, u"K_SMOTRA"_s},    {u"OVCEGOO"_s, u"KOZEMATPOD"_s},
        {u"REGFARM"_s, u"regfarmK"_s},
    };
    return names;
}

// Each table is the sheep program's table of the same label under the goats'
// name: K_ for O_, the e-reports' ending _K, the single cases apart, the
// shared tables and the local files as they are, the work tables named at
// run time in both. Only the lactations' e-report has no sheep twin.
TEST(KozeDictionary, NamesEveryTableFromTheSheepProgramsName)
{
    const data::Dictionary &k = koze::dictionary();
    QStringList kept;
    for (int i = 0; i < k.tableCount; ++i) {
        const data::TableDef &goat = *k.tables[i];
        const QString label = QString::fromLatin1(goat.label);
        SCOPED_TRACE(label.toStdString());
        if (label == u"EIKL"_s) {
            EXPECT_EQ(sheep::dictionary().table("EIKL"), nullptr);
            EXPECT_STREQ(goat.sqlName, "EIKL_K");
            continue;
        }
        const data::TableDef *sheep = sheep::dictionary().table(goat.label);
        ASSERT_TRUE(sheep);
        EXPECT_EQ(goat.kind, sheep->kind);
        EXPECT_EQ(goat.aliasOf >= 0, sheep->aliasOf >= 0);
        if (!sheep->sqlName) {
            EXPECT_EQ(goat.sqlName, nullptr);
            EXPECT_GE(goat.nameVariable, 0);
            continue;
        }
        ASSERT_TRUE(goat.sqlName);
        const QString sheepName = QString::fromLatin1(sheep->sqlName);
        QString expected = namedApart().value(label);
        if (expected.isEmpty())
            expected = sheepName.startsWith(u"O_"_s) ? u"K_"_s + sheepName.mid(2) : sheepName;
        EXPECT_EQ(QString::fromLatin1(goat.sqlName), expected) << "sheep: " << sheep->sqlName;
        if (expected == sheepName && goat.aliasOf < 0)
            kept << expected;
    }
    // The 21 names both programs keep, so that one database holds one table.
    kept.sort();
    EXPECT_EQ(kept, (QStringList{u"AAA"_s, u"CHKVER"_s, u"DRVLOG"_s, u"EIZahtevGOO"_s, u"EIZahtevOOO"_s,
                                 u"FMAST"_s, u"FMLEKO"_s, u"GOOLOG"_s, u"LVER"_s, u"LVERX"_s, u"OOO"_s,
                                 u"OOOSIFRE"_s, u"PARAMET"_s, u"PISMA"_s, u"REGOOO"_s, u"ROO"_s, u"Rase"_s,
                                 u"T1OVCE"_s, u"UGOVORI"_s, u"pkpo"_s, u"pkpoIN"_s}));
}

// 116 tables in six stores.
TEST(KozeDictionary, KeepsItsTablesInTheirStores)
{
    const data::Dictionary &k = koze::dictionary();
    QHash<QString, int> stores;
    for (int i = 0; i < k.tableCount; ++i) {
        const data::TableDef &t = *k.tables[i];
        stores[t.kind == data::TableKind::Sql ? QString::fromLatin1(t.connection)
               : t.kind == data::TableKind::LocalFile ? u"local"_s : u"text"_s]++;
    }
    EXPECT_EQ(k.tableCount, 116);
    EXPECT_EQ(stores, (QHash<QString, int>{{u"VezaSQL"_s, 78}, {u"VezaCentralna"_s, 29}, {u"VezaGOO"_s, 1},
                                           {u"VezaVerzije"_s, 2}, {u"local"_s, 5}, {u"text"_s, 1}}));
    EXPECT_STREQ(goats("SMOTRAGOO").connection, "VezaCentralna") << "kept centrally, not in the registry";
}

// Every layout but the goats' own is the sheep table's field for field and key
// for key.
TEST(KozeDictionary, TakesTheSheepLayoutsWhole)
{
    const QSet<QString> own{u"Ovce"_s,    u"OvceAlias"_s, u"AOVCE"_s, u"PODPOR_O"_s, u"EIOKZ"_s,       u"SMOTRAGOO"_s,
                            u"EISPEC"_s,  u"EIKL"_s,      u"MESTA"_s, u"AMESTA"_s,   u"Sluzbe"_s,      u"SluzbeAlias"_s};
    const data::Dictionary &k = koze::dictionary();
    for (int i = 0; i < k.tableCount; ++i) {
        const data::TableDef &g = *k.tables[i];
        if (own.contains(QString::fromLatin1(g.label)))
            continue;
        SCOPED_TRACE(g.label);
        const data::TableDef &o = table(sheep::dictionary(), g.label);
        EXPECT_STREQ(g.prefix, o.prefix);
        EXPECT_STREQ(g.options, o.options);
        datatest::expectSameLayout(g, o);
    }
}

// The goat register: the sheep register's columns with the lactation summary
// after the licence date, the same on its three buffers; the tattoo keys end
// with the identifier, the show order reads the sex descending.
TEST(KozeDictionary, GoatRegisterAddsTheLactationSummaryAndEndsTheTattooKeysWithTheIdentifier)
{
    const data::TableDef &sheep = table(sheep::dictionary(), "Ovce");
    const QStringList summary{u"LAKTBR"_s, u"LAKTDANA"_s, u"MLEKAKG"_s, u"MMPROC"_s, u"PROTPROC"_s};
    QStringList expected = fieldNames(sheep);
    expected = expected.mid(0, 301) + summary + expected.mid(301);
    for (const char *label : {"Ovce", "OvceAlias", "AOVCE"}) {
        SCOPED_TRACE(label);
        const data::TableDef &t = goats(label);
        EXPECT_STREQ(t.sqlName, "K_OVCE");
        ASSERT_EQ(fieldNames(t), expected);
        EXPECT_EQ(t.fieldCount, 309);
        for (int f = 0; f < sheep.fieldCount; ++f) {
            const int at = f < 301 ? f : f + 5;
            EXPECT_EQ(t.fields[at].type, sheep.fields[f].type) << sheep.fields[f].name;
            EXPECT_EQ(t.fields[at].size, sheep.fields[f].size) << sheep.fields[f].name;
        }
        const data::FieldType types[] = {data::FieldType::Short, data::FieldType::Short, data::FieldType::Short,
                                         data::FieldType::Real, data::FieldType::Real};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(t.fields[301 + i].type, types[i]) << t.fields[301 + i].name;
        EXPECT_EQ(t.fields[t.fieldIndex("KL4")].maxChars, 3) << "\"III\" is kept";
        EXPECT_EQ(t.fields[t.fieldIndex("JAG_TETOVIR")].type, data::FieldType::String);

        const QList<std::pair<const char *, const char *>> keys{
            {"PO_ACS", "ACS"}, {"PO_TETOVIRU", "TETOVIR ACS"}, {"PO_VL_TET", "SH_VLASNIKA TETOVIR ACS"},
            {"PO_VL_ACS", "SH_VLASNIKA ACS"}, {"PO_SMOTRI", "SH_VLASNIKA -POL DATUM"}, {"PO_KLJUCU", "KLJUC"}};
        ASSERT_EQ(t.keyCount, keys.size());
        for (int k = 0; k < t.keyCount; ++k) {
            EXPECT_STREQ(t.keys[k].name, keys[k].first);
            EXPECT_EQ(keyText(t, t.keys[k]), QString::fromLatin1(keys[k].second)) << keys[k].first;
            EXPECT_EQ(t.keys[k].has(data::KeyPrimary), k == 0) << keys[k].first;
            EXPECT_TRUE(t.keys[k].has(data::KeyNoCase)) << keys[k].first;
        }
    }
    EXPECT_STREQ(goats("OvceAlias").keys[1].label, "OVC1:PO_TETOVIRU");
    EXPECT_STREQ(goats("AOVCE").keys[4].label, "AOV:PO_SMOTRI");
    // The transfer buffer keeps the sheep program's layout: no lactation summary.
    EXPECT_LT(goats("XXOVCE").fieldIndex("LAKTBR"), 0);
}

// The goats' own layouts against the sheep tables they stand for.
// The e-reports' lists order a period's rows by the keys of their names (each
// a goat's, or a mating's, of one organisation and period); the laboratory
// import's failures are ordered by line, or by place, show and goat.
TEST(KozeDictionary, TheEReportsAndTheImportFailuresTakeTheirDeclaredKeys)
{
    const struct { const char *table, *key, *components; bool primary; } cases[] = {
        {"EIOKP", "EOK:PO_ID", "IDOOO OZNAKAPERIODA ACS IDPKPO", false},
        {"EIIZLUCEN_O", "EIZL:PO_IDOO", "IDOOO OZNAKAPERIODA ID", false},
        {"EISPAR_O", "ESO:PO_IDOO", "IDOOO OZNAKAPERIODA ID_OVNA ID_OVCE ODDANA DODANA", false},
        {"HBZAHTEV", "HBZ:PO_IDG", "SH_MESTA DATUMSMOTRE SH_VLASNIKA IDG", true},
        {"HBZAHTEV", "HBZ:PO_ID", "SH_MESTA DATUMSMOTRE IDG", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.key);
        const data::TableDef &t = goats(c.table);
        const data::KeyDef *found = nullptr;
        for (int k = 0; k < t.keyCount; ++k)
            if (QByteArray(t.keys[k].label) == c.key)
                found = &t.keys[k];
        ASSERT_TRUE(found);
        EXPECT_EQ(keyText(t, *found), QString::fromLatin1(c.components));
        EXPECT_EQ(found->has(data::KeyPrimary), c.primary);
        EXPECT_EQ(found->has(data::KeyDuplicates), !c.primary);
        EXPECT_TRUE(found->has(data::KeyNoCase));
    }
}

TEST(KozeDictionary, GoatsOwnLayoutsDifferWhereTheGoatsKeepMilk)
{
    const auto sheepFields = [](const char *label) { return fieldNames(table(sheep::dictionary(), label)); };

    // Pedigree ancestors: milk, fat and protein before the fertility.
    QStringList ancestors = sheepFields("PODPOR_O");
    ancestors.insert(ancestors.indexOf(u"PLODNOST"_s), u"PROTEINI"_s);
    ancestors.insert(ancestors.indexOf(u"PROTEINI"_s), u"MMAST"_s);
    ancestors.insert(ancestors.indexOf(u"MMAST"_s), u"MLECNOST"_s);
    EXPECT_EQ(fieldNames(goats("PODPOR_O")), ancestors);

    // The commission records' e-report: the lactation's figures for the yield.
    QStringList records = sheepFields("EIOKZ");
    const int yield = int(records.indexOf(u"VUNA"_s));
    records.remove(yield);
    for (const QString &f : {u"PROT"_s, u"MM"_s, u"MLEKA"_s, u"DANALAKT"_s, u"LAKT"_s})
        records.insert(yield, f);
    EXPECT_EQ(fieldNames(goats("EIOKZ")), records);
    EXPECT_EQ(goats("EIOKZ").fields[goats("EIOKZ").fieldIndex("MLEKA")].type, data::FieldType::Long);

    // The e-report list by owner (EISPEC): the kid count is a whole number.
    EXPECT_EQ(fieldNames(goats("EISPEC")), sheepFields("EISPEC"));
    EXPECT_EQ(goats("EISPEC").fields[goats("EISPEC").fieldIndex("BROJJ")].type, data::FieldType::Short);
    EXPECT_EQ(goats("EISPEC").fields[goats("EISPEC").fieldIndex("BROJJ_AVG")].type, data::FieldType::Real);

    // The central show rows: narrower texts, whole-number measures, horns and form.
    const data::TableDef &shows = goats("SMOTRAGOO");
    EXPECT_EQ(shows.fieldCount, 26);
    EXPECT_EQ(shows.fields[shows.fieldIndex("RBSMOTRA")].type, data::FieldType::Long);
    EXPECT_EQ(shows.fields[shows.fieldIndex("OCENATIP")].type, data::FieldType::Real);
    EXPECT_EQ(shows.fields[shows.fieldIndex("VISINAGREBENA")].type, data::FieldType::Short);
    EXPECT_EQ(shows.fields[shows.fieldIndex("ACS")].maxChars, 19);
    EXPECT_GE(shows.fieldIndex("ROGOVI"), 0);
    EXPECT_LT(shows.fieldIndex("RBSMOTRA_INT"), 0);
    EXPECT_EQ(keyText(shows, shows.keys[1]), u"IDOOO IDROO OZNAKAPERIODA ID_VLASNIKA IDRASE RBSMOTRA"_s);

    // Closed lactations, goats only.
    const data::TableDef &lactations = goats("EIKL");
    EXPECT_EQ(lactations.fieldCount, 37);
    EXPECT_EQ(lactations.fields[0].type, data::FieldType::String) << "the owner code is of fixed width";
    EXPECT_EQ(keyText(lactations, lactations.keys[0]), u"IDOOO OZNAKAPERIODA ID RBLAKT"_s);
}

// The 48 relations with their keys and modes, in their order per declaring
// table; a cascade only ever carries a change.
TEST(KozeDictionary, DeclaresItsRelationsWithTheirModes)
{
    struct Relation
    {
        const char *table, *related, *key, *update, *remove;
    };
    const QList<Relation> expected{
        {"Ugovori", "VLASNICI", "VLA:Po_ShUgovora", "restrict", "restrict"},
        {"Usluge", "STAVKEF", "STA:Po_Artiklu", "restrict", "restrict"},
        {"Asist", "VLASNICI", "VLA:Po_Asist", "cascade", "restrict"},
        {"Trezor", "MESTA", "MES:Po_ShTrezora", "cascade", "restrict"},
        {"Ovce", "Rase", "RAS:Po_Rasi", "none", "none"},
        {"Ovce", "AVLASNICI", "AVL:Po_ShVlasnika", "none", "none"},
        {"Ovce", "SPARN", "SNO:PO_ID", "none", "none"},
        {"Ovce", "PJAG", "PJA:PO_IDM", "restrict", "restrict"},
        {"Ovce", "KPROIZ", "KPR:PO_ID", "restrict", "restrict"},
        {"Ovce", "KMLEKO", "KML:PO_ID", "restrict", "restrict"},
        {"Ovce", "HIDOVI", "HID:PO_HIDU", "none", "none"},
        {"OPROIZ", "Ovce", "OVC:PO_ACS", "restrict", "restrict"},
        {"PRIPLOD", "Ovce", "OVC:PO_ACS", "none", "none"},
        {"POREKLO_O", "OOO", "OOO:PK__OOO__A6C04E3692C052DA", "none", "none"},
        {"POREKLO_O", "pkpo", "pkp:PK_pkpo3", "none", "none"},
        {"KZAPO_N_NS", "Rase", "RAS:Po_Rasi", "none", "none"},
        {"KZAPO_N_NS", "KZAPO_NS", "KZONS:PO_TETOVIRU", "restrict", "restrict"},
        {"PEDO_N", "PEDO", "PO:PO_BROJU", "restrict", "restrict"},
        {"KZAPO_N", "Rase", "RAS:Po_Rasi", "none", "none"},
        {"KZAPO_N", "KZAPO", "KZO:PO_TETOVIRU", "restrict", "restrict"},
        {"ROO", "pkpo", "pkp:FK_pkpo_ROO", "none", "none"},
        {"OOO", "pkpo", "pkp:FK_pkpo_OOO", "none", "none"},
        {"VLASNICI", "METODE", "MET:Po_metodu", "none", "none"},
        {"VLASNICI", "Ovce", "OVC:PO_VL_TET", "cascade", "restrict"},
        {"VLASNICI", "AOVCE", "AOV:PO_VL_TET", "cascade", "restrict"},
        {"VLASNICI", "PJAG", "PJA:PO_TETOVIRU", "cascade", "restrict"},
        {"VLASNICI", "QSpisak", "QSP:po_shvlasnika", "none", "none"},
        {"VLASNICI", "KZAPO_N_NS", "KNONS:PO_VLASNIKU", "restrict", "restrict"},
        {"VLASNICI", "KZAPO_N", "KNO:PO_VLASNIKU", "restrict", "restrict"},
        {"VLASNICI", "FPROMENE", "FPR:Po_Vlasniku", "restrict", "restrict"},
        {"VLASNICI", "FSTANJA", "FST:Po_Sifri", "none", "none"},
        {"VLASNICI", "FAKTURE", "FAK:Po_Vlasniku", "restrict", "restrict"},
        {"VLASNICI", "STUPLAT", "STU:Po_ShVlasnika", "none", "none"},
        {"MESTA", "VLASNICI", "VLA:Po_ShMesta", "cascade", "restrict"},
        {"Sluzbe", "MESTA", "MES:Po_Sluzbi", "cascade", "restrict"},
        {"SPARN", "SPARS", "SSO:PO_ID", "restrict", "restrict"},
        {"EIOKZ", "pkpo", "pkp:PK_pkpo3", "none", "none"},
        {"EIREGO", "pkpo", "pkp:PK_pkpo3", "none", "none"},
        {"EIOKP", "pkpo", "pkp:PK_pkpo3", "none", "none"},
        {"ZAHTEVHBV", "VLASNICI", "VLA:Po_ShVlasnika", "none", "none"},
        {"ZAHTEVHBV", "ZAHTEVHBS", "ZHBS:PO_VLASNIKU", "restrict", "restrict"},
        {"ZAHTEVHB", "ZAHTEVHBV", "ZHBV:Po_broju", "restrict", "restrict"},
        {"IZVNAL", "IZVSTAV", "IZS:PO_BROJU", "restrict", "restrict"},
        {"NUPLAT", "STUPLAT", "STU:PO_BROJU", "restrict", "restrict"},
        {"FNALOG", "FPROMENE", "FPR:Po_Nalogu", "restrict", "restrict"},
        {"FAKTURE", "STAVKEF", "STA:Po_Broju", "restrict", "restrict"},
        {"AMESTA", "AVLASNICI", "AVL:Po_ShMesta", "restrict", "restrict"},
        {"AOVCE", "PJAG", "PJA:PO_IDO", "restrict", "restrict"},
    };
    const auto mode = [](data::RelationMode m) {
        switch (m) {
        case data::RelationMode::None: return u"none"_s;
        case data::RelationMode::Clear: return u"clear"_s;
        case data::RelationMode::Restrict: return u"restrict"_s;
        case data::RelationMode::Cascade: return u"cascade"_s;
        }
        return QString();
    };
    const auto row = [](const Relation &r) {
        return QStringList{QString::fromLatin1(r.table), QString::fromLatin1(r.related), QString::fromLatin1(r.key).toUpper(),
                           QString::fromLatin1(r.update), QString::fromLatin1(r.remove)}.join(u' ');
    };
    // The table order is the dictionary's; within a table the declared order holds.
    const data::Dictionary &k = koze::dictionary();
    QHash<QString, QStringList> declared, wanted;
    for (int i = 0; i < k.tableCount; ++i) {
        const data::TableDef &t = *k.tables[i];
        for (int r = 0; r < t.relationCount; ++r) {
            const data::RelationDef &rel = t.relations[r];
            const data::TableDef &other = *k.tables[rel.relatedTable];
            const QString mine = QString::fromLatin1(t.label), theirs = QString::fromLatin1(other.label);
            if (rel.isOtherEnd())
                continue;
            declared[mine] << QStringList{mine, theirs, QString::fromLatin1(other.keys[rel.relatedKey].label).toUpper(),
                                          mode(rel.onUpdate), mode(rel.onDelete)}.join(u' ');
        }
    }
    for (const Relation &r : expected)
        wanted[QString::fromLatin1(r.table)] << row(r);
    for (auto it = wanted.cbegin(); it != wanted.cend(); ++it)
        EXPECT_EQ(declared.value(it.key()).join(u", "_s).toStdString(), it.value().join(u", "_s).toStdString());
    EXPECT_EQ(declared.size(), wanted.size());
}

// One key of the goats' and its alias twin carry a caption of their own; the
// sheep program's commission items, whose layout they take, keep none.
TEST(KozeDictionary, CaptionsTheCommissionItemsTattooKeyAndItsTwinOnly)
{
    const auto captioned = [](const data::Dictionary &d) {
        QStringList out;
        for (int i = 0; i < d.tableCount; ++i)
            for (int k = 0; k < d.tables[i]->keyCount; ++k)
                if (const char *caption = d.tables[i]->keys[k].caption)
                    out << QString::fromLatin1(d.tables[i]->keys[k].label) + u' ' + QString::fromUtf8(caption);
        return out;
    };
    EXPECT_EQ(captioned(koze::dictionary()), (QStringList{u"KZONS:PO_TET Po tetoviru samo za unos"_s,
                                                          u"KZONS1:PO_TET Po tetoviru samo za unos"_s}));
    EXPECT_EQ(captioned(sheep::dictionary()), QStringList());
}

} // namespace
