// Goveda's administration: the schema steps on databases older programs left,
// and the take-over of the previous generation's files, on both engines.

#include "loginpasswordtest.h"
#include "goveda/frame/govedaprocedures.h"
#include "goveda/frame/govedamigration.h"
#include "goveda/frame/govedaoldfiles.h"
#include "goveda/frame/govedaschemasteps.h"

#include "common/schema/tests/support/oldrecords.h"
#include "common/schema/tests/support/refusedfill.h"

#include "goveda_dict/dictionary.h"

#include "common/frame/passwordhash.h"

#include "platform/core/codepage.h"
#include "platform/core/daynumber.h"
#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"

#include "goveda/dictionary/tests/govedaenginetest.h"
#include "families/cattle/tests/frame/oldtables.h"
#include "refusedcatalogue.h"

#include "platform/data/connectionsettings.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtCore/QHash>
#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtTest/QTest>

#include <optional>

namespace {

using common::conversionMessage;

class GovedaAdministration : public govedatest::EngineTest
{
protected:

    // The table with every declared column but `without` (no keys), as an older program made it.
    void createOldTable(const char *label, const QStringList &without, const char *asText = nullptr)
    {
        cattletest::createOldTable(*session, goveda::dictionary(), label, without, asText);
    }
    void createTable(const char *label) { cattletest::createTable(*session, goveda::dictionary(), label); }
    bool tableExists(const char *name)
    {
        return session->connection().tableExists(QStringLiteral("VezaSQL"), QString::fromLatin1(name));
    }
    QStringList linesOf(const data::SchemaUpgrade::Outcome &out, int step)
    {
        for (const data::AppliedStep &s : out.applied)
            if (s.number == step)
                return s.lines;
        return {QStringLiteral("(not applied)")};
    }
};

QString done(const char *label, int number, int count)
{
    return conversionMessage(QString::fromLatin1(label), number, count);
}

TEST(GovedaSchemaSteps, NameDeclaredColumnsAndVersions)
{
    EXPECT_EQ(goveda::Internal::undeclaredStepColumns(), QStringList());
    EXPECT_EQ(goveda::schemaUpgrade().programVersion(), 15);
    const common::SchemaSteps steps = goveda::schemaSteps();
    const std::pair<const char *, QList<int>> versions[] = {
        {"2.1.29", {1}}, {"2.1.44", {4}}, {"2.3.25 ", {11}}, {"2.3.35", {12}}, {"3.1.25", {14}}, {"3.1.27", {}}, {"", {}}};
    for (const auto &[version, numbers] : versions)
        EXPECT_EQ(common::stepsOfVersion(steps, QString::fromLatin1(version)), numbers) << version;
}

// Databases of 2.3.21 and 2.3.32: only the steps from that version on change
// anything, and only the tables that lack their columns.
TEST_P(GovedaAdministration, DatabasesOf2_3_21And2_3_32TakeOnlyTheirSteps)
{
    for (const char *t : {"VLASNICI", "IZVNAL", "HIDOVI", "Osemen", "PRIPUST", "IZVODI_OVERENI", "ZAHTEVHB", "SMOTRAS"})
        createTable(t);
    createOldTable("GRLA", {"HID"});
    exec(QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, VRSTA) VALUES ('A1', '0001', 'PODOLAC', '')"));
    exec(QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, HID) VALUES ('0001', 'Prvi', 'RS111')"));
    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    for (const data::AppliedStep &s : out.applied)
        EXPECT_EQ(s.lines.isEmpty(), s.number != 10) << s.name.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT HID, VRSTA FROM {GRLA}")), QStringList{QStringLiteral("RS111|Autohtone")});
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, HID FROM {HIDOVI}")), QStringList{QStringLiteral("0001|RS111")});

    // 2.3.32: the orders lack their herd kind; the version's step runs again from the window.
    session->access(*goveda::dictionary().table("IZVNAL")).close();
    data::Connection &conn = session->connection();
    ASSERT_TRUE(conn.exec(QStringLiteral("DROP TABLE %1").arg(conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("TOV_IZVNAL")))));
    createOldTable("IZVNAL", {"VRSTAGRLA"});
    exec(QStringLiteral("INSERT INTO {IZVNAL} (BROJ) VALUES (3)"));
    const common::SchemaSteps steps = goveda::schemaSteps();
    const data::SchemaUpgrade::Outcome again =
        common::runStepsAgain(steps, *session, common::stepsOfVersion(steps, QStringLiteral("2.3.32")));
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_EQ(linesOf(again, 12), QStringList{done("IZVNAL", 1, 1)});
    EXPECT_EQ(rows(QStringLiteral("SELECT BROJ, VRSTAGRLA FROM {IZVNAL}")), QStringList{QStringLiteral("3|Tovne")});
}

// A database of version 2.2.28: the columns of that version on, with the rows
// they fix; each step is applied once and recorded.
TEST_P(GovedaAdministration, BringsADatabaseOf2_2_28UpToDate)
{
    createOldTable("GRLA", {"SIFRABOKSA", "MM_ID", "MO_HB", "HID"});
    createOldTable("VLASNICI", {"HID2", "HIDADRESA2", "HID3", "HIDADRESA3", "DATUMRASKIDA", "RAZLOGRASKIDA"});
    createOldTable("IZVNAL", {"OVEREN", "DATUM_OVERE", "DODATUMA", "VRSTAGRLA"});
    createOldTable("SMOTRAS", {"HID", "HIDADRESA", "HIDMESTO"});
    createOldTable("ZAHTEVHB", {"RASA"});
    createOldTable("Osemen", {"BROJVO", "DATUMPTELENJA", "PARITET"});
    createOldTable("PRIPUST", {"DATUMPTELENJA", "PARITET", "ODDANA", "DODANA"});
    createOldTable("IZVODI_OVERENI", {"PARITET"});
    for (const char *t : {"HIDOVI", "BIKOVI", "XXB", "PEDN", "ZAHTEVHBS"})
        createTable(t);
    // The first owner's holding has its row already: it is kept as it is, and the
    // second owner still gets one.
    exec(QStringLiteral("INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) VALUES ('0001', 'RS111', 'Staro', 'Bac')"));
    const QString animal = QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, RASA, VRSTA) VALUES (:i, :v, :r, :k)");
    exec(animal, {{"i", "A1"}, {"v", "0001"}, {"r", "ANGUS"}, {"k", ""}});
    exec(animal, {{"i", "A2"}, {"v", "0002"}, {"r", "PODOLAC"}, {"k", ""}});
    exec(animal, {{"i", "A3"}, {"v", "0002"}, {"r", "PODOLAC"}, {"k", "Tovne"}});
    const QString owner = QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, HID, HIDADRESA) VALUES (:v, :i, :h, :a)");
    exec(owner, {{"v", "0001"}, {"i", "Prvi"}, {"h", "RS111"}, {"a", "Selo 1"}});
    exec(owner, {{"v", "0002"}, {"i", "Drugi"}, {"h", "RS222"}, {"a", "Selo 2"}});
    exec(QStringLiteral("INSERT INTO {IZVNAL} (BROJ) VALUES (7)"));
    const QString mating = QStringLiteral("INSERT INTO {PRIPUST} (IDG, ID_KRAVE, DATUM) VALUES (:b, :k, :d)");
    exec(mating, {{"b", "B1"}, {"k", "A1"}, {"d", 80000}});

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.applied.size(), 15);
    EXPECT_EQ(linesOf(out, 1), QStringList());
    EXPECT_EQ(linesOf(out, 8), (QStringList{done("GRLA", 1, 2), done("VLASNICI", 2, 2)}));
    EXPECT_EQ(linesOf(out, 9), (QStringList{done("VLASNICI", 1, 2), done("GRLA", 2, 2)}));
    EXPECT_EQ(linesOf(out, 10),
              QStringList{QString::fromUtf8("GRLA 1 od 1# Konverzija uspešno izvršena i upisan HID1 kod svih grla")});
    EXPECT_EQ(linesOf(out, 11), (QStringList{done("IZVNAL", 1, 2), done("SMOTRAS", 2, 2)}));
    EXPECT_EQ(linesOf(out, 12), QStringList{done("IZVNAL", 1, 1)});
    EXPECT_EQ(linesOf(out, 13), QStringList{done("ZAHTEVHB", 1, 1)});
    EXPECT_EQ(linesOf(out, 14), (QStringList{done("OSEMEN", 1, 2), done("PRIPUST", 2, 2), done("IZVODI", 1, 1)}));

    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, SIFRABOKSA, HID, VRSTA FROM {GRLA} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|.|RS111|Tovne"), QStringLiteral("A2|.|RS222|Autohtone"),
                           QStringLiteral("A3|.|RS222|Tovne")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, HID, HIDADRESA, HIDMESTO FROM {HIDOVI} ORDER BY SH_VLASNIKA")),
              (QStringList{QStringLiteral("0001|RS111|Staro|Bac"), QStringLiteral("0002|RS222|Selo 2|")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT VRSTAGRLA FROM {IZVNAL}")), QStringList{QStringLiteral("Tovne")});
    EXPECT_EQ(rows(QStringLiteral("SELECT ODDANA, DODANA FROM {PRIPUST}")), QStringList{QStringLiteral("80000|80000")});
    // The tables serve as declared.
    auto fresh = newSession();
    for (const char *t : {"GRLA", "VLASNICI", "IZVNAL", "SMOTRAS", "ZAHTEVHB", "Osemen", "PRIPUST", "IZVODI_OVERENI"})
        EXPECT_TRUE(fresh->access(*goveda::dictionary().table(t)).open()) << t;

    // A second opening: nothing is applied again, the rows stay as they are.
    exec(QStringLiteral("UPDATE {GRLA} SET SIFRABOKSA = :p WHERE IDG = :i"), {{"p", "B7"}, {"i", "A1"}});
    const data::SchemaUpgrade::Outcome again = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_TRUE(again.result);
    EXPECT_TRUE(again.applied.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFRABOKSA FROM {GRLA} WHERE IDG = 'A1'")), QStringList{QStringLiteral("B7")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {HIDOVI}")), QStringList{QStringLiteral("2")});
    int version = 0;
    ASSERT_TRUE(goveda::schemaUpgrade().recordedVersion(*session, &version));
    EXPECT_EQ(version, 15);
}

// Databases of 2.1.28 and 2.3.32: tables whose columns hold another kind of
// value are rebuilt, their rows kept in the backups and copied into the new ones.
TEST_P(GovedaAdministration, RebuildsTablesKeepingBackups)
{
    data::Connection &conn = session->connection();
    const QString treatments = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("TOV_LECENJE"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (IDG VARCHAR(15), RB VARCHAR(5), NALAZ VARCHAR(50))").arg(treatments)));
    exec(QStringLiteral("INSERT INTO {LECENJE} (IDG, RB, NALAZ) VALUES (:i, :r, :n)"), {{"i", "A1"}, {"r", "2"}, {"n", "zdrava"}});
    // An old ZAHTEVHBS kept the request's number as text.
    const data::TableDef &requests = *goveda::dictionary().table("ZAHTEVHBS");
    createOldTable("ZAHTEVHBS", {}, "BROJ");
    exec(QStringLiteral("INSERT INTO {ZAHTEVHBS} (BROJ, SH_VLASNIKA, IDG) VALUES ('12', '0001', 'A1')"));
    const char *numberColumn = "BROJ";

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(linesOf(out, 1), QStringList{done("LECENJE", 3, 16)});
    EXPECT_EQ(linesOf(out, 12), QStringList{done("ZAHTEVHBS", 1, 1)});
    EXPECT_TRUE(tableExists("ZZZTLECENJE"));
    EXPECT_TRUE(tableExists("ZZZTOV_ZAHTEVHBS"));
    auto fresh = newSession();
    EXPECT_TRUE(fresh->access(*goveda::dictionary().table("LECENJE")).open());
    EXPECT_TRUE(fresh->access(requests).open());
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RB, NALAZ FROM {LECENJE}")), QStringList{QStringLiteral("A1|2|zdrava")});
    EXPECT_EQ(rows(QStringLiteral("SELECT %1 FROM {ZAHTEVHBS}").arg(QLatin1String(numberColumn))),
              QStringList{QStringLiteral("12")});
}

// A table that cannot be rebuilt (its backup is there from an earlier
// rebuild) stops its step: the tables rebuilt before it go back as they were,
// nothing is recorded, and what is told names the table, the backup and what
// to do, then the engine's words. Once the backup is gone the step applies.
TEST_P(GovedaAdministration, ATableThatCannotBeRebuiltLeavesItsStepUnapplied)
{
    data::Connection &conn = session->connection();
    createOldTable("BIKOVI", {}, "G1PR");
    exec(QStringLiteral("INSERT INTO {BIKOVI} (HB, G1PR) VALUES ('B1', '50')"));
    const QString treatments = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("TOV_LECENJE"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (IDG VARCHAR(15), RB VARCHAR(5), NALAZ VARCHAR(50))").arg(treatments)));
    const QString backup = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("ZZZTLECENJE"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (IDG VARCHAR(15))").arg(backup)));

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 1);
    const QString told = common::upgradeFailureText(out);
    EXPECT_TRUE(told.startsWith(QString::fromUtf8(
        "Tabela TOV_LECENJE nije obnovljena, pa izmena šeme baze nije primenjena: ništa od nje nije promenjeno. "
        "Tabela ZZZTLECENJE (kopija redova iz ranije obnove) već postoji u bazi: ako vam njeni podaci više ne trebaju, "
        "neka je administrator baze ukloni ili preimenuje. Zatim je primenite ponovo (pri pokretanju programa ili iz "
        "menija \"Errorcode 47\").\n")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ZZZTLECENJE exists already"))) << told.toStdString();   // the engine's words
    EXPECT_FALSE(tableExists("ZZZTBIKOVI"));
    EXPECT_EQ(newSession()->access(*goveda::dictionary().table("BIKOVI")).open().code(), data::BadDeclaration);
    int recorded = -1;
    ASSERT_TRUE(goveda::schemaUpgrade().recordedVersion(*session, &recorded));
    EXPECT_EQ(recorded, 0);

    ASSERT_TRUE(conn.exec(QStringLiteral("DROP TABLE %1").arg(backup)));
    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    EXPECT_EQ(linesOf(next, 1), (QStringList{done("BIKOVI", 1, 16), done("LECENJE", 3, 16)}));
    EXPECT_TRUE(tableExists("ZZZTBIKOVI"));
    EXPECT_TRUE(newSession()->access(*goveda::dictionary().table("BIKOVI")).open());
    EXPECT_EQ(rows(QStringLiteral("SELECT HB, G1PR FROM {BIKOVI}")), QStringList{QStringLiteral("B1|50")});
}

// A central database an earlier build left: the requests' states under the
// cows' program's name. The start moves them, every row, to TOV_HBSTAT and the
// old table goes; when the cows' program keeps its requests there too, only
// this program's states are copied and its table stays. A second start finds
// them moved; a central database whose old table holds states the new one
// lacks is told and left as it is.
TEST_P(GovedaAdministration, MovesTheRequestStatesToTheirOwnCentralTable)
{
    const data::TableDef &states = *goveda::dictionary().table("HBSTAT");
    data::Connection &conn = session->connection();
    const QString central = QStringLiteral("VezaCentralna");
    const QString oldStates = conn.tableName(central, QStringLiteral("KRAVE_HBSTAT"));
    const auto makeCentral = [&](const QString &name, const data::TableDef &layout) {
        for (const QString &sql : conn.dialect().createTable(layout, name, conn.settings().databaseOf(central), false))
            ASSERT_TRUE(conn.exec(sql)) << sql.toStdString();
    };
    const auto insertOld = [&](const char *org, int number, int processed) {
        ASSERT_TRUE(conn.exec(QStringLiteral("INSERT INTO %1 (IDOOO, BROJ, OBRADJEN, KOD) VALUES ('%2', %3, %4, 'K%3')")
                                  .arg(oldStates, QLatin1String(org))
                                  .arg(number)
                                  .arg(processed)));
    };
    const auto step = [&] {
        const data::SchemaUpgrade::Outcome out = common::runStepsAgain(goveda::schemaSteps(), *session, {15});
        EXPECT_TRUE(out.result) << out.result.text().toStdString();
        return out.applied.value(0).lines;
    };
    const auto oldRows = [&] {
        return rows(QStringLiteral("SELECT IDOOO, BROJ FROM %1 ORDER BY IDOOO, BROJ").arg(oldStates));
    };
    const QString moved = QStringLiteral("KRAVE_HBSTAT -> TOV_HBSTAT# Konverzija uspešno izvršena");
    const QString stateRows = QStringLiteral("SELECT IDOOO, BROJ, OBRADJEN, KOD FROM {HBSTAT} ORDER BY BROJ");
    const QStringList ours{QStringLiteral("101|1|1|K1"), QStringLiteral("101|2|0|K2")};
    ui::MessageRecorder messages;

    // The old table is this program's alone: its rows move at the start, and it goes.
    makeCentral(QStringLiteral("KRAVE_HBSTAT"), states);
    insertOld("101", 1, 1);
    insertOld("101", 2, 0);
    const data::SchemaUpgrade::Outcome start = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_TRUE(start.result) << start.result.text().toStdString();
    EXPECT_EQ(linesOf(start, 15), QStringList{moved});
    EXPECT_FALSE(conn.tableExists(central, QStringLiteral("KRAVE_HBSTAT")));
    EXPECT_EQ(rows(stateRows), ours);
    // The table serves as declared: its key refuses a second state of one request.
    auto fresh = newSession();
    EXPECT_TRUE(fresh->access(states).open());
    fresh.reset();
    exec(QStringLiteral("INSERT INTO {HBSTAT} (IDOOO, BROJ, OBRADJEN) VALUES ('101', 3, 0)"));
    EXPECT_FALSE(conn.exec(QStringLiteral("INSERT INTO %1 (IDOOO, BROJ, OBRADJEN) VALUES ('101', 3, 0)")
                               .arg(conn.tableName(central, QStringLiteral("TOV_HBSTAT")))));

    // The cows' program sends its requests to the same central database: only
    // the states of this program's requests are copied, and its table stays whole.
    session->access(states).close();
    ASSERT_TRUE(conn.exec(QStringLiteral("DROP TABLE %1").arg(conn.tableName(central, QStringLiteral("TOV_HBSTAT")))));
    makeCentral(QStringLiteral("KRAVE_HBSTAT"), states);
    makeCentral(QStringLiteral("KRAVE_HBBROJ"), *goveda::dictionary().table("HBBROJ"));
    insertOld("101", 1, 1);
    insertOld("101", 2, 0);
    insertOld("202", 1, 0);   // the cows' program's
    for (int number : {1, 2})
        exec(QStringLiteral("INSERT INTO {HBBROJ} (IDOOO, BROJ, RASA, RB_SMOTRA, IDG, KOD) VALUES ('101', :b, 'LIM', 1, 'RS1', 'K')"),
             {{"b", number}});
    EXPECT_EQ(step(), QStringList{moved});
    EXPECT_EQ(rows(stateRows), ours);
    const QStringList cows{QStringLiteral("101|1"), QStringLiteral("101|2"), QStringLiteral("202|1")};
    EXPECT_EQ(oldRows(), cows);

    // Another organisation's start: the states are there already, nothing is said.
    EXPECT_EQ(step(), QStringList());
    EXPECT_TRUE(messages.messages().isEmpty());

    // A state of this program's missing from the new table: told, nothing changed.
    exec(QStringLiteral("DELETE FROM {HBSTAT} WHERE BROJ = 2"));
    const QStringList told = step();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(QStringLiteral("nijedna tabela nije menjana"))) << told[0].toStdString();
    // The user reads it once the step is over.
    EXPECT_TRUE(messages.messages().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !messages.messages().isEmpty(); }, 120000));
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_EQ(messages.messages()[0].text, told[0]);
    EXPECT_EQ(rows(stateRows), QStringList{ours[0]});
    EXPECT_EQ(oldRows(), cows);
}

// A fill of the rows already there that the database refuses leaves its step
// unapplied: the columns it added go back, nothing is recorded, and what is
// told says so, then the database's words (no line of success among them).
// The next run adds the columns and fills the rows. At the start, where a
// step's lines are not shown, the step refused so is told all the same.
TEST_P(GovedaAdministration, ARefusedFillLeavesItsStepUnappliedAndIsTold)
{
    createOldTable("GRLA", {"SIFRABOKSA", "MM_ID", "MO_HB", "HID"});
    createTable("VLASNICI");
    exec(QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA) VALUES ('A1', '0001')"));
    refuseStatements(QStringLiteral("GRLA"), QStringLiteral("UPDATE"), QString(), QStringLiteral("nema izmena"));
    const common::SchemaSteps steps = goveda::schemaSteps();
    const data::SchemaUpgrade::Outcome out = common::runStepsAgain(steps, *session, common::stepsOfVersion(steps, QStringLiteral("2.2.28")));
    ASSERT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 8);
    schematest::expectRefusedFillTold(out, QStringLiteral("nema izmena"));
    EXPECT_FALSE(session->connection().columns(QStringLiteral("VezaSQL"), QStringLiteral("TOV_GRLA")).contains(QStringLiteral("sifraboksa")));

    allowStatements(QStringLiteral("GRLA"));
    const data::SchemaUpgrade::Outcome next = common::runStepsAgain(steps, *session, common::stepsOfVersion(steps, QStringLiteral("2.2.28")));
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    EXPECT_EQ(linesOf(next, 8), QStringList{done("GRLA", 1, 2)});
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, SIFRABOKSA FROM {GRLA}")), QStringList{QStringLiteral("A1|.")});
}

// The central database's catalogue cannot be read at the start (refused to
// the program): the states' step does not take the old table for gone, nor the
// cows' program's requests for none (which would move every state and drop
// the cows' program's table). It is not applied and not recorded, and says so;
// the steps before it stay applied. The next start moves this program's states.
TEST_P(GovedaAdministration, RequestStatesStayWhereTheyAreWhileTheCentralCatalogueCannotBeRead)
{
    if (isPostgres())
        GTEST_SKIP() << "the server's catalogue is not refused to one session (the data layer's tests take the server away)";
    const data::TableDef &states = *goveda::dictionary().table("HBSTAT");
    data::Connection &conn = session->connection();
    const QString central = QStringLiteral("VezaCentralna");
    const QString oldStates = conn.tableName(central, QStringLiteral("KRAVE_HBSTAT"));
    for (const auto &[name, layout] : {std::pair{QStringLiteral("KRAVE_HBSTAT"), &states},
                                       std::pair{QStringLiteral("KRAVE_HBBROJ"), goveda::dictionary().table("HBBROJ")}})
        for (const QString &sql : conn.dialect().createTable(*layout, name, conn.settings().databaseOf(central), false))
            ASSERT_TRUE(conn.exec(sql)) << sql.toStdString();
    for (const char *org : {"101", "202"})
        ASSERT_TRUE(conn.exec(QStringLiteral("INSERT INTO %1 (IDOOO, BROJ, OBRADJEN, KOD) VALUES ('%2', 1, 0, 'K')")
                                  .arg(oldStates, QLatin1String(org))));
    exec(QStringLiteral("INSERT INTO {HBBROJ} (IDOOO, BROJ, RASA, RB_SMOTRA, IDG, KOD) VALUES ('101', 1, 'LIM', 1, 'RS1', 'K')"));
    const QString oldRows = QStringLiteral("SELECT IDOOO, BROJ FROM %1 ORDER BY IDOOO").arg(oldStates);
    const QStringList both{QStringLiteral("101|1"), QStringLiteral("202|1")};

    std::optional<datatest::RefusedCatalogue> refused(std::in_place, *session, central);
    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(goveda::schemaSteps(), *session);
    EXPECT_GT(refused->refusals(), 0);
    refused.reset();
    ASSERT_FALSE(out.result) << "applied on a catalogue that was not read";
    EXPECT_EQ(out.failedStep, 15);
    EXPECT_EQ(out.applied.size(), 14);
    EXPECT_TRUE(common::upgradeFailureText(out).startsWith(QStringLiteral("Korak 15 izmene šeme baze (\"TOV_HBSTAT\") nije "
                                                                          "primenjen")))
        << common::upgradeFailureText(out).toStdString();
    int version = 0;
    ASSERT_TRUE(goveda::schemaUpgrade().recordedVersion(*session, &version));
    EXPECT_EQ(version, 14);
    EXPECT_EQ(rows(oldRows), both);
    EXPECT_FALSE(conn.tableExists(central, QStringLiteral("TOV_HBSTAT")));

    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    EXPECT_EQ(linesOf(next, 15), QStringList{QStringLiteral("KRAVE_HBSTAT -> TOV_HBSTAT# Konverzija uspešno izvršena")});
    EXPECT_EQ(rows(oldRows), both) << "the cows' program's table stays whole";
    EXPECT_EQ(rows(QStringLiteral("SELECT IDOOO, BROJ FROM {HBSTAT}")), QStringList{QStringLiteral("101|1")});
}

// A step's column additions while the organisation's catalogue cannot be
// read: no table is taken for one that has its columns, nothing is added or
// filled, and the step answers the failure (so the runner does not apply it).
TEST_P(GovedaAdministration, ColumnAdditionsStopAtACatalogueThatCannotBeRead)
{
    if (isPostgres())
        GTEST_SKIP() << "the server's catalogue is not refused to one session (the data layer's tests take the server away)";
    createOldTable("GRLA", {"SIFRABOKSA", "MM_ID", "MO_HB", "HID"});
    createOldTable("VLASNICI", {"HID2", "HIDADRESA2", "HID3", "HIDADRESA3", "DATUMRASKIDA", "RAZLOGRASKIDA"});
    exec(QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA) VALUES ('A1', '0001')"));
    const data::SchemaUpgrade upgrade = goveda::schemaUpgrade();
    const data::UpgradeStep *boxes = nullptr;
    for (const data::UpgradeStep *step : upgrade.steps())
        if (step->number == 8)
            boxes = step;
    ASSERT_TRUE(boxes);
    data::Result r;
    data::UpgradeContext context(*session, QStringLiteral("VezaSQL"));
    {
        datatest::RefusedCatalogue refused(*session, QStringLiteral("VezaSQL"));
        r = boxes->run(context);
    }
    EXPECT_FALSE(r);
    EXPECT_FALSE(context.readResult());
    EXPECT_EQ(context.lines(), QStringList());
    const QHash<QString, QString> columns = session->connection().columns(QStringLiteral("VezaSQL"), QStringLiteral("TOV_GRLA"));
    EXPECT_FALSE(columns.contains(QStringLiteral("sifraboksa")));
}

// A table that refuses its columns midway (the owners are a view the column
// cannot be added to) is told in the driver's words, and the step is not
// applied: rolled back whole (the animals get their column at the next try),
// not recorded, the run stopped there and the user told what happened and
// what to do. The next start, the owners a table again, applies it and the
// later steps.
TEST_P(GovedaAdministration, AStepWithATableRefusedMidwayIsNotRecordedAndRunsAtTheNextStart)
{
    if (!isPostgres())
        GTEST_SKIP() << "the embedded database reports no columns of a view";
    createOldTable("GRLA", {"SIFRABOKSA", "MM_ID", "MO_HB", "HID"});
    exec(QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA) VALUES ('A1', '0001')"));
    data::Connection &conn = session->connection();
    const QString owners = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("TOV_VLASNICI"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE VIEW %1 AS SELECT IDG AS SH_VLASNIKA FROM %2")
                              .arg(owners, conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("TOV_GRLA")))));
    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 8);
    for (const data::AppliedStep &step : out.applied)
        EXPECT_LT(step.number, 8);
    ASSERT_EQ(out.failedLines.size(), 2) << out.failedLines.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(out.failedLines[1].contains(QStringLiteral("Konverzija"))) << out.failedLines[1].toStdString();   // the driver's words
    const QString told = common::upgradeFailureText(out);
    EXPECT_TRUE(told.startsWith(QStringLiteral("Korak 8 izmene šeme baze (\"2.2.28 GRLA, VLASNICI\") nije primenjen: "
                                               "baza nije dodala nove kolone tabeli TOV_VLASNICI. Ništa nije "
                                               "promenjeno. Korak se primenjuje ponovo pri sledećem pokretanju "
                                               "programa.\nProverite da li je TOV_VLASNICI tabela (a ne pogled)")))
        << told.toStdString();
    int recorded = -1;
    ASSERT_TRUE(goveda::schemaUpgrade().recordedVersion(*session, &recorded));
    EXPECT_EQ(recorded, 7);
    EXPECT_FALSE(conn.columns(QStringLiteral("VezaSQL"), QStringLiteral("TOV_GRLA")).contains(QStringLiteral("sifraboksa")));

    ASSERT_TRUE(conn.exec(QStringLiteral("DROP VIEW %1").arg(owners)));
    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(goveda::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    ASSERT_FALSE(next.applied.isEmpty());
    EXPECT_EQ(next.applied.first().number, 8);
    EXPECT_EQ(next.applied.first().lines, QStringList{QString::fromUtf8("GRLA 1 od 2# Konverzija uspešno izvršena")});
    ASSERT_TRUE(goveda::schemaUpgrade().recordedVersion(*session, &recorded));
    EXPECT_EQ(recorded, goveda::schemaUpgrade().programVersion());
    EXPECT_TRUE(conn.columns(QStringLiteral("VezaSQL"), QStringLiteral("TOV_GRLA")).contains(QStringLiteral("sifraboksa")));
    EXPECT_EQ(rows(QStringLiteral("SELECT SIFRABOKSA FROM {GRLA}")), QStringList{QStringLiteral(".")});
}

// Old files held in memory, as the reader would hand them over.
class MemoryReader : public common::OldFileReader
{
public:
    struct Record
    {
        QByteArray bytes;
        QStringList memos;
    };
    QHash<QString, QList<Record>> files;

    bool exists(const QString &, const common::OldFileLayout &layout) const override
    {
        return files.contains(QString::fromLatin1(layout.file));
    }
    bool open(const QString &folder, const common::OldFileLayout &layout, QString *error) override
    {
        if (!exists(folder, layout)) {
            *error = QStringLiteral("missing");
            return false;
        }
        m_records = files.value(QString::fromLatin1(layout.file));
        m_at = 0;
        return true;
    }
    qint64 recordCount() const override { return m_records.size(); }
    bool next(QByteArray *record, QStringList *memos) override
    {
        if (m_at >= m_records.size())
            return false;
        *record = m_records[m_at].bytes;
        *memos = m_records[m_at].memos;
        ++m_at;
        return true;
    }
    void close() override {}

private:
    QList<Record> m_records;
    qsizetype m_at = 0;
};

// One old record: every field blank or 0 but those named.
MemoryReader::Record oldRecord(const char *file, const QVariantMap &values, const QStringList &memos = {})
{
    return {schematest::oldRecord(schematest::layoutNamed(goveda::oldFileLayouts(), file), values), memos};
}

TEST(GovedaOldFiles, LayoutsFillTheirRecordsAndNameDeclaredTables)
{
    const QList<const common::OldFileLayout *> layouts = goveda::oldFileLayouts();
    ASSERT_EQ(layouts.size(), 29);
    EXPECT_STREQ(layouts.first()->file, "asist");
    EXPECT_STREQ(layouts.last()->file, "zper");
    for (const common::OldFileLayout *l : layouts) {
        int size = 0;
        for (int i = 0; i < l->fieldCount; ++i)
            if (l->fields[i].type != common::OldType::Memo)
                size += l->fields[i].size;
        EXPECT_EQ(size, l->recordSize) << l->file;
        EXPECT_TRUE(goveda::dictionary().table(l->table)) << l->table;
    }
    // Every field type and a date decoded: the animal's calving date (DATE) to its day number.
    const qint32 day = core::dayNumber(2019, 3, 14);
    const MemoryReader::Record r =
        oldRecord("grla", {{"IDG", "RS123"}, {"MATBR", -5}, {"RBR", 3}, {"JUNICA", 1}, {"O1", 2.5}, {"DATUM_T", day}});
    const QVariantList values = common::decodeOldRecord(*goveda::oldFileLayout(QStringLiteral("GRLA")), r.bytes);
    ASSERT_FALSE(values.isEmpty());
    auto at = [&](const char *name) {
        const common::OldFileLayout *l = goveda::oldFileLayout(QStringLiteral("grla"));
        for (int i = 0; i < l->fieldCount; ++i)
            if (qstrcmp(l->fields[i].name, name) == 0)
                return values[i];
        return QVariant();
    };
    EXPECT_EQ(at("IDG").toString(), QStringLiteral("RS123"));
    EXPECT_EQ(at("MATBR").toInt(), -5);
    EXPECT_EQ(at("RBR").toInt(), 3);
    EXPECT_EQ(at("JUNICA").toInt(), 1);
    EXPECT_DOUBLE_EQ(at("O1").toDouble(), 2.5);
    EXPECT_EQ(at("DATUM_T").toInt(), day);
}

// Records written byte by byte, as the old program left them: each value at
// the offset its file holds it, every other byte blank (texts) or zero
// (numbers). A field out of place or of another width in a layout reads
// another field's bytes here.
TEST(GovedaOldFiles, FieldsAreReadAtTheOffsetsTheOldRecordsHoldThem)
{
    struct Placed
    {
        const char *file;
        int offset;
        const char *field;
        QByteArray bytes;
        QVariant expected;
    };
    const auto le16 = [](quint16 v) { QByteArray b(2, '\0'); qToLittleEndian(v, b.data()); return b; };
    const auto le32 = [](quint32 v) { QByteArray b(4, '\0'); qToLittleEndian(v, b.data()); return b; };
    const auto real = [](double v) { QByteArray b(8, '\0'); qToLittleEndian(v, b.data()); return b; };
    const QByteArray date2019 = QByteArray("\x0e\x03", 2) + le16(2019);   // 14.03.2019
    const QList<Placed> cases{
        {"grla", 0, "MATBR", le32(quint32(-5)), -5},
        {"grla", 21, "IDG", QByteArray("RS1234567890"), QStringLiteral("RS1234567890")},
        {"grla", 53, "IME_GRLA", QByteArray("\xe8\xe6\x9e\x9a\xf0", 5), QString::fromUtf8("čćžšđ")},
        {"grla", 161, "RBR", le16(quint16(-2)), -2},
        {"grla", 246, "JUNICA", QByteArray(1, '\x01'), 1},
        {"grla", 251, "O1", real(7.5), 7.5},
        {"grla", 268, "DATUM_T", date2019, core::dayNumber(2019, 3, 14)},
        {"grla", 765, "UKMLEKA", le16(65535), 65535},
        {"grla", 915, "NAPOMRASA", QByteArray("LIM"), QStringLiteral("LIM")},
        {"grla", 1023, "DATUMLO", le32(80000), 80000},
        {"grla", 1027, "BRPASOSA", QByteArray("PAS-1"), QStringLiteral("PAS-1")},
        {"grla", 1039, "POL", QByteArray("Z"), QStringLiteral("Z")},
        {"promene", 167, "RECID", QByteArray("REC-7"), QStringLiteral("REC-7")},
        {"promene", 406, "BCODE", QByteArray("1234567890123"), QStringLiteral("1234567890123")},
        {"podmlad", 195, "RBR", le16(3), 3},
        {"osemen", 36, "DATUM_K", date2019, core::dayNumber(2019, 3, 14)},
        {"osemen", 100, "IMELICA", QByteArray("Petar"), QStringLiteral("Petar")},
        {"lecenje", 12, "RB", le16(4), 4},
        {"remark", 24, "DATUM", le32(80001), 80001},
        {"kzkrave", 198, "DATUM_T", date2019, core::dayNumber(2019, 3, 14)},
        {"kzkrave", 261, "HBSPISAK", QByteArray(1, '\x01'), 1},
        {"kzkrave", 262, "SMOTRANO", le16(9), 9},
        {"bikovi", 73, "RASA", QByteArray("LIMUZIN"), QStringLiteral("LIMUZIN")},
        {"bikovi", 197, "G4PR", real(12.5), 12.5},
        {"knjige", 39, "DATUM", le32(80002), 80002},
        {"PEDS", 0, "BROJ", le32(4294967295u), 4294967295u},
        {"PEDS", 520, "DATUM_PROD", le32(80003), 80003},
        {"PEDN", 252, "GOTOV", QByteArray(1, '\x01'), 1},
        {"PEDN", 315, "MESTO_V", QByteArray("Novi Sad"), QStringLiteral("Novi Sad")},
    };
    for (const Placed &c : cases) {
        SCOPED_TRACE(std::string(c.file) + "." + c.field);
        const common::OldFileLayout *layout = goveda::oldFileLayout(QString::fromLatin1(c.file));
        ASSERT_TRUE(layout);
        QByteArray record(layout->recordSize, ' ');
        int offset = 0;
        for (int i = 0; i < layout->fieldCount; ++i) {
            const common::OldField &f = layout->fields[i];
            if (f.type != common::OldType::String && f.type != common::OldType::CString)
                record.replace(offset, f.size, QByteArray(f.size, '\0'));
            offset += f.size;
        }
        record.replace(c.offset, c.bytes.size(), c.bytes);
        QString refusal;
        const QVariantList values = common::decodeOldRecord(*layout, record, {}, &refusal);
        ASSERT_FALSE(values.isEmpty()) << refusal.toStdString();
        const int field = common::oldFieldIndex(*layout, c.field);
        ASSERT_GE(field, 0);
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(values[field].toDouble(), c.expected.toDouble());
        else
            EXPECT_EQ(values[field].toString(), c.expected.toString());
    }
}

TEST(GovedaOldFiles, BullsOfTheDairyBreedsAreLeftOut)
{
    for (const char *breed : {"HF", "RHF", "SIM", "BS", "", "   ", "HOLŠTAJN", "SIMENTALAC", "BROWN SWISS", "HF  "})
        EXPECT_TRUE(goveda::oldBullLeftOut(QString::fromUtf8(breed))) << breed;
    for (const char *breed : {"LIM", "ANGUS", "HFX", "BSX", "hol", "CHAROLAIS"})
        EXPECT_FALSE(goveda::oldBullLeftOut(QString::fromUtf8(breed))) << breed;
}

class GovedaTakeOver : public GovedaAdministration
{
protected:
    common::MigrationResult takeOver()
    {
        common::OldDataMigration migration(*session, goveda::oldFileMigration());
        auto reader = std::make_unique<MemoryReader>(old);
        migration.setReader(std::move(reader));
        return migration.run(folder.path());
    }
    const common::MigrationFileSummary &summaryOf(const common::MigrationResult &r, const char *file)
    {
        for (const common::MigrationFileSummary &f : r.files)
            if (f.file == QLatin1String(file))
                return f;
        static common::MigrationFileSummary none;
        ADD_FAILURE() << file;
        return none;
    }
    MemoryReader old;
};

TEST_P(GovedaTakeOver, TakesTheOldFilesOverByTheirRules)
{
    const qint32 show = core::dayNumber(2010, 6, 1);
    old.files[QStringLiteral("asist")] = {oldRecord("asist", {{"SHASIST", 1}, {"NAZIV", "Prvi"}, {"LOZINKA", "tajna"}}),
                                           oldRecord("asist", {{"SHASIST", 2}, {"NAZIV", "Drugi"}, {"LOZINKA", "tajna"}}),
                                           oldRecord("asist", {{"SHASIST", 3}, {"NAZIV", "Treći"}})};
    QList<MemoryReader::Record> bulls;
    for (const char *breed : {"LIM", "HF", "RHF", "SIM", "BS", "", "HOL X", "SIMMENTAL", "BROWN"})
        bulls << oldRecord("bikovi", {{"HB", QStringLiteral("B-%1").arg(bulls.size())}, {"ID", "DE1"}, {"RASA", breed}});
    old.files[QStringLiteral("bikovi")] = bulls;
    old.files[QStringLiteral("grla")] = {
        oldRecord("grla", {{"IDG", "A1"}, {"DATUM", 0}, {"HB", "123"}, {"HBMAJKE", "RB7"}, {"RASA", "LIMUZIN"}}),
        oldRecord("grla", {{"IDG", "A2"}, {"DATUM", show}, {"RB", "55"}, {"DATUM_T", show}}),
        oldRecord("grla", {{"IDG", "A1"}})};   // a second A1: refused by the key
    old.files[QStringLiteral("fpromene")] = {oldRecord("fpromene", {{"DATUM", show}}), oldRecord("fpromene", {{"DATUM", show}})};
    old.files[QStringLiteral("kzkrave")] = {
        oldRecord("kzkrave", {{"SH_VLASNIKA", "0001"}, {"IDG", "A1"}, {"DATUMSMOTRE", show}, {"RASA", "RHF"},
                              {"OTAC", "B-0"}, {"HBSPISAK", 1}}),
        oldRecord("kzkrave", {{"SH_VLASNIKA", "0001"}, {"IDG", "A2"}, {"DATUMSMOTRE", show}, {"RASA", "LIM"}}),
        oldRecord("kzkrave", {{"SH_VLASNIKA", "0002"}, {"IDG", "A3"}, {"DATUMSMOTRE", show + 1}, {"RASA", "LIM"}})};
    old.files[QStringLiteral("pisma")] = {
        oldRecord("pisma", {{"NAZIVPISMA", "KRATKO"}}, {QStringLiteral("{\\rtf1 kratko}")}),
        oldRecord("pisma", {{"NAZIVPISMA", "DUGO"}}, {QString(8000, QLatin1Char('x'))})};
    old.files[QStringLiteral("rase")] = {oldRecord("rase", {{"RASA", "LIM"}})};
    old.files[QStringLiteral("metode")] = {oldRecord("metode", {{"SHMETODE", 4}},
                                                     {QStringLiteral("hf"), QStringLiteral("sim"), QStringLiteral("w"),
                                                      QStringLiteral("c"), QString::fromUtf8("idf čž")})};
    createTable("Rase");
    exec(QStringLiteral("INSERT INTO {Rase} (RASA) VALUES ('ANGUS')"));   // a filled table is left alone

    const common::MigrationResult r = takeOver();
    ASSERT_TRUE(r.result) << r.result.text().toStdString();

    // Passwords: hashed, two equal ones differently, each verifying; none stays none.
    const QStringList passwords = rows(QStringLiteral("SELECT LOZINKA FROM {Asist} ORDER BY SHASIST"));
    ASSERT_EQ(passwords.size(), 3);
    EXPECT_NE(passwords[0], passwords[1]);
    EXPECT_TRUE(common::passwordMatches(passwords[0], QStringLiteral("tajna")));
    EXPECT_TRUE(common::passwordMatches(passwords[1], QStringLiteral("tajna")));
    EXPECT_TRUE(passwords[2].isEmpty());

    EXPECT_EQ(rows(QStringLiteral("SELECT HB, RASA FROM {BIKOVI}")), QStringList{QStringLiteral("B-0|LIM")});
    EXPECT_EQ(summaryOf(r, "bikovi").skippedByRule, 8);
    EXPECT_EQ(summaryOf(r, "bikovi").written, 1);

    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, DATUM, VRSTA, DATUM_T, DEOGME, MDEOGME FROM {GRLA} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|%1|Tovne|0|B|C").arg(core::dayNumber(1901, 1, 1)),
                           QStringLiteral("A2|%1|Tovne|%1|C|").arg(show)}));
    EXPECT_EQ(summaryOf(r, "grla").refused, 1);
    EXPECT_EQ(rows(QStringLiteral("SELECT RECNO FROM {FPromene} ORDER BY RECNO")),
              (QStringList{QStringLiteral("XXX-0000000"), QStringLiteral("XXX-0000001")}));

    // The shows: one per owner, one for the year; the RHF record made HF.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, GODINA, OZNAKA, VRSTA, RASA, PRAVARASA, ID_BIKA, JUNICA FROM {SMOTRAS} "
                                  "ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|2010|1|Tovne|HF|RHF|DE1|1"), QStringLiteral("A2|2010|1|Tovne|LIM|||0"),
                           QStringLiteral("A3|2010|1|Tovne|LIM|||0")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, DATUM, ZAVRSEN FROM {SMOTRAN} ORDER BY SH_VLASNIKA")),
              (QStringList{QStringLiteral("0001|%1|1").arg(show), QStringLiteral("0002|%1|1").arg(show + 1)}));
    EXPECT_EQ(rows(QStringLiteral("SELECT GODINA, DATUM, OPIS, ZAKLJUCANA FROM {SMOTRAO}")),
              QStringList{QStringLiteral("2010|2010-01-01|Smotra|1")});

    // The memos of the methods go into their columns of the same names.
    EXPECT_EQ(rows(QStringLiteral("SELECT OPISHF, OPISSIM, OPISW, OPISC, OPISIDF FROM {METODE}")),
              QStringList{QString::fromUtf8("hf|sim|w|c|idf čž")});

    // The over-long letter is cut to its column, and the summary says so.
    EXPECT_EQ(rows(QStringLiteral("SELECT NAZIVPISMA, TEKST FROM {PISMA} ORDER BY NAZIVPISMA")),
              (QStringList{QStringLiteral("DUGO|") + QString(goveda::kLetterTextLimit, QLatin1Char('x')),
                           QStringLiteral("KRATKO|{\\rtf1 kratko}")}));
    EXPECT_EQ(summaryOf(r, "pisma").refused, 0);
    EXPECT_EQ(summaryOf(r, "pisma").errors,
              QStringList{QString::fromUtf8("2. zapis: TEKST ima 8000 znakova, preuzeto je prvih 7999.")});
    EXPECT_TRUE(summaryOf(r, "rase").skipped);
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA FROM {Rase}")), QStringList{QStringLiteral("ANGUS")});
    const QStringList lines = common::OldDataMigration::summaryLines(r);
    EXPECT_TRUE(lines.contains(QString::fromUtf8("bikovi -> BIKOVI: pročitano 9, upisano 1, odbijeno 0, izostavljeno po pravilu 8")))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QString::fromUtf8("pisma -> PISMA: pročitano 2, upisano 2, odbijeno 0")));

    // A second run changes nothing: every table it would fill holds rows.
    const common::MigrationResult again = takeOver();
    ASSERT_TRUE(again.result);
    for (const common::MigrationFileSummary &f : again.files)
        EXPECT_TRUE(!f.present || f.skipped) << f.file.toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {SMOTRAN}")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {GRLA}")), QStringList{QStringLiteral("2")});
}


// The files of a flat export in a folder: each file's records back to back in
// <name>.dat (its letter case aside), the memos in <name>.mem beside it. A
// file without its memo file is taken over with the memos empty, and the
// summary names each such row; a missing file is named as it is looked for.
TEST_P(GovedaTakeOver, AFlatExportIsReadWithTheMemosBesideIt)
{
    const auto writeFile = [&](const QString &name, const QByteArray &bytes) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    const auto memo = [](const QString &text) {
        const QByteArray bytes = core::encodeText(text, core::CodePage::Cp1250);
        QByteArray out(4, '\0');
        qToLittleEndian<quint32>(quint32(bytes.size()), out.data());
        return out + bytes;
    };
    writeFile(QStringLiteral("METODE.DAT"), oldRecord("metode", {{"SHMETODE", 4}}).bytes
                                                + oldRecord("metode", {{"SHMETODE", 5}}).bytes);
    QByteArray memos;
    for (const char *text : {"hf", "sim", "w", "c", "idf čž"})
        memos += memo(QString::fromUtf8(text));
    for (int i = 0; i < 5; ++i)
        memos += memo(QString());
    writeFile(QStringLiteral("metode.mem"), memos);
    writeFile(QStringLiteral("pisma.dat"), oldRecord("pisma", {{"NAZIVPISMA", "PRVO"}}).bytes
                                               + oldRecord("pisma", {{"NAZIVPISMA", "DRUGO"}}).bytes);

    common::OldDataMigration migration(*session, goveda::oldFileMigration());
    const common::MigrationResult r = migration.run(folder.path());
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT SHMETODE, OPISHF, OPISSIM, OPISW, OPISC, OPISIDF FROM {METODE} ORDER BY SHMETODE")),
              (QStringList{QString::fromUtf8("4|hf|sim|w|c|idf čž"), QStringLiteral("5|||||")}));
    EXPECT_TRUE(summaryOf(r, "metode").memosNotRead.isEmpty());
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {PISMA}")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(summaryOf(r, "pisma").memosNotRead, (QStringList{QStringLiteral("1. zapis"), QStringLiteral("2. zapis")}));
    const QStringList lines = common::OldDataMigration::summaryLines(r);
    EXPECT_TRUE(lines.contains(QString::fromUtf8("    memo polja nisu pročitana (upisana su prazna): 1. zapis, 2. zapis")))
        << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("grla: nema datoteke grla.dat"))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(migration.fileNames().contains(QStringLiteral("kzkrave.dat")));
}

// A damaged file (a size that is no whole number of records) and one that
// cannot be opened are told in the summary, each with what to do; nothing of
// them goes in, the other files do, and a second run takes the mended file.
TEST_P(GovedaTakeOver, ADamagedOrUnreadableFileIsToldAndTheOthersGoIn)
{
    const auto writeFile = [&](const QString &name, const QByteArray &bytes) {
        QFile f(folder.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    };
    const QByteArray breed = oldRecord("rase", {{"RASA", "LIM"}}).bytes;
    writeFile(QStringLiteral("rase.dat"), breed + breed.left(3));
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("mesta.dat")));   // there, but no file to read
    writeFile(QStringLiteral("asist.dat"), oldRecord("asist", {{"SHASIST", 1}, {"NAZIV", "Prvi"}}).bytes);

    common::OldDataMigration migration(*session, goveda::oldFileMigration());
    const common::MigrationResult r = migration.run(folder.path());
    ASSERT_TRUE(r.result) << r.result.text().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT NAZIV FROM {Asist}")), QStringList{QStringLiteral("Prvi")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {Rase}")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {MESTA}")), QStringList{QStringLiteral("0")});
    const QStringList damaged = summaryOf(r, "rase").errors;
    ASSERT_EQ(damaged.size(), 1) << damaged.join(u'|').toStdString();
    EXPECT_TRUE(damaged.first().endsWith(
        QString::fromUtf8("nije ceo broj zapisa od %1 bajtova: datoteka je oštećena ili nepotpuna. Prepišite je ponovo "
                          "iz foldera starog programa, pa pokrenite preuzimanje ponovo.")
            .arg(breed.size())))
        << damaged.first().toStdString();
    const QStringList unreadable = summaryOf(r, "mesta").errors;
    ASSERT_EQ(unreadable.size(), 1) << unreadable.join(u'|').toStdString();
    EXPECT_TRUE(unreadable.first().startsWith(
        QString::fromUtf8("mesta.dat: datoteka nije preuzeta, ne može da se otvori za čitanje. Proverite da li imate "
                          "pravo da je čitate i da je drugi program ne drži otvorenu, pa pokrenite preuzimanje "
                          "ponovo. (")))
        << unreadable.first().toStdString();
    EXPECT_EQ(summaryOf(r, "mesta").written, 0);

    writeFile(QStringLiteral("rase.dat"), breed);
    const common::MigrationResult again = common::OldDataMigration(*session, goveda::oldFileMigration()).run(folder.path());
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(summaryOf(again, "asist").skipped);
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA FROM {Rase}")), QStringList{QStringLiteral("LIM")});
}

// Each file goes in under a transaction of its own: one that fails leaves its
// table as it was, the files before it stay in, and a second run fills the rest.
TEST_P(GovedaTakeOver, AFailingFileLeavesItsTableAsItWas)
{
    old.files[QStringLiteral("asist")] = {oldRecord("asist", {{"SHASIST", 1}, {"NAZIV", "Prvi"}})};
    old.files[QStringLiteral("rase")] = {oldRecord("rase", {{"RASA", "LIM"}}), oldRecord("rase", {{"RASA", "ANGUS"}})};
    common::OldFileMigration failing = goveda::oldFileMigration();
    failing.afterRecord = [](common::OldRecord &record) -> data::Result {
        if (record.isFile("rase") && record.number == 1)
            return data::Error(data::TableMissing, QStringLiteral("veza prekinuta"));
        return {};
    };
    common::OldDataMigration migration(*session, failing);
    migration.setReader(std::make_unique<MemoryReader>(old));
    const common::MigrationResult r = migration.run(folder.path());
    EXPECT_FALSE(r.result);
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {Asist}")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {Rase}")), QStringList{QStringLiteral("0")});
    EXPECT_EQ(summaryOf(r, "rase").written, 0);
    EXPECT_TRUE(summaryOf(r, "rase").errors.contains(QStringLiteral("veza prekinuta")));

    const common::MigrationResult again = takeOver();
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(summaryOf(again, "asist").skipped);
    EXPECT_EQ(rows(QStringLiteral("SELECT RASA FROM {Rase} ORDER BY RASA")),
              (QStringList{QStringLiteral("ANGUS"), QStringLiteral("LIM")}));
}

// The fixes after the files go in one transaction: one the database refuses
// (here the animals' herd-book sections) leaves none of them, the files stay
// in, and what is told names the fixes, then the database's words. The next
// run leaves the filled tables alone and makes the fixes.
TEST_P(GovedaTakeOver, ARefusedFixLeavesNoneOfThemAndIsMadeAtTheNextRun)
{
    const qint32 show = core::dayNumber(2010, 6, 1);
    old.files[QStringLiteral("mesta")] = {oldRecord("mesta", {{"SH_MESTA", "11"}, {"SH_SLUZBE", 4}})};
    old.files[QStringLiteral("grla")] = {oldRecord("grla", {{"IDG", "A1"}, {"DATUM", show}, {"HB", "123"}})};
    old.files[QStringLiteral("kzkrave")] = {oldRecord(
        "kzkrave", {{"SH_VLASNIKA", "0001"}, {"IDG", "A1"}, {"SH_MESTA", "11"}, {"DATUMSMOTRE", show}, {"RASA", "RHF"}})};
    createTable("GRLA");
    refuseStatements(QStringLiteral("GRLA"), QStringLiteral("UPDATE"), QString(), QString::fromUtf8("tabela je zaključana"));

    const common::MigrationResult r = takeOver();
    ASSERT_FALSE(r.result);
    ASSERT_TRUE(r.result.error().hasMessage());
    const QString told = r.result.error().message().text;
    EXPECT_TRUE(told.startsWith(QString::fromUtf8("Dopune preuzetih podataka (regionalna služba, rasa, bik, osemenjavanje i telenje "
                                   "u zapisnicima smotri, deo GME grla i majki) nisu upisane; izvršavaju se ponovo "
                                   "pri sledećem preuzimanju.\n")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("tabela je zaključana"))) << told.toStdString();
    // The files are in, as read; no fix stays, those before the refused one neither.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, COALESCE(DEOGME, '') FROM {GRLA}")), QStringList{QStringLiteral("A1|")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COALESCE(SH_SLUZBE, 0), RASA, COALESCE(PRAVARASA, '') FROM {SMOTRAS}")),
              QStringList{QStringLiteral("0|RHF|")});

    allowStatements(QStringLiteral("GRLA"));
    const common::MigrationResult again = takeOver();
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(summaryOf(again, "grla").skipped);
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, DEOGME FROM {GRLA}")), QStringList{QStringLiteral("A1|B")});
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_SLUZBE, RASA, PRAVARASA FROM {SMOTRAS}")),
              QStringList{QStringLiteral("4|HF|RHF")});
    EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {SMOTRAS}")), QStringList{QStringLiteral("1")});
}

// The password change as Goveda registers it, on a throwaway login of the
// PostgreSQL test server (skipped without one).
class GovedaLoginPassword : public uitest::LoginPasswordTest
{
protected:
    void registerProgram(ui::ProcedureRegistry &r) override { goveda::registerProcedures(r); }
    const data::Dictionary &programDictionary() const override { return goveda::dictionary(); }

    // Connected as "<login>@server", as the connection window leaves it.
    ui::ResponseCode change(const QString &oldPassword, const QString &fresh, const QString &again)
    {
        return LoginPasswordTest::change(
            {.oldPassword = oldPassword, .fresh = fresh, .confirmed = again, .connectedAs = role + QStringLiteral("@server")});
    }
};

TEST_F(GovedaLoginPassword, ChangesTheLoginsPasswordForTheNextConnection)
{
    const QString fresh = QStringLiteral("novo',1");
    change(QStringLiteral("staro1"), fresh, QStringLiteral("drugo"));   // a mismatch: nothing sent
    change(QStringLiteral("staro1"), QString(), QString());             // empty: nothing sent
    change(QStringLiteral("pogrešno"), fresh, fresh);                    // a wrong old password: the server refuses
    ASSERT_EQ(messages.messages().size(), 3);
    EXPECT_EQ(messages.messages()[0].text, QStringLiteral("Niste uspešno potvrdili lozinku"));
    EXPECT_EQ(messages.messages()[1].text, QStringLiteral("Lozinka nije promenjena, niste uneli novu lozinku!"));
    EXPECT_TRUE(messages.messages()[2].text.contains(QLatin1Char('#'))) << messages.messages()[2].text.toStdString();
    EXPECT_TRUE(canLogIn(QStringLiteral("staro1")));

    change(QStringLiteral("staro1"), fresh, fresh);
    ASSERT_EQ(messages.messages().size(), 4);
    EXPECT_EQ(messages.messages()[3].text, QStringLiteral("Lozinka je promenjena."));
    EXPECT_TRUE(canLogIn(fresh));
    EXPECT_FALSE(canLogIn(QStringLiteral("staro1")));
}

TEST_F(GovedaLoginPassword, TheWindowsButtonsAreCaptioned)
{
    QString okCaption;
    QString cancelCaption;
    // Posted before the window opens, so it runs first once the window is up.
    QTimer::singleShot(0, [&] {
        if (QWidget *w = QApplication::activeModalWidget()) {
            if (auto *ok = w->findChild<QPushButton *>(QStringLiteral("OK")))
                okCaption = ok->text();
            if (auto *cancel = w->findChild<QPushButton *>(QStringLiteral("Cancel")))
                cancelCaption = cancel->text();
        }
    });
    change(QStringLiteral("staro1"), QString(), QString());
    EXPECT_EQ(okCaption, QStringLiteral("&OK"));
    EXPECT_EQ(cancelCaption, QStringLiteral("&Cancel"));
}

INSTANTIATE_TEST_SUITE_P(Engines, GovedaAdministration, HB_ENGINES);
INSTANTIATE_TEST_SUITE_P(Engines, GovedaTakeOver, HB_ENGINES);

} // namespace
