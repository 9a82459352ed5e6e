#pragma once
// The extract for quality breeding first-calvers: the animals, neither culled
// nor left off the extracts, whose first calving falls into the period of
// UnosPerioda, in the work table "#tmp_izvod1" of the list IzvodZaPrvotelke;
// their extract per owner IspisIzvodaPrvotelki and, with the dam's heading of
// the organisation's layout, IspisIzvodaPrvoOOO, both narrowed to the list's
// query and sent with the supplement code 9 and the last calving's parity.

#include "extractprint.h"

#include <QtCore/QSet>

#include <optional>

namespace data { class Session; }
namespace ui { class ProcedureRegistry; }

namespace goveda::extracts {

// Names the work table "#tmp_izvod1" and fills it with the first-calvers of the period.
data::Result fillFirstCalverTable(data::Session &session, qint32 from, qint32 to);

// The listed first-calvers' lines in the order of owner, short number and identifier
// (`only`, when set, keeps those identifiers): the sire as the animal names it, a bull's
// last natural mating with parity 0.
QList<common::extracts::ExtractLine> firstCalverLines(data::Session &session, const std::optional<QSet<QString>> &only,
                                                      data::Result *error = nullptr);

// The animals of the animal view (the registry's joins) that `query` keeps; none for an empty query.
std::optional<QSet<QString>> queriedAnimals(data::Session &session, const QString &query, data::Result *error);

// IspisIzvodaPrvotelki or IspisIzvodaPrvoOOO.
ExtractPrintLayout firstCalversLayout(const QString &procedure);

void registerFirstCalverExtracts(ui::ProcedureRegistry &registry);

} // namespace goveda::extracts
