#pragma once
// The colours and the dam's mark of the pairing form's list of an owner's
// animals.

#include "families/cattle/farmviews/animalrows.h"

#include <QtGui/QColor>
#include <QtCore/QString>

#include <optional>

namespace krave {

// A culled animal silver; else a heifer in the herd blue; else a cow whose
// last closed lactation is her current one green; else none.
std::optional<QColor> pairingAnimalColour(const QString &status, bool heifer, int lactation, int lastClosed);
// "HB:" and the dam's herd-book number, or "RB:" and her register number
// (the cattle family's, as the owner's animals of the register show it).
using cattle::damMark;

} // namespace krave
