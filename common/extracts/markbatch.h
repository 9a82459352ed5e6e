#pragma once
// The batches that clear an extract mark of every animal at once: "izbaci sa
// izvoda" (the profile's `leftOut`) of every animal that is not culled,
// "dopuna izvoda" (its `supplement`) of every live one. One statement after the user's "Da", under the
// "Executing query..." window; a refused statement changes nothing and is told
// in Serbian, with what to do, then the engine's own words.

#include "extractprofile.h"

#include "platform/data/error.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

#include <QtCore/QString>

namespace data { class Session; }

namespace common::extracts {

// `SpecialRequest`: the profile's `specialRequest`, the mark of the special herd-book request.
enum class ExtractMark { LeftOff, Supplement, SpecialRequest };

// The mark cleared from every animal whose status is not the culled one (an empty
// status included), in one statement; `cleared` takes the number of rows changed.
data::Result clearExtractMarks(data::Session &session, const ExtractProfile &profile, ExtractMark mark,
                               int *cleared = nullptr);

struct MarkBatch
{
    const ExtractProfile *profile = nullptr;
    ExtractMark mark = ExtractMark::LeftOff;
    QString question;
    QString caption;
    ui::MessageIcon icon = ui::MessageIcon::Exclamation;
    // The window's title while the statement runs (empty: the look's own) and the message
    // after it (empty: none).
    QString title = {};
    QString doneText = {};
};

// What a refused clearing tells: no animal's mark was cleared, what to do, then
// the engine's words on a line of their own.
QString marksNotCleared(const data::Result &failed);

// The question ("Da|Ne", "Ne" the default), then the batch on the call's session.
ui::ResponseCode runMarkBatch(const ui::ProcedureCall &call, const MarkBatch &batch, int *cleared = nullptr);

} // namespace common::extracts
