#pragma once
// The owner with his place as the flock programs' lists and letters print
// him: "Name, Place"; a part left empty drops out with the comma before it
// (core::joinedPresent), so a print shows no lone comma. The parts come
// trimmed; the print cuts the text to its width.

#include <QtCore/QString>

namespace flock {

QString ownerAndPlace(const QString &name, const QString &place);

} // namespace flock
