#pragma once
// Svinje's shell for each test (common/frame/tests/programfixture.h): its
// profile and its procedures, and the start as the program makes it, with the
// connection window answered.

#include "svinje/frame/svinjeprocedures.h"
#include "svinje/frame/svinjeprofile.h"

#include "svinje_dict/dictionary.h"

#include "common/frame/main.h"
#include "common/frame/tests/programfixture.h"

#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <memory>

// A text of the program, as written (UTF-8).
inline QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

class SvinjeFixture : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return svinje::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { svinje::registerProcedures(registry); }

    void TearDown() override
    {
        main.reset();
        ProgramFixture::TearDown();
    }

    // What the connection window is answered with.
    struct Answer
    {
        QString server;       // empty: as offered
        QString login;
        QString password;
        bool cancel = false;
    };

    common::Main::Outcome start() { return start(Answer()); }
    common::Main::Outcome start(const Answer &answer) { return start(answer, svinje::profile()); }
    // The start of the program with `profile` (the program's, a step of it watched).
    common::Main::Outcome start(const Answer &answer, const common::Profile &profile)
    {
        closeWindows();
        main.reset();
        // A start that ends at the version check opens no connection window.
        onWindowIfShown(QStringLiteral("LoginSQL"), [this, answer](QWidget *w) {
            offeredDatabase = w->findChild<QLineEdit *>(QStringLiteral("MSBASE"))->text();
            if (!answer.server.isEmpty())
                w->findChild<QLineEdit *>(QStringLiteral("GLO_SERVER"))->setText(answer.server);
            if (!answer.login.isEmpty())
                w->findChild<QLineEdit *>(QStringLiteral("GLO_NAME"))->setText(answer.login);
            w->findChild<QLineEdit *>(QStringLiteral("GLO_PASSWORD"))->setText(answer.password);
            w->findChild<QPushButton *>(answer.cancel ? QStringLiteral("cancel") : QStringLiteral("connect"))->click();
        });
        main = std::make_unique<common::Main>(profile, registry);
        main->setShowSplash(false);
        return main->start();
    }

    // A session on the embedded databases of `organisation` (0: the data
    // folder's local files alone).
    static std::unique_ptr<data::Session> localSession(int organisation = 1)
    {
        data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.dataFolder = common::dataFolder();
        if (organisation > 0)
            settings.setOrganisation(organisation);
        return std::make_unique<data::Session>(svinje::dictionary(), settings);
    }

    // A session on the embedded version database of the data folder.
    static std::unique_ptr<data::Session> versionSession()
    {
        data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.dataFolder = common::dataFolder();
        settings.databases.clear();
        settings.databases.insert(QStringLiteral("VezaSQL"), QStringLiteral("VERZIJE"));
        settings.databases.insert(QStringLiteral("VezaVerzije"), QStringLiteral("VERZIJE"));
        return std::make_unique<data::Session>(svinje::dictionary(), settings);
    }

    std::unique_ptr<common::Main> main;
    QString offeredDatabase;
};
