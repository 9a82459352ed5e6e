// Ovce's central, registry and work tables: their names by the naming rule (a
// second program that takes the same layouts the goats' way gets names of its
// own, while the shared tables keep theirs), every one created in a fresh
// database on each engine and opened again unchanged, the keys that keep the
// case of their values and those that ignore it, the work tables named at run
// time and the export file.

#include "goatprobe_dict/dictionary.h"
#include "goatprobe_dict/goatprobe.h"
#include "ovce_dict/centralsheep.h"
#include "ovce_dict/dictionary.h"
#include "ovce_dict/sessiontables.h"

#include "platform/data/connection.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/dictionarytest.h"

#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QStringList>

using namespace Qt::StringLiterals;

using data::Result;

namespace {

// The tables of the central database, the registry and the session that
// Ovce declares or imports beside the shell's.
const char *const centralTables[] = {
    "POREKLO_O", "pkpoIN", "ROO", "RaseGOO", "pkpo", "OOO", "T1OVCE", "EIZVODO", "XXOPROIZ", "XXPJAG", "XXOVCE",
    "EIOKZ", "EIREGO", "EIOKP", "EIZAHTEVOOO", "EIZAHTEVGOO", "SMOTRAGOO", "HBSTAT", "HBBROJ", "GOO_GRLA",
    "EIIZLUCEN_O", "EISPAR_O", "EIPEDS", "EIPEDN", "XXSPARS", "XXSPARN", "OVCEGOO"};
const char *const workTables[] = {
    "TSQLVAR", "AINC", "T1", "HBZAHTEV", "KTMPX", "KTMP", "KPROD", "SPISAKOJ", "SPAR_ONR", "SPAR_OA", "SPAR_ON",
    "SPAR_KV", "IZLUCENO", "EISPEC", "SMOTRAVLA", "SMOTRAROO", "IZVODSPEC"};

const data::TableDef &table(const data::Dictionary &d, const char *label)
{
    return datatest::tableOf(d, label);
}

// --- the naming rule ---

struct Names
{
    const char *label;
    const char *ovce;    // the SQL name in Ovce
    const char *goats;   // the same layout taken the goats' way
};

void PrintTo(const Names &n, std::ostream *os)
{
    *os << n.label;
}

class NameRule : public testing::TestWithParam<Names> {};

// The goats' program takes each layout whole: the same fields, widths and keys
// on the same connection, under its own name unless the table is shared.
TEST_P(NameRule, GivesEachProgramItsNameOverOneLayout)
{
    const Names &n = GetParam();
    const data::TableDef &o = table(ovce::dictionary(), n.label);
    const data::TableDef &g = table(goatprobe::dictionary(), n.label);
    EXPECT_STREQ(o.sqlName, n.ovce);
    EXPECT_STREQ(g.sqlName, n.goats);
    EXPECT_STREQ(o.connection, g.connection);
    datatest::expectSameLayout(g, o);
}

INSTANTIATE_TEST_SUITE_P(Tables, NameRule, testing::Values(
    Names{"XXOVCE", "O_XXOVCE", "K_XXOVCE"},
    Names{"XXPJAG", "O_XXPJAG", "K_XXPJAG"},
    Names{"EIREGO", "EIREGO", "EIREGO_K"},
    Names{"EIOKP", "EIOKP", "EIOKP_K"},
    Names{"POREKLO_O", "POREKLO_O", "K_POREKLO"},
    Names{"OVCEGOO", "OVCEMATPOD", "KOZEMATPOD"},
    Names{"pkpo", "pkpo", "pkpo"},
    Names{"Paramet", "PARAMET", "PARAMET"}),
    [](const testing::TestParamInfo<Names> &info) { return std::string(info.param.label); });

// Where each table lives, and the width of the layouts given whole.
using Fact = datatest::TableFact;

class TableFact : public testing::TestWithParam<Fact> {};

TEST_P(TableFact, LivesUnderItsNameWithItsColumns)
{
    const Fact &fact = GetParam();
    datatest::expectDeclared(table(ovce::dictionary(), fact.label), fact);
}

INSTANTIATE_TEST_SUITE_P(Tables, TableFact, testing::Values(
    Fact{"XXOVCE", "O_XXOVCE", "VezaCentralna", 305},
    Fact{"XXPJAG", "O_XXPJAG", "VezaCentralna", 36},
    Fact{"XXOPROIZ", "O_XXOPROIZ", "VezaCentralna", 20},
    Fact{"XXSPARS", "O_XXSPARS", "VezaCentralna", 9},
    Fact{"XXSPARN", "O_XXSPARN", "VezaCentralna", 9},
    Fact{"HBBROJ", "O_HBBROJ", "VezaCentralna", 28},
    Fact{"HBSTAT", "O_HBSTAT", "VezaCentralna", 4},
    Fact{"EIPEDN", "O_EIPEDN", "VezaCentralna", 13},
    Fact{"EIPEDS", "O_EIPEDS", "VezaCentralna", 12},
    Fact{"EIZVODO", "EIZVODO", "VezaCentralna", 39},
    Fact{"EIOKZ", "EIOKZ", "VezaCentralna", 32},
    Fact{"EIIZLUCEN_O", "EIIZLUCEN_O", "VezaCentralna", 32},
    Fact{"EISPAR_O", "EISPAR_O", "VezaCentralna", 24},
    Fact{"POREKLO_O", "POREKLO_O", "VezaCentralna", 18},
    Fact{"pkpo", "pkpo", "VezaCentralna", 39},
    Fact{"pkpoIN", "pkpoIN", "VezaCentralna", 39},
    Fact{"RaseGOO", "Rase", "VezaCentralna", 2},
    Fact{"T1OVCE", "T1OVCE", "VezaCentralna", 12},
    Fact{"EIZAHTEVOOO", "EIZahtevOOO", "VezaCentralna", 17},
    Fact{"OVCEGOO", "OVCEMATPOD", "VezaGOO", 21},
    Fact{"SMOTRAGOO", "OvceSMOTRE_TOLVENK", "VezaGOO", 25},
    Fact{"T1", nullptr, "VezaSQL", 10},
    Fact{"KTMP", nullptr, "VezaSQL", 18},
    Fact{"IZLUCENO", nullptr, "VezaSQL", 18},
    Fact{"EISPEC", nullptr, "VezaSQL", 21},
    Fact{"IZVODSPEC", nullptr, "VezaSQL", 13}),
    datatest::factName);

// The transfer buffer carries a sheep as its organisation keeps it, with the
// changes the transfer makes: the register's organisation before the year, the
// register number of its own lambing row in digits, no pen, licence request or
// holding, and the sender, code, its date and the central breed before the
// herd-book parts.
TEST(TransferBuffer, CarriesTheSheepWithTheTransferFields)
{
    const data::TableDef &x = table(ovce::dictionary(), "XXOVCE");
    EXPECT_EQ(x.fieldIndex("MATBROJ_OOO") + 1, x.fieldIndex("GODREG"));
    EXPECT_EQ(x.fields[x.fieldIndex("KL4")].maxChars, 3);
    EXPECT_EQ(x.fields[x.fieldIndex("JAG_BR_REG")].maxChars, 6);
    for (const char *missing : {"OZNAKABOKSA", "DATUMZAHTEVADOZVOLE", "HID", "LAKTBR"})
        EXPECT_LT(x.fieldIndex(missing), 0) << missing;
    const int sent = x.fieldIndex("NAZIVOOO_SMOTRA");
    int at = sent;
    for (const char *next : {"IDOOO", "KOD", "DATUM_KODA", "IDRASE", "DEO", "MDEO", "ODEO", "KLJUC", "MKLJUC", "OKLJUC",
                             "DATUMDOZVOLAOD"})
        EXPECT_EQ(x.fieldIndex(next), ++at) << next;
    EXPECT_EQ(at, x.fieldCount - 1);
}

// Every other field of the sheep register crosses in its order, name and type.
TEST(TransferBuffer, KeepsEveryOtherFieldOfTheSheep)
{
    const data::TableDef &sheep = table(ovce::dictionary(), "Ovce");
    const data::TableDef &x = table(ovce::dictionary(), "XXOVCE");
    const QSet<QString> notSent{u"OZNAKABOKSA"_s, u"DATUMZAHTEVADOZVOLE"_s, u"HID"_s, u"MATBROJ_OOO"_s};
    const QSet<QString> added{u"IDOOO"_s, u"KOD"_s, u"DATUM_KODA"_s, u"IDRASE"_s, u"MATBROJ_OOO"_s};
    const QSet<QString> retyped{u"KL4"_s, u"O_KLASA"_s, u"JAG_BR_REG"_s, u"JAG_TETOVIR"_s, u"SLIKA"_s};
    QStringList kept, sent;
    for (int i = 0; i < sheep.fieldCount; ++i)
        if (const QString name = QString::fromLatin1(sheep.fields[i].name); !notSent.contains(name))
            kept << name;
    for (int i = 0; i < x.fieldCount; ++i)
        if (const QString name = QString::fromLatin1(x.fields[i].name); !added.contains(name))
            sent << name;
    EXPECT_EQ(sent, kept);
    for (const QString &name : kept) {
        if (retyped.contains(name))
            continue;
        const data::FieldDef &a = sheep.fields[sheep.fieldIndex(name.toLatin1().constData())];
        const int at = x.fieldIndex(name.toLatin1().constData());
        ASSERT_GE(at, 0) << name.toStdString();
        EXPECT_EQ(int(a.type), int(x.fields[at].type)) << name.toStdString();
        EXPECT_EQ(a.size, x.fields[at].size) << name.toStdString();
    }
}

// --- on each engine ---

class CentralTables : public datatest::DictionaryTest
{
protected:
    CentralTables() : DictionaryTest(ovce::dictionary(), {"ot_", "zzz_ot_"}) {}

    static QList<const data::TableDef *> tables()
    {
        QList<const data::TableDef *> all;
        for (const char *label : centralTables)
            all << &table(ovce::dictionary(), label);
        for (const char *label : workTables)
            all << &table(ovce::dictionary(), label);
        return all;
    }

    template<class Record> static qint64 count(data::Session &s) { return datatest::countRows<Record>(s); }

    std::unique_ptr<data::Session> goatSession() { return otherProgram(goatprobe::dictionary()); }
};

TEST_P(CentralTables, AreCreatedAndReopenedUnchanged)
{
    const datatest::Catalogue created = expectCreatedAndReopened(tables());
    EXPECT_EQ(created.size(), qsizetype(std::size(centralTables) + std::size(workTables)));
}

// On one database the two programs' transfer buffers and e-report tables are
// apart, while the registry's holdings are one table for both.
TEST_P(CentralTables, TwoProgramsKeepTheirTablesApartAndShareTheRegistry)
{
    auto goats = goatSession();
    ASSERT_TRUE(datatest::insertRow<ovce::XXOVCE>(*session, [](ovce::XXOVCE &x) {
        x.KOD = QStringLiteral("T-1");
        x.ACS = QStringLiteral("RS100");
    }));
    ASSERT_TRUE(datatest::insertRow<ovce::EIREGO>(*session, [](ovce::EIREGO &r) {
        r.IDOOO = QStringLiteral("1");
        r.ACS = QStringLiteral("RS100");
    }));
    ASSERT_TRUE(datatest::insertRow<ovce::pkpo>(*session, [](ovce::pkpo &p) {
        p.IDPKPO = 7;
        p.IME = QStringLiteral("Gazdinstvo");
    }));
    for (auto open : {&goats->access<goatprobe::XXOVCE>(), &goats->access<goatprobe::EIREGO>(), &goats->access<goatprobe::pkpo>()})
        ASSERT_TRUE(open->open());
    EXPECT_EQ(count<goatprobe::XXOVCE>(*goats), 0);
    EXPECT_EQ(count<goatprobe::EIREGO>(*goats), 0);
    goats->record<goatprobe::pkpo>().IDPKPO = 7;
    ASSERT_TRUE(goats->access<goatprobe::pkpo>().fetch(goatprobe::pkpo::Key::PK_pkpo3));
    EXPECT_EQ(goats->record<goatprobe::pkpo>().IME, QStringLiteral("Gazdinstvo"));
}

// Keys that ignore case refuse a second row that differs only in case; the
// registry's constraints on OOO and Rase keep the case of their values.
TEST_P(CentralTables, KeysIgnoreCaseBarTheRegistrysConstraints)
{
    ASSERT_TRUE(datatest::insertRow<ovce::XXOVCE>(*session, [](ovce::XXOVCE &x) {
        x.KOD = QStringLiteral("ab-1");
        x.ACS = QStringLiteral("rs100");
    }));
    session->record<ovce::XXOVCE>().KOD = QStringLiteral("AB-1");
    session->record<ovce::XXOVCE>().ACS = QStringLiteral("RS100");
    EXPECT_FALSE(session->access<ovce::XXOVCE>().insert());
    EXPECT_EQ(count<ovce::XXOVCE>(*session), 1);

    // A holding in registration: one row per organisation and owner code.
    ASSERT_TRUE(datatest::insertRow<ovce::pkpoIN>(*session, [](ovce::pkpoIN &p) {
        p.IDOOO = 3;
        p.SH_VLASNIKA = QStringLiteral("v001");
    }));
    session->record<ovce::pkpoIN>().SH_VLASNIKA = QStringLiteral("V001");
    EXPECT_FALSE(session->access<ovce::pkpoIN>().insert());
    session->record<ovce::pkpoIN>().SH_VLASNIKA = QStringLiteral("V002");
    EXPECT_TRUE(session->access<ovce::pkpoIN>().insert());

    struct Kind
    {
        const char *table, *key;
        bool primary, nocase;
    };
    for (const Kind &k : {Kind{"OOO", "OOO:PK__OOO__A6C04E3692C052DA", true, false},
                          Kind{"RaseGOO", "RGOO:PK__Rase__AFFF60330A2F773A", true, false},
                          Kind{"pkpoIN", "PKPIN:FK_pkpoIN_OOO", false, true},
                          Kind{"XXOVCE", "XXOVC:PO_KODU", true, true}}) {
        const data::TableDef &t = table(ovce::dictionary(), k.table);
        const int i = t.keyIndex(k.key);
        ASSERT_GE(i, 0) << k.key;
        EXPECT_TRUE(t.keys[i].isUnique()) << k.key;
        EXPECT_EQ(t.keys[i].has(data::KeyPrimary), k.primary) << k.key;
        EXPECT_EQ(t.keys[i].has(data::KeyNoCase), k.nocase) << k.key;
    }
    const data::TableDef &inRegistration = table(ovce::dictionary(), "pkpoIN");
    for (int i = 0; i < inRegistration.keyCount; ++i)
        EXPECT_FALSE(inRegistration.keys[i].has(data::KeyPrimary)) << inRegistration.keys[i].label;
}

// A work table named with "#" is the connection's own: another workstation's
// session with the same name sees none of its rows. Without "#" it is an
// ordinary table of the database. One layout under two names is two tables, and
// tables with variables of their own are named apart.
TEST_P(CentralTables, WorkTablesTakeTheirNamesAtRunTime)
{
    auto other = newSession();
    ASSERT_TRUE(other->connect());
    for (data::Session *s : {session.get(), other.get()}) {
        s->setName(ovce::names::T1Name, QStringLiteral("#zzz_t1ovce"));
        s->setName(ovce::names::TsqlvarName, QStringLiteral("zzz_potomstvo"));
    }
    ASSERT_TRUE(datatest::insertRow<ovce::T1>(*session, [](ovce::T1 &t) { t.ID = QStringLiteral("RS100"); }));
    ASSERT_TRUE(datatest::insertRow<ovce::TSQLVAR>(*session, [](ovce::TSQLVAR &t) { t.REC_ID = QStringLiteral("RS100"); }));
    ASSERT_TRUE(other->access<ovce::T1>().open());
    ASSERT_TRUE(other->access<ovce::TSQLVAR>().open());
    EXPECT_EQ(count<ovce::T1>(*other), 0);
    EXPECT_EQ(count<ovce::TSQLVAR>(*other), 1);

    // The same layout under a second name: a table of its own.
    session->access<ovce::T1>().close();
    session->setName(ovce::names::T1Name, QStringLiteral("#zzz_vacs"));
    ASSERT_TRUE(session->access<ovce::T1>().open());
    EXPECT_EQ(count<ovce::T1>(*session), 0);

    session->setName(ovce::names::KtmpName, QStringLiteral("#zzz_kkontml"));
    session->setName(ovce::names::KtmpxName, QStringLiteral("#zzz_ktmpx"));
    EXPECT_EQ(session->nameOf(ovce::KTMP::def()), QStringLiteral("#zzz_kkontml"));
    EXPECT_EQ(session->nameOf(ovce::KTMPX::def()), QStringLiteral("#zzz_ktmpx"));
    EXPECT_EQ(session->nameOf(ovce::IZLUCENO::def()), testNames().of(ovce::IZLUCENO::def()));
}

INSTANTIATE_TEST_SUITE_P(Engines, CentralTables, HB_ENGINES);

// The export file: each record one line of the file named at run time,
// replaced when it is emptied, with the line's trailing blanks cut.
TEST(ExportFile, WritesOneLinePerRecord)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
    settings.dataFolder = dir.path();
    data::Session session(ovce::dictionary(), settings);
    session.setName(ovce::names::EksportName, QStringLiteral("spisak_ovnova.txt"));
    QFile old(dir.filePath(QStringLiteral("spisak_ovnova.txt")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("stari red\r\n");
    old.close();

    data::TableAccess &file = session.access<ovce::EKSPORT>();
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.removeAll());
    for (const char *line : {"VLASNIK;TETOVIR;--", "0001;RS 12   "}) {
        session.record<ovce::EKSPORT>().RED = QString::fromUtf8(line);
        ASSERT_TRUE(file.insert());
    }
    file.close();
    QFile written(dir.filePath(QStringLiteral("spisak_ovnova.txt")));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), QByteArray("VLASNIK;TETOVIR;--\r\n0001;RS 12\r\n"));
}

} // namespace
