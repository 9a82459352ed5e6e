#include "recordform.h"

#include "platform/data/error.h"
#include "platform/ui/appstate.h"
#include "platform/ui/enterkeynavigator.h"
#include "platform/ui/form/formaccess.h"
#include "platform/ui/messagebox.h"

#include <QtWidgets/QFormLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QVBoxLayout>

namespace krave::Internal {

RecordForm::RecordForm(const ui::ProcedureCall &call)
    : WindowController(call, ui::ProcedureKind::Form)
    , m_request(call.request)
{
}

int RecordForm::startup()
{
    if (ui::AppState::instance().login().readOnly && m_request != ui::RequestCode::View) {
        if (m_request != ui::RequestCode::Change) {
            ui::MessageBox::show(ui::formAccessRefusedText(), QString(), ui::MessageIcon::Exclamation);
            return 1;
        }
        m_request = ui::RequestCode::View;
    }
    auto *page = new QWidget;
    switch (m_request) {
    case ui::RequestCode::Insert: page->setWindowTitle(QStringLiteral("Record Will Be Added")); break;
    case ui::RequestCode::Change: page->setWindowTitle(QStringLiteral("Record Will Be Changed")); break;
    case ui::RequestCode::Delete: page->setWindowTitle(QStringLiteral("Record Will Be Deleted")); break;
    default: page->setWindowTitle(QStringLiteral("View Record")); break;
    }
    auto *general = new QWidget;
    auto *form = new QFormLayout(general);
    if (!buildFields(general, form)) {
        delete page;
        delete general;
        return 1;
    }
    auto *tabs = new QTabWidget(page);
    tabs->addTab(general, QStringLiteral("&1) General"));

    auto *ok = new QPushButton(QStringLiteral("&OK"), page);
    ok->setObjectName(QStringLiteral("ok"));
    ok->setToolTip(QStringLiteral("Accept data and close the window"));
    ok->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("&Cancel"), page);
    cancel->setObjectName(QStringLiteral("cancel"));
    cancel->setToolTip(QStringLiteral("Cancel operation"));
    cancel->setAutoDefault(false);
    auto *help = new QPushButton(QStringLiteral("&Help"), page);
    help->setAutoDefault(false);
    help->setEnabled(false);   // the program ships no help file
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(tabs);
    layout->addLayout(buttons);
    setWidget(page);
    if (isView()) {
        finishOn(ok, ui::ResponseCode::Completed);
    } else {
        QObject::connect(ok, &QPushButton::clicked, this, [this] {
            if (save())
                finish(ui::ResponseCode::Completed);
        });
        if (navigator())
            navigator()->excludeControl(ok);
    }
    finishOn(cancel, ui::ResponseCode::Cancelled);
    return 0;
}

bool RecordForm::refused(const data::Result &result)
{
    const data::PlatformMessage message = result.error().message();
    ui::MessageBox::show(message.text.isEmpty() ? result.text() : message.text, message.title,
                         ui::MessageIcon::Exclamation);
    return false;
}

} // namespace krave::Internal
