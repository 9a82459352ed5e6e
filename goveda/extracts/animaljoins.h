#pragma once
// The animal view of the extracts' lists: the joins of the registry's animal
// list (goveda::AnimalView: sire, dam, owner, assistant, place, district,
// regional organisation), so that a query set in these lists reads the same
// over the registry's view; their query fields and the sire they print.

#include <QtCore/QList>

namespace ui { class ListDeclaration; struct QueryField; }
namespace common::extracts { struct ExtractLine; }

namespace goveda::extracts {

void joinAnimalView(ui::ListDeclaration &declaration);

// The query-by-example fields of the first-calvers' list, or of the organisation's (fewer).
QList<ui::QueryField> extractQueryFields(bool firstCalvers);

// The animal's and the dam's identifier typed whole (14 characters) into `fields`.
void takeWholeIdentifiers(QList<ui::QueryField> &fields);

// The sire as the animal names it (its herd-book number) with the bull's name, printed and sent so.
void sireAsNamed(common::extracts::ExtractLine &line);

} // namespace goveda::extracts
