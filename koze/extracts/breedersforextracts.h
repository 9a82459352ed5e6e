#pragma once
// IspisSpiskaZaIzvod ("SPISAK UZ IZVODE" of the breeders list): per owner of the list's
// work table (`QSpisak`, named and filled by the list on the session it shares with the
// print), his goats on the extracts with a herd-book and with an "RB" number, only
// active owners with at least 10 unless the list's query, handed over with the session,
// says which.

#include <QtCore/QString>

#include <memory>

namespace data { class Session; }
namespace report { class ViewReport; }
namespace ui { class ProcedureRegistry; }

namespace koze::extracts {

std::unique_ptr<report::ViewReport> breedersForExtractsPrint(data::Session &session, const QString &query);

void registerBreedersForExtracts(ui::ProcedureRegistry &registry);

} // namespace koze::extracts
