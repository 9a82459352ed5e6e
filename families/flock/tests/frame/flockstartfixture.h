#pragma once
// A small-ruminant program's start on the embedded database, the fixture the
// two programs' start tests share, written once over the program's traits P:
// its shell fixture (Fixture, a ProgramFixture of common/frame/tests), its
// profile, its dictionary and its shell's records (ShellRecords, GOOLOG). The
// user "marko" on the workstation "PC7", the updater started counted, a
// clock that draws the day shift 5, and the start through the program's main
// with the login's database offered and taken.

#include "common/frame/main.h"
#include "common/frame/services.h"
#include "common/frame/tests/programfixture.h"
#include "common/frame/tests/shellrows.h"

#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QWidget>

#include <memory>

namespace flockframetest {

template<class P>
class StartFixture : public P::Fixture
{
protected:
    void SetUp() override
    {
        P::Fixture::SetUp();
        common::resetServices();
        common::services().startUpdater = [this] {
            ++updaterRuns;
            return true;
        };
        this->state->setUserName(QStringLiteral("marko"));
        this->state->setWorkstationName(QStringLiteral("PC7"));
        core::Clock::setCurrent(&drawing);
    }

    void TearDown() override
    {
        main.reset();
        P::Fixture::TearDown();
        core::Clock::setCurrent(&this->clock);
    }

    common::Main::Outcome start()
    {
        this->closeWindows();
        main.reset();
        this->onWindow(QStringLiteral("LoginSQL"), [this](QWidget *w) {
            offeredDatabase = w->findChild<QLineEdit *>(QStringLiteral("MSBASE"))->text();
            w->findChild<QPushButton *>(QStringLiteral("connect"))->click();
        });
        main = std::make_unique<common::Main>(P::profile(), this->registry);
        main->setShowSplash(false);
        const common::Main::Outcome outcome = main->start();
        // What the frame tells once it is on the screen.
        QApplication::processEvents();
        return outcome;
    }

    // The messages so far that contain `text` (UTF-8).
    QStringList shown(const char *text) const { return this->messageTexts().filter(QString::fromUtf8(text)); }

    DrawingClock drawing{QDateTime(QDate(2026, 12, 17), QTime(9, 5, 31)), 5};
    ShellRows<typename P::ShellRecords, typename P::GOOLOG> shell{P::dictionary()};
    std::unique_ptr<common::Main> main;
    QString offeredDatabase;
    int updaterRuns = 0;
};

} // namespace flockframetest
