#pragma once
// A program's finance windows in a test, over its engine test E: the
// windows' own session, a fixed clock (1 June 2024, 10:00), the process-wide
// managers (errors, the program's settings, its INI file, every message
// recorded and answered with the first button), and the program's finance
// procedures in the program's registry for the test's life, with the names
// of the stand-ins the test adds for the windows of other parts. A program's
// finance fixture derives from this one, opens the windows in its SetUp
// after E's, adds its stand-ins and rows, and closes them in its TearDown.

#include "platform/ui/tests/support/windowdriver.h"

#include "platform/core/clock.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/data/tableaccess.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QDate>
#include <QtCore/QDateTime>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTime>
#include <QtWidgets/QApplication>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace financetest {

template<class E>
class FinanceWindowsFixture : public E
{
protected:
    // Opens the windows of the program `program` (its name, also its INI
    // file's) with the procedures `registerAll` gives; the names `standIns`
    // are taken out of the program's registry with them, for the stand-ins
    // the test adds. A failure is fatal to the caller's SetUp.
    void openFinanceWindows(const QString &program, const std::function<void(ui::ProcedureRegistry &)> &registerAll,
                            const QStringList &standIns = {})
    {
        windows = this->newSession();
        ASSERT_TRUE(windows->connect());
        clock = std::make_unique<core::FixedClock>(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
        clockGuard = std::make_unique<core::ClockOverride>(*clock);
        errors = std::make_unique<ui::ErrorManager>();
        state = std::make_unique<ui::AppState>();
        state->setProgramName(program);
        ini = std::make_unique<ui::IniManager>(this->folder.filePath(program + QStringLiteral(".INI")));
        messages = std::make_unique<ui::MessageRecorder>(1);
        ui::ProcedureRegistry mine;
        registerAll(mine);
        m_names = mine.names();
        m_names << standIns;
        ui::ProcedureRegistry &registry = ui::ProcedureRegistry::program();
        for (const QString &n : m_names)
            registry.remove(n);
        registerAll(registry);
    }

    // Takes the procedures and stand-ins out of the program's registry and
    // closes the managers, the clock and the windows' session.
    void closeFinanceWindows()
    {
        for (const QString &n : m_names)
            ui::ProcedureRegistry::program().remove(n);
        QApplication::processEvents();
        messages.reset();
        ini.reset();
        state.reset();
        errors.reset();
        clockGuard.reset();
        windows.reset();
    }

    // Runs procedure `name` with `request` from the windows' session and acts
    // once on its window W.
    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act,
                         const ui::ProcedureHandover &handed = {})
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = windows;
        return uitest::callAndAct<W>(name, act, [&] {
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr, handed);
        });
    }

    // The texts of the messages shown so far, in order.
    QStringList messageTexts() const
    {
        return uitest::messageTexts(*messages);
    }

    // The working period from `from` to `to`.
    void setPeriod(qint32 from, qint32 to)
    {
        ui::Period period = state->period();
        period.from = from;
        period.to = to;
        state->setPeriod(period);
    }

    // An invoice's due date before its date, in the program's invoice form
    // `form`: a new invoice's or a changed one's is refused naming both dates
    // as typed, the form keeps them and nothing is stored; a due date on the
    // date or after it is stored, and none falls due on the date. `owner`
    // makes a new invoice the owner `ownerCode`'s through the form's owner
    // field; the owner's own form takes the owner buffer's, set before.
    template<class Fakture>
    void dueDateBeforeTheDateIsRefused(const QString &form, const QString &ownerCode,
                                       const std::function<void(ui::FormWindow &)> &owner)
    {
        using namespace Qt::StringLiterals;
        const QString table = QString::fromLatin1(Fakture::def().label);
        const qint32 first = core::dayNumber(2024, 3, 1);
        const struct { const char *what, *due; bool saved; qint32 stored; } cases[] = {
            {"a day before the date", "29/02/24", false, 0},
            {"on the date", "01/03/24", true, first},
            {"after the date", "31/03/24", true, core::dayNumber(2024, 3, 31)},
            {"none", "", true, first},
        };
        for (const auto &c : cases) {
            SCOPED_TRACE(c.what);
            this->exec(u"DELETE FROM {%1}"_s.arg(table));
            const qsizetype told = this->messageTexts().size();
            bool saved = !c.saved;
            QString shownDue, shownDate;
            this->template run<ui::FormWindow>(form, ui::RequestCode::Insert, [&](ui::FormWindow &f) {
                if (owner)
                    owner(f);
                f.field(Fakture::Field::BROJ)->typeText(u"5"_s);
                f.field(Fakture::Field::DATUM)->typeText(u"01/03/24"_s);
                ASSERT_TRUE(f.field(Fakture::Field::DATUM)->accept());
                f.field(Fakture::Field::VALUTA)->typeText(QString::fromLatin1(c.due));
                saved = f.pressOk();
                if (!saved) {
                    shownDue = f.field(Fakture::Field::VALUTA)->displayText().trimmed();
                    shownDate = f.field(Fakture::Field::DATUM)->displayText().trimmed();
                    f.pressCancel();
                }
            });
            EXPECT_EQ(saved, c.saved);
            if (c.saved) {
                EXPECT_EQ(this->rows(u"SELECT VALUTA FROM {%1}"_s.arg(table)), QStringList{QString::number(c.stored)});
                EXPECT_EQ(this->messageTexts().size(), told);
                continue;
            }
            EXPECT_EQ(shownDue, QString::fromLatin1(c.due));
            EXPECT_EQ(shownDate, u"01/03/24"_s);
            EXPECT_EQ(this->messageTexts().mid(told),
                      QStringList{QString::fromUtf8("Valuta %1 je pre datuma fakture 01/03/24: faktura ne može dospeti pre "
                                                    "nego što je izdata.\nUpišite valutu od datuma fakture nadalje, pa "
                                                    "pritisnite OK.")
                                      .arg(QString::fromLatin1(c.due))});
            EXPECT_EQ(this->rows(u"SELECT COUNT(*) FROM {%1}"_s.arg(table)), QStringList{u"0"_s});
        }

        // A changed invoice whose date moves past its due date keeps both as stored.
        this->exec(u"DELETE FROM {%1}"_s.arg(table));
        this->exec(u"INSERT INTO {%1} (BROJ, SH_VLASNIKA, DATUM, VALUTA, IZNOS, IZNOSPDV, PROKNJIZENO) "
                   u"VALUES (5, '%2', %3, %3, 0, 0, 0)"_s.arg(table, ownerCode).arg(first));
        Fakture &invoice = this->windows->template record<Fakture>();
        invoice.BROJ = 5;
        ASSERT_TRUE(this->windows->template access<Fakture>().open().ok());
        ASSERT_TRUE(this->windows->template access<Fakture>().fetch(Fakture::Key::Po_Broju).ok());
        const qsizetype told = this->messageTexts().size();
        bool saved = true;
        this->template run<ui::FormWindow>(form, ui::RequestCode::Change, [&](ui::FormWindow &f) {
            f.field(Fakture::Field::DATUM)->typeText(u"02/03/24"_s);
            saved = f.pressOk();
            if (!saved)
                f.pressCancel();
        });
        EXPECT_FALSE(saved);
        EXPECT_EQ(this->messageTexts().size(), told + 1);
        EXPECT_EQ(this->rows(u"SELECT DATUM, VALUTA FROM {%1}"_s.arg(table)),
                  QStringList{u"%1|%1"_s.arg(first)});
    }

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;

private:
    QStringList m_names;
};

} // namespace financetest
