#pragma once
// The colours and the dam's numbers of the pairing form's list of an
// owner's animals.

#include <QtGui/QColor>
#include <QtCore/QString>

#include <optional>

namespace krave {

// A culled animal silver; else a heifer in the herd blue; else a cow whose
// last closed lactation is her current one green; else none.
std::optional<QColor> pairingAnimalColour(const QString &status, bool heifer, int lactation, int lastClosed);
// "HB:" and the dam's herd-book number, or "RB:" and her register number.
QString damNumbers(const QString &herdBook, const QString &register_);

} // namespace krave
