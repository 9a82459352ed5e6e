// Rudiv's administration: the schema steps of versions 1.3.27 to 1.3.29 on a
// database an older program made, on both engines, and the password change
// on a throwaway login of the PostgreSQL test server.

#include "konji/frame/rudivprocedures.h"
#include "konji/frame/schemasteps.h"

#include "rudiv_dict/dictionary.h"
#include "rudiv_dict/tables/KONJI.h"
#include "rudiv_dict/tables/ZDREBLJ.h"

#include "common/admin/passwordchange.h"
#include "common/admin/schemasteps.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/dialect.h"
#include "platform/data/session.h"
#include "platform/data/tabledef.h"
#include "platform/data/tests/support/enginetest.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

using namespace Qt::StringLiterals;

namespace {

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
};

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
    EXPECT_EQ(rows(u"SELECT RECNO, OKLJUC, MKLJUC FROM {ZDREBLJ}"_s), QStringList{u"r1|0|0"_s});
    EXPECT_EQ(rows(u"SELECT KLJUC FROM {KONJI}"_s), QStringList{u"77"_s});

    const data::SchemaUpgrade::Outcome again = common::upgradeSchema(rudiv::schemaSteps(), *session);
    ASSERT_TRUE(again.result) << again.result.text().toStdString();
    EXPECT_TRUE(again.applied.isEmpty());
}

// A step that fails half-way is undone whole: the horses, given their keys
// before the origin records refused theirs, are as they were.
TEST_P(RudivSchemaSteps, AStepFailingHalfWayLeavesItsTablesAsBefore)
{
    if (!isPostgres())
        GTEST_SKIP() << "the embedded engine takes a view for no table, so it refuses no column there";
    createWithout(rudiv::KONJI::def(), {u"KLJUC"_s, u"OKLJUC"_s, u"MKLJUC"_s});
    exec(u"INSERT INTO {KONJI} (MIKROCIP) VALUES ('941000002')"_s);
    // The origin records as a view: no column can be added to it.
    data::Connection &conn = session->connection();
    const data::TableDef &origin = *rudiv::dictionary().table("POREKLO");
    ASSERT_TRUE(conn.exec(u"CREATE VIEW %1 AS SELECT MIKROCIP FROM %2"_s.arg(
        conn.tableName(QString::fromUtf8(origin.connection), QString::fromUtf8(origin.sqlName)),
        conn.tableName(QString::fromUtf8(rudiv::KONJI::def().connection), QString::fromUtf8(rudiv::KONJI::def().sqlName)))));

    const data::SchemaUpgrade::Outcome out = common::upgradeSchema(rudiv::schemaSteps(), *session);
    EXPECT_FALSE(out.result);
    EXPECT_EQ(out.failedStep, 2);
    EXPECT_FALSE(conn.columns(QString::fromUtf8(rudiv::KONJI::def().connection), QString::fromUtf8(rudiv::KONJI::def().sqlName))
                     .contains(u"kljuc"_s));
}

// The version's steps are what the conversion window runs again for it.
TEST_P(RudivSchemaSteps, TheRunningVersionNamesItsSteps)
{
    const common::SchemaSteps steps = rudiv::schemaSteps();
    for (const char *version : {"1.3.27", "1.3.28", "1.3.29 "})
        EXPECT_EQ(common::stepsOfVersion(steps, QString::fromLatin1(version)), (QList<int>{1, 2})) << version;
    EXPECT_TRUE(common::stepsOfVersion(steps, u"1.3.26"_s).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Engines, RudivSchemaSteps, HB_ENGINES);

// The password change as Rudiv registers it, on a throwaway login of the
// PostgreSQL test server (skipped without one).
class RudivLoginPassword : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
        if (url.isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        settings = data::ConnectionSettings::fromPostgresUrl(url);
        admin = std::make_unique<data::Connection>(settings, u"rudiv_pw_test"_s);
        ASSERT_TRUE(admin->open());
        (void)admin->exec(u"DROP ROLE IF EXISTS %1"_s.arg(role));
        ASSERT_TRUE(admin->exec(u"CREATE ROLE %1 LOGIN PASSWORD 'staro1'"_s.arg(role)));
        rudiv::registerProcedures(registry);
    }
    void TearDown() override
    {
        if (admin)
            (void)admin->exec(u"DROP ROLE IF EXISTS %1"_s.arg(role));
    }

    bool canLogIn(const QString &password)
    {
        data::ConnectionSettings as = settings;
        as.user = role;
        as.password = password;
        data::Connection probe(as, u"rudiv_pw_probe"_s);
        return probe.open().ok();
    }

    // Types the three passwords into PromenaLozinke, connected as `login`, and presses OK.
    void change(const QString &login, const QString &oldPassword, const QString &fresh)
    {
        data::ConnectionSettings as = settings;
        as.user = login;
        as.password = oldPassword;
        QWidget caller;
        ui::ProcedureCall c;
        c.name = u"PromenaLozinke"_s;
        c.session = std::make_shared<data::Session>(rudiv::dictionary(), as);
        c.caller = &caller;
        QTimer::singleShot(0, [=] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            w->findChild<QLineEdit *>(u"STARALOZINKA"_s)->setText(oldPassword);
            w->findChild<QLineEdit *>(u"NOVALOZINKA"_s)->setText(fresh);
            w->findChild<QLineEdit *>(u"POTVRDALOZINKE"_s)->setText(fresh);
            w->findChild<QPushButton *>(u"OK"_s)->click();
            if (w->isVisible())
                w->findChild<QPushButton *>(u"Cancel"_s)->click();
        });
        (void)registry.find(c.name)->entry(c);
    }

    const QString role = u"rudiv_pw_%1"_s.arg(QCoreApplication::applicationPid());
    data::ConnectionSettings settings;
    std::unique_ptr<data::Connection> admin;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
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

// An "@" in the first position is part of the login.
TEST(RudivLoginName, AnAtFirstIsPartOfTheLogin)
{
    EXPECT_EQ(common::passwordLoginName(u"u@srv"_s), u"u"_s);
    EXPECT_EQ(common::passwordLoginName(u"@u"_s), u"@u"_s);
}

} // namespace
