/*
 * Runs a program's password window against a real PostgreSQL role and lets the server say which
 * password it accepts afterwards. SetUp() opens an administrative connection and creates the role
 * with it; change() drives the window over a session logged in as that role, and canLogIn() makes
 * fresh connections as it. Both work on copies of `settings`, so the administrator's user and
 * password stay as they were read from the URL.
 */
#include "loginpasswordtest.h"

#include "platform/data/session.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QThread>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace uitest {

void LoginPasswordTest::SetUp()
{
    const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
    if (url.isEmpty())
        GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
    settings = data::ConnectionSettings::fromPostgresUrl(url);
    admin = std::make_unique<data::Connection>(settings, QStringLiteral("hb_pw_test"));
    ASSERT_TRUE(admin->open());
    (void)admin->exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    // The drop before this clears a role left under the same process id, which would make CREATE
    // ROLE fail.
    ASSERT_TRUE(admin->exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'staro1'").arg(role)));
    registerProgram(registry);
}

void LoginPasswordTest::TearDown()
{
    // `admin` is still null when SetUp() skipped the test, and TearDown() runs even then.
    if (admin)
        (void)admin->exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
}

bool LoginPasswordTest::canLogIn(const QString &password) const
{
    data::ConnectionSettings as = settings;
    as.user = role;
    as.password = password;
    // The answer is the server's word on the password: a connection made, or
    // the login refused ("28P01"). A server that is busy with the other
    // tests' connections (no slot free, a slow start) is asked again until it
    // answers on the password.
    QString other;
    const QDeadlineTimer bound(120000);
    while (!bound.hasExpired()) {
        data::Connection probe(as, QStringLiteral("hb_pw_probe"));
        const data::Result r = probe.open();
        if (r.ok())
            return true;
        const data::Error &e = r.error();
        if (e.sqlState() == QStringLiteral("28P01") || e.text().contains(QStringLiteral("password authentication failed")))
            return false;
        other = e.text();
        QThread::msleep(50);
    }
    // Two minutes of attempts, 50 ms apart, brought no verdict: the failure is recorded because
    // the false below would otherwise read as a refused password.
    ADD_FAILURE() << "the server gave no answer on the password: " << other.toStdString();
    return false;
}

ui::ResponseCode LoginPasswordTest::change(const Typing &typing)
{
    data::ConnectionSettings login = settings;
    login.user = typing.connectedAs.isEmpty() ? role : typing.connectedAs;
    // With only "staro1" typed as the old password, the session logs in with "staro1" too. To try
    // a wrong old password, set connectedPassword to the real one, or the session itself would use
    // the wrong one.
    login.password = typing.connectedPassword.isEmpty() ? typing.oldPassword : typing.connectedPassword;
    QWidget caller;
    ui::ProcedureCall c;
    c.name = QStringLiteral("PromenaLozinke");
    c.session = std::make_shared<data::Session>(programDictionary(), login);
    c.caller = &caller;
    // Queued before the procedure is called, since that call does not return while its modal
    // window is open; the window's own event loop runs this.
    QTimer::singleShot(0, [typing] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        w->findChild<QLineEdit *>(QStringLiteral("STARALOZINKA"))->setText(typing.oldPassword);
        w->findChild<QLineEdit *>(QStringLiteral("NOVALOZINKA"))->setText(typing.fresh);
        w->findChild<QLineEdit *>(QStringLiteral("POTVRDALOZINKE"))->setText(typing.confirmed);
        w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
        // A window that refused the passwords is still open, and the procedure would wait in it
        // for ever.
        if (w->isVisible())
            w->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
    });
    const ui::ProcedureInfo *entry = registry.find(c.name);
    EXPECT_NE(entry, nullptr) << "PromenaLozinke is not registered";
    return entry ? entry->entry(c) : ui::ResponseCode::Cancelled;
}

ui::ResponseCode LoginPasswordTest::change(const QString &oldPassword, const QString &fresh, const QString &confirmed)
{
    return change(Typing{.oldPassword = oldPassword, .fresh = fresh, .confirmed = confirmed});
}

} // namespace uitest
