#include "copiesdialog.h"

#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/procedureregistry.h"
#include "platform/ui/windowcontroller.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <utility>

namespace common {

namespace {

class CopiesDialog : public ui::WindowController
{
public:
    CopiesDialog(const ui::ProcedureCall &call, CopiesDialogTexts texts)
        : WindowController(call, ui::ProcedureKind::Form)
        , m_texts(std::move(texts))
    {
    }

protected:
    int startup() override
    {
        ui::AppState &state = ui::AppState::instance();
        if (state.numberOfCopies() <= 0)
            state.setNumberOfCopies(1);
        auto *page = new QWidget;
        page->setWindowTitle(m_texts.title);
        m_spin = new QSpinBox(page);
        m_spin->setObjectName(QStringLiteral("BROJKOPIJA"));
        m_spin->setRange(1, m_texts.most);
        m_spin->setValue(qBound(1, state.numberOfCopies(), m_texts.most));
        auto *prompt = new QLabel(m_texts.prompt, page);
        prompt->setBuddy(m_spin);
        auto *field = new QHBoxLayout;
        field->addWidget(prompt);
        field->addWidget(m_spin);
        field->addStretch(1);
        auto *ok = ui::acceptButton(QStringLiteral("&OK"), QStringLiteral("ok"), page);
        ok->setAutoDefault(false);
        auto *cancel = new QPushButton(QStringLiteral("&Cancel"), page);
        cancel->setObjectName(QStringLiteral("cancel"));
        cancel->setToolTip(QStringLiteral("Cancel Operation"));
        cancel->setAutoDefault(false);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch(1);
        buttons->addWidget(ok);
        buttons->addWidget(cancel);
        auto *layout = new QVBoxLayout(page);
        layout->addLayout(field);
        layout->addLayout(buttons);
        setWidget(page);
        finishOn(ok, ui::ResponseCode::Completed);
        finishOn(cancel, ui::ResponseCode::Cancelled);
        if (navigator())
            navigator()->excludeControl(ok);
        return 0;
    }

    // Whatever ends the dialog takes the number on the screen; anything but
    // OK then leaves 1 for the next print. The caller gets the number kept.
    void shutdown() override
    {
        ui::AppState &state = ui::AppState::instance();
        if (m_spin)
            state.setNumberOfCopies(m_spin->value());
        if (response() != ui::ResponseCode::Completed)
            state.setNumberOfCopies(1);
        if (const auto *answer = call().handed.valueAs<std::shared_ptr<CopiesAnswer>>(); answer && *answer)
            (*answer)->copies = state.numberOfCopies();
    }

private:
    CopiesDialogTexts m_texts;
    QSpinBox *m_spin = nullptr;
};

} // namespace

namespace {

std::optional<int> answered(ui::ResponseCode response, const CopiesAnswer &answer)
{
    if (response != ui::ResponseCode::Completed)
        return std::nullopt;
    return answer.copies ? *answer.copies : ui::AppState::instance().numberOfCopies();
}

} // namespace

std::optional<int> askCopies(ui::ProcedureRegistry &registry, const ui::ProcedureCall &caller, QWidget *window,
                             const QString &procedure)
{
    auto answer = std::make_shared<CopiesAnswer>();
    const ui::ResponseCode response =
        registry.call(procedure, ui::RequestCode::None, caller, window, {.value = answer});
    return answered(response, *answer);
}

std::optional<int> askCopies(const ui::ProcedureCall &call, const QString &procedure)
{
    return askCopies(ui::ProcedureRegistry::forCall(call), call, call.caller, procedure);
}

std::optional<int> askCopies(ui::WindowController &window, const QString &procedure)
{
    auto answer = std::make_shared<CopiesAnswer>();
    const ui::ResponseCode response = window.callProcedure(procedure, {.value = answer});
    return answered(response, *answer);
}

void registerCopiesDialog(ui::ProcedureRegistry &registry, const CopiesDialogTexts &texts)
{
    registry.add(QStringLiteral("IzborBrojaKopija"), ui::ProcedureKind::Form, ui::SessionUse::CallersSession,
                 [texts](const ui::ProcedureCall &call) { return (new CopiesDialog(call, texts))->execute(); });
}

} // namespace common
