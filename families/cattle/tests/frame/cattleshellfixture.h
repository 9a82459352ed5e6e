#pragma once
// A cattle program's whole shell in a test, started as its main starts it
// (common/frame/tests/programfixture.h): the program's main kept for the
// test and closed before the fixture's own end, the frame opened and made
// the active window, and the organisation's database of the data folder read
// as the next start reads it. P names the program's fixture (Fixture, a
// ProgramFixture with the program's profile and procedures, as
// ProgramFixtureOf<P> is), its dictionary (dictionary()) and its settings'
// record (Paramet).
//
// StartFixture adds what a test of the start itself wants: the services as
// they stand at a start, no updater, and the user "marko" at "PC7".
//
// The settings window both programs' start tests change a setting in:
//
//     QWidget *list = nullptr;
//     QTableView *table = nullptr;
//     ASSERT_NO_FATAL_FAILURE(openSettings(list, table));
//     changeSecondSetting(list, table, u"PSS Sombor"_s);

#include "common/frame/main.h"
#include "common/frame/services.h"
#include "common/frame/tests/programfixture.h"

#include "platform/core/dataroot.h"
#include "platform/data/connectionsettings.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/frame.h"

#include <QtCore/QString>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTableView>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace cattletest {

// A cattle program's shell for each test: the profile P gives (profile())
// and the procedures it registers (registerProcedures()).
template<class P>
class ProgramFixtureOf : public ProgramFixture
{
protected:
    common::Profile programProfile() const override { return P::profile(); }
    void registerProgram(ui::ProcedureRegistry &registry) const override { P::registerProcedures(registry); }
};

template<class P>
class ShellFixture : public P::Fixture
{
protected:
    using Fixture = typename P::Fixture;
    using Paramet = typename P::Paramet;

    void TearDown() override
    {
        main.reset();
        Fixture::TearDown();
    }

    // The program started with no splash, its frame the active window.
    ui::Frame &openFrame()
    {
        main = std::make_unique<common::Main>(this->programProfile(), this->registry);
        main->setShowSplash(false);
        EXPECT_EQ(main->start(), common::Main::Outcome::Opened);
        ui::Frame *frame = main->frame();
        this->activate(frame);
        return *frame;
    }

    // A session of its own on organisation 1 of the embedded data folder.
    std::unique_ptr<data::Session> localSession()
    {
        data::ConnectionSettings settings = data::ConnectionSettings::fromServerEntry(QStringLiteral("local"));
        settings.dataFolder = common::dataFolder();
        settings.setOrganisation(1);
        return std::make_unique<data::Session>(P::dictionary(), settings);
    }

    // Setting row `number` of the program's settings changed to `value`.
    void setSetting(int number, const QString &value)
    {
        auto session = localSession();
        data::TableAccess &table = session->template access<Paramet>();
        ASSERT_TRUE(table.open());
        session->template record<Paramet>().RB = qint16(number);
        ASSERT_TRUE(table.fetch(Paramet::Key::Po_RB));
        session->template record<Paramet>().PODACI = value;
        ASSERT_TRUE(table.update());
        table.close();
    }

    // The settings list "PODEŠAVANJE" opened from the started frame's menu,
    // with its table: 33 rows, "Naziv firme" the second one's text.
    void openSettings(QWidget *&list, QTableView *&table)
    {
        main->frame()->action(QStringLiteral("BrowseParamet"))->trigger();
        list = main->frame()->template findChild<QWidget *>(QStringLiteral("BrowseParamet"));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->windowTitle(), QString::fromUtf8("PODEŠAVANJE"));
        table = list->template findChild<QTableView *>(QStringLiteral("list"));
        ASSERT_TRUE(table);
        ASSERT_EQ(table->model()->rowCount(), 33);
        EXPECT_EQ(table->model()->index(1, 1).data().toString(), QStringLiteral("Naziv firme"));
    }

    // The second setting's value changed to `value` through the list's
    // "change" and its form "UpdateParamet" (`seen` sees the form first).
    void changeSecondSetting(QWidget *list, QTableView *table, const QString &value,
                             const std::function<void(QWidget *form)> &seen = {})
    {
        this->onWindow(QStringLiteral("UpdateParamet"), [value, seen](QWidget *w) {
            if (seen)
                seen(w);
            w->findChild<QLineEdit *>(QStringLiteral("PODACI"))->setText(value);
            QPushButton *ok = nullptr;
            for (QPushButton *b : w->findChildren<QPushButton *>())
                if (!ok && b->text() == QLatin1String("&OK"))
                    ok = b;
            if (!ok) {
                ADD_FAILURE() << "no button &OK";
                return;
            }
            ok->click();
        });
        table->setCurrentIndex(table->model()->index(1, 0));
        list->template findChild<QPushButton *>(QStringLiteral("change"))->click();
    }

    std::unique_ptr<common::Main> main;
};

template<class P>
class StartFixture : public ShellFixture<P>
{
protected:
    void SetUp() override
    {
        ShellFixture<P>::SetUp();
        common::resetServices();
        common::services().startUpdater = [] { return false; };
        this->state->setUserName(QStringLiteral("marko"));
        this->state->setWorkstationName(QStringLiteral("PC7"));
    }
};

} // namespace cattletest
