#pragma once
// The request periods' list of a flock program, "BrowseEIZOOO", with its
// period's form "UpdateZahtevOOO": the program's period table and request
// profile, and the progress window's title of each kind's send, the kinds
// told apart as the profile tells them (no title for a kind not listed).

#include "families/flock/ereports/requestperiods.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <utility>

namespace data {
struct TableDef;
}
namespace ui {
class ProcedureRegistry;
}

namespace flock::ereports {

// (kind, progress title) of the sends that have a title of their own.
using KindTitles = QList<std::pair<QString, QString>>;

void registerFlockRequestWindow(ui::ProcedureRegistry &registry, const data::TableDef &periods, const RequestProfile &profile,
                                const KindTitles &titles);

} // namespace flock::ereports
