// Secrets the data layer handles: the SCRAM verifier sent in place of a new
// PostgreSQL password (checked against RFC 7677's example and a real login),
// password statements that never carry a password, and SQLite files (which
// hold password hashes) readable by their owner only.

#include "platform/data/connection.h"
#include "platform/data/dialect.h"
#include "platform/data/loginpassword.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "testdict_dict/dictionary.h"
#include "testdict_dict/tables/OWNERS.h"
#include "testdict_dict/tables/PLACES.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QMessageAuthenticationCode>
#include <QtCore/QTemporaryDir>
#include <QtSql/QSqlDatabase>

#include <gtest/gtest.h>

namespace {

TEST(ScramVerifier, MatchesTheExampleOfRfc7677)
{
    const QByteArray salt = QByteArray::fromBase64("W22ZaJ0SNY7soEsUEjb6gQ==");
    const QString v = data::Internal::scramVerifier(QStringLiteral("pencil"), salt, 4096);
    EXPECT_EQ(v, QStringLiteral("SCRAM-SHA-256$4096:W22ZaJ0SNY7soEsUEjb6gQ==$"
                                "WG5d8oPm3OtcPnkdi4Uo7BkeZkBFzpcXkuLmtbsT4qY=:"
                                "wfPLwcE6nTWhTAmQ7tl2KeoiWGPlZqQxSrmfPwDl2dU="));
    // The server key signs the example's exchange as the RFC shows.
    const QByteArray serverKey = QByteArray::fromBase64(v.section(u':', 2).toLatin1());
    const QByteArray authMessage =
        "n=user,r=rOprNGfwEbeRWgbNEkqO,r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0,"
        "s=W22ZaJ0SNY7soEsUEjb6gQ==,i=4096,c=biws,r=rOprNGfwEbeRWgbNEkqO%hvYDpWUa2RaTCAfuxFIlj)hNlF$k0";
    EXPECT_EQ(QMessageAuthenticationCode::hash(authMessage, serverKey, QCryptographicHash::Sha256).toBase64(),
              QByteArray("6rriTRBi23WpRR/wtup+mMhUZUn/dB5nLTJRsjl95G4="));

    // A fresh salt each time: the same password never gives the same verifier.
    const QString a = data::Internal::scramVerifier(QStringLiteral("pencil"));
    const QString b = data::Internal::scramVerifier(QStringLiteral("pencil"));
    EXPECT_NE(a, b);
    EXPECT_EQ(QByteArray::fromBase64(a.section(u'$', 1, 1).section(u':', 1, 1).toLatin1()).size(), 16);
}

TEST(PasswordStatements, NeverHoldThePassword)
{
    const QString fresh = QStringLiteral("tajna'; --Š");
    const QString old = QStringLiteral("staraLozinka");
    for (data::Engine engine : {data::Engine::Postgres, data::Engine::SqlServer}) {
        const auto dialect = data::Dialect::create(engine);
        const data::Dialect::PasswordStatement s = dialect->passwordChange(QStringLiteral("Ana\"]"), fresh, old);
        ASSERT_FALSE(s.sql.isEmpty());
        EXPECT_FALSE(s.sql.contains(QStringLiteral("tajna"))) << s.sql.toStdString();
        EXPECT_FALSE(s.sql.contains(old)) << s.sql.toStdString();
    }
    const auto postgres = data::Dialect::create(data::Engine::Postgres);
    const QString sql = postgres->passwordChange(QStringLiteral("Ana\"]"), fresh, old).sql;
    EXPECT_TRUE(sql.startsWith(QStringLiteral("ALTER ROLE \"Ana\"\"]\" PASSWORD 'SCRAM-SHA-256$4096:"))) << sql.toStdString();
    EXPECT_TRUE(data::Dialect::create(data::Engine::Sqlite)->passwordChange(QStringLiteral("a"), fresh, old).sql.isEmpty());
}

TEST(LoginPassword, ThePostgresLoginTakesTheVerifierAndLogsInWithTheNewPassword)
{
    const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
    if (url.isEmpty())
        GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
    const data::ConnectionSettings settings = data::ConnectionSettings::fromPostgresUrl(url);
    data::Connection admin(settings, QStringLiteral("hb_secrets_admin"));
    ASSERT_TRUE(admin.open());
    const QString role = QStringLiteral("Hb Secret\"%1").arg(QCoreApplication::applicationPid());
    const QString quoted = QLatin1Char('"') + QString(role).replace(u'"', QStringLiteral("\"\"")) + QLatin1Char('"');
    ASSERT_TRUE(admin.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(quoted)));
    ASSERT_TRUE(admin.exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'old pass'").arg(quoted)));

    auto canLogIn = [&](const QString &password) {
        data::ConnectionSettings s = settings;
        s.user = role;
        s.password = password;
        s.databases.clear();
        data::Connection c(s, QStringLiteral("hb_secrets_probe"));
        return bool(c.open());
    };
    const struct { const char *old, *fresh; bool changes; } cases[] = {
        {"wrong", "never", false},
        {"old pass", "nova lozinka ščž 'x' \"y\" @#?", true},
        {"nova lozinka ščž 'x' \"y\" @#?", "", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.fresh);
        const data::Result r = data::changeLoginPassword(settings, role, QString::fromUtf8(c.old), QString::fromUtf8(c.fresh));
        EXPECT_EQ(bool(r), c.changes) << r.text().toStdString();
        if (c.changes) {
            EXPECT_FALSE(canLogIn(QString::fromUtf8(c.old)));
            if (c.fresh[0] != '\0') {   // an empty password is never accepted for a login
                EXPECT_TRUE(canLogIn(QString::fromUtf8(c.fresh)));
            }
        }
    }
    EXPECT_TRUE(admin.exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(quoted)));
}

TEST(ServerEntries, LoseTheirCredentialsWhetherOrNotTheyAreValidAddresses)
{
    const struct { const char *entry, *stored, *user, *password; } cases[] = {
        {"postgres://ana:tajna@db.local:5433/herdbook", "postgres://db.local:5433/herdbook", "ana", "tajna"},
        {"postgres://ana:ta#j?na@db.local", "postgres://db.local", "ana", "ta#j?na"},
        {"postgres://ana:ta@jna@db.local", "postgres://db.local", "ana", "ta@jna"},
        {"postgres://ana:tajna@db.local:99999", "postgres://db.local:99999", "ana", "tajna"},
        {"postgres://ana:tajna@[::1", "postgres://[::1", "ana", "tajna"},
        {"postgres://ana:ta%23jna%40@host", "postgres://host", "ana", "ta#jna@"},
        {"postgresql://ana@host", "postgresql://host", "ana", ""},
        {"postgres://host:5432", "postgres://host:5432", "", ""},
        {"local", "local", "", ""},
        {"SERVER\\SQL2019", "SERVER\\SQL2019", "", ""},
        // An '@' past the address belongs to the database: never another host.
        {"postgres://ana:tajna@db.local/x@y", "postgres://db.local/x@y", "ana", "tajna"},
        {"postgres://ana:tajna@db.local?application_name=a@b", "postgres://db.local?application_name=a@b", "ana", "tajna"},
        // A password in the address's query, in any case and spelling.
        {"postgres://db.local/herdbook?password=tajna", "postgres://db.local/herdbook", "", "tajna"},
        {"postgres://db.local/herdbook?sslmode=require&PassWord=tajna", "postgres://db.local/herdbook?sslmode=require", "", "tajna"},
        {"postgres://ana@db.local/herdbook?pwd=tajna&sslmode=require", "postgres://db.local/herdbook?sslmode=require", "ana", "tajna"},
        {"postgres://db.local?pass%77ord=ta%26jna", "postgres://db.local", "", "ta&jna"},
        {"postgres://ana:prva@db.local?password=druga", "postgres://db.local", "ana", "prva"},
        // libpq's keywords and ODBC's.
        {"host=db.local user=ana password=tajna dbname=herdbook", "host=db.local user=ana dbname=herdbook", "", "tajna"},
        {"host=db.local password='ta jna' port=5432", "host=db.local port=5432", "", "ta jna"},
        {"Server=SQL1;Uid=ana;Pwd=tajna;Database=DRVC_001", "Server=SQL1;Uid=ana;Database=DRVC_001", "", "tajna"},
        {"Server=SQL1; PWD={ta;j}}na}", "Server=SQL1", "", "ta;j}na"},
        {"Server=SQL1;passwd=tajna", "Server=SQL1", "", "tajna"},
        // A login before an '@' without a scheme.
        {"ana:tajna@SQL1", "SQL1", "ana", "tajna"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.entry);
        QString user, password;
        EXPECT_EQ(data::ConnectionSettings::withoutCredentials(QString::fromUtf8(c.entry), &user, &password),
                  QString::fromUtf8(c.stored));
        EXPECT_EQ(user, QString::fromUtf8(c.user));
        EXPECT_EQ(password, QString::fromUtf8(c.password));
    }
}

TEST(SqliteFiles, AreCreatedReadableByTheirOwnerOnly)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    data::ConnectionSettings settings;
    settings.engine = data::Engine::Sqlite;
    settings.dataFolder = folder.path();
    settings.setOrganisation(1);
    {
        data::Session session(testdict::dictionary(), settings);
        ASSERT_TRUE(session.access<testdict::OWNERS>().open());
        ASSERT_TRUE(session.access<testdict::PLACES>().open());
    }
    const QFileInfoList files = QDir(folder.path()).entryInfoList({QStringLiteral("*.db")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    for (const QFileInfo &f : files) {
        SCOPED_TRACE(f.fileName().toStdString());
        const QFile::Permissions p = QFile::permissions(f.filePath());
        EXPECT_TRUE(p & QFile::ReadOwner);
        EXPECT_FALSE(p & (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    }
}

} // namespace
