#pragma once
// A run of Goveda's sent extracts (the first-calvers' and the organisation's):
// the question of the e-extract when the organisation may send, the choice of
// the output, the lines computed once, sent on "Da" in one transaction under
// one mark before the pages are laid out (nothing when the output was
// cancelled), the print of exactly those lines with the mark sent (or
// "NEUSPELO SLANJE eIZVODA") in its footers, and the closing message.

#include "extractprint.h"

#include <functional>

class QWidget;
namespace data { class Session; }
namespace report { class OutputChooser; class PageSink; }
namespace ui { struct ProcedureCall; enum class ResponseCode; }

namespace goveda::extracts {

struct ExtractRun
{
    ExtractPrintLayout layout;
    int supplement = 0;          // the e-extract's supplement code
    bool parity = false;         // the parity of the last calving is sent
    std::function<QList<common::extracts::ExtractLine>(data::Result *error)> lines;
    int copies = 1;
};

struct ExtractRunOutcome
{
    bool asked = false;          // the user answered "Da"
    bool printed = false;
    common::extracts::ExtractSendOutcome sent;
    QString message;             // the closing message shown
};

// `chooser` chooses the output (the output dialog when null); `output`, when
// given, takes the pages without a preview.
ExtractRunOutcome runExtract(data::Session &session, const ExtractRun &run, QWidget *parent,
                             report::OutputChooser *chooser = nullptr, report::PageSink *output = nullptr);

// A print procedure's run: the number of copies asked first (IzborBrojaKopija); a cancel
// there ends it with nothing printed, sent or told.
ui::ResponseCode runExtractProcedure(const ui::ProcedureCall &call, ExtractRun run);

} // namespace goveda::extracts
