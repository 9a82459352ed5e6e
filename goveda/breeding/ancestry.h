#pragma once
// Where an ancestor of a record sheet is found, in the order the sheets look:
// the animal register by identifier, the bulls' register by herd-book number,
// and the origin data of animals outside the register (MAJPOR) by
// identifier. A blank identifier or number finds nothing.

#include "goveda_dict/tables/BIKOVI.h"
#include "goveda_dict/tables/GRLA.h"
#include "goveda_dict/tables/MAJPOR.h"

#include <optional>

namespace data {
class Session;
}

namespace goveda {

std::optional<GRLA> registerAnimal(data::Session &session, const QString &id);
std::optional<BIKOVI> registerBull(data::Session &session, const QString &herdBook);
std::optional<MAJPOR> outsideAncestor(data::Session &session, const QString &id);

} // namespace goveda
