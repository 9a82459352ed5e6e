// Ovce's organisation tables: what they declare (a table of facts), the sheep
// register's keys and the lambing register's order, every table created in a
// fresh database on each engine and opened again unchanged, the show classes'
// width, the slip batches' numbers, and the tables Ovce shares with Krave on
// one database beside those it keeps apart.

#include "ovceenginetest.h"

#include "families/flock/tests/dictionary/flockbesidesteps.h"
#include "families/flock/tests/dictionary/flockshowordercases.h"

#include "ovce_dict/tables/NUPLAT.h"
#include "ovce_dict/tables/Ovce.h"
#include "ovce_dict/tables/Paramet.h"
#include "ovce_dict/tables/USLUGE.h"
#include "ovce_dict/tables/VLASNICI.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/Paramet.h"
#include "krave_dict/tables/Usluge.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QSet>

using data::Result;

namespace {

const data::TableDef &table(const char *label)
{
    return datatest::tableOf(ovce::dictionary(), label);
}

using datatest::fieldNames;
// The label, SQL name and column count of each organisation table.
using datatest::TableFact;

class OvceTableFact : public testing::TestWithParam<TableFact> {};

TEST_P(OvceTableFact, IsDeclaredWithItsNameAndFields)
{
    const TableFact &fact = GetParam();
    const data::TableDef &t = table(fact.label);
    datatest::expectDeclared(t, fact);
    EXPECT_GE(t.keyCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, OvceTableFact, testing::Values(
    TableFact{"Ovce", "O_OVCE", "VezaSQL", 304},
    TableFact{"OvceAlias", "O_OVCE", "VezaSQL", 304},
    TableFact{"AOVCE", "O_OVCE", "VezaSQL", 304},
    TableFact{"PJAG", "O_PJAG", "VezaSQL", 32},
    TableFact{"PJAGAlias", "O_PJAG", "VezaSQL", 32},
    TableFact{"OPROIZ", "O_OPROIZ", "VezaSQL", 16},
    TableFact{"REMARK", "O_REMARK", "VezaSQL", 7},
    TableFact{"HIDOVI", "O_HIDOVI", "VezaSQL", 4},
    TableFact{"BOKSOVI", "O_BOKSOVI", "VezaSQL", 2},
    TableFact{"Knjige", "O_KNJIGE", "VezaSQL", 5},
    TableFact{"PODPOR_O", "O_PODPOR_O", "VezaSQL", 12},
    TableFact{"PIZVEST", "O_PIZVEST", "VezaSQL", 5},
    TableFact{"PRIPLOD", nullptr, "VezaSQL", 28},
    TableFact{"SPARN", "O_SPARN", "VezaSQL", 8},
    TableFact{"SPARNAlias", "O_SPARN", "VezaSQL", 8},
    TableFact{"SPARS", "O_SPARS", "VezaSQL", 8},
    TableFact{"SPARSAlias", "O_SPARS", "VezaSQL", 8},
    TableFact{"KZAPO_N_NS", "O_KZAPO_N_NS", "VezaSQL", 18},
    TableFact{"KZAPO_NS", "O_KZAPO_NS", "VezaSQL", 42},
    TableFact{"KZAPO_NSAlias", "O_KZAPO_NS", "VezaSQL", 42},
    TableFact{"KZAPO_N", "O_KZAPO_N", "VezaSQL", 4},
    TableFact{"KZAPO", "O_KZAPO", "VezaSQL", 4},
    TableFact{"UPARENO", "O_UPARENO", "VezaSQL", 14},
    TableFact{"KMLEKO", "O_KMLEKO", "VezaSQL", 25},
    TableFact{"AKMLEKO", "O_KMLEKO", "VezaSQL", 25},
    TableFact{"KPROIZ", "O_KPROIZ", "VezaSQL", 15},
    TableFact{"AKPROIZ", "O_KPROIZ", "VezaSQL", 15},
    TableFact{"FMLEKO", "FMLEKO", "VezaSQL", 6},
    TableFact{"FMAST", "FMAST", "VezaSQL", 3},
    TableFact{"IZVNAL", "O_IZVNAL", "VezaSQL", 9},
    TableFact{"IZVSTAV", "O_IZVSTAV", "VezaSQL", 9},
    TableFact{"IZVODI_OVERENI", "O_IZVODI_OVERENI", "VezaSQL", 39},
    TableFact{"ZAHTEVHB", "O_ZAHTEVHB", "VezaSQL", 10},
    TableFact{"ZAHTEVHBV", "O_ZAHTEVHBV", "VezaSQL", 4},
    TableFact{"ZAHTEVHBS", "O_ZAHTEVHBS", "VezaSQL", 23},
    TableFact{"PEDO_N", "O_PEDO_N", "VezaSQL", 20},
    TableFact{"PEDO", "O_PEDO", "VezaSQL", 37},
    TableFact{"PEDOAlias", "O_PEDO", "VezaSQL", 37},
    TableFact{"VLASNICI", "O_VLASNICI", "VezaSQL", 47},
    TableFact{"AVLASNICI", "O_VLASNICI", "VezaSQL", 47},
    TableFact{"MESTA", "O_MESTA", "VezaSQL", 6},
    TableFact{"AMESTA", "O_MESTA", "VezaSQL", 6},
    TableFact{"Sluzbe", "O_SLUZBE", "VezaSQL", 8},
    TableFact{"SluzbeAlias", "O_SLUZBE", "VezaSQL", 8},
    TableFact{"Trezor", "O_TREZOR", "VezaSQL", 4},
    TableFact{"Rase", "O_RASE", "VezaSQL", 2},
    TableFact{"METODE", "O_METODE", "VezaSQL", 3},
    TableFact{"Ugovori", "UGOVORI", "VezaSQL", 5},
    TableFact{"PISMA", "PISMA", "VezaSQL", 2},
    TableFact{"Paramet", "PARAMET", "VezaSQL", 3},
    TableFact{"QSpisak", nullptr, "VezaSQL", 26},
    TableFact{"USLUGE", "USLUGE", "VezaSQL", 5},
    TableFact{"FAKTURE", "O_FAKTURE", "VezaSQL", 8},
    TableFact{"STAVKEF", "O_STAVKEF", "VezaSQL", 13},
    TableFact{"NUPLAT", "O_NUPLAT", "VezaSQL", 14},
    TableFact{"STUPLAT", "O_SUPLAT", "VezaSQL", 24},
    TableFact{"FNALOG", "O_FNALOG", "VezaSQL", 6},
    TableFact{"FPROMENE", "O_FPROMENE", "VezaSQL", 8},
    TableFact{"FSTANJA", nullptr, "VezaSQL", 7}),
    datatest::factName);

// The six keys of the sheep register, the same on its two other buffers; the
// show order reads the sex descending.
TEST(OvceDictionary, SheepRegisterHasSixKeysOnEachBuffer)
{
    struct Key
    {
        const char *name;
        bool primary;
        const char *components;   // '-' marks a descending component
    };
    const QList<Key> keys{
        {"PO_ACS", true, "ACS"},
        {"PO_TETOVIRU", false, "TETOVIR"},
        {"PO_VL_TET", false, "SH_VLASNIKA TETOVIR"},
        {"PO_VL_ACS", false, "SH_VLASNIKA ACS"},
        {"PO_SMOTRI", false, "SH_VLASNIKA -POL DATUM"},
        {"PO_KLJUCU", false, "KLJUC"},
    };
    for (const char *label : {"Ovce", "OvceAlias", "AOVCE"}) {
        SCOPED_TRACE(label);
        const data::TableDef &t = table(label);
        ASSERT_EQ(t.keyCount, keys.size());
        for (int k = 0; k < t.keyCount; ++k) {
            const data::KeyDef &key = t.keys[k];
            EXPECT_STREQ(key.name, keys[k].name);
            EXPECT_EQ(key.has(data::KeyPrimary), keys[k].primary) << key.label;
            EXPECT_TRUE(key.has(data::KeyNoCase)) << key.label;
            EXPECT_EQ(datatest::keyText(t, key), QString::fromLatin1(keys[k].components)) << key.label;
        }
    }
    EXPECT_STREQ(table("AOVCE").keys[0].label, "AOV:PO_ACS");
    EXPECT_STREQ(table("OvceAlias").keys[0].label, "OVC1:PO_ACS");
}

TEST(OvceDictionary, SheepRegisterColumnsStandWhereTheFormsFindThem)
{
    const data::TableDef &t = table("Ovce");
    const QStringList names = fieldNames(t);
    // Positions the lookups name, and the ends of each block.
    EXPECT_EQ(names.indexOf(QStringLiteral("SH_VLASNIKA")), 2);
    EXPECT_EQ(names.indexOf(QStringLiteral("RASA")), 5);
    EXPECT_EQ(names.indexOf(QStringLiteral("ROGOVI3")), 55);
    EXPECT_EQ(names.indexOf(QStringLiteral("RBSMOTRA8")), 79);
    EXPECT_EQ(names.indexOf(QStringLiteral("MMMM")), 109);
    EXPECT_EQ(names.indexOf(QStringLiteral("ODGAJIVAC")), 134);
    EXPECT_EQ(names.indexOf(QStringLiteral("MMAST")), 154);
    EXPECT_EQ(names.indexOf(QStringLiteral("M_MMAST")), 175);
    EXPECT_EQ(names.indexOf(QStringLiteral("MMM_MLECNOST")), 289);
    EXPECT_EQ(names.indexOf(QStringLiteral("DATUMDOZVOLAOD")), 300);
    EXPECT_EQ(names.mid(301), (QStringList{QStringLiteral("OZNAKABOKSA"), QStringLiteral("DATUMZAHTEVADOZVOLE"),
                                           QStringLiteral("HID")}));
    // The lambing row's tattoo is the one text of fixed width.
    EXPECT_EQ(t.fields[t.fieldIndex("JAG_TETOVIR")].type, data::FieldType::String);
    // Every show class, the fourth too, holds three characters ("III").
    for (int i = 1; i <= 8; ++i) {
        const QByteArray kl = "KL" + QByteArray::number(i);
        EXPECT_EQ(t.fields[t.fieldIndex(kl.constData())].maxChars, 3) << kl.constData();
    }
}

TEST(OvceDictionary, LambingRegisterKeepsItsFieldOrderAndItsPrimaryKeyLast)
{
    const data::TableDef &t = table("PJAG");
    EXPECT_EQ(fieldNames(t).join(QLatin1Char(' ')),
              QStringLiteral("TETOVIR_M TETOVIR DATUM POL TETOVIR_O BROJ_REGISTRA GODREG MATBROJ_OOO TIP TEZINA OPIS1 "
                             "MANA OPIS2 SH_VLASNIKA DATUMZ TEZINAZ OCENAJAG OCENAZAL DATUM_O UPOTREBA TEZINA30 KLASA "
                             "PRIMEDBA RASA ACS REGVLASNIK IDM IDO RECNO INT_OZNAKA MKLJUC OKLJUC"));
    ASSERT_EQ(t.keyCount, 9);
    EXPECT_STREQ(t.keys[8].label, "PJA:PO_RECNO");
    for (int k = 0; k < t.keyCount; ++k)
        EXPECT_EQ(t.keys[k].has(data::KeyPrimary), k == 8) << t.keys[k].label;
}

// Only the slip batches number their rows themselves.
TEST(OvceDictionary, OnlySlipBatchesNumberThemselves)
{
    const data::Dictionary &d = ovce::dictionary();
    QStringList numbered;
    for (int i = 0; i < d.tableCount; ++i)
        for (int k = 0; k < d.tables[i]->keyCount; ++k)
            if (d.tables[i]->keys[k].has(data::KeyAutoNumber))
                numbered << QString::fromLatin1(d.tables[i]->keys[k].label);
    EXPECT_EQ(numbered, QStringList{QStringLiteral("NUP:PO_BROJU")});
}

// --- on each engine ---

class OvceSchema : public ovcetest::EngineTest
{
protected:
    // Every table of the organisation's database.
    static QList<const data::TableDef *> organisationTables()
    {
        return datatest::tablesWhere(ovce::dictionary(), [](const data::TableDef &t) {
            return t.kind == data::TableKind::Sql && qstrcmp(t.connection, "VezaSQL") == 0;
        });
    }
};

TEST_P(OvceSchema, CreatesEveryTableAndReopensItUnchanged)
{
    const datatest::Catalogue created = expectCreatedAndReopened(organisationTables());
    EXPECT_EQ(created.value(QStringLiteral("Ovce")).size(), 304);
}

// A fourth show class of three characters is kept whole, and the show order
// reads an owner's sheep by sex descending, then by birth date.
TEST_P(OvceSchema, SheepKeepTheirClassesAndComeInShowOrder)
{
    using ovce::Ovce;
    flockdictionarytest::addShowAnimals<Ovce>(*session,
                                              {{"RS1", nullptr, "M", 80200}, {"RS2", nullptr, "Ž", 80300},
                                               {"RS3", nullptr, "Ž", 80100}, {"RS4", nullptr, "M", 80050}},
                                              [](Ovce &) {});
    EXPECT_EQ(flockdictionarytest::ownersAnimalsBy<Ovce>(*session, Ovce::Key::PO_SMOTRI, [](const Ovce &) {}),
              (QStringList{QStringLiteral("RS3"), QStringLiteral("RS2"), QStringLiteral("RS4"), QStringLiteral("RS1")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT KL4 FROM %1 WHERE ACS = 'RS1'").arg(session->access<Ovce>().sqlName())),
              QStringList{QStringLiteral("III")});
}

// Two workstations add slip batches: the first is number 1, each further one
// the highest so far plus one, whoever adds it.
TEST_P(OvceSchema, SlipBatchesAreNumberedAcrossSessions)
{
    auto second = newSession();
    ASSERT_TRUE(second->connect());
    EXPECT_EQ(datatest::batchNumbers<ovce::NUPLAT>(*session, *second), (QList<int>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSchema, HB_ENGINES);

// Ovce and Krave on one organisation database: the settings rows and the
// price list are one table for both, the owners are each program's own.
class OvceBesideKrave : public datatest::BesideTest<ovcetest::EngineTest>
{
protected:
    OvceBesideKrave() : BesideTest(krave::dictionary()) {}

    std::unique_ptr<data::Session> &krave = beside;   // the dairy program's session
};

TEST_P(OvceBesideKrave, ShareSettingsAndPricesAndKeepTheirOwnersApart)
{
    EXPECT_STREQ(krave::VLASNICI::def().sqlName, "VLASNICI");
    EXPECT_STREQ(ovce::VLASNICI::def().sqlName, "O_VLASNICI");

    datatest::insertRow<krave::Paramet>(*krave, [](krave::Paramet &p) {
        p.RB = 2;
        p.PODACI = QStringLiteral("Zadruga");
    });
    ASSERT_NO_FATAL_FAILURE(flockdictionarytest::expectSettingsRow<ovce::Paramet>(*session, 2, QStringLiteral("Zadruga")));

    datatest::insertRow<ovce::USLUGE>(*session, [](ovce::USLUGE &u) {
        u.ARTIKAL = QStringLiteral("101");
        u.NAZIV = QStringLiteral("Izvod");
    });
    data::TableAccess &prices = krave->access<krave::Usluge>();
    ASSERT_TRUE(prices.open());
    krave->record<krave::Usluge>().ARTIKAL = QStringLiteral("101");
    ASSERT_TRUE(prices.fetch(krave::Usluge::Key::Po_Artiklu));
    EXPECT_EQ(krave->record<krave::Usluge>().NAZIV, QStringLiteral("Izvod"));

    // Owner 0001 of the dairy program is no owner of the sheep program, which
    // may have an owner 0001 of its own.
    datatest::insertRow<krave::VLASNICI>(*krave, [](krave::VLASNICI &v) {
        v.SH_VLASNIKA = QStringLiteral("0001");
        v.IME = QStringLiteral("Kravar");
    });
    ASSERT_NO_FATAL_FAILURE(flockdictionarytest::expectOwnersOfItsOwn<ovce::VLASNICI>(*session, QStringLiteral("Ovčar")));
    krave->record<krave::VLASNICI>().SH_VLASNIKA = QStringLiteral("0001");
    ASSERT_TRUE(krave->access<krave::VLASNICI>().fetch(krave::VLASNICI::Key::Po_ShVlasnika));
    EXPECT_EQ(krave->record<krave::VLASNICI>().IME, QStringLiteral("Kravar"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceBesideKrave, HB_ENGINES);

} // namespace
