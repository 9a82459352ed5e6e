/*
 * Asks for a first and last request number and, on OK, hands that range to takeOverRange while a
 * progress window is shown. startup fills the form from the range kept in the application state;
 * accept stores the entered numbers there first and reads its arguments back from it. Cancel
 * finishes the window and leaves the kept range as it was.
 */
#include "krave/linear/rangewindow.h"

#include "krave/linear/kravetakeover.h"
#include "krave/linear/takeoverprogress.h"

#include "platform/data/session.h"
#include "platform/ui/appstate.h"
#include "platform/ui/buttonrow.h"
#include "platform/ui/enterkeynavigator.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QFormLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QVBoxLayout>

#include <limits>

namespace krave::linear {

namespace {

// The last range entered, offered again when the window is reopened.
struct KeptRange
{
    qint32 from = 0;
    qint32 to = 0;
};

// Returns a reference into the application state, so assigning to its members is what saves the
// range; a copy would lose it when the window closes.
KeptRange &keptRange()
{
    return ui::AppState::instance().keptInput<KeptRange>(QStringLiteral("linear.takeOverRange"));
}

} // namespace

RangeTakeOverWindow::RangeTakeOverWindow(const ui::ProcedureCall &call) : WindowController(call, ui::ProcedureKind::PlainWindow) {}

int RangeTakeOverWindow::startup()
{
    auto *page = new QWidget;
    page->setWindowTitle(QStringLiteral("PREUZIMANJE LINEARNIH OCENA"));
    auto *form = new QFormLayout;
    m_from = new QSpinBox(page);
    m_to = new QSpinBox(page);
    // The limits go in before the values: a spin box clamps to its current range, which Qt starts
    // at 0 to 99, so a kept 1500 would become 99.
    for (QSpinBox *spin : {m_from, m_to})
        spin->setRange(0, std::numeric_limits<int>::max());
    m_from->setValue(keptRange().from);
    m_to->setValue(keptRange().to);
    form->addRow(QStringLiteral("OD ZAHTEV ID"), m_from);
    form->addRow(QStringLiteral("DO ZAHTEV ID"), m_to);
    QPushButton *ok = ui::namedButton(QStringLiteral("&OK"), QStringLiteral("ok"), page);
    QPushButton *cancel = ui::namedButton(QStringLiteral("&Cancel"), QStringLiteral("cancel"), page);
    auto *layout = new QVBoxLayout(page);
    layout->addLayout(form);
    layout->addLayout(ui::buttonRow({ok, cancel}));
    setWidget(page);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    finishOn(cancel, ui::ResponseCode::Cancelled);
    // Enter and the arrows move between the two numbers; OK and Cancel keep their own keys.
    if (ui::EnterKeyNavigator *n = navigator())
        n->excludeControl(ok);
    return 0;
}

// Stores the range before the run starts, so the same numbers are offered again however the run
// ends.
void RangeTakeOverWindow::accept()
{
    keptRange().from = m_from->value();
    keptRange().to = m_to->value();
    TakeOverProgress progress(window());
    progress.show();
    (void)takeOverRange(*session(), ui::AppState::instance().setting(QStringLiteral("MaticniBrojOOO")), keptRange().from, keptRange().to,
                        progress.hooks());
    progress.close();
    finish(ui::ResponseCode::Completed);
}

} // namespace krave::linear
