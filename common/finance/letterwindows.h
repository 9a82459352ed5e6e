#pragma once
// The balances list's letter procedures every program registers alike:
// `ObjasniPismo1`, the help window of the letter's markers ("KAKO KREIRATI
// PISMO?", closed by "&OK"), and `IspisPisma`, the print of the letters the
// caller's session has merged (nothing made yet: cancelled, no print).

#include "platform/ui/uifwd.h"

#include <QtCore/QStringList>

namespace common {

ui::ResponseCode showLetterMarkerHelp(const ui::ProcedureCall &call);
// The help with each marker as `spellings` writes it (letterMarkerHelp(spellings)).
ui::ResponseCode showLetterMarkerHelp(const ui::ProcedureCall &call, const QStringList &spellings);
ui::ResponseCode printLetterQueue(const ui::ProcedureCall &call);

} // namespace common
