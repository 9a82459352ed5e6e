// Ovce's organisation tables: what they declare (a table of facts), the sheep
// register's keys and the lambing register's order, every table created in a
// fresh database on each engine and opened again unchanged, the show classes'
// width, the slip batches' numbers, and the tables Ovce shares with Krave on
// one database beside those it keeps apart.

#include "ovceenginetest.h"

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
    const data::TableDef *t = ovce::dictionary().table(label);
    EXPECT_TRUE(t) << label;
    return *t;
}

QStringList fieldNames(const data::TableDef &t)
{
    QStringList names;
    for (int f = 0; f < t.fieldCount; ++f)
        names << QString::fromLatin1(t.fields[f].name);
    return names;
}

// The label, SQL name and column count of each organisation table.
struct TableFact
{
    const char *label;
    const char *sqlName;     // nullptr: named at run time
    int fields;
};

void PrintTo(const TableFact &fact, std::ostream *os)
{
    *os << fact.label;
}

class OvceTableFact : public testing::TestWithParam<TableFact> {};

TEST_P(OvceTableFact, IsDeclaredWithItsNameAndFields)
{
    const TableFact &fact = GetParam();
    const data::TableDef &t = table(fact.label);
    EXPECT_STREQ(t.label, fact.label) << "the label is spelt as the program knows it";
    if (fact.sqlName)
        EXPECT_STREQ(t.sqlName, fact.sqlName);
    else
        EXPECT_EQ(t.sqlName, nullptr);
    EXPECT_EQ(t.fieldCount, fact.fields);
    EXPECT_STREQ(t.connection, "VezaSQL");
    EXPECT_GE(t.keyCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Tables, OvceTableFact, testing::Values(
    TableFact{"Ovce", "O_OVCE", 304},
    TableFact{"OvceAlias", "O_OVCE", 304},
    TableFact{"AOVCE", "O_OVCE", 304},
    TableFact{"PJAG", "O_PJAG", 32},
    TableFact{"PJAGAlias", "O_PJAG", 32},
    TableFact{"OPROIZ", "O_OPROIZ", 16},
    TableFact{"REMARK", "O_REMARK", 7},
    TableFact{"HIDOVI", "O_HIDOVI", 4},
    TableFact{"BOKSOVI", "O_BOKSOVI", 2},
    TableFact{"Knjige", "O_KNJIGE", 5},
    TableFact{"PODPOR_O", "O_PODPOR_O", 12},
    TableFact{"PIZVEST", "O_PIZVEST", 5},
    TableFact{"PRIPLOD", nullptr, 28},
    TableFact{"SPARN", "O_SPARN", 8},
    TableFact{"SPARNAlias", "O_SPARN", 8},
    TableFact{"SPARS", "O_SPARS", 8},
    TableFact{"SPARSAlias", "O_SPARS", 8},
    TableFact{"KZAPO_N_NS", "O_KZAPO_N_NS", 18},
    TableFact{"KZAPO_NS", "O_KZAPO_NS", 42},
    TableFact{"KZAPO_NSAlias", "O_KZAPO_NS", 42},
    TableFact{"KZAPO_N", "O_KZAPO_N", 4},
    TableFact{"KZAPO", "O_KZAPO", 4},
    TableFact{"UPARENO", "O_UPARENO", 14},
    TableFact{"KMLEKO", "O_KMLEKO", 25},
    TableFact{"AKMLEKO", "O_KMLEKO", 25},
    TableFact{"KPROIZ", "O_KPROIZ", 15},
    TableFact{"AKPROIZ", "O_KPROIZ", 15},
    TableFact{"FMLEKO", "FMLEKO", 6},
    TableFact{"FMAST", "FMAST", 3},
    TableFact{"IZVNAL", "O_IZVNAL", 9},
    TableFact{"IZVSTAV", "O_IZVSTAV", 9},
    TableFact{"IZVODI_OVERENI", "O_IZVODI_OVERENI", 39},
    TableFact{"ZAHTEVHB", "O_ZAHTEVHB", 10},
    TableFact{"ZAHTEVHBV", "O_ZAHTEVHBV", 4},
    TableFact{"ZAHTEVHBS", "O_ZAHTEVHBS", 23},
    TableFact{"PEDO_N", "O_PEDO_N", 20},
    TableFact{"PEDO", "O_PEDO", 37},
    TableFact{"PEDOAlias", "O_PEDO", 37},
    TableFact{"VLASNICI", "O_VLASNICI", 47},
    TableFact{"AVLASNICI", "O_VLASNICI", 47},
    TableFact{"MESTA", "O_MESTA", 6},
    TableFact{"AMESTA", "O_MESTA", 6},
    TableFact{"Sluzbe", "O_SLUZBE", 8},
    TableFact{"SluzbeAlias", "O_SLUZBE", 8},
    TableFact{"Trezor", "O_TREZOR", 4},
    TableFact{"Rase", "O_RASE", 2},
    TableFact{"METODE", "O_METODE", 3},
    TableFact{"Ugovori", "UGOVORI", 5},
    TableFact{"PISMA", "PISMA", 2},
    TableFact{"Paramet", "PARAMET", 3},
    TableFact{"QSpisak", nullptr, 26},
    TableFact{"USLUGE", "USLUGE", 5},
    TableFact{"FAKTURE", "O_FAKTURE", 8},
    TableFact{"STAVKEF", "O_STAVKEF", 13},
    TableFact{"NUPLAT", "O_NUPLAT", 14},
    TableFact{"STUPLAT", "O_SUPLAT", 24},
    TableFact{"FNALOG", "O_FNALOG", 6},
    TableFact{"FPROMENE", "O_FPROMENE", 8},
    TableFact{"FSTANJA", nullptr, 7}),
    [](const testing::TestParamInfo<TableFact> &info) { return std::string(info.param.label); });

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
            QStringList components;
            for (int c = 0; c < key.componentCount; ++c)
                components << (key.components[c].descending ? QStringLiteral("-") : QString())
                        + QString::fromLatin1(t.fields[key.components[c].field].name);
            EXPECT_EQ(components.join(QLatin1Char(' ')), QString::fromLatin1(keys[k].components)) << key.label;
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
        QList<const data::TableDef *> tables;
        const data::Dictionary &d = ovce::dictionary();
        for (int i = 0; i < d.tableCount; ++i)
            if (d.tables[i]->kind == data::TableKind::Sql && qstrcmp(d.tables[i]->connection, "VezaSQL") == 0)
                tables << d.tables[i];
        return tables;
    }

    int openAll(data::Session &s)
    {
        int opened = 0;
        for (const data::TableDef *t : organisationTables()) {
            data::TableAccess &a = s.access(*t);
            const Result r = a.open();
            EXPECT_TRUE(r) << t->label << ": " << r.text().toStdString();
            if (r) {
                ++opened;
                a.close();
            }
        }
        return opened;
    }

    QHash<QString, QSet<QString>> catalogue(data::Session &s)
    {
        QHash<QString, QSet<QString>> result;
        for (const data::TableDef *t : organisationTables()) {
            if (t->aliasOf >= 0)
                continue;
            const QString raw = t->sqlName ? QString::fromLatin1(t->sqlName) : testName(*t);
            const QList<QString> names = s.connection().columns(QString::fromLatin1(t->connection), raw).keys();
            result.insert(QString::fromLatin1(t->label), QSet<QString>(names.begin(), names.end()));
        }
        return result;
    }
};

TEST_P(OvceSchema, CreatesEveryTableAndReopensItUnchanged)
{
    const int tables = int(organisationTables().size());
    EXPECT_EQ(openAll(*session), tables);
    const QHash<QString, QSet<QString>> created = catalogue(*session);
    for (const data::TableDef *t : organisationTables()) {
        if (t->aliasOf >= 0)
            continue;
        QSet<QString> declared;
        for (int f = 0; f < t->fieldCount; ++f)
            declared.insert(QString::fromLatin1(t->fields[f].column).toLower());
        EXPECT_EQ(created.value(QString::fromLatin1(t->label)), declared) << t->label;
    }
    EXPECT_EQ(created.value(QStringLiteral("Ovce")).size(), 304);
    session.reset();
    auto again = newSession();
    ASSERT_TRUE(again->connect());
    EXPECT_EQ(openAll(*again), tables);
    EXPECT_EQ(catalogue(*again), created);
    session = std::move(again);
}

// A fourth show class of three characters is kept whole, and the show order
// reads an owner's sheep by sex descending, then by birth date.
TEST_P(OvceSchema, SheepKeepTheirClassesAndComeInShowOrder)
{
    struct Sheep
    {
        const char *acs;
        const char *sex;
        int born;
    };
    for (const Sheep &s : {Sheep{"RS1", "M", 80200}, Sheep{"RS2", "Ž", 80300}, Sheep{"RS3", "Ž", 80100},
                           Sheep{"RS4", "M", 80050}}) {
        datatest::insertRow<ovce::Ovce>(*session, [&](ovce::Ovce &o) {
            o.ACS = QString::fromUtf8(s.acs);
            o.SH_VLASNIKA = QStringLiteral("0001");
            o.POL = QString::fromUtf8(s.sex);
            o.DATUM = s.born;
            o.KL4 = QStringLiteral("III");
        });
    }
    datatest::insertRow<ovce::Ovce>(*session, [](ovce::Ovce &o) {
        o.ACS = QStringLiteral("RS9");
        o.SH_VLASNIKA = QStringLiteral("0002");
    });

    data::TableAccess &sheep = session->access<ovce::Ovce>();
    ovce::Ovce &o = session->record<ovce::Ovce>();
    sheep.clearBuffer();
    o.SH_VLASNIKA = QStringLiteral("0001");
    ASSERT_TRUE(sheep.first(ovce::Ovce::Key::PO_SMOTRI, 1));
    QStringList order;
    do {
        order << o.ACS;
        EXPECT_EQ(o.KL4, QStringLiteral("III")) << o.ACS.toStdString();
    } while (sheep.next());
    EXPECT_EQ(order, (QStringList{QStringLiteral("RS3"), QStringLiteral("RS2"), QStringLiteral("RS4"),
                                  QStringLiteral("RS1")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT KL4 FROM %1 WHERE ACS = 'RS1'").arg(sheep.sqlName())),
              QStringList{QStringLiteral("III")});
}

// Two workstations add slip batches: the first is number 1, each further one
// the highest so far plus one, whoever adds it.
TEST_P(OvceSchema, SlipBatchesAreNumberedAcrossSessions)
{
    auto second = newSession();
    ASSERT_TRUE(second->connect());
    QList<int> numbers;
    for (int i = 0; i < 4; ++i) {
        data::Session &s = i % 2 ? *second : *session;
        data::TableAccess &batches = s.access<ovce::NUPLAT>();
        ASSERT_TRUE(batches.open());
        batches.clearBuffer();
        s.record<ovce::NUPLAT>().CENA = 100.0 * (i + 1);
        ASSERT_TRUE(batches.insert());
        numbers << s.record<ovce::NUPLAT>().BROJ;
    }
    EXPECT_EQ(numbers, (QList<int>{1, 2, 3, 4}));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceSchema, HB_ENGINES);

// Ovce and Krave on one organisation database: the settings rows and the
// price list are one table for both, the owners are each program's own.
class OvceBesideKrave : public ovcetest::EngineTest
{
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        krave = std::make_unique<data::Session>(krave::dictionary(), settings);
        const data::Result connected = krave->connect();
        ASSERT_TRUE(connected) << connected.text().toStdString();
    }
    void TearDown() override
    {
        krave.reset();
        EngineTest::TearDown();
    }

    std::unique_ptr<data::Session> krave;
};

TEST_P(OvceBesideKrave, ShareSettingsAndPricesAndKeepTheirOwnersApart)
{
    EXPECT_STREQ(krave::VLASNICI::def().sqlName, "VLASNICI");
    EXPECT_STREQ(ovce::VLASNICI::def().sqlName, "O_VLASNICI");

    datatest::insertRow<krave::Paramet>(*krave, [](krave::Paramet &p) {
        p.RB = 2;
        p.PODACI = QStringLiteral("Zadruga");
    });
    data::TableAccess &settingsRows = session->access<ovce::Paramet>();
    ASSERT_TRUE(settingsRows.open());
    session->record<ovce::Paramet>().RB = 2;
    ASSERT_TRUE(settingsRows.fetch(ovce::Paramet::Key::Po_RB));
    EXPECT_EQ(session->record<ovce::Paramet>().PODACI, QStringLiteral("Zadruga"));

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
    data::TableAccess &owners = session->access<ovce::VLASNICI>();
    ASSERT_TRUE(owners.open());
    qint64 n = -1;
    ASSERT_TRUE(owners.count({}, {}, &n));
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(datatest::insertRow<ovce::VLASNICI>(*session, [](ovce::VLASNICI &v) {
        v.SH_VLASNIKA = QStringLiteral("0001");
        v.IME = QStringLiteral("Ovčar");
    }));
    krave->record<krave::VLASNICI>().SH_VLASNIKA = QStringLiteral("0001");
    ASSERT_TRUE(krave->access<krave::VLASNICI>().fetch(krave::VLASNICI::Key::Po_ShVlasnika));
    EXPECT_EQ(krave->record<krave::VLASNICI>().IME, QStringLiteral("Kravar"));
}

INSTANTIATE_TEST_SUITE_P(Engines, OvceBesideKrave, HB_ENGINES);

} // namespace
