/*
 * Builds the frame that small dialogs share and carries their dates back into the program's
 * period. A caller takes a DialogPage first, hands it to dateRow() for each date field, and passes
 * the entries to keepPeriod() when the dialog ends.
 */
#include "dialogparts.h"

#include "common/frame/dateentry.h"
#include "platform/ui/appstate.h"
#include "platform/ui/calendardialog.h"

#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

using namespace Qt::StringLiterals;

namespace krave::herdbook {

DialogPage dialogPage(const QString &title)
{
    DialogPage d;
    d.page = new QWidget;
    d.page->setWindowTitle(title);
    d.grid = new QGridLayout;
    d.ok = new QPushButton(u"&OK"_s, d.page);
    d.ok->setObjectName(u"ok"_s);
    d.cancel = new QPushButton(u"&Cancel"_s, d.page);
    d.cancel->setObjectName(u"cancel"_s);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(d.ok);
    buttons->addWidget(d.cancel);
    auto *layout = new QVBoxLayout(d.page);
    layout->addLayout(d.grid);
    layout->addLayout(buttons);
    return d;
}

common::DateEntry *dateRow(const DialogPage &page, int row, const QString &prompt, const QString &name, qint32 day,
                           bool calendar, QList<QWidget *> *parts)
{
    auto *label = new QLabel(prompt, page.page);
    auto *entry = new common::DateEntry(page.page);
    entry->setObjectName(name);
    entry->setDay(day);
    label->setBuddy(entry);
    page.grid->addWidget(label, row, 0);
    page.grid->addWidget(entry, row, 1);
    if (parts)
        *parts << label << entry;
    if (calendar) {
        auto *button = new QPushButton(u"..."_s, page.page);
        // Without focus of its own the button stays out of the Tab order, so the keyboard goes
        // from entry to entry.
        button->setFocusPolicy(Qt::NoFocus);
        button->setObjectName(name + u"Calendar"_s);
        button->setAutoDefault(false);
        // The entry is the connection's context object, so the connection ends with it. A calendar
        // closed without a choice gives an empty optional and the entry keeps its date.
        QObject::connect(button, &QPushButton::clicked, entry, [entry] {
            if (const std::optional<qint32> picked = ui::CalendarDialog::selectDate(entry->day(), entry->window()))
                entry->setDay(*picked);
        });
        page.grid->addWidget(button, row, 2);
        if (parts)
            *parts << button;
    }
    return entry;
}

void keepPeriod(const common::DateEntry *from, const common::DateEntry *to)
{
    ui::AppState &state = ui::AppState::instance();
    ui::Period p = state.period();
    bool ok = false;
    // Each end is replaced on its own: with a readable `from` and an unreadable `to`, just p.from
    // changes, and the rest of the period, the report date included, is written back as read.
    if (from) {
        if (const qint32 d = from->day(&ok); ok)
            p.from = d;
    }
    if (to) {
        if (const qint32 d = to->day(&ok); ok)
            p.to = d;
    }
    state.setPeriod(p);
}

} // namespace krave::herdbook
