#pragma once
// The batches that clear an extract mark of every animal at once: "izbaci sa
// izvoda" (FLAG2) of every animal that is not culled, "dopuna izvoda" (FLAG3)
// of every live one. One statement after the user's "Da", under the
// "Executing query..." window; a refused statement is told with the driver's
// code, "#A " and its text, and changes nothing.

#include "platform/data/error.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

namespace data { class Session; }

namespace common::extracts {

enum class ExtractMark { LeftOff, Supplement };   // FLAG2, FLAG3

// The mark cleared from every animal whose STATUS is not "I" (an empty STATUS
// included), in one statement; `cleared` takes the number of rows changed.
data::Result clearExtractMarks(data::Session &session, ExtractMark mark, int *cleared = nullptr);

struct MarkBatch
{
    ExtractMark mark = ExtractMark::LeftOff;
    QString question;
    QString caption;
    ui::MessageIcon icon = ui::MessageIcon::Exclamation;
};

// The question ("Da|Ne", "Ne" the default), then the batch on the call's session.
ui::ResponseCode runMarkBatch(const ui::ProcedureCall &call, const MarkBatch &batch, int *cleared = nullptr);

} // namespace common::extracts
