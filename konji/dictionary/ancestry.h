#pragma once
// The ancestors an origin record keeps, named by their paths from the animal.

#include <QtCore/QLatin1StringView>
#include <QtCore/QStringList>

namespace rudiv {

// A path reads one letter per generation from the animal up: M the dam, O the
// sire (MO is the dam's sire). The 30 paths of four generations, generation by
// generation, the dam's side before the sire's at every step: M, O, MM, MO, OM,
// OO, MMM, ... OOOO. The origin record keeps its ancestor columns in this
// order, and every pedigree walk steps through it.
const QStringList &ancestorPaths();

// The four columns of one ancestor: `<path>_IME` (name), `_CIP` (microchip),
// `_GOD` (year of birth) and `_MESTO` (place), in that order.
enum class AncestorColumn { Name, Microchip, Year, Place };
QString ancestorColumn(const QString &path, AncestorColumn column);

} // namespace rudiv
