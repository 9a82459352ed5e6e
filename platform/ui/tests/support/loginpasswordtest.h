#pragma once
// The password change of a program (its PromenaLozinke) tried on a throwaway
// login of the PostgreSQL test server: the login is made with the password
// "staro1" before each test and dropped after it; without the server
// (HERDBOOK_PG_URL unset) the test is skipped. A program's test derives from
// it and registers the program's procedures:
//
//   class OvceLoginPassword : public uitest::LoginPasswordTest
//   {
//       void registerProgram(ui::ProcedureRegistry &r) override { ovce::registerProcedures(r); }
//       const data::Dictionary &programDictionary() const override { return ovce::dictionary(); }
//   };

#include "platform/data/connection.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace data { struct Dictionary; }

namespace uitest {

class LoginPasswordTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    virtual void registerProgram(ui::ProcedureRegistry &registry) = 0;
    virtual const data::Dictionary &programDictionary() const = 0;

    // Whether the throwaway login connects with `password`.
    bool canLogIn(const QString &password) const;

    // What the user types into the window, and whom the session is connected as.
    struct Typing
    {
        QString oldPassword = {};
        QString fresh = {};
        QString confirmed = {};
        QString connectedAs = {};       // empty: the throwaway login itself
        QString connectedPassword = {};   // empty: the old password typed
    };
    // Opens PromenaLozinke, types the passwords, presses OK (and Cancel when
    // the window stays open); the procedure's answer.
    ui::ResponseCode change(const Typing &typing);
    // The old password, and the new one typed twice (or `confirmed` the second time).
    ui::ResponseCode change(const QString &oldPassword, const QString &fresh, const QString &confirmed);
    ui::ResponseCode change(const QString &oldPassword, const QString &fresh) { return change(oldPassword, fresh, fresh); }

    const QString role = QStringLiteral("hb_pw_%1").arg(QCoreApplication::applicationPid());
    data::ConnectionSettings settings;
    std::unique_ptr<data::Connection> admin;
    ui::ProcedureRegistry registry;
    ui::MessageRecorder messages;
};

} // namespace uitest
