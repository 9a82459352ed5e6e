#pragma once
// Where an ancestor of a record sheet is found, in the order the sheets look:
// the animal register by identifier, the bulls' register by herd-book number,
// and the origin data of animals outside the register (MAJPOR) by
// identifier. A blank identifier or number finds nothing; a read that failed
// finds nothing too, its failure kept in `failed` (when given and still ok).

#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MAJPOR.h"

#include <optional>

namespace data {
class Result;
class Session;
}

namespace goveda {

std::optional<GRLA> registerAnimal(data::Session &session, const QString &id, data::Result *failed = nullptr);
std::optional<BIKOVI> registerBull(data::Session &session, const QString &herdBook, data::Result *failed = nullptr);
std::optional<MAJPOR> outsideAncestor(data::Session &session, const QString &id, data::Result *failed = nullptr);

} // namespace goveda
