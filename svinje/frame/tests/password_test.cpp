// Svinje's password change on a throwaway login of the PostgreSQL test
// server (skipped without one): a changed password opens the login and the
// old one no longer does; a wrong old password and a new one not confirmed
// change nothing; an empty new password is not sent, and a quote in one is
// kept whole.

#include "loginpasswordtest.h"
#include "svinje/frame/svinjeprocedures.h"

#include "svinje_dict/dictionary.h"

#include "platform/data/connection.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/windowdriver.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

namespace {

class SvinjeLoginPassword : public uitest::LoginPasswordTest
{
protected:
    void registerProgram(ui::ProcedureRegistry &r) override { svinje::registerProcedures(r); }
    const data::Dictionary &programDictionary() const override { return svinje::dictionary(); }

    // Connected with `connected`, types the three passwords into PromenaLozinke.
    void change(const QString &connected, const QString &typedOld, const QString &fresh, const QString &confirmed)
    {
        LoginPasswordTest::change(
            {.oldPassword = typedOld, .fresh = fresh, .confirmed = confirmed, .connectedPassword = connected});
    }

    QStringList texts() const
    {
        return uitest::messageTexts(messages);
    }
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

// An empty new password sends nothing and says so; a password with a quote
// is changed whole.
TEST_F(SvinjeLoginPassword, AnEmptyNewPasswordIsNotSentAndAQuoteIsKept)
{
    change(QStringLiteral("staro1"), QStringLiteral("staro1"), QString(), QString());
    ASSERT_FALSE(messages.messages().isEmpty());
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("Lozinka nije promenjena, niste uneli novu lozinku!"));
    EXPECT_TRUE(canLogIn(QStringLiteral("staro1")));

    change(QStringLiteral("staro1"), QStringLiteral("staro1"), QStringLiteral("no'vo"), QStringLiteral("no'vo"));
    EXPECT_EQ(messages.messages().last().text, QStringLiteral("Lozinka je promenjena."));
    EXPECT_TRUE(canLogIn(QStringLiteral("no'vo")));
    EXPECT_FALSE(canLogIn(QStringLiteral("no")));
}

} // namespace
