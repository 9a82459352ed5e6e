// Rudiv's tables: what each declares (a table of facts), the origin record's
// ancestor columns, the keys' flags, every table created in a fresh database on
// each engine and opened again unchanged, keys that fold case and Serbian
// letters, work tables that belong to the session that made them, and the
// tables Rudiv shares with Krave on one database beside those it keeps apart.

#include "rudivenginetest.h"

#include "konji/dictionary/ancestry.h"

#include "rudiv_dict/tables/AAA.h"
#include "rudiv_dict/tables/DRVLOG.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/Paramet.h"
#include "rudiv_dict/tables/T1.h"
#include "rudiv_dict/tables/TSQLVAR.h"
#include "rudiv_dict/tables/Ugovori.h"
#include "rudiv_dict/tables/VLASNICI.h"

#include "krave_dict/dictionary.h"
#include "krave_dict/tables/AAA.h"
#include "krave_dict/tables/Paramet.h"
#include "krave_dict/tables/Ugovori.h"
#include "krave_dict/tables/VLASNICI.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/tableaccess.h"

#include <QtCore/QFileInfo>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

using data::Result;
using namespace Qt::StringLiterals;

namespace {

const data::TableDef &table(const char *label)
{
    return datatest::tableOf(rudiv::dictionary(), label);
}

using datatest::fieldNames;

// The label, stored name, connection, field count and large objects of a table.
struct TableFact
{
    const char *label;
    const char *sqlName;     // the SQL table or the local file; nullptr: named at run time
    const char *connection;  // "" for a local file
    int fields;              // without the large objects
    int largeObjects;
};

void PrintTo(const TableFact &fact, std::ostream *os)
{
    *os << fact.label;
}

class RudivTableFact : public testing::TestWithParam<TableFact> {};

TEST_P(RudivTableFact, IsDeclaredWithItsNameConnectionAndFields)
{
    const TableFact &fact = GetParam();
    const data::TableDef &t = table(fact.label);
    datatest::expectDeclared(t, {fact.label, fact.sqlName, fact.connection, 0});   // the fields below
    EXPECT_EQ(t.kind, *fact.connection ? data::TableKind::Sql : data::TableKind::LocalFile);
    int large = 0;
    for (int f = 0; f < t.fieldCount; ++f)
        large += t.fields[f].type == data::FieldType::Blob || t.fields[f].type == data::FieldType::Memo;
    EXPECT_EQ(t.fieldCount - large, fact.fields);
    EXPECT_EQ(large, fact.largeObjects);
    EXPECT_GE(t.primaryKey(), 0) << "every table has a primary or a unique key";
    // Tables named at run time are the session's work tables.
    EXPECT_EQ(t.workTable, !fact.sqlName && *fact.connection);
}

INSTANTIATE_TEST_SUITE_P(Tables, RudivTableFact, testing::Values(
    TableFact{"Paramet", "PARAMET", "VezaSQL", 3, 0},
    TableFact{"RASE", "KN_RASE", "VezaSQL", 3, 0},
    TableFact{"POREKLO", "KN_POREKLO", "VezaSQL", 130, 0},
    TableFact{"VLAPROM", "KN_VLAPROM", "VezaSQL", 5, 0},
    TableFact{"OCENE", "KN_OCENE", "VezaSQL", 14, 0},
    TableFact{"MERE", "KN_MERE", "VezaSQL", 8, 0},
    TableFact{"RIZL", "KN_RIZL", "VezaSQL", 2, 0},
    TableFact{"KONJI", "KN_KONJI", "VezaSQL", 39, 1},
    TableFact{"VLASNICI", "KN_VLASNICI", "VezaSQL", 54, 0},
    TableFact{"MESTA", "KN_MESTA", "VezaSQL", 9, 0},
    TableFact{"Sluzbe", "KN_SLUZBE", "VezaSQL", 14, 0},
    TableFact{"Ugovori", "UGOVORI", "VezaSQL", 4, 1},
    TableFact{"Trezor", "KN_TREZOR", "VezaSQL", 4, 0},
    TableFact{"Asist", "KN_ASIST", "VezaSQL", 5, 0},
    TableFact{"AAA", "AAA", "VezaSQL", 1, 0},
    TableFact{"BLLIST", "BLLIST", "VezaVerzije", 1, 0},
    TableFact{"CHKVER", "CHKVER", "", 4, 0},
    TableFact{"AINC", nullptr, "VezaSQL", 4, 0},
    TableFact{"LVER", "LVER", "VezaVerzije", 4, 0},
    TableFact{"LVERX", "LVERX", "VezaVerzije", 5, 0},
    TableFact{"ZDREBLJ", "KN_ZDREBLJ", "VezaSQL", 28, 0},
    TableFact{"PEDS", "KN_PEDS", "VezaSQL", 5, 0},
    TableFact{"PEDN", "KN_PEDN", "VezaSQL", 18, 0},
    TableFact{"Knjige", "KN_KNJIGE", "VezaSQL", 5, 0},
    TableFact{"ZAHTEVDNKS", "KN_ZAHTEVDNKS", "VezaSQL", 3, 0},
    TableFact{"ZAHTEVDNK", "KN_ZAHTEVDNK", "VezaSQL", 6, 0},
    TableFact{"ZAHTEVHBS", "KN_ZAHTEVHBS", "VezaSQL", 15, 0},
    TableFact{"ZAHTEVHBV", "KN_ZAHTEVHBV", "VezaSQL", 4, 0},
    TableFact{"ZAHTEVHB", "KN_ZAHTEVHB", "VezaSQL", 10, 0},
    TableFact{"SMOTRAN", "KN_SMOTRAN", "VezaSQL", 9, 0},
    TableFact{"SMOTRAO", "KN_SMOTRAO", "VezaSQL", 5, 0},
    TableFact{"SMOTRAS", "KN_SMOTRAS", "VezaSQL", 39, 0},
    TableFact{"ZDREB", "KN_ZDREB", "VezaSQL", 26, 0},
    TableFact{"PRIPUST", "KN_PRIPUST", "VezaSQL", 19, 0},
    TableFact{"REGFARM", "regfarmH", "", 4, 0},
    TableFact{"ROO", "ROO", "VezaCentralna", 12, 0},
    TableFact{"RaseGOO", "Rase_KN", "VezaCentralna", 2, 0},
    TableFact{"Let_tmp", nullptr, "", 1, 1},
    TableFact{"REGOOO", "REGOOO", "", 2, 0},
    TableFact{"DRVLOG", "DRVLOG", "VezaCentralna", 10, 0},
    TableFact{"POREKLOAlias", "KN_POREKLO", "VezaSQL", 130, 0},
    TableFact{"KONJIAlias", "KN_KONJI", "VezaSQL", 39, 1},
    TableFact{"AVLASNICI", "KN_VLASNICI", "VezaSQL", 54, 0},
    TableFact{"AMESTA", "KN_MESTA", "VezaSQL", 9, 0},
    TableFact{"T1", nullptr, "VezaSQL", 7, 0},
    TableFact{"KONJIGOO", "KopitariMATPOD", "VezaGOO", 24, 0},
    TableFact{"FOTO", "KN_FOTO", "VezaSQL", 1, 3},
    TableFact{"REMARK", "KN_REMARK", "VezaSQL", 7, 0},
    TableFact{"NUPLAT", "KN_NUPLAT", "VezaSQL", 14, 0},
    TableFact{"PISMA", "KN_PISMA", "VezaSQL", 2, 0},
    TableFact{"Usluge", "KN_USLUGE", "VezaSQL", 5, 0},
    TableFact{"STUPLAT", "KN_STUPLAT", "VezaSQL", 24, 0},
    TableFact{"StavkeF", "KN_STAVKEF", "VezaSQL", 13, 0},
    TableFact{"FStanja", nullptr, "VezaSQL", 7, 0},
    TableFact{"FPromene", "KN_FPROMENE", "VezaSQL", 8, 0},
    TableFact{"FNalog", "KN_FNALOG", "VezaSQL", 6, 0},
    TableFact{"Fakture", "KN_FAKTURE", "VezaSQL", 8, 0},
    TableFact{"HIDOVI", "KN_HIDOVI", "VezaSQL", 4, 0},
    TableFact{"TSQLVAR", nullptr, "VezaSQL", 5, 0},
    TableFact{"METODE", "KN_METODE", "VezaSQL", 7, 0}),
    [](const testing::TestParamInfo<TableFact> &info) { return std::string(info.param.label); });

TEST(RudivDictionary, HoldsSixtyTables)
{
    EXPECT_EQ(rudiv::dictionary().tableCount, 60);
}

TEST(RudivAncestry, NamesThirtyAncestorsByGenerationDamFirst)
{
    const QStringList &paths = rudiv::ancestorPaths();
    ASSERT_EQ(paths.size(), 30);
    EXPECT_EQ(paths.mid(0, 14), (QStringList{u"M"_s, u"O"_s, u"MM"_s, u"MO"_s, u"OM"_s, u"OO"_s, u"MMM"_s,
                                            u"MMO"_s, u"MOM"_s, u"MOO"_s, u"OMM"_s, u"OMO"_s, u"OOM"_s,
                                            u"OOO"_s}));
    EXPECT_EQ(paths.at(14), u"MMMM"_s);
    EXPECT_EQ(paths.last(), u"OOOO"_s);
    EXPECT_EQ(QSet<QString>(paths.begin(), paths.end()).size(), 30);
    EXPECT_EQ(rudiv::ancestorColumn(u"MO"_s, rudiv::AncestorColumn::Place), u"MO_MESTO"_s);
}

// The origin record: the animal's five fields, then the ancestors in path
// order with four columns each (MO_IME right after the MM_ group), then the
// herd-book and registry fields; its second buffer the same.
TEST(RudivDictionary, OriginRecordKeepsItsAncestorsInPathOrder)
{
    QStringList expected{u"IME_GRLA"_s, u"MIKROCIP"_s, u"GODINA"_s, u"MESTO"_s, u"POL"_s};
    for (const QString &path : rudiv::ancestorPaths())
        for (auto column : {rudiv::AncestorColumn::Name, rudiv::AncestorColumn::Microchip,
                            rudiv::AncestorColumn::Year, rudiv::AncestorColumn::Place})
            expected << rudiv::ancestorColumn(path, column);
    expected << u"GME"_s << u"DEO"_s << u"KLJUC"_s << u"OKLJUC"_s << u"MKLJUC"_s;
    for (const char *label : {"POREKLO", "POREKLOAlias"}) {
        SCOPED_TRACE(label);
        const data::TableDef &t = table(label);
        const QStringList names = fieldNames(t);
        EXPECT_EQ(names, expected);
        EXPECT_EQ(names.indexOf(u"MO_IME"_s), names.indexOf(u"MM_MESTO"_s) + 1);
        for (const QString &path : rudiv::ancestorPaths()) {
            const auto type = [&](rudiv::AncestorColumn c) {
                return t.fields[t.fieldIndex(rudiv::ancestorColumn(path, c).toLatin1().constData())];
            };
            EXPECT_EQ(type(rudiv::AncestorColumn::Name).maxChars, 100) << path.toStdString();
            EXPECT_EQ(type(rudiv::AncestorColumn::Microchip).maxChars, 20) << path.toStdString();
            EXPECT_EQ(type(rudiv::AncestorColumn::Year).type, data::FieldType::Short) << path.toStdString();
            EXPECT_EQ(type(rudiv::AncestorColumn::Place).maxChars, 30) << path.toStdString();
        }
    }
}

// The owner code holds four characters in the owners' table and five in the
// horses, foalings, pedigree orders and DNA-request lines.
TEST(RudivDictionary, OwnerCodeIsFourCharactersWideOrFive)
{
    const QList<QPair<const char *, int>> widths{{"VLASNICI", 4}, {"AVLASNICI", 4}, {"Fakture", 4}, {"FPromene", 4},
                                                 {"SMOTRAN", 4}, {"HIDOVI", 4}, {"KONJI", 5}, {"ZDREBLJ", 5},
                                                 {"PEDN", 5}, {"ZAHTEVDNKS", 5}};
    for (const auto &[label, width] : widths) {
        const data::TableDef &t = table(label);
        EXPECT_EQ(t.fields[t.fieldIndex("SH_VLASNIKA")].maxChars, width) << label;
    }
    EXPECT_EQ(table("ZDREBLJ").fields[table("ZDREBLJ").fieldIndex("MAJKA_PRIPUSNICA")].maxChars, 19);
}

// Every key over a text folds case; only the slip batches number themselves; the one
// column with a name of its own is the regional organisations' "Ovl.lice".
TEST(RudivDictionary, KeysFoldCaseAndOneColumnHasItsOwnName)
{
    const data::Dictionary &d = rudiv::dictionary();
    QStringList numbered, columns;
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        for (int k = 0; k < t.keyCount; ++k) {
            bool text = false;
            for (int c = 0; c < t.keys[k].componentCount; ++c) {
                const data::FieldType type = t.fields[t.keys[k].components[c].field].type;
                text = text || type == data::FieldType::CString || type == data::FieldType::String;
            }
            if (text) {
                EXPECT_TRUE(t.keys[k].has(data::KeyNoCase)) << t.keys[k].label;
            }
            if (t.keys[k].has(data::KeyAutoNumber))
                numbered << QString::fromLatin1(t.keys[k].label);
        }
        for (int f = 0; f < t.fieldCount; ++f)
            if (qstrcmp(t.fields[f].name, t.fields[f].column) != 0)
                columns << QString::fromLatin1(t.label) + u':' + QString::fromLatin1(t.fields[f].column);
    }
    EXPECT_EQ(numbered, QStringList{u"NUP:PO_BROJU"_s});
    EXPECT_EQ(columns, QStringList{u"ROO:Ovl.lice"_s});
}

// --- on each engine ---

class RudivSchema : public rudivtest::EngineTest
{
};

TEST_P(RudivSchema, CreatesEveryTableAndReopensItUnchanged)
{
    // Every table of a database (the local files apart), each once; the work
    // tables are the session's own, gone with it.
    const QList<const data::TableDef *> tables = datatest::tablesWhere(
        rudiv::dictionary(), [](const data::TableDef &t) { return t.kind == data::TableKind::Sql && t.aliasOf < 0; });
    const datatest::Catalogue created =
        expectCreatedAndReopened(tables, [](const data::TableDef &t) { return !t.workTable; });
    EXPECT_EQ(created.value(u"POREKLO"_s).size(), 130);
    EXPECT_TRUE(created.value(u"ROO"_s).contains(u"ovl.lice"_s));
}

// A microchip typed in small letters finds the horse stored in capitals, and
// the two spellings are one horse to the primary key.
TEST_P(RudivSchema, MicrochipKeyFoldsCaseAndSerbianLetters)
{
    ASSERT_TRUE(datatest::insertRow<rudiv::KONJI>(*session, [](rudiv::KONJI &k) {
        k.MIKROCIP = u"ČIP688001"_s;
        k.IME_GRLA = u"Šarac"_s;
    }));
    data::TableAccess &horses = session->access<rudiv::KONJI>();
    rudiv::KONJI &horse = session->record<rudiv::KONJI>();
    horses.clearBuffer();
    horse.MIKROCIP = u"čip688001"_s;
    ASSERT_TRUE(horses.fetch(rudiv::KONJI::Key::PK_MIKROCIP));
    EXPECT_EQ(horse.IME_GRLA, u"Šarac"_s);

    horses.clearBuffer();
    horse.MIKROCIP = u"čip688001"_s;
    horse.IME_GRLA = u"Drugi"_s;
    EXPECT_EQ(horses.insert().code(), data::DuplicateKey);

    // Texts are kept without their trailing blanks and compare so.
    horses.clearBuffer();
    horse.MIKROCIP = u"ČIP688001   "_s;
    EXPECT_TRUE(horses.fetch(rudiv::KONJI::Key::PK_MIKROCIP));
}

// Two starts of one organisation within one second are one row of the start
// log: the second is refused by its key; another organisation's is not.
TEST_P(RudivSchema, StartLogKeepsOneRowPerOrganisationAndSecond)
{
    const auto start = [&](int organisation) {
        data::TableAccess &log = session->access<rudiv::DRVLOG>();
        EXPECT_TRUE(log.open());
        log.clearBuffer();
        rudiv::DRVLOG &row = session->record<rudiv::DRVLOG>();
        row.IDOOO = qint16(organisation);
        row.VREME = u"2024-03-05 14:07:33"_s;
        row.APLIKACIJA = u"konji"_s;
        return log.insert().code();
    };
    EXPECT_EQ(start(7), data::NoError);
    EXPECT_EQ(start(7), data::DuplicateKey);
    EXPECT_EQ(start(8), data::NoError);
}

// A work table named with "#" belongs to the session that made it: a second
// workstation makes its own under the same name and sees none of the rows.
TEST_P(RudivSchema, WorkTablesBelongToTheSessionThatMadeThem)
{
    auto other = newSession();
    ASSERT_TRUE(other->connect());
    for (data::Session *s : {session.get(), other.get()}) {
        s->setName(rudiv::names::T1Name, u"#zzz_t1_grla"_s);
        s->setName(rudiv::names::TsqlvarName, u"#zzz_odredik"_s);
    }
    ASSERT_TRUE(datatest::insertRow<rudiv::T1>(*session, [](rudiv::T1 &t) { t.ID = u"ČIP1"_s; }));
    ASSERT_TRUE(datatest::insertRow<rudiv::TSQLVAR>(*session, [](rudiv::TSQLVAR &t) { t.REC_ID = u"1"_s; }));
    ASSERT_TRUE(datatest::insertRow<rudiv::T1>(*other, [](rudiv::T1 &t) { t.ID = u"ČIP1"_s; }))
        << "the same row in the other session's own table";
    qint64 n = -1;
    ASSERT_TRUE(other->access<rudiv::TSQLVAR>().open());
    ASSERT_TRUE(other->access<rudiv::TSQLVAR>().count({}, {}, &n));
    EXPECT_EQ(n, 0);
    ASSERT_TRUE(other->access<rudiv::T1>().count({}, {}, &n));
    EXPECT_EQ(n, 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivSchema, HB_ENGINES);

// The local files are small files of the data folder, made empty on their
// first use: the number file without its row leaves the organisation unknown.
TEST(RudivLocalFiles, AreMadeEmptyInTheDataFolderOnFirstUse)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    data::ConnectionSettings settings;
    settings.dataFolder = dir.path();
    data::Session session(rudiv::dictionary(), settings);
    session.setName(rudiv::names::LetTmpName, u"lettmp80123.TBL"_s);
    const data::Dictionary &d = rudiv::dictionary();
    QStringList files;
    for (int i = 0; i < d.tableCount; ++i) {
        const data::TableDef &t = *d.tables[i];
        if (t.kind != data::TableKind::LocalFile)
            continue;
        SCOPED_TRACE(t.label);
        const QString path = session.localFilePath(session.nameOf(t));
        EXPECT_FALSE(QFileInfo::exists(path));
        data::TableAccess &file = session.access(t);
        const Result opened = file.open();
        ASSERT_TRUE(opened) << opened.text().toStdString();
        qint64 n = -1;
        ASSERT_TRUE(file.count({}, {}, &n));
        EXPECT_EQ(n, 0);
        file.close();
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
        files << QFileInfo(path).fileName();
    }
    files.sort();
    EXPECT_EQ(files, (QStringList{u"CHKVER.tbl"_s, u"REGOOO.tbl"_s, u"lettmp80123.TBL"_s, u"regfarmH.tbl"_s}));
}

// Rudiv and Krave on one organisation database: the settings rows, contract
// types and the probe are one table for both; the owners are each program's own.
class RudivBesideKrave : public datatest::BesideTest<rudivtest::EngineTest>
{
protected:
    RudivBesideKrave() : BesideTest(krave::dictionary()) {}

    std::unique_ptr<data::Session> &krave = beside;   // the dairy program's session
};

TEST_P(RudivBesideKrave, ShareTheUnprefixedTablesAndKeepTheirOwnersApart)
{
    // The shared tables are declared alike, column for column.
    for (const char *label : {"Paramet", "Ugovori", "AAA", "ROO", "DRVLOG", "LVER", "LVERX", "BLLIST"}) {
        const data::TableDef &mine = table(label);
        const data::TableDef *theirs = krave::dictionary().table(label);
        ASSERT_TRUE(theirs) << label;
        EXPECT_STREQ(mine.sqlName, theirs->sqlName) << label;
        EXPECT_STREQ(mine.connection, theirs->connection) << label;
        EXPECT_EQ(fieldNames(mine), fieldNames(*theirs)) << label;
    }

    datatest::insertRow<krave::Paramet>(*krave, [](krave::Paramet &p) {
        p.RB = 2;
        p.PODACI = u"Savez uzgajivača"_s;
    });
    data::TableAccess &settingsRows = session->access<rudiv::Paramet>();
    ASSERT_TRUE(settingsRows.open());
    session->record<rudiv::Paramet>().RB = 2;
    ASSERT_TRUE(settingsRows.fetch(rudiv::Paramet::Key::Po_RB));
    EXPECT_EQ(session->record<rudiv::Paramet>().PODACI, u"Savez uzgajivača"_s);

    datatest::insertRow<rudiv::Ugovori>(*session, [](rudiv::Ugovori &u) {
        u.SH_UGOVORA = u"K1"_s;
        u.NAZIVUGOVORA = u"Ugovor za konje"_s;
    });
    data::TableAccess &contracts = krave->access<krave::Ugovori>();
    ASSERT_TRUE(contracts.open());
    krave->record<krave::Ugovori>().SH_UGOVORA = u"k1"_s;
    ASSERT_TRUE(contracts.fetch(krave::Ugovori::Key::Po_ShUgovora));
    EXPECT_EQ(krave->record<krave::Ugovori>().NAZIVUGOVORA, u"Ugovor za konje"_s);

    ASSERT_TRUE(datatest::insertRow<krave::AAA>(*krave, [](krave::AAA &a) { a.A = 1; }));
    EXPECT_TRUE(datatest::insertRow<rudiv::AAA>(*session, [](rudiv::AAA &a) { a.A = 2; }));
    EXPECT_EQ(rows(u"SELECT A FROM %1 ORDER BY A"_s.arg(session->access<rudiv::AAA>().sqlName())), (QStringList{u"1"_s, u"2"_s}));

    // Owner 0001 of the dairy program is no owner of the horses program, which
    // may have an owner 0001 of its own.
    datatest::insertRow<krave::VLASNICI>(*krave, [](krave::VLASNICI &v) {
        v.SH_VLASNIKA = u"0001"_s;
        v.IME = u"Kravar"_s;
    });
    EXPECT_STREQ(rudiv::VLASNICI::def().sqlName, "KN_VLASNICI");
    ASSERT_TRUE(session->access<rudiv::VLASNICI>().open());
    EXPECT_EQ(count<rudiv::VLASNICI>(rudiv::VLASNICI::Field::SH_VLASNIKA, u"0001"_s), 0);
    EXPECT_TRUE(datatest::insertRow<rudiv::VLASNICI>(*session, [](rudiv::VLASNICI &v) {
        v.SH_VLASNIKA = u"0001"_s;
        v.IME = u"Konjar"_s;
    }));
    krave->record<krave::VLASNICI>().SH_VLASNIKA = u"0001"_s;
    ASSERT_TRUE(krave->access<krave::VLASNICI>().fetch(krave::VLASNICI::Key::Po_ShVlasnika));
    EXPECT_EQ(krave->record<krave::VLASNICI>().IME, u"Kravar"_s);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivBesideKrave, HB_ENGINES);

} // namespace
