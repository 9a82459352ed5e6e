#pragma once
// The balances list's letter procedures every program registers alike:
// `ObjasniPismo1`, the help window of the letter's markers ("KAKO KREIRATI
// PISMO?", closed by "&OK"), and `IspisPisma`, the print of the letters the
// caller's session has merged (nothing made yet: cancelled, no print).

#include "platform/ui/uifwd.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace common {

// A markers' help window: `title`, a label a line, and "&OK" (its tip
// `okTip`, none when empty), which closes it; the window is named after the
// procedure and keeps its place in the INI file under that name.
ui::ResponseCode showMarkerHelp(const ui::ProcedureCall &call, const QString &title, const QStringList &lines,
                                const QString &okTip = QString());

ui::ResponseCode showLetterMarkerHelp(const ui::ProcedureCall &call);
// The help with each marker as `spellings` writes it (letterMarkerHelp(spellings)).
ui::ResponseCode showLetterMarkerHelp(const ui::ProcedureCall &call, const QStringList &spellings);
ui::ResponseCode printLetterQueue(const ui::ProcedureCall &call);

} // namespace common
