#pragma once
// The pedigree sheet of the item in the PEDO buffer (IspisMListaStavke): the
// sheep, its owner, the owner's place and office read into their buffers,
// then the ram's or the ewe's sheet of the office's main organisation.

#include <QtCore/QString>

namespace ovce {

// The sheet procedure for a sex and a main organisation ("NS" or another).
QString itemSheetProcedure(const QString &sex, const QString &mainOrganisation);

} // namespace ovce
