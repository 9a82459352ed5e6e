#pragma once
// The matings of the pig in the session's SVINJE buffer: BrowsePripustK for
// a sow, BrowsePripustN for a boar, with their counts of positive and
// negative checks and their prints IspisPripustaK / IspisPripustaN of a
// period; BrowseKrmace, the sow picker of the boar's mating form.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace svinje {

enum class MatingSide { Sow, Boar };

// The print of the pig's matings from `from` to `to`, with the list's query.
// None when the name of the pig's owner, which heads it, cannot be read: then
// `notRead` (when given) holds what to tell (printNotMade).
std::unique_ptr<report::ViewReport> matingPrint(data::Session &session, MatingSide side, qint32 from, qint32 to,
                                                const QString &query, QString *notRead = nullptr);

void registerMatingLists(ui::ProcedureRegistry &registry);

} // namespace svinje
