// Koze's administration: the schema steps on a database an older program
// left, on both engines, and the password change of the database login on a
// throwaway login of the PostgreSQL test server.

#include "loginpasswordtest.h"
#include "koze/frame/kozeprocedures.h"
#include "koze/frame/kozeschemasteps.h"

#include "koze_dict/dictionary.h"
#include "koze_dict/tables/Ovce.h"

#include "common/admin/columnadditions.h"
#include "common/admin/passwordchange.h"
#include "common/schema/schemasteps.h"
#include "common/schema/tests/support/refusedfill.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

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

using namespace Qt::StringLiterals;

QString done(const char *label, int number, int count)
{
    return common::conversionMessage(QString::fromLatin1(label), number, count);
}

class KozeSchemaSteps : public datatest::DatabaseTest
{
protected:
    KozeSchemaSteps() : DatabaseTest(koze::dictionary()) {}

    // The table as an older program made it: every declared column but
    // `without`, the class KL4 one character wide, no keys.
    void createOldTable(const char *label, const QStringList &without)
    {
        const data::TableDef &t = *koze::dictionary().table(label);
        data::Connection &conn = session->connection();
        QStringList columns;
        for (int i = 0; i < t.fieldCount; ++i) {
            const QString c = QString::fromUtf8(t.fields[i].column);
            if (without.contains(c, Qt::CaseInsensitive))
                continue;
            columns << conn.dialect().quote(c) + u' '
                           + (c.compare(u"KL4", Qt::CaseInsensitive) == 0 ? u"varchar(1)"_s
                                                                           : conn.dialect().columnType(t.fields[i]));
        }
        const data::Result r = conn.exec(u"CREATE TABLE %1 (%2)"_s.arg(
            conn.tableName(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName)), columns.join(u", "_s)));
        ASSERT_TRUE(r) << r.text().toStdString();
    }

    void createTable(const char *label)
    {
        data::TableAccess &a = session->access(*koze::dictionary().table(label));
        const data::Result r = a.open();
        ASSERT_TRUE(r) << label << ": " << r.text().toStdString();
        a.close();
    }

    // A database of 4.1.22: the tables the later versions widened, without
    // their columns, two owners with their holdings (the first one's holding
    // row there already), a goat of each and a herd-book request for the second's.
    void createDatabaseOf4_1_22()
    {
        createOldTable("PEDO", {"DEO", "MDEO", "ODEO", "KLJUC", "MKLJUC", "OKLJUC"});
        createOldTable("Ovce", {"OZNAKABOKSA", "DATUMZAHTEVADOZVOLE", "HID"});
        createOldTable("PEDO_N", {"SH_VLASNIKA", "VREDNOST", "PLACENO"});
        createOldTable("VLASNICI", {"DATUMRASKIDA", "RAZLOGRASKIDA"});
        createOldTable("KZAPO_NS", {"HID", "HIDADRESA", "HIDMESTO"});
        createOldTable("ZAHTEVHBS", {"HID", "HIDADRESA", "HIDMESTO"});
        createOldTable("IZVNAL", {"DODATUMA", "ZAKLJUCAN"});
        createOldTable("MESTA", {"DANKONTROLE", "NEDELJAKONTROLE", "DATUMSMOTRE"});
        createOldTable("Sluzbe", {"NAZIV2", "GODINA", "GOTOVO", "IDROO_G", "TELEFON", "EMAIL"});
        createTable("HIDOVI");
        const QString owner = u"INSERT INTO {VLASNICI} (SH_VLASNIKA, IME, HID, ADRESA) VALUES (:v, :i, :h, :a)"_s;
        exec(owner, {{"v", "0001"}, {"i", "Prvi"}, {"h", "RS111"}, {"a", "Selo 1"}});
        exec(owner, {{"v", "0002"}, {"i", "Drugi"}, {"h", "RS222"}, {"a", "Selo 2"}});
        exec(u"INSERT INTO {HIDOVI} (SH_VLASNIKA, HID, HIDADRESA, HIDMESTO) VALUES ('0001', 'RS111', 'Staro', 'Bac')"_s);
        const QString goat = u"INSERT INTO {Ovce} (ACS, SH_VLASNIKA, KL4) VALUES (:a, :v, 'I')"_s;
        exec(goat, {{"a", "RS1"}, {"v", "0001"}});
        exec(goat, {{"a", "RS2"}, {"v", "0002"}});
        exec(u"INSERT INTO {ZAHTEVHBS} (ID, SH_VLASNIKA) VALUES ('RS2', '0002')"_s);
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
        EXPECT_TRUE(koze::schemaUpgrade().recordedVersion(*session, &version));
        return version;
    }

    QStringList holdings() { return rows(u"SELECT SH_VLASNIKA, HID, HIDADRESA, HIDMESTO FROM {HIDOVI} ORDER BY SH_VLASNIKA"_s); }
};

// A 4.1.22 database opened reaches today's: every step once, in order, with
// its messages; the goats take their owners' holdings, the holdings table one
// row per owner that had none, the requests their goat's holding; the class
// takes "III" and keeps "I". A second opening changes nothing, and the
// holding step typed again finds nothing to do.
TEST_P(KozeSchemaSteps, ADatabaseOf4_1_22ReachesTodaysOnce)
{
    createDatabaseOf4_1_22();
    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(koze::schemaSteps(), *session);
    ASSERT_TRUE(out.result) << out.result.text().toStdString();
    ASSERT_EQ(out.applied.size(), 9);
    EXPECT_EQ(linesOf(out, 1), (QStringList{done("pedo", 1, 2), done("KOZE", 2, 2)}));
    EXPECT_EQ(linesOf(out, 2), QStringList{done("koze", 1, 1)});
    EXPECT_EQ(linesOf(out, 3), QStringList{done("PEDO_N", 1, 1)});
    EXPECT_EQ(linesOf(out, 4), QStringList{done("vlasnici", 1, 1)});
    EXPECT_EQ(linesOf(out, 5),
              QStringList{QString::fromUtf8("KOZE 1 od 1# Konverzija uspešno izvršena i upisan HID1 kod svih grla")});
    EXPECT_EQ(linesOf(out, 6), (QStringList{done("KZAPO", 1, 2), done("ZAHTEVHBS", 2, 2)}));
    EXPECT_EQ(linesOf(out, 7), QStringList{done("IZVNAL", 1, 1)});
    // The embedded engine's texts take any width already.
    EXPECT_EQ(linesOf(out, 8), isPostgres() ? QStringList{done("KOZE", 1, 1)} : QStringList());
    // The places take their control day and week and show date, the offices their second
    // name, show year, finished record, second ID, telephone and e-mail.
    EXPECT_EQ(linesOf(out, 9), (QStringList{done("MESTA", 1, 2), done("SLUZBE", 2, 2)}));
    EXPECT_EQ(recordedStep(), 9);

    EXPECT_EQ(rows(u"SELECT ACS, HID FROM {Ovce} ORDER BY ACS"_s), (QStringList{u"RS1|RS111"_s, u"RS2|RS222"_s}));
    EXPECT_EQ(holdings(), (QStringList{u"0001|RS111|Staro|Bac"_s, u"0002|RS222|Selo 2|"_s}));
    EXPECT_EQ(rows(u"SELECT ID, HID, HIDADRESA, HIDMESTO FROM {ZAHTEVHBS}"_s), QStringList{u"RS2|RS222|Selo 2|"_s});
    ASSERT_TRUE(datatest::insertRow<koze::Ovce>(*session, [](koze::Ovce &o) {
        o.ACS = u"RS3"_s;
        o.KL4 = u"III"_s;
    }));
    EXPECT_EQ(rows(u"SELECT ACS, KL4 FROM {Ovce} ORDER BY ACS"_s), (QStringList{u"RS1|I"_s, u"RS2|I"_s, u"RS3|III"_s}));
    // The tables serve as declared.
    auto fresh = newSession();
    for (const char *t : {"PEDO", "Ovce", "PEDO_N", "VLASNICI", "KZAPO_NS", "ZAHTEVHBS", "IZVNAL", "MESTA", "Sluzbe", "HIDOVI"})
        EXPECT_TRUE(fresh->access(*koze::dictionary().table(t)).open()) << t;

    exec(u"UPDATE {Ovce} SET HID = 'RS999' WHERE ACS = 'RS1'"_s);
    const data::SchemaUpgrade::Outcome again = common::upgradeSchema(koze::schemaSteps(), *session);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(again.applied.isEmpty());
    const data::SchemaUpgrade::Outcome typed =
        common::runStepsAgain(koze::schemaSteps(), *session, common::stepsOfVersion(koze::schemaSteps(), u"4.2.22"_s));
    ASSERT_TRUE(typed.result) << typed.result.text().toStdString();
    ASSERT_EQ(typed.applied.size(), 1);
    EXPECT_TRUE(typed.applied[0].lines.isEmpty());
    EXPECT_EQ(rows(u"SELECT HID FROM {Ovce} WHERE ACS = 'RS1'"_s), QStringList{u"RS999"_s});
    EXPECT_EQ(holdings().size(), 2);
    EXPECT_EQ(recordedStep(), 9);
}

// The versions typed in the conversion window: each of a step's versions
// names that step; the program's own version, 4.2.24, one past the last and
// one with a leading blank name none.
TEST(KozeSchemaVersions, EachVersionNamesItsStep)
{
    const common::SchemaSteps steps = koze::schemaSteps();
    const std::pair<const char *, QList<int>> cases[] = {
        {"4.1.30", {1}}, {"4.1.31", {2}}, {"4.1.35", {3}}, {"4.1.40", {4}}, {"4.2.21", {5}}, {"4.2.22", {5}},
        {"4.2.23", {5}}, {"4.2.25", {6}}, {"4.2.26", {7}}, {"4.2.29", {7}}, {"4.2.24", {}},  {"4.2.30", {}},
        {"4.2.40", {}},  {" 4.2.21", {}}, {"4.1.22", {}},
    };
    for (const auto &[version, named] : cases)
        EXPECT_EQ(common::stepsOfVersion(steps, QString::fromLatin1(version)), named) << version;
}

// A step that fails after its statements ran (here the holding step, made to
// fail at its end) leaves its tables as they were and is not recorded; the
// steps after it wait for the next opening.
TEST_P(KozeSchemaSteps, AFailingStepChangesNothing)
{
    createDatabaseOf4_1_22();
    common::SchemaSteps failing = koze::schemaSteps();
    failing.steps = [] {
        const data::SchemaUpgrade steps = koze::schemaUpgrade();
        data::SchemaUpgrade upgrade;
        for (const data::UpgradeStep *step : steps.steps()) {
            data::UpgradeStep copy = *step;
            if (copy.number == 5)
                copy.run = [run = step->run](data::UpgradeContext &c) -> data::Result {
                    if (data::Result r = run(c); !r)
                        return r;
                    return data::Error(data::BackEndError, u"prekinuto"_s);
                };
            upgrade.addStep(copy);
        }
        return upgrade;
    };
    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(failing, *session);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 5);
    EXPECT_EQ(recordedStep(), 4);
    data::Connection &conn = session->connection();
    const data::TableDef &goats = koze::Ovce::def();
    EXPECT_FALSE(conn.columns(QString::fromUtf8(goats.connection), QString::fromUtf8(goats.sqlName)).contains(u"hid"_s));
    EXPECT_EQ(holdings(), QStringList{u"0001|RS111|Staro|Bac"_s});

    // The next opening takes the rest.
    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(koze::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    EXPECT_EQ(next.applied.size(), 5);
    EXPECT_EQ(holdings().size(), 2);
}

// A fill of the rows already there that the database refuses (the goats'
// holdings of 4.2.21, the requests' of 4.2.25) leaves its step unapplied: the
// columns it added go back, and so do the holdings' rows it made; it is not
// recorded, and what is told says so, then the database's words, no line of
// success among them. Each opening runs it again: once the table takes the
// fill, the step is applied and its rows filled.
TEST_P(KozeSchemaSteps, ARefusedFillLeavesItsStepUnappliedAndIsTold)
{
    struct Case
    {
        const char *refusing;   // the table whose fill is refused
        int step;
    };
    createDatabaseOf4_1_22();
    for (const Case &k : {Case{"Ovce", 5}, Case{"ZAHTEVHBS", 6}}) {
        SCOPED_TRACE(k.refusing);
        refuseStatements(QString::fromLatin1(k.refusing), u"UPDATE"_s, QString(), u"odbijeno"_s);
        const data::SchemaUpgrade::Outcome out = common::upgradeSchema(koze::schemaSteps(), *session);
        allowStatements(QString::fromLatin1(k.refusing));
        ASSERT_FALSE(out.result);
        EXPECT_EQ(out.failedStep, k.step);
        EXPECT_EQ(recordedStep(), k.step - 1);
        schematest::expectRefusedFillTold(out, u"odbijeno"_s);
        const data::TableDef &t = *koze::dictionary().table(k.refusing);
        EXPECT_FALSE(session->connection()
                         .columns(QString::fromUtf8(t.connection), QString::fromUtf8(t.sqlName))
                         .contains(u"hid"_s));
        if (k.step == 5)
            EXPECT_EQ(holdings(), QStringList{u"0001|RS111|Staro|Bac"_s});
    }
    const data::SchemaUpgrade::Outcome next = common::upgradeSchema(koze::schemaSteps(), *session);
    ASSERT_TRUE(next.result) << next.result.text().toStdString();
    EXPECT_EQ(linesOf(next, 6), (QStringList{done("KZAPO", 1, 2), done("ZAHTEVHBS", 2, 2)}));
    EXPECT_EQ(recordedStep(), 9);
    EXPECT_EQ(rows(u"SELECT ACS, HID FROM {Ovce} ORDER BY ACS"_s), (QStringList{u"RS1|RS111"_s, u"RS2|RS222"_s}));
    EXPECT_EQ(rows(u"SELECT ID, HID, HIDADRESA, HIDMESTO FROM {ZAHTEVHBS}"_s), QStringList{u"RS2|RS222|Selo 2|"_s});
}

// The register's class is widened on the server only where the catalogue
// says the column is there: with the server gone midway the step gets no
// answer, and says so (it is then not applied), where it took the register for
// one that is not there and went on as if widened already.
TEST_P(KozeSchemaSteps, TheClassIsNotTakenForWidenedWhenTheCatalogueCannotBeRead)
{
    if (!isPostgres())
        GTEST_SKIP() << "the embedded engine's texts take any width: nothing is read there";
    createOldTable("Ovce", {});
    std::unique_ptr<data::Session> other = newSession();
    data::UpgradeContext context(*session, u"VezaSQL"_s);
    data::Transaction tx(*session);
    ASSERT_TRUE(tx.started());
    datatest::endServerSession(*session, *other);
    bool widened = true;
    const data::Result r =
        common::widenTextColumn(context, *koze::dictionary().table("Ovce"), u"KL4"_s, 3, &widened);
    EXPECT_FALSE(r);
    EXPECT_FALSE(widened);
    EXPECT_FALSE(context.readResult());
    (void)tx.rollback();
}

INSTANTIATE_TEST_SUITE_P(Engines, KozeSchemaSteps, HB_ENGINES);

// The login whose password changes: the name before an at sign looked for in
// positions 2 to 20.
TEST(KozePasswordLogin, TheNameBeforeAnAtSign)
{
    const std::pair<const char *, const char *> cases[] = {
        {"kozr@srv01", "kozr"},
        {"@kozar", "@kozar"},
        {"abcdefghijklmnopqrstu@x", "abcdefghijklmnopqrst"},
    };
    for (const auto &[login, name] : cases)
        EXPECT_EQ(common::passwordLoginName(QString::fromLatin1(login)), QString::fromLatin1(name)) << login;
}

// The password change as Koze registers it, on a throwaway login of the
// PostgreSQL test server (skipped without one).
class KozeLoginPassword : public uitest::LoginPasswordTest
{
protected:
    void registerProgram(ui::ProcedureRegistry &r) override { koze::registerProcedures(r); }
    const data::Dictionary &programDictionary() const override { return koze::dictionary(); }
};

// A confirmation that differs sends nothing; a quote in the new password is
// part of it, and the old one stops working.
TEST_F(KozeLoginPassword, ChangesAPasswordWithAQuoteOnceConfirmed)
{
    const QString fresh = u"ko'za\"1"_s;
    change(u"staro1"_s, fresh, u"drugo"_s);
    EXPECT_TRUE(canLogIn(u"staro1"_s));
    EXPECT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().first().text, QString::fromUtf8("Niste uspešno potvrdili lozinku"));

    const qsizetype before = messages.messages().size();
    change(u"staro1"_s, fresh, fresh);
    ASSERT_EQ(messages.messages().size(), before + 1);
    EXPECT_EQ(messages.messages().last().text, u"Lozinka je promenjena."_s);
    EXPECT_TRUE(canLogIn(fresh));
    EXPECT_FALSE(canLogIn(u"staro1"_s));
}

} // namespace
