// Rudiv's administration: the schema steps of versions 1.1.12 to 1.3.29 on a
// database an older program made, on both engines, and the password change
// on a throwaway login of the PostgreSQL test server.

#include "loginpasswordtest.h"
#include "konji/frame/rudivprocedures.h"
#include "konji/frame/rudivschemasteps.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/HIDOVI.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "common/admin/adminprocedures.h"
#include "common/admin/passwordchange.h"
#include "common/frame/profile.h"
#include "konji/frame/rudivprofile.h"
#include "common/schema/schemasteps.h"
#include "common/schema/tests/support/refusedfill.h"
#include "common/admin/tests/support/failingstep.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/appstate.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '{';
    for (const QString &s : l)
        *os << "\n  \"" << s.toStdString() << '"';
    *os << " }";
}
QT_END_NAMESPACE

namespace {

QString done(const char *label, int number, int count)
{
    return common::conversionMessage(QString::fromLatin1(label), number, count);
}

class RudivSchemaSteps : public datatest::DatabaseTest
{
protected:
    RudivSchemaSteps() : DatabaseTest(rudiv::dictionary()) {}

    // A table as an older program made it: every declared column but `left`.
    void createWithout(const data::TableDef &t, const QStringList &left)
    {
        data::Connection &conn = session->connection();
        QStringList columns;
        for (int i = 0; i < t.fieldCount; ++i) {
            const QString c = QString::fromUtf8(t.fields[i].column);
            if (!left.contains(c, Qt::CaseInsensitive))
                columns << conn.dialect().quote(c) + u' ' + conn.dialect().columnType(t.fields[i]);
        }
        const data::Result r = conn.exec(u"CREATE TABLE %1 (%2)"_s.arg(
            conn.tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName)), columns.join(u", "_s)));
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    QStringList lines(const data::SchemaUpgrade::Outcome &out)
    {
        QStringList all;
        for (const auto &step : out.applied)
            all << step.lines;
        return all;
    }

    static QStringList linesOf(const data::SchemaUpgrade::Outcome &out, int step)
    {
        for (const data::AppliedStep &s : out.applied)
            if (s.number == step)
                return s.lines;
        return {u"(not applied)"_s};
    }

    int recordedStep()
    {
        int version = 0;
        EXPECT_TRUE(rudiv::schemaSteps().steps().recordedVersion(*session, &version));
        return version;
    }

    // A database of 1.1.11: every table the later versions widened, without
    // their columns; three owners, the first and the third under one holding
    // identifier, the first's holding in HIDOVI already; a horse of each
    // owner and one of an owner the database lacks, and a show row of the
    // first two horses and of one that is gone.
    void createDatabaseOf1_1_11()
    {
        const QStringList keys{u"KLJUC"_s, u"OKLJUC"_s, u"MKLJUC"_s};
        createWithout(rudiv::KONJI::def(), QStringList{u"DEO"_s, u"HID"_s} + keys);
        createWithout(table("SMOTRAS"), {u"BROJ_GME"_s, u"MAJKA_DEO"_s, u"OTAC_DEO"_s, u"TRAJNO"_s, u"HID"_s,
                                         u"HIDADRESA"_s, u"HIDMESTO"_s, u"UKLONISAPOJEDINACNOG"_s});
        createWithout(table("POREKLO"), QStringList{u"GME"_s, u"DEO"_s} + keys);
        createWithout(table("RASE"), {u"IZBORSMOTRE"_s});
        createWithout(table("VLASNICI"), {u"HID2"_s, u"HIDADRESA2"_s, u"HID3"_s, u"HIDADRESA3"_s, u"KKLUB"_s,
                                          u"UDRUZENJE"_s, u"NOSILAC"_s, u"PRETHODNA_OOO"_s, u"DATUMRASKIDA"_s,
                                          u"RAZLOGRASKIDA"_s});
        createWithout(table("OCENE"), {u"TRAJNO"_s, u"UKBODOVA"_s});
        createWithout(table("PEDN"), {u"VREDNOST"_s, u"PLACENO"_s, u"PRILOG1"_s, u"PRILOG2"_s});
        createWithout(rudiv::ZDREBLJ::def(), {u"OKLJUC"_s, u"MKLJUC"_s});
        createWithout(rudiv::HIDOVI::def(), {});
        const QString owner = u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, HID, HIDADRESA) VALUES (:v, :i, :h, :a)"_s;
        exec(owner, {{"v", "0001"}, {"i", "Prvi"}, {"h", "RS111"}, {"a", "Selo 1"}});
        exec(owner, {{"v", "0002"}, {"i", "Drugi"}, {"h", "RS222"}, {"a", "Selo 2"}});
        exec(owner, {{"v", "0003"}, {"i", "Treci"}, {"h", "RS111"}, {"a", "Selo 3"}});
        exec(u"INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) VALUES ('0001', 'RS111', 'Staro', 'Bac')"_s);
        const QString horse = u"INSERT INTO {KONJI} (MIKROCIP, SH_VLASNIKA) VALUES (:m, :v)"_s;
        exec(horse, {{"m", "941001"}, {"v", "0001"}});
        exec(horse, {{"m", "941002"}, {"v", "0002"}});
        exec(horse, {{"m", "941003"}, {"v", "0003"}});
        exec(horse, {{"m", "941009"}, {"v", "0009"}});
        const QString show = u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, MIKROCIP) VALUES (2024, 1, :v, :m)"_s;
        exec(show, {{"v", "0001"}, {"m", "941001"}});
        exec(show, {{"v", "0002"}, {"m", "941002"}});
        exec(show, {{"v", "0002"}, {"m", "941099"}});
        exec(u"INSERT INTO {POREKLO} (MIKROCIP) VALUES ('941001')"_s);
        exec(u"INSERT INTO {ZDREBLJ} (MAJKA_CIP, DATUM_R, RECNO) VALUES ('941001', 80000, 'r1')"_s);
    }

    static const data::TableDef &table(const char *label) { return *rudiv::dictionary().table(label); }

    QStringList holdings()
    {
        return rows(u"SELECT SH_VLASNIKA, HID, HIDADRESA, HIDMESTO FROM {HIDOVI} ORDER BY SH_VLASNIKA, HID"_s);
    }
    QStringList horseHoldings() { return rows(u"SELECT MIKROCIP, HID FROM {KONJI} ORDER BY MIKROCIP"_s); }
    QStringList showHoldings()
    {
        return rows(u"SELECT MIKROCIP, HID, HIDADRESA, HIDMESTO FROM {SMOTRAS} ORDER BY MIKROCIP"_s);
    }
};

const char *const kWidened[] = {"KONJI", "SMOTRAS", "POREKLO", "RASE", "VLASNICI", "OCENE", "PEDN", "ZDREBLJ", "HIDOVI"};

// A 1.1.11 database opened reaches today's: every step once, in order, each
// with its lines; the horses take their owners' holdings (none for an owner
// the database lacks), each owner's holding becomes a row unless it has one,
// the owner sharing another's identifier getting his own; the show rows take
// their horse's holding with its address and place. The tables then serve as
// declared.
TEST_P(RudivSchemaSteps, ADatabaseOf1_1_11ReachesTodaysStepByStep)
{
    createDatabaseOf1_1_11();
    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 10);
    EXPECT_EQ(linesOf(out, 1), (QStringList{done("KONJI", 1, 4), done("SMOTRAS", 2, 4), done("POREKLO", 3, 4),
                                            done("RASE", 4, 4)}));
    EXPECT_EQ(linesOf(out, 2), QStringList());   // 1.1.12 gave the horses their part already
    EXPECT_EQ(linesOf(out, 3), (QStringList{done("VLASNICI", 1, 3), done("OCENE", 2, 3), done("SMOTRAS", 3, 3)}));
    EXPECT_EQ(linesOf(out, 4), QStringList{done("PEDN", 1, 1)});
    EXPECT_EQ(linesOf(out, 5), QStringList{done("PEDN", 1, 1)});
    EXPECT_EQ(linesOf(out, 6), QStringList{done("VLASNICI", 1, 1)});
    EXPECT_EQ(linesOf(out, 7),
              QStringList{QString::fromUtf8("KONJI 1 od 1# Konverzija uspešno izvršena i upisan HID1 kod svih grla")});
    EXPECT_EQ(linesOf(out, 8), QStringList{done("SMOTRAS", 1, 1)});
    EXPECT_EQ(linesOf(out, 9), QStringList{done("SMOTRAS", 1, 1)});
    EXPECT_EQ(linesOf(out, 10), (QStringList{done("KONJI", 1, 3), done("ZDREBLJ", 2, 3), done("POREKLO", 3, 3)}));
    EXPECT_EQ(recordedStep(), 10);

    EXPECT_EQ(horseHoldings(),
              (QStringList{u"941001|RS111"_s, u"941002|RS222"_s, u"941003|RS111"_s, u"941009|"_s}));
    EXPECT_EQ(holdings(), (QStringList{u"0001|RS111|Staro|Bac"_s, u"0002|RS222|Selo 2|"_s, u"0003|RS111|Selo 3|"_s}));
    EXPECT_EQ(showHoldings(),
              (QStringList{u"941001|RS111|Staro|Bac"_s, u"941002|RS222|Selo 2|"_s, u"941099|||"_s}));
    EXPECT_EQ(rows(u"SELECT KLJUC, OKLJUC, MKLJUC FROM {KONJI} WHERE MIKROCIP = '941001'"_s), QStringList{u"0|0|0"_s});
    EXPECT_EQ(rows(u"SELECT KLJUC, OKLJUC, MKLJUC FROM {POREKLO}"_s), QStringList{u"0|0|0"_s});
    // The foalings' own key too, a column their record does not carry.
    EXPECT_EQ(rows(u"SELECT KLJUC, OKLJUC, MKLJUC FROM {ZDREBLJ}"_s), QStringList{u"0|0|0"_s});
    auto fresh = newSession();
    for (const char *label : kWidened)
        EXPECT_TRUE(fresh->access(table(label)).open()) << label;
}

// Brought up to date, the database takes nothing more: a second start runs
// nothing, and every step typed again by its version finds its columns there,
// tells nothing and leaves the holdings as they are now.
TEST_P(RudivSchemaSteps, AStepRunTwiceChangesNothing)
{
    createDatabaseOf1_1_11();
    ASSERT_TRUE(common::upgradeSchema(rudiv::schemaSteps(), *session).result);
    exec(u"UPDATE {KONJI} SET HID = 'RS999' WHERE MIKROCIP = '941001'"_s);
    exec(u"UPDATE {SMOTRAS} SET HIDMESTO = 'Novo' WHERE MIKROCIP = '941002'"_s);
    const QStringList horsesBefore = horseHoldings(), holdingsBefore = holdings(), showsBefore = showHoldings();

    const data::SchemaUpgrade::Outcome again = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(again.applied.isEmpty());
    const data::SchemaUpgrade::Outcome typed =
        common::runStepsAgain(rudiv::schemaSteps(), *session, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    ASSERT_TRUE(typed.result) << typed.result.text().toStdString();
    EXPECT_EQ(typed.applied.size(), 10);
    EXPECT_EQ(lines(typed), QStringList());
    EXPECT_EQ(horseHoldings(), horsesBefore);
    EXPECT_EQ(holdings(), holdingsBefore);
    EXPECT_EQ(showHoldings(), showsBefore);
    EXPECT_EQ(recordedStep(), 10);
}

// A database of 1.3.22 (the horses have their holdings, the shows not yet)
// takes the steps from 1.3.26 on only.
TEST_P(RudivSchemaSteps, ADatabaseOf1_3_22TakesTheLaterStepsOnly)
{
    createWithout(rudiv::KONJI::def(), {u"KLJUC"_s, u"OKLJUC"_s, u"MKLJUC"_s});
    createWithout(table("SMOTRAS"), {u"HID"_s, u"HIDADRESA"_s, u"HIDMESTO"_s, u"UKLONISAPOJEDINACNOG"_s});
    exec(u"INSERT INTO {KONJI} (MIKROCIP, SH_VLASNIKA, HID) VALUES ('941001', '0001', 'RS777')"_s);
    exec(u"INSERT INTO {SMOTRAS} (GODINA, OZNAKA, SH_VLASNIKA, MIKROCIP) VALUES (2024, 1, '0001', '941001')"_s);

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(lines(out), (QStringList{done("SMOTRAS", 1, 1), done("SMOTRAS", 1, 1), done("KONJI", 1, 3)}));
    EXPECT_EQ(linesOf(out, 8), QStringList{done("SMOTRAS", 1, 1)});
    EXPECT_EQ(horseHoldings(), QStringList{u"941001|RS777"_s});
    // No holding of that owner and identifier in HIDOVI: the row takes the identifier alone.
    EXPECT_EQ(showHoldings(), QStringList{u"941001|RS777||"_s});
    EXPECT_TRUE(holdings().isEmpty());
}

// The holding step failing at its end leaves the horses without the column
// and HIDOVI as it was, and is not recorded; the next start takes the rest.
TEST_P(RudivSchemaSteps, TheHoldingStepFailingHalfWayChangesNothing)
{
    createDatabaseOf1_1_11();
    const common::SchemaSteps failing = admintest::failingAtItsEnd(rudiv::schemaSteps(), 7);
    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(failing, *session);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 7);
    EXPECT_EQ(recordedStep(), 6);
    data::Connection &conn = session->connection();
    const data::TableDef &horses = rudiv::KONJI::def();
    EXPECT_FALSE(conn.columns(QString::fromUtf8(horses.connection), QString::fromUtf8(horses.sqlName)).contains(u"hid"_s));
    EXPECT_EQ(holdings(), QStringList{u"0001|RS111|Staro|Bac"_s});

    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    EXPECT_EQ(next.applied.size(), 4);
    EXPECT_EQ(holdings().size(), 3);
}

// Only the foalings lack the registry's keys: only their part of the step
// runs and tells, the keys of the rows there start at 0; the horses, which
// have theirs, keep their values. A second start runs nothing.
TEST_P(RudivSchemaSteps, OnlyTheTableThatLacksTheKeysGetsThem)
{
    createWithout(rudiv::ZDREBLJ::def(), {u"OKLJUC"_s, u"MKLJUC"_s});
    exec(u"INSERT INTO {ZDREBLJ} (MAJKA_CIP, DATUM_R, RECNO) VALUES ('941000001', 80000, 'r1')"_s);
    ASSERT_TRUE(datatest::insertRow<rudiv::KONJI>(*session, [](rudiv::KONJI &k) {
        k.MIKROCIP = u"941000002"_s;
        k.KLJUC = 77;
    }));

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(lines(out), QStringList{u"ZDREBLJ 2 od 3# Konverzija uspešno izvršena"_s});
    EXPECT_EQ(rows(u"SELECT RECNO, KLJUC, OKLJUC, MKLJUC FROM {ZDREBLJ}"_s), QStringList{u"r1|0|0|0"_s});
    EXPECT_EQ(rows(u"SELECT KLJUC FROM {KONJI}"_s), QStringList{u"77"_s});

    const data::SchemaUpgrade::Outcome again = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(again.applied.isEmpty());
}

// A table that refuses its columns is told in the driver's words and the
// step goes on with its other tables, but it is not applied: rolled back,
// not recorded, the user told what happened and what to do. The next start,
// the origin records no view, applies it.
TEST_P(RudivSchemaSteps, AStepWithARefusedTableIsNotRecordedAndRunsAtTheNextStart)
{
    if (!isPostgres())
        GTEST_SKIP() << "the embedded engine takes a view for no table, so it refuses no column there";
    createWithout(rudiv::KONJI::def(), {u"KLJUC"_s, u"OKLJUC"_s, u"MKLJUC"_s});
    createWithout(rudiv::ZDREBLJ::def(), {u"OKLJUC"_s, u"MKLJUC"_s});
    exec(u"INSERT INTO {KONJI} (MIKROCIP) VALUES ('941000002')"_s);
    // The origin records as a view with the columns of the older steps: no
    // column can be added to it.
    data::Connection &conn = session->connection();
    const data::TableDef &origin = *rudiv::dictionary().table("POREKLO");
    ASSERT_TRUE(conn.exec(u"CREATE VIEW %1 AS SELECT MIKROCIP, DEO, BROJ_GME AS GME FROM %2"_s.arg(
        conn.tableName(QString::fromUtf8(origin.connection), QString::fromUtf8(origin.sqlName)),
        conn.tableName(QString::fromUtf8(rudiv::KONJI::def().connection), QString::fromUtf8(rudiv::KONJI::def().sqlName)))));

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 10);
    EXPECT_EQ(linesOf(out, 10), QStringList{u"(not applied)"_s});
    EXPECT_EQ(recordedStep(), 9);
    const QStringList told = out.failedLines;
    ASSERT_EQ(told.size(), 3) << told.join(u'\n').toStdString();
    EXPECT_EQ(told[0], done("KONJI", 1, 3));
    EXPECT_EQ(told[1], done("ZDREBLJ", 2, 3));
    EXPECT_FALSE(told[2].contains(u"Konverzija"_s)) << told[2].toStdString();   // the driver's words
    const QString message = common::upgradeFailureText(out);
    EXPECT_TRUE(message.contains(u"nije primenjen: baza nije dodala nove kolone tabeli %1."_s.arg(
        QString::fromUtf8(origin.sqlName))))
        << message.toStdString();
    EXPECT_TRUE(message.contains(u"Korak se primenjuje ponovo pri sledećem pokretanju programa."_s)) << message.toStdString();

    ASSERT_TRUE(conn.exec(u"DROP VIEW %1"_s.arg(
        conn.tableName(QString::fromUtf8(origin.connection), QString::fromUtf8(origin.sqlName)))));
    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    EXPECT_EQ(linesOf(next, 10), (QStringList{done("KONJI", 1, 3), done("ZDREBLJ", 2, 3)}));
    EXPECT_EQ(rows(u"SELECT KLJUC, OKLJUC, MKLJUC FROM {KONJI}"_s), QStringList{u"0|0|0"_s});
    EXPECT_EQ(rows(u"SELECT COUNT(KLJUC) FROM {ZDREBLJ}"_s), QStringList{u"0"_s});
}

// The foalings' own key is added by a statement of the step's own; when the
// database refuses it, what is told is that the column was not added (not
// that the rows were not filled), then the database's words, and the step
// is not applied: no line of success, nothing recorded.
TEST_P(RudivSchemaSteps, ARefusedFoalingKeyIsToldAsAColumnNotAdded)
{
    if (!isPostgres())
        GTEST_SKIP() << "the embedded engine takes a view for no table, so it refuses no column there";
    createWithout(rudiv::KONJI::def(), {});
    // The foalings as a view with the parents' keys but without the foaling's
    // own: the database cannot add a column to it.
    data::Connection &conn = session->connection();
    const data::TableDef &foalings = rudiv::ZDREBLJ::def();
    const data::TableDef &horses = rudiv::KONJI::def();
    ASSERT_TRUE(conn.exec(u"CREATE VIEW %1 AS SELECT MIKROCIP AS MAJKA_CIP, OKLJUC, MKLJUC FROM %2"_s.arg(
        conn.tableName(QString::fromUtf8(foalings.connection), QString::fromUtf8(foalings.sqlName)),
        conn.tableName(QString::fromUtf8(horses.connection), QString::fromUtf8(horses.sqlName)))));

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 10);
    EXPECT_EQ(recordedStep(), 9);
    for (const QString &line : out.failedLines)
        EXPECT_FALSE(line.contains(u"Konverzija"_s)) << line.toStdString();
    const QString message = common::upgradeFailureText(out);
    EXPECT_TRUE(message.contains(u"nije primenjen: baza nije dodala nove kolone tabeli %1."_s.arg(
        QString::fromUtf8(foalings.sqlName))))
        << message.toStdString();
    EXPECT_FALSE(message.contains(u"nisu dopunjeni"_s)) << message.toStdString();
    EXPECT_FALSE(conn.columns(QString::fromUtf8(foalings.connection), QString::fromUtf8(foalings.sqlName))
                     .contains(u"kljuc"_s));
    ASSERT_TRUE(conn.exec(u"DROP VIEW %1"_s.arg(
        conn.tableName(QString::fromUtf8(foalings.connection), QString::fromUtf8(foalings.sqlName)))));
}

// A fill of the rows already there that the database refuses (the shows'
// holdings of 1.3.26, the registry's keys of 1.3.27) leaves its step
// unapplied: the columns it added go back, it is not recorded, and what is
// told says so, then the database's words, no line of success among them.
// Each start runs it again: once the table takes the fill, the step is
// applied and its rows filled.
TEST_P(RudivSchemaSteps, ARefusedFillLeavesItsStepUnappliedAndIsTold)
{
    struct Case
    {
        const char *refusing;   // the table whose fill is refused
        int step;
        const char *column;     // a column the step adds there
    };
    createDatabaseOf1_1_11();
    for (const Case &k : {Case{"SMOTRAS", 8, "hidmesto"}, Case{"ZDREBLJ", 10, "okljuc"}}) {
        SCOPED_TRACE(k.refusing);
        refuseStatements(QString::fromLatin1(k.refusing), u"UPDATE"_s, QString(), u"forced"_s);
        const data::SchemaUpgrade::Outcome out = common::upgradeSchema(rudiv::schemaSteps(), *session);
        allowStatements(QString::fromLatin1(k.refusing));
        ASSERT_FALSE(out.result);
        EXPECT_EQ(out.failedStep, k.step);
        EXPECT_EQ(recordedStep(), k.step - 1);
        schematest::expectRefusedFillTold(out, u"forced"_s);
        const data::TableDef &t = table(k.refusing);
        EXPECT_FALSE(session->connection()
                         .columns(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName))
                         .contains(QString::fromLatin1(k.column)));
    }
    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    EXPECT_EQ(linesOf(next, 10), (QStringList{done("KONJI", 1, 3), done("ZDREBLJ", 2, 3), done("POREKLO", 3, 3)}));
    EXPECT_EQ(recordedStep(), 10);
    EXPECT_EQ(showHoldings(), (QStringList{u"941001|RS111|Staro|Bac"_s, u"941002|RS222|Selo 2|"_s, u"941099|||"_s}));
    EXPECT_EQ(rows(u"SELECT KLJUC, OKLJUC, MKLJUC FROM {ZDREBLJ}"_s), QStringList{u"0|0|0"_s});
}

// The versions typed in the conversion window: each of a step's versions
// names that step, the last three both of theirs; a version that brought
// none, and one with a leading blank, name none.
TEST(RudivSchemaVersions, EachVersionNamesItsSteps)
{
    const common::SchemaSteps steps = rudiv::schemaSteps();
    const std::pair<const char *, QList<int>> cases[] = {
        {"1.1.12", {1}},  {"1.1.21", {2}},  {"1.1.23", {3}},     {"1.1.24", {4}},     {"1.1.25", {4}},
        {"1.2.26", {5}},  {"1.2.27", {6}},  {"1.3.21", {7}},     {"1.3.22", {7}},     {"1.3.26", {8}},
        {"1.3.27", {9, 10}}, {"1.3.28", {9, 10}}, {"1.3.29 ", {9, 10}}, {"1.1.22", {}}, {"1.3.23", {}},
        {"1.3.30", {}},   {" 1.3.29", {}},
    };
    for (const auto &[version, named] : cases)
        EXPECT_EQ(common::stepsOfVersion(steps, QString::fromLatin1(version)), named) << version;
}

// 1.1.21 typed in the conversion window gives the horses that lack it their
// herd-book part, told as the first of 1.1.12's four.
TEST_P(RudivSchemaSteps, TheHerdBookPartOf1_1_21IsToldAsTheFirstOfFour)
{
    createWithout(rudiv::KONJI::def(), {u"DEO"_s});
    const common::SchemaSteps steps = rudiv::schemaSteps();
    const data::SchemaUpgrade::Outcome out =
        common::runStepsAgain(steps, *session, common::stepsOfVersion(steps, u"1.1.21"_s));
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    EXPECT_EQ(lines(out), QStringList{done("KONJI", 1, 4)});
}

// The window "ERRORCODE 47": the version under "verzija", the cursor in it
// when the window opens, the usual one named below it, OK as its icon alone
// with its tip, and "&Cancel". OK over a
// database whose foalings alone lack the registry's keys tells only their
// step and stays open; a second OK finds nothing to do and says nothing.
TEST_P(RudivSchemaSteps, TheConversionWindowTellsOnlyWhatItDidAndStaysOpen)
{
    createWithout(rudiv::ZDREBLJ::def(), {u"OKLJUC"_s, u"MKLJUC"_s});
    ui::AppState &state = ui::AppState::instance();
    const ui::Login before = state.login();
    const QString version = state.version();
    ui::Login administrator;
    administrator.administrator = true;
    state.setLogin(administrator);
    state.setVersion(u"1.3.29"_s);
    common::setProfile(rudiv::profile());
    ui::MessageRecorder messages;
    QWidget caller;
    ui::ProcedureCall call;
    call.name = u"ZZZErrorcode47"_s;
    call.session = std::shared_ptr<data::Session>(session.get(), [](data::Session *) {});
    call.caller = &caller;
    QStringList labels, afterFirst, afterSecond;
    QString title, shownVersion, okText, okTip, cancelText;
    bool okIcon = false, openAfterOk = false, cursorInVersion = false;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        ASSERT_TRUE(w);
        title = w->windowTitle();
        cursorInVersion = w->focusWidget() == w->findChild<QLineEdit *>(u"VERZIJA"_s);
        for (QLabel *l : w->findChildren<QLabel *>())
            labels << l->text();
        shownVersion = w->findChild<QLineEdit *>(u"VERZIJA"_s)->text();
        QPushButton *ok = w->findChild<QPushButton *>(u"OK"_s);
        okText = ok->text();
        okTip = ok->toolTip();
        okIcon = !ok->icon().isNull();
        cancelText = w->findChild<QPushButton *>(u"Cancel"_s)->text();
        ok->click();
        for (const ui::MessageRequest &m : messages.messages())
            afterFirst << m.text;
        ok->click();
        for (const ui::MessageRequest &m : messages.messages())
            afterSecond << m.text;
        openAfterOk = w->isVisible();
        w->findChild<QPushButton *>(u"Cancel"_s)->click();
    });
    const ui::ResponseCode answer = common::schemaConversion(call);
    state.setLogin(before);
    state.setVersion(version);
    EXPECT_EQ(answer, ui::ResponseCode::Cancelled);
    EXPECT_EQ(title, u"ERRORCODE 47"_s);
    EXPECT_TRUE(labels.contains(u"verzija"_s)) << labels.join(u'|').toStdString();
    EXPECT_TRUE(labels.contains(u"1.3.27  SMOTRAS"_s)) << labels.join(u'|').toStdString();
    EXPECT_EQ(shownVersion, u"1.3.29"_s);
    EXPECT_TRUE(cursorInVersion);
    EXPECT_EQ(okText, QString());
    EXPECT_TRUE(okIcon);
    EXPECT_EQ(okTip, u"Accept operation"_s);
    EXPECT_EQ(cancelText, u"&Cancel"_s);
    EXPECT_EQ(afterFirst, QStringList{u"ZDREBLJ 2 od 3# Konverzija uspešno izvršena"_s});
    EXPECT_EQ(afterSecond, afterFirst);
    EXPECT_TRUE(openAfterOk);
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivSchemaSteps, HB_ENGINES);

// The password change as Rudiv registers it, on a throwaway login of the
// PostgreSQL test server (skipped without one).
class RudivLoginPassword : public uitest::LoginPasswordTest
{
protected:
    void registerProgram(ui::ProcedureRegistry &r) override { rudiv::registerProcedures(r); }
    const data::Dictionary &programDictionary() const override { return rudiv::dictionary(); }

    // Connected as `login`, the old password typed as the connection's.
    void change(const QString &login, const QString &oldPassword, const QString &fresh)
    {
        LoginPasswordTest::change({.oldPassword = oldPassword, .fresh = fresh, .confirmed = fresh, .connectedAs = login});
    }
};

// Connected as "<login>@srv", the login before the "@" changes its
// password, a quote in it only a character; a wrong old password is refused
// and changes nothing.
TEST_F(RudivLoginPassword, TheLoginBeforeTheAtChangesItsPasswordAndAWrongOldOneIsRefused)
{
    const QString fresh = u"ko'nj\"1"_s;
    change(role + u"@srv"_s, u"pogresna"_s, fresh);
    ASSERT_EQ(messages.messages().size(), 1);
    EXPECT_NE(messages.messages()[0].text, u"Lozinka je promenjena."_s);
    EXPECT_TRUE(canLogIn(u"staro1"_s));

    change(role + u"@srv"_s, u"staro1"_s, fresh);
    ASSERT_EQ(messages.messages().size(), 2);
    EXPECT_EQ(messages.messages()[1].text, u"Lozinka je promenjena."_s);
    EXPECT_TRUE(canLogIn(fresh));
    EXPECT_FALSE(canLogIn(u"staro1"_s));
}

// The window "PROMENA LOZINKE": OK, its icon alone, says "Accept operation" and Cancel
// "Cancel Operation"; Cancel sends nothing.
TEST_F(RudivLoginPassword, TheButtonsCarryTheirTips)
{
    data::ConnectionSettings login = settings;
    login.user = role;
    login.password = u"staro1"_s;
    QWidget caller;
    ui::ProcedureCall c;
    c.name = u"PromenaLozinke"_s;
    c.session = std::make_shared<data::Session>(programDictionary(), login);
    c.caller = &caller;
    QString title, okText, okTip, cancelTip;
    bool okIcon = false;
    QTimer::singleShot(0, [&] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        title = w->windowTitle();
        QPushButton *ok = w->findChild<QPushButton *>(u"OK"_s);
        okText = ok->text();
        okIcon = !ok->icon().isNull();
        okTip = ok->toolTip();
        QPushButton *cancel = w->findChild<QPushButton *>(u"Cancel"_s);
        cancelTip = cancel->toolTip();
        cancel->click();
    });
    const ui::ProcedureInfo *entry = registry.find(c.name);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->entry(c), ui::ResponseCode::Cancelled);
    EXPECT_EQ(title, u"PROMENA LOZINKE"_s);
    EXPECT_EQ(okText, QString());
    EXPECT_TRUE(okIcon);
    EXPECT_EQ(okTip, u"Accept operation"_s);
    EXPECT_EQ(cancelTip, u"Cancel Operation"_s);
    EXPECT_TRUE(canLogIn(u"staro1"_s));
}

// An "@" in the first position is part of the login.
TEST(RudivLoginName, AnAtFirstIsPartOfTheLogin)
{
    EXPECT_EQ(common::passwordLoginName(u"u@srv"_s), u"u"_s);
    EXPECT_EQ(common::passwordLoginName(u"@u"_s), u"@u"_s);
}

} // namespace
