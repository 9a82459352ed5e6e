#pragma once
// A run of pedigree linking statements as the menu starts it: a question
// with "Da|Ne" ("Ne" the default) first where the program asks one, then a progress window with a bar
// only while the statements run one by one; a failed statement is told as
// its error code, its mark and the driver's text, and the run goes on. When
// targets were left for disagreeing sources, a closing message counts them.
//
//     flock::runLinkBatch(call, common::pedigreeLinkStatements(d, common::LinkMode::Fill), linking);

#include "common/registry/pedigreelink.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/procedure.h"

namespace flock {

struct LinkBatch
{
    QString question;       // empty: the run starts at once
    QString caption;        // of the question
    ui::MessageIcon questionIcon = ui::MessageIcon::Exclamation;
    QString title;          // of the progress window
    int range = 0;          // the bar's upper bound
    int startAt = 0;        // its value before the first statement
    QString ambiguousText;  // "%1" the targets left
};

// Completed when the statements ran (failures told on the way), cancelled
// when the question was not answered "Da".
ui::ResponseCode runLinkBatch(const ui::ProcedureCall &call, const QList<common::LinkStatement> &statements,
                              const LinkBatch &batch);

// A procedure of the menu that runs `statements()` as `batch` says.
ui::ProcedureInfo linkBatchProcedure(const QString &name, std::function<QList<common::LinkStatement>()> statements,
                                     LinkBatch batch);

} // namespace flock
