/*
 * Shows a book's register list with a line of three labels above it: the book's name, the period
 * and a running count. Startup builds the labels once, and the list's change of totals then drives
 * the count through showCount.
 */
#include "families/cattle/calvingregister/registerwindow.h"

#include "common/calvingregister/registertables.h"

#include "platform/core/picture.h"
#include "platform/ui/appstate.h"
#include "platform/ui/list/recordlistview.h"

#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>

namespace cattle {
using namespace ::common;

RegisterWindow::RegisterWindow(const ui::ProcedureCall &call, std::function<QString(data::Session &)> bookName)
    : ui::ListWindow(call), m_bookName(std::move(bookName))
{
}

int RegisterWindow::startup()
{
    // A non-zero answer ends the opening here, before a label exists, so m_count stays null.
    if (const int refused = ListWindow::startup())
        return refused;
    // Read once: the period label keeps these dates even if the application's period changes
    // later.
    const ui::Period period = ui::AppState::instance().period();
    const core::Picture &d5 = core::Picture::cached(QStringLiteral("@d5"));
    auto *book = new QLabel(registerText(m_bookName ? m_bookName(*session()) : QString()));
    book->setObjectName(QStringLiteral("book"));
    auto *shown = new QLabel(QStringLiteral("PERIOD: ") + d5.format(period.from) + QStringLiteral(" - ") + d5.format(period.to));
    shown->setObjectName(QStringLiteral("period"));
    m_count = new QLabel;
    m_count->setObjectName(QStringLiteral("count"));
    auto *row = new QHBoxLayout;
    row->addWidget(book);
    row->addWidget(shown);
    row->addStretch();
    row->addWidget(m_count);
    topArea()->addLayout(row);
    connect(list(), &ui::RecordListView::totalsChanged, this, [this] { showCount(); });
    // Fills the label at once, without waiting for the next change of totals.
    showCount();
    return 0;
}

void RegisterWindow::showCount()
{
    if (m_count)
        m_count->setText(core::Picture::cached(QStringLiteral("@n-14")).format(list()->total(QStringLiteral("UKGRLA"))));
}

} // namespace cattle
