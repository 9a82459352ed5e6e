#pragma once
// The parts the subsystem's small dialogs share: a page with its grid of
// fields above "&OK" and "&Cancel", a date row with its calendar button, and
// the dates a dialog leaves in the program's period.

#include <QtCore/QList>
#include <QtCore/QString>

class QGridLayout;
class QPushButton;
class QWidget;

namespace common { class DateEntry; }

namespace krave::herdbook {

struct DialogPage
{
    QWidget *page = nullptr;
    QGridLayout *grid = nullptr;
    QPushButton *ok = nullptr;
    QPushButton *cancel = nullptr;
};

// A page titled `title`: the grid, then the two buttons at the right.
DialogPage dialogPage(const QString &title);

// A date entry named `name` in `row` of the grid, with a calendar button when
// asked; `parts` receives the row's widgets (prompt, entry, button).
common::DateEntry *dateRow(const DialogPage &page, int row, const QString &prompt, const QString &name, qint32 day,
                           bool calendar, QList<QWidget *> *parts = nullptr);

// The entries' dates that read as dates become the period's start and end
// (an entry may be null).
void keepPeriod(const common::DateEntry *from, const common::DateEntry *to);

} // namespace krave::herdbook
