#pragma once
// The producer's application for the register of breeders of quality
// breeding pigs: the owner's pigs counted per breed into the session's work
// table "#zzz_sprijava" (XPRIJVA) when "PRIJAVA PROIZVOĐAČA" (BrowsePrijava)
// opens, corrected in its form (UpdateXPRIJVA), printed on the natural
// person's layout (IspisPrijave) or the legal entity's (IspisPrijavePL, an
// owner with a registration number); the table goes with the window.

#include "platform/data/error.h"

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

// Names the work table and fills it with one row per breed of `owner`'s
// pigs that are not culled, each counted once: a boar by his register-book
// number, else his herd-book number ("-" is none), else as without one; a
// female without a litter of hers under this owner as a gilt; a sow by her
// register-book number, else a herd-book number beginning with "N" (or
// "n"), else any herd-book number, else as without one. The counts of the
// animals in test stay 0; "Ukupno" is the ten counters' sum.
data::Result fillApplication(data::Session &session, const QString &owner);

// The application of the owner `code` over the work table's rows; the
// legal entity's layout with `legal`. None when the owner's row cannot be
// read: then `failure` says so as the user is told it.
std::unique_ptr<report::ViewReport> applicationReport(data::Session &session, const QString &code, bool legal,
                                                     QString *failure = nullptr);

void registerApplications(ui::ProcedureRegistry &registry);

} // namespace svinje
