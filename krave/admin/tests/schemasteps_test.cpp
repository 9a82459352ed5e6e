// Krave's schema upgrade steps on a database an older program made.
#include "admintestsupport.h"

#include "families/cattle/dictionary/schemasteps.h"
#include "common/schema/tests/support/refusedfill.h"

#include "common/frame/databaseopening.h"
#include "krave_dict/reproduction.h"

#include "platform/data/connection.h"
#include "platform/data/postgresdialect.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/messagebox.h"

#include <QtCore/QCoreApplication>

namespace {

using admintest::EngineTest;

QString done(const char *label, int number, int count)
{
    return krave::conversionMessage(QString::fromLatin1(label), number, count);
}

TEST(KraveSchemaSteps, NameOnlyDeclaredColumns)
{
    EXPECT_EQ(krave::Internal::undeclaredStepColumns(), QStringList());
    EXPECT_EQ(krave::schemaUpgrade().programVersion(), 16);
    EXPECT_EQ(done("GRLA", 1, 2), QStringLiteral("GRLA 1 od 2# Konverzija uspešno izvršena"));
}

class KraveSchemaConversion : public EngineTest
{
protected:
    // The tables as the program of version 2.1.24 left them.
    void makeOldDatabase()
    {
        createOldTable("GRLA", {"OCENJENO", "DEOGME", "MDEOGME", "SIFRABOKSA", "MM_ID", "MO_HB", "HID", "UOO", "UOMK",
                                "UOM", "UON", "UOV", "OCENA", "LINKLASA", "UOO_M", "UOMK_M", "UOM_M", "UON_M", "UOV_M",
                                "OCENA_M", "LINKLASA_M", "UOO_MM", "UOMK_MM", "UOM_MM", "UON_MM", "UOV_MM", "OCENA_MM",
                                "LINKLASA_MM", "IDAUTOLO", "OTK"});
        createOldTable("SMOTRAS", {"PRAVARASA", "ID_BIKA", "DATUM_O", "OCENJENO", "NAPOMENA", "DEOGME", "MDEOGME", "HID",
                                   "HIDADRESA", "HIDMESTO"});
        createOldTable("VLASNICI", {"MATBROJ", "DIREKTOR", "HIDADRESA", "EMAIL", "HID2", "HIDADRESA2", "HID3",
                                    "HIDADRESA3", "DATUMRASKIDA", "RAZLOGRASKIDA"});
        // Converted once by 2.5.25 already: only the period's end is missing.
        createOldTable("IZVNAL", {"DODATUMA"});
        for (const char *t : {"BIKOVI", "Osemen", "Promene", "HIDOVI", "PEDS", "Sluzbe"})
            createTable(t);
        // The first owner's holding has its row already: it is kept, and the
        // second owner still gets one.
        exec(QStringLiteral("INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) VALUES ('0001', 'RS111', 'Staro', 'Bac')"));

        const QString grla = QStringLiteral("INSERT INTO {GRLA} (IDG, SH_VLASNIKA, HB, RB, HBMAJKE, RBMAJKE, STATUS) "
                                            "VALUES (:idg, :v, :hb, :rb, :hbm, :rbm, :s)");
        auto animal = [&](const char *idg, const char *owner, const char *hb, const char *rb, const char *hbm,
                          const char *rbm) {
            exec(grla, {{"idg", idg}, {"v", owner}, {"hb", hb}, {"rb", rb}, {"hbm", hbm}, {"rbm", rbm}, {"s", ""}});
        };
        animal("A1", "0001", "1234", "", "RB9", "");
        animal("A2", "0001", "RB55", "", "", "");
        animal("A3", "0002", "999", "77", "", "88");
        animal("A4", "0003", "", "", "5", "");
        exec(QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, HID) VALUES (:v, :i, :h)"),
             {{"v", "0001"}, {"i", "Prvi"}, {"h", "RS111"}});
        exec(QStringLiteral("INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, HID) VALUES (:v, :i, :h)"),
             {{"v", "0002"}, {"i", "Drugi"}, {"h", "RS222"}});

        exec(QStringLiteral("INSERT INTO {BIKOVI} (HB, ID, IME_BIKA) VALUES (:hb, :id, :i)"),
             {{"hb", "HB-7"}, {"id", "DE123"}, {"i", "Bik"}});
        const QString show = QStringLiteral("INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, IDG, RASA, OTAC, "
                                            "DATUMSMOTRE, DATUM_T) VALUES (2005, 1, :v, :idg, :r, :o, :d, 0)");
        exec(show, {{"v", "0001"}, {"idg", "A1"}, {"r", "RHF"}, {"o", "HB-7"}, {"d", 75000}});
        exec(show, {{"v", "0001"}, {"idg", "A2"}, {"r", "SIM"}, {"o", "HB-0"}, {"d", 75000}});
        const QString insemination = QStringLiteral("INSERT INTO {Osemen} (IDG, DATUM_O, BIK_OS) VALUES (:idg, :d, :b)");
        exec(insemination, {{"idg", "A1"}, {"d", 74000}, {"b", "x"}});
        exec(insemination, {{"idg", "A1"}, {"d", 74500}, {"b", "x"}});
        exec(insemination, {{"idg", "A1"}, {"d", 75100}, {"b", "x"}});   // after the show
        exec(QStringLiteral("INSERT INTO {Promene} (RECID, IDG, DATUM_T) VALUES (:id, :idg, :d)"),
             {{"id", "r1"}, {"idg", "A1"}, {"d", 74200}});
    }
};

TEST_P(KraveSchemaConversion, BringsAnOlderDatabaseUpToDate)
{
    makeOldDatabase();
    const data::SchemaUpgrade::Outcome out = krave::upgradeSchema(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 16);

    QStringList shown;
    for (const data::AppliedStep &s : out.applied)
        shown += s.lines;
    EXPECT_EQ(shown, (QStringList{done("SMOTRE", 1, 2), done("GRLA", 2, 2), done("SMOTRAS", 1, 1), done("GRLA", 1, 1),
                                  done("GRLA", 1, 5), done("SMOTRAS", 2, 5), done("VLASNICI", 4, 5),
                                  done("GRLA", 1, 2), done("VLASNICI", 2, 2), done("VLASNICI", 1, 2),
                                  done("GRLA", 2, 2),
                                  QStringLiteral("GRLA 1 od 1# Konverzija uspešno izvršena i upisan HID1 kod svih grla"),
                                  done("IZVNAL", 1, 1), done("SMOTRAS", 2, 2), done("GRLA", 2, 2),
                                  done("GRLA", 2, 2)}));

    // Herd-book sections from the animal's and the dam's numbers, the pen, the holding.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, DEOGME, MDEOGME, SIFRABOKSA, HID FROM {GRLA} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|B|C|.|RS111"), QStringLiteral("A2|C||.|RS111"),
                           QStringLiteral("A3|C|C|.|RS222"), QStringLiteral("A4||B|.|")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, HID, HIDMESTO FROM {HIDOVI} ORDER BY SH_VLASNIKA")),
              (QStringList{QStringLiteral("0001|RS111|Bac"), QStringLiteral("0002|RS222|")}));
    // Shows: RHF joined into HF, the sire's identifier, last insemination and calving up to the show.
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RASA, PRAVARASA, ID_BIKA, DATUM_O, DATUM_T FROM {SMOTRAS} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|HF|RHF|DE123|74500|74200"), QStringLiteral("A2|SIM|||0|0")}));

    int version = 0;
    ASSERT_TRUE(krave::schemaUpgrade().recordedVersion(*session, &version));
    EXPECT_EQ(version, 16);
    // Every changed table now opens as declared.
    auto fresh = newSession();
    for (const char *t : {"GRLA", "SMOTRAS", "VLASNICI", "IZVNAL"})
        EXPECT_TRUE(fresh->access(*krave::dictionary().table(t)).open()) << t;
    EXPECT_TRUE(krave::upgradeSchema(*fresh).applied.isEmpty());
}

TEST_P(KraveSchemaConversion, NewDatabaseNeedsNoConversion)
{
    for (const char *t : {"GRLA", "SMOTRAS", "VLASNICI", "IZVNAL", "BIKOVI"})
        createTable(t);
    const data::SchemaUpgrade::Outcome out = krave::upgradeSchema(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    for (const data::AppliedStep &s : out.applied)
        EXPECT_TRUE(s.lines.isEmpty()) << s.name.toStdString();
}

TEST_P(KraveSchemaConversion, RebuildsATableWhoseColumnsDifferInKind)
{
    // An old LECENJE kept the treatment's number as text.
    data::Connection &conn = session->connection();
    const QString name = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("LECENJE"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (IDG VARCHAR(13), RB VARCHAR(5), NALAZ VARCHAR(50))").arg(name)));
    exec(QStringLiteral("INSERT INTO {LECENJE} (IDG, RB, NALAZ) VALUES (:i, :r, :n)"),
         {{"i", "A1"}, {"r", "2"}, {"n", "zdrava"}});
    const data::SchemaUpgrade::Outcome out = krave::upgradeSchema(*session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(out.applied[2].lines, QStringList{done("LECENJE", 3, 16)});
    auto fresh = newSession();
    EXPECT_TRUE(fresh->access(*krave::dictionary().table("LECENJE")).open());
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RB, NALAZ FROM {LECENJE}")), QStringList{QStringLiteral("A1|2|zdrava")});
    EXPECT_TRUE(conn.tableExists(QStringLiteral("VezaSQL"), QStringLiteral("ZZZLECENJE")));
}

// A fill of the rows already there that the database refuses leaves its step
// unapplied: the columns it added go back, it is not recorded (nor are the
// steps after it run), and what is told says so, then the database's words,
// no line of success among them. Each start runs the step again: once the
// table takes the fill, the step is applied and its rows filled.
TEST_P(KraveSchemaConversion, ARefusedFillLeavesItsStepUnappliedAndIsTold)
{
    struct Case
    {
        const char *refusing;   // the table whose fill is refused
        const char *event;      // the statement refused there
        int step;               // the first step that fills it
        const char *added;      // the table that step adds a column to
        const char *column;     // that column
    };
    makeOldDatabase();
    // The holdings of the owners (step 12) are rows the step adds to HIDOVI.
    for (const Case &k : {Case{"SMOTRAS", "UPDATE", 2, "SMOTRAS", "pravarasa"},
                          Case{"GRLA", "UPDATE", 5, "GRLA", "deogme"}, Case{"HIDOVI", "INSERT", 12, "GRLA", "hid"}}) {
        SCOPED_TRACE(k.refusing);
        refuseStatements(QString::fromLatin1(k.refusing), QString::fromLatin1(k.event), QString(),
                         QStringLiteral("nema izmena"));
        const data::SchemaUpgrade::Outcome out = krave::upgradeSchema(*session);
        allowStatements(QString::fromLatin1(k.refusing));
        ASSERT_FALSE(out.result);
        EXPECT_EQ(out.failedStep, k.step);
        int recorded = -1;
        ASSERT_TRUE(krave::schemaUpgrade().recordedVersion(*session, &recorded));
        EXPECT_EQ(recorded, k.step - 1);
        schematest::expectRefusedFillTold(out, QStringLiteral("nema izmena"));
        EXPECT_FALSE(session->connection()
                         .columns(QStringLiteral("VezaSQL"), QString::fromLatin1(k.added))
                         .contains(QString::fromLatin1(k.column)));
    }
    const data::SchemaUpgrade::Outcome next = krave::upgradeSchema(*session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    int recorded = -1;
    ASSERT_TRUE(krave::schemaUpgrade().recordedVersion(*session, &recorded));
    EXPECT_EQ(recorded, 16);
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, DEOGME, SIFRABOKSA FROM {GRLA} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|B|."), QStringLiteral("A2|C|."), QStringLiteral("A3|C|."),
                           QStringLiteral("A4||.")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT IDG, RASA, PRAVARASA FROM {SMOTRAS} ORDER BY IDG")),
              (QStringList{QStringLiteral("A1|HF|RHF"), QStringLiteral("A2|SIM|")}));
    EXPECT_EQ(rows(QStringLiteral("SELECT SH_VLASNIKA, HID FROM {HIDOVI} ORDER BY SH_VLASNIKA")),
              (QStringList{QStringLiteral("0001|RS111"), QStringLiteral("0002|RS222")}));
}

// A table that cannot be rebuilt (its copy is there from an earlier rebuild)
// stops the rebuild step: the tables rebuilt before it go back as they were,
// nothing is recorded, and what is told names the table and the copy, says
// what to do, then gives the engine's words. Once the copy is gone the step
// applies.
TEST_P(KraveSchemaConversion, ATableThatCannotBeRebuiltLeavesItsStepUnapplied)
{
    data::Connection &conn = session->connection();
    // The bull's herd-book number kept as a number by an old program.
    const QString bulls = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("BIKOVI"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (HB INTEGER, ID VARCHAR(19), IME_BIKA VARCHAR(30))").arg(bulls)));
    exec(QStringLiteral("INSERT INTO {BIKOVI} (HB, ID, IME_BIKA) VALUES (7, 'DE123', 'Bik')"));
    const QString treatments = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("LECENJE"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (IDG VARCHAR(13), RB VARCHAR(5), NALAZ VARCHAR(50))").arg(treatments)));
    const QString copy = conn.tableName(QStringLiteral("VezaSQL"), QStringLiteral("ZZZLECENJE"));
    ASSERT_TRUE(conn.exec(QStringLiteral("CREATE TABLE %1 (IDG VARCHAR(13))").arg(copy)));

    const data::SchemaUpgrade::Outcome out = krave::upgradeSchema(*session);
    ASSERT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 3);
    const QString told = common::upgradeFailureText(out);
    EXPECT_TRUE(told.startsWith(QString::fromUtf8(
        "Tabela LECENJE nije obnovljena, pa izmena šeme baze nije primenjena: ništa od nje nije promenjeno. "
        "Tabela ZZZLECENJE (kopija redova iz ranije obnove) već postoji u bazi: ako vam njeni podaci više ne trebaju, "
        "neka je administrator baze ukloni ili preimenuje. Zatim je primenite ponovo (pri pokretanju programa ili iz "
        "menija \"Errorcode 47\").\n")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QStringLiteral("ZZZLECENJE exists already"))) << told.toStdString();   // the engine's words
    EXPECT_FALSE(conn.tableExists(QStringLiteral("VezaSQL"), QStringLiteral("ZZZBIKOVI")));
    EXPECT_EQ(newSession()->access(*krave::dictionary().table("BIKOVI")).open().code(), data::BadDeclaration);
    int recorded = -1;
    ASSERT_TRUE(krave::schemaUpgrade().recordedVersion(*session, &recorded));
    EXPECT_EQ(recorded, 2);

    ASSERT_TRUE(conn.exec(QStringLiteral("DROP TABLE %1").arg(copy)));
    const data::SchemaUpgrade::Outcome next = krave::upgradeSchema(*session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    ASSERT_FALSE(next.applied.isEmpty());
    EXPECT_EQ(next.applied.first().lines, (QStringList{done("BIKOVI", 1, 16), done("LECENJE", 3, 16)}));
    EXPECT_TRUE(newSession()->access(*krave::dictionary().table("BIKOVI")).open());
    EXPECT_EQ(rows(QStringLiteral("SELECT HB, IME_BIKA FROM {BIKOVI}")), QStringList{QStringLiteral("7|Bik")});
}

// The start with a login that does not own the tables (on PostgreSQL a role of
// its own with the right to read and write rows only): the pending step is
// named, nothing is changed, and the start goes on with the tables that serve.
// The owner's start applies the steps.
TEST_P(KraveSchemaConversion, StartWithALoginThatMayNotAlterTheTablesGoesOn)
{
    makeOldDatabase();
    ui::MessageRecorder messages(1);
    if (isPostgres()) {
        data::Connection &conn = session->connection();
        const QString role = QStringLiteral("hb_reader_%1").arg(QCoreApplication::applicationPid());
        const QString schema = data::PostgresDialect::schemaOf(settings.organisationDatabase());
        (void)conn.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        ASSERT_TRUE(conn.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'lozinka1'").arg(role)));
        ASSERT_TRUE(conn.exec(QStringLiteral("GRANT USAGE ON SCHEMA \"%1\" TO %2").arg(schema, role)));
        ASSERT_TRUE(conn.exec(
            QStringLiteral("GRANT SELECT, INSERT, UPDATE, DELETE ON ALL TABLES IN SCHEMA \"%1\" TO %2").arg(schema, role)));
        {
            data::ConnectionSettings as = settings;
            as.user = role;
            as.password = QStringLiteral("lozinka1");
            data::Session reader(krave::dictionary(), as);
            const data::Result connected = reader.connect();
            ASSERT_TRUE(connected) << connected.text().toStdString();
            EXPECT_EQ(common::upgradeAtStart(reader, &krave::upgradeSchema), common::StartUpgrade::Deferred);
            ASSERT_FALSE(messages.messages().isEmpty());
            EXPECT_TRUE(messages.messages().last().text.contains(QStringLiteral("(korak 1)")))
                << messages.messages().last().text.toStdString();
            EXPECT_TRUE(messages.messages().last().text.contains(role));
            // A table as declared serves; nothing was recorded or altered.
            EXPECT_TRUE(reader.access<krave::Osemen>().open());
            EXPECT_EQ(rows(QStringLiteral("SELECT COUNT(*) FROM {Osemen}")), QStringList{QStringLiteral("3")});
        }
        int version = -1;
        ASSERT_TRUE(krave::schemaUpgrade().recordedVersion(*session, &version));
        EXPECT_EQ(version, 0);
        (void)conn.exec(QStringLiteral("DROP OWNED BY %1").arg(role));
        (void)conn.exec(QStringLiteral("DROP ROLE %1").arg(role));
    }
    // The owner of the tables brings them up to date at the start.
    EXPECT_EQ(common::upgradeAtStart(*session, &krave::upgradeSchema), common::StartUpgrade::Done);
    int version = 0;
    ASSERT_TRUE(krave::schemaUpgrade().recordedVersion(*session, &version));
    EXPECT_EQ(version, 16);
}

// The start makes the index of every key an older database's tables lack (a
// key declared since, as the lactations' closing-date order ZLA:Po_Datumu_RBR).
// A unique key the rows there break (two samples at one place of one owner's
// list of a day) is told with the table and the key and what to do, and the
// program goes on without it; once the rows are put right, the next start
// makes it.
TEST_P(KraveSchemaConversion, TheStartMakesTheKeysAnOlderDatabaseLacks)
{
    createOldTable("ZLaktac", {});
    createOldTable("UPARENO", {});
    const QString sample = QStringLiteral("INSERT INTO {UPARENO} (BCODE, SH_VLASNIKA, DATUM, RB) VALUES (:b, '0001', 80000, 1)");
    exec(sample, {{"b", "B1"}});
    exec(sample, {{"b", "B2"}});
    const auto keys = [this] {
        const QString sql = isPostgres()
                                ? QStringLiteral("SELECT indexname FROM pg_indexes WHERE schemaname = '%1' AND "
                                                 "tablename IN ('zlaktac', 'upareno') AND indexname NOT LIKE '%pkey' "
                                                 "ORDER BY indexname")
                                      .arg(data::PostgresDialect::schemaOf(settings.organisationDatabase()))
                                : QStringLiteral("SELECT lower(name) FROM sqlite_master WHERE type = 'index' AND "
                                                 "tbl_name IN ('ZLAKTAC', 'UPARENO') AND sql IS NOT NULL ORDER BY 1");
        return rows(sql);
    };
    const QStringList lactationKeys{QStringLiteral("zlaktac_po_datumu"), QStringLiteral("zlaktac_po_datumu_rbr"),
                                    QStringLiteral("zlaktac_po_mestu")};
    const auto start = [this] {
        return common::upgradeAtStart(*session, common::upgradeAtOpening(krave::schemaSteps()));
    };

    ui::MessageRecorder messages(1);
    EXPECT_EQ(start(), common::StartUpgrade::Done);
    ASSERT_EQ(messages.messages().size(), 1);
    const QString told = messages.messages().first().text;
    EXPECT_TRUE(told.startsWith(QString::fromUtf8(
        "Ključ UPA:PO_RB tabele UPARENO nije napravljen: u tabeli ima redova sa istim vrednostima tog ključa, a ključ "
        "dozvoljava samo jedan takav red. Program radi i bez njega")))
        << told.toStdString();
    EXPECT_TRUE(told.contains(QString::fromUtf8("Ispravite ili obrišite redove koji se ponavljaju"))) << told.toStdString();
    EXPECT_TRUE(told.section(u'\n', 1).contains(QStringLiteral(" # 23"))) << told.toStdString();   // the engine's words
    QStringList all = lactationKeys;
    all << QStringLiteral("upareno_po_idg") << QStringLiteral("upareno_po_vlasniku");
    all.sort();
    EXPECT_EQ(keys(), all);

    exec(QStringLiteral("UPDATE {UPARENO} SET RB = 2 WHERE BCODE = 'B2'"));
    EXPECT_EQ(start(), common::StartUpgrade::Done);
    EXPECT_EQ(messages.messages().size(), 1);   // nothing more to tell
    all << QStringLiteral("upareno_po_rb");
    all.sort();
    EXPECT_EQ(keys(), all);
}

INSTANTIATE_TEST_SUITE_P(Engines, KraveSchemaConversion, ADMIN_ENGINES);

} // namespace
