#pragma once
// The herd-book request windows as both small-ruminant programs' window tests
// drive them (RequestWindowsFixture over the program's engine test): the
// request procedures on windows of their own with a session of theirs, the
// fill period of 2025; a request inserted through its form as the request
// list's insert opens it (the number typed, the program's choice of whom to
// fill made on the form, OK pressed and the fill period's window the form
// opens answered), the owner's animals' picker read with its colours, and a
// procedure of the requests called with its question answered.
//
// P names the program (program, its INI file's name), its profile (profile:
// the settings names the windows read, the organisation's number among them),
// its request procedures (registerProcedures) and its requests' record (Requests).

#include "common/frame/profile.h"
#include "families/flock/requests/flockperiod.h"
#include "platform/core/daynumber.h"
#include "platform/data/session.h"
#include "platform/ui/form/formfield.h"
#include "platform/ui/form/formwindow.h"
#include "platform/ui/list/listwindow.h"
#include "platform/ui/list/recordlistview.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/tests/support/procedurewindows.h"
#include "platform/ui/tests/support/windowdriver.h"
#include "platform/ui/windowcontroller.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtGui/QColor>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace flockrequesttest {

// How the fill period's window is answered: OK, Cancel, or left as it opened.
enum class PeriodAnswer { Ok, Cancel, Left };

template<class Engine, class P>
class RequestWindowsFixture : public Engine
{
protected:
    void SetUp() override
    {
        Engine::SetUp();
        if (this->IsSkipped() || this->HasFatalFailure())
            return;
        common::setProfile(P::profile());
        windows = std::make_unique<uitest::ProcedureWindows>(this->folder.filePath(P::program + QStringLiteral(".INI")),
                                                             &P::registerProcedures);
        shared = this->newSession();
        ASSERT_TRUE(shared->connect());
        flock::requests::setFillPeriod({false, core::dayNumber(2025, 1, 1), core::dayNumber(2025, 12, 31)});
    }
    void TearDown() override
    {
        windows.reset();
        shared.reset();
        common::setProfile(common::Profile{});
        Engine::TearDown();
    }

    // Sets the organisation's registration number under the name the program's settings give it.
    void setOrganisation(const QString &number)
    {
        windows->state.setSetting(common::profile().registrationSetting, number);
    }

    // Inserts a request through the form UpdateZAHTEVHB: `number` typed,
    // `choose` sets the form's choice of whom to fill, the period answered
    // with `answer`; false when no form opened.
    bool insertRequest(const QString &number, const std::function<void(ui::FormWindow &)> &choose, PeriodAnswer answer)
    {
        return windows->template call<ui::FormWindow>(
            QStringLiteral("UpdateZAHTEVHB"), ui::RequestCode::Insert, shared, [&](ui::FormWindow &form) {
                qobject_cast<QLineEdit *>(form.field(P::Requests::F::BROJ.index)->widget())->setText(number);
                choose(form);
                uitest::callAndAct<ui::WindowController>(
                    QStringLiteral("PeriodZaHB"),
                    [&](ui::WindowController &period) {
                        if (answer == PeriodAnswer::Ok)
                            period.window()->findChild<QPushButton *>(QStringLiteral("ok"))->click();
                        else if (answer == PeriodAnswer::Cancel)
                            period.window()->findChild<QPushButton *>(QStringLiteral("cancel"))->click();
                    },
                    [&] {
                        form.pressOk();
                        return ui::ResponseCode::Completed;
                    });
            });
    }

    // The rows of the owner's animals' picker (IzaberiOvcuVT, over the owner
    // in the shared session's buffer), each as "tattoo|colour" (the colour's
    // name, empty for none).
    QStringList pickerRows()
    {
        QStringList shown;
        EXPECT_TRUE(windows->template call<ui::ListWindow>(
            QStringLiteral("IzaberiOvcuVT"), ui::RequestCode::Select, shared, [&](ui::ListWindow &list) {
                for (int row = 0; row < list.list()->rowCount(); ++row) {
                    const ui::ListRow *r = list.list()->row(row);
                    ASSERT_TRUE(r);
                    shown << QStringLiteral("%1|%2").arg(r->texts.value(1).trimmed(),
                                                         r->colours.text.isValid() ? r->colours.text.name() : QString());
                }
            }));
        return shown;
    }

    // The procedure `name` of the requests called on the shared session, its
    // question answered with button `answer`.
    void callAnswered(const QString &name, int answer)
    {
        windows->setAnswer(answer);
        ui::ProcedureCall caller;
        caller.session = shared;
        ui::ProcedureRegistry::program().call(name, ui::RequestCode::None, caller, nullptr);
    }

    std::unique_ptr<uitest::ProcedureWindows> windows;
    std::shared_ptr<data::Session> shared;
};

} // namespace flockrequesttest
