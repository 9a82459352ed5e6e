#pragma once
// Koze's finance on each engine: the finance procedures registered over the
// program's registry with stand-ins for the windows of other parts (the period
// dialog, the owners' and places' pickers), a small organisation (two owners
// in Novi Sad, one service at 120 with 20 % VAT) and the windows' own session.

#include "windowdriver.h"

#include "koze/dictionary/tests/kozeenginetest.h"

#include "platform/core/clock.h"
#include "platform/ui/appstate.h"
#include "platform/ui/errormanager.h"
#include "platform/ui/inimanager.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedureregistry.h"

#include <QtCore/QStringList>

#include <functional>
#include <memory>
#include <ostream>

// Texts and rows shown as text when a comparison fails.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kozetest {

class FinanceTest : public EngineTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs procedure `name` with `request` from the windows' session and acts
    // once on its window W.
    template<class W>
    ui::ResponseCode run(const QString &name, ui::RequestCode request, const std::function<void(W &)> &act)
    {
        ui::ProcedureCall caller;
        caller.name = QStringLiteral("Test");
        caller.session = windows;
        return uitest::callAndAct<W>(name, act, [&] {
            return ui::ProcedureRegistry::program().call(name, request, caller, nullptr);
        });
    }

    QStringList messageTexts() const;
    // The working period from `from` to `to`.
    void setPeriod(qint32 from, qint32 to);

    std::shared_ptr<data::Session> windows;
    std::unique_ptr<core::FixedClock> clock;
    std::unique_ptr<core::ClockOverride> clockGuard;
    std::unique_ptr<ui::ErrorManager> errors;
    std::unique_ptr<ui::AppState> state;
    std::unique_ptr<ui::IniManager> ini;
    std::unique_ptr<ui::MessageRecorder> messages;
    // The stand-ins' calls, in order, and what the owners' picker answers.
    QStringList called;
    ui::ResponseCode periodAnswer = ui::ResponseCode::Completed;
    ui::ResponseCode ownerPickerAnswer = ui::ResponseCode::Cancelled;

private:
    QStringList m_names;
};

} // namespace kozetest
