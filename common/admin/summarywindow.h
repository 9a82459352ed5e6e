#pragma once
// The summary a long run ends with (the take-over's lines per file, with the
// reasons its rows were refused), shown whole however long it is: a
// scrolling text under the run's caption, with its OK, in a window that
// keeps inside the screen.
#include "platform/ui/messagebox.h"

#include <QtCore/QString>

class QWidget;

namespace common {

// Shows `text` as it stands and waits for OK (or Esc). The window is as large
// as the text needs and the screen allows: beyond that the text scrolls and
// the OK stays in view. Its object name is "MigrationSummaryWindow".
void showSummary(const QString &text, const QString &caption, ui::MessageIcon icon, QWidget *parent = nullptr);

} // namespace common
