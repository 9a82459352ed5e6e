// Svinje's password change on a throwaway login of the PostgreSQL test
// server (skipped without one): a changed password opens the login and the
// old one no longer does; a wrong old password and a new one not confirmed
// change nothing.

#include "svinje/frame/svinjeprocedures.h"

#include "svinje_dict/dictionary.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

class SvinjeLoginPassword : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString url = qEnvironmentVariable("HERDBOOK_PG_URL");
        if (url.isEmpty())
            GTEST_SKIP() << "HERDBOOK_PG_URL is not set: PostgreSQL test skipped";
        settings = data::ConnectionSettings::fromPostgresUrl(url);
        admin = std::make_unique<data::Connection>(settings, QStringLiteral("svinje_pw_test"));
        ASSERT_TRUE(admin->open());
        (void)admin->exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        ASSERT_TRUE(admin->exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'staro1'").arg(role)));
        svinje::registerProcedures(registry);
    }
    void TearDown() override
    {
        if (admin)
            (void)admin->exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
    }

    bool canLogIn(const QString &password)
    {
        data::ConnectionSettings as = settings;
        as.user = role;
        as.password = password;
        data::Connection probe(as, QStringLiteral("svinje_pw_probe"));
        return probe.open().ok();
    }

    // Connected with `connected`, types the three passwords into
    // PromenaLozinke and presses OK (then Cancel when the window stays).
    void change(const QString &connected, const QString &typedOld, const QString &fresh, const QString &confirmed)
    {
        data::ConnectionSettings login = settings;
        login.user = role;
        login.password = connected;
        QWidget caller;
        ui::ProcedureCall c;
        c.name = QStringLiteral("PromenaLozinke");
        c.session = std::make_shared<data::Session>(svinje::dictionary(), login);
        c.caller = &caller;
        QTimer::singleShot(0, [=] {
            QWidget *w = QApplication::activeModalWidget();
            if (!w)
                return;
            w->findChild<QLineEdit *>(QStringLiteral("STARALOZINKA"))->setText(typedOld);
            w->findChild<QLineEdit *>(QStringLiteral("NOVALOZINKA"))->setText(fresh);
            w->findChild<QLineEdit *>(QStringLiteral("POTVRDALOZINKE"))->setText(confirmed);
            w->findChild<QPushButton *>(QStringLiteral("OK"))->click();
            if (w->isVisible())
                w->findChild<QPushButton *>(QStringLiteral("Cancel"))->click();
        });
        (void)registry.find(c.name)->entry(c);
    }

    QStringList texts() const
    {
        QStringList out;
        for (const ui::MessageRequest &m : messages.messages())
            out << m.text;
        return out;
    }

    const QString role = QStringLiteral("svinje_pw_%1").arg(QCoreApplication::applicationPid());
    data::ConnectionSettings settings;
    std::unique_ptr<data::Connection> admin;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
};

TEST_F(SvinjeLoginPassword, ThePasswordIsChangedOnlyWithTheOldOneAndAConfirmation)
{
    change(QStringLiteral("staro1"), QStringLiteral("staro1"), QStringLiteral("novo1"), QStringLiteral("novo2"));
    EXPECT_EQ(texts(), QStringList{QStringLiteral("Niste uspešno potvrdili lozinku")});
    EXPECT_TRUE(canLogIn(QStringLiteral("staro1")));

    change(QStringLiteral("staro1"), QStringLiteral("pogresna"), QStringLiteral("novo1"), QStringLiteral("novo1"));
    EXPECT_TRUE(canLogIn(QStringLiteral("staro1")));
    EXPECT_FALSE(canLogIn(QStringLiteral("novo1")));

    const qsizetype before = messages.messages().size();
    change(QStringLiteral("staro1"), QStringLiteral("staro1"), QStringLiteral("novo1"), QStringLiteral("novo1"));
    ASSERT_EQ(messages.messages().size(), before + 1);
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("Lozinka je promenjena."));
    EXPECT_TRUE(canLogIn(QStringLiteral("novo1")));
    EXPECT_FALSE(canLogIn(QStringLiteral("staro1")));
}

} // namespace
