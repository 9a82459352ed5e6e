/*
 * Runs an owner register whose filter reads two live values, AKTIVNI and MESTO. declareRegister
 * ties them to the window's state, the checkbox and the place picker change that state, and
 * startup connects the list's signals so that the place follows the highlighted owner and the
 * buttons follow the tab.
 */
#include "ownerregisterwindow.h"

#include "queryaction.h"

#include "platform/data/fieldvalue.h"
#include "platform/data/session.h"
#include "platform/data/view.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QTableView>
#include <QtWidgets/QVBoxLayout>

namespace common {

// Reads m_setup, not the moved-from parameter, which relies on m_setup being declared before
// m_active.
OwnerRegisterWindow::OwnerRegisterWindow(const ui::ProcedureCall &call, OwnerRegisterSetup setup)
    : ui::ListWindow(call), m_setup(std::move(setup)), m_active(m_setup.activeText.isEmpty() || m_setup.activeAtStart)
{
}

QString OwnerRegisterWindow::place() const
{
    return m_chosenPlace.isEmpty() ? m_shownPlace : m_chosenPlace;
}

void OwnerRegisterWindow::declareRegister(ui::ListDeclaration &d)
{
    // Without a switch m_active is true, yet the value is 0, so every owner is listed.
    d.value(QStringLiteral("AKTIVNI"), [this] { return m_active && !m_setup.activeText.isEmpty() ? 1 : 0; });
    d.value(QStringLiteral("MESTO"), [this] { return place(); });
    // Tests list() first, so a button asked about before the list exists is simply hidden.
    const auto onTab = [this](int tab) { return [this, tab] { return list() && list()->order() == tab; }; };
    for (int tab = 0; tab < m_setup.tabPrints.size(); ++tab) {
        const OwnerRegisterSetup::TabPrint &p = m_setup.tabPrints[tab];
        if (p.procedure.isEmpty())
            continue;
        ui::ListAction &print = d.action(startWithListQuery(p.text, p.procedure));
        // Numbered by tab, so a tab without a print leaves a gap: print1, print3.
        print.name = QStringLiteral("print%1").arg(tab + 1);
        print.visible = onTab(tab);
        print.menuOrder = tab == 0 ? -1 : 0;
        print.menuText = p.menuText;
    }
    if (m_setup.placeTab >= 0 && m_setup.places) {
        d.action({.name = QStringLiteral("place"), .text = m_setup.placeButton,
                  .run = [this](ui::ListWindow &, const data::FilterExpression &) {
                      // A cancelled picker leaves the earlier choice standing; otherwise the code
                      // is read from the session's places buffer, where the picker left it.
                      if (callProcedure(m_setup.placePicker, ui::RequestCode::Select) != ui::ResponseCode::Completed)
                          return;
                      const data::TableDef &places = *m_setup.places;
                      m_chosenPlace =
                          data::fieldValue(places, session()->buffer(places), m_setup.placeCode).toString().trimmed();
                  },
                  .needsRows = false, .inMenu = false, .visible = onTab(m_setup.placeTab)});
    }
}

void OwnerRegisterWindow::keepShownPlace()
{
    // The place tab is itself filtered by MESTO, so taking the place from its rows would let an
    // empty tab wipe the value it is filtered on.
    if (m_setup.ownerPlace < 0 || list()->order() == m_setup.placeTab)
        return;
    const ui::ListRow *row = list()->current();
    m_shownPlace = row ? list()->view().value(row->values(), 0, m_setup.ownerPlace).toString().trimmed() : QString();
}

int OwnerRegisterWindow::startup()
{
    if (const int level = ListWindow::startup(); level != 0)
        return level;
    if (!m_setup.activeText.isEmpty()) {
        auto *line = new QHBoxLayout;
        m_activeBox = new QCheckBox(m_setup.activeText);
        m_activeBox->setObjectName(m_setup.activeName);
        // Set before toggled is connected, so opening the window does not refresh the list.
        m_activeBox->setChecked(m_active);
        line->addWidget(m_activeBox);
        line->addStretch();
        topArea()->insertLayout(0, line);
        connect(m_activeBox, &QCheckBox::toggled, this, [this](bool on) {
            m_active = on;
            list()->refresh();
            updateButtons();
            list()->table()->setFocus();
        });
    }
    connect(list(), &ui::RecordListView::currentChanged, this, [this] { keepShownPlace(); });
    connect(list(), &ui::RecordListView::rowsReloaded, this, [this] { keepShownPlace(); });
    connect(list(), &ui::RecordListView::orderChanged, this, [this] { updateButtons(); });
    // Signals sent before the connections above went unheard, so the first place and button state
    // are set directly.
    keepShownPlace();
    updateButtons();
    return 0;
}

} // namespace common
